#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "line/network/wired_line.h"

// How the line is wired and fed, each value described once: the job file's
// record and column, the command line's option and the way a typed value is
// read. Values follow the installation's grammar (ParseFieldNumber,
// ParseWholeFieldNumber, a name) and are written as ExactNumberText writes them.

// What a refusal says a kind of load may be (LoadKindWord).
inline constexpr const char* LoadKindsAllowed = "current, power, resistance";

enum class WiringField : std::size_t {
    Kind,
    NominalVoltage,
    SecondSupply,
    SecondLength,
};

inline constexpr std::size_t WiringFieldCount = 4;

// A value of the plan held by one record "label;value".
struct WiringFieldRow {
    WiringField Field;
    const char* JobLabel;     // the job file's record: "Вид нагрузок"
    const char* Option;       // the command line's option, without "--": "load"
    const char* OptionValue;  // what the option's help calls its value
    const char* OptionHelp;
    const char* Allowed;  // what a refusal says it may be
    // Reads a value into plan; false when it is none of the field's values.
    bool (*Read)(WiringPlan& plan, std::string_view text);
    // The value as the job file writes it.
    std::string (*Write)(const WiringPlan& plan);
    // Whether the plan states other than the default, so that a job file
    // writes the record.
    bool (*Stated)(const WiringPlan& plan);
};

// In the order the job file writes them and the command line lists them.
const std::array<WiringFieldRow, WiringFieldCount>& WiringTable();

const WiringFieldRow& FieldRow(WiringField field);

// The record's label without its unit, as the sheet names a value it prints
// with the unit: "Номинальное напряжение нагрузок", "Второй источник".
std::string SheetLabel(const WiringFieldRow& row);

// A feeder's values, each read alone: in the job file's record "Подпитка"
// they are fields, in the option --feed they are joined by ":".
inline constexpr const char* FeederLabel = "Подпитка";
inline constexpr const char* FeederOption = "feed";
inline constexpr const char* FeederNodeAllowed = "целое число 1–1000";
inline constexpr const char* FeederLengthAllowed = "число не меньше 0";
inline constexpr const char* FeederSectionAllowed = "число больше 0";
// A load's number, 1 … MaxLoads.
std::optional<int> ParseFeederNode(std::string_view text);
// A length in m, 0 or more.
std::optional<double> ParseWiringLength(std::string_view text);
// A section in mm², more than 0.
std::optional<double> ParseFeederSection(std::string_view text);

// The rows' own values, in columns after "Свой кабель".
inline constexpr const char* ParentHeading = "От узла";
inline constexpr const char* RowKindHeading = "Вид нагрузки";
// Row's parent node as its cell holds it: a whole number 0 … row - 1.
std::optional<int> ParseParent(std::string_view text, int row);
// "целое число 0–4" for row 5, "0" for row 1.
std::string ParentAllowed(int row);
// The cell of row's parent: empty for row - 1 (the chain), else its number.
std::string ParentText(const WiringPlan& plan, int row);
// The cell of row's own kind of load: empty when it has none.
std::string RowKindText(const WiringPlan& plan, int row);

// "Подпитка, узел: «0» не подходит; можно целое число 1–1000": the reason a
// value of the job file is refused, with the name it has there.
std::string BadWiringValue(std::string_view name, std::string_view text, std::string_view allowed);

// Past MaxFeeders, in the job file and on the command line.
inline constexpr const char* TooManyFeedersReason = "подпиток больше 16";

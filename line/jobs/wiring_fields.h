#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "line/network/wired_line.h"

// How the line is wired and fed as the check window's fields: the list's
// item and the typed texts, read back into a plan as the job file and the
// command line read them (wiring_table.h), or refused with the reason.

inline constexpr std::array<LoadKind, 3> LoadKinds = {LoadKind::Current, LoadKind::Power, LoadKind::Resistance};

struct FeederFields {
    std::string Node;
    std::string Length;   // m, one way
    std::string Section;  // mm²; empty: the line's cable

    friend bool operator==(const FeederFields&, const FeederFields&) = default;
};

struct WiringFields {
    LoadKind Kind = LoadKind::Current;
    std::string NominalVoltage;  // V; empty: the supply's
    std::string SecondSupply;    // V; empty: none
    std::string SecondLength;    // m; empty: 0
    std::vector<FeederFields> Feeders;

    friend bool operator==(const WiringFields&, const WiringFields&) = default;
};

// The fields that show a plan; numbers as NumberToText writes them, a zero
// length and a value not stated empty.
WiringFields WiringFieldsOf(const WiringPlan& plan);

// The plan the fields state, the rows' own entries (parents, kinds) taken
// from rows; or Problem, the first value refused, as the job file words it
// ("Второй источник (В): «x» не подходит; можно число больше 0", "Подпитка 2,
// узел: «0» не подходит; можно целое число 1–1000").
struct WiringReading {
    std::optional<WiringPlan> Plan;
    std::string Problem;
};
WiringReading ReadWiringFields(const WiringFields& fields, const WiringPlan& rows);

// The plan with row's parent as its cell is typed (empty: the row before),
// or the reason it is refused ("От узла: «5» не подходит; можно целое число
// 0–3"). Entries equal to the chain's are dropped from the end, as a job
// file read back gives them.
WiringReading ReadParentCell(const WiringPlan& plan, int row, std::string_view text);

// The plan with row's own kind of load as its cell is typed: empty for the
// plan's, a LoadKindText or a LoadKindWord; else the reason it is refused.
WiringReading ReadRowKindCell(const WiringPlan& plan, int row, std::string_view text);

// The cell of row's own kind: its LoadKindText, empty when it has none.
std::string RowKindCellText(const WiringPlan& plan, int row);

// A feeder added in the window: to the last load, as long as the line's
// run from the supply to it (lengths[i]: row i + 1's, one way).
Feeder NewFeeder(const WiringPlan& plan, const std::vector<double>& lengths);

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "line/jobs/wiring_table.h"
#include "line/network/wired_line.h"

// The wiring options of --check, each given or not. They stand over the
// job's own plan value by value; the feeders given, if any, replace the job's.
struct WiringOverrides {
    std::optional<LoadKind> Kind;
    std::optional<double> NominalVoltage;
    std::optional<double> SecondSupply;
    std::optional<double> SecondLength;
    std::vector<Feeder> Feeders;
    // The questions asked besides the check: the longest last segment and
    // the most copies of the last row that still hold the minimum.
    bool MaxLength = false, MaxLoads = false;
};

// "узел:длина[:сечение]", what --feed takes.
inline constexpr const char* FeedAllowed = "узел 1–1000:длина в м[:сечение в мм²], например «5:50» или «5:50:2,5»";

// Takes the text given to the option of the table's row, read as the job
// file reads its record; the reason it is refused ("--load: «x» не подходит;
// можно current, power, resistance"), else empty.
std::string GiveWiringOption(WiringOverrides& given, const WiringFieldRow& row, std::string_view text);

// Takes one --feed; the reason it is refused ("--feed: «x» не подходит; можно
// …", or past MaxFeeders "--feed: подпиток больше 16"), else empty.
std::string GiveFeedOption(WiringOverrides& given, std::string_view text);

// The job's plan with every option given in its place.
WiringPlan Overridden(WiringPlan job, const WiringOverrides& options);

#pragma once

#include <vector>

#include "line/cable/installation.h"
#include "line/calc/line_state.h"
#include "line/network/wired_line.h"
#include "line/report/report_parts.h"

// What the calculation and the cable check assumed beyond the three inputs,
// as the sheet lists it before the results: the source's tolerance, the
// allowed voltage drop, how the cable is laid and protected, and the
// resistance of its conductors; then how the loads draw and where the line
// is fed, when that is not a chain of fixed currents fed from its start.

// With the line calculated (its supply and minimum in force) on the plan.
std::vector<ReportField> AssumptionFields(const LineState& line, const Installation& installation,
                                          const WiringPlan& plan = {});

// The plan's part: when a load does not draw a fixed current, the kind of
// loads (and the rows of another kind) and their nominal voltage; the second supply
// with its length from the last load, each feeder of the line; none for a
// plain chain.
std::vector<ReportField> WiringFields(const LineState& line, const Installation& installation, const WiringPlan& plan);

// Without a calculation: the installation alone.
std::vector<ReportField> InstallationFields(const Installation& installation);

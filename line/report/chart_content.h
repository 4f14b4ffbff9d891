#pragma once

#include <string>
#include <vector>

#include "line/cable/chosen_cable_check.h"
#include "line/calc/line_state.h"
#include "line/network/wired_line.h"

// What the voltage chart shows: node voltages over the one-way distance from
// the supply, as points, apart from any drawing.

inline constexpr const char* TableSeriesName = "Напряжение по таблице";
inline constexpr const char* MinimumLineName = "Минимальное напряжение";

// Node voltage over the distance from the source.
struct ChartPoint {
    double Distance = 0;  // m, one way: the lengths of the segments up to the node
    double Voltage = 0;   // V

    friend bool operator==(const ChartPoint&, const ChartPoint&) = default;
};

// A series starts at the source (distance 0, the supply) or, for a branch, at
// the node it branches from, and has a point for each load after it.
struct ChartSeries {
    std::string Name;  // the legend's text
    std::vector<ChartPoint> Points;
    // The last point is the second supply, joined to the last load, not a load.
    bool EndsAtSecondSupply = false;
};

// A supply or feeder marked on the chart with a short label.
struct ChartMark {
    enum class Kind { SecondSupply, Feeder };
    Kind What = Kind::Feeder;
    ChartPoint At;      // the second supply at its nominal voltage, a feeder at its node's
    std::string Label;  // "ИП2", "Ф 6"
};

struct ChartData {
    // The calculation's node voltages along the rows as typed; no points for a
    // line that branches, whose rows are no chain.
    ChartSeries Table;
    // On the cable checked: the main run from the supply, and each branch from
    // the node it leaves; no points without a checked cable or without an
    // operating point.
    ChartSeries Cable;
    std::vector<ChartSeries> Branches;
    std::string BranchesName;  // the legend's one text for every branch
    std::vector<ChartMark> Marks;
    double SupplyVoltage = 0;
    double MinVoltage = 0;
};

// The one-way distance from the supply to each node along the path the rows'
// parents give: [0] the supply, [n] load n, for rows 1 to count.
std::vector<double> PathDistances(const LineState& state, const WiringPlan& plan, int count);

// The table's series: the rows the calculation computed, at their distances;
// no points for a line that branches.
ChartSeries TableSeries(const LineState& state, const WiringPlan& plan);

// The cable's traces and the marks of the second supply and the feeders, from
// check's rows: a trace for each of the line's runs (RunsOf), the main run
// first. Nothing without row figures.
void AddCableTraces(ChartData& chart, const LineState& state, const WiringPlan& plan, const ChosenCableCheck& check);

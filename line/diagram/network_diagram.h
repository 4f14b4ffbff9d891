#pragma once

#include <string>
#include <vector>

#include "line/cable/chosen_cable_check.h"
#include "line/calc/line_state.h"
#include "line/network/wired_line.h"

// What a drawing of the line shows: for a chain of fixed currents fed from its
// start the main window's wiring diagram, else the actual network (supplies,
// feeders, branches, loads with their node voltages), laid out on a grid and
// labelled with texts made here, so that the check window and the sheet draw
// the same figures.
//
// The grid: the supply at column 0, row 0; the main run down column 0; each
// branch down the column right of the run it leaves, its rows right after its
// branching node, so that no two things share a row and no cable crosses
// another but a feeder. A long line keeps only the loads that matter (the
// ends of each run, branching and feeder nodes, where the loads go below the
// minimum and come back, the lowest voltage, the last load); each stretch of
// others between two of them, with the branches of one load that leave them,
// is one row with a break mark and how many loads it stands for.

struct DiagramNode {
    int Node = 0;         // 0 the supply, n load n; the row count + 1 for the second supply
    int Column = 0;       // 0 the main run, 1 … branches to its right
    int Row = 0;          // 0 the supply, downwards
    std::string Label;    // "ИП", "1", "ИП2"
    std::string Voltage;  // the load's voltage on the cable checked; empty without one
    bool Supply = false;
    bool BelowMinimum = false;
    bool Lowest = false;          // the load with the lowest voltage
    bool ReverseCurrent = false;  // a supply that takes current
};

enum class LinkKind {
    Run,           // down a column, from one node to the next drawn
    Branch,        // from a branching node to the first node of its branch, one column right
    SecondSupply,  // from the last load down to the second supply
    Feeder,        // from the supply, in a lane of its own left of the line, to its node
};

// A cable between two nodes of the drawing.
struct DiagramLink {
    LinkKind Kind = LinkKind::Run;
    int From = 0;                 // index in Nodes
    int To = 0;                   // index in Nodes
    std::string Length;           // "10 м", one way, of all the segments between the two
    int Hidden = 0;               // loads between the two that are not drawn
    int BreakRow = -1;            // the row of the break mark that stands for them
    std::string HiddenText;       // "12 нагрузок"
    std::string HiddenBelow;      // "3 ниже минимума", when some of them are
    std::string Section;          // a feeder's own section, "4 мм²"
    int Lane = 0;                 // a feeder's lane, 0 the nearest the line
    bool ReverseCurrent = false;  // a feeder that takes current
};

struct NetworkDiagram {
    bool PlainChain = true;  // draw the main window's wiring diagram
    std::vector<DiagramNode> Nodes;
    std::vector<DiagramLink> Links;
    int Columns = 0;
    int Rows = 0;      // grid rows, the supply's included
    int Lanes = 0;     // feeder lanes
    std::string Note;  // NoOperatingPointText when the check found none
};

// Lines of at most this many loads are drawn whole.
inline constexpr int DrawnWholeLoads = 8;

// The text beside a break mark: "2 нагрузки", "12 нагрузок", "21 нагрузка".
std::string HiddenLoadsText(int count);

// check: the cable check of the line on the plan, for the node voltages and
// the marks; may be null.
NetworkDiagram DiagramOf(const LineState& line, const WiringPlan& plan, const ChosenCableCheck* check);

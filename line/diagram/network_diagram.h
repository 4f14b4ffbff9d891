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

struct DiagramNode {
    int Node = 0;        // 0 the supply, n load n; SecondSupplyNode for the second supply
    int Column = 0;      // 0 the main run, 1 … branches to its right
    int Row = 0;         // 0 the supply, downwards
    std::string Label;   // "ИП", "1", "ИП2"
    std::string Voltage; // the node's voltage on the cable checked; empty without one
    bool Supply = false;
    bool BelowMinimum = false;
};

struct NetworkDiagram {
    bool PlainChain = true;  // draw the main window's wiring diagram
    std::vector<DiagramNode> Nodes;
};

// check: the cable check of the line on the plan, for the node voltages; may
// be null.
NetworkDiagram DiagramOf(const LineState& line, const WiringPlan& plan, const ChosenCableCheck* check);

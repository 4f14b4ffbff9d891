#pragma once

#include <vector>

#include "line/network/network.h"

// Nodal analysis of a Network: Kirchhoff's current law at every node that no
// supply holds. Current and resistance loads make the system linear; power
// loads are solved by a fixed-point iteration on it (see the .cpp).
//
// Every step is taken in long double and each returned value is rounded to
// double once; a value beyond the range of doubles throws FloatFault. A
// network whose node has no path to a supply, or whose two supplies of
// different voltages are joined without resistance, throws
// std::invalid_argument, as does a segment or a load that names no node or
// has a negative value.

enum class SolveOutcome {
    Solved,
    // A node fell below its floor (SolveLimits::Floor): with power loads the
    // voltages only fall further, so the network cannot hold it.
    BelowFloor,
    // The power loads draw more than the network can deliver: the iteration
    // took a node to 0 V or below ("нет рабочей точки").
    NoOperatingPoint,
};

struct SolveLimits {
    // Per node, a voltage the caller needs it to keep (empty: none). With
    // power loads the solve stops as soon as a node is below its floor.
    std::vector<double> Floor;
    // The iteration ends once no node voltage changes by this much.
    double Tolerance = 1e-12;  // V
    // Per node, the voltages the iteration starts from (empty: every node at
    // its no-load voltage): those of an operating point of the same network
    // with no segment's resistance larger, as on a thicker cable. They lie at
    // or above every operating point of this one, so the voltages still fall
    // monotonically from them.
    std::vector<double> Start;
};

struct NetworkSolution {
    SolveOutcome Outcome = SolveOutcome::Solved;
    std::vector<double> Voltage;         // V, per node
    std::vector<double> LoadCurrent;     // A, drawn by each node's load
    std::vector<double> SegmentCurrent;  // A, per segment, positive from From to To
    // A, per node: what its supply sends into the network and to its own
    // node's load (negative: the supply takes current); 0 without a supply.
    std::vector<double> SupplyCurrent;
    int Iterations = 0;  // linear solves taken
};

// With an outcome other than Solved, the figures are those of the last step.
NetworkSolution SolveNetwork(const Network& network, const SolveLimits& limits = {});

#pragma once

#include <vector>

#include "line/network/wired_line.h"

// The line's rows as runs: the main run from the supply, and each branch as a
// run of its own from its branching node. At every node a run goes on into
// the child with the most loads beyond it (the row typed first of equals),
// and every other child starts a branch. So the main run is the line's trunk,
// a stub of one load is a branch of one, and a branch never holds more than
// half the loads of the run it leaves: the drawing is at most about log2 of
// the loads wide, whatever the plan.

struct NetworkRun {
    int Origin = -1;           // the node it branches from; -1 for the main run
    std::vector<int> Members;  // its nodes in order; the main run starts with 0, the supply
};

struct NetworkRuns {
    std::vector<NetworkRun> Runs;  // [0] the main run, then the branches by their first row
    std::vector<int> RunOf;        // per node 0 … rows: the run it belongs to
};

NetworkRuns RunsOf(const WiringPlan& plan, int rows);

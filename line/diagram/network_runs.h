#pragma once

#include <vector>

#include "line/network/wired_line.h"

// The line's rows as runs: the main run from the supply, and each branch as a
// run of its own from its branching node. A row continues the run of its
// parent when the parent is that run's last node so far; otherwise it starts
// a branch from its parent. So rows typed in order read as they were meant:
// a chain goes on, a row back to an earlier load opens a branch there.

struct NetworkRun {
    int Origin = -1;           // the node it branches from; -1 for the main run
    std::vector<int> Members;  // its nodes in order; the main run starts with 0, the supply
};

struct NetworkRuns {
    std::vector<NetworkRun> Runs;  // [0] the main run, then the branches in the order they start
    std::vector<int> RunOf;        // per node 0 … rows: the run it belongs to
};

NetworkRuns RunsOf(const WiringPlan& plan, int rows);

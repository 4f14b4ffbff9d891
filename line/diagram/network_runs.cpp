#include "line/diagram/network_runs.h"

#include <cstddef>

namespace {

std::size_t At(int n)
{
    return static_cast<std::size_t>(n);
}

// Each node's children in row order, packed: those of node n are
// Child[First[n]] … Child[First[n + 1] - 1].
struct Children {
    std::vector<int> First;
    std::vector<int> Child;
};

Children ChildrenOf(const std::vector<int>& parent, int rows)
{
    Children children;
    children.First.assign(At(rows) + 2, 0);
    for (int n = 1; n <= rows; ++n)
        ++children.First[At(parent[At(n)]) + 1];
    for (int n = 0; n <= rows; ++n)
        children.First[At(n) + 1] += children.First[At(n)];
    std::vector<int> next(children.First.begin(), children.First.end() - 1);
    children.Child.resize(At(rows));
    for (int n = 1; n <= rows; ++n)
        children.Child[At(next[At(parent[At(n)])]++)] = n;
    return children;
}

}  // namespace

NetworkRuns RunsOf(const WiringPlan& plan, int rows)
{
    std::vector<int> parent(At(rows) + 1, -1);
    for (int n = 1; n <= rows; ++n)
        parent[At(n)] = ParentOf(plan, n);
    // A parent's row is always lower: the loads beyond each node, from the last row up.
    std::vector<int> beyond(At(rows) + 1, 1);
    for (int n = rows; n >= 1; --n)
        beyond[At(parent[At(n)])] += beyond[At(n)];
    const Children children = ChildrenOf(parent, rows);
    std::vector<int> heavy(At(rows) + 1, -1);
    for (int n = 0; n <= rows; ++n) {
        for (int i = children.First[At(n)]; i < children.First[At(n) + 1]; ++i) {
            const int child = children.Child[At(i)];
            if (heavy[At(n)] < 0 || beyond[At(child)] > beyond[At(heavy[At(n)])])
                heavy[At(n)] = child;
        }
    }

    NetworkRuns runs;
    runs.RunOf.assign(At(rows) + 1, 0);
    const auto follow = [&](int origin, int start) {
        const int run = static_cast<int>(runs.Runs.size());
        runs.Runs.push_back({origin, {}});
        for (int n = start; n >= 0; n = heavy[At(n)]) {
            runs.Runs.back().Members.push_back(n);
            runs.RunOf[At(n)] = run;
        }
    };
    follow(-1, 0);
    for (int n = 1; n <= rows; ++n) {
        if (heavy[At(parent[At(n)])] != n)
            follow(parent[At(n)], n);
    }
    return runs;
}

#include "line/diagram/network_runs.h"

#include <cstddef>

NetworkRuns RunsOf(const WiringPlan& plan, int rows)
{
    NetworkRuns runs;
    runs.Runs.push_back({-1, {0}});
    runs.RunOf.assign(static_cast<std::size_t>(rows) + 1, 0);
    for (int n = 1; n <= rows; ++n) {
        const int parent = ParentOf(plan, n);
        int run = runs.RunOf[static_cast<std::size_t>(parent)];
        if (runs.Runs[static_cast<std::size_t>(run)].Members.back() != parent) {
            run = static_cast<int>(runs.Runs.size());
            runs.Runs.push_back({parent, {}});
        }
        runs.Runs[static_cast<std::size_t>(run)].Members.push_back(n);
        runs.RunOf[static_cast<std::size_t>(n)] = run;
    }
    return runs;
}

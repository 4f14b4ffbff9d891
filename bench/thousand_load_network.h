#pragma once

#include <cstddef>

#include "line/network/wired_line.h"

#include "thousand_loads.h"

// 1000 power loads in branches, fed from both ends and by 10 feeders, on the
// line of RandomThousandLoadLine.
inline WiringPlan ThousandLoadNetwork()
{
    WiringPlan plan;
    plan.Kind = LoadKind::Power;
    plan.SecondSupply = 48;
    plan.SecondLength = 20;
    for (int f = 1; f <= 10; ++f)
        plan.Feeders.push_back({f * 97, 30, {}});
    plan.Parent.assign(MaxLoads, -1);
    for (int n = 50; n < MaxLoads; n += 150)
        plan.Parent[static_cast<std::size_t>(n)] = n - 30;
    return plan;
}

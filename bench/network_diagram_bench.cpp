#include <benchmark/benchmark.h>

#include <cstddef>

#include "line/cable/chosen_cable_check.h"
#include "line/diagram/network_diagram.h"

#include "thousand_loads.h"

namespace {

// 1000 power loads in branches, fed from both ends and by 10 feeders: the
// drawing's content once the check is made, as every repaint of the check
// window and every sheet builds it.
void BM_NetworkDiagram1000(benchmark::State& state)
{
    const auto line = RandomThousandLoadLine();
    WiringPlan plan;
    plan.Kind = LoadKind::Power;
    plan.SecondSupply = 48;
    plan.SecondLength = 20;
    for (int f = 1; f <= 10; ++f)
        plan.Feeders.push_back({f * 97, 30, {}});
    plan.Parent.assign(MaxLoads, -1);
    for (int n = 50; n < MaxLoads; n += 150)
        plan.Parent[static_cast<std::size_t>(n)] = n - 30;
    const ChosenCableCheck check = CheckChosenCables(*line, {}, {}, plan);
    for (auto _ : state) {
        const NetworkDiagram diagram = DiagramOf(*line, plan, &check);
        benchmark::DoNotOptimize(diagram.Nodes.data());
    }
}
BENCHMARK(BM_NetworkDiagram1000)->Unit(benchmark::kMicrosecond);

}  // namespace

#include <benchmark/benchmark.h>

#include "line/cable/chosen_cable_check.h"
#include "line/diagram/network_diagram.h"

#include "thousand_load_network.h"

namespace {

// The drawing's content of 1000 power loads once the check is made, as every
// repaint of the check window and every sheet builds it.
void BM_NetworkDiagram1000(benchmark::State& state)
{
    const auto line = RandomThousandLoadLine();
    const WiringPlan plan = ThousandLoadNetwork();
    const ChosenCableCheck check = CheckChosenCables(*line, {}, {}, plan);
    for (auto _ : state) {
        const NetworkDiagram diagram = DiagramOf(*line, plan, &check);
        benchmark::DoNotOptimize(diagram.Nodes.data());
    }
}
BENCHMARK(BM_NetworkDiagram1000)->Unit(benchmark::kMicrosecond);

}  // namespace

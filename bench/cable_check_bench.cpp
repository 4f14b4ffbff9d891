#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "line/cable_check.h"
#include "line/line_state.h"

namespace {

void BM_CheckCable1000(benchmark::State& state)
{
    auto line = std::make_unique<LineState>();
    std::mt19937 random(7);
    std::uniform_real_distribution<double> length(1, 100);
    std::uniform_real_distribution<double> current(0.05, 2);
    for (int n = 1; n <= MaxLoads; ++n) {
        line->AcceptLength(length(random), n);
        LineState::AcceptPositive(current(random), line->LoadCurrent[static_cast<std::size_t>(n)]);
    }
    line->SupplyVoltage = 48;
    line->MinVoltage = 10;
    line->LoadCount = MaxLoads;
    const double section = RequiredSection(*line);
    for (auto _ : state) {
        const ChainCheck check = CheckCable(*line, section);
        benchmark::DoNotOptimize(check.LastVoltage);
    }
}
BENCHMARK(BM_CheckCable1000)->Unit(benchmark::kMicrosecond);

}  // namespace

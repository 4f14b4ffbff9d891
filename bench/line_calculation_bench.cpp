#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "line/line_state.h"

namespace {

void BM_CalculateLine1000Rows(benchmark::State& state)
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
    for (auto _ : state) {
        line->SettleBudget();
        line->CalculateLine();
        benchmark::DoNotOptimize(line->Diameter[MaxLoads]);
    }
}
BENCHMARK(BM_CalculateLine1000Rows)->Unit(benchmark::kMicrosecond);

}  // namespace

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>

#include "line/cable/cable_check.h"
#include "line/cable/chosen_cable_check.h"
#include "line/cable/installation.h"
#include "line/calc/line_state.h"

#include "thousand_loads.h"

namespace {

void BM_CheckCable1000(benchmark::State& state)
{
    auto line = RandomThousandLoadLine();
    const double section = RequiredSection(*line);
    for (auto _ : state) {
        const ChainCheck check = CheckCable(*line, section);
        benchmark::DoNotOptimize(check.LastVoltage);
    }
}
BENCHMARK(BM_CheckCable1000)->Unit(benchmark::kMicrosecond);

// Every option away from its default: IEC 60228 resistance, corrected
// capacities, a lower supply and a fuse.
Installation StatedInstallation()
{
    Installation installation;
    installation.Method = LayingMethod::C;
    installation.Insulation = Insulation::Xlpe;
    installation.Ambient = 40;
    installation.Grouped = 3;
    installation.Conductor = Conductor{Material::Copper, 2, 60.0};
    installation.TolerancePercent = 5;
    installation.ReservePercent = 10;
    installation.Protection = ProtectionKind::Fuse;
    return installation;
}

// What the cable check window runs for each change: the required sections,
// the default cable and the check of every row against its capacity.
// The random line draws more current than any size is rated for, so no
// default exists: the line's cable is chosen by hand (300 mm², rated for both
// installations) and every row is checked on it.
void BM_CheckChosenCables1000(benchmark::State& state, const Installation& installation)
{
    auto line = RandomThousandLoadLine();
    CableChoice choice;
    choice.ChooseLine({300, ""}, DefaultCableSection(*line, installation));
    std::size_t rows = 0;
    for (auto _ : state) {
        const ChosenCableCheck check = CheckChosenCables(*line, choice, installation);
        benchmark::DoNotOptimize(check.Installed.Protection);
        rows = check.Check.Rows.size();
    }
    // The rows checked: a line no size may be laid for checks none.
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK_CAPTURE(BM_CheckChosenCables1000, default_installation, Installation{})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CheckChosenCables1000, stated_installation, StatedInstallation())->Unit(benchmark::kMicrosecond);

// The whole check of a network (its exact section, the default size, the
// check on it) as the window and --check run it: 1000 devices of 0,5 … 2 W
// on 24 V with a 20 V minimum, 0,1 … 2 m apart; a chain, and a tree of
// branches with 10 feeders of 30 m.
void BM_CheckPowerNetwork1000(benchmark::State& state, bool tree)
{
    auto line = std::make_unique<LineState>();
    std::mt19937 random(1000);
    std::uniform_real_distribution<double> metres(0.1, 2);
    std::uniform_real_distribution<double> amps(0.5 / 24, 2.0 / 24);
    WiringPlan plan;
    plan.Kind = LoadKind::Power;
    for (int n = 1; n <= MaxLoads; ++n) {
        line->AcceptLength(metres(random), n);
        LineState::AcceptPositive(amps(random), line->LoadCurrent[static_cast<std::size_t>(n)]);
        plan.Parent.push_back(tree ? std::uniform_int_distribution<int>(std::max(0, n - 20), n - 1)(random) : n - 1);
    }
    if (tree) {
        for (int f = 1; f <= 10; ++f)
            plan.Feeders.push_back({f * 100, 30, std::nullopt});
    }
    line->SupplyVoltage = 24;
    line->MinVoltage = 20;
    line->LoadCount = MaxLoads;
    bool passes = false;
    for (auto _ : state) {
        const ChosenCableCheck check = CheckChosenCables(*line, {}, {}, plan);
        benchmark::DoNotOptimize(check.Installed.Protection);
        passes = check.Verdict.Passes;
    }
    state.counters["passes"] = passes ? 1 : 0;
}
BENCHMARK_CAPTURE(BM_CheckPowerNetwork1000, chain, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CheckPowerNetwork1000, tree_with_feeders, true)->Unit(benchmark::kMillisecond);

}  // namespace

#include "line/report/chart_content.h"

#include <algorithm>
#include <cstddef>

#include "line/cable/check_format.h"
#include "line/calc/checked_float.h"
#include "line/diagram/network_runs.h"

namespace {

std::size_t Index(int n)
{
    return static_cast<std::size_t>(n);
}

// The legend's branch text lists at most this many branching nodes.
constexpr std::size_t ListedBranchNodes = 4;

// "Кабель 4 мм²", "Кабель AWG12 (3,31 мм²)".
std::string CableSeriesName(const CableSize& cable)
{
    return "Кабель " + SizeText(cable);
}

std::string BranchName(int from)
{
    return "Ветвь от узла " + std::to_string(from);
}

// Of the branches from nodes: "Ветвь от узла 3", "Ветви от узла 3",
// "Ветви от узлов 2, 3", "Ветви от узлов 1, 2, 4, 6 и других".
std::string BranchesName(std::vector<int> nodes)
{
    if (nodes.size() == 1) {
        return BranchName(nodes.front());
    }
    std::sort(nodes.begin(), nodes.end());
    nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
    if (nodes.size() == 1) {
        return "Ветви от узла " + std::to_string(nodes.front());
    }
    std::string name = "Ветви от узлов ";
    for (std::size_t i = 0; i < nodes.size() && i < ListedBranchNodes; ++i) {
        name += (i == 0 ? "" : ", ") + std::to_string(nodes[i]);
    }
    return nodes.size() > ListedBranchNodes ? name + " и других" : name;
}

}  // namespace

std::vector<double> PathDistances(const LineState& state, const WiringPlan& plan, int count)
{
    // Loops summed in long double, as the chain sums them, and halved.
    std::vector<long double> loop{0};
    std::vector<double> distances{0};
    for (int n = 1; n <= count; ++n) {
        loop.push_back(loop[Index(ParentOf(plan, n))] + state.LoopLength[Index(n)]);
        distances.push_back(checked::Store(loop.back() / 2));
    }
    return distances;
}

ChartSeries TableSeries(const LineState& state, const WiringPlan& plan)
{
    ChartSeries series;
    series.Name = TableSeriesName;
    const int count = state.RowCount();
    if (RunsOf(plan, count).Runs.size() > 1) {
        return series;
    }
    const std::vector<double> distances = PathDistances(state, plan, count);
    series.Points.push_back({0, state.SupplyVoltage});
    for (int n = 1; n <= count; ++n) {
        if (state.Computed[Index(n)]) {
            series.Points.push_back({distances[Index(n)], state.NodeVoltage[Index(n)]});
        }
    }
    return series;
}

void AddCableTraces(ChartData& chart, const LineState& state, const WiringPlan& plan, const ChosenCableCheck& check)
{
    const std::vector<ChainRow>& rows = check.Check.Rows;
    if (rows.empty() || !check.Line) {
        return;
    }
    const int count = static_cast<int>(rows.size());
    const std::vector<double> distances = PathDistances(state, plan, count);
    const auto point = [&](int node) {
        return ChartPoint{distances[Index(node)], node == 0 ? check.SupplyVoltage : rows[Index(node - 1)].NodeVoltage};
    };

    // The main run starts with the supply, a branch with the node it leaves.
    const NetworkRuns runs = RunsOf(plan, count);
    std::vector<int> branchNodes;
    for (std::size_t r = 0; r < runs.Runs.size(); ++r) {
        const NetworkRun& run = runs.Runs[r];
        ChartSeries& series = r == 0 ? chart.Cable : chart.Branches.emplace_back();
        if (r == 0) {
            series.Name = CableSeriesName(*check.Line);
        } else {
            series.Name = BranchName(run.Origin);
            series.Points.push_back(point(run.Origin));
            branchNodes.push_back(run.Origin);
        }
        for (const int n : run.Members) {
            series.Points.push_back(point(n));
        }
    }
    chart.BranchesName = branchNodes.empty() ? std::string() : BranchesName(branchNodes);

    if (!check.Network) {
        return;
    }
    std::vector<bool> marked(Index(count) + 1, false);
    for (const FeedSegment& feed : check.Network->Feeds) {
        if (feed.Node < 1 || feed.Node > count) {
            continue;
        }
        const ChartPoint at = point(feed.Node);
        if (feed.SecondSupply) {
            // Its segment continues the trace of the last load; its drop is
            // from the second supply to that load.
            const ChartPoint supply{checked::Store(static_cast<long double>(at.Distance) + feed.Length),
                                    checked::Store(static_cast<long double>(at.Voltage) + feed.Drop)};
            const auto lastRun = static_cast<std::size_t>(runs.RunOf[Index(count)]);
            ChartSeries& endOfLine = lastRun == 0 ? chart.Cable : chart.Branches[lastRun - 1];
            endOfLine.Points.push_back(supply);
            endOfLine.EndsAtSecondSupply = true;
            // Marked at its nominal voltage, as the chart marks the supply's.
            chart.Marks.push_back({ChartMark::Kind::SecondSupply,
                                   {supply.Distance, plan.SecondSupply.value_or(supply.Voltage)},
                                   FeedLabel(feed)});
        } else if (!marked[Index(feed.Node)]) {
            // Two feeders to one node share one mark.
            marked[Index(feed.Node)] = true;
            chart.Marks.push_back({ChartMark::Kind::Feeder, at, FeedLabel(feed)});
        }
    }
}

#include "line/report/chart_content.h"

#include <algorithm>
#include <cstddef>

#include "line/cable/check_format.h"
#include "line/calc/checked_float.h"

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

// "Ветвь от узла 3", "Ветви от узлов 2, 3", "Ветви от узлов 1, 2, 4, 6 и других".
std::string BranchesName(std::vector<int> nodes)
{
    std::sort(nodes.begin(), nodes.end());
    nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
    if (nodes.size() == 1) {
        return BranchName(nodes.front());
    }
    std::string name = "Ветви от узлов ";
    for (std::size_t i = 0; i < nodes.size() && i < ListedBranchNodes; ++i) {
        name += (i == 0 ? "" : ", ") + std::to_string(nodes[i]);
    }
    return nodes.size() > ListedBranchNodes ? name + " и других" : name;
}

// A run of the cable: the node it starts from and its rows in order.
struct Trace {
    int From = 0;
    std::vector<int> Rows;
};

// The rows as traces, the main run first: each row continues the trace that
// ends at its parent, else starts a branch from its parent.
std::vector<Trace> Traces(const WiringPlan& plan, int count)
{
    std::vector<Trace> traces{{0, {}}};
    // The trace that ends at each node, -1 for none.
    std::vector<int> endingAt(Index(count) + 1, -1);
    endingAt[0] = 0;
    for (int n = 1; n <= count; ++n) {
        const int parent = ParentOf(plan, n);
        int trace = endingAt[Index(parent)];
        if (trace < 0) {
            trace = static_cast<int>(traces.size());
            traces.push_back({parent, {}});
        } else {
            endingAt[Index(parent)] = -1;
        }
        traces[Index(trace)].Rows.push_back(n);
        endingAt[Index(n)] = trace;
    }
    return traces;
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

bool HasBranches(const WiringPlan& plan, int count)
{
    for (int n = 1; n <= count; ++n) {
        if (ParentOf(plan, n) != n - 1) {
            return true;
        }
    }
    return false;
}

ChartSeries TableSeries(const LineState& state, const WiringPlan& plan)
{
    ChartSeries series;
    series.Name = TableSeriesName;
    const int count = state.RowCount();
    if (HasBranches(plan, count)) {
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

    const std::vector<Trace> traces = Traces(plan, count);
    std::vector<int> branchNodes;
    std::size_t lastTrace = 0;  // the trace of the last load, where the line ends
    for (std::size_t t = 0; t < traces.size(); ++t) {
        ChartSeries& series = t == 0 ? chart.Cable : chart.Branches.emplace_back();
        series.Name = t == 0 ? CableSeriesName(*check.Line) : BranchName(traces[t].From);
        series.Points.push_back(point(traces[t].From));
        for (const int n : traces[t].Rows) {
            series.Points.push_back(point(n));
        }
        if (t > 0) {
            branchNodes.push_back(traces[t].From);
        }
        if (traces[t].Rows.back() == count) {
            lastTrace = t;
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
            ChartSeries& endOfLine = lastTrace == 0 ? chart.Cable : chart.Branches[lastTrace - 1];
            endOfLine.Points.push_back(supply);
            endOfLine.EndsAtSecondSupply = true;
            chart.Marks.push_back({ChartMark::Kind::SecondSupply, supply, FeedLabel(feed)});
        } else if (!marked[Index(feed.Node)]) {
            // Two feeders to one node share one mark.
            marked[Index(feed.Node)] = true;
            chart.Marks.push_back({ChartMark::Kind::Feeder, at, FeedLabel(feed)});
        }
    }
}

#include "line/diagram/network_diagram.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "line/cable/cable_check_texts.h"
#include "line/cable/check_format.h"
#include "line/cable/network_cable_check.h"
#include "line/diagram/network_runs.h"

namespace {

std::size_t At(int n)
{
    return static_cast<std::size_t>(n);
}

// What the check says of each load, when it computed the rows.
struct LoadFigures {
    const ChainCheck* Chain = nullptr;
    int Lowest = 0;  // the load with the lowest voltage, 0 without figures

    [[nodiscard]] bool Below(int n) const { return Chain != nullptr && Chain->Rows[At(n - 1)].BelowMinimum; }
};

LoadFigures FiguresOf(const ChosenCableCheck* check, int rows)
{
    LoadFigures figures;
    if (check == nullptr || !check->Stop.empty() || check->Check.Rows.size() != At(rows) || rows == 0)
        return figures;
    figures.Chain = &check->Check;
    const auto& chainRows = check->Check.Rows;
    const auto lowest = std::min_element(chainRows.begin(), chainRows.end(), [](const ChainRow& a, const ChainRow& b) {
        return a.NodeVoltage < b.NodeVoltage;
    });
    figures.Lowest = static_cast<int>(lowest - chainRows.begin()) + 1;
    return figures;
}

// The loads that are drawn: every one on a short line; else the ends of each
// run, branching and feeder nodes, the first and last load of each stretch
// below the minimum, the lowest and the last. A branch of one load that is
// none of these (a stub) is drawn with the node it leaves, else counted at
// that node's break.
std::vector<bool> DrawnLoads(const NetworkRuns& runs, const WiringPlan& plan, const LoadFigures& figures, int rows)
{
    std::vector<bool> drawn(At(rows) + 1, rows <= DrawnWholeLoads);
    if (rows <= DrawnWholeLoads)
        return drawn;
    for (const NetworkRun& run : runs.Runs) {
        const std::vector<int>& members = run.Members;
        for (std::size_t i = 0; i < members.size(); ++i) {
            const int n = members[i];
            if (n == 0 || !figures.Below(n))
                continue;
            const bool first = i == 0 || members[i - 1] == 0 || !figures.Below(members[i - 1]);
            const bool last = i + 1 == members.size() || !figures.Below(members[i + 1]);
            if (first || last)
                drawn[At(n)] = true;
        }
    }
    for (const Feeder& feeder : plan.Feeders) {
        if (feeder.Node >= 1 && feeder.Node <= rows)
            drawn[At(feeder.Node)] = true;
    }
    drawn[At(figures.Lowest)] = true;
    drawn[At(rows)] = true;

    std::vector<bool> origin(At(rows) + 1, false);
    for (const NetworkRun& run : runs.Runs) {
        if (run.Origin >= 0)
            origin[At(run.Origin)] = true;
    }
    const auto stub = [&](const NetworkRun& run) {
        const int n = run.Members.front();
        return run.Origin >= 0 && run.Members.size() == 1 && !origin[At(n)] && !drawn[At(n)];
    };
    for (const NetworkRun& run : runs.Runs) {
        if (stub(run))
            continue;
        const std::vector<int>& members = run.Members;
        // The main run starts at the supply: its first load is the next.
        drawn[At(members.front())] = true;
        if (run.Origin < 0 && members.size() > 1)
            drawn[At(members[1])] = true;
        drawn[At(members.back())] = true;
        if (run.Origin >= 0)
            drawn[At(run.Origin)] = true;
    }
    for (const NetworkRun& run : runs.Runs) {
        if (stub(run))
            drawn[At(run.Members.front())] = drawn[At(run.Origin)];
    }
    return drawn;
}

// Lays the runs out row by row: each drawn node, then the branches that
// leave it, then the rest of its run.
class Layout {
public:
    Layout(const LineState& line, const WiringPlan& plan, const ChosenCableCheck* check, NetworkDiagram& diagram)
        : line_(line),
          plan_(plan),
          rows_(line.RowCount()),
          runs_(RunsOf(plan, rows_)),
          figures_(FiguresOf(check, rows_)),
          drawn_(DrawnLoads(runs_, plan, figures_, rows_)),
          branches_(At(rows_) + 1),
          index_(At(rows_) + 1, -1),
          diagram_(diagram)
    {
        for (std::size_t r = 1; r < runs_.Runs.size(); ++r)
            branches_[At(runs_.Runs[r].Origin)].push_back(static_cast<int>(r));
        if (check != nullptr && check->Network) {
            network_ = &*check->Network;
        }
    }

    void Place()
    {
        PlaceRun(0, 0, -1);
        PlaceFeeders();
        diagram_.Rows = nextRow_;
    }

private:
    int AddNode(int node, int column)
    {
        DiagramNode drawn;
        drawn.Node = node;
        drawn.Column = column;
        drawn.Row = nextRow_++;
        if (node == 0) {
            drawn.Label = "ИП";
            drawn.Supply = true;
            drawn.ReverseCurrent = network_ != nullptr && network_->SupplyCurrent < 0;
        } else if (node > rows_) {
            drawn.Label = "ИП2";
            drawn.Supply = true;
            drawn.ReverseCurrent = SecondSupplyTakesCurrent();
        } else {
            drawn.Label = std::to_string(node);
            if (figures_.Chain != nullptr) {
                drawn.Voltage = LoadVoltageText(figures_.Chain->Rows[At(node - 1)].NodeVoltage);
                drawn.BelowMinimum = figures_.Below(node);
                drawn.Lowest = node == figures_.Lowest;
            }
        }
        diagram_.Columns = std::max(diagram_.Columns, column + 1);
        diagram_.Nodes.push_back(std::move(drawn));
        return static_cast<int>(diagram_.Nodes.size()) - 1;
    }

    [[nodiscard]] bool SecondSupplyTakesCurrent() const
    {
        if (network_ == nullptr)
            return false;
        return std::any_of(network_->Feeds.begin(), network_->Feeds.end(),
                           [](const FeedSegment& feed) { return feed.SecondSupply && feed.Reverse; });
    }

    void PlaceRun(int run, int column, int from)
    {
        int hidden = 0;
        int hiddenBelow = 0;
        double length = 0;
        LinkKind kind = run == 0 ? LinkKind::Run : LinkKind::Branch;
        for (const int n : runs_.Runs[At(run)].Members) {
            if (n > 0)
                length += line_.StoredLength(n);
            if (!drawn_[At(n)]) {
                // With its stubs, none of them below the minimum.
                hidden += 1 + static_cast<int>(branches_[At(n)].size());
                hiddenBelow += figures_.Below(n) ? 1 : 0;
                continue;
            }
            DiagramLink link;
            link.Kind = kind;
            link.From = from;
            link.Length = LengthText(length);
            if (hidden > 0) {
                link.Hidden = hidden;
                link.BreakRow = nextRow_++;
                link.HiddenText = HiddenLoadsText(hidden);
                if (hiddenBelow > 0)
                    link.HiddenBelow = std::to_string(hiddenBelow) + " " + BelowMinimumText;
            }
            const int at = AddNode(n, column);
            index_[At(n)] = at;
            if (from >= 0) {
                link.To = at;
                diagram_.Links.push_back(std::move(link));
            }
            from = at;
            kind = LinkKind::Run;
            hidden = hiddenBelow = 0;
            length = 0;
            for (const int branch : branches_[At(n)])
                PlaceRun(branch, column + 1, at);
            if (n == rows_ && n > 0 && plan_.SecondSupply)
                PlaceSecondSupply(column, at);
        }
    }

    void PlaceSecondSupply(int column, int last)
    {
        const int at = AddNode(rows_ + 1, column);
        DiagramLink link;
        link.Kind = LinkKind::SecondSupply;
        link.From = last;
        link.To = at;
        link.Length = LengthText(plan_.SecondLength);
        diagram_.Links.push_back(std::move(link));
    }

    // The feeders in lanes nested from the line outwards: the lane nearest
    // the line goes to the node nearest the top, so that no two lanes cross.
    void PlaceFeeders()
    {
        std::vector<const FeedSegment*> feeds;
        if (network_ != nullptr) {
            for (const FeedSegment& feed : network_->Feeds) {
                if (!feed.SecondSupply)
                    feeds.push_back(&feed);
            }
        }
        std::size_t kept = 0;
        const std::size_t first = diagram_.Links.size();
        for (const Feeder& feeder : plan_.Feeders) {
            if (feeder.Node < 1 || feeder.Node > rows_)
                continue;
            DiagramLink link;
            link.Kind = LinkKind::Feeder;
            link.From = 0;
            link.To = index_[At(feeder.Node)];
            link.Length = LengthText(feeder.Length);
            if (feeder.Section)
                link.Section = SizeText({*feeder.Section, ""});
            link.ReverseCurrent = kept < feeds.size() && feeds[kept]->Reverse;
            ++kept;
            diagram_.Links.push_back(std::move(link));
        }
        std::vector<DiagramLink*> lanes;
        for (std::size_t i = first; i < diagram_.Links.size(); ++i)
            lanes.push_back(&diagram_.Links[i]);
        std::stable_sort(lanes.begin(), lanes.end(), [this](const DiagramLink* a, const DiagramLink* b) {
            return diagram_.Nodes[At(a->To)].Row < diagram_.Nodes[At(b->To)].Row;
        });
        for (std::size_t lane = 0; lane < lanes.size(); ++lane)
            lanes[lane]->Lane = static_cast<int>(lane);
        diagram_.Lanes = static_cast<int>(lanes.size());
    }

    const LineState& line_;
    const WiringPlan& plan_;
    int rows_;
    NetworkRuns runs_;
    LoadFigures figures_;
    std::vector<bool> drawn_;
    std::vector<std::vector<int>> branches_;  // per node: the runs that branch from it
    std::vector<int> index_;                  // per node: its index in the diagram's nodes, -1 when not drawn
    const NetworkFigures* network_ = nullptr;
    NetworkDiagram& diagram_;
    int nextRow_ = 0;
};

}  // namespace

std::string HiddenLoadsText(int count)
{
    const int lastTwo = count % 100;
    const int last = count % 10;
    const char* word = "нагрузок";
    if (lastTwo < 11 || lastTwo > 14) {
        if (last == 1)
            word = "нагрузка";
        else if (last >= 2 && last <= 4)
            word = "нагрузки";
    }
    return std::to_string(count) + " " + word;
}

NetworkDiagram DiagramOf(const LineState& line, const WiringPlan& plan, const ChosenCableCheck* check)
{
    NetworkDiagram diagram;
    diagram.PlainChain = IsPlainChain(plan, line.RowCount());
    if (diagram.PlainChain)
        return diagram;
    if (check != nullptr && check->NoOperatingPoint())
        diagram.Note = NoOperatingPointText;
    Layout(line, plan, check, diagram).Place();
    return diagram;
}

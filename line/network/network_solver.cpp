#include "line/network/network_solver.h"

#include <queue>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <utility>

#include "line/calc/checked_float.h"

namespace {

using Real = long double;

// Nodes joined by segments without resistance are one electrical node: a
// cluster. Its voltage is that of its supply, if it has one.
class Clusters {
public:
    // Joined by segments without resistance, or by every segment.
    explicit Clusters(const Network& network, bool everySegment = false) : parent_(Size(network.NodeCount()))
    {
        std::iota(parent_.begin(), parent_.end(), 0);
        for (const NetworkSegment& segment : network.Segments) {
            if (everySegment || segment.Resistance == 0)
                parent_[Size(Find(segment.From))] = Find(segment.To);
        }
    }

    [[nodiscard]] int Find(int node)
    {
        while (parent_[Size(node)] != node) {
            parent_[Size(node)] = parent_[Size(parent_[Size(node)])];
            node = parent_[Size(node)];
        }
        return node;
    }

    static std::size_t Size(int n) { return static_cast<std::size_t>(n); }

private:
    std::vector<int> parent_;
};

// V: a Newton step this small that does not shrink ends the iteration.
constexpr Real StalledChange = 1e-6L;

std::size_t At(int n)
{
    return static_cast<std::size_t>(n);
}

void Validate(const Network& network)
{
    const int nodes = network.NodeCount();
    if (network.Loads.size() != network.Supply.size())
        throw std::invalid_argument("a network needs one load entry per node");
    for (const NetworkSegment& segment : network.Segments) {
        if (segment.From < 0 || segment.From >= nodes || segment.To < 0 || segment.To >= nodes)
            throw std::invalid_argument("a segment names no node of the network");
        if (!(segment.Resistance >= 0) || std::isinf(segment.Resistance))
            throw std::invalid_argument("a segment's resistance is negative or not finite");
    }
    for (const NodeLoad& load : network.Loads) {
        if (!(load.Value >= 0) || std::isinf(load.Value))
            throw std::invalid_argument("a load is negative or not finite");
    }
    for (const std::optional<double>& supply : network.Supply) {
        if (supply.has_value() && !std::isfinite(*supply))
            throw std::invalid_argument("a supply's voltage is not finite");
    }
}

// One row's entries off the diagonal, by column; a handful in a network of
// cables, so a plain vector.
class SparseRow {
public:
    [[nodiscard]] std::size_t size() const { return entries_.size(); }
    [[nodiscard]] const std::vector<std::pair<int, Real>>& Entries() const { return entries_; }

    void Add(int column, Real value)
    {
        for (auto& [c, v] : entries_) {
            if (c == column) {
                v += value;
                return;
            }
        }
        entries_.emplace_back(column, value);
    }

    void Erase(int column)
    {
        for (std::size_t e = 0; e < entries_.size(); ++e) {
            if (entries_[e].first == column) {
                entries_[e] = entries_.back();
                entries_.pop_back();
                return;
            }
        }
    }

private:
    std::vector<std::pair<int, Real>> entries_;
};

// The symmetric conductance matrix of the free clusters, reduced by Gaussian
// elimination in an order of least connections first: a chain or a tree is
// eliminated leaf by leaf without fill-in, so one solve costs O(nodes).
class EliminatedSystem {
public:
    explicit EliminatedSystem(std::vector<SparseRow> offDiagonal, std::vector<Real> diagonal)
        : pivot_(std::move(diagonal)), below_(pivot_.size())
    {
        const int unknowns = static_cast<int>(pivot_.size());
        using Entry = std::pair<std::size_t, int>;
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> next;
        for (int i = 0; i < unknowns; ++i)
            next.emplace(offDiagonal[At(i)].size(), i);
        std::vector<bool> done(At(unknowns), false);
        while (!next.empty()) {
            const auto [degree, k] = next.top();
            next.pop();
            if (done[At(k)] || degree != offDiagonal[At(k)].size())
                continue;
            done[At(k)] = true;
            order_.push_back(k);
            std::vector<std::pair<int, Real>>& row = below_[At(k)];
            row = offDiagonal[At(k)].Entries();
            const Real pivot = pivot_[At(k)];
            for (const auto& [i, aik] : row) {
                offDiagonal[At(i)].Erase(k);
                pivot_[At(i)] -= aik * aik / pivot;
                for (const auto& [j, ajk] : row) {
                    if (j != i)
                        offDiagonal[At(i)].Add(j, -(aik * ajk / pivot));
                }
            }
            for (const auto& [i, aik] : row)
                next.emplace(offDiagonal[At(i)].size(), i);
        }
        // Flat in the order of elimination, for solves that walk memory in
        // sequence; the forward sweep's multipliers divided once.
        start_.push_back(0);
        for (const int k : order_) {
            for (const auto& [i, aik] : below_[At(k)]) {
                column_.push_back(i);
                entry_.push_back(aik);
                multiplier_.push_back(aik / pivot_[At(k)]);
            }
            start_.push_back(column_.size());
        }
    }

    // Whether every pivot is positive: the symmetric matrix is then positive
    // definite, whatever the order of elimination.
    [[nodiscard]] bool PositiveDefinite() const
    {
        return std::all_of(pivot_.begin(), pivot_.end(), [](Real pivot) { return pivot > 0; });
    }

    // x with A x = b, in place of b: each unknown's x is written where its
    // b stood once nothing later needs that b.
    void Solve(std::vector<Real>& b) const
    {
        const std::size_t unknowns = order_.size();
        for (std::size_t p = 0; p < unknowns; ++p) {
            const Real bk = b[At(order_[p])];
            for (std::size_t e = start_[p]; e < start_[p + 1]; ++e)
                b[At(column_[e])] -= multiplier_[e] * bk;
        }
        for (std::size_t p = unknowns; p-- > 0;) {
            const auto k = At(order_[p]);
            Real sum = b[k];
            for (std::size_t e = start_[p]; e < start_[p + 1]; ++e)
                sum -= entry_[e] * b[At(column_[e])];
            b[k] = sum / pivot_[k];
        }
    }

private:
    std::vector<int> order_;
    std::vector<Real> pivot_;                               // by unknown, after elimination
    std::vector<std::vector<std::pair<int, Real>>> below_;  // the row of each unknown when eliminated
    // below_ in the order of elimination: entries start_[p] … start_[p + 1] - 1
    // for the p-th unknown eliminated, their columns, values and values over
    // its pivot.
    std::vector<std::size_t> start_;
    std::vector<int> column_;
    std::vector<Real> entry_;
    std::vector<Real> multiplier_;
};

class Solver {
public:
    explicit Solver(const Network& network) : network_(network), clusters_(network)
    {
        const int nodes = network.NodeCount();
        clusterOf_.resize(At(nodes));
        for (int n = 0; n < nodes; ++n)
            clusterOf_[At(n)] = clusters_.Find(n);

        fixed_.assign(At(nodes), std::nullopt);
        for (int n = 0; n < nodes; ++n) {
            const std::optional<double>& supply = network.Supply[At(n)];
            if (!supply.has_value())
                continue;
            std::optional<Real>& held = fixed_[At(clusterOf_[At(n)])];
            if (held.has_value() && *held != *supply)
                throw std::invalid_argument("two supplies of different voltages are joined without resistance");
            held = *supply;
        }

        unknown_.assign(At(nodes), -1);
        for (int n = 0; n < nodes; ++n) {
            if (clusterOf_[At(n)] == n && !fixed_[At(n)].has_value()) {
                unknown_[At(n)] = static_cast<int>(freeClusters_.size());
                freeClusters_.push_back(n);
            }
        }
        RequireSupplyPaths();
        BuildSystem();
    }

    NetworkSolution Run(const SolveLimits& limits)
    {
        NetworkSolution solution;
        bool powerLoads = false;
        for (std::size_t n = 0; n < network_.Loads.size(); ++n)
            powerLoads = powerLoads || (network_.Loads[n].Kind == LoadKind::Power && network_.Loads[n].Value > 0);

        // The start: every power load off, so every node at its no-load
        // voltage.
        std::vector<Real> voltage = Voltages(std::vector<Real>(freeClusters_.size(), 0));
        if (powerLoads && limits.Start.size() == voltage.size()) {
            for (std::size_t n = 0; n < voltage.size(); ++n)
                voltage[n] = std::min(voltage[n], static_cast<Real>(limits.Start[n]));
        }
        std::vector<Real> drawn = PowerCurrents(voltage, false);
        solution.Iterations = 1;
        // The iteration: each power load draws P / V at the last voltages.
        // Every current is then at least the last one's, so every voltage is at
        // most the last one's (the inverse of a conductance matrix has no
        // negative entry), and at least that of any operating point (for the
        // same reason, by induction from the start above it). The voltages
        // thus fall monotonically to the highest operating point when there is
        // one; when there is none they cannot settle, and fall to 0 V or below
        // in a finite number of steps. A slow fall near the collapse power is
        // therefore never taken for a collapse: only a voltage at or below 0 V
        // is.
        //
        // Near the collapse power the fall slows without bound. Once a step
        // changes the voltages by more than half the change of the step
        // before, Newton steps take over: P / V is convex, so from a point
        // above every operating point whose residual is not negative (as
        // every step above leaves) each Newton step stays above every
        // operating point while its system is positive definite, and falls
        // to the highest one; a system that is not means the loads' tangent
        // conductance outweighs the network's at voltages above every
        // operating point, so there is none.
        bool newton = false;
        int newtonSteps = 0;
        Real lastChange = 0;
        while (powerLoads) {
            if (std::any_of(voltage.begin(), voltage.end(), [](Real v) { return v <= 0; })) {
                solution.Outcome = SolveOutcome::NoOperatingPoint;
                break;
            }
            if (BelowFloor(voltage, limits)) {
                solution.Outcome = SolveOutcome::BelowFloor;
                break;
            }
            drawn = PowerCurrents(voltage, true);
            std::vector<Real> next;
            if (newton) {
                std::optional<std::vector<Real>> step = NewtonVoltages(voltage);
                if (!step.has_value()) {
                    solution.Outcome = SolveOutcome::NoOperatingPoint;
                    break;
                }
                next = std::move(*step);
                ++newtonSteps;
            } else {
                next = Voltages(PowerCurrentsByUnknown(drawn));
            }
            ++solution.Iterations;
            Real change = 0;
            for (std::size_t n = 0; n < next.size(); ++n)
                change = std::max(change, std::fabs(next[n] - voltage[n]));
            voltage = std::move(next);
            // Close to the collapse the tangent system is nearly singular and
            // rounding keeps the steps from shrinking to the tolerance: a
            // Newton step that is small and no smaller than the one before
            // has reached what the arithmetic can resolve.
            const bool stalled = newtonSteps >= 2 && change >= lastChange && change < StalledChange;
            newton = newton || (lastChange > 0 && change > lastChange / 2);
            lastChange = change;
            if (change < static_cast<Real>(limits.Tolerance) || stalled) {
                if (std::any_of(voltage.begin(), voltage.end(), [](Real v) { return v <= 0; }))
                    solution.Outcome = SolveOutcome::NoOperatingPoint;
                else if (BelowFloor(voltage, limits))
                    solution.Outcome = SolveOutcome::BelowFloor;
                break;
            }
        }
        // A Newton step's voltages answer the tangent's currents: the loads'
        // own are those at its voltages.
        if (newtonSteps > 0 && solution.Outcome == SolveOutcome::Solved)
            drawn = PowerCurrents(voltage, true);
        Report(voltage, drawn, solution);
        return solution;
    }

private:
    void RequireSupplyPaths()
    {
        Clusters connected(network_, true);
        std::vector<bool> supplied(At(network_.NodeCount()), false);
        for (int n = 0; n < network_.NodeCount(); ++n) {
            if (network_.Supply[At(n)].has_value())
                supplied[At(connected.Find(n))] = true;
        }
        for (const int c : freeClusters_) {
            if (!supplied[At(connected.Find(c))])
                throw std::invalid_argument("a node of the network has no path to a supply");
        }
    }

    void BuildSystem()
    {
        const std::size_t unknowns = freeClusters_.size();
        std::vector<SparseRow> offDiagonal(unknowns);
        std::vector<Real> diagonal(unknowns, 0);
        supplied_.assign(unknowns, 0);
        for (const NetworkSegment& segment : network_.Segments) {
            if (segment.Resistance == 0)
                continue;
            const Real g = 1 / static_cast<Real>(segment.Resistance);
            const int a = clusterOf_[At(segment.From)];
            const int b = clusterOf_[At(segment.To)];
            if (a == b)
                continue;
            const int ua = unknown_[At(a)];
            const int ub = unknown_[At(b)];
            if (ua >= 0) {
                diagonal[At(ua)] += g;
                if (ub >= 0)
                    offDiagonal[At(ua)].Add(ub, -g);
                else
                    supplied_[At(ua)] += g * *fixed_[At(b)];
            }
            if (ub >= 0) {
                diagonal[At(ub)] += g;
                if (ua >= 0)
                    offDiagonal[At(ub)].Add(ua, -g);
                else
                    supplied_[At(ub)] += g * *fixed_[At(a)];
            }
        }
        for (int n = 0; n < network_.NodeCount(); ++n) {
            const int u = unknown_[At(clusterOf_[At(n)])];
            const NodeLoad& load = network_.Loads[At(n)];
            if (u < 0)
                continue;
            if (load.Kind == LoadKind::Resistance)
                diagonal[At(u)] += load.Value;
            else if (load.Kind == LoadKind::Current)
                supplied_[At(u)] -= load.Value;
        }
        // Kept for the Newton steps, which only power loads take.
        const bool powerLoads = std::any_of(network_.Loads.begin(), network_.Loads.end(), [](const NodeLoad& load) {
            return load.Kind == LoadKind::Power && load.Value > 0;
        });
        if (powerLoads) {
            offDiagonal_ = offDiagonal;
            diagonal_ = diagonal;
        }
        system_.emplace(std::move(offDiagonal), std::move(diagonal));
    }

    // Per cluster root, indexed by node; other nodes unused.
    [[nodiscard]] std::vector<Real> Voltages(const std::vector<Real>& powerCurrents) const
    {
        std::vector<Real> x = supplied_;
        for (std::size_t u = 0; u < x.size(); ++u)
            x[u] -= powerCurrents[u];
        system_->Solve(x);
        std::vector<Real> voltage(At(network_.NodeCount()), 0);
        for (int n = 0; n < network_.NodeCount(); ++n) {
            const int c = clusterOf_[At(n)];
            voltage[At(n)] = fixed_[At(c)].has_value() ? *fixed_[At(c)] : x[At(unknown_[At(c)])];
        }
        return voltage;
    }

    // The Newton step from voltage: every power load's P / V replaced by its
    // tangent there, 2 P / v - (P / v²) V. Empty when that system is not
    // positive definite: no operating point then lies at or below voltage.
    [[nodiscard]] std::optional<std::vector<Real>> NewtonVoltages(const std::vector<Real>& voltage) const
    {
        std::vector<Real> diagonal = diagonal_;
        std::vector<Real> x = supplied_;
        for (std::size_t n = 0; n < voltage.size(); ++n) {
            const NodeLoad& load = network_.Loads[n];
            const int u = unknown_[At(clusterOf_[n])];
            if (u < 0 || load.Kind != LoadKind::Power || !(load.Value > 0))
                continue;
            const Real power = load.Value;
            diagonal[At(u)] -= power / (voltage[n] * voltage[n]);
            x[At(u)] -= 2 * power / voltage[n];
        }
        const EliminatedSystem tangent(offDiagonal_, std::move(diagonal));
        if (!tangent.PositiveDefinite())
            return std::nullopt;
        tangent.Solve(x);
        std::vector<Real> next(At(network_.NodeCount()), 0);
        for (int n = 0; n < network_.NodeCount(); ++n) {
            const int c = clusterOf_[At(n)];
            next[At(n)] = fixed_[At(c)].has_value() ? *fixed_[At(c)] : x[At(unknown_[At(c)])];
        }
        return next;
    }

    // Each power load's current at the voltages, per node (0 when off).
    [[nodiscard]] std::vector<Real> PowerCurrents(const std::vector<Real>& voltage, bool on) const
    {
        std::vector<Real> current(voltage.size(), 0);
        for (std::size_t n = 0; n < voltage.size(); ++n) {
            const NodeLoad& load = network_.Loads[n];
            if (on && load.Kind == LoadKind::Power && load.Value > 0)
                current[n] = static_cast<Real>(load.Value) / voltage[n];
        }
        return current;
    }

    [[nodiscard]] std::vector<Real> PowerCurrentsByUnknown(const std::vector<Real>& byNode) const
    {
        std::vector<Real> current(freeClusters_.size(), 0);
        for (std::size_t n = 0; n < byNode.size(); ++n) {
            const int u = unknown_[At(clusterOf_[n])];
            if (u >= 0)
                current[At(u)] += byNode[n];
        }
        return current;
    }

    [[nodiscard]] static bool BelowFloor(const std::vector<Real>& voltage, const SolveLimits& limits)
    {
        for (std::size_t n = 0; n < voltage.size() && n < limits.Floor.size(); ++n) {
            if (voltage[n] < static_cast<Real>(limits.Floor[n]))
                return true;
        }
        return false;
    }

    void Report(const std::vector<Real>& voltage, const std::vector<Real>& powerCurrent,
                NetworkSolution& solution) const
    {
        const std::size_t nodes = voltage.size();
        std::vector<Real> load(nodes, 0);
        for (std::size_t n = 0; n < nodes; ++n) {
            const NodeLoad& entry = network_.Loads[n];
            switch (entry.Kind) {
            case LoadKind::Current:
                load[n] = entry.Value;
                break;
            case LoadKind::Resistance:
                load[n] = voltage[n] * entry.Value;
                break;
            case LoadKind::Power:
                load[n] = powerCurrent[n];
                break;
            }
        }
        std::vector<Real> segment(network_.Segments.size(), 0);
        // What each node sends out over the segments with resistance and to its
        // load; the segments without resistance balance it within a cluster.
        std::vector<Real> outflow = load;
        for (std::size_t s = 0; s < segment.size(); ++s) {
            const NetworkSegment& entry = network_.Segments[s];
            if (entry.Resistance == 0)
                continue;
            segment[s] = (voltage[At(entry.From)] - voltage[At(entry.To)]) / static_cast<Real>(entry.Resistance);
            outflow[At(entry.From)] += segment[s];
            outflow[At(entry.To)] -= segment[s];
        }
        const std::vector<Real> supply = BalanceJoinedNodes(outflow, segment);

        solution.Voltage.resize(nodes);
        solution.LoadCurrent.resize(nodes);
        solution.SupplyCurrent.resize(nodes);
        for (std::size_t n = 0; n < nodes; ++n) {
            solution.Voltage[n] = checked::Store(voltage[n]);
            solution.LoadCurrent[n] = checked::Store(load[n]);
            solution.SupplyCurrent[n] = checked::Store(supply[n]);
        }
        solution.SegmentCurrent.resize(segment.size());
        for (std::size_t s = 0; s < segment.size(); ++s)
            solution.SegmentCurrent[s] = checked::Store(segment[s]);
    }

    // The currents of the segments without resistance, on a spanning tree of
    // each cluster rooted at its first supply (else its root node); a segment
    // that closes a loop of them carries nothing. Returns what each supply
    // sends in.
    std::vector<Real> BalanceJoinedNodes(std::vector<Real> outflow, std::vector<Real>& segment) const
    {
        const std::size_t nodes = outflow.size();
        const bool anyJoined = std::any_of(network_.Segments.begin(), network_.Segments.end(),
                                           [](const NetworkSegment& entry) { return entry.Resistance == 0; });
        if (!anyJoined) {
            std::vector<Real> supply(nodes, 0);
            for (std::size_t n = 0; n < nodes; ++n) {
                if (network_.Supply[n].has_value())
                    supply[n] = outflow[n];
            }
            return supply;
        }
        std::vector<std::vector<std::pair<int, std::size_t>>> joined(nodes);
        for (std::size_t s = 0; s < network_.Segments.size(); ++s) {
            const NetworkSegment& entry = network_.Segments[s];
            if (entry.Resistance == 0 && entry.From != entry.To) {
                joined[At(entry.From)].emplace_back(entry.To, s);
                joined[At(entry.To)].emplace_back(entry.From, s);
            }
        }
        std::vector<int> root(nodes, -1);  // per cluster root: the node the tree starts from
        for (std::size_t n = 0; n < nodes; ++n) {
            int& r = root[At(clusterOf_[n])];
            // The cluster's first node, unless a later one is its first supply.
            if (r < 0 || (network_.Supply[n].has_value() && !network_.Supply[At(r)].has_value()))
                r = static_cast<int>(n);
        }
        std::vector<bool> seen(nodes, false);
        std::vector<std::pair<int, std::size_t>> via(nodes, {-1, 0});  // parent and segment
        std::vector<int> order;
        for (std::size_t c = 0; c < nodes; ++c) {
            if (root[c] < 0)
                continue;
            std::size_t first = order.size();
            order.push_back(root[c]);
            seen[At(root[c])] = true;
            for (; first < order.size(); ++first) {
                const int n = order[first];
                for (const auto& [m, s] : joined[At(n)]) {
                    if (!seen[At(m)]) {
                        seen[At(m)] = true;
                        via[At(m)] = {n, s};
                        order.push_back(m);
                    }
                }
            }
        }
        for (auto n = order.rbegin(); n != order.rend(); ++n) {
            const auto [parent, s] = via[At(*n)];
            if (parent < 0)
                continue;
            const Real flow = outflow[At(*n)];  // from parent to n
            segment[s] = network_.Segments[s].From == parent ? flow : -flow;
            outflow[At(parent)] += flow;
            outflow[At(*n)] = 0;
        }
        std::vector<Real> supply(nodes, 0);
        for (std::size_t n = 0; n < nodes; ++n) {
            if (network_.Supply[n].has_value() && root[At(clusterOf_[n])] == static_cast<int>(n))
                supply[n] = outflow[n];
        }
        return supply;
    }

    const Network& network_;
    Clusters clusters_;
    std::vector<int> clusterOf_;
    std::vector<std::optional<Real>> fixed_;  // per cluster root: its supply's voltage
    std::vector<int> unknown_;                // per cluster root: its unknown, -1 for a supplied one
    std::vector<int> freeClusters_;           // per unknown: its cluster root
    std::vector<Real> supplied_;              // per unknown: the right-hand side without power loads
    std::optional<EliminatedSystem> system_;
    std::vector<SparseRow> offDiagonal_;  // the matrix system_ was eliminated from
    std::vector<Real> diagonal_;
};

}  // namespace

NetworkSolution SolveNetwork(const Network& network, const SolveLimits& limits)
{
    Validate(network);
    Solver solver(network);
    return solver.Run(limits);
}

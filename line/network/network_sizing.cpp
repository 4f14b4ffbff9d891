#include "line/network/network_sizing.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <vector>

namespace {

std::size_t At(int n)
{
    return static_cast<std::size_t>(n);
}

constexpr double RelativePrecision = 1e-9;

// Whether the plan's loads all draw a fixed current and every cable is the
// line's: the node voltages are then exactly a - b / S in the section S, with
// a the voltages without load and b the drops at 1 mm².
bool LinearInSection(const WiringPlan& plan, const TypedLine& line)
{
    if (HasOwnFeederSections(plan))
        return false;
    for (int n = 1; n <= static_cast<int>(line.Current.size()); ++n) {
        if (KindOf(plan, n) != LoadKind::Current && line.Current[At(n - 1)] > 0)
            return false;
    }
    return true;
}

// The plan with every load a fixed current: current(row, typed current).
template <typename CurrentOf>
TypedLine WithCurrents(TypedLine line, const WiringPlan& plan, CurrentOf current)
{
    for (int n = 1; n <= static_cast<int>(line.Current.size()); ++n)
        line.Current[At(n - 1)] = current(KindOf(plan, n), line.Current[At(n - 1)]);
    return line;
}

WiringPlan AsCurrents(WiringPlan plan)
{
    plan.Kind = LoadKind::Current;
    plan.RowKind.clear();
    return plan;
}

bool DrawsCurrent(const TypedLine& line)
{
    return std::any_of(line.Current.begin(), line.Current.end(), [](double current) { return current > 0; });
}

// max b / (a - minimum) over the loads that draw current, for fixed currents
// on cables that all grow together; empty when some a is at most the minimum.
std::optional<double> LinearRequiredSection(const TypedLine& line, const WiringPlan& plan, double minimum,
                                            const LoopResistance& resistance)
{
    TypedLine idle = line;
    std::fill(idle.Current.begin(), idle.Current.end(), 0.0);
    const NetworkSolution open = SolveNetwork(WireLine(idle, plan, 1, resistance));
    const NetworkSolution loaded = SolveNetwork(WireLine(line, plan, 1, resistance));
    long double required = 0;
    for (int n = 1; n <= static_cast<int>(line.Current.size()); ++n) {
        if (!(line.Current[At(n - 1)] > 0))
            continue;
        const long double a = open.Voltage[At(n)];
        const long double b = a - loaded.Voltage[At(n)];
        if (b <= 0)
            continue;
        if (a <= minimum)
            return std::nullopt;
        required = std::max(required, b / (a - minimum));
    }
    return static_cast<double>(required);
}

// The lowest margin of a loaded node above the minimum on one cable of a
// section; a network without an operating point has no usable value.
class Margin {
public:
    struct Point {
        double Section = 0;
        bool Usable = false;
        double Value = 0;  // V
        [[nodiscard]] bool Holds() const { return Usable && Value >= 0; }
    };

    Margin(const TypedLine& line, const WiringPlan& plan, double minimum, const LoopResistance& resistance)
        : line_(line), plan_(plan), minimum_(minimum), resistance_(resistance)
    {
    }

    // tolerance: as SolveLimits::Tolerance; a looser one leaves every
    // voltage a little above its operating point.
    [[nodiscard]] Point Of(double section, double tolerance = SolveLimits{}.Tolerance)
    {
        Point point;
        point.Section = section;
        if (!(section > 0))
            return point;
        // Started from the operating point on the closest thicker cable
        // solved so far: the same fall, fewer steps.
        SolveLimits limits;
        limits.Tolerance = tolerance;
        if (const auto thicker = solved_.lower_bound(section); thicker != solved_.end())
            limits.Start = thicker->second;
        const NetworkSolution solution = SolveNetwork(WireLine(line_, plan_, section, resistance_), limits);
        if (solution.Outcome != SolveOutcome::Solved)
            return point;
        solved_[section] = solution.Voltage;
        point.Usable = true;
        point.Value = HUGE_VAL;
        for (int n = 1; n <= static_cast<int>(line_.Current.size()); ++n) {
            if (line_.Current[At(n - 1)] > 0)
                point.Value = std::min(point.Value, solution.Voltage[At(n)] - minimum_);
        }
        return point;
    }

private:
    const TypedLine& line_;
    const WiringPlan& plan_;
    double minimum_;
    const LoopResistance& resistance_;
    std::map<double, std::vector<double>> solved_;  // section: its operating point's voltages
};

}  // namespace

SectionTrial TrySection(const TypedLine& line, const WiringPlan& plan, double minimum, double section,
                        const LoopResistance& resistance, double margin)
{
    const Network network = WireLine(line, plan, section, resistance);
    SolveLimits limits;
    limits.Floor.assign(At(network.NodeCount()), -HUGE_VAL);
    for (int n = 1; n <= static_cast<int>(line.Current.size()); ++n) {
        if (line.Current[At(n - 1)] > 0)
            limits.Floor[At(n)] = minimum - margin;
    }
    SectionTrial trial;
    trial.Solution = SolveNetwork(network, limits);
    trial.Holds = trial.Solution.Outcome == SolveOutcome::Solved;
    for (std::size_t n = 0; trial.Holds && n < limits.Floor.size(); ++n)
        trial.Holds = trial.Solution.Voltage[n] >= limits.Floor[n];
    return trial;
}

std::optional<double> ExactRequiredSection(const TypedLine& line, const WiringPlan& plan, double minimum,
                                           const LoopResistance& resistance)
{
    if (!DrawsCurrent(line))
        return 0.0;
    if (LinearInSection(plan, line))
        return LinearRequiredSection(line, plan, minimum, resistance);

    // Every voltage rises with the section when every cable grows together
    // (the feeders of their own staying as they are): the conductances only
    // grow, so a fixed current drops less at every node; a power load then
    // draws less, a resistance load's voltage rises with its node's, and the
    // fixed-point iteration from the same start stays above the one on the
    // thinner cable at every step. So the lowest load's margin above the
    // minimum rises with the section, and its root is found by bracketing.
    Margin margin(line, plan, minimum, resistance);
    double low = 0;
    double high = 0;
    if (!HasOwnFeederSections(plan)) {
        // Bracketed by the fixed currents each load draws at the highest and
        // at the lowest voltage it may see: power loads draw most at the
        // lowest, resistance loads at the highest.
        double top = line.Supply * line.SupplyFactor;
        if (plan.SecondSupply.has_value())
            top = std::max(top, *plan.SecondSupply * line.SupplyFactor);
        const double nominal = plan.NominalVoltage.value_or(line.Supply);
        const auto drawnAt = [nominal](LoadKind kind, double current, double at) {
            switch (kind) {
            case LoadKind::Power:
                return nominal * current / at;
            case LoadKind::Resistance:
                return at * current / nominal;
            case LoadKind::Current:
                break;
            }
            return current;
        };
        const WiringPlan currents = AsCurrents(plan);
        const TypedLine lightest = WithCurrents(line, plan, [&](LoadKind kind, double current) {
            return drawnAt(kind, current, kind == LoadKind::Resistance ? minimum : top);
        });
        const TypedLine heaviest = WithCurrents(line, plan, [&](LoadKind kind, double current) {
            return drawnAt(kind, current, kind == LoadKind::Resistance ? top : minimum);
        });
        const std::optional<double> lowest = LinearRequiredSection(lightest, currents, minimum, resistance);
        if (!lowest.has_value())
            return std::nullopt;
        low = *lowest;
        high = LinearRequiredSection(heaviest, currents, minimum, resistance).value_or(0);
    }
    // The thicker end first, so that the thinner starts from its operating
    // point. The bounds hold and fail by the argument above: their margins
    // only guide the first estimate and need not be exact.
    constexpr double BoundTolerance = 1e-6;  // V
    Margin::Point above = margin.Of(high, BoundTolerance);
    Margin::Point below = margin.Of(low, BoundTolerance);
    if (!(high > low) || !above.Holds()) {
        above = margin.Of(std::max({high, low, 1.0}));
        below = margin.Of(std::max(low, 0.0));
        while (!above.Holds()) {
            if (above.Section > 1e9)
                return std::nullopt;
            below = above;
            above = margin.Of(above.Section * 2);
        }
    }
    // The secant in 1 / S through the last two values, where a fixed
    // current's margin is a straight line, while it stays inside the
    // bracket; else regula falsi on the bracket (the Illinois variant, so
    // that neither end sticks); a step without a usable value halves the
    // bracket. Once the steps are small, each estimate is closed in from the
    // other side.
    const auto secant = [](const Margin::Point& a, const Margin::Point& b, double weightA, double weightB) {
        const double x0 = 1 / a.Section;
        const double x1 = 1 / b.Section;
        const double f0 = a.Value * weightA;
        const double f1 = b.Value * weightB;
        return 1 / (x1 - f1 * (x0 - x1) / (f0 - f1));
    };
    const auto inside = [&](double section) { return section > below.Section && section < above.Section; };
    Margin::Point last = below;
    Margin::Point latest = above;
    int side = 0;
    double belowWeight = 1;
    double aboveWeight = 1;
    while (above.Section - below.Section > RelativePrecision * above.Section) {
        double section = below.Section + (above.Section - below.Section) / 2;
        bool bySecant = false;
        if (last.Section > 0 && last.Usable && latest.Usable && last.Section != latest.Section &&
            last.Value != latest.Value && inside(secant(last, latest, 1, 1))) {
            section = secant(last, latest, 1, 1);
            bySecant = true;
        } else if (below.Section > 0 && below.Usable && above.Usable &&
                   inside(secant(below, above, belowWeight, aboveWeight))) {
            section = secant(below, above, belowWeight, aboveWeight);
        }
        const bool converging = bySecant && std::fabs(section - latest.Section) <= 1e-6 * section;
        const Margin::Point point = margin.Of(section);
        last = latest;
        latest = point;
        if (point.Holds()) {
            above = point;
            aboveWeight = 1;
            belowWeight = side == 1 ? belowWeight / 2 : 1;
            side = 1;
        } else {
            below = point;
            belowWeight = 1;
            aboveWeight = side == -1 ? aboveWeight / 2 : 1;
            side = -1;
        }
        if (bySecant && !converging)
            continue;
        const Margin::Point closer =
            margin.Of(point.Holds() ? std::max(below.Section, section * (1 - RelativePrecision / 2))
                                    : std::min(above.Section, section * (1 + RelativePrecision / 2)));
        if (closer.Holds())
            above = closer;
        else
            below = closer;
    }
    return above.Section;
}

std::optional<double> LargestLastLength(const TypedLine& line, const WiringPlan& plan, double minimum, double section,
                                        const LoopResistance& resistance)
{
    if (line.Current.empty() || !(line.Current.back() > 0))
        return std::nullopt;
    const auto holds = [&](double length) {
        TypedLine longer = line;
        longer.Length.back() = length;
        return TrySection(longer, plan, minimum, section, resistance).Holds;
    };
    if (!holds(0))
        return 0.0;
    constexpr double Farthest = 1e6;  // m
    double low = 0;
    double high = 1;
    while (holds(high)) {
        if (high >= Farthest)
            return std::nullopt;
        low = high;
        high *= 2;
    }
    while (high - low > RelativePrecision * high) {
        const double middle = low + (high - low) / 2;
        if (holds(middle))
            low = middle;
        else
            high = middle;
    }
    return low;
}

std::optional<int> LargestAddedLoads(const TypedLine& line, const WiringPlan& plan, double minimum, double section,
                                     int maxRows, const LoopResistance& resistance)
{
    const int rows = static_cast<int>(line.Current.size());
    if (rows == 0 || !(line.Current.back() > 0))
        return std::nullopt;
    const auto holds = [&](int added) {
        TypedLine longer = line;
        WiringPlan grown = plan;
        const LoadKind kind = KindOf(plan, rows);
        grown.Parent.resize(At(rows), -1);
        grown.RowKind.resize(At(rows));
        for (int k = 0; k < added; ++k) {
            longer.Length.push_back(line.Length.back());
            longer.Current.push_back(line.Current.back());
            grown.Parent.push_back(rows + k);
            grown.RowKind.push_back(kind);
        }
        return TrySection(longer, grown, minimum, section, resistance).Holds;
    };
    int low = 0;
    int high = std::max(0, maxRows - rows);
    if (!holds(0))
        return 0;
    if (holds(high))
        return high;
    while (high - low > 1) {
        const int middle = low + (high - low) / 2;
        if (holds(middle))
            low = middle;
        else
            high = middle;
    }
    return low;
}

#include "line/cable/network_cable_check.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "line/cable/cable_check_installation.h"
#include "line/cable/check_format.h"
#include "line/cable/current_capacity.h"
#include "line/cable/minimum_section.h"
#include "line/cable/protection.h"
#include "line/cable/verdict_reasons.h"
#include "line/calc/checked_float.h"
#include "line/network/network_sizing.h"
#include "line/text/number_to_text.h"

namespace {

std::size_t At(int n)
{
    return static_cast<std::size_t>(n);
}

std::vector<double> KnownSizes(const LineResistance& resistance)
{
    std::vector<double> sizes;
    for (const double size : IecSizes()) {
        if (resistance.Knows(size))
            sizes.push_back(size);
    }
    return sizes;
}

// The index of the smallest of the ascending areas that holds every load at
// the minimum (areas.size() when none does); holding only improves as every
// cable grows together.
// With the exact section known (the table's resistivity), every area well
// below it fails and the search starts just under it.
// The operating point on the area found is kept in holding: a trial that
// holds is solved to the end.
template <typename Area>
std::size_t SmallestHolding(const TypedLine& typed, const WiringPlan& plan, double minimum,
                            const std::vector<Area>& areas, const LoopResistance& loop, double (*area)(const Area&),
                            std::optional<double> exact, std::optional<NetworkSolution>* holding = nullptr)
{
    const auto holds = [&](std::size_t index) {
        SectionTrial trial = TrySection(typed, plan, minimum, area(areas[index]), loop);
        if (trial.Holds && holding)
            *holding = std::move(trial.Solution);
        return trial.Holds;
    };
    std::size_t low = 0;
    std::size_t high = areas.size();
    if (exact) {
        while (low < high && area(areas[low]) < *exact * (1 - 1e-6))
            ++low;
        for (; low < high; ++low) {
            if (holds(low))
                return low;
        }
        return high;
    }
    std::optional<NetworkSolution> atHigh;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (holds(middle)) {
            high = middle;
            if (holding)
                atHigh = *holding;
        } else {
            low = middle + 1;
        }
    }
    if (holding)
        *holding = std::move(atHigh);
    return low;
}

double AreaOf(const double& size)
{
    return size;
}

double AreaOfCable(const CableSize& size)
{
    return size.Area;
}

std::string Segment(int row)
{
    return "участка " + std::to_string(row);
}

std::string FeedSegmentName(const FeedSegment& feed)
{
    return feed.SecondSupply ? std::string("участка до второго источника")
                             : "подпитки в узле " + std::to_string(feed.Node);
}

// The largest current on a segment of the line's cable (rows that use it, the
// second supply's segment and feeders without their own).
double LargestLineCurrent(const NetworkSolved& solved, const WiredSections& sections)
{
    double largest = 0;
    for (std::size_t i = 0; i < sections.Rows.size(); ++i) {
        if (sections.Rows[i] == sections.Line)
            largest = std::max(largest, std::fabs(solved.Solution.SegmentCurrent[i]));
    }
    for (const FeedSegment& feed : solved.Figures.Feeds) {
        if (!feed.OwnCable)
            largest = std::max(largest, std::fabs(feed.Current));
    }
    return largest;
}

WiredSections OneCable(const TypedLine& typed, double section)
{
    return {std::vector<double>(typed.Length.size(), section), section};
}

}  // namespace

TypedLine TypedLineOf(const LineState& line, const Installation& installation)
{
    TypedLine typed;
    typed.Supply = line.SupplyVoltage;
    typed.SupplyFactor = checked::Store((100 - static_cast<long double>(installation.TolerancePercent)) / 100);
    for (int n = 1; n <= line.RowCount(); ++n) {
        typed.Length.push_back(checked::Store(static_cast<long double>(line.LoopLength[At(n)]) / 2));
        typed.Current.push_back(line.LoadCurrent[At(n)]);
    }
    return typed;
}

LoopResistance LoopResistanceOf(const LineResistance& resistance)
{
    return [resistance](long double loop, double section) { return resistance.Loop(loop, section); };
}

std::string FeedName(const FeedSegment& feed)
{
    return feed.SecondSupply ? std::string("второй источник") : "подпитка в узле " + std::to_string(feed.Node);
}

std::string FeedCurrentLabel(const FeedSegment& feed)
{
    return feed.SecondSupply ? std::string("Ток второго источника (А)")
                             : "Ток подпитки в узле " + std::to_string(feed.Node) + " (А)";
}

std::string FeedLabel(const FeedSegment& feed)
{
    return feed.SecondSupply ? std::string("ИП2") : "Ф " + std::to_string(feed.Node);
}

std::optional<CableSize> SmallestAwgHolding(const TypedLine& typed, const WiringPlan& plan, double minimum,
                                            const LineResistance& resistance, std::optional<double> exact)
{
    if (!resistance.IsTable())
        exact.reset();
    std::vector<CableSize> sizes;
    for (const CableSize& size : AwgSizes()) {
        if (resistance.Knows(size.Area))
            sizes.push_back(size);
    }
    const std::size_t holding =
        SmallestHolding(typed, plan, minimum, sizes, LoopResistanceOf(resistance), &AreaOfCable, exact);
    return holding < sizes.size() ? std::optional<CableSize>(sizes[holding]) : std::nullopt;
}

NetworkSolved SolveWiredLine(const TypedLine& typed, const WiringPlan& plan, const WiredSections& sections,
                             const Installation& installation, std::optional<NetworkSolution> solution)
{
    const LineResistance resistance = ResistanceOf(installation);
    NetworkSolved solved;
    solved.Wired = WireLine(typed, plan, sections, LoopResistanceOf(resistance));
    solved.Solution = solution ? std::move(*solution) : SolveNetwork(solved.Wired);
    const NetworkSolution& operating = solved.Solution;
    NetworkFigures& figures = solved.Figures;
    figures.NoOperatingPoint = operating.Outcome == SolveOutcome::NoOperatingPoint;
    const int rows = static_cast<int>(typed.Length.size());
    const ProtectionKind kind = installation.Protection;

    long double intoRows = 0;
    for (int n = 1; n <= rows; ++n) {
        figures.RowCapacity.push_back(CurrentCapacity(installation, sections.Rows[At(n - 1)]));
        if (ParentOf(plan, n) != 0)
            continue;
        intoRows += operating.SegmentCurrent[At(n - 1)];
        const std::optional<double> capacity = figures.RowCapacity.back();
        if (!capacity || !figures.SupplyCapacity || *capacity < *figures.SupplyCapacity)
            figures.SupplyCapacity = capacity;
    }
    figures.SupplyCurrent = checked::Store(intoRows);
    if (figures.SupplyCapacity)
        figures.SupplyProtection = ChooseProtection(kind, std::fabs(figures.SupplyCurrent), *figures.SupplyCapacity);

    const auto fill = [&](FeedSegment feed, int segment, double sign) {
        const NetworkSegment& wired = solved.Wired.Segments[At(segment)];
        const long double current = operating.SegmentCurrent[At(segment)];
        feed.Current = checked::Store(sign * current);
        feed.Drop = checked::Store(
            sign * (static_cast<long double>(operating.Voltage[At(wired.From)]) - operating.Voltage[At(wired.To)]));
        feed.Loss = checked::Store(current * current * wired.Resistance);
        feed.Capacity = CurrentCapacity(installation, feed.Cable.Area);
        feed.Overloaded = feed.Capacity && std::fabs(feed.Current) > *feed.Capacity;
        feed.Reverse = feed.Current < 0;
        if (feed.Capacity)
            feed.Protection = ChooseProtection(kind, std::fabs(feed.Current), *feed.Capacity);
        figures.Feeds.push_back(feed);
    };
    if (const int segment = SecondSupplySegment(typed, plan); segment >= 0) {
        FeedSegment feed;
        feed.SecondSupply = true;
        feed.Node = rows;
        feed.Length = plan.SecondLength;
        feed.Cable = {sections.Line, ""};
        // The segment runs from the last load to the second supply.
        fill(feed, segment, -1);
    }
    const std::vector<int> feederSegments = FeederSegments(typed, plan);
    for (std::size_t f = 0; f < plan.Feeders.size(); ++f) {
        if (feederSegments[f] < 0)
            continue;
        const Feeder& feeder = plan.Feeders[f];
        FeedSegment feed;
        feed.Node = feeder.Node;
        feed.Length = feeder.Length;
        feed.Cable = {feeder.Section.value_or(sections.Line), ""};
        feed.OwnCable = feeder.Section.has_value();
        fill(feed, feederSegments[f], 1);
    }

    long double sum = figures.SupplyProtection.value_or(0);
    bool everyDevice = rows == 0 || figures.SupplyProtection.has_value();
    for (const FeedSegment& feed : figures.Feeds) {
        sum += feed.Protection.value_or(0);
        everyDevice = everyDevice && feed.Protection.has_value();
    }
    if (everyDevice)
        figures.ProtectionSum = checked::Store(sum);
    return solved;
}

std::string FeedNote(const FeedSegment& feed)
{
    ChainRow row;
    row.SegmentCurrent = feed.Current;
    RowCurrent current;
    current.Capacity = feed.Capacity;
    current.Overloaded = feed.Overloaded;
    std::string note = RowNote(row, current);
    if (feed.Reverse)
        note += (note.empty() ? "" : ", ") + std::string(ReverseCurrentText);
    return note;
}

bool SupplyTakesCurrent(const NetworkFigures& figures)
{
    return figures.SupplyCurrent < 0 ||
           std::any_of(figures.Feeds.begin(), figures.Feeds.end(),
                       [](const FeedSegment& feed) { return feed.Reverse && feed.SecondSupply; });
}

std::optional<CheckVerdict> NetworkCurrentProblem(const NetworkSolved& solved, const WiredSections& sections,
                                                  const Installation& installation)
{
    const NetworkFigures& figures = solved.Figures;
    const auto fail = [](Requirement requirement, std::string reason) {
        return CheckVerdict{false, requirement, std::move(reason)};
    };
    for (const FeedSegment& feed : figures.Feeds) {
        if (feed.Reverse && feed.SecondSupply)
            return fail(Requirement::Voltage, "второй источник получает ток — нужна развязка");
    }
    if (figures.SupplyCurrent < 0)
        return fail(Requirement::Voltage, "источник получает ток — нужна развязка");
    for (std::size_t i = 0; i < figures.RowCapacity.size(); ++i) {
        if (!figures.RowCapacity[i] && solved.Solution.SegmentCurrent[i] != 0)
            return fail(Requirement::Rating, NoRatingReason(installation.Method, {sections.Rows[i], ""},
                                                            "участок " + std::to_string(i + 1)));
    }
    for (const FeedSegment& feed : figures.Feeds) {
        if (!feed.Capacity && feed.Current != 0)
            return fail(Requirement::Rating, NoRatingReason(installation.Method, feed.Cable, FeedName(feed)));
    }
    for (std::size_t i = 0; i < figures.RowCapacity.size(); ++i) {
        const double current = std::fabs(solved.Solution.SegmentCurrent[i]);
        if (figures.RowCapacity[i] && current > *figures.RowCapacity[i])
            return fail(Requirement::Rating, OverloadReason(Segment(int(i) + 1), current, *figures.RowCapacity[i]));
    }
    for (const FeedSegment& feed : figures.Feeds) {
        if (feed.Overloaded)
            return fail(Requirement::Rating,
                        OverloadReason(FeedSegmentName(feed), std::fabs(feed.Current), *feed.Capacity));
    }
    const ProtectionKind kind = installation.Protection;
    if (!figures.RowCapacity.empty() && !figures.SupplyProtection) {
        return fail(Requirement::Protection,
                    NoProtectionReason(kind, std::fabs(figures.SupplyCurrent), figures.SupplyCapacity));
    }
    for (const FeedSegment& feed : figures.Feeds) {
        if (!feed.Protection)
            return fail(Requirement::Protection,
                        NoProtectionReason(kind, std::fabs(feed.Current), feed.Capacity) + " (" + FeedName(feed) + ")");
    }
    // Every device can feed every conductor of the network: each must carry
    // their rated currents together before one of them trips.
    const double sum = *figures.ProtectionSum;
    const auto belowSum = [&](const std::string& segment, double capacity) {
        return fail(Requirement::Protection, "допустимый ток " + segment + " " + CapacityText(capacity) +
                                                 " меньше суммы номинальных токов защит " + CurrentText(sum));
    };
    for (std::size_t i = 0; i < figures.RowCapacity.size(); ++i) {
        if (figures.RowCapacity[i] && *figures.RowCapacity[i] < sum && solved.Wired.Segments[i].Resistance > 0)
            return belowSum(Segment(int(i) + 1), *figures.RowCapacity[i]);
    }
    for (const FeedSegment& feed : figures.Feeds) {
        if (feed.Capacity && *feed.Capacity < sum && feed.Length > 0)
            return belowSum(FeedSegmentName(feed), *feed.Capacity);
    }
    return std::nullopt;
}

DefaultSize ChooseNetworkDefaultSize(const TypedLine& typed, const WiringPlan& plan, double minimum,
                                     const Installation& installation, std::optional<double> exact,
                                     NetworkSolved* atSize)
{
    const LineResistance resistance = ResistanceOf(installation);
    if (!resistance.IsTable())
        exact.reset();
    const LoopResistance loop = LoopResistanceOf(resistance);
    const std::vector<double> sizes = KnownSizes(resistance);
    DefaultSize chosen;
    chosen.Minimum = MinimumSection(installation);
    std::optional<NetworkSolution> holding;
    if (const std::size_t index = SmallestHolding(typed, plan, minimum, sizes, loop, &AreaOf, exact, &holding);
        index < sizes.size())
        chosen.ByDrop = sizes[index];
    if (!chosen.ByDrop) {
        chosen.SetBy = Requirement::Voltage;
        chosen.Missing = NoSizeByDropText(minimum, resistance);
        return chosen;
    }
    // Rated for the currents at the operating point on the size that holds
    // the voltage: with fixed currents on one cable they do not depend on it.
    const NetworkSolved atDrop =
        SolveWiredLine(typed, plan, OneCable(typed, *chosen.ByDrop), installation, std::move(holding));
    const double load = LargestLineCurrent(atDrop, OneCable(typed, *chosen.ByDrop));
    chosen.ByCurrent = SmallestIecSizeByCurrent(load, installation);
    if (!chosen.ByCurrent) {
        chosen.SetBy = Requirement::Rating;
        chosen.Missing = NoSizeByCurrentText(load, installation);
        return chosen;
    }
    const double start = std::max({*chosen.ByDrop, *chosen.ByCurrent, chosen.Minimum});
    std::optional<CheckVerdict> last;
    for (const double size : sizes) {
        if (size < start || !CurrentCapacity(installation, size))
            continue;
        const WiredSections sections = OneCable(typed, size);
        NetworkSolved solved = size == *chosen.ByDrop ? atDrop : SolveWiredLine(typed, plan, sections, installation);
        if (solved.Solution.Outcome != SolveOutcome::Solved)
            continue;
        last = NetworkCurrentProblem(solved, sections, installation);
        // A supply that takes current is no matter of the cable's size.
        if (!last || last->Failing == Requirement::Voltage) {
            chosen.Size = size;
            chosen.SetBy = SetByOf(chosen, size);
            if (atSize)
                *atSize = std::move(solved);
            return chosen;
        }
    }
    chosen.SetBy = last ? *last->Failing : Requirement::Rating;
    chosen.Missing = last ? last->Reason + ": " + SplitLineAdvice : NoSizeByCurrentText(load, installation);
    return chosen;
}

GrowthAnswers AnswerGrowth(const LineState& line, const Installation& installation, const WiringPlan& plan,
                           double section, bool length, bool loads)
{
    const TypedLine typed = TypedLineOf(line, installation);
    const LoopResistance loop = LoopResistanceOf(ResistanceOf(installation));
    GrowthAnswers answers;
    answers.LengthAsked = length;
    answers.LoadsAsked = loads;
    if (length)
        answers.LastLength = LargestLastLength(typed, plan, line.MinVoltage, section, loop);
    if (loads) {
        const std::optional<int> added = LargestAddedLoads(typed, plan, line.MinVoltage, section, MaxLoads, loop);
        const bool holds = TrySection(typed, plan, line.MinVoltage, section, loop).Holds;
        if (added)
            answers.Loads = holds ? line.RowCount() + *added : 0;
    }
    return answers;
}

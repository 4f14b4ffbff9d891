/*
 * Turns a typed line and its wiring plan into the node-and-segment network that the solver takes.
 * The full WireLine does the building; the single-section overload fills a section per row and
 * forwards to it. ParentOf and KindOf settle each row's plan entry, falling back to a default, so
 * the builder and IsPlainChain read a plan alike. SecondSupplySegment and FeederSegments recompute
 * segment positions without the network, so their conditions and order must stay in step with
 * WireLine's pushes.
 */
#include "line/network/wired_line.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "line/calc/checked_float.h"
#include "line/calc/copper.h"

namespace {

std::size_t At(int n)
{
    return static_cast<std::size_t>(n);
}

// What a load draws, from its current at the nominal voltage.
NodeLoad LoadOf(LoadKind kind, double current, double nominal)
{
    // The nominal voltage fixes the load's constant: 2 A at 24 V is stored as 2 A, as 48 W, or as
    // a conductance of 2/24 = 0.083 A/V.
    switch (kind) {
    case LoadKind::Current:
        return {kind, current};
    case LoadKind::Power:
        return {kind, checked::Store(static_cast<long double>(nominal) * current)};
    case LoadKind::Resistance:
        return {kind, checked::Store(checked::Divide(current, nominal))};
    }
    return {};
}

// Both lookups read this one table, so a word written for a kind reads back as the same kind.
constexpr std::pair<LoadKind, const char*> KindWords[] = {
    {LoadKind::Current, "current"},
    {LoadKind::Power, "power"},
    {LoadKind::Resistance, "resistance"},
};

}  // namespace

const char* LoadKindWord(LoadKind kind)
{
    for (const auto& [named, word] : KindWords) {
        if (named == kind)
            return word;
    }
    return "";
}

std::optional<LoadKind> LoadKindOfWord(std::string_view word)
{
    for (const auto& [kind, named] : KindWords) {
        if (word == named)
            return kind;
    }
    return std::nullopt;
}

long double TableLoopResistance(long double loopMetres, double section)
{
    return checked::Divide(Resistivity * loopMetres, section);
}

int SecondSupplyNode(const TypedLine& line)
{
    return static_cast<int>(line.Length.size()) + 1;
}

int ParentOf(const WiringPlan& plan, int row)
{
    // For row 0 or below, At wraps to a huge index, so the size test fails before the plan is
    // read.
    if (At(row - 1) < plan.Parent.size()) {
        const int parent = plan.Parent[At(row - 1)];
        // A parent below its row rules out loops among the rows: following parents from any row
        // ends at node 0.
        if (parent >= 0 && parent < row)
            return parent;
    }
    return row - 1;
}

LoadKind KindOf(const WiringPlan& plan, int row)
{
    if (row >= 1 && At(row - 1) < plan.RowKind.size() && plan.RowKind[At(row - 1)].has_value())
        return *plan.RowKind[At(row - 1)];
    return plan.Kind;
}

bool HasOwnFeederSections(const WiringPlan& plan)
{
    return std::any_of(plan.Feeders.begin(), plan.Feeders.end(),
                       [](const Feeder& feeder) { return feeder.Section.has_value(); });
}

bool IsPlainChain(const WiringPlan& plan, int rows)
{
    if (plan.SecondSupply.has_value() || !plan.Feeders.empty())
        return false;
    for (int n = 1; n <= rows; ++n) {
        // A Parent entry that spells out n - 1 still counts as plain.
        if (KindOf(plan, n) != LoadKind::Current || ParentOf(plan, n) != n - 1)
            return false;
    }
    return true;
}

Network WireLine(const TypedLine& line, const WiringPlan& plan, double section, const LoopResistance& resistance)
{
    return WireLine(line, plan, WiredSections{std::vector<double>(line.Length.size(), section), section}, resistance);
}

int SecondSupplySegment(const TypedLine& line, const WiringPlan& plan)
{
    return plan.SecondSupply.has_value() && !line.Length.empty() ? static_cast<int>(line.Length.size()) : -1;
}

std::vector<int> FeederSegments(const TypedLine& line, const WiringPlan& plan)
{
    const int rows = static_cast<int>(line.Length.size());
    // Rows take the first indices, then the second supply; skipped feeders use up none. With 3
    // rows, a second supply and feeders to nodes 2, 9 and 1, the result is 4, -1, 5.
    int next = rows + (SecondSupplySegment(line, plan) >= 0 ? 1 : 0);
    std::vector<int> segments;
    for (const Feeder& feeder : plan.Feeders)
        segments.push_back(feeder.Node >= 1 && feeder.Node <= rows ? next++ : -1);
    return segments;
}

Network WireLine(const TypedLine& line, const WiringPlan& plan, const WiredSections& sections,
                 const LoopResistance& resistance)
{
    const double section = sections.Line;
    const int rows = static_cast<int>(line.Length.size());
    // Loads are rated at the voltage before SupplyFactor: with 24 V and a factor of 0.9, node 0
    // gets 21.6 V while a 2 A power load stays 48 W.
    const double nominal = plan.NominalVoltage.value_or(line.Supply);
    Network network;
    network.Supply.push_back(checked::Store(static_cast<long double>(line.Supply) * line.SupplyFactor));
    // Supplies without a load get an empty one, keeping Supply and Loads indexed by node number.
    network.Loads.emplace_back();
    for (int n = 1; n <= rows; ++n) {
        network.Supply.emplace_back();
        // Current and sections.Rows need an entry for every Length entry; neither size is checked
        // here.
        network.Loads.push_back(LoadOf(KindOf(plan, n), line.Current[At(n - 1)], nominal));
        // Lengths are one way, so doubling gives the loop: 50 m becomes 100 m of conductor.
        network.Segments.push_back({ParentOf(plan, n), n,
                                    checked::Store(resistance(2 * static_cast<long double>(line.Length[At(n - 1)]),
                                                              sections.Rows[At(n - 1)]))});
    }
    if (plan.SecondSupply.has_value() && rows > 0) {
        network.Supply.emplace_back(checked::Store(static_cast<long double>(*plan.SecondSupply) * line.SupplyFactor));
        network.Loads.emplace_back();
        network.Segments.push_back(
            {rows, SecondSupplyNode(line),
             checked::Store(resistance(2 * static_cast<long double>(plan.SecondLength), section))});
    }
    for (const Feeder& feeder : plan.Feeders) {
        if (feeder.Node < 1 || feeder.Node > rows)
            continue;
        network.Segments.push_back({0, feeder.Node,
                                    checked::Store(resistance(2 * static_cast<long double>(feeder.Length),
                                                              feeder.Section.value_or(section)))});
    }
    return network;
}

const char* LoadKindText(LoadKind kind)
{
    switch (kind) {
    case LoadKind::Power:
        return "постоянная мощность";
    case LoadKind::Resistance:
        return "постоянное сопротивление";
    case LoadKind::Current:
        break;
    }
    return "постоянный ток";
}

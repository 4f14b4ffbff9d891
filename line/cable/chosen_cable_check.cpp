#include "line/cable/chosen_cable_check.h"

#include <algorithm>
#include <cmath>

#include "line/cable/cable_check_texts.h"
#include "line/cable/check_format.h"
#include "line/cable/conductor_resistance.h"
#include "line/cable/installation_problem.h"
#include "line/cable/minimum_section.h"
#include "line/cable/short_circuit.h"
#include "line/cable/verdict_reasons.h"
#include "line/calc/checked_float.h"
#include "line/network/network_sizing.h"

namespace {

constexpr std::size_t ListedLoads = 5;

// "на нагрузке 5: 9,87 В при минимуме 10 В", "на нагрузках 4, 5 (на последней …)".
std::string BelowMinimumReason(const ChainCheck& chain, double minimum)
{
    const std::vector<int>& loads = chain.LoadsBelowMinimum;
    const std::string last = LoadVoltageText(chain.LastVoltage) + " при минимуме " + VoltageText(minimum);
    if (loads.size() == 1 && loads.front() == static_cast<int>(chain.Rows.size())) {
        return "напряжение ниже минимума на нагрузке " + std::to_string(loads.front()) + ": " + last;
    }
    std::string list;
    for (std::size_t i = 0; i < loads.size() && i < ListedLoads; ++i) {
        list += (i == 0 ? "" : ", ") + std::to_string(loads[i]);
    }
    if (loads.size() > ListedLoads) {
        list += " … всего " + std::to_string(loads.size());
    }
    return std::string("напряжение ниже минимума на ") + (loads.size() == 1 ? "нагрузке " : "нагрузках ") + list +
           " (на последней " + last + ")";
}

// The first requirement the checked cables fail, in the order of Requirement.
CheckVerdict Judge(const ChosenCableCheck& check, const Installation& installation, double minimum)
{
    const ChainCheck& chain = check.Check;
    const InstalledCheck& installed = check.Installed;
    if (!chain.LoadsBelowMinimum.empty()) {
        return {false, Requirement::Voltage, BelowMinimumReason(chain, minimum)};
    }
    for (std::size_t i = 0; i < installed.Rows.size(); ++i) {
        if (!installed.Rows[i].Capacity && chain.Rows[i].SegmentCurrent != 0) {
            return {false, Requirement::Rating,
                    NoRatingReason(installation.Method, check.RowCables[i], "участок " + std::to_string(i + 1))};
        }
    }
    if (!installed.Overloaded.empty()) {
        const int n = installed.Overloaded.front();
        const auto i = static_cast<std::size_t>(n - 1);
        return {
            false, Requirement::Rating,
            OverloadReason("участка " + std::to_string(n), chain.Rows[i].SegmentCurrent, *installed.Rows[i].Capacity)};
    }
    if (!installed.Protection) {
        return {false, Requirement::Protection,
                NoProtectionReason(installation.Protection, installed.FirstCurrent, installed.Capacity)};
    }
    return BelowMinimumSection(check.RowCables, check.MinimumSection, installation)
        .value_or(CheckVerdict{true, std::nullopt, {}});
}

std::string ProblemBeforeCheck(const Installation& installation, double supply, double minimum)
{
    if (std::string problem = InstallationProblem(installation); !problem.empty()) {
        return problem;
    }
    if (!(supply > minimum)) {
        return "с допуском напряжение источника " + VoltageText(supply) + " не выше минимального";
    }
    return {};
}

// The requirements and the line's cable from the default size chosen, the
// rows' cables on it; whether there is a line's cable to check.
bool TakeDefault(ChosenCableCheck& result, const CableChoice& choice, int rows, double exactByDrop)
{
    result.DefaultSection = result.Default.Size.value_or(0);
    result.SmallestIec = result.Default.ByDrop;
    result.ExactByDrop = exactByDrop;
    result.Requirement.ByDrop = result.Default.ByDrop;
    result.Requirement.ByCurrent = result.Default.ByCurrent;
    result.Required = std::max(result.ExactByDrop, result.Default.ByCurrent.value_or(0));
    result.Requirement.Required = result.Required;

    const double section = result.DefaultSection;
    result.Line = choice.LineCable(section);
    result.Reason = choice.LineChosen() ? SizeReason::ByHand : SizeReason::Default;
    if (!result.Line) {
        return false;
    }
    for (int n = 1; n <= rows; ++n) {
        result.RowCables.push_back(*choice.RowCable(n, section));
        result.OwnRowCables.push_back(choice.RowHasOwnCable(n, section));
    }
    return true;
}

// The check stopped at the first cable whose resistance the conductor does
// not give; empty when it gives every one.
std::optional<ChosenCableCheck> UnknownCable(const ChosenCableCheck& result, const std::vector<CableSize>& cables,
                                             const LineResistance& resistance)
{
    for (const CableSize& cable : cables) {
        if (!resistance.Knows(cable.Area)) {
            ChosenCableCheck stopped;
            stopped.SupplyVoltage = result.SupplyVoltage;
            stopped.Stop = "кабель " + SizeText(cable) + " не входит в IEC 60228 для выбранной жилы";
            return stopped;
        }
    }
    return std::nullopt;
}

// A failing verdict names the smallest size that passes, unless it is the
// line's cable itself (rows of their own fail then).
void SuggestDefault(ChosenCableCheck& result)
{
    if (!result.Default.Size) {
        result.Verdict.Reason += "; подходящего сечения нет";
    } else if (!SameCable(*result.Line, {*result.Default.Size, ""})) {
        result.Verdict.Reason += "; подходит сечение " + SizeText({*result.Default.Size, ""});
    }
}

// The chain's figures of each row from the network's solution.
ChainCheck RowsOf(const NetworkSolved& solved, const TypedLine& typed, const WiringPlan& plan, double minimum)
{
    const NetworkSolution& solution = solved.Solution;
    ChainCheck chain;
    long double loss = 0;
    long double length = 0;
    for (std::size_t i = 0; i < solved.Wired.Segments.size(); ++i) {
        const long double current = solution.SegmentCurrent[i];
        loss += current * current * solved.Wired.Segments[i].Resistance;
    }
    const int rows = static_cast<int>(typed.Length.size());
    for (int n = 1; n <= rows; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        const long double current = solution.SegmentCurrent[i];
        ChainRow row;
        row.SegmentCurrent = solution.SegmentCurrent[i];
        row.NodeVoltage = solution.Voltage[i + 1];
        row.Drop =
            checked::Store(static_cast<long double>(solution.Voltage[static_cast<std::size_t>(ParentOf(plan, n))]) -
                           solution.Voltage[i + 1]);
        row.Loss = checked::Store(current * current * solved.Wired.Segments[i].Resistance);
        row.BelowMinimum = typed.Current[i] > 0 && row.NodeVoltage < minimum - BelowMinimumMargin;
        if (row.BelowMinimum) {
            chain.LoadsBelowMinimum.push_back(n);
        }
        length += typed.Length[i];
        chain.Rows.push_back(row);
    }
    long double supplied = 0;
    for (std::size_t node = 0; node < solved.Wired.Supply.size(); ++node) {
        if (solved.Wired.Supply[node] && solution.SupplyCurrent[node] > 0) {
            supplied += static_cast<long double>(*solved.Wired.Supply[node]) * solution.SupplyCurrent[node];
        }
    }
    chain.LastVoltage = chain.Rows.empty() ? 0 : chain.Rows.back().NodeVoltage;
    chain.TotalLoss = checked::Store(loss);
    chain.LossShare = supplied > 0 ? checked::Store(loss / supplied) : 0;
    chain.TotalCurrent = solution.SupplyCurrent.empty() ? 0 : solution.SupplyCurrent.front();
    chain.OneWayLength = checked::Store(length);
    return chain;
}

double WithReserve(long double metres, const Installation& installation)
{
    return checked::Store(metres * (100 + static_cast<long double>(installation.ReservePercent)) / 100);
}

// The line's devices and cables to buy: the line's cable carries every
// segment laid in it, each feeder of its own section its own.
Purchase NetworkPurchase(const ChosenCableCheck& result, const Installation& installation)
{
    Purchase purchase;
    purchase.Cable = *result.Line;
    purchase.Material = ConductorMaterial(installation);
    if (installation.Conductor) {
        purchase.Class = installation.Conductor->Class;
    }
    purchase.ReservePercent = installation.ReservePercent;
    purchase.Kind = installation.Protection;
    purchase.Rated = *result.Network->SupplyProtection;
    long double metres = result.Check.OneWayLength;
    for (const FeedSegment& feed : result.Network->Feeds) {
        FeedPurchase bought;
        bought.Name = FeedName(feed);
        bought.Rated = *feed.Protection;
        if (feed.OwnCable) {
            bought.Cable = feed.Cable;
            bought.Metres = WithReserve(feed.Length, installation);
        } else {
            metres += feed.Length;
        }
        purchase.Feeds.push_back(bought);
    }
    purchase.Metres = WithReserve(metres, installation);
    return purchase;
}

// The fault at the last load through the rows that lead to it from the
// supply, as on a chain: the feeders and a second supply only lower the
// loop, so the current is at least this.
std::optional<ShortCircuit> FarEndFaultOnRows(const LineState& line, const WiringPlan& plan,
                                              const std::vector<double>& sections, const Installation& installation,
                                              const std::optional<double>& rated)
{
    CheckChain path;
    path.SupplyVoltage = SuppliedVoltage(line, installation);
    std::vector<double> pathSections;
    for (int n = line.RowCount(); n > 0; n = ParentOf(plan, n)) {
        path.Segments.push_back({line.LoopLength[static_cast<std::size_t>(n)], 0});
        pathSections.push_back(sections[static_cast<std::size_t>(n - 1)]);
    }
    return FarEndFault(path, pathSections, ResistanceOf(installation), installation.Protection, rated);
}

// The check of a line that is not a plain chain: solved as a network.
ChosenCableCheck CheckNetwork(const LineState& line, const CableChoice& choice, const Installation& installation,
                              const WiringPlan& plan, ChosenCableCheck result)
{
    const TypedLine typed = TypedLineOf(line, installation);
    const LineResistance resistance = ResistanceOf(installation);
    const double minimum = line.MinVoltage;
    result.MinimumSection = MinimumSection(installation);
    const std::optional<double> exact = ExactRequiredSection(typed, plan, minimum);
    if (exact && *exact == 0) {
        result.NoSection = NoSectionText(ChainOf(line, result.SupplyVoltage));
        result.Line = choice.LineCable(0);
        result.Reason = result.Line ? SizeReason::ByHand : SizeReason::Default;
        return result;
    }
    NetworkSolved atDefault;
    result.Default = ChooseNetworkDefaultSize(typed, plan, minimum, installation, exact, &atDefault);
    result.SmallestAwg = SmallestAwgHolding(typed, plan, minimum, resistance, exact);
    // With IEC 60228 there is no continuous section: the smallest size that holds.
    const int rows = line.RowCount();
    if (!TakeDefault(result, choice, rows,
                     resistance.IsTable() ? exact.value_or(0) : result.Default.ByDrop.value_or(0))) {
        return result;
    }
    std::vector<CableSize> cables = result.RowCables;
    for (const Feeder& feeder : plan.Feeders) {
        if (feeder.Section) {
            cables.push_back({*feeder.Section, ""});
        }
    }
    if (std::optional<ChosenCableCheck> stopped = UnknownCable(result, cables, resistance)) {
        return std::move(*stopped);
    }
    const WiredSections sections{choice.Sections(rows, result.DefaultSection), result.Line->Area};
    // On one cable of the default size the network is solved already.
    const bool asDefault = result.Default.Size && sections.Line == *result.Default.Size &&
                           std::all_of(sections.Rows.begin(), sections.Rows.end(),
                                       [&sections](double area) { return area == sections.Line; });
    const NetworkSolved solved = asDefault ? std::move(atDefault) : SolveWiredLine(typed, plan, sections, installation);
    result.Network = solved.Figures;
    if (solved.Figures.NoOperatingPoint) {
        result.Verdict = {false, Requirement::Voltage, NoOperatingPointText};
        SuggestDefault(result);
        return result;
    }
    result.Check = RowsOf(solved, typed, plan, minimum);
    InstalledCheck& installed = result.Installed;
    installed.Chain = result.Check;
    for (int n = 1; n <= rows; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        RowCurrent current;
        current.Capacity = solved.Figures.RowCapacity[i];
        current.Overloaded = current.Capacity && std::fabs(result.Check.Rows[i].SegmentCurrent) > *current.Capacity;
        if (current.Overloaded) {
            installed.Overloaded.push_back(n);
        }
        installed.Rows.push_back(current);
    }
    installed.FirstCurrent = solved.Figures.SupplyCurrent;
    installed.Capacity = solved.Figures.SupplyCapacity;
    installed.Protection = solved.Figures.SupplyProtection;
    result.LossPercent = checked::Store(100.0L * result.Check.LossShare);

    if (!result.Check.LoadsBelowMinimum.empty()) {
        result.Verdict = {false, Requirement::Voltage, BelowMinimumReason(result.Check, minimum)};
    } else if (std::optional<CheckVerdict> problem = NetworkCurrentProblem(solved, sections, installation)) {
        result.Verdict = std::move(*problem);
    } else {
        result.Verdict = BelowMinimumSection(cables, result.MinimumSection, installation)
                             .value_or(CheckVerdict{true, std::nullopt, {}});
    }
    result.Fault = FarEndFaultOnRows(line, plan, sections.Rows, installation, result.Installed.Protection);
    if (!result.Verdict.Passes) {
        // A supply that takes current is no matter of the cable's size.
        if (!SupplyTakesCurrent(*result.Network) || result.Verdict.Failing != Requirement::Voltage) {
            SuggestDefault(result);
        }
        return result;
    }
    result.Purchase = NetworkPurchase(result, installation);
    installed.CableLength = result.Purchase->Metres;
    return result;
}

}  // namespace

ChosenCableCheck CheckChosenCables(const LineState& line, const CableChoice& choice, const Installation& installation,
                                   const WiringPlan& plan)
{
    ChosenCableCheck result;
    result.SupplyVoltage = SuppliedVoltage(line, installation);
    result.Stop = ProblemBeforeCheck(installation, result.SupplyVoltage, line.MinVoltage);
    if (!result.Stop.empty()) {
        return result;
    }
    if (!IsPlainChain(plan, line.RowCount())) {
        return CheckNetwork(line, choice, installation, plan, std::move(result));
    }
    const CheckChain supplied = ChainOf(line, result.SupplyVoltage);
    const LineResistance resistance = ResistanceOf(installation);
    const double exact = RequiredSection(supplied);
    result.MinimumSection = MinimumSection(installation);
    if (exact == 0) {
        result.NoSection = NoSectionText(supplied);
        result.Line = choice.LineCable(0);
        result.Reason = result.Line ? SizeReason::ByHand : SizeReason::Default;
        return result;
    }
    result.Default = ChooseDefaultSize(supplied, installation, TotalLoad(supplied));
    result.SmallestAwg = SmallestAwgSizeByDrop(supplied, resistance);
    const int rows = supplied.RowCount();
    if (!TakeDefault(result, choice, rows, resistance.IsTable() ? exact : result.Default.ByDrop.value_or(exact))) {
        return result;
    }
    const std::vector<double> sections = choice.Sections(rows, result.DefaultSection);
    if (std::optional<ChosenCableCheck> stopped = UnknownCable(result, result.RowCables, resistance)) {
        return std::move(*stopped);
    }
    result.Installed = CheckInstalledCable(supplied, installation, sections);
    result.Check = result.Installed.Chain;
    result.LossPercent = checked::Store(100.0L * result.Check.LossShare);
    result.Verdict = Judge(result, installation, line.MinVoltage);
    if (!result.Verdict.Passes) {
        SuggestDefault(result);
    }
    result.Fault = FarEndFault(supplied, sections, resistance, installation.Protection, result.Installed.Protection);
    if (result.Verdict.Passes) {
        Purchase purchase;
        purchase.Cable = *result.Line;
        purchase.Material = ConductorMaterial(installation);
        if (installation.Conductor) {
            purchase.Class = installation.Conductor->Class;
        }
        purchase.Metres = result.Installed.CableLength;
        purchase.ReservePercent = installation.ReservePercent;
        purchase.Kind = installation.Protection;
        purchase.Rated = *result.Installed.Protection;
        result.Purchase = purchase;
    }
    return result;
}

double DefaultCableSection(const LineState& line, const Installation& installation, const WiringPlan& plan)
{
    const double supply = SuppliedVoltage(line, installation);
    if (!ProblemBeforeCheck(installation, supply, line.MinVoltage).empty()) {
        return 0;
    }
    if (!IsPlainChain(plan, line.RowCount())) {
        const TypedLine typed = TypedLineOf(line, installation);
        const std::optional<double> exact = ExactRequiredSection(typed, plan, line.MinVoltage);
        if (exact && *exact == 0) {
            return 0;
        }
        return ChooseNetworkDefaultSize(typed, plan, line.MinVoltage, installation, exact).Size.value_or(0);
    }
    const CheckChain supplied = ChainOf(line, supply);
    if (RequiredSection(supplied) == 0) {
        return 0;
    }
    return ChooseDefaultSize(supplied, installation, TotalLoad(supplied)).Size.value_or(0);
}

std::string CheckProblem(const LineState& line, const CableChoice& choice, const Installation& installation)
{
    return CheckChosenCables(line, choice, installation).Stop;
}

KeptCables CablesInForce(const LineState& line, const CableChoice& choice, const Installation& installation,
                         const WiringPlan& plan)
{
    KeptCables inForce;
    const double section = DefaultCableSection(line, installation, plan);
    inForce.Line = choice.LineCable(section);
    if (!inForce.Line) {
        return inForce;
    }
    for (int n = 1; n <= line.RowCount(); ++n) {
        if (choice.RowHasOwnCable(n, section)) {
            inForce.Rows.emplace(n, *choice.RowCable(n, section));
        }
    }
    return inForce;
}

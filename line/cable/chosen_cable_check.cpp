#include "line/cable/chosen_cable_check.h"

#include <algorithm>

#include "line/cable/cable_check_texts.h"
#include "line/cable/check_format.h"
#include "line/cable/conductor_resistance.h"
#include "line/cable/installation_problem.h"
#include "line/cable/minimum_section.h"
#include "line/cable/short_circuit.h"
#include "line/calc/checked_float.h"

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
                    "для " + MethodOfText(installation.Method) + " нет допустимого тока сечения " +
                        SizeText(check.RowCables[i]) + " (участок " + std::to_string(i + 1) + ")"};
        }
    }
    if (!installed.Overloaded.empty()) {
        const int n = installed.Overloaded.front();
        const auto i = static_cast<std::size_t>(n - 1);
        return {false, Requirement::Rating,
                std::string(OverloadNote) + " участка " + std::to_string(n) + ": " +
                    CurrentText(chain.Rows[i].SegmentCurrent) + " при допустимом " +
                    CapacityText(*installed.Rows[i].Capacity)};
    }
    if (!installed.Protection) {
        return {false, Requirement::Protection,
                "нет " + ProtectionKindOfText(installation.Protection) + " с номинальным током от " +
                    CurrentText(installed.FirstCurrent) + " до допустимого тока " +
                    (installed.Capacity ? CapacityText(*installed.Capacity) : std::string("кабеля"))};
    }
    for (std::size_t i = 0; i < check.RowCables.size(); ++i) {
        if (check.RowCables[i].Area < check.MinimumSection) {
            return {false, Requirement::MinimumSection,
                    "сечение " + SizeText(check.RowCables[i]) + " меньше наименьшего " +
                        SizeText({check.MinimumSection, ""}) + " (" + MinimumSectionRow(installation) + ")"};
        }
    }
    return {true, std::nullopt, {}};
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

}  // namespace

ChosenCableCheck CheckChosenCables(const LineState& line, const CableChoice& choice, const Installation& installation,
                                   const WiringPlan& /*plan*/)
{
    ChosenCableCheck result;
    result.SupplyVoltage = SuppliedVoltage(line, installation);
    result.Stop = ProblemBeforeCheck(installation, result.SupplyVoltage, line.MinVoltage);
    if (!result.Stop.empty()) {
        return result;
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
    result.DefaultSection = result.Default.Size.value_or(0);
    result.SmallestIec = result.Default.ByDrop;
    result.SmallestAwg = SmallestAwgSizeByDrop(supplied, resistance);
    result.ExactByDrop = resistance.IsTable() ? exact : result.Default.ByDrop.value_or(exact);
    result.Requirement.ByDrop = result.Default.ByDrop;
    result.Requirement.ByCurrent = result.Default.ByCurrent;
    result.Required = std::max(result.ExactByDrop, result.Default.ByCurrent.value_or(0));
    result.Requirement.Required = result.Required;

    const double section = result.DefaultSection;
    result.Line = choice.LineCable(section);
    result.Reason = choice.LineChosen() ? SizeReason::ByHand : SizeReason::Default;
    if (!result.Line) {
        return result;
    }
    const int rows = supplied.RowCount();
    const std::vector<double> sections = choice.Sections(rows, section);
    for (int n = 1; n <= rows; ++n) {
        result.RowCables.push_back(*choice.RowCable(n, section));
        result.OwnRowCables.push_back(choice.RowHasOwnCable(n, section));
    }
    for (const CableSize& cable : result.RowCables) {
        if (!resistance.Knows(cable.Area)) {
            ChosenCableCheck stopped;
            stopped.SupplyVoltage = result.SupplyVoltage;
            stopped.Stop = "кабель " + SizeText(cable) + " не входит в IEC 60228 для выбранной жилы";
            return stopped;
        }
    }
    result.Installed = CheckInstalledCable(supplied, installation, sections);
    result.Check = result.Installed.Chain;
    result.LossPercent = checked::Store(100.0L * result.Check.LossShare);
    result.Verdict = Judge(result, installation, line.MinVoltage);
    // The smallest size that passes, unless it is the line's cable itself
    // (rows of their own fail then).
    if (!result.Verdict.Passes && !result.Default.Size) {
        result.Verdict.Reason += "; подходящего сечения нет";
    } else if (!result.Verdict.Passes && !SameCable(*result.Line, {*result.Default.Size, ""})) {
        result.Verdict.Reason += "; подходит сечение " + SizeText({*result.Default.Size, ""});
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

double DefaultCableSection(const LineState& line, const Installation& installation, const WiringPlan& /*plan*/)
{
    const double supply = SuppliedVoltage(line, installation);
    if (!ProblemBeforeCheck(installation, supply, line.MinVoltage).empty()) {
        return 0;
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

KeptCables CablesInForce(const LineState& line, const CableChoice& choice, const Installation& installation)
{
    KeptCables inForce;
    const double section = DefaultCableSection(line, installation);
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

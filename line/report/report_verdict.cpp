#include "line/report/report_verdict.h"

#include <string>
#include <vector>

#include "line/cable/check_format.h"
#include "line/cable/minimum_section.h"

namespace {

std::string VoltageLine(const ChosenCableCheck& check, double minVoltage)
{
    return "Напряжение на последней нагрузке " + LoadVoltageText(check.Check.LastVoltage) + " при минимуме " +
           VoltageText(minVoltage);
}

// The current against the rating, and the protection that fits between them.
std::string CurrentLine(const ChosenCableCheck& check, const Installation& installation)
{
    const InstalledCheck& installed = check.Installed;
    std::string line = "Ток первого участка I1 = " + CurrentText(installed.FirstCurrent) + ", допустимый ток Iz = " +
                       (installed.Capacity ? CapacityText(*installed.Capacity) : std::string("не установлен"));
    if (!installed.Protection) {
        return line + "; " + ProtectionOrNoneText(installation.Protection, installed.Protection);
    }
    return line + "; защита " + ProtectionText(installation.Protection, *installed.Protection) + " (I1 ≤ In ≤ Iz)";
}

std::string MinimumLine(const ChosenCableCheck& check, const Installation& installation)
{
    return "Наименьшее сечение " + SizeText({check.MinimumSection, ""}) + " (" + MinimumSectionRow(installation) + ")";
}

std::string FaultLine(const ShortCircuit& fault)
{
    std::string line = "Ток КЗ в конце линии не больше " + CurrentText(fault.FaultCurrent) + " (петля " +
                       ResistanceText(fault.LoopResistance) + ")";
    if (fault.InstantTrip) {
        line += ", автомат отключает сразу от " + CurrentText(*fault.InstantTrip);
    }
    return fault.NotCleared ? line + ": " + FaultNotClearedText + "; " + SupplyLimitNote : line;
}

}  // namespace

ReportVerdict BuildVerdict(const ChosenCableCheck& check, const Installation& installation, double minVoltage)
{
    ReportVerdict verdict;
    verdict.Fits = check.Verdict.Passes;
    verdict.Headline = LaidCableText(*check.Line, installation) + " — " + VerdictText(check.Verdict);
    if (check.NoOperatingPoint()) {
        return verdict;
    }
    const std::optional<Requirement> failing = check.Verdict.Failing;
    const bool currentFails = failing == Requirement::Rating || failing == Requirement::Protection;
    // What fails first comes first; the minimum cross-section only when it fails.
    if (failing == Requirement::MinimumSection) {
        verdict.Lines.push_back(MinimumLine(check, installation));
    }
    if (currentFails) {
        verdict.Lines.push_back(CurrentLine(check, installation));
    }
    verdict.Lines.push_back(VoltageLine(check, minVoltage));
    if (!currentFails) {
        verdict.Lines.push_back(CurrentLine(check, installation));
    }
    if (check.Fault) {
        verdict.Lines.push_back(FaultLine(*check.Fault));
    }
    return verdict;
}

std::string ProtectionOrNoneText(ProtectionKind kind, const std::optional<double>& rated)
{
    return rated ? ProtectionText(kind, *rated) : ProtectionKindText(kind) + " не подобран";
}

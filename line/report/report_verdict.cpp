#include "line/report/report_verdict.h"

#include <string>
#include <vector>

#include "line/cable/check_format.h"
#include "line/cable/minimum_section.h"
#include "line/text/label_without_unit.h"

namespace {

std::string VoltageLine(const ChosenCableCheck& check, double minVoltage)
{
    return "Напряжение на последней нагрузке " + LoadVoltageText(check.Check.LastVoltage) + " при минимуме " +
           VoltageText(minVoltage);
}

std::string CapacityOrNoneText(const std::optional<double>& capacity)
{
    return capacity ? CapacityText(*capacity) : std::string("не установлен");
}

std::string NoProtectionText(const Installation& installation)
{
    return ProtectionKindText(installation.Protection) + " не подобран";
}

// The current against the rating, and the protection that fits between them.
std::string CurrentLine(const ChosenCableCheck& check, const Installation& installation)
{
    const InstalledCheck& installed = check.Installed;
    std::string line = "Ток первого участка I1 = " + CurrentText(installed.FirstCurrent) +
                       ", допустимый ток Iz = " + CapacityOrNoneText(installed.Capacity);
    if (!installed.Protection) {
        return line + "; " + NoProtectionText(installation);
    }
    return line + "; защита " + ProtectionText(installation.Protection, *installed.Protection) + " (I1 ≤ In ≤ Iz)";
}

// The line's current, then each feed segment's as --check names it (signed:
// a supply that takes current has a negative one) with its own device.
std::vector<std::string> CurrentLines(const ChosenCableCheck& check, const Installation& installation)
{
    std::vector<std::string> lines{CurrentLine(check, installation)};
    if (check.Network) {
        for (const FeedSegment& feed : check.Network->Feeds) {
            lines.push_back(LabelWithoutUnit(FeedCurrentLabel(feed)) + " " + CurrentText(feed.Current) +
                            ", допустимый ток Iz = " + CapacityOrNoneText(feed.Capacity) + "; " +
                            (feed.Protection ? "защита " + ProtectionText(installation.Protection, *feed.Protection)
                                             : NoProtectionText(installation)));
        }
    }
    return lines;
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
    const std::vector<std::string> currents = CurrentLines(check, installation);
    if (currentFails) {
        verdict.Lines.insert(verdict.Lines.end(), currents.begin(), currents.end());
    }
    verdict.Lines.push_back(VoltageLine(check, minVoltage));
    if (!currentFails) {
        verdict.Lines.insert(verdict.Lines.end(), currents.begin(), currents.end());
    }
    if (check.Fault) {
        verdict.Lines.push_back(FaultLine(*check.Fault));
    }
    return verdict;
}

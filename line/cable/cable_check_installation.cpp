#include "line/cable/cable_check_installation.h"

#include <algorithm>

#include "line/cable/cable_check_texts.h"
#include "line/cable/conductor_resistance.h"
#include "line/cable/current_capacity.h"
#include "line/cable/protection.h"
#include "line/calc/checked_float.h"

namespace {

bool Usable(double size, const Installation& installation, const LineResistance& resistance)
{
    return resistance.Knows(size) && CurrentCapacity(installation, size).has_value();
}

void Append(std::string& text, const char* note)
{
    if (!text.empty()) {
        text += ", ";
    }
    text += note;
}

}  // namespace

double SuppliedVoltage(const LineState& line, const Installation& installation)
{
    return SuppliedVoltage(line.SupplyVoltage, installation);
}

double SuppliedVoltage(double nominal, const Installation& installation)
{
    if (installation.TolerancePercent == 0) {
        return nominal;
    }
    return checked::Store(static_cast<long double>(nominal) *
                          (100 - static_cast<long double>(installation.TolerancePercent)) / 100);
}

CheckChain SuppliedChain(const LineState& line, const Installation& installation)
{
    return ChainOf(line, SuppliedVoltage(line, installation));
}

std::optional<double> SmallestIecSizeByCurrent(double current, const Installation& installation)
{
    const LineResistance resistance = ResistanceOf(installation);
    for (const double size : IecSizes()) {
        if (!resistance.Knows(size)) {
            continue;
        }
        const std::optional<double> capacity = CurrentCapacity(installation, size);
        if (capacity && *capacity >= current) {
            return size;
        }
    }
    return std::nullopt;
}

SectionRequirement RequiredSections(const CheckChain& supplied, const Installation& installation)
{
    SectionRequirement requirement;
    const double exact = RequiredSection(supplied);
    if (exact == 0) {
        return requirement;
    }
    const LineResistance resistance = ResistanceOf(installation);
    requirement.ByDrop = SmallestIecSizeByDrop(supplied, resistance);
    requirement.ByCurrent = SmallestIecSizeByCurrent(TotalLoad(supplied), installation);
    const double byDrop = resistance.IsTable() ? exact : requirement.ByDrop.value_or(exact);
    requirement.Required = std::max(byDrop, requirement.ByCurrent.value_or(0));
    return requirement;
}

InstalledCheck CheckInstalledCable(const CheckChain& supplied, const Installation& installation,
                                   const std::vector<double>& sections)
{
    const LineResistance resistance = ResistanceOf(installation);
    InstalledCheck check;
    check.Chain = CheckCable(supplied, sections, resistance);
    for (std::size_t i = 0; i < check.Chain.Rows.size(); ++i) {
        const ChainRow& row = check.Chain.Rows[i];
        RowCurrent current;
        current.Capacity = CurrentCapacity(installation, sections[i]);
        current.Overloaded = current.Capacity && row.SegmentCurrent > *current.Capacity;
        current.OwnProtection = i > 0 && sections[i] < sections[i - 1];
        if (current.Overloaded) {
            check.Overloaded.push_back(static_cast<int>(i) + 1);
        }
        check.Rows.push_back(current);
    }
    check.FirstCurrent = check.Chain.TotalCurrent;
    check.CableLength =
        checked::Store(check.Chain.OneWayLength * (100 + static_cast<long double>(installation.ReservePercent)) / 100);
    if (sections.empty()) {
        return check;
    }
    check.Capacity = check.Rows.empty() ? CurrentCapacity(installation, sections.front()) : check.Rows.front().Capacity;
    if (check.Capacity) {
        check.Protection = ChooseProtection(installation.Protection, check.FirstCurrent, *check.Capacity);
    }
    if (!check.Protection) {
        for (const double size : IecSizes()) {
            if (size <= sections.front() || !Usable(size, installation, resistance)) {
                continue;
            }
            if (ChooseProtection(installation.Protection, check.FirstCurrent, *CurrentCapacity(installation, size))) {
                check.SectionForProtection = size;
                break;
            }
        }
    }
    return check;
}

std::string RowNote(const ChainRow& row, const RowCurrent& current)
{
    std::string note;
    if (current.Overloaded) {
        Append(note, OverloadNote);
    }
    if (!current.Capacity && row.SegmentCurrent != 0) {
        Append(note, NoCapacityNote);
    }
    if (current.OwnProtection) {
        Append(note, OwnProtectionNote);
    }
    if (row.BelowMinimum) {
        Append(note, BelowMinimumText);
    }
    return note;
}

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "line/cable/cable_check.h"
#include "line/cable/installation.h"
#include "line/calc/line_state.h"

// The cable check with the installation: the current each segment carries
// against the current-carrying capacity I_z of its section, the section both
// the voltage and the current require, and the protection of the line.

inline constexpr const char* OverloadNote = "перегрузка";
inline constexpr const char* OwnProtectionNote = "нужна своя защита";
inline constexpr const char* NoCapacityNote = "нет допустимого тока для способа прокладки";

// The lowest supply the tolerance allows, V: the line's own without one.
double SuppliedVoltage(const LineState& line, const Installation& installation);
// The same of any supply of nominal volts.
double SuppliedVoltage(double nominal, const Installation& installation);

// The chain as the check runs it: from SuppliedVoltage.
CheckChain SuppliedChain(const LineState& line, const Installation& installation);

// The smallest IEC size whose corrected I_z is at least current and whose
// resistance is known; empty when none is.
std::optional<double> SmallestIecSizeByCurrent(double current, const Installation& installation);

// What the line's one cable must be. Without current nothing is required.
struct SectionRequirement {
    std::optional<double> ByDrop;     // SmallestIecSizeByDrop on the installation's resistance
    std::optional<double> ByCurrent;  // SmallestIecSizeByCurrent of the first segment's current
    // The larger of the section by voltage drop (RequiredSection with the
    // table's resistivity, else ByDrop) and ByCurrent; 0 without current.
    double Required = 0;
};

// On the supplied chain (SuppliedChain); throws FloatFault as the check does.
SectionRequirement RequiredSections(const CheckChain& supplied, const Installation& installation);

// One row's current against its section's capacity.
struct RowCurrent {
    std::optional<double> Capacity;  // A, I_z of the row's section; empty: no rating (NoCapacityNote)
    bool Overloaded = false;         // the segment carries more than Capacity
    bool OwnProtection = false;      // thinner than the row before it (OwnProtectionNote)
};

struct InstalledCheck {
    ChainCheck Chain;                  // on the supplied line
    std::vector<RowCurrent> Rows;      // index 0 = row 1
    double FirstCurrent = 0;           // A, I_1 = I_B
    std::optional<double> Capacity;    // A, I_z of the first row's section
    std::optional<double> Protection;  // A, the rated current chosen; empty: none fits
    // When none fits: the smallest IEC size above the first row's section that
    // one fits; empty when there is none either.
    std::optional<double> SectionForProtection;
    std::vector<int> Overloaded;  // row numbers
    double CableLength = 0;       // m, one-way length of the line plus the reserve
};

// The chain of sections[i] on row i + 1 (every section known to the
// installation's resistance), checked on the supplied line.
InstalledCheck CheckInstalledCable(const CheckChain& supplied, const Installation& installation,
                                   const std::vector<double>& sections);

// The row's notes, as "Примечание" shows them: "перегрузка", "нет допустимого
// тока для способа прокладки", "нужна своя защита", "ниже минимума", joined by
// ", "; empty when all is well.
std::string RowNote(const ChainRow& row, const RowCurrent& current);

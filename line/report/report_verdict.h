#pragma once

#include "line/cable/chosen_cable_check.h"
#include "line/cable/installation.h"
#include "line/report/report_parts.h"

// The sheet's verdict on the checked cables: the headline (the line's cable
// as laid, " — ", and the verdict as every view words it) and a line for each
// requirement, the one that fails first, then the far end's fault current.
// A network adds to the supply's current each feed segment's, with its
// capacity and its own device.

// check has rows checked (Checked()). Without an operating point the
// headline says so and there are no lines: no figure holds.
ReportVerdict BuildVerdict(const ChosenCableCheck& check, const Installation& installation, double minVoltage);

// What the sheet adds when the breaker does not clear a fault at the far end.
inline constexpr const char* SupplyLimitNote =
    "защита от КЗ тогда держится на ограничении тока самого источника (IEC 60364-4-43, 434)";

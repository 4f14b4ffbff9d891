#pragma once

#include <optional>
#include <string>

#include "line/cable/check_chain.h"
#include "line/cable/check_values.h"
#include "line/cable/conductor_resistance.h"
#include "line/cable/installation.h"

// The line's default cable: the smallest IEC size that may be installed, one
// that satisfies, in this order, the voltage at every load, a rating for the
// method and material (I_z >= I_B after the factors, IEC 60364-5-52), a
// protective device of the chosen kind (IEC 60364-4-43, 433.1) and the
// minimum cross-section of IEC 60364-5-52, Table 52.2.

// What to tell when no standard size would do.
inline constexpr const char* SplitLineAdvice =
    "разделите линию, повысьте напряжение или подайте питание в нескольких точках";

struct DefaultSize {
    std::optional<double> ByDrop;     // the smallest size that keeps every load at the minimum
    std::optional<double> ByCurrent;  // the smallest size rated for I_B
    double Minimum = 0;               // mm², Table 52.2
    std::optional<double> Size;       // the default; empty when no size satisfies every requirement
    // The requirement that set Size (the first whose own smallest size it is;
    // Protection when it is above all of them), or the first that no size meets.
    ::Requirement SetBy = Requirement::Voltage;
    // When Size is empty: which requirement cannot be met and what would meet
    // it, in one sentence.
    std::string Missing;
};

// The requirement whose own smallest size the default size is, in the
// order of Requirement; Protection when it is above all of them.
Requirement SetByOf(const DefaultSize& chosen, double size);

// No size keeps every load at the minimum, or is rated for the load, A; each
// with the largest size there is and SplitLineAdvice.
std::string NoSizeByDropText(double minimum, const LineResistance& resistance);
std::string NoSizeByCurrentText(double load, const Installation& installation);

// On the chain as checked (its supply lowered by the tolerance); load is I_B,
// the first segment's current (> 0). Throws FloatFault as the check does.
DefaultSize ChooseDefaultSize(const CheckChain& supplied, const Installation& installation, double load);

#pragma once

#include <string>
#include <string_view>

// A record's label without the unit in brackets at its end, for a text that
// gives the value with its unit: "Ток источника (А)" -> "Ток источника".
std::string LabelWithoutUnit(std::string_view label);

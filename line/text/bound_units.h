#pragma once

#include <string>
#include <string_view>

// text with every space between a figure and the unit after it ("10 В",
// "2,79 мм²", "16,7 %", "30 °C") made a no-break space (U+00A0), so that a
// line of wrapped text never begins with a unit.
std::string WithUnitsBound(std::string_view text);

#pragma once

#include <string>

// A number as files and options write it: as few digits as read back to the
// same value, with the comma and without an exponent ("0,5", "12", "0,00001"),
// so that ParseFieldNumber reads every value written.
std::string ExactNumberText(double value);

#pragma once

#include <string>
#include <string_view>

// Conversions between the numbers of the calculation and the texts the window
// shows. Input texts always use the comma as decimal separator; shown texts use
// the user's regional separator.

// Digits and commas only; any other character gives -1. Throws FloatFault
// (overflow) when the integer part grows beyond the range of doubles.
double ParseNumber(std::string_view text);

// General format: at most 15 significant digits, fixed or scientific notation.
// Takes finite values only (every stored value is one).
std::string NumberToText(double x);

// The text of a result column: at most 8 characters, cut without rounding,
// never changing the magnitude. NumberToText when it fits; a fixed-notation text
// whose integer part fits loses only fraction digits ("0,666666" for 2/3);
// any other value is written in scientific notation with its whole exponent
// and the mantissa cut to the room left ("1,2345E8" for 123456789). Finite
// values only, as NumberToText.
std::string ResultText(double x);

std::string RowNumberText(int n);

char RegionalDecimalSeparator();

// Sets the separator from the locale's decimal separator text (UTF-8): taken
// when it is exactly one single-byte character, "." otherwise.
void SetRegionalDecimalSeparator(std::string_view localeSeparator);

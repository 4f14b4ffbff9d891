#include "number_text.h"

// Placeholder bodies; the conversions are being written.
double ParseNumber(std::string_view) { return 0; }
std::string NumberToText(double) { return "0"; }
std::string ResultText(double x) { return NumberToText(x).substr(0, 8); }
std::string RowNumberText(int n) { return std::to_string(n); }

namespace {
char separator = '.';
}
char RegionalDecimalSeparator() { return separator; }
void SetRegionalDecimalSeparator(std::string_view s) { separator = s.size() == 1 ? s[0] : '.'; }

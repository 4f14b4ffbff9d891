#include "line/number_text.h"

#include <algorithm>
#include <cmath>

#include "line/shown_digits.h"

namespace {

char regionalSeparator = '.';

constexpr std::size_t ResultWidth = 8;

// Scientific notation with the whole exponent part and as much of the mantissa
// as fits before it, cut without rounding. A separator with no digit behind it
// is left out.
std::string CutScientificText(bool negative, const ShownDigits& d)
{
    const std::string exponentPart = 'E' + std::to_string(d.ScientificExponent());
    const std::size_t mantissaRoom = ResultWidth - exponentPart.size();
    std::string text = negative ? "-" : "";
    text += d.text[0];
    if (d.count > 1 && mantissaRoom > text.size() + 1) {
        text += RegionalDecimalSeparator();
        text += d.Digits().substr(1, mantissaRoom - text.size());
    }
    return text + exponentPart;
}

}  // namespace

std::string ResultText(double x)
{
    std::string text = NumberToText(x);
    if (text.size() <= ResultWidth) {
        return text;
    }
    const bool negative = x < 0;
    const ShownDigits d = ShownDigitsOf(std::fabs(x));
    // Sign and the digits before the separator ("0" for a magnitude below 1).
    const std::size_t integerPart = (negative ? 1U : 0U) + static_cast<std::size_t>(std::max(d.exponent, 1));
    if (d.InFixedNotation() && integerPart <= ResultWidth) {
        text.resize(ResultWidth);  // only fraction digits are lost
        return text;
    }
    return CutScientificText(negative, d);
}

std::string RowNumberText(int n)
{
    return std::to_string(n);
}

char RegionalDecimalSeparator()
{
    return regionalSeparator;
}

void SetRegionalDecimalSeparator(std::string_view localeSeparator)
{
    // In UTF-8 a single-byte character is plain ASCII; a longer separator (or
    // none) cannot be shown as one character, so "." stands in.
    const bool singleCharacter = localeSeparator.size() == 1 && static_cast<unsigned char>(localeSeparator[0]) < 0x80;
    regionalSeparator = singleCharacter ? localeSeparator[0] : '.';
}

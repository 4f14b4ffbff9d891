#include "line/number_text.h"

namespace {

char regionalSeparator = '.';

}  // namespace

std::string ResultText(double x)
{
    std::string text = NumberToText(x);
    if (text.size() > 8) {
        text.resize(8);
    }
    return text;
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
    const bool singleCharacter =
        localeSeparator.size() == 1 && static_cast<unsigned char>(localeSeparator[0]) < 0x80;
    regionalSeparator = singleCharacter ? localeSeparator[0] : '.';
}

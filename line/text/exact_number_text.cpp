#include "line/text/exact_number_text.h"

#include <algorithm>
#include <array>
#include <charconv>

std::string ExactNumberText(double value)
{
    // Fixed notation: files and options read no exponent. The smallest
    // double takes some 330 characters written out.
    std::array<char, 512> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed).ptr;
    std::string text(buffer.data(), end);
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

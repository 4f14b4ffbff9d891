#include "line/text/bound_units.h"

#include <array>

namespace {

// The units the program writes after a figure; a longer one before a shorter
// one it begins with.
constexpr std::array<std::string_view, 9> Units{"мм²", "мм", "Вт", "Ом", "°C", "В", "А", "м", "%"};

constexpr std::string_view NoBreakSpace = "\u00A0";

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Whether a word goes on at text[i]: a Latin letter or digit, or a Cyrillic
// letter (its UTF-8 lead bytes are 0xD0 and 0xD1).
bool WordGoesOn(std::string_view text, std::size_t i)
{
    if (i >= text.size()) {
        return false;
    }
    const auto c = static_cast<unsigned char>(text[i]);
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == 0xD0 || c == 0xD1;
}

bool UnitAt(std::string_view text, std::size_t i)
{
    for (const std::string_view unit : Units) {
        if (text.substr(i, unit.size()) == unit) {
            return !WordGoesOn(text, i + unit.size());
        }
    }
    return false;
}

}  // namespace

std::string WithUnitsBound(std::string_view text)
{
    std::string bound;
    bound.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ' && i > 0 && IsDigit(text[i - 1]) && UnitAt(text, i + 1)) {
            bound += NoBreakSpace;
        } else {
            bound += text[i];
        }
    }
    return bound;
}

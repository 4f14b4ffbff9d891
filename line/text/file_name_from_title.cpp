#include "line/text/file_name_from_title.h"

#include <cstddef>
#include <string_view>

namespace {

constexpr std::string_view Refused = "/\\:*?\"<>|";

// The length of the UTF-8 sequence at text[i], 0 when it is not a whole and
// shortest one; the code point in codePoint.
std::size_t SequenceLength(std::string_view text, std::size_t i, char32_t& codePoint)
{
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    if ((lead & 0xE0U) == 0xC0) {
        length = 2;
        least = 0x80;
        codePoint = lead & 0x1FU;
    } else if ((lead & 0xF0U) == 0xE0) {
        length = 3;
        least = 0x800;
        codePoint = lead & 0x0FU;
    } else if ((lead & 0xF8U) == 0xF0) {
        length = 4;
        least = 0x10000;
        codePoint = lead & 0x07U;
    } else {
        return 0;
    }
    if (i + length > text.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0U) != 0x80) {
            return 0;
        }
        codePoint = (codePoint << 6U) | (next & 0x3FU);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    return codePoint < least || codePoint > 0x10FFFF || surrogate ? 0 : length;
}

bool IsControl(char32_t codePoint)
{
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
}

}  // namespace

std::string FileNameFromTitle(std::string_view title)
{
    std::string name;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < title.size() && characters < MaxFileNameCharacters; ++characters) {
        char32_t codePoint = 0;
        const std::size_t length = SequenceLength(title, i, codePoint);
        if (length == 0) {
            name += '_';
            ++i;
        } else if (IsControl(codePoint) ||
                   (codePoint < 0x80 && Refused.find(static_cast<char>(codePoint)) != std::string_view::npos)) {
            name += '_';
            i += length;
        } else {
            name += title.substr(i, length);
            i += length;
        }
    }
    while (!name.empty() && (name.back() == '.' || name.back() == ' ')) {
        name.pop_back();
    }
    return name;
}

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

#include "line/number_text.h"

namespace {

constexpr int ExactDigits = 18;
constexpr int ShownDigits = 15;

// The significant digits of a nonzero magnitude, rounded to 15 digits half away
// from zero as judged on its exact 18-digit value, without trailing zeros. The
// number is 0.digits x 10^exponent.
struct Digits {
    std::array<char, ExactDigits> text{};
    int count = 0;
    int exponent = 0;
};

Digits ShownDigitsOf(double magnitude)
{
    // "d.ddddddddddddddddde-ddd": exact, rounded to 18 digits with ties to even.
    std::array<char, 32> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                       std::chars_format::scientific, ExactDigits - 1);
    Digits d;
    d.text[0] = buffer[0];
    std::memcpy(d.text.data() + 1, buffer.data() + 2, ExactDigits - 1);
    const char* exponentSign = buffer.data() + ExactDigits + 2;  // after the digits and 'e'
    int scientificExponent = 0;
    std::from_chars(exponentSign + 1, written.ptr, scientificExponent);
    d.exponent = (*exponentSign == '-' ? -scientificExponent : scientificExponent) + 1;

    d.count = ShownDigits;
    if (d.text[ShownDigits] >= '5') {
        int i = ShownDigits - 1;
        while (i >= 0 && d.text[static_cast<std::size_t>(i)] == '9') {
            d.text[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i < 0) {  // fifteen nines carried into a new leading digit
            d.text[0] = '1';
            d.count = 1;
            ++d.exponent;
        } else {
            ++d.text[static_cast<std::size_t>(i)];
        }
    }
    while (d.text[static_cast<std::size_t>(d.count - 1)] == '0') {
        --d.count;
    }
    return d;
}

}  // namespace

std::string NumberToText(double x)
{
    if (x == 0) {
        return "0";
    }
    const Digits d = ShownDigitsOf(std::fabs(x));
    const char separator = RegionalDecimalSeparator();
    const char* digit = d.text.data();

    std::array<char, 32> out{};
    char* p = out.data();
    if (x < 0) {
        *p++ = '-';
    }
    if (d.exponent >= -3 && d.exponent <= 15) {
        if (d.exponent >= 1) {
            for (int i = 0; i < d.exponent; ++i) {
                *p++ = i < d.count ? digit[i] : '0';
            }
            if (d.count > d.exponent) {
                *p++ = separator;
                p = std::copy(digit + d.exponent, digit + d.count, p);
            }
        } else {
            *p++ = '0';
            *p++ = separator;
            p = std::fill_n(p, -d.exponent, '0');
            p = std::copy(digit, digit + d.count, p);
        }
    } else {
        *p++ = digit[0];
        if (d.count > 1) {
            *p++ = separator;
            p = std::copy(digit + 1, digit + d.count, p);
        }
        *p++ = 'E';
        p = std::to_chars(p, out.data() + out.size(), d.exponent - 1).ptr;
    }
    return {out.data(), p};
}

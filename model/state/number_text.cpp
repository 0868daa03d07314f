#include "model/state/number_text.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace tarrow {
namespace {

bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

std::size_t skipDigits(std::string_view text, std::size_t i) {
    while (i < text.size() && isDigit(text[i]))
        ++i;
    return i;
}

}  // namespace

double leadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;

    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t mantissaStart = i;
    i = skipDigits(text, i);
    std::size_t digitCount = i - mantissaStart;
    if (i < text.size() && text[i] == '.') {
        const std::size_t fractionStart = i + 1;
        i = skipDigits(text, fractionStart);
        digitCount += i - fractionStart;
    }
    if (digitCount == 0)
        return 0.0;

    // An exponent counts only when digits follow it ("2e" reads as 2).
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        const std::size_t exponentEnd = skipDigits(text, j);
        if (exponentEnd > j)
            i = exponentEnd;
    }

    // from_chars takes no leading '+', so parse the unsigned part and apply the sign.
    const std::string_view digits = text.substr(mantissaStart, i - mantissaStart);
    double magnitude = 0.0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    if (error == std::errc::result_out_of_range) {
        // Too small rounds to 0; too large cannot be held and reads as 0, like a non-number.
        return 0.0;
    }
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(magnitude))
        return 0.0;
    return negative ? -magnitude : magnitude;
}

}  // namespace tarrow

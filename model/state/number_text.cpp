#include "model/state/number_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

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

namespace tarrow {
namespace {

// Drops trailing zeros of the fraction, and the point when nothing is left after it.
void trimFraction(std::string& text) {
    if (text.find('.') == std::string::npos)
        return;
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
}

}  // namespace

std::string formatNumber(double number) {
    if (number == 0)
        return "0";
    if (!std::isfinite(number))
        return std::isnan(number) ? "NaN" : (number > 0 ? "Inf" : "-Inf");
    char buffer[64];
    // The notation follows the magnitude the fifteen digits show, so that a number just below a
    // boundary that rounds up to it is written as the boundary itself is.
    std::snprintf(buffer, sizeof buffer, "%.14E", number);
    const double magnitude = std::fabs(std::strtod(buffer, nullptr));
    if (magnitude < 1e-10 || magnitude >= 1e15) {
        std::string text(buffer);
        const std::size_t e = text.find('E');
        std::string mantissa = text.substr(0, e);
        trimFraction(mantissa);
        // An exponent of at least two digits, as "1E-12" and "2.5E+16".
        const int exponent = std::stoi(text.substr(e + 1));
        std::snprintf(buffer, sizeof buffer, "E%c%02d", exponent < 0 ? '-' : '+',
                      exponent < 0 ? -exponent : exponent);
        return mantissa + buffer;
    }
    // Fifteen significant digits: the decimals needed after the point for this magnitude.
    const int leadingDigits = static_cast<int>(std::floor(std::log10(magnitude))) + 1;
    const int decimals = std::max(0, 15 - leadingDigits);
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, number);
    std::string text(buffer);
    trimFraction(text);
    if (text == "-0")
        return "0";
    return text;
}

double floorTo(double number, int decimals) {
    const double scale = std::pow(10.0, decimals);
    double scaled = number * scale;
    // A magnitude this large holds no decimals to cut, and scaling it would overflow to infinity.
    if (!std::isfinite(scaled))
        return number;
    // A value typed with exactly k decimals must keep them: 1.001 * 1000 comes out as
    // 1000.9999999999999 in binary, which a plain floor would cut to 1000. Products within a
    // few units of the last place of a whole number are taken as that whole number.
    const double whole = std::round(scaled);
    if (std::fabs(scaled - whole) <= 1e-12 * std::fabs(whole))
        scaled = whole;
    return std::floor(scaled) / scale;
}

}  // namespace tarrow

/*
 * Reads option values strictly and wraps those readings as CLI11 validators. decimalNumber,
 * wholeNumber and timeNumbers each read a whole text or nothing. Each validator calls one of them,
 * checks the range and returns an empty string to accept the value, or a message saying what it
 * must be followed by given(text) to refuse it. shortNumber writes the range bounds in help texts
 * and messages. timeFields splits a time for the validators and again for the code that reads an
 * accepted --start or --end.
 */
#include "cli/option_checks.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>

#include "app/screens/output/working_file_name.h"

namespace tarrow::cli {
namespace {

// The tail of every refusal: the value as given, passed through escapedForMessage, quoted and put
// after "not".
std::string given(const std::string& text) {
    return "not '" + screens::escapedForMessage(text) + "'";
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Takes digits only, with no sign and at least one digit. Texts longer than 18 digits are refused,
// so the largest accepted value, 999999999999999999, stays below the long long limit of about
// 9.22e18 and the sum below cannot overflow.
std::optional<long long> wholeNumber(std::string_view text) {
    if (text.empty() || text.size() > 18)
        return std::nullopt;
    long long x = 0;
    for (const char c : text) {
        if (!isDigit(c))
            return std::nullopt;
        x = 10 * x + (c - '0');
    }
    return x;
}

// The whole-number fields of "a:b[:c]", when there are `count` of them.
std::optional<std::vector<long long>> timeNumbers(const std::string& text, std::size_t count) {
    std::vector<long long> numbers;
    for (const std::string& field : timeFields(text)) {
        const auto x = wholeNumber(field);
        if (!x)
            return std::nullopt;
        numbers.push_back(*x);
    }
    // The count is checked only after every field has read as a number. With count 2, "12:30"
    // passes and "12:30:00" fails, and the empty last field of "12:" has already failed
    // wholeNumber.
    if (numbers.size() != count)
        return std::nullopt;
    return numbers;
}

}  // namespace

std::optional<double> decimalNumber(std::string_view text) {
    std::string_view rest = text;
    // from_chars takes no leading '+', so one is stripped here. After it, a '-' is no longer
    // accepted, so "+-5" is refused.
    const bool plus = !rest.empty() && rest.front() == '+';
    if (plus)
        rest.remove_prefix(1);
    // from_chars would also take "inf", "nan" and "infinity": a number here starts with a digit
    // or a decimal point, after its sign.
    const std::size_t first = !plus && !rest.empty() && rest.front() == '-' ? 1 : 0;
    if (rest.size() <= first || !(isDigit(rest[first]) || rest[first] == '.'))
        return std::nullopt;
    double x = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), x);
    // The parse must reach the end of the text, so "1.5x" is refused. A value beyond double range,
    // such as 1e400, comes back as an error and is refused too.
    if (error != std::errc() || end != rest.data() + rest.size() || !std::isfinite(x))
        return std::nullopt;
    return x;
}

std::string shortNumber(double x) {
    std::array<char, 32> text{};
    // to_chars with no format gives the shortest text that reads back as the same double, and 32
    // characters hold any such text.
    const auto result = std::to_chars(text.data(), text.data() + text.size(), x);
    return std::string(text.data(), result.ptr);
}

std::vector<std::string> timeFields(const std::string& text) {
    std::vector<std::string> fields;
    std::size_t from = 0;
    while (true) {
        const std::size_t colon = text.find(':', from);
        // With no colon left, colon is npos and substr takes the rest. So "1:06:30" gives "1",
        // "06" and "30", and an empty text gives one empty field.
        fields.push_back(text.substr(from, colon - from));
        if (colon == std::string::npos)
            return fields;
        from = colon + 1;
    }
}

CLI::Validator numberFrom(double min, double max, std::string_view meaning) {
    const std::string expected =
        "must be " + std::string(meaning) + " from " + shortNumber(min) + " to " + shortNumber(max);
    return CLI::Validator(
        [min, max, expected](std::string& text) {
            const auto x = decimalNumber(text);
            return x && *x >= min && *x <= max ? std::string() : expected + ", " + given(text);
        },
        "NUMBER in [" + shortNumber(min) + ", " + shortNumber(max) + "]");
}

CLI::Validator finiteNumber() {
    return CLI::Validator(
        [](std::string& text) {
            return decimalNumber(text) ? std::string()
                                       : "must be a number in decimal notation, " + given(text);
        },
        "NUMBER");
}

CLI::Validator wholeNumberFrom(long long min, long long max, std::string_view meaning) {
    const std::string expected = "must be " + std::string(meaning) + " from " +
                                 std::to_string(min) + " to " + std::to_string(max);
    return CLI::Validator(
        [min, max, expected](std::string& text) {
            const auto x = wholeNumber(text);
            return x && *x >= min && *x <= max ? std::string() : expected + ", " + given(text);
        },
        "WHOLE NUMBER in [" + std::to_string(min) + ", " + std::to_string(max) + "]");
}

CLI::Validator startTime() {
    return CLI::Validator(
        [](std::string& text) {
            const auto hm = timeNumbers(text, 2);
            // The minute is at most 59 and the whole time at most 1440 minutes, which also bounds
            // the hour: 24:00 passes, while 24:01 and 25:00 do not.
            const bool ok = hm && (*hm)[1] <= 59 && 60 * (*hm)[0] + (*hm)[1] <= 24 * 60;
            return ok ? std::string()
                      : "must be a time of day HH:MM from 00:00 to 24:00, " + given(text);
        },
        "HH:MM");
}

CLI::Validator endTime() {
    return CLI::Validator(
        [](std::string& text) {
            const auto dhm = timeNumbers(text, 3);
            // Day 0 to kMaxEndDay, with the same time-of-day rule as startTime, so 3660:24:00 is
            // the latest end accepted.
            const bool ok = dhm && (*dhm)[0] <= kMaxEndDay && (*dhm)[2] <= 59 &&
                            60 * (*dhm)[1] + (*dhm)[2] <= 24 * 60;
            return ok ? std::string()
                      : "must be a model time D:HH:MM (day 0 to " + std::to_string(kMaxEndDay) +
                            ", time of day 00:00 to 24:00), " + given(text);
        },
        "D:HH:MM");
}

}  // namespace tarrow::cli

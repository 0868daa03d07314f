#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarrow::cli {

// Strict readings of option values, as CLI11 validators: a value is refused with a message
// naming the option, saying what it must be and showing what was given (its control characters
// escaped), before the command does anything.

// A decimal number (an optional sign, digits with an optional decimal point, an optional
// exponent; no hexadecimal, no "nan" or "inf") from min to max.
CLI::Validator numberFrom(double min, double max, std::string_view meaning);

// A decimal number that is finite: no range of its own (the command checks it further).
CLI::Validator finiteNumber();

// Whole numbers, digits only, from min to max.
CLI::Validator wholeNumberFrom(long long min, long long max, std::string_view meaning);

// The last day --end can name: ten years of model time, more than any study of a store needs,
// and a bound that keeps a mistyped day from starting a run that would not end in practice.
inline constexpr long long kMaxEndDay = 3660;

// A time of day HH:MM from 00:00 to 24:00 (the weather day), for --start.
CLI::Validator startTime();

// A model time D:HH:MM, for --end: day 0 (the start day) to kMaxEndDay, time of day 00:00 to
// 24:00 (D:24:00 is the end of day D, the same time as D+1:00:00).
CLI::Validator endTime();

// The number a whole text is in plain decimal notation (an optional sign, digits with an
// optional decimal point, an optional exponent) and finite; nothing when it is anything else,
// such as "nan", "inf" or hexadecimal.
std::optional<double> decimalNumber(std::string_view text);

// A number in its shortest form that reads back as the same double ("1e+308", "0.1", "-5").
std::string shortNumber(double x);

// The whole numbers of a time "a:b[:c]" already checked by startTime or endTime.
std::vector<std::string> timeFields(const std::string& text);

}  // namespace tarrow::cli

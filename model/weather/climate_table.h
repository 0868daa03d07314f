#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace tarrow {

// The climate of the variable outdoor weather: for seven UK cities and the twelve months, the
// mean daily maximum and mean daily minimum dry-bulb temperature (degC). Cities and months are
// numbered from 1 in the order of the lists below; 0 means "not chosen".
inline constexpr int kClimateCityCount = 7;
inline constexpr int kMonthCount = 12;

inline constexpr std::array<std::string_view, kClimateCityCount> ClimateCities = {
    "Cambridge", "Manchester", "London", "Glasgow", "Sheffield", "Bristol", "Bedford"};

inline constexpr std::array<std::string_view, kMonthCount> MonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// Mean daily maximum and minimum of one city in one month, degC.
struct MonthlyClimate {
    double max;
    double min;
};

// The table entry, or nothing when either index is 0 (not chosen) or out of range.
std::optional<MonthlyClimate> lookUpClimate(int city, int month);

// The 1-based position of a city or a month name (exact spelling), 0 when it names none.
int cityIndexOf(std::string_view name);
int monthIndexOf(std::string_view name);

}  // namespace tarrow

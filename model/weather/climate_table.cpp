/*
 * Holds two fixed tables of monthly mean daily maximum and minimum temperatures, one row per city,
 * and answers lookups by 1-based index or by exact name. Names turn into indexes through one
 * shared linear search over the header's name lists, where 0 means no match. lookUpClimate rejects
 * 0 and any out-of-range index, so a failed name lookup passed straight on yields no entry rather
 * than a wrong row.
 */
#include "model/weather/climate_table.h"

#include <algorithm>

namespace tarrow {
namespace {

using MonthRow = std::array<double, kMonthCount>;

// Long-term monthly means, January to December, one row per city in the order of ClimateCities.
constexpr std::array<MonthRow, kClimateCityCount> kMeanDailyMax = {{
    {7, 7.4, 10.2, 12.6, 16.5, 19.4, 22.2, 22.3, 18.9, 14.6, 9.9, 7.8},     // Cambridge
    {6.9, 7.3, 9.5, 11.9, 15.7, 18, 20.3, 20.1, 17.1, 13.5, 9.6, 7.6},      // Manchester
    {7.9, 8.2, 10.9, 13.3, 17.2, 20.2, 22.8, 22.6, 19.3, 15.2, 10.9, 8.8},  // London
    {6.4, 7, 9.1, 12, 16, 18, 20, 19, 16, 13, 9, 7},                        // Glasgow
    {6.4, 6.7, 9.3, 11.8, 15.7, 18.3, 20.8, 20.6, 17.3, 13.3, 9.2, 7.2},    // Sheffield
    {6.6, 6.9, 9.4, 12, 15.7, 18.5, 21.2, 20.7, 17.7, 13.6, 9.6, 7.4},      // Bristol
    {6.4, 6.9, 9.7, 12, 15.7, 18.6, 21.5, 21.5, 18.2, 14, 9.5, 7.2},        // Bedford
}};

constexpr std::array<MonthRow, kClimateCityCount> kMeanDailyMin = {{
    {1.3, 1.1, 2.9, 4, 6.7, 9.8, 12, 11.9, 10.1, 7.1, 3.7, 2.3},     // Cambridge
    {1.5, 1.6, 3.1, 4.5, 7.4, 10.1, 12.3, 12.1, 10, 7.2, 3.9, 2.3},  // Manchester
    {2.4, 2.2, 3.8, 5.2, 8, 11.1, 13.6, 13.3, 10.9, 8, 4.8, 3.3},    // London
    {1.6, 1.7, 2.9, 4.4, 7, 9.7, 11.8, 11.5, 9.4, 6.7, 3.6, 2.2},    // Glasgow
    {1.6, 1.6, 3.1, 4.4, 7, 10, 12.4, 12.1, 10, 7.2, 4.2, 2.6},      // Sheffield
    {1.2, 1, 2.6, 3.7, 6.7, 9.7, 11.9, 11.8, 9.8, 6.8, 3.7, 2.1},    // Bristol
    {0.8, 0.6, 2.3, 3.6, 6.2, 9.3, 11.5, 11.6, 9.7, 6.6, 3.3, 1.8},  // Bedford
}};

template <std::size_t N>
int positionOf(const std::array<std::string_view, N>& names, std::string_view name) {
    const auto it = std::find(names.begin(), names.end(), name);
    // The position is counted from 1 so that 0 stays free for "not found": "London" sits at offset
    // 2 and gives 3.
    return it == names.end() ? 0 : static_cast<int>(it - names.begin()) + 1;
}

}  // namespace

std::optional<MonthlyClimate> lookUpClimate(int city, int month) {
    if (city < 1 || city > kClimateCityCount || month < 1 || month > kMonthCount)
        return std::nullopt;
    // Both 1-based indexes shift down by one: city 3 and month 7 read row 2, column 6, which holds
    // 22.8 and 13.6.
    return MonthlyClimate{kMeanDailyMax[city - 1][month - 1], kMeanDailyMin[city - 1][month - 1]};
}

int cityIndexOf(std::string_view name) {
    return positionOf(ClimateCities, name);
}

int monthIndexOf(std::string_view name) {
    return positionOf(MonthNames, name);
}

}  // namespace tarrow

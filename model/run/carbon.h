#pragma once

namespace tarrow {

// Kilograms of carbon dioxide emitted per kWh of electricity.
inline constexpr double kCarbonPerKWh = 0.41;

// The carbon emitted as the run-time display and the output data file show it: in kg, or in
// 10^6 kg once it exceeds 10^6 kg.
struct ShownCarbon {
    double amount;  // kg, or 10^6 kg when `millions`
    bool millions;
};

constexpr ShownCarbon shownCarbon(double carbonKg) {
    const bool millions = carbonKg > 1000000;
    return {millions ? carbonKg / 1000000 : carbonKg, millions};
}

}  // namespace tarrow

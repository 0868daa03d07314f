#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "model/state/design_data.h"

namespace tarrow {

inline constexpr std::size_t DesignResultCount = 17;

// One of the results the design screen shows after a design-point calculation.
struct DesignResultCaption {
    std::string_view group;    // the screen group it stands in
    std::string_view caption;  // the label beside it, with its unit
};

// The captions of OutPutLab(0) to OutPutLab(16), in that order.
inline constexpr std::array<DesignResultCaption, DesignResultCount> DesignResultCaptions{{
    {"Compressor data:", "Motor power (kW)"},
    {"Compressor data:", "Overall eff (%)"},
    {"Compressor data:", "Swept vol (cc)"},
    {"Compressor data:", "Pressure ratio (-)"},
    {"Compressor data:", "Inlet pressure (kPa)"},
    {"Compressor data:", "Outlet pressure (kPa)"},
    {"Evaporator data:", "Fan power (kW)"},
    {"Evaporator data:", "Air flow (litre/sec)"},
    {"Evaporator data:", "Inlet presssure (kPa)"},
    {"Evaporator data:", "Outlet pressure (kPa)"},
    {"Condenser Data", "Fan power (kW)"},
    {"Condenser Data", "Air flow (litre/sec)"},
    {"Condenser Data", "Heat rate (kW)"},
    {"Condenser Data", "Inlet pressure (kPa)"},
    {"Condenser Data", "Outlet pressure (kPa)"},
    {"Condenser Data", "System  COP"},
    {"Condenser Data", "Total power (kW)"},
}};

// What the design screen shows of a calculated design point, each value already rounded down
// the way the screen shows it.
struct DesignResults {
    // OutPutLab(0) to OutPutLab(16): compressor power, overall efficiency (%), swept volume
    // (cm3), pressure ratio, suction and discharge pressures; evaporator fan power, air flow
    // (litre/s), refrigerant inlet and outlet pressures; condenser fan power, air flow
    // (litre/s), heat rate, refrigerant inlet and outlet pressures; COP; total power.
    std::array<double, DesignResultCount> OutPutLab{};
    double EvapDutyShown = 0;     // kW, the duty field: two decimals
    double TcSatDesignShown = 0;  // degC, the condenser saturation field: one decimal
    double TeSatDesignShown = 0;  // degC, the evaporator saturation field when it was iterated
};

// The displayed results of the design point held in the design.
DesignResults designResults(const DesignData& design);

}  // namespace tarrow

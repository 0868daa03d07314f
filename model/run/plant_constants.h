#pragma once

namespace tarrow {

// Fixed values of the refrigeration plant's transient model.
inline constexpr double SubStep = 0.1;             // s, length of one plant sub-step
inline constexpr int SubStepsPerStep = 10;         // sub-steps in one 1 s step of the run
inline constexpr double CpAir = 1.005;             // kJ/(kg K), air in the heat exchanger balances
inline constexpr double SpeedResponseRate = 0.47;  // 1/s, fans and compressor follow their
                                                   // set-points at this first-order rate
inline constexpr double LatentHeatFusion = 333.5;  // kJ/kg, frost forming or melting
inline constexpr double FrostCp = 2.07;            // kJ/(kg K), frost on the coil
inline constexpr double CoilNaturalUA = 1.0;       // kW/K, coil to store air with the fan stopped
inline constexpr double CondNaturalUAOff = 0.1;    // kW/K, condenser to outdoor air with its
                                                   // fan and the compressor stopped
inline constexpr double CondNaturalUADefrost = 1.0;  // kW/K, condenser to outdoor air during a
                                                     // defrost
inline constexpr double ZeroCelsius = 273.15;        // K

}  // namespace tarrow

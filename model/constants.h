#pragma once

namespace tarrow {

// Program-wide constants, the same for every session.
inline constexpr double PiConst = 3.141592654;  // pi as the program has always used it
inline constexpr double Patm = 1.01325;         // atmospheric pressure, bar
inline constexpr double TubeWallK = 400;      // thermal conductivity of a copper tube wall, W/(m K)
inline constexpr double InsulationK = 0.005;  // thermal conductivity of line insulation, W/(m K)

}  // namespace tarrow

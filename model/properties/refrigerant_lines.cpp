#include "model/properties/refrigerant_lines.h"

#include <cmath>

#include "model/constants.h"

namespace tarrow {
namespace {

constexpr double kLaminarLimit = 2000;    // Reynolds number
constexpr double kLaminarNusselt = 4.35;  // inside film, laminar flow
constexpr double kOutsideFilmCoeff = 8;   // still air around the insulation, W/(m2 K)

// Dittus-Boelter for turbulent flow inside the tube; n = 0.4 heats the fluid, 0.3 cools it.
double turbulentFilmCoeff(double k, double d, double Re, double cp, double viscosity,
                          bool fluidIsHeated) {
    const double Pr = 1000 * cp * viscosity / k;
    return 0.023 * (k / d) * std::pow(Re, 0.8) * std::pow(Pr, fluidIsHeated ? 0.4 : 0.3);
}

}  // namespace

LinePressureDrop LineDP(double massFlow, double /*outsideDiameter*/, double Di, double L,
                        double bends, double viscosity, double density) {
    const double area = 0.25 * Di * Di * PiConst;
    const double velocity = (massFlow / density) / area;
    const double Re = density * velocity * Di / viscosity;
    // Fanning friction factor: laminar, or the smooth-to-rough turbulent fit.
    const double f =
        Re <= kLaminarLimit ? 16 / Re : 0.001375 * (1 + std::cbrt(0.03 / Di + 1000000 / Re));
    const double dP = (bends + 4 * f * L / Di) * 0.5 * density * velocity * velocity / 1000;
    return {dP, Re};
}

LineHeat LineHeatGain(double massFlow, double cp, double L, double ri, double rins, double ro,
                      double fluidTemp, double ambientTemp, double Re, double viscosity, double k) {
    const double hi = Re <= kLaminarLimit ? kLaminarNusselt * k / (2 * ri)
                                          : turbulentFilmCoeff(k, 2 * ri, Re, cp, viscosity,
                                                               fluidTemp < ambientTemp);
    const double insideFilm = 1 / (2 * PiConst * ri * L * hi);
    const double outsideFilm = 1 / (2 * PiConst * rins * L * kOutsideFilmCoeff);
    const double insulation = std::log(rins / ro) / (2 * PiConst * InsulationK * L);
    const double tubeWall = std::log(ro / ri) / (2 * PiConst * TubeWallK * L);
    const double R = insideFilm + outsideFilm + insulation + tubeWall;
    const double Q = (ambientTemp - fluidTemp) / R;
    return {Q, 1 / R, Q / (1000 * cp * massFlow)};
}

}  // namespace tarrow

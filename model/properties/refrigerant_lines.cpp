/*
 * Models refrigerant lines in two parts: a pressure drop from the Reynolds number and a friction
 * factor, and a heat gain through four resistances in series. The terms that depend only on a
 * line's dimensions are gathered in LineFlowTerms and LineWallTerms. LineDP and LineHeatGain build
 * these on each call, while lineDP and laminarLineConductance reuse them with the same arithmetic.
 */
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
    // cp is in kJ/(kg K), so the factor 1000 makes the Prandtl number dimensionless.
    const double Pr = 1000 * cp * viscosity / k;
    return 0.023 * (k / d) * std::pow(Re, 0.8) * std::pow(Pr, fluidIsHeated ? 0.4 : 0.3);
}

double laminarFilmCoeff(double k, double ri) {
    return kLaminarNusselt * k / (2 * ri);
}

// The four resistances in series (K/W), the inside film's from its coefficient hi.
double lineResistance(const LineWallTerms& line, double hi) {
    const double insideFilm = 1 / (line.insideFilmArea * hi);
    return insideFilm + line.outsideFilm + line.insulation + line.tubeWall;
}

}  // namespace

LineFlowTerms lineFlowTerms(double Di, double L, double bends) {
    // For Di = 0.02 m, the area is about 3.14e-4 m2 and roughnessTerm is 1.5.
    return {Di, L, bends, 0.25 * Di * Di * PiConst, 0.03 / Di};
}

LineWallTerms lineWallTerms(double L, double ri, double rins, double ro) {
    LineWallTerms line;
    line.ri = ri;
    line.insideFilmArea = 2 * PiConst * ri * L;
    line.outsideFilm = 1 / (2 * PiConst * rins * L * kOutsideFilmCoeff);
    // The insulation spans ro to rins and the wall spans ri to ro; each resistance is
    // ln(outer/inner) / (2 pi k L).
    line.insulation = std::log(rins / ro) / (2 * PiConst * InsulationK * L);
    line.tubeWall = std::log(ro / ri) / (2 * PiConst * TubeWallK * L);
    return line;
}

LinePressureDrop lineDP(const LineFlowTerms& line, double massFlow, double viscosity,
                        double density) {
    const double Di = line.Di;
    const double velocity = (massFlow / density) / line.area;
    const double Re = density * velocity * Di / viscosity;
    // Fanning friction factor: laminar, or the smooth-to-rough turbulent fit.
    const double f = Re <= kLaminarLimit
                         ? 16 / Re
                         : 0.001375 * (1 + std::cbrt(line.roughnessTerm + 1000000 / Re));
    const double dP =
        (line.bends + 4 * f * line.L / Di) * 0.5 * density * velocity * velocity / 1000;
    return {dP, Re};
}

double laminarLineConductance(const LineWallTerms& line, double k) {
    return 1 / lineResistance(line, laminarFilmCoeff(k, line.ri));
}

LinePressureDrop LineDP(double massFlow, double /*outsideDiameter*/, double Di, double L,
                        double bends, double viscosity, double density) {
    return lineDP(lineFlowTerms(Di, L, bends), massFlow, viscosity, density);
}

LineHeat LineHeatGain(double massFlow, double cp, double L, double ri, double rins, double ro,
                      double fluidTemp, double ambientTemp, double Re, double viscosity, double k) {
    const LineWallTerms line = lineWallTerms(L, ri, rins, ro);
    const double hi = Re <= kLaminarLimit ? laminarFilmCoeff(k, ri)
                                          : turbulentFilmCoeff(k, 2 * ri, Re, cp, viscosity,
                                                               fluidTemp < ambientTemp);
    const double R = lineResistance(line, hi);
    const double Q = (ambientTemp - fluidTemp) / R;
    // dT divides watts by 1000 cp times the mass flow. Q and dT both take the sign of ambient
    // minus fluid.
    return {Q, 1 / R, Q / (1000 * cp * massFlow)};
}

}  // namespace tarrow

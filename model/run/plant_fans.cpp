/*
 * Works out the condenser and evaporator fans for one sub-step. Each fan's full-speed operating
 * point is where its quadratic curve meets the air path's quadratic loss, and the running point
 * follows from it by the fan laws: flow scales with the speed fraction s and pressure with s
 * squared. prepareEvaporatorFanCurve must fill the evaporator curve in PlantWork before
 * evaporatorAirStep reads it, and evaporatorAirStep uses whatever run.EvapFanSpd holds, which
 * evaporatorFanSpeedStep sets. Both power routines take 0.05 off the speed once the electric power
 * reaches 99% of the motor maximum, so the following sub-steps start slower.
 */
#include "model/run/plant_fans.h"

#include <algorithm>
#include <cmath>

#include "model/design/fan_design.h"
#include "model/run/evaporator.h"
#include "model/run/heat_exchange.h"

namespace tarrow {
namespace {

// Full-speed operating point where the fan curve a V^2 + b V + c meets the air path's loss
// rho K V^2 (kPa with V in m3/s).
struct FullSpeedPoint {
    double V;   // m3/s
    double dP;  // kPa
};

// Setting a V^2 + b V + c equal to rho K V^2 gives q V^2 + b V + c = 0 with q = a - rho K; the
// minus root is the positive flow for a falling curve. Example: a = -1, b = 0, c = 4, rho K = 1
// gives q = -2, V = -sqrt(32) / -4 = 1.414 m3/s and dP = 2 kPa.
FullSpeedPoint fanOperatingPoint(double a, double b, double c, double rho, double K) {
    const double q = a - rho * K;
    const double V = (-b - std::sqrt(b * b - 4 * c * q)) / (2 * q);
    return {V, rho * K * V * V};
}

}  // namespace

double fanPartSpeedEfficiency(double aeroEffMax, double V, double Vmax, double s) {
    // The parabola is evaluated at the full-speed flow passed in, not at the part-speed flow.
    // Example: s = 0.5 gives the factor 2 - 0.5 - 1 = 0.5, so half the full-speed efficiency.
    return fanAeroEfficiency(aeroEffMax, V, Vmax) * (4 * s - 2 * s * s - 1);
}

void condenserFanStep(RunState& run, const DesignData& design) {
    // The fan is treated as off only when it is switched off and the compressor is not running;
    // the speed is then left as it was.
    if (run.CondFanOn == 0 && run.CompRunning != 1) {
        run.CondAirFlo = 0.0;
        run.CondFanPwr = 0.0;
        return;
    }
    const DesignPoint& point = design.Point;
    run.CondFanSpd = speedLag(run.CondFanSpd, run.CondFanSpdSet);
    const double s = run.CondFanSpd;
    // Dry air at standard pressure by the ideal gas law with R = 287 J/(kg K) at the air-on
    // absolute temperature; at 20 degC this is about 1.20 kg/m3.
    const double rho = 101325 / 287.0 / (ZeroCelsius + run.TcAirOn);
    const FullSpeedPoint full =
        fanOperatingPoint(point.CondFanCurve.a, point.CondFanCurve.b, point.CondFanCurve.pmax, rho,
                          point.CondAirLossCoef);
    const double etaFan =
        fanPartSpeedEfficiency(design.CondFanAeroEffMax, full.V, point.CondFanVmax, s);
    // The loss has no linear or constant term, so every speed's point lies on the same parabola
    // and scales exactly from the full-speed one.
    const double V = s * full.V;
    const double dP = s * s * full.dP;
    run.CondAirFlo = rho * V;
    run.CondFaceVelNow = V / point.CondFaceArea;
    // m3/s times kPa gives kW directly.
    const double shaft = V * dP / etaFan;
    const double load = shaft / point.CondFanMotorRating;
    run.CondFanPwr = shaft / fanMotorEfficiency(design.CondFanMotorEffMax, load);
    if (run.CondFanPwr >= 0.99 * point.CondFanPwrMax)
        run.CondFanSpd = run.CondFanSpd - 0.05;
}

void evaporatorFanSpeedStep(RunState& run, const DesignData& design) {
    const ControlSettings& controls = design.Controls;
    const bool defrost = run.DefrostOn == 1;
    const bool running = run.CompRunning == 1;
    const bool fanWhenThermoOff = controls.EvapFanWhenThermoOff == 1;
    // With defrost off, the fan enabled and the compressor running, the speed lags toward its
    // setting; with the fan disabled while running, the speed is held.
    if (!defrost && run.EvapFanEnable == 1 && running)
        run.EvapFanSpd = speedLag(run.EvapFanSpd, run.EvapFanSpdSet);
    if (!running && fanWhenThermoOff)
        run.EvapFanSpd = speedLag(run.EvapFanSpd, run.EvapFanSpdSet);
    if (!running && !fanWhenThermoOff)
        run.EvapFanSpd = 0.0;
    // Defrost overrides the earlier rules: any positive fan percentage runs the fan at full speed,
    // not at that percentage.
    if (defrost) {
        if (controls.DefrostFanPct > 0) {
            run.EvapFanSpd = 1.0;
        } else {
            run.EvapFanSpd = 0.0;
            // These are the values evaporatorAirStep sets, worked out here for the stopped fan.
            run.TambLines = (run.TcAirOn + run.Tstore) / 2;
            run.IceBlock = std::max(0.0, run.FrostMass / design.Point.FrostMassMax);
        }
    }
}

void prepareEvaporatorFanCurve(const DesignData& design, PlantWork& work) {
    const double Vd = design.Point.EvapAirVolFlo;
    const double dPd = design.EvapAirDP;
    // The design point sits at a fraction of shut-off pressure and of free delivery. Example: dPd
    // = 0.2 kPa at 50% gives pmax = 0.4 kPa; Vd = 2 m3/s at 80% gives free delivery 2.5 m3/s.
    const double pmax = dPd / design.EvapFanPctPressure;
    const FanCurveCoefficients curve = fanCurveThrough(Vd, dPd, Vd / design.EvapFanPctFlow, pmax);
    work.EvapFanCurveA = curve.a;
    work.EvapFanCurveB = curve.b;
    work.EvapFanPmax = pmax;
}

void evaporatorAirStep(RunState& run, const DesignData& design, PlantWork& work) {
    const DesignPoint& point = design.Point;
    const double s = run.EvapFanSpd;

    // Air on: the store air. Air off: at the store's humidity, and the dry air alone for the
    // balances.
    const double rhoOn = work.AirOn.RhoAir;
    work.hOn = work.AirOn.hAir;
    work.WOn = run.Wstore;
    const AirProps& off = airOffCoil(run, work);
    run.WeAirOff = off.W;
    // Off.Pw scaled by 100000 gives the vapour's partial pressure in Pa; subtracting it leaves the
    // dry air's share.
    const double rhoOffDry = (101325 - 100000 * off.Pw) / 287 / (run.TeAirOff + ZeroCelsius);

    run.TambLines = (run.TcAirOn + run.Tstore) / 2;
    run.IceBlock = std::max(0.0, run.FrostMass / point.FrostMassMax);
    // Ice narrows the free path between the fins.
    const double open = 1 - run.IceBlock;
    // Dividing by the open fraction squared raises the loss: IceBlock = 0.5 makes K four times the
    // clean-coil value.
    const double K = point.EvapAirLossCoef / (open * open);

    // The operating point uses the air-on density, while the mass flows below use the off-coil
    // densities.
    const FullSpeedPoint full =
        fanOperatingPoint(work.EvapFanCurveA, work.EvapFanCurveB, work.EvapFanPmax, rhoOn, K);
    const double etaFan =
        fanPartSpeedEfficiency(design.EvapFanAeroEffMax, full.V, point.EvapFanVmax, s);
    const double V = s * full.V;
    const double dP = s * s * full.dP;
    run.EvapAirVolFloNow = V;
    // Moist off-coil air mass flow, whereas EvapAirMassOff counts the dry air alone.
    run.EvapAirFlo = off.RhoAir * V;
    run.EvapAirMassOff = rhoOffDry * V;
    // Held to four decimals, as a fixed-point quantity.
    run.EvapFaceVelNow = std::nearbyint(V / point.EvapFaceArea * 10000) / 10000;

    const double shaft = V * dP / etaFan;
    const double load = shaft / point.EvapFanMotorRating;
    run.EvapFanPwr = shaft / fanMotorEfficiency(design.EvapFanMotorEffMax, load);
    if (run.EvapFanPwr >= 0.99 * point.EvapFanPwrMax)
        run.EvapFanSpd = run.EvapFanSpd - 0.05;
}

}  // namespace tarrow

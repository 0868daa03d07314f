/*
 * Computes one running sub-step of the compressor from the saturated refrigerant states E and C
 * held in PlantWork. Suction gas is treated as an ideal gas superheated from saturation. The
 * isentropic discharge gives an exponent k, and the polytropic efficiency turns it into n for the
 * volumetric efficiency and the work. TmotorRise is written at the end and read at the next call,
 * so the motor heat lags by one sub-step.
 */
#include "model/run/compressor.h"

#include <algorithm>
#include <cmath>

#include "model/design/compressor_efficiency.h"
#include "model/run/heat_exchange.h"

namespace tarrow {

void compressorStep(RunState& run, const DesignData& design, const PlantWork& work) {
    const RefrigerantState& E = work.E;
    const RefrigerantState& C = work.C;
    const double RE = work.RE;
    const double RC = C.Rgas / 1000;
    const double TeSat = run.TeSat;
    const double TcSat = run.TcSat;
    const double PeSat = run.PeSat;
    const double PcSat = run.PcSat;

    // The line pressures are not yet set on the first sub-step, so the saturation pressures are
    // used instead.
    if (work.FirstOfRun) {
        run.PcompSuc = PeSat;
        run.PcompDis = PcSat;
    } else {
        run.PcompSuc = run.PsucLineOut;
        run.PcompDis = run.PdisLine;
    }
    double PRatio = run.PcompDis / run.PcompSuc;
    run.CompSpd = speedLag(run.CompSpd, run.CompSpdSet);

    // Suction gas, warmed by the part of the motor losses that it absorbs.
    run.TmotorRise = std::max(0.0, run.TmotorRise);
    const double Tcs = run.TslhxVapOut + run.TmotorRise;
    const double TcsK = Tcs + ZeroCelsius;
    const double TeK = TeSat + ZeroCelsius;
    const double h1 = E.hVap + (Tcs - TeSat) * E.CpVap;
    const double s1 = E.sVap + E.CpVap * std::log(TcsK / TeK) - RE * std::log(run.PcompSuc / PeSat);
    const double rho1 = E.RhoVap * (run.PcompSuc / PeSat) * TeK / TcsK;

    // A ratio at or below 1 would make lnPR zero or negative and divide by zero when k is
    // computed.
    if (PRatio <= 1)
        PRatio = 1.0001;
    run.PRatio = PRatio;

    // Isentropic discharge, then the polytropic exponent that the efficiency implies.
    double T2s = (ZeroCelsius + TcSat) * std::exp((RC / C.CpVap) * std::log(run.PcompDis / PcSat) +
                                                  (s1 - C.sVap) / C.CpVap) -
                 ZeroCelsius;
    if (T2s <= Tcs)
        T2s = Tcs + 1;
    const double lnPR = std::log(PRatio);
    // This follows from T2s/T1 = PR^((k-1)/k), and n then follows from (n-1)/n = (k-1)/(k ×
    // polytropic efficiency).
    const double k = 1 / (1 - std::log((T2s + ZeroCelsius) / TcsK) / lnPR);
    const double n = 1 / (1 - (k - 1) / (k * design.CompPolyEff));
    run.VolEff = volumetricEfficiency(design.CompClearance, PRatio, n);

    const double numComps = std::max(1.0, double(design.Controls.NumComps));
    const double stages = run.StagesOn;
    const double Vsw =
        stages != 0 ? design.CompSweptVol * stages / numComps : double(design.CompSweptVol);
    // Revolutions per minute become a per-second flow: 1450 rpm, density 10, swept volume 0.0001
    // m3 and volumetric efficiency 0.8 give 0.0193 kg/s.
    run.CompRefFlo = run.CompSpd * rho1 * Vsw * run.VolEff / 60;

    const double isenRatio =
        (std::pow(PRatio, (k - 1) / k) - 1) / (std::pow(PRatio, (n - 1) / n) - 1);
    const double h2s = C.hVap + (T2s - TcSat) * C.CpVap;
    run.CompShaftPwr = (h2s - h1) * run.CompRefFlo / design.CompMechEff / isenRatio;

    // Motor load of one running compressor.
    const double rating = design.Point.CompMotorRating;
    // Shaft power is scaled by numComps/stages against the rating. A non-positive shaft power
    // counts as 10% load, and any load is capped at full.
    double load =
        stages != 0 ? (numComps / stages) * run.CompShaftPwr / rating : run.CompShaftPwr / rating;
    if (run.CompShaftPwr <= 0)
        load = 0.1;
    load = std::min(load, 1.0);
    run.CompMotorEff = compressorMotorEfficiency(design.CompMotorEffMax, load);
    run.CompPwr = run.CompShaftPwr / run.CompMotorEff;

    // The whole electric input goes into the gas; without flow there is no gas to heat and the
    // discharge keeps its last temperature.
    if (run.CompRefFlo != 0) {
        const double h2 = h1 + run.CompPwr / run.CompRefFlo;
        run.TdisCalc = TcSat + (h2 - C.hVap) / C.CpVap;
        // The share of the motor loss that goes to suction heats the gas as a temperature rise,
        // which the next call adds at Tcs.
        run.TmotorRise = (run.CompPwr - run.CompShaftPwr) * design.CompHeatToSuction /
                         (E.CpVap * run.CompRefFlo);
    }
    run.CompOvEff = design.CompMechEff * isenRatio * run.CompMotorEff;
}

}  // namespace tarrow

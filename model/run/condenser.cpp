/*
 * Models the condenser for one running sub-step as a condensing zone and a subcooled zone that
 * share the dry volume. Liquid inventory from the flow imbalance sets the zone volumes, and these
 * scale each zone's share of the air flow and the metal capacity. The condensing energy balance
 * yields TcSatNew, and the subcooled zone relaxes the leaving liquid toward a target, yielding
 * TliqCondOutNew. Subcooling and the leaving enthalpy come from the previous TliqCondOut.
 */
#include "model/run/condenser.h"

#include <cmath>

#include "model/run/heat_exchange.h"
#include "model/state/design_point.h"

namespace tarrow {

double condenserAirEffectiveness(const RunState& run, const DesignData& design, double w08) {
    return streamEffectiveness(design.Point.CondUACond * design.CondDryVol * w08,
                               CpAir * run.CondAirFlo);
}

double condenserRestCapacity(const RunState& run, const DesignData& design,
                             const RefrigerantState& C) {
    return C.CpLiq * run.CondMassLiq + C.dUVapdT * run.CondMassVap + design.Point.CondHeatCap;
}

void condenserStep(RunState& run, const DesignData& design, PlantWork& work) {
    const RefrigerantState& C = work.C;
    const DesignPoint& point = design.Point;
    const double m = run.EvapRefFlo;
    const double mT = run.TEVRefFlo;
    const double TcSat = run.TcSat;
    const double TcAirOn = run.TcAirOn;
    const double airFlo = run.CondAirFlo;
    const double dryVol = design.CondDryVol;
    const bool receiver = design.ReceiverFitted == 1;

    // The pressure drop follows the mean of the flows in and out.
    const double mMean = (mT + m) / 2;
    // The pressure drop grows with the square of the mean flow and is split half above and half
    // below PcSat.
    const double dPc = mMean * mMean * point.RefDPCoef[RefDPCondenser] / work.rhoC;
    run.PcondIn = run.PcSat + dPc / 2;
    run.PcondOut = run.PcSat - dPc / 2;

    // Liquid held back in the condenser grows when the compressor delivers more than the valve
    // passes; with a receiver the condenser drains completely.
    if (!work.FirstOfRun) {
        if (receiver) {
            run.CondMassLiq = 0;
            run.CondVolSub = 0;
            run.CondVolCond = dryVol;
            run.CondMassVap = C.RhoVap * dryVol;
        } else {
            run.CondMassLiq -= SubStep * (mT - m);
            // A small positive mass keeps Csub, which divides below, above zero.
            if (run.CondMassLiq < 0)
                run.CondMassLiq = 0.001;
            run.CondVolSub = run.CondMassLiq / C.RhoLiq;
            run.CondVolCond = dryVol - run.CondVolSub;
            run.CondMassVap = C.RhoVap * (dryVol - run.CondVolSub);
        }
        if (run.CondVolCond > dryVol)
            run.CondVolCond = dryVol;
    }

    // Condensing zone.
    const double condShare = run.CondVolCond / dryVol;
    const double epsC = condenserAirEffectiveness(run, design, work.w08);
    const double Qc1 = epsC * CpAir * airFlo * condShare * (TcSat - TcAirOn);
    const double Cc = C.dUVapdT * run.CondMassVap + point.CondHeatCap * condShare;
    // Enthalpy enters at hCondIn with m and leaves as liquid at hLiq with mT; the net, less the
    // heat given to the air, is divided by the zone's capacity.
    work.TcSatNew = TcSat + SubStep * (work.hCondIn * m - C.hLiq * mT - Qc1) / Cc;

    // Subcooled zone.
    double Qsub = 0;
    if (mT == 0) {
        work.TliqCondOutNew = TcSat;
    } else if (receiver) {
        work.TliqCondOutNew = work.TcSatNew;
        run.TliqCondOut = TcSat;
    } else {
        const double subShare = run.CondVolSub / dryVol;
        const double Cas = CpAir * subShare * airFlo;
        const double Cl = C.CpLiq * mT;
        double epsSub;
        double Cact;
        // The smaller capacity rate limits the heat: the air-limited case, the liquid-limited case
        // with an exponential, or 1/(1+NTU) when the two rates match.
        if (Cas < Cl) {
            epsSub = streamEffectiveness(point.CondUASub * dryVol * work.w08, CpAir * airFlo);
            Cact = Cas;
        } else if (Cas > Cl) {
            epsSub = 1 - std::exp(-point.CondUASub * run.CondVolSub * work.w08 / Cl);
            Cact = Cl;
        } else {
            epsSub = 1 / (1 + point.CondUASub * run.CondVolSub * work.w08 / Cl);
            Cact = Cl;
        }
        if (epsSub >= 1)
            epsSub = 0.95;
        Qsub = epsSub * Cact * (TcSat - TcAirOn);
        const double Csub = C.CpLiq * run.CondMassLiq + point.CondHeatCap * subShare;
        // The outlet liquid approaches Tinf exponentially: TcSat 40, Qsub 0.5 and Cl 0.1 give a
        // Tinf of 35.
        const double Tinf = TcSat - Qsub / Cl;
        work.TliqCondOutNew = std::exp(-SubStep * Cl / Csub) * (run.TliqCondOut - Tinf) + Tinf;
    }
    work.TliqCondOutNewSet = true;

    // This uses the liquid temperature from before this step's update. With a receiver that
    // temperature was just set to TcSat, so the subcooling is zero.
    run.SubcoolNow = TcSat - run.TliqCondOut;
    run.hLiqCondOut = C.hLiq - run.SubcoolNow * C.CpLiq;
    run.Qcond = Qsub + Qc1;
}

}  // namespace tarrow

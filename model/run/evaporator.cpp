/*
 * Models the evaporator during one running sub-step, in an order each function relies on.
 * evaporatorChargeStep sets the liquid and vapour held, the zone volumes, work.cpE, work.hSatE and
 * run.EvapEffAir. twoPhaseZoneStep uses these to set work.Q2ph and work.TeSatNew, and
 * superheatZoneStep reads both to set the suction superheat, the air-off temperature and the COP.
 * frostWhileRunningStep splits the water the air gives up into condensate, frost or melt.
 * Moist-air properties are cached in PlantWork, keyed by the temperature they were computed at.
 */
#include "model/run/evaporator.h"

#include <algorithm>
#include <cmath>

#include "model/run/heat_exchange.h"

namespace tarrow {

double evaporatorChargeCapacity(const RunState& run, const RefrigerantState& E) {
    // Per kg, the charge changes its internal energy by x dUVap/dT + (1 - x) dULiq/dT for vapour
    // fraction x; multiplying by the mass held gives kJ/K.
    return ((E.dUVapdT - E.dULiqdT) * run.EvapVapFrac + E.dULiqdT) * run.EvapRefMass;
}

const AirProps& saturatedAirAtCoil(const RunState& run, PlantWork& work) {
    if (!(work.SatETemp == run.TeSat)) {
        work.SatE = MoistAirProps(run.TeSat, 1);
        work.SatETemp = run.TeSat;
    }
    return work.SatE;
}

const AirProps& airOffCoil(const RunState& run, PlantWork& work) {
    if (!(work.AirOffTemp == run.TeAirOff)) {
        work.AirOff = MoistAirProps(run.TeAirOff, run.RHstore);
        work.AirOffTemp = run.TeAirOff;
    }
    return work.AirOff;
}

double frostMeltRate(const RunState& run, const DesignData& design, const PlantWork& work) {
    // The coil UA is scaled by work.v08 over work.EvapFaceVel08, so with v08 at 0 the rate is 0.
    const double rate = design.Point.EvapUA * (work.v08 / work.EvapFaceVel08) *
                        ((run.TeAirOff + run.TevapAirOn) / 2) / LatentHeatFusion;
    // Air below 0 degC melts nothing; it cannot make ice grow either (frost forms only from
    // the water the air gives up).
    return std::max(rate, 0.0);
}

void evaporatorChargeStep(RunState& run, const DesignData& design, PlantWork& work) {
    const RefrigerantState& E = work.E;
    const double dryVol = design.EvapDryVol;
    // On the first sub-step of a run, the two-phase volume is taken as full of liquid and the
    // air's specific heat starts at the dry value.
    if (work.FirstOfRun) {
        run.EvapLiqMass = E.RhoLiq * run.EvapVol2ph;
        work.cpE = CpAir;
    } else {
        // Afterwards the liquid mass integrates valve inflow minus compressor outflow, and its
        // volume fills the two-phase zone up to the whole coil volume. Example: 1.2 kg at 1200
        // kg/m3 is 0.001 m3; with dryVol 0.0008 the zone is 0.0008 and the superheat zone is 0.
        run.EvapLiqMass += SubStep * (run.TEVRefFlo - run.EvapRefFlo);
        run.EvapVol2ph = std::min(run.EvapLiqMass / E.RhoLiq, dryVol);
        run.EvapVolSh = dryVol - run.EvapVol2ph;
    }
    run.EvapVapMass = E.RhoVap * (dryVol - run.EvapVol2ph);
    if (run.EvapVolSh < 0)
        run.EvapVolSh = design.Point.EvapShFactor;
    run.EvapVapFrac = run.EvapVapMass / (run.EvapVapMass + run.EvapLiqMass);
    run.EvapRefMass = run.EvapVapMass + run.EvapLiqMass;
    if (!work.FirstOfRun) {
        // Effective specific heat of the air cooled toward saturation at the coil temperature:
        // the enthalpy difference includes the water condensed.
        work.hSatE = saturatedAirAtCoil(run, work).hAir;
        const double dT = run.Tstore - run.TeSat;
        // Example: hOn 30 kJ/kg, hSatE 10 kJ/kg and dT 10 K give 2.0 kJ/(kg K); with dT 0 or a
        // smaller ratio, the dry value 1.005 holds.
        work.cpE = std::max(dT != 0 ? (work.hOn - work.hSatE) / dT : 0.0, CpAir);
    }
    run.EvapEffAir = streamEffectiveness(design.Point.EvapUA2ph * dryVol * work.v08,
                                         work.cpE * run.EvapAirMassOff);
}

void twoPhaseZoneStep(RunState& run, const DesignData& design, PlantWork& work) {
    const RefrigerantState& E = work.E;
    const double Tstore = run.Tstore;
    const double TeSat = run.TeSat;
    const double share = run.EvapVol2ph / design.EvapDryVol;
    const double hOn2 = 1.005 * Tstore + work.WOn * (2501 + 1.83 * Tstore);
    const double hOff2 = 1.005 * run.TairOff2ph + run.WeAirOff * (2501 + 1.83 * run.TairOff2ph);
    work.Q2ph = (hOn2 - hOff2) * run.EvapAirMassOff * share;
    const double Ce = evaporatorChargeCapacity(run, E) + design.Point.EvapHeatCap * share;
    // Energy balance of the two-phase zone: the air's duty less the refrigerant's enthalpy gain
    // (vapour leaving at hVap, mixture entering at hEvapIn), over the zone's charge and metal
    // capacity.
    const double dTe =
        SubStep * (work.Q2ph - (E.hVap * run.EvapRefFlo - run.hEvapIn * run.TEVRefFlo)) / Ce;
    // This is updated after Q2ph, so the duty above used the previous sub-step's air-off
    // temperature.
    run.TairOff2ph = Tstore - (Tstore - TeSat) * run.EvapEffAir;
    // Example: TeSat -10 and dTe -0.5 give TeSatNew -10.1.
    work.TeSatNew = std::clamp(TeSat + dTe, TeSat - 0.1, TeSat + 0.1);
    // The coil cannot be warmer than the air that warms it.
    if (TeSat > Tstore)
        run.TeSat = Tstore;
}

void superheatZoneStep(RunState& run, const DesignData& design, PlantWork& work) {
    const RefrigerantState& E = work.E;
    const DesignPoint& point = design.Point;
    const double dryVol = design.EvapDryVol;
    const double Tstore = run.Tstore;
    const double TeSat = run.TeSat;
    const double m = run.EvapRefFlo;
    const double airMass = run.EvapAirMassOff;
    const double shShare = run.EvapVolSh / dryVol;
    const double Cr = E.CpVap * m;
    const double Ca = work.cpE * shShare * airMass;

    double Qsh;
    double Tsh;
    if (work.FirstOfRun) {
        // The zone starts from its steady state; the superheat carried on starts from 0.
        const double eps = streamEffectiveness(point.EvapUASh * dryVol * work.v08, Cr);
        run.SuperheatNow = (Tstore - TeSat) * eps;
        Qsh = run.SuperheatNow * Cr;
        Tsh = Tstore;
        work.SuperheatNowNew = 0;
    } else {
        double eps = 0;
        // The stream with the smaller capacity rate sets the effectiveness, either the refrigerant
        // (Cr) or the air (Ca); with equal rates, the finite form 1/(1 + NTU) is used.
        if (Cr < Ca)
            eps = streamEffectiveness(point.EvapUASh * run.EvapVolSh * work.v08, Cr);
        else if (Cr > Ca)
            eps = streamEffectiveness(point.EvapUASh * dryVol * work.v08, work.cpE * airMass);
        else if (Cr > 0)
            eps = 1 / (1 + point.EvapUASh * run.EvapVolSh * work.v08 / Cr);
        // When the capacity rates are equal, the previous sub-step's Qsh is kept.
        if (Ca < Cr)
            Qsh = (work.hOn - work.hSatE) * eps * shShare * airMass;
        else if (Ca > Cr)
            Qsh = (Tstore - TeSat) * eps * Cr;
        else
            Qsh = work.Qsh;
        double TsucNext = TeSat;
        if (run.EvapVolSh != 0) {
            const double capacity = work.CvE * run.EvapVapMass + point.EvapHeatCap * shShare;
            const double dTs =
                std::clamp(SubStep * (Qsh - (work.hEvapOut - E.hVap) * m) / capacity, -0.1, 0.1);
            // Example: Tsuc -5, TeSat -10 and dTs 0.1 give -4.9, below the cap of 0.
            TsucNext = std::min(work.Tsuc + dTs, TeSat + 10);
        }
        work.SuperheatNowNew = TsucNext - work.TeSatNew;
        const double airCapacity = airMass * shShare * work.cpE;
        if (run.EvapVolSh == 0)
            Tsh = run.TairOff2ph;
        else
            Tsh = airCapacity > 0 ? Tstore - Qsh / airCapacity : Tstore;
    }
    work.Qsh = Qsh;
    work.SuperheatNowNewSet = true;

    // The air-off temperature mixes the two zones by volume share: 0.2 at 2 degC and 0.8 at -5
    // degC give -3.6 degC.
    run.TeAirOff = Tsh * shShare + run.TairOff2ph * (run.EvapVol2ph / dryVol);
    work.QevapNew = work.Q2ph + Qsh;
    const double compPwr = run.CompPwr;
    const double cop = compPwr > 0 ? work.QevapNew / compPwr : 0.0;
    run.COP = std::max(cop, 0.0);
    const double plantPwr = run.CondFanPwr + run.EvapFanPwr + compPwr;
    run.COSP = plantPwr > 0 ? work.QevapNew / plantPwr : 0.0;
}

void frostWhileRunningStep(RunState& run, const DesignData& design, PlantWork& work) {
    const double WOn = work.WOn;
    // Capping at WOn keeps the air-off humidity from exceeding the air-on humidity.
    const double WsatE = std::min(saturatedAirAtCoil(run, work).W, WOn);
    run.WeAirOff = WOn - (WOn - WsatE) * run.EvapEffAir;
    const double removal = (run.Wstore - run.WeAirOff) * run.EvapAirMassOff;
    const double TeSat = run.TeSat;
    if (run.FrostMass <= 0 && TeSat >= 0) {
        // A wet coil: the water runs off as condensate.
        run.CondensFlo = removal;
        run.FrostRate = 0;
        work.Qfrost = 0;
        run.MeltRate = 0;
    }
    if (run.FrostMass > 0 && TeSat >= 0) {
        run.MeltRate = frostMeltRate(run, design, work);
        run.CondensFlo = run.MeltRate;
        run.FrostRate = 0;
    }
    // Below 0 degC all the water given up freezes on the coil, and Qfrost carries its latent heat.
    if (TeSat < 0) {
        run.FrostRate = removal;
        run.MeltRate = 0;
        run.CondensFlo = 0.0;
        work.Qmelt = 0;
        work.Qfrost = LatentHeatFusion * run.FrostRate;
    }
}

}  // namespace tarrow

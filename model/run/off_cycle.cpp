/*
 * Advances the plant by one sub-step with the compressor stopped. The evaporator's saturation
 * temperature relaxes toward the store air, through the fan or natural convection, with the latent
 * heat of frost forming or melting. The condenser's saturation temperature relaxes toward its
 * air-on temperature. resetCompressorSide then sets the flows and line temperatures of a stopped
 * compressor. The next values go to work.TeSatNew and work.TcSatNew, from work.AirOn, work.E and
 * work.C as they stand.
 */
#include "model/run/off_cycle.h"

#include <cmath>

#include "model/run/condenser.h"
#include "model/run/evaporator.h"
#include "model/run/heat_exchange.h"

namespace tarrow {

void resetCompressorSide(RunState& run, PlantWork& work) {
    work.TEVRefFloNew = 0;
    run.SubcoolNow = 0;
    work.TsucLineOutNowNew = work.TeSatNew;
    run.TsucLineIn = work.TeSatNew;
    run.TslhxLiqOut = work.TcSatNew;
    work.TtevInNew = work.TcSatNew;
    work.TcondInNew = work.TcSatNew;
    run.Qslhx = 0.0;
    run.CompShaftPwr = 0;
    run.PRatio = run.PcSat / run.PeSat;
}

void offCycleStep(RunState& run, const DesignData& design, PlantWork& work) {
    const DesignPoint& point = design.Point;
    const RefrigerantState& C = work.C;
    run.CondFanSpd = run.CondFanOn == 0 ? 0.0 : run.CondFanSpdSet;
    if (!run.CompOvEff.isEmpty())
        run.CompOvEff.clear();
    run.CompSpd = 0.0;
    run.COP = 0.0;
    run.COSP = 0.0;
    work.QevapNew = 0;
    run.CompPwr = 0.0;

    // The off-cycle coil capacity is the full metal capacity, not a zone share, plus the frost on
    // the coil.
    const double Ce0 =
        evaporatorChargeCapacity(run, work.E) + point.EvapHeatCap + FrostCp * run.FrostMass;
    const double Tstore = run.Tstore;
    const double TeSat = run.TeSat;
    run.TevapAirOn = Tstore;
    work.hOn = work.AirOn.hAir;
    work.WOn = work.AirOn.W;
    const double hOff = airOffCoil(run, work).hAir;

    if (run.FrostMass > 0 && TeSat >= 0) {
        run.FrostRate = 0;
        run.MeltRate = frostMeltRate(run, design, work);
        work.Qmelt = LatentHeatFusion * run.MeltRate;
        work.Qfrost = 0;
    }
    if (TeSat < 0) {
        run.FrostRate = (run.Wstore - run.WeAirOff) * run.EvapAirMassOff;
        run.MeltRate = 0;
        work.Qmelt = 0;
        work.Qfrost = LatentHeatFusion * run.FrostRate;
    }
    if (run.FrostMass <= 0 && TeSat >= 0)
        run.MeltRate = 0;
    // A frost mass at or below 0 is set to 0 and stops melting.
    if (run.FrostMass <= 0) {
        run.FrostMass = 0;
        run.MeltRate = 0;
    }

    if (design.Controls.EvapFanWhenThermoOff == 1) {
        run.EvapFanSpd = run.EvapFanSpdSet;
        // The off-cycle effectiveness uses dry air's 1.005 kJ/(kg K), not the wet-coil value of a
        // running sub-step.
        run.EvapEffAir = streamEffectiveness(point.EvapUA2ph * design.EvapDryVol * work.v08,
                                             1.005 * run.EvapAirMassOff);
        // Melting frost draws its latent heat from the coil; forming frost gives it up.
        work.TeSatNew =
            TeSat +
            SubStep * (-work.Qmelt + work.Qfrost + (work.hOn - hOff) * run.EvapAirMassOff) / Ce0;
        run.TeAirOff = Tstore - (Tstore - work.TeSatNew) * run.EvapEffAir;
    } else {
        run.EvapFanSpd = 0.0;
        run.EvapFanPwr = 0.0;
        run.EvapFaceVelNow = 0.0;
        work.v08 = 0;
        run.EvapEffAir = 0;
        // Exact decay toward the store air through CoilNaturalUA: with Ce0 at 10 kJ/K, each
        // sub-step closes 1 - exp(-0.01), about 1 %, of the gap.
        work.TeSatNew = Tstore + std::exp(-SubStep * CoilNaturalUA / Ce0) * (TeSat - Tstore);
    }

    run.PcompSuc = run.PeSat;
    run.PcompDis = run.PcSat;
    const double TcSat = run.TcSat;
    const double TcAirOn = run.TcAirOn;
    if (run.CondFanOn == 0) {
        const double Ccond = condenserRestCapacity(run, design, C);
        // With its fan stopped, the condenser decays toward its air-on temperature through the
        // small natural conductance.
        work.TcSatNew = TcAirOn + std::exp(-SubStep * CondNaturalUAOff / Ccond) * (TcSat - TcAirOn);
        run.Qcond = 0.0;
    } else {
        const double eps = condenserAirEffectiveness(run, design, work.w08);
        const double airRate = eps * CpAir * run.CondAirFlo;
        const double capacity = C.CpLiq * run.CondMassLiq + point.CondHeatCap;
        work.TcSatNew = TcAirOn + std::exp(-SubStep * airRate / capacity) * (TcSat - TcAirOn);
        // The heat rejected uses the condenser temperature at the start of the sub-step.
        run.Qcond = airRate * (TcSat - TcAirOn);
    }
    resetCompressorSide(run, work);
}

}  // namespace tarrow

/*
 * Advances one defrost sub-step. It zeroes the compressor, condenser-fan and cooling outputs, lets
 * the condenser saturation temperature decay toward its entering air, and heats the evaporator
 * coil either through the air stream or directly. The evaporator fan speed at entry chooses which.
 * The frost mass decides the leaving humidity and whether the heater draws power.
 */
#include "model/run/coil_defrost.h"

#include <algorithm>
#include <cmath>

#include "model/run/condenser.h"
#include "model/run/evaporator.h"
#include "model/run/heat_exchange.h"
#include "model/run/off_cycle.h"

namespace tarrow {

void coilDefrostStep(RunState& run, const DesignData& design, PlantWork& work) {
    const DesignPoint& point = design.Point;
    const double heaterKW = design.Controls.DefrostHeaterKW;
    run.COP = 0.0;
    run.COSP = 0.0;
    work.QevapNew = 0;
    run.Qcond = 0.0;
    run.CompPwr = 0.0;
    run.CondFanSpd = 0.0;
    run.CompSpd = 0.0;
    run.FrostRate = 0;

    const double TcSat = run.TcSat;
    const double TcAirOn = run.TcAirOn;
    const double Ccond = condenserRestCapacity(run, design, work.C);
    // This is the exact first-order decay over one sub-step: with an exponent of 0.1, TcSat 30 and
    // TcAirOn 20, the new value is 20 + 0.905 × 10 = 29.05.
    work.TcSatNew = TcAirOn + std::exp(-SubStep * CondNaturalUADefrost / Ccond) * (TcSat - TcAirOn);

    const bool fanRunning = run.EvapFanSpd > 0;
    if (fanRunning)
        run.EvapEffAir = streamEffectiveness(point.EvapUA2ph * design.EvapDryVol * work.v08,
                                             1.005 * run.EvapAirMassOff);
    // On a bare coil the leaving humidity moves from the entering value toward saturation at the
    // coil by the air effectiveness, which keeps its last value while the fan is stopped.
    if (run.FrostMass <= 0) {
        const double WsatE = saturatedAirAtCoil(run, work).W;
        run.WeAirOff = work.WOn - (work.WOn - WsatE) * run.EvapEffAir;
    }
    if (run.FrostMass > 0) {
        run.WeAirOff = MoistAirProps(run.TeAirOff, 1).W;
        run.DefrostPwr = heaterKW;
    }

    const double TeSat = run.TeSat;
    const double Tstore = run.Tstore;
    const double Ce1 = evaporatorChargeCapacity(run, work.E) + point.EvapHeatCap;
    if (fanRunning) {
        run.MeltRate = run.FrostMass > 0 ? frostMeltRate(run, design, work) : 0.0;
        work.Qmelt = LatentHeatFusion * run.MeltRate;
        const double Ce0 = Ce1 + FrostCp * run.FrostMass;
        // The heater's whole output warms the entering air: 5 kW into 1 kg/s raises it by about
        // 4.98 K.
        run.TevapAirOn = Tstore + run.DefrostPwr / run.EvapAirMassOff / 1.005;
        const AirProps on = MoistAirProps(run.TevapAirOn, run.RHstore);
        work.hOn = on.hAir;
        work.WOn = on.W;
        const double hOff = airOffCoil(run, work).hAir;
        work.TeSatNew = TeSat + SubStep * (work.hOn - hOff) * run.EvapAirMassOff / Ce0;
        run.TeAirOff = run.TevapAirOn - (run.TevapAirOn - work.TeSatNew) * run.EvapEffAir;
    } else {
        // With the fan stopped, all of the heater power goes into melting while frost remains.
        run.MeltRate = run.FrostMass > 0 ? heaterKW / LatentHeatFusion : 0.0;
        run.IceBlock = std::max(0.0, run.FrostMass / point.FrostMassMax);
        run.EvapFanPwr = 0.0;
        run.TevapAirOn = Tstore;
        run.TeAirOff = Tstore;
        run.GainCoil = (TeSat - Tstore) * CoilNaturalUA;
        if (TeSat <= 0)
            work.Qc = run.DefrostPwr - run.GainCoil;
        else if (run.IceBlock <= 0)
            work.Qc = -run.GainCoil;
        // Otherwise (ice left on a coil above 0 degC) the net heat stays as it was.
        work.TeSatNew = TeSat + SubStep * work.Qc / Ce1;
    }
    resetCompressorSide(run, work);
}

}  // namespace tarrow

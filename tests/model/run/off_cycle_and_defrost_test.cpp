// The compressor-off sub-steps: the thermostat's off-cycle and a defrost.
#include <gtest/gtest.h>

#include <cmath>

#include "model/run/coil_defrost.h"
#include "model/run/evaporator.h"
#include "model/run/off_cycle.h"
#include "plant_test_support.h"

namespace tarrow {
namespace {

using test::handSetPlant;
using test::r404a;

// A hand-set plant with the compressor stopped. Properties are taken at the run's own saturation
// temperatures and store air, and the new saturation temperatures start equal to the current ones.
struct StoppedPlant {
    ModelState state = handSetPlant();
    PlantWork work;

    StoppedPlant() {
        const RunState& run = state.Run;
        work.E = r404a(run.TeSat);
        work.C = r404a(run.TcSat);
        work.AirOn = MoistAirProps(run.Tstore, run.RHstore);
        work.v08 = std::pow(2.0, 0.8);
        // This is 3 to the power 0.8, the velocity factor in the condenser's fan-on effectiveness.
        work.w08 = std::pow(3.0, 0.8);
        work.EvapFaceVel08 = std::pow(2.0, 0.8);
        work.TeSatNew = run.TeSat;
        work.TcSatNew = run.TcSat;
    }

    // The coil's heat capacity is the refrigerant charge's plus the design's evaporator capacity;
    // the expectations divide each sub-step's heat by it.
    double coilCapacity() const {
        return evaporatorChargeCapacity(state.Run, work.E) + state.Design.Point.EvapHeatCap;
    }
};

// With the air leaving at the store air's state the air brings no heat: what is left is the
// latent heat of the frost.
TEST(OffCycle, MeltingFrostCoolsTheCoilAndFormingFrostWarmsIt) {
    StoppedPlant melt;
    RunState& m = melt.state.Run;
    m.Tstore = 5.0;
    m.TevapAirOn = 5;
    m.TeAirOff = 5.0;
    m.TeSat = 1.0;
    // Frost on a coil at 1 degC melts. With air on and off at 5 degC the air brings no heat, so
    // only the melt's latent heat cools the coil.
    m.FrostMass = 4;
    melt.work.E = r404a(1);
    melt.work.AirOn = MoistAirProps(5, m.RHstore);
    offCycleStep(m, melt.state.Design, melt.work);
    EXPECT_GT(m.MeltRate, 0);
    EXPECT_EQ(m.FrostRate, 0);
    // Each unit of frost adds 2.07 to the capacity.
    const double Ce0 = melt.coilCapacity() + 2.07 * 4;
    EXPECT_NEAR(melt.work.TeSatNew, 1 - 0.1 * 333.5 * m.MeltRate / Ce0, 1e-12);

    StoppedPlant form;
    RunState& f = form.state.Run;
    // The store air is moister than the air leaving, so 0.0006 times 0.9 freezes out, and its
    // latent heat warms the -12 degC coil.
    f.TeAirOff = -10.0;  // the store air's temperature
    f.Wstore = 0.0018;   // moister than the air leaving the coil
    f.WeAirOff = 0.0012;
    offCycleStep(f, form.state.Design, form.work);
    EXPECT_NEAR(f.FrostRate, 0.0006 * 0.9, 1e-15);
    EXPECT_EQ(f.MeltRate, 0);
    const double Ce0f = form.coilCapacity();
    EXPECT_NEAR(form.work.TeSatNew, -12 + 0.1 * 333.5 * f.FrostRate / Ce0f, 1e-12);
    // The air leaving is recomputed from the new coil temperature and the effectiveness.
    EXPECT_NEAR(f.TeAirOff, -10 - (-10 - form.work.TeSatNew) * f.EvapEffAir, 1e-12);
}

TEST(OffCycle, CoilWithItsFanStoppedRelaxesThroughNaturalConvection) {
    StoppedPlant p;
    // With the fan off during the off-cycle, speed, power, face velocity and effectiveness are all
    // 0. The coil decays exponentially from -12 toward the -10 store air over 0.1 s.
    p.state.Design.Controls.EvapFanWhenThermoOff = 0.0;
    RunState& run = p.state.Run;
    offCycleStep(run, p.state.Design, p.work);
    EXPECT_EQ(run.EvapFanSpd, 0);
    EXPECT_EQ(run.EvapFanPwr, 0);
    EXPECT_EQ(run.EvapFaceVelNow, 0);
    EXPECT_EQ(run.EvapEffAir, 0);
    EXPECT_NEAR(p.work.TeSatNew, -10 + std::exp(-0.1 / p.coilCapacity()) * (-12 + 10), 1e-12);
}

TEST(OffCycle, CondenserDriftsTowardTheOutdoorAir) {
    StoppedPlant off;
    RunState& run = off.state.Run;
    run.CondFanOn = 0.0;
    offCycleStep(run, off.state.Design, off.work);
    const RefrigerantState& C = off.work.C;
    // With no liquid, the capacity is the vapour's dU/dT times 3 plus 32. The condenser decays
    // from 3 K above the 25 degC outdoor air, and no heat is counted in Qcond.
    const double Ccond = C.CpLiq * 0 + C.dUVapdT * 3 + 32;
    EXPECT_NEAR(off.work.TcSatNew, 25 + std::exp(-0.1 * 0.1 / Ccond) * 3, 1e-12);
    EXPECT_EQ(run.Qcond, 0);
    EXPECT_EQ(run.CondFanSpd, 0);

    StoppedPlant fan;
    // With the fan still turning, the condenser gives eps*1.005*1.2*3 to the air, the same
    // conductance drives the decay, and fan speed follows its 0.8 setting.
    fan.state.Run.CondAirFlo = 1.2;
    fan.state.Run.CondFanSpdSet = 0.8;
    offCycleStep(fan.state.Run, fan.state.Design, fan.work);
    const double eps = 1 - std::exp(-60 * 0.03 * fan.work.w08 / (1.005 * 1.2));
    EXPECT_NEAR(fan.state.Run.Qcond, eps * 1.005 * 1.2 * 3, 1e-12);
    EXPECT_NEAR(fan.work.TcSatNew, 25 + std::exp(-0.1 * eps * 1.005 * 1.2 / 32) * 3, 1e-12);
    EXPECT_EQ(fan.state.Run.CondFanSpd, 0.8);
}

TEST(OffCycle, CompressorSideStandsStill) {
    StoppedPlant p;
    RunState& run = p.state.Run;
    // These values are left from running. The stopped step clears them, empties the efficiency,
    // and ties the line temperatures to the new saturation temperatures.
    run.CompPwr = 4.0;
    run.CompSpd = 1400.0;
    run.CompOvEff = 0.6;
    run.SubcoolNow = 4;
    run.Qslhx = 0.5;
    run.PeSat = 300.0;
    run.PcSat = 1300;
    offCycleStep(run, p.state.Design, p.work);
    EXPECT_EQ(run.CompPwr, 0);
    EXPECT_EQ(run.CompSpd, 0);
    EXPECT_TRUE(run.CompOvEff.isEmpty());
    EXPECT_EQ(run.COP, 0);
    EXPECT_EQ(run.COSP, 0);
    EXPECT_EQ(p.work.QevapNew, 0);
    EXPECT_EQ(p.work.TEVRefFloNew, 0);
    EXPECT_EQ(run.SubcoolNow, 0);
    EXPECT_EQ(run.Qslhx, 0);
    EXPECT_EQ(run.CompShaftPwr, 0);
    EXPECT_EQ(run.PRatio, 1300.0 / 300.0);
    EXPECT_EQ(run.PcompSuc, 300);
    EXPECT_EQ(run.PcompDis, 1300);
    EXPECT_EQ(p.work.TsucLineOutNowNew, p.work.TeSatNew);
    EXPECT_EQ(run.TsucLineIn, p.work.TeSatNew);
    EXPECT_EQ(run.TslhxLiqOut, p.work.TcSatNew);
    EXPECT_EQ(p.work.TtevInNew, p.work.TcSatNew);
    EXPECT_EQ(p.work.TcondInNew, p.work.TcSatNew);
}

TEST(CoilDefrost, FanStoppedHeaterWarmsAFrostedCoilLessWhatItGivesTheStore) {
    StoppedPlant p;
    p.state.Design.Controls.DefrostFanPct = 0.0;
    RunState& run = p.state.Run;
    run.DefrostOn = 1.0;
    run.EvapFanSpd = 0.0;
    run.FrostMass = 10;
    run.DefrostPwr = 2.0;
    coilDefrostStep(run, p.state.Design, p.work);
    // GainCoil is TeSat minus Tstore, here -2. The coil therefore gains 2 from the store on top of
    // the heater's 2.
    EXPECT_DOUBLE_EQ(run.GainCoil, -12 + 10);
    EXPECT_NEAR(p.work.TeSatNew, -12 + 0.1 * (2 + 2) / p.coilCapacity(), 1e-12);
    // Melting takes the heater power over 333.5, and IceBlock is the frost mass divided by 56.
    EXPECT_DOUBLE_EQ(run.MeltRate, 2 / 333.5);
    EXPECT_DOUBLE_EQ(run.IceBlock, 10 / 56.0);
    EXPECT_EQ(run.TeAirOff, -10);
    EXPECT_EQ(run.EvapFanPwr, 0);
    EXPECT_EQ(run.Qcond, 0);
    EXPECT_EQ(run.CondFanSpd, 0);
    const double Ccond = p.work.C.dUVapdT * 3 + 32;
    EXPECT_NEAR(p.work.TcSatNew, 25 + std::exp(-0.1 / Ccond) * 3, 1e-12);
}

TEST(CoilDefrost, FanStoppedCoilAboveFreezingKeepsItsNetHeatWhileIceIsLeft) {
    StoppedPlant p;
    RunState& run = p.state.Run;
    run.DefrostOn = 1.0;
    run.EvapFanSpd = 0.0;
    run.Tstore = -10.0;
    run.TeSat = 2.0;
    run.FrostMass = 5;
    p.work.E = r404a(2);
    // While ice is left, the coil above freezing keeps this earlier net heat and warms by 0.1*1.5
    // over its capacity.
    p.work.Qc = 1.5;  // from an earlier sub-step of this step
    coilDefrostStep(run, p.state.Design, p.work);
    EXPECT_NEAR(p.work.TeSatNew, 2 + 0.1 * 1.5 / p.coilCapacity(), 1e-12);

    // A clean coil above freezing only loses heat to the store.
    run.FrostMass = 0;
    // A clean coil at 2 degC loses the 12 K difference to the -10 degC store, and nothing melts.
    coilDefrostStep(run, p.state.Design, p.work);
    EXPECT_NEAR(p.work.TeSatNew, 2 - 0.1 * 12 / p.coilCapacity(), 1e-12);
    EXPECT_EQ(run.MeltRate, 0);
}

TEST(CoilDefrost, FanRunningHeaterWarmsTheAirEnteringTheCoil) {
    StoppedPlant p;
    RunState& run = p.state.Run;
    run.DefrostOn = 1.0;
    run.FrostMass = 3;
    // The heater starts off, and frost on the coil switches it to 2. With the fan running, that
    // heat raises the entering air by 2/0.9/1.005 K, so GainCoil is 0.
    run.DefrostPwr = 0.0;
    coilDefrostStep(run, p.state.Design, p.work);
    EXPECT_EQ(run.DefrostPwr, 2);  // frost on the coil switches the heater on
    EXPECT_DOUBLE_EQ(run.TevapAirOn, -10 + 2 / 0.9 / 1.005);
    EXPECT_GT(p.work.TeSatNew, -12);
    EXPECT_NEAR(run.TeAirOff, run.TevapAirOn - (run.TevapAirOn - p.work.TeSatNew) * run.EvapEffAir,
                1e-12);
    EXPECT_EQ(run.GainCoil, 0);
}

}  // namespace
}  // namespace tarrow

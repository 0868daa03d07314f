/*
 * Checks CalcDesignPoint, which sizes a refrigeration plant from a ModelState and fills its
 * DesignData and DesignPoint, and designResults, which turns that data into the floored numbers
 * the design screen shows. Most tests start from defaultDesignState, change a few inputs, run the
 * calculation, and then check either balances that must hold between the stored values or the
 * exact message the calculation stops with. catalogueDesign sets up the state the design screen
 * leaves after copying calibrated compressor, evaporator or condenser ratings, which turns the
 * duty or a saturation temperature from an input into a result. Several stop tests require the
 * design and the run to stay as they were, which expectUnchanged checks value by value through the
 * list that designPointValues returns.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/design/catalogue_compressor.h"
#include "model/design/catalogue_condenser.h"
#include "model/design/catalogue_evaporator.h"
#include "model/design/design_point_calc.h"
#include "model/design/design_results.h"
#include "model/state/number_text.h"
#include "tests/model/default_design.h"

namespace tarrow {

// Parametrised tests show the refrigerant by its name.
void PrintTo(RefrigerantId id, std::ostream* out) {
    *out << refrigerantName(id);
}

namespace {

using test::defaultDesignState;

// Specific heat of air, 1.005 kJ/(kg K), used in every air-side heat balance below.
constexpr double kCpAir = 1.005;

// Density of dry air as an ideal gas at standard atmospheric pressure: 101325 Pa over the gas
// constant 287 J/(kg K), divided by the absolute temperature for T in degC. At 25 degC this gives
// 353.05 / 298.15 = 1.184 kg/m3.
double airDensity(double T) {
    return (101325.0 / 287.0) / (T + 273.15);
}

// Every number the design point stores.
std::vector<const Value*> designPointValues(const DesignPoint& p) {
    // The pointers reach into p and stay valid only while p lives. expectUnchanged pairs two of
    // these lists by index, so both calls must return the members in the same order.
    return {&p.RefFlo,
            &p.Tdis,
            &p.PeSat,
            &p.PevapIn,
            &p.PevapOut,
            &p.PcondIn,
            &p.PcondOut,
            &p.TliqCondOut,
            &p.hLiqCondOut,
            &p.TslhxVapOut,
            &p.TslhxLiqOut,
            &p.Qslhx,
            &p.QliqLine,
            &p.TtevIn,
            &p.hEvapIn,
            &p.TsucLineIn,
            &p.TsucLineOut,
            &p.PsucLineIn,
            &p.PsucLineOut,
            &p.QsucLine,
            &p.PcompSuc,
            &p.TcompSuc,
            &p.PdisLine,
            &p.PcompDis,
            &p.TdisCalc,
            &p.VolEff,
            &p.IsenRatio,
            &p.CompShaftPwr,
            &p.CompMotorRating,
            &p.CompMotorEff,
            &p.CompPwr,
            &p.CompOvEff,
            &p.CompPwrMax,
            &p.CompPwrMax2,
            &p.COP,
            &p.TcondIn,
            &p.Qcond,
            &p.CondAirFlo,
            &p.CondAirVolFlo,
            &p.SubcoolEff,
            &p.EvapDutyScaled,
            &p.SucLineDi,
            &p.LiqLineDi,
            &p.HgLineDi,
            &p.SucLineVol,
            &p.LiqLineVol,
            &p.HgLineVol,
            &p.SucLineHeatCap,
            &p.LiqLineHeatCap,
            &p.HgLineHeatCap,
            &p.EvapHeatCap,
            &p.CondHeatCap,
            &p.RefDPCoef[0],
            &p.RefDPCoef[1],
            &p.EvapAirVolFlo,
            &p.EvapFaceArea,
            &p.EvapFaceWidth,
            &p.EvapAirLossCoef,
            &p.EvapFanVmax,
            &p.EvapFanMotorRating,
            &p.EvapFanPwr,
            &p.EvapFanPwrMax,
            &p.CondFanVmax,
            &p.CondFanCurve.pmax,
            &p.CondFanCurve.a,
            &p.CondFanCurve.b,
            &p.CondFaceArea,
            &p.CondFanMotorRating,
            &p.CondFanPwr,
            &p.CondFanPwrMax,
            &p.CondAirLossCoef,
            &p.EvapVol2ph,
            &p.EvapVolSh,
            &p.EvapUA2ph,
            &p.EvapUASh,
            &p.EvapUA,
            &p.EvapShFactor,
            &p.FrostMassMax,
            &p.CondVolCond,
            &p.CondVolSub,
            &p.CondMassVap,
            &p.CondMassLiq,
            &p.CondUACond,
            &p.dPdTe,
            &p.TevK,
            &p.TEVRefFlo,
            &p.SuperheatDesign,
            &p.FirstPass};
}

// Runs the default design once for each refrigerant that the instantiations below supply as the
// parameter.
class DefaultDesign : public ::testing::TestWithParam<RefrigerantId> {};

TEST_P(DefaultDesign, IsFullyComputedWithoutNaN) {
    ModelState state = defaultDesignState(GetParam());
    const DesignCalcOutcome outcome = CalcDesignPoint(state);
    ASSERT_TRUE(outcome.ok) << outcome.message;
    const DesignData& d = state.Design;
    const DesignPoint& p = d.Point;

    // Every stored value must be a number and finite, so a NaN or infinity from any step of the
    // cycle fails the test here.
    for (const Value* v : designPointValues(p)) {
        EXPECT_TRUE(v->isNumber());
        EXPECT_TRUE(std::isfinite(v->number()));
    }
    // The screen values are derived from the same data, so they are checked to be finite as well.
    for (double shown : designResults(d).OutPutLab)
        EXPECT_TRUE(std::isfinite(shown));
    // A successful calculation marks the design as done and clears all three catalogue flags.
    EXPECT_EQ(d.DesignDone, 1);
    EXPECT_EQ(d.CompCatSet, 0);
    EXPECT_EQ(d.EvapCatSet, 0);
    EXPECT_EQ(d.CondCatSet, 0);

    // The discharge loop has converged and the duty is the one asked for.
    EXPECT_LE(std::fabs(p.TdisCalc - p.Tdis), 0.01);
    // With no catalogue component, the duty and both saturation temperatures are inputs and come
    // back exactly as they were entered.
    EXPECT_EQ(d.EvapDuty, 10);
    EXPECT_EQ(d.TeSatDesign, -5);
    EXPECT_EQ(d.TcSatDesign, 40);
    EXPECT_GT(p.RefFlo, 0);
    // COP must equal the duty over the compressor power exactly, and the overall efficiency must
    // be the product of the mechanical, isentropic and motor efficiencies.
    EXPECT_DOUBLE_EQ(p.COP, d.EvapDuty / p.CompPwr);
    EXPECT_NEAR(p.CompOvEff, d.CompMechEff * p.IsenRatio * p.CompMotorEff, 1e-15);
    EXPECT_NEAR(p.CompMotorEff, 0.912, 5e-4);  // at 1 / 1.6 of the motor rating

    // The condenser air takes the heat rejected.
    EXPECT_NEAR(p.CondAirFlo * (d.TcSatDesign - d.CondAirOnT) * d.CondEff * kCpAir, p.Qcond, 1e-12);
    // Volume flow times the air density at the air-on temperature gives the mass flow that the
    // balance above uses.
    EXPECT_NEAR(p.CondAirVolFlo * airDensity(d.CondAirOnT), p.CondAirFlo, 1e-12);
    // The heat rejected must be at least the duty plus the compressor power, with 0.01 of slack.
    EXPECT_GT(p.Qcond, d.EvapDuty + p.CompPwr - 0.01);

    // The condenser fan curve passes through its design point and free delivery.
    const FanCurve& fan = p.CondFanCurve;
    const double V = p.CondAirVolFlo;
    // The curve is the quadratic pmax + b V + a V^2 in the air volume flow. It gives the condenser
    // air pressure drop at the design flow and zero at CondFanVmax.
    EXPECT_NEAR(fan.pmax + fan.b * V + fan.a * V * V, d.CondAirDP, 1e-12);
    const double Vmax = p.CondFanVmax;
    EXPECT_NEAR(fan.pmax + fan.b * Vmax + fan.a * Vmax * Vmax, 0, 1e-12);

    // The valve passes the design flow; the run starts from two thirds of the coil flooded.
    EXPECT_NEAR(p.TEVRefFlo, p.RefFlo, 1e-15);
    EXPECT_NEAR(p.EvapVol2ph, 2.0 / 3.0 * d.EvapDryVol, 1e-18);
    EXPECT_EQ(p.SuperheatDesign, 5);
    // With a receiver the condenser holds no subcooled liquid.
    EXPECT_EQ(p.CondVolSub, 0);
    EXPECT_EQ(p.CondMassLiq, 0);
    // All of the condenser's inner volume then condenses.
    EXPECT_EQ(p.CondVolCond, d.CondDryVol);
}

// Each instance is named after its refrigerant, so a failure reports which refrigerant failed.
INSTANTIATE_TEST_SUITE_P(FiveRefrigerants, DefaultDesign,
                         ::testing::Values(RefrigerantId::R404A, RefrigerantId::R407C,
                                           RefrigerantId::R717, RefrigerantId::R134a,
                                           RefrigerantId::R22),
                         [](const auto& info) { return std::string(refrigerantName(info.param)); });

INSTANTIATE_TEST_SUITE_P(FittedRefrigerants, DefaultDesign,
                         ::testing::Values(RefrigerantId::R600a, RefrigerantId::R290,
                                           RefrigerantId::R1270, RefrigerantId::R32,
                                           RefrigerantId::R1234yf, RefrigerantId::R1234zeE,
                                           RefrigerantId::R448A, RefrigerantId::R449A,
                                           RefrigerantId::R452A, RefrigerantId::R454C,
                                           RefrigerantId::R513A, RefrigerantId::R507A),
                         [](const auto& info) {
                             std::string name(refrigerantName(info.param));
                             // gtest allows only letters, digits and underscores in a parameter
                             // name, so the parentheses are dropped from R1234ze(E).
                             return name == "R1234ze(E)" ? std::string("R1234zeE") : name;
                         });

// The default 10 kW plant sized for each refrigerant: the swept volume follows the volumetric
// capacity (the low-pressure refrigerants need the larger compressor: R600a about three times
// R404A's, R32 two thirds of it), and every cycle's COP lies within 10 % of R404A's, the
// hydrocarbons' and the HFOs' above it.
TEST(DesignPoint, SweptVolumeFollowsTheRefrigerantsVolumetricCapacity) {
    // The refrigerants are listed in the order their swept volume must rise. R404A is among them,
    // and its ratio against itself is 1.
    const RefrigerantId byRisingSweptVolume[] = {
        RefrigerantId::R32,     RefrigerantId::R1270,    RefrigerantId::R404A, RefrigerantId::R290,
        RefrigerantId::R1234yf, RefrigerantId::R1234zeE, RefrigerantId::R600a};
    // Because this starts at 0, the first entry only needs a positive swept volume.
    double previous = 0;
    ModelState r404a = defaultDesignState();
    ASSERT_TRUE(CalcDesignPoint(r404a).ok);
    for (const RefrigerantId id : byRisingSweptVolume) {
        ModelState state = defaultDesignState(id);
        ASSERT_TRUE(CalcDesignPoint(state).ok) << refrigerantName(id);
        const double swept = state.Design.CompSweptVol.number();
        EXPECT_GT(swept, previous) << refrigerantName(id);
        previous = swept;
        // A band of 1.05 plus or minus 0.06 admits COP ratios from 0.99 to 1.11, so R404A's own
        // ratio of 1 passes too.
        EXPECT_NEAR(state.Design.Point.COP.number() / r404a.Design.Point.COP.number(), 1.05, 0.06)
            << refrigerantName(id);
    }
    ModelState r600a = defaultDesignState(RefrigerantId::R600a);
    ASSERT_TRUE(CalcDesignPoint(r600a).ok);
    // The band of 3.4 plus or minus 0.3 admits R600a swept volumes of 3.1 to 3.7 times R404A's.
    EXPECT_NEAR(r600a.Design.CompSweptVol.number() / r404a.Design.CompSweptVol.number(), 3.4, 0.3);
}

// CO2 condenses only below its cut-out, Tcrit - 5 = 25.98 degC: the Default condensing
// temperature of 40 degC stops the design with the reason, a cool condenser solves it.
TEST(DesignPoint, CarbonDioxideSolvesOnlyWithASubcriticalCondenser) {
    ModelState warm = defaultDesignState(RefrigerantId::R744);
    EXPECT_EQ(CalcDesignPoint(warm).message,
              "Refrigerant properties cannot be calculated at the condenser saturation "
              "temperature (40 degC): the saturation temperature is at or above the critical "
              "temperature of the refrigerant: Check data");
    ModelState cool = defaultDesignState(RefrigerantId::R744);
    // Air on at 10 degC with condensing at 20 degC keeps the condenser below the 25.98 degC
    // cut-out. The high-pressure cut-out then comes back as 25.
    cool.Design.CondAirOnT = 10;
    cool.Design.TcSatDesign = 20;
    const DesignCalcOutcome outcome = CalcDesignPoint(cool);
    ASSERT_TRUE(outcome.ok) << outcome.message;
    EXPECT_EQ(cool.Design.CondHiCutOut.number(), 25);
    EXPECT_GT(cool.Design.Point.COP.number(), 4);  // a lift of 25 K only
}

// The results the design screen shows for the Default data set with R404A, as accepted from
// this calculation; a change here means the design point itself has changed.
TEST(DesignPoint, DefaultR404AResultsAsShown) {
    ModelState state = defaultDesignState();
    ASSERT_TRUE(CalcDesignPoint(state).ok);
    const DesignResults shown = designResults(state.Design);
    // The entries follow the order of DesignResultCaptions. Each is compared exactly, since the
    // shown values are already floored, and a mismatch reports its caption.
    const std::array<double, DesignResultCount> expected = {
        3, 72.7, 153, 3.6, 508, 1850, 0.45, 760, 527, 510, 0.41, 1046, 13, 1848, 1804, 3.25, 3.9};
    for (std::size_t i = 0; i < DesignResultCount; ++i)
        EXPECT_DOUBLE_EQ(shown.OutPutLab[i], expected[i]) << DesignResultCaptions[i].caption;
    // The duty and condensing temperature are shown just as they were entered.
    EXPECT_EQ(shown.EvapDutyShown, 10);
    EXPECT_EQ(shown.TcSatDesignShown, 40);
}

TEST(DesignPoint, TheRunStartsFromTheDesignPoint) {
    ModelState state = defaultDesignState();
    // A face velocity given to six decimals shows below that the run takes it rounded to four:
    // 2.123456 becomes 2.1235.
    state.Design.EvapFaceVel = 2.123456;
    ASSERT_TRUE(CalcDesignPoint(state).ok);
    const DesignPoint& p = state.Design.Point;
    const RunState& run = state.Run;
    // Each run value is copied exactly from the design point, so the simulation begins from the
    // designed state.
    EXPECT_EQ(run.TEVRefFlo, p.TEVRefFlo);
    EXPECT_EQ(run.CondMassLiq, p.CondMassLiq);
    EXPECT_EQ(run.CondVolSub, p.CondVolSub);
    EXPECT_EQ(run.CondVolCond, p.CondVolCond);
    EXPECT_EQ(run.CondMassVap, p.CondMassVap);
    EXPECT_EQ(run.EvapVolSh, p.EvapVolSh);
    EXPECT_EQ(run.TcondIn, p.TcondIn);
    EXPECT_EQ(run.TtevIn, p.TtevIn);
    EXPECT_EQ(run.TdisCalc, p.TdisCalc);
    EXPECT_EQ(run.PdisLine, p.PdisLine);
    EXPECT_EQ(run.SuperheatNow, 5);
    EXPECT_EQ(run.EvapFanPwr, p.EvapFanPwr);
    EXPECT_EQ(run.EvapFaceVelNow, 2.1235);
    // The run also starts with RHstore at 0.5, and with EvapAirFlo as the number 0 rather than an
    // empty value.
    EXPECT_EQ(run.RHstore, 0.5);
    EXPECT_TRUE(run.EvapAirFlo.isNumber());
    EXPECT_EQ(run.EvapAirFlo, 0);
}

TEST(DesignPoint, WithoutSuctionLineHeatExchanger) {
    ModelState state = defaultDesignState();
    // An effectiveness of 0 makes the exchanger pass no heat: the liquid keeps its condenser
    // outlet temperature and Qslhx is exactly 0.
    state.Design.SlhxEff = 0;
    ASSERT_TRUE(CalcDesignPoint(state).ok);
    const DesignPoint& p = state.Design.Point;
    EXPECT_EQ(p.TslhxLiqOut, p.TliqCondOut);
    EXPECT_EQ(p.Qslhx, 0);
    // The gas leaves as it entered: at the suction line outlet of the pass before the last.
    EXPECT_NEAR(p.TslhxVapOut, p.TsucLineOut, 1e-6);
}

TEST(DesignPoint, NoMotorHeatToTheSuctionGas) {
    ModelState state = defaultDesignState();
    // With no compressor heat going to the suction gas, the compressor suction temperature equals
    // the exchanger vapour outlet. With the default share, the second case expects more than 1 K
    // of heating.
    state.Design.CompHeatToSuction = 0;
    ASSERT_TRUE(CalcDesignPoint(state).ok);
    EXPECT_EQ(state.Design.Point.TcompSuc, state.Design.Point.TslhxVapOut);

    ModelState heated = defaultDesignState();
    ASSERT_TRUE(CalcDesignPoint(heated).ok);
    EXPECT_GT(heated.Design.Point.TcompSuc, heated.Design.Point.TslhxVapOut + 1);
}

TEST(DesignPoint, FirstCalculationWithoutAFlowStillEndsWithLineLosses) {
    // Both an empty value and a flow of 0 are tried as the flow left by an earlier calculation.
    for (const Value& earlierFlow : {Value(), Value(0.0)}) {
        ModelState state = defaultDesignState();
        state.Design.Point.RefFlo = earlierFlow;
        ASSERT_TRUE(CalcDesignPoint(state).ok);
        const DesignPoint& p = state.Design.Point;
        // Both the suction and discharge lines must still end with a pressure drop, and the
        // suction and liquid lines with a heat flow other than zero.
        EXPECT_GT(p.PsucLineIn - p.PsucLineOut, 0);
        EXPECT_GT(p.PdisLine - p.PcondIn, 0);
        EXPECT_NE(p.QsucLine, 0);
        EXPECT_NE(p.QliqLine, 0);
        EXPECT_LT(p.TcondIn, p.Tdis);  // the hot gas cools in its line

        // A second calculation starts its line losses from this flow and lands on the same
        // design point, within the tolerance of the discharge loop.
        const double power = p.CompPwr;
        // Setting FirstPass back to 1 and clearing Tdis make the next call start like a fresh one,
        // while RefFlo keeps the flow just found. The compressor power must then agree within
        // 1e-3.
        state.Design.Point.FirstPass = 1;
        state.Design.Point.Tdis.clear();
        ASSERT_TRUE(CalcDesignPoint(state).ok);
        EXPECT_NEAR(state.Design.Point.CompPwr, power, 1e-3);
    }
}

TEST(DesignPoint, WithoutReceiverTheCondenserSubcools) {
    ModelState state = defaultDesignState();
    // With no receiver, the condenser's volume splits between condensing and subcooling, and the
    // two parts add up to its dry volume.
    state.Design.ReceiverFitted = 0;
    ASSERT_TRUE(CalcDesignPoint(state).ok);
    const DesignData& d = state.Design;
    const DesignPoint& p = d.Point;
    EXPECT_GT(p.CondVolSub, 0);
    EXPECT_NEAR(p.CondVolCond + p.CondVolSub, d.CondDryVol, 1e-15);
    EXPECT_GT(p.CondMassLiq, 0);
    EXPECT_GT(p.CondUASub, 0);
    // For the Default data, the subcooling effectiveness comes out at exactly 5 / 15.
    EXPECT_NEAR(p.SubcoolEff, 5.0 / 15.0, 1e-15);

    // A receiver then leaves the subcooling coefficient as the earlier calculation left it.
    const double UASub = p.CondUASub;
    // Refitting the receiver and calculating again must zero the subcooled volume and leave
    // CondUASub as it was.
    state.Design.ReceiverFitted = 1;
    state.Design.Point.FirstPass = 1;
    ASSERT_TRUE(CalcDesignPoint(state).ok);
    EXPECT_EQ(state.Design.Point.CondUASub, UASub);
    EXPECT_EQ(state.Design.Point.CondVolSub, 0);
}

TEST(DesignPoint, LineDiametersAreStandardSizes) {
    // Each case pairs an entered suction line diameter with the size used: 30 goes up to 34.92,
    // 12.7 is kept, 90 comes back as 79.38, and an empty entry becomes 12.7.
    const struct {
        Value entered;
        double used;
    } cases[] = {{30.0, 34.92}, {12.7, 12.7}, {90.0, 79.38}, {Value(), 12.7}};
    for (const auto& c : cases) {
        ModelState state = defaultDesignState();
        state.Design.SuctionLine.Dia = c.entered;
        ASSERT_TRUE(CalcDesignPoint(state).ok);
        EXPECT_EQ(state.Design.SuctionLine.Dia, c.used);
        // The wall thickness follows the size used, in three bands. For 34.92 the wall is 1.219,
        // so the inner diameter is 34.92 - 2.438 = 32.482.
        const double wall = c.used >= 53.98 ? 1.626 : c.used >= 28.58 ? 1.219 : 0.813;
        EXPECT_NEAR(state.Design.Point.SucLineDi, c.used - 2 * wall, 1e-12);
    }
}

TEST(DesignPoint, TooMuchSuperheatStopsBeforeTheZones) {
    ModelState state = defaultDesignState();
    DesignData& d = state.Design;
    // Air on at -2 degC over a saturation temperature of -10 degC leaves 8 K, the same as the
    // superheat asked for.
    d.EvapAirOnT = -2;
    d.TeSatDesign = -10;
    d.Superheat = 8;  // 8 / 8 > 0.9
    // DesignDone is set beforehand, so the test can show that the stop leaves it at 1.
    d.DesignDone = 1;
    const DesignCalcOutcome outcome = CalcDesignPoint(state);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.message, "Superheat temperature too high: Reduce saturation temperature");
    EXPECT_EQ(d.DesignDone, 1);
    // What was worked out before the check stays; the zones and the valve are not reached.
    EXPECT_GT(d.Point.RefFlo, 0);
    EXPECT_GT(d.Point.EvapAirVolFlo, 0);
    EXPECT_TRUE(d.Point.EvapVol2ph.isEmpty());
    EXPECT_TRUE(d.Point.TevK.isEmpty());
    // The run's valve flow is still 0, because nothing is copied to the run.
    EXPECT_EQ(state.Run.TEVRefFlo, 0);
}

// A design whose compressor, evaporator or condenser comes from the default catalogue entry,
// as the design screen's copy timers leave it.
ModelState catalogueDesign(bool compressor, bool evaporator, bool condenser) {
    ModelState state = defaultDesignState();
    DesignData& d = state.Design;
    if (compressor) {
        // The rating is calibrated for the active refrigerant, and its efficiencies and swept
        // volume replace the design's. The duty is then cleared, so the calculation must derive it
        // from the displacement.
        const CompressorRating rating{7.79, 5.33, 3.69, -15, 40, 5, 0, 1446, 0.04, 0.95, 0.95, 0.9};
        const auto c = calibrateCompressor(*state.ActiveRefrigerant, rating, 0);
        EXPECT_TRUE(c.ok) << c.message;
        d.CompCatSet = 1;
        d.CompSpeedRpm = 1446;
        d.CompPolyEff = c.result.PolyEff;
        d.CompMotorLF = c.result.MotorLF;
        d.CompSweptVol = c.result.SweptVol;
        d.EvapDuty.clear();
    }
    if (evaporator) {
        // The coil's effectiveness is taken from the calibrated NTU coefficient at the mass flow
        // of 2.2 of air volume flow at the air-on density.
        const auto e = calibrateEvaporator({13.43, 2.2, 2, 0.522, 1.711, 0.87, 0.6, 0.95});
        EXPECT_TRUE(e.ok) << e.message;
        d.EvapCatSet = 1;
        d.Superheat = e.result.Superheat;
        d.EvapAirDP = e.result.AirDP;
        d.EvapFanMotorEffMax = 0.95;
        d.EvapDryMass = 44.15;
        d.EvapDryVol = 0.00969;
        d.Point.EvapFaceArea = 1.711 * 0.522;
        // Face area times this velocity gives back 2.2, the volume flow used in the coil duty
        // balance: 1.711 * 0.522 = 0.893142, and 2.2 / 0.893142 = 2.463.
        d.EvapFaceVel = 2.2 / d.Point.EvapFaceArea;
        d.EvapEff = evapEffAtAirFlow(e.result.NTUCoef, 2.2 * airDensity(d.EvapAirOnT));
        // If the compressor or condenser also comes from the catalogue, TeSatDesign is cleared for
        // the calculation to find. With the evaporator alone, the duty is set from the coil's
        // air-side balance at the design saturation temperature.
        if (compressor || condenser)
            d.TeSatDesign.clear();
        else
            d.EvapDuty = (d.EvapAirOnT - d.TeSatDesign) * d.EvapEff * kCpAir * 2.2 *
                         airDensity(d.EvapAirOnT);
    }
    if (condenser) {
        // The calibrated effectiveness, face velocity and air pressure drop replace the design's.
        // The condensing temperature is cleared for the calculation to find, subcooling is set to
        // 0, and the air volume flow is fixed at 1.82.
        const auto c = calibrateCondenser({20, 1.82, 25, 0.622, 1.4, 0.38, 0.6, 0.95});
        EXPECT_TRUE(c.ok) << c.message;
        d.CondCatSet = 1;
        d.CondAirOnT = 25;
        d.TcSatDesign.clear();
        d.CondEff = c.result.Eff;
        d.CondFaceVel = c.result.FaceVel;
        d.CondAirDP = c.result.AirDP;
        d.Subcool = 0;
        d.CondFanMotorEffMax = 0.95;
        d.CondDryMass = 45;
        d.CondDryVol = 0.0087;
        d.Point.CondAirVolFlo = 1.82;
    }
    return state;
}

TEST(DesignPoint, CatalogueCompressorMakesTheDutyAResult) {
    ModelState state = catalogueDesign(true, false, false);
    ASSERT_TRUE(CalcDesignPoint(state).ok);
    // With the catalogue compressor, the duty becomes a result above the default 10, while the
    // evaporating temperature stays at -5.
    const double duty = state.Design.EvapDuty;
    EXPECT_GT(duty, 10);
    EXPECT_EQ(state.Design.TeSatDesign, -5);
    EXPECT_EQ(state.Design.CompCatSet, 0);

    // Twice the displacement pumps nearly twice the refrigerant: a little less, as the suction
    // line loses more pressure.
    ModelState twice = catalogueDesign(true, false, false);
    // Doubling the displacement must give a duty ratio strictly between 1.9 and 2.
    twice.Design.CompSweptVol *= 2;
    ASSERT_TRUE(CalcDesignPoint(twice).ok);
    EXPECT_GT(twice.Design.EvapDuty / duty, 1.9);
    EXPECT_LT(twice.Design.EvapDuty / duty, 2);
}

TEST(DesignPoint, CatalogueCompressorAndEvaporatorFindTheEvaporatingTemperature) {
    ModelState state = catalogueDesign(true, true, false);
    ASSERT_TRUE(CalcDesignPoint(state).ok);
    const DesignData& d = state.Design;
    // The coil's air-side duty at the evaporating temperature found must match the duty within
    // 0.01.
    const double coil = (d.EvapAirOnT - d.TeSatDesign) * d.EvapEff * kCpAir * d.Point.EvapFaceArea *
                        d.EvapFaceVel * airDensity(d.EvapAirOnT);
    EXPECT_NEAR(d.EvapDuty, coil, 0.01);
    EXPECT_LT(d.TeSatDesign, d.EvapAirOnT - 1);
    // The screen shows that temperature floored to one decimal.
    EXPECT_EQ(designResults(d).TeSatDesignShown, floorTo(d.TeSatDesign, 1));
    EXPECT_EQ(d.EvapCatSet, 0);
}

TEST(DesignPoint, CatalogueCondenserFindsTheCondensingTemperature) {
    ModelState state = catalogueDesign(false, false, true);
    ASSERT_TRUE(CalcDesignPoint(state).ok);
    const DesignData& d = state.Design;
    const DesignPoint& p = d.Point;
    EXPECT_EQ(p.CondAirVolFlo, 1.82);
    // The condenser air must take the rejected heat at the condensing temperature found, which
    // lands between 30 and 40 degC.
    EXPECT_NEAR(p.Qcond, (d.TcSatDesign - d.CondAirOnT) * d.CondEff * kCpAir * p.CondAirFlo, 0.01);
    EXPECT_GT(d.TcSatDesign, 30);
    EXPECT_LT(d.TcSatDesign, 40);
    EXPECT_EQ(d.CondCatSet, 0);
}

TEST(DesignPoint, AllThreeCataloguesTogether) {
    ModelState state = catalogueDesign(true, true, true);
    const DesignCalcOutcome outcome = CalcDesignPoint(state);
    ASSERT_TRUE(outcome.ok) << outcome.message;
    // With all three parts from the catalogue, every design point value must still be finite.
    for (const Value* v : designPointValues(state.Design.Point))
        EXPECT_TRUE(std::isfinite(v->number()));
}

// A stop that changes nothing: the design and the run are as they were.
void expectUnchanged(const ModelState& before, const ModelState& after) {
    // Both lists come from designPointValues, so index i names the same member in each. The index
    // is printed so a mismatch can be found.
    const auto a = designPointValues(before.Design.Point);
    const auto b = designPointValues(after.Design.Point);
    for (std::size_t i = 0; i < a.size(); ++i)
        EXPECT_TRUE(a[i]->sameAs(*b[i])) << i;
    // A loop over member pointers checks the DesignData fields a stop must leave alone.
    for (auto field : {&DesignData::DesignDone, &DesignData::EvapDuty, &DesignData::TeSatDesign,
                       &DesignData::TcSatDesign, &DesignData::CompSweptVol, &DesignData::CompCatSet,
                       &DesignData::EvapCatSet, &DesignData::CondCatSet})
        EXPECT_TRUE((before.Design.*field).sameAs(after.Design.*field));
    EXPECT_TRUE(before.Run.TEVRefFlo.sameAs(after.Run.TEVRefFlo));
    EXPECT_EQ(before.Run.SuperheatNow, after.Run.SuperheatNow);
}

TEST(DesignPoint, IterationsStopAtTheirBound) {
    // As the cases pair them, a tight first bound stops the evaporator loop, a tight second bound
    // stops the discharge loop, and a tight third bound stops the condenser loop.
    const struct {
        bool compressor, evaporator, condenser;
        DesignIterationLimits limits;
        const char* message;
    } cases[] = {
        {false,
         false,
         false,
         {300, 1, 300},
         "Compressor discharge temperature calculation did not converge: Check data"},
        {true,
         true,
         false,
         {3, 300, 300},
         "Evaporator saturation temperature calculation did not converge: Check data"},
        {false,
         false,
         true,
         {300, 300, 2},
         "Condenser saturation temperature calculation did not converge: Check data"},
    };
    for (const auto& c : cases) {
        ModelState state = catalogueDesign(c.compressor, c.evaporator, c.condenser);
        // DesignDone is set to 1 first, so expectUnchanged can show that the stop keeps it.
        state.Design.DesignDone = 1;
        const ModelState before = state;
        const DesignCalcOutcome outcome = CalcDesignPoint(state, c.limits);
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.message, c.message);
        expectUnchanged(before, state);
        // The default bounds leave room for the same calculation to converge.
        EXPECT_TRUE(CalcDesignPoint(state).ok) << c.message;
    }
}

TEST(DesignPoint, ASecantStepThatWouldDivideByZeroStops) {
    // No displacement and no coil face: both residuals are 0 and the secant has no slope.
    ModelState state = catalogueDesign(true, true, false);
    state.Design.CompSweptVol = 0;
    state.Design.Point.EvapFaceArea = 0;
    const ModelState before = state;
    const DesignCalcOutcome outcome = CalcDesignPoint(state);
    EXPECT_EQ(outcome.message,
              "Evaporator saturation temperature calculation did not converge: Check data");
    // The secant stop must leave the state unchanged, just as a bound being reached does.
    expectUnchanged(before, state);
}

TEST(DesignPoint, ACatalogueCompressorWithoutDisplacementPumpsNothing) {
    ModelState state = catalogueDesign(true, false, false);
    state.Design.CompSweptVol = 0;
    const ModelState before = state;
    const DesignCalcOutcome outcome = CalcDesignPoint(state);
    // Zero displacement stops with the flow message and leaves every checked value as it was.
    EXPECT_EQ(outcome.message, "Refrigerant mass flow not greater than zero: Check data");
    expectUnchanged(before, state);
}

TEST(DesignPoint, RefrigerantStatesThatCannotBeComputedStop) {
    ModelState hot = defaultDesignState();
    hot.Design.TcSatDesign = 75;  // R404A is critical at 72.14 degC
    ModelState before = hot;
    EXPECT_EQ(CalcDesignPoint(hot).message,
              "Refrigerant properties cannot be calculated at the condenser saturation "
              "temperature (75 degC): the saturation temperature is at or above the critical "
              "temperature of the refrigerant: Check data");
    expectUnchanged(before, hot);

    ModelState reserved = defaultDesignState();
    // A code one past the refrigerant count names no refrigerant. selectRefrigerant is still
    // called, so the calculation meets a refrigerant without property data.
    reserved.Design.RefrigerantId = kRefrigerantCount + 1;  // a code of no refrigerant
    selectRefrigerant(reserved);
    before = reserved;
    EXPECT_EQ(CalcDesignPoint(reserved).message,
              "Refrigerant properties cannot be calculated at the condenser saturation "
              "temperature (40 degC): the selected refrigerant has no property data: Check data");
    expectUnchanged(before, reserved);
}

TEST(DesignPoint, APressureRatioNotAboveOneStops) {
    ModelState state = defaultDesignState();
    // Evaporating at 30 degC and condensing at 28 degC puts the condenser below the evaporator, so
    // the pressure ratio cannot exceed 1.
    state.Design.EvapAirOnT = 40;
    state.Design.TeSatDesign = 30;
    state.Design.CondAirOnT = 20;
    state.Design.TcSatDesign = 28;
    EXPECT_EQ(CalcDesignPoint(state).message,
              "Compressor pressure ratio not greater than 1: Check data");
}

TEST(DesignResults, ShownRoundedDown) {
    DesignData d;
    DesignPoint& p = d.Point;
    p.CompPwr = 3.0999;
    p.CompOvEff = 0.72789;
    d.CompSweptVol = 0.00015371;
    p.PcompSuc = 500;
    p.PcompDis = 1849.99;
    p.EvapFanPwr = 0.4519;
    p.EvapAirVolFlo = 0.7609;
    p.PevapIn = 527.9;
    p.PevapOut = 510.2;
    p.CondFanPwr = 0.41;
    p.CondAirVolFlo = 1.0469;
    p.Qcond = 13.07;
    p.PcondIn = 1848.5;
    p.PcondOut = 1804.01;
    p.COP = 3.2599;
    d.EvapDuty = 13.6208;
    d.TcSatDesign = 34.5651;
    d.TeSatDesign = -0.13;
    const DesignResults r = designResults(d);
    // Each shown value is floored, not rounded: 3.0999 shows as 3, 0.72789 as 72.7, 1849.99 as
    // 1849, 0.7609 as 760, 1.0469 as 1046 and 3.2599 as 3.25.
    const std::array<double, DesignResultCount> expected = {
        3, 72.7, 153, 3.6, 500, 1849, 0.45, 760, 527, 510, 0.41, 1046, 13, 1848, 1804, 3.25, 3.9};
    for (std::size_t i = 0; i < DesignResultCount; ++i)
        EXPECT_DOUBLE_EQ(r.OutPutLab[i], expected[i]) << DesignResultCaptions[i].caption;
    // 13.6208 shows as 13.62 and 34.5651 as 34.5. -0.13 shows as -0.2, because flooring a negative
    // number moves it away from zero.
    EXPECT_EQ(r.EvapDutyShown, 13.62);
    EXPECT_EQ(r.TcSatDesignShown, 34.5);
    EXPECT_EQ(r.TeSatDesignShown, -0.2);
}

}  // namespace
}  // namespace tarrow

/*
 * Checks what choosing the Default data set writes into the design screen and the model, and what
 * "Set data" hands to the design-point calculation. The fixture's fake calculation copies the
 * state it is given into atCalculation and leaves fixed results that the output labels must show
 * rounded down. The last two tests call the line-size functions directly. They check how the duty
 * and the evaporating temperature pick a standard tube diameter.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/screens/design/default_line_sizes.h"
#include "tests/screens/design_screen_fixture.h"

namespace tarrow::test {
namespace {

using screens::defaultHotGasLineDia;
using screens::defaultLiquidLineDia;
using screens::defaultSuctionLineDia;

// One row of expected screen text for one duty. Every field is compared as an exact string, so
// "0.522" and "0.5220" would differ.
struct ScaledSizes {
    const char* duty;
    const char* faceHeight;
    const char* coilDepth;
    const char* evapMass;
    const char* evapVolume;
    const char* condMass;
    const char* condVolume;
    const char* heater;
    const char* suction;
    const char* liquid;
    const char* hotGas;
};

TEST_F(DesignScreenTest, DefaultDataSetIsSizedFromTheDuty) {
    // At duty 20 the masses, volumes and heater double against duty 10 (45 to 90, 10 to 20, 2 to
    // 4). The face height and coil depth grow by less than double (0.522 to 0.657).
    const ScaledSizes cases[] = {
        {"10", "0.522", "0.174", "45", "10", "50", "30", "2", "28.58", "15.88", "22.23"},
        {"20", "0.657", "0.219", "90", "20", "100", "60", "4", "34.92", "22.23", "28.58"},
    };
    // Both cases run on the same screen, so the second chooseDefault starts from the first case's
    // values. It passes only if the sizes depend on the duty alone.
    for (const ScaledSizes& c : cases) {
        SCOPED_TRACE(c.duty);
        screen.EvapDatTxt[0].text = c.duty;
        screen.chooseDefault();
        // The duty typed in must survive chooseDefault unchanged.
        EXPECT_EQ(screen.EvapDatTxt[0].text, c.duty);
        EXPECT_EQ(screen.EvapDatTxt[15].text, c.faceHeight);
        EXPECT_EQ(screen.EvapDatTxt[16].text, c.coilDepth);
        EXPECT_EQ(screen.EvapDatTxt[18].text, c.evapMass);
        EXPECT_EQ(screen.EvapDatTxt[19].text, c.evapVolume);
        EXPECT_EQ(screen.CondDatTxt[12].text, c.condMass);
        EXPECT_EQ(screen.CondDatTxt[13].text, c.condVolume);
        EXPECT_EQ(screen.DefrostHeaterTxt.text, c.heater);
        EXPECT_EQ(screen.LineDatTxt[1].text, c.suction);
        EXPECT_EQ(screen.LineDatTxt[5].text, c.liquid);
        EXPECT_EQ(screen.LineDatTxt[9].text, c.hotGas);
    }
    // After the loop the model holds the last case's heater value, 4 kW. This shows the heater is
    // stored as well as shown.
    EXPECT_DOUBLE_EQ(state.Design.Controls.DefrostHeaterKW, 4);
}

TEST_F(DesignScreenTest, DefaultDataSetFillsTheWholeScreen) {
    // Duty "10" by the fixture's default argument.
    openWithDefault();
    const DesignData& d = state.Design;
    const ControlSettings& c = d.Controls;

    EXPECT_EQ(d.DataSource.number(), 1);
    EXPECT_EQ(d.RefrigerantId.number(), 1);
    EXPECT_EQ(screen.RefrigerantMenu.caption, "Refrigerant = R404A");
    EXPECT_EQ(screen.DefaultMenu.caption, "Default set");
    EXPECT_EQ(screen.UserDefinedMenu.caption, "User defined");
    // Under the Default set, "Set data" stays available while the catalogue menu is off and the
    // default-data timer runs.
    EXPECT_TRUE(screen.SetDataMenu.enabled);
    EXPECT_FALSE(screen.CatalogueMenu.enabled);
    EXPECT_TRUE(screen.DefaultDataTimer.enabled);

    // R404A: Tcrit 345.29 K, so the cut-out shows the whole part of 67.14.
    EXPECT_EQ(screen.CondHiCutOutTxt.text, "67");
    EXPECT_NEAR(d.CondHiCutOut, 67.14, 1e-9);
    EXPECT_EQ(screen.EvapLoCutOutTxt.text, "-40");
    // TevCap 1 and response 10 give the rate 4.605 / 10 = 0.4605 checked below.
    EXPECT_EQ(screen.TevCapValueLabel.caption, "1");
    EXPECT_EQ(screen.TevResponseValueLabel.caption, "10");
    EXPECT_DOUBLE_EQ(d.TevRate, 4.605 / 10);
    EXPECT_EQ(screen.SlhxEffTxt.text, "0.7");
    EXPECT_EQ(screen.ReceiverAnswerLabel.caption, "YES");

    // Indexed as EvapDatTxt. Entries 15, 16, 18 and 19 repeat the duty-10 row of the scaled-size
    // table above.
    const std::array<const char*, 20> evap = {"10",   "10",    "50",    "-5",  "0.7", "5",   "1",
                                              "0.15", "2",     "60",    "70",  "30",  "100", "1.25",
                                              "50",   "0.522", "0.174", "157", "45",  "10"};
    // The streamed index names the field that failed.
    for (std::size_t i = 0; i < evap.size(); ++i)
        EXPECT_EQ(screen.EvapDatTxt[i].text, evap[i]) << "EvapDatTxt(" << i << ")";
    const std::array<const char*, 8> comp = {"1445", "100", "4", "85", "95", "95", "1.6", "90"};
    for (std::size_t i = 0; i < comp.size(); ++i)
        EXPECT_EQ(screen.CompDatTxt[i].text, comp[i]) << "CompDatTxt(" << i << ")";
    const std::array<const char*, 14> cond = {"25", "3",  "40", "0.7",  "5",  "0.12", "1",
                                              "60", "70", "30", "1.25", "50", "50",   "30"};
    for (std::size_t i = 0; i < cond.size(); ++i)
        EXPECT_EQ(screen.CondDatTxt[i].text, cond[i]) << "CondDatTxt(" << i << ")";
    // Four fields per pipe: suction at 0–3, liquid at 4–7, hot gas at 8–11. The diameters sit at
    // 1, 5 and 9, and index 8 is the hot-gas length that setData later commits as 1.
    const std::array<const char*, 12> lines = {"3", "28.58", "4", "5",     "3", "15.88",
                                               "4", "5",     "1", "22.23", "4", "5"};
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(screen.LineDatTxt[i].text, lines[i]) << "LineDatTxt(" << i << ")";

    // Control settings
    EXPECT_EQ(c.ThermoMode.number(), 3);
    // Two spaces follow "ON", and the caption is compared exactly.
    EXPECT_EQ(screen.ThermoOnOffCmd.caption, "Thermostat ON  click to turn OFF");
    EXPECT_EQ(screen.ThermoUpperTxt.text, "-6");
    EXPECT_EQ(screen.ThermoLowerTxt.text, "-14");
    EXPECT_EQ(screen.CompDelayTxt.text, "6");
    EXPECT_EQ(screen.CondFanDelayTxt.text, "10");
    EXPECT_EQ(screen.EvapFanDelayTxt.text, "10");
    // Option 1 is the timed defrost, which is why the timed button reads "set".
    EXPECT_EQ(c.DefrostOption.number(), 1);
    EXPECT_EQ(screen.DefrostTimedCmd.caption, "set");
    EXPECT_EQ(screen.DefrostOnATDCmd.caption, "click to select");
    EXPECT_EQ(screen.DefrostFanTxt.text, "100");
    EXPECT_EQ(screen.DefrostIntervalTxt.text, "240");
    EXPECT_EQ(screen.DefrostDurationTxt.text, "20");
    EXPECT_EQ(c.EvapFanCtl.number(), 0);
    EXPECT_EQ(c.EvapFanWhenThermoOff.number(), 1);
    EXPECT_EQ(c.CompCtl.number(), 0);
    EXPECT_EQ(c.NumComps.number(), 1);
    EXPECT_EQ(c.TevExternalEq.number(), 1);
    EXPECT_EQ(screen.TevEqualisationCmd.caption, "External equalization assumed - Click to change");
}

// Empty, zero, negative and non-numeric text each reset both the field and the model duty to 10.
// ApplyDefaultDesign is called directly, not through the menu.
TEST_F(DesignScreenTest, DefaultDutyIsTenWhenTheFieldHoldsNoPositiveDuty) {
    for (const char* duty : {"", "0", "-5", "abc"}) {
        SCOPED_TRACE(duty);
        screen.EvapDatTxt[0].text = duty;
        screen.ApplyDefaultDesign();
        EXPECT_EQ(screen.EvapDatTxt[0].text, "10");
        EXPECT_EQ(state.Design.EvapDuty.number(), 10);
    }
}

// The test edits a duty field, another evaporator field and a compressor field. It also turns the
// thermostat off, picks variable-speed compressor control and changes the refrigerant. Only the
// duty edit must outlast the next default-data tick.
TEST_F(DesignScreenTest, UnderDefaultOnlyTheDutyCanChange) {
    openWithDefault();
    screen.EvapDatTxt[0].text = "20";
    screen.EvapDatTxt[5].text = "9";
    screen.CompDatTxt[2].text = "7";
    screen.toggleThermostat();  // thermostat off
    screen.chooseCompVariable();
    screen.clickRefrigerantItem(7);
    // The refrigerant change has taken effect before the tick; the cut-out moves from 67 to 91.
    EXPECT_EQ(screen.CondHiCutOutTxt.text, "91");

    // The tick reapplies the Default set at the new duty, so the face height takes the duty-20
    // value 0.657.
    screen.tickDefaultData();
    EXPECT_EQ(screen.EvapDatTxt[0].text, "20");
    EXPECT_EQ(screen.EvapDatTxt[5].text, "5");
    EXPECT_EQ(screen.CompDatTxt[2].text, "4");
    EXPECT_EQ(screen.EvapDatTxt[15].text, "0.657");
    EXPECT_EQ(state.Design.Controls.ThermoMode.number(), 3);
    EXPECT_EQ(state.Design.Controls.CompCtl.number(), 0);
    EXPECT_FALSE(screen.CompVSLowerTxt.visible);
    EXPECT_EQ(state.Design.RefrigerantId.number(), 1);
    EXPECT_EQ(screen.RefrigerantMenu.caption, "Refrigerant = R404A");
    EXPECT_EQ(screen.CondHiCutOutTxt.text, "67");
}

// The screen is opened without the Default set so that catalogue flags and copy timers can be set
// by hand first.
TEST_F(DesignScreenTest, ChoosingDefaultGivesUpTheCatalogueData) {
    screen.open();
    state.Design.CompCatSet = 1;
    state.Design.EvapCatSet = 1;
    screen.CompCatalogueTimer.enabled = true;
    screen.EvapCatalogueTimer.enabled = true;
    // A coloured duty field must return to the default background once Default is chosen.
    screen.EvapDatTxt[0].back = screens::Colour::Green;
    screen.chooseDefault();
    EXPECT_EQ(state.Design.CompCatSet.number(), 0);
    EXPECT_EQ(state.Design.EvapCatSet.number(), 0);
    EXPECT_EQ(state.Design.CondCatSet.number(), 0);
    EXPECT_FALSE(screen.CatalogueMenu.enabled);
    // The copy timers would otherwise overwrite the Default set.
    EXPECT_FALSE(screen.CompCatalogueTimer.enabled);
    EXPECT_FALSE(screen.EvapCatalogueTimer.enabled);
    EXPECT_EQ(screen.EvapDatTxt[0].back, screens::Colour::Default);
}

// Tdis is set first so the test can show that setData empties it.
TEST_F(DesignScreenTest, SetDataCommitsTheFieldsInStoredUnits) {
    openWithDefault();
    state.Design.Point.Tdis = 55;
    ASSERT_TRUE(screen.setData());
    // On failure, the last shown message is printed.
    EXPECT_TRUE(messages.shown.empty()) << messages.last();
    // The fake calculation must run exactly once. atCalculation holds the state as it was at that
    // call.
    ASSERT_EQ(calculations, 1);
    const DesignData& d = atCalculation->Design;

    EXPECT_EQ(d.EvapDuty.number(), 10);
    // RH stays in percent, while other percent fields are divided by 100: fan fields "60", "70",
    // "30", "100", "50" become 0.6, 0.7, 0.3, 1, 0.5. Litre fields are divided by 1000: evaporator
    // "10" gives 0.01 and condenser "30" gives 0.03.
    EXPECT_EQ(d.EvapAirOnRH.number(), 50);  // held in percent
    EXPECT_DOUBLE_EQ(d.EvapFanAeroEffMax, 0.6);
    EXPECT_DOUBLE_EQ(d.EvapFanPctPressure, 0.7);
    EXPECT_DOUBLE_EQ(d.EvapFanPctFlow, 0.3);
    EXPECT_DOUBLE_EQ(d.EvapFanPctSpeed, 1);
    EXPECT_DOUBLE_EQ(d.EvapFanMotorEffMax, 0.5);
    EXPECT_DOUBLE_EQ(d.EvapDryVol, 0.01);
    EXPECT_DOUBLE_EQ(d.CondDryVol, 0.03);
    EXPECT_DOUBLE_EQ(d.CompSpeedPct, 1);
    EXPECT_DOUBLE_EQ(d.CompClearance, 0.04);
    EXPECT_DOUBLE_EQ(d.CompPolyEff, 0.85);
    EXPECT_DOUBLE_EQ(d.CompHeatToSuction, 0.9);
    EXPECT_DOUBLE_EQ(d.CondFanMotorEffMax, 0.5);
    EXPECT_EQ(d.SuctionLine.Dia.number(), 28.58);
    EXPECT_EQ(d.LiquidLine.Dia.number(), 15.88);
    EXPECT_EQ(d.HotGasLine.Dia.number(), 22.23);
    EXPECT_EQ(d.HotGasLine.Len.number(), 1);
    // Inner diameter is the outer diameter less two walls, e.g. 28.58 − 2 × 1.219 = 26.142.
    EXPECT_DOUBLE_EQ(d.Point.SucLineDi, 28.58 - 2 * 1.219);
    EXPECT_DOUBLE_EQ(d.Point.LiqLineDi, 15.88 - 2 * 0.914);
    EXPECT_DOUBLE_EQ(d.Point.HgLineDi, 22.23 - 2 * 1.016);
    EXPECT_DOUBLE_EQ(d.Point.SubcoolEff, 5.0 / 15);
    EXPECT_EQ(d.CondHiCutOut.number(), 67);
    EXPECT_EQ(d.EvapLoCutOut.number(), -40);
    EXPECT_DOUBLE_EQ(d.TevRate, 4.608 / 10);
    EXPECT_EQ(d.ReceiverFitted.number(), 1);
    EXPECT_EQ(d.Controls.NumComps.number(), 1);
    EXPECT_EQ(d.Controls.DefrostIntervalMin.number(), 240);
    // The discharge loop starts afresh.
    EXPECT_EQ(d.Point.FirstPass.number(), 1);
    EXPECT_TRUE(d.Point.Tdis.isEmpty());
}

// Results are cut, not rounded: CompPwr 2.345 shows "2.3", CompOvEff 0.6789 shows "67.8", swept
// volume 123.9e-6 shows "123", EvapAirVolFlo 1.2345 shows "1234", Qcond 12.96 shows "12.9" and COP
// 4.2667 shows "4.26".
TEST_F(DesignScreenTest, ResultsAreShownRoundedDown) {
    openWithDefault();
    ASSERT_TRUE(screen.setData());
    const std::array<const char*, 17> expected = {
        "2.3", "67.8", "123",  "4.6",  "400",  "1850", "0.15", "1234", "430",
        "410", "0.21", "2500", "12.9", "1840", "1810", "4.26", "2.7",
    };
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(screen.OutPutLab[i].caption, expected[i]) << "OutPutLab(" << i << ")";
    // Writing the results leaves this condenser input field as typed.
    EXPECT_EQ(screen.CondDatTxt[2].text, "40");
}

TEST_F(DesignScreenTest, AFailedCalculationShowsItsMessageAndNoResults) {
    openWithDefault();
    // With ok false the fake calculation skips leaveResults, so no results exist to show.
    outcome = {false, "Superheat temperature too high: Reduce saturation temperature"};
    EXPECT_FALSE(screen.setData());
    // The failure text is shown once, word for word.
    EXPECT_EQ(messages.shown, std::vector<std::string>{
                                  "Superheat temperature too high: Reduce saturation temperature"});
    for (const auto& output : screen.OutPutLab)
        EXPECT_TRUE(output.caption.empty());
}

// Expected suction and hot-gas diameters for one duty at one saturated evaporating temperature.
struct LineSizeCase {
    double duty;
    double teSat;
    double suction;
    double hotGas;
};

TEST(DefaultLineSizes, LaterTemperatureBlocksOverrideEarlierOnes) {
    const LineSizeCase cases[] = {
        {10, -5, 28.58, 22.23},    // -6.67 suction block, -17.78 hot-gas block
        {20, -5, 34.92, 28.58},    //
        {1, -20, 15.88, 12.7},     // -40 then -28.89 suction blocks; -17.8 does not apply
        {1.23, -30, 22.23, 12.7},  // at a threshold the lower row holds
        {1.24, -30, 28.58, 12.7},  //
        {5, 10, 22.23, 15.88},     // the 4.4 blocks
        {300, 5, 101, 66.6},       // sizes above the standard tubes stay here
        {700, -5, 101, 99.43},     //
        {10, -41, 80, 80},         // below every block
    };
    for (const LineSizeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.duty << " kW at " << c.teSat << " degC");
        // Exact equality holds because the functions return diameters straight from their tables.
        EXPECT_EQ(defaultSuctionLineDia(c.duty, c.teSat), c.suction);
        EXPECT_EQ(defaultHotGasLineDia(c.duty, c.teSat), c.hotGas);
    }
}

TEST(DefaultLineSizes, LiquidLineFollowsTheDutyAlone) {
    // At -1 kW the smallest tube is still returned. 7.87 keeps 12.7 while 7.88 moves up to 15.88,
    // so the step falls between them.
    const std::pair<double, double> cases[] = {{-1, 12.7},     {7.87, 12.7}, {7.88, 15.88},
                                               {12.55, 15.88}, {26, 22.23},  {300, 79.38}};
    for (const auto& [duty, dia] : cases)
        EXPECT_EQ(defaultLiquidLineDia(duty), dia) << duty;
}

}  // namespace
}  // namespace tarrow::test

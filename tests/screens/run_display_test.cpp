/*
 * Checks showRunStep, which formats the values of a model's run state into the captions of a
 * RunDisplay. Most figures are cut towards minus infinity rather than rounded. Some are scaled, so
 * fractions show as percentages or thousandths. Values not yet set show blank. Carbon switches its
 * caption between kilograms and millions.
 */
#include "app/screens/run/run_display.h"

#include <gtest/gtest.h>

namespace tarrow::screens {
namespace {

TEST(RunDisplay, TotalPowerShowsMoreDecimalsTheSmallerItIs) {
    struct Case {
        double power;
        const char* before;
        const char* shown;
    };
    const Case cases[] = {
        {12.345, "", "12.3"},   {9.876, "", "9.87"},
        {0.98765, "", "0.987"}, {10, "7.5", "7.5"},  // exactly 10 keeps the previous text
        {1, "", "1"},
    };
    // A fresh state and display per case stop one case's caption leaking into the next. The
    // "before" text matters only for the case at exactly 10.
    for (const Case& c : cases) {
        ModelState state;
        RunDisplay display;
        display.TotalPower.caption = c.before;
        state.Run.TotPwr = c.power;
        showRunStep(state, display);
        EXPECT_EQ(display.TotalPower.caption, c.shown) << c.power;
    }
}

// RH 0.8567 is shown as a percentage cut to "85.6". The humidity ratio 0.0012345 is shown ×1000 as
// "1.234", and fan speed 0.29 is shown ×100 as "29".
TEST(RunDisplay, ValuesAreRoundedDownAndUnsetOnesBlank) {
    ModelState state;
    RunDisplay display;
    RunState& r = state.Run;
    r.Tstore = -18.96;
    r.RHstore = 0.8567;
    r.Wstore = 0.0012345;
    r.EvapFaceVelNow = 2.999;
    r.PeSat = 312.9;
    r.CondFanSpd = 0.29;
    showRunStep(state, display);
    EXPECT_EQ(display.StoreTemp.caption, "-19");  // rounded down, not towards 0
    EXPECT_EQ(display.StoreRH.caption, "85.6");
    EXPECT_EQ(display.StoreHumidityRatio.caption, "1.234");
    EXPECT_EQ(display.EvapAirVelocity.caption, "2.99");
    EXPECT_EQ(display.EvapPsat.caption, "312");
    EXPECT_EQ(display.CondFanSpeed.caption, "29");
    EXPECT_EQ(display.DefrostPower.caption, "") << "no defrost yet";
    EXPECT_EQ(display.CompOverallEfficiency.caption, "");
}

// The same display is reused, so the second call shows the carbon caption switching back to
// kilograms below a million. 999.9 is cut to "999".
TEST(RunDisplay, CopIsBlankWhileTheCompressorStandsAndCarbonScalesAboveAMillion) {
    ModelState state;
    RunDisplay display;
    state.Run.COP = 2.5;
    state.Run.CompSpd = 0.0;
    state.Run.Carbon = 2500000.0;
    showRunStep(state, display);
    EXPECT_EQ(display.Cop.caption, "");
    EXPECT_EQ(display.Carbon.caption, "2");
    EXPECT_EQ(display.CarbonCaption.caption, "UK Carbon (kg x10^6)");

    state.Run.CompSpd = 1445.0;
    state.Run.Carbon = 999.9;
    showRunStep(state, display);
    EXPECT_EQ(display.Cop.caption, "2.5");
    EXPECT_EQ(display.Carbon.caption, "999");
    EXPECT_EQ(display.CarbonCaption.caption, "UK Carbon (kg)");
}

}  // namespace
}  // namespace tarrow::screens

/*
 * Checks the run-start helpers one at a time: the run's duration and each loading's start in
 * minutes, the half-store food volume limit and the missing-weather check. It also covers the two
 * start stages, prepareRunStart and then setControlStartValues. The start-state test first fills
 * the run with what an earlier run leaves behind, to show which values the start resets and which
 * totals it keeps.
 */
#include "model/run/run_start.h"

#include <gtest/gtest.h>

#include "model/properties/moist_air.h"
#include "run_fixture.h"

namespace tarrow {
namespace {

// Duration is end minus start, counting whole days: 23:50 to day 1 00:10 is 1440 + 10 - 1430 = 20
// minutes. An end before the start gives a negative count rather than an error.
TEST(RunStart, DurationFromStartToEndTime) {
    struct Case {
        double startHour, startMin, endDay, endHour, endMin, minutes;
    };
    const Case cases[] = {
        {9, 11, 0, 18, 41, 570},  // same day
        {23, 50, 1, 0, 10, 20},   // over midnight: minutes and hours both borrow
        {10, 0, 0, 9, 0, -60},    // end before start
        {10, 0, 0, 10, 0, 0},     // equal
        {9, 0, 2, 9, 0, 2880},    // whole days
    };
    for (const Case& c : cases) {
        RunSettings s;
        s.StartHour = c.startHour;
        s.StartMin = c.startMin;
        s.EndDay = c.endDay;
        s.EndHour = c.endHour;
        s.EndMin = c.endMin;
        EXPECT_EQ(runDurationMinutes(s), c.minutes) << c.startHour << ":" << c.startMin;
    }
}

// Each LoadStartMin counts from the run's start. Day 1 08:00 against a 09:30 start is 1440 + 480 -
// 570 = 1350, and a load time before the start comes out negative.
TEST(RunStart, LoadingStartsInMinutesFromTheStart) {
    RunSettings s;
    s.StartHour = 9;
    s.StartMin = 30;
    s.LoadDay[1] = 0, s.LoadHour[1] = 9, s.LoadMinute[1] = 30;   // at the start time
    s.LoadDay[2] = 0, s.LoadHour[2] = 10, s.LoadMinute[2] = 15;  // later the same day
    s.LoadDay[3] = 1, s.LoadHour[3] = 8, s.LoadMinute[3] = 0;    // the next morning
    s.LoadDay[4] = 0, s.LoadHour[4] = 9, s.LoadMinute[4] = 0;    // before the start
    computeLoadStartMinutes(s);
    EXPECT_EQ(s.LoadStartMin[1].number(), 0);
    EXPECT_EQ(s.LoadStartMin[2].number(), 45);
    EXPECT_EQ(s.LoadStartMin[3].number(), 1350);
    EXPECT_EQ(s.LoadStartMin[4].number(), -30);
}

// The store is 2.21 x 1.63 x 2.27 = 8.177 m3, and half of it at 950 kg/m3 holds about 3884.2 kg.
// So 3884 kg fits and 3885 kg does not.
TEST(RunStart, FoodMayFillHalfTheStoreAndNoMore) {
    ModelState state = freshSession();
    test::setDefaultStore(state);  // 2.21 x 1.63 x 2.27 m
    test::setDefaultFood(state);   // 950 kg/m3
    state.Settings.LoadMass[1] = 3884;
    EXPECT_FALSE(foodVolumeExceedsHalfStore(state));
    state.Settings.LoadMass[1] = 3885;
    EXPECT_TRUE(foodVolumeExceedsHalfStore(state));
    // Without accepted food data nothing is loaded, whatever the mass typed.
    state.Food.FoodDataSet = 0;
    state.Food.FoodBulkDensity.clear();
    EXPECT_FALSE(foodVolumeExceedsHalfStore(state));
}

// An unset profile and a fixed profile of exactly 0 degC both count as missing, while 0.1 degC
// does not.
TEST(RunStart, WeatherIsMissingWhenTenOClockReadsZero) {
    WeatherData weather;
    EXPECT_TRUE(weatherProfileMissing(weather));
    SetFixedWeather(weather, 0, 0.5);
    EXPECT_TRUE(weatherProfileMissing(weather));
    SetFixedWeather(weather, 0.1, 0.5);
    EXPECT_FALSE(weatherProfileMissing(weather));
}

TEST(RunStart, SetsTheStartState) {
    ModelState state = test::defaultRunState();
    test::setDefaultFood(state);
    RunState& run = state.Run;
    // What a previous run left behind.
    run.ProdEnergyPrev = 180;
    run.FoodArgs.heatRemoved = 180;
    run.kWhrs = 12;
    run.RecTick = 7;
    run.MassLoaded = 100;
    run.DoorOpen = 1;
    run.LoadingMark = 2;
    run.ClockDay = 3;
    run.StagesOn = 3;
    state.Food.FoodModelOn = 1;

    // The arguments are store temperature, store RH as a fraction and outdoor temperature, in the
    // order startRun passes them.
    prepareRunStart(state, {-2, 0.95, 24.5});
    EXPECT_DOUBLE_EQ(run.EvapVol2ph, 2.0 / 3.0 * 0.010);
    // Product temperatures start at the default food's load temperature of 20 degC.
    EXPECT_EQ(run.TprodSurface[1].number(), 20);
    EXPECT_EQ(run.TprodCore[1].number(), 20);
    EXPECT_EQ(run.TprodMean[1].number(), 20);
    EXPECT_EQ(state.Food.FoodModelOn.number(), 0);
    EXPECT_EQ(run.TcAirOn.number(), 24.5);
    EXPECT_EQ(run.TcSat.number(), 24.5);
    EXPECT_EQ(run.TliqCondOut.number(), 24.5);
    EXPECT_EQ(run.Tstore.number(), -2);
    EXPECT_EQ(run.TeSat.number(), -2);
    EXPECT_EQ(run.ProdAirT.number(), -2);
    EXPECT_EQ(run.RHstore.number(), 0.95);
    EXPECT_EQ(run.Wstore.number(), MoistAirState(-2, 0.95).W);
    EXPECT_EQ(run.TimeStep, 1);
    EXPECT_EQ(run.ClockHour.number(), 9);
    EXPECT_EQ(run.ClockMin.number(), 0);
    EXPECT_EQ(run.ClockDay.number(), 0);
    EXPECT_EQ(run.ClockSec.number(), 0);
    EXPECT_EQ(run.ElapsedSec.number(), 0);
    EXPECT_EQ(run.MassLoaded, 0);
    EXPECT_EQ(run.DoorOpen.number(), 0);
    EXPECT_EQ(run.LoadingMark, 0);
    // The product heat rate is taken against the food model's own count, which starts from 0.
    EXPECT_EQ(run.ProdEnergyPrev, 0);
    EXPECT_EQ(run.FoodArgs.heatRemoved, 0);
    // Totals that carry on across runs.
    EXPECT_EQ(run.kWhrs.number(), 12);
    EXPECT_EQ(run.RecTick.number(), 7);

    // setControlStartValues takes no temperatures of its own and reads the store state
    // prepareRunStart left. The vapour pressure and the store's vapour mass follow from Tstore and
    // RHstore, the mass by the ideal-gas law with R = 461.5 J/(kg K).
    setControlStartValues(state);
    EXPECT_EQ(run.CompRunning.number(), 1);
    EXPECT_EQ(run.StagesOn.number(), 1);
    EXPECT_EQ(run.DefrostOn.number(), 0);
    EXPECT_EQ(run.TeAirOff.number(), -2);
    EXPECT_EQ(run.EvapFanSpd.number(), 0);
    EXPECT_EQ(run.EvapFanSpdSet, 1);
    EXPECT_EQ(run.CompSpdSet, 1445);
    EXPECT_EQ(run.EvapRefFlo.number(), 0.001);
    EXPECT_EQ(run.FoodArgs.firstCall, 1);
    EXPECT_EQ(run.FoodArgs.lastCall, 0);
    const AirProps air = MoistAirProps(-2, 0.95);
    EXPECT_EQ(run.PvapStore, 100000 * air.Pw);
    EXPECT_DOUBLE_EQ(run.MvapStore,
                     state.Store.StoreVolume * 100000 * air.Pw / (461.5 * (-2 + 273.15)));
    EXPECT_EQ(run.TevapAirOn, -2);
}

// Without food data no product temperature is set, and the food model's first-call flag stays 0.
TEST(RunStart, ProductWithoutFoodDataHasNoTemperature) {
    ModelState state = test::defaultRunState();
    prepareRunStart(state, {5, 0.8, 25});
    EXPECT_TRUE(state.Run.TprodSurface[1].isEmpty());
    setControlStartValues(state);
    EXPECT_EQ(state.Run.FoodArgs.firstCall, 0);
}

// With CompCtl as the session leaves it, NumComps is forced back to 1; with CompCtl at 2, the
// three compressors are kept.
TEST(RunStart, ManualCompressorControlRunsOneCompressor) {
    ModelState state = test::defaultRunState();
    state.Design.Controls.NumComps = 3;
    prepareRunStart(state, {5, 0.8, 25});
    EXPECT_EQ(state.Design.Controls.NumComps.number(), 1);
    state.Design.Controls.CompCtl = 2;
    state.Design.Controls.NumComps = 3;
    prepareRunStart(state, {5, 0.8, 25});
    EXPECT_EQ(state.Design.Controls.NumComps.number(), 3);
}

}  // namespace
}  // namespace tarrow

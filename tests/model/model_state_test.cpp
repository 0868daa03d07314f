/*
 * Checks the start values of a fresh session, and checks that selectRefrigerant points
 * ActiveRefrigerant at the row for the stored refrigerant code.
 */
#include "model/state/model_state.h"

#include <gtest/gtest.h>

#include "model/properties/refrigerant_state.h"

namespace tarrow {
namespace {

TEST(ModelState, FreshSessionSetsTheStartValuesAndLeavesTheRestEmpty) {
    const ModelState state = freshSession();
    for (const Value* v :
         {&state.Design.CondCatSet, &state.Design.EvapCatSet, &state.Design.CompCatSet,
          &state.Design.Controls.CompCtl, &state.Design.Controls.EvapFanCtl,
          &state.Weather.WeatherMode, &state.Food.FoodLoaded, &state.Store.ColdStoreLoaded,
          &state.Design.RecalcOnLoad, &state.Settings.RunSettingsLoaded}) {
        EXPECT_TRUE(v->isNumber());
        EXPECT_EQ(v->number(), 0);
    }
    EXPECT_EQ(state.Run.StageTimerMin, 60);
    EXPECT_TRUE(state.Store.ColdStoreSet.isEmpty());
    // An empty Value still compares equal to 0.
    EXPECT_EQ(state.Store.ColdStoreSet, 0);
    EXPECT_TRUE(state.Design.DesignDone.isEmpty());
    EXPECT_TRUE(state.Run.DefrostPwr.isEmpty());
    EXPECT_TRUE(state.Weather.OATdbProfile[96].isEmpty());
}

TEST(ModelState, SelectingARefrigerantMakesItsRowActive) {
    ModelState state = freshSession();
    RefrigerantState s{};

    selectRefrigerant(state);  // unset: R404A
    ASSERT_EQ(CalcRefrigerantState(*state.ActiveRefrigerant, 0, 0, s), RefrigerantFailure::None);
    // This is the R404A bubble pressure at 0 degC that the refrigerant state tests also check.
    EXPECT_NEAR(s.PsatBubble, 614.6, 0.05);

    state.Design.RefrigerantId = static_cast<double>(RefrigerantId::R22);
    selectRefrigerant(state);
    ASSERT_EQ(CalcRefrigerantState(*state.ActiveRefrigerant, 0, 0, s), RefrigerantFailure::None);
    EXPECT_NEAR(s.Psat, 498.3, 0.05);

    // Zero, one past the last code and a non-integer code each leave ActiveRefrigerant on a row
    // that can be dereferenced but has no coefficients, so evaluating it reports NoCoefficients.
    for (double noRefrigerant : {0.0, kRefrigerantCount + 1.0, 2.5}) {
        state.Design.RefrigerantId = noRefrigerant;
        selectRefrigerant(state);
        EXPECT_EQ(CalcRefrigerantState(*state.ActiveRefrigerant, 0, 0, s),
                  RefrigerantFailure::NoCoefficients);
    }
}

}  // namespace
}  // namespace tarrow

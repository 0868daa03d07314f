#include <gtest/gtest.h>

#include <cmath>

#include "model/food/food_call.h"
#include "model/run/run_step.h"
#include "run_fixture.h"

namespace tarrow {
namespace {

class FittedRefrigerantRun : public test::InScratchFolder {};

struct ShortRun {
    RefrigerantId refrigerant;
    double condAirOn;   // degC, the design's condenser air and the fixed weather
    double condensing;  // degC, the design's condensing temperature
};

// The default plant designed for each refrigerant fitted to its equation of state runs an hour
// of pull-down with a product load (fixed weather at the design's condenser air) to its end
// time without a model failure, and cools the store from its start at 5 degC. CO2 runs with a
// cool condenser: its cut-out is at 25.98 degC.
TEST_F(FittedRefrigerantRun, EachRunsAnHourWithoutAModelFailure) {
    const ShortRun runs[] = {
        {RefrigerantId::R600a, 25, 40},   {RefrigerantId::R290, 25, 40},
        {RefrigerantId::R1270, 25, 40},   {RefrigerantId::R32, 25, 40},
        {RefrigerantId::R1234yf, 25, 40}, {RefrigerantId::R1234zeE, 25, 40},
        {RefrigerantId::R744, 5, 15},     {RefrigerantId::R448A, 25, 40},
        {RefrigerantId::R449A, 25, 40},   {RefrigerantId::R452A, 25, 40},
        {RefrigerantId::R454C, 25, 40},   {RefrigerantId::R513A, 25, 40},
        {RefrigerantId::R507A, 25, 40},
    };
    for (const ShortRun& r : runs) {
        SCOPED_TRACE(refrigerantName(r.refrigerant));
        ModelState state = test::defaultDesignState(r.refrigerant);
        state.Design.CondAirOnT = r.condAirOn;
        state.Design.TcSatDesign = r.condensing;
        ASSERT_TRUE(CalcDesignPoint(state).ok);
        state.Design.DesignDone = 1;
        SetFixedWeather(state.Weather, r.condAirOn, 0.5);
        test::setDefaultStore(state);
        test::setRunSettings(state);
        state.Settings.EndHour = 10;
        state.Settings.EndMin = 0;
        FoodLibrary food;
        OutputDataFile output;
        test::RecordingEvents events{state, food, output};
        ASSERT_TRUE(test::startRun(state));
        int steps = 0;
        while (events.ends.empty() && events.terminations.empty() && steps < 4000) {
            RunStep(state, food, output, events);
            ++steps;
        }
        EXPECT_TRUE(events.ends.empty()) << (events.ends.empty() ? "" : events.ends[0]);
        ASSERT_EQ(events.terminations.size(), 1u);
        EXPECT_EQ(state.Run.ElapsedSec.number(), 3601);  // as every run: the end step counts
        EXPECT_TRUE(std::isfinite(state.Run.Tstore.number()));
        EXPECT_LT(state.Run.Tstore.number(), 5);
    }
}

}  // namespace
}  // namespace tarrow

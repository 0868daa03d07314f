#include "model/run/defrost_schedule.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarrow {
namespace {

constexpr int SubStepsPerMinute = 600;

struct Schedule {
    RunState run;
    ControlSettings controls;

    Schedule() {
        run.DefrostHeaterEnable = 1;
        run.CompRunning = 1.0;
        run.CondFanOn = 1.0;
        run.Tstore = -10.0;
        run.TeSat = -16.0;
        run.IceBlock = 0.2;
        controls.DefrostHeaterKW = 2.0;
        controls.CondFanDelayS = 10.0;
    }

    // Minutes of the clock (to the sub-step) at which a defrost started and ended.
    std::vector<double> transitions(double minutes) {
        std::vector<double> at;
        bool on = run.DefrostOn == 1;
        for (int i = 1; i <= minutes * SubStepsPerMinute; ++i) {
            DefrostSchedule(run, controls);
            if ((run.DefrostOn == 1) != on) {
                on = !on;
                at.push_back(i / double(SubStepsPerMinute));
            }
        }
        return at;
    }
};

TEST(TimedDefrost, WindowsRepeatAfterIntervalPlusDuration) {
    Schedule s;
    s.controls.DefrostOption = 1.0;
    s.controls.DefrostIntervalMin = 240.0;
    s.controls.DefrostDurationMin = 20.0;
    const std::vector<double> at = s.transitions(530);
    ASSERT_EQ(at.size(), 4u);
    EXPECT_NEAR(at[0], 240, 0.01);
    EXPECT_NEAR(at[1], 260, 0.01);
    EXPECT_NEAR(at[2], 500, 0.01);
    EXPECT_NEAR(at[3], 520, 0.01);
    // The compressor is left for the thermostat to restart.
    EXPECT_EQ(s.run.CompRunning, 0);
    EXPECT_EQ(s.run.DefrostPwr, 0);
}

TEST(TimedDefrost, AnUnsetOptionIsTimed) {
    Schedule s;
    s.controls.DefrostIntervalMin = 1.0;
    s.controls.DefrostDurationMin = 1.0;
    const std::vector<double> at = s.transitions(4.5);
    ASSERT_EQ(at.size(), 4u);
    for (std::size_t i = 0; i < at.size(); ++i)
        EXPECT_NEAR(at[i], i + 1.0, 0.01);
}

TEST(TimedDefrost, HeaterStopsForTheRestOfTheDefrostOnceTheCoilIsCleanAboveFreezing) {
    Schedule s;
    s.controls.DefrostIntervalMin = 1.0;
    s.controls.DefrostDurationMin = 5.0;
    s.transitions(2);
    EXPECT_EQ(s.run.DefrostOn, 1);
    EXPECT_EQ(s.run.CompRunning, 0);
    EXPECT_EQ(s.run.DefrostPwr, 2);

    s.run.IceBlock = 0.0;
    s.run.TeSat = 1.0;
    DefrostSchedule(s.run, s.controls);
    EXPECT_EQ(s.run.DefrostPwr, 0);
    s.run.TeSat = -1.0;  // cooling again does not bring the heater back in this defrost
    DefrostSchedule(s.run, s.controls);
    EXPECT_EQ(s.run.DefrostPwr, 0);
    s.transitions(10);
    EXPECT_EQ(s.run.DefrostHeaterEnable, 1);
}

TEST(TimedDefrost, CondenserFanStopsAfterItsRunOn) {
    Schedule s;
    s.controls.DefrostIntervalMin = 1.0;
    s.controls.DefrostDurationMin = 5.0;
    while (s.run.DefrostOn != 1)
        DefrostSchedule(s.run, s.controls);
    for (int i = 1; i < 99; ++i)  // 9.9 s into the defrost
        DefrostSchedule(s.run, s.controls);
    EXPECT_EQ(s.run.CondFanOn, 1);
    for (int i = 0; i < 3; ++i)  // 10.2 s
        DefrostSchedule(s.run, s.controls);
    EXPECT_EQ(s.run.CondFanOn, 0);
}

struct TemperatureDifferenceSchedule : Schedule {
    TemperatureDifferenceSchedule() {
        controls.DefrostOption = 2.0;
        controls.DefrostATD = 8.0;
        controls.DefrostTimerOnMin = 10.0;
        controls.DefrostRestartMin = 5.0;
    }
    void minutes(double m) {
        for (int i = 0; i < m * SubStepsPerMinute; ++i)
            DefrostSchedule(run, controls);
    }
};

TEST(TemperatureDifferenceDefrost, StartsAboveTheInitiationDifference) {
    TemperatureDifferenceSchedule s;
    s.run.TeSat = -18.0;  // 8 K: not above
    s.minutes(1);
    EXPECT_EQ(s.run.DefrostOn, 0);
    EXPECT_EQ(s.run.CompRunning, 1);
    s.run.TeSat = -18.1;
    DefrostSchedule(s.run, s.controls);
    EXPECT_EQ(s.run.DefrostOn, 1);
    EXPECT_EQ(s.run.CompRunning, 0);
    EXPECT_EQ(s.run.DefrostPwr, 2);
}

// The heater soon warms the coil: the defrost still lasts its set time and then ends with the
// compressor switched on.
TEST(TemperatureDifferenceDefrost, LastsItsTimeWhenTheDifferenceFallsAndEndsWithTheCompressorOn) {
    TemperatureDifferenceSchedule s;
    s.run.TeSat = -20.0;
    DefrostSchedule(s.run, s.controls);
    s.run.TeSat = -5.0;  // difference 5 K, below the initiation value
    s.minutes(9.9);
    EXPECT_EQ(s.run.DefrostOn, 1);
    EXPECT_EQ(s.run.CompRunning, 0);
    EXPECT_EQ(s.run.DefrostPwr, 2);
    s.minutes(0.2);
    EXPECT_EQ(s.run.DefrostOn, 0);
    EXPECT_EQ(s.run.CompRunning, 1);
    EXPECT_EQ(s.run.DefrostPwr, 0);
}

TEST(TemperatureDifferenceDefrost, LockOutForcesTheCompressorOnThenTheClockStartsAgain) {
    TemperatureDifferenceSchedule s;
    s.run.TeSat = -20.0;
    s.minutes(10.1);
    ASSERT_EQ(s.run.DefrostOn, 0);
    // During the lock-out no defrost starts and the compressor is switched on in every
    // sub-step, whatever stopped it.
    s.run.CompRunning = 0.0;
    DefrostSchedule(s.run, s.controls);
    EXPECT_EQ(s.run.DefrostOn, 0);
    EXPECT_EQ(s.run.CompRunning, 1);
    // With the difference above the initiation value the clock counts twice per sub-step:
    // 5 minutes of lock-out pass in 2.5.
    s.minutes(2.3);
    EXPECT_GT(s.run.DefrostClock, 14.5);
    EXPECT_EQ(s.run.DefrostOn, 0);
    s.minutes(0.3);
    EXPECT_LT(s.run.DefrostClock, 1);
    EXPECT_EQ(s.run.DefrostOn, 1);  // the next defrost
}

TEST(TemperatureDifferenceDefrost, HeaterOffOnACleanCoilAboveFreezing) {
    TemperatureDifferenceSchedule s;
    s.run.Tstore = 12.0;
    s.run.TeSat = 1.0;
    s.run.IceBlock = 0.0;
    DefrostSchedule(s.run, s.controls);
    EXPECT_EQ(s.run.DefrostOn, 1);
    EXPECT_EQ(s.run.DefrostPwr, 0);
}

}  // namespace
}  // namespace tarrow

#include "model/run/run_history.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarrow {
namespace {

// Steps of one second whose store air falls 1 K a minute and whose power alternates between
// 1 kW and 3 kW from one step to the next: a minute's mean power is 2 kW.
void stepTo(RunState& run, long long second) {
    run.TimeStep = 1;
    run.ElapsedSec = static_cast<double>(second);
    run.Tstore = -static_cast<double>(second) / 60;
    run.TotPwr = second % 2 == 0 ? 1.0 : 3.0;
    run.CompPwr = run.TotPwr.number() / 2;
}

TEST(RunHistory, SamplesEveryMinuteWithTheMinutesMeanPower) {
    RunHistory history;
    RunState run;
    stepTo(run, 0);
    history.start(run);
    for (long long s = 1; s <= 180; ++s) {
        stepTo(run, s);
        history.afterStep(run);
    }
    const auto& samples = history.samples();
    ASSERT_EQ(samples.size(), 4u);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        EXPECT_EQ(samples[i].minutes, static_cast<double>(i));
        EXPECT_EQ(samples[i].Tstore, -static_cast<double>(i));
    }
    EXPECT_EQ(samples[1].TotPwr, 2.0);
    EXPECT_EQ(samples[3].CompPwr, 1.0);

    // A new run forgets the last.
    stepTo(run, 0);
    history.start(run);
    EXPECT_EQ(history.samples().size(), 1u);
    EXPECT_EQ(history.intervalMinutes(), 1.0);
}

// A run far longer than the history holds stays within its bound, its samples evenly spaced
// from the start to the latest interval, and its power still the mean.
TEST(RunHistory, ALongRunIsThinnedToEvenlySpacedSamplesWithinItsBound) {
    RunHistory history;
    RunState run;
    stepTo(run, 0);
    history.start(run);
    const long long seconds = 60LL * 60 * 24 * 10;  // ten days
    for (long long s = 1; s <= seconds; ++s) {
        stepTo(run, s);
        history.afterStep(run);
    }
    const auto& samples = history.samples();
    EXPECT_LE(samples.size(), RunHistory::kCapacity);
    EXPECT_GT(samples.size(), RunHistory::kCapacity / 2);
    const double interval = history.intervalMinutes();
    EXPECT_EQ(interval, 4.0);  // 14400 minutes need two doublings of 4096 samples
    for (std::size_t i = 0; i < samples.size(); ++i) {
        ASSERT_EQ(samples[i].minutes, interval * static_cast<double>(i)) << i;
        if (i > 0) {
            ASSERT_EQ(samples[i].TotPwr, 2.0) << i;
        }
    }
    EXPECT_EQ(samples.back().minutes, static_cast<double>(seconds) / 60);
}

}  // namespace
}  // namespace tarrow

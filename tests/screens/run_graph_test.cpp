#include "app/screens/run/run_graph.h"

#include <gtest/gtest.h>

namespace tarrow::screens {
namespace {

// A run plotting the store air temperature, started at 5 degC with the thermostat's lower
// set-point at -2 degC, 100 minutes across.
class StoreTrace : public testing::Test {
protected:
    StoreTrace() {
        RunState& r = state.Run;
        r.TimeStep = 1;
        r.Tstore = 5.0;
        r.TeSat = -8.0;
        r.TcSat = 30.0;
        r.TprodMean[1] = 10.0;
        r.ElapsedSec = 0.0;
        state.Design.Controls.ThermoLower = -2.0;
        graph.chooseQuantity(state, 4, false);
        graph.chooseTimeScale(state, 6000, false);
        graph.chooseColour(4);
        graph.startRun(state);
    }

    // Steps of one second; returns whether any rescaled the graph.
    bool steps(int count) {
        bool rescaled = false;
        for (int i = 0; i < count; ++i) {
            state.Run.ElapsedSec = state.Run.ElapsedSec.number() + 1;
            rescaled = graph.step(state) || rescaled;
        }
        return rescaled;
    }

    ModelState state;
    RunGraph graph;
};

TEST_F(StoreTrace, StartsWithTheFirstAxisThenTheOffsets) {
    EXPECT_EQ(graph.top(), 25);      // 5 + 20
    EXPECT_EQ(graph.bottom(), -12);  // -2 - 10
    EXPECT_EQ(graph.title, "Store temperature");
    EXPECT_EQ(graph.RightTime.caption, "100");
    EXPECT_EQ(graph.LeftTime.caption, "0");

    steps(3);
    EXPECT_TRUE(graph.segments.empty());
    steps(1);  // the step counter reaches 4: the first of every fifth step
    ASSERT_EQ(graph.segments.size(), 1u);
    EXPECT_EQ(graph.bottom(), -22);  // -2 - 20 from the first update on
    EXPECT_DOUBLE_EQ(graph.segments[0].to.across, 4.0 / 6000);
    steps(4);
    EXPECT_EQ(graph.segments.size(), 1u);
    steps(1);
    EXPECT_EQ(graph.segments.size(), 2u);
    EXPECT_TRUE(graph.segments[0].visible);
}

TEST_F(StoreTrace, LeavingAtTheBottomMovesTheBottomDownByTenKelvin) {
    steps(5);
    state.Run.Tstore = -23.0;  // below the bottom at -22
    EXPECT_TRUE(steps(5));
    EXPECT_EQ(graph.bottomOffset(4), 30);
    EXPECT_EQ(graph.bottom(), -32);
    EXPECT_TRUE(graph.segments.empty()) << "the plot was cleared";
    steps(5);
    ASSERT_EQ(graph.segments.size(), 1u);
    EXPECT_TRUE(graph.segments[0].visible);
}

TEST_F(StoreTrace, TenMinuteScaleDuringARunRestartsTheTraceAtTheLeftEdge) {
    steps(125 * 60);  // past the first sweep, into minute 125
    graph.chooseTimeScale(state, 600, true);
    EXPECT_EQ(graph.sweepSeconds(), 0);
    EXPECT_TRUE(graph.segments.empty());
    EXPECT_EQ(graph.LeftTime.caption, "125");
    EXPECT_EQ(graph.RightTime.caption, "135");
}

TEST_F(StoreTrace, ASweepEndsAtTheRightEdgeAndStartsAgain) {
    steps(6000);
    const std::size_t full = graph.segments.size();
    EXPECT_EQ(full, 1200u);
    steps(5);
    EXPECT_EQ(graph.segments.size(), 1u);
    EXPECT_EQ(graph.LeftTime.caption, "100");
    EXPECT_EQ(graph.RightTime.caption, "200");
}

// The trace as a picture takes it: minutes of run time across, degC up, each point where the
// plot updates, on the second sweep counted from the run time at its left edge.
TEST_F(StoreTrace, TheTraceIsInMinutesAndDegrees) {
    EXPECT_TRUE(graph.trace().empty());
    steps(5);  // update at 4 s
    state.Run.Tstore = -1.5;
    steps(5);  // update at 9 s
    auto points = graph.trace();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(points[0].minutes, 4.0 / 60, 1e-12);
    EXPECT_NEAR(points[0].value, 5.0, 1e-9);
    EXPECT_NEAR(points[1].minutes, 9.0 / 60, 1e-12);
    EXPECT_NEAR(points[1].value, -1.5, 1e-9);

    steps(6000 - 10);
    state.Run.Tstore = 2.0;
    steps(5);  // the update at 6004 s begins the second sweep
    points = graph.trace();
    ASSERT_EQ(points.size(), 1u);
    EXPECT_NEAR(points[0].minutes, 6004.0 / 60, 1e-9);
    EXPECT_NEAR(points[0].value, 2.0, 1e-9);
}

}  // namespace
}  // namespace tarrow::screens

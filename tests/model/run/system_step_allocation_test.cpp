// The plant step runs ten times per simulated second: it must not touch the heap.
#include <gtest/gtest.h>

#include "allocation_count.h"
#include "model/run/system_step.h"
#include "plant_test_support.h"

namespace tarrow {
namespace {

TEST(SystemStep, AllocatesNothing) {
    ModelState state = test::handSetPlant();
    state.Design.Controls.DefrostIntervalMin = 0.05;
    state.Design.Controls.DefrostDurationMin = 0.05;
    state.Run.FrostMass = 1;
    const int before = test::allocationCount();
    for (int i = 0; i < 20; ++i)  // off-cycle, a defrost and its end
        ASSERT_TRUE(SystemStep(state).completed());
    state.Run.CompRunning = 1.0;
    state.Run.OffTimeS = 0;
    state.Run.EvapRefFlo = 0.05;
    state.Run.TEVRefFlo = 0.05;
    for (int i = 0; i < 3; ++i)  // running
        SystemStep(state);
    EXPECT_EQ(test::allocationCount(), before);

    // The count does see an allocation.
    const auto* probe = new double(1);
    EXPECT_EQ(test::allocationCount(), before + 1);
    delete probe;
}

}  // namespace
}  // namespace tarrow

// The plant step runs ten times per simulated second: it must not touch the heap.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "model/run/system_step.h"
#include "plant_test_support.h"

namespace {
int allocations = 0;
}  // namespace

// The replacements below pair malloc with free; the compiler cannot tell that they are the
// global allocation functions themselves.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace tarrow {
namespace {

TEST(SystemStep, AllocatesNothing) {
    ModelState state = test::handSetPlant();
    state.Design.Controls.DefrostIntervalMin = 0.05;
    state.Design.Controls.DefrostDurationMin = 0.05;
    state.Run.FrostMass = 1;
    const int before = allocations;
    for (int i = 0; i < 20; ++i)  // off-cycle, a defrost and its end
        ASSERT_TRUE(SystemStep(state).completed());
    state.Run.CompRunning = 1.0;
    state.Run.OffTimeS = 0;
    state.Run.EvapRefFlo = 0.05;
    state.Run.TEVRefFlo = 0.05;
    for (int i = 0; i < 3; ++i)  // running
        SystemStep(state);
    EXPECT_EQ(allocations, before);

    // The count does see an allocation.
    const auto* probe = new double(1);
    EXPECT_EQ(allocations, before + 1);
    delete probe;
}

}  // namespace
}  // namespace tarrow

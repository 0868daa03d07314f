#include <gtest/gtest.h>

#include <memory>

#include "tests/scratch_folder.h"
#include "tests/screens/running_screen.h"

namespace tarrow::screens {
namespace {

// A driver that shows the display once a frame of several steps leaves the screen as a driver
// that shows every step, whenever the user looks: after a frame, after "Break", after the run
// terminates and after "End", whether the run ended by itself or from the menu mid-frame.
TEST(DisplayPerFrame, ShowsWhatEveryStepWouldHaveShown) {
    struct Case {
        const char* name;
        int steps;         // steps to run (the run ends by itself after 181)
        bool endFromMenu;  // "End" straight after the last step, before the frame is shown
    };
    const Case cases[] = {
        {"mid-run", 77, false},
        {"ended from the menu mid-frame", 100, true},
        {"ended by itself at its end time", 400, false},
    };
    constexpr int kStepsPerFrame = 7;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ScratchFolder folder;
        auto everyStep = std::make_unique<test::RunningScreen>(true);
        auto perFrame = std::make_unique<test::RunningScreen>(false);
        for (int step = 1; step <= c.steps; ++step) {
            everyStep->screen.loopTick();
            perFrame->screen.loopTick();
            const bool lastStep = step == c.steps;
            if (lastStep && c.endFromMenu) {
                everyStep->screen.endRunFromMenu();
                perFrame->screen.endRunFromMenu();
            }
            if (step % kStepsPerFrame == 0 || lastStep) {
                perFrame->screen.showDisplayNow();
                ASSERT_EQ(perFrame->screen.Display, everyStep->screen.Display) << step;
            }
        }
        EXPECT_NE(perFrame->screen.Display.StoreTemp.caption, "");
        EXPECT_EQ(perFrame->screen.Display.PresentMin.caption.empty(), c.endFromMenu);
        EXPECT_EQ(perFrame->screen.Graph.segments, everyStep->screen.Graph.segments);
        EXPECT_FALSE(perFrame->screen.Graph.segments.empty());
        EXPECT_EQ(perFrame->model.Run.kWhrs.number(), everyStep->model.Run.kWhrs.number());
        EXPECT_EQ(perFrame->messages.shown, everyStep->messages.shown);
    }
}

}  // namespace
}  // namespace tarrow::screens

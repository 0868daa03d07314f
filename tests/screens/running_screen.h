/*
 * A fixture holding one run-time screen with the default example set-up loaded and a run already
 * started. Its constructor opens the Run screen, loads the file, types an end time of day 0, hour
 * 8 and `endMinute`, and starts the run. Each test therefore begins with LoopTimer enabled.
 */
#pragma once

#include <gtest/gtest.h>

#include "app/screens/recording_messages.h"
#include "app/screens/run/run_screen.h"
#include "app/screens/setup/setup_loader.h"
#include "tests/example_setups.h"

namespace tarrow::test {

// One run-time screen with the default example loaded and a run started from 08:00 to
// `endMinute` past eight.
struct RunningScreen {
    explicit RunningScreen(bool displayEveryStep, const char* endMinute = "3") {
        nav.openTopLevel(screens::ScreenId::Run);
        screen.open();
        EXPECT_TRUE(screens::loadSetupFile(context, example("default.txt")));
        screen.statusTick();
        screen.EndDayTxt.text = "0";
        screen.EndHourTxt.text = "8";
        screen.EndMinTxt.text = endMinute;
        screen.displayEveryStep = displayEveryStep;
        screen.startRun();
        // On failure the last shown message is printed, which usually says why startRun refused.
        EXPECT_TRUE(screen.LoopTimer.enabled) << messages.last();
    }

    // Members are built in declaration order, before the constructor body runs. So model, messages
    // and nav must stay above context, and context above screen, which keep references to them.
    ModelState model = freshSession();
    screens::RecordingMessages messages;
    screens::Navigator nav;
    screens::ScreenContext context{model, messages, nav};
    screens::RunScreen screen{context};
};

}  // namespace tarrow::test

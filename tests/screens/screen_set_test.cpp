#include "app/screens/screen_set.h"

#include <gtest/gtest.h>

#include "app/screens/recording_messages.h"
#include "tests/screens/working_folder.h"

namespace tarrow::screens {
namespace {

class ScreenSetTest : public test::InWorkingFolder {
protected:
    ModelState model = freshSession();
    RecordingMessages messages{Answer::Yes};
    Navigator nav;
    ScreenSet screens{{model, messages, nav}};
};

// A closed screen is unloaded: the next opening does not find what the user left in it. A screen
// still open keeps its fields from command to command, and so does the run-time screen.
TEST_F(ScreenSetTest, AClosedScreenIsMadeAfreshAndAnOpenOneKeepsItsFields) {
    screens.start().load();
    screens.start().startSession(screens.run());
    screens.unloadClosedScreens();
    screens.run().StartHourTxt.text = "8";

    screens.fixedWeather().open();
    screens.fixedWeather().DryBulbTxt.text = "31";
    screens.unloadClosedScreens();
    EXPECT_EQ(screens.fixedWeather().DryBulbTxt.text, "31") << "still open";

    ASSERT_TRUE(screens.fixedWeather().close());
    screens.unloadClosedScreens();
    EXPECT_EQ(screens.fixedWeather().DryBulbTxt.text, "20") << "made afresh";
    EXPECT_EQ(screens.run().StartHourTxt.text, "8");

    // The help, opened and closed by the same command, is made afresh too.
    screens.run().help(screens.help());
    screens.unloadClosedScreens();
    screens.help().chooseMenuEntry(3);
    screens.help().close();
    screens.unloadClosedScreens();
    EXPECT_FALSE(screens.help().visiblePage().has_value());

    screens.run().EndSession();
    screens.unloadClosedScreens();
    EXPECT_EQ(screens.run().StartHourTxt.text, "8") << "the run-time screen lives for the program";
}

// The output data screen of the set works on the run-time screen's output file.
TEST_F(ScreenSetTest, TheOutputDataScreenWritesTheRunTimeScreensFile) {
    screens.start().load();
    screens.start().startSession(screens.run());
    screens.run().saveProjectOutputData(screens.outputData());
    ASSERT_TRUE(nav.isVisible(ScreenId::OutputData));
    ASSERT_TRUE(screens.outputData().isSelected(2));
    screens.outputData().FileNameTxt.text = "shared";
    ASSERT_TRUE(screens.outputData().save());
    EXPECT_TRUE(screens.run().outputFile().isOpen());
}

}  // namespace
}  // namespace tarrow::screens

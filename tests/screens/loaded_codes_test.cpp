#include <gtest/gtest.h>

#include <string>

#include "app/screens/design/design_screen.h"
#include "app/screens/recording_messages.h"
#include "app/screens/run/run_screen.h"
#include "app/screens/setup/setup_loader.h"
#include "model/setup/setup_file.h"
#include "tests/example_setups.h"
#include "tests/screens/working_folder.h"

namespace tarrow::screens {
namespace {

// A session with the run-time screen open, as the set-up loader expects.
struct Session {
    Session() {
        nav.openTopLevel(ScreenId::Run);
        screen.open();
    }
    ModelState model = freshSession();
    screens::RecordingMessages messages;
    Navigator nav;
    ScreenContext context{model, messages, nav};
    RunScreen screen{context};
};

class LoadedCodes : public test::InWorkingFolder {};

// A code line of a set-up file can hold any number. The thermostat sensor and the number of
// staged compressors are compared before they are made whole numbers, so a count or a sensor
// beyond what a whole number holds shows as no sensor and as all six stages.
TEST_F(LoadedCodes, ThermostatSensorAndStageCountBeyondAnyCodeLoad) {
    {
        Session saving;
        ASSERT_TRUE(loadSetupFile(saving.context, test::example("fixed_r134a_staged.txt")));
        saving.model.Design.Controls.ThermoMode = 1e80;
        saving.model.Design.Controls.NumComps = 1e80;
        ASSERT_TRUE(writeSetupFile("huge_codes.txt", collectSetupValues(saving.model), "codes"));
    }
    Session s;
    ASSERT_TRUE(loadSetupFile(s.context, "huge_codes.txt")) << s.messages.last();
    s.screen.statusTick();
    EXPECT_EQ(s.screen.ThermostatStatus.caption, "No thermostat set");

    DesignScreen design(s.context);
    design.open(false);
    EXPECT_EQ(design.NumCompsValueLabel.caption, "1E+80");
    EXPECT_EQ(design.StageT2Txt.text, "-15");
    EXPECT_EQ(design.StageT3Txt.text, "-10");
    design.unload();
}

}  // namespace
}  // namespace tarrow::screens

/*
 * Checks startQuarterHour and the run-time screen. The screen's text boxes are checked and copied
 * into the model's run settings by startRun, refused inputs are reported through the message
 * recorder, and statusTick enables menus from the model's set-up flags and fills fields from
 * loaded settings. The termination buttons set TermMode. pauseResume and endRunFromMenu switch the
 * loop timer against the status timer. CaptureRunSettings hands over to a set-up screen. Most
 * tests type a valid set of inputs and then change one of them.
 */
#include "app/screens/run/run_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/screens/recording_messages.h"
#include "app/screens/setup/setup_screen.h"
#include "model/state/number_text.h"
#include "tests/screens/working_folder.h"

namespace tarrow::screens {
namespace {

// The index is hour × 4 plus whole minutes / 15, rounded half to even. For example, 09:11 gives 36
// + 11/15 ≈ 36.73, which becomes 37, and 23:59 gives 92 + 59/15 ≈ 95.93, which becomes 96.
TEST(StartQuarterHour, RoundsToTheNearestQuarterWithHalvesToEven) {
    struct Case {
        double hour, minute, index;
    };
    const Case cases[] = {
        {9, 11, 37},    // 09:11 is nearer 09:15
        {9, 7, 36},     // 09:07 is nearer 09:00
        {9, 7.9, 36},   // the minutes are taken whole before dividing
        {0.125, 0, 0},  // 0.5 rounds to the even 0
        {0.375, 0, 2},  // 1.5 rounds to the even 2
        {23, 59, 96},   // the end of the day is the profile's last point
        {24, 15, 97},   // beyond the profile
    };
    // On failure the case is printed as hour:minute.
    for (const Case& c : cases)
        EXPECT_EQ(startQuarterHour(c.hour, c.minute), c.index) << c.hour << ":" << c.minute;
}

// Each test works in a folder of its own: the run-time screen creates its record of output data
// files ("OutputFiles.txt") in the working folder when it opens.
class RunScreenTest : public test::InWorkingFolder {
protected:
    // The run screen must be the open top-level screen before open(), so the navigator can track
    // it being disabled and enabled.
    RunScreenTest() {
        nav.openTopLevel(ScreenId::Run);
        screen.open();
    }

    // Run inputs of a 10-minute run from 09:00 with a load at 09:05.
    void typeRunInputs() {
        // Pointers into this fixture's own screen, so the list is valid only for the lifetime of
        // the fixture.
        const std::vector<std::pair<TextBox*, std::string>> inputs = {
            {&screen.StartHourTxt, "9"},     {&screen.StartMinTxt, "0"},
            {&screen.EndDayTxt, "0"},        {&screen.EndHourTxt, "9"},
            {&screen.EndMinTxt, "10"},       {&screen.TstoreStartTxt, "5"},
            {&screen.RHstoreStartTxt, "80"}, {&screen.LoadDayTxt, "0"},
            {&screen.LoadHourTxt, "9"},      {&screen.LoadMinuteTxt, "5"},
            {&screen.LoadMassTxt, "100"},    {&screen.LoadTimeTxt, "2"},
            {&screen.DoorOpenTimeTxt, "1"}};
        for (const auto& [field, text] : inputs)
            field->text = text;
    }

    // Declared before screen, so it exists when screen is built from references to these members.
    ModelState model = freshSession();
    screens::RecordingMessages messages;
    Navigator nav;
    RunScreen screen{ScreenContext{model, messages, nav}};
};

// "P" marks the end-time button. Red shows the chosen option and green the others, so end-time
// termination (TermMode 1) is the starting choice.
TEST_F(RunScreenTest, OpensWithBlankInputsEndTimeTerminationAndRunDisabled) {
    EXPECT_EQ(screen.caption, "Model design and run-time form");
    EXPECT_EQ(screen.StartHourTxt.text, "");
    EXPECT_EQ(screen.RecIntervalTxt.text, "60");
    EXPECT_EQ(model.Settings.TermMode.number(), 1);
    EXPECT_EQ(screen.TerminationKindCmd[0].caption, "P");
    EXPECT_EQ(screen.TerminationKindCmd[0].back, Colour::Red);
    EXPECT_EQ(screen.TerminationKindCmd[1].back, Colour::Green);
    EXPECT_FALSE(screen.TerminationOptionsFrame.visible);
    EXPECT_EQ(screen.TerminationMessage.caption, "Simulation will terminate at ' End time'");
    EXPECT_EQ(screen.ThermostatStatus.caption, "Thermostat and termination data");
    EXPECT_TRUE(screen.StatusTimer.enabled);
    EXPECT_FALSE(screen.LoopTimer.enabled);
    EXPECT_FALSE(screen.RunMenu.enabled);
    EXPECT_FALSE(screen.CompUpCmd.enabled);
}

// Choosing food-temperature termination only shows the options. TermMode becomes 20, 21 or 22 only
// once the surface, core or mean button is clicked, and that button alone turns red.
TEST_F(RunScreenTest, TerminationButtonsChooseTheMode) {
    screen.clickTerminationKind(1);
    EXPECT_TRUE(screen.TerminationOptionsFrame.visible);
    EXPECT_EQ(screen.TerminationMessage.caption, "");
    EXPECT_EQ(model.Settings.TermMode.number(), 1) << "kept until a temperature is chosen";

    const char* labels[] = {"Run-time will terminate at selected food surface temperature",
                            "Run-time will terminate at selected food core temperature",
                            "Run-time will terminate at selected food mean temperature"};
    for (int i = 0; i < 3; ++i) {
        screen.clickFoodTemperature(i);
        EXPECT_EQ(model.Settings.TermMode.number(), 20 + i);
        EXPECT_EQ(screen.TerminationMessage.caption, labels[i]);
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(screen.FoodTemperatureCmd[j].back, i == j ? Colour::Red : Colour::Green);
    }

    // Returning to the end time restores mode 1 and hides the food options again.
    screen.clickTerminationKind(0);  // back to the end time
    EXPECT_EQ(model.Settings.TermMode.number(), 1);
    EXPECT_FALSE(screen.TerminationOptionsFrame.visible);
    EXPECT_EQ(screen.TerminationKindCmd[0].back, Colour::Red);
}

// The run menu also needs DesignDone, beyond the weather, cold-store and food flags. The food and
// refrigerator menus follow ColdStoreSet alone, so clearing it disables them on the next tick.
TEST_F(RunScreenTest, StatusTickEnablesRunOnlyOnceTheDesignIsAccepted) {
    model.Weather.WeatherMode = 2;
    model.Store.ColdStoreSet = 1;
    model.Food.FoodDataSet = 1;
    screen.statusTick();
    EXPECT_FALSE(screen.RunMenu.enabled);
    EXPECT_TRUE(screen.ColdStoreMenu.enabled);
    EXPECT_TRUE(screen.FoodMenu.enabled);
    EXPECT_TRUE(screen.RefrigeratorMenu.enabled);

    model.Design.DesignDone = 1;
    screen.statusTick();
    EXPECT_TRUE(screen.RunMenu.enabled);

    model.Store.ColdStoreSet = 0;
    screen.statusTick();
    EXPECT_FALSE(screen.FoodMenu.enabled);
    EXPECT_FALSE(screen.RefrigeratorMenu.enabled);
}

// From 09:11, startQuarterHour gives profile point 37, whose temperature is 10 + 37/100 = 10.37,
// shown cut to "10.3". The outdoor humidity ratio is derived from that point's temperature and RH.
TEST_F(RunScreenTest, StatusTickPreparesTheStartConditionsFromTheProfile) {
    model.Weather.WeatherMode = 1;
    for (std::size_t i = 0; i < kWeatherProfilePoints; ++i) {
        model.Weather.OATdbProfile[i] = 10.0 + i / 100.0;
        model.Weather.OATrhProfile[i] = 0.5;
    }
    screen.StartHourTxt.text = "9";
    screen.StartMinTxt.text = "11";
    screen.statusTick();
    EXPECT_EQ(screen.TcAirOnValue.caption, "10.3");  // point 37: 10.37 shown to one decimal, down
    EXPECT_TRUE(screen.TcAirOnValue.enabled);
    EXPECT_GT(model.Weather.OATw.number(), 0);
}

// The stored RH fraction 0.8 is shown as percent "80". The loaded flag is cleared after copying.
TEST_F(RunScreenTest, StatusTickCopiesLoadedRunSettingsIntoTheFields) {
    RunSettings& s = model.Settings;
    s.StartHour = Value::typed("8");
    s.StartMin = Value::typed("0");
    s.EndDay = Value::typed("1");
    s.EndHour = Value::typed("8");
    s.EndMin = Value::typed("0");
    s.LoadMass[1] = Value::typed("500");
    s.TstoreStart = Value::typed("2");
    s.RHstoreStart = 0.8;
    s.RunSettingsLoaded = 1;
    screen.statusTick();
    EXPECT_EQ(screen.StartHourTxt.text, "8");
    EXPECT_EQ(screen.EndDayTxt.text, "1");
    EXPECT_EQ(screen.LoadMassTxt.text, "500");
    EXPECT_EQ(screen.TstoreStartTxt.text, "2");
    EXPECT_EQ(screen.RHstoreStartTxt.text, "80");
    EXPECT_EQ(s.RunSettingsLoaded.number(), 0);
}

// Each case types a full valid set, then spoils one field through a pointer to member. Start hour
// accepts up to 24 but end hour only up to 23. "1O" ends in a letter O, so it is not a number.
TEST_F(RunScreenTest, StartRunRefusesMissingOrUnusableInputsBeforeChangingAnything) {
    struct Case {
        TextBox RunScreen::*field;
        std::string text;
        std::string message;
    };
    const std::string missing = "Set-up data missing from run-time form: Check data";
    const Case cases[] = {
        {&RunScreen::StartHourTxt, "", missing},
        {&RunScreen::RHstoreStartTxt, "", missing},
        {&RunScreen::LoadMassTxt, "", missing},
        {&RunScreen::DoorOpenTimeTxt, "", missing},
        {&RunScreen::LoadTimeTxt, "0", "Time to load must be greater than 0 min: Check data"},
        {&RunScreen::StartHourTxt, "25",
         "Start time (hour) must be a number from 0 to 24: Check data"},
        // What is not a number, or not one the field can take, is named with its range.
        {&RunScreen::EndHourTxt, "x", "End time (hour) must be a number from 0 to 23: Check data"},
        {&RunScreen::EndMinTxt, "5 min",
         "End time (min) must be a number from 0 to 59: Check data"},
        {&RunScreen::RHstoreStartTxt, "150",
         "Store start-up %RH must be a number from 0 to 100: Check data"},
        {&RunScreen::RecIntervalTxt, "1O",
         "Data recording interval (s) must be a number: Check data"},
    };
    for (const Case& c : cases) {
        typeRunInputs();
        (screen.*c.field).text = c.text;
        // Cleared so that last() reports this attempt's message only.
        messages.shown.clear();
        screen.startRun();
        EXPECT_EQ(messages.last(), c.message) << c.text;
        EXPECT_FALSE(screen.LoopTimer.enabled);
        // The set-up menu staying enabled shows the refusal came before the run began changing the
        // screen.
        EXPECT_TRUE(screen.LoadSaveMenu.enabled) << "nothing changed";
    }
}

// Unlike the refusals above, this check comes after the start values are stored. The duration is
// 08:10 − 09:00 = 490 − 540 = −50 minutes, and the compressor and flow start values are already
// set.
TEST_F(RunScreenTest, EndBeforeStartIsRefusedButTheStartValuesAreSet) {
    typeRunInputs();
    screen.EndHourTxt.text = "8";  // ends at 08:10, before the start at 09:00
    screen.startRun();
    EXPECT_EQ(messages.last(), "Check End Time > Start Time");
    EXPECT_FALSE(screen.LoopTimer.enabled);
    EXPECT_EQ(model.Settings.RunDuration.number(), -50);
    EXPECT_EQ(model.Run.CompRunning.number(), 1);
    EXPECT_EQ(model.Run.EvapRefFlo.number(), 0.001);
    EXPECT_FALSE(screen.RunMenu.enabled);
}

// No temperature is typed for the food limit, so the start ends with no message. Unlike an input
// refusal, it leaves the set-up menu disabled.
TEST_F(RunScreenTest, FoodTemperatureTerminationWithoutATemperatureStopsSilently) {
    typeRunInputs();
    screen.clickTerminationKind(1);
    screen.clickFoodTemperature(1);
    screen.startRun();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(screen.LoopTimer.enabled);
    EXPECT_FALSE(screen.LoadSaveMenu.enabled) << "the set-up menu stays disabled";
}

// A negative interval is replaced by 60, a fraction is cut to its whole part and 0 is kept. The
// text box is rewritten to the stored value.
TEST_F(RunScreenTest, RecordingIntervalIsTakenWholeAndNeverNegative) {
    const std::pair<std::string, std::string> cases[] = {
        {"-5", "60"}, {"12.9", "12"}, {"0", "0"}, {"60", "60"}};
    for (const auto& [typed, stored] : cases) {
        typeRunInputs();
        // An end before the start stops the run after the interval is stored, so no loop runs
        // between cases.
        screen.EndHourTxt.text = "8";  // refused after the interval is stored
        screen.RecIntervalTxt.text = typed;
        screen.startRun();
        EXPECT_EQ(screen.RecIntervalTxt.text, stored);
        EXPECT_EQ(model.Settings.RecInterval.number(), leadingNumber(stored));
    }
}

// The menus are enabled by hand to stand in for a running loop. Ending after a pause keeps
// "Continue", while the status timer and the set-up and end-session menus come back.
TEST_F(RunScreenTest, BreakTogglesTheLoopAndEndKeepsTheContinueCaption) {
    screen.LoopTimer.enabled = true;
    screen.BreakMenu.enabled = screen.EndMenu.enabled = true;
    screen.pauseResume();
    EXPECT_EQ(screen.BreakMenu.caption, "Continue");
    EXPECT_FALSE(screen.LoopTimer.enabled);
    screen.pauseResume();
    EXPECT_EQ(screen.BreakMenu.caption, "Break");
    EXPECT_TRUE(screen.LoopTimer.enabled);

    screen.pauseResume();
    screen.endRunFromMenu();
    EXPECT_EQ(screen.BreakMenu.caption, "Continue");
    EXPECT_FALSE(screen.LoopTimer.enabled);
    EXPECT_TRUE(screen.StatusTimer.enabled);
    EXPECT_FALSE(screen.EndMenu.enabled);
    EXPECT_TRUE(screen.LoadSaveMenu.enabled);
    EXPECT_TRUE(screen.EndSessionMenu.enabled);
}

// "Load and save project model data" takes the run inputs into the run settings and opens the
// set-up screen it is given, which shows them; the run-time screen waits.
TEST_F(RunScreenTest, LoadAndSaveOpensTheSetUpScreenWithTheRunInputs) {
    // The RH typed as "80" is stored as the fraction 0.8. The set-up screen becomes visible while
    // the run screen is disabled, and its hidden LoadFrame shows its own open ran.
    typeRunInputs();
    SetupScreen setup(ScreenContext{model, messages, nav});
    setup.LoadFrame.visible = true;
    screen.CaptureRunSettings(setup);
    EXPECT_EQ(model.Settings.StartHour.text(), "9");
    EXPECT_EQ(model.Settings.RHstoreStart.number(), 0.8);
    EXPECT_TRUE(nav.isVisible(ScreenId::Setup));
    EXPECT_FALSE(nav.isEnabled(ScreenId::Run));
    EXPECT_FALSE(setup.LoadFrame.visible) << "the set-up screen's own opening ran";
}

}  // namespace
}  // namespace tarrow::screens

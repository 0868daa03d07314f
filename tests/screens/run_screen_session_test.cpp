#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/screens/recording_messages.h"
#include "app/screens/run/run_screen.h"
#include "app/screens/setup/setup_loader.h"
#include "app/screens/setup/setup_screen.h"
#include "model/properties/refrigerant_id.h"
#include "model/setup/setup_file.h"
#include "tests/example_setups.h"
#include "tests/file_size_limit.h"
#include "tests/screens/working_folder.h"

namespace tarrow::screens {
namespace {

using test::example;

// A session driven as a user drives it: the run-time screen open, the default example loaded,
// a short run started, paused, continued after its end and ended.
class RunScreenSession : public test::InWorkingFolder {
protected:
    RunScreenSession() {
        nav.openTopLevel(ScreenId::Run);
        screen.open();
    }

    int runWhileStepping() {
        int steps = 0;
        while (screen.LoopTimer.enabled) {
            screen.loopTick();
            ++steps;
        }
        return steps;
    }

    ModelState model = freshSession();
    screens::RecordingMessages messages;
    Navigator nav;
    ScreenContext context{model, messages, nav};
    RunScreen screen{context};
};

TEST_F(RunScreenSession, LoadRunPauseContinueAndEnd) {
    ASSERT_TRUE(loadSetupFile(context, example("default.txt")));
    screen.statusTick();
    EXPECT_EQ(screen.StartHourTxt.text, "8");
    EXPECT_EQ(screen.LoadMassTxt.text, "500");
    EXPECT_TRUE(screen.RunMenu.enabled);
    EXPECT_FALSE(screen.TcAirOnValue.caption.empty()) << "condenser air-on at the start time";
    EXPECT_FALSE(screen.displayCaptionsEnabled);
    EXPECT_FALSE(screen.Display.CarbonCaption.enabled) << "greyed with the other captions";

    screen.EndDayTxt.text = "0";
    screen.EndHourTxt.text = "8";
    screen.EndMinTxt.text = "2";  // a two-minute run
    screen.startRun();
    ASSERT_TRUE(screen.LoopTimer.enabled) << messages.last();
    EXPECT_FALSE(screen.StatusTimer.enabled);
    EXPECT_FALSE(screen.RunMenu.enabled);
    EXPECT_FALSE(screen.FileMenu.enabled);
    EXPECT_TRUE(screen.EndMenu.enabled);
    EXPECT_TRUE(screen.displayCaptionsEnabled);
    EXPECT_TRUE(screen.Display.CarbonCaption.enabled);

    for (int i = 0; i < 60; ++i)
        screen.loopTick();
    screen.pauseResume();
    EXPECT_EQ(screen.BreakMenu.caption, "Continue");
    screen.loopTick();  // a paused run does not step
    EXPECT_EQ(model.Run.ElapsedSec.number(), 60);
    EXPECT_EQ(screen.RunStateLine.caption,
              "Paused at day 0 08:01: Continue runs on, End ends the run");
    screen.pauseResume();
    EXPECT_EQ(screen.RunStateLine.caption, "Running");
    EXPECT_EQ(runWhileStepping(), 61);

    // At its end time the run ends as "End" ends it, and the window says so.
    EXPECT_EQ(screen.ThermostatStatus.caption, "Run-time terminated on 'End-time'");
    EXPECT_EQ(screen.RunStateLine.caption,
              "Ended at day 0 08:02: Run-time terminated on 'End-time'");
    EXPECT_FALSE(screen.EndMenu.enabled);
    EXPECT_FALSE(screen.BreakMenu.enabled);
    EXPECT_TRUE(screen.FileMenu.enabled);
    const double energy = model.Run.kWhrs.number();
    EXPECT_GT(energy, 0);
    screen.pauseResume();  // nothing to pause or continue
    screen.endRunFromMenu();
    EXPECT_FALSE(screen.LoopTimer.enabled);
    EXPECT_EQ(model.Run.ElapsedSec.number(), 121);
    EXPECT_FALSE(screen.Display.CarbonCaption.enabled);
    EXPECT_TRUE(screen.LoadSaveMenu.enabled);
    EXPECT_TRUE(screen.StatusTimer.enabled);
    screen.statusTick();
    EXPECT_TRUE(screen.RunMenu.enabled);

    // A second run counts its energy afresh: one step of it has used a little, not the first
    // run's total and more.
    screen.startRun();
    screen.loopTick();
    EXPECT_GT(model.Run.kWhrs.number(), 0);
    EXPECT_LT(model.Run.kWhrs.number(), energy);
    EXPECT_EQ(model.Run.ElapsedSec.number(), 1);

    // The new run offers "Break", and its first click pauses it.
    EXPECT_EQ(screen.BreakMenu.caption, "Break");
    screen.pauseResume();
    EXPECT_EQ(screen.BreakMenu.caption, "Continue");
    EXPECT_FALSE(screen.LoopTimer.enabled);
    screen.loopTick();
    EXPECT_EQ(model.Run.ElapsedSec.number(), 1);
}

// "Open set-up..." takes a file from any folder; "Save set-up as..." writes one anywhere, lists
// it only when it is a titled file of the working folder, and writes back what it opened; both
// wait for the end of a run.
TEST_F(RunScreenSession, OpensAndSavesSetUpFilesOfAnyFolder) {
    SetupScreen setup{context};
    ASSERT_TRUE(screen.openSetup(example("fixed_r134a_staged.txt"))) << messages.joined();
    EXPECT_TRUE(screen.RunMenu.enabled) << "its run settings taken at once";
    EXPECT_EQ(model.Design.RefrigerantId.number(), static_cast<double>(RefrigerantId::R134a));

    std::filesystem::create_directory("elsewhere");
    ASSERT_TRUE(screen.saveSetupAs(setup, "elsewhere/kept.txt")) << messages.joined();
    ASSERT_TRUE(screen.saveSetupAs(setup, "titled.txt"));
    ASSERT_TRUE(screen.saveSetupAs(setup, "titled.txt"));  // listed once
    EXPECT_EQ(readSetupTitles(std::string(kSetupTitleListFile)),
              std::vector<std::string>{"titled"});

    // What was saved opens to the same set-up.
    ModelState opened = freshSession();
    Navigator openedNav;
    const ScreenContext other{opened, messages, openedNav};
    openedNav.openTopLevel(ScreenId::Run);
    RunScreen reopened{other};
    reopened.open();
    SetupScreen otherSetup{other};
    ASSERT_TRUE(reopened.openSetup("elsewhere/kept.txt")) << messages.joined();
    ASSERT_TRUE(reopened.saveSetupAs(otherSetup, "again.txt"));
    EXPECT_EQ(readFile("again.txt"), readFile("elsewhere/kept.txt"));

    const std::size_t before = messages.shown.size();
    EXPECT_FALSE(screen.openSetup("no such file.txt"));
    ASSERT_EQ(messages.shown.size(), before + 1);
    EXPECT_NE(messages.last().find("no such file.txt"), std::string::npos) << messages.last();

    screen.EndDayTxt.text = "0";
    screen.startRun();
    ASSERT_TRUE(screen.LoopTimer.enabled) << messages.joined();
    EXPECT_FALSE(screen.openSetup(example("default.txt")));
    EXPECT_EQ(messages.last(), "A set-up can be opened only between runs: end the run first");
    EXPECT_FALSE(screen.saveSetupAs(setup, "during.txt"));
    EXPECT_FALSE(std::filesystem::exists("during.txt"));
    screen.endRunFromMenu();
}

// Ending the session asks only when something would be lost: a run going, or a set-up changed
// since it was loaded or saved.
TEST_F(RunScreenSession, EndingTheSessionAsksOnlyWhenSomethingWouldBeLost) {
    ASSERT_TRUE(screen.openSetup(example("default.txt")));
    EXPECT_FALSE(screen.setupUnsaved());
    screen.startRun();  // a run of the set-up as loaded changes nothing to save
    screen.loopTick();
    screen.endRunFromMenu();
    EXPECT_FALSE(screen.setupUnsaved());

    screen.statusTick();
    screen.EndDayTxt.text = "0";
    screen.EndHourTxt.text = "8";
    screen.EndMinTxt.text = "1";
    screen.startRun();
    ASSERT_TRUE(screen.LoopTimer.enabled) << messages.joined();

    const std::size_t before = messages.shown.size();
    messages.answers = {Answer::No};
    screen.closeBox();  // during the run: asked, and the run goes on
    EXPECT_EQ(messages.shown.size(), before + 1);
    EXPECT_EQ(messages.last(), "A run is going. End the run and the session?");
    EXPECT_TRUE(screen.LoopTimer.enabled);
    EXPECT_FALSE(screen.sessionEnded);

    runWhileStepping();
    EXPECT_TRUE(screen.setupUnsaved()) << "the end time typed for the run is not in a file";
    messages.answers = {Answer::No};
    screen.endSessionAsking();
    EXPECT_EQ(messages.last(),
              "The set-up has changes that are not saved to a file. End the session and lose "
              "them?");
    EXPECT_FALSE(screen.sessionEnded);

    SetupScreen setup{context};
    ASSERT_TRUE(screen.saveSetupAs(setup, "kept.txt"));
    EXPECT_FALSE(screen.setupUnsaved());
    const std::size_t saved = messages.shown.size();
    screen.closeBox();  // nothing to lose: no question
    EXPECT_EQ(messages.shown.size(), saved) << messages.last();
    EXPECT_TRUE(screen.sessionEnded);
}

TEST_F(RunScreenSession, AProductWithoutItsFoodLibraryDoesNotStart) {
    ModelState session = freshSession();
    Navigator navigator;
    const ScreenContext own{session, messages, navigator};
    FoodLibrary missing("libquillon_no_such_library.so");
    RunScreen withoutLibrary{own, missing};
    navigator.openTopLevel(ScreenId::Run);
    withoutLibrary.open();
    ASSERT_TRUE(loadSetupFile(own, example("default.txt")));
    withoutLibrary.statusTick();
    messages.shown.clear();
    withoutLibrary.startRun();
    EXPECT_FALSE(withoutLibrary.LoopTimer.enabled);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.last().rfind("Food model library libquillon_no_such_library.so could not "
                                    "be loaded (",
                                    0),
              0u)
        << messages.last();
}

TEST_F(RunScreenSession, TheCloseBoxEndsTheSessionOnlyOutsideARun) {
    ASSERT_TRUE(loadSetupFile(context, example("default.txt")));
    screen.statusTick();
    screen.startRun();
    ASSERT_TRUE(screen.LoopTimer.enabled) << messages.last();
    screen.closeBox();
    EXPECT_FALSE(screen.sessionEnded);
    screen.endRunFromMenu();
    screen.closeBox();
    EXPECT_TRUE(screen.sessionEnded);
}

TEST_F(RunScreenSession, AStagedPlantStartsEveryRunOnOneStage) {
    ASSERT_TRUE(loadSetupFile(context, example("fixed_r134a_staged.txt")));
    ASSERT_EQ(model.Design.Controls.NumComps.number(), 3);
    screen.statusTick();
    screen.EndDayTxt.text = "0";
    screen.EndHourTxt.text = "8";
    screen.EndMinTxt.text = "1";

    // A one-minute run: its first step's compressor power, then the run to its end.
    const auto firstStepPower = [&] {
        screen.startRun();
        EXPECT_TRUE(screen.LoopTimer.enabled) << messages.last();
        EXPECT_EQ(model.Run.StagesOn.number(), 1);
        screen.loopTick();
        const double power = model.Run.CompPwr.number();
        runWhileStepping();
        return power;
    };

    // The first step of a fresh session, and of a second run after a run that ended with all
    // three compressors on, work with one compressor's swept volume and motor load.
    const double fresh = firstStepPower();
    EXPECT_NEAR(fresh, 0.519, 0.001);
    EXPECT_EQ(model.Run.StagesOn.number(), 3) << "the store is warm: every stage is on";
    screen.endRunFromMenu();
    EXPECT_NEAR(firstStepPower(), fresh, 1e-4);
}

TEST_F(RunScreenSession, RecordsIntoTheOutputFileUntilTheRunEnds) {
    ASSERT_TRUE(loadSetupFile(context, example("default.txt")));
    screen.statusTick();
    screen.EndHourTxt.text = "8";
    screen.EndMinTxt.text = "3";
    screen.EndDayTxt.text = "0";
    ASSERT_TRUE(screen.outputFile().create("session.xls"));
    model.Run.SaveOn = 1;
    screen.startRun();
    runWhileStepping();
    EXPECT_EQ(model.Run.RecCount.number(), 3);
    screen.endRunFromMenu();
    EXPECT_EQ(messages.last(), "Saving of output data has finished");
    EXPECT_EQ(model.Run.SaveOn.number(), 0);
    EXPECT_FALSE(screen.outputFile().isOpen());
}

// A run tells a failure of its model from a result: a run that ends by its termination
// condition has no failure, one whose cold store cannot be computed has one, and the next run
// starts without one.
TEST_F(RunScreenSession, TellsAFailedRunFromAResult) {
    ASSERT_TRUE(loadSetupFile(context, example("default.txt")));
    screen.statusTick();
    screen.EndDayTxt.text = "0";
    screen.EndHourTxt.text = "8";
    screen.EndMinTxt.text = "1";
    screen.startRun();
    runWhileStepping();
    screen.endRunFromMenu();
    EXPECT_FALSE(screen.runFailure().has_value());

    screen.statusTick();
    screen.startRun();
    const double heatCapacity = model.Store.StoreHeatCap.number();
    model.Store.StoreHeatCap = 0.0;
    model.Run.Qevap = 0.0;
    EXPECT_EQ(runWhileStepping(), 1);
    ASSERT_TRUE(screen.runFailure().has_value());
    EXPECT_EQ(screen.runFailure()->kind, RunEnd::ModelFailure);
    EXPECT_EQ(screen.runFailure()->message,
              "Cold store model failed: the store air temperature or humidity is not a number: "
              "Run-time terminated");
    // The failure is told as one, and the window's status line keeps it.
    ASSERT_FALSE(messages.failures.empty());
    EXPECT_EQ(messages.failures.back(), screen.runFailure()->message);
    EXPECT_EQ(
        screen.RunStateLine.caption.rfind("Failed at day 0 08:00: Cold store model failed", 0), 0u)
        << screen.RunStateLine.caption;

    model.Store.StoreHeatCap = heatCapacity;
    screen.statusTick();
    screen.startRun();
    ASSERT_TRUE(screen.LoopTimer.enabled);
    EXPECT_FALSE(screen.runFailure().has_value()) << "a new run starts without one";
}

// An output data file that the disk cannot take ends the run as a failure, and saving is not
// reported as finished.
TEST_F(RunScreenSession, OutputFileThatCannotBeWrittenFailsTheRun) {
    ASSERT_TRUE(loadSetupFile(context, example("default.txt")));
    screen.statusTick();
    screen.EndDayTxt.text = "0";
    screen.EndHourTxt.text = "9";
    screen.EndMinTxt.text = "0";
    screen.RecIntervalTxt.text = "1";
    ASSERT_TRUE(screen.outputFile().create("session.xls"));
    model.Run.SaveOn = 1;
    screen.startRun();
    {
        test::FileSizeLimit disk(1000);
        runWhileStepping();
    }
    ASSERT_TRUE(screen.runFailure().has_value());
    EXPECT_EQ(screen.runFailure()->kind, RunEnd::FileFailure);
    EXPECT_EQ(screen.runFailure()->message,
              "Output data file \"session.xls\" could not be written: File too large: Run-time "
              "terminated");
    EXPECT_EQ(messages.shown, std::vector<std::string>{screen.runFailure()->message});
    EXPECT_EQ(model.Run.SaveOn.number(), 0);
    const std::string text = readFile("session.xls");
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
}

}  // namespace
}  // namespace tarrow::screens

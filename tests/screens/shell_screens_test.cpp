/*
 * Tests the start screen and the information screens reached from it. All of them share one
 * ModelState, RecordingMessages and Navigator through a single ScreenContext held by the fixture.
 * Each test begins after StartScreen::load, so the model and navigator already hold the values a
 * session starts with. An information screen disables the start screen while it is open and
 * enables it again when it closes. Starting a session hands control to the run-time screen for
 * good, and closing the start screen ends the program.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/screens/help/help_screen.h"
#include "app/screens/recording_messages.h"
#include "app/screens/run/run_screen.h"
#include "app/screens/shell/about_screen.h"
#include "app/screens/shell/author_details_screen.h"
#include "app/screens/shell/more_about_screen.h"
#include "app/screens/shell/start_screen.h"
#include "tests/screens/working_folder.h"

namespace tarrow::screens {
namespace {

class StartScreenTest : public test::InWorkingFolder {
protected:
    // The constructor body runs only after every member below has been built, including the
    // context and the screens bound to it, so load always sees a complete context.
    StartScreenTest() { start.load(); }

    ModelState model;  // as the program holds it before the start screen loads
    screens::RecordingMessages messages;
    Navigator nav;
    // Declared after model, messages and nav because members are built in declaration order and
    // the context binds to these three; the screens below then bind to the context.
    ScreenContext context{model, messages, nav};
    StartScreen start{context};
    AboutScreen about{context};
    AuthorDetailsScreen contact{context};
    MoreAboutScreen readMe{context};
};

TEST_F(StartScreenTest, LoadingSetsTheStartValuesOfASession) {
    EXPECT_TRUE(nav.isEnabled(ScreenId::Start));
    EXPECT_EQ(start.AboutMenu.caption, "About...");
    EXPECT_EQ(start.ContactMenu.caption, "Contact details...");
    EXPECT_EQ(start.ReadMeMenu.caption, "Read me first...");
    EXPECT_EQ(start.StartMenu.caption, "Start session...");
    // Each session flag must be a number equal to zero after loading, not merely empty, so
    // isNumber is checked before number is read.
    for (const Value* flag :
         {&model.Design.CondCatSet, &model.Design.EvapCatSet, &model.Design.CompCatSet,
          &model.Design.Controls.CompCtl, &model.Design.Controls.EvapFanCtl,
          &model.Weather.WeatherMode, &model.Food.FoodLoaded, &model.Store.ColdStoreLoaded,
          &model.Design.RecalcOnLoad, &model.Settings.RunSettingsLoaded}) {
        EXPECT_TRUE(flag->isNumber());
        EXPECT_EQ(flag->number(), 0);
    }
    // The stage timer starts at 60, while the cold-store set is left without a value.
    EXPECT_EQ(model.Run.StageTimerMin, 60);
    EXPECT_TRUE(model.Store.ColdStoreSet.isEmpty());
}

TEST_F(StartScreenTest, TheInformationScreensReturnToTheStartScreenInAnyOrder) {
    start.readMeFirst(readMe);
    // While the read-me screen is open the start screen is disabled, so the about call that
    // follows must not open a second screen.
    EXPECT_FALSE(nav.isEnabled(ScreenId::Start));
    start.about(about);  // the start screen waits: its menu does nothing
    EXPECT_FALSE(nav.isOpen(ScreenId::About));
    readMe.close();
    EXPECT_TRUE(nav.isEnabled(ScreenId::Start));

    start.about(about);
    EXPECT_FALSE(nav.isEnabled(ScreenId::Start));
    // ok closes the about box; the contact screen then opens and disables the start screen again,
    // so each information screen still works after another one has closed.
    about.ok();
    start.contactDetails(contact);
    EXPECT_EQ(contact.caption, "Further information");
    EXPECT_FALSE(nav.isEnabled(ScreenId::Start));
    contact.close();
    start.readMeFirst(readMe);
    readMe.close();
    EXPECT_TRUE(nav.isEnabled(ScreenId::Start));
    EXPECT_FALSE(nav.isOpen(ScreenId::About));
    EXPECT_FALSE(nav.isOpen(ScreenId::AuthorDetails));
    EXPECT_FALSE(nav.isOpen(ScreenId::MoreAbout));
}

TEST_F(StartScreenTest, TheAboutBoxShowsTitleVersionAndDescription) {
    start.about(about);
    EXPECT_EQ(about.caption, "About Tarrow");
    EXPECT_EQ(about.lblTitle.caption, "Tarrow");
    EXPECT_EQ(about.lblVersion.caption.rfind("Version ", 0), 0u);
    EXPECT_EQ(about.lblDescription.caption,
              "An interactive refrigerator software which simulates the transient and steady-state "
              "operation of refrigeration systems powered by vapour compression refrigerators");
    EXPECT_EQ(about.cmdSysInfo.caption, "&System Info...");

    // The system information: version, build, working folder, food library and the view's own.
    about.viewInformation = [] { return std::string("Toolkit: test\n"); };
    about.systemInfo();
    const std::string info = messages.last();
    EXPECT_EQ(info.rfind("Tarrow version " + programVersion() + "\nBuilt with ", 0), 0u) << info;
    EXPECT_NE(info.find("Working folder: " + std::filesystem::current_path().string() + "\n"),
              std::string::npos)
        << info;
    EXPECT_NE(info.find("Food library: "), std::string::npos) << info;
    EXPECT_NE(info.find("Toolkit: test\n"), std::string::npos) << info;
}

TEST_F(StartScreenTest, HelpFromTheReadMeShowsTheSystemPageAndReturnsToTheReadMe) {
    start.readMeFirst(readMe);
    EXPECT_EQ(readMe.SchematicNote.caption,
              "You can view a schematic of the system being modelled by going to 'Help -System' "
              "page.");
    HelpScreen help(context);
    readMe.help(help);
    // Help from the read-me screen selects help page 1 and disables the read-me screen while help
    // is open.
    EXPECT_EQ(nav.HelpPage, 1);
    EXPECT_FALSE(nav.isEnabled(ScreenId::MoreAbout));
    ASSERT_TRUE(help.visiblePage().has_value());
    EXPECT_EQ(help.Page[static_cast<std::size_t>(*help.visiblePage())].caption,
              "Page11 System schematic and model");
    help.close();
    // Closing help enables the read-me screen it came from, but the start screen stays disabled
    // because the read-me screen is still open.
    EXPECT_TRUE(nav.isEnabled(ScreenId::MoreAbout));
    EXPECT_FALSE(nav.isEnabled(ScreenId::Start));
}

TEST_F(StartScreenTest, StartSessionOpensTheRunTimeScreenForGood) {
    // A non-zero help page set beforehand shows that starting a session resets it to 0.
    nav.HelpPage = 13;
    RunScreen run(context);
    start.startSession(run);
    EXPECT_EQ(nav.HelpPage, 0);
    EXPECT_TRUE(nav.isEnabled(ScreenId::Run));
    EXPECT_FALSE(nav.isOpen(ScreenId::Start));
    EXPECT_TRUE(run.StatusTimer.enabled) << "the run-time screen has opened";
    EXPECT_FALSE(run.RunMenu.enabled);
}

TEST_F(StartScreenTest, ClosingTheStartScreenEndsTheProgram) {
    start.closeWindow();
    EXPECT_TRUE(start.programEnded);
    EXPECT_FALSE(nav.isOpen(ScreenId::Start));
}

}  // namespace
}  // namespace tarrow::screens

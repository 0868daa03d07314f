#include <gtest/gtest.h>

#include <string>

#include "app/screens/help/help_frm.h"
#include "app/screens/recording_messages.h"
#include "app/screens/run/cold_store_model_frm.h"
#include "app/screens/shell/about_frm.h"
#include "app/screens/shell/author_details_frm.h"
#include "app/screens/shell/front_screen.h"
#include "app/screens/shell/some_more_about.h"
#include "tests/screens/working_folder.h"

namespace tarrow::screens {
namespace {

class StartScreen : public test::InWorkingFolder {
protected:
    StartScreen() { front.load(); }

    ModelState model;  // as the program holds it before the start screen loads
    screens::RecordingMessages messages;
    Navigator nav;
    ScreenContext context{model, messages, nav};
    FrontScreen front{context};
    FrmAbout about{context};
    AuthorDetailsFrm contact{context};
    SomeMoreAbout readMe{context};
};

TEST_F(StartScreen, LoadingSetsTheStartValuesOfASession) {
    EXPECT_TRUE(nav.isEnabled(ScreenId::FrontScreen));
    EXPECT_EQ(front.AboutMenu.caption, "About...");
    EXPECT_EQ(front.ContactMenu.caption, "Contact details...");
    EXPECT_EQ(front.ReadMeMenu.caption, "Read me first...");
    EXPECT_EQ(front.StartMenu.caption, "Start session...");
    for (const Value* flag :
         {&model.Design.CondCatSet, &model.Design.EvapCatSet, &model.Design.CompCatSet,
          &model.Design.Controls.CompCtl, &model.Design.Controls.EvapFanCtl,
          &model.Weather.WeatherMode, &model.Food.FoodLoaded, &model.Store.ColdStoreLoaded,
          &model.Design.RecalcOnLoad, &model.Settings.RunSettingsLoaded}) {
        EXPECT_TRUE(flag->isNumber());
        EXPECT_EQ(flag->number(), 0);
    }
    EXPECT_EQ(model.Run.StageTimerMin, 60);
    EXPECT_TRUE(model.Store.ColdStoreSet.isEmpty());
}

TEST_F(StartScreen, TheInformationScreensReturnToTheStartScreenInAnyOrder) {
    front.readMeFirst(readMe);
    EXPECT_FALSE(nav.isEnabled(ScreenId::FrontScreen));
    front.about(about);  // the start screen waits: its menu does nothing
    EXPECT_FALSE(nav.isOpen(ScreenId::About));
    readMe.close();
    EXPECT_TRUE(nav.isEnabled(ScreenId::FrontScreen));

    front.about(about);
    EXPECT_FALSE(nav.isEnabled(ScreenId::FrontScreen));
    about.ok();
    front.contactDetails(contact);
    EXPECT_EQ(contact.caption, "Further information");
    EXPECT_FALSE(nav.isEnabled(ScreenId::FrontScreen));
    contact.close();
    front.readMeFirst(readMe);
    readMe.close();
    EXPECT_TRUE(nav.isEnabled(ScreenId::FrontScreen));
    EXPECT_FALSE(nav.isOpen(ScreenId::About));
    EXPECT_FALSE(nav.isOpen(ScreenId::AuthorDetails));
    EXPECT_FALSE(nav.isOpen(ScreenId::SomeMoreAbout));
}

TEST_F(StartScreen, TheAboutBoxShowsTitleVersionAndDescription) {
    front.about(about);
    EXPECT_EQ(about.caption, "About Tarrow");
    EXPECT_EQ(about.lblTitle.caption, "Tarrow");
    EXPECT_EQ(about.lblVersion.caption.rfind("Version ", 0), 0u);
    EXPECT_EQ(about.lblDescription.caption,
              "An interative refrigerator software which simulates the transient and steadystate "
              "operation of refrigeration systems powered by vapour compression refrigerators");
    EXPECT_EQ(about.cmdSysInfo.caption, "&System Info...");

    about.systemInfo();
    EXPECT_EQ(messages.last(), "System Information Is Unavailable At This Time");
    bool launched = false;
    about.launchSystemInfo = [&] { return launched = true; };
    messages.shown.clear();
    about.systemInfo();
    EXPECT_TRUE(launched);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(StartScreen, HelpFromTheReadMeShowsTheSystemPageAndReturnsToTheReadMe) {
    front.readMeFirst(readMe);
    EXPECT_EQ(readMe.SchematicNote.caption,
              "You can view a schematic of the system being modelled by going to 'Help -System' "
              "page.");
    HelpFrm help(context);
    readMe.help(help);
    EXPECT_EQ(nav.HelpPage, 1);
    EXPECT_FALSE(nav.isEnabled(ScreenId::SomeMoreAbout));
    ASSERT_TRUE(help.visiblePage().has_value());
    EXPECT_EQ(help.Page[static_cast<std::size_t>(*help.visiblePage())].caption,
              "Page11 System schematic and model");
    help.close();
    EXPECT_TRUE(nav.isEnabled(ScreenId::SomeMoreAbout));
    EXPECT_FALSE(nav.isEnabled(ScreenId::FrontScreen));
}

TEST_F(StartScreen, StartSessionOpensTheRunTimeScreenForGood) {
    nav.HelpPage = 13;
    ColdStoreModelFrm run(context);
    front.startSession(run);
    EXPECT_EQ(nav.HelpPage, 0);
    EXPECT_TRUE(nav.isEnabled(ScreenId::ColdStoreModel));
    EXPECT_FALSE(nav.isOpen(ScreenId::FrontScreen));
    EXPECT_TRUE(run.Timer2.enabled) << "the run-time screen has opened";
    EXPECT_FALSE(run.RunMenu.enabled);
}

TEST_F(StartScreen, ClosingTheStartScreenEndsTheProgram) {
    front.closeWindow();
    EXPECT_TRUE(front.programEnded);
    EXPECT_FALSE(nav.isOpen(ScreenId::FrontScreen));
}

}  // namespace
}  // namespace tarrow::screens

#include "app/screens/shell/front_screen.h"

#include "app/screens/run/cold_store_model_frm.h"
#include "app/screens/shell/about_frm.h"
#include "app/screens/shell/author_details_frm.h"
#include "app/screens/shell/program_title.h"
#include "app/screens/shell/some_more_about.h"

namespace tarrow::screens {

FrontScreen::FrontScreen(ScreenContext context) : ctx_(context) {
    caption = kProgramTitle;
    StartPicture.caption = std::string(kProgramTitle) +
                           ": a cold store and its vapour-compression refrigeration plant, "
                           "simulated second by second";
}

void FrontScreen::load() {
    ctx_.navigator.openTopLevel(ScreenId::FrontScreen);
    // The start values of a session. The program-wide constants (pi to ten digits, the
    // atmospheric pressure and the tube wall and insulation conductivities) are fixed.
    ModelState& m = ctx_.model;
    m.Design.CondCatSet = 0;
    m.Design.EvapCatSet = 0;
    m.Design.CompCatSet = 0;
    m.Design.Controls.CompCtl = 0;
    m.Design.Controls.EvapFanCtl = 0;
    m.Run.StageTimerMin = 60;
    m.Weather.WeatherMode = 0;
    m.Food.FoodLoaded = 0;
    m.Store.ColdStoreLoaded = 0;
    m.Design.RecalcOnLoad = 0;
    m.Settings.RunSettingsLoaded = 0;
}

// The start screen's commands act only while it takes input, not while an information screen
// it opened waits for the user.
bool FrontScreen::takesInput() const {
    return ctx_.navigator.isEnabled(ScreenId::FrontScreen);
}

void FrontScreen::about(FrmAbout& screen) {
    if (!takesInput())
        return;
    screen.open();
}

void FrontScreen::contactDetails(AuthorDetailsFrm& screen) {
    if (!takesInput())
        return;
    screen.open();
}

void FrontScreen::readMeFirst(SomeMoreAbout& screen) {
    if (!takesInput())
        return;
    screen.open();
}

void FrontScreen::startSession(ColdStoreModelFrm& runScreen) {
    if (!takesInput())
        return;
    Navigator& nav = ctx_.navigator;
    nav.HelpPage = 0;
    nav.openTopLevel(ScreenId::ColdStoreModel);
    runScreen.open();
    nav.close(ScreenId::FrontScreen);
}

void FrontScreen::closeWindow() {
    ctx_.navigator.close(ScreenId::FrontScreen);
    programEnded = true;
}

}  // namespace tarrow::screens

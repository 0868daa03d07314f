#include "app/screens/shell/start_screen.h"

#include "app/screens/run/run_screen.h"
#include "app/screens/shell/about_screen.h"
#include "app/screens/shell/author_details_screen.h"
#include "app/screens/shell/program_title.h"
#include "app/screens/shell/more_about_screen.h"

namespace tarrow::screens {

StartScreen::StartScreen(ScreenContext context) : ctx_(context) {
    caption = kProgramTitle;
    StartPicture.caption = std::string(kProgramTitle) +
                           ": a cold store and its vapour-compression refrigeration plant, "
                           "simulated second by second";
}

void StartScreen::load() {
    ctx_.navigator.openTopLevel(ScreenId::Start);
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
bool StartScreen::takesInput() const {
    return ctx_.navigator.isEnabled(ScreenId::Start);
}

void StartScreen::about(AboutScreen& screen) {
    if (!takesInput())
        return;
    screen.open();
}

void StartScreen::contactDetails(AuthorDetailsScreen& screen) {
    if (!takesInput())
        return;
    screen.open();
}

void StartScreen::readMeFirst(MoreAboutScreen& screen) {
    if (!takesInput())
        return;
    screen.open();
}

void StartScreen::startSession(RunScreen& runScreen) {
    if (!takesInput())
        return;
    Navigator& nav = ctx_.navigator;
    nav.HelpPage = 0;
    nav.openTopLevel(ScreenId::Run);
    runScreen.open();
    nav.close(ScreenId::Start);
}

void StartScreen::closeWindow() {
    ctx_.navigator.close(ScreenId::Start);
    programEnded = true;
}

}  // namespace tarrow::screens

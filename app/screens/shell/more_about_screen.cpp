/*
 * Backs the read-me screen. The constructor puts the read-me text into the ReadMe label, and the
 * open, close and help commands pass this screen's id to the navigator or the help screen held in
 * the shared context.
 */
#include "app/screens/shell/more_about_screen.h"

#include "app/screens/help/help_screen.h"

namespace tarrow::screens {
namespace {

// The page number that help() passes to the help screen.
constexpr int kHelpPageSystem = 1;

// Each newline starts a new paragraph of the ReadMe label's caption.
constexpr std::string_view kReadMe =
    "This software simulates a refrigerated cold store and the air-to-air vapour-compression "
    "refrigerator that cools it.\n"
    "Start a session, then enter the data screen by screen from the menu bar of the run-time "
    "screen, in the order the menus become available: the outdoor weather (fixed or "
    "variable), the cold store, the food product and the refrigerator. Each screen checks its "
    "data when you click \"Set data\"; the run-time screen ticks each set of data under "
    "\"Model status\".\n"
    "Then enter the start and end time of the run, the store's temperature and humidity at the "
    "start and the food loading, and click \"Run\". The run can be paused with \"Break\" and "
    "ended with \"End\". The Wizard on the run-time screen guides you through these steps.\n"
    "The whole set-up can be saved to a file and loaded again, the run can be recorded to an "
    "output data file, and a short project report can be saved, all from the menu \"File\".";

}  // namespace

MoreAboutScreen::MoreAboutScreen(ScreenContext context) : ctx_(context) {
    ReadMe.caption = kReadMe;
}

void MoreAboutScreen::open() {
    // Names the start screen as the opener of this one.
    ctx_.navigator.open(ScreenId::MoreAbout, ScreenId::Start);
}

void MoreAboutScreen::close() {
    ctx_.navigator.close(ScreenId::MoreAbout);
}

void MoreAboutScreen::help(HelpScreen& helpScreen) {
    // Passes this screen as the opener of the help screen.
    helpScreen.open(kHelpPageSystem, ScreenId::MoreAbout);
}

}  // namespace tarrow::screens

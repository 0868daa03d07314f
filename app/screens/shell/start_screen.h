#pragma once

#include <string>

#include "app/screens/controls.h"
#include "app/screens/screen_context.h"

namespace tarrow::screens {

class RunScreen;
class AboutScreen;
class AuthorDetailsScreen;
class MoreAboutScreen;

// The start screen: the start picture and four commands. Loading it sets the flags of a fresh
// session; "Start session..." opens the run-time screen and unloads the start screen for good.
class StartScreen {
public:
    explicit StartScreen(ScreenContext context);

    // Program start: shows the start screen and sets the start values of a session.
    void load();

    // "About...", "Contact details...", "Read me first...": the information screen opens and
    // the start screen waits disabled until it closes.
    void about(AboutScreen& screen);
    void contactDetails(AuthorDetailsScreen& screen);
    void readMeFirst(MoreAboutScreen& screen);

    // "Start session...": the help page selector cleared, the run-time screen opened, the
    // start screen unloaded.
    void startSession(RunScreen& runScreen);

    // The start screen's window closed before a session started: the program ends.
    void closeWindow();
    bool programEnded = false;

    std::string caption;
    Label StartPicture;
    MenuItem AboutMenu{.caption = "About..."};
    MenuItem ContactMenu{.caption = "Contact details..."};
    MenuItem ReadMeMenu{.caption = "Read me first..."};
    MenuItem StartMenu{.caption = "Start session..."};

private:
    bool takesInput() const;

    ScreenContext ctx_;
};

}  // namespace tarrow::screens

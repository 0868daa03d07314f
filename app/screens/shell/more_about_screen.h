#pragma once

#include <string>

#include "app/screens/controls.h"
#include "app/screens/screen_context.h"

namespace tarrow::screens {

class HelpScreen;

// "Some more about this software" (MoreAboutScreen): the read-me, opened from the start screen,
// which waits disabled until "Close". Its "Help" opens the system page of the help.
class MoreAboutScreen {
public:
    explicit MoreAboutScreen(ScreenContext context);

    void open();
    // "Close": back to the start screen.
    void close();
    // "Help": the help screen's system page; this screen waits disabled until the help closes.
    void help(HelpScreen& helpScreen);

    std::string caption = "Some more about this software";
    Label ReadMe;
    Label SchematicNote{.caption =
                            "You can view a schematic of the system being modelled by "
                            "going to 'Help -System' page."};
    MenuItem CloseMenu{.caption = "Close"};
    MenuItem HelpMenu{.caption = "Help"};

private:
    ScreenContext ctx_;
};

}  // namespace tarrow::screens

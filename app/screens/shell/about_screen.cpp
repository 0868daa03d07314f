#include "app/screens/shell/about_screen.h"

#include "app/screens/shell/program_title.h"

#ifndef TARROW_VERSION_MAJOR
#define TARROW_VERSION_MAJOR 0
#define TARROW_VERSION_MINOR 0
#define TARROW_VERSION_PATCH 0
#endif

namespace tarrow::screens {

std::string programVersion() {
    return std::to_string(TARROW_VERSION_MAJOR) + "." + std::to_string(TARROW_VERSION_MINOR) + "." +
           std::to_string(TARROW_VERSION_PATCH);
}

AboutScreen::AboutScreen(ScreenContext context) : ctx_(context) {
    caption = "About " + std::string(kProgramTitle);
    lblTitle.caption = kProgramTitle;
    lblVersion.caption = "Version " + programVersion();
}

void AboutScreen::open() {
    ctx_.navigator.open(ScreenId::About, ScreenId::Start);
}

void AboutScreen::ok() {
    ctx_.navigator.close(ScreenId::About);
}

void AboutScreen::systemInfo() {
    if (!launchSystemInfo || !launchSystemInfo())
        ctx_.messages.show("System Information Is Unavailable At This Time");
}

}  // namespace tarrow::screens

/*
 * Runs the about box opened from the front screen. The constructor fills the title and version
 * captions, open and ok hand the box to the navigator, and systemInfo tries the view's launcher.
 */
#include "app/screens/shell/about_frm.h"

#include "app/screens/shell/program_title.h"

#ifndef TARROW_VERSION_MAJOR
// When the build defines no version numbers, the version reads "0.0.0".
#define TARROW_VERSION_MAJOR 0
#define TARROW_VERSION_MINOR 0
#define TARROW_VERSION_PATCH 0
#endif

namespace tarrow::screens {

std::string programVersion() {
    return std::to_string(TARROW_VERSION_MAJOR) + "." + std::to_string(TARROW_VERSION_MINOR) + "." +
           std::to_string(TARROW_VERSION_PATCH);
}

FrmAbout::FrmAbout(ScreenContext context) : ctx_(context) {
    caption = "About " + std::string(kProgramTitle);
    lblTitle.caption = kProgramTitle;
    lblVersion.caption = "Version " + programVersion();
}

void FrmAbout::open() {
    ctx_.navigator.open(ScreenId::About, ScreenId::FrontScreen);
}

void FrmAbout::ok() {
    ctx_.navigator.close(ScreenId::About);
}

// An unset launcher and one that returns false both end in the same message.
void FrmAbout::systemInfo() {
    if (!launchSystemInfo || !launchSystemInfo())
        ctx_.messages.show("System Information Is Unavailable At This Time");
}

}  // namespace tarrow::screens

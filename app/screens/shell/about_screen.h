#pragma once

#include <functional>
#include <string>

#include "app/screens/controls.h"
#include "app/screens/screen_context.h"

namespace tarrow::screens {

// The about box (frmAbout), opened from the start screen, which waits disabled until "OK".
class AboutScreen {
public:
    explicit AboutScreen(ScreenContext context);

    void open();
    // "OK" (the default and the cancel button): back to the start screen.
    void ok();
    // "&System Info...": what the user reports with a question or a fault: the program's
    // version and build, the working folder, the food library and what the view adds.
    void systemInfo();
    std::string systemInformation() const;

    // Lines the view adds to the system information (its toolkit, where it keeps its settings).
    std::function<std::string()> viewInformation;

    std::string caption;
    Label lblTitle;
    Label lblVersion;
    Label lblDescription{
        .caption =
            "An interactive refrigerator software which simulates the transient and "
            "steady-state operation of refrigeration systems powered by vapour compression "
            "refrigerators"};
    Label lblDisclaimer{
        .caption =
            "Warning: this program is a model. Its results are estimates that depend on the data "
            "entered and on the assumptions of its models; check them against measurements or "
            "manufacturers' data before using them to design, select or operate equipment. The "
            "program is provided as it is, without warranty of any kind."};
    Button cmdOK{.caption = "OK"};
    Button cmdSysInfo{.caption = "&System Info..."};

private:
    ScreenContext ctx_;
};

// The version shown by the about box: major, minor and revision joined by ".".
std::string programVersion();

}  // namespace tarrow::screens

/*
 * Runs the about box opened from the start screen and builds the text behind its System Info
 * button. The constructor fills the title and version captions, and open and ok pass the box to
 * the navigator. systemInformation joins the version, the compiler, the C++ standard, the working
 * folder, the food library's source and the view's own lines; systemInfo shows that text as a
 * message.
 */
#include "app/screens/shell/about_screen.h"

#include <filesystem>
#include <system_error>

#include "app/screens/shell/program_title.h"
#include "model/food/food_library.h"

#ifndef TARROW_VERSION_MAJOR
#define TARROW_VERSION_MAJOR 0
#define TARROW_VERSION_MINOR 0
#define TARROW_VERSION_PATCH 0
#endif

namespace tarrow::screens {

namespace {

// The compiler that built the program, as a report of a fault should name it.
std::string compilerName() {
#if defined(__clang__)
    return "Clang " __clang_version__;
#elif defined(__GNUC__)
    return "GCC " __VERSION__;
#else
    return "an unknown compiler";
#endif
}

}  // namespace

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

std::string AboutScreen::systemInformation() const {
    std::string text = std::string(kProgramTitle) + " version " + programVersion() + "\n";
    // Dividing __cplusplus by 100 gives the standard's year: 201703 becomes 2017.
    text += "Built with " + std::string(compilerName()) + " (C++ " +
            std::to_string(__cplusplus / 100) + ")\n";
    // The error_code overload does not throw; if the folder cannot be read, the line shows an
    // empty path.
    std::error_code failure;
    text += "Working folder: " + std::filesystem::current_path(failure).string() + "\n";
    const FoodLibrary& food = programFoodLibrary();
    // An empty loadedFrom means no library file has been read yet.
    text += "Food library: " +
            (food.loadedFrom().empty() ? std::string("not loaded yet") : food.loadedFrom()) + "\n";
    if (viewInformation)
        text += viewInformation();
    return text;
}

void AboutScreen::systemInfo() {
    ctx_.messages.show(systemInformation());
}

}  // namespace tarrow::screens

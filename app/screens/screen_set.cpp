/*
 * Keeps one object for each screen. The run-time screen is built once in the member initializer;
 * the other screens live in optionals that makeAfresh destroys and rebuilds from the shared
 * context. unloadClosedScreens asks the navigator which screens are open and compares the answer
 * with wasOpen_ from the previous call, so only screens that went from open to closed are rebuilt.
 */
#include "app/screens/screen_set.h"

namespace tarrow::screens {

ScreenSet::ScreenSet(ScreenContext context, FoodLibrary& food)
    : ctx_(context), run_(context, food) {
    // Walks every ScreenId from 0 up to Count. wasOpen_ starts all false, so the first
    // unloadClosedScreens call rebuilds nothing.
    for (std::size_t i = 0; i < wasOpen_.size(); ++i)
        makeAfresh(static_cast<ScreenId>(i));
}

void ScreenSet::unloadClosedScreens() {
    for (std::size_t i = 0; i < wasOpen_.size(); ++i) {
        const auto screen = static_cast<ScreenId>(i);
        const bool open = ctx_.navigator.isOpen(screen);
        // A screen is rebuilt only when it was open at the last call and is closed now; a screen
        // that stays closed keeps its object between calls.
        if (wasOpen_[i] && !open)
            makeAfresh(screen);
        // Records the current state so the next call can detect the next open-to-closed change.
        wasOpen_[i] = open;
    }
}

void ScreenSet::makeAfresh(ScreenId screen) {
    switch (screen) {
        case ScreenId::Start:
            // emplace destroys the old screen and builds a new one from ctx_, so everything its
            // fields held is dropped.
            start_.emplace(ctx_);
            break;
        case ScreenId::About:
            about_.emplace(ctx_);
            break;
        case ScreenId::AuthorDetails:
            authorDetails_.emplace(ctx_);
            break;
        case ScreenId::MoreAbout:
            moreAbout_.emplace(ctx_);
            break;
        case ScreenId::VariableWeather:
            variableWeather_.emplace(ctx_);
            break;
        case ScreenId::FixedWeather:
            fixedWeather_.emplace(ctx_);
            break;
        case ScreenId::ColdStore:
            coldStore_.emplace(ctx_);
            break;
        case ScreenId::Food:
            food_.emplace(ctx_);
            break;
        case ScreenId::Design:
            design_.emplace(ctx_);
            break;
        case ScreenId::Setup:
            setup_.emplace(ctx_);
            break;
        case ScreenId::OutputData:
            // Each rebuild of the output data screen hands it the same output file that the
            // run-time screen owns.
            outputData_.emplace(ctx_, run_.outputFile());
            break;
        case ScreenId::Report:
            report_.emplace(ctx_);
            break;
        case ScreenId::Help:
            help_.emplace(ctx_);
            break;
        case ScreenId::Schematic:
            schematic_.emplace(ctx_);
            break;
        // The run-time screen lives for the session; the catalogues belong to the design screen.
        case ScreenId::Run:
        case ScreenId::CompressorCatalogue:
        case ScreenId::CondenserCatalogue:
        case ScreenId::EvaporatorCatalogue:
        // These ids are left alone: Run lives for the session, the catalogues belong to the design
        // screen, and Count is not a screen.
        case ScreenId::Count:
            break;
    }
}

}  // namespace tarrow::screens

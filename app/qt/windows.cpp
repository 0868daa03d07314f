#include "app/qt/windows.h"

#include "app/qt/run/run_window.h"
#include "app/qt/shell/shell_windows.h"
#include "app/qt/weather/fixed_weather_window.h"

namespace tarrow::qt {

std::unique_ptr<FormWindow> makeWindow(Host& host, screens::ScreenId screen) {
    using screens::ScreenId;
    switch (screen) {
        case ScreenId::FrontScreen:
            return std::make_unique<FrontWindow>(host);
        case ScreenId::About:
            return std::make_unique<AboutWindow>(host);
        case ScreenId::AuthorDetails:
            return std::make_unique<AuthorDetailsWindow>(host);
        case ScreenId::SomeMoreAbout:
            return std::make_unique<SomeMoreAboutWindow>(host);
        case ScreenId::ColdStoreModel:
            return std::make_unique<RunWindow>(host);
        case ScreenId::OATambientFixed:
            return std::make_unique<FixedWeatherWindow>(host);
        default:
            return nullptr;
    }
}

bool hasWindow(screens::ScreenId screen) {
    switch (screen) {
        case screens::ScreenId::FrontScreen:
        case screens::ScreenId::About:
        case screens::ScreenId::AuthorDetails:
        case screens::ScreenId::SomeMoreAbout:
        case screens::ScreenId::ColdStoreModel:
        case screens::ScreenId::OATambientFixed:
            return true;
        default:
            return false;
    }
}

}  // namespace tarrow::qt

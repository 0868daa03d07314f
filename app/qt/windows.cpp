#include "app/qt/windows.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "app/qt/help/help_window.h"
#include "app/qt/run/run_window.h"
#include "app/qt/shell/shell_windows.h"
#include "app/qt/weather/fixed_weather_window.h"

namespace tarrow::qt {
namespace {

using Factory = std::unique_ptr<FormWindow> (*)(Host&);

template <class Window>
std::unique_ptr<FormWindow> make(Host& host) {
    return std::make_unique<Window>(host);
}

// Every screen that has a window, with the window's maker.
constexpr std::pair<screens::ScreenId, Factory> kWindows[] = {
    {screens::ScreenId::FrontScreen, make<FrontWindow>},
    {screens::ScreenId::About, make<AboutWindow>},
    {screens::ScreenId::AuthorDetails, make<AuthorDetailsWindow>},
    {screens::ScreenId::SomeMoreAbout, make<SomeMoreAboutWindow>},
    {screens::ScreenId::ColdStoreModel, make<RunWindow>},
    {screens::ScreenId::OATambientFixed, make<FixedWeatherWindow>},
    {screens::ScreenId::Help, make<HelpWindow>},
    {screens::ScreenId::FoodCoolerDiagram, make<SchematicWindow>},
};

Factory factoryOf(screens::ScreenId screen) {
    const auto* found = std::find_if(std::begin(kWindows), std::end(kWindows),
                                     [screen](const auto& entry) { return entry.first == screen; });
    return found == std::end(kWindows) ? nullptr : found->second;
}

}  // namespace

std::unique_ptr<FormWindow> makeWindow(Host& host, screens::ScreenId screen) {
    const Factory factory = factoryOf(screen);
    return factory ? factory(host) : nullptr;
}

bool hasWindow(screens::ScreenId screen) {
    return factoryOf(screen) != nullptr;
}

}  // namespace tarrow::qt

#include "app/qt/windows.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "app/qt/cold_store/cold_store_window.h"
#include "app/qt/design/catalogue_windows.h"
#include "app/qt/design/design_window.h"
#include "app/qt/food/food_window.h"
#include "app/qt/help/help_window.h"
#include "app/qt/output/output_data_window.h"
#include "app/qt/report/report_window.h"
#include "app/qt/run/run_window.h"
#include "app/qt/setup/setup_window.h"
#include "app/qt/shell/shell_windows.h"
#include "app/qt/weather/fixed_weather_window.h"
#include "app/qt/weather/variable_weather_window.h"

namespace tarrow::qt {
namespace {

using Factory = std::unique_ptr<FormWindow> (*)(Host&);

template <class Window>
std::unique_ptr<FormWindow> make(Host& host) {
    return std::make_unique<Window>(host);
}

// Every screen that has a window, with the window's maker.
constexpr std::pair<screens::ScreenId, Factory> kWindows[] = {
    {screens::ScreenId::Start, make<StartWindow>},
    {screens::ScreenId::About, make<AboutWindow>},
    {screens::ScreenId::AuthorDetails, make<AuthorDetailsWindow>},
    {screens::ScreenId::MoreAbout, make<MoreAboutWindow>},
    {screens::ScreenId::Run, make<RunWindow>},
    {screens::ScreenId::FixedWeather, make<FixedWeatherWindow>},
    {screens::ScreenId::VariableWeather, make<VariableWeatherWindow>},
    {screens::ScreenId::ColdStore, make<ColdStoreWindow>},
    {screens::ScreenId::Food, make<FoodWindow>},
    {screens::ScreenId::Setup, make<SetupWindow>},
    {screens::ScreenId::OutputData, make<OutputDataWindow>},
    {screens::ScreenId::Report, make<ReportWindow>},
    {screens::ScreenId::Design, make<DesignWindow>},
    {screens::ScreenId::CompressorCatalogue, make<CompressorCatalogueWindow>},
    {screens::ScreenId::CondenserCatalogue, make<CondenserCatalogueWindow>},
    {screens::ScreenId::EvaporatorCatalogue, make<EvaporatorCatalogueWindow>},
    {screens::ScreenId::Help, make<HelpWindow>},
    {screens::ScreenId::Schematic, make<SchematicWindow>},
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

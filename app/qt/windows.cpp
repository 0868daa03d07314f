/*
 * Maps each screen id to the window that shows it. kWindows is a constant table of the id, a
 * function that constructs the window's class from the host, and a name; kindOf searches it in
 * order and the first entry with the id wins. makeWindow builds the window and gives it the name,
 * and hasWindow answers from the same table, so the two always agree on which screens have a
 * window.
 */
#include "app/qt/windows.h"

#include <algorithm>
#include <iterator>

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

// A window's maker and its name (the key of its remembered size and place).
struct WindowKind {
    screens::ScreenId screen;
    Factory make;
    const char* name;
};

// One instance per window class gives the table a plain function pointer; each Window must be
// constructible from a Host&.
template <class Window>
std::unique_ptr<FormWindow> make(Host& host) {
    return std::make_unique<Window>(host);
}

// Every screen that has a window, with the window's maker.
constexpr WindowKind kWindows[] = {
    {screens::ScreenId::Start, make<StartWindow>, "startWindow"},
    {screens::ScreenId::About, make<AboutWindow>, "aboutWindow"},
    {screens::ScreenId::AuthorDetails, make<AuthorDetailsWindow>, "authorDetailsWindow"},
    {screens::ScreenId::MoreAbout, make<MoreAboutWindow>, "moreAboutWindow"},
    {screens::ScreenId::Run, make<RunWindow>, "runWindow"},
    {screens::ScreenId::FixedWeather, make<FixedWeatherWindow>, "fixedWeatherWindow"},
    {screens::ScreenId::VariableWeather, make<VariableWeatherWindow>, "variableWeatherWindow"},
    {screens::ScreenId::ColdStore, make<ColdStoreWindow>, "coldStoreWindow"},
    {screens::ScreenId::Food, make<FoodWindow>, "foodWindow"},
    {screens::ScreenId::Setup, make<SetupWindow>, "setupWindow"},
    {screens::ScreenId::OutputData, make<OutputDataWindow>, "outputDataWindow"},
    {screens::ScreenId::Report, make<ReportWindow>, "reportWindow"},
    {screens::ScreenId::Design, make<DesignWindow>, "designWindow"},
    {screens::ScreenId::CompressorCatalogue, make<CompressorCatalogueWindow>,
     "compressorCatalogueWindow"},
    {screens::ScreenId::CondenserCatalogue, make<CondenserCatalogueWindow>,
     "condenserCatalogueWindow"},
    {screens::ScreenId::EvaporatorCatalogue, make<EvaporatorCatalogueWindow>,
     "evaporatorCatalogueWindow"},
    {screens::ScreenId::Help, make<HelpWindow>, "helpWindow"},
    {screens::ScreenId::Schematic, make<SchematicWindow>, "schematicWindow"},
};

// A linear search of the table that returns null for an id with no entry.
const WindowKind* kindOf(screens::ScreenId screen) {
    const auto* found = std::find_if(std::begin(kWindows), std::end(kWindows),
                                     [screen](const auto& kind) { return kind.screen == screen; });
    return found == std::end(kWindows) ? nullptr : found;
}

}  // namespace

std::unique_ptr<FormWindow> makeWindow(Host& host, screens::ScreenId screen) {
    const WindowKind* kind = kindOf(screen);
    // A screen with no entry gets null, and no window is built.
    if (!kind)
        return nullptr;
    std::unique_ptr<FormWindow> window = kind->make(host);
    // The table's name becomes the window's Qt object name before it is returned, so each window
    // made here carries its key.
    window->setObjectName(QString::fromLatin1(kind->name));
    return window;
}

bool hasWindow(screens::ScreenId screen) {
    return kindOf(screen) != nullptr;
}

}  // namespace tarrow::qt

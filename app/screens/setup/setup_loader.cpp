/*
 * Loads set-up values into the model records and makes the screens recompute what they derive from
 * them. loadSetupFile and loadSetupText differ only in where the text comes from; both pass the
 * read result to loadReadSetup. loadReadSetup stops with a message on a read or apply failure;
 * otherwise it reports dropped catalogues, marks the design data source and recomputes through
 * screens opened unseen. It then stores a snapshot of the records as the saved set-up.
 */
#include "app/screens/setup/setup_loader.h"

#include "app/screens/cold_store/cold_store_screen.h"
#include "app/screens/design/design_screen.h"
#include "app/screens/food/food_screen.h"
#include "app/screens/weather/fixed_weather_screen.h"
#include "app/screens/weather/variable_weather_screen.h"

namespace tarrow::screens {

void recomputeLoadedSetup(ScreenContext context, ScreenId opener) {
    // Passed as the visible argument of open, so the screens are opened without being shown.
    constexpr bool unseen = false;
    const double weatherMode = context.model.Weather.WeatherMode.number();
    // Only modes 1 and 2 open a weather screen; any other mode skips weather recomputation
    // entirely.
    if (weatherMode == 1) {
        // Each screen is a local built from the shared context, and it is destroyed at the end of
        // its block. Only what it wrote into the model records outlives it.
        FixedWeatherScreen weather(context);
        weather.open(opener, unseen);
        weather.close();
    } else if (weatherMode == 2) {
        VariableWeatherScreen weather(context);
        weather.open(opener, unseen);
        weather.close();
    }
    {
        FoodScreen food(context);
        food.open(opener, unseen);
        food.close();
    }
    {
        ColdStoreScreen store(context);
        store.open(opener, unseen);
        store.close();
    }
    {
        DesignScreen design(context);
        // DesignScreen::open takes visible before opener, the reverse of the other screens, and
        // the design screen is ended with unload rather than close.
        design.open(unseen, opener);
        design.unload();
    }
}

void reportDroppedCatalogues(Messages& messages, const SetupApplyResult& applied,
                             std::string_view name) {
    // The name appears quoted in the messages; a name cold gives "cold".
    const std::string file = "\"" + std::string(name) + "\"";
    // The two flags are checked separately, so a file that dropped both catalogues produces two
    // messages.
    if (applied.evaporatorCatalogueDropped)
        messages.show("Set-up file " + file +
                      " was saved with evaporator catalogue data, which set-up files do not "
                      "keep: its evaporator is loaded from the data in the file");
    if (applied.condenserCatalogueDropped)
        messages.show("Set-up file " + file +
                      " was saved with condenser catalogue data, which set-up files do not "
                      "keep: its condenser is loaded from the data in the file");
}

namespace {

bool loadReadSetup(ScreenContext context, const SetupReadResult& read, std::string_view name) {
    if (!read.ok) {
        // A read failure returns before applySetupValues runs.
        context.messages.show(read.message);
        return false;
    }
    const SetupApplyResult applied = applySetupValues(context.model, read.values, name);
    if (!applied.ok) {
        context.messages.show(applied.message);
        return false;
    }
    reportDroppedCatalogues(context.messages, applied, name);
    // As the set-up screen does when it lists the saved set-ups: the design data count as
    // chosen, taken from a set-up file, so that the design screen recomputes them.
    context.model.Design.DataSource = 3;
    // The run-time screen is the opener for this path, whereas the set-up screen's own LOAD DATA
    // passes ScreenId::Setup.
    recomputeLoadedSetup(context, ScreenId::Run);
    // The snapshot is taken after recomputation, so it includes what the screens derived.
    context.model.SavedSetup = setupSnapshot(context.model);
    return true;
}

}  // namespace

bool loadSetupFile(ScreenContext context, const std::string& path) {
    // The path also serves as the name in every message.
    return loadReadSetup(context, readSetupFile(path, path), path);
}

bool loadSetupText(ScreenContext context, std::string_view text, std::string_view name) {
    return loadReadSetup(context, readSetupText(text, name), name);
}

}  // namespace tarrow::screens

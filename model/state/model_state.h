#pragma once

#include <string>

#include "model/properties/refrigerant_coefficients.h"
#include "model/state/cold_store_data.h"
#include "model/state/design_data.h"
#include "model/state/food_data.h"
#include "model/state/run_settings.h"
#include "model/state/run_state.h"
#include "model/state/weather_data.h"

namespace tarrow {

// The one shared model state of a session: every screen reads and writes it, the run steps it.
struct ModelState {
    RunSettings Settings;  // the inputs of the next (or last) run
    RunState Run;          // the dynamic state of the run, kept after it ends
    DesignData Design;     // the plant, its control settings and its design point
    ColdStoreData Store;   // the cold store and its derived loads
    WeatherData Weather;   // the outdoor air
    FoodData Food;         // the food product

    // The coefficient row of the selected refrigerant, made active by selectRefrigerant().
    const RefrigerantCoeffs* ActiveRefrigerant = nullptr;

    // The set-up as it was last loaded from or saved to a file (setupSnapshot), so that the
    // end of a session can tell whether changes would be lost; empty before either.
    std::string SavedSetup;
};

// The model state of a fresh session, as the start screen leaves it: no catalogue in use,
// manual compressor and evaporator fan control, the stage timer at 60 min, no weather, nothing
// loaded from a file. Everything else is empty.
ModelState freshSession();

// The flags of a session whose run-time screen has just opened: no record set yet, nothing
// recording, running or defrosting, the run to end at its end time, no run settings waiting to
// be taken from a set-up file.
void clearSessionFlags(ModelState& state);

// Makes the selected refrigerant's coefficients the active row for the property calculations.
// An unset selection means R404A; a reserved refrigerant makes an empty row active, for which
// every state calculation fails.
void selectRefrigerant(ModelState& state);

}  // namespace tarrow

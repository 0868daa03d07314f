#pragma once

#include <string>
#include <string_view>

#include "app/screens/navigator.h"
#include "app/screens/screen_context.h"
#include "model/setup/setup_file.h"

namespace tarrow::screens {

// Loading a model set-up file, as "LOAD DATA" of the set-up screen does and as the command line
// does for a file it is given.

// Makes the screens recompute what they derive from a set-up just loaded into the records: the
// fixed-weather screen (weather mode 1) or the variable-weather screen (mode 2), then the food
// product, cold store and refrigerator design screens are opened unseen from `opener` and closed
// again at once. Each one's opening recomputes from its record because the loader set its
// loaded-from-file flag; the design screen's closing commits nothing.
void recomputeLoadedSetup(ScreenContext context, ScreenId opener);

// Tells the user which catalogue a loaded set-up was saved with and had to set aside.
void reportDroppedCatalogues(Messages& messages, const SetupApplyResult& applied,
                             std::string_view name);

// Loads the set-up file at `path` (any path: the user names it) exactly as "LOAD DATA" does:
// reads its values, stores them in the records, marks the design data as taken from a set-up
// file, sets the loaded-from-file flags (RunSettingsLoaded stays 1 for the run-time screen to
// take the run settings) and recomputes through the screens opened unseen from the run-time
// screen. Messages go to context.messages. Returns false, with a message naming the file (and
// the line), when the file cannot be read or holds text where a number must be; the records
// are then unchanged. True once the set-up is in the records; whether each screen accepted it
// shows in its flags (WeatherMode, FoodDataSet, ColdStoreSet, DesignDone) and in the messages.
bool loadSetupFile(ScreenContext context, const std::string& path);

// As loadSetupFile, for the text of a set-up file already in memory; messages name it `name`.
bool loadSetupText(ScreenContext context, std::string_view text, std::string_view name);

}  // namespace tarrow::screens

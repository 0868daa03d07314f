#pragma once

#include "app/screens/messages.h"
#include "app/screens/navigator.h"
#include "model/state/model_state.h"

namespace tarrow::screens {

// What every screen works with: the shared model state, the user's message boxes and the
// navigator that opens and closes screens.
struct ScreenContext {
    ModelState& model;
    Messages& messages;
    Navigator& navigator;
};

}  // namespace tarrow::screens

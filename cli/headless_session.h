#pragma once

#include "app/screens/navigator.h"
#include "app/screens/recording_messages.h"
#include "app/screens/screen_context.h"
#include "model/food/food_library.h"
#include "model/run/run_session.h"
#include "model/state/model_state.h"

namespace tarrow::cli {

// A program session without windows: one model state as the run-time screen's opening leaves
// it (the screen itself stays closed; the set-up loader opens the others unseen from its
// place), every message kept, and the run session of the model.
struct HeadlessSession {
    ModelState state = freshSession();
    screens::Navigator navigator;
    screens::RecordingMessages messages;
    screens::ScreenContext context{state, messages, navigator};
    RunSession run{state, programFoodLibrary()};

    HeadlessSession() {
        navigator.openTopLevel(screens::ScreenId::Run);
        clearSessionFlags(state);
    }
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;
};

}  // namespace tarrow::cli

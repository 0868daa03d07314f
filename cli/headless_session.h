#pragma once

#include "app/screens/navigator.h"
#include "app/screens/run/cold_store_model_frm.h"
#include "app/screens/recording_messages.h"
#include "model/state/model_state.h"

namespace tarrow::cli {

// A program session without windows: one model state, the run-time screen open as the main
// screen, every message kept.
struct HeadlessSession {
    ModelState state = freshSession();
    screens::Navigator navigator;
    screens::RecordingMessages messages;
    screens::ScreenContext context{state, messages, navigator};
    screens::ColdStoreModelFrm screen{context};

    HeadlessSession() {
        navigator.openTopLevel(screens::ScreenId::ColdStoreModel);
        screen.open();
    }
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;
};

}  // namespace tarrow::cli

// "LOAD DATA" as a whole: arbitrary bytes as the set-up file, read into the records, then every
// screen opened and closed unseen to recompute what it derives, and the run-time screen's
// status tick that prepares the start conditions.
#include <cstdint>
#include <string>

#include "app/screens/recording_messages.h"
#include "app/screens/run/cold_store_model_frm.h"
#include "app/screens/setup/setup_loader.h"
#include "model/setup/setup_file.h"
#include "tests/fuzz/fuzz_support.h"

using namespace tarrow;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::enterScratchFolder("setup_load");
    fuzz::writeBytes("fuzzed.txt", data, size);

    ModelState model = freshSession();
    const SetupLineTexts before = collectSetupValues(model);
    screens::RecordingMessages messages;
    screens::Navigator navigator;
    const screens::ScreenContext context{model, messages, navigator};
    screens::ColdStoreModelFrm screen(context);
    navigator.openTopLevel(screens::ScreenId::ColdStoreModel);
    screen.open();
    const std::size_t shownBefore = messages.shown.size();

    const bool loaded = screens::loadSetupFile(context, "fuzzed.txt");
    if (!loaded) {
        fuzz::check(messages.shown.size() > shownBefore, "a refused set-up file says why");
        fuzz::check(messages.last().find("\"fuzzed.txt\"") != std::string::npos,
                    "the refusal names the file");
        fuzz::check(collectSetupValues(model) == before, "a refused set-up leaves the model");
        return 0;
    }
    for (const std::string& text : messages.shown)
        fuzz::check(!text.empty(), "no empty message");
    fuzz::check(navigator.isEnabled(screens::ScreenId::ColdStoreModel),
                "the run-time screen takes input again after the unseen screens closed");

    // The records loaded save again as one value per line.
    const SetupLineTexts saved = collectSetupValues(model);
    fuzz::check(!firstUnsavableLine(saved), "a loaded set-up can be saved");

    for (int tick = 0; tick < 2; ++tick)
        screen.statusTick();
    return 0;
}

// "LOAD DATA" as a whole: arbitrary bytes as the text of a set-up file, read from memory into the
// records, then every screen opened and closed unseen to recompute what it derives, and the
// run-time screen's status tick that prepares the start conditions.
#include <cstdint>
#include <string>
#include <string_view>

#include "app/screens/recording_messages.h"
#include "app/screens/run/run_screen.h"
#include "app/screens/setup/setup_loader.h"
#include "model/properties/refrigerant_id.h"
#include "model/setup/setup_file.h"
#include "tests/fuzz/fuzz_support.h"

using namespace tarrow;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::enterScratchFolder("setup_load");
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    ModelState model = freshSession();
    static const SetupLineTexts before = collectSetupValues(model);
    screens::RecordingMessages messages;
    screens::Navigator navigator;
    const screens::ScreenContext context{model, messages, navigator};
    screens::RunScreen screen(context);
    navigator.openTopLevel(screens::ScreenId::Run);
    screen.open();
    const std::size_t shownBefore = messages.shown.size();

    const bool loaded = screens::loadSetupText(context, text, "fuzzed.txt");
    if (!loaded) {
        fuzz::check(messages.shown.size() > shownBefore, "a refused set-up file says why");
        fuzz::check(messages.last().find("\"fuzzed.txt\"") != std::string::npos,
                    "the refusal names the file");
        fuzz::check(collectSetupValues(model) == before, "a refused set-up leaves the model");
        return 0;
    }
    for (const std::string& shown : messages.shown)
        fuzz::check(!shown.empty(), "no empty message");
    fuzz::check(navigator.isEnabled(screens::ScreenId::Run),
                "the run-time screen takes input again after the unseen screens closed");

    // The records loaded save again as one value per line.
    const SetupLineTexts saved = collectSetupValues(model);
    fuzz::check(!firstUnsavableLine(saved), "a loaded set-up can be saved");
    const Value& refrigerant = model.Design.RefrigerantId;
    const auto id = refrigerantFromNumber(refrigerant.number());
    fuzz::check(id && isUsableRefrigerant(*id), "a loaded set-up has a refrigerant to run on");

    for (int tick = 0; tick < 2; ++tick)
        screen.statusTick();
    return 0;
}

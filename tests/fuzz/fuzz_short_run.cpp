// A short run from a fuzzed set-up: one of the shipped examples with some of its lines replaced,
// loaded as "LOAD DATA" loads it, then up to 600 steps of the run with recording on. After every
// step each value the output data file records is a finite number, unless the run has ended
// with a message that says why.
//
// The input: its first byte chooses the example; then lines "N text" replace line N of the file
// (1 to 186; line 0 stands for the run-time screen's recording interval).
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/screens/recording_messages.h"
#include "app/screens/run/cold_store_model_frm.h"
#include "app/screens/setup/setup_loader.h"
#include "tests/fuzz/fuzz_support.h"

using namespace tarrow;

namespace {

constexpr int kMaxSteps = 600;

const std::vector<std::string>& exampleLines(std::uint8_t choice) {
    static const std::vector<std::string> examples[] = {
        fuzz::splitLines(fuzz::readExample("default.txt")),
        fuzz::splitLines(fuzz::readExample("fixed_r134a_staged.txt")),
        fuzz::splitLines(fuzz::readExample("r717_variable_speed.txt"))};
    return examples[choice % 3];
}

bool finiteOrEmpty(const Value& v) {
    return v.isEmpty() || std::isfinite(v.number());
}

// The values of one record of the output data file; the name of the first that is no number.
const char* firstNonFinite(const ModelState& state) {
    const RunState& r = state.Run;
    const struct {
        const char* name;
        const Value& value;
    } recorded[] = {{"time", r.ElapsedSec},
                    {"TcSat", r.TcSat},
                    {"OATdb", r.OATdb},
                    {"TeSat", r.TeSat},
                    {"Tstore", r.Tstore},
                    {"TeAirOff", r.TeAirOff},
                    {"TprodSurface", r.TprodSurface[1]},
                    {"TprodCore", r.TprodCore[1]},
                    {"TprodMean", r.TprodMean[1]},
                    {"kWhrs", r.kWhrs},
                    {"Tot-Power", r.TotPwr},
                    {"CompPwr", r.CompPwr},
                    {"EvapFanPwr", r.EvapFanPwr},
                    {"CondFanPwr", r.CondFanPwr},
                    {"DefrostPwr", r.DefrostPwr},
                    {"COP", r.COP},
                    {"COSP", r.COSP},
                    {"Qevap", r.Qevap},
                    {"Carbon", r.CarbonShown},
                    {"EvapAirFlo", r.EvapAirFlo},
                    {"CondAirFlo", r.CondAirFlo},
                    {"EvapRefFlo", r.EvapRefFlo},
                    {"TEVRefFlo", r.TEVRefFlo}};
    for (const auto& field : recorded)
        if (!finiteOrEmpty(field.value))
            return field.name;
    return nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::enterScratchFolder("short_run");
    if (size == 0)
        return 0;
    std::vector<std::string> lines = exampleLines(data[0]);
    std::string recInterval;
    for (const std::string& edit :
         fuzz::splitLines(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1))) {
        const std::size_t space = edit.find(' ');
        if (space == std::string::npos || space == 0 || space > 3)
            continue;
        const int line = std::atoi(edit.substr(0, space).c_str());
        const std::string text = edit.substr(space + 1);
        if (line == 0)
            recInterval = text;
        else if (line >= 1 && line <= static_cast<int>(lines.size()))
            lines[line - 1] = text;
    }
    std::string file;
    for (const std::string& line : lines)
        file += line + "\r\n";
    fuzz::writeBytes("fuzzed.txt", reinterpret_cast<const std::uint8_t*>(file.data()), file.size());

    ModelState model = freshSession();
    screens::RecordingMessages messages;
    screens::Navigator navigator;
    const screens::ScreenContext context{model, messages, navigator};
    screens::ColdStoreModelFrm screen(context);
    navigator.openTopLevel(screens::ScreenId::ColdStoreModel);
    screen.open();
    if (!screens::loadSetupFile(context, "fuzzed.txt"))
        return 0;
    screen.statusTick();
    if (!recInterval.empty())
        screen.Text10.text = recInterval;
    screen.statusTick();
    if (!screen.RunMenu.enabled)
        return 0;
    fuzz::check(screen.outputFile().create("fuzzed.xls"), "the output data file is created");
    model.Run.SaveOn = 1;

    screen.startRun();
    if (!screen.Timer1.enabled) {
        // Refused with a message; the output data file stays open for the next attempt.
        fuzz::check(!messages.shown.empty(), "a run that does not start says why");
        screen.outputFile().close();
        return 0;
    }
    const std::size_t shownAtStart = messages.shown.size();
    int steps = 0;
    while (screen.Timer1.enabled && steps < kMaxSteps) {
        screen.loopTick();
        ++steps;
        if (const char* name = firstNonFinite(model)) {
            if (screen.Timer1.enabled || messages.shown.size() == shownAtStart) {
                std::fprintf(stderr, "step %d: %s is %g\n", steps, name,
                             model.Run.ElapsedSec.number());
                fuzz::fail("a recorded value is no number while the run goes on unexplained");
            }
        }
    }
    if (std::getenv("TARROW_FUZZ_VERBOSE") != nullptr) {
        std::fprintf(stderr, "%d steps, Tstore %g, TprodMean %g\n", steps,
                     model.Run.Tstore.number(), model.Run.TprodMean[1].number());
        for (const std::string& text : messages.shown)
            std::fprintf(stderr, "  message: %s\n", text.c_str());
    }
    if (screen.EndMenu.enabled)
        screen.endRunFromMenu();
    fuzz::check(!screen.outputFile().isOpen(), "the output data file is closed at the end");
    return 0;
}

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "app/screens/recording_messages.h"
#include "app/screens/run/cold_store_model_frm.h"
#include "app/screens/setup/setup_loader.h"
#include "cli/command.h"
#include "model/state/model_state.h"

namespace tarrow::cli {
namespace {

using nlohmann::json;

struct RunOptions {
    std::string setupPath;
    std::optional<std::string> out;
    std::optional<std::string> rec;
    std::optional<std::string> start;  // HH:MM
    std::optional<std::string> end;    // D:HH:MM
};

json toJson(const Value& value) {
    return value.isEmpty() ? json() : json(value.number());
}

// Splits "a:b[:c]" into its parts; each part goes into a run-time screen field as typed.
std::vector<std::string> timeParts(const std::string& text, std::size_t count, const char* option) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (true) {
        const std::size_t colon = text.find(':', from);
        parts.push_back(text.substr(from, colon - from));
        if (colon == std::string::npos)
            break;
        from = colon + 1;
    }
    if (parts.size() != count)
        throw UsageError(std::string("run: ") + option + " takes " +
                         (count == 2 ? "HH:MM" : "D:HH:MM"));
    return parts;
}

// Output data files are written into the working directory only.
void checkOutputName(const std::string& name) {
    if (name.empty() || name.find('/') != std::string::npos ||
        name.find('\\') != std::string::npos || name.find("..") != std::string::npos)
        throw UsageError(
            "run: --out takes a file name without a folder (the file is written "
            "into the working directory)");
}

void runSetup(const RunOptions& options) {
    ModelState state = freshSession();
    screens::Navigator navigator;
    screens::RecordingMessages messages;
    const screens::ScreenContext context{state, messages, navigator};
    screens::ColdStoreModelFrm screen(context);
    navigator.openTopLevel(screens::ScreenId::ColdStoreModel);
    screen.open();

    if (!screens::loadSetupFile(context, options.setupPath))
        throw UsageError("run: " + messages.joined());
    screen.statusTick();  // the loaded run settings into the screen's fields

    if (options.rec)
        screen.Text10.text = *options.rec;
    if (options.start) {
        const auto parts = timeParts(*options.start, 2, "--start");
        screen.Text1.text = parts[0];
        screen.Text2.text = parts[1];
    }
    if (options.end) {
        const auto parts = timeParts(*options.end, 3, "--end");
        screen.Text3.text = parts[0];
        screen.Text4.text = parts[1];
        screen.Text5.text = parts[2];
    }
    screen.statusTick();  // start conditions at the (possibly new) start time
    if (!screen.RunMenu.enabled)
        throw UsageError("run: the set-up has no accepted refrigerator design: " +
                         messages.joined());

    std::string outputFile;
    if (options.out) {
        checkOutputName(*options.out);
        outputFile = *options.out + ".xls";
        if (!screen.outputFile().create(outputFile))
            throw UsageError("run: cannot create the output data file " + outputFile);
        state.Run.OutputFileName = *options.out;
        state.Run.SaveOn = 1;
    }

    screen.displayOn = false;
    screen.startRun();
    if (!screen.Timer1.enabled)
        throw UsageError("run: the run did not start: " + messages.joined());
    const std::size_t shownAtStart = messages.shown.size();

    long long steps = 0;
    const auto wallStart = std::chrono::steady_clock::now();
    while (screen.Timer1.enabled) {
        screen.loopTick();
        ++steps;
    }
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart;

    // A run that stopped by its termination condition waits for "End"; one that ended by
    // itself (cut-out, overload, failure) has shown why.
    std::string termination = screen.Label68.caption;
    const bool endedByItself = !screen.EndMenu.enabled;
    if (endedByItself && messages.shown.size() > shownAtStart)
        termination = messages.shown[shownAtStart];
    if (!endedByItself)
        screen.endRunFromMenu();

    const RunState& run = state.Run;
    const double modelSeconds = run.ElapsedSec.number();
    printJson({
        {"steps", steps},
        {"termination", termination},
        {"ElapsedSec", toJson(run.ElapsedSec)},
        {"Tstore", toJson(run.Tstore)},
        {"RHstore", toJson(run.RHstore)},
        {"TeSat", toJson(run.TeSat)},
        {"TcSat", toJson(run.TcSat)},
        {"TprodSurface", toJson(run.TprodSurface[1])},
        {"TprodCore", toJson(run.TprodCore[1])},
        {"TprodMean", toJson(run.TprodMean[1])},
        {"kWhrs", toJson(run.kWhrs)},
        {"Carbon", toJson(run.Carbon)},
        {"RecCount", toJson(run.RecCount)},
        {"outputFile", outputFile.empty() ? json() : json(outputFile)},
        {"messages", messages.shown},
        {"wallSeconds", wall.count()},
        {"modelSecondsPerWallSecond", wall.count() > 0 ? modelSeconds / wall.count() : 0.0},
    });
}

}  // namespace

void addRunCommands(CLI::App& app) {
    auto options = std::make_shared<RunOptions>();
    CLI::App* run = app.add_subcommand(
        "run", "Load a model set-up file, run it to its end and print a summary");
    run->add_option("SETUP", options->setupPath, "Model set-up file")->required();
    run->add_option("--out", options->out,
                    "Record the run into the output data file NAME.xls (working directory)");
    run->add_option("--rec", options->rec, "Data recording interval (s); default 60");
    run->add_option("--start", options->start, "Start time HH:MM (overrides the set-up)");
    run->add_option("--end", options->end, "End time D:HH:MM (overrides the set-up)");
    run->callback([options] { runSetup(*options); });
}

}  // namespace tarrow::cli

#include <charconv>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "app/screens/run/cold_store_model_frm.h"
#include "app/screens/setup/setup_loader.h"
#include "cli/command.h"
#include "cli/headless_session.h"
#include "cli/run_trace.h"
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
    std::optional<std::string> until;  // surface=T, core=T or mean=T
    std::optional<std::string> trace;  // file of the run state, one JSON object a line
    long long traceEvery = 1;
};

// The coefficient of performance averaged over the steps with the compressor running.
class RunPerformance {
public:
    void afterStep(const RunState& run) {
        if (run.CompRunning.number() == 1) {
            copSum_ += run.COP.number();
            ++runningSteps_;
        }
    }
    json meanCOPWhileRunning() const {
        return runningSteps_ == 0 ? json() : json(copSum_ / runningSteps_);
    }

private:
    double copSum_ = 0;
    long long runningSteps_ = 0;
};

// The safety cut-outs that ended the run (each says so in its message).
int cutOutCount(const std::vector<std::string>& messages) {
    int count = 0;
    for (const std::string& message : messages)
        count += message.find("cutout activated") != std::string::npos;
    return count;
}

// A food-temperature termination as the run-time screen's termination buttons choose it: which
// product temperature (0 surface, 1 core, 2 mean, the order of the buttons) and the temperature
// as typed into the screen's field.
struct FoodTermination {
    int button;
    std::string temperature;
};

FoodTermination foodTermination(const std::string& text) {
    static const char* const kKinds[] = {"surface", "core", "mean"};
    const std::size_t equals = text.find('=');
    const std::string kind = text.substr(0, equals);
    const std::string temperature = equals == std::string::npos ? "" : text.substr(equals + 1);
    double number = 0;
    const char* last = temperature.data() + temperature.size();
    const auto [end, error] = std::from_chars(temperature.data(), last, number);
    const bool isNumber = !temperature.empty() && error == std::errc() && end == last;
    for (int button = 0; button < 3; ++button)
        if (kind == kKinds[button] && isNumber)
            return {button, temperature};
    throw UsageError("run: --until takes surface=T, core=T or mean=T (T in degC), not '" + text +
                     "'");
}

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
    HeadlessSession session;
    ModelState& state = session.state;
    CollectedMessages& messages = session.messages;
    const screens::ScreenContext& context = session.context;
    screens::ColdStoreModelFrm& screen = session.screen;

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
    if (options.until) {
        const FoodTermination until = foodTermination(*options.until);
        screen.clickTerminationKind(1);
        screen.clickFoodTemperature(until.button);
        screen.Text8.text = until.temperature;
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

    std::optional<RunTrace> trace;
    if (options.trace)
        trace.emplace(*options.trace, options.traceEvery);

    screen.displayOn = false;
    screen.startRun();
    if (!screen.Timer1.enabled)
        throw UsageError("run: the run did not start: " + messages.joined());
    const std::size_t shownAtStart = messages.texts.size();

    // A run that ends on a food temperature still stops at the end time, so that a product that
    // never gets there cannot keep a batch run going for ever.
    const RunSettings& settings = state.Settings;
    const auto endTimePassed = [&] {
        return options.until && state.Run.ElapsedSec > 60 * settings.RunDuration;
    };

    long long steps = 0;
    bool stoppedAtEndTime = false;
    RunPerformance performance;
    const auto wallStart = std::chrono::steady_clock::now();
    while (screen.Timer1.enabled) {
        screen.loopTick();
        ++steps;
        performance.afterStep(state.Run);
        if (trace)
            trace->afterStep(steps, state.Run);
        if (screen.Timer1.enabled && endTimePassed()) {
            stoppedAtEndTime = true;
            break;
        }
    }
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart;
    if (trace)
        trace->finish();

    // A run that stopped by its termination condition waits for "End"; one that ended by
    // itself (cut-out, overload, failure) has shown why.
    std::string termination = stoppedAtEndTime ? std::string("Run-time terminated on 'End-time'")
                                               : screen.Label68.caption;
    const bool endedByItself = !screen.EndMenu.enabled;
    if (endedByItself && messages.texts.size() > shownAtStart)
        termination = messages.texts[shownAtStart];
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
        {"meanCOPWhileRunning", performance.meanCOPWhileRunning()},
        {"cutOuts", cutOutCount(messages.texts)},
        {"outputFile", outputFile.empty() ? json() : json(outputFile)},
        {"messages", messages.texts},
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
    run->add_option("--until", options->until,
                    "End the run when the product's surface, core or mean temperature falls to T "
                    "degC: surface=T, core=T or mean=T (the end time still ends a run whose "
                    "product does not get there)");
    run->add_option("--trace", options->trace,
                    "Write the run state after every step (or every --trace-every steps) to FILE, "
                    "one JSON object a line");
    run->add_option("--trace-every", options->traceEvery, "Steps between two trace lines")
        ->check(
            [](const std::string& text) -> std::string {
                long long steps = 0;
                const char* last = text.data() + text.size();
                const auto [end, error] = std::from_chars(text.data(), last, steps);
                if (error != std::errc() || end != last || steps < 1)
                    return "takes a whole number of steps, 1 or more, not '" + text + "'";
                return {};
            },
            "STEPS");
    run->callback([options] { runSetup(*options); });
}

}  // namespace tarrow::cli

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "app/screens/output/output_file_list.h"
#include "app/screens/output/working_file_name.h"
#include "app/screens/recording_messages.h"
#include "app/screens/run/run_state_text.h"
#include "app/screens/setup/setup_loader.h"
#include "cli/command.h"
#include "cli/headless_session.h"
#include "cli/option_checks.h"
#include "cli/run_command.h"
#include "cli/run_interrupt.h"
#include "cli/run_trace.h"
#include "cli/working_folder.h"
#include "model/files/folder_lock.h"
#include "model/run/run_inputs.h"
#include "model/run/run_session.h"
#include "model/setup/setup_file.h"
#include "model/state/model_state.h"

namespace tarrow::cli {
namespace {

using nlohmann::json;

// The summary's termination of a run stopped by SIGINT or SIGTERM.
constexpr const char* kInterrupted = "interrupted";
// The summary's termination of a food-temperature run that reached its end time first.
constexpr const char* kEndTimeTermination = "Run-time terminated on 'End-time'";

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

// A food-temperature termination, "surface=T", "core=T" or "mean=T": which product temperature
// and the temperature as typed.
struct FoodTermination {
    RunTermination termination;
    std::string temperature;
};

FoodTermination foodTermination(const std::string& text) {
    static constexpr std::pair<const char*, RunTermination> kKinds[] = {
        {"surface", RunTermination::FoodSurface},
        {"core", RunTermination::FoodCore},
        {"mean", RunTermination::FoodMean}};
    const std::size_t equals = text.find('=');
    const std::string kind = text.substr(0, equals);
    const std::string temperature = equals == std::string::npos ? "" : text.substr(equals + 1);
    // A temperature in decimal notation, as every number option takes it: "nan" and "inf" are
    // no temperature a product reaches.
    const bool isNumber = decimalNumber(temperature).has_value();
    for (const auto& [name, termination] : kKinds)
        if (kind == name && isNumber)
            return {termination, temperature};
    throw UsageError("run: --until takes surface=T, core=T or mean=T (T in degC), not '" + text +
                     "'");
}

json toJson(const Value& value) {
    return value.isEmpty() ? json() : json(value.number());
}

// The output data file must not be the set-up file the run reads.
void checkNotTheSetupFile(const std::string& outputFile, const std::string& setupPath) {
    std::error_code error;
    if (std::filesystem::equivalent(outputFile, setupPath, error))
        throw UsageError("run: --out would overwrite the set-up file " + setupPath +
                         ": choose another name");
}

// Whether two paths name one file: the same file once links and "." or ".." are resolved, or
// names that will be one file once made.
bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code error;
    if (std::filesystem::equivalent(a, b, error))
        return true;
    const auto canonicalA = std::filesystem::weakly_canonical(a, error);
    if (error)
        return false;
    const auto canonicalB = std::filesystem::weakly_canonical(b, error);
    return !error && canonicalA == canonicalB;
}

std::string lowerCase(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The trace file must be none of the files the run reads or writes: the set-up file, the
// output data file, and the files the program and the food model keep in the working folder
// (in any letter case there), which it would overwrite with its lines.
void checkTracePath(const std::string& trace, const RunOptions& options) {
    const auto refuse = [&](const std::string& what) {
        throw UsageError("run: --trace " + screens::escapedForMessage(trace) + " is " + what +
                         ": choose another file for the trace");
    };
    if (sameFile(trace, options.setupPath))
        refuse("the set-up file the run reads");
    if (options.out && sameFile(trace, *options.out + ".xls"))
        refuse("the run's output data file");
    const std::filesystem::path path(trace);
    std::error_code error;
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    if (!std::filesystem::equivalent(folder, ".", error))
        return;
    const std::string name = lowerCase(path.filename().string());
    for (const std::string_view own :
         {kFolderLockFileName, std::string_view("fdprop_properties.txt"),
          std::string_view("quillon_3_out.xls"), screens::kOutputFileListName, kSetupTitleListFile})
        if (name == lowerCase(std::string(own)))
            refuse("a file of the program's own (" + std::string(own) + ")");
}

// The run inputs of the loaded set-up, with the options given typed over them, and the start
// conditions at the start time.
RunInputs runInputs(ModelState& state, const RunOptions& options) {
    RunInputs in = runInputsFromSettings(state.Settings);
    if (options.until) {
        const FoodTermination until = foodTermination(*options.until);
        in.Termination = until.termination;
        in.TermTemp = Value::typed(until.temperature);
    }
    if (options.rec)
        in.RecInterval = Value::typed(*options.rec);
    if (options.start) {
        const auto parts = timeFields(*options.start);
        in.StartHour = Value::typed(parts[0]);
        in.StartMin = Value::typed(parts[1]);
    }
    if (options.end) {
        const auto parts = timeFields(*options.end);
        in.EndDay = Value::typed(parts[0]);
        in.EndHour = Value::typed(parts[1]);
        in.EndMin = Value::typed(parts[2]);
    }
    takeStartConditions(in, state.Weather);
    return in;
}

// Creates the output data file NAME.xls and switches recording on; returns the file's name.
std::string openOutputFile(RunSession& run, ModelState& state, const RunOptions& options) {
    if (!options.out)
        return {};
    const std::string outputFile = *options.out + ".xls";
    checkNotTheSetupFile(outputFile, options.setupPath);
    if (!run.outputFile().create(outputFile))
        throw CommandFailure(exit_status::kWriteFailed,
                             "run: " + run.outputFile().failureMessage());
    state.Run.OutputFileName = *options.out;
    state.Run.SaveOn = 1;
    return outputFile;
}

// What stopped a run from outside its model: the trace file that could not be written, or the
// working folder taken by another run; the exit status and the message.
struct RunStopped {
    int status;
    std::string message;
};

// The status of a run that has ended, with its message on standard error: what stopped it from
// outside, a failure of the model or of the output data file, or the signal that stopped it.
void endWithStatus(const RunSession& run, const RunInterrupt& interrupt, bool interrupted,
                   const std::optional<RunStopped>& stopped) {
    if (stopped)
        throw CommandFailure(stopped->status, "run: " + stopped->message);
    if (const auto& failure = run.failure()) {
        const int status = failure->kind == RunEnd::FileFailure ? exit_status::kWriteFailed
                                                                : exit_status::kModelFailed;
        throw CommandFailure(status, "run: " + failure->message);
    }
    if (interrupted) {
        const int signalNumber = interrupt.signal();
        throw CommandFailure(exit_status::kSignalBase + signalNumber,
                             std::string("run: stopped by ") +
                                 (signalNumber == SIGINT ? "SIGINT" : "SIGTERM") +
                                 " and ended as \"End\" ends it");
    }
}

}  // namespace

CLI::Validator outputName() {
    return CLI::Validator(
        [](std::string& name) {
            if (name.empty())
                return std::string("must be a file name (the run writes NAME.xls)");
            const screens::FileNameFault fault = screens::checkWorkingFileName(name);
            if (fault == screens::FileNameFault::Folder)
                return "must be a file name without a folder or \"..\" (the file is written into "
                       "the working directory), not '" +
                       screens::escapedForMessage(name) + "'";
            return fault == screens::FileNameFault::None ? std::string()
                                                         : screens::fileNameRefusal(name, fault);
        },
        "NAME");
}

void runSetup(const RunOptions& options) {
    // Before anything is written: another run in this folder would share every file.
    FolderLock lock;
    lockWorkingFolder(lock, "run");

    HeadlessSession session;
    ModelState& state = session.state;
    screens::RecordingMessages& messages = session.messages;
    RunSession& runSession = session.run;

    if (!screens::loadSetupFile(session.context, options.setupPath))
        throw UsageError("run: " + messages.joined());
    const RunInputs inputs = runInputs(state, options);
    if (state.Design.DesignDone.number() != 1)
        throw UsageError("run: the set-up has no accepted refrigerator design: " +
                         messages.joined());

    // Every file the run writes is checked before any of them is emptied: the trace is opened
    // (and refused) first, the output data file is created, and only then is the trace emptied.
    std::optional<RunTrace> trace;
    if (options.trace) {
        checkTracePath(*options.trace, options);
        trace.emplace(*options.trace, options.traceEvery);
    }
    // From here on a signal stops the run between two steps.
    const RunInterrupt interrupt;
    const std::string outputFile = openOutputFile(runSession, state, options);
    if (trace)
        trace->start();

    const RunStart start = runSession.start(inputs);
    if (!start.message.empty())
        messages.show(start.message);
    if (!start.started())
        throw UsageError("run: the run did not start: " + messages.joined());

    // A run that ends on a food temperature still stops at the end time, so that a product that
    // never gets there cannot keep a batch run going for ever.
    const RunSettings& settings = state.Settings;
    const auto endTimePassed = [&] {
        return options.until && state.Run.ElapsedSec > 60 * settings.RunDuration;
    };
    const auto running = [&] { return runSession.status() == RunStatus::Running; };

    long long steps = 0;
    bool stoppedAtEndTime = false;
    std::optional<RunStopped> stopped;
    std::optional<RunEnding> endedByItself;
    RunPerformance performance;
    const auto wallStart = std::chrono::steady_clock::now();
    while (running() && !interrupt.requested()) {
        // The folder's lock file removed by hand would let a second run in: the lock is taken
        // again before the step writes, and a run that finds the folder taken stops at once.
        if (!lock.keep()) {
            stopped = lock.heldElsewhere()
                          ? RunStopped{exit_status::kFolderInUse,
                                       "the working folder's lock file " +
                                           std::string(kFolderLockFileName) +
                                           " was removed, and another run or session of the "
                                           "program has taken the folder: the run stopped"}
                          : RunStopped{exit_status::kWriteFailed,
                                       "the working folder's lock file " +
                                           std::string(kFolderLockFileName) +
                                           " was removed and cannot be made again (" +
                                           lock.failure() + "): the run stopped"};
            break;
        }
        StepReport report = runSession.step();
        if (report.ending)
            endedByItself = std::move(report.ending);
        ++steps;
        performance.afterStep(state.Run);
        // A trace that cannot take its line (a full disk) stops the run as "End" would: the
        // run's files are closed, its summary printed, and the command fails with status 3.
        if (trace && !trace->afterStep(steps, state.Run)) {
            stopped = RunStopped{exit_status::kWriteFailed, trace->failureMessage()};
            break;
        }
        if (running() && endTimePassed()) {
            stoppedAtEndTime = true;
            break;
        }
    }
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart;
    if (trace && !stopped)
        trace->finish();

    // A run that stopped by its termination condition waits for "End"; one that ended by
    // itself (cut-out, overload, failure) has said why; one stopped by a signal is ended as
    // "End" ends it, and one that passed its end time before its food temperature as well.
    const bool interrupted = !stopped && interrupt.requested() && running();
    const std::string termination = stopped            ? stopped->message
                                    : interrupted      ? std::string(kInterrupted)
                                    : stoppedAtEndTime ? std::string(kEndTimeTermination)
                                                       : runSession.statusMessage();
    // A run whose folder another run has taken writes nothing more there: not even the closing
    // lines of the food model's record, which is now the other run's.
    const bool folderTaken = stopped && stopped->status == exit_status::kFolderInUse;
    const RunEnding ending = endedByItself ? *endedByItself
                             : folderTaken ? RunEnding{}
                                           : runSession.end();
    if (stopped)
        messages.show(termination);
    if (!folderTaken)
        for (const std::string& message : endMessages(ending))
            messages.show(message);

    // The report, once the run has ended: a run that failed is reported too, and says so.
    std::optional<std::string> reportFailure;
    if (options.writeReport && !folderTaken) {
        const screens::ReportRun account{
            .status = runSession.status(),
            .stateLine = screens::runStateText(runSession.status(), runSession.statusMessage(),
                                               termination, state.Run),
            .history = &runSession.history(),
            .graph = {},
            .cutOuts = runSession.cutOuts()};
        if (const WriteResult written = options.writeReport(session, account); !written)
            reportFailure = written.failure;
    }

    const RunState& run = state.Run;
    const double modelSeconds = run.ElapsedSec.number();
    json summary = {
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
        {"cutOuts", runSession.cutOuts()},
        {"outputFile", outputFile.empty() ? json() : json(outputFile)},
        {"messages", messages.shown},
        {"wallSeconds", wall.count()},
        {"modelSecondsPerWallSecond", wall.count() > 0 ? modelSeconds / wall.count() : 0.0},
    };
    if (options.report)
        summary["report"] =
            options.writeReport && !folderTaken && !reportFailure ? json(*options.report) : json();
    // A summary that did not reach standard output fails the command (status 3) whatever the
    // run's own outcome, whose message still goes to standard error; a run stopped by a signal
    // still ends by it, so that a script's loop stops.
    try {
        printJson(summary);
    } catch (const CommandFailure& lostSummary) {
        try {
            endWithStatus(runSession, interrupt, interrupted, stopped);
        } catch (const CommandFailure& outcome) {
            std::cerr << "tarrow-cli: " << outcome.what() << '\n';
            if (outcome.status() > exit_status::kSignalBase)
                throw CommandFailure(outcome.status(), lostSummary.what());
        }
        throw;
    }
    if (reportFailure && !stopped && !interrupted)
        throw CommandFailure(exit_status::kWriteFailed, "report: " + *reportFailure);
    endWithStatus(runSession, interrupt, interrupted, stopped);
}

void addRunInputOptions(CLI::App& command, RunOptions& options) {
    command.add_option("--rec", options.rec, "Data recording interval (whole seconds); default 60")
        ->check(wholeNumberFrom(1, 86400 * kMaxEndDay, "a recording interval in whole seconds"));
    command
        .add_option("--start", options.start,
                    "Start time HH:MM, 00:00 to 24:00 (overrides the set-up)")
        ->check(startTime());
    command
        .add_option("--end", options.end,
                    "End time D:HH:MM, day 0 (the start day) to " + std::to_string(kMaxEndDay) +
                        " (overrides the set-up)")
        ->check(endTime());
    command.add_option("--until", options.until,
                       "End the run when the product's surface, core or mean temperature falls "
                       "to T degC: surface=T, core=T or mean=T (the end time still ends a run "
                       "whose product does not get there)");
}

void addRunCommands(CLI::App& app) {
    auto options = std::make_shared<RunOptions>();
    CLI::App* run = app.add_subcommand(
        "run", "Load a model set-up file, run it to its end and print a summary");
    run->footer(
        "The run holds the lock of the working folder (.tarrow.lock): a second run in the same\n"
        "folder is refused at once. SIGINT or SIGTERM (Ctrl-C) stops the run after the step it is\n"
        "computing and ends it as \"End\" does; a second one ends the program at once. The output\n"
        "data file holds whole records only, whatever ends the run.\n\n" +
        std::string(kExitStatusHelp));
    run->add_option("SETUP", options->setupPath, "Model set-up file")->required();
    run->add_option("--out", options->out,
                    "Record the run into the output data file NAME.xls (working directory)")
        ->check(outputName());
    addRunInputOptions(*run, *options);
    run->add_option("--trace", options->trace,
                    "Write the run state after every step (or every --trace-every steps) to FILE, "
                    "one JSON object a line");
    run->add_option("--trace-every", options->traceEvery, "Steps between two trace lines")
        ->check(wholeNumberFrom(1, 86400 * kMaxEndDay, "a number of steps"));
    run->callback([options] { runSetup(*options); });
}

}  // namespace tarrow::cli

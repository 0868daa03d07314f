#pragma once

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tarrow::cli {

// The exit statuses of tarrow-cli (listed in --help and the README).
namespace exit_status {
// The command did its work. For a run: it ended by its termination condition, a cut-out or the
// overload test, which are results of the simulation (the summary's "termination" says which).
inline constexpr int kDone = 0;
// The command line, a set-up file or a file name was refused; nothing was run.
inline constexpr int kRefused = 1;
// The run started and its model failed (the cold store, the plant or the food model could not
// be computed): the summary is printed, the message goes to standard error.
inline constexpr int kModelFailed = 2;
// A file could not be written (the output data file); what was written before stays whole.
inline constexpr int kWriteFailed = 3;
// Another run or session of the program is using the working folder.
inline constexpr int kFolderInUse = 4;
// A study (or its --only variant, or its --collect) wrote its results, but not every variant is
// done: one failed, was refused or could not run; the rows say which and why.
inline constexpr int kVariantsNotDone = 5;
// 128 + the signal's number: the run was stopped by SIGINT (130) or SIGTERM (143), ended as
// "End" ends it, with its summary printed; the program then ends by the signal itself, which
// the shell shows as this status.
inline constexpr int kSignalBase = 128;
}  // namespace exit_status

// The exit statuses as --help lists them.
inline constexpr std::string_view kExitStatusHelp =
    "Exit status:\n"
    "  0         done; for run: ended by its termination condition, a cut-out or the overload\n"
    "            test (the summary's \"termination\" says which)\n"
    "  1         the command line, a set-up file or a file name was refused; nothing was run\n"
    "  2         the run's model failed: summary on standard output, message on standard error\n"
    "  3         a file could not be written; what was written before stays whole\n"
    "  4         another run or session of the program is using the working folder\n"
    "  5         study: the results are written, but a variant failed, was refused or did not\n"
    "            run (its row says why)\n"
    "  130, 143  the run was stopped by SIGINT or SIGTERM: it is ended as \"End\" ends it, its\n"
    "            summary printed with termination \"interrupted\", then the program ends by\n"
    "            that signal";

// A failure the user can act on: printed on standard error, and the program exits with 1.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A command that ends with another status: the message (if any) is printed on standard error.
class CommandFailure : public std::runtime_error {
public:
    CommandFailure(int status, const std::string& message)
        : std::runtime_error(message), status_(status) {}
    int status() const { return status_; }

private:
    int status_;
};

// Prints one JSON object on standard output. Numbers are written in the shortest form that
// reads back as the same double.
void printJson(const nlohmann::json& object);
// The same, with the keys in the order the object holds them (a study's row).
void printJsonInOrder(const nlohmann::ordered_json& object);

// Each command registers its subcommand and options, and sets what runs when it is chosen.
void addPropertyCommands(CLI::App& app);
void addWeatherCommands(CLI::App& app);
void addStoreCommands(CLI::App& app);
void addFoodCommands(CLI::App& app);
void addDesignCommands(CLI::App& app);
void addRunCommands(CLI::App& app);
void addStudyCommands(CLI::App& app);
void addPlotCommands(CLI::App& app);    // when built with Qt
void addReportCommands(CLI::App& app);  // when built with Qt

}  // namespace tarrow::cli

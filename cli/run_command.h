#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <optional>
#include <string>

#include "app/screens/report/report_document.h"
#include "cli/headless_session.h"
#include "model/files/written_file.h"

namespace tarrow::cli {

// What a headless run of a set-up file is given: the set-up, the run inputs typed over it, the
// files it writes.
struct RunOptions {
    std::string setupPath;
    std::optional<std::string> out;
    std::optional<std::string> rec;
    std::optional<std::string> start;  // HH:MM
    std::optional<std::string> end;    // D:HH:MM
    std::optional<std::string> until;  // surface=T, core=T or mean=T
    std::optional<std::string> trace;  // file of the run state, one JSON object a line
    long long traceEvery = 1;

    // The report written once the run has ended, before its summary is printed (the report
    // command's PDF): its file, and what writes it from the session and the run's account.
    std::optional<std::string> report;
    std::function<WriteResult(const HeadlessSession&, const screens::ReportRun&)> writeReport;
};

// An output data file name (--out of run): a plain name of the working folder that no file of
// the program or of the food model has, without control characters.
CLI::Validator outputName();

// The options that change the run's inputs, as `run` takes them: --rec, --start, --end, --until.
void addRunInputOptions(CLI::App& command, RunOptions& options);

// Loads the set-up as the set-up screen does, runs it to its end, writes the report when one is
// asked for and prints the summary; ends with the status the run's outcome calls for.
void runSetup(const RunOptions& options);

}  // namespace tarrow::cli

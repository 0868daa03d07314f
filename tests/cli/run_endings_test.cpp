// How a headless run ends: a result or a failure of its model, a full disk, a signal, a folder
// another run holds, files planted under the names the run writes, and output names that are
// refused. Each shows in the exit status, on standard error and in what the files hold.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "model/files/folder_lock.h"
#include "tests/cli/cli_process.h"
#include "tests/example_setups.h"
#include "tests/screens/working_folder.h"

namespace tarrow {
namespace {

namespace fs = std::filesystem;
using test::CliOutcome;
using test::CliProcess;
using test::example;
using test::runCliProcess;

class CliRunEnding : public test::InWorkingFolder {
protected:
    // The default example with one line changed, saved in the working folder.
    static std::string defaultWithLine(std::size_t line, const std::string& value) {
        std::ifstream in(example("default.txt"), std::ios::binary);
        std::string text;
        std::string all;
        for (std::size_t n = 1; std::getline(in, text); ++n)
            all += (n == line ? value + "\r" : text) + "\n";
        const std::string name = "changed_" + std::to_string(line) + ".txt";
        std::ofstream(name, std::ios::binary) << all;
        return name;
    }

    // The record lines of an output data file, after its heading; every line must be whole.
    static std::vector<std::string> records(const std::string& file) {
        const std::string text = readFile(file);
        EXPECT_GE(text.size(), 2u);
        EXPECT_EQ(text.substr(text.size() - 2), "\r\n") << "the last line is torn";
        std::vector<std::string> lines;
        for (std::size_t from = 0, end; (end = text.find("\r\n", from)) != std::string::npos;
             from = end + 2)
            lines.push_back(text.substr(from, end - from));
        EXPECT_FALSE(lines.empty());
        if (!lines.empty())
            lines.erase(lines.begin());
        for (const std::string& line : lines)
            EXPECT_EQ(std::count(line.begin(), line.end(), ','), 22) << line;
        return lines;
    }

    // Waits until the output data file holds some records.
    static void waitForRecords(const std::string& file) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        std::error_code error;
        while (!(fs::exists(file) && fs::file_size(file, error) > 20000) &&
               std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
};

// A failure of the model fails the run: status 2, the message on standard error, the summary
// on standard output. A cut-out and the termination condition are results: status 0.
TEST_F(CliRunEnding, AFailedModelIsNotASuccess) {
    const struct {
        std::string setup;
        std::string end;
        int status;
        std::string termination;
    } cases[] = {
        {defaultWithLine(115, "1e308"), "0:10:05", 2,
         "Cold store model failed: the store air temperature or humidity is not a number: "
         "Run-time terminated"},
        // The longest end time a run takes; the model fails long before it.
        {defaultWithLine(115, "1e308"), "3660:24:00", 2,
         "Cold store model failed: the store air temperature or humidity is not a number: "
         "Run-time terminated"},
        {defaultWithLine(60, "-15"), "0:10:00", 0,
         "Evaporator low temperature cutout activated: Run-time terminated"},
        {example("default.txt"), "0:8:10", 0, "Run-time terminated on 'End-time'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setup + " " + c.end);
        const CliOutcome outcome = runCliProcess({"run", c.setup, "--end", c.end});
        EXPECT_EQ(outcome.status, c.status);
        const auto summary = nlohmann::json::parse(outcome.output);
        EXPECT_EQ(summary["termination"], c.termination);
        EXPECT_EQ(outcome.error, c.status == 0 ? "" : "tarrow-cli: run: " + c.termination + "\n");
    }
}

// A full disk: the run ends at the record that does not fit, with status 3 and a message naming
// the file and the reason. The file holds every record before it, whole, and the summary counts
// exactly those.
TEST_F(CliRunEnding, AFullDiskEndsTheRunWithWholeRecords) {
    const CliOutcome outcome = runCliProcess(
        {"run", example("default.txt"), "--out", "o", "--rec", "1", "--end", "0:9:00"}, 4096);
    EXPECT_EQ(outcome.status, 3);
    const std::string message =
        "Output data file \"o.xls\" could not be written: File too large: Run-time terminated";
    EXPECT_EQ(outcome.error, "tarrow-cli: run: " + message + "\n");
    const auto summary = nlohmann::json::parse(outcome.output);
    EXPECT_EQ(summary["termination"], message);
    EXPECT_EQ(summary["messages"], nlohmann::json::array({message}));
    const std::vector<std::string> lines = records("o.xls");
    EXPECT_GT(lines.size(), 5u);
    EXPECT_EQ(summary["RecCount"].get<double>(), lines.size());
    EXPECT_LE(fs::file_size("o.xls"), 4096u);
}

// SIGINT or SIGTERM: the run stops after its step, ends as "End" ends it and prints its summary,
// then ends by the signal. The file holds whole records, as many as the summary counts.
TEST_F(CliRunEnding, ASignalEndsTheRunAsEndDoes) {
    for (const int signalNumber : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signalNumber);
        fs::remove("o.xls");
        CliProcess run(
            {"run", example("default.txt"), "--out", "o", "--rec", "1", "--end", "5:00:00"});
        waitForRecords("o.xls");
        run.signal(signalNumber);
        const CliOutcome outcome = run.wait();
        EXPECT_EQ(outcome.signal, signalNumber);
        const auto summary = nlohmann::json::parse(outcome.output);
        EXPECT_EQ(summary["termination"], "interrupted");
        EXPECT_EQ(summary["messages"],
                  nlohmann::json::array({"Saving of output data has finished"}));
        EXPECT_EQ(summary["RecCount"].get<double>(), records("o.xls").size());
        EXPECT_EQ(summary["ElapsedSec"].get<double>(), summary["steps"].get<double>());
        EXPECT_EQ(outcome.error, std::string("tarrow-cli: run: stopped by ") +
                                     (signalNumber == SIGINT ? "SIGINT" : "SIGTERM") +
                                     " and ended as \"End\" ends it\n");
    }
}

// Even a run killed outright leaves whole records only.
TEST_F(CliRunEnding, AKilledRunLeavesWholeRecords) {
    CliProcess run({"run", example("default.txt"), "--out", "o", "--rec", "1", "--end", "5:00:00"});
    waitForRecords("o.xls");
    run.signal(SIGKILL);
    EXPECT_EQ(run.wait().signal, SIGKILL);
    EXPECT_GT(records("o.xls").size(), 0u);
}

// A second run in a folder that a run holds is refused at once, before it writes anything; a
// run in another folder goes ahead.
TEST_F(CliRunEnding, ASecondRunInTheSameFolderIsRefused) {
    FolderLock held;
    ASSERT_TRUE(held.acquire("."));
    const std::vector<std::vector<std::string>> commands = {
        {"run", example("default.txt"), "--out", "o", "--end", "0:8:10"},
        {"foodprops", "--default"},
        {"food", "--air-temp", "0", "--htc", "15", "--duration", "10"},
    };
    for (const auto& command : commands) {
        SCOPED_TRACE(command[0]);
        const CliOutcome outcome = runCliProcess(command);
        EXPECT_EQ(outcome.status, 4);
        EXPECT_EQ(outcome.output, "");
        EXPECT_NE(outcome.error.find("is in use by another run or session of the program"),
                  std::string::npos)
            << outcome.error;
    }
    EXPECT_FALSE(fs::exists("o.xls"));
    EXPECT_FALSE(fs::exists("fdprop_properties.txt"));

    fs::create_directory("other");
    fs::current_path("other");
    EXPECT_EQ(runCliProcess(commands[0]).status, 0);
    fs::current_path("..");

    // Two runs of the program itself.
    held.release();
    CliProcess first(
        {"run", example("default.txt"), "--out", "o", "--rec", "1", "--end", "5:00:00"});
    waitForRecords("o.xls");
    const CliOutcome second = runCliProcess(commands[0]);
    EXPECT_EQ(second.status, 4);
    first.signal(SIGTERM);
    EXPECT_EQ(first.wait().signal, SIGTERM);
    records("o.xls");
}

// A symbolic link planted under the name of a file the run or the food model writes is not
// followed: the run fails and the file it points to keeps its text.
TEST_F(CliRunEnding, SymbolicLinksAreNotFollowed) {
    std::ofstream("outside.txt") << "precious";
    const struct {
        const char* name;
        int status;
        const char* message;
    } cases[] = {
        {"o.xls", 3,
         "Output data file \"o.xls\" could not be written: it is a symbolic link, which the "
         "program does not follow"},
        {"fdprop_properties.txt", 3, "Food model calculation failed: its files"},
        {"quillon_3_out.xls", 3, "Food model calculation failed: its files"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::create_symlink("outside.txt", c.name);
        const CliOutcome outcome =
            runCliProcess({"run", example("default.txt"), "--out", "o", "--end", "0:10:30"});
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(outcome.error.rfind(std::string("tarrow-cli: run: ") + c.message, 0), 0u)
            << outcome.error;
        EXPECT_EQ(readFile("outside.txt"), "precious");
        EXPECT_TRUE(fs::is_symlink(c.name));
        fs::remove(c.name);
        fs::remove("o.xls");
    }
}

// Output names the run refuses before it does anything: the names of the files the program and
// the food model write, names with control characters (shown escaped), dots alone, folders.
TEST_F(CliRunEnding, OutputNamesThatAreRefused) {
    const struct {
        std::string name;
        std::string message;
    } cases[] = {
        {"quillon_3_out", "\"quillon_3_out\" is taken by a file the program or the food model"},
        {"fdprop_properties", "\"fdprop_properties\" is taken"},
        {"OutputFiles", "\"OutputFiles\" is taken"},
        {"ModelSetUpRecord", "\"ModelSetUpRecord\" is taken"},
        {"outputfiles", "\"outputfiles\" is taken"},
        {"a\nb", "\"a\\nb\" holds a control character"},
        {"bell\a", "\"bell\\x07\" holds a control character"},
        {".", "\".\" is only dots"},
        {"", "must be a file name"},
        {"../o", "must be a file name without a folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const CliOutcome outcome =
            runCliProcess({"run", example("default.txt"), "--out", c.name, "--end", "0:8:10"});
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.output, "");
        EXPECT_NE(outcome.error.find(c.message), std::string::npos) << outcome.error;
    }
    for (const auto& entry : fs::directory_iterator("."))
        EXPECT_EQ(entry.path().filename().string().rfind("cli.std", 0), 0u)
            << "nothing written: " << entry.path();

    // The set-up file the run reads is not overwritten by its output.
    fs::copy_file(example("default.txt"), "setup.xls");
    EXPECT_EQ(runCliProcess({"run", "setup.xls", "--out", "setup", "--end", "0:8:10"}).status, 1);
    EXPECT_EQ(readFile("setup.xls"), readFile(example("default.txt")));
}

// A summary that standard output cannot take (a full disk) is a file that could not be
// written: status 3 with the reason, for every command that prints one.
TEST_F(CliRunEnding, ASummaryThatCannotBeWrittenIsNotASuccess) {
    std::ofstream("study.json") << R"({"setup": ")" << example("default.txt")
                                << R"(", "vary": {"EvapDuty": ["8"]}, "run": {"end": "0:8:01"}})";
    const std::string commands[] = {
        "run " + example("default.txt") + " --end 0:8:01",
        "run " + example("default.txt") + " --end 0:8:01 --out o",
        "design --default",
        "store --default",
        "study study.json --out st",
    };
    for (const std::string& command : commands) {
        SCOPED_TRACE(command);
        const std::string line =
            std::string(TARROW_CLI) + " " + command + " >/dev/full 2>error.txt";
        const int raw = std::system(line.c_str());
        EXPECT_EQ(WEXITSTATUS(raw), 3);
        EXPECT_NE(readFile("error.txt")
                      .find("standard output could not be written: No space left on device"),
                  std::string::npos)
            << readFile("error.txt");
    }
}

// A name that is not UTF-8 (a Latin-1 "café") is a name like any other: the run writes its file
// under that name, and the summary shows the byte escaped, as JSON can hold it.
TEST_F(CliRunEnding, ANameThatIsNotUtf8IsShownEscaped) {
    const CliOutcome outcome =
        runCliProcess({"run", example("default.txt"), "--out", "caf\xe9", "--end", "0:8:10"});
    EXPECT_EQ(outcome.status, 0) << outcome.error;
    const auto summary = nlohmann::json::parse(outcome.output);
    EXPECT_EQ(summary["outputFile"], "caf\\xe9.xls");
    EXPECT_TRUE(fs::exists("caf\xe9.xls"));
}

// The trace file is none of the files the run reads or writes, and it is written as the
// program's other files are: every path is checked before anything is emptied, so a refused
// trace leaves the set-up, the output data file and the program's own files as they were.
TEST_F(CliRunEnding, ATraceNeverTakesAnotherFilesPlace) {
    fs::copy_file(example("default.txt"), "s.txt");
    std::ofstream("outside.txt") << "precious";
    fs::create_symlink("outside.txt", "link.jsonl");
    ASSERT_EQ(system(("mkfifo pipe.jsonl")), 0);
    const struct {
        std::string trace;
        int status;
        std::string message;
    } cases[] = {
        {"s.txt", 1, "--trace s.txt is the set-up file the run reads"},
        {"./../" + fs::current_path().filename().string() + "/s.txt", 1,
         "is the set-up file the run reads"},
        {"o.xls", 1, "--trace o.xls is the run's output data file"},
        {".tarrow.lock", 1, "is a file of the program's own (.tarrow.lock)"},
        {"quillon_3_out.xls", 1, "is a file of the program's own (quillon_3_out.xls)"},
        {"FDPROP_properties.txt", 1, "is a file of the program's own (fdprop_properties.txt)"},
        {"OutputFiles.txt", 1, "is a file of the program's own (OutputFiles.txt)"},
        {"ModelSetUpRecord.txt", 1, "is a file of the program's own (ModelSetUpRecord.txt)"},
        {"link.jsonl", 3,
         "the trace file \"link.jsonl\" could not be written: it is a symbolic link"},
        {"pipe.jsonl", 3,
         "the trace file \"pipe.jsonl\" could not be written: it is not a regular file"},
        {"/nonexistent/t", 3,
         "the trace file \"/nonexistent/t\" could not be written: No such file"},
    };
    // A run to keep: the output data file and the food model's files of an earlier run.
    ASSERT_EQ(runCliProcess({"run", "s.txt", "--out", "o", "--end", "0:8:10"}).status, 0);
    std::map<std::string, std::string> kept;
    for (const char* file :
         {"s.txt", "o.xls", "quillon_3_out.xls", "fdprop_properties.txt", "outside.txt"})
        kept[file] = readFile(file);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trace);
        const CliOutcome outcome =
            runCliProcess({"run", "s.txt", "--out", "o", "--end", "0:8:10", "--trace", c.trace});
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(outcome.output, "");
        EXPECT_NE(outcome.error.find(c.message), std::string::npos) << outcome.error;
        for (const auto& [file, text] : kept)
            EXPECT_EQ(readFile(file), text) << file;
    }
    EXPECT_FALSE(fs::exists("OutputFiles.txt"));
    EXPECT_FALSE(fs::exists("ModelSetUpRecord.txt"));
}

// A trace that the disk cannot take ends the run as "End" does: status 3, the message naming
// the file, the summary printed, and the trace holding whole lines only.
TEST_F(CliRunEnding, ATraceOnAFullDiskEndsTheRunWithWholeLines) {
    const CliOutcome outcome = runCliProcess(
        {"run", example("default.txt"), "--end", "0:20:00", "--trace", "t.jsonl"}, 100000);
    EXPECT_EQ(outcome.status, 3);
    const std::string message = "the trace file \"t.jsonl\" could not be written: File too large";
    EXPECT_EQ(outcome.error, "tarrow-cli: run: " + message + "\n");
    const auto summary = nlohmann::json::parse(outcome.output);
    EXPECT_EQ(summary["termination"], message);
    const std::string trace = readFile("t.jsonl");
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.back(), '\n');
    std::size_t lines = 0;
    for (std::size_t from = 0, end; (end = trace.find('\n', from)) != std::string::npos;
         from = end + 1, ++lines)
        EXPECT_TRUE(
            nlohmann::json::parse(trace.substr(from, end - from), nullptr, false).is_object());
    EXPECT_EQ(summary["steps"].get<std::size_t>(), lines + 1) << "the step whose line failed";
}

// Without the test's own protection: a file size limit whose signal the program has not been
// told to ignore still gives a failed write (status 3) and whole records, not a killed program.
TEST_F(CliRunEnding, AFileSizeLimitIsAFullDisk) {
    const std::string command = "ulimit -f 16; trap - XFSZ; exec " + std::string(TARROW_CLI) +
                                " run " + example("default.txt") +
                                " --out o --rec 1 --end 0:9:00 >summary.json 2>error.txt";
    const int raw = std::system(("sh -c '" + command + "'").c_str());
    ASSERT_TRUE(WIFEXITED(raw)) << "ended by signal " << WTERMSIG(raw);
    EXPECT_EQ(WEXITSTATUS(raw), 3);
    EXPECT_EQ(nlohmann::json::parse(readFile("summary.json"))["RecCount"].get<double>(),
              records("o.xls").size());
}

// The food model's files on a full disk: a file that could not be written (status 3), not a
// failure of the model, and its record ends with whole rows.
TEST_F(CliRunEnding, AFullDiskUnderTheFoodModelsFilesIsAFailedWrite) {
    const CliOutcome outcome =
        runCliProcess({"run", example("default.txt"), "--end", "0:20:00"}, 100000);
    EXPECT_EQ(outcome.status, 3);
    EXPECT_EQ(outcome.error.rfind("tarrow-cli: run: Food model calculation failed: its files", 0),
              0u)
        << outcome.error;
    EXPECT_TRUE(nlohmann::json::parse(outcome.output).is_object());
    const std::string record = readFile("quillon_3_out.xls");
    ASSERT_GT(record.size(), 1000u);
    EXPECT_EQ(record.back(), '\n');
    const std::string last = record.substr(record.rfind('\n', record.size() - 2) + 1);
    EXPECT_EQ(std::count(last.begin(), last.end(), '\t'),
              std::count(record.begin(), record.begin() + record.find('\n'), '\t'))
        << "the last row is whole: " << last;
}

// The lock file removed by hand while a run holds it: the run takes the lock again before its
// next step, so a second run is still refused; and when a second one got in first, the first
// stops at once (status 4) and writes nothing more there.
TEST_F(CliRunEnding, ALockFileRemovedByHandStillKeepsOneRunInTheFolder) {
    const std::vector<std::string> longRun = {
        "run", example("default.txt"), "--out", "o", "--rec", "1", "--end", "5:00:00"};
    {
        CliProcess first(longRun);
        waitForRecords("o.xls");
        first.signal(SIGSTOP);
        fs::remove(".tarrow.lock");
        first.signal(SIGCONT);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!fs::exists(".tarrow.lock") && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const CliOutcome second =
            runCliProcess({"run", example("default.txt"), "--out", "p", "--end", "0:8:10"});
        EXPECT_EQ(second.status, 4);
        first.signal(SIGTERM);
        EXPECT_EQ(first.wait().signal, SIGTERM);
    }
    fs::remove("o.xls");
    {
        CliProcess first(longRun);
        waitForRecords("o.xls");
        first.signal(SIGSTOP);
        fs::remove(".tarrow.lock");
        FolderLock second;
        ASSERT_TRUE(second.acquire("."));
        const std::string food = readFile("quillon_3_out.xls");
        first.signal(SIGCONT);
        const CliOutcome outcome = first.wait();
        EXPECT_EQ(outcome.status, 4);
        const std::string message =
            "the working folder's lock file .tarrow.lock was removed, and another run or session "
            "of the program has taken the folder: the run stopped";
        EXPECT_EQ(outcome.error, "tarrow-cli: run: " + message + "\n");
        EXPECT_EQ(nlohmann::json::parse(outcome.output)["termination"], message);
        // At most the step that the stop caught half-way reaches the food record, and nothing
        // after it, not even the record's closing lines.
        const std::string after = readFile("quillon_3_out.xls");
        EXPECT_EQ(after.substr(0, food.size()), food);
        const std::string added = after.substr(food.size());
        EXPECT_LE(std::count(added.begin(), added.end(), '\n'), 1) << added;
        EXPECT_EQ(added.find("Food thickness"), std::string::npos) << added;
    }
}

}  // namespace
}  // namespace tarrow

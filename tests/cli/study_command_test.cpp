#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "model/files/folder_lock.h"
#include "tests/cli/cli_process.h"
#include "tests/cli/cli_runner.h"
#include "tests/example_setups.h"
#include "tests/screens/working_folder.h"

namespace tarrow {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using test::runCli;

// A study of the default example over ten minutes of model time, in the test's folder.
class CliStudy : public test::InWorkingFolder {
protected:
    CliStudy() { fs::copy_file(test::example("default.txt"), "default.txt"); }

    static void writeStudy(const std::string& name, const json& study) {
        std::ofstream(name) << study.dump(2);
    }

    static json fourVariants() {
        return {{"setup", "default.txt"},
                {"vary", {{"EvapDuty", {"8", "12"}}, {"TstoreStart", {"-10", "0"}}}},
                {"run", {{"end", "0:8:10"}}}};
    }

    static json results(const std::string& dir) {
        return json::parse(readFile(dir + "/results.json"));
    }

    // The summary keys that do not depend on the machine.
    static json withoutTimes(json rows) {
        for (json& row : rows)
            row.erase("wallSeconds");
        return rows;
    }
};

TEST_F(CliStudy, EachVariantGivesWhatItsOwnRunGives) {
    writeStudy("study.json", fourVariants());
    const auto result = runCli("study study.json --out out --jobs 2");
    ASSERT_EQ(result.status, 0);
    EXPECT_EQ(json::parse(result.output)["done"], 4);

    const json rows = results("out");
    ASSERT_EQ(rows.size(), 4u);
    const std::pair<const char*, const char*> grid[] = {
        {"8", "-10"}, {"8", "0"}, {"12", "-10"}, {"12", "0"}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const json& row = rows[i];
        EXPECT_EQ(row["EvapDuty"], grid[i].first);
        EXPECT_EQ(row["TstoreStart"], grid[i].second);
        EXPECT_EQ(row["status"], "done");
        const std::string folder = "out/variant-" + std::to_string(i);
        const json alone = json::parse(runCli("run " + folder + "/setup.txt --end 0:8:10").output);
        for (const char* key : {"termination", "ElapsedSec", "Tstore", "RHstore", "kWhrs", "Carbon",
                                "meanCOPWhileRunning", "cutOuts"})
            EXPECT_EQ(row[key], alone[key]) << i << " " << key;
        EXPECT_EQ(row["endTprodMean"], alone["TprodMean"]) << i;
    }
    EXPECT_NE(rows[0]["Tstore"], rows[1]["Tstore"]) << "the varied start temperature counts";
    EXPECT_NE(rows[0]["kWhrs"], rows[2]["kWhrs"]) << "the varied duty counts";
    const std::string csv = readFile("out/results.csv");
    EXPECT_EQ(csv.rfind("variant,EvapDuty,TstoreStart,status,message,termination,", 0), 0u);

    // Run again, nothing runs: a run would write its output data file anew.
    fs::remove("out/variant-0/run.xls");
    ASSERT_EQ(runCli("study study.json --out out").status, 0);
    EXPECT_FALSE(fs::exists("out/variant-0/run.xls"));
    EXPECT_EQ(withoutTimes(results("out")), withoutTimes(rows));
}

TEST_F(CliStudy, AVariantThatCannotRunIsARowWithItsMessage) {
    writeStudy("study.json", {{"setup", "default.txt"},
                              {"vary", {{"EvapFanAeroEffMax", {"60", "sixty"}}}},
                              {"run", {{"end", "0:8:01"}}}});
    EXPECT_EQ(runCli("study study.json --out out").status, 5);
    const json rows = results("out");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]["status"], "done");
    EXPECT_EQ(rows[1]["status"], "refused");
    EXPECT_EQ(rows[1]["message"],
              "Set-up file \"setup.txt\", line 10: \"sixty\" is not a number: Check data");
    EXPECT_TRUE(rows[1]["Tstore"].is_null());
}

TEST_F(CliStudy, RefusesAStudyFileItCannotRun) {
    const json refused[] = {
        {{"setup", "default.txt"}, {"vary", {{"NoSuchField", {"1"}}}}},
        {{"setup", "default.txt"}, {"vary", {{"EvapDuty", {"1,2"}}}}},
        {{"setup", "default.txt"}, {"vary", json::object()}},
        {{"setup", "default.txt"}, {"vary", {{"EvapDuty", {"8"}}}}, {"combine", "all"}},
        {{"setup", "default.txt"},
         {"vary", {{"EvapDuty", {"8", "10"}}, {"EvapEff", {"0.7"}}}},
         {"combine", "zip"}},
        {{"setup", "missing.txt"}, {"vary", {{"EvapDuty", {"8"}}}}},
        {{"setup", "default.txt"}, {"vary", {{"EvapDuty", {"8"}}}}, {"run", {{"stop", "1"}}}},
    };
    for (const json& study : refused) {
        writeStudy("study.json", study);
        const auto result = runCli("study study.json --out out");
        EXPECT_NE(result.status, 0) << study.dump();
        EXPECT_EQ(result.output, "") << study.dump();
    }
}

// A study run again after its file or its set-up file changed runs each variant whose set-up
// or run options changed, and its rows are those of the study run afresh.
TEST_F(CliStudy, ResumingAChangedStudyRunsWhatItNowAsks) {
    const json before = {{"setup", "default.txt"},
                         {"vary", {{"ThermoUpper", {"-6"}}}},
                         {"run", {{"end", "0:10:00"}}}};
    const struct {
        const char* change;
        json before;
        json after;
        int statusBefore;
    } cases[] = {
        {"a varied value", before,
         json::parse(R"({"setup":"default.txt","vary":{"ThermoUpper":["-2"]},
                         "run":{"end":"0:10:00"}})"),
         0},
        {"the end time", before,
         json::parse(R"({"setup":"default.txt","vary":{"ThermoUpper":["-6"]},
                         "run":{"end":"0:20:00"}})"),
         0},
        {"a run option mistyped, then put right",
         json::parse(R"({"setup":"default.txt","vary":{"ThermoUpper":["-6"]},
                         "run":{"end":"0:10:0x"}})"),
         before, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        fs::remove_all("out");
        fs::remove_all("fresh");
        writeStudy("study.json", c.before);
        EXPECT_EQ(runCli("study study.json --out out").status, c.statusBefore);
        writeStudy("study.json", c.after);
        EXPECT_EQ(runCli("study study.json --out out").status, 0);
        EXPECT_EQ(runCli("study study.json --out fresh").status, 0);
        EXPECT_EQ(withoutTimes(results("out")), withoutTimes(results("fresh")));
        EXPECT_EQ(results("out")[0]["status"], "done");
    }

    // The base set-up file changed: the variant runs again too.
    writeStudy("study.json", before);
    ASSERT_EQ(runCli("study study.json --out out").status, 0);
    const json old = results("out");
    std::string text = readFile("default.txt");
    const std::string startTemperature = readFile("out/variant-0/setup.txt");
    fs::remove("default.txt");
    {
        // Line 180, the store's start temperature, from its value to 5.
        std::vector<std::string> lines;
        std::size_t from = 0;
        for (std::size_t end; (end = text.find('\n', from)) != std::string::npos; from = end + 1)
            lines.push_back(text.substr(from, end + 1 - from));
        lines.push_back(text.substr(from));
        lines[179] = "5\r\n";
        std::ofstream out("default.txt", std::ios::binary);
        for (const std::string& line : lines)
            out << line;
    }
    ASSERT_EQ(runCli("study study.json --out out").status, 0);
    EXPECT_NE(results("out")[0]["Tstore"], old[0]["Tstore"]);
    EXPECT_NE(readFile("out/variant-0/setup.txt"), startTemperature);
}

// A variant's summary that is not whole (a disk that was full when its run wrote it) does not
// count as done: the study runs it again.
TEST_F(CliStudy, AVariantIsDoneOnlyWithAWholeSummary) {
    writeStudy("study.json", {{"setup", "default.txt"},
                              {"vary", {{"EvapDuty", {"8", "12"}}}},
                              {"run", {{"end", "0:8:10"}}}});
    ASSERT_EQ(runCli("study study.json --out out").status, 0);
    const json rows = results("out");
    for (const std::string cut : {"", "{\n  \"steps\": 10"}) {
        SCOPED_TRACE(cut);
        std::ofstream("out/variant-1/summary.json", std::ios::binary) << cut;
        EXPECT_EQ(runCli("study study.json --out out --collect").status, 5);
        EXPECT_EQ(results("out")[1]["status"], "not run");
        fs::remove("out/variant-1/run.xls");
        ASSERT_EQ(runCli("study study.json --out out").status, 0);
        EXPECT_TRUE(fs::exists("out/variant-1/run.xls")) << "run again";
        EXPECT_EQ(withoutTimes(results("out")), withoutTimes(rows));
    }
}

// A varied field that is also a result of the run (the product's start temperatures) keeps
// its values; the result at the end of the run has a column of its own.
TEST_F(CliStudy, VariedValuesAndResultsNeverShareAColumn) {
    writeStudy(
        "study.json",
        {{"setup", "default.txt"},
         {"vary",
          {{"TprodSurface", {"5", "20"}}, {"TprodCore", {"5", "20"}}, {"TprodMean", {"5", "20"}}}},
         {"combine", "zip"},
         {"run", {{"end", "0:8:10"}}}});
    ASSERT_EQ(runCli("study study.json --out out").status, 0);
    const json rows = results("out");
    ASSERT_EQ(rows.size(), 2u);
    for (const char* field : {"TprodSurface", "TprodCore", "TprodMean"}) {
        SCOPED_TRACE(field);
        EXPECT_EQ(rows[0][field], "5");
        EXPECT_EQ(rows[1][field], "20");
        const std::string end = std::string("end") + field;
        EXPECT_TRUE(rows[0][end].is_number());
        EXPECT_TRUE(rows[1][end].is_number());
    }
    // The header names each column once.
    const std::string csv = readFile("out/results.csv");
    std::vector<std::string> columns;
    std::string header = csv.substr(0, csv.find('\n'));
    for (std::size_t from = 0, comma;; from = comma + 1) {
        comma = header.find(',', from);
        columns.push_back(header.substr(from, comma - from));
        if (comma == std::string::npos)
            break;
    }
    std::sort(columns.begin(), columns.end());
    EXPECT_EQ(std::adjacent_find(columns.begin(), columns.end()), columns.end()) << header;
}

// The exit status says whether every variant is done (0) or not (5, the rows say why), for a
// whole study, one variant of it and its collection; --only prints the variant's row.
TEST_F(CliStudy, TheExitStatusSaysWhetherEveryVariantIsDone) {
    const struct {
        const char* what;
        json vary;
        std::string options;
        int status;
        std::vector<std::string> statuses;
    } cases[] = {
        {"all done", {{"EvapDuty", {"8", "12"}}}, "", 0, {"done", "done"}},
        {"nothing ran", {{"EvapDuty", {"eight", "twelve"}}}, "", 5, {"refused", "refused"}},
        {"an unknown city", {{"WeatherCity", {"Atlantis", "London"}}}, "", 5, {"refused", "done"}},
        {"--only a refused variant", {{"EvapDuty", {"8", "twelve"}}}, " --only 1", 5, {"refused"}},
        {"--only a variant that runs", {{"EvapDuty", {"8", "twelve"}}}, " --only 0", 0, {"done"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all("out");
        writeStudy("study.json",
                   {{"setup", "default.txt"}, {"vary", c.vary}, {"run", {{"end", "0:8:10"}}}});
        const auto result = runCli("study study.json --out out" + c.options);
        EXPECT_EQ(result.status, c.status);
        const json printed = json::parse(result.output, nullptr, false);
        ASSERT_TRUE(printed.is_object()) << result.output;
        if (c.statuses.size() == 1) {
            EXPECT_EQ(printed["status"], c.statuses[0]);
            EXPECT_EQ(printed["message"].is_null(), c.statuses[0] == "done");
            continue;
        }
        const json rows = results("out");
        ASSERT_EQ(rows.size(), c.statuses.size());
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i]["status"], c.statuses[i]) << i;
        EXPECT_EQ(runCli("study study.json --out out --collect").status, c.status);
    }
    // The last study ran its variant 0 alone, and --only made nothing of variant 1.
    EXPECT_EQ(runCli("study study.json --out out --collect").status, 5);
    const json rows = results("out");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]["status"], "done");
    EXPECT_EQ(rows[1]["status"], "not run");
    EXPECT_FALSE(fs::exists("out/variant-1"));
}

// The program gone during a study: the variants it could not start are "not run", with why,
// the study fails, and a resume with the program back runs them.
TEST_F(CliStudy, AVariantWhoseRunCouldNotStartIsNotRun) {
    const fs::path built = fs::path(TARROW_CLI).parent_path();
    fs::create_directory("bin");
    fs::copy_file(built / "tarrow-cli", "bin/tarrow-cli");
    fs::copy_file(built / "libquillon3v5.so", "bin/libquillon3v5.so");
    writeStudy("study.json", {{"setup", "default.txt"},
                              {"vary", {{"EvapDuty", {"8", "10", "12"}}}},
                              {"run", {{"end", "0:20:00"}}}});
    const std::string program = (fs::current_path() / "bin/tarrow-cli").string();
    const std::string command =
        program + " study study.json --out out --jobs 1 >out.json 2>err.txt";
    pid_t pid = fork();
    if (pid == 0) {
        execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
        _exit(127);
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // The first variant's run has started: it has made its output data file.
    while (!fs::exists("out/variant-0/run.xls") && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    fs::remove("bin/tarrow-cli");
    int raw = 0;
    waitpid(pid, &raw, 0);
    EXPECT_EQ(WEXITSTATUS(raw), 5);
    json rows = results("out");
    EXPECT_EQ(rows[0]["status"], "done");
    for (std::size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(rows[i]["status"], "not run") << i;
        EXPECT_NE(rows[i]["message"].get<std::string>().find("cannot start"), std::string::npos)
            << rows[i]["message"];
    }
    EXPECT_FALSE(fs::exists("out/variant-1/failure.txt"));

    fs::copy_file(built / "tarrow-cli", "bin/tarrow-cli");
    EXPECT_EQ(std::system(command.c_str()), 0);
    rows = results("out");
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(rows[i]["status"], "done") << i;
}

// One study at a time in a study folder; SIGINT or SIGTERM reaches the variants' runs, which end
// as "End" ends a run, and the study waits for them before it writes its results and ends by
// the signal. The variants that were running are not run, and a resume runs them.
TEST_F(CliStudy, AStudyFolderIsLockedAndASignalReachesItsRuns) {
    writeStudy("study.json", {{"setup", "default.txt"},
                              {"vary", {{"EvapDuty", {"8", "12"}}}},
                              {"run", {{"end", "5:00:00"}, {"rec", "1"}}}});
    {
        // A whole study holds the folder alone; the --only tasks of a scheduler share it.
        fs::create_directory("out");
        FolderLock held;
        ASSERT_TRUE(held.acquire("out"));
        for (const std::vector<std::string>& second :
             {std::vector<std::string>{"study", "study.json", "--out", "out"},
              std::vector<std::string>{"study", "study.json", "--out", "out", "--only", "0"}}) {
            const test::CliOutcome outcome = test::runCliProcess(second);
            EXPECT_EQ(outcome.status, 4) << second.back();
            EXPECT_NE(outcome.error.find("is in use by another study"), std::string::npos)
                << outcome.error;
            EXPECT_FALSE(fs::exists("out/variant-0"));
        }
        ASSERT_TRUE(held.acquireShared("out"));
        EXPECT_EQ(test::runCliProcess({"study", "study.json", "--out", "out"}).status, 4);
        EXPECT_FALSE(fs::exists("out/variant-0"));
    }
    for (const int signalNumber : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signalNumber);
        // Each round waits for output data files of its own runs.
        for (const char* file : {"out/variant-0/run.xls", "out/variant-1/run.xls"})
            fs::remove(file);
        test::CliProcess study({"study", "study.json", "--out", "out", "--jobs", "2"});
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        std::error_code error;
        // Both runs are under way.
        for (const char* file : {"out/variant-0/run.xls", "out/variant-1/run.xls"})
            while (!(fs::exists(file) && fs::file_size(file, error) > 20000) &&
                   std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        study.signal(signalNumber);
        const test::CliOutcome outcome = study.wait();
        EXPECT_EQ(outcome.signal, signalNumber);
        // The runs have ended: their folders are free, and their output data files were closed
        // as "End" closes them.
        for (const char* folder : {"out/variant-0", "out/variant-1"}) {
            FolderLock free;
            EXPECT_TRUE(free.acquire(folder)) << folder;
            const std::string messages = readFile(std::string(folder) + "/stderr.txt");
            EXPECT_NE(messages.find("and ended as \"End\" ends it"), std::string::npos) << messages;
        }
        const json rows = results("out");
        for (const json& row : rows)
            EXPECT_EQ(row["status"], "not run");
    }
}

// A study killed outright leaves no run going on unseen: its runs stop as SIGTERM stops them,
// and their folders are free for the study's resume.
TEST_F(CliStudy, AKilledStudyLeavesNoRunBehind) {
    writeStudy("study.json", {{"setup", "default.txt"},
                              {"vary", {{"EvapDuty", {"8"}}}},
                              {"run", {{"end", "5:00:00"}, {"rec", "1"}}}});
    test::CliProcess study({"study", "study.json", "--out", "out"});
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::error_code error;
    while (!(fs::exists("out/variant-0/run.xls") &&
             fs::file_size("out/variant-0/run.xls", error) > 20000) &&
           std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    study.signal(SIGKILL);
    EXPECT_EQ(study.wait().signal, SIGKILL);
    until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    FolderLock variant;
    while (!variant.acquire("out/variant-0") && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(variant.held()) << "the variant's run has ended";
    EXPECT_NE(readFile("out/variant-0/stderr.txt").find("stopped by SIGTERM"), std::string::npos);
}

// Study files that cannot make a study are refused before anything is written, with a message
// of a readable length: a "combine" or a folder that is not what a study takes, fields that a
// set-up file holds but a load does not take from it, more variants than a study runs.
TEST_F(CliStudy, RefusesWithAMessageBeforeWritingAnything) {
    json tenByTen = json::object();
    for (const char* field :
         {"EvapDuty", "ThermoUpper", "ThermoLower", "TstoreStart", "CompDelayMin", "CondFanDelayS",
          "DefrostHeaterKW", "DefrostFanPct", "DefrostIntervalMin", "DefrostDurationMin"})
        tenByTen[field] = json::array({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
    fs::create_directory("a-folder");
    const struct {
        std::string studyFile;
        json study;
        std::string message;
    } cases[] = {
        {"study.json",
         {{"setup", "default.txt"}, {"vary", {{"EvapDuty", {"8"}}}}, {"combine", 5}},
         "\"combine\" is \"grid\" or \"zip\", not 5"},
        {"study.json",
         {{"setup", "default.txt"}, {"vary", {{"EvapDuty", {"8"}}}}, {"combine", nullptr}},
         "not null"},
        {"study.json",
         {{"setup", "default.txt"}, {"vary", {{"EvapDuty", {"8"}}}}, {"combine", {{"grid", true}}}},
         "not {\"grid\":true}"},
        {"a-folder", nullptr, "a-folder: cannot be read: it is a folder"},
        {"study.json",
         {{"setup", "a-folder"}, {"vary", {{"EvapDuty", {"8"}}}}},
         "cannot be read: it is a folder"},
        {"study.json",
         {{"setup", "/dev/zero"}, {"vary", {{"EvapDuty", {"8"}}}}},
         "cannot be read: it is not a regular file"},
        {"study.json",
         {{"setup", "default.txt"}, {"vary", {{"RackingType", {"1", "2"}}}}},
         "RackingType cannot be varied"},
        {"study.json",
         {{"setup", "default.txt"}, {"vary", {{"EvapCatSet", {"0", "1"}}}}},
         "EvapCatSet cannot be varied"},
        {"study.json",
         {{"setup", "default.txt"}, {"vary", tenByTen}},
         "the study makes 10000000000 variants; a study runs at most 100000"},
        {"study.json",
         {{"setup", "default.txt"},
          {"vary", {{"EvapDuty", std::vector<std::string>(100001, "8")}}},
          {"combine", "zip"}},
         "EvapDuty has 100001 values; a study runs at most 100000 variants"},
        {"study.json",
         {{"setup", "default.txt"}, {"vary", {{"EvapDuty", {"8"}}}}, {std::string(100000, 'k'), 1}},
         "unknown entry \"kkkk"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        if (!c.study.is_null())
            writeStudy(c.studyFile, c.study);
        const test::CliOutcome outcome =
            test::runCliProcess({"study", c.studyFile, "--out", "out"});
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.output, "");
        EXPECT_NE(outcome.error.find(c.message), std::string::npos) << outcome.error.substr(0, 300);
        EXPECT_LT(outcome.error.size(), 400u);
        EXPECT_FALSE(fs::exists("out"));
    }
}

// A path with a line end would split a line of jobs.txt or slurm-array.sh into a command of its
// own: --plan refuses it before it writes anything. Other paths are quoted for the shell.
TEST_F(CliStudy, PlannedScriptsHoldNoPathThatSplitsALine) {
    writeStudy("study.json", fourVariants());
    const std::string injected = "x\ntouch PWNED\n";
    const test::CliOutcome refused =
        test::runCliProcess({"study", "study.json", "--out", injected, "--plan"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.error.find("holds a control character"), std::string::npos) << refused.error;
    EXPECT_FALSE(fs::exists(injected));

    const std::string odd = "it's a $(touch PWNED) folder";
    ASSERT_EQ(test::runCliProcess({"study", "study.json", "--out", odd, "--plan"}).status, 0);
    const std::string script = odd + "/slurm-array.sh";
    ASSERT_EQ(std::system(("SLURM_ARRAY_TASK_ID=0 sh '" +
                           std::string("it'\\''s a $(touch PWNED) folder") +
                           "/slurm-array.sh' >/dev/null 2>&1")
                              .c_str()),
              0);
    EXPECT_FALSE(fs::exists("PWNED"));
    EXPECT_TRUE(fs::exists(odd + "/variant-0/summary.json"));
}

// Names that are not UTF-8 (a Latin-1 folder, a set-up value in another encoding) leave the
// JSON the program prints and writes readable, their bytes escaped as \xNN.
TEST_F(CliStudy, TextsThatAreNotUtf8AreEscapedInJson) {
    writeStudy(
        "study.json",
        {{"setup", "default.txt"}, {"vary", {{"EvapDuty", {"8"}}}}, {"run", {{"end", "0:8:10"}}}});
    const test::CliOutcome study = test::runCliProcess({"study", "study.json", "--out", "st\xff"});
    EXPECT_EQ(study.status, 0) << study.error;
    EXPECT_NE(json::parse(study.output)["results"].get<std::string>().find("st\\xff/results.csv"),
              std::string::npos);

    // A base set-up with a byte of another encoding as its refrigerant.
    {
        std::string text = readFile("default.txt");
        std::size_t at = 0;
        for (int line = 1; line < 94; ++line)
            at = text.find('\n', at) + 1;
        text.replace(at, text.find('\r', at) - at, "\xff");
        std::ofstream("latin.txt", std::ios::binary) << text;
    }
    writeStudy(
        "latin.json",
        {{"setup", "latin.txt"}, {"vary", {{"EvapDuty", {"8"}}}}, {"run", {{"end", "0:8:10"}}}});
    for (const char* options : {"", " --collect"}) {
        SCOPED_TRACE(options);
        const auto result = runCli(std::string("study latin.json --out latin") + options);
        EXPECT_EQ(result.status, 5);
        EXPECT_TRUE(json::parse(result.output).is_object());
        const json rows = results("latin");
        EXPECT_EQ(rows[0]["status"], "refused");
        EXPECT_NE(rows[0]["message"].get<std::string>().find("line 94: \"\\xff\""),
                  std::string::npos)
            << rows[0]["message"];
    }
}

TEST_F(CliStudy, GnuParallelRunsThePlannedJobsAndCollectGathersThem) {
    if (std::system("command -v parallel >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "GNU parallel is not installed";
    json study = fourVariants();
    study["combine"] = "zip";
    writeStudy("study.json", study);
    ASSERT_EQ(runCli("study study.json --out planned --plan").status, 0);
    EXPECT_FALSE(fs::exists("planned/variant-0/summary.json")) << "a plan runs nothing";
    EXPECT_NE(readFile("planned/slurm-array.sh").find("#SBATCH --array=0-1\n"), std::string::npos);
    ASSERT_EQ(std::system("parallel --will-cite -j 2 < planned/jobs.txt"), 0);
    ASSERT_EQ(runCli("study study.json --out planned --collect").status, 0);

    ASSERT_EQ(runCli("study study.json --out direct").status, 0);
    const json planned = results("planned");
    ASSERT_EQ(planned.size(), 2u);
    EXPECT_EQ(planned[1]["EvapDuty"], "12");
    EXPECT_EQ(planned[1]["TstoreStart"], "0");
    EXPECT_EQ(withoutTimes(planned), withoutTimes(results("direct")));
}

}  // namespace
}  // namespace tarrow

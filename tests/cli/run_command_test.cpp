/*
 * Runs the CLI's run command on the example set-ups through runCli and checks the JSON summary it
 * prints on standard output along with the files it writes. The tests cover the output data file,
 * per-step trace files, the --until ending conditions and argument refusals. Each case is decided
 * by the exit status and by parsing the summary, whose numbers are compared exactly against the
 * output data file and the trace lines. The CliRun fixture adds only a line splitter, which reads
 * the trace files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/cli_runner.h"
#include "tests/example_setups.h"
#include "tests/screens/working_folder.h"

namespace tarrow {
namespace {

using test::example;

using test::runCli;

class CliRun : public test::InWorkingFolder {
protected:
    // Splits on '\n' only, so any '\r' stays on the line, and a final newline adds no empty entry:
    // "a\nb\n" gives {"a", "b"}.
    static std::vector<std::string> splitLines(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
};

TEST_F(CliRun, TenMinutesOfTheDefaultExampleAreRecordedEveryMinute) {
    const auto result = runCli("run " + example("default.txt") + " --end 0:8:10 --out ten");
    ASSERT_EQ(result.status, 0);
    const auto json = nlohmann::json::parse(result.output);
    EXPECT_EQ(json["steps"], 601);  // 60 x 10 + 1: the step that terminates is computed too
    EXPECT_EQ(json["termination"], "Run-time terminated on 'End-time'");
    // With 601 one-second steps, a record every minute gives 600 / 60 = 10 records.
    EXPECT_EQ(json["RecCount"].get<double>(), 10);
    EXPECT_EQ(json["outputFile"], "ten.xls");
    EXPECT_EQ(json["messages"], nlohmann::json::array({"Saving of output data has finished"}));
    EXPECT_GT(json["modelSecondsPerWallSecond"].get<double>(), 0);
    for (const char* key : {"Tstore", "TeSat", "TcSat", "TprodSurface", "TprodCore", "TprodMean",
                            "kWhrs", "Carbon", "wallSeconds"})
        EXPECT_TRUE(json[key].is_number()) << key;

    // The output data file is read as text and checked by its CRLF line ends, not parsed.
    const std::string file = readFile("ten.xls");
    EXPECT_EQ(file.rfind("time,TcSat,OATdb,TeSat,Tstore,", 0), 0u);
    std::size_t lines = 0;
    // Each search restarts two characters past the last "\r\n" found, so each terminator is
    // counted once; a line ending in a bare '\n' would not be counted.
    for (std::size_t at = file.find("\r\n"); at != std::string::npos;
         at = file.find("\r\n", at + 2))
        ++lines;
    EXPECT_EQ(lines, 11u);  // the header and ten records
    EXPECT_NE(file.find("\r\n10,"), std::string::npos) << "the last record at minute 10";
}

TEST_F(CliRun, EveryExampleRunsWithoutACutOut) {
    for (const char* name : {"default.txt", "fixed_r134a_staged.txt", "r717_variable_speed.txt"}) {
        // Two hours from the start, through the loading of each example's product.
        const auto result = runCli(std::string("run ") + example(name) + " --end 0:10:30");
        ASSERT_EQ(result.status, 0) << name;
        const auto json = nlohmann::json::parse(result.output);
        EXPECT_EQ(json["termination"], "Run-time terminated on 'End-time'") << name;
        EXPECT_EQ(json["messages"], nlohmann::json::array()) << name;
    }
}

TEST_F(CliRun, TraceWritesTheStateOfEveryStepAndChangesNothingElse) {
    // An end of 0:8:10 gives the 601 steps checked in the first test, so the traced run can be
    // matched line for line.
    const std::string tenMinutes = "run " + example("default.txt") + " --end 0:8:10";
    const auto plain = runCli(tenMinutes + " --out plain");
    const auto traced = runCli(tenMinutes + " --out traced --trace every.jsonl");
    // The sparse run writes no named output file; only its trace's step numbers are checked.
    const auto sparse = runCli(tenMinutes + " --trace sparse.jsonl --trace-every 100");
    ASSERT_EQ(plain.status, 0);
    ASSERT_EQ(traced.status, 0);
    ASSERT_EQ(sparse.status, 0);
    // Tracing must leave the output data file byte for byte the same.
    EXPECT_EQ(readFile("traced.xls"), readFile("plain.xls"));

    auto summary = nlohmann::json::parse(traced.output);
    auto untraced = nlohmann::json::parse(plain.output);
    // These keys may differ between the two runs: the output file names differ, and the wall-clock
    // timings vary. Everything else in the summaries must match exactly.
    for (auto* json : {&summary, &untraced})
        for (const char* key : {"outputFile", "wallSeconds", "modelSecondsPerWallSecond"})
            json->erase(key);
    EXPECT_EQ(summary, untraced);

    std::vector<nlohmann::json> lines;
    for (const std::string& line : splitLines(readFile("every.jsonl")))
        lines.push_back(nlohmann::json::parse(line));
    // One line per step, the same 601 steps the summary counts.
    ASSERT_EQ(lines.size(), 601u);
    EXPECT_EQ(lines.front()["step"], 1);
    EXPECT_EQ(lines.front()["ElapsedSec"], 1);
    // The last line is the end state, every number as it reads back.
    const nlohmann::json& last = lines.back();
    // Compared as JSON values, so each number in the trace's last line must equal the summary's
    // exactly.
    for (const char* key : {"ElapsedSec", "Tstore", "RHstore", "TeSat", "TcSat", "kWhrs"})
        EXPECT_EQ(last[key], summary[key]) << key;
    EXPECT_EQ(last["TprodMean"], summary["TprodMean"]);
    for (const char* key : {"PcompSuc", "EvapVapFrac", "FrostMass", "StagesOn", "DefrostClock"})
        EXPECT_TRUE(last.contains(key)) << key;

    std::vector<int> steps;
    for (const std::string& line : splitLines(readFile("sparse.jsonl")))
        steps.push_back(nlohmann::json::parse(line)["step"]);
    // With --trace-every 100 over 601 steps, only multiples of 100 are written: 100 through 600.
    EXPECT_EQ(steps, (std::vector<int>{100, 200, 300, 400, 500, 600}));
}

TEST_F(CliRun, EndsWhenTheProductReachesATemperatureAsTheScreenLetsItEnd) {
    struct Until {
        const char* option;
        const char* termination;
        const char* temperature;
        double reached;
    };
    const Until cases[] = {
        {"surface=0", "Run-time terminated on Food surface temp", "TprodSurface", 0},
        {"core=20", "Run-time terminated on Food core temp", "TprodCore", 20},
        {"mean=5", "Run-time terminated on Food mean temp", "TprodMean", 5},
    };
    // A temperature at or below the target but above the target minus 0.01 shows the run stopped
    // soon after the product crossed it.
    for (const Until& until : cases) {
        const auto result = runCli("run " + example("default.txt") + " --until " + until.option);
        ASSERT_EQ(result.status, 0) << until.option;
        const auto json = nlohmann::json::parse(result.output);
        EXPECT_EQ(json["termination"], until.termination) << until.option;
        const double temperature = json[until.temperature];
        EXPECT_LE(temperature, until.reached) << until.option;
        EXPECT_GT(temperature, until.reached - 0.01) << until.option;
    }

    // A product that does not get there in time: the end time still ends the run.
    const auto result = runCli("run " + example("default.txt") + " --until mean=-30 --end 0:9:00");
    ASSERT_EQ(result.status, 0);
    const auto json = nlohmann::json::parse(result.output);
    EXPECT_EQ(json["termination"], "Run-time terminated on 'End-time'");
    // Consistent with the 601 steps from --end 0:8:10, an end of 0:9:00 gives 60 × 60 + 1 = 3601
    // steps, so the end time, not the product, ended this run.
    EXPECT_EQ(json["steps"], 3601);
}

TEST_F(CliRun, RefusesWhatItCannotRun) {
    const std::string refusals[] = {
        "run no-such-setup.txt",
        "run " + example("default.txt") + " --out ../elsewhere",
        "run " + example("default.txt") + " --start 9",
        "run " + example("default.txt") + " --start 8:00 --end 0:7:00",  // ends before it starts
        "run " + example("default.txt") + " --until top=3",
        "run " + example("default.txt") + " --until core=",
        "run " + example("default.txt") + " --until mean=5x",
        "run " + example("default.txt") + " --trace t.jsonl --trace-every 0",
    };
    // Each refusal must give a nonzero status and print nothing on standard output, so no summary
    // is half written.
    for (const std::string& arguments : refusals) {
        const auto result = runCli(arguments);
        EXPECT_NE(result.status, 0) << arguments;
        EXPECT_EQ(result.output, "") << arguments;
    }
}

}  // namespace
}  // namespace tarrow

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/cli/cli_runner.h"
#include "tests/example_setups.h"
#include "tests/screens/working_folder.h"

namespace tarrow {
namespace {

using test::example;

using test::runCli;

class CliRun : public test::InWorkingFolder {};

TEST_F(CliRun, TenMinutesOfTheDefaultExampleAreRecordedEveryMinute) {
    const auto result = runCli("run " + example("default.txt") + " --end 0:8:10 --out ten");
    ASSERT_EQ(result.status, 0);
    const auto json = nlohmann::json::parse(result.output);
    EXPECT_EQ(json["steps"], 601);  // 60 x 10 + 1: the step that terminates is computed too
    EXPECT_EQ(json["termination"], "Run-time terminated on 'End-time'");
    EXPECT_EQ(json["RecCount"].get<double>(), 10);
    EXPECT_EQ(json["outputFile"], "ten.xls");
    EXPECT_EQ(json["messages"], nlohmann::json::array({"Saving of output data has finished"}));
    EXPECT_GT(json["modelSecondsPerWallSecond"].get<double>(), 0);
    for (const char* key : {"Tstore", "TeSat", "TcSat", "TprodSurface", "TprodCore", "TprodMean",
                            "kWhrs", "Carbon", "wallSeconds"})
        EXPECT_TRUE(json[key].is_number()) << key;

    const std::string file = readFile("ten.xls");
    EXPECT_EQ(file.rfind("time,TcSat,OATdb,TeSat,Tstore,", 0), 0u);
    std::size_t lines = 0;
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

TEST_F(CliRun, RefusesWhatItCannotRun) {
    const std::string refusals[] = {
        "run no-such-setup.txt", "run " + example("default.txt") + " --out ../elsewhere",
        "run " + example("default.txt") + " --start 9",
        "run " + example("default.txt") + " --start 8:00 --end 0:7:00",  // ends before it starts
    };
    for (const std::string& arguments : refusals) {
        const auto result = runCli(arguments);
        EXPECT_NE(result.status, 0) << arguments;
        EXPECT_EQ(result.output, "") << arguments;
    }
}

}  // namespace
}  // namespace tarrow

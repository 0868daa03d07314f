/*
 * Runs the design command of tarrow-cli and checks its JSON for the default design and for an R717
 * variant, and checks that refused inputs exit nonzero with empty standard output. The two tests
 * that check results skip themselves when one probe run's standard error says the calculation is
 * not built in.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/cli/cli_runner.h"

namespace tarrow {
namespace {

using test::runCli;

// Standard error of a run, for the one message the tests look for.
std::string cliErrors(const std::string& arguments) {
    // The redirects apply left to right: standard error goes into the pipe first, then standard
    // output is discarded, so only the error text is read.
    const std::string command = std::string(TARROW_CLI) + " " + arguments + " 2>&1 >/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    std::string text;
    if (pipe == nullptr)
        return text;
    std::array<char, 4096> buffer;
    std::size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        text.append(buffer.data(), n);
    // The exit status is ignored; only the message text matters here.
    pclose(pipe);
    return text;
}

// Until the design-point calculation is built into the program, the command can only say so.
bool calculationBuiltIn() {
    // Any other error text, or none at all, counts as built in.
    return cliErrors("design --default").find("not built into this program") == std::string::npos;
}

TEST(CliDesign, DefaultDesignPrintsTheDesignPointAndTheResults) {
    if (!calculationBuiltIn())
        GTEST_SKIP() << "the design-point calculation is not built into this program";
    const auto result = runCli("design --default --duty 10");
    ASSERT_EQ(result.status, 0);
    const auto json = nlohmann::json::parse(result.output);
    EXPECT_EQ(json["Refrigerant"], "R404A");
    const auto& design = json["DesignData"];
    EXPECT_EQ(design["DesignDone"].get<double>(), 1);
    EXPECT_EQ(design["EvapDuty"].get<double>(), 10);
    EXPECT_EQ(design["CondHiCutOut"].get<double>(), 67);
    EXPECT_EQ(design["SuctionLine"]["Dia"].get<double>(), 28.58);
    EXPECT_EQ(design["LiquidLine"]["Dia"].get<double>(), 15.88);
    EXPECT_EQ(design["HotGasLine"]["Dia"].get<double>(), 22.23);
    EXPECT_GT(json["DesignPoint"]["CompPwr"].get<double>(), 0);
    EXPECT_EQ(json["DesignPoint"]["RefDPCoef"].size(), 2u);
    ASSERT_EQ(json["Results"].size(), 17u);
    EXPECT_EQ(json["Results"][15]["label"], "System  COP");
}

TEST(CliDesign, OtherRefrigerantsKeepTheirCutOut) {
    if (!calculationBuiltIn())
        GTEST_SKIP() << "the design-point calculation is not built into this program";
    const auto json = nlohmann::json::parse(runCli("design --default --refrigerant R717").output);
    EXPECT_EQ(json["Refrigerant"], "R717");
    EXPECT_EQ(json["DesignData"]["RefrigerantId"].get<double>(), 4);
    EXPECT_EQ(json["DesignData"]["CondHiCutOut"].get<double>(), 128);
}

TEST(CliDesign, RefusesWhatItCannotDesign) {
    // Each case, a bare command, two refrigerant names and a zero duty, must exit nonzero and
    // print nothing on standard output, whether or not the calculation is built in.
    for (const char* arguments :
         {"design", "design --default --refrigerant R744", "design --default --refrigerant R12",
          "design --default --duty 0"}) {
        const auto result = runCli(arguments);
        EXPECT_NE(result.status, 0) << arguments;
        EXPECT_TRUE(result.output.empty()) << arguments;
    }
}

}  // namespace
}  // namespace tarrow

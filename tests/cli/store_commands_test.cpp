/*
 * Runs the store command and checks its JSON output. With --default, the result table, store
 * dimensions, surface modes and messages are compared with fixed values. With no set-up source,
 * the command must exit non-zero.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/cli/cli_runner.h"

namespace tarrow {
namespace {

using test::runCli;

TEST(CliStore, DefaultStorePrintsItsRecordAndResultTable) {
    const auto result = runCli("store --default");
    ASSERT_EQ(result.status, 0);
    const auto json = nlohmann::json::parse(result.output);

    // Rows are compared by their shown text alone, so the printed form of each value counts: the
    // last row must read 84, not 84.0.
    std::vector<std::string> shown;
    for (const auto& row : json["ResultTable"])
        shown.push_back(row["shown"]);
    EXPECT_EQ(shown, (std::vector<std::string>{"0.263", "0", "0.159", "0.423", "0.235", "7.611",
                                               "7.846", "84"}));
    EXPECT_EQ(json["ResultTable"][5]["caption"], "Door-opening gain (Note7)");
    EXPECT_EQ(json["ResultTable"][5]["group"], "Intermitant Heat Gains in kW:");

    EXPECT_EQ(json["StoreWidth"].get<double>(), 2.21);
    EXPECT_EQ(json["TstoreDesign"].get<double>(), -10);
    EXPECT_EQ(json["SurfaceTemp"][0]["SurfMode"], "fixed");
    EXPECT_NEAR(json["StoreVolume"].get<double>(), 8.177, 0.0005);
    EXPECT_NEAR(json["AreaEnvelope"].get<double>(), 21.036, 0.0005);
    EXPECT_EQ(json["ColdStoreSet"].get<double>(), 1);
    // The whole array is compared, so a missing, extra or reworded message fails the test.
    EXPECT_EQ(json["Messages"],
              nlohmann::json::array(
                  {"Ambient OAT data not set: Accept 30C default,or set ambient temperature"}));
}

// Neither --default nor a set-up file is given, so the command has no store to show.
TEST(CliStore, WithoutAStoreToShowItFails) {
    EXPECT_NE(runCli("store").status, 0);
}

}  // namespace
}  // namespace tarrow

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "tests/cli/cli_runner.h"
#include "tests/example_setups.h"
#include "tests/scratch_folder.h"

namespace tarrow {
namespace {

using test::example;

using test::runCli;

std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(CliSetupFile, StoreOfASetUpShowsItsTableWithNoMessage) {
    const auto result = runCli("store " + example("default.txt"));
    ASSERT_EQ(result.status, 0);
    const auto json = nlohmann::json::parse(result.output);
    EXPECT_EQ(json["Messages"], nlohmann::json::array());
    EXPECT_EQ(json["ColdStoreSet"].get<double>(), 1);
    EXPECT_EQ(json["StoreWidth"].get<double>(), 2.21);
    EXPECT_EQ(json["ResultTable"].size(), 8u);
    EXPECT_EQ(json["ResultTable"][7]["shown"], "84");  // the heat capacity of the default store

    const auto tracking =
        nlohmann::json::parse(runCli("store " + example("fixed_r134a_staged.txt")).output);
    EXPECT_EQ(tracking["SurfaceTemp"][4]["SurfMode"], "track OAT");
    EXPECT_EQ(tracking["SurfaceTemp"][4]["TsurfMax"].get<double>(), 30);
}

TEST(CliSetupFile, TheDefaultSetUpHasTheDefaultDesignPoint) {
    const auto fromFile = runCli("design " + example("default.txt"));
    const auto fromDefault = runCli("design --default");
    ASSERT_EQ(fromFile.status, 0);
    ASSERT_EQ(fromDefault.status, 0);
    const auto file = nlohmann::json::parse(fromFile.output);
    const auto standard = nlohmann::json::parse(fromDefault.output);
    EXPECT_EQ(file["Results"], standard["Results"]);
    EXPECT_EQ(file["Refrigerant"], "R404A");
    // A loaded set-up's design point is calculated twice, the Default set's once ("Set data");
    // the second calculation counts the line losses from its first pass, which moves the
    // motor heat rise a little and every quantity that follows from it.
    const auto& loaded = file["DesignPoint"];
    const auto& once = standard["DesignPoint"];
    ASSERT_EQ(loaded.size(), once.size());
    for (const auto& [key, value] : once.items()) {
        if (value.is_number()) {
            EXPECT_NEAR(loaded[key].get<double>(), value.get<double>(),
                        1e-3 * std::abs(value.get<double>()))
                << key;
        }
    }
    EXPECT_NEAR(once["TcompSuc"].get<double>(), 28.2216, 5e-5);
    EXPECT_NEAR(loaded["TcompSuc"].get<double>(), 28.2387, 5e-5);
}

TEST(CliSetupFile, DesignOfASetUpKeepsItsControls) {
    const auto result = runCli("design " + example("r717_variable_speed.txt"));
    ASSERT_EQ(result.status, 0);
    const auto json = nlohmann::json::parse(result.output);
    EXPECT_EQ(json["Refrigerant"], "R717");
    EXPECT_EQ(json["DesignData"]["DesignDone"].get<double>(), 1);
    EXPECT_EQ(json["DesignData"]["ReceiverFitted"].get<double>(), 0);
    EXPECT_EQ(json["ControlSettings"]["CompCtl"].get<double>(), 1);
    EXPECT_EQ(json["ControlSettings"]["EvapFanCtl"].get<double>(), 1);
    EXPECT_EQ(json["ControlSettings"]["EvapFanCtlTemp"].get<double>(), 3);
}

// The food model writes its files in the working folder, which a command holds while it runs:
// it runs in a scratch folder of its own.
TEST(CliSetupFile, FoodPropertiesOfTheDefaultProduct) {
    const test::ScratchFolder scratch("cli_setup_test");
    const auto fromFile = runCli("foodprops " + example("default.txt"));
    const auto fromDefault = runCli("foodprops --default");
    ASSERT_EQ(fromFile.status, 0);
    ASSERT_EQ(fromDefault.status, 0);
    EXPECT_EQ(nlohmann::json::parse(fromFile.output), nlohmann::json::parse(fromDefault.output));
}

TEST(CliSetupFile, RefusesAMissingFileAndTwoSources) {
    for (const char* command : {"store", "design", "foodprops"}) {
        EXPECT_NE(runCli(std::string(command) + " no_such_setup.txt").status, 0) << command;
        EXPECT_NE(runCli(std::string(command) + " --default " + example("default.txt")).status, 0)
            << command;
    }
    EXPECT_NE(runCli("design --duty 12 " + example("default.txt")).status, 0);
}

// What is no set-up file ends the command at once with a message (read only up to what a
// set-up file can hold): a device that never ends, a folder, a refrigerant without property data.
TEST(CliSetupFile, RefusesWhatIsNoSetUpFileAtOnce) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tarrow_cli_setup_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "a_folder.txt");
    std::string text = readText(example("default.txt"));
    std::size_t line94 = 0;
    for (int line = 1; line < 94; ++line)
        line94 = text.find("\r\n", line94) + 2;
    text.replace(line94, text.find("\r\n", line94) - line94, "99");
    const std::string unknownRefrigerant = (folder / "r99.txt").string();
    std::ofstream(unknownRefrigerant, std::ios::binary) << text;
    for (const std::string& setup :
         {std::string("/dev/zero"), (folder / "a_folder.txt").string(), unknownRefrigerant}) {
        for (const char* command : {"run", "store", "design", "foodprops"}) {
            const auto result = runCli(std::string(command) + " " + setup);
            EXPECT_NE(result.status, 0) << command << " " << setup;
        }
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace tarrow

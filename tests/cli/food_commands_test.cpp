#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "tests/cli/cli_runner.h"
#include "tests/scratch_folder.h"

namespace tarrow {
namespace {

using test::runCli;

// What a failing command says on standard error.
std::string errorOf(const std::string& arguments) {
    const std::string command = std::string(TARROW_CLI) + " " + arguments + " 2>&1 >/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    std::string text;
    if (pipe == nullptr)
        return text;
    std::array<char, 4096> buffer;
    std::size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        text.append(buffer.data(), n);
    pclose(pipe);
    return text;
}

// The food model writes its files in the working folder: the commands run in a scratch one.
class CliFood : public ::testing::Test {
protected:
    test::ScratchFolder scratch_{"cli_food_test"};
};

// The default product's table as the food model reads it back: 102 rows from -20 to 79.5 degC,
// with the freezing point and the row just above it.
TEST_F(CliFood, FoodpropsDefaultIsTheTableTheFoodModelReadsBack) {
    const auto result = runCli("foodprops --default");
    ASSERT_EQ(result.status, 0);
    const auto json = nlohmann::json::parse(result.output);
    EXPECT_EQ(json["n"], 102);
    const auto& rows = json["rows"];
    ASSERT_EQ(rows.size(), 102u);
    EXPECT_EQ(rows[0]["T"].get<double>(), -20);
    EXPECT_EQ(rows[18]["T"].get<double>(), -2);
    EXPECT_EQ(rows[19]["T"].get<double>(), -1.5);
    EXPECT_EQ(rows[20]["T"].get<double>(), -1.4999999);
    EXPECT_EQ(rows[21]["T"].get<double>(), -0.5);
    EXPECT_EQ(rows[101]["T"].get<double>(), 79.5);

    // The -20 degC row at the precision of the file.
    EXPECT_EQ(rows[0]["k"].get<double>(), 1.800997);
    EXPECT_EQ(rows[0]["diffusivity"].get<double>(), 6.294e-07);
    EXPECT_EQ(rows[0]["H"].get<double>(), -252317.63);
    EXPECT_EQ(rows[0]["cp"].get<double>(), 2837.82);
    EXPECT_EQ(rows[0]["rho"].get<double>(), 1008.401);
    EXPECT_EQ(rows[0]["ice"].get<double>(), 0.6278);
    // At the freezing point the apparent specific heat carries the latent heat; just above it,
    // the unfrozen value.
    EXPECT_EQ(rows[19]["cp"].get<double>(), 153020.21);
    EXPECT_EQ(rows[20]["cp"].get<double>(), 3519.71);
    EXPECT_EQ(rows[19]["ice"].get<double>(), 0);

    EXPECT_TRUE(std::filesystem::exists("fdprop_properties.txt"));
    EXPECT_TRUE(std::filesystem::exists("quillon_3_out.xls"));
}

TEST_F(CliFood, FoodpropsTakesProductOptions) {
    const auto json =
        nlohmann::json::parse(runCli("foodprops --default --freezing-point -2").output);
    const auto& rows = json["rows"];
    ASSERT_GT(rows.size(), 22u);
    EXPECT_EQ(rows[17]["T"].get<double>(), -3);
    EXPECT_EQ(rows[18]["T"].get<double>(), -2);
    EXPECT_EQ(rows[19]["T"].get<double>(), -1.9999999);
    EXPECT_EQ(rows[20]["T"].get<double>(), -1);
    EXPECT_EQ(rows[21]["T"].get<double>(), 0);
}

TEST_F(CliFood, FoodpropsNeedsAProduct) {
    const auto result = runCli("foodprops");
    EXPECT_NE(result.status, 0);
    EXPECT_EQ(result.output, "");
}

// The default product, as the food screen accepts it, chilled in air at 0 degC.
TEST_F(CliFood, FoodChillsTheDefaultProduct) {
    const auto result = runCli("food --air-temp 0 --htc 10 --duration 120 --interval 30");
    ASSERT_EQ(result.status, 0);
    const auto json = nlohmann::json::parse(result.output);
    EXPECT_EQ(json["FoodData"]["FoodProduct"], "Pie Filling");
    EXPECT_EQ(json["FoodData"]["FoodThickness"].get<double>(), 0.15);
    EXPECT_EQ(json["FoodData"]["TfoodLoad"].get<double>(), 61.8);
    EXPECT_EQ(json["ProdHTC"].get<double>(), 10);
    EXPECT_EQ(json["stoppedBy"], "duration");

    const auto& rows = json["rows"];
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0]["time"].get<double>(), 0);
    EXPECT_EQ(rows[0]["TprodCore"].get<double>(), 61.8);
    EXPECT_EQ(rows[0]["heatRemoved"].get<double>(), 0);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        EXPECT_NEAR(rows[i]["time"].get<double>(), 1800.0 * i, 1e-6);
        EXPECT_LT(rows[i]["TprodMean"].get<double>(), rows[i - 1]["TprodMean"].get<double>());
        EXPECT_GT(rows[i]["heatRemoved"].get<double>(), rows[i - 1]["heatRemoved"].get<double>());
        EXPECT_LT(rows[i]["TprodSurface"].get<double>(), rows[i]["TprodMean"].get<double>());
        EXPECT_LT(rows[i]["TprodMean"].get<double>(), rows[i]["TprodCore"].get<double>());
    }
}

TEST_F(CliFood, FoodStopsAtACoreTemperatureWithTheRunsSurfaceCoefficient) {
    const auto result = runCli(
        "food --shape cylinder --thickness 0.08 --air-temp 0 --velocity 2 --duration 600 "
        "--interval 60 --until-core 10");
    ASSERT_EQ(result.status, 0);
    const auto json = nlohmann::json::parse(result.output);
    EXPECT_EQ(json["FoodData"]["FoodShape"].get<double>(), 2);
    EXPECT_EQ(json["ProdAirVel"].get<double>(), 2);
    EXPECT_DOUBLE_EQ(json["ProdHTC"].get<double>(), 0.5351 * 4 + 6.6546 * 2 + 6.8838);
    EXPECT_EQ(json["stoppedBy"], "TprodCore");
    const auto& rows = json["rows"];
    ASSERT_GE(rows.size(), 2u);
    EXPECT_LE(rows.back()["TprodCore"].get<double>(), 10);
    EXPECT_GT(rows[rows.size() - 2]["TprodCore"].get<double>(), 10);
    EXPECT_LT(rows.back()["time"].get<double>(), 600 * 60);
}

// Refusals of the food screen, of the food model and of the command's own options end the
// command with a message on standard error and nothing on standard output.
TEST_F(CliFood, FoodRefusesWhatCannotBeComputed) {
    const char* base = "food --air-temp 0 --htc 10 --duration 10 ";
    struct Case {
        std::string arguments;
        std::string says;
    };
    const Case cases[] = {
        {std::string(base) + "--water 70", "Food content % does not equal 100%: Check data"},
        {std::string(base) + "--name 'Pie, apple'",
         "Product name must not contain a comma or a line break: Check data"},
        {"food --air-temp 0 --velocity 11 --duration 10", "Air velocity Out of Range: Check data"},
        {std::string(base) + "--load-temp 80",
         "Food model calculation failed: product temperature outside the thermal property table"},
        {"food --air-temp 0 --duration 10", "--htc"},
        {std::string(base) + "--interval 0.01 --step 7", "--interval"},
        {std::string(base) + "--shape sphere", "sphere"},
    };
    for (const Case& c : cases) {
        const auto result = runCli(c.arguments);
        EXPECT_NE(result.status, 0) << c.arguments;
        EXPECT_EQ(result.output, "") << c.arguments;
        EXPECT_NE(errorOf(c.arguments).find(c.says), std::string::npos)
            << c.arguments << ": " << errorOf(c.arguments);
    }
}

}  // namespace
}  // namespace tarrow

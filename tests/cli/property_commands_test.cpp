#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "model/properties/moist_air.h"
#include "model/properties/refrigerant_state.h"
#include "tests/cli/cli_runner.h"

namespace tarrow {
namespace {

using test::runCli;

TEST(CliProps, PrintsEveryFieldSoThatItReadsBackAsTheSameDouble) {
    const auto result = runCli("props --refrigerant r22 --tsat 0 --tvap 10");
    ASSERT_EQ(result.status, 0);
    const auto json = nlohmann::json::parse(result.output);
    RefrigerantState expected{};
    ASSERT_EQ(CalcRefrigerantState(LoadRefrigerantData(RefrigerantId::R22), 0, 10, expected),
              RefrigerantFailure::None);
    EXPECT_EQ(json["refrigerant"], "R22");
    EXPECT_EQ(json["Psat"].get<double>(), expected.Psat);
    EXPECT_EQ(json["hSup"].get<double>(), expected.hSup);
    EXPECT_EQ(json["RhoSup"].get<double>(), expected.RhoSup);
    EXPECT_EQ(json["dUVapdT"].get<double>(), expected.dUVapdT);
    EXPECT_EQ(json.size(), 26u + 3u);  // every state field, plus the refrigerant and temperatures
}

TEST(CliProps, VapourTemperatureDefaultsToSaturation) {
    const auto json = nlohmann::json::parse(runCli("props --refrigerant R134a --tsat -5").output);
    EXPECT_EQ(json["Tvap"].get<double>(), -5);
    EXPECT_EQ(json["hSup"], json["hVap"]);
}

// Every refrigerant fitted to its equation of state, by its name as engineers write it, gives
// its own row's state (R1234ze(E) with its isomer, any case).
TEST(CliProps, TakesTheFittedRefrigerantsByName) {
    const struct {
        const char* name;
        RefrigerantId id;
    } cases[] = {{"R600a", RefrigerantId::R600a},
                 {"R744", RefrigerantId::R744},
                 {"R290", RefrigerantId::R290},
                 {"R1270", RefrigerantId::R1270},
                 {"R32", RefrigerantId::R32},
                 {"R1234yf", RefrigerantId::R1234yf},
                 {"r1234ze(e)", RefrigerantId::R1234zeE},
                 {"R448A", RefrigerantId::R448A},
                 {"r449a", RefrigerantId::R449A},
                 {"R452A", RefrigerantId::R452A},
                 {"R454C", RefrigerantId::R454C},
                 {"R513A", RefrigerantId::R513A},
                 {"R507A", RefrigerantId::R507A}};
    for (const auto& c : cases) {
        // Quoted as in a shell, where the parentheses of R1234ze(E) would be syntax.
        const auto result = runCli(std::string("props --refrigerant '") + c.name + "' --tsat -10");
        ASSERT_EQ(result.status, 0) << c.name;
        const auto json = nlohmann::json::parse(result.output);
        RefrigerantState expected{};
        ASSERT_EQ(CalcRefrigerantState(LoadRefrigerantData(c.id), -10, -10, expected),
                  RefrigerantFailure::None);
        EXPECT_EQ(json["refrigerant"], refrigerantName(c.id)) << c.name;
        EXPECT_EQ(json["Psat"].get<double>(), expected.Psat) << c.name;
        EXPECT_EQ(json["kVap"].get<double>(), expected.kVap) << c.name;
    }
}

TEST(CliAir, PrintsTheFullMoistAirState) {
    const auto result = runCli("air --tdb 20 --rh 0.5");
    ASSERT_EQ(result.status, 0);
    const auto json = nlohmann::json::parse(result.output);
    const AirState air = MoistAirState(20, 0.5);
    EXPECT_EQ(json["Twb"].get<double>(), air.Twb);
    EXPECT_EQ(json["Tdp"].get<double>(), air.Tdp);
    EXPECT_EQ(json["W"].get<double>(), air.W);

    const auto sat = nlohmann::json::parse(runCli("satair --t 5").output);
    EXPECT_EQ(sat["WSat"].get<double>(), SaturatedAirProps(5).WSat);
}

TEST(Cli, RefusesBadArgumentsWithAFailureStatus) {
    const char* refused[] = {
        "props --refrigerant R12 --tsat 0",      // unknown refrigerant
        "props --refrigerant R1234ze --tsat 0",  // R1234ze(E) is written with its isomer
        "props --refrigerant R744 --tsat 31",    // above CO2's critical temperature
        "props --refrigerant R22 --tsat 100",    // above the critical temperature
        "props --refrigerant R22 --tsat abc",    // not a number
        "props --tsat 0",                        // refrigerant missing
        "air --tdb 20 --rh 50",                  // humidity in percent, not a fraction
        "air --tdb 300 --rh 0.5",                // outside the saturation formula
        "satair",                                // temperature missing
        "nonsense",                              // no such command
    };
    for (const char* arguments : refused) {
        const auto result = runCli(arguments);
        EXPECT_NE(result.status, 0) << arguments;
        EXPECT_EQ(result.output, "") << arguments;
    }
}

}  // namespace
}  // namespace tarrow

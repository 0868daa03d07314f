/*
 * Runs the command-line weather command and checks its JSON output against the weather model it
 * drives. Variable weather is built from a city and a month, and fixed weather from a dry-bulb
 * temperature and humidity. Invalid argument sets must be refused. Expected psychrometric values
 * come from calling CalcVariableWeather and MoistAirState directly, so the command's numbers must
 * match the library's exactly rather than within a tolerance.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "model/properties/moist_air.h"
#include "model/weather/variable_weather.h"
#include "tests/cli/cli_runner.h"

namespace tarrow {
namespace {

using test::runCli;

// The six profile arrays that every accepted run must fill with 97 points.
const char* const kProfiles[] = {"OATdbProfile", "OATwbProfile", "OATrhProfile",
                                 "OATwProfile",  "OAThProfile",  "OATrhoProfile"};

TEST(CliWeather, LondonInJulyAsTheScreenSetsIt) {
    const auto result = runCli("weather --city London --month July");
    ASSERT_EQ(result.status, 0);
    const auto json = nlohmann::json::parse(result.output);
    EXPECT_EQ(json["WeatherMode"], 2);
    EXPECT_EQ(json["WeatherCity"], "London");
    EXPECT_EQ(json["WeatherMonth"], "July");
    // Exact comparisons work here because the values are passed through unchanged, not recomputed.
    EXPECT_EQ(json["OATmax"].get<double>(), 22.8);
    EXPECT_EQ(json["OATmin"].get<double>(), 13.6);
    // The range is a computed difference, 22.8 - 13.6, which is not exactly 9.2 in binary, so a
    // tolerant comparison is used.
    EXPECT_DOUBLE_EQ(json["OATrange"].get<double>(), 9.2);
    EXPECT_EQ(json["OATrh"].get<double>(), 0.5);
    // The profile peaks at point 60 and bottoms at point 12; point 36 lies halfway between and
    // gives the mean, (22.8 + 13.6) / 2 = 18.2.
    EXPECT_EQ(json["OATdbProfile"][60].get<double>(), 22.8);
    EXPECT_EQ(json["OATdbProfile"][12].get<double>(), 13.6);
    EXPECT_EQ(json["OATdbProfile"][36].get<double>(), 18.2);

    WeatherData expected;
    // The same calculation run in-process gives the values the command must reproduce.
    ASSERT_TRUE(CalcVariableWeather(expected, 3, 7, 0, 0, 0.5));
    EXPECT_EQ(json["OATw"].get<double>(), expected.OATw);
    EXPECT_EQ(json["OATwDesign"].get<double>(), expected.OATwDesign);
    for (const char* key : kProfiles)
        ASSERT_EQ(json[key].size(), 97u) << key;
    for (std::size_t n = 0; n < kWeatherProfilePoints; ++n) {
        EXPECT_EQ(json["OATwbProfile"][n].get<double>(), expected.OATwbProfile[n]) << n;
        EXPECT_EQ(json["OAThProfile"][n].get<double>(), expected.OAThProfile[n]) << n;
        EXPECT_EQ(json["OATrhoProfile"][n].get<double>(), expected.OATrhoProfile[n]) << n;
    }
}

// City and month are matched regardless of letter case, and the output gives them capitalised. The
// deviations shift the monthly extremes: 6.4 - 15 = -8.6 and 1.6 + 2.5 = 4.1. Humidity is given in
// percent and stored as a fraction, so 70 becomes 0.7.
TEST(CliWeather, DeviationsHumidityAndLetterCase) {
    const auto json = nlohmann::json::parse(
        runCli("weather --city glasgow --month JANUARY --maxdev -15 --mindev 2.5 --rh 70").output);
    EXPECT_EQ(json["WeatherCity"], "Glasgow");
    EXPECT_EQ(json["WeatherMonth"], "January");
    EXPECT_EQ(json["OATmaxDev"].get<double>(), -15);
    EXPECT_EQ(json["OATminDev"].get<double>(), 2.5);
    EXPECT_EQ(json["OATmax"].get<double>(), 6.4 - 15);
    EXPECT_EQ(json["OATmin"].get<double>(), 1.6 + 2.5);
    EXPECT_EQ(json["OATrh"].get<double>(), 0.7);
}

// Fixed weather holds one state all day, so maximum, minimum and every profile point equal the
// single MoistAirState.
TEST(CliWeather, FixedCondition) {
    const auto result = runCli("weather --fixed --tdb 20 --rh 50");
    ASSERT_EQ(result.status, 0);
    const auto json = nlohmann::json::parse(result.output);
    const AirState air = MoistAirState(20, 0.5);
    EXPECT_EQ(json["WeatherMode"], 1);
    EXPECT_EQ(json["OATmax"].get<double>(), 20);
    EXPECT_EQ(json["OATmin"].get<double>(), 20);
    EXPECT_EQ(json["OATw"].get<double>(), air.W);
    // Fields the fixed weather leaves alone stay empty in a fresh session.
    EXPECT_TRUE(json["OATrange"].is_null());
    EXPECT_TRUE(json["OATmaxDev"].is_null());
    EXPECT_EQ(json["WeatherCity"], "");
    for (const char* key : kProfiles)
        ASSERT_EQ(json[key].size(), 97u) << key;
    EXPECT_EQ(json["OATwbProfile"][0].get<double>(), air.Twb);
    EXPECT_EQ(json["OATwbProfile"][96].get<double>(), air.Twb);
    EXPECT_EQ(json["OAThProfile"][40].get<double>(), air.hAir);
}

TEST(CliWeather, RefusesWhatTheScreensWouldHaveToCorrect) {
    const char* refused[] = {
        "weather --city Paris --month July",               // unknown city
        "weather --city London --month Jul",               // unknown month
        "weather --month July",                            // city missing
        "weather --city London",                           // month missing
        "weather --city London --month July --maxdev 20",  // deviation out of range
        "weather --city London --month July --mindev -15.5",
        "weather --city London --month July --rh 101",  // humidity out of range
        "weather --city London --month July --rh 50%",  // not a number
        "weather --city London --month July --tdb 20",  // fixed option without --fixed
        "weather --fixed --tdb 51",                     // temperature out of range
        "weather --fixed --tdb -21",
        "weather --fixed --rh 95",        // humidity out of range
        "weather --fixed --city London",  // variable option with --fixed
        "weather --fixed --tdb nan",
    };
    // A refused run must fail with a nonzero status and print nothing, not a partial JSON
    // document.
    for (const char* arguments : refused) {
        const auto result = runCli(arguments);
        EXPECT_NE(result.status, 0) << arguments;
        EXPECT_EQ(result.output, "") << arguments;
    }
}

}  // namespace
}  // namespace tarrow

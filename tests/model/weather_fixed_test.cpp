/*
 * Checks that fixed weather fills the record and each of its profile points with the moist-air
 * state of one temperature and humidity, and leaves alone the city, month, range and deviation
 * chosen for variable weather.
 */
#include <gtest/gtest.h>

#include "model/weather/fixed_weather.h"

namespace tarrow {
namespace {

TEST(FixedWeather, EveryQuarterHourHoldsTheSameCondition) {
    WeatherData weather;
    weather.WeatherCity = "London";
    weather.WeatherMonth = "July";
    weather.OATrange = 9.2;
    weather.OATmaxDev = 3;
    // 20 degC at 0.5 relative humidity; the returned state must equal MoistAirState of the same
    // pair, field for field.
    const AirState air = SetFixedWeather(weather, 20, 0.5);
    const AirState expected = MoistAirState(20, 0.5);
    EXPECT_EQ(air.W, expected.W);
    EXPECT_EQ(air.Twb, expected.Twb);

    // Maximum and minimum both take the fixed temperature, while OATrange below keeps its earlier
    // 9.2.
    EXPECT_EQ(weather.WeatherMode, 1);
    EXPECT_EQ(weather.OATmax, 20);
    EXPECT_EQ(weather.OATmin, 20);
    EXPECT_EQ(weather.OATrh, 0.5);
    EXPECT_EQ(weather.OATw, expected.W);
    EXPECT_EQ(weather.OATwDesign, expected.W);
    // Every one of the kWeatherProfilePoints points must hold identical values, so the day has no
    // cycle.
    for (std::size_t n = 0; n < kWeatherProfilePoints; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(weather.OATdbProfile[n], 20);
        EXPECT_EQ(weather.OATwbProfile[n], expected.Twb);
        EXPECT_EQ(weather.OATrhProfile[n], 0.5);
        EXPECT_EQ(weather.OATwProfile[n], expected.W);
        EXPECT_EQ(weather.OAThProfile[n], expected.hAir);
        EXPECT_EQ(weather.OATrhoProfile[n], expected.RhoAir);
    }
    // The variable weather's choice is kept for when the user returns to it.
    EXPECT_EQ(weather.WeatherCity, "London");
    EXPECT_EQ(weather.WeatherMonth, "July");
    EXPECT_EQ(weather.OATrange, 9.2);
    EXPECT_EQ(weather.OATmaxDev, 3);
}

}  // namespace
}  // namespace tarrow

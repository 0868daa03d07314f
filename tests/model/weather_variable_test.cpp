#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "model/constants.h"
#include "model/weather/climate_table.h"
#include "model/weather/sat_press_bar.h"
#include "model/weather/variable_weather.h"
#include "model/weather/weather_searches.h"

namespace tarrow {
namespace {

// A search as a plain scan: trial temperatures start + k * step while at most limit; the first
// that passes, else the one the scan stops at.
template <typename Test>
double scan(double start, double step, double limit, Test passes) {
    long k = 0;
    double x = start;
    for (; x <= limit; x = start + static_cast<double>(++k) * step)
        if (passes(x))
            return x;
    return x;
}

double scanDewPoint(double tmax, double pv) {
    return scan(-10, 0.0001, tmax, [pv](double td) {
        return std::fabs(pv - SatPressBar(td, 273.16)) * 100000 < 0.05;
    });
}

double scanWetBulb(double t, double pv, double step, double coeff, double tolerance) {
    return scan(-10, step, t, [=](double tw) {
        const double estimate = t - (SatPressBar(tw, 273.15) - pv) / (coeff * Patm);
        return std::fabs(estimate - tw) <= tolerance;
    });
}

TEST(WeatherSearches, DewPointIsTheGridValueOfTheScan) {
    const struct {
        double tmax;
        double pv;  // bar
    } cases[] = {
        {22.8, SatPressBar(22.8) * 0.5},   // London in July
        {37.8, SatPressBar(37.8) * 0.9},   // the warmest day the deviations allow
        {22.8, SatPressBar(22.8)},         // saturated at the maximum
        {22.8, SatPressBar(22.8) * 1.01},  // above saturation: nothing passes
        {22.8, 0},                         // no vapour: nothing passes
        {-8.6, SatPressBar(-8.6) * 0.5},   // dew point below the first trial
        {-12, 0.001},                      // maximum below the first trial: no trial at all
        {5, SatPressBar(-3, 273.16)},      // dew point over ice
        // Around 0 degC, where the ice formula lies above the water formula at 0
        {5, 0.0061079},
        {5, 0.0061083},
        {5, 0.0061085},
    };
    for (const auto& c : cases)
        EXPECT_EQ(designDayDewPoint(c.tmax, c.pv), scanDewPoint(c.tmax, c.pv))
            << c.tmax << " " << c.pv;
}

TEST(WeatherSearches, WetBulbsAreTheGridValuesOfTheScans) {
    for (double t : {22.8, 13.6, 0.5, -0.5, -5.0, 35.0}) {
        for (double rh : {0.0, 0.3, 0.5, 0.95}) {
            const double pv = SatPressBar(22.8) * rh;
            SCOPED_TRACE(testing::Message() << "t " << t << " rh " << rh);
            EXPECT_EQ(midnightWetBulb(t, pv), scanWetBulb(t, pv, 0.001, 0.000666, 0.01));
            EXPECT_EQ(profileWetBulb(t, pv), scanWetBulb(t, pv, 0.01, 0.00072, 0.1));
        }
    }
}

TEST(WeatherSearches, NothingFoundEndsOneStepAboveTheLimit) {
    EXPECT_GT(designDayDewPoint(22.8, 0), 22.8);
    EXPECT_LE(designDayDewPoint(22.8, 0), 22.8 + 0.0001);
    EXPECT_GT(profileWetBulb(5, 1), 5);
    EXPECT_LE(profileWetBulb(5, 1), 5 + 0.01);
    EXPECT_EQ(designDayDewPoint(-12, 0.001), -10);
}

class LondonInJuly : public testing::Test {
protected:
    void SetUp() override {
        const auto result =
            CalcVariableWeather(weather, cityIndexOf("London"), monthIndexOf("July"), 0, 0, 0.5);
        ASSERT_TRUE(result);
        day = *result;
    }
    WeatherData weather;
    VariableWeatherDay day{};
};

TEST_F(LondonInJuly, DesignDayTemperatures) {
    EXPECT_EQ(weather.OATmax, 22.8);
    EXPECT_EQ(weather.OATmin, 13.6);
    EXPECT_DOUBLE_EQ(weather.OATrange, 9.2);
    EXPECT_EQ(weather.OATdbProfile[60], 22.8);          // 15:00
    EXPECT_EQ(weather.OATdbProfile[12], 13.6);          // 03:00
    EXPECT_EQ(weather.OATdbProfile[36], 18.2);          // 09:00
    EXPECT_NEAR(weather.OATdbProfile[84], 18.2, 1e-8);  // 21:00
    EXPECT_EQ(weather.OATmaxDev, 0);
    EXPECT_EQ(weather.OATminDev, 0);
    EXPECT_EQ(weather.OATrh, 0.5);
}

TEST_F(LondonInJuly, MoistureOfTheDesignHumidityHoldsAllDay) {
    const double pv = SatPressBar(22.8) * 0.5;
    EXPECT_EQ(weather.OATw, 0.622 * pv / (Patm - pv));
    EXPECT_EQ(day.Tdp, scanDewPoint(22.8, pv));
    EXPECT_NEAR(day.Tdp, 11.84, 0.01);
    // Every point is warmer than the dew point, so none is saturated.
    for (std::size_t n = 0; n < kWeatherProfilePoints; ++n) {
        SCOPED_TRACE(n);
        const double t = weather.OATdbProfile[n];
        ASSERT_GT(t, day.Tdp);
        EXPECT_EQ(weather.OATwProfile[n], weather.OATw);
        EXPECT_EQ(weather.OATrhProfile[n], pv / SatPressBar(t));
        EXPECT_EQ(weather.OATwbProfile[n], scanWetBulb(t, pv, 0.01, 0.00072, 0.1));
        const double W = weather.OATw;
        EXPECT_DOUBLE_EQ(weather.OAThProfile[n], 1.006 * t + W * (2501 + 1.805 * t));
        EXPECT_DOUBLE_EQ(weather.OATrhoProfile[n],
                         101325 / ((462 * W + 287) / (1 + W) * (t + 273.15)));
    }
    EXPECT_EQ(weather.OATrhProfile[60], 0.5);
    EXPECT_EQ(weather.OATwDesign, weather.OATw);
    EXPECT_EQ(day.TwbMidnight, scanWetBulb(weather.OATdbProfile[0], pv, 0.001, 0.000666, 0.01));
}

TEST(VariableWeather, DeviationsShiftTheTabulatedMaximumAndMinimum) {
    WeatherData weather;
    ASSERT_TRUE(CalcVariableWeather(weather, cityIndexOf("Bedford"), monthIndexOf("December"), -2.5,
                                    15, 0.7));
    EXPECT_EQ(weather.OATmax, 7.2 - 2.5);
    EXPECT_EQ(weather.OATmin, 1.8 + 15);
    // The minimum may end above the maximum: the cycle is then turned upside down.
    EXPECT_EQ(weather.OATrange, (7.2 - 2.5) - (1.8 + 15));
    EXPECT_EQ(weather.OATdbProfile[12], weather.OATmin);
    EXPECT_EQ(weather.OATmaxDev, -2.5);
    EXPECT_EQ(weather.OATminDev, 15);
}

TEST(VariableWeather, PointsAtOrBelowTheDewPointAreSaturated) {
    // Glasgow in January with the maximum lowered by 15 K: the maximum, -8.6 degC, lies below
    // the minimum, 1.6 degC, and the dew point lies below -10 degC, where the search does not
    // reach; it ends just above the maximum, so only the coldest point, 15:00, counts as
    // saturated. All other points keep the design moisture.
    WeatherData weather;
    const auto day =
        CalcVariableWeather(weather, cityIndexOf("Glasgow"), monthIndexOf("January"), -15, 0, 0.5);
    ASSERT_TRUE(day);
    EXPECT_EQ(weather.OATmax, 6.4 - 15);
    EXPECT_EQ(weather.OATmin, 1.6);
    EXPECT_GT(day->Tdp, weather.OATmax);
    EXPECT_LT(day->Tdp, weather.OATmax + 0.0002);

    const double pv = SatPressBar(6.4 - 15) * 0.5;
    for (std::size_t n = 0; n < kWeatherProfilePoints; ++n) {
        SCOPED_TRACE(n);
        const double t = weather.OATdbProfile[n];
        if (n == 60) {
            const double ps = SatPressBar(t);
            EXPECT_EQ(weather.OATrhProfile[n], 1);
            EXPECT_EQ(weather.OATwProfile[n], 0.622 * ps / (Patm - ps));
            EXPECT_EQ(weather.OATwbProfile[n], t);
        } else {
            EXPECT_EQ(weather.OATrhProfile[n], pv / SatPressBar(t));
            EXPECT_LT(weather.OATrhProfile[n], 1);
            EXPECT_EQ(weather.OATwProfile[n], weather.OATw);
        }
    }
}

TEST(VariableWeather, NoHumidityCountsEveryPointAsSaturated) {
    WeatherData weather;
    const auto day =
        CalcVariableWeather(weather, cityIndexOf("Cambridge"), monthIndexOf("March"), 0, 0, 0);
    ASSERT_TRUE(day);
    EXPECT_EQ(weather.OATw, 0);
    double wettest = 0;
    for (std::size_t n = 0; n < kWeatherProfilePoints; ++n) {
        const double t = weather.OATdbProfile[n];
        const double ps = SatPressBar(t);
        EXPECT_EQ(weather.OATrhProfile[n], 1) << n;
        EXPECT_EQ(weather.OATwbProfile[n], t) << n;
        EXPECT_EQ(weather.OATwProfile[n], 0.622 * ps / (Patm - ps)) << n;
        if (n > 0)
            wettest = std::max(wettest, weather.OATwProfile[n].number());
    }
    // The design moisture is that of the warmest point.
    EXPECT_EQ(weather.OATwDesign, wettest);
    EXPECT_EQ(weather.OATwDesign, weather.OATwProfile[60]);
}

TEST(VariableWeather, UnknownCityOrMonthLeavesTheRecordAlone) {
    WeatherData weather;
    weather.OATmax = 12;
    const struct {
        int city;
        int month;
    } cases[] = {{0, 7}, {3, 0}, {8, 1}, {1, 13}, {-1, 5}};
    for (const auto& c : cases) {
        EXPECT_FALSE(CalcVariableWeather(weather, c.city, c.month, 0, 0, 0.5));
        EXPECT_EQ(weather.OATmax, 12);
        EXPECT_TRUE(weather.OATdbProfile[0].isEmpty());
    }
}

TEST(ClimateTable, NamesAndEntries) {
    EXPECT_EQ(cityIndexOf("Cambridge"), 1);
    EXPECT_EQ(cityIndexOf("Bedford"), 7);
    EXPECT_EQ(cityIndexOf("london"), 0);
    EXPECT_EQ(cityIndexOf(""), 0);
    EXPECT_EQ(monthIndexOf("January"), 1);
    EXPECT_EQ(monthIndexOf("December"), 12);
    EXPECT_EQ(monthIndexOf("Jan"), 0);
    // The corners of the table
    EXPECT_EQ(lookUpClimate(1, 1)->max, 7);
    EXPECT_EQ(lookUpClimate(1, 1)->min, 1.3);
    EXPECT_EQ(lookUpClimate(7, 12)->max, 7.2);
    EXPECT_EQ(lookUpClimate(7, 12)->min, 1.8);
    // Every month is warmer by day than by night.
    for (int city = 1; city <= kClimateCityCount; ++city)
        for (int month = 1; month <= kMonthCount; ++month)
            EXPECT_GT(lookUpClimate(city, month)->max, lookUpClimate(city, month)->min);
}

}  // namespace
}  // namespace tarrow

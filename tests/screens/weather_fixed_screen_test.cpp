/*
 * Tests the fixed outdoor weather screen against a fresh session model, with the run-time screen
 * opened first as its parent. setData reads the dry-bulb temperature and relative humidity fields,
 * clamps or defaults them, and shows the moist-air properties. It then writes one constant
 * condition into every point of the weather profiles and sets WeatherMode to 1. The eight property
 * captions stay greyed until fixed weather is in force, and closing without it asks first through
 * RecordingMessages. A set-up loaded with WeatherLoaded set is recomputed when the screen opens
 * hidden from the set-up screen.
 */
#include <gtest/gtest.h>

#include "app/screens/help/help_screen.h"
#include "app/screens/recording_messages.h"
#include "app/screens/weather/fixed_weather_screen.h"
#include "model/properties/moist_air.h"
#include "model/state/number_text.h"

namespace tarrow::screens {
namespace {

class FixedWeatherScreenTest : public testing::Test {
protected:
    // The run-time screen is opened as a top-level screen, so opening this screen can disable it
    // and closing can enable it again.
    FixedWeatherScreenTest() { nav.openTopLevel(ScreenId::Run); }

    WeatherData& weather() { return model.Weather; }

    // The labels of the eight derived air properties; their enabled state shows whether fixed
    // weather is in force.
    std::vector<const Label*> captions() const {
        return {&screen.DryBulbLab, &screen.HumidityLab, &screen.TwbLab,    &screen.TdpLab,
                &screen.WLab,       &screen.hAirLab,     &screen.RhoAirLab, &screen.PwLab};
    }

    ModelState model = freshSession();
    screens::RecordingMessages messages;
    Navigator nav;
    FixedWeatherScreen screen{ScreenContext{model, messages, nav}};
};

TEST_F(FixedWeatherScreenTest, OpensWithGreyedCaptionsWhileNoFixedWeatherIsInForce) {
    screen.open();
    EXPECT_EQ(screen.caption, "Fixed outdoor weather data");
    EXPECT_FALSE(nav.isEnabled(ScreenId::Run));
    EXPECT_EQ(screen.Heading.caption, "Set fixed ambient conditions here");
    EXPECT_EQ(screen.Instruction.caption,
              "Enter required outdoor drybulb air temperature and relative humidity");
    EXPECT_EQ(screen.DryBulbLab.caption, "Dry-bulb air temperature  =");
    EXPECT_EQ(screen.DryBulbTxt.text, "20");
    EXPECT_EQ(screen.DryBulbTxt.tooltip, "Range:-20 C to 50 C");
    EXPECT_EQ(screen.HumidityLab.caption, "Relative humidity (%) =");
    EXPECT_EQ(screen.HumidityTxt.text, "50");
    EXPECT_EQ(screen.HumidityTxt.tooltip, "Range: 10% to 90%");
    EXPECT_EQ(screen.TwbLab.caption, "Wet-bulb temperature  =");
    EXPECT_EQ(screen.TdpLab.caption, "Dew-point temperature  =");
    EXPECT_EQ(screen.WLab.caption, "Moisture content (g/kg) =");
    EXPECT_EQ(screen.hAirLab.caption, "Enthalpy (kJ/kg) =");
    EXPECT_EQ(screen.RhoAirLab.caption, "Density (kg/m3) =");
    EXPECT_EQ(screen.PwLab.caption, "Water vapour pressure (bar) =");
    EXPECT_EQ(screen.PwTxt.tooltip, "Autoentry");
    // The vapour-pressure field is filled only by calculation and is empty until setData runs.
    EXPECT_EQ(screen.PwTxt.text, "");
    EXPECT_EQ(screen.MenuClose.caption, "Close");
    EXPECT_EQ(screen.MenuSetData.caption, "Set data");
    EXPECT_EQ(screen.MenuHelp.caption, "Help");
    for (const Label* label : captions())
        EXPECT_FALSE(label->enabled) << label->caption;
    EXPECT_EQ(weather().WeatherMode, 0);
}

TEST_F(FixedWeatherScreenTest, SetDataShowsTheAirAndFillsEveryQuarterHour) {
    screen.open();
    screen.DryBulbTxt.text = "25";
    screen.HumidityTxt.text = "60";
    screen.setData();
    const AirState air = MoistAirState(25, 0.6);
    // Each shown value is the computed property rounded down: three decimals for temperatures,
    // enthalpy and density, two for moisture content after scaling kg/kg to g/kg by 1000, and six
    // for vapour pressure.
    EXPECT_EQ(screen.TwbTxt.text, formatNumber(floorTo(air.Twb, 3)));
    EXPECT_EQ(screen.TdpTxt.text, formatNumber(floorTo(air.Tdp, 3)));
    EXPECT_EQ(screen.WTxt.text, formatNumber(floorTo(air.W * 1000, 2)));
    EXPECT_EQ(screen.hAirTxt.text, formatNumber(floorTo(air.hAir, 3)));
    EXPECT_EQ(screen.RhoAirTxt.text, formatNumber(floorTo(air.RhoAir, 3)));
    EXPECT_EQ(screen.PwTxt.text, formatNumber(floorTo(air.Pw, 6)));
    for (const Label* label : captions())
        EXPECT_TRUE(label->enabled) << label->caption;

    // A fixed condition sets the maximum and minimum to the same dry bulb and stores humidity as a
    // fraction (60 % becomes 0.6). The same air is copied into every profile point.
    EXPECT_EQ(weather().WeatherMode, 1);
    EXPECT_EQ(weather().OATmax, 25);
    EXPECT_EQ(weather().OATmin, 25);
    EXPECT_EQ(weather().OATrh, 0.6);
    for (std::size_t n = 0; n < kWeatherProfilePoints; ++n) {
        EXPECT_EQ(weather().OATdbProfile[n], 25) << n;
        EXPECT_EQ(weather().OATwProfile[n], air.W) << n;
        EXPECT_EQ(weather().OATwbProfile[n], air.Twb) << n;
    }

    // close returns true without asking because fixed weather is now in force, and the run-time
    // screen is enabled again.
    EXPECT_TRUE(screen.close());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(nav.isEnabled(ScreenId::Run));
}

TEST_F(FixedWeatherScreenTest, EntriesAreClampedOrDefaulted) {
    // Each row gives the typed dry bulb and humidity and what the fields show afterwards.
    // Out-of-range values are pulled into -20..50 C and 10..90 %, empty fields take 25 C and 50 %,
    // and a non-numeric entry stays as typed. The record holds the leading number of the shown
    // text, with humidity divided by 100, so 95 shows 90 and stores 0.9.
    const struct {
        const char* tdb;
        const char* rh;
        const char* tdbShown;
        const char* rhShown;
    } cases[] = {
        {"60", "50", "50", "50"},   {"-30", "50", "-20", "50"}, {"20", "5", "20", "10"},
        {"20", "95", "20", "90"},   {"", "", "25", "50"},       {"50", "90", "50", "90"},
        {"-20", "10", "-20", "10"}, {"abc", "40", "abc", "40"},
    };
    screen.open();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tdb << " / " << c.rh);
        screen.DryBulbTxt.text = c.tdb;
        screen.HumidityTxt.text = c.rh;
        screen.setData();
        EXPECT_EQ(screen.DryBulbTxt.text, c.tdbShown);
        EXPECT_EQ(screen.HumidityTxt.text, c.rhShown);
        EXPECT_EQ(weather().OATmax, leadingNumber(c.tdbShown));
        EXPECT_EQ(weather().OATrh, leadingNumber(c.rhShown) / 100);
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FixedWeatherScreenTest, ClosingWithoutWeatherAsksFirst) {
    screen.open();
    messages.answers = {Answer::No, Answer::Yes};
    // The first answer is No, so close returns false and the screen stays open; the second close
    // gets Yes and closes.
    EXPECT_FALSE(screen.close());
    EXPECT_EQ(messages.last(), "Data not selected: Do you wish to Close");
    EXPECT_TRUE(nav.isOpen(ScreenId::FixedWeather));
    EXPECT_TRUE(screen.close());
    EXPECT_TRUE(nav.isEnabled(ScreenId::Run));
}

TEST_F(FixedWeatherScreenTest, VariableWeatherInForceIsLeftAlone) {
    // With variable weather (mode 2) in force the captions stay greyed, and closing neither asks
    // nor writes to the record, so OATmin keeps 13.6.
    weather().WeatherMode = 2;
    weather().OATmax = 22.8;
    weather().OATmin = 13.6;
    screen.open();
    for (const Label* label : captions())
        EXPECT_FALSE(label->enabled);
    EXPECT_EQ(screen.DryBulbTxt.text, "20");
    EXPECT_TRUE(screen.close());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(weather().WeatherMode, 2);
    EXPECT_EQ(weather().OATmin, 13.6);
}

TEST_F(FixedWeatherScreenTest, HelpShowsTheWeatherPage) {
    screen.open();
    HelpScreen helpScreen{{model, messages, nav}};
    screen.help(helpScreen);
    // The fixed-weather help is page 121; the help screen disables this screen while it is open.
    EXPECT_EQ(nav.HelpPage, 121);
    EXPECT_TRUE(nav.isOpen(ScreenId::Help));
    EXPECT_FALSE(nav.isEnabled(ScreenId::FixedWeather));
}

TEST_F(FixedWeatherScreenTest, ALoadedSetUpIsRecomputedUnseen) {
    // A set-up file gives the fixed condition; the profiles are not in the file.
    weather().WeatherMode = 1;
    weather().WeatherLoaded = 1;
    weather().OATmax = 12.5;
    weather().OATrh = 0.65;
    nav.open(ScreenId::Setup, ScreenId::Run);
    // Opening hidden with the set-up screen as parent fills the fields from the record (0.65 shows
    // as 65). It clears WeatherLoaded and recomputes the profiles from the stored condition.
    screen.open(ScreenId::Setup, /*visible=*/false);
    EXPECT_EQ(screen.DryBulbTxt.text, "12.5");
    EXPECT_EQ(screen.HumidityTxt.text, "65");
    EXPECT_EQ(weather().WeatherLoaded, 0);
    const AirState air = MoistAirState(12.5, 0.65);
    EXPECT_EQ(weather().OATw, air.W);
    EXPECT_EQ(weather().OATmin, 12.5);
    EXPECT_EQ(weather().OAThProfile[0], air.hAir);
    // Both index 0 and index 96 are checked, so the profile is filled from its first point to at
    // least its 97th.
    EXPECT_EQ(weather().OAThProfile[96], air.hAir);
    for (const Label* label : captions())
        EXPECT_TRUE(label->enabled);
    EXPECT_TRUE(screen.close());
    EXPECT_TRUE(nav.isEnabled(ScreenId::Setup));

    // A loaded file with the values missing falls back to the defaults of empty fields.
    WeatherData& w = weather();
    // Resetting the record to defaults leaves no stored condition. A new screen is built so its
    // fields start from their own defaults, not from the 12.5 and 65 shown above.
    w = WeatherData{};
    w.WeatherMode = 1;
    w.WeatherLoaded = 1;
    FixedWeatherScreen again{ScreenContext{model, messages, nav}};
    again.open(ScreenId::Setup, false);
    // Missing values fall back to the empty-field defaults of 25 C and 50 %.
    EXPECT_EQ(again.DryBulbTxt.text, "25");
    EXPECT_EQ(again.HumidityTxt.text, "50");
    EXPECT_EQ(w.OATmax, 25);
}

}  // namespace
}  // namespace tarrow::screens

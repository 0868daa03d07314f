/*
 * Tests the variable outdoor weather screen. The user picks one of seven cities and a month, and
 * the screen applies dry-bulb deviations and a design humidity. It then fills a day of
 * quarter-hour weather profiles, a summary table, an annual table and a graph. Choosing a city or
 * month writes the choice into the record at once, calculate fills the rest and enables Set data,
 * and setData puts the weather in force as WeatherMode 2. Closing without weather in force asks
 * first and, on Yes, leaves the weather that was in force on opening.
 */
#include <gtest/gtest.h>

#include "app/screens/help/help_screen.h"
#include "app/screens/recording_messages.h"
#include "app/screens/typed_fields.h"
#include "app/screens/weather/variable_weather_screen.h"
#include "model/state/number_text.h"
#include "model/weather/variable_weather.h"

namespace tarrow::screens {
namespace {

class VariableWeatherScreenTest : public testing::Test {
protected:
    // The run-time screen is the parent that opening this screen disables and closing re-enables.
    VariableWeatherScreenTest() { nav.openTopLevel(ScreenId::Run); }

    // Opens the screen from the run-time screen and calculates a city and month as a user does.
    void calculate(const std::string& city, const std::string& month) {
        screen.open();
        // The location and month buttons each show their own list and hide the other, as the first
        // test checks, so each choice follows a click on its button.
        screen.clickLocation();
        screen.chooseCity(city);
        screen.clickMonth();
        screen.chooseMonth(month);
        screen.calculate();
    }

    WeatherData& weather() { return model.Weather; }

    ModelState model = freshSession();
    screens::RecordingMessages messages;
    Navigator nav;
    VariableWeatherScreen screen{ScreenContext{model, messages, nav}};
};

TEST_F(VariableWeatherScreenTest, OpensWithItsFieldsAndListsAndDisablesTheRunTimeScreen) {
    screen.open();
    EXPECT_EQ(screen.caption, "Variable outdoor weather data");
    EXPECT_TRUE(nav.isVisible(ScreenId::VariableWeather));
    EXPECT_FALSE(nav.isEnabled(ScreenId::Run));

    EXPECT_EQ(screen.LocalCmd.caption, "Location");
    EXPECT_EQ(screen.MonthCmd.caption, "Month");
    EXPECT_EQ(screen.RefreshCmd.caption, "Calculate Data");
    EXPECT_TRUE(screen.RefreshCmd.enabled);
    EXPECT_EQ(screen.GraphCmd.caption, "Show Graph");
    EXPECT_FALSE(screen.GraphCmd.enabled);
    EXPECT_FALSE(screen.MenuSetData.enabled);
    EXPECT_EQ(screen.MenuSetData.caption, "Set data");
    EXPECT_EQ(screen.MenuClose.caption, "Close");
    EXPECT_EQ(screen.MenuReDo.caption, "ReDo");
    EXPECT_EQ(screen.MenuHelp.caption, "Help");

    EXPECT_EQ(screen.OATmaxDevLab.caption, "Set Tdp(max) deviation = ");
    EXPECT_EQ(screen.OATminDevLab.caption, "Set Tdp(min) deviation = ");
    EXPECT_EQ(screen.RHLab.caption, "Set lowest design day relative humidity (rh%) = ");
    EXPECT_EQ(screen.OATmaxDevTxt.text, "0");
    EXPECT_EQ(screen.OATminDevTxt.text, "0");
    EXPECT_EQ(screen.RHTxt.text, "50");
    EXPECT_EQ(screen.OATmaxDevTxt.tooltip, "Range = +/- 15 oC");
    EXPECT_EQ(screen.OATminDevTxt.tooltip, "Range = +/- 15 oC");

    // Both lists stay hidden until their button is pressed. City indexes count from 1 in this
    // order, so London is 3 and Bedford 7.
    EXPECT_FALSE(screen.LocalCombo.visible);
    EXPECT_FALSE(screen.MonthCombo.visible);
    EXPECT_EQ(screen.LocalCombo.items,
              (std::vector<std::string>{"Cambridge", "Manchester", "London", "Glasgow", "Sheffield",
                                        "Bristol", "Bedford"}));
    ASSERT_EQ(screen.MonthCombo.items.size(), 12u);
    EXPECT_EQ(screen.MonthCombo.items.front(), "January");
    EXPECT_EQ(screen.MonthCombo.items.back(), "December");
    EXPECT_EQ(screen.LocalCombo.text, "");

    EXPECT_EQ(screen.SummaryFrame.caption, "Summary Data");
    // Twelve summary rows cover hours 0 to 22 in steps of two, so row 11 is hour 22.
    EXPECT_EQ(screen.HourLab[11].caption, "22");
    EXPECT_EQ(screen.AnnualMonthLab[0].caption, "Jan");
    EXPECT_EQ(screen.NoteLab.caption, "All temperatures in degrees Celsius");

    screen.clickLocation();
    EXPECT_TRUE(screen.LocalCombo.visible);
    EXPECT_FALSE(screen.MonthCombo.visible);
    screen.clickMonth();
    EXPECT_FALSE(screen.LocalCombo.visible);
    EXPECT_TRUE(screen.MonthCombo.visible);
}

TEST_F(VariableWeatherScreenTest, LondonInJulyFillsTheRecordAndTheSummary) {
    calculate("London", "July");
    // London in July gives a maximum of 22.8, a minimum of 13.6 and a range of 22.8 - 13.6 = 9.2.
    // At four points per hour, index 60 is hour 15 (the maximum) and 12 is hour 3 (the minimum).
    // Indexes 36 and 84, hours 9 and 21, sit at the mean (22.8 + 13.6) / 2 = 18.2.
    EXPECT_EQ(weather().OATmax, 22.8);
    EXPECT_EQ(weather().OATmin, 13.6);
    EXPECT_DOUBLE_EQ(weather().OATrange, 9.2);
    EXPECT_EQ(weather().OATdbProfile[60], 22.8);
    EXPECT_EQ(weather().OATdbProfile[12], 13.6);
    EXPECT_EQ(weather().OATdbProfile[36], 18.2);
    EXPECT_NEAR(weather().OATdbProfile[84], 18.2, 1e-8);
    EXPECT_EQ(weather().OATrh, 0.5);
    EXPECT_EQ(weather().WeatherMode, 0);  // not in force before "Set data"

    EXPECT_EQ(screen.CityLab.caption, "London");
    EXPECT_EQ(screen.InLab.caption, "in");
    EXPECT_EQ(screen.MonthLab.caption, "July");
    EXPECT_EQ(screen.TdpCaption.caption, "Tdp(max) =");
    EXPECT_EQ(screen.TdpLab.caption, "11.8");
    EXPECT_EQ(screen.TdbMaxCaption.caption, "Tdb(max) = ");
    EXPECT_EQ(screen.TdbMaxLab.caption, "22.8");
    EXPECT_EQ(screen.TdbMinCaption.caption, "Tdb(min) = ");
    EXPECT_EQ(screen.TdbMinLab.caption, "13.6");
    // Hours 0, 2, .., 22, rounded down to two decimals
    for (std::size_t row = 0; row < 12; ++row) {
        // Summary row r takes profile point 8 * r, two hours apart, rounded down to two decimals;
        // row 0 is midnight at 14.94.
        EXPECT_EQ(screen.TdbLab[row].caption,
                  formatNumber(floorTo(weather().OATdbProfile[8 * row], 2)));
        EXPECT_EQ(screen.TwbLab[row].caption,
                  formatNumber(floorTo(weather().OATwbProfile[8 * row], 2)));
    }
    EXPECT_EQ(screen.TdbLab[0].caption, "14.94");
    EXPECT_EQ(screen.TwbLab[0].caption, "13.15");
    EXPECT_EQ(screen.AnnualHead.caption, "Annual Variation Min/Max Dry-bulb Temperatures for ");
    EXPECT_EQ(screen.AnnualCityLab.caption, "London");
    EXPECT_EQ(screen.AnnualMaxHead.caption, "T(max)");
    EXPECT_EQ(screen.AnnualMinHead.caption, "T(min)");
    // Annual columns run from January to December: July's maximum matches the day's 22.8, and
    // December's minimum is 3.3.
    EXPECT_EQ(screen.AnnualMaxLab[0].caption, "7.9");
    EXPECT_EQ(screen.AnnualMaxLab[6].caption, "22.8");
    EXPECT_EQ(screen.AnnualMinLab[11].caption, "3.3");

    // After a calculation, Set data and the graph button are enabled, and Calculate Data is
    // disabled until the choice changes.
    EXPECT_TRUE(screen.MenuSetData.enabled);
    EXPECT_TRUE(screen.GraphCmd.enabled);
    EXPECT_FALSE(screen.RefreshCmd.enabled);

    // setData puts the calculated weather in force, so close then returns true without asking.
    screen.setData();
    EXPECT_EQ(weather().WeatherMode, 2);
    EXPECT_TRUE(screen.close());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(nav.isOpen(ScreenId::VariableWeather));
    EXPECT_TRUE(nav.isEnabled(ScreenId::Run));
}

TEST_F(VariableWeatherScreenTest, TheGraphHoldsBothCurvesOnTheirAxes) {
    calculate("London", "July");
    const WeatherGraph& graph = screen.Graph;
    EXPECT_EQ(graph.time.title, "Time (hour)");
    EXPECT_EQ(graph.temperature.title, "  T (oC)");
    // The time axis has 13 marks ending at 24, and the temperature axis has 18 marks from -4 to
    // 30. xOf and yOf map hours and degrees to drawing coordinates. A higher temperature gets a
    // smaller y, with the 34 degrees from -4 to 30 spanning 4680 - 1200 = 3480 units.
    ASSERT_EQ(graph.time.marks.size(), 13u);
    EXPECT_EQ(graph.time.marks.back().label, "24");
    ASSERT_EQ(graph.temperature.marks.size(), 18u);
    EXPECT_EQ(graph.temperature.marks.front().label, "-4");
    EXPECT_EQ(graph.temperature.marks.back().label, "30");
    EXPECT_EQ(WeatherGraph::xOf(24), 3840);
    EXPECT_EQ(WeatherGraph::yOf(-4), 4680);
    EXPECT_NEAR(WeatherGraph::yOf(30), 1200, 1e-6);

    // The dry-bulb curve has one point per quarter hour, 97 in all, and point 60 is hour 15 at the
    // 22.8 maximum.
    ASSERT_EQ(graph.dryBulb.points.size(), 97u);
    EXPECT_EQ(graph.dryBulb.points[60].hour, 15);
    EXPECT_EQ(graph.dryBulb.points[60].t, 22.8);
    // The wet-bulb curve starts from the finer midnight wet bulb.
    ASSERT_EQ(graph.wetBulb.points.size(), 98u);
    EXPECT_EQ(graph.wetBulb.points[0].hour, 0);
    EXPECT_NEAR(graph.wetBulb.points[0].t, 13.13, 0.01);
    // Point 1 repeats profile value 0, so the extra midnight point shifts the curve by one and the
    // 98 points still end at hour 24.
    EXPECT_EQ(graph.wetBulb.points[1].t, weather().OATwbProfile[0]);
    EXPECT_EQ(graph.wetBulb.points[97].hour, 24);

    EXPECT_EQ(graph.TdbMaxCaption.caption, "Tdb(max) = ");
    EXPECT_EQ(graph.TdbMaxLab.caption, "22.8");
    // The minimum's caption carries the unit of the maximum shown before it, so the two captions
    // read as one line.
    EXPECT_EQ(graph.TdbMinCaption.caption, " oC   Tdb(min) = ");
    EXPECT_EQ(graph.TdbMinLab.caption, "13.6");
    EXPECT_EQ(graph.TdbUnitLab.caption, "oC");
    EXPECT_EQ(graph.CityLab.caption, "London");
    EXPECT_EQ(graph.MonthLab.caption, "July");
    EXPECT_EQ(graph.MaxDevCaption.caption, "OAT maximum deviation = ");
    EXPECT_EQ(graph.MinDevCaption.caption, "OAT minimum deviation = ");
}

TEST_F(VariableWeatherScreenTest, GraphAndDataViewsAlternate) {
    calculate("London", "July");
    // toggleGraph swaps the summary for the graph and relabels the refresh button Plot Graph,
    // enabling it, while ReDo is disabled in graph view.
    screen.toggleGraph();
    EXPECT_TRUE(screen.Graph.visible);
    EXPECT_FALSE(screen.SummaryFrame.visible);
    EXPECT_EQ(screen.GraphCmd.caption, "Show Data");
    EXPECT_EQ(screen.RefreshCmd.caption, "Plot Graph");
    EXPECT_TRUE(screen.RefreshCmd.enabled);
    EXPECT_FALSE(screen.MenuReDo.enabled);

    // "Plot Graph" runs the calculation again, with the deviations as now typed.
    screen.OATmaxDevTxt.text = "2";
    screen.calculate();
    EXPECT_EQ(weather().OATmax, 22.8 + 2);
    // The graph shows the deviations used: 2 for the maximum and the untouched 0 for the minimum.
    EXPECT_EQ(screen.Graph.MaxDevLab.caption, "2");
    EXPECT_EQ(screen.Graph.MinDevLab.caption, "0");
    EXPECT_EQ(screen.Graph.dryBulb.points.size(), 97u);

    // Back in data view the buttons return to their data captions, Calculate Data stays disabled
    // after the recalculation, and ReDo is enabled again.
    screen.toggleGraph();
    EXPECT_FALSE(screen.Graph.visible);
    EXPECT_TRUE(screen.SummaryFrame.visible);
    EXPECT_EQ(screen.GraphCmd.caption, "Show Graph");
    EXPECT_EQ(screen.RefreshCmd.caption, "Calculate Data");
    EXPECT_FALSE(screen.RefreshCmd.enabled);
    EXPECT_TRUE(screen.MenuReDo.enabled);
}

TEST_F(VariableWeatherScreenTest, DeviationsAreClampedToFifteenKelvin) {
    // Each row is typed into both deviation fields. Values beyond plus or minus 15 are clamped and
    // rewritten, so "1e3" is read as 1000 and shown as 15. Text that is not wholly a number stays
    // as typed and uses its leading number: "-3x" gives -3, and "abc" or empty give 0. Bristol in
    // May has a maximum of 15.7 and a minimum of 6.7 before the deviation.
    const struct {
        const char* typed;
        const char* shown;
        double deviation;
    } cases[] = {
        {"20", "15", 15},    {"-20", "-15", -15}, {"15", "15", 15},  {"-15", "-15", -15},
        {"15.01", "15", 15}, {"7.5", "7.5", 7.5}, {"abc", "abc", 0}, {"", "", 0},
        {"1e3", "15", 15},   {"-3x", "-3x", -3},
    };
    screen.open();
    screen.chooseCity("Bristol");
    screen.chooseMonth("May");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        screen.OATmaxDevTxt.text = c.typed;
        screen.OATminDevTxt.text = c.typed;
        // The calculation is called directly, not through the button, so it runs for every row
        // whatever the Calculate Data state.
        screen.CalcVariableWeather();
        EXPECT_EQ(screen.OATmaxDevTxt.text, c.shown);
        EXPECT_EQ(screen.OATminDevTxt.text, c.shown);
        EXPECT_EQ(weather().OATmaxDev, c.deviation);
        EXPECT_EQ(weather().OATmax, 15.7 + c.deviation);
        EXPECT_EQ(weather().OATmin, 6.7 + c.deviation);
    }
}

TEST_F(VariableWeatherScreenTest, HumidityIsTakenAsTyped) {
    calculate("Sheffield", "April");
    // Humidity is not clamped: 120 and -5 stay in the field and are stored as 1.2 and -0.05, and
    // no message is shown.
    for (const char* typed : {"0", "100", "120", "-5"}) {
        screen.RHTxt.text = typed;
        screen.CalcVariableWeather();
        EXPECT_EQ(screen.RHTxt.text, typed);
        EXPECT_EQ(weather().OATrh, leadingNumber(typed) / 100);
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(VariableWeatherScreenTest, ACityBeforeAnyMonthLeavesTheMaximumEmpty) {
    screen.open();
    screen.chooseCity("London");
    // A city alone is recorded and indexed at once, but with no month the maximum and range stay
    // empty.
    EXPECT_EQ(weather().WeatherCity, "London");
    EXPECT_EQ(screen.cityIndex(), 3);
    EXPECT_TRUE(weather().OATmax.isEmpty());
    EXPECT_TRUE(weather().OATrange.isEmpty());
    // Nothing to calculate yet.
    screen.calculate();
    // calculate does nothing without a month, so the profiles stay empty and Set data stays off;
    // pressing Set data anyway leaves WeatherMode at 0.
    EXPECT_TRUE(weather().OATdbProfile[0].isEmpty());
    EXPECT_FALSE(screen.MenuSetData.enabled);
    screen.setData();
    EXPECT_EQ(weather().WeatherMode, 0);

    screen.chooseMonth("July");
    // Choosing the month fills the maximum and the range, but the minimum waits for calculate.
    EXPECT_EQ(weather().OATmax, 22.8);
    EXPECT_EQ(weather().OATrange, 22.8 - 13.6);
    EXPECT_TRUE(weather().OATmin.isEmpty());
}

TEST_F(VariableWeatherScreenTest, SetDataWantsBothCityAndMonth) {
    calculate("London", "July");
    // An empty month clears the recorded month while the index keeps July's 7, and setData then
    // refuses.
    screen.chooseMonth("");
    EXPECT_EQ(weather().WeatherMonth, "");
    EXPECT_EQ(screen.monthIndex(), 7);  // an empty text chooses nothing new
    screen.setData();
    EXPECT_EQ(weather().WeatherMode, 0);
}

TEST_F(VariableWeatherScreenTest, ANewChoiceMustBeCalculatedBeforeItCanBeSet) {
    calculate("London", "July");
    screen.chooseCity("Glasgow");
    EXPECT_EQ(weather().OATmax, 20);  // Glasgow's July, shown at once
    // Any new choice disables Set data and re-enables Calculate Data, so a newly shown maximum
    // cannot be put in force before the profiles are recalculated.
    EXPECT_FALSE(screen.MenuSetData.enabled);
    EXPECT_TRUE(screen.RefreshCmd.enabled);
    screen.calculate();
    EXPECT_EQ(weather().OATmin, 11.8);
    EXPECT_EQ(screen.CityLab.caption, "Glasgow");
    screen.setData();
    EXPECT_EQ(weather().WeatherMode, 2);
    EXPECT_EQ(weather().WeatherCity, "Glasgow");
}

TEST_F(VariableWeatherScreenTest, ANameOutsideTheListsChoosesNothing) {
    screen.open();
    screen.chooseCity("Atlantis");
    screen.chooseMonth("July");
    // An unknown city before any real choice leaves index 0, and the calculation then fills
    // nothing.
    EXPECT_EQ(screen.cityIndex(), 0);
    screen.CalcVariableWeather();
    EXPECT_TRUE(weather().OATdbProfile[0].isEmpty());
    EXPECT_FALSE(screen.MenuSetData.enabled);

    // After a real choice, an unknown name keeps the chosen city.
    screen.chooseCity("Bedford");
    screen.chooseCity("Atlantis");
    EXPECT_EQ(screen.cityIndex(), 7);
}

TEST_F(VariableWeatherScreenTest, ReDoClearsTheChoiceAndTheSummary) {
    calculate("London", "July");
    screen.OATmaxDevTxt.text = "4";
    screen.setData();
    // ReDo after Set data takes the weather out of force and clears the choice, the deviation
    // fields and every summary, annual and graph caption. The hour labels are kept.
    screen.redo();
    EXPECT_EQ(weather().WeatherMode, 0);
    EXPECT_EQ(weather().WeatherCity, "");
    EXPECT_EQ(weather().WeatherMonth, "");
    EXPECT_EQ(screen.LocalCombo.text, "");
    EXPECT_EQ(screen.MonthCombo.text, "");
    EXPECT_EQ(screen.OATmaxDevTxt.text, "0");
    EXPECT_EQ(screen.OATminDevTxt.text, "0");
    EXPECT_EQ(screen.TdpLab.caption, "");
    EXPECT_EQ(screen.CityLab.caption, "");
    EXPECT_EQ(screen.TdbLab[3].caption, "");
    EXPECT_EQ(screen.AnnualMaxLab[3].caption, "");
    EXPECT_EQ(screen.Graph.TdbMaxLab.caption, "");
    EXPECT_EQ(screen.Graph.MaxDevLab.caption, "");
    EXPECT_EQ(screen.HourLab[3].caption, "6");
    EXPECT_FALSE(screen.GraphCmd.enabled);
    EXPECT_FALSE(screen.MenuSetData.enabled);
    EXPECT_TRUE(screen.RefreshCmd.enabled);
    // The rest of the record keeps the last calculation.
    EXPECT_EQ(weather().OATmax, 22.8);
    EXPECT_EQ(weather().OATdbProfile[60], 22.8);
}

TEST_F(VariableWeatherScreenTest, ClosingWithoutWeatherAsksFirst) {
    screen.open();
    // No keeps the screen open with the run-time screen still disabled; Yes closes it, so two
    // questions are recorded in all.
    messages.answers = {Answer::No, Answer::Yes};
    EXPECT_FALSE(screen.close());
    EXPECT_EQ(messages.last(), "Data not selected: Do you wish to Close");
    EXPECT_TRUE(nav.isOpen(ScreenId::VariableWeather));
    EXPECT_FALSE(nav.isEnabled(ScreenId::Run));
    EXPECT_TRUE(screen.close());
    EXPECT_EQ(messages.shown.size(), 2u);
    EXPECT_FALSE(nav.isOpen(ScreenId::VariableWeather));
    EXPECT_TRUE(nav.isEnabled(ScreenId::Run));
}

TEST_F(VariableWeatherScreenTest, HelpShowsTheWeatherPage) {
    screen.open();
    HelpScreen helpScreen{{model, messages, nav}};
    screen.help(helpScreen);
    // The variable-weather help is page 12; closing help through the navigator re-enables this
    // screen.
    EXPECT_EQ(nav.HelpPage, 12);
    EXPECT_TRUE(nav.isOpen(ScreenId::Help));
    EXPECT_FALSE(nav.isEnabled(ScreenId::VariableWeather));
    nav.close(ScreenId::Help);
    EXPECT_TRUE(nav.isEnabled(ScreenId::VariableWeather));
}

TEST_F(VariableWeatherScreenTest, ALoadedSetUpIsRecomputedUnseenWithItsOwnHumidity) {
    // A set-up file loaded Glasgow in March with deviations of +2 and -1 and 70 % humidity.
    weather().WeatherMode = 2;
    weather().WeatherLoaded = 2;
    weather().WeatherCity = "Glasgow";
    weather().WeatherMonth = "March";
    weather().OATmaxDev = 2;
    weather().OATminDev = -1;
    weather().OATrh = 0.7;
    nav.open(ScreenId::Setup, ScreenId::Run);

    // Opening hidden from the set-up screen fills the fields from the record, clears WeatherLoaded
    // and recomputes. Glasgow in March gives 9.1 and 2.9 before the deviations.
    screen.open(ScreenId::Setup, /*visible=*/false);
    EXPECT_FALSE(nav.isVisible(ScreenId::VariableWeather));
    EXPECT_EQ(weather().WeatherLoaded, 0);
    EXPECT_EQ(screen.OATmaxDevTxt.text, "2");
    EXPECT_EQ(screen.OATminDevTxt.text, "-1");
    EXPECT_EQ(screen.RHTxt.text, "70");
    EXPECT_EQ(weather().OATmax, 9.1 + 2);
    EXPECT_EQ(weather().OATmin, 2.9 - 1);
    EXPECT_EQ(weather().OATrh, 0.7);

    WeatherData expected;
    // The free CalcVariableWeather takes city index 4 (Glasgow), month 3 (March), both deviations
    // and the humidity fraction, and must produce the same wet-bulb profile as the screen.
    CalcVariableWeather(expected, 4, 3, 2, -1, 0.7);
    for (std::size_t n = 0; n < kWeatherProfilePoints; ++n)
        EXPECT_EQ(weather().OATwbProfile[n], expected.OATwbProfile[n]) << n;

    EXPECT_TRUE(screen.close());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(nav.isEnabled(ScreenId::Setup));
    // Closing keeps the loaded weather in force because WeatherMode was already 2.
    EXPECT_EQ(weather().WeatherMode, 2);
    EXPECT_EQ(weather().OATmax, 9.1 + 2);
}

TEST_F(VariableWeatherScreenTest, ReopeningRecomputesTheWeatherInForceUnchanged) {
    screen.open();
    screen.RHTxt.text = "65";
    screen.OATminDevTxt.text = "-3";
    screen.chooseCity("Manchester");
    screen.chooseMonth("October");
    screen.calculate();
    screen.setData();
    // A copy of the record taken after Set data, to compare with what reopening recomputes.
    const WeatherData before = weather();
    screen.close();

    VariableWeatherScreen again{ScreenContext{model, messages, nav}};
    // A new screen opened over the same record restores both lists, shows the humidity as 65 and
    // keeps the deviation. It recomputes to the same values, so Set data is enabled and Calculate
    // Data is not.
    again.open();
    EXPECT_EQ(again.LocalCombo.text, "Manchester");
    EXPECT_EQ(again.MonthCombo.text, "October");
    EXPECT_EQ(again.RHTxt.text, "65");
    EXPECT_EQ(again.OATminDevTxt.text, "-3");
    EXPECT_TRUE(again.MenuSetData.enabled);
    EXPECT_FALSE(again.RefreshCmd.enabled);
    EXPECT_EQ(again.TdbMaxLab.caption, "13.5");
    EXPECT_EQ(weather().OATrh, 0.65);
    EXPECT_EQ(weather().OATmin, before.OATmin);
    for (std::size_t n = 0; n < kWeatherProfilePoints; ++n)
        EXPECT_EQ(weather().OATwProfile[n], before.OATwProfile[n]) << n;
}

TEST_F(VariableWeatherScreenTest, ClosingWithoutSetDataAsksThenKeepsTheWeatherInForce) {
    // Fixed weather is in force; a look at a city's day must not replace it.
    weather().WeatherMode = 1;
    weather().OATmax = 20;
    weather().OATmin = 20;
    weather().OATdbProfile.fill(20);
    // A copy of the fixed record, used to check that closing puts it back.
    const WeatherData fixed = weather();

    calculate("Bristol", "August");
    EXPECT_EQ(weather().OATmax, 20.7);  // the calculation writes the record at once
    // Closing asks first, as the calculation would be lost: "No" keeps it on the screen.
    messages.answers = {Answer::No, Answer::Yes};
    EXPECT_FALSE(screen.close());
    EXPECT_EQ(messages.last(), kCloseOverTyping);
    EXPECT_EQ(weather().OATmax, 20.7);
    EXPECT_TRUE(screen.close());
    EXPECT_EQ(messages.shown.size(), 2u);
    // After Yes the record returns to the fixed weather in force on opening: mode 1, 20 C
    // throughout and no city.
    EXPECT_EQ(weather().WeatherMode, 1);
    EXPECT_EQ(weather().OATmax, fixed.OATmax);
    EXPECT_EQ(weather().OATmin, fixed.OATmin);
    EXPECT_EQ(weather().WeatherCity, "");
    EXPECT_EQ(weather().OATdbProfile[12], 20);
}

}  // namespace
}  // namespace tarrow::screens

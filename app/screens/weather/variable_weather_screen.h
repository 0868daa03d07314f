#pragma once

#include <array>
#include <string>

#include "app/screens/controls.h"
#include "app/screens/navigator.h"
#include "app/screens/screen_context.h"
#include "app/screens/typed_fields.h"
#include "app/screens/weather/weather_graph.h"
#include "model/state/weather_data.h"
#include "model/weather/climate_table.h"

namespace tarrow::screens {

class HelpScreen;

// The variable outdoor weather: the user picks a city and a month, may shift the month's mean
// daily maximum and minimum, and gives the lowest relative humidity of the design day; the
// screen computes the day's quarter-hour profiles into the weather record, shows a summary or a
// graph, and on "Set data" puts the variable weather in force.
class VariableWeatherScreen {
public:
    explicit VariableWeatherScreen(ScreenContext context);

    // Opens the screen from `opener` (the run-time screen, or unseen from the set-up file
    // loader) and recomputes the day from the record when it holds the variable weather or has
    // just been loaded.
    void open(ScreenId opener = ScreenId::Run, bool visible = true);

    // "Location" and "Month": show one list and hide the other.
    void clickLocation();
    void clickMonth();

    // Leaving a list takes its text as the chosen city or month.
    void leaveCityList();
    void leaveMonthList();

    // A user's choice from a list: its text, then leaving it.
    void chooseCity(const std::string& name);
    void chooseMonth(const std::string& name);

    // "Calculate Data" (in graph view "Plot Graph"): CalcVariableWeather.
    void calculate();

    // "Show Graph" / "Show Data".
    void toggleGraph();

    // "Set data": the variable weather is in force, once a city and a month are chosen.
    void setData();

    // "ReDo": clears the choice and the summary; nothing is in force any more.
    void redo();

    // "Close": asks first when no weather is in force, or when a choice, a calculation or
    // typing since the weather was last set would be lost. Returns whether the screen closed.
    bool close();

    // "Help": the outdoor weather page of the help screen.
    void help(HelpScreen& helpScreen);

    // Runs the calculation when both lists show a text: clamps the deviation fields, fills the
    // weather record and the summary, draws the curves. Opening and "Calculate Data" use it.
    void CalcVariableWeather();

    // The city and month indexes of the climate table (1-based, 0 until chosen).
    int cityIndex() const { return city_; }
    int monthIndex() const { return month_; }

    std::string caption = "Variable outdoor weather data";

    Button LocalCmd{.caption = "Location", .tooltip = {}};
    Button MonthCmd{.caption = "Month", .tooltip = {}};
    ListBox LocalCombo;  // the cities in table order; hidden until "Location"
    ListBox MonthCombo;  // "January" .. "December"; hidden until "Month"
    Button RefreshCmd{.caption = "Calculate Data", .tooltip = {}};
    Button GraphCmd{.caption = "Show Graph", .enabled = false, .tooltip = {}};

    Label OATmaxDevLab{.caption = "Set Tdp(max) deviation = "};
    TextBox OATmaxDevTxt{.text = "0", .tooltip = "Range = +/- 15 oC"};  // OATmaxDev, K
    Label OATminDevLab{.caption = "Set Tdp(min) deviation = "};
    TextBox OATminDevTxt{.text = "0", .tooltip = "Range = +/- 15 oC"};  // OATminDev, K
    Label RHLab{.caption = "Set lowest design day relative humidity (rh%) = "};
    TextBox RHTxt{.text = "50", .tooltip = {}};  // percent

    // The summary frame
    Label SummaryFrame{.caption = "Summary Data"};
    Label CityLab;
    Label InLab{.caption = "in"};
    Label MonthLab;
    Label TdpCaption{.caption = "Tdp(max) ="};
    Label TdpLab;  // dew point, one decimal
    Label TdbMaxCaption{.caption = "Tdb(max) = "};
    Label TdbMaxLab;  // OATmax, one decimal
    Label TdbMinCaption{.caption = "Tdb(min) = "};
    Label TdbMinLab;  // OATmin, one decimal
    // Hours 0, 2, .., 22 with the dry bulb and wet bulb, two decimals
    Label HourHead{.caption = "Hour"};
    Label TdbHead{.caption = "Tdb"};
    Label TwbHead{.caption = "Twb"};
    static constexpr std::size_t kSummaryHours = 12;
    std::array<Label, kSummaryHours> HourLab;
    std::array<Label, kSummaryHours> TdbLab;
    std::array<Label, kSummaryHours> TwbLab;
    // The city's year from the climate table
    Label AnnualHead{.caption = "Annual Variation Min/Max Dry-bulb Temperatures for "};
    Label AnnualCityLab;
    std::array<Label, kMonthCount> AnnualMonthLab;  // "Jan" .. "Dec"
    Label AnnualMaxHead{.caption = "T(max)"};
    Label AnnualMinHead{.caption = "T(min)"};
    std::array<Label, kMonthCount> AnnualMaxLab;
    std::array<Label, kMonthCount> AnnualMinLab;
    Label NoteLab{.caption = "All temperatures in degrees Celsius"};

    WeatherGraph Graph;

    MenuItem MenuClose{.caption = "Close"};
    MenuItem MenuSetData{.caption = "Set data", .enabled = false};
    MenuItem MenuReDo{.caption = "ReDo"};
    MenuItem MenuHelp{.caption = "Help"};

private:
    TypedFields::Fields typedFields() const;
    WeatherData& weather() { return context_.model.Weather; }
    void takeCity();
    void takeMonth();
    void showTabulatedDay();
    void choiceChanged();
    void showSummary(double Tdp);
    void showDeviations();
    void blankSummary();

    ScreenContext context_;
    int city_ = 0;
    int month_ = 0;
    // The record as last accepted (at opening or by "Set data"), and whether the user has
    // changed it since: closing asks, then puts it back rather than leave half-made weather in
    // force.
    WeatherData accepted_;
    bool changedSinceAccepted_ = false;
    TypedFields typed_;  // the deviations and humidity as last set or shown on opening
    // A new city or month waits for its calculation.
    bool needsCalculation_ = false;
};

}  // namespace tarrow::screens

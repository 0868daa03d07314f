/*
 * Drives the variable outdoor weather screen. Choosing a city or month stores the name in the
 * weather record, moves the 1-based table index and fills OATmax and OATrange from the climate
 * table. CalcVariableWeather then has the model fill the record's quarter-hour profiles, and the
 * screen copies them into the summary labels and the graph curves. setData sets WeatherMode to 2.
 * Until then, close can put back accepted_, the copy of the record taken at opening or at the last
 * set. The enabled flags of RefreshCmd, MenuSetData, GraphCmd and MenuReDo decide which commands
 * act.
 */
#include "app/screens/weather/variable_weather_screen.h"

#include <optional>

#include "app/screens/help/help_screen.h"
#include "model/state/number_text.h"
#include "model/weather/variable_weather.h"

namespace tarrow::screens {
namespace {

// Labels the annual table's columns in order, with element 0 for January.
constexpr std::array<const char*, kMonthCount> kMonthAbbreviations = {
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Profile points of the summary's hours 0, 2, .., 22: eight quarter hours apart.
constexpr std::size_t kPointsPerSummaryRow = 8;

std::string floorText(double x, int decimals) {
    return formatNumber(floorTo(x, decimals));
}

// A deviation field clamped to the accepted range, the corrected text written back.
void clampDeviation(TextBox& field) {
    // A value beyond the bound in either direction becomes that bound, and the field's text is
    // rewritten with it.
    if (field.value() > kMaxWeatherDeviation) {
        field.setNumber(kMaxWeatherDeviation);
    } else if (field.value() < -kMaxWeatherDeviation) {
        field.setNumber(-kMaxWeatherDeviation);
    }
}

}  // namespace

// The lists hold the table's names in table order. The hour labels read 0, 2, .., 22, matching the
// summary rows.
VariableWeatherScreen::VariableWeatherScreen(ScreenContext context) : context_(context) {
    LocalCombo.items.assign(ClimateCities.begin(), ClimateCities.end());
    LocalCombo.visible = false;
    MonthCombo.items.assign(MonthNames.begin(), MonthNames.end());
    MonthCombo.visible = false;
    for (std::size_t row = 0; row < kSummaryHours; ++row)
        HourLab[row].caption = std::to_string(2 * row);
    for (std::size_t m = 0; m < kMonthCount; ++m)
        AnnualMonthLab[m].caption = kMonthAbbreviations[m];
}

void VariableWeatherScreen::open(ScreenId opener, bool visible) {
    context_.navigator.open(ScreenId::VariableWeather, opener, visible);
    WeatherData& w = weather();
    // Set data and the graph wait for a calculation made during this visit.
    GraphCmd.enabled = false;
    MenuSetData.enabled = false;

    MonthCombo.text = w.WeatherMonth;
    LocalCombo.text = w.WeatherCity;
    // A deviation never set keeps the field's 0.
    if (!w.OATmaxDev.isEmpty())
        OATmaxDevTxt.setNumber(w.OATmaxDev);
    if (!w.OATminDev.isEmpty())
        OATminDevTxt.setNumber(w.OATminDev);
    // The screen lives for one visit only, so its indexes come from the chosen names.
    city_ = cityIndexOf(w.WeatherCity);
    month_ = monthIndexOf(w.WeatherMonth);
    // Recomputing the record's variable weather must keep its humidity, not the field's 50.
    if ((w.WeatherLoaded == 2 || w.WeatherMode == 2) && !w.OATrh.isEmpty())
        RHTxt.setNumber(100 * w.OATrh);

    // A fresh load is recomputed once here. The WeatherMode 2 check below can run the calculation
    // a second time on the same inputs.
    if (w.WeatherLoaded > 0) {
        // Names that are not in the table cannot be recomputed; the loaded values then stay.
        if (lookUpClimate(city_, month_))
            showTabulatedDay();
        CalcVariableWeather();
        w.WeatherLoaded = 0;
    }
    RefreshCmd.enabled = true;
    if (w.WeatherMode == 2)
        CalcVariableWeather();

    // Copied after any recomputation, so abandoning later changes at close returns to the weather
    // as opened.
    accepted_ = w;
    changedSinceAccepted_ = false;
    typed_.remember(typedFields());
}

TypedFields::Fields VariableWeatherScreen::typedFields() const {
    return {&OATmaxDevTxt, &OATminDevTxt, &RHTxt};
}

void VariableWeatherScreen::clickLocation() {
    LocalCombo.visible = true;
    MonthCombo.visible = false;
}

void VariableWeatherScreen::clickMonth() {
    MonthCombo.visible = true;
    LocalCombo.visible = false;
}

void VariableWeatherScreen::leaveCityList() {
    const bool changed = LocalCombo.text != weather().WeatherCity;
    weather().WeatherCity = LocalCombo.text;
    // Only a name found in the table moves the index. An unknown name keeps the earlier index,
    // while WeatherCity still takes the typed text.
    if (const int index = cityIndexOf(LocalCombo.text); index > 0)
        city_ = index;
    showTabulatedDay();
    // Leaving the list always counts as a change for close, but only a different name asks for a
    // new calculation.
    changedSinceAccepted_ = true;
    if (changed)
        choiceChanged();
}

void VariableWeatherScreen::leaveMonthList() {
    const bool changed = MonthCombo.text != weather().WeatherMonth;
    weather().WeatherMonth = MonthCombo.text;
    if (const int index = monthIndexOf(MonthCombo.text); index > 0)
        month_ = index;
    showTabulatedDay();
    changedSinceAccepted_ = true;
    if (changed)
        choiceChanged();
}

// Sets the list text first because leaveCityList reads it.
void VariableWeatherScreen::chooseCity(const std::string& name) {
    LocalCombo.text = name;
    leaveCityList();
}

void VariableWeatherScreen::chooseMonth(const std::string& name) {
    MonthCombo.text = name;
    leaveMonthList();
}

void VariableWeatherScreen::showTabulatedDay() {
    WeatherData& w = weather();
    // For example, a month with max 30 and min 18 stores OATmax 30 and OATrange 12.
    if (const auto climate = lookUpClimate(city_, month_)) {
        w.OATmax = climate->max;
        w.OATrange = climate->max - climate->min;
    } else {
        // Until both are chosen the table has no value to give.
        w.OATmax.clear();
        w.OATrange.clear();
    }
}

// The record now mixes the new choice with the last calculation's day: it must be calculated
// again before it can be set.
void VariableWeatherScreen::choiceChanged() {
    MenuSetData.enabled = false;
    RefreshCmd.enabled = true;
    needsCalculation_ = true;
}

void VariableWeatherScreen::calculate() {
    // Ignored while disabled, which is from a calculation until a new choice, a ReDo or the graph
    // view enables it again.
    if (!RefreshCmd.enabled)
        return;
    CalcVariableWeather();
    changedSinceAccepted_ = true;
}

void VariableWeatherScreen::CalcVariableWeather() {
    // With either list empty nothing changes: the curves, the summary and the enabled flags stay
    // as they were.
    if (LocalCombo.text.empty() || MonthCombo.text.empty())
        return;
    // A name typed into a list that matches no city or month, with none chosen before.
    if (!lookUpClimate(city_, month_))
        return;

    // Cleared first because the loops below append points.
    Graph.clearCurves();
    MenuSetData.enabled = true;
    GraphCmd.enabled = true;
    clampDeviation(OATmaxDevTxt);
    clampDeviation(OATminDevTxt);

    WeatherData& w = weather();
    // The humidity field is in percent and goes to the model as a fraction, so 50 becomes 0.5.
    const std::optional<VariableWeatherDay> day = tarrow::CalcVariableWeather(
        w, city_, month_, OATmaxDevTxt.value(), OATminDevTxt.value(), RHTxt.value() / 100);
    needsCalculation_ = false;

    // The x axis is in hours: point n sits at n/4 hours, so point 6 is at 1.5.
    for (std::size_t n = 0; n < kWeatherProfilePoints; ++n)
        Graph.dryBulb.points.push_back({static_cast<double>(n) * 0.25, w.OATdbProfile[n]});
    // The wet-bulb curve gets an extra first point at hour 0 from the day's midnight value, ahead
    // of the profile's own points.
    Graph.wetBulb.points.push_back({0, day->TwbMidnight});
    for (std::size_t n = 0; n < kWeatherProfilePoints; ++n)
        Graph.wetBulb.points.push_back({static_cast<double>(n) * 0.25, w.OATwbProfile[n]});
    showSummary(day->Tdp);
    showDeviations();

    RefreshCmd.enabled = false;
}

void VariableWeatherScreen::showSummary(double Tdp) {
    const WeatherData& w = weather();
    for (std::size_t row = 0; row < kSummaryHours; ++row) {
        // Row r reads profile point 8r, which is hour 2r: row 3 reads point 24, hour 6.
        TdbLab[row].caption = floorText(w.OATdbProfile[row * kPointsPerSummaryRow], 2);
        TwbLab[row].caption = floorText(w.OATwbProfile[row * kPointsPerSummaryRow], 2);
    }
    TdpLab.caption = floorText(Tdp, 1);
    TdbMaxLab.caption = floorText(w.OATmax, 1);
    TdbMinLab.caption = floorText(w.OATmin, 1);
    // Months run from 1 for the table and are stored at m - 1 in the 0-based label arrays.
    for (int m = 1; m <= kMonthCount; ++m) {
        const MonthlyClimate climate = *lookUpClimate(city_, m);
        AnnualMaxLab[m - 1].caption = formatNumber(climate.max);
        AnnualMinLab[m - 1].caption = formatNumber(climate.min);
    }
    // The indexes are 1-based, so the name arrays are read at index - 1.
    const std::string city(ClimateCities[city_ - 1]);
    const std::string month(MonthNames[month_ - 1]);
    CityLab.caption = city;
    MonthLab.caption = month;
    AnnualCityLab.caption = city;

    Graph.TdbMaxLab.caption = TdbMaxLab.caption;
    Graph.TdbMinLab.caption = TdbMinLab.caption;
    Graph.CityLab.caption = city;
    Graph.MonthLab.caption = month;
}

// The deviations the curves were drawn with.
void VariableWeatherScreen::showDeviations() {
    Graph.MaxDevLab.caption = formatNumber(weather().OATmaxDev);
    Graph.MinDevLab.caption = formatNumber(weather().OATminDev);
}

void VariableWeatherScreen::toggleGraph() {
    if (!GraphCmd.enabled)
        return;
    // In graph view, RefreshCmd becomes "Plot Graph" and is always enabled, and ReDo is disabled.
    if (!Graph.visible) {
        SummaryFrame.visible = false;
        Graph.visible = true;
        GraphCmd.caption = "Show Data";
        RefreshCmd.caption = "Plot Graph";
        RefreshCmd.enabled = true;
        MenuReDo.enabled = false;
    } else {
        SummaryFrame.visible = true;
        Graph.visible = false;
        GraphCmd.caption = "Show Graph";
        RefreshCmd.caption = "Calculate Data";
        // Left enabled when a new choice still waits for its calculation.
        RefreshCmd.enabled = needsCalculation_;
        MenuReDo.enabled = true;
    }
    showDeviations();
}

void VariableWeatherScreen::setData() {
    if (!MenuSetData.enabled)
        return;
    WeatherData& w = weather();
    // The names are checked as well as the flag, because a list left empty still leaves
    // MenuSetData as the last calculation set it.
    if (w.WeatherCity.empty() || w.WeatherMonth.empty())
        return;
    // Marks the variable weather in force and takes a new restore point for close.
    w.WeatherMode = 2;
    accepted_ = w;
    changedSinceAccepted_ = false;
    typed_.remember(typedFields());
}

void VariableWeatherScreen::redo() {
    if (!MenuReDo.enabled)
        return;
    GraphCmd.enabled = false;
    MenuSetData.enabled = false;
    RefreshCmd.enabled = true;
    WeatherData& w = weather();
    // With the names and WeatherMode cleared, close will ask about unselected data and will not
    // restore accepted_.
    w.WeatherCity.clear();
    w.WeatherMonth.clear();
    LocalCombo.text.clear();
    MonthCombo.text.clear();
    w.WeatherMode = 0;
    blankSummary();
    // Only the deviations return to 0; RHTxt keeps its value.
    OATmaxDevTxt.text = "0";
    OATminDevTxt.text = "0";
}

void VariableWeatherScreen::blankSummary() {
    for (std::size_t row = 0; row < kSummaryHours; ++row) {
        TdbLab[row].caption.clear();
        TwbLab[row].caption.clear();
    }
    for (std::size_t m = 0; m < kMonthCount; ++m) {
        AnnualMaxLab[m].caption.clear();
        AnnualMinLab[m].caption.clear();
    }
    for (Label* label :
         {&CityLab, &MonthLab, &TdpLab, &TdbMaxLab, &TdbMinLab, &AnnualCityLab, &Graph.TdbMaxLab,
          &Graph.TdbMinLab, &Graph.CityLab, &Graph.MonthLab, &Graph.MaxDevLab, &Graph.MinDevLab})
        label->caption.clear();
    Graph.clearCurves();
}

bool VariableWeatherScreen::close() {
    WeatherData& w = weather();
    // With no weather in force, closing leaves the record as it is once the user agrees.
    if (w.WeatherMode == 0) {
        if (context_.messages.ask("Data not selected: Do you wish to Close", Buttons::YesNo) !=
            Answer::Yes)
            return false;
    } else if (changedSinceAccepted_ || typed_.changedSince(typedFields())) {
        if (context_.messages.ask(kCloseOverTyping, Buttons::YesNo) != Answer::Yes)
            return false;
        // A choice or a calculation that was not set must not change the weather in force.
        w = accepted_;
    }
    context_.navigator.close(ScreenId::VariableWeather);
    return true;
}

void VariableWeatherScreen::help(HelpScreen& helpScreen) {
    helpScreen.open(12, ScreenId::VariableWeather);
}

}  // namespace tarrow::screens

/*
 * Drives the fixed outdoor weather screen. Opening refills the two input fields from the weather
 * record when a fixed weather is in force or has just been loaded. SetFixedWeather defaults and
 * clamps the fields, hands them to the model's SetFixedWeather and shows the returned air
 * properties. The TypedFields store is taken again after every open and every set, so close can
 * tell whether typing would be lost. WeatherMode 1 marks the fixed weather in force, and every
 * open resets WeatherLoaded to 0.
 */
#include "app/screens/weather/fixed_weather_screen.h"

#include "app/screens/help/help_screen.h"
#include "model/state/number_text.h"
#include "model/weather/fixed_weather.h"

namespace tarrow::screens {
namespace {

// Rounds down before formatting, so 12.3456 with 3 decimals shows as 12.345.
std::string floorText(double x, int decimals) {
    return formatNumber(floorTo(x, decimals));
}

// A value out of range is replaced by the nearer bound and written back to the field. Text inside
// the range is left exactly as typed.
void clampField(TextBox& field, double min, double max) {
    if (field.value() > max) {
        field.setNumber(max);
    } else if (field.value() < min) {
        field.setNumber(min);
    }
}

}  // namespace

FixedWeatherScreen::FixedWeatherScreen(ScreenContext context) : context_(context) {}

void FixedWeatherScreen::open(ScreenId opener, bool visible) {
    context_.navigator.open(ScreenId::FixedWeather, opener, visible);
    WeatherData& w = weather();
    if (w.WeatherMode == 1) {
        fillFromRecord();
        SetFixedWeather();
    }
    // A set-up just loaded with the fixed weather is shown and recomputed even when WeatherMode is
    // not yet 1.
    if (w.WeatherLoaded == 1) {
        fillFromRecord();
        showCaptions(false);
        SetFixedWeather();
        w.WeatherLoaded = 0;
    }
    // With no fixed weather in force, the captions start greyed.
    if (w.WeatherMode == 0 || w.WeatherMode == 2)
        showCaptions(false);
    w.WeatherLoaded = 0;
    if (w.WeatherMode == 1)
        SetFixedWeather();
    shown_.remember({&DryBulbTxt, &HumidityTxt});
}

void FixedWeatherScreen::fillFromRecord() {
    // An empty value shows as an empty field, which SetFixedWeather then defaults.
    const WeatherData& w = weather();
    DryBulbTxt.text = w.OATmax.isEmpty() ? std::string() : formatNumber(w.OATmax);
    // The record holds the humidity as a fraction and the field shows percent, so 0.5 is shown as
    // 50.
    HumidityTxt.text = w.OATrh.isEmpty() ? std::string() : formatNumber(100 * w.OATrh);
}

void FixedWeatherScreen::setData() {
    SetFixedWeather();
}

void FixedWeatherScreen::SetFixedWeather() {
    // An empty temperature takes 25, not the field's first 20.
    if (DryBulbTxt.isEmpty())
        DryBulbTxt.text = "25";
    if (HumidityTxt.isEmpty())
        HumidityTxt.text = "50";
    clampField(DryBulbTxt, kFixedTdbMin, kFixedTdbMax);
    clampField(HumidityTxt, kFixedRHMin, kFixedRHMax);

    // The field's percent goes back to a fraction for the model, so 50 becomes 0.5.
    const AirState air =
        tarrow::SetFixedWeather(weather(), DryBulbTxt.value(), HumidityTxt.value() / 100);

    TwbTxt.text = floorText(air.Twb, 3);
    TdpTxt.text = floorText(air.Tdp, 3);
    WTxt.text = floorText(air.W * 1000, 2);
    hAirTxt.text = floorText(air.hAir, 3);
    RhoAirTxt.text = floorText(air.RhoAir, 3);
    PwTxt.text = floorText(air.Pw, 6);
    showCaptions(true);
    // From here on, close no longer asks about unselected data, only about typing after this set.
    weather().WeatherMode = 1;
    shown_.remember({&DryBulbTxt, &HumidityTxt});
}

void FixedWeatherScreen::showCaptions(bool enabled) {
    for (Label* label :
         {&DryBulbLab, &HumidityLab, &TwbLab, &TdpLab, &WLab, &hAirLab, &RhoAirLab, &PwLab})
        label->enabled = enabled;
}

bool FixedWeatherScreen::close() {
    // Data not set are lost whatever was typed; set data lose only what was typed since.
    const std::string_view question =
        weather().WeatherMode == 0 ? "Data not selected: Do you wish to Close"
        : shown_.changedSince({&DryBulbTxt, &HumidityTxt}) ? kCloseOverTyping
                                                           : std::string_view();
    // An empty question means nothing would be lost, so the screen closes without asking. Any
    // answer but Yes keeps it open.
    if (!question.empty() && context_.messages.ask(question, Buttons::YesNo) != Answer::Yes)
        return false;
    context_.navigator.close(ScreenId::FixedWeather);
    return true;
}

void FixedWeatherScreen::help(HelpScreen& helpScreen) {
    helpScreen.open(121, ScreenId::FixedWeather);
}

}  // namespace tarrow::screens

#pragma once

#include <array>
#include <string>

#include "app/screens/controls.h"
#include "app/screens/navigator.h"
#include "app/screens/screen_context.h"
#include "app/screens/typed_fields.h"
#include "model/state/weather_data.h"

namespace tarrow::screens {

class HelpScreen;

// The fixed outdoor weather: a dry-bulb temperature and a relative humidity that hold all day.
// "Set data" puts them in force, fills every quarter hour of the weather record with them and
// shows the resulting moist-air properties.
class FixedWeatherScreen {
public:
    explicit FixedWeatherScreen(ScreenContext context);

    // Opens the screen from `opener` (the run-time screen, or unseen from the set-up file
    // loader); a fixed weather in force or just loaded is shown and recomputed.
    void open(ScreenId opener = ScreenId::Run, bool visible = true);

    // "Set data": SetFixedWeather.
    void setData();

    // "Close": asks first when no weather is in force. Returns whether the screen closed.
    bool close();

    // "Help": the outdoor weather page of the help screen.
    void help(HelpScreen& helpScreen);

    // Corrects the two fields, puts the fixed weather in force and shows its properties.
    void SetFixedWeather();

    std::string caption = "Fixed outdoor weather data";

    Label Heading{.caption = "Set fixed ambient conditions here"};
    Label Instruction{.caption =
                          "Enter required outdoor drybulb air temperature and relative humidity"};

    Label DryBulbLab{.caption = "Dry-bulb air temperature  ="};
    TextBox DryBulbTxt{.text = "20", .tooltip = "Range:-20 C to 50 C"};  // degC
    Label HumidityLab{.caption = "Relative humidity (%) ="};
    TextBox HumidityTxt{.text = "50", .tooltip = "Range: 10% to 90%"};  // percent

    // Read-only results, rounded down
    Label TwbLab{.caption = "Wet-bulb temperature  ="};
    TextBox TwbTxt = output();  // 3 decimals
    Label TdpLab{.caption = "Dew-point temperature  ="};
    TextBox TdpTxt = output();  // 3 decimals
    Label WLab{.caption = "Moisture content (g/kg) ="};
    TextBox WTxt = output();  // g/kg, 2 decimals
    Label hAirLab{.caption = "Enthalpy (kJ/kg) ="};
    TextBox hAirTxt = output();  // 3 decimals
    Label RhoAirLab{.caption = "Density (kg/m3) ="};
    TextBox RhoAirTxt = output();  // 3 decimals
    Label PwLab{.caption = "Water vapour pressure (bar) ="};
    TextBox PwTxt = output();  // 6 decimals

    MenuItem MenuClose{.caption = "Close"};
    MenuItem MenuSetData{.caption = "Set data"};
    MenuItem MenuHelp{.caption = "Help"};

private:
    static TextBox output() { return TextBox{.text = {}, .tooltip = "Autoentry"}; }
    WeatherData& weather() { return context_.model.Weather; }
    void fillFromRecord();
    // The captions of the input and output fields: greyed while no fixed weather is in force.
    void showCaptions(bool enabled);

    ScreenContext context_;
    TypedFields shown_;
};

}  // namespace tarrow::screens

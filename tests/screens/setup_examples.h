#pragma once

#include <string>

#include "app/screens/cold_store/cold_store_screen.h"
#include "app/screens/design/design_screen.h"
#include "app/screens/food/food_screen.h"
#include "app/screens/navigator.h"
#include "app/screens/recording_messages.h"
#include "app/screens/setup/setup_screen.h"
#include "app/screens/weather/fixed_weather_screen.h"
#include "app/screens/weather/variable_weather_screen.h"
#include "model/state/model_state.h"

namespace tarrow::test {

// A program session driven as a user drives it: the run-time screen open, one model state.
struct Session {
    ModelState state = freshSession();
    screens::RecordingMessages messages;
    screens::Navigator navigator;

    Session() { navigator.openTopLevel(screens::ScreenId::Run); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    screens::ScreenContext context() { return {state, messages, navigator}; }

    void variableWeather(const std::string& city, const std::string& month,
                         const std::string& maxDev = "0", const std::string& rh = "50") {
        screens::VariableWeatherScreen screen(context());
        screen.open();
        screen.chooseCity(city);
        screen.chooseMonth(month);
        screen.OATmaxDevTxt.text = maxDev;
        screen.RHTxt.text = rh;
        screen.calculate();
        screen.setData();
        screen.close();
    }

    void fixedWeather(const std::string& tdb, const std::string& rh) {
        screens::FixedWeatherScreen screen(context());
        screen.open();
        screen.DryBulbTxt.text = tdb;
        screen.HumidityTxt.text = rh;
        screen.setData();
        screen.close();
    }

    // The cold store screen's defaults; with `trackOutdoorAir` every surface follows the
    // outdoor air (two clicks from "fixed" through "variable" to "track OAT").
    void coldStore(bool trackOutdoorAir = false) {
        screens::ColdStoreScreen screen(context());
        screen.open();
        if (trackOutdoorAir)
            for (StoreSurfaceIndex s : {kWallA, kWallB, kWallC, kWallD, kCeiling}) {
                screen.clickMode(s);
                screen.clickMode(s);
            }
        screen.setData();
        screen.close();
    }

    void food() {
        screens::FoodScreen screen(context());
        screen.open();
        screen.setData();
        screen.close();
    }

    // The run settings as the run-time screen stores them from its fields before it opens the
    // set-up screen: the texts as typed, the humidity as a fraction.
    void runSettings(const std::string& startHour, const std::string& endDay,
                     const std::string& endHour, const std::string& tstore,
                     const std::string& rhPercent, const std::string& loadHour,
                     const std::string& loadMass, const std::string& loadTime,
                     const std::string& doorOpen) {
        RunSettings& r = state.Settings;
        r.StartHour = Value::typed(startHour);
        r.StartMin = Value::typed("0");
        r.EndDay = Value::typed(endDay);
        r.EndHour = Value::typed(endHour);
        r.EndMin = Value::typed("0");
        r.TstoreStart = Value::typed(tstore);
        r.RHstoreStart = leadingNumber(rhPercent) / 100;
        r.LoadDay[1] = Value::typed("0");
        r.LoadHour[1] = Value::typed(loadHour);
        r.LoadMinute[1] = Value::typed("0");
        r.LoadMass[1] = Value::typed(loadMass);
        r.LoadTime[1] = Value::typed(loadTime);
        r.DoorOpenTime[1] = Value::typed(doorOpen);
    }

    // Saves the set-up through the set-up screen; true when saved.
    bool save(const std::string& title, const std::string& comment) {
        screens::SetupScreen screen(context());
        screen.open();
        screen.showSaveFrame();
        screen.FileTitle.text = title;
        screen.CommentTxt.text = comment;
        const bool saved = screen.saveData();
        screen.close();
        return saved;
    }

    // Loads a saved title through the set-up screen; true when loaded.
    bool load(const std::string& title) {
        screens::SetupScreen screen(context());
        screen.open();
        screen.showLoadFrame();
        screen.chooseFile(title);
        const bool loaded = screen.loadData();
        screen.close();
        return loaded;
    }
};

// The Default plant at 10 kW with R404A, the default store and product, London in July, a day
// from 08:00 with 500 kg loaded at 10:00.
inline void buildDefaultSetup(Session& s) {
    s.variableWeather("London", "July");
    s.coldStore();
    s.food();
    screens::DesignScreen design(s.context());
    design.open();
    design.EvapDatTxt[0].text = "10";
    design.chooseDefault();
    design.setData();
    design.close();
    s.runSettings("8", "1", "8", "-10", "80", "10", "500", "30", "10");
}

// Fixed weather at 30 degC and 40 %, every store surface tracking it, an R134a plant with three
// staged compressors and defrost started on the air temperature difference, half a day.
inline void buildFixedR134aStagedSetup(Session& s) {
    s.fixedWeather("30", "40");
    s.coldStore(true);
    s.food();
    screens::DesignScreen design(s.context());
    design.open();
    design.EvapDatTxt[0].text = "10";
    design.chooseDefault();
    design.chooseUserDefined();
    design.clickRefrigerantItem(static_cast<int>(RefrigerantId::R134a));
    design.CondDatTxt[0].text = "30";  // air-on: the outdoor air
    design.CondDatTxt[2].text = "45";
    design.chooseCompStaged();  // staged
    design.lowerNumComps();     // 6 -> 5 -> 4 -> 3 compressors
    design.lowerNumComps();
    design.lowerNumComps();
    design.StageT2Txt.text = "-15";  // two compressors run from -15 degC
    design.StageT3Txt.text = "-10";  // three from -10 degC
    design.StageRestartTxt.text = "5";
    design.DefrostATDTxt.text = "8";
    design.DefrostTimerOnTxt.text = "20";
    design.DefrostRestartTxt.text = "10";
    design.chooseDefrostOnATD();  // defrost on the air temperature difference
    design.setData();
    design.close();
    s.runSettings("8", "0", "20", "-10", "80", "9", "300", "20", "5");
}

// An R717 plant of 15 kW with a variable-speed compressor, evaporator fan speed following the
// air-on temperature, no receiver; Manchester in August, 2 K warmer than the mean, 60 %.
inline void buildR717VariableSpeedSetup(Session& s) {
    s.variableWeather("Manchester", "August", "2", "60");
    s.coldStore();
    s.food();
    screens::DesignScreen design(s.context());
    design.open();
    design.EvapDatTxt[0].text = "15";
    design.chooseDefault();
    design.chooseUserDefined();
    design.clickRefrigerantItem(static_cast<int>(RefrigerantId::R717));
    design.chooseCompVariable();  // compressor: variable speed
    design.CompVSUpperTxt.text = "-2";
    design.CompVSLowerTxt.text = "-8";
    design.EFSpeed1Txt.text = "50";
    design.EFTemp1Txt.text = "-4";
    design.EFTempLowerTxt.text = "-10";
    design.chooseFanVariable();  // evaporator fan: variable speed
    design.chooseFanCtlAirOn();  // on the air-on temperature
    design.toggleReceiver();     // no receiver
    design.setData();
    design.close();
    s.runSettings("0", "1", "0", "-10", "80", "6", "1000", "60", "15");
}

}  // namespace tarrow::test

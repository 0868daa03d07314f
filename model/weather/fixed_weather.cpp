#include "model/weather/fixed_weather.h"

namespace tarrow {

AirState SetFixedWeather(WeatherData& weather, double t, double rh) {
    weather.WeatherMode = 1;
    weather.OATrh = rh;
    const AirState air = MoistAirState(t, rh);
    weather.OATmax = t;
    weather.OATmin = t;
    weather.OATwDesign = air.W;
    // Every quarter hour alike, so a run reads the same condition whenever it starts.
    weather.OATdbProfile.fill(t);
    weather.OATwbProfile.fill(air.Twb);
    weather.OATrhProfile.fill(rh);
    weather.OATwProfile.fill(air.W);
    weather.OAThProfile.fill(air.hAir);
    weather.OATrhoProfile.fill(air.RhoAir);
    weather.OATw = air.W;
    return air;
}

}  // namespace tarrow

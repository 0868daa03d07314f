/*
 * Moves run inputs between the run-time screen's form and the set-up file record, and takes the
 * outdoor start conditions from the weather profile. Only loading slot 1 is exchanged. Relative
 * humidity is a fraction in the record and a percentage on screen, converted both ways, and an
 * empty value stays empty.
 */
#include "model/run/run_inputs.h"

#include <cmath>

#include "model/properties/moist_air.h"
#include "model/state/number_text.h"

namespace tarrow {

RunInputs runInputsFromSettings(const RunSettings& s, const RunInputs& current) {
    RunInputs in = current;
    in.StartHour = s.StartHour;
    in.StartMin = s.StartMin;
    in.EndDay = s.EndDay;
    in.EndHour = s.EndHour;
    in.EndMin = s.EndMin;
    in.LoadDay = s.LoadDay[1];
    in.LoadHour = s.LoadHour[1];
    in.LoadMinute = s.LoadMinute[1];
    in.LoadTime = s.LoadTime[1];
    in.DoorOpenTime = s.DoorOpenTime[1];
    in.LoadMass = s.LoadMass[1];
    in.TstoreStart = s.TstoreStart;
    // Stored as typed text so the field shows the converted value as if entered.
    in.RHstoreStartPercent = s.RHstoreStart.isEmpty()
                                 ? Value()
                                 : Value::typed(formatNumber(s.RHstoreStart.number() * 100));
    return in;
}

void storeRunInputs(const RunInputs& in, RunSettings& s) {
    s.StartHour = in.StartHour;
    s.StartMin = in.StartMin;
    s.EndDay = in.EndDay;
    s.EndHour = in.EndHour;
    s.EndMin = in.EndMin;
    s.LoadDay[1] = in.LoadDay;
    s.LoadHour[1] = in.LoadHour;
    s.LoadMinute[1] = in.LoadMinute;
    s.LoadTime[1] = in.LoadTime;
    s.DoorOpenTime[1] = in.DoorOpenTime;
    s.LoadMass[1] = in.LoadMass;
    s.TstoreStart = in.TstoreStart;
    s.RHstoreStart =
        in.RHstoreStartPercent.isEmpty() ? Value() : Value(in.RHstoreStartPercent.number() / 100);
}

double startQuarterHour(double hour, double minute) {
    // nearbyint rounds halves to the even number in the default rounding mode.
    return std::nearbyint(4 * hour + std::floor(minute) / 15);
}

std::optional<double> startConditions(WeatherData& weather, const Value& startHour,
                                      const Value& startMin) {
    const double mode = weather.WeatherMode.number();
    // Weather modes 1 and 2 alone carry an outdoor profile here.
    if (startHour.isEmpty() || startMin.isEmpty() || (mode != 1 && mode != 2))
        return std::nullopt;
    const double n = startQuarterHour(startHour, startMin);
    // A start time outside the weather day has no outdoor state; the run refuses it.
    if (!(n >= 0 && n <= kLastQuarterHour))
        return std::nullopt;
    const auto i = static_cast<std::size_t>(n);
    weather.OATw = MoistAirState(weather.OATdbProfile[i], weather.OATrhProfile[i]).W;
    // Read back from the text the screen shows, so that the run starts from the shown value.
    return leadingNumber(formatNumber(floorTo(weather.OATdbProfile[i], 1)));
}

void takeStartConditions(RunInputs& inputs, WeatherData& weather) {
    // With no outdoor state, the air-on temperature becomes 0.
    inputs.TcAirOn = startConditions(weather, inputs.StartHour, inputs.StartMin).value_or(0);
}

}  // namespace tarrow

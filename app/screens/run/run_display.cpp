/*
 * Fills the run-time screen's labels from one step of the model state. showRunStep reads the run
 * state, the design's control settings and the store's continuous electric load, and writes the
 * caption of every field. The helpers below do the rounding: shown() scales a value and rounds it
 * down to the field's decimals, onOff() turns a flag into a word, and percent() turns a fraction
 * into whole percent. Total power chooses its decimals by its size.
 */
#include "app/screens/run/run_display.h"

#include <cmath>

#include "model/run/carbon.h"
#include "model/state/number_text.h"

namespace tarrow::screens {
namespace {

// A value rounded down to `decimals`, blank when it was never given.
std::string shown(const Value& value, int decimals, double scale = 1) {
    // A value that was never given leaves the field blank, so it does not show 0.
    if (value.isEmpty())
        return {};
    // The scale converts before rounding. For example, 0.4567 with scale 100 and 1 decimal gives
    // 45.67, which rounds down to 45.6.
    return formatNumber(floorTo(value.number() * scale, decimals));
}

std::string onOff(bool on) {
    return on ? "ON" : "OFF";
}

// "Total power": more decimals the smaller the power; exactly 10 keeps the text it had.
void showTotalPower(const Value& power, Label& field) {
    const double p = power.number();
    // For example, 12.345 shows "12.3", 5.678 shows "5.67" and 0.5678 shows "0.567".
    if (p > 10)
        field.caption = shown(power, 1);
    else if (p < 1)
        field.caption = shown(power, 3);
    else if (p < 10)
        field.caption = shown(power, 2);
}

// The speeds as whole percent; the 0.001 keeps 0.29 from showing as 28.
std::string percent(double fraction) {
    // For example, a speed of 0.29 that is held as 0.28999 gives 28.999 and would floor to 28.
    // With the 0.001 added it gives 29.0999, which floors to 29.
    return formatNumber(std::floor(100 * (0.001 + fraction)));
}

}  // namespace

void showRunStep(const ModelState& state, RunDisplay& d) {
    const RunState& r = state.Run;
    const ControlSettings& c = state.Design.Controls;

    d.PresentDay.caption = shown(r.ClockDay, 0);
    d.PresentHour.caption = shown(r.ClockHour, 0);
    d.PresentMin.caption = shown(r.ClockMin, 0);

    d.ProdAirTemp.caption = shown(r.ProdAirT, 1);
    d.ProdAirVelocity.caption = shown(r.ProdAirVel, 1);
    // Each product temperature shown is entry 1 of its array.
    d.ProdSurfaceTemp.caption = shown(r.TprodSurface[1], 1);
    d.ProdMeanTemp.caption = shown(r.TprodMean[1], 1);
    d.ProdCoreTemp.caption = shown(r.TprodCore[1], 1);
    // LoadingMark 1 shows only the started label and 2 shows only the completed one. Any other
    // value hides both.
    d.LoadingStarted.visible = r.LoadingMark == 1;
    d.LoadingCompleted.visible = r.LoadingMark == 2;
    // Any value other than exactly 1 shows the door as closed.
    d.DoorStatus.caption = r.DoorOpen.number() == 1 ? "DOOR OPEN" : "DOOR CLOSED";

    d.EvapHeatRate.caption = shown(r.Qevap, 1);
    d.EvapTsat.caption = shown(r.TeSat, 1);
    d.EvapPsat.caption = shown(r.PeSat, 0);
    d.EvapAirOnTemp.caption = shown(r.Tstore, 1);
    d.EvapAirOffTemp.caption = shown(r.TeAirOff, 1);
    d.EvapAirFlow.caption = shown(r.EvapAirFlo, 2);
    d.EvapAirVelocity.caption = shown(r.EvapFaceVelNow, 2);
    d.OffCoilHumidityRatio.caption = shown(r.WeAirOff, 3, 1000);
    // The blockage fraction is shown as a percent with one decimal.
    d.CoilIceBlockage.caption = shown(r.IceBlock, 1, 100);
    d.CondensateFlow.caption = shown(r.CondensFlo, 0, 1000);

    d.CompPower.caption = shown(r.CompPwr, 1);
    d.CompOverallEfficiency.caption = shown(r.CompOvEff, 2);
    d.PressureRatio.caption = shown(r.PRatio, 1);
    d.CompFlow.caption = shown(r.EvapRefFlo, 3);
    d.TevFlow.caption = shown(r.TEVRefFlo, 3);

    d.CondHeatRate.caption = shown(r.Qcond, 1);
    d.CondTsat.caption = shown(r.TcSat, 1);
    d.CondAirOnTemp.caption = shown(r.TcAirOn, 1);
    d.CondAirFlow.caption = shown(r.CondAirFlo, 1);

    d.SlhxHeatRate.caption = shown(r.Qslhx, 1);

    // The COP is blank while the compressor speed is zero or below.
    d.Cop.caption = r.CompSpd.number() > 0 ? shown(r.COP, 2) : std::string();
    d.Cosp.caption = shown(r.COSP, 2);
    // This field shows the same value, CompPwr, as CompPower above.
    d.CompMotorPower.caption = shown(r.CompPwr, 1);
    d.EvapFanPower.caption = shown(r.EvapFanPwr, 1);
    d.CondFanPower.caption = shown(r.CondFanPwr, 1);
    d.DefrostPower.caption = shown(r.DefrostPwr, 0);
    // The sum is rounded down to 3 decimals directly. It is never blank the way shown() would
    // leave it.
    d.StorePower.caption =
        formatNumber(floorTo(state.Store.ElecLoadCont.number() + r.StoreElecLoad, 3));
    showTotalPower(r.TotPwr, d.TotalPower);
    d.TotalEnergy.caption = shown(r.kWhrs, 2);
    const ShownCarbon carbon = shownCarbon(r.Carbon);
    d.Carbon.caption = formatNumber(std::floor(carbon.amount));
    // The unit in the caption follows whether shownCarbon scaled the amount to millions.
    d.CarbonCaption.caption = carbon.millions ? "UK Carbon (kg x10^6)" : "UK Carbon (kg)";

    const bool running = r.CompRunning.number() == 1;
    d.Refrigerator.caption = running ? "RUNNING" : "STANDBY";
    d.Compressor.caption = onOff(running);
    // When the compressor is not running this field shows "0", whatever StagesOn holds.
    d.CompressorsRunning.caption = running ? shown(r.StagesOn, 0) : "0";
    d.CondenserFan.caption = onOff(r.CondFanOn.number() == 1);
    d.EvaporatorFan.caption = onOff(r.EvapFanSpd.number() > 0);
    d.DefrostCycle.caption = onOff(r.DefrostOn.number() == 1);
    // The heater shows ON only when the defrost power equals the heater rating exactly.
    d.DefrostHeater.caption = onOff(r.DefrostPwr.number() == c.DefrostHeaterKW.number());
    const double countdown = c.DefrostIntervalMin.number() - r.DefrostClock;
    // For example, an interval of 360 and a clock of 100.5 leave 259.5, which shows "259". Once
    // the clock reaches the interval the field shows 0.
    d.DefrostCountdown.caption = formatNumber(countdown > 0 ? std::floor(countdown) : 0);

    d.StoreTemp.caption = shown(r.Tstore, 1);
    d.StoreRH.caption = shown(r.RHstore, 1, 100);
    d.StoreHumidityRatio.caption = shown(r.Wstore, 3, 1000);
    d.TotalHeatGain.caption = shown(r.GainTotal, 1);
    d.ProductHeatRate.caption = shown(r.GainProduct, 3);

    d.OutdoorTemp.caption = shown(r.OATdb, 1);
    d.OutdoorRH.caption = shown(r.OATrhNow, 1, 100);

    const double designSpeed = state.Design.CompSpeedRpm.number();
    d.CondFanSpeed.caption = percent(r.CondFanSpd.number());
    d.EvapFanSpeed.caption = percent(r.EvapFanSpd.number());
    // The compressor speed is shown as a share of the design speed, so 1450 of 2900 shows "50". A
    // design speed of zero shows 0 instead of dividing by zero.
    d.CompSpeed.caption = percent(designSpeed != 0 ? r.CompSpd.number() / designSpeed : 0);

    d.DataCounter.caption = shown(r.RecCount, 0);
}

}  // namespace tarrow::screens

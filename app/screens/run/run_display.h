#pragma once

#include "app/screens/controls.h"
#include "model/state/model_state.h"

namespace tarrow::screens {

// The live display of the run-time screen: every value a step shows, as the text of its field,
// grouped as on the screen. Values are rounded down to the decimals each field shows; a value
// never given shows blank.
struct RunDisplay {
    // "Run-time data "
    Label PresentDay, PresentHour, PresentMin;

    // "Product data"
    Label ProdAirTemp, ProdAirVelocity;
    Label ProdSurfaceTemp, ProdMeanTemp, ProdCoreTemp;
    Label LoadingStarted{.caption = "Loading started", .visible = false};
    Label LoadingCompleted{.caption = "Loading completed", .visible = false};
    Label DoorStatus;

    // "Refrigerator evaporator data"
    Label EvapHeatRate, EvapTsat, EvapPsat, EvapAirOnTemp, EvapAirOffTemp;
    Label EvapAirFlow, EvapAirVelocity, OffCoilHumidityRatio, CoilIceBlockage, CondensateFlow;

    // "Compressor Data"
    Label CompPower, CompOverallEfficiency, PressureRatio, CompFlow, TevFlow;

    // "Condenser data"
    Label CondHeatRate, CondTsat, CondAirOnTemp, CondAirFlow;

    // "SLHX data"
    Label SlhxHeatRate;

    // "System performance"
    Label Cop, Cosp, CompMotorPower, EvapFanPower, CondFanPower, DefrostPower, StorePower;
    Label TotalPower, TotalEnergy, Carbon;
    Label CarbonCaption{.caption = "UK Carbon (kg)"};

    // "Refrigerator state"
    Label Refrigerator, Compressor, CompressorsRunning, CondenserFan, EvaporatorFan;
    Label DefrostCycle, DefrostHeater, DefrostCountdown;

    // "Cold store run-time data"
    Label StoreTemp, StoreRH, StoreHumidityRatio, TotalHeatGain, ProductHeatRate;

    // "Outdoor conditions"
    Label OutdoorTemp, OutdoorRH;

    // "Interactive controls"
    Label CondFanSpeed, EvapFanSpeed, CompSpeed;

    // "Data recorder controls"
    Label DataCounter;

    bool operator==(const RunDisplay&) const = default;
};

// The display of one step.
void showRunStep(const ModelState& state, RunDisplay& display);

}  // namespace tarrow::screens

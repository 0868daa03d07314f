#pragma once

#include <array>

#include "app/screens/design/design_screen.h"

// The fields of the control settings (thermostat and delays, evaporator fan schedule, compressor
// control, defrost), one row each: its field and caption label on the design screen, the
// caption, tooltip and opening text, the setting it holds and the control options it serves.
// The screen captions, reads, shows and clears them by looping over these rows; adding a
// control setting means adding its row (and its line in the set-up file's table).
namespace tarrow::screens::control_tables {

// The control options a field serves; a field may serve several.
enum ControlUse : unsigned {
    kThermostat = 1u << 0,     // set-points and delays: read and shown whatever the options
    kFanVariable = 1u << 1,    // evaporator fan, variable speed
    kFanFractional = 1u << 2,  // evaporator fan, fractional schedule
    kCompVariable = 1u << 3,   // compressor, variable speed
    kCompStaged = 1u << 4,     // compressors staged: the restart delay
    kStageSetPoint = 1u << 5,  // compressors staged: one set-point per compressor after the first
    kDefrostTimed = 1u << 6,   // defrost option 1, timed
    kDefrostOnATD = 1u << 7,   // defrost option 2, on the approach temperature difference
};

struct ControlField {
    TextBox DesignScreen::*field;
    Label DesignScreen::*label;  // its caption label; nullptr where a row or column heads it
    const char* caption;         // nullptr with no label of its own
    const char* tooltip;         // nullptr: none
    const char* opening;         // the text the screen opens with; nullptr: empty
    Value ControlSettings::*setting;
    unsigned use;
};

using S = DesignScreen;
using C = ControlSettings;

inline const std::array<ControlField, 27> kControlFields{{
    {&S::ThermoUpperTxt, &S::ThermoUpperLabel, "Upper set-point temperature (degC)",
     "Must be greater than lower set-point value + 4 degC", nullptr, &C::ThermoUpper, kThermostat},
    {&S::ThermoLowerTxt, &S::ThermoLowerLabel, "Lower set-point temperature (degC)",
     "Must be less than upper set-point value - 4 degC", nullptr, &C::ThermoLower, kThermostat},
    {&S::CondFanDelayTxt, &S::CondFanDelayLabel, "Cond fan shut-down/startup delay (sec)", nullptr,
     nullptr, &C::CondFanDelayS, kThermostat},
    {&S::CompDelayTxt, &S::CompDelayLabel, "Comp shut-down/startup delay (min)", nullptr, nullptr,
     &C::CompDelayMin, kThermostat},
    {&S::EvapFanDelayTxt, &S::EvapFanDelayLabel, "Evaporator fan start delay (sec)", nullptr,
     nullptr, &C::EvapFanStartDelayS, kThermostat},

    {&S::EFSpeed1Txt, nullptr, nullptr, nullptr, "80", &C::EFSpeed1, kFanVariable | kFanFractional},
    {&S::EFSpeed2Txt, nullptr, nullptr, nullptr, "70", &C::EFSpeed2, kFanFractional},
    {&S::EFSpeed3Txt, nullptr, nullptr, nullptr, "60", &C::EFSpeed3, kFanFractional},
    {&S::EFTemp1Txt, nullptr, nullptr, nullptr, "30", &C::EFTemp1, kFanVariable | kFanFractional},
    {&S::EFTemp2Txt, nullptr, nullptr, nullptr, "25", &C::EFTemp2, kFanFractional},
    {&S::EFTemp3Txt, nullptr, nullptr, nullptr, "20", &C::EFTemp3, kFanFractional},
    {&S::EFTempLowerTxt, nullptr, nullptr, nullptr, "20", &C::EFTempLower,
     kFanVariable | kFanFractional},

    {&S::CompVSUpperTxt, &S::CompUpperLabel, "Upper set-point (degC)", nullptr, "0",
     &C::CompVSUpper, kCompVariable},
    {&S::CompVSLowerTxt, &S::CompLowerLabel, "Lower set-point (degC)", nullptr, "-10",
     &C::CompVSLower, kCompVariable},
    {&S::StageRestartTxt, &S::RestartLabel, "ON/OFF restart delay timer setting (min) =",
     "To prevent rapid on/off oscillations in compressor switching: Default = 3 min", "3",
     &C::StageRestartMin, kCompStaged},
    {&S::StageT2Txt, nullptr, nullptr, nullptr, "-15", &C::StageT2, kStageSetPoint},
    {&S::StageT3Txt, nullptr, nullptr, "T3 > T2", "-10", &C::StageT3, kStageSetPoint},
    {&S::StageT4Txt, nullptr, nullptr, "T4 > T3", "-5", &C::StageT4, kStageSetPoint},
    {&S::StageT5Txt, nullptr, nullptr, "T5 > T4", "0", &C::StageT5, kStageSetPoint},
    {&S::StageT6Txt, nullptr, nullptr, "T6 > T5", "10", &C::StageT6, kStageSetPoint},

    {&S::DefrostHeaterTxt, &S::DefrostHeaterLabel, "Defrost heater power (kW)", nullptr, nullptr,
     &C::DefrostHeaterKW, kDefrostTimed | kDefrostOnATD},
    {&S::DefrostFanTxt, &S::DefrostFanLabel,
     "Fan speed during defrost cycle as percent of max speed (%)", "Range 50 to 100%", nullptr,
     &C::DefrostFanPct, kDefrostTimed | kDefrostOnATD},
    {&S::DefrostIntervalTxt, &S::DefrostIntervalLabel, "Timed to come on every ", nullptr, nullptr,
     &C::DefrostIntervalMin, kDefrostTimed},
    {&S::DefrostDurationTxt, &S::DefrostDurationLabel, "For              mins", nullptr, nullptr,
     &C::DefrostDurationMin, kDefrostTimed},
    {&S::DefrostATDTxt, &S::DefrostATDLabel, "Initiation ATD (degC)",
     "Approach Temperature Difference: Default = 8 degC", nullptr, &C::DefrostATD, kDefrostOnATD},
    {&S::DefrostTimerOnTxt, &S::DefrostTimerOnLabel, "Defrost timer 'on' setting (mins)",
     "Must be greater than 5 minutes", nullptr, &C::DefrostTimerOnMin, kDefrostOnATD},
    {&S::DefrostRestartTxt, &S::DefrostRestartLabel, "Restart delay timer setting (mins)",
     "Must be greater than 3 minutes", nullptr, &C::DefrostRestartMin, kDefrostOnATD},
}};

}  // namespace tarrow::screens::control_tables

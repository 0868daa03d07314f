/*
 * Text constants that the design screen writes onto its labels and buttons, and for the receiver
 * answer also reads back to recover a setting. They are grouped by the control they belong to.
 * Several states have two captions, one written after a click and one when the screen opens or
 * closes; these differ only in spacing, capitals or wording. The per-mode arrays leave index 0
 * empty so that a 1-based mode number indexes them directly.
 */
#pragma once

// The captions that the design screen's option buttons and labels change between.
namespace tarrow::screens::design_captions {

// Thermostat
inline constexpr const char* ThermostatOn = "Thermostat ON  click to turn OFF";
inline constexpr const char* ThermostatOff = "Thermostat OFF click to turn ON";
// The sensor captions after a click, by ThermoMode 1, 2, 3 ...
inline constexpr const char* SensorClicked[4] = {
    "",
    "Thermostat set on evaporator     saturation temperature         click to change",
    "Thermostat set on evaporator               air-off temperature             click to change",
    "Thermostat set on evaporator                air-on temperature             click to change",
};
// ... and as the screen's opening shows them.
inline constexpr const char* SensorOpened[4] = {
    "",
    "Thermostat set on evaporator          saturation temperature          click to change",
    "Thermostat set on evaporator                air-off temperature          click to change",
    "Thermostat set on evaporator                air-on temperature          click to change",
};
inline constexpr const char* FanOnWhenThermoOff =
    "Evaporator fan ON when compressor is switched OFF by thermostat - click to change";
inline constexpr const char* FanOffWhenThermoOff =
    "Evaporator fan OFF when compressor is switched OFF by thermostat - click to change";

// Evaporator fan speed control
inline constexpr const char* FanManual = "Manual control selected";
inline constexpr const char* FanVariable = "Automatic linear control selected";
inline constexpr const char* FanFractional = "Fractional control selected";
// Same layout as the sensor arrays: a mode of 0 picks the empty caption, and modes 1 to 3 pick a
// control temperature.
inline constexpr const char* FanCtlTemp[4] = {
    "",
    "as a function of product surface temperature",
    "as a function of air-off temperature",
    "as a function of air-on temperature",
};
inline constexpr const char* VariableSpeedRow = "Minimum percent speed";
inline constexpr const char* VariableUpperRow = "Upper range temp. (degC)";
inline constexpr const char* VariableLowerRow = "Lower range temp. (degC)";
inline constexpr const char* VariableHeading = "Control schedule:";
inline constexpr const char* FractionalSpeedRow = "Control fan speed (%)";
// commitForClose puts this on FanSpeedRowLabel when it commits fractional fan control, in place of
// FractionalSpeedRow.
inline constexpr const char* FractionalSpeedRowOnClose = "Control fan speed %";
inline constexpr const char* FractionalUpperRow = "Upper set-point temp.(degC)";
inline constexpr const char* FractionalLowerRow = "Lower set-point temp.(degC)";
inline constexpr const char* FractionalHeading =
    " Control schedules:                     1      2     3   ";
// commitForClose passes this to showFanFractional; its column spacing differs from
// FractionalHeading, so the two are not interchangeable where a caption is compared.
inline constexpr const char* FractionalHeadingOnClose =
    " Control schedules:                       1         2        3     ";

// Compressor control
inline constexpr const char* CompManual = "Manual speed control set";
inline constexpr const char* CompVariable = "Automatic variable speed control set";
inline constexpr const char* CompStaged = "Staged compressors set";

// Expansion valve equalisation
inline constexpr const char* ExternalEq = "External equalization assumed - Click to change";
inline constexpr const char* InternalEq = "Internal equalization assumed - Click to change";
// The variant with a leading space, for the screen's opening.
inline constexpr const char* InternalEqOpened = " Internal equalization assumed - Click to change";

// Defrost option buttons: after a click, at the screen's opening, and in the Default data set
inline constexpr const char* OptionSet = "set";
inline constexpr const char* OptionSelect = "click to select";
inline constexpr const char* OptionSetOpened = "Set";
inline constexpr const char* OptionSelectOpened = "Click to select";
// The defrost option caption for the Default data set, distinct from both the clicked and the
// opening variants.
inline constexpr const char* OptionDefaultSet = "default set";

// Data source menu
inline constexpr const char* Default = "Default";
inline constexpr const char* DefaultSet = "Default set";
inline constexpr const char* UserDefined = "User defined";
// The "Set" variants of the data-source and catalogue captions mark which source or catalogue is
// in use.
inline constexpr const char* UserDefinedSet = "User defined set";

// Catalogue menu
inline constexpr const char* Compressor = "Compressor";
inline constexpr const char* CompressorSet = "Compressor cat-data set";
inline constexpr const char* Evaporator = "Evaporator";
inline constexpr const char* EvaporatorSet = "Evaporator cat-data set";
inline constexpr const char* Condenser = "Condenser";
inline constexpr const char* CondenserSet = "Condenser cat-data set";

// Receiver
inline constexpr const char* Yes = "YES";
// commitForClose and commitControlSettings set ReceiverFitted only when the receiver caption
// equals one of these exact strings; any other caption leaves the stored value unchanged.
inline constexpr const char* No = "NO";

}  // namespace tarrow::screens::design_captions

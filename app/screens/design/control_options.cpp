// The control and defrost options of the design screen: the thermostat with its delays, the
// evaporator fan speed control, the compressor capacity control, the expansion valve settings,
// the receiver answer and the defrost option. A mode button stores its mode at the click; the
// values typed into the fields reach DesignData when the design point is calculated or the
// screen is closed.

#include <algorithm>

#include "app/screens/design/control_fields.h"
#include "app/screens/design/design_captions.h"
#include "app/screens/design/design_fields.h"
#include "app/screens/design/design_screen.h"

namespace tarrow::screens {

using namespace design_fields;
namespace caption = design_captions;

namespace {

// A button reacts only while it is both enabled and visible; each click handler returns early
// otherwise, leaving settings and captions as they were.
bool clickable(const Button& button) {
    return button.enabled && button.visible;
}

}  // namespace

// The five staged set-point fields run in order T2 to T6, and index i matches StageColumnLabel[i].
std::array<TextBox*, 5> DesignScreen::stageFields() {
    return {&StageT2Txt, &StageT3Txt, &StageT4Txt, &StageT5Txt, &StageT6Txt};
}

// ---------------------------------------------------------------------------------------------
// Thermostat

void DesignScreen::showThermostat(bool on, const std::string& sensorCaption) {
    ThermoOnOffCmd.caption = on ? caption::ThermostatOn : caption::ThermostatOff;
    ThermoSensorCmd.enabled = on;
    if (on)
        ThermoSensorCmd.caption = sensorCaption;
    // The kThermostat rows' fields and caption labels are enabled or greyed out together with the
    // thermostat; with it off, the sensor button only loses its enabled flag and keeps its last
    // caption.
    enableControlFields(control_tables::kThermostat, on);
    FanWhenThermoOffCmd.enabled = on;
}

void DesignScreen::toggleThermostat() {
    if (!clickable(ThermoOnOffCmd))
        return;
    ControlSettings& c = controls();
    // Any non-zero mode counts as on, including a number loaded from a file outside 1 to 3.
    if (c.ThermoMode.number() != 0) {
        c.ThermoMode = 0;
        showThermostat(false, {});
    } else {
        // Switching the thermostat back on always senses the air-on temperature.
        c.ThermoMode = 3;
        showThermostat(true, caption::SensorClicked[3]);
    }
}

void DesignScreen::cycleThermoSensor() {
    if (!clickable(ThermoSensorCmd))
        return;
    ControlSettings& c = controls();
    // Compared before conversion: a mode loaded from a file can be any number.
    const double mode = c.ThermoMode.number();
    // Modes cycle 1, 2, 3, 1. A mode of 2.5 becomes 3, while 3, 0 or anything outside [1, 3)
    // restarts at 1.
    const int next = mode >= 1 && mode < 3 ? static_cast<int>(mode) + 1 : 1;
    c.ThermoMode = next;
    ThermoSensorCmd.caption = caption::SensorClicked[next];
    // Sensing the saturation temperature needs a narrower band around a colder point.
    ThermoUpperTxt.text = next == 1 ? "-8" : "-6";
    // Only the field texts change here; ThermoUpper and ThermoLower keep their values until the
    // thermostat fields are read.
    ThermoLowerTxt.text = next == 1 ? "-12" : "-14";
}

void DesignScreen::toggleFanWhenThermoOff() {
    if (!clickable(FanWhenThermoOffCmd))
        return;
    ControlSettings& c = controls();
    // Only exactly 1 counts as on; 0 or any other loaded value switches the fan to on.
    if (c.EvapFanWhenThermoOff.number() == 1) {
        c.EvapFanWhenThermoOff = 0;
        FanWhenThermoOffCmd.caption = caption::FanOffWhenThermoOff;
    } else {
        c.EvapFanWhenThermoOff = 1;
        FanWhenThermoOffCmd.caption = caption::FanOnWhenThermoOff;
    }
}

void DesignScreen::setThermostatDefaults() {
    // Both the fields and the settings get the same defaults, so they agree without a later read.
    ControlSettings& c = controls();
    c.ThermoMode = 3;
    showThermostat(true, caption::SensorClicked[3]);
    ThermoUpperTxt.text = "-6";
    ThermoLowerTxt.text = "-14";
    CompDelayTxt.text = "6";
    CondFanDelayTxt.text = "10";
    EvapFanDelayTxt.text = "10";
    c.ThermoUpper = -6;
    c.ThermoLower = -14;
    c.CompDelayMin = 6;
    c.CondFanDelayS = 10;
    c.EvapFanStartDelayS = 10;
    c.EvapFanWhenThermoOff = 1;
    FanWhenThermoOffCmd.caption = caption::FanOnWhenThermoOff;
}

// ---------------------------------------------------------------------------------------------
// Evaporator fan speed

void DesignScreen::showFanManual() {
    FanModeLabel.caption = caption::FanManual;
    // Manual control hides the whole schedule, including the three control-temperature buttons.
    for (Label* label : {&FanScheduleLabel, &FanCtlTempValueLabel, &FanCtlTempLabel,
                         &FanSpeedRowLabel, &FanUpperRowLabel, &FanLowerRowLabel})
        label->visible = false;
    for (TextBox* field : {&EFSpeed1Txt, &EFSpeed2Txt, &EFSpeed3Txt, &EFTemp1Txt, &EFTemp2Txt,
                           &EFTemp3Txt, &EFTempLowerTxt})
        field->visible = false;
    for (Button* button : {&FanCtlProductCmd, &FanCtlAirOffCmd, &FanCtlAirOnCmd})
        button->visible = false;
}

void DesignScreen::showFanVariable() {
    FanModeLabel.caption = caption::FanVariable;
    FanScheduleLabel.caption = caption::VariableHeading;
    FanSpeedRowLabel.caption = caption::VariableSpeedRow;
    FanUpperRowLabel.caption = caption::VariableUpperRow;
    FanLowerRowLabel.caption = caption::VariableLowerRow;
    for (Label* label : {&FanScheduleLabel, &FanCtlTempValueLabel, &FanCtlTempLabel,
                         &FanSpeedRowLabel, &FanUpperRowLabel, &FanLowerRowLabel})
        label->visible = true;
    // Variable speed uses one speed, the upper temperature and the lower range temperature; these
    // are exactly the kFanVariable rows.
    for (TextBox* field : {&EFSpeed1Txt, &EFTemp1Txt, &EFTempLowerTxt})
        field->visible = true;
    for (TextBox* field : {&EFSpeed2Txt, &EFSpeed3Txt, &EFTemp2Txt, &EFTemp3Txt})
        field->visible = false;
    for (Button* button : {&FanCtlProductCmd, &FanCtlAirOffCmd, &FanCtlAirOnCmd})
        button->visible = true;
}

void DesignScreen::showFanFractional(const std::string& heading) {
    FanModeLabel.caption = caption::FanFractional;
    FanScheduleLabel.caption = heading;
    FanSpeedRowLabel.caption = caption::FractionalSpeedRow;
    FanUpperRowLabel.caption = caption::FractionalUpperRow;
    FanLowerRowLabel.caption = caption::FractionalLowerRow;
    for (Label* label : {&FanScheduleLabel, &FanCtlTempValueLabel, &FanCtlTempLabel,
                         &FanSpeedRowLabel, &FanUpperRowLabel})
        label->visible = true;
    for (TextBox* field :
         {&EFSpeed1Txt, &EFSpeed2Txt, &EFSpeed3Txt, &EFTemp1Txt, &EFTemp2Txt, &EFTemp3Txt})
        field->visible = true;
    // The three schedules have no lower range temperature.
    EFTempLowerTxt.visible = false;
    FanLowerRowLabel.visible = false;
    for (Button* button : {&FanCtlProductCmd, &FanCtlAirOffCmd, &FanCtlAirOnCmd})
        button->visible = true;
}

void DesignScreen::chooseFanManual() {
    if (!clickable(FanManualCmd))
        return;
    controls().EvapFanCtl = 0;
    showFanManual();
}

void DesignScreen::chooseFanVariable() {
    if (!clickable(FanVariableCmd))
        return;
    ControlSettings& c = controls();
    c.EvapFanCtl = 1;
    showFanVariable();
    // The fields are read with normalise on, so their texts are rewritten as parsed numbers before
    // the settings take them.
    readControlFields(control_tables::kFanVariable, true);
}

void DesignScreen::chooseFanFractional() {
    if (!clickable(FanFractionalCmd))
        return;
    ControlSettings& c = controls();
    c.EvapFanCtl = 2;
    showFanFractional(caption::FractionalHeading);
    // Reading kFanFractional also takes EFTempLower, because that row serves both fan options,
    // even though the fractional schedule hides its field.
    readControlFields(control_tables::kFanFractional);
}

void DesignScreen::chooseFanCtlProduct() {
    if (!clickable(FanCtlProductCmd))
        return;
    // The three control-temperature buttons store 1, 2 and 3, each also the index of its caption
    // in caption::FanCtlTemp.
    controls().EvapFanCtlTemp = 1;
    FanCtlTempValueLabel.caption = caption::FanCtlTemp[1];
}

void DesignScreen::chooseFanCtlAirOff() {
    if (!clickable(FanCtlAirOffCmd))
        return;
    controls().EvapFanCtlTemp = 2;
    FanCtlTempValueLabel.caption = caption::FanCtlTemp[2];
}

void DesignScreen::chooseFanCtlAirOn() {
    if (!clickable(FanCtlAirOnCmd))
        return;
    controls().EvapFanCtlTemp = 3;
    FanCtlTempValueLabel.caption = caption::FanCtlTemp[3];
}

// ---------------------------------------------------------------------------------------------
// Compressor control

void DesignScreen::hideCompressorControls() {
    // Every variable and staged control is hidden, including all five stage columns, so each show
    // function starts from an empty panel.
    for (Label* label :
         {&CompCtlTempLabel, &CompScheduleLabel, &CompUpperLabel, &CompLowerLabel, &RestartLabel,
          &NumCompsValueLabel, &NumCompsLabel, &NumberRunningLabel, &StageRowLabel})
        label->visible = false;
    for (Label& label : StageColumnLabel)
        label.visible = false;
    for (TextBox* field : {&CompVSUpperTxt, &CompVSLowerTxt, &StageRestartTxt})
        field->visible = false;
    for (TextBox* field : stageFields())
        field->visible = false;
    NumCompsUpCmd.visible = false;
    NumCompsDownCmd.visible = false;
}

void DesignScreen::showCompressorVariable() {
    // Hiding first leaves only the variable-speed labels and set-point fields visible.
    hideCompressorControls();
    CompModeLabel.caption = caption::CompVariable;
    for (Label* label : {&CompCtlTempLabel, &CompScheduleLabel, &CompUpperLabel, &CompLowerLabel})
        label->visible = true;
    CompVSUpperTxt.visible = true;
    CompVSLowerTxt.visible = true;
}

void DesignScreen::showCompressorStaged() {
    hideCompressorControls();
    CompModeLabel.caption = caption::CompStaged;
    for (Label* label : {&CompCtlTempLabel, &CompScheduleLabel, &RestartLabel, &NumCompsValueLabel,
                         &NumCompsLabel, &NumberRunningLabel, &StageRowLabel})
        label->visible = true;
    StageRestartTxt.visible = true;
    NumCompsUpCmd.visible = true;
    NumCompsDownCmd.visible = true;
    // The stage columns follow the count shown in NumCompsValueLabel, so that label must already
    // hold the count when this runs.
    showStageFields(stageCountOf(NumCompsValueLabel));
}

void DesignScreen::showStageFields(int count) {
    const auto fields = stageFields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // Field i holds the set-point at which i + 2 compressors run.
        const bool shown = static_cast<int>(i) + 2 <= count;
        fields[i]->visible = shown;
        StageColumnLabel[i].visible = shown;
    }
}

void DesignScreen::chooseCompManual() {
    if (!clickable(CompManualCmd))
        return;
    ControlSettings& c = controls();
    // Manual and variable control both fix the plant at one compressor; staged control leaves
    // NumComps as it was.
    c.CompCtl = 0;
    c.NumComps = 1;
    CompModeLabel.caption = caption::CompManual;
    hideCompressorControls();
}

void DesignScreen::chooseCompVariable() {
    if (!clickable(CompVariableCmd))
        return;
    ControlSettings& c = controls();
    c.CompCtl = 1;
    c.NumComps = 1;
    showCompressorVariable();
}

void DesignScreen::chooseCompStaged() {
    if (!clickable(CompStagedCmd))
        return;
    // No count is stored here; the stage fields follow whatever NumCompsValueLabel shows.
    controls().CompCtl = 2;
    showCompressorStaged();
}

void DesignScreen::raiseNumComps() {
    if (!clickable(NumCompsUpCmd))
        return;
    // The count stays within 2 to 6, matching the five stage fields, so from 6 a raise gives 6
    // again. Only the label changes; NumComps in the settings is not set by these buttons.
    const int count = std::clamp(stageCountOf(NumCompsValueLabel) + 1, 2, 6);
    NumCompsValueLabel.caption = std::to_string(count);
    showStageFields(count);
}

void DesignScreen::lowerNumComps() {
    if (!clickable(NumCompsDownCmd))
        return;
    // Lowering from 2 stays at 2, so the T2 field always remains shown.
    const int count = std::clamp(stageCountOf(NumCompsValueLabel) - 1, 2, 6);
    NumCompsValueLabel.caption = std::to_string(count);
    showStageFields(count);
}

// ---------------------------------------------------------------------------------------------
// Expansion valve and receiver

void DesignScreen::toggleTevEqualisation() {
    if (!clickable(TevEqualisationCmd))
        return;
    ControlSettings& c = controls();
    // Any non-zero value counts as external and is switched to internal.
    if (c.TevExternalEq.number() == 0) {
        c.TevExternalEq = 1;
        TevEqualisationCmd.caption = caption::ExternalEq;
    } else {
        c.TevExternalEq = 0;
        TevEqualisationCmd.caption = caption::InternalEq;
    }
}

void DesignScreen::raiseTevCap() {
    if (!clickable(TevCapUpCmd))
        return;
    DesignData& d = design();
    // The factor moves by 0.1 per click, and the label shows the stored value.
    d.TevCapFactor = d.TevCapFactor.number() + 0.1;
    TevCapValueLabel.caption = formatNumber(d.TevCapFactor);
}

void DesignScreen::lowerTevCap() {
    if (!clickable(TevCapDownCmd))
        return;
    DesignData& d = design();
    d.TevCapFactor = d.TevCapFactor.number() - 0.1;
    TevCapValueLabel.caption = formatNumber(d.TevCapFactor);
}

void DesignScreen::raiseTevResponse() {
    if (!clickable(TevResponseUpCmd))
        return;
    DesignData& d = design();
    double response = d.TevResponse.number() + 0.5;
    // Zero as well as a negative time would give the valve an infinite rate.
    if (response <= 0)
        response = 1e-6;
    d.TevResponse = response;
    // The rate is 4.605 divided by the response time, so a response of 10.5 gives about 0.4386.
    d.TevRate = 4.605 / response;
    TevResponseValueLabel.caption = formatNumber(response);
}

void DesignScreen::lowerTevResponse() {
    if (!clickable(TevResponseDownCmd))
        return;
    DesignData& d = design();
    double response = d.TevResponse.number() - 0.5;
    // A response that reaches zero or below is stored as 1e-7, so the rate stays finite.
    if (response <= 0)
        response = 1e-7;
    d.TevResponse = response;
    // Here the rate passes through intOf at a hundred times its size and is divided back, so it
    // keeps only what intOf leaves. Raising, by contrast, stores 4.605 / response as it stands.
    d.TevRate = intOf(460.5 / response) / 100;
    TevResponseValueLabel.caption = formatNumber(response);
}

void DesignScreen::toggleReceiver() {
    // The receiver answer is a label clicked like a button, so the enabled and visible check is
    // written out here; clickable takes only a Button.
    if (!ReceiverAnswerLabel.enabled || !ReceiverAnswerLabel.visible)
        return;
    DesignData& d = design();
    // The caption, not DesignData, decides the current answer, and any caption other than Yes
    // switches to Yes.
    if (ReceiverAnswerLabel.caption == caption::Yes) {
        ReceiverAnswerLabel.caption = caption::No;
        d.ReceiverFitted = 0;
    } else {
        ReceiverAnswerLabel.caption = caption::Yes;
        d.ReceiverFitted = 1;
    }
}

// ---------------------------------------------------------------------------------------------
// Defrost

void DesignScreen::chooseDefrostTimed() {
    if (!clickable(DefrostTimedCmd))
        return;
    // Unlike the ATD choice, no field is read here; only the option and the two captions change.
    controls().DefrostOption = 1;
    DefrostTimedCmd.caption = caption::OptionSet;
    DefrostOnATDCmd.caption = caption::OptionSelect;
}

void DesignScreen::chooseDefrostOnATD() {
    if (!clickable(DefrostOnATDCmd))
        return;
    ControlSettings& c = controls();
    c.DefrostOption = 2;
    DefrostOnATDCmd.caption = caption::OptionSet;
    DefrostTimedCmd.caption = caption::OptionSelect;
    // The ATD option's three fields and the two shared heater and fan fields are taken as typed,
    // so these settings match the screen at once.
    c.DefrostATD = typedFrom(DefrostATDTxt);
    c.DefrostTimerOnMin = typedFrom(DefrostTimerOnTxt);
    c.DefrostRestartMin = typedFrom(DefrostRestartTxt);
    c.DefrostHeaterKW = typedFrom(DefrostHeaterTxt);
    c.DefrostFanPct = typedFrom(DefrostFanTxt);
}

// ---------------------------------------------------------------------------------------------
// The settings as the screen's opening shows them

void DesignScreen::showControlOptions() {
    DesignData& d = design();
    ControlSettings& c = controls();

    // Before any design point the thermostat senses the air-on temperature, unless a set-up
    // file has just been loaded: its sensor is the one to recompute with.
    if (d.DesignDone.number() != 1 && d.RecalcOnLoad.number() != 1)
        c.ThermoMode = 3;
    // Compared before conversion: a mode loaded from a file can be any number.
    const double mode = c.ThermoMode.number();
    // Modes 1, 2 and 3 choose their SensorOpened caption, and a fraction such as 2.5 is truncated
    // to 2. Zero or any other value shows the thermostat off.
    if (mode >= 1 && mode < 4)
        showThermostat(true, caption::SensorOpened[static_cast<int>(mode)]);
    else
        showThermostat(false, {});
    // Set-points and delays are shown whatever the mode, even with the thermostat off.
    showControlFields(control_tables::kThermostat);
    FanWhenThermoOffCmd.caption = c.EvapFanWhenThermoOff.number() == 1
                                      ? caption::FanOnWhenThermoOff
                                      : caption::FanOffWhenThermoOff;

    const double fan = c.EvapFanCtl.number();
    // A value of 1 shows the kFanVariable fields. The fractional branch writes the six schedule
    // fields one by one and leaves EFTempLower as it was. Any other value is manual.
    if (fan == 1) {
        showControlFields(control_tables::kFanVariable);
        showFanVariable();
    } else if (fan == 2) {
        EFSpeed1Txt.text = shown(c.EFSpeed1);
        EFSpeed2Txt.text = shown(c.EFSpeed2);
        EFSpeed3Txt.text = shown(c.EFSpeed3);
        EFTemp1Txt.text = shown(c.EFTemp1);
        EFTemp2Txt.text = shown(c.EFTemp2);
        EFTemp3Txt.text = shown(c.EFTemp3);
        showFanFractional(caption::FractionalHeading);
    } else {
        showFanManual();
        // Manual fan control resets the control temperature to 1, so its caption is still set
        // below even though the label is hidden.
        c.EvapFanCtlTemp = 1;
    }
    const double temp = c.EvapFanCtlTemp.number();
    // Only the exact values 1, 2 or 3 index a caption; any other loaded value leaves the label's
    // caption unchanged.
    if (temp == 1 || temp == 2 || temp == 3)
        FanCtlTempValueLabel.caption = caption::FanCtlTemp[static_cast<int>(temp)];

    const double comp = c.CompCtl.number();
    if (comp == 1) {
        showCompressorVariable();
        showControlFields(control_tables::kCompVariable);
    } else if (comp == 2) {
        // An empty NumComps shows six compressors. The label is set before showCompressorStaged,
        // which sizes the stage columns from it.
        NumCompsValueLabel.caption = c.NumComps.isEmpty() ? "6" : formatNumber(c.NumComps);
        showCompressorStaged();
        const Value* stages[5] = {&c.StageT2, &c.StageT3, &c.StageT4, &c.StageT5, &c.StageT6};
        const auto fields = stageFields();
        const int count = stageCountOf(NumCompsValueLabel);
        // Only running stages get their set-point written: with 4 compressors, T2 to T4 are filled
        // and T5 and T6 keep their text.
        for (int i = 0; i < 5 && i + 2 <= count; ++i)
            fields[i]->text = shown(*stages[i]);
        // kCompStaged covers only the restart delay; the set-points were written above because
        // showing kStageSetPoint would fill all five.
        showControlFields(control_tables::kCompStaged);
    } else {
        CompModeLabel.caption = caption::CompManual;
        hideCompressorControls();
    }

    // The option in force shows its settings; the other option's own fields are emptied.
    if (c.DefrostOption.number() == 2) {
        DefrostTimedCmd.caption = caption::OptionSelectOpened;
        DefrostOnATDCmd.caption = caption::OptionSetOpened;
        showControlFields(control_tables::kDefrostOnATD);
        // Only the rows served solely by the timed option are cleared (interval and duration), so
        // the shared heater and fan fields stay shown.
        clearControlFieldsServingOnly(control_tables::kDefrostTimed);
    } else {
        // Any value other than 2 is shown as the timed option.
        DefrostTimedCmd.caption = caption::OptionSetOpened;
        DefrostOnATDCmd.caption = caption::OptionSelectOpened;
        showControlFields(control_tables::kDefrostTimed);
        // This empties the initiation ATD, timer-on and restart fields, which serve the ATD option
        // alone.
        clearControlFieldsServingOnly(control_tables::kDefrostOnATD);
    }
}

}  // namespace tarrow::screens

// The control and defrost options of the design screen: the thermostat with its delays, the
// evaporator fan speed control, the compressor capacity control, the expansion valve settings,
// the receiver answer and the defrost option. A mode button stores its mode at the click; the
// values typed into the fields reach DesignData when the design point is calculated or the
// screen is closed.

#include <algorithm>

#include "app/screens/design/design_captions.h"
#include "app/screens/design/design_fields.h"
#include "app/screens/design/design_screen.h"

namespace tarrow::screens {

using namespace design_fields;
namespace caption = design_captions;

namespace {

bool clickable(const Button& button) {
    return button.enabled && button.visible;
}

// Stores a field as typed after writing it back as the number it reads as.
Value normalised(TextBox& field) {
    field.setNumber(field.value());
    return typedFrom(field);
}

}  // namespace

std::array<TextBox*, 5> DesignScreen::stageFields() {
    return {&Text25, &Text23, &Text13, &Text12, &Text10};
}

// ---------------------------------------------------------------------------------------------
// Thermostat

void DesignScreen::showThermostat(bool on, const std::string& sensorCaption) {
    Command2.caption = on ? caption::ThermostatOn : caption::ThermostatOff;
    Command1.enabled = on;
    if (on)
        Command1.caption = sensorCaption;
    for (TextBox* field : {&Text8, &Text9, &Text34, &Text35, &Text36})
        field->enabled = on;
    for (Label* label : {&ThermoUpperLabel, &ThermoLowerLabel, &CondFanDelayLabel, &CompDelayLabel,
                         &EvapFanDelayLabel})
        label->enabled = on;
    Command9.enabled = on;
}

void DesignScreen::clickCommand2() {
    if (!clickable(Command2))
        return;
    ControlSettings& c = controls();
    if (c.ThermoMode.number() != 0) {
        c.ThermoMode = 0;
        showThermostat(false, {});
    } else {
        // Switching the thermostat back on always senses the air-on temperature.
        c.ThermoMode = 3;
        showThermostat(true, caption::SensorClicked[3]);
    }
}

void DesignScreen::clickCommand1() {
    if (!clickable(Command1))
        return;
    ControlSettings& c = controls();
    // Compared before conversion: a mode loaded from a file can be any number.
    const double mode = c.ThermoMode.number();
    const int next = mode >= 1 && mode < 3 ? static_cast<int>(mode) + 1 : 1;
    c.ThermoMode = next;
    Command1.caption = caption::SensorClicked[next];
    // Sensing the saturation temperature needs a narrower band around a colder point.
    Text8.text = next == 1 ? "-8" : "-6";
    Text9.text = next == 1 ? "-12" : "-14";
}

void DesignScreen::clickCommand9() {
    if (!clickable(Command9))
        return;
    ControlSettings& c = controls();
    if (c.EvapFanWhenThermoOff.number() == 1) {
        c.EvapFanWhenThermoOff = 0;
        Command9.caption = caption::FanOffWhenThermoOff;
    } else {
        c.EvapFanWhenThermoOff = 1;
        Command9.caption = caption::FanOnWhenThermoOff;
    }
}

void DesignScreen::setThermostatDefaults() {
    ControlSettings& c = controls();
    c.ThermoMode = 3;
    showThermostat(true, caption::SensorClicked[3]);
    Text8.text = "-6";
    Text9.text = "-14";
    Text35.text = "6";
    Text34.text = "10";
    Text36.text = "10";
    c.ThermoUpper = -6;
    c.ThermoLower = -14;
    c.CompDelayMin = 6;
    c.CondFanDelayS = 10;
    c.EvapFanStartDelayS = 10;
    c.EvapFanWhenThermoOff = 1;
    Command9.caption = caption::FanOnWhenThermoOff;
}

// ---------------------------------------------------------------------------------------------
// Evaporator fan speed

void DesignScreen::showFanManual() {
    Label59.caption = caption::FanManual;
    for (Label* label : {&Label62, &Label61, &FanCtlTempLabel, &FanSpeedRowLabel, &FanUpperRowLabel,
                         &FanLowerRowLabel})
        label->visible = false;
    for (TextBox* field : {&Text27, &Text28, &Text29, &Text14, &Text22, &Text24, &Text21})
        field->visible = false;
    for (Button* button : {&Command6, &Command7, &Command13})
        button->visible = false;
}

void DesignScreen::showFanVariable() {
    Label59.caption = caption::FanVariable;
    Label62.caption = caption::VariableHeading;
    FanSpeedRowLabel.caption = caption::VariableSpeedRow;
    FanUpperRowLabel.caption = caption::VariableUpperRow;
    FanLowerRowLabel.caption = caption::VariableLowerRow;
    for (Label* label : {&Label62, &Label61, &FanCtlTempLabel, &FanSpeedRowLabel, &FanUpperRowLabel,
                         &FanLowerRowLabel})
        label->visible = true;
    for (TextBox* field : {&Text27, &Text14, &Text21})
        field->visible = true;
    for (TextBox* field : {&Text28, &Text29, &Text22, &Text24})
        field->visible = false;
    for (Button* button : {&Command6, &Command7, &Command13})
        button->visible = true;
}

void DesignScreen::showFanFractional(const std::string& heading) {
    Label59.caption = caption::FanFractional;
    Label62.caption = heading;
    FanSpeedRowLabel.caption = caption::FractionalSpeedRow;
    FanUpperRowLabel.caption = caption::FractionalUpperRow;
    FanLowerRowLabel.caption = caption::FractionalLowerRow;
    for (Label* label :
         {&Label62, &Label61, &FanCtlTempLabel, &FanSpeedRowLabel, &FanUpperRowLabel})
        label->visible = true;
    for (TextBox* field : {&Text27, &Text28, &Text29, &Text14, &Text22, &Text24})
        field->visible = true;
    // The three schedules have no lower range temperature.
    Text21.visible = false;
    FanLowerRowLabel.visible = false;
    for (Button* button : {&Command6, &Command7, &Command13})
        button->visible = true;
}

void DesignScreen::clickCommand3() {
    if (!clickable(Command3))
        return;
    controls().EvapFanCtl = 0;
    showFanManual();
}

void DesignScreen::clickCommand4() {
    if (!clickable(Command4))
        return;
    ControlSettings& c = controls();
    c.EvapFanCtl = 1;
    showFanVariable();
    c.EFSpeed1 = normalised(Text27);
    c.EFTemp1 = normalised(Text14);
    c.EFTempLower = normalised(Text21);
}

void DesignScreen::clickCommand5() {
    if (!clickable(Command5))
        return;
    ControlSettings& c = controls();
    c.EvapFanCtl = 2;
    showFanFractional(caption::FractionalHeading);
    c.EFSpeed1 = typedFrom(Text27);
    c.EFSpeed2 = typedFrom(Text28);
    c.EFSpeed3 = typedFrom(Text29);
    c.EFTemp1 = typedFrom(Text14);
    c.EFTemp2 = typedFrom(Text22);
    c.EFTemp3 = typedFrom(Text24);
    c.EFTempLower = typedFrom(Text21);
}

void DesignScreen::clickCommand6() {
    if (!clickable(Command6))
        return;
    controls().EvapFanCtlTemp = 1;
    Label61.caption = caption::FanCtlTemp[1];
}

void DesignScreen::clickCommand7() {
    if (!clickable(Command7))
        return;
    controls().EvapFanCtlTemp = 2;
    Label61.caption = caption::FanCtlTemp[2];
}

void DesignScreen::clickCommand13() {
    if (!clickable(Command13))
        return;
    controls().EvapFanCtlTemp = 3;
    Label61.caption = caption::FanCtlTemp[3];
}

// ---------------------------------------------------------------------------------------------
// Compressor control

void DesignScreen::hideCompressorControls() {
    for (Label* label : {&Label72, &CompScheduleLabel, &CompUpperLabel, &CompLowerLabel,
                         &RestartLabel, &Label71, &Label69, &NumberRunningLabel, &StageRowLabel})
        label->visible = false;
    for (Label& label : StageColumnLabel)
        label.visible = false;
    for (TextBox* field : {&Text31, &Text30, &Text32})
        field->visible = false;
    for (TextBox* field : stageFields())
        field->visible = false;
    Command19.visible = false;
    Command8.visible = false;
}

void DesignScreen::showCompressorVariable() {
    hideCompressorControls();
    Label73.caption = caption::CompVariable;
    for (Label* label : {&Label72, &CompScheduleLabel, &CompUpperLabel, &CompLowerLabel})
        label->visible = true;
    Text31.visible = true;
    Text30.visible = true;
}

void DesignScreen::showCompressorStaged() {
    hideCompressorControls();
    Label73.caption = caption::CompStaged;
    for (Label* label : {&Label72, &CompScheduleLabel, &RestartLabel, &Label71, &Label69,
                         &NumberRunningLabel, &StageRowLabel})
        label->visible = true;
    Text32.visible = true;
    Command19.visible = true;
    Command8.visible = true;
    showStageFields(stageCountOf(Label71));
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

void DesignScreen::clickCommand12() {
    if (!clickable(Command12))
        return;
    ControlSettings& c = controls();
    c.CompCtl = 0;
    c.NumComps = 1;
    Label73.caption = caption::CompManual;
    hideCompressorControls();
}

void DesignScreen::clickCommand11() {
    if (!clickable(Command11))
        return;
    ControlSettings& c = controls();
    c.CompCtl = 1;
    c.NumComps = 1;
    showCompressorVariable();
}

void DesignScreen::clickCommand10() {
    if (!clickable(Command10))
        return;
    controls().CompCtl = 2;
    showCompressorStaged();
}

void DesignScreen::clickCommand19() {
    if (!clickable(Command19))
        return;
    const int count = std::clamp(stageCountOf(Label71) + 1, 2, 6);
    Label71.caption = std::to_string(count);
    showStageFields(count);
}

void DesignScreen::clickCommand8() {
    if (!clickable(Command8))
        return;
    const int count = std::clamp(stageCountOf(Label71) - 1, 2, 6);
    Label71.caption = std::to_string(count);
    showStageFields(count);
}

// ---------------------------------------------------------------------------------------------
// Expansion valve and receiver

void DesignScreen::clickCommand21() {
    if (!clickable(Command21))
        return;
    ControlSettings& c = controls();
    if (c.TevExternalEq.number() == 0) {
        c.TevExternalEq = 1;
        Command21.caption = caption::ExternalEq;
    } else {
        c.TevExternalEq = 0;
        Command21.caption = caption::InternalEq;
    }
}

void DesignScreen::clickCommand14() {
    if (!clickable(Command14))
        return;
    DesignData& d = design();
    d.TevCapFactor = d.TevCapFactor.number() + 0.1;
    Label84.caption = formatNumber(d.TevCapFactor);
}

void DesignScreen::clickCommand17() {
    if (!clickable(Command17))
        return;
    DesignData& d = design();
    d.TevCapFactor = d.TevCapFactor.number() - 0.1;
    Label84.caption = formatNumber(d.TevCapFactor);
}

void DesignScreen::clickCommand20() {
    if (!clickable(Command20))
        return;
    DesignData& d = design();
    double response = d.TevResponse.number() + 0.5;
    // Zero as well as a negative time would give the valve an infinite rate.
    if (response <= 0)
        response = 1e-6;
    d.TevResponse = response;
    d.TevRate = 4.605 / response;
    Label20.caption = formatNumber(response);
}

void DesignScreen::clickCommand18() {
    if (!clickable(Command18))
        return;
    DesignData& d = design();
    double response = d.TevResponse.number() - 0.5;
    if (response <= 0)
        response = 1e-7;
    d.TevResponse = response;
    d.TevRate = intOf(460.5 / response) / 100;
    Label20.caption = formatNumber(response);
}

void DesignScreen::clickLabel14() {
    if (!Label14.enabled || !Label14.visible)
        return;
    DesignData& d = design();
    if (Label14.caption == caption::Yes) {
        Label14.caption = caption::No;
        d.ReceiverFitted = 0;
    } else {
        Label14.caption = caption::Yes;
        d.ReceiverFitted = 1;
    }
}

// ---------------------------------------------------------------------------------------------
// Defrost

void DesignScreen::clickCommand15() {
    if (!clickable(Command15))
        return;
    controls().DefrostOption = 1;
    Command15.caption = caption::OptionSet;
    Command16.caption = caption::OptionSelect;
}

void DesignScreen::clickCommand16() {
    if (!clickable(Command16))
        return;
    ControlSettings& c = controls();
    c.DefrostOption = 2;
    Command16.caption = caption::OptionSet;
    Command15.caption = caption::OptionSelect;
    c.DefrostATD = typedFrom(Text41);
    c.DefrostTimerOnMin = typedFrom(Text42);
    c.DefrostRestartMin = typedFrom(Text33);
    c.DefrostHeaterKW = typedFrom(Text43);
    c.DefrostFanPct = typedFrom(Text44);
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
    if (mode >= 1 && mode < 4)
        showThermostat(true, caption::SensorOpened[static_cast<int>(mode)]);
    else
        showThermostat(false, {});
    Text8.text = shown(c.ThermoUpper);
    Text9.text = shown(c.ThermoLower);
    Text34.text = shown(c.CondFanDelayS);
    Text35.text = shown(c.CompDelayMin);
    Text36.text = shown(c.EvapFanStartDelayS);
    Command9.caption = c.EvapFanWhenThermoOff.number() == 1 ? caption::FanOnWhenThermoOff
                                                            : caption::FanOffWhenThermoOff;

    const double fan = c.EvapFanCtl.number();
    if (fan == 1) {
        Text27.text = shown(c.EFSpeed1);
        Text14.text = shown(c.EFTemp1);
        Text21.text = shown(c.EFTempLower);
        showFanVariable();
    } else if (fan == 2) {
        Text27.text = shown(c.EFSpeed1);
        Text28.text = shown(c.EFSpeed2);
        Text29.text = shown(c.EFSpeed3);
        Text14.text = shown(c.EFTemp1);
        Text22.text = shown(c.EFTemp2);
        Text24.text = shown(c.EFTemp3);
        showFanFractional(caption::FractionalHeading);
    } else {
        showFanManual();
        c.EvapFanCtlTemp = 1;
    }
    const double temp = c.EvapFanCtlTemp.number();
    if (temp == 1 || temp == 2 || temp == 3)
        Label61.caption = caption::FanCtlTemp[static_cast<int>(temp)];

    const double comp = c.CompCtl.number();
    if (comp == 1) {
        showCompressorVariable();
        Text30.text = shown(c.CompVSLower);
        Text31.text = shown(c.CompVSUpper);
    } else if (comp == 2) {
        Label71.caption = c.NumComps.isEmpty() ? "6" : formatNumber(c.NumComps);
        showCompressorStaged();
        const Value* stages[5] = {&c.StageT2, &c.StageT3, &c.StageT4, &c.StageT5, &c.StageT6};
        const auto fields = stageFields();
        const int count = stageCountOf(Label71);
        for (int i = 0; i < 5 && i + 2 <= count; ++i)
            fields[i]->text = shown(*stages[i]);
        Text32.text = shown(c.StageRestartMin);
    } else {
        Label73.caption = caption::CompManual;
        hideCompressorControls();
    }

    Text43.text = shown(c.DefrostHeaterKW);
    Text44.text = shown(c.DefrostFanPct);
    if (c.DefrostOption.number() == 2) {
        Command15.caption = caption::OptionSelectOpened;
        Command16.caption = caption::OptionSetOpened;
        Text41.text = shown(c.DefrostATD);
        Text42.text = shown(c.DefrostTimerOnMin);
        Text33.text = shown(c.DefrostRestartMin);
        Text39.text.clear();
        Text40.text.clear();
    } else {
        Command15.caption = caption::OptionSetOpened;
        Command16.caption = caption::OptionSelectOpened;
        Text39.text = shown(c.DefrostIntervalMin);
        Text40.text = shown(c.DefrostDurationMin);
        Text41.text.clear();
        Text42.text.clear();
        Text33.text.clear();
    }
}

}  // namespace tarrow::screens

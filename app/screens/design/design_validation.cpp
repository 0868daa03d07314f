// "Set data": the checks of the design screen's fields, in their fixed order. A check either
// stops with a message (the user corrects the field) or puts a default into the field, says so
// and goes on; a reset stays in the field when a later check stops. Nothing reaches DesignData
// before every check has passed and the design point is calculated.

#include <algorithm>
#include <array>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/screens/design/component_fields.h"
#include "app/screens/design/design_fields.h"
#include "app/screens/design/design_screen.h"
#include "app/screens/number_fields.h"

namespace tarrow::screens {

using namespace design_fields;
using namespace design_tables;

namespace {

// The messages of the checks below. A message that says a default was set goes with a check that
// writes the default into the field and goes on; the others go with a check that stops.
constexpr const char* kPipelineMissing = "Pipeline data missing or out of range: Check data";
constexpr const char* kDefrostData = "Defrost control: Inappropriate or missing data: Check data";
constexpr const char* kDefrostFan = "Defrost fan set-back out of range: Check data";
constexpr const char* kDefrostReset = "Defrost data out of range: Default values set: Check data";
constexpr const char* kCompSpeedMissing = "Compressor speed control data missing: Check data";
constexpr const char* kCompSpeedBand =
    "Compressor speed control: Upper set-point < Lower set-point + 4 degC: Check data";
constexpr const char* kRestartDelay =
    "Compressor speed control restart delay setting missing or too short: Default value set: "
    "Check data";
constexpr const char* kStageControl =
    "Compressor stage control: Missing or inappropriate data: Check data";
constexpr const char* kEvapMissing = "Evaporator data missing: Check data";
constexpr const char* kCompMissing = "Compressor data missing: Check data";
constexpr const char* kCondMissing = "Condenser data missing: Check data";
constexpr const char* kFanControl =
    "Evaporator fan control data missing or in error: Default data added: Check data";
constexpr const char* kTimerMissing = "Timer or thermostat data missing: Check data";
constexpr const char* kThermoOrder =
    "Thermostat upper set-point <= lower set-point value: Check data";
constexpr const char* kThermoBand =
    "Thermostat upper to lower set-point difference too small: Check data";
constexpr const char* kDuty = "Check data for evaporator cooling duty";
constexpr const char* kEvapAirOn =
    "Evaporator air-on temperature less than refrigerant saturation temperature: Check data";
constexpr const char* kEvapSat = "Evaporator saturation temperature out of range: Check data";
constexpr const char* kTev = "TEV settings out of range: Default values set";
constexpr const char* kCondTemps =
    "Either condenser air-on temperature greater than saturation temperature or saturation "
    "temperature too high: Check data";
constexpr const char* kSlhx =
    "Suction line heat exchanger effectiveness out of range: Default value set";
constexpr const char* kReceiver = "Receiver not specified Yes/No: Set to 'Yes' by default";
constexpr const char* kPipelineRange = "Pipeline data out of range: Check data";

// True at the first empty field in the list; an empty list gives false.
bool anyEmpty(std::initializer_list<const TextBox*> fields) {
    for (const TextBox* field : fields)
        if (field->isEmpty())
            return true;
    return false;
}

// Bounds are inclusive: with 0 and 0.9, a value of 0.9 is inside and 0.91 is outside.
bool outside(const TextBox& field, double low, double high) {
    return field.value() < low || field.value() > high;
}

// A field the catalogue has turned into a result of the calculation: empty and green.
bool catalogueResult(const TextBox& field) {
    // Only the field's background colour is compared, so an emptied field that has not been
    // coloured does not count as a result.
    return field.back == CatalogueResultColour;
}

}  // namespace

// The stopping checks and the resetting checks are interleaved in a fixed order.
// fillSilentDefaults runs only once every line, defrost, compressor-control and component field is
// known to be present. calculateDesignPoint is reached only when no check has stopped.
bool DesignScreen::ValidateDesignInputs() {
    if (!refuseWhatIsNotANumber())
        return false;
    prepareDesignChecks();
    if (!checkLinesGiven() || !checkDefrost() || !checkCompressorControl() ||
        !checkComponentsGiven())
        return false;
    fillSilentDefaults();
    checkFanControl();
    if (!checkThermostat() || !checkEvaporator())
        return false;
    checkCompressor();
    checkValve();
    if (!checkCondenser() || !checkSuctionHeatExchanger())
        return false;
    checkReceiver();
    if (!checkLines())
        return false;
    return calculateDesignPoint();
}

// A field holding text that is not a number is refused by its name before any check reads it
// (a check would take "x" as 0). The ranges stay the checks' own, which reset or refuse.
bool DesignScreen::refuseWhatIsNotANumber() {
    // Infinite bounds mean refusalOfFields can only refuse text that is not a number, never a
    // number out of range.
    constexpr double kAny = std::numeric_limits<double>::infinity();
    std::vector<NumberField> fields;
    const auto add = [&fields](const TextBox& box, std::string name) {
        fields.push_back({&box, std::move(name), -kAny, kAny});
    };
    // Each component field is named as component plus row caption, for example "Evaporator: "
    // followed by that row's caption, so the refusal message points to the field.
    const auto addComponent = [&add](std::string_view component, auto& boxes, const auto& rows) {
        for (std::size_t i = 0; i < rows.size(); ++i)
            add(boxes[i], std::string(component) + ": " + rows[i].caption);
    };
    addComponent("Evaporator", EvapDatTxt, kEvaporatorFields);
    addComponent("Compressor", CompDatTxt, kCompressorFields);
    addComponent("Condenser", CondDatTxt, kCondenserFields);
    for (std::size_t line = 0; line < kRefLineCount; ++line)
        for (std::size_t column = 0; column < kLineColumns.size(); ++column)
            add(LineDatTxt[lineField(line, column)],
                std::string(kRefLines[line].heading) + ": " + kLineColumns[column].caption);
    const std::pair<const TextBox*, const char*> controlFields[] = {
        {&SlhxEffTxt, "Suction line heat exchanger effectiveness"},
        {&CondHiCutOutTxt, "Condenser high temperature cut-out (degC)"},
        {&EvapLoCutOutTxt, "Evaporator low temperature cut-out (degC)"},
        {&ThermoUpperTxt, "Thermostat upper set-point temperature (degC)"},
        {&ThermoLowerTxt, "Thermostat lower set-point temperature (degC)"},
        {&CondFanDelayTxt, "Condenser fan shut-down/start-up delay (s)"},
        {&CompDelayTxt, "Compressor shut-down/start-up delay (min)"},
        {&EvapFanDelayTxt, "Evaporator fan start delay (s)"},
        {&EFSpeed1Txt, "Evaporator fan speed 1 (%)"},
        {&EFSpeed2Txt, "Evaporator fan speed 2 (%)"},
        {&EFSpeed3Txt, "Evaporator fan speed 3 (%)"},
        {&EFTemp1Txt, "Evaporator fan temperature 1 (degC)"},
        {&EFTemp2Txt, "Evaporator fan temperature 2 (degC)"},
        {&EFTemp3Txt, "Evaporator fan temperature 3 (degC)"},
        {&EFTempLowerTxt, "Evaporator fan lower temperature (degC)"},
        {&CompVSUpperTxt, "Compressor speed control upper set-point (degC)"},
        {&CompVSLowerTxt, "Compressor speed control lower set-point (degC)"},
        {&StageRestartTxt, "Compressor staging restart delay (min)"},
        {&StageT2Txt, "Compressor stage 2 temperature (degC)"},
        {&StageT3Txt, "Compressor stage 3 temperature (degC)"},
        {&StageT4Txt, "Compressor stage 4 temperature (degC)"},
        {&StageT5Txt, "Compressor stage 5 temperature (degC)"},
        {&StageT6Txt, "Compressor stage 6 temperature (degC)"},
        {&DefrostHeaterTxt, "Defrost heater power (kW)"},
        {&DefrostFanTxt, "Defrost fan set-back (%)"},
        {&DefrostIntervalTxt, "Defrost interval (min)"},
        {&DefrostDurationTxt, "Defrost duration (min)"},
        {&DefrostATDTxt, "Defrost air temperature difference (K)"},
        {&DefrostTimerOnTxt, "Defrost timer on (min)"},
        {&DefrostRestartTxt, "Defrost restart (min)"},
    };
    for (const auto& [box, name] : controlFields)
        add(*box, name);
    // The refusal message is shown and the checks stop before anything is changed.
    if (const auto refusal = refusalOfFields(fields)) {
        context_.messages.show(*refusal);
        return false;
    }
    return true;
}

bool DesignScreen::stopWith(const char* message) {
    context_.messages.show(message);
    return false;
}

void DesignScreen::resetWith(TextBox& field, const char* text, const char* message) {
    field.text = text;
    if (message != nullptr)
        context_.messages.show(message);
}

// This runs before any check can stop. So even a refused "Set data" leaves the outputs blanked,
// the catalogue timers stopped, Tdis cleared and FirstPass at 1.
void DesignScreen::prepareDesignChecks() {
    DesignData& d = design();
    blankOutputs();
    // When the compressor catalogue is in use, output 2 gets the swept volume back right after the
    // blanking, scaled by 1e6 and made whole: 0.000045 gives 45.
    if (d.CompCatSet.number() == 1)
        OutPutLab[2].caption = formatNumber(intOf(d.CompSweptVol * 1e6));
    stopCatalogueTimers();
    restoreCatalogueCaptions();
    // The refrigerant is selected in the model before fillSilentDefaults and checkCondenser read
    // tcritC.
    selectRefrigerant(context_.model);
    d.Point.Tdis.clear();
    d.Point.FirstPass = 1;
}

// Only presence is checked here; negative and out-of-range line values are left to checkLines near
// the end.
bool DesignScreen::checkLinesGiven() {
    for (const TextBox& field : LineDatTxt)
        if (field.isEmpty())
            return stopWith(kPipelineMissing);
    return true;
}

// Nothing else is checked without a heater power and a fan speed.
bool DesignScreen::checkDefrost() {
    if (DefrostHeaterTxt.isEmpty() || DefrostFanTxt.isEmpty())
        return stopWith(kDefrostData);
    // The fan set-back must lie in 50 to 100 inclusive.
    if (outside(DefrostFanTxt, 50, 100))
        return stopWith(kDefrostFan);
    if (DefrostHeaterTxt.value() < 0)
        return stopWith(kDefrostData);
    // Option 2 needs the temperature difference, timer-on and restart fields. Values under their
    // minimum are overwritten and the check goes on. This branch returns without looking at the
    // interval or the duration.
    if (controls().DefrostOption.number() == 2) {
        if (anyEmpty({&DefrostATDTxt, &DefrostTimerOnTxt, &DefrostRestartTxt}))
            return stopWith(kDefrostData);
        if (DefrostATDTxt.value() < 8)
            resetWith(DefrostATDTxt, "8", kDefrostReset);
        if (DefrostTimerOnTxt.value() < 5)
            resetWith(DefrostTimerOnTxt, "5", kDefrostReset);
        if (DefrostRestartTxt.value() < 3)
            resetWith(DefrostRestartTxt, "33", kDefrostReset);
        return true;
    }
    // Under timed defrost the duration must be strictly shorter than the interval: 360 and 30
    // pass, while 30 and 30 stop.
    if (DefrostIntervalTxt.isEmpty() || DefrostDurationTxt.isEmpty() ||
        DefrostDurationTxt.value() >= DefrostIntervalTxt.value())
        return stopWith(kDefrostData);
    if (DefrostIntervalTxt.value() < 0 || DefrostDurationTxt.value() < 0)
        return stopWith(kDefrostData);
    return true;
}

bool DesignScreen::checkCompressorControl() {
    const double mode = controls().CompCtl.number();
    // Mode 1 (variable speed) needs a band of at least 4 K. With a lower set-point of -20, an
    // upper of -17 stops (-16 > -17) and an upper of -16 passes.
    if (mode == 1) {
        if (CompVSLowerTxt.isEmpty() || CompVSUpperTxt.isEmpty())
            return stopWith(kCompSpeedMissing);
        if (CompVSLowerTxt.value() + 4 > CompVSUpperTxt.value())
            return stopWith(kCompSpeedBand);
    } else if (mode == 2) {
        // An empty or too-short restart delay is set to 3 with a message, and staging goes on to
        // be checked.
        if (StageRestartTxt.isEmpty() || StageRestartTxt.value() < 3)
            resetWith(StageRestartTxt, "3", kRestartDelay);
        const int count = stageCountOf(NumCompsValueLabel);
        const auto stages = stageFields();  // T2 .. T6
        // The pairs from (Tn-1, Tn) down to (T2, T3).
        for (int upper = std::min(count, 6); upper >= 3; --upper) {
            const TextBox& high = *stages[upper - 2];
            const TextBox& low = *stages[upper - 3];
            if (high.isEmpty() || low.value() >= high.value())
                return stopWith(kStageControl);
        }
        // An empty T2 stops only when 2 compressors are set; with more, the message is shown but
        // the check passes.
        if (StageT2Txt.isEmpty()) {
            if (count == 2)
                return stopWith(kStageControl);
            context_.messages.show(kStageControl);
        }
    }
    return true;
}

bool DesignScreen::checkComponentsGiven() {
    if (anyRequiredMissing(EvapDatTxt, kEvaporatorFields))
        return stopWith(kEvapMissing);
    if (anyRequiredMissing(CompDatTxt, kCompressorFields))
        return stopWith(kCompMissing);
    if (anyRequiredMissing(CondDatTxt, kCondenserFields))
        return stopWith(kCondMissing);
    return true;
}

// These three fill empty fields without a message. The high cut-out becomes a whole number from
// five degrees below the refrigerant's critical temperature.
void DesignScreen::fillSilentDefaults() {
    if (CondHiCutOutTxt.isEmpty())
        CondHiCutOutTxt.setNumber(intOf(tcritC() - 5));
    if (EvapLoCutOutTxt.isEmpty())
        EvapLoCutOutTxt.text = "-40";
    if (SlhxEffTxt.isEmpty())
        SlhxEffTxt.text = "0";
}

// Modes other than 1 and 2 leave the fan fields unchecked.
void DesignScreen::checkFanControl() {
    const double mode = controls().EvapFanCtl.number();
    if (mode == 1)
        checkVariableFanSpeed();
    else if (mode == 2)
        checkFractionalFanSpeed();
}

// Empty fields get defaults first, so the range and order tests below always read numbers. A speed
// over 100 becomes 80, one under 10 becomes 10.
void DesignScreen::checkVariableFanSpeed() {
    if (EFSpeed1Txt.isEmpty())
        resetWith(EFSpeed1Txt, "80", kFanControl);
    if (EFTemp1Txt.isEmpty())
        resetWith(EFTemp1Txt, "30", kFanControl);
    if (EFTempLowerTxt.isEmpty())
        resetWith(EFTempLowerTxt, "20", kFanControl);
    if (EFSpeed1Txt.value() > 100)
        resetWith(EFSpeed1Txt, "80", kFanControl);
    if (EFSpeed1Txt.value() < 10)
        resetWith(EFSpeed1Txt, "10", kFanControl);
    // The lower temperature must be below temperature 1. For example, 25 and 25 reset both fields,
    // to 30 and 20.
    if (EFTempLowerTxt.value() >= EFTemp1Txt.value()) {
        EFTemp1Txt.text = "30";
        resetWith(EFTempLowerTxt, "20", kFanControl);
    }
}

// Any fault in a group resets the whole group, so speeds of 80, 80, 60 become 80, 70, 60. The
// defaults pass every later test, so a reset is not undone.
void DesignScreen::checkFractionalFanSpeed() {
    const auto resetSpeeds = [&] {
        EFSpeed1Txt.text = "80";
        EFSpeed2Txt.text = "70";
        resetWith(EFSpeed3Txt, "60", kFanControl);
    };
    const auto resetTemps = [&] {
        EFTemp1Txt.text = "30";
        EFTemp2Txt.text = "25";
        resetWith(EFTemp3Txt, "20", kFanControl);
    };
    const std::array<const TextBox*, 3> speeds = {&EFSpeed1Txt, &EFSpeed2Txt, &EFSpeed3Txt};
    if (anyEmpty({&EFSpeed1Txt, &EFSpeed2Txt, &EFSpeed3Txt}))
        resetSpeeds();
    if (anyEmpty({&EFTemp1Txt, &EFTemp2Txt, &EFTemp3Txt}))
        resetTemps();
    const auto anySpeed = [&](auto outOfRange) {
        for (const TextBox* speed : speeds)
            if (outOfRange(speed->value()))
                return true;
        return false;
    };
    if (anySpeed([](double v) { return v > 100; }))
        resetSpeeds();
    if (anySpeed([](double v) { return v < 10; }))
        resetSpeeds();
    // Speeds must fall strictly from 1 to 3, and so must the temperatures.
    if (EFSpeed2Txt.value() >= EFSpeed1Txt.value() || EFSpeed3Txt.value() >= EFSpeed2Txt.value() ||
        EFSpeed3Txt.value() >= EFSpeed1Txt.value())
        resetSpeeds();
    if (EFTemp2Txt.value() >= EFTemp1Txt.value() || EFTemp3Txt.value() >= EFTemp2Txt.value() ||
        EFTemp3Txt.value() >= EFTemp1Txt.value())
        resetTemps();
}

bool DesignScreen::checkThermostat() {
    if (anyEmpty(
            {&ThermoUpperTxt, &ThermoLowerTxt, &CondFanDelayTxt, &CompDelayTxt, &EvapFanDelayTxt}))
        return stopWith(kTimerMissing);
    // The band must exceed 3 K. With a lower set-point of 2, an upper of 5 stops (5 >= 5) and an
    // upper of 5.5 passes.
    if (ThermoLowerTxt.value() >= ThermoUpperTxt.value())
        return stopWith(kThermoOrder);
    if (ThermoLowerTxt.value() + 3 >= ThermoUpperTxt.value())
        return stopWith(kThermoBand);
    return true;
}

// The duty is not checked where a catalogue has made it a result.
bool DesignScreen::checkEvaporator() {
    const TextBox& duty = EvapDatTxt[field::EvapDuty];
    const TextBox& teSat = EvapDatTxt[field::TeSat];
    // When EvapCatSet is 1, the duty and temperatures are skipped and only the ranges and the fan
    // model are applied.
    if (design().EvapCatSet.number() != 1) {
        if (!catalogueResult(duty) && duty.value() <= 0)
            return stopWith(kDuty);
        // Saturation must be below air-on and above -40 degC.
        if (teSat.value() >= EvapDatTxt[field::EvapAirOnT].value())
            return stopWith(kEvapAirOn);
        if (teSat.value() <= -40)
            return stopWith(kEvapSat);
    }
    checkRangesAndFanModel(EvapDatTxt, kEvaporatorFields, field::EvapFanPctPressure,
                           field::EvapFanPctFlow,
                           "Evaporator fan model invalidated: Percent pressure rise adjusted to "
                           "correct model: Check data");
    return true;
}

// The ranges of an exchanger's fields, with its fan model checked after the volume flow: a
// pressure rise and a volume flow that add up to more than the fan's maximum have the pressure
// rise cut to fit.
void DesignScreen::checkRangesAndFanModel(std::span<TextBox> fields,
                                          std::span<const ComponentField> rows,
                                          std::size_t pctPressure, std::size_t pctFlow,
                                          const char* message) {
    // The rows up to and including the volume flow are ranged first, so the fan model compares
    // ranged values. For example, a pressure rise of 60 and a flow of 50 add to 110, so the
    // pressure rise becomes 50. The remaining rows are ranged afterwards.
    applyRanges(fields, rows, 0, pctFlow + 1, context_.messages);
    if (fields[pctPressure].value() + fields[pctFlow].value() > 100) {
        fields[pctPressure].setNumber(100 - fields[pctFlow].value());
        context_.messages.show(message);
    }
    applyRanges(fields, rows, pctFlow + 1, rows.size(), context_.messages);
}

void DesignScreen::checkCompressor() {
    // A speed percentage of 0 or less becomes 100 without a message. A speed of 0 or less becomes
    // 1445 with one. Every compressor row is then ranged.
    if (CompDatTxt[field::CompSpeedPct].value() <= 0)
        resetWith(CompDatTxt[field::CompSpeedPct], "100", nullptr);
    if (CompDatTxt[field::CompSpeed].value() <= 0)
        resetWith(CompDatTxt[field::CompSpeed], "1445", "Compressor speed <=0: Default value set");
    applyRanges(CompDatTxt, kCompressorFields, 0, kCompressorFields.size(), context_.messages);
}

void DesignScreen::checkValve() {
    // The valve values sit in labels, not text boxes. A missing or negative response time becomes
    // 20; a capacity factor outside 0.5 to 3 becomes 1.
    if (TevResponseValueLabel.caption.empty() || valueOf(TevResponseValueLabel) < 0) {
        TevResponseValueLabel.caption = "20";
        context_.messages.show(kTev);
    }
    if (TevCapValueLabel.caption.empty() || valueOf(TevCapValueLabel) < 0.5 ||
        valueOf(TevCapValueLabel) > 3) {
        TevCapValueLabel.caption = "1";
        context_.messages.show(kTev);
    }
}

bool DesignScreen::checkCondenser() {
    const TextBox& airOn = CondDatTxt[field::CondAirOnT];
    const TextBox& tcSat = CondDatTxt[field::TcSat];
    // Unless the condenser catalogue is in use, air-on must be below saturation and saturation
    // below the critical temperature.
    if (design().CondCatSet.number() != 1) {
        if (airOn.value() >= tcSat.value())
            return stopWith(kCondTemps);
        if (tcSat.value() >= tcritC())
            return stopWith(kCondTemps);
    }
    checkRangesAndFanModel(CondDatTxt, kCondenserFields, field::CondFanPctPressure,
                           field::CondFanPctFlow,
                           "Condenser fan model invalidated: Percentage max pressure rise "
                           "adjucted to correct model: Chech data");
    return true;
}

bool DesignScreen::checkSuctionHeatExchanger() {
    // The effectiveness must lie in 0 to 0.9. A value outside gets 0.7 in the field but still
    // stops, so the user sees the default before running "Set data" again.
    if (outside(SlhxEffTxt, 0, 0.9)) {
        resetWith(SlhxEffTxt, "0.7", nullptr);
        return stopWith(kSlhx);
    }
    return true;
}

void DesignScreen::checkReceiver() {
    // Only an empty answer is caught; the screen's toggle otherwise gives "YES" or "NO".
    if (ReceiverAnswerLabel.caption.empty()) {
        ReceiverAnswerLabel.caption = "YES";
        context_.messages.show(kReceiver);
    }
}

bool DesignScreen::checkLines() {
    // A negative value in any line field stops before any per-column rule runs.
    for (const TextBox& field : LineDatTxt)
        if (field.value() < 0)
            return stopWith(kPipelineRange);
    // Columns are walked one at a time across all three lines. A ResetBelow rule overwrites the
    // field and goes on, while a StopOutside rule stops at the first field outside its bounds.
    for (std::size_t column = 0; column < kLineColumns.size(); ++column) {
        const LineCheck& check = kLineColumns[column].check;
        for (std::size_t line = 0; line < kRefLines.size(); ++line) {
            TextBox& field = LineDatTxt[lineField(line, column)];
            if (check.kind == LineCheck::Kind::ResetBelow && field.value() < check.low)
                resetWith(field, check.reset, check.message);
            if (check.kind == LineCheck::Kind::StopOutside && outside(field, check.low, check.high))
                return stopWith(check.message);
        }
    }
    return true;
}

}  // namespace tarrow::screens

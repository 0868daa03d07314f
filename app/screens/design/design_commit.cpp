// Taking the design screen's fields into DesignData (on "Close" and before each design-point
// calculation), the start of the calculation and the display of its results.

#include <array>
#include <string>

#include "app/screens/design/component_fields.h"
#include "app/screens/design/control_fields.h"
#include "app/screens/design/design_captions.h"
#include "app/screens/design/design_fields.h"
#include "app/screens/design/design_screen.h"
#include "model/design/design_results.h"
#include "model/design/standard_tube_sizes.h"

namespace tarrow::screens {

using namespace design_fields;
using namespace design_tables;
namespace caption = design_captions;

namespace {

constexpr const char* kDutyMissing = "Evaporator data missing";
constexpr const char* kDefrostMissing = "Defrost control data missing";
constexpr const char* kNoCoolingCapacity =
    "Compressor cooling capacity required before you can go to component settings";
constexpr const char* kSuperheatCancelled = "SET CANCELLED: Superheat out-of range (5 - 10 oC)";

// Returns true at the first empty field; an empty list gives false.
bool anyEmpty(std::initializer_list<const TextBox*> fields) {
    for (const TextBox* field : fields)
        if (field->isEmpty())
            return true;
    return false;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Field groups shared by "Close" and the calculation

void DesignScreen::readEvaporatorFields() {
    readFields(EvapDatTxt, kEvaporatorFields, design());
}

void DesignScreen::readCompressorFields() {
    readFields(CompDatTxt, kCompressorFields, design());
    // Set after the table rows are read, so this value of the swept volume is the one that stays.
    design().CompSweptVol = sweptVolumeFromOutput();
}

Value DesignScreen::sweptVolumeFromOutput() const {
    // The swept volume comes back from its output, in whole cm3: a compressor calibrated from
    // its catalogue is worked out with the volume the screen shows. An output that has been
    // blanked keeps the held value, so that closing the screen does not wipe it out.
    const Label& output = OutPutLab[2];
    if (output.caption.empty())
        return context_.model.Design.CompSweptVol;
    // Converts cm3 to m3: an output of 150 is stored as 0.00015.
    return Value(valueOf(output) / 1e6);
}

void DesignScreen::readCondenserFields() {
    readFields(CondDatTxt, kCondenserFields, design());
}

void DesignScreen::readLineFields() {
    DesignData& d = design();
    // Copies every column of every line. lineField places each value at 4 * line + column, so the
    // hot-gas line (2) insulation (3) is field 11.
    for (std::size_t line = 0; line < kRefLines.size(); ++line)
        for (std::size_t column = 0; column < kLineColumns.size(); ++column)
            d.*kRefLines[line].line.*kLineColumns[column].part =
                typedFrom(LineDatTxt[lineField(line, column)]);
}

void DesignScreen::commitCutOuts() {
    DesignData& d = design();
    // The high cut-out is held at least 5 K below the critical temperature; with tcritC() at 101,
    // anything above 96 becomes 96 and the field is rewritten to match.
    const double highest = tcritC() - 5;
    d.CondHiCutOut = intOf(CondHiCutOutTxt.value());
    if (d.CondHiCutOut > highest) {
        d.CondHiCutOut = intOf(highest);
        CondHiCutOutTxt.setNumber(d.CondHiCutOut);
    }
    d.EvapLoCutOut = intOf(EvapLoCutOutTxt.value());
    // The low cut-out has a floor of -40, and the field text is reset to match.
    if (d.EvapLoCutOut < -40) {
        d.EvapLoCutOut = -40;
        EvapLoCutOutTxt.text = "-40";
    }
}

void DesignScreen::commitDefrost() {
    ControlSettings& c = controls();
    // Any option other than 2 (ATD) becomes 1 (timed), including 0 or an unset value, and that
    // option's fields are read.
    if (c.DefrostOption.number() != 2) {
        c.DefrostOption = 1;
        readControlFields(control_tables::kDefrostTimed);
    } else {
        readControlFields(control_tables::kDefrostOnATD);
    }
}

// ---------------------------------------------------------------------------------------------
// "Close"

void DesignScreen::commitForClose() {
    DesignData& d = design();
    ControlSettings& c = controls();

    if (ReceiverAnswerLabel.caption == caption::Yes)
        d.ReceiverFitted = 1;
    else if (ReceiverAnswerLabel.caption == caption::No)
        d.ReceiverFitted = 0;

    // 1 selects variable speed, 2 staged compressors, and anything else is forced to manual with
    // one compressor.
    const double comp = c.CompCtl.number();
    if (comp == 1) {
        readControlFields(control_tables::kCompVariable);
    } else if (comp == 2) {
        readControlFields(control_tables::kCompStaged);
        c.NumComps = valueOf(NumCompsValueLabel);
        const auto fields = stageFields();
        Value* stages[5] = {&c.StageT2, &c.StageT3, &c.StageT4, &c.StageT5, &c.StageT6};
        for (int i = 0; i < 5; ++i) {
            // Stage temperature i+2 is kept only while that stage exists. With NumComps 3, StageT2
            // and StageT3 are read and StageT4 to StageT6 are cleared.
            if (i + 2 <= c.NumComps.number())
                *stages[i] = typedFrom(*fields[i]);
            else
                stages[i]->clear();
        }
    } else {
        c.CompCtl = 0;
        c.NumComps = 1;
    }
    readControlFields(control_tables::kCompStaged);

    const double fan = c.EvapFanCtl.number();
    // The fan display is switched to match the committed mode before its fields are read; any mode
    // other than 1 or 2 is forced to 0 (manual).
    if (fan == 1) {
        showFanVariable();
        readControlFields(control_tables::kFanVariable);
    } else if (fan == 2) {
        showFanFractional(caption::FractionalHeadingOnClose);
        FanSpeedRowLabel.caption = caption::FractionalSpeedRowOnClose;
        readControlFields(control_tables::kFanFractional);
    } else {
        c.EvapFanCtl = 0;
        showFanManual();
    }

    // The thermostat is read before the cut-outs, and the defrost settings after them. The
    // component groups follow, then the lines and the TEV values.
    readControlFields(control_tables::kThermostat);
    commitCutOuts();

    commitDefrost();

    readEvaporatorFields();
    readCompressorFields();
    readCondenserFields();
    readLineFields();
    d.SlhxEff = typedFrom(SlhxEffTxt);
    d.TevResponse = typedFrom(TevResponseValueLabel);
    d.TevCapFactor = typedFrom(TevCapValueLabel);
}

// ---------------------------------------------------------------------------------------------
// The design-point calculation: the fields are committed in stored units, the start checks
// made, then the cycle is solved and its results shown.

bool DesignScreen::calculateDesignPoint() {
    // The order matters. sizeLines fills the line lengths and diameters that readRemainingFields
    // skips, and the start checks use the committed superheat and temperatures. Any step returning
    // false ends the calculation without showing results.
    commitControlSettings();
    if (!readComponentFields())
        return false;
    sizeLines();
    if (!readRemainingFields())
        return false;
    if (!runStartChecks())
        return false;

    DesignData& d = design();
    // Every calculation starts its discharge loop afresh, whether "Set data" or the screen's
    // opening started it.
    d.Point.FirstPass = 1;
    d.Point.Tdis.clear();
    // Taken before the solve. When both the evaporator and compressor catalogues are set, the
    // evaporating temperature is a result and showResults writes it back.
    const bool evaporatorIterated = d.EvapCatSet.number() == 1 && d.CompCatSet.number() == 1;

    const DesignCalcOutcome outcome = calculate_(context_.model);
    if (!outcome.ok) {
        // A failed solve with an empty message returns false without showing anything.
        if (!outcome.message.empty())
            context_.messages.show(outcome.message);
        return false;
    }
    showResults(evaporatorIterated);
    return true;
}

// Shared by the calculation. Unlike commitForClose, variable compressor control sets NumComps to
// 1. The fractional fan fields are read whatever EvapFanCtl holds, and the fan display is left as
// it is.
void DesignScreen::commitControlSettings() {
    DesignData& d = design();
    ControlSettings& c = controls();

    if (ReceiverAnswerLabel.caption == caption::Yes)
        d.ReceiverFitted = 1;
    else if (ReceiverAnswerLabel.caption == caption::No)
        d.ReceiverFitted = 0;

    const double comp = c.CompCtl.number();
    if (comp == 1) {
        readControlFields(control_tables::kCompVariable);
        c.NumComps = 1;
    } else if (comp == 2) {
        readControlFields(control_tables::kCompStaged);
        c.NumComps = valueOf(NumCompsValueLabel);
        const auto fields = stageFields();
        Value* stages[5] = {&c.StageT2, &c.StageT3, &c.StageT4, &c.StageT5, &c.StageT6};
        for (int i = 0; i < 5; ++i) {
            if (i + 2 <= c.NumComps.number())
                *stages[i] = typedFrom(*fields[i]);
            else
                stages[i]->clear();
        }
    } else {
        c.CompCtl = 0;
        c.NumComps = 1;
    }

    readControlFields(control_tables::kFanFractional);

    readControlFields(control_tables::kThermostat);
    commitCutOuts();
}

bool DesignScreen::readComponentFields() {
    DesignData& d = design();
    readEvaporatorFields();
    readCompressorFields();
    readCondenserFields();

    const TextBox& duty = EvapDatTxt[field::EvapDuty];
    // The duty is required unless the compressor comes from its catalogue; a duty of 0 counts as
    // missing.
    if (d.CompCatSet.number() != 1 && (duty.isEmpty() || duty.value() == 0)) {
        context_.messages.show(kDutyMissing);
        return false;
    }

    // With the condenser from its catalogue the saturation field is empty: the condensing
    // temperature is a result, whose iteration starts 15 K above the air-on temperature.
    const double tc =
        d.CondCatSet.number() == 1 ? d.CondAirOnT.number() + 15 : d.TcSatDesign.number();
    // With the condenser catalogue and air-on at 25, tc is 40 and the approach is 15, so a
    // subcooling of 5 gives SubcoolEff 0.333.
    const double approach = tc - d.CondAirOnT.number();
    d.Point.SubcoolEff = d.Subcool.number() / approach;
    return true;
}

void DesignScreen::sizeLines() {
    DesignData& d = design();
    for (std::size_t line = 0; line < kRefLines.size(); ++line) {
        TextBox& diameter = LineDatTxt[lineField(line, kLineDiameter)];
        // An empty diameter is taken as 12.7 mm before it is raised to a standard tube size.
        if (diameter.isEmpty())
            diameter.text = "12.7";
        const double outside = raiseToStandardTubeSize(diameter.value());
        // The field shows the standard size it was raised to, so the user sees the size actually
        // used.
        diameter.setNumber(outside);
        RefLine& refLine = d.*kRefLines[line].line;
        refLine.Dia = outside;
        refLine.Len = typedFrom(LineDatTxt[lineField(line, kLineLength)]);
        // The inside diameter is the outside diameter minus two wall thicknesses of that tube
        // size.
        d.Point.*kRefLines[line].insideDiameter = outside - 2 * tubeWallThickness(outside);
    }
}

bool DesignScreen::readRemainingFields() {
    DesignData& d = design();
    ControlSettings& c = controls();
    // The lengths and diameters are in already, sized.
    for (std::size_t line = 0; line < kRefLines.size(); ++line)
        for (std::size_t column = kLineDiameter + 1; column < kLineColumns.size(); ++column)
            d.*kRefLines[line].line.*kLineColumns[column].part =
                typedFrom(LineDatTxt[lineField(line, column)]);
    d.SlhxEff = typedFrom(SlhxEffTxt);
    d.TevResponse = typedFrom(TevResponseValueLabel);
    d.TevCapFactor = typedFrom(TevCapValueLabel);
    d.TevRate = tevRate(4.608, d.TevResponse);

    // The required defrost fields depend on the option. Option 2 needs the ATD, timer-on, restart,
    // heater and fan fields; any other option needs heater, fan, interval and duration.
    const bool missing = c.DefrostOption.number() == 2
                             ? anyEmpty({&DefrostATDTxt, &DefrostTimerOnTxt, &DefrostRestartTxt,
                                         &DefrostHeaterTxt, &DefrostFanTxt})
                             : anyEmpty({&DefrostHeaterTxt, &DefrostFanTxt, &DefrostIntervalTxt,
                                         &DefrostDurationTxt});
    if (missing) {
        // Even when stopping, a non-ATD option is forced to 1, as commitDefrost would.
        if (c.DefrostOption.number() != 2)
            c.DefrostOption = 1;
        context_.messages.show(kDefrostMissing);
        return false;
    }
    commitDefrost();
    return true;
}

bool DesignScreen::runStartChecks() {
    const DesignData& d = design();
    // Checked only when the compressor is not from its catalogue. The air-on temperature must be
    // strictly above the saturation temperature, so equal values also stop.
    if (d.CompCatSet.number() != 1 && d.EvapAirOnT.number() <= d.TeSatDesign.number()) {
        // The coil cannot cool air that is not warmer than the refrigerant: the air flow of
        // the design point would come out negative. So the calculation stops here.
        context_.messages.show(kNoCoolingCapacity);
        return false;
    }
    // The superheat is accepted from 2 to 15 K inclusive.
    if (d.Superheat.number() < 2 || d.Superheat.number() > 15) {
        context_.messages.show(kSuperheatCancelled);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Results

void DesignScreen::showResults(bool evaporatorIterated) {
    // The duty and condensing temperature fields are always overwritten. All three result fields
    // get DesignInputColour, including the evaporating temperature when it was not rewritten.
    const DesignResults shown = designResults(design());
    EvapDatTxt[field::EvapDuty].setNumber(shown.EvapDutyShown);
    if (evaporatorIterated)
        EvapDatTxt[field::TeSat].setNumber(shown.TeSatDesignShown);
    CondDatTxt[field::TcSat].setNumber(shown.TcSatDesignShown);
    for (TextBox* result :
         {&CondDatTxt[field::TcSat], &EvapDatTxt[field::EvapDuty], &EvapDatTxt[field::TeSat]})
        result->back = DesignInputColour;
    for (std::size_t i = 0; i < shown.OutPutLab.size(); ++i)
        OutPutLab[i].caption = formatNumber(shown.OutPutLab[i]);
}

}  // namespace tarrow::screens

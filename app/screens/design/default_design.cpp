// The Default data set: a complete R404A plant sized from the cooling duty. Only the duty is the
// user's while it is active; every size follows it.

#include "app/screens/design/component_fields.h"
#include "app/screens/design/design_captions.h"
#include "app/screens/design/design_fields.h"
#include "app/screens/design/design_screen.h"
#include "model/properties/refrigerant_id.h"

namespace tarrow::screens {

using namespace design_fields;
using namespace design_tables;
namespace caption = design_captions;

void DesignScreen::ApplyDefaultDesign() {
    DesignData& d = design();
    ControlSettings& c = controls();

    SetDataMenu.enabled = true;
    d.DataSource = 1;
    d.RefrigerantId = static_cast<int>(RefrigerantId::R404A);

    TextBox& dutyField = EvapDatTxt[field::EvapDuty];
    // An empty, zero or negative duty becomes 10, so every size below scales from a positive duty.
    if (dutyField.isEmpty() || dutyField.value() <= 0)
        dutyField.text = "10";
    const double duty = dutyField.value();
    d.EvapDuty = typedFrom(dutyField);
    // The defrost heater is sized at 2 kW per kReferenceDuty, so a duty twice the reference gives
    // 4 kW.
    const double scale = duty / kReferenceDuty;

    // Control settings
    setThermostatDefaults();
    c.DefrostOption = 1;
    c.DefrostHeaterKW = 2 * scale;
    c.DefrostFanPct = 100;
    c.DefrostIntervalMin = 240;
    c.DefrostDurationMin = 20;
    DefrostHeaterTxt.setNumber(c.DefrostHeaterKW);
    DefrostFanTxt.text = "100";
    DefrostIntervalTxt.text = "240";
    DefrostDurationTxt.text = "20";
    DefrostTimedCmd.caption = caption::OptionSet;
    DefrostOnATDCmd.caption = caption::OptionSelect;
    c.EvapFanCtl = 0;
    showFanManual();
    c.CompCtl = 0;
    c.NumComps = 1;
    CompModeLabel.caption = caption::CompManual;
    hideCompressorControls();
    c.TevExternalEq = 1;
    TevEqualisationCmd.caption = caption::ExternalEq;

    // Refrigerant limits
    selectRefrigerant(context_.model);
    // The high cut-out is taken 5 below tcritC(), read after selectRefrigerant has run. The field
    // shows it through intOf, while DesignData keeps the unrounded value.
    d.CondHiCutOut = tcritC() - 5;
    CondHiCutOutTxt.setNumber(intOf(d.CondHiCutOut));
    d.EvapLoCutOut = -40;
    EvapLoCutOutTxt.text = "-40";

    // Expansion valve
    d.TevCapFactor = 1;
    d.TevResponse = 10;
    // The rate is derived the same way raiseTevResponse derives it: 4.605 / 10 = 0.4605.
    d.TevRate = 4.605 / d.TevResponse;
    TevCapValueLabel.caption = "1";
    TevResponseValueLabel.caption = "10";

    d.SlhxEff = 0.7;
    SlhxEffTxt.text = "0.7";
    ReceiverAnswerLabel.caption = caption::Yes;
    d.ReceiverFitted = 1;

    // The components, their sizes following the duty
    fillDefaults(EvapDatTxt, kEvaporatorFields, duty);
    fillDefaults(CondDatTxt, kCondenserFields, duty);
    fillDefaults(CompDatTxt, kCompressorFields, duty);

    // Lines: lengths, bends and insulation fixed, diameters from the sizing tables
    for (std::size_t line = 0; line < kRefLines.size(); ++line) {
        const RefLineRow& row = kRefLines[line];
        for (std::size_t column = 0; column < kLineColumns.size(); ++column)
            if (kLineColumns[column].defaultText != nullptr)
                LineDatTxt[lineField(line, column)].text = kLineColumns[column].defaultText;
        LineDatTxt[lineField(line, kLineLength)].text = row.defaultLength;
        LineDatTxt[lineField(line, kLineDiameter)].setNumber(row.defaultDiameter(duty));
    }

    RefrigerantMenu.caption = std::string(refrigerantChoiceCaption(RefrigerantId::R404A));
}

}  // namespace tarrow::screens

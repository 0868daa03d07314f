// The Default data set: a complete R404A plant sized from the cooling duty. Only the duty is the
// user's while it is active; every size follows it.

#include <cmath>
#include <initializer_list>
#include <span>

#include "app/screens/design/default_line_sizes.h"
#include "app/screens/design/design_captions.h"
#include "app/screens/design/design_fields.h"
#include "app/screens/design/refrigerator_design_frm.h"
#include "model/properties/refrigerant_id.h"

namespace tarrow::screens {

using namespace design_fields;
namespace caption = design_captions;

namespace {

// The duty of the reference plant the sizes are scaled from, kW.
constexpr double kReferenceDuty = 10;
// The evaporating temperature of the Default set, degC; the lines are sized at it.
constexpr double kDefaultTeSat = -5;

// Puts the texts into the fields from `first` on.
void setFields(std::span<TextBox> fields, std::size_t first,
               std::initializer_list<const char*> texts) {
    std::size_t i = first;
    for (const char* text : texts)
        fields[i++].text = text;
}

}  // namespace

void RefrigeratorDesignFrm::ApplyDefaultDesign() {
    DesignData& d = design();
    ControlSettings& c = controls();

    SetDataMenu.enabled = true;
    d.DataSource = 1;
    d.RefrigerantId = static_cast<int>(RefrigerantId::R404A);

    TextBox& dutyField = EvapDatTxt[0];
    if (dutyField.isEmpty() || dutyField.value() <= 0)
        dutyField.text = "10";
    const double duty = dutyField.value();
    d.EvapDuty = typedFrom(dutyField);
    const double scale = duty / kReferenceDuty;

    // Control settings
    setThermostatDefaults();
    c.DefrostOption = 1;
    c.DefrostHeaterKW = 2 * scale;
    c.DefrostFanPct = 100;
    c.DefrostIntervalMin = 240;
    c.DefrostDurationMin = 20;
    Text43.setNumber(c.DefrostHeaterKW);
    Text44.text = "100";
    Text39.text = "240";
    Text40.text = "20";
    Command15.caption = caption::OptionSet;
    Command16.caption = caption::OptionSelect;
    c.EvapFanCtl = 0;
    showFanManual();
    c.CompCtl = 0;
    c.NumComps = 1;
    Label73.caption = caption::CompManual;
    hideCompressorControls();
    c.TevExternalEq = 1;
    Command21.caption = caption::ExternalEq;

    // Refrigerant limits
    selectRefrigerant(context_.model);
    d.CondHiCutOut = tcritC() - 5;
    Text38.setNumber(intOf(d.CondHiCutOut));
    d.EvapLoCutOut = -40;
    Text11.text = "-40";

    // Expansion valve
    d.TevCapFactor = 1;
    d.TevResponse = 10;
    d.TevRate = 4.605 / d.TevResponse;
    Label84.caption = "1";
    Label20.caption = "10";

    d.SlhxEff = 0.7;
    Text16.text = "0.7";
    Label14.caption = caption::Yes;
    d.ReceiverFitted = 1;

    // Evaporator: the coil grows with the cube root of the duty in each direction
    setFields(
        EvapDatTxt, 1,
        {"10", "50", "-5", "0.7", "5", "1", "0.15", "2", "60", "70", "30", "100", "1.25", "50"});
    const double linear = std::cbrt(scale);
    EvapDatTxt[15].setNumber(floorTo(0.522 * linear, 3));
    EvapDatTxt[16].setNumber(floorTo(0.174 * linear, 3));
    EvapDatTxt[17].text = "157";
    EvapDatTxt[18].setNumber(45 * scale);
    EvapDatTxt[19].setNumber(10 * scale);

    // Condenser
    setFields(CondDatTxt, 0,
              {"25", "3", "40", "0.7", "5", "0.12", "1", "60", "70", "30", "1.25", "50"});
    CondDatTxt[12].setNumber(50 * scale);
    CondDatTxt[13].setNumber(30 * scale);

    // Compressor
    setFields(CompDatTxt, 0, {"1445", "100", "4", "85", "95", "95", "1.6", "90"});

    // Lines: lengths, bends and insulation fixed, diameters from the sizing tables
    setFields(LineDatTxt, 0, {"3", "", "4", "5", "3", "", "4", "5", "1", "", "4", "5"});
    LineDatTxt[1].setNumber(defaultSuctionLineDia(duty, kDefaultTeSat));
    LineDatTxt[5].setNumber(defaultLiquidLineDia(duty));
    LineDatTxt[9].setNumber(defaultHotGasLineDia(duty, kDefaultTeSat));

    RefrigerantMenu.caption = std::string(refrigerantChoiceCaption(RefrigerantId::R404A));
}

}  // namespace tarrow::screens

// The evaporator's catalogue screen: the rating of a unit cooler at a standard rating condition
// gives the design its superheat, effectiveness (and how it follows the air flow), face velocity
// and fan pressure.

#include "app/screens/catalogues/catalogue_screen_support.h"
#include "app/screens/catalogues/exchanger_catalogue_screen.h"
#include "model/design/catalogue_evaporator.h"
#include "model/state/number_text.h"

namespace tarrow::screens {
namespace {

using Fill = CatalogueInput::Fill;

// One entry per input in screen order: caption, Default data text, the DesignData member it is
// kept in, then optionally the scale (field units per stored unit), the fill rule and the fill
// text. Default data puts 30 in the flow field, while a 0 there at Set data becomes 40. The motor
// efficiency has no fill rule because the screen estimates it instead.
constexpr std::array<CatalogueInput, 18> kInputs{{
    {"Dry-air cooling duty at rated condition (kW)", "13.43", &DesignData::CatEvapQ},
    {"Air flow (cubic metre per second)", "2.2", &DesignData::CatEvapAirFlo},
    {"Standard rating condition (SC 1 to 5)", "2", &DesignData::CatEvapSC},
    {"Fins per metre", "157", &DesignData::CatEvapFinsPerM},
    {"Dry volume of evaporator  (litre)", "9.69", &DesignData::CatEvapDryVol, 1000},
    {"Dry mass of evaporator (kg)", "44.15", &DesignData::CatEvapDryMass},
    {"Heat exchanger face height (m)", "0.522", &DesignData::CatEvapFaceHeight},
    {"Heat exchanger depth (m)", "0.174", &DesignData::CatEvapCoilDepth},
    {"Heat exchanger face width (m)", "1.711", &DesignData::CatEvapFaceWidth},
    {"Total absorbed fan motor power (kW)", "0.87", &DesignData::CatEvapFanPwr},
    {"Defrost power (kW)", "4.5", &DesignData::CatEvapDefrostKW},
    {"Max fan aerodynamic efficiency (%)", "60", &DesignData::CatEvapFanAeroEffMax, 100,
     Fill::IfZero, "60"},
    {"% of max pressure rise (%)", "70", &DesignData::CatEvapFanPctPressure, 100, Fill::IfZero,
     "70"},
    {"% of max volume flow (%)", "30", &DesignData::CatEvapFanPctFlow, 100, Fill::IfZero, "40"},
    {"% of max fan speed (%)", "100", &DesignData::CatEvapFanPctSpeed, 100, Fill::IfZero, "100"},
    {"Motor load factor (-)", "1.25", &DesignData::CatEvapFanMotorLF, 1, Fill::IfZero, "1.25"},
    {"Max motor efficiency (%)", "95", &DesignData::CatEvapFanMotorEffMax, 100},
    {"Refrigerant-side pressure loss (K)", "1", &DesignData::CatEvapRefDP, 1, Fill::IfZero, "1"},
}};

// Result captions in the order calibrate fills the output labels.
constexpr std::array<const char*, 8> kOutputs = {
    "Refrigerant saturation temp at rated condition (degC)",
    "Air-on dry-bulb temperature at rated condition (degC)",
    "Liquid return temperature to valve inlet (degC)",
    "Degrees of superheat at evaporator discharge (K)",
    "Heat exchange effectiveness (-)",
    "Air-on relative humidity (%)",
    "Air-on face velocity (m/s)",
    "Air-side pressure loss (kPa)",
};

// Catalogue ratings are for air at 50 % relative humidity.
void rateAtFiftyPercent(DesignData& d) {
    d.EvapAirOnRH = 50;
}

// An unknown rating condition stops here like every other failure: the catalogue data are not
// handed to the design.
std::optional<std::string> calibrate(DesignData& d, std::span<Label> outputs) {
    // Only these rating fields are taken from the stored inputs; the rest of the stored catalogue
    // data do not reach calibrateEvaporator.
    EvaporatorRating rating;
    rating.Q = d.CatEvapQ;
    rating.AirFlo = d.CatEvapAirFlo;
    rating.Condition = d.CatEvapSC;
    rating.FaceHeight = d.CatEvapFaceHeight;
    rating.FaceWidth = d.CatEvapFaceWidth;
    rating.FanPwr = d.CatEvapFanPwr;
    rating.FanAeroEffMax = d.CatEvapFanAeroEffMax;
    rating.FanMotorEffMax = d.CatEvapFanMotorEffMax;
    const EvaporatorCalibrationOutcome outcome = calibrateEvaporator(rating);
    // On refusal neither the design's results nor the labels are touched, and the caller shows the
    // message.
    if (!outcome.ok)
        return outcome.message;
    const EvaporatorCalibration& c = outcome.result;
    // Results are kept in the design before the labels are filled, so markDesignFields can later
    // read CatEvapAirOnT and CatEvapTeSat from the design.
    d.CatEvapAirOnT = c.Rating.AirOnT;
    d.CatEvapTeSat = c.Rating.TeSat;
    d.CatEvapTliq = c.Rating.Tliq;
    d.CatEvapSuperheat = c.Superheat;
    d.CatEvapEff = c.Eff;
    d.CatEvapFaceVel = c.FaceVel;
    d.CatEvapAirDP = c.AirDP;
    d.EvapNTUCoef = c.NTUCoef;

    // outputs is indexed up to 7 in kOutputs order; the screen sizes OutputLab from kOutputs,
    // which gives exactly eight labels.
    outputs[0].caption = formatNumber(c.Rating.TeSat);
    outputs[1].caption = formatNumber(c.Rating.AirOnT);
    outputs[2].caption = formatNumber(c.Rating.Tliq);
    outputs[3].caption = shownFloor(c.Superheat, 1);
    outputs[4].caption = shownFloor(c.Eff, 2);
    // The humidity label shows the fixed value that rateAtFiftyPercent sets.
    outputs[5].caption = "50";
    outputs[6].caption = shownFloor(c.FaceVel, 2);
    outputs[7].caption = shownFloor(c.AirDP, 3);
    return std::nullopt;
}

// The design takes the rating's air-on temperature. With no other catalogue in use it also
// takes the rating's duty and saturation temperature; with another, those become results.
void markDesignFields(const DesignData& d, DesignScreenLink& design) {
    design.evaporatorField(1).text = formatNumber(d.CatEvapAirOnT);
    // The flags are compared with 1, so any other value counts as that catalogue not being in use.
    if (d.CompCatSet != 1 && d.CondCatSet != 1) {
        TextBox& duty = design.evaporatorField(0);
        duty.text = shownFloor(d.CatEvapQ, 2);
        duty.back = DesignInputColour;
        TextBox& saturation = design.evaporatorField(3);
        saturation.text = formatNumber(d.CatEvapTeSat);
        saturation.back = DesignInputColour;
    } else {
        markEvapFieldsAsResults(design);
    }
}

// ReDo leaves the design screen's evaporator fields as setData left them.
void restoreDesignFields(const DesignData&, DesignScreenLink&) {}

// requiredInputs 11 covers duty to defrost power. motorEffMax 16, motorLoadFactor 15 and fanPower
// 9 are positions in kInputs, so reordering kInputs means changing them too. beforeChecks sets the
// humidity even when Set data is later refused.
constexpr ExchangerCatalogue kEvaporator{
    .catalogue = Catalogue::Evaporator,
    .screen = ScreenId::EvaporatorCatalogue,
    .caption = "Evaporator catalogue data form",
    .helpPage = 3,
    .frames = {"Performance data from catalogue or manufacturer:", "Optional data",
               "Calculated and assumed data"},
    .inputs = kInputs,
    .requiredInputs = 11,
    .missingMessage = "Insufficient data: Check data",
    .motorEffMax = 16,
    .motorLoadFactor = 15,
    .fanPower = 9,
    .outputs = kOutputs,
    .flag = &DesignData::EvapCatSet,
    .menuCaption = "Evaporator",
    .menuCaptionSet = "Evaporator cat-data set",
    .beforeChecks = rateAtFiftyPercent,
    .calibrate = calibrate,
    .markDesignFields = markDesignFields,
    .restoreDesignFields = restoreDesignFields,
};

}  // namespace

// Returns a reference to the one static description, which screens keep for their whole lifetime.
const ExchangerCatalogue& evaporatorExchanger() {
    return kEvaporator;
}

}  // namespace tarrow::screens

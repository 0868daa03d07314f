// The condenser's catalogue screen: the rating of an air-cooled condenser at an inlet
// temperature difference of 15 K gives the design its effectiveness, face velocity, fan pressure
// and air flow; the design then iterates its condensing temperature.

#include "app/screens/catalogues/catalogue_screen_support.h"
#include "app/screens/catalogues/exchanger_catalogue_screen.h"
#include "model/design/catalogue_condenser.h"
#include "model/state/number_text.h"

namespace tarrow::screens {
namespace {

using Fill = CatalogueInput::Fill;

// Each entry gives the caption, the default-data text, the DesignData member and, when it is not
// 1, the display scale: 1000 for litres and 100 for percent. Optional entries can add a Fill rule
// and its text. Positions must match the indices in kCondenser: fanPower 8, motorLoadFactor 13 and
// motorEffMax 14, with the first nine entries required.
constexpr std::array<CatalogueInput, 17> kInputs{{
    {"Catalogue condenser heat rate in kW at DT1 = 15K ", "20", &DesignData::CatCondQ},
    {"Air flow (cubic metre per second)", "1.82", &DesignData::CatCondAirFlo},
    {"Design-point condenser air-on temperature (degC)", "25", &DesignData::CatCondAirOnT},
    {"Dry volume of condenser  (litre)", "8.7", &DesignData::CatCondDryVol, 1000},
    {"Dry mass of condenser (kg)", "45", &DesignData::CatCondDryMass},
    {"Heat exchanger face height (m)", "0.622", &DesignData::CatCondFaceHeight},
    {"Heat exchanger depth (m)", "0.264", &DesignData::CatCondDepth},
    {"Heat exchanger face width (m)", "1.4", &DesignData::CatCondFaceWidth},
    {"Total absorbed fan motor power (kW)", "0.38", &DesignData::CatCondFanPwr},
    {"Max fan aerodynamic efficiency (%)", "60", &DesignData::CatCondFanAeroEffMax, 100,
     Fill::IfZero, "60"},
    {"% of max pressure rise (%)", "70", &DesignData::CatCondFanPctPressure, 100, Fill::IfZero,
     "70"},
    {"% of max volume flow (%)", "30", &DesignData::CatCondFanPctFlow, 100, Fill::IfZero, "40"},
    // The rating is at the fan's full speed.
    {"% of max fan speed (%)", "100", &DesignData::CatCondFanPctSpeed, 100, Fill::Always, "100"},
    {"Motor load factor (-)", "1.25", &DesignData::CatCondFanMotorLF, 1, Fill::IfZero, "1.25"},
    {"Max motor efficiency (%)", "95", &DesignData::CatCondFanMotorEffMax, 100},
    {"Refrigerant-side pressure loss (K)", "1", &DesignData::CatCondRefDP, 1, Fill::IfZero, "1"},
    {"Degrees of sub-cooling at condenser discharge (K)", "0", &DesignData::CatCondSubcool, 1,
     Fill::IfZero, "0"},
}};

// The order matches the outputs that calibrate fills, from outputs[0] to outputs[3].
constexpr std::array<const char*, 4> kOutputs = {
    "Refrigerant saturation temp at rated condition (degC)",
    "Heat exchange effectiveness (-)",
    "Air-on face velocity (m/s)",
    "Air-side pressure loss (kPa)",
};

// Returns the calibration message on failure and nullopt on success. The outputs span needs at
// least four labels, and DesignData is written only on success.
std::optional<std::string> calibrate(DesignData& d, std::span<Label> outputs) {
    CondenserRating rating;
    rating.Q = d.CatCondQ;
    rating.AirFlo = d.CatCondAirFlo;
    rating.AirOnT = d.CatCondAirOnT;
    rating.FaceHeight = d.CatCondFaceHeight;
    rating.FaceWidth = d.CatCondFaceWidth;
    rating.FanPwr = d.CatCondFanPwr;
    rating.FanAeroEffMax = d.CatCondFanAeroEffMax;
    rating.FanMotorEffMax = d.CatCondFanMotorEffMax;
    const CondenserCalibrationOutcome outcome = calibrateCondenser(rating);
    if (!outcome.ok)
        return outcome.message;
    const CondenserCalibration& c = outcome.result;
    d.CatCondTcSat = c.TcSat;
    d.CatCondEff = c.Eff;
    d.CatCondFaceVel = c.FaceVel;
    d.CatCondAirDP = c.AirDP;
    outputs[0].caption = shownFloor(c.TcSat, 1);
    outputs[1].caption = shownFloor(c.Eff, 2);
    outputs[2].caption = shownFloor(c.FaceVel, 2);
    outputs[3].caption = shownFloor(c.AirDP, 3);
    return std::nullopt;
}

// The condensing temperature becomes a result of the design calculation, from the rating's
// air-on temperature.
void markDesignFields(const DesignData& d, DesignScreenLink& design) {
    TextBox& condensing = design.condenserField(2);
    condensing.text.clear();
    condensing.back = CatalogueResultColour;
    design.condenserField(0).text = formatNumber(d.CatCondAirOnT);
    // The evaporator fields turn into results only alongside a compressor or evaporator catalogue.
    if (d.CompCatSet == 1 || d.EvapCatSet == 1)
        markEvapFieldsAsResults(design);
}

// Gives the condensing field its input colour back, and the saturation temperature when only the
// compressor catalogue remains.
void restoreDesignFields(const DesignData& d, DesignScreenLink& design) {
    design.condenserField(2).back = DesignInputColour;
    if (d.CompCatSet == 1 && d.EvapCatSet != 1)
        restoreEvapTeSat(design);
}

// requiredInputs = 9 covers entries 0 to 8, and flag names CondCatSet as the member that records
// the rating being set.
constexpr ExchangerCatalogue kCondenser{
    .catalogue = Catalogue::Condenser,
    .screen = ScreenId::CondenserCatalogue,
    .caption = "Condenser catalogue data form",
    .helpPage = 5,
    .frames = {"Performance data from catalogue or manufacturer", "Optional data",
               "Calculated data"},
    .inputs = kInputs,
    .requiredInputs = 9,
    .missingMessage = InsufficientCatalogueData,
    .motorEffMax = 14,
    .motorLoadFactor = 13,
    .fanPower = 8,
    .outputs = kOutputs,
    .flag = &DesignData::CondCatSet,
    .menuCaption = "Condenser",
    .menuCaptionSet = "Condenser cat-data set",
    .beforeChecks = nullptr,
    .calibrate = calibrate,
    .markDesignFields = markDesignFields,
    .restoreDesignFields = restoreDesignFields,
};

}  // namespace

// Returns a reference to a namespace-scope constant, so it stays valid for the whole run.
const ExchangerCatalogue& condenserExchanger() {
    return kCondenser;
}

}  // namespace tarrow::screens

/*
 * Drives the condenser catalogue screen, which has 17 inputs and 4 outputs. "Set data" requires
 * the first nine fields and stores them in DesignData, turning dry volume from litres to m3. It
 * then fills optional fields that are 0 or empty, forces fan speed to 100 %, estimates a missing
 * motor efficiency and calls calibrateCondenser. On success it stores the results, sets
 * CondCatSet, enables the design's condenser timer, renames the menu item and turns the condensing
 * temperature field into a green result. ReDo undoes those design-screen changes; open remembers
 * the evaporator texts when no catalogue is in use.
 */
#include "app/screens/catalogues/cond_data_frm.h"

#include "app/screens/catalogues/catalogue_screen_support.h"
#include "app/screens/help/help_frm.h"
#include "model/design/catalogue_condenser.h"
#include "model/design/motor_efficiency_estimate.h"
#include "model/state/number_text.h"

namespace tarrow::screens {
namespace {

// The constructor, defaultData and previousData index their arrays by position, so those arrays
// must follow this order.
enum Input : std::size_t {
    HeatRate = 0,
    AirFlow = 1,
    AirOnT = 2,
    DryVolume = 3,
    DryMass = 4,
    FaceHeight = 5,
    Depth = 6,
    FaceWidth = 7,
    FanPower = 8,
    FanAeroEff = 9,
    PctPressure = 10,
    PctFlow = 11,
    PctSpeed = 12,
    MotorLF = 13,
    MotorEffMax = 14,
    RefDP = 15,
    Subcool = 16,
};

enum Output : std::size_t { TcSat = 0, Effectiveness = 1, FaceVelocity = 2, AirDP = 3 };

}  // namespace

CondDataFrm::CondDataFrm(ScreenContext context, DesignScreenLink& design)
    : context_(context), design_(design) {
    // Captions are assigned by position, and the 17 entries must match InputTitle's size and the
    // Input order.
    const char* inputs[] = {"Catalogue condenser heat rate in kW at DT1 = 15K ",
                            "Air flow (cubic metre per second)",
                            "Design-point condenser air-on temperature (degC)",
                            "Dry volume of condenser  (litre)",
                            "Dry mass of condenser (kg)",
                            "Heat exchanger face height (m)",
                            "Heat exchanger depth (m)",
                            "Heat exchanger face width (m)",
                            "Total absorbed fan motor power (kW)",
                            "Max fan aerodynamic efficiency (%)",
                            "% of max pressure rise (%)",
                            "% of max volume flow (%)",
                            "% of max fan speed (%)",
                            "Motor load factor (-)",
                            "Max motor efficiency (%)",
                            "Refigerant-side pressure loss (K)",
                            "Degrees of sub-cooling at condenser discharge (K)"};
    for (std::size_t i = 0; i < InputTitle.size(); ++i)
        InputTitle[i].caption = inputs[i];
    OutputTitle[TcSat].caption = "Refrigerant saturation temp at rated condition (degC)";
    OutputTitle[Effectiveness].caption = "Heat exchange effectiveness (-)";
    OutputTitle[FaceVelocity].caption = "Air-on face velocity (m/s)";
    OutputTitle[AirDP].caption = "Air-side pressure loss (kPa)";
}

// Only the screen's controls are emptied; DesignData keeps its values, so previousData can still
// bring them back.
void CondDataFrm::clearFieldsAndOutputs() {
    for (TextBox& field : InputDatTxt)
        field.text.clear();
    for (Label& output : OutputLab)
        output.caption.clear();
}

void CondDataFrm::open() {
    context_.navigator.open(ScreenId::CondData, ScreenId::RefrigeratorDesign);
    clearFieldsAndOutputs();
    rememberEvapFieldsIfNoCatalogue(design_, context_.model.Design);
}

void CondDataFrm::defaultData() {
    // These defaults go in by position; index 11 here is 30, while the fill below for an empty or
    // zero field uses 40.
    const char* defaults[] = {"20", "1.82", "25", "8.7", "45",   "0.622", "0.264", "1.4", "0.38",
                              "60", "70",   "30", "100", "1.25", "95",    "1",     "0"};
    for (std::size_t i = 0; i < InputDatTxt.size(); ++i)
        InputDatTxt[i].text = defaults[i];
}

void CondDataFrm::previousData() {
    const DesignData& d = context_.model.Design;
    // Each pair holds a stored value and its display scale: a dry volume of 0.0087 m3 times 1000
    // shows as 8.7, and fractions times 100 show as percent.
    const std::pair<const Value*, double> stored[] = {
        {&d.CatCondQ, 1},
        {&d.CatCondAirFlo, 1},
        {&d.CatCondAirOnT, 1},
        {&d.CatCondDryVol, 1000},
        {&d.CatCondDryMass, 1},
        {&d.CatCondFaceHeight, 1},
        {&d.CatCondDepth, 1},
        {&d.CatCondFaceWidth, 1},
        {&d.CatCondFanPwr, 1},
        {&d.CatCondFanAeroEffMax, 100},
        {&d.CatCondFanPctPressure, 100},
        {&d.CatCondFanPctFlow, 100},
        {&d.CatCondFanPctSpeed, 100},
        {&d.CatCondFanMotorLF, 1},
        {&d.CatCondFanMotorEffMax, 100},
        {&d.CatCondRefDP, 1},
        {&d.CatCondSubcool, 1},
    };
    for (std::size_t i = 0; i < InputDatTxt.size(); ++i)
        InputDatTxt[i].text = shownValue(*stored[i].first, stored[i].second);
}

void CondDataFrm::setData() {
    DesignData& d = context_.model.Design;
    // Indices 0 to 8, from heat rate through fan power, are required; everything after FanPower is
    // optional.
    for (std::size_t i = HeatRate; i <= FanPower; ++i) {
        if (InputDatTxt[i].isEmpty()) {
            context_.messages.show(InsufficientCatalogueData);
            return;
        }
    }
    const auto value = [this](Input i) { return InputDatTxt[i].value(); };
    d.CatCondQ = value(HeatRate);
    d.CatCondAirFlo = value(AirFlow);
    d.CatCondAirOnT = value(AirOnT);
    // Litres are turned into m3, so 8.7 is stored as 0.0087.
    d.CatCondDryVol = value(DryVolume) / 1000;
    d.CatCondDryMass = value(DryMass);
    d.CatCondFaceHeight = value(FaceHeight);
    d.CatCondDepth = value(Depth);
    d.CatCondFaceWidth = value(FaceWidth);
    d.CatCondFanPwr = value(FanPower);

    // Defaults are filled before the values are read, so an empty or zero optional field is stored
    // as its default. Fan speed is overwritten every time.
    defaultIfZero(InputDatTxt[FanAeroEff], "60");
    defaultIfZero(InputDatTxt[PctPressure], "70");
    defaultIfZero(InputDatTxt[PctFlow], "40");
    defaultIfZero(InputDatTxt[MotorLF], "1.25");
    defaultIfZero(InputDatTxt[RefDP], "1");
    defaultIfZero(InputDatTxt[Subcool], "0");
    InputDatTxt[PctSpeed].text = "100";

    d.CatCondFanAeroEffMax = value(FanAeroEff) / 100;
    d.CatCondFanPctPressure = value(PctPressure) / 100;
    d.CatCondFanPctFlow = value(PctFlow) / 100;
    d.CatCondFanPctSpeed = value(PctSpeed) / 100;
    d.CatCondFanMotorLF = value(MotorLF);
    d.CatCondRefDP = value(RefDP);
    d.CatCondSubcool = value(Subcool);
    // A motor efficiency not given is estimated from the motor's rating and kept as shown.
    if (value(MotorEffMax) == 0)
        InputDatTxt[MotorEffMax].text =
            shownPercent(estimateMotorEffMax(d.CatCondFanMotorLF * d.CatCondFanPwr));
    // The value is read after any estimate, so the stored efficiency is the estimate rounded down
    // to one decimal percent.
    d.CatCondFanMotorEffMax = value(MotorEffMax) / 100;

    // Only these eight stored values go into the calibration; the others are stored for the design
    // alone.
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
    // On failure the inputs stay stored and the outputs keep their previous captions.
    if (!outcome.ok) {
        context_.messages.show(outcome.message);
        return;
    }
    const CondenserCalibration& c = outcome.result;
    d.CatCondTcSat = c.TcSat;
    d.CatCondEff = c.Eff;
    d.CatCondFaceVel = c.FaceVel;
    d.CatCondAirDP = c.AirDP;
    // Results are rounded down, so a saturation temperature of 40.37 shows as 40.3.
    OutputLab[TcSat].caption = shownFloor(c.TcSat, 1);
    OutputLab[Effectiveness].caption = shownFloor(c.Eff, 2);
    OutputLab[FaceVelocity].caption = shownFloor(c.FaceVel, 2);
    OutputLab[AirDP].caption = shownFloor(c.AirDP, 3);

    // Setting the flag, enabling the timer and renaming the menu item mark the condenser rating as
    // in force on the design screen.
    d.CondCatSet = 1;
    design_.catalogueTimer(Catalogue::Condenser).enabled = true;
    design_.catalogueMenuItem(Catalogue::Condenser).caption = "Condenser cat-data set";
    // The condensing temperature becomes a result of the design calculation.
    TextBox& condensing = design_.condenserField(2);
    condensing.text.clear();
    condensing.back = CatalogueResultColour;
    design_.condenserField(0).text = formatNumber(d.CatCondAirOnT);
    // The evaporator fields become results only when a compressor or evaporator catalogue is also
    // set.
    if (d.CompCatSet == 1 || d.EvapCatSet == 1)
        markEvapFieldsAsResults(design_);
}

// Only the colour of the condensing field comes back; its text stays empty and field 0 keeps the
// air-on temperature.
void CondDataFrm::redo() {
    DesignData& d = context_.model.Design;
    clearFieldsAndOutputs();
    d.CondCatSet = 0;
    design_.catalogueTimer(Catalogue::Condenser).enabled = false;
    design_.catalogueMenuItem(Catalogue::Condenser).caption = "Condenser";
    design_.condenserField(2).back = DesignInputColour;
    // With the compressor catalogue still set but no evaporator catalogue, only the saturation
    // temperature is given back, and the duty stays a result.
    if (d.CompCatSet == 1 && d.EvapCatSet != 1)
        restoreEvapTeSat(design_);
}

// Help page 5 is the condenser catalogue's page.
void CondDataFrm::help(HelpFrm& helpScreen) {
    helpScreen.open(5, ScreenId::CondData);
}

// Unlike the compressor screen, closing changes no refrigerant.
void CondDataFrm::close() {
    context_.navigator.close(ScreenId::CondData);
}

}  // namespace tarrow::screens

/*
 * Runs the evaporator catalogue screen. It checks eighteen typed fields describing a unit cooler's
 * catalogue rating, converts them and stores them in the design data. It then passes part of them
 * to calibrateEvaporator, whose results fill eight output labels and the design screen's
 * evaporator fields. The constructor only sets captions, and open starts the screen blank. Default
 * data or Previous data refill the inputs, and Set data does the work: on success it sets
 * EvapCatSet, enables the evaporator catalogue timer and renames its menu item. ReDo takes those
 * three marks back and clears the screen.
 */
#include "app/screens/catalogues/evap_data_frm.h"

#include "app/screens/catalogues/catalogue_screen_support.h"
#include "app/screens/help/help_frm.h"
#include "model/design/catalogue_evaporator.h"
#include "model/design/motor_efficiency_estimate.h"
#include "model/state/number_text.h"

namespace tarrow::screens {
namespace {

// Positions of the inputs in InputDatTxt and InputTitle, in the order of the caption, default and
// stored-value tables below. setData's required check relies on Duty through DefrostPower being
// the first eleven, without gaps.
enum Input : std::size_t {
    Duty = 0,
    AirFlow = 1,
    RatingCondition = 2,
    FinsPerM = 3,
    DryVolume = 4,
    DryMass = 5,
    FaceHeight = 6,
    Depth = 7,
    FaceWidth = 8,
    FanPower = 9,
    DefrostPower = 10,
    FanAeroEff = 11,
    PctPressure = 12,
    PctFlow = 13,
    PctSpeed = 14,
    MotorLF = 15,
    MotorEffMax = 16,
    RefDP = 17,
};

// Positions of the results in OutputLab and OutputTitle, in the same order as the output captions.
enum Output : std::size_t {
    TeSat = 0,
    AirOnT = 1,
    LiquidT = 2,
    Superheat = 3,
    Effectiveness = 4,
    AirOnRH = 5,
    FaceVelocity = 6,
    AirDP = 7,
};

}  // namespace

// The caption arrays hold 18 and 8 entries, matching the declared sizes of InputTitle and
// OutputTitle that the loops run over.
EvapDataFrm::EvapDataFrm(ScreenContext context, DesignScreenLink& design)
    : context_(context), design_(design) {
    const char* inputs[] = {"Dry-air cooling duty at rated condition (kW)",
                            "Air flow (cubic metre per second)",
                            "Standard rating condition (SC 1 to 5)",
                            "Fins per metre",
                            "Dry volume of evaporator  (litre)",
                            "Dry mass of evaporator (kg)",
                            "Heat exchanger face height (m)",
                            "Heat exchanger depth (m)",
                            "Heat exchanger face width (m)",
                            "Total absorbed fan motor power (kW)",
                            "Defrost power (kW)",
                            "Max fan aerodynamic efficiency (%)",
                            "% of max pressure rise (%)",
                            "% of max volume flow (%)",
                            "% of max fan speed (%)",
                            "Motor load factor (-)",
                            "Max motor efficiency (%)",
                            "Refigerant-side pressure loss (K)"};
    for (std::size_t i = 0; i < InputTitle.size(); ++i)
        InputTitle[i].caption = inputs[i];
    const char* outputs[] = {"Refrigerant saturation temp at rated condition (degC)",
                             "Air-on dry-bulb temperature at rated condition (degC)",
                             "Liquid return temperature to valve inlet (degC)",
                             "Degrees of superheat at evaporator discharge (K)",
                             "Heat exchange effectiveness (-)",
                             "Air-on relative humidity (%)",
                             "Air-on face velocity (m/s)",
                             "Air-side pressure loss (kPa)"};
    for (std::size_t i = 0; i < OutputTitle.size(); ++i)
        OutputTitle[i].caption = outputs[i];
}

// Empties every input's text and every result caption; used both when the screen opens and by
// ReDo.
void EvapDataFrm::clearFieldsAndOutputs() {
    for (TextBox& field : InputDatTxt)
        field.text.clear();
    for (Label& output : OutputLab)
        output.caption.clear();
}

// Opens this screen with the refrigerator design screen as its opener, then starts it blank;
// earlier catalogue entries come back only through Previous data.
void EvapDataFrm::open() {
    context_.navigator.open(ScreenId::EvapData, ScreenId::RefrigeratorDesign);
    clearFieldsAndOutputs();
    rememberEvapFieldsIfNoCatalogue(design_, context_.model.Design);
}

// Puts a sample catalogue rating into every field, in Input order. setData's fallbacks for zero
// optional fields are separate literals and are not taken from this table.
void EvapDataFrm::defaultData() {
    const char* defaults[] = {"13.43", "2.2",   "2",     "157",  "9.69", "44.15",
                              "0.522", "0.174", "1.711", "0.87", "4.5",  "60",
                              "70",    "30",    "100",   "1.25", "95",   "1"};
    for (std::size_t i = 0; i < InputDatTxt.size(); ++i)
        InputDatTxt[i].text = defaults[i];
}

void EvapDataFrm::previousData() {
    const DesignData& d = context_.model.Design;
    const std::pair<const Value*, double> stored[] = {
        {&d.CatEvapQ, 1},
        {&d.CatEvapAirFlo, 1},
        {&d.CatEvapSC, 1},
        {&d.CatEvapFinsPerM, 1},
        {&d.CatEvapDryVol, 1000},
        {&d.CatEvapDryMass, 1},
        {&d.CatEvapFaceHeight, 1},
        {&d.CatEvapCoilDepth, 1},
        {&d.CatEvapFaceWidth, 1},
        {&d.CatEvapFanPwr, 1},
        {&d.CatEvapDefrostKW, 1},
        {&d.CatEvapFanAeroEffMax, 100},
        {&d.CatEvapFanPctPressure, 100},
        {&d.CatEvapFanPctFlow, 100},
        {&d.CatEvapFanPctSpeed, 100},
        {&d.CatEvapFanMotorLF, 1},
        {&d.CatEvapFanMotorEffMax, 100},
        {&d.CatEvapRefDP, 1},
    };
    for (std::size_t i = 0; i < InputDatTxt.size(); ++i)
        InputDatTxt[i].text = shownValue(*stored[i].first, stored[i].second);
}

void EvapDataFrm::setData() {
    DesignData& d = context_.model.Design;
    // Catalogue ratings are for air at 50 % relative humidity.
    d.EvapAirOnRH = 50;
    // Only Duty to DefrostPower must be filled. An empty one stops setData before anything is
    // stored, although the humidity above has already been set.
    for (std::size_t i = Duty; i <= DefrostPower; ++i) {
        if (InputDatTxt[i].isEmpty()) {
            context_.messages.show("Insufficient data: Check data");
            return;
        }
    }
    const auto value = [this](Input i) { return InputDatTxt[i].value(); };
    d.CatEvapQ = value(Duty);
    d.CatEvapAirFlo = value(AirFlow);
    d.CatEvapSC = value(RatingCondition);
    d.CatEvapFinsPerM = value(FinsPerM);
    // The field is in litres and the design keeps a thousandth of that: 9.69 litres is stored as
    // 0.00969.
    d.CatEvapDryVol = value(DryVolume) / 1000;
    d.CatEvapDryMass = value(DryMass);
    d.CatEvapFaceHeight = value(FaceHeight);
    d.CatEvapCoilDepth = value(Depth);
    d.CatEvapFaceWidth = value(FaceWidth);
    d.CatEvapFanPwr = value(FanPower);
    d.CatEvapDefrostKW = value(DefrostPower);

    // Optional inputs that read as 0 get a fallback written into the field itself, so the screen
    // shows the value used. The motor efficiency is not in this list because it is estimated below
    // from the stored load factor and fan power.
    defaultIfZero(InputDatTxt[FanAeroEff], "60");
    defaultIfZero(InputDatTxt[PctPressure], "70");
    defaultIfZero(InputDatTxt[PctFlow], "40");
    defaultIfZero(InputDatTxt[PctSpeed], "100");
    defaultIfZero(InputDatTxt[MotorLF], "1.25");
    defaultIfZero(InputDatTxt[RefDP], "1");
    // Percent fields are stored as fractions: 60 % is kept as 0.6.
    d.CatEvapFanAeroEffMax = value(FanAeroEff) / 100;
    d.CatEvapFanPctPressure = value(PctPressure) / 100;
    d.CatEvapFanPctFlow = value(PctFlow) / 100;
    d.CatEvapFanPctSpeed = value(PctSpeed) / 100;
    d.CatEvapFanMotorLF = value(MotorLF);
    d.CatEvapRefDP = value(RefDP);
    // A motor efficiency not given is estimated from the motor's rating and kept as shown.
    if (value(MotorEffMax) == 0)
        InputDatTxt[MotorEffMax].text =
            shownPercent(estimateMotorEffMax(d.CatEvapFanMotorLF * d.CatEvapFanPwr));
    // The division comes after any estimate has been written back, so an estimated efficiency is
    // stored the same way as a typed one.
    d.CatEvapFanMotorEffMax = value(MotorEffMax) / 100;

    // Only these rating fields are filled from the stored inputs. Fins, depth, dry volume and
    // mass, defrost power, the fan operating point, the load factor and the refrigerant pressure
    // loss are stored but not passed here.
    EvaporatorRating rating;
    rating.Q = d.CatEvapQ;
    rating.AirFlo = d.CatEvapAirFlo;
    rating.Condition = d.CatEvapSC;
    rating.FaceHeight = d.CatEvapFaceHeight;
    rating.FaceWidth = d.CatEvapFaceWidth;
    rating.FanPwr = d.CatEvapFanPwr;
    rating.FanAeroEffMax = d.CatEvapFanAeroEffMax;
    rating.FanMotorEffMax = d.CatEvapFanMotorEffMax;
    // An unknown rating condition stops here like every other failure: the catalogue data are
    // not handed to the design.
    const EvaporatorCalibrationOutcome outcome = calibrateEvaporator(rating);
    // On a refusal the inputs stored above remain, but the results, EvapCatSet, the timer and the
    // design screen are left as they were.
    if (!outcome.ok) {
        context_.messages.show(outcome.message);
        return;
    }
    const EvaporatorCalibration& c = outcome.result;
    // The calibration's results, including the NTU coefficient, are kept in the design data before
    // anything is shown.
    d.CatEvapAirOnT = c.Rating.AirOnT;
    d.CatEvapTeSat = c.Rating.TeSat;
    d.CatEvapTliq = c.Rating.Tliq;
    d.CatEvapSuperheat = c.Superheat;
    d.CatEvapEff = c.Eff;
    d.CatEvapFaceVel = c.FaceVel;
    d.CatEvapAirDP = c.AirDP;
    d.EvapNTUCoef = c.NTUCoef;

    // Temperatures go through formatNumber; the other results go through shownFloor with 1, 2 or 3
    // as its digit argument.
    OutputLab[TeSat].caption = formatNumber(c.Rating.TeSat);
    OutputLab[AirOnT].caption = formatNumber(c.Rating.AirOnT);
    OutputLab[LiquidT].caption = formatNumber(c.Rating.Tliq);
    OutputLab[Superheat].caption = shownFloor(c.Superheat, 1);
    OutputLab[Effectiveness].caption = shownFloor(c.Eff, 2);
    // The humidity shown is the fixed 50 set at the start, not a calibration result.
    OutputLab[AirOnRH].caption = "50";
    OutputLab[FaceVelocity].caption = shownFloor(c.FaceVel, 2);
    OutputLab[AirDP].caption = shownFloor(c.AirDP, 3);

    // The rated air-on temperature always goes into evaporator field 1. Fields 0 and 3 take the
    // duty and saturation temperature as DesignInputColour inputs only while neither CompCatSet
    // nor CondCatSet is 1; otherwise markEvapFieldsAsResults handles them.
    design_.evaporatorField(1).text = formatNumber(c.Rating.AirOnT);
    if (d.CompCatSet != 1 && d.CondCatSet != 1) {
        TextBox& duty = design_.evaporatorField(0);
        duty.text = shownFloor(d.CatEvapQ, 2);
        duty.back = DesignInputColour;
        TextBox& saturation = design_.evaporatorField(3);
        saturation.text = formatNumber(c.Rating.TeSat);
        saturation.back = DesignInputColour;
    } else {
        markEvapFieldsAsResults(design_);
    }
    // The flag, timer and menu caption change only after calibration and all the writes above have
    // succeeded.
    d.EvapCatSet = 1;
    design_.catalogueTimer(Catalogue::Evaporator).enabled = true;
    design_.catalogueMenuItem(Catalogue::Evaporator).caption = "Evaporator cat-data set";
}

// Withdraws the evaporator catalogue: the flag goes to 0, its timer stops and the menu item gets
// its plain caption back. Design-screen fields written by setData are left as they are.
void EvapDataFrm::redo() {
    clearFieldsAndOutputs();
    design_.catalogueTimer(Catalogue::Evaporator).enabled = false;
    context_.model.Design.EvapCatSet = 0;
    design_.catalogueMenuItem(Catalogue::Evaporator).caption = "Evaporator";
}

// Opens help page 3 with this screen's id.
void EvapDataFrm::help(HelpFrm& helpScreen) {
    helpScreen.open(3, ScreenId::EvapData);
}

void EvapDataFrm::close() {
    context_.navigator.close(ScreenId::EvapData);
}

}  // namespace tarrow::screens

/*
 * Drives the compressor catalogue screen, where the user picks a refrigerant and enters one rating
 * point. "Set data" checks the required fields, fills in defaults, stores the inputs in DesignData
 * and passes a CompressorRating to calibrateCompressor; its results go to the design point and the
 * output labels. The screen itself holds CatCompPmax and CatCompdTmotor, and the last motor
 * temperature rise seeds the next calibration. open records the design refrigerant so that close
 * can put it back. The CompCatSet, EvapCatSet and CondCatSet flags decide which design evaporator
 * fields turn into green results and which get their remembered texts back on ReDo.
 */
#include "app/screens/catalogues/compressor_catalogue_screen.h"

#include <optional>

#include "app/screens/catalogues/catalogue_screen_support.h"
#include "app/screens/help/help_screen.h"
#include "model/design/catalogue_compressor.h"
#include "model/design/motor_efficiency_estimate.h"

namespace tarrow::screens {
namespace {

// Input indices of the compressor catalogue screen.
enum Input : std::size_t {
    Capacity = 0,
    MaxPower = 1,
    TeSat = 2,
    TcSat = 3,
    SuctionT = 4,
    Superheat = 5,
    Subcool = 6,
    Speed = 7,
    Clearance = 8,
    MotorEffMax = 9,
    // Indices 10 and 12 have no input, and the constructor hides those boxes.
    MechEff = 11,
    HeatToSuction = 13,
    ActualPower = 14,
};

// Output indices.
enum Output : std::size_t {
    RefrigerantName = 0,
    Displacement = 1,
    PolyEff = 2,
    MotorEff = 3,
    IsenEff = 4,
    MotorLF = 5,
};

}  // namespace

// A refrigerant that isUsableRefrigerant rejects gets an empty name, which clears the refrigerant
// output wherever the name is shown.
std::string_view catalogueRefrigerantName(RefrigerantId refrigerant) {
    if (!isUsableRefrigerant(refrigerant))
        return "";
    // The catalogue writes the hydrocarbons and CO2 by their chemical names, every other
    // refrigerant by its number.
    switch (refrigerant) {
        case RefrigerantId::R600a:
            return "Isobutane";
        case RefrigerantId::R744:
            return "CO2";
        case RefrigerantId::R290:
            return "Propane";
        case RefrigerantId::R1270:
            return "Propylene";
        default:
            return refrigerantName(refrigerant);
    }
}

CompressorCatalogueScreen::CompressorCatalogueScreen(ScreenContext context,
                                                     DesignScreenLink& design)
    : context_(context), design_(design) {
    // The list is in display order rather than index order, and each caption goes to its index;
    // ActualPower is listed third but lands on title 14.
    const std::pair<Input, const char*> inputs[] = {
        {Capacity, "Cooling capacity (kW)"},
        {MaxPower, "Max electrical power absorbed by motor (kW)"},
        {ActualPower, "Actual electrical power absorbed by motor (kW)"},
        {TeSat, "Evaporator saturation temperature (degC)"},
        {TcSat, "Condenser saturation temperature (degC)"},
        {SuctionT, "Compressor suction temperature (degC)"},
        {Superheat, "Degrees of evaporator superheat (degC)"},
        {Subcool, "Degrees of condenser sub-cooling (degC)"},
        {Speed, "Compressor speed (rpm)"},
        {Clearance, "Clearance volume (%)"},
        {MechEff, "Mechanical efficiency (%)"},
        {MotorEffMax, "Maximum motor efficiency (%)"},
        {HeatToSuction, "Percent of motor heat to suction gas  (%)"},
    };
    for (std::size_t unused : {10u, 12u}) {
        InputTxt[unused].visible = false;
        InputTitle[unused].visible = false;
    }
    for (const auto& [index, caption] : inputs)
        InputTitle[index].caption = caption;
    OutputTitle[RefrigerantName].caption = "Refrigerant";
    OutputTitle[Displacement].caption = "Compressor displacement (cc)";
    OutputTitle[PolyEff].caption = "Polytropic efficiency (%)";
    OutputTitle[MotorEff].caption = "Motor efficiency (%)";
    OutputTitle[IsenEff].caption = "Isentropic efficiency (%)";
    OutputTitle[MotorLF].caption = "Motor max load factor (-)";
}

// The design refrigerant is read before any chooseRefrigerant can change it, so close can give it
// back. The screen-held values are reset here, so the first calibration after opening starts from
// a motor temperature rise of 0.
void CompressorCatalogueScreen::open() {
    context_.navigator.open(ScreenId::CompressorCatalogue, ScreenId::Design);
    designRefrigerantAtOpening_ = context_.model.Design.RefrigerantId;
    SetData.enabled = true;
    SetData.caption = "Set data";
    clearInputsAndOutputs(InputTxt, OutputValue);
    CatCompPmax.clear();
    CatCompdTmotor = 0;
    rememberEvapFieldsIfNoCatalogue(design_, context_.model.Design);
}

// The catalogue refrigerant and the design refrigerant are both set; only the design one is
// reverted by close.
void CompressorCatalogueScreen::chooseRefrigerant(RefrigerantId refrigerant) {
    DesignData& d = context_.model.Design;
    d.CatCompRefrigerant = static_cast<int>(refrigerant);
    OutputValue[RefrigerantName].caption = catalogueRefrigerantName(refrigerant);
    d.RefrigerantId = static_cast<int>(refrigerant);
}

void CompressorCatalogueScreen::defaultData() {
    const std::pair<Input, const char*> defaults[] = {
        {Capacity, "7.79"},    {MaxPower, "5.33"}, {ActualPower, "3.69"}, {TeSat, "-15"},
        {TcSat, "40"},         {SuctionT, "20"},   {Superheat, "5"},      {Subcool, "0"},
        {Speed, "1446"},       {Clearance, "4"},   {MechEff, "95"},       {MotorEffMax, "95"},
        {HeatToSuction, "90"},
    };
    for (const auto& [index, text] : defaults)
        InputTxt[index].text = text;
    chooseRefrigerant(RefrigerantId::R404A);
}

void CompressorCatalogueScreen::previousData() {
    const DesignData& d = context_.model.Design;
    InputTxt[Capacity].text = shownValue(d.CatCompQ);
    InputTxt[MaxPower].text = shownValue(CatCompPmax);
    InputTxt[ActualPower].text = shownValue(d.CatCompPel);
    InputTxt[TeSat].text = shownValue(d.CatCompTe);
    InputTxt[TcSat].text = shownValue(d.CatCompTc);
    InputTxt[SuctionT].text = shownValue(d.CatCompTsuc);
    InputTxt[Superheat].text = shownValue(d.CatCompSH);
    InputTxt[Subcool].text = shownValue(d.CatCompSC);
    InputTxt[Speed].text = shownValue(d.CatCompSpeed);
    InputTxt[Clearance].text = shownValue(d.CatCompClearance, 100);
    InputTxt[MechEff].text = shownValue(d.CatCompMechEff, 100);
    InputTxt[MotorEffMax].text = shownValue(d.CatCompMotorEffMax, 100);
    InputTxt[HeatToSuction].text = shownValue(d.CompHeatToSuction, 100);
    // The name is shown only when the stored code maps to a refrigerant and the stored value is
    // not empty.
    const auto refrigerant = refrigerantFromNumber(d.CatCompRefrigerant);
    OutputValue[RefrigerantName].caption = refrigerant && !d.CatCompRefrigerant.isEmpty()
                                               ? catalogueRefrigerantName(*refrigerant)
                                               : "";
}

void CompressorCatalogueScreen::setData() {
    ModelState& model = context_.model;
    DesignData& d = model.Design;
    Messages& messages = context_.messages;

    // The rating point is worked out with its own refrigerant unless the design keeps R404A.
    if (!d.RefrigerantId.isEmpty() && d.RefrigerantId != static_cast<int>(RefrigerantId::R404A))
        d.RefrigerantId = d.CatCompRefrigerant;
    // Selection happens before the required-field check, so an early return below still leaves the
    // active refrigerant switched.
    selectRefrigerant(model);

    // Clearance, mechanical efficiency, maximum motor efficiency and heat to suction are optional;
    // any of the nine listed fields left empty stops "Set data" with the standard message.
    for (Input required :
         {Capacity, MaxPower, TeSat, TcSat, SuctionT, Superheat, Subcool, Speed, ActualPower}) {
        if (InputTxt[required].isEmpty()) {
            messages.show(InsufficientCatalogueData);
            return;
        }
    }
    // An empty field or a 0 gets the default, so these three are never zero when read below.
    defaultIfZero(InputTxt[Clearance], "4");
    defaultIfZero(InputTxt[MechEff], "95");
    defaultIfZero(InputTxt[HeatToSuction], "90");

    CompressorRating rating;
    rating.Q = InputTxt[Capacity].value();
    rating.Pmax = InputTxt[MaxPower].value();
    rating.Pel = InputTxt[ActualPower].value();
    rating.Te = InputTxt[TeSat].value();
    rating.Tc = InputTxt[TcSat].value();
    rating.SH = InputTxt[Superheat].value();
    rating.SC = InputTxt[Subcool].value();
    rating.Speed = InputTxt[Speed].value();
    // Percent inputs become fractions, so clearance "4" becomes 0.04.
    rating.Clearance = InputTxt[Clearance].value() / 100;
    rating.MechEff = InputTxt[MechEff].value() / 100;
    rating.HeatToSuction = InputTxt[HeatToSuction].value() / 100;
    // A motor efficiency not given (or given as 0, which no motor has) is estimated from the
    // motor's size.
    const bool estimated = InputTxt[MotorEffMax].value() == 0;
    rating.MotorEffMax =
        estimated ? estimateMotorEffMax(rating.Pmax) : InputTxt[MotorEffMax].value() / 100;
    // The estimate is written back as a percent rounded down to one decimal: 0.8736 becomes
    // Int(873.6) / 10, which is 87.3.
    if (estimated)
        InputTxt[MotorEffMax].text = shownPercent(rating.MotorEffMax);

    // The inputs are stored before the calibration, so previousData can still show them even when
    // the calibration fails.
    d.CatCompQ = rating.Q;
    CatCompPmax = rating.Pmax;
    d.CatCompPel = rating.Pel;
    d.CatCompTe = rating.Te;
    d.CatCompTc = rating.Tc;
    // The suction temperature is stored but not given to the rating.
    d.CatCompTsuc = InputTxt[SuctionT].value();
    d.CatCompSH = rating.SH;
    d.CatCompSC = rating.SC;
    d.CatCompSpeed = rating.Speed;
    d.CatCompClearance = rating.Clearance;
    d.CatCompMechEff = rating.MechEff;
    d.CatCompMotorEffMax = rating.MotorEffMax;
    d.CompHeatToSuction = rating.HeatToSuction;

    // The last motor temperature rise is passed as the starting value; CatCompdTmotor changes only
    // when the calibration succeeds.
    const CompressorCalibrationOutcome outcome =
        calibrateCompressor(*model.ActiveRefrigerant, rating, CatCompdTmotor);
    if (!outcome.ok) {
        messages.show(outcome.message);
        return;
    }
    const CompressorCalibration& c = outcome.result;
    CatCompdTmotor = c.dTmotor;
    d.CatCompIsenEff = c.IsenEff;
    d.CatCompMotorLF = c.MotorLF;
    d.CompPolyEff = c.PolyEff;
    d.CompSweptVol = c.SweptVol;
    d.Point.VolEff = c.VolEff;
    d.Point.CompOvEff = c.OvEff;
    d.Point.CompShaftPwr = c.ShaftPwr;
    d.Point.TdisCalc = c.Tdis;
    d.Point.PcompSuc = c.Psuc;
    d.Point.PcompDis = c.Pdis;
    d.Point.TcompSuc = c.Tsuc;
    // CompCatSet = 1 tells the other catalogue screens that a compressor rating is in force.
    d.CompCatSet = 1;

    // The swept volume in m3 times 1e6 gives cc, and 0 decimals keeps the whole part: 0.0000342 m3
    // shows as 34.
    OutputValue[Displacement].caption = shownFloor(c.SweptVol * 1e6, 0);
    OutputValue[PolyEff].caption = shownPercent(c.PolyEff);
    OutputValue[MotorEff].caption = shownPercent(c.MotorEff);
    OutputValue[IsenEff].caption = shownPercent(c.IsenEff);
    OutputValue[MotorLF].caption = shownFloor(c.MotorLF, 2);
    InputTxt[MotorEffMax].text = shownPercent(rating.MotorEffMax);

    // The duty and the evaporating temperature become results when another catalogue is in use.
    if (d.EvapCatSet == 1 || d.CondCatSet == 1)
        markEvapFieldsAsResults(design_);
    // The design screen copies the stored rating into its fields and keeps them until its own "Set
    // data".
    design_.holdCatalogue(Catalogue::Compressor);
}

// Clears the screen and the CompCatSet flag and gives the menu item back its plain caption. The
// values already stored in DesignData stay as they are.
void CompressorCatalogueScreen::redo() {
    DesignData& d = context_.model.Design;
    clearInputsAndOutputs(InputTxt, OutputValue);
    d.CompCatSet = 0;
    design_.catalogueMenuItem(Catalogue::Compressor).caption = "Compressor";
    if (d.CondCatSet == 1 && d.EvapCatSet != 1)
        restoreEvapTeSat(design_);
    // Without an evaporator catalogue, the duty and saturation temperature fields take back their
    // remembered texts in the normal colour.
    if (d.EvapCatSet != 1) {
        restoreEvapDuty(design_);
        restoreEvapTeSat(design_);
    }
}

// Help page 6 is the compressor catalogue's page.
void CompressorCatalogueScreen::help(HelpScreen& helpScreen) {
    helpScreen.open(6, ScreenId::CompressorCatalogue);
}

// Putting the remembered refrigerant back and selecting it again stops the catalogue's refrigerant
// from staying active in the design.
void CompressorCatalogueScreen::close() {
    context_.model.Design.RefrigerantId = designRefrigerantAtOpening_;
    selectRefrigerant(context_.model);
    context_.navigator.close(ScreenId::CompressorCatalogue);
}

}  // namespace tarrow::screens

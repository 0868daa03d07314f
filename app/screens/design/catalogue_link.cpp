// The design screen's side of the catalogue screens. Its "Catalogue" menu opens them; a catalogue
// screen puts its rating results and its flag into DesignData and, through DesignScreenLink,
// starts this screen's copy timer for it, marks the fields that become results of the
// calculation (empty, green) and renames the menu item. The copy timers put the catalogue values
// into the fields every 100 ms until "Set data".

#include <cmath>

#include "app/screens/design/design_captions.h"
#include "app/screens/design/design_fields.h"
#include "app/screens/design/refrigerator_design_frm.h"

namespace tarrow::screens {

using namespace design_fields;
namespace caption = design_captions;

namespace {

// A fraction shown as a percentage with one decimal, rounded down.
std::string percentOneDecimal(const Value& value) {
    return value.isEmpty() ? std::string() : formatNumber(intOf(value * 1000) / 10);
}

// Air density at the given temperature and standard pressure, kg/m3.
double airDensity(double tempC) {
    return (101325.0 / 287.0) / (tempC + 273.15);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The catalogue menu and the catalogue screens' hold on this screen

void RefrigeratorDesignFrm::openCompressorCatalogue() {
    if (!CatalogueMenu.enabled || context_.navigator.isOpen(ScreenId::CompData))
        return;
    compData_.emplace(context_, *this);
    compData_->open();
}

void RefrigeratorDesignFrm::openCondenserCatalogue() {
    if (!CatalogueMenu.enabled || context_.navigator.isOpen(ScreenId::CondData))
        return;
    condData_.emplace(context_, *this);
    condData_->open();
}

void RefrigeratorDesignFrm::openEvaporatorCatalogue() {
    if (!CatalogueMenu.enabled || context_.navigator.isOpen(ScreenId::EvapData))
        return;
    evapData_.emplace(context_, *this);
    evapData_->open();
}

CompDataFrm* RefrigeratorDesignFrm::compressorCatalogue() {
    return compData_ && context_.navigator.isOpen(ScreenId::CompData) ? &*compData_ : nullptr;
}

CondDataFrm* RefrigeratorDesignFrm::condenserCatalogue() {
    return condData_ && context_.navigator.isOpen(ScreenId::CondData) ? &*condData_ : nullptr;
}

EvapDataFrm* RefrigeratorDesignFrm::evaporatorCatalogue() {
    return evapData_ && context_.navigator.isOpen(ScreenId::EvapData) ? &*evapData_ : nullptr;
}

TextBox& RefrigeratorDesignFrm::evaporatorField(std::size_t index) {
    return EvapDatTxt[index];
}

TextBox& RefrigeratorDesignFrm::condenserField(std::size_t index) {
    return CondDatTxt[index];
}

MenuItem& RefrigeratorDesignFrm::catalogueMenuItem(Catalogue catalogue) {
    switch (catalogue) {
        case Catalogue::Compressor:
            return CompressorMenu;
        case Catalogue::Evaporator:
            return EvaporatorMenu;
        case Catalogue::Condenser:
            break;
    }
    return CondenserMenu;
}

Timer& RefrigeratorDesignFrm::catalogueTimer(Catalogue catalogue) {
    switch (catalogue) {
        case Catalogue::Compressor:
            return Timer2;
        case Catalogue::Evaporator:
            return Timer4;
        case Catalogue::Condenser:
            break;
    }
    return Timer5;
}

void RefrigeratorDesignFrm::stopCatalogueTimers() {
    Timer2.enabled = false;
    Timer4.enabled = false;
    Timer5.enabled = false;
}

void RefrigeratorDesignFrm::restoreCatalogueCaptions() {
    CompressorMenu.caption = caption::Compressor;
    EvaporatorMenu.caption = caption::Evaporator;
    CondenserMenu.caption = caption::Condenser;
}

// ---------------------------------------------------------------------------------------------
// Copy timers

void RefrigeratorDesignFrm::tickTimer2() {
    const DesignData& d = design();
    if (d.CompCatSet.number() != 1)
        return;
    blankOutputs();
    CompDatTxt[0].text = shown(d.CatCompSpeed);
    CompDatTxt[1].text = "100";
    CompDatTxt[2].text = percentOneDecimal(d.CatCompClearance);
    CompDatTxt[3].text = percentOneDecimal(d.CompPolyEff);
    CompDatTxt[4].text = percentOneDecimal(d.CatCompMechEff);
    CompDatTxt[5].text = percentOneDecimal(d.CatCompMotorEffMax);
    CompDatTxt[6].text = shownFloor(d.CatCompMotorLF, 2);
    CompDatTxt[7].text = percentOneDecimal(d.CompHeatToSuction);
    OutPutLab[2].caption = formatNumber(intOf(d.CompSweptVol * 1e6));
    CompressorMenu.caption = caption::CompressorSet;
    // The duty becomes a result of the calculation.
    EvapDatTxt[0].text.clear();
    EvapDatTxt[0].back = CatalogueResultColour;
}

void RefrigeratorDesignFrm::tickTimer4() {
    DesignData& d = design();
    d.EvapAirOnRH = 50;
    EvapDatTxt[2].text = "50";

    d.Superheat = d.CatEvapSuperheat;
    EvapDatTxt[5].text = shown(d.Superheat);
    d.EvapRefDP = d.CatEvapRefDP;
    EvapDatTxt[6].text = shown(d.EvapRefDP);
    d.EvapAirDP = d.CatEvapAirDP;
    EvapDatTxt[7].text = shownFloor(d.EvapAirDP, 3);
    d.EvapFaceVel = d.CatEvapFaceVel;
    EvapDatTxt[8].text = shownFloor(d.EvapFaceVel, 2);
    d.EvapFanAeroEffMax = d.CatEvapFanAeroEffMax;
    EvapDatTxt[9].text = shownScaled(d.EvapFanAeroEffMax, 100);
    d.EvapFanPctPressure = d.CatEvapFanPctPressure;
    EvapDatTxt[10].text = shownScaled(d.EvapFanPctPressure, 100);
    d.EvapFanPctFlow = d.CatEvapFanPctFlow;
    EvapDatTxt[11].text = shownScaled(d.EvapFanPctFlow, 100);
    d.EvapFanPctSpeed = d.CatEvapFanPctSpeed;
    EvapDatTxt[12].text = shownScaled(d.EvapFanPctSpeed, 100);
    d.EvapFanMotorLF = d.CatEvapFanMotorLF;
    EvapDatTxt[13].text = shown(d.EvapFanMotorLF);
    d.EvapFanMotorEffMax = d.CatEvapFanMotorEffMax;
    EvapDatTxt[14].text = shownScaled(d.EvapFanMotorEffMax, 100);
    d.EvapFaceHeight = d.CatEvapFaceHeight;
    EvapDatTxt[15].text = shown(d.EvapFaceHeight);
    d.EvapCoilDepth = d.CatEvapCoilDepth;
    EvapDatTxt[16].text = shown(d.EvapCoilDepth);
    d.EvapFinsPerM = d.CatEvapFinsPerM;
    EvapDatTxt[17].text = shown(d.EvapFinsPerM);
    d.EvapDryMass = d.CatEvapDryMass;
    EvapDatTxt[18].text = shownFloor(d.EvapDryMass, 1);
    d.EvapDryVol = d.CatEvapDryVol;
    EvapDatTxt[19].text =
        d.EvapDryVol.isEmpty() ? std::string() : formatNumber(intOf(d.EvapDryVol * 10000) / 10);

    // The effectiveness is rescaled from the rating's air flow to the air density at this
    // design's air-on temperature.
    d.EvapAirOnT = typedFrom(EvapDatTxt[1]);
    const double rhoAir = airDensity(d.EvapAirOnT);
    const double airFlow = d.CatEvapAirFlo;
    const double massFlow = airFlow * rhoAir;
    if (massFlow > 0)
        d.EvapEff = 1 - std::exp(d.EvapNTUCoef * std::pow(massFlow, -0.2));
    const double faceArea = d.CatEvapFaceWidth * d.CatEvapFaceHeight;
    d.Point.EvapFaceArea = faceArea;
    if (faceArea > 0) {
        d.EvapFaceVel = airFlow / faceArea;
        EvapDatTxt[8].setNumber(intOf(d.EvapFaceVel * 100) / 100);
    }
    EvapDatTxt[4].setNumber(intOf(d.EvapEff * 100) / 100);

    if (d.CompCatSet.number() != 1 && d.CondCatSet.number() != 1) {
        d.TeSatDesign = typedFrom(EvapDatTxt[3]);
        d.EvapDuty = (d.EvapAirOnT - d.TeSatDesign) * d.EvapEff * 1.005 * massFlow;
        if (d.EvapDuty > 0)
            EvapDatTxt[0].setNumber(intOf(d.EvapDuty * 100) / 100);
        else
            EvapDatTxt[0].text.clear();
    }
    Text43.text = shownFloor(d.CatEvapDefrostKW, 2);
}

void RefrigeratorDesignFrm::tickTimer5() {
    DesignData& d = design();
    CondDatTxt[1].text = shownFloor(d.CatCondFaceVel, 2);
    CondDatTxt[3].text = shownFloor(d.CatCondEff, 2);
    CondDatTxt[4].text = shown(d.CatCondSubcool);
    CondDatTxt[5].text = shownFloor(d.CatCondAirDP, 3);
    CondDatTxt[6].text = shown(d.CatCondRefDP);
    CondDatTxt[7].text = shownScaled(d.CatCondFanAeroEffMax, 100);
    CondDatTxt[8].text = shownScaled(d.CatCondFanPctPressure, 100);
    CondDatTxt[9].text = shownScaled(d.CatCondFanPctFlow, 100);
    CondDatTxt[10].text = shown(d.CatCondFanMotorLF);
    CondDatTxt[11].text = d.CatCondFanMotorEffMax.isEmpty()
                              ? std::string()
                              : formatNumber(intOf(d.CatCondFanMotorEffMax * 10000) / 100);
    CondDatTxt[12].text = shown(d.CatCondDryMass);
    CondDatTxt[13].text = shownScaled(d.CatCondDryVol, 1000);
    d.Point.CondAirVolFlo = d.CatCondAirFlo;
}

}  // namespace tarrow::screens

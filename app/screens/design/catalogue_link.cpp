// The design screen's side of the catalogue screens. Its "Catalogue" menu opens them; a catalogue
// screen puts its rating results and its flag into DesignData and, through DesignScreenLink,
// marks the fields that become results of the calculation (empty, green), renames the menu item
// and hands the rating over: the catalogue values go into the fields at once, and the
// catalogue's timer keeps them there every 100 ms until "Set data".

#include <cmath>

#include "app/screens/design/component_fields.h"
#include "app/screens/design/design_captions.h"
#include "app/screens/design/design_fields.h"
#include "app/screens/design/design_screen.h"

namespace tarrow::screens {

using namespace design_fields;
using namespace design_tables;
namespace caption = design_captions;

namespace {

// Air density at the given temperature and standard pressure, kg/m3.
double airDensity(double tempC) {
    return (101325.0 / 287.0) / (tempC + 273.15);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The catalogue menu and the catalogue screens' hold on this screen

void DesignScreen::openCompressorCatalogue() {
    if (!CatalogueMenu.enabled || context_.navigator.isOpen(ScreenId::CompressorCatalogue))
        return;
    compData_.emplace(context_, *this);
    compData_->open();
}

void DesignScreen::openCondenserCatalogue() {
    if (!CatalogueMenu.enabled || context_.navigator.isOpen(ScreenId::CondenserCatalogue))
        return;
    condData_.emplace(context_, *this, screens::condenserExchanger());
    condData_->open();
}

void DesignScreen::openEvaporatorCatalogue() {
    if (!CatalogueMenu.enabled || context_.navigator.isOpen(ScreenId::EvaporatorCatalogue))
        return;
    evapData_.emplace(context_, *this, screens::evaporatorExchanger());
    evapData_->open();
}

CompressorCatalogueScreen* DesignScreen::compressorCatalogue() {
    return compData_ && context_.navigator.isOpen(ScreenId::CompressorCatalogue) ? &*compData_
                                                                                 : nullptr;
}

ExchangerCatalogueScreen* DesignScreen::condenserCatalogue() {
    return condData_ && context_.navigator.isOpen(ScreenId::CondenserCatalogue) ? &*condData_
                                                                                : nullptr;
}

ExchangerCatalogueScreen* DesignScreen::evaporatorCatalogue() {
    return evapData_ && context_.navigator.isOpen(ScreenId::EvaporatorCatalogue) ? &*evapData_
                                                                                 : nullptr;
}

TextBox& DesignScreen::evaporatorField(std::size_t index) {
    return EvapDatTxt[index];
}

TextBox& DesignScreen::condenserField(std::size_t index) {
    return CondDatTxt[index];
}

MenuItem& DesignScreen::catalogueMenuItem(Catalogue catalogue) {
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

void DesignScreen::holdCatalogue(Catalogue catalogue) {
    switch (catalogue) {
        case Catalogue::Compressor:
            tickCompCatalogue();
            CompCatalogueTimer.enabled = true;
            return;
        case Catalogue::Evaporator:
            tickEvapCatalogue();
            EvapCatalogueTimer.enabled = true;
            return;
        case Catalogue::Condenser:
            tickCondCatalogue();
            CondCatalogueTimer.enabled = true;
            return;
    }
}

void DesignScreen::releaseCatalogue(Catalogue catalogue) {
    switch (catalogue) {
        case Catalogue::Compressor:
            CompCatalogueTimer.enabled = false;
            return;
        case Catalogue::Evaporator:
            EvapCatalogueTimer.enabled = false;
            return;
        case Catalogue::Condenser:
            CondCatalogueTimer.enabled = false;
            return;
    }
}

void DesignScreen::stopCatalogueTimers() {
    CompCatalogueTimer.enabled = false;
    EvapCatalogueTimer.enabled = false;
    CondCatalogueTimer.enabled = false;
}

void DesignScreen::restoreCatalogueCaptions() {
    CompressorMenu.caption = caption::Compressor;
    EvaporatorMenu.caption = caption::Evaporator;
    CondenserMenu.caption = caption::Condenser;
}

// ---------------------------------------------------------------------------------------------
// Copy timers

void DesignScreen::tickCompCatalogue() {
    DesignData& d = design();
    if (d.CompCatSet.number() != 1)
        return;
    blankOutputs();
    copyCatalogue(CompDatTxt, kCompressorFields, d, false);
    OutPutLab[2].caption = formatNumber(intOf(d.CompSweptVol * 1e6));
    CompressorMenu.caption = caption::CompressorSet;
    // The duty becomes a result of the calculation.
    EvapDatTxt[field::EvapDuty].text.clear();
    EvapDatTxt[field::EvapDuty].back = CatalogueResultColour;
}

void DesignScreen::tickEvapCatalogue() {
    DesignData& d = design();
    copyCatalogue(EvapDatTxt, kEvaporatorFields, d, true);

    // The effectiveness is rescaled from the rating's air flow to the air density at this
    // design's air-on temperature.
    d.EvapAirOnT = typedFrom(EvapDatTxt[field::EvapAirOnT]);
    const double rhoAir = airDensity(d.EvapAirOnT);
    const double airFlow = d.CatEvapAirFlo;
    const double massFlow = airFlow * rhoAir;
    if (massFlow > 0)
        d.EvapEff = 1 - std::exp(d.EvapNTUCoef * std::pow(massFlow, -0.2));
    const double faceArea = d.CatEvapFaceWidth * d.CatEvapFaceHeight;
    d.Point.EvapFaceArea = faceArea;
    if (faceArea > 0) {
        d.EvapFaceVel = airFlow / faceArea;
        EvapDatTxt[field::EvapFaceVel].setNumber(intOf(d.EvapFaceVel * 100) / 100);
    }
    EvapDatTxt[field::EvapEff].setNumber(intOf(d.EvapEff * 100) / 100);

    if (d.CompCatSet.number() != 1 && d.CondCatSet.number() != 1) {
        d.TeSatDesign = typedFrom(EvapDatTxt[field::TeSat]);
        d.EvapDuty = (d.EvapAirOnT - d.TeSatDesign) * d.EvapEff * 1.005 * massFlow;
        TextBox& duty = EvapDatTxt[field::EvapDuty];
        if (d.EvapDuty > 0)
            duty.setNumber(intOf(d.EvapDuty * 100) / 100);
        else
            duty.text.clear();
    }
    DefrostHeaterTxt.text = shownFloor(d.CatEvapDefrostKW, 2);
}

void DesignScreen::tickCondCatalogue() {
    DesignData& d = design();
    copyCatalogue(CondDatTxt, kCondenserFields, d, false);
    d.Point.CondAirVolFlo = d.CatCondAirFlo;
}

}  // namespace tarrow::screens

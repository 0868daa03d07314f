// The design screen's side of the catalogue screens. A catalogue screen puts its rating results
// and its flag into DesignData; the design screen sees the change on its housekeeping tick,
// starts the catalogue's copy timer and marks the fields that become results of the
// calculation (empty, green). The copy timers put the catalogue values into the fields.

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

bool sameValues(const std::vector<Value>& a, const std::vector<Value>& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!a[i].sameAs(b[i]))
            return false;
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Seeing what the catalogue screens did

RefrigeratorDesignFrm::CatalogueSighting RefrigeratorDesignFrm::sightCatalogue(Catalogue which) {
    // Only values that the catalogue screens alone write are watched, so that this screen's
    // own commits never look like a new catalogue rating.
    const DesignData& d = design();
    switch (which) {
        case Catalogue::Compressor:
            return {d.CompCatSet.number() == 1,
                    {d.CatCompRefrigerant, d.CatCompQ, d.CatCompPel, d.CatCompTe, d.CatCompTc,
                     d.CatCompTsuc, d.CatCompSH, d.CatCompSC, d.CatCompSpeed, d.CatCompClearance,
                     d.CatCompMechEff, d.CatCompMotorEffMax, d.CatCompIsenEff, d.CatCompMotorLF}};
        case Catalogue::Evaporator:
            return {d.EvapCatSet.number() == 1,
                    {d.CatEvapQ, d.CatEvapAirFlo, d.CatEvapSC, d.CatEvapFinsPerM, d.CatEvapDryVol,
                     d.CatEvapDryMass, d.CatEvapFaceHeight, d.CatEvapCoilDepth, d.CatEvapFaceWidth,
                     d.CatEvapFanPwr, d.CatEvapDefrostKW, d.CatEvapAirOnT, d.CatEvapTeSat,
                     d.CatEvapSuperheat, d.CatEvapEff, d.EvapNTUCoef}};
        case Catalogue::Condenser:
            return {
                d.CondCatSet.number() == 1,
                {d.CatCondQ, d.CatCondAirFlo, d.CatCondAirOnT, d.CatCondDryVol, d.CatCondDryMass,
                 d.CatCondFaceHeight, d.CatCondDepth, d.CatCondFaceWidth, d.CatCondFanPwr,
                 d.CatCondTcSat, d.CatCondEff, d.CatCondFaceVel, d.CatCondAirDP}};
    }
    return {};
}

void RefrigeratorDesignFrm::syncCatalogueSightings() {
    for (Catalogue which : {Catalogue::Compressor, Catalogue::Evaporator, Catalogue::Condenser})
        sightings_[static_cast<std::size_t>(which)] = sightCatalogue(which);
}

void RefrigeratorDesignFrm::watchCatalogues() {
    for (Catalogue which : {Catalogue::Compressor, Catalogue::Evaporator, Catalogue::Condenser}) {
        CatalogueSighting now = sightCatalogue(which);
        CatalogueSighting& before = sightings_[static_cast<std::size_t>(which)];
        const bool newRating = now.set && (!before.set || !sameValues(now.values, before.values));
        const bool cleared = !now.set && before.set;
        before = std::move(now);
        if (newRating)
            catalogueWasSet(which);
        else if (cleared)
            catalogueWasCleared(which);
    }
}

void RefrigeratorDesignFrm::rememberEvaporatorFields() {
    const DesignData& d = design();
    if (d.CompCatSet.number() == 1 || d.EvapCatSet.number() == 1 || d.CondCatSet.number() == 1)
        return;
    rememberedEvapFields_ = {EvapDatTxt[0].text, EvapDatTxt[3].text};
}

void RefrigeratorDesignFrm::markEvaporatorOutputs() {
    for (TextBox* field : {&EvapDatTxt[0], &EvapDatTxt[3]}) {
        field->text.clear();
        field->back = Colour::Green;
    }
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

void RefrigeratorDesignFrm::catalogueWasSet(Catalogue which) {
    const DesignData& d = design();
    const bool compCat = d.CompCatSet.number() == 1;
    const bool evapCat = d.EvapCatSet.number() == 1;
    const bool condCat = d.CondCatSet.number() == 1;
    switch (which) {
        case Catalogue::Compressor:
            // With the evaporator or the condenser also rated, the duty and the evaporating
            // temperature are found by the calculation.
            if (evapCat || condCat)
                markEvaporatorOutputs();
            Timer2.enabled = true;
            break;
        case Catalogue::Condenser:
            Timer5.enabled = true;
            CondenserMenu.caption = caption::CondenserSet;
            CondDatTxt[2].text.clear();
            CondDatTxt[2].back = Colour::Green;
            CondDatTxt[0].text = shown(d.CatCondAirOnT);
            if (compCat || evapCat)
                markEvaporatorOutputs();
            break;
        case Catalogue::Evaporator:
            EvapDatTxt[1].text = shown(d.CatEvapAirOnT);
            if (!compCat && !condCat) {
                EvapDatTxt[0].setNumber(intOf(d.CatEvapQ * 100) / 100);
                EvapDatTxt[3].text = shown(d.CatEvapTeSat);
                EvapDatTxt[0].back = Colour::Default;
                EvapDatTxt[3].back = Colour::Default;
            } else {
                markEvaporatorOutputs();
            }
            Timer4.enabled = true;
            EvaporatorMenu.caption = caption::EvaporatorSet;
            break;
    }
}

void RefrigeratorDesignFrm::catalogueWasCleared(Catalogue which) {
    const DesignData& d = design();
    const bool compCat = d.CompCatSet.number() == 1;
    const bool evapCat = d.EvapCatSet.number() == 1;
    const bool condCat = d.CondCatSet.number() == 1;
    const auto restore = [this](std::size_t field) {
        if (rememberedEvapFields_)
            EvapDatTxt[field].text = (*rememberedEvapFields_)[field == 0 ? 0 : 1];
        EvapDatTxt[field].back = Colour::Default;
    };
    switch (which) {
        case Catalogue::Compressor:
            CompressorMenu.caption = caption::Compressor;
            if (!evapCat) {
                restore(3);
                if (!condCat)
                    restore(0);
            }
            break;
        case Catalogue::Condenser:
            Timer5.enabled = false;
            CondenserMenu.caption = caption::Condenser;
            CondDatTxt[2].back = Colour::Default;
            if (compCat && !evapCat)
                restore(3);
            break;
        case Catalogue::Evaporator:
            Timer4.enabled = false;
            EvaporatorMenu.caption = caption::Evaporator;
            break;
    }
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
    EvapDatTxt[0].back = Colour::Green;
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

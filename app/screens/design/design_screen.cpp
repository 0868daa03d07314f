#include "app/screens/design/design_screen.h"

#include <span>
#include <utility>

#include "app/screens/design/component_fields.h"
#include "app/screens/design/design_captions.h"
#include "app/screens/design/design_fields.h"
#include "app/screens/help/help_screen.h"
#include "model/properties/refrigerant_id.h"

namespace tarrow::screens {

using namespace design_fields;
using namespace design_tables;
namespace caption = design_captions;

namespace {

constexpr const char* kOutputCaptions[17] = {
    "Motor power (kW)",      "Overall eff (%)",      "Swept vol (cc)",
    "Pressure ratio (-)",    "Inlet pressure (kPa)", "Outlet pressure (kPa)",
    "Fan power (kW)",        "Air flow (litre/sec)", "Inlet pressure (kPa)",
    "Outlet pressure (kPa)", "Fan power (kW)",       "Air flow (litre/sec)",
    "Heat rate (kW)",        "Inlet pressure (kPa)", "Outlet pressure (kPa)",
    "System  COP",           "Total power (kW)",
};

// Each field's caption and tooltip from its row.
void showCaptions(std::span<Label> captions, std::span<TextBox> fields,
                  std::span<const ComponentField> rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        captions[i].caption = rows[i].caption;
        fields[i].tooltip = rows[i].tooltip;
    }
}

constexpr const char* kUpArrow = "\u25B2";
constexpr const char* kDownArrow = "\u25BC";

}  // namespace

DesignScreen::DesignScreen(ScreenContext context, DesignCalculation calculate)
    : context_(context), calculate_(std::move(calculate)) {
    captionComponents();
    captionPlantItems();
    captionResults();
    captionThermostat();
    captionFanControl();
    captionCompressorControl();
    captionDefrost();
    captionControlFields();
    captionMenus();
    setTimerIntervals();
}

// Captions and tooltips of the evaporator, compressor, condenser and line groups, from their
// tables.
void DesignScreen::captionComponents() {
    EvapFrame.caption = "Evaporator data";
    EvapPerformanceHeading.caption = "Performance data";
    EvapFanHeading.caption = "Fan data";
    EvapPhysicalHeading.caption = "Physical data";
    showCaptions(EvapDatLabel, EvapDatTxt, kEvaporatorFields);

    CompFrame.caption = " Compressor data ";
    showCaptions(CompDatLabel, CompDatTxt, kCompressorFields);

    CondFrame.caption = "Dry-air cooled condenser";
    CondPerformanceHeading.caption = "Performance data";
    CondFanHeading.caption = "Fan data";
    CondPhysicalHeading.caption = "Physical data";
    showCaptions(CondDatLabel, CondDatTxt, kCondenserFields);

    LineFrame.caption = "Line data";
    for (std::size_t line = 0; line < kRefLines.size(); ++line)
        LineHeading[line].caption = kRefLines[line].heading;
    for (std::size_t column = 0; column < kLineColumns.size(); ++column) {
        LineColumnLabel[column].caption = kLineColumns[column].caption;
        for (std::size_t line = 0; line < kRefLines.size(); ++line) {
            const char* tooltip = kLineColumns[column].tooltip;
            LineDatTxt[lineField(line, column)].tooltip =
                tooltip != nullptr ? tooltip : kRefLines[line].lengthTooltip;
        }
    }
}

// The suction-line heat exchanger, the receiver, the cut-outs and the expansion valve.
void DesignScreen::captionPlantItems() {
    SlhxFrame.caption = "Suction line heat exchanger";
    SlhxLabel.caption = "Effectiveness";
    SlhxEffTxt.tooltip = "Range 0 to 90%: Set to zero if heat exchager not fitted.";
    ReceiverFrame.caption = "High pressure liquid receiver";
    ReceiverLabel.caption = "Receiver fitted?";
    ReceiverAnswerLabel.tooltip = " \"Yes or No\" - Click to change";
    CondHiCutOutLabel.caption = "Cond high temperature cutout (degC)";
    CondHiCutOutTxt.tooltip = "Less or equal to refrigerant Tcrit value";
    EvapLoCutOutLabel.caption = "Evap low temperature cutout (degC)";
    EvapLoCutOutTxt.tooltip = "Default is -40 degC: Must be greater than -40 degC";

    TevFrame.caption = "TEV settings";
    TevCapLabel.caption = "Capacity factor (-) ";
    TevResponseLabel.caption = "Valve response time (s)";
    TevCapUpCmd.caption = kUpArrow;
    TevCapDownCmd.caption = kDownArrow;
    TevResponseUpCmd.caption = kUpArrow;
    TevResponseDownCmd.caption = kDownArrow;
    TevEqualisationCmd.caption = caption::ExternalEq;
}

// The groups and captions of the results panel.
void DesignScreen::captionResults() {
    OutCompGroup.caption = "Compressor data:";
    OutEvapGroup.caption = "Evaporator data:";
    OutCondGroup.caption = "Condenser Data";
    for (std::size_t i = 0; i < OutPutLab.size(); ++i)
        OutPutCaption[i].caption = kOutputCaptions[i];
}

// The thermostat and the start-up delays.
void DesignScreen::captionThermostat() {
    ThermoFrame.caption = "Timer and thermostatic set-up";
    ThermoOnOffCmd.caption = caption::ThermostatOn;
    ThermoSensorCmd.caption = caption::SensorOpened[3];
    FanWhenThermoOffCmd.caption = caption::FanOnWhenThermoOff;
}

// The evaporator fan speed control with its schedule; the manual option shows first.
void DesignScreen::captionFanControl() {
    FanFrame.caption = "Evaporator fan speed";
    FanManualCmd.caption = "Manual Option";
    FanVariableCmd.caption = "Variable Speed";
    FanFractionalCmd.caption = "Fractional";
    FanCtlProductCmd.caption = "Product surface ";
    FanCtlAirOffCmd.caption = "Evaporator air-off";
    FanCtlAirOnCmd.caption = "Evaporator air-on";
    FanCtlTempLabel.caption = " Control temperature:";
    FanCtlTempValueLabel.caption = caption::FanCtlTemp[3];
    showFanManual();
}

// The compressor control with its stages; the manual option shows first.
void DesignScreen::captionCompressorControl() {
    CompCtlFrame.caption = "Compressor control";
    CompManualCmd.caption = "Manual Option";
    CompVariableCmd.caption = "Variable Speed ";
    CompStagedCmd.caption = "Staged";
    NumCompsUpCmd.caption = kUpArrow;
    NumCompsDownCmd.caption = kDownArrow;
    NumCompsUpCmd.tooltip = "Max number = 6, Min number = 2";
    NumCompsDownCmd.tooltip = "Max number = 6, Min number = 2";
    NumCompsValueLabel.caption = "6";
    NumCompsValueLabel.tooltip = "2 to 6 compressors - click arrow to change";
    NumCompsLabel.caption = "Number of compressors =\nNumber of compressor running =";
    CompCtlTempLabel.caption = "Control temperature = Evaporator saturation temperature";
    CompScheduleLabel.caption = "Control schedule: ";
    NumberRunningLabel.caption = "Number running :";
    for (std::size_t i = 0; i < StageColumnLabel.size(); ++i)
        StageColumnLabel[i].caption = std::to_string(i + 2);
    StageRowLabel.caption = "Set-point temp (degC)";
    CompModeLabel.caption = caption::CompManual;
    hideCompressorControls();
}

// The electric defrost options and their settings.
void DesignScreen::captionDefrost() {
    DefrostFrame.caption = "Electric Defrost control";
    DefrostTimedLabel.caption = "Option 1:";
    DefrostOnATDLabel.caption = "Option2:";
    DefrostTimedCmd.caption = caption::OptionDefaultSet;
    DefrostOnATDCmd.caption = caption::OptionSelect;
    DefrostTimedCmd.tooltip = "click to set Timed";
    DefrostOnATDCmd.tooltip = "click to set Timed";
    DefrostIntervalUnitLabel.caption = "mins";
}

// The menus: data source, catalogues, refrigerants (only those with property data).
void DesignScreen::captionMenus() {
    CloseThis.caption = "Close";
    DataSourceMenu.caption = "Data source";
    DefaultMenu.caption = caption::Default;
    UserDefinedMenu.caption = caption::UserDefined;
    CatalogueMenu.caption = "Catalogue";
    CatalogueMenu.enabled = false;
    CompressorMenu.caption = caption::Compressor;
    CondenserMenu.caption = caption::Condenser;
    EvaporatorMenu.caption = caption::Evaporator;
    SetDataMenu.caption = "Set data";
    RefrigerantMenu.caption = "Refrigerant = R404A";
    const auto items = refrigerantItems();
    for (int n = 1; n <= kRefrigerantCount; ++n) {
        const auto id = static_cast<RefrigerantId>(n);
        items[n - 1]->caption = std::string(refrigerantMenuCaption(id));
        items[n - 1]->visible = isUsableRefrigerant(id);
        items[n - 1]->enabled = isUsableRefrigerant(id);
    }
    ReDoData.caption = "ReDo data";
    HelpMenu.caption = "Help";
}

// The housekeeping timer and the catalogue and Default data copy timers.
void DesignScreen::setTimerIntervals() {
    HousekeepingTimer.intervalMs = 10;
    CompCatalogueTimer.intervalMs = 100;
    DefaultDataTimer.intervalMs = 100;
    EvapCatalogueTimer.intervalMs = 100;
    CondCatalogueTimer.intervalMs = 100;
}

DesignData& DesignScreen::design() {
    return context_.model.Design;
}

ControlSettings& DesignScreen::controls() {
    return context_.model.Design.Controls;
}

double DesignScreen::tcritC() {
    // The selection may have changed elsewhere (a catalogue screen chooses the rating's
    // refrigerant while it is open), so the limits follow the one selected now.
    selectRefrigerant(context_.model);
    return context_.model.ActiveRefrigerant->Tcrit - 273.15;
}

void DesignScreen::blankOutputs() {
    for (Label& output : OutPutLab)
        output.caption.clear();
}

// ---------------------------------------------------------------------------------------------
// Opening and closing

void DesignScreen::open(bool visible, ScreenId opener) {
    context_.navigator.open(ScreenId::Design, opener, visible);
    FillDesignScreen();
}

void DesignScreen::FillDesignScreen() {
    DesignData& d = design();
    ControlSettings& c = controls();

    // A screen that has never been set up starts with R404A. A refrigerant already chosen (or
    // loaded from a set-up file) is kept: resetting it here would recompute a loaded design
    // with the wrong refrigerant.
    if (d.DesignDone.number() != 1 && d.RefrigerantId.isEmpty()) {
        d.RefrigerantId = static_cast<int>(RefrigerantId::R404A);
        RefrigerantMenu.caption = std::string(refrigerantChoiceCaption(RefrigerantId::R404A));
        selectRefrigerant(context_.model);
    }

    SetDataMenu.enabled = true;
    for (Timer* timer : {&CompCatalogueTimer, &EvapCatalogueTimer, &CondCatalogueTimer}) {
        timer->intervalMs = 100;
        timer->enabled = false;
    }
    CatalogueMenu.enabled = false;
    const bool evapCat = d.EvapCatSet.number() == 1;
    const bool compCat = d.CompCatSet.number() == 1;
    const bool condCat = d.CondCatSet.number() == 1;
    EvaporatorMenu.caption = evapCat ? caption::EvaporatorSet : caption::Evaporator;
    EvapCatalogueTimer.enabled = evapCat;
    CompressorMenu.caption = compCat ? caption::CompressorSet : caption::Compressor;
    CompCatalogueTimer.enabled = compCat;
    CondenserMenu.caption = condCat ? caption::CondenserSet : caption::Condenser;
    if (evapCat || compCat || condCat)
        CatalogueMenu.enabled = true;

    if (!d.RefrigerantId.isEmpty()) {
        selectRefrigerant(context_.model);
        // The highest cut-out the refrigerant allows. A lower one the user chose (or a set-up
        // file holds) is kept: replacing it would silently raise a safety setting.
        const double highest = tcritC() - 5;
        if (d.CondHiCutOut.isEmpty() || d.CondHiCutOut.number() > highest)
            d.CondHiCutOut = highest;
        CondHiCutOutTxt.setNumber(intOf(d.CondHiCutOut));
        if (const auto id = refrigerantFromNumber(d.RefrigerantId))
            RefrigerantMenu.caption = std::string(refrigerantChoiceCaption(*id));
    }

    showDataSourceCaptions();
    DefaultDataTimer.intervalMs = 100;
    DefaultDataTimer.enabled = false;

    blankOutputs();

    const double source = d.DataSource.number();
    if (source == 0) {
        c.EvapFanCtl = 0;
        c.EvapFanCtlTemp = 3;
        c.CompCtl = 0;
        c.NumComps = 1;
        showFanManual();
        CompModeLabel.caption = caption::CompManual;
        hideCompressorControls();
    } else {
        fillFieldsFromDesign();
        showControlOptions();
        HousekeepingTimer.intervalMs = 10;
        HousekeepingTimer.enabled = true;
    }

    // After a set-up file load the design point is recomputed from the loaded data; then, as on
    // every opening with a design point made, it is calculated once more so the outputs show.
    // The second calculation is not a repeat: it starts from the refrigerant flow that the first
    // one left, so the line losses take part in its first pass and the motor heat rise it fixes
    // differs. With no data source the fields are empty and there is nothing to compute from.
    if (d.RecalcOnLoad.number() == 1) {
        if (source > 0)
            calculateDesignPoint();
        d.RecalcOnLoad = 0;
    }
    if (source > 0 && d.DesignDone.number() == 1)
        calculateDesignPoint();
}

void DesignScreen::showDataSourceCaptions() {
    const double source = design().DataSource.number();
    DefaultMenu.caption = source == 1 ? caption::DefaultSet : caption::Default;
    UserDefinedMenu.caption = source == 2 ? caption::UserDefinedSet : caption::UserDefined;
    if (source == 0)
        SetDataMenu.enabled = false;
}

void DesignScreen::fillFieldsFromDesign() {
    DesignData& d = design();
    ControlSettings& c = controls();

    fillFields(EvapDatTxt, kEvaporatorFields, d);
    // With the compressor from its catalogue the duty is a result of the calculation.
    if (d.CompCatSet.number() == 1)
        EvapDatTxt[field::EvapDuty].text.clear();
    fillFields(CompDatTxt, kCompressorFields, d);
    if (d.CompCatSet.number() == 1)
        OutPutLab[2].caption = formatNumber(intOf(d.CompSweptVol * 1e6));
    fillFields(CondDatTxt, kCondenserFields, d);
    for (std::size_t line = 0; line < kRefLines.size(); ++line)
        for (std::size_t column = 0; column < kLineColumns.size(); ++column)
            LineDatTxt[lineField(line, column)].text =
                shown(d.*kRefLines[line].line.*kLineColumns[column].part);
    SlhxEffTxt.text = shown(d.SlhxEff);
    EvapLoCutOutTxt.text = shown(d.EvapLoCutOut);

    if (c.TevExternalEq.isEmpty())
        c.TevExternalEq = 1;
    if (d.TevCapFactor.isEmpty())
        d.TevCapFactor = 1;
    if (d.TevResponse.isEmpty())
        d.TevResponse = 10;
    d.TevRate = tevRate(4.608, d.TevResponse);
    TevCapValueLabel.caption = shown(d.TevCapFactor);
    TevResponseValueLabel.caption = shown(d.TevResponse);
    TevEqualisationCmd.caption =
        c.TevExternalEq.number() == 0 ? caption::InternalEqOpened : caption::ExternalEq;
    ReceiverAnswerLabel.caption = d.ReceiverFitted.number() == 1 ? caption::Yes : caption::No;

    if (d.RefrigerantId.isEmpty() || !refrigerantFromNumber(d.RefrigerantId)) {
        d.RefrigerantId = static_cast<int>(RefrigerantId::R404A);
        selectRefrigerant(context_.model);
    }
    RefrigerantMenu.caption = std::string(refrigerantChoiceCaption(
        refrigerantFromNumber(d.RefrigerantId).value_or(RefrigerantId::R404A)));
}

double DesignScreen::tevRate(double constant, const Value& response) {
    // A response time of zero would make the valve's rate infinite; the shortest time the
    // arrows allow stands in for it.
    const double seconds = response.number() > 0 ? response.number() : 1e-7;
    return constant / seconds;
}

void DesignScreen::close() {
    commitForClose();
    for (Timer* timer : {&HousekeepingTimer, &CompCatalogueTimer, &DefaultDataTimer,
                         &EvapCatalogueTimer, &CondCatalogueTimer})
        timer->enabled = false;
    context_.navigator.setEnabled(ScreenId::Run, true);
    context_.navigator.close(ScreenId::Design);
}

void DesignScreen::unload() {
    for (Timer* timer : {&HousekeepingTimer, &CompCatalogueTimer, &DefaultDataTimer,
                         &EvapCatalogueTimer, &CondCatalogueTimer})
        timer->enabled = false;
    context_.navigator.close(ScreenId::Design);
}

// ---------------------------------------------------------------------------------------------
// Menus

void DesignScreen::chooseDefault() {
    DesignData& d = design();
    ApplyDefaultDesign();
    DefaultMenu.caption = caption::DefaultSet;
    UserDefinedMenu.caption = caption::UserDefined;
    d.CompCatSet = 0;
    d.EvapCatSet = 0;
    d.CondCatSet = 0;
    CatalogueMenu.enabled = false;
    // The catalogue data are given up: their copy timers would otherwise overwrite the Default
    // set every 100 ms, and the fields they had turned into results are inputs again.
    stopCatalogueTimers();
    restoreCatalogueCaptions();
    for (TextBox* field : {&EvapDatTxt[0], &EvapDatTxt[3], &CondDatTxt[2]})
        field->back = DesignInputColour;
    DefaultDataTimer.intervalMs = 100;
    DefaultDataTimer.enabled = true;
    // With a data source chosen the housekeeping runs, as it does when the screen opens with one.
    HousekeepingTimer.enabled = true;
}

void DesignScreen::chooseUserDefined() {
    design().DataSource = 2;
    SetDataMenu.enabled = true;
    CatalogueMenu.enabled = true;
    DefaultMenu.caption = caption::Default;
    UserDefinedMenu.caption = caption::UserDefinedSet;
    DefaultDataTimer.enabled = false;
    // With a data source chosen the housekeeping runs, as it does when the screen opens with one.
    HousekeepingTimer.enabled = true;
}

bool DesignScreen::setData() {
    if (!SetDataMenu.enabled)
        return false;
    return ValidateDesignInputs();
}

void DesignScreen::redo() {
    DesignData& d = design();
    ControlSettings& c = controls();
    SetDataMenu.enabled = false;
    d.DesignDone = 0;
    DefaultDataTimer.enabled = false;
    d.DataSource = 0;
    showDataSourceCaptions();
    for (TextBox& field : EvapDatTxt)
        field.text.clear();
    for (TextBox& field : CompDatTxt)
        field.text.clear();
    for (TextBox& field : CondDatTxt)
        field.text.clear();
    for (TextBox& field : LineDatTxt)
        field.text.clear();
    blankOutputs();
    TevCapValueLabel.caption.clear();
    TevResponseValueLabel.caption.clear();
    ReceiverAnswerLabel.caption.clear();
    for (TextBox* field :
         {&ThermoUpperTxt, &ThermoLowerTxt, &CondFanDelayTxt, &CompDelayTxt, &EvapFanDelayTxt,
          &CondHiCutOutTxt, &EvapLoCutOutTxt, &SlhxEffTxt, &DefrostHeaterTxt, &DefrostFanTxt,
          &DefrostIntervalTxt, &DefrostDurationTxt, &DefrostATDTxt, &DefrostTimerOnTxt,
          &DefrostRestartTxt})
        field->text.clear();
    c.CompCtl = 0;
    CompModeLabel.caption = caption::CompManual;
    hideCompressorControls();
    c.NumComps = 1;
    c.EvapFanCtl = 0;
    showFanManual();
    d.RecalcOnLoad = 0;
}

void DesignScreen::help(HelpScreen& helpScreen) {
    helpScreen.open(8, ScreenId::Design);
}

std::array<MenuItem*, kRefrigerantCount> DesignScreen::refrigerantItems() {
    return {&R404AMenu, &R407CMenu, &R600aMenu, &R717Menu,  &R134aMenu,   &R744Menu,
            &R22Menu,   &R290Menu,  &R1270Menu, &R32Menu,   &R1234yfMenu, &R1234zeEMenu,
            &R448AMenu, &R449AMenu, &R452AMenu, &R454CMenu, &R513AMenu,   &R507AMenu};
}

void DesignScreen::clickRefrigerantItem(int n) {
    const auto items = refrigerantItems();
    if (n < 1 || n > kRefrigerantCount || !items[n - 1]->enabled || !items[n - 1]->visible)
        return;
    DesignData& d = design();
    const auto id = static_cast<RefrigerantId>(n);
    d.RefrigerantId = n;
    RefrigerantMenu.caption = std::string(refrigerantChoiceCaption(id));
    SetDataMenu.enabled = true;
    selectRefrigerant(context_.model);
    d.CondHiCutOut = tcritC() - 5;
    CondHiCutOutTxt.setNumber(intOf(d.CondHiCutOut));
    blankOutputs();
}

// ---------------------------------------------------------------------------------------------
// Housekeeping and Default timers

void DesignScreen::tickHousekeeping() {
    ++HousekeepingTicks;
    if (EvapLoCutOutTxt.isEmpty()) {
        design().EvapLoCutOut = -40;
        EvapLoCutOutTxt.text = "-40";
    }
    controls().NumComps = valueOf(NumCompsValueLabel);
    const double temp = controls().EvapFanCtlTemp.number();
    if (temp == 1 || temp == 2 || temp == 3)
        FanCtlTempValueLabel.caption = caption::FanCtlTemp[static_cast<int>(temp)];
}

void DesignScreen::tickDefaultData() {
    ApplyDefaultDesign();
}

}  // namespace tarrow::screens

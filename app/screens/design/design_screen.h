#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "app/screens/catalogues/compressor_catalogue_screen.h"
#include "app/screens/catalogues/design_screen_link.h"
#include "app/screens/catalogues/exchanger_catalogue_screen.h"
#include "app/screens/controls.h"
#include "app/screens/design/design_field_tables.h"
#include "app/screens/screen_context.h"
#include "model/design/design_point_calc.h"

namespace tarrow::screens {

class HelpScreen;

// The design-point calculation the screen runs once its fields are committed. The program uses
// CalcDesignPoint; tests give a stand-in.
using DesignCalculation = std::function<DesignCalcOutcome(ModelState&)>;

inline DesignCalculation defaultDesignCalculation() {
    return [](ModelState& state) { return CalcDesignPoint(state); };
}

// The refrigeration plant design screen: the evaporator with its fan, the compressor, the
// air-cooled condenser with its fan, the three refrigerant lines, the suction-line heat exchanger,
// the receiver, the expansion valve, the cut-outs and the control and defrost options. The
// fields are filled from the Default data set, typed by the user or copied from the catalogue
// screens; "Set data" checks them and solves the design point, "Close" commits them to
// DesignData. It is opened from the run-time screen, which stays disabled while it is open.
//
// Fields hold screen units (percent, litres); DesignData holds stored units (fractions, m3).
//
// The catalogue screens it opens act on it through DesignScreenLink: they fill, empty and colour
// its evaporator and condenser fields, rename its catalogue menu items and hand their ratings
// over. It owns the catalogue screen while that screen is open, so it is neither copied nor
// moved.
class DesignScreen : public DesignScreenLink {
public:
    explicit DesignScreen(ScreenContext context,
                          DesignCalculation calculate = defaultDesignCalculation());
    DesignScreen(const DesignScreen&) = delete;
    DesignScreen& operator=(const DesignScreen&) = delete;

    std::string Caption = "Refrigerator design form";

    // --- Evaporator ("Evaporator data"): duty, air-on, performance, fan and physical data
    Label EvapFrame;
    std::array<TextBox, design_tables::kEvaporatorFields.size()> EvapDatTxt;
    std::array<Label, design_tables::kEvaporatorFields.size()> EvapDatLabel;
    Label EvapPerformanceHeading;  // above EvapDatTxt(0)
    Label EvapFanHeading;          // above EvapDatTxt(9)
    Label EvapPhysicalHeading;     // above EvapDatTxt(15)

    // --- Compressor (" Compressor data ")
    Label CompFrame;
    std::array<TextBox, design_tables::kCompressorFields.size()> CompDatTxt;
    std::array<Label, design_tables::kCompressorFields.size()> CompDatLabel;

    // --- Condenser ("Dry-air cooled condenser")
    Label CondFrame;
    std::array<TextBox, design_tables::kCondenserFields.size()> CondDatTxt;
    std::array<Label, design_tables::kCondenserFields.size()> CondDatLabel;
    Label CondPerformanceHeading;  // above CondDatTxt(0)
    Label CondFanHeading;          // above CondDatTxt(7)
    Label CondPhysicalHeading;     // above CondDatTxt(12)

    // --- Refrigerant lines ("Line data"): per line length, diameter, bends, insulation;
    // suction LineDatTxt(0..3), liquid (4..7), hot gas (8..11)
    Label LineFrame;
    std::array<TextBox, design_tables::kRefLineCount * design_tables::kLineColumns.size()>
        LineDatTxt;
    std::array<Label, design_tables::kRefLineCount> LineHeading;            // "Suction line", ...
    std::array<Label, design_tables::kLineColumns.size()> LineColumnLabel;  // "Length (m)", ...

    // --- Suction-line heat exchanger, receiver, cut-outs
    Label SlhxFrame;
    Label SlhxLabel;
    TextBox SlhxEffTxt;  // SlhxEff
    Label ReceiverFrame;
    Label ReceiverLabel;
    Label ReceiverAnswerLabel;  // receiver answer "YES"/"NO"; a click toggles it
    Label CondHiCutOutLabel;
    TextBox CondHiCutOutTxt;  // CondHiCutOut, whole degC
    Label EvapLoCutOutLabel;
    TextBox EvapLoCutOutTxt;  // EvapLoCutOut, whole degC

    // --- Expansion valve ("TEV settings")
    Label TevFrame;
    Label TevCapLabel;
    Label TevCapValueLabel;  // TevCapFactor
    Button TevCapUpCmd;      // capacity factor up
    Button TevCapDownCmd;    // capacity factor down
    Label TevResponseLabel;
    Label TevResponseValueLabel;  // TevResponse, s
    Button TevResponseUpCmd;      // response time up
    Button TevResponseDownCmd;    // response time down
    Button TevEqualisationCmd;    // external / internal equalisation

    // --- Design-point results
    std::array<Label, 17> OutPutLab;
    std::array<Label, 17> OutPutCaption;
    Label OutCompGroup;  // "Compressor data:"
    Label OutEvapGroup;  // "Evaporator data:"
    Label OutCondGroup;  // "Condenser Data"

    // --- Thermostat and timers ("Timer and thermostatic set-up")
    Label ThermoFrame;
    Button ThermoOnOffCmd;       // thermostat on/off
    Button ThermoSensorCmd;      // thermostat sensor
    Button FanWhenThermoOffCmd;  // evaporator fan while the thermostat holds the compressor off
    TextBox ThermoUpperTxt;      // ThermoUpper
    TextBox ThermoLowerTxt;      // ThermoLower
    TextBox CondFanDelayTxt;     // CondFanDelayS
    TextBox CompDelayTxt;        // CompDelayMin
    TextBox EvapFanDelayTxt;     // EvapFanStartDelayS
    Label ThermoUpperLabel;
    Label ThermoLowerLabel;
    Label CondFanDelayLabel;
    Label CompDelayLabel;
    Label EvapFanDelayLabel;

    // --- Evaporator fan speed
    Label FanFrame;
    Button FanManualCmd;         // manual
    Button FanVariableCmd;       // variable speed
    Button FanFractionalCmd;     // fractional
    Button FanCtlProductCmd;     // control on product surface temperature
    Button FanCtlAirOffCmd;      // control on evaporator air-off temperature
    Button FanCtlAirOnCmd;       // control on evaporator air-on temperature
    Label FanModeLabel;          // the chosen mode
    Label FanCtlTempValueLabel;  // the control temperature
    Label FanScheduleLabel;      // schedule heading
    Label FanCtlTempLabel;
    TextBox EFSpeed1Txt;     // EFSpeed1
    TextBox EFSpeed2Txt;     // EFSpeed2
    TextBox EFSpeed3Txt;     // EFSpeed3
    TextBox EFTemp1Txt;      // EFTemp1
    TextBox EFTemp2Txt;      // EFTemp2
    TextBox EFTemp3Txt;      // EFTemp3
    TextBox EFTempLowerTxt;  // EFTempLower
    Label FanSpeedRowLabel;
    Label FanUpperRowLabel;
    Label FanLowerRowLabel;

    // --- Compressor control
    Label CompCtlFrame;
    Button CompManualCmd;      // manual
    Button CompVariableCmd;    // variable speed
    Button CompStagedCmd;      // staged
    Button NumCompsUpCmd;      // more compressors
    Button NumCompsDownCmd;    // fewer compressors
    Label CompModeLabel;       // the chosen mode
    Label CompCtlTempLabel;    // control temperature of the variable speed
    Label NumCompsValueLabel;  // number of compressors
    Label NumCompsLabel;
    Label CompScheduleLabel;
    Label CompUpperLabel;
    Label CompLowerLabel;
    TextBox CompVSUpperTxt;  // CompVSUpper
    TextBox CompVSLowerTxt;  // CompVSLower
    Label RestartLabel;
    TextBox StageRestartTxt;  // StageRestartMin
    Label NumberRunningLabel;
    std::array<Label, 5> StageColumnLabel;  // "2" .. "6"
    Label StageRowLabel;
    TextBox StageT2Txt;  // StageT2
    TextBox StageT3Txt;  // StageT3
    TextBox StageT4Txt;  // StageT4
    TextBox StageT5Txt;  // StageT5
    TextBox StageT6Txt;  // StageT6

    // --- Electric defrost
    Label DefrostFrame;
    Label DefrostTimedLabel;
    Label DefrostOnATDLabel;
    Button DefrostTimedCmd;      // option 1, timed
    Button DefrostOnATDCmd;      // option 2, on the air temperature difference
    TextBox DefrostHeaterTxt;    // DefrostHeaterKW
    TextBox DefrostFanTxt;       // DefrostFanPct
    TextBox DefrostIntervalTxt;  // DefrostIntervalMin
    TextBox DefrostDurationTxt;  // DefrostDurationMin
    TextBox DefrostATDTxt;       // DefrostATD
    TextBox DefrostTimerOnTxt;   // DefrostTimerOnMin
    TextBox DefrostRestartTxt;   // DefrostRestartMin
    Label DefrostHeaterLabel;
    Label DefrostFanLabel;
    Label DefrostIntervalLabel;
    Label DefrostIntervalUnitLabel;
    Label DefrostDurationLabel;
    Label DefrostATDLabel;
    Label DefrostTimerOnLabel;
    Label DefrostRestartLabel;

    // --- Menus
    MenuItem CloseThis;
    MenuItem DataSourceMenu;
    MenuItem DefaultMenu;
    MenuItem UserDefinedMenu;
    MenuItem CatalogueMenu;
    MenuItem CompressorMenu;
    MenuItem CondenserMenu;
    MenuItem EvaporatorMenu;
    MenuItem SetDataMenu;
    MenuItem RefrigerantMenu;
    MenuItem R404AMenu, R407CMenu, R600aMenu, R717Menu, R134aMenu, R744Menu, R22Menu;
    MenuItem R290Menu, R1270Menu, R32Menu, R1234yfMenu, R1234zeEMenu;
    MenuItem R448AMenu, R449AMenu, R452AMenu, R454CMenu, R513AMenu, R507AMenu;
    MenuItem ReDoData;
    MenuItem HelpMenu;

    // --- Timers
    Timer HousekeepingTimer;  // housekeeping, 10 ms
    // The catalogue timers keep the fields of a catalogue that has handed its rating over as
    // the catalogue gives them, until "Set data": what the user types into them is put back
    // within a tick, and the evaporator's duty follows its air-on and saturation temperatures.
    Timer CompCatalogueTimer;  // compressor catalogue data, 100 ms
    Timer DefaultDataTimer;    // re-apply the Default data set, 100 ms
    Timer EvapCatalogueTimer;  // evaporator catalogue data, 100 ms
    Timer CondCatalogueTimer;  // condenser catalogue data, 100 ms
    long HousekeepingTicks = 0;

    // --- Opening and closing
    // Opens the screen from the run-time screen (unseen, and from the set-up screen, for the
    // set-up file loader) and fills it.
    void open(bool visible = true, ScreenId opener = ScreenId::Run);
    // What the screen does when it opens: fill the fields from DesignData, show the control
    // options, recalculate the design point when one was made or a set-up file was loaded.
    void FillDesignScreen();
    // "Close": commits every field to DesignData and returns to the run-time screen.
    void close();
    // Leaves the screen without committing, as the set-up file loader does after an unseen
    // opening.
    void unload();

    // --- Menu commands
    void chooseDefault();      // "Data source" > "Default"
    void chooseUserDefined();  // "Data source" > "User defined"
    // "Data source" > "Catalogue" > "Compressor", "Condenser", "Evaporator": shows the catalogue
    // screen, which disables this one until its "Close". Nothing happens while the "Catalogue"
    // submenu is disabled or that catalogue screen is already open.
    void openCompressorCatalogue();
    void openCondenserCatalogue();
    void openEvaporatorCatalogue();
    // The catalogue screen that is open, or none.
    CompressorCatalogueScreen* compressorCatalogue();
    ExchangerCatalogueScreen* condenserCatalogue();
    ExchangerCatalogueScreen* evaporatorCatalogue();
    // "Set data": checks the fields and, when they pass, solves the design point. True when
    // the design point was calculated.
    bool setData();
    void redo();  // "ReDo data"
    void help(HelpScreen& helpScreen);
    // A refrigerant menu item, R404AMenu .. R507AMenu (n = 1 .. kRefrigerantCount, the
    // refrigerant's code); hidden or disabled items do nothing.
    void clickRefrigerantItem(int n);
    // The refrigerant menu items in code order (n - 1 for code n).
    std::array<MenuItem*, kRefrigerantCount> refrigerantItems();

    // Fills the screen and DesignData with the Default data set at the duty in the duty field.
    void ApplyDefaultDesign();
    // The checks of "Set data", in their order, then the design point. True when calculated.
    bool ValidateDesignInputs();

    // --- Control and defrost option buttons
    void toggleThermostat();   // thermostat on / off
    void cycleThermoSensor();  // thermostat sensor: saturation -> air-off -> air-on -> saturation
    void
    toggleFanWhenThermoOff();  // evaporator fan ON / OFF while the thermostat holds the compressor
    void chooseFanManual();    // evaporator fan: manual
    void chooseFanVariable();  // evaporator fan: variable speed
    void chooseFanFractional();    // evaporator fan: fractional
    void chooseFanCtlProduct();    // fan control temperature: product surface
    void chooseFanCtlAirOff();     // fan control temperature: evaporator air-off
    void chooseFanCtlAirOn();      // fan control temperature: evaporator air-on
    void chooseCompManual();       // compressor: manual
    void chooseCompVariable();     // compressor: variable speed
    void chooseCompStaged();       // compressor: staged
    void raiseNumComps();          // one compressor more (at most 6)
    void lowerNumComps();          // one compressor fewer (at least 2)
    void toggleTevEqualisation();  // valve equalisation external / internal
    void raiseTevCap();            // valve capacity factor + 0.1
    void lowerTevCap();            // valve capacity factor - 0.1
    void raiseTevResponse();       // valve response time + 0.5 s
    void lowerTevResponse();       // valve response time - 0.5 s
    void toggleReceiver();         // receiver YES / NO
    void chooseDefrostTimed();     // defrost option 1
    void chooseDefrostOnATD();     // defrost option 2

    // --- Timer ticks
    void tickHousekeeping();
    void tickCompCatalogue();
    void tickDefaultData();
    void tickEvapCatalogue();
    void tickCondCatalogue();

    // --- What the catalogue screens reach (DesignScreenLink)
    TextBox& evaporatorField(std::size_t index) override;
    TextBox& condenserField(std::size_t index) override;
    MenuItem& catalogueMenuItem(Catalogue catalogue) override;
    void holdCatalogue(Catalogue catalogue) override;
    void releaseCatalogue(Catalogue catalogue) override;

private:
    // Building the screen, group by group
    void captionComponents();
    void captionPlantItems();
    void captionResults();
    void captionThermostat();
    void captionFanControl();
    void captionCompressorControl();
    void captionDefrost();
    void captionControlFields();
    void captionMenus();
    void setTimerIntervals();

    DesignData& design();
    ControlSettings& controls();
    double tcritC();  // critical temperature of the selected refrigerant, degC

    // Opening
    void showControlOptions();
    void showDataSourceCaptions();
    void fillFieldsFromDesign();

    // Control option displays
    void showThermostat(bool on, const std::string& sensorCaption);
    void showFanManual();
    void showFanVariable();
    void showFanFractional(const std::string& heading);
    void hideCompressorControls();
    void showCompressorVariable();
    void showCompressorStaged();
    void showStageFields(int count);
    void setThermostatDefaults();
    std::array<TextBox*, 5> stageFields();

    // The control settings' fields, by the options they serve (control_fields.h): read into the
    // settings as typed (or first rewritten as the number they give), shown from the settings,
    // or emptied where they serve none but the given options; enabled or greyed with their labels.
    void readControlFields(unsigned use, bool normalise = false);
    void showControlFields(unsigned use);
    void clearControlFieldsServingOnly(unsigned use);
    void enableControlFields(unsigned use, bool enabled);

    // Results
    void blankOutputs();
    void showResults(bool evaporatorIterated);

    // The valve's rate constant from its response time.
    static double tevRate(double constant, const Value& response);

    // "Close": every field into DesignData
    void commitForClose();

    // "Set data": the checks in their order. A check that stops shows its message and gives
    // false; the others reset what is out of range and go on.
    bool refuseWhatIsNotANumber();
    bool stopWith(const char* message);
    void resetWith(TextBox& field, const char* text, const char* message);
    void prepareDesignChecks();
    bool checkLinesGiven();
    bool checkDefrost();
    bool checkCompressorControl();
    bool checkComponentsGiven();
    void fillSilentDefaults();
    void checkFanControl();
    void checkVariableFanSpeed();
    void checkFractionalFanSpeed();
    bool checkThermostat();
    bool checkEvaporator();
    void checkRangesAndFanModel(std::span<TextBox> fields,
                                std::span<const design_tables::ComponentField> rows,
                                std::size_t pctPressure, std::size_t pctFlow, const char* message);
    void checkCompressor();
    void checkValve();
    bool checkCondenser();
    bool checkSuctionHeatExchanger();
    void checkReceiver();
    bool checkLines();

    // Design point: commit the fields, then the calculation
    bool calculateDesignPoint();
    void commitControlSettings();
    void commitCutOuts();
    bool readComponentFields();
    void readEvaporatorFields();
    void readCompressorFields();
    void readCondenserFields();
    void readLineFields();
    void sizeLines();
    bool readRemainingFields();
    void commitDefrost();
    bool runStartChecks();
    Value sweptVolumeFromOutput() const;

    // Catalogues
    void stopCatalogueTimers();
    void restoreCatalogueCaptions();

    ScreenContext context_;
    DesignCalculation calculate_;
    // The catalogue screens, each made afresh when its menu item opens it (what it holds lives
    // only while it is open).
    std::optional<CompressorCatalogueScreen> compData_;
    std::optional<ExchangerCatalogueScreen> condData_;
    std::optional<ExchangerCatalogueScreen> evapData_;
};

}  // namespace tarrow::screens

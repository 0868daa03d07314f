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
    TextBox Text16;  // SlhxEff
    Label ReceiverFrame;
    Label ReceiverLabel;
    Label Label14;  // receiver answer "YES"/"NO"; a click toggles it
    Label CondHiCutOutLabel;
    TextBox Text38;  // CondHiCutOut, whole degC
    Label EvapLoCutOutLabel;
    TextBox Text11;  // EvapLoCutOut, whole degC

    // --- Expansion valve ("TEV settings")
    Label TevFrame;
    Label TevCapLabel;
    Label Label84;     // TevCapFactor
    Button Command14;  // capacity factor up
    Button Command17;  // capacity factor down
    Label TevResponseLabel;
    Label Label20;     // TevResponse, s
    Button Command20;  // response time up
    Button Command18;  // response time down
    Button Command21;  // external / internal equalisation

    // --- Design-point results
    std::array<Label, 17> OutPutLab;
    std::array<Label, 17> OutPutCaption;
    Label OutCompGroup;  // "Compressor data:"
    Label OutEvapGroup;  // "Evaporator data:"
    Label OutCondGroup;  // "Condenser Data"

    // --- Thermostat and timers ("Timer and thermostatic set-up")
    Label ThermoFrame;
    Button Command2;  // thermostat on/off
    Button Command1;  // thermostat sensor
    Button Command9;  // evaporator fan while the thermostat holds the compressor off
    TextBox Text8;    // ThermoUpper
    TextBox Text9;    // ThermoLower
    TextBox Text34;   // CondFanDelayS
    TextBox Text35;   // CompDelayMin
    TextBox Text36;   // EvapFanStartDelayS
    Label ThermoUpperLabel;
    Label ThermoLowerLabel;
    Label CondFanDelayLabel;
    Label CompDelayLabel;
    Label EvapFanDelayLabel;

    // --- Evaporator fan speed
    Label FanFrame;
    Button Command3;   // manual
    Button Command4;   // variable speed
    Button Command5;   // fractional
    Button Command6;   // control on product surface temperature
    Button Command7;   // control on evaporator air-off temperature
    Button Command13;  // control on evaporator air-on temperature
    Label Label59;     // the chosen mode
    Label Label61;     // the control temperature
    Label Label62;     // schedule heading
    Label FanCtlTempLabel;
    TextBox Text27;  // EFSpeed1
    TextBox Text28;  // EFSpeed2
    TextBox Text29;  // EFSpeed3
    TextBox Text14;  // EFTemp1
    TextBox Text22;  // EFTemp2
    TextBox Text24;  // EFTemp3
    TextBox Text21;  // EFTempLower
    Label FanSpeedRowLabel;
    Label FanUpperRowLabel;
    Label FanLowerRowLabel;

    // --- Compressor control
    Label CompCtlFrame;
    Button Command12;  // manual
    Button Command11;  // variable speed
    Button Command10;  // staged
    Button Command19;  // more compressors
    Button Command8;   // fewer compressors
    Label Label73;     // the chosen mode
    Label Label72;     // control temperature of the variable speed
    Label Label71;     // number of compressors
    Label Label69;
    Label CompScheduleLabel;
    Label CompUpperLabel;
    Label CompLowerLabel;
    TextBox Text31;  // CompVSUpper
    TextBox Text30;  // CompVSLower
    Label RestartLabel;
    TextBox Text32;  // StageRestartMin
    Label NumberRunningLabel;
    std::array<Label, 5> StageColumnLabel;  // "2" .. "6"
    Label StageRowLabel;
    TextBox Text25;  // StageT2
    TextBox Text23;  // StageT3
    TextBox Text13;  // StageT4
    TextBox Text12;  // StageT5
    TextBox Text10;  // StageT6

    // --- Electric defrost
    Label DefrostFrame;
    Label Option1Label;
    Label Option2Label;
    Button Command15;  // option 1, timed
    Button Command16;  // option 2, on the air temperature difference
    TextBox Text43;    // DefrostHeaterKW
    TextBox Text44;    // DefrostFanPct
    TextBox Text39;    // DefrostIntervalMin
    TextBox Text40;    // DefrostDurationMin
    TextBox Text41;    // DefrostATD
    TextBox Text42;    // DefrostTimerOnMin
    TextBox Text33;    // DefrostRestartMin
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
    MenuItem R1, R2, R3, R4, R5, R6, R7;
    MenuItem ReDoData;
    MenuItem HelpMenu;

    // --- Timers
    Timer Timer1;  // housekeeping, 10 ms
    // The catalogue timers keep the fields of a catalogue that has handed its rating over as
    // the catalogue gives them, until "Set data": what the user types into them is put back
    // within a tick, and the evaporator's duty follows its air-on and saturation temperatures.
    Timer Timer2;  // compressor catalogue data, 100 ms
    Timer Timer3;  // re-apply the Default data set, 100 ms
    Timer Timer4;  // evaporator catalogue data, 100 ms
    Timer Timer5;  // condenser catalogue data, 100 ms
    long Timer1Ticks = 0;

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
    // A refrigerant menu item, R1 .. R7 (n = 1 .. 7); hidden or disabled items do nothing.
    void clickRefrigerantItem(int n);

    // Fills the screen and DesignData with the Default data set at the duty in the duty field.
    void ApplyDefaultDesign();
    // The checks of "Set data", in their order, then the design point. True when calculated.
    bool ValidateDesignInputs();

    // --- Control and defrost option buttons
    void clickCommand2();   // thermostat on / off
    void clickCommand1();   // thermostat sensor: saturation -> air-off -> air-on -> saturation
    void clickCommand9();   // evaporator fan ON / OFF while the thermostat holds the compressor
    void clickCommand3();   // evaporator fan: manual
    void clickCommand4();   // evaporator fan: variable speed
    void clickCommand5();   // evaporator fan: fractional
    void clickCommand6();   // fan control temperature: product surface
    void clickCommand7();   // fan control temperature: evaporator air-off
    void clickCommand13();  // fan control temperature: evaporator air-on
    void clickCommand12();  // compressor: manual
    void clickCommand11();  // compressor: variable speed
    void clickCommand10();  // compressor: staged
    void clickCommand19();  // one compressor more (at most 6)
    void clickCommand8();   // one compressor fewer (at least 2)
    void clickCommand21();  // valve equalisation external / internal
    void clickCommand14();  // valve capacity factor + 0.1
    void clickCommand17();  // valve capacity factor - 0.1
    void clickCommand20();  // valve response time + 0.5 s
    void clickCommand18();  // valve response time - 0.5 s
    void clickLabel14();    // receiver YES / NO
    void clickCommand15();  // defrost option 1
    void clickCommand16();  // defrost option 2

    // --- Timer ticks
    void tickTimer1();
    void tickTimer2();
    void tickTimer3();
    void tickTimer4();
    void tickTimer5();

    // --- What the catalogue screens reach (DesignScreenLink)
    TextBox& evaporatorField(std::size_t index) override;
    TextBox& condenserField(std::size_t index) override;
    MenuItem& catalogueMenuItem(Catalogue catalogue) override;
    void holdCatalogue(Catalogue catalogue) override;
    void releaseCatalogue(Catalogue catalogue) override;

private:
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

    // Results
    void blankOutputs();
    void showResults(bool evaporatorIterated);

    // The valve's rate constant from its response time.
    static double tevRate(double constant, const Value& response);

    // "Close": every field into DesignData
    void commitForClose();

    // "Set data": the checks in their order. A check that stops shows its message and gives
    // false; the others reset what is out of range and go on.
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

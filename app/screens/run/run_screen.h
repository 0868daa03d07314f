#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "app/screens/controls.h"
#include "app/screens/report/report_document.h"
#include "app/screens/run/run_display.h"
#include "app/screens/run/run_graph.h"
#include "app/screens/run/run_wizard.h"
#include "app/screens/screen_context.h"
#include "model/food/food_library.h"
#include "model/run/run_inputs.h"
#include "model/run/run_session.h"

namespace tarrow::screens {

class HelpScreen;
class OutputDataScreen;
class ReportScreen;
class SetupScreen;

// The run-time screen, the program's main window: the inputs of a run, its termination choice,
// the menus that open every other screen, and the presentation of the run session (start,
// step, pause, end) in its menus, captions, live display and graph. The loop timer's tick is
// one step of one second of model time; whoever drives the screen (the GUI's timer, a test)
// calls loopTick() while LoopTimer is enabled.
class RunScreen {
public:
    explicit RunScreen(ScreenContext context, FoodLibrary& food = programFoodLibrary());

    // Opening (once per program): timers, termination controls, the flags of a fresh session,
    // menus, blank run inputs.
    void open();

    // The status timer (100 ms, while no run steps): model status marks, menu enabling, the
    // start conditions at the start time, and the run settings of a set-up file just loaded.
    void statusTick();

    // "Run": the run session starts a run from the screen's fields; the loop starts with it.
    void startRun();

    // The loop timer: one step of the run.
    void loopTick();

    // "Break" / "Continue".
    void pauseResume();

    // "End": ends the run (the user's form, which also enables the set-up file menu).
    void endRunFromMenu();

    // Termination buttons: TerminationKindCmd(index) toggles between end time and food temperature,
    // FoodTemperatureCmd(index) chooses the food temperature (surface, core, mean), CloseOptionsCmd
    // closes the options frame.
    void clickTerminationKind(int index);
    void clickFoodTemperature(int index);
    void closeTerminationOptions();

    // The six speed buttons of the "Interactive controls" group.
    void raiseCondenserFan();   // CondFanUpCmd
    void lowerCondenserFan();   // CondFanDownCmd
    void raiseEvaporatorFan();  // EvapFanUpCmd
    void lowerEvaporatorFan();  // EvapFanDownCmd
    void raiseCompressor();     // CompUpCmd
    void lowerCompressor();     // CompDownCmd

    // "Load and save project model data": the screen's run settings into RunSettings, then the
    // set-up file screen opens and this screen waits disabled until it closes.
    void CaptureRunSettings(SetupScreen& setupScreen);

    // Whether set-up files can be opened and saved now: between runs, as the set-up screen can.
    bool setupFilesAvailable() const { return FileMenu.enabled && LoadSaveMenu.enabled; }
    // "Open set-up...", a set-up named on the command line or dropped on the window: the file at
    // `path`, in any folder, loaded as "LOAD DATA" loads a listed one, and its run settings
    // shown at once. Returns whether it was loaded; a message says why not.
    bool openSetup(const std::string& path);
    // "Save set-up as...": the run settings of this screen into RunSettings, then the whole
    // set-up saved to `path`. Returns whether it was saved; a message says why not.
    bool saveSetupAs(SetupScreen& setupScreen, const std::string& path);

    // The output data file that "Save project output data" opens and the run writes.
    OutputDataFile& outputFile() { return session_.outputFile(); }

    // The run this screen presents.
    const RunSession& session() const { return session_; }

    // The run inputs as the fields hold them.
    RunInputs runInputs() const;

    // "Save project output data" and "Save project report": the screen opens and this screen
    // waits disabled until it closes. The output-data screen works on outputFile().
    void saveProjectOutputData(OutputDataScreen& screen);
    void saveProjectReport(ReportScreen& screen);
    // The run a report is about: its state line, status, history and the graph as it stands.
    ReportRun reportRun() const;

    // "Graph tool": "Chart options" (GraphVar 1 evaporator, 2 condenser, 3 product core,
    // 4 store air temperature), "Time scale options" (6000 or 600 s), and the colour squares
    // (0 black, 1 blue, 2 green, 3 yellow, 4 red).
    void chooseGraphQuantity(int graphVar);
    void chooseTimeScale(double widthS);
    void chooseColour(int colour);

    // The axis-message timer.
    void axisMessageTick();

    // "Wizard": the wizard's introduction. "Help": the help screen's first page.
    void showWizard();
    void help(HelpScreen& helpScreen);

    // Why the last run failed: its model could not be computed (the cold store, the plant or the
    // food model) or its output data file could not be written, with the message that said so.
    // Empty while the run goes on or when it ended as a result: by its termination condition, a
    // cut-out or the overload test. A new run starts without one.
    const std::optional<RunFailure>& runFailure() const { return session_.failure(); }

    // "End session": the output data file closed, the timers stopped, the program ends.
    void EndSession();
    bool sessionEnded = false;
    // The menu "End session" as the user chooses it: asks first when the set-up was changed
    // since it was last loaded or saved, and ends the session on Yes.
    void endSessionAsking();
    // The window's close box: during a run, asks whether to end the run and the session;
    // otherwise as "End session" chosen from the menu.
    void closeBox();
    // Whether the set-up the screens hold has changes not loaded from or saved to a file.
    bool setupUnsaved() const;

    // Whether each step updates the display and the graph (a benchmark of the model alone runs
    // without).
    bool displayOn = true;

    // Whether each step shows the live display. A driver that shows the screen a frame at a
    // time (the desktop program runs many steps a frame) clears it and calls showDisplayNow()
    // once a frame; the graph is fed every step either way, and what the display shows after
    // the frame is what it would show had every step shown it.
    bool displayEveryStep = true;
    // Shows the display of the latest step, when a step since the last showing left it unshown.
    void showDisplayNow();

    std::string caption = "Model design and run-time form";

    // --- Run inputs ---
    TextBox StartHourTxt;  // start hour
    TextBox StartMinTxt;   // start minute
    TextBox EndDayTxt;     // end day
    TextBox EndHourTxt;    // end hour
    TextBox EndMinTxt;     // end minute
    TextBox TstoreStartTxt{
        .text = {}, .tooltip = "Range between outdoor ambient and coldspace design condition"};
    TextBox RHstoreStartTxt{.text = {}, .tooltip = "Range 10 to 99 %"};
    TextBox LoadDayTxt{.text = {}, .tooltip = "Time must be greater than Start time"};
    TextBox LoadHourTxt{.text = {}, .tooltip = "Time must be greater than Start time"};
    TextBox LoadMinuteTxt{.text = {}, .tooltip = "Time must be greater than Start time"};
    TextBox LoadMassTxt{.text = {}, .tooltip = "Value must be positive"};
    TextBox LoadTimeTxt{.text = {}, .tooltip = "Value must be positive"};
    TextBox DoorOpenTimeTxt{.text = {}, .tooltip = "Value must be less or equal to 'time to load'"};
    TextBox RecIntervalTxt{.text = "60",
                           .tooltip = "Time between recording data: Must be in whole seconds"};
    Label StartDayValue{.caption = "0"};  // start day, always 0

    // --- Termination ---
    Label TerminationCaption{.caption = "Termination",
                             .tooltip = "Select here how you wish to terminate the simulation"};
    std::array<Button, 2> TerminationKindCmd{};  // end time, food temperature
    std::array<Button, 3> FoodTemperatureCmd{};  // surface, core, mean temperature
    Frame TerminationOptionsFrame{
        .caption = "Termination options",
        .visible = false,
        .tooltip = "Use this to input your selected food temperature and its value"};
    TextBox TermTempTxt{.text = {}, .tooltip = "Must be less than food product entry temperature"};
    Button CloseOptionsCmd{.caption = "Close"};
    Label TerminationMessage;  // the termination chosen
    Label ThermostatStatus;    // thermostat and termination status
    // What the run is doing, or when and why the last one stopped (the window's status bar).
    Label RunStateLine{.caption = "No run yet"};

    // --- Start conditions ---
    Label TcAirOnValue{.caption = {},
                       .enabled = false};  // condenser air-on temperature at the start time
    Label TcAirOnCaption{.caption = "Condenser air-on temp at start ", .enabled = false};

    // --- Model status ---
    Label WeatherStatus{.caption = "Weather data:"};
    Label WeatherMark{.caption = "O"};
    Label ColdStoreMark{.caption = "O"};
    Label FoodMark{.caption = "O"};
    Label RefrigeratorMark{.caption = "O"};
    Label ThermoUpperCaption{.caption = "Store thermostat upper set-point (degC)"};
    Label ThermoLowerCaption{.caption = "Store thermostat lower set-point (degC)"};
    Label ThermoUpperValue;
    Label ThermoLowerValue;

    // --- Live display ---
    RunDisplay Display;
    Label ProductName;
    bool productCaptionsEnabled = false;  // the product captions
    bool displayCaptionsEnabled = false;  // every other caption of the live display
    Label PresentTimeCaption{.caption = "Present time", .enabled = false};

    // --- Graph ---
    RunGraph Graph;
    Label AxisMessage{.caption = "Y-axis scale change has occurred", .visible = false};
    std::array<Label, 5> ColourSquares{};  // colour squares

    // --- Interactive controls ---
    Button CondFanUpCmd{.caption = {}, .enabled = false};    // condenser fan faster
    Button CondFanDownCmd{.caption = {}, .enabled = false};  // condenser fan slower
    Button EvapFanUpCmd{.caption = {}, .enabled = false};    // evaporator fan faster
    Button EvapFanDownCmd{.caption = {}, .enabled = false};  // evaporator fan slower
    Button CompUpCmd{.caption = {}, .enabled = false};       // compressor faster
    Button CompDownCmd{.caption = {}, .enabled = false};     // compressor slower

    // --- Wizard (its pointer timer is Wizard.PointerTimer) ---
    RunWizard Wizard;

    // --- Menus ---
    MenuItem FileMenu{.caption = "File"};
    MenuItem LoadSaveMenu{.caption = "Load and save project model data"};
    MenuItem SaveReportMenu{.caption = "Save project report"};
    MenuItem SaveOutputMenu{.caption = "Save project output data"};
    MenuItem EndSessionMenu{.caption = "End session"};
    MenuItem WeatherMenu{.caption = "Weather data"};
    MenuItem FixedWeatherMenu{.caption = "Fixed outdoor conditions"};
    MenuItem VariableWeatherMenu{.caption = "Variable outdoor conditions"};
    MenuItem ColdStoreMenu{.caption = "Cold store data"};
    MenuItem FoodMenu{.caption = "Food product data"};
    MenuItem RefrigeratorMenu{.caption = "Refrigerator data"};
    MenuItem RunMenu{.caption = "Run"};
    MenuItem BreakMenu{.caption = "Break"};
    MenuItem EndMenu{.caption = "End"};
    MenuItem GraphToolMenu{.caption = "Graph tool"};
    MenuItem ChartOptionsMenu{.caption = "Chart options"};
    MenuItem EvaporatorChartMenu{.caption = "Evaporator temperature"};
    MenuItem CondenserChartMenu{.caption = "Condenser temperature"};
    MenuItem StoreChartMenu{.caption = "Store air temperature"};
    MenuItem ProductChartMenu{.caption = "Product core temperature"};
    MenuItem TimeScaleMenu{.caption = "Time scale options"};
    MenuItem HundredMinutesMenu{.caption = "100 min"};
    MenuItem TenMinutesMenu{.caption = "10 min"};
    MenuItem WizardMenu{.caption = "Wizard"};
    MenuItem HelpMenu{.caption = "Help"};

    // --- Timers ---
    Timer LoopTimer{.intervalMs = 1};           // loop timer
    Timer StatusTimer{.intervalMs = 100};       // status timer
    Timer AxisMessageTimer{.intervalMs = 500};  // axis-message timer

private:
    void showStep();
    void plotStep();
    void presentStart(const RunStart& start);
    void presentEnding(const RunEnding& ending);
    void describeRunState();
    void showThermostatStatus(bool forStatusTick);
    void showWeatherMenus();
    void prepareStartConditions();
    void enableRunDisplay(bool enabled);
    void chooseEndTime();

    ScreenContext ctx_;
    bool stepNotShown_ = false;
    int axisMessageTicks_ = 0;
    // What ended the last run by itself at its termination ("Run-time terminated on ..."); empty
    // when the user ended it.
    std::string terminatedBy_;
    RunSession session_;
};

}  // namespace tarrow::screens

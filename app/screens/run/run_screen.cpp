/*
 * Runs the run-time screen: it sets up the menus and fields between runs, checks the typed start
 * inputs and hands them to the run session. It then shows the session's start, steps, pauses and
 * endings in menus, timers, messages, the display and the graph. Two timers take turns.
 * StatusTimer runs between runs, and statusTick refreshes marks, menus and captions from the
 * model. LoopTimer runs while a run steps, and loopTick drives it. presentStart swaps the timers
 * from the first to the second, and presentEnding swaps them back. The termination choice is kept
 * in Settings.TermMode: 1 means the end time, and 20 to 22 mean a food temperature.
 */
#include "app/screens/run/run_screen.h"

#include <cmath>
#include <limits>
#include <string>

#include "app/screens/help/help_screen.h"
#include "app/screens/number_fields.h"
#include "app/screens/output/output_data_screen.h"
#include "app/screens/output/output_file_list.h"
#include "app/screens/report/report_screen.h"
#include "app/screens/run/run_state_text.h"
#include "app/screens/setup/setup_loader.h"
#include "app/screens/setup/setup_screen.h"
#include "model/files/written_file.h"
#include "model/properties/moist_air.h"
#include "model/run/control_step.h"
#include "model/run/run_end.h"
#include "model/run/run_start.h"
#include "model/run/run_step.h"
#include "model/setup/setup_file.h"
#include "model/state/number_text.h"

namespace tarrow::screens {
namespace {

// These are the termination messages. The food ones are indexed like the food temperature buttons,
// whose TermMode is 20 plus that index.
constexpr std::string_view EndTimeTermination = "Simulation will terminate at ' End time'";
constexpr std::string_view FoodTerminations[3] = {
    "Run-time will terminate at selected food surface temperature",
    "Run-time will terminate at selected food core temperature",
    "Run-time will terminate at selected food mean temperature"};

// The symbol-font tick of a chosen option.
constexpr std::string_view Tick = "P";
// The symbol-font mark of an item that is not set.
constexpr std::string_view Cross = "O";

// A chosen button shows the tick on red, and an unchosen one is blank on green.
// clickTerminationKind reads the back colour to learn which kind is chosen.
void select(Button& button, bool selected) {
    button.caption = selected ? std::string(Tick) : std::string();
    button.back = selected ? Colour::Red : Colour::Green;
}

// A flag counts as set only when it holds exactly 1.
bool isOne(const Value& value) {
    return value.number() == 1;
}

std::string mark(bool set) {
    return std::string(set ? Tick : Cross);
}

}  // namespace

// The session works on the same model as the screen's context, together with the food library.
RunScreen::RunScreen(ScreenContext context, FoodLibrary& food)
    : ctx_(context), session_(context.model, food) {}

void RunScreen::open() {
    ModelState& m = ctx_.model;

    // Between runs only the status timer runs.
    LoopTimer.enabled = false;
    StatusTimer.enabled = true;
    AxisMessageTimer.enabled = false;
    Wizard.hide();

    // The squares are in the order of the graph's colour codes 0 to 4.
    const Colour squares[] = {Colour::Black, Colour::Blue, Colour::Green, Colour::Yellow,
                              Colour::Red};
    for (std::size_t i = 0; i < ColourSquares.size(); ++i)
        ColourSquares[i].back = squares[i];
    Graph.chooseColour(4);  // red
    AxisMessage.visible = false;

    // The list of output data files exists from the start, so that reading it never fails. A
    // list that cannot be created shows when a file is first listed in it.
    createFileIfMissing(std::string(kOutputFileListName));

    // Opening the screen makes the end time the termination again.
    chooseEndTime();
    for (Button& button : FoodTemperatureCmd)
        select(button, false);
    showThermostatStatus(false);

    clearSessionFlags(m);

    // These stay disabled until statusTick enables them as the data they need is set.
    TcAirOnCaption.enabled = false;
    RunMenu.enabled = false;
    ColdStoreMenu.enabled = false;
    RefrigeratorMenu.enabled = false;
    FoodMenu.enabled = false;
    EndMenu.enabled = false;
    BreakMenu.enabled = false;
    enableRunDisplay(false);
    ThermoUpperCaption.enabled = false;
    ThermoLowerCaption.enabled = false;

    showWeatherMenus();

    // RecIntervalTxt is not in this list, so it keeps its text.
    for (TextBox* field : {&StartHourTxt, &StartMinTxt, &EndDayTxt, &EndHourTxt, &EndMinTxt,
                           &TstoreStartTxt, &RHstoreStartTxt, &LoadMinuteTxt, &LoadHourTxt,
                           &LoadDayTxt, &LoadMassTxt, &LoadTimeTxt, &DoorOpenTimeTxt, &TermTempTxt})
        field->text.clear();
}

void RunScreen::showThermostatStatus(bool forStatusTick) {
    // Compared before conversion: a mode loaded from a file can be any number.
    const double mode = ctx_.model.Design.Controls.ThermoMode.number();
    // The range is checked on the double before the cast. Truncation then maps 3.7 to 3 and -0.5
    // to 0. A mode such as 7 falls to the default.
    switch (mode > -1 && mode < 4 ? static_cast<int>(mode) : 0) {
        case 1:
            ThermostatStatus.caption = "Thermostat on evap saturation temperature";
            break;
        case 2:
            ThermostatStatus.caption = "Thermostat on evap air-off temp";
            break;
        case 3:
            ThermostatStatus.caption = "Thermostat on evap air-on temp";
            break;
        default:
            // The status tick and the opening of the screen use different texts for an unset
            // thermostat.
            ThermostatStatus.caption =
                forStatusTick ? "No thermostat set" : "Thermostat and termination data";
    }
}

void RunScreen::showWeatherMenus() {
    const double loaded = ctx_.model.Weather.WeatherLoaded.number();
    // WeatherLoaded 1 disables only the variable menu, and 2 disables only the fixed one. Any
    // other value enables both.
    FixedWeatherMenu.enabled = loaded != 2;
    VariableWeatherMenu.enabled = loaded != 1;
}

void RunScreen::chooseEndTime() {
    select(TerminationKindCmd[0], true);
    select(TerminationKindCmd[1], false);
    ctx_.model.Settings.TermMode = 1;
    TerminationMessage.caption = EndTimeTermination;
    TerminationOptionsFrame.visible = false;
}

void RunScreen::clickTerminationKind(int) {
    // Clicking either button toggles between the two kinds, and the index is ignored. While the
    // food kind is chosen, TermMode stays 1 until a food temperature is clicked.
    if (TerminationKindCmd[0].back == Colour::Green) {
        chooseEndTime();
        return;
    }
    select(TerminationKindCmd[0], false);
    select(TerminationKindCmd[1], true);
    TerminationMessage.caption.clear();
    TerminationOptionsFrame.visible = true;
}

void RunScreen::clickFoodTemperature(int index) {
    // Exactly one food button is ticked. Index 0 gives TermMode 20 (surface), 1 gives 21 (core)
    // and 2 gives 22 (mean).
    for (int i = 0; i < 3; ++i)
        select(FoodTemperatureCmd[i], i == index);
    ctx_.model.Settings.TermMode = 20 + index;
    TerminationMessage.caption = FoodTerminations[index];
}

void RunScreen::closeTerminationOptions() {
    TerminationOptionsFrame.visible = false;
}

void RunScreen::statusTick() {
    ModelState& m = ctx_.model;
    const Value& surface = m.Run.TprodSurface[1];
    if (!surface.isEmpty()) {
        Display.ProdSurfaceTemp.caption = formatNumber(floorTo(surface, 1));
        Display.ProdMeanTemp.caption = formatNumber(floorTo(m.Run.TprodMean[1], 1));
        Display.ProdCoreTemp.caption = formatNumber(floorTo(m.Run.TprodCore[1], 1));
    }
    showThermostatStatus(true);
    // Between runs the countdown shows the whole defrost interval as its text.
    Display.DefrostCountdown.caption = m.Design.Controls.DefrostIntervalMin.text();

    const bool foodSet = isOne(m.Food.FoodDataSet);
    FoodMark.caption = mark(foodSet);
    if (foodSet) {
        // With food set, the product air temperature is taken from the typed store start
        // temperature, if one was typed.
        if (!TstoreStartTxt.isEmpty())
            Display.ProdAirTemp.caption = formatNumber(TstoreStartTxt.value());
        Display.ProdAirVelocity.caption = "0";
    } else {
        Display.ProdAirVelocity.caption.clear();
    }

    const double weatherMode = m.Weather.WeatherMode.number();
    const bool weatherSet = weatherMode == 1 || weatherMode == 2;
    WeatherMark.caption = mark(weatherSet);
    WeatherStatus.caption = weatherMode == 1   ? "Fixed weather data:"
                            : weatherMode == 2 ? "Variable weather data:"
                                               : "Weather data:";
    const bool storeSet = isOne(m.Store.ColdStoreSet);
    const bool designDone = isOne(m.Design.DesignDone);
    ColdStoreMark.caption = mark(storeSet);
    RefrigeratorMark.caption = mark(designDone);

    // The cold store menu is only ever enabled here, so it stays enabled on later ticks.
    if (weatherSet || isOne(m.Store.ColdStoreLoaded))
        ColdStoreMenu.enabled = true;
    if (isOne(m.Design.RecalcOnLoad) || storeSet)
        RefrigeratorMenu.enabled = true;
    if (storeSet)
        FoodMenu.enabled = true;
    RunMenu.enabled = designDone;
    // This runs after the enabling above, so the food and refrigerator menus need the cold store
    // to be set, even when RecalcOnLoad is 1.
    if (!storeSet) {
        FoodMenu.enabled = false;
        RefrigeratorMenu.enabled = false;
    }

    // This refreshes the condenser air-on temperature from the typed start time on every tick.
    prepareStartConditions();

    productCaptionsEnabled = foodSet;
    ProductName.caption = m.Food.FoodProduct[1];
    const Value& loadTemperature = m.Food.TfoodLoad[1];
    for (Label* field : {&Display.ProdSurfaceTemp, &Display.ProdMeanTemp, &Display.ProdCoreTemp})
        field->caption = loadTemperature.text();
    // The run's initial food temperature follows the load temperature on every tick.
    m.Run.FoodArgs.initialTemp = loadTemperature;

    ThermoUpperCaption.enabled = designDone;
    ThermoLowerCaption.enabled = designDone;
    ThermoUpperValue.caption = designDone ? m.Design.Controls.ThermoUpper.text() : std::string();
    ThermoLowerValue.caption = designDone ? m.Design.Controls.ThermoLower.text() : std::string();

    // Run settings loaded from a set-up file fill the fields once. The flag is cleared so that
    // later ticks keep the user's edits. The three menus enabled here are checked again on the
    // next tick, which disables food and refrigerator if the store is not set.
    if (isOne(m.Settings.RunSettingsLoaded)) {
        const RunInputs loaded = runInputsFromSettings(m.Settings);
        StartHourTxt.text = loaded.StartHour.text();
        StartMinTxt.text = loaded.StartMin.text();
        EndDayTxt.text = loaded.EndDay.text();
        EndHourTxt.text = loaded.EndHour.text();
        EndMinTxt.text = loaded.EndMin.text();
        LoadDayTxt.text = loaded.LoadDay.text();
        LoadHourTxt.text = loaded.LoadHour.text();
        LoadMinuteTxt.text = loaded.LoadMinute.text();
        LoadTimeTxt.text = loaded.LoadTime.text();
        DoorOpenTimeTxt.text = loaded.DoorOpenTime.text();
        LoadMassTxt.text = loaded.LoadMass.text();
        TstoreStartTxt.text = loaded.TstoreStart.text();
        RHstoreStartTxt.text = loaded.RHstoreStartPercent.text();
        WeatherStatus.caption = "Weather data:";
        WeatherMark.caption = mark(false);
        showWeatherMenus();
        prepareStartConditions();
        FoodMenu.enabled = true;
        RefrigeratorMenu.enabled = true;
        ColdStoreMenu.enabled = true;
        m.Settings.RunSettingsLoaded = 0;
    }
}

void RunScreen::prepareStartConditions() {
    const std::optional<double> TcAirOn = startConditions(
        ctx_.model.Weather, Value::typed(StartHourTxt.text), Value::typed(StartMinTxt.text));
    // When no temperature results, the caption keeps its earlier text and enabled state.
    if (!TcAirOn)
        return;
    TcAirOnValue.caption = formatNumber(*TcAirOn);
    TcAirOnValue.enabled = true;
    TcAirOnCaption.enabled = true;
}

void RunScreen::enableRunDisplay(bool enabled) {
    displayCaptionsEnabled = enabled;
    for (Button* button :
         {&CondFanUpCmd, &CondFanDownCmd, &EvapFanUpCmd, &EvapFanDownCmd, &CompUpCmd, &CompDownCmd})
        button->enabled = enabled;
    PresentTimeCaption.enabled = enabled;
    Display.CarbonCaption.enabled = enabled;  // its own record, for its changing unit
}

RunInputs RunScreen::runInputs() const {
    RunInputs in;
    in.StartHour = Value::typed(StartHourTxt.text);
    in.StartMin = Value::typed(StartMinTxt.text);
    in.EndDay = Value::typed(EndDayTxt.text);
    in.EndHour = Value::typed(EndHourTxt.text);
    in.EndMin = Value::typed(EndMinTxt.text);
    in.LoadDay = Value::typed(LoadDayTxt.text);
    in.LoadHour = Value::typed(LoadHourTxt.text);
    in.LoadMinute = Value::typed(LoadMinuteTxt.text);
    in.LoadTime = Value::typed(LoadTimeTxt.text);
    in.DoorOpenTime = Value::typed(DoorOpenTimeTxt.text);
    in.LoadMass = Value::typed(LoadMassTxt.text);
    in.TstoreStart = Value::typed(TstoreStartTxt.text);
    in.RHstoreStartPercent = Value::typed(RHstoreStartTxt.text);
    in.RecInterval = Value::typed(RecIntervalTxt.text);
    // TermMode is cast directly to RunTermination, so its codes 1 and 20 to 22 must match that
    // enum.
    in.Termination = static_cast<RunTermination>(ctx_.model.Settings.TermMode.number());
    in.TermTemp = Value::typed(TermTempTxt.text);
    // The air-on temperature is read back from its caption, so it is the value
    // prepareStartConditions last showed.
    in.TcAirOn = leadingNumber(TcAirOnValue.caption);
    return in;
}

void RunScreen::startRun() {
    Wizard.hide();
    // What the user typed is checked before anything changes: a field that holds no number, or
    // one out of its range, is named with its range.
    constexpr double kDays = 365;
    constexpr double kAnyNumber = std::numeric_limits<double>::infinity();
    const NumberField fields[] = {
        {&StartHourTxt, "Start time (hour)", 0, 24},
        {&StartMinTxt, "Start time (min)", 0, 59},
        {&EndDayTxt, "End time (day)", 0, kDays},
        {&EndHourTxt, "End time (hour)", 0, 23},
        {&EndMinTxt, "End time (min)", 0, 59},
        {&TstoreStartTxt, "Store start-up temperature (degC)", -60, 60},
        {&RHstoreStartTxt, "Store start-up %RH", 0, 100},
        {&LoadDayTxt, "Start loading (day)", 0, kDays},
        {&LoadHourTxt, "Start loading (hour)", 0, 23},
        {&LoadMinuteTxt, "Start loading (min)", 0, 59},
        {&LoadMassTxt, "Mass in (kg)", 0, 1e6},
        {&LoadTimeTxt, "Time to load (min)", 0, kDays * 24 * 60},
        {&DoorOpenTimeTxt, "Door open (min)", 0, kDays * 24 * 60},
        // The run takes any number here (a negative one as 60 s).
        {&RecIntervalTxt, "Data recording interval (s)", -kAnyNumber, kAnyNumber},
    };
    // The first refused field is named in a message, and the run does not start.
    if (const auto refusal = refusalOfFields(fields))
        return ctx_.messages.show(*refusal);
    presentStart(session_.start(runInputs()));
}

// The menus, fields and display of a start as far as it got, and the message of a start that
// was refused.
void RunScreen::presentStart(const RunStart& start) {
    ModelState& m = ctx_.model;
    const RunSettings& s = m.Settings;
    // A refused start leaves the whole screen as it was.
    if (start.stage == RunStartStage::Refused)
        return ctx_.messages.show(start.message);

    Graph.clear();
    LoadSaveMenu.enabled = false;
    enableRunDisplay(true);
    // Without a termination temperature, the start stops after the display is enabled and the
    // load/save menu is disabled.
    if (start.stage == RunStartStage::NoTerminationTemperature)
        return;

    BreakMenu.enabled = true;
    EndMenu.enabled = true;
    SaveOutputMenu.enabled = false;
    RecIntervalTxt.setNumber(s.RecInterval);

    // When saving is on, an evaporator fan or compressor control of 1 or 2 disables that item's up
    // and down buttons. Other control values leave them enabled.
    if (isOne(m.Run.SaveOn)) {
        const double fanControl = m.Design.Controls.EvapFanCtl.number();
        if (fanControl == 1 || fanControl == 2)
            EvapFanUpCmd.enabled = EvapFanDownCmd.enabled = false;
        const double compControl = m.Design.Controls.CompCtl.number();
        if (compControl == 1 || compControl == 2)
            CompUpCmd.enabled = CompDownCmd.enabled = false;
    }

    ColdStoreMenu.enabled = false;
    FoodMenu.enabled = false;
    RefrigeratorMenu.enabled = false;
    EndSessionMenu.enabled = false;
    FileMenu.enabled = false;

    Display.PresentDay.caption = "0";
    Display.PresentHour.caption = s.StartHour.text();
    Display.PresentMin.caption = s.StartMin.text();
    Display.StoreTemp.caption = formatNumber(m.Run.Tstore);
    // The humidity ratio is truncated, not rounded down by floorTo. For example, 0.0045678 gives
    // 4567.8, then 4567, then "4.567".
    Display.StoreRH.caption = formatNumber(m.Run.RHstore.number() * 100);
    Display.StoreHumidityRatio.caption =
        formatNumber(std::trunc(m.Run.Wstore.number() * 1e6) / 1000);
    // A food load that is too large stops the start here, with the start-up conditions already
    // shown.
    if (start.stage == RunStartStage::FoodTooLarge)
        return ctx_.messages.show(start.message);
    if (!start.message.empty())
        ctx_.messages.show(start.message);

    // The graph takes its reference values from the run state as it starts.
    Graph.startRun(m);
    RunMenu.enabled = false;
    WeatherMenu.enabled = false;

    // Only a started run swaps the timers. Otherwise the run and weather menus stay disabled.
    if (start.started()) {
        LoopTimer.enabled = true;
        StatusTimer.enabled = false;
        // A new run runs: "Break" pauses it, whatever an earlier run ended on.
        BreakMenu.caption = "Break";
        terminatedBy_.clear();
        describeRunState();
    }
}

void RunScreen::loopTick() {
    // A tick that arrives after the timer was stopped does nothing.
    if (!LoopTimer.enabled)
        return;
    const StepReport step = session_.step();
    // The termination message replaces the thermostat caption, and stepping stops before this step
    // is shown.
    if (step.terminated) {
        ThermostatStatus.caption = session_.statusMessage();
        LoopTimer.enabled = false;
    }
    showStep();
    plotStep();
    // Most steps return here.
    if (!step.ending && !step.terminated)
        return;
    // The user reads the message beside the display it explains.
    showDisplayNow();
    // An ending that the step itself reports is shown as it is. A termination ends the run through
    // the session.
    if (step.ending) {
        presentEnding(*step.ending);
    } else {
        // A run that reaches its end time or its food temperature ends there, its output data
        // file closed, as "End" would end it.
        terminatedBy_ = session_.statusMessage();
        presentEnding(session_.end());
    }
    // The end of the run clears the present time; the step's display shows it again.
    showStep();
}

void RunScreen::pauseResume() {
    if (!BreakMenu.enabled)
        return;
    // The caption holds the state: "Break" means the run is stepping.
    if (BreakMenu.caption == "Break") {
        BreakMenu.caption = "Continue";
        session_.pause();
        LoopTimer.enabled = false;
    } else {
        BreakMenu.caption = "Break";
        session_.resume();
        LoopTimer.enabled = true;
    }
    describeRunState();
}

void RunScreen::endRunFromMenu() {
    // This does nothing unless a run has started and has not ended.
    if (!EndMenu.enabled)
        return;
    // The last step is shown before the end of the run clears the present time.
    showDisplayNow();
    presentEnding(session_.end());
}

// The messages of an ended run and the menus and display of the time between runs. The messages
// of a failure (the model, the output data file) carry the failure's icon, those of a safety
// cut-out or an overload a warning's.
void RunScreen::presentEnding(const RunEnding& ending) {
    LoadSaveMenu.enabled = true;
    EndSessionMenu.enabled = true;
    describeRunState();
    // Messages are matched to their kind by their text.
    const bool failed =
        ending.status == RunStatus::ModelFailed || ending.status == RunStatus::FileFailed;
    for (const std::string& message : endMessages(ending)) {
        if (message == ending.message)
            ctx_.messages.warn(message, failed ? Severity::Failure : Severity::Warning);
        else if (message == ending.closing.savingMessage || message == ending.closing.foodMessage)
            ctx_.messages.warn(message, Severity::Failure);
        else
            ctx_.messages.show(message);
    }
    WeatherMenu.enabled = true;
    SaveOutputMenu.enabled = true;
    LoopTimer.enabled = false;
    StatusTimer.enabled = true;
    EndMenu.enabled = false;
    BreakMenu.enabled = false;
    FileMenu.enabled = true;
    // Between runs the speed buttons and the present time are disabled, and the time is cleared
    // below.
    enableRunDisplay(false);
    Display.PresentDay.caption.clear();
    Display.PresentHour.caption.clear();
    Display.PresentMin.caption.clear();
}

void RunScreen::showStep() {
    // With the display off, no step is marked as not shown, so showDisplayNow shows nothing later
    // either.
    if (!displayOn)
        return;
    if (displayEveryStep)
        showRunStep(ctx_.model, Display);
    else
        stepNotShown_ = true;
}

void RunScreen::showDisplayNow() {
    if (!stepNotShown_)
        return;
    showRunStep(ctx_.model, Display);
    stepNotShown_ = false;
}

void RunScreen::plotStep() {
    // The graph is stepped only while the display is on. A change of scale restarts the message
    // count from 0.
    if (displayOn && Graph.step(ctx_.model)) {
        axisMessageTicks_ = 0;
        AxisMessageTimer.enabled = true;
    }
}

void RunScreen::axisMessageTick() {
    AxisMessage.visible = true;
    // The message stays visible for ten ticks and is hidden on the eleventh.
    if (++axisMessageTicks_ > 10) {
        AxisMessage.visible = false;
        axisMessageTicks_ = 0;
        AxisMessageTimer.enabled = false;
    }
}

void RunScreen::chooseGraphQuantity(int graphVar) {
    // A paused run counts as not stepping, because its LoopTimer is off.
    Graph.chooseQuantity(ctx_.model, graphVar, LoopTimer.enabled);
}

void RunScreen::chooseTimeScale(double widthS) {
    Graph.chooseTimeScale(ctx_.model, widthS, LoopTimer.enabled);
}

void RunScreen::chooseColour(int colour) {
    Graph.chooseColour(colour);
}

void RunScreen::raiseCondenserFan() {
    raiseCondFanSpeed(ctx_.model.Run);
}
void RunScreen::lowerCondenserFan() {
    lowerCondFanSpeed(ctx_.model.Run);
}
void RunScreen::raiseEvaporatorFan() {
    raiseEvapFanSpeed(ctx_.model.Run);
}
void RunScreen::lowerEvaporatorFan() {
    lowerEvapFanSpeed(ctx_.model.Run);
}
void RunScreen::raiseCompressor() {
    // The compressor speed change needs the design as well as the run state.
    raiseCompSpeed(ctx_.model.Run, ctx_.model.Design);
}
void RunScreen::lowerCompressor() {
    lowerCompSpeed(ctx_.model.Run, ctx_.model.Design);
}

void RunScreen::CaptureRunSettings(SetupScreen& setupScreen) {
    // The typed inputs go into the settings before the set-up screen opens, with Run as the screen
    // to return to.
    storeRunInputs(runInputs(), ctx_.model.Settings);
    setupScreen.open(ScreenId::Run);
}

bool RunScreen::openSetup(const std::string& path) {
    if (!setupFilesAvailable()) {
        ctx_.messages.show("A set-up can be opened only between runs: end the run first");
        return false;
    }
    if (!loadSetupFile(ctx_, path))
        return false;
    // The screen is refreshed from the loaded set-up at once, without waiting for the status
    // timer.
    statusTick();
    return true;
}

bool RunScreen::saveSetupAs(SetupScreen& setupScreen, const std::string& path) {
    if (!setupFilesAvailable()) {
        ctx_.messages.show("A set-up can be saved only between runs: end the run first");
        return false;
    }
    // The typed run inputs are stored so that the saved set-up includes them.
    storeRunInputs(runInputs(), ctx_.model.Settings);
    return setupScreen.saveAs(path);
}

}  // namespace tarrow::screens

namespace tarrow::screens {

void RunScreen::showWizard() {
    Wizard.start();
}

void RunScreen::help(HelpScreen& helpScreen) {
    helpScreen.open(0, ScreenId::Run);
}

void RunScreen::saveProjectOutputData(OutputDataScreen& screen) {
    // Both menus must be enabled, which is the case only between runs.
    if (FileMenu.enabled && SaveOutputMenu.enabled)
        screen.open(ScreenId::Run);
}

void RunScreen::saveProjectReport(ReportScreen& screen) {
    if (FileMenu.enabled && SaveReportMenu.enabled)
        screen.open(ScreenId::Run, reportRun());
}

ReportRun RunScreen::reportRun() const {
    ReportRun run{.status = session_.status(),
                  .stateLine = RunStateLine.caption,
                  .history = &session_.history(),
                  .graph = {},
                  .cutOuts = session_.cutOuts()};
    // The graph is added only for a run that has started and whose current sweep has plotted
    // points.
    if (session_.status() != RunStatus::NotStarted && !Graph.trace().empty())
        run.graph.push_back(graphPlot(Graph));
    return run;
}

bool RunScreen::setupUnsaved() const {
    const ModelState& m = ctx_.model;
    // A session that holds no weather, store, food or design data never counts as unsaved.
    const bool holdsData = m.Weather.WeatherMode.number() != 0 ||
                           m.Store.ColdStoreSet.number() != 0 || m.Food.FoodDataSet.number() != 0 ||
                           m.Design.DesignDone.number() != 0;
    return holdsData && setupSnapshot(m) != m.SavedSetup;
}

void RunScreen::endSessionAsking() {
    if (!FileMenu.enabled || !EndSessionMenu.enabled)
        return;
    // Any answer other than Yes keeps the session open.
    if (setupUnsaved() &&
        ctx_.messages.ask("The set-up has changes that are not saved to a file. End the session "
                          "and lose them?",
                          Buttons::YesNo) != Answer::Yes)
        return;
    EndSession();
}

void RunScreen::closeBox() {
    if (session_.isOpen()) {
        if (ctx_.messages.ask("A run is going. End the run and the session?", Buttons::YesNo) !=
            Answer::Yes)
            return;
        // The run ends as the End menu would end it, before the session's own check.
        endRunFromMenu();
    }
    endSessionAsking();
}

void RunScreen::EndSession() {
    Display.ProductHeatRate.caption.clear();
    Display.StoreTemp.caption.clear();
    Display.StoreRH.caption.clear();
    // Both control modes go back to 0, and the output file is closed before the screen closes.
    ctx_.model.Design.Controls.CompCtl = 0;
    ctx_.model.Design.Controls.EvapFanCtl = 0;
    session_.outputFile().close();
    ctx_.model.Run.SaveOn = 0;
    LoopTimer.enabled = false;
    StatusTimer.enabled = false;
    ctx_.navigator.close(ScreenId::Run);
    sessionEnded = true;
}

}  // namespace tarrow::screens

namespace tarrow::screens {

void RunScreen::describeRunState() {
    // The line combines the session's status, its message and what terminated the last run, which
    // is empty for a run still going.
    RunStateLine.caption =
        runStateText(session_.status(), session_.statusMessage(), terminatedBy_, ctx_.model.Run);
}

}  // namespace tarrow::screens

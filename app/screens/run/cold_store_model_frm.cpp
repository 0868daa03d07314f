/*
 * Drives the run-time form. open resets the model's set-up flags, menus and fields, and statusTick
 * turns model state into tick marks, enabled menus and the start outdoor conditions. startRun
 * checks the typed fields and copies them into the run settings, prepares the run and, when every
 * check passes, swaps Timer2 for Timer1 so that loopTick calls RunStep. endRun and the End menu
 * both finish in endRunCommon, which calls finishRun and restores the idle menus and timers.
 * runFailure_ keeps only the first failure of a run.
 */
#include "app/screens/run/cold_store_model_frm.h"

#include <cmath>

#include "app/screens/help/help_frm.h"
#include "app/screens/output/output_file_list.h"
#include "app/screens/output/save_output_data_frm.h"
#include "app/screens/report/save_report_frm.h"
#include "app/screens/setup/save_input_data_frm.h"
#include "model/files/written_file.h"
#include "model/properties/moist_air.h"
#include "model/run/control_step.h"
#include "model/run/run_end.h"
#include "model/run/run_start.h"
#include "model/run/run_step.h"
#include "model/state/number_text.h"

namespace tarrow::screens {
namespace {

constexpr std::string_view MissingRunData = "Set-up data missing from run-time form: Check data";
constexpr std::string_view EndBeforeStart = "Check End Time > Start Time";
constexpr std::string_view FoodVolumeTooLarge =
    " Volume of food product exceeds 50% of the store volume: Check data";
constexpr std::string_view WeatherNotEntered = "Weather data not entered";
constexpr std::string_view SavingFinished = "Saving of output data has finished";
// Refusals of inputs that the run cannot compute with.
constexpr std::string_view LoadTimeNotPositive =
    "Time to load must be greater than 0 min: Check data";
constexpr std::string_view StartOutsideWeatherDay =
    "Start time must lie within the weather day (00:00 to 24:00): Check data";

constexpr std::string_view EndTimeTermination = "Simulation will terminate at ' End time'";
constexpr std::string_view FoodTerminations[3] = {
    "Run-time will terminate at selected food surface temperature",
    "Run-time will terminate at selected food core temperature",
    "Run-time will terminate at selected food mean temperature"};

// The symbol-font tick of a chosen option.
constexpr std::string_view Tick = "P";
constexpr std::string_view Cross = "O";

// 24 hours × 4 = 96, so start times from 0:00 to 24:00 give profile indexes 0 to 96.
constexpr int kLastQuarterHour = 96;

// The background colour doubles as the selection state: red means chosen and green means not, and
// clickTerminationKind reads it back.
void select(Button& button, bool selected) {
    button.caption = selected ? std::string(Tick) : std::string();
    button.back = selected ? Colour::Red : Colour::Green;
}

bool isOne(const Value& value) {
    return value.number() == 1;
}

std::string mark(bool set) {
    return std::string(set ? Tick : Cross);
}

}  // namespace

// A start of 8:22 gives 32 + 22/15 = 33.47, which rounds to 33. Minutes are floored first, so
// 8:22.9 gives the same index.
double startQuarterHour(double hour, double minute) {
    // nearbyint rounds halves to the even number in the default rounding mode.
    return std::nearbyint(4 * hour + std::floor(minute) / 15);
}

ColdStoreModelFrm::ColdStoreModelFrm(ScreenContext context, FoodLibrary& food)
    : ctx_(context), food_(food) {}

void ColdStoreModelFrm::open() {
    ModelState& m = ctx_.model;

    // Only Timer2 starts on. Timer1 gates the run loop and Timer3 the axis message, and both stay
    // off until a run or a graph change starts them.
    Timer1.enabled = false;
    Timer2.enabled = true;
    Timer3.enabled = false;
    Wizard.hide();

    const Colour squares[] = {Colour::Black, Colour::Blue, Colour::Green, Colour::Yellow,
                              Colour::Red};
    for (std::size_t i = 0; i < Label71.size(); ++i)
        Label71[i].back = squares[i];
    // 4 is Red's position in the squares array above.
    m.Run.GraphColour = 4;  // red
    AxisMessage.visible = false;

    // The list of output data files exists from the start, so that reading it never fails. A
    // list that cannot be created shows when a file is first listed in it.
    createFileIfMissing(std::string(kOutputFileListName));

    chooseEndTime();
    for (Button& button : Command10)
        select(button, false);
    showThermostatStatus(false);

    // Every "set" flag starts at zero, so the status marks show nothing entered and menus open
    // only as statusTick finds each part set.
    m.Settings.TermMode = 1;
    m.Run.SaveOn = 0;
    m.Weather.WeatherMode = 0;
    m.Store.ColdStoreSet = 0;
    m.Food.FoodDataSet = 0;
    m.Design.DesignDone = 0;
    m.Run.GainProduct = 0;
    m.Run.CompRunning = 0;
    m.Run.DefrostOn = 0;

    Label50Caption.enabled = false;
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

    m.Settings.RunSettingsLoaded = 0;
    // Clearing the flag and the fields means no earlier values are shown or used for a run until
    // they are typed or loaded again.
    for (TextBox* field : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text11, &Text12,
                           &Text21, &Text31, &Text36, &Text41, &Text8})
        field->text.clear();
}

void ColdStoreModelFrm::showThermostatStatus(bool forStatusTick) {
    // Compared before conversion: a mode loaded from a file can be any number.
    const double mode = ctx_.model.Design.Controls.ThermoMode.number();
    // Any mode outside the range -1 < mode < 4 falls to the default, and a fraction truncates, so
    // 2.5 is treated as 2.
    switch (mode > -1 && mode < 4 ? static_cast<int>(mode) : 0) {
        case 1:
            Label68.caption = "Thermostat on evap saturation temperature";
            break;
        case 2:
            Label68.caption = "Thermostat on evap air-off temp";
            break;
        case 3:
            Label68.caption = "Thermostat on evap air-on temp";
            break;
        default:
            Label68.caption =
                forStatusTick ? "No thermostat set" : "Thermostat and termination data";
    }
}

void ColdStoreModelFrm::showWeatherMenus() {
    const double loaded = ctx_.model.Weather.WeatherLoaded.number();
    // A WeatherLoaded of 1 leaves only the fixed-weather menu on, 2 leaves only the variable one,
    // and any other value enables both.
    FixedWeatherMenu.enabled = loaded != 2;
    VariableWeatherMenu.enabled = loaded != 1;
}

void ColdStoreModelFrm::chooseEndTime() {
    // End time is the default termination: TermMode 1, with the food-temperature frame hidden.
    select(Command5[0], true);
    select(Command5[1], false);
    ctx_.model.Settings.TermMode = 1;
    Label65.caption = EndTimeTermination;
    Frame2.visible = false;
}

void ColdStoreModelFrm::clickTerminationKind(int) {
    // The button acts as a toggle. A green end-time button means the food choice is showing, so
    // the click returns to end time; otherwise it switches to the food choice, and TermMode stays
    // 1 until a temperature is picked.
    if (Command5[0].back == Colour::Green) {
        chooseEndTime();
        return;
    }
    select(Command5[0], false);
    select(Command5[1], true);
    Label65.caption.clear();
    Frame2.visible = true;
}

void ColdStoreModelFrm::clickFoodTemperature(int index) {
    for (int i = 0; i < 3; ++i)
        select(Command10[i], i == index);
    // Surface, core and mean give 20, 21 and 22. Any TermMode above 1 makes startRun read the
    // termination temperature from Text8.
    ctx_.model.Settings.TermMode = 20 + index;
    Label65.caption = FoodTerminations[index];
}

void ColdStoreModelFrm::closeTerminationOptions() {
    Frame2.visible = false;
}

void ColdStoreModelFrm::statusTick() {
    ModelState& m = ctx_.model;
    const Value& surface = m.Run.TprodSurface[1];
    if (!surface.isEmpty()) {
        Display.ProdSurfaceTemp.caption = formatNumber(floorTo(surface, 1));
        Display.ProdMeanTemp.caption = formatNumber(floorTo(m.Run.TprodMean[1], 1));
        Display.ProdCoreTemp.caption = formatNumber(floorTo(m.Run.TprodCore[1], 1));
    }
    showThermostatStatus(true);
    Display.DefrostCountdown.caption = m.Design.Controls.DefrostIntervalMin.text();

    const bool foodSet = isOne(m.Food.FoodDataSet);
    FoodMark.caption = mark(foodSet);
    if (foodSet) {
        if (!Text6.isEmpty())
            Display.ProdAirTemp.caption = formatNumber(Text6.value());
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

    // Menus open in set-up order: the cold store once weather is set or a store was loaded, the
    // refrigerator once the store is set or a recalculation is flagged, and food once the store is
    // set. The block below closes food and refrigerator again while no store is set.
    if (weatherSet || isOne(m.Store.ColdStoreLoaded))
        ColdStoreMenu.enabled = true;
    if (isOne(m.Design.RecalcOnLoad) || storeSet)
        RefrigeratorMenu.enabled = true;
    if (storeSet)
        FoodMenu.enabled = true;
    // Unlike the menus above, Run is re-derived on every tick, so it closes again if the design is
    // no longer done.
    RunMenu.enabled = designDone;
    if (!storeSet) {
        FoodMenu.enabled = false;
        RefrigeratorMenu.enabled = false;
    }

    // Calling this on every tick lets the start outdoor temperature follow the start time as it is
    // typed.
    prepareStartConditions();

    productCaptionsEnabled = foodSet;
    ProductName.caption = m.Food.FoodProduct[1];
    const Value& loadTemperature = m.Food.TfoodLoad[1];
    for (Label* field : {&Display.ProdSurfaceTemp, &Display.ProdMeanTemp, &Display.ProdCoreTemp})
        field->caption = loadTemperature.text();
    m.Run.FoodArgs.initialTemp = loadTemperature;

    ThermoUpperCaption.enabled = designDone;
    ThermoLowerCaption.enabled = designDone;
    ThermoUpperValue.caption = designDone ? m.Design.Controls.ThermoUpper.text() : std::string();
    ThermoLowerValue.caption = designDone ? m.Design.Controls.ThermoLower.text() : std::string();

    // Loaded run settings are copied into the fields once. Clearing the flag at the end stops
    // later ticks from overwriting what the user types.
    if (isOne(m.Settings.RunSettingsLoaded)) {
        const RunSettings& s = m.Settings;
        Text1.text = s.StartHour.text();
        Text2.text = s.StartMin.text();
        Text3.text = s.EndDay.text();
        Text4.text = s.EndHour.text();
        Text5.text = s.EndMin.text();
        Text21.text = s.LoadDay[1].text();
        Text12.text = s.LoadHour[1].text();
        Text11.text = s.LoadMinute[1].text();
        Text36.text = s.LoadTime[1].text();
        Text41.text = s.DoorOpenTime[1].text();
        Text31.text = s.LoadMass[1].text();
        Text6.text = s.TstoreStart.text();
        // RH is held as a fraction and typed as a percentage, so 0.85 shows as 85.
        Text7.text =
            s.RHstoreStart.isEmpty() ? std::string() : formatNumber(s.RHstoreStart.number() * 100);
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

void ColdStoreModelFrm::prepareStartConditions() {
    WeatherData& w = ctx_.model.Weather;
    const double mode = w.WeatherMode.number();
    // Nothing is computed until both start fields hold values and either fixed or variable weather
    // is chosen.
    if (Text1.isEmpty() || Text2.isEmpty() || (mode != 1 && mode != 2))
        return;
    const double n = startQuarterHour(Text1.value(), Text2.value());
    // A start time outside the weather day has no outdoor state; "Run" refuses it.
    if (!(n >= 0 && n <= kLastQuarterHour))
        return;
    const auto i = static_cast<std::size_t>(n);
    // Label50 holds this quarter hour's dry-bulb temperature, which startRun reads back as the
    // coil air-on temperature.
    w.OATw = MoistAirState(w.OATdbProfile[i], w.OATrhProfile[i]).W;
    Label50.caption = formatNumber(floorTo(w.OATdbProfile[i], 1));
    Label50.enabled = true;
    Label50Caption.enabled = true;
}

void ColdStoreModelFrm::enableRunDisplay(bool enabled) {
    displayCaptionsEnabled = enabled;
    // These include the speed buttons that startRun switches off again (Command8/Command9 or
    // Command3/Command6) when saving is on and the fan or compressor control mode is 1 or 2.
    for (Button* button : {&Command7, &Command2, &Command8, &Command9, &Command3, &Command6})
        button->enabled = enabled;
    PresentTimeCaption.enabled = enabled;
    Display.CarbonCaption.enabled = enabled;  // its own record, for its changing unit
}

void ColdStoreModelFrm::startRun() {
    ModelState& m = ctx_.model;
    RunSettings& s = m.Settings;

    Wizard.hide();
    // Every refusal before Graph.clear returns with nothing in the model or the form changed.
    for (const TextBox* field : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7})
        if (field->isEmpty())
            return ctx_.messages.show(MissingRunData);
    for (const TextBox* field : {&Text31, &Text21, &Text12, &Text11, &Text36, &Text41})
        if (field->isEmpty())
            return ctx_.messages.show(MissingRunData);
    // Loading over no time would put the whole load in at an infinite rate, and a start time
    // outside the weather day has no outdoor air: both are refused before anything changes.
    if (!(Text36.value() > 0))
        return ctx_.messages.show(LoadTimeNotPositive);
    const double quarterHour = startQuarterHour(Text1.value(), Text2.value());
    if (!(quarterHour >= 0 && quarterHour <= kLastQuarterHour))
        return ctx_.messages.show(StartOutsideWeatherDay);

    Graph.clear();
    LoadSaveMenu.enabled = false;
    enableRunDisplay(true);

    // A food-temperature termination needs its temperature, so with Text8 empty the start goes no
    // further.
    if (s.TermMode.number() > 1) {
        s.TermTemp = Text8.value();
        if (Text8.isEmpty())
            return;
    }

    BreakMenu.enabled = true;
    EndMenu.enabled = true;
    SaveOutputMenu.enabled = false;

    // The interval is floored and a negative one replaced by 60: 7.9 gives 7 and -3 gives 60. The
    // field is then rewritten with the value actually used.
    double interval = std::floor(Text10.value());
    if (interval < 0)
        interval = 60;
    s.RecInterval = interval;
    Text10.setNumber(interval);

    if (isOne(m.Run.SaveOn)) {
        const double fanControl = m.Design.Controls.EvapFanCtl.number();
        if (fanControl == 1 || fanControl == 2)
            Command8.enabled = Command9.enabled = false;
        const double compControl = m.Design.Controls.CompCtl.number();
        if (compControl == 1 || compControl == 2)
            Command3.enabled = Command6.enabled = false;
    }

    ColdStoreMenu.enabled = false;
    FoodMenu.enabled = false;
    RefrigeratorMenu.enabled = false;
    EndSessionMenu.enabled = false;
    FileMenu.enabled = false;

    // Settings are taken from the fields only after the checks above, so a refused start leaves
    // the earlier settings in place.
    s.StartHour = Value::typed(Text1.text);
    s.StartMin = Value::typed(Text2.text);
    s.EndDay = Value::typed(Text3.text);
    s.EndHour = Value::typed(Text4.text);
    s.EndMin = Value::typed(Text5.text);
    Display.PresentDay.caption = "0";
    Display.PresentHour.caption = s.StartHour.text();
    Display.PresentMin.caption = s.StartMin.text();

    // The start RH is typed as a percentage and passed as a fraction, so 85 becomes 0.85.
    prepareRunStart(m, {.Tstore = Text6.value(),
                        .RHstore = Text7.value() / 100,
                        .TcAirOn = leadingNumber(Label50.caption)});
    Display.StoreTemp.caption = formatNumber(m.Run.Tstore);
    Display.StoreRH.caption = formatNumber(m.Run.RHstore.number() * 100);
    Display.StoreHumidityRatio.caption =
        formatNumber(std::trunc(m.Run.Wstore.number() * 1e6) / 1000);

    s.RunDuration = runDurationMinutes(s);
    bool startLoop = false;
    // A negative duration means the end comes before the start. The message is shown and the loop
    // is not started, but the control values and graph below are still set up.
    if (s.RunDuration.number() < 0) {
        ctx_.messages.show(EndBeforeStart);
    } else {
        s.LoadDay[1] = Value::typed(Text21.text);
        s.LoadHour[1] = Value::typed(Text12.text);
        s.LoadMinute[1] = Value::typed(Text11.text);
        s.LoadTime[1] = Value::typed(Text36.text);
        s.DoorOpenTime[1] = Value::typed(Text41.text);
        s.LoadMass[1] = Value::typed(Text31.text);
        if (foodVolumeExceedsHalfStore(m))
            return ctx_.messages.show(FoodVolumeTooLarge);
        computeLoadStartMinutes(s);
        if (weatherProfileMissing(m.Weather))
            ctx_.messages.show(WeatherNotEntered);
        // A product to cool needs the food model library: a run that could not simulate it is
        // not started, and the message names every place the library was looked for.
        else if (m.Food.FoodDataSet == 1 && !food_.load())
            ctx_.messages.show(food_.loadMessage());
        else
            startLoop = true;
    }

    // This is reached whether or not the loop starts. Empty graph settings default to quantity 1
    // and a width of 6000.
    setControlStartValues(m);
    if (m.Run.GraphVar.isEmpty())
        m.Run.GraphVar = 1;
    if (m.Run.GraphWidthS.isEmpty())
        m.Run.GraphWidthS = 6000;
    Graph.startRun(m);
    RunMenu.enabled = false;
    WeatherMenu.enabled = false;

    if (startLoop) {
        // Each started run begins with no recorded failure, so only this run's failures are kept.
        // Swapping Timer1 for Timer2 hands control from the idle timer to the run loop.
        runFailure_.reset();
        Timer1.enabled = true;
        Timer2.enabled = false;
    }
}

void ColdStoreModelFrm::loopTick() {
    // The check makes a tick that arrives after a pause or an end do nothing. RunStep is given the
    // form itself along with the model, food library and output.
    if (Timer1.enabled)
        RunStep(ctx_.model, food_, output_, *this);
}

void ColdStoreModelFrm::pauseResume() {
    // The menu caption holds the pause state: it reads "Break" while the loop runs.
    if (BreakMenu.caption == "Break") {
        BreakMenu.caption = "Continue";
        Timer1.enabled = false;
    } else {
        BreakMenu.caption = "Break";
        Timer1.enabled = true;
    }
}

void ColdStoreModelFrm::endRunFromMenu() {
    endRunCommon(true);
}

void ColdStoreModelFrm::terminated(std::string_view termination) {
    Label68.caption = termination;
    // Only the loop timer stops here; endRunCommon is not called, so the menus stay in their
    // running state.
    Timer1.enabled = false;
}

void ColdStoreModelFrm::endRun(std::string_view message, RunEnd why) {
    showDisplayNow();  // the user reads the message beside the display it explains
    // RunEnd::Result is the ordinary end. Any other reason is recorded as the run's failure before
    // the message is shown.
    if (why != RunEnd::Result)
        noteFailure(why, message);
    if (!message.empty())
        ctx_.messages.show(message);
    endRunCommon(false);
}

void ColdStoreModelFrm::noteFailure(RunEnd kind, std::string_view message) {
    // The first failure is the one that ended the run; what follows from it is not news.
    if (!runFailure_)
        runFailure_ = RunFailure{kind, std::string(message)};
}

void ColdStoreModelFrm::endRunCommon(bool fromMenu) {
    // The last step is shown before the end of the run clears the present time.
    showDisplayNow();
    // Only an end from the menu re-enables load/save; after endRun it stays as startRun left it.
    if (fromMenu)
        LoadSaveMenu.enabled = true;
    EndSessionMenu.enabled = true;
    // Saving and food-model messages from finishRun are recorded as failures, so a run that ended
    // cleanly can still be reported as failed.
    const RunEndOutcome outcome = finishRun(ctx_.model, food_, output_);
    if (outcome.savingFinished)
        ctx_.messages.show(SavingFinished);
    if (!outcome.savingMessage.empty()) {
        noteFailure(RunEnd::FileFailure, outcome.savingMessage);
        ctx_.messages.show(outcome.savingMessage);
    }
    if (!outcome.foodMessage.empty()) {
        noteFailure(RunEnd::ModelFailure, outcome.foodMessage);
        ctx_.messages.show(outcome.foodMessage);
    }
    WeatherMenu.enabled = true;
    SaveOutputMenu.enabled = true;
    Timer1.enabled = false;
    // Control passes back from the run loop to the idle timer.
    Timer2.enabled = true;
    EndMenu.enabled = false;
    BreakMenu.enabled = false;
    FileMenu.enabled = true;
    enableRunDisplay(false);
    Display.PresentDay.caption.clear();
    Display.PresentHour.caption.clear();
    Display.PresentMin.caption.clear();
}

void ColdStoreModelFrm::showStep() {
    // With displayEveryStep off, steps are only flagged, and showDisplayNow draws the latest one
    // when the run ends.
    if (!displayOn)
        return;
    if (displayEveryStep)
        showRunStep(ctx_.model, Display);
    else
        stepNotShown_ = true;
}

void ColdStoreModelFrm::showDisplayNow() {
    if (!stepNotShown_)
        return;
    showRunStep(ctx_.model, Display);
    stepNotShown_ = false;
}

void ColdStoreModelFrm::plotStep() {
    // When Graph.step returns true, the axis message timer starts again from a count of zero.
    if (displayOn && Graph.step(ctx_.model)) {
        axisMessageTicks_ = 0;
        Timer3.enabled = true;
    }
}

void ColdStoreModelFrm::axisMessageTick() {
    AxisMessage.visible = true;
    // The message stays visible for ten ticks and is hidden on the eleventh, which also stops
    // Timer3.
    if (++axisMessageTicks_ > 10) {
        AxisMessage.visible = false;
        axisMessageTicks_ = 0;
        Timer3.enabled = false;
    }
}

void ColdStoreModelFrm::chooseGraphQuantity(int graphVar) {
    // Timer1.enabled tells the graph whether a run loop is in progress.
    Graph.chooseQuantity(ctx_.model, graphVar, Timer1.enabled);
}

void ColdStoreModelFrm::chooseTimeScale(double widthS) {
    Graph.chooseTimeScale(ctx_.model, widthS, Timer1.enabled);
}

void ColdStoreModelFrm::chooseColour(int colour) {
    ctx_.model.Run.GraphColour = colour;
}

void ColdStoreModelFrm::raiseCondenserFan() {
    raiseCondFanSpeed(ctx_.model.Run);
}
void ColdStoreModelFrm::lowerCondenserFan() {
    lowerCondFanSpeed(ctx_.model.Run);
}
void ColdStoreModelFrm::raiseEvaporatorFan() {
    raiseEvapFanSpeed(ctx_.model.Run);
}
void ColdStoreModelFrm::lowerEvaporatorFan() {
    lowerEvapFanSpeed(ctx_.model.Run);
}
void ColdStoreModelFrm::raiseCompressor() {
    raiseCompSpeed(ctx_.model.Run, ctx_.model.Design);
}
void ColdStoreModelFrm::lowerCompressor() {
    lowerCompSpeed(ctx_.model.Run, ctx_.model.Design);
}

// The fields are copied without the checks startRun makes, empty ones included, and then the
// set-up save screen opens with this form as its opener.
void ColdStoreModelFrm::CaptureRunSettings(SaveInputDataFrm& setupScreen) {
    RunSettings& s = ctx_.model.Settings;
    s.StartHour = Value::typed(Text1.text);
    s.StartMin = Value::typed(Text2.text);
    s.EndDay = Value::typed(Text3.text);
    s.EndHour = Value::typed(Text4.text);
    s.EndMin = Value::typed(Text5.text);
    s.LoadDay[1] = Value::typed(Text21.text);
    s.LoadHour[1] = Value::typed(Text12.text);
    s.LoadMinute[1] = Value::typed(Text11.text);
    s.LoadTime[1] = Value::typed(Text36.text);
    s.DoorOpenTime[1] = Value::typed(Text41.text);
    s.LoadMass[1] = Value::typed(Text31.text);
    s.TstoreStart = Value::typed(Text6.text);
    // An empty RH field stays an empty value rather than becoming 0.
    if (Text7.isEmpty())
        s.RHstoreStart = Value();
    else
        s.RHstoreStart = Text7.value() / 100;
    setupScreen.open(ScreenId::ColdStoreModel);
}

}  // namespace tarrow::screens

namespace tarrow::screens {

void ColdStoreModelFrm::showWizard() {
    Wizard.start();
}

void ColdStoreModelFrm::help(HelpFrm& helpScreen) {
    helpScreen.open(0, ScreenId::ColdStoreModel);
}

void ColdStoreModelFrm::saveProjectOutputData(SaveOutPutDataFrm& screen) {
    // The menu flags gate this call, so it does nothing while those menus are disabled, as they
    // are during a run.
    if (FileMenu.enabled && SaveOutputMenu.enabled)
        screen.open(ScreenId::ColdStoreModel);
}

void ColdStoreModelFrm::saveProjectReport(SaveReportFrm& screen) {
    if (FileMenu.enabled && SaveReportMenu.enabled)
        screen.open(ScreenId::ColdStoreModel);
}

void ColdStoreModelFrm::closeBox() {
    // The window's close box ends the session only when the menu that would end it is enabled.
    if (FileMenu.enabled && EndSessionMenu.enabled)
        EndSession();
}

void ColdStoreModelFrm::EndSession() {
    Display.ProductHeatRate.caption.clear();
    Display.StoreTemp.caption.clear();
    Display.StoreRH.caption.clear();
    // Control modes and saving are reset and the output is closed before both timers stop and the
    // form closes; sessionEnded is set last.
    ctx_.model.Design.Controls.CompCtl = 0;
    ctx_.model.Design.Controls.EvapFanCtl = 0;
    output_.close();
    ctx_.model.Run.SaveOn = 0;
    Timer1.enabled = false;
    Timer2.enabled = false;
    ctx_.navigator.close(ScreenId::ColdStoreModel);
    sessionEnded = true;
}

}  // namespace tarrow::screens

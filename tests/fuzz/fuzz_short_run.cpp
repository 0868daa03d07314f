// A short run of a loaded set-up, steered by the input as a user steers it. Each shipped example
// is loaded once, as "LOAD DATA" loads it; an input chooses one and changes what a user can
// change: the run-time screen's times, start conditions, loading, recording interval and
// termination, the plant's controls and defrost settings, the cold store's loads and the
// weather (both recomputed by their screens, opened unseen). Then up to kMaxSteps steps of the
// run with recording on, pressing the run-time screen's speed buttons on the way. After every
// step each value the output data file records is a finite number, unless the run has ended with
// a message that says why.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "app/screens/cold_store/cold_store_screen.h"
#include "app/screens/recording_messages.h"
#include "app/screens/run/run_screen.h"
#include "app/screens/setup/setup_loader.h"
#include "app/screens/weather/fixed_weather_screen.h"
#include "app/screens/weather/variable_weather_screen.h"
#include "tests/fuzz/fuzz_support.h"

using namespace tarrow;

namespace {

constexpr int kMaxSteps = 90;

// A session with the run-time screen open, as the program starts, and then the records of a
// set-up as loading left them (when one is given).
struct Session {
    explicit Session(const ModelState* loaded = nullptr) {
        navigator.openTopLevel(screens::ScreenId::Run);
        screen.open();
        if (loaded != nullptr)
            model = *loaded;
    }
    ModelState model = freshSession();
    screens::RecordingMessages messages;
    screens::Navigator navigator;
    screens::ScreenContext context{model, messages, navigator};
    screens::RunScreen screen{context};
};

// The records of each shipped example as loading leaves them, derived data recomputed.
const ModelState& loadedExample(std::uint8_t choice) {
    static const std::vector<ModelState> examples = [] {
        std::vector<ModelState> loaded;
        for (const char* name :
             {"default.txt", "fixed_r134a_staged.txt", "r717_variable_speed.txt"}) {
            Session session;
            const std::string path = std::string(TARROW_EXAMPLES_DIR) + "/" + name;
            fuzz::check(screens::loadSetupFile(session.context, path), "a shipped example loads");
            loaded.push_back(session.model);
        }
        return loaded;
    }();
    return examples[choice % examples.size()];
}

// A number for a record: often one that tests an edge, sometimes a scaled or any double.
double fuzzedNumber(FuzzedDataProvider& in, double current) {
    static constexpr double kEdges[] = {0.0,
                                        -0.0,
                                        1.0,
                                        -1.0,
                                        2.0,
                                        3.0,
                                        6.0,
                                        7.0,
                                        -40,
                                        100,
                                        1e-9,
                                        1e9,
                                        1e300,
                                        -1e300,
                                        std::numeric_limits<double>::infinity(),
                                        std::numeric_limits<double>::quiet_NaN()};
    return fuzz::fuzzedNumber(in, current, kEdges);
}

// A text typed into a field: a number near the usual ones, an edge, or any short text.
std::string fuzzedText(FuzzedDataProvider& in) {
    static const char* const kEdges[] = {"",     "0",    "-1",  "1e308", "-1e308", "nan",
                                         "inf",  "abc",  "23",  "59",    "60",     "0.5",
                                         "1e-9", "99.9", "150", "-273",  " 7 ",    "1,5"};
    switch (in.ConsumeIntegralInRange<int>(0, 2)) {
        case 0:
            return kEdges[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kEdges) - 1)];
        case 1: {
            char text[32];
            std::snprintf(text, sizeof text, "%.6g",
                          in.ConsumeFloatingPointInRange<double>(-100.0, 1000.0));
            return text;
        }
        default:
            return in.ConsumeRandomLengthString(16);
    }
}

screens::TextBox& runField(screens::RunScreen& s, std::uint8_t index) {
    screens::TextBox* const fields[] = {&s.StartHourTxt,    &s.StartMinTxt,    &s.EndDayTxt,
                                        &s.EndHourTxt,      &s.EndMinTxt,      &s.TstoreStartTxt,
                                        &s.RHstoreStartTxt, &s.LoadDayTxt,     &s.LoadHourTxt,
                                        &s.LoadMinuteTxt,   &s.LoadMassTxt,    &s.LoadTimeTxt,
                                        &s.DoorOpenTimeTxt, &s.RecIntervalTxt, &s.TermTempTxt};
    return *fields[index % std::size(fields)];
}

Value& control(DesignData& d, std::uint8_t index) {
    ControlSettings& c = d.Controls;
    Value* const values[] = {&c.ThermoMode,
                             &c.ThermoUpper,
                             &c.ThermoLower,
                             &c.CondFanDelayS,
                             &c.CompDelayMin,
                             &c.EvapFanStartDelayS,
                             &c.EvapFanWhenThermoOff,
                             &c.EvapFanCtl,
                             &c.EvapFanCtlTemp,
                             &c.EFSpeed1,
                             &c.EFSpeed2,
                             &c.EFSpeed3,
                             &c.EFTemp1,
                             &c.EFTemp2,
                             &c.EFTemp3,
                             &c.EFTempLower,
                             &c.CompCtl,
                             &c.NumComps,
                             &c.CompVSUpper,
                             &c.CompVSLower,
                             &c.StageT2,
                             &c.StageT3,
                             &c.StageT4,
                             &c.StageT5,
                             &c.StageT6,
                             &c.StageRestartMin,
                             &c.DefrostOption,
                             &c.DefrostHeaterKW,
                             &c.DefrostFanPct,
                             &c.DefrostIntervalMin,
                             &c.DefrostDurationMin,
                             &c.DefrostATD,
                             &c.DefrostTimerOnMin,
                             &c.DefrostRestartMin,
                             &d.CondHiCutOut,
                             &d.EvapLoCutOut};
    return *values[index % std::size(values)];
}

Value& storeLoad(ColdStoreData& s, std::uint8_t index) {
    Value* const values[] = {&s.LightingLoad, &s.FanLoad,         &s.UnderfloorLoad, &s.OtherLoad,
                             &s.AddPeople,    &s.AddLightingLoad, &s.AddOtherLoad,   &s.DoorWidth,
                             &s.DoorHeight,   &s.Tground,         &s.TstoreDesign};
    return *values[index % std::size(values)];
}

Value& weatherValue(WeatherData& w, std::uint8_t index) {
    Value* const fixed[] = {&w.OATmax, &w.OATrh};
    Value* const variable[] = {&w.OATmaxDev, &w.OATminDev, &w.OATrh};
    return w.WeatherMode == 1 ? *fixed[index % std::size(fixed)]
                              : *variable[index % std::size(variable)];
}

// The cold store and weather screens recompute from their records, as after loading.
void recompute(Session& s, bool store, bool weather) {
    if (store) {
        s.model.Store.ColdStoreLoaded = 1;
        screens::ColdStoreScreen screen(s.context);
        screen.open(screens::ScreenId::Run, false);
        screen.close();
    }
    if (weather) {
        s.model.Weather.WeatherLoaded = s.model.Weather.WeatherMode;
        if (s.model.Weather.WeatherMode == 1) {
            screens::FixedWeatherScreen screen(s.context);
            screen.open(screens::ScreenId::Run, false);
            screen.close();
        } else {
            screens::VariableWeatherScreen screen(s.context);
            screen.open(screens::ScreenId::Run, false);
            screen.close();
        }
    }
}

bool finiteOrEmpty(const Value& v) {
    return v.isEmpty() || std::isfinite(v.number());
}

// The values of one record of the output data file; the name of the first that is no number.
const char* firstNonFinite(const ModelState& state) {
    const RunState& r = state.Run;
    const struct {
        const char* name;
        const Value& value;
    } recorded[] = {{"time", r.ElapsedSec},
                    {"TcSat", r.TcSat},
                    {"OATdb", r.OATdb},
                    {"TeSat", r.TeSat},
                    {"Tstore", r.Tstore},
                    {"TeAirOff", r.TeAirOff},
                    {"TprodSurface", r.TprodSurface[1]},
                    {"TprodCore", r.TprodCore[1]},
                    {"TprodMean", r.TprodMean[1]},
                    {"kWhrs", r.kWhrs},
                    {"Tot-Power", r.TotPwr},
                    {"CompPwr", r.CompPwr},
                    {"EvapFanPwr", r.EvapFanPwr},
                    {"CondFanPwr", r.CondFanPwr},
                    {"DefrostPwr", r.DefrostPwr},
                    {"COP", r.COP},
                    {"COSP", r.COSP},
                    {"Qevap", r.Qevap},
                    {"Carbon", r.Carbon},
                    {"EvapAirFlo", r.EvapAirFlo},
                    {"CondAirFlo", r.CondAirFlo},
                    {"EvapRefFlo", r.EvapRefFlo},
                    {"TEVRefFlo", r.TEVRefFlo}};
    for (const auto& field : recorded)
        if (!finiteOrEmpty(field.value))
            return field.name;
    return nullptr;
}

// One of the run-time screen's speed buttons.
void pressSpeedButton(screens::RunScreen& screen, int button) {
    switch (button) {
        case 0:
            return screen.raiseCondenserFan();
        case 1:
            return screen.lowerCondenserFan();
        case 2:
            return screen.raiseEvaporatorFan();
        case 3:
            return screen.lowerEvaporatorFan();
        case 4:
            return screen.raiseCompressor();
        default:
            return screen.lowerCompressor();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::enterScratchFolder("short_run");
    FuzzedDataProvider in(data, size);
    Session s(&loadedExample(in.ConsumeIntegral<std::uint8_t>()));
    screens::RunScreen& screen = s.screen;
    // The run settings of the loaded set-up go into the screen's fields.
    screen.statusTick();

    bool storeChanged = false;
    bool weatherChanged = false;
    for (int edits = in.ConsumeIntegralInRange<int>(0, 16); edits > 0; --edits) {
        switch (in.ConsumeIntegralInRange<int>(0, 5)) {
            case 0:
                runField(screen, in.ConsumeIntegral<std::uint8_t>()).text = fuzzedText(in);
                break;
            case 1: {
                Value& value = control(s.model.Design, in.ConsumeIntegral<std::uint8_t>());
                value = fuzzedNumber(in, value.number());
                break;
            }
            case 2: {
                Value& value = storeLoad(s.model.Store, in.ConsumeIntegral<std::uint8_t>());
                value = fuzzedNumber(in, value.number());
                storeChanged = true;
                break;
            }
            case 3: {
                Value& value = weatherValue(s.model.Weather, in.ConsumeIntegral<std::uint8_t>());
                value = fuzzedNumber(in, value.number());
                weatherChanged = true;
                break;
            }
            case 4:
                // Loading begins at the start, so that a short run follows the product too.
                screen.LoadDayTxt.text = "0";
                screen.LoadHourTxt.text = screen.StartHourTxt.text;
                screen.LoadMinuteTxt.text = screen.StartMinTxt.text;
                break;
            default:
                // Ending the run on a product temperature rather than the end time.
                screen.clickTerminationKind(0);
                screen.clickFoodTemperature(in.ConsumeIntegralInRange<int>(0, 2));
                screen.closeTerminationOptions();
                break;
        }
    }
    recompute(s, storeChanged, weatherChanged);
    screen.statusTick();
    if (!screen.RunMenu.enabled) {
        if (std::getenv("TARROW_FUZZ_VERBOSE") != nullptr)
            std::fprintf(stderr, "no run: \"Run\" is not enabled; %s\n", s.messages.last().c_str());
        return 0;
    }
    fuzz::check(screen.outputFile().create("fuzzed.xls"), "the output data file is created");
    s.model.Run.SaveOn = 1;

    screen.startRun();
    if (!screen.LoopTimer.enabled) {
        // Refused with a message (or, by design, without one when the run is to end on a
        // product temperature that has not been given); the output data file stays open for the
        // next attempt.
        const bool noEndTemperature =
            s.model.Settings.TermMode.number() > 1 && screen.TermTempTxt.isEmpty();
        fuzz::check(!s.messages.shown.empty() || noEndTemperature,
                    "a run that does not start says why");
        screen.outputFile().close();
        return 0;
    }
    // The live display and graph (formatted every step) are followed in one run of four; the
    // command line runs without them.
    screen.displayOn = in.ConsumeIntegralInRange<int>(0, 3) == 0;
    const std::size_t shownAtStart = s.messages.shown.size();
    const int maxSteps = in.ConsumeIntegralInRange<int>(1, kMaxSteps);
    int steps = 0;
    while (screen.LoopTimer.enabled && steps < maxSteps) {
        if (in.remaining_bytes() > 0 && in.ConsumeIntegralInRange<int>(0, 15) == 0)
            pressSpeedButton(screen, in.ConsumeIntegralInRange<int>(0, 5));
        screen.loopTick();
        ++steps;
        if (const char* name = firstNonFinite(s.model)) {
            if (screen.LoopTimer.enabled || s.messages.shown.size() == shownAtStart) {
                std::fprintf(stderr, "step %d: %s is %g\n", steps, name,
                             s.model.Run.ElapsedSec.number());
                fuzz::fail("a recorded value is no number while the run goes on unexplained");
            }
        }
    }
    if (std::getenv("TARROW_FUZZ_VERBOSE") != nullptr) {
        std::fprintf(stderr, "%d steps, Tstore %g, TprodMean %g\n", steps,
                     s.model.Run.Tstore.number(), s.model.Run.TprodMean[1].number());
        for (const std::string& text : s.messages.shown)
            std::fprintf(stderr, "  message: %s\n", text.c_str());
    }
    if (screen.EndMenu.enabled)
        screen.endRunFromMenu();
    fuzz::check(!screen.outputFile().isOpen(), "the output data file is closed at the end");
    return 0;
}

// The property commands: a refrigerant state, a moist-air state, saturated air.
#include <cmath>
#include <string>

#include "cli/command.h"
#include "cli/option_checks.h"
#include "model/properties/moist_air.h"
#include "model/properties/refrigerant_id.h"
#include "model/properties/refrigerant_state.h"

namespace tarrow::cli {
namespace {

// The range of the saturation vapour pressure formula.
constexpr double kAirTempMin = -100;
// kAirTempMin and kAirTempMax bound air's --tdb and satair's --t through one shared validator.
constexpr double kAirTempMax = 200;
// The temperatures a refrigerant state is asked at: those of a cold store's plant, with room to
// spare. A saturation temperature is also refused at or above the refrigerant's critical
// temperature.
constexpr double kRefrigerantTempMin = -100;
constexpr double kRefrigerantTempMax = 200;

// Looks the name up through refrigerantFromName. An unknown name refuses the command and lists the
// names that are known.
RefrigerantId refrigerantNamed(const std::string& name) {
    const auto id = refrigerantFromName(name);
    if (!id)
        throw UsageError("unknown refrigerant '" + name + "': choose one of " +
                         refrigerantNameList());
    return *id;
}

// Every field of the state under its own member name, so the output keys match the model's names.
nlohmann::json toJson(const RefrigerantState& s) {
    return {{"Psat", s.Psat},       {"PsatBubble", s.PsatBubble},
            {"PsatDew", s.PsatDew}, {"CpLiq", s.CpLiq},
            {"CpVap", s.CpVap},     {"hLiq", s.hLiq},
            {"hfg", s.hfg},         {"hVap", s.hVap},
            {"hSup", s.hSup},       {"ZVap", s.ZVap},
            {"RhoLiq", s.RhoLiq},   {"RhoVap", s.RhoVap},
            {"RhoSup", s.RhoSup},   {"sLiq", s.sLiq},
            {"sfg", s.sfg},         {"sVap", s.sVap},
            {"sSup", s.sSup},       {"MuLiq", s.MuLiq},
            {"MuVap", s.MuVap},     {"kLiq", s.kLiq},
            {"kVap", s.kVap},       {"dUVapdT", s.dUVapdT},
            {"dULiqdT", s.dULiqdT}, {"UVap", s.UVap},
            {"ULiq", s.ULiq},       {"Rgas", s.Rgas}};
}

struct PropsOptions {
    std::string refrigerant;
    double Tsat = 0;
    double Tvap = 0;
    // Set in the callback from the option's count, because Tvap's default of 0 cannot tell an
    // absent --tvap from one given as 0.
    bool hasTvap = false;
};

void runProps(const PropsOptions& options) {
    const RefrigerantId id = refrigerantNamed(options.refrigerant);
    // Without --tvap the vapour temperature is the saturation temperature: --tsat -10 alone asks
    // for the state with both at -10.
    const double Tvap = options.hasTvap ? options.Tvap : options.Tsat;
    RefrigerantState state;
    const RefrigerantFailure failure =
        CalcRefrigerantState(LoadRefrigerantData(id), options.Tsat, Tvap, state);
    // A failed calculation refuses the command instead of printing partial values. The message
    // names the refrigerant and Tsat, the number in its shortest form.
    if (failure != RefrigerantFailure::None)
        throw UsageError(std::string(refrigerantName(id)) + " at Tsat " +
                         shortNumber(options.Tsat) +
                         " degC: " + std::string(describeRefrigerantFailure(failure)));
    nlohmann::json out = {
        {"refrigerant", refrigerantName(id)}, {"Tsat", options.Tsat}, {"Tvap", Tvap}};
    // update merges the state's keys into the inputs already there. nlohmann::json objects keep
    // their keys sorted, so the printed order is alphabetical whichever keys were added first.
    out.update(toJson(state));
    printJson(out);
}

void runAir(double Tdb, double RH) {
    const AirState air = MoistAirState(Tdb, RH);
    // The inputs are echoed beside the results, so each printed object stands on its own.
    printJson({{"Tdb", Tdb},
               {"RH", RH},
               {"Twb", air.Twb},
               {"Tdp", air.Tdp},
               {"W", air.W},
               {"RhoAir", air.RhoAir},
               {"hAir", air.hAir},
               {"Pw", air.Pw}});
}

void runSatAir(double t) {
    const SaturatedAir air = SaturatedAirProps(t);
    printJson({{"t", t}, {"hSat", air.hSat}, {"RhoSat", air.RhoSat}, {"WSat", air.WSat}});
}

}  // namespace

void addPropertyCommands(CLI::App& app) {
    auto props = std::make_shared<PropsOptions>();
    CLI::App* propsCmd = app.add_subcommand(
        "props", "Refrigerant state at a saturation temperature (and a vapour temperature)");
    propsCmd->add_option("--refrigerant", props->refrigerant, "One of " + refrigerantNameList())
        ->required();
    // One validator for both refrigerant temperatures, -100 to 200 degC.
    const CLI::Validator refrigerantTemperature =
        numberFrom(kRefrigerantTempMin, kRefrigerantTempMax, "a temperature in degC");
    propsCmd->add_option("--tsat", props->Tsat, "saturation temperature, degC")
        ->required()
        ->check(refrigerantTemperature);
    CLI::Option* tvap =
        propsCmd->add_option("--tvap", props->Tvap, "vapour temperature, degC (default: Tsat)")
            ->check(refrigerantTemperature);
    // tvap->count() is read in the callback, after parsing, when it is known whether --tvap was on
    // the command line.
    propsCmd->callback([props, tvap] {
        props->hasTvap = tvap->count() > 0;
        runProps(*props);
    });

    // first holds --tdb and second holds --rh. The pair lives in a shared_ptr captured by the
    // callback, because the bound values must outlive this function.
    auto air = std::make_shared<std::pair<double, double>>();
    CLI::App* airCmd =
        app.add_subcommand("air", "Moist air at a dry-bulb temperature and humidity");
    const CLI::Validator airTemperature =
        numberFrom(kAirTempMin, kAirTempMax, "an air temperature in degC");
    airCmd->add_option("--tdb", air->first, "dry-bulb temperature, degC")
        ->required()
        ->check(airTemperature);
    airCmd->add_option("--rh", air->second, "relative humidity, fraction 0 to 1")
        ->required()
        ->check(numberFrom(0, 1, "the relative humidity as a fraction"));
    airCmd->callback([air] { runAir(air->first, air->second); });

    auto t = std::make_shared<double>();
    CLI::App* satCmd = app.add_subcommand("satair", "Saturated air at a temperature");
    // satair takes the same -100 to 200 degC range as air's --tdb.
    satCmd->add_option("--t", *t, "temperature, degC")->required()->check(airTemperature);
    satCmd->callback([t] { runSatAir(*t); });
}

}  // namespace tarrow::cli

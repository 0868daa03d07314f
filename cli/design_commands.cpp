/*
 * Registers the "design" subcommand, which solves the plant's design point in one of two ways and
 * prints it as one JSON object. With a set-up file, the file is loaded as the set-up screen loads
 * it and the design point it recomputes is read back. With --default, the design screen is driven
 * as a user drives it: the duty is typed, the Default data set is chosen, the refrigerant is
 * picked if needed, and the data are set. Both paths print the same record groups (design data,
 * control settings, design point and shown results). Every refusal is a UsageError, so the exit
 * status is 1.
 */
#include <array>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/screens/design/design_screen.h"
#include "app/screens/messages.h"
#include "app/screens/navigator.h"
#include "app/screens/recording_messages.h"
#include "app/screens/setup/setup_loader.h"
#include "cli/command.h"
#include "cli/option_checks.h"
#include "model/design/design_results.h"
#include "model/properties/refrigerant_id.h"
#include "model/state/model_state.h"

namespace tarrow::cli {
namespace {

using nlohmann::json;

// An empty Value becomes JSON null rather than 0, so a field the model never filled can be told
// apart from one that is zero.
json toJson(const Value& value) {
    return value.isEmpty() ? json() : json(value.number());
}

// A refrigerant line becomes an object of its four fields, and each of them may be null on its
// own.
json toJson(const RefLine& line) {
    return {{"Len", toJson(line.Len)},
            {"Dia", toJson(line.Dia)},
            {"Bends", toJson(line.Bends)},
            {"Ins", toJson(line.Ins)}};
}

// The key is the member's name stringized, so renaming a member also renames its key in the
// printed JSON; the macro is undefined after the last table so it is not used past them.
#define TARROW_FIELD(record, name) \
    { #name, toJson((record).name) }

// The design inputs as the screen holds them, including the three refrigerant lines as nested
// objects.
json designJson(const DesignData& d) {
    return {
        TARROW_FIELD(d, EvapDuty),
        TARROW_FIELD(d, EvapAirOnT),
        TARROW_FIELD(d, EvapAirOnRH),
        TARROW_FIELD(d, TeSatDesign),
        TARROW_FIELD(d, EvapEff),
        TARROW_FIELD(d, Superheat),
        TARROW_FIELD(d, EvapRefDP),
        TARROW_FIELD(d, EvapAirDP),
        TARROW_FIELD(d, EvapFaceVel),
        TARROW_FIELD(d, EvapFanAeroEffMax),
        TARROW_FIELD(d, EvapFanPctPressure),
        TARROW_FIELD(d, EvapFanPctFlow),
        TARROW_FIELD(d, EvapFanPctSpeed),
        TARROW_FIELD(d, EvapFanMotorLF),
        TARROW_FIELD(d, EvapFanMotorEffMax),
        TARROW_FIELD(d, EvapFaceHeight),
        TARROW_FIELD(d, EvapCoilDepth),
        TARROW_FIELD(d, EvapFinsPerM),
        TARROW_FIELD(d, EvapDryMass),
        TARROW_FIELD(d, EvapDryVol),
        TARROW_FIELD(d, CompSpeedRpm),
        TARROW_FIELD(d, CompSpeedPct),
        TARROW_FIELD(d, CompClearance),
        TARROW_FIELD(d, CompPolyEff),
        TARROW_FIELD(d, CompMechEff),
        TARROW_FIELD(d, CompMotorEffMax),
        TARROW_FIELD(d, CompMotorLF),
        TARROW_FIELD(d, CompHeatToSuction),
        TARROW_FIELD(d, CompSweptVol),
        TARROW_FIELD(d, CondAirOnT),
        TARROW_FIELD(d, CondFaceVel),
        TARROW_FIELD(d, TcSatDesign),
        TARROW_FIELD(d, CondEff),
        TARROW_FIELD(d, Subcool),
        TARROW_FIELD(d, CondAirDP),
        TARROW_FIELD(d, CondRefDP),
        TARROW_FIELD(d, CondFanAeroEffMax),
        TARROW_FIELD(d, CondFanPctPressure),
        TARROW_FIELD(d, CondFanPctFlow),
        TARROW_FIELD(d, CondFanMotorLF),
        TARROW_FIELD(d, CondFanMotorEffMax),
        TARROW_FIELD(d, CondDryMass),
        TARROW_FIELD(d, CondDryVol),
        {"SuctionLine", toJson(d.SuctionLine)},
        {"LiquidLine", toJson(d.LiquidLine)},
        {"HotGasLine", toJson(d.HotGasLine)},
        TARROW_FIELD(d, SlhxEff),
        TARROW_FIELD(d, ReceiverFitted),
        TARROW_FIELD(d, CondHiCutOut),
        TARROW_FIELD(d, EvapLoCutOut),
        TARROW_FIELD(d, TevCapFactor),
        TARROW_FIELD(d, TevResponse),
        TARROW_FIELD(d, TevRate),
        TARROW_FIELD(d, RefrigerantId),
        TARROW_FIELD(d, DataSource),
        TARROW_FIELD(d, DesignDone),
    };
}

// The control settings in the same form, printed as their own group next to the design data.
json controlsJson(const ControlSettings& c) {
    return {
        TARROW_FIELD(c, ThermoMode),
        TARROW_FIELD(c, ThermoUpper),
        TARROW_FIELD(c, ThermoLower),
        TARROW_FIELD(c, CondFanDelayS),
        TARROW_FIELD(c, CompDelayMin),
        TARROW_FIELD(c, EvapFanStartDelayS),
        TARROW_FIELD(c, EvapFanWhenThermoOff),
        TARROW_FIELD(c, EvapFanCtl),
        TARROW_FIELD(c, EvapFanCtlTemp),
        TARROW_FIELD(c, EFSpeed1),
        TARROW_FIELD(c, EFSpeed2),
        TARROW_FIELD(c, EFSpeed3),
        TARROW_FIELD(c, EFTemp1),
        TARROW_FIELD(c, EFTemp2),
        TARROW_FIELD(c, EFTemp3),
        TARROW_FIELD(c, EFTempLower),
        TARROW_FIELD(c, CompCtl),
        TARROW_FIELD(c, NumComps),
        TARROW_FIELD(c, CompVSUpper),
        TARROW_FIELD(c, CompVSLower),
        TARROW_FIELD(c, StageT2),
        TARROW_FIELD(c, StageT3),
        TARROW_FIELD(c, StageT4),
        TARROW_FIELD(c, StageT5),
        TARROW_FIELD(c, StageT6),
        TARROW_FIELD(c, StageRestartMin),
        TARROW_FIELD(c, TevExternalEq),
        TARROW_FIELD(c, DefrostOption),
        TARROW_FIELD(c, DefrostHeaterKW),
        TARROW_FIELD(c, DefrostFanPct),
        TARROW_FIELD(c, DefrostIntervalMin),
        TARROW_FIELD(c, DefrostDurationMin),
        TARROW_FIELD(c, DefrostATD),
        TARROW_FIELD(c, DefrostTimerOnMin),
        TARROW_FIELD(c, DefrostRestartMin),
    };
}

// The values derived by the design calculation. RefDPCoef is printed as a two-element array
// (evaporator first, then condenser), and the condenser fan curve is printed as an object of its
// three coefficients.
json designPointJson(const DesignPoint& p) {
    return {
        TARROW_FIELD(p, FirstPass),
        TARROW_FIELD(p, RefFlo),
        TARROW_FIELD(p, Tdis),
        TARROW_FIELD(p, PeSat),
        TARROW_FIELD(p, PevapIn),
        TARROW_FIELD(p, PevapOut),
        TARROW_FIELD(p, PcondIn),
        TARROW_FIELD(p, PcondOut),
        TARROW_FIELD(p, TliqCondOut),
        TARROW_FIELD(p, hLiqCondOut),
        TARROW_FIELD(p, TslhxVapOut),
        TARROW_FIELD(p, TslhxLiqOut),
        TARROW_FIELD(p, Qslhx),
        TARROW_FIELD(p, QliqLine),
        TARROW_FIELD(p, TtevIn),
        TARROW_FIELD(p, hEvapIn),
        TARROW_FIELD(p, TsucLineIn),
        TARROW_FIELD(p, TsucLineOut),
        TARROW_FIELD(p, PsucLineIn),
        TARROW_FIELD(p, PsucLineOut),
        TARROW_FIELD(p, QsucLine),
        TARROW_FIELD(p, PcompSuc),
        TARROW_FIELD(p, TcompSuc),
        TARROW_FIELD(p, PdisLine),
        TARROW_FIELD(p, PcompDis),
        TARROW_FIELD(p, TdisCalc),
        TARROW_FIELD(p, VolEff),
        TARROW_FIELD(p, IsenRatio),
        TARROW_FIELD(p, CompShaftPwr),
        TARROW_FIELD(p, CompMotorRating),
        TARROW_FIELD(p, CompMotorEff),
        TARROW_FIELD(p, CompPwr),
        TARROW_FIELD(p, CompOvEff),
        TARROW_FIELD(p, CompPwrMax),
        TARROW_FIELD(p, CompPwrMax2),
        TARROW_FIELD(p, COP),
        TARROW_FIELD(p, TcondIn),
        TARROW_FIELD(p, Qcond),
        TARROW_FIELD(p, CondAirFlo),
        TARROW_FIELD(p, CondAirVolFlo),
        TARROW_FIELD(p, SubcoolEff),
        TARROW_FIELD(p, EvapDutyScaled),
        TARROW_FIELD(p, SucLineDi),
        TARROW_FIELD(p, LiqLineDi),
        TARROW_FIELD(p, HgLineDi),
        TARROW_FIELD(p, SucLineVol),
        TARROW_FIELD(p, LiqLineVol),
        TARROW_FIELD(p, HgLineVol),
        TARROW_FIELD(p, SucLineHeatCap),
        TARROW_FIELD(p, LiqLineHeatCap),
        TARROW_FIELD(p, HgLineHeatCap),
        TARROW_FIELD(p, EvapHeatCap),
        TARROW_FIELD(p, CondHeatCap),
        {"RefDPCoef", {toJson(p.RefDPCoef[RefDPEvaporator]), toJson(p.RefDPCoef[RefDPCondenser])}},
        TARROW_FIELD(p, EvapAirVolFlo),
        TARROW_FIELD(p, EvapFaceArea),
        TARROW_FIELD(p, EvapFaceWidth),
        TARROW_FIELD(p, EvapAirLossCoef),
        TARROW_FIELD(p, EvapFanVmax),
        TARROW_FIELD(p, EvapFanMotorRating),
        TARROW_FIELD(p, EvapFanPwr),
        TARROW_FIELD(p, EvapFanPwrMax),
        TARROW_FIELD(p, CondFanVmax),
        {"CondFanCurve",
         {{"pmax", toJson(p.CondFanCurve.pmax)},
          {"a", toJson(p.CondFanCurve.a)},
          {"b", toJson(p.CondFanCurve.b)}}},
        TARROW_FIELD(p, CondFaceArea),
        TARROW_FIELD(p, CondFanMotorRating),
        TARROW_FIELD(p, CondFanPwr),
        TARROW_FIELD(p, CondFanPwrMax),
        TARROW_FIELD(p, CondAirLossCoef),
        TARROW_FIELD(p, EvapVol2ph),
        TARROW_FIELD(p, EvapVolSh),
        TARROW_FIELD(p, EvapUA2ph),
        TARROW_FIELD(p, EvapUASh),
        TARROW_FIELD(p, EvapUA),
        TARROW_FIELD(p, EvapShFactor),
        TARROW_FIELD(p, FrostMassMax),
        TARROW_FIELD(p, CondVolCond),
        TARROW_FIELD(p, CondVolSub),
        TARROW_FIELD(p, CondMassVap),
        TARROW_FIELD(p, CondMassLiq),
        TARROW_FIELD(p, CondUACond),
        TARROW_FIELD(p, CondUASub),
        TARROW_FIELD(p, dPdTe),
        TARROW_FIELD(p, TevK),
        TARROW_FIELD(p, TEVRefFlo),
        TARROW_FIELD(p, SuperheatDesign),
    };
}

#undef TARROW_FIELD

// The seventeen results as the screen shows them: the group, the caption and the number.
json resultsJson(const std::array<double, DesignResultCount>& shown) {
    json results = json::array();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // Groups follow the result's index: 0–5 Compressor, 6–9 Evaporator, 10–14 Condenser. For
        // example, i = 12 fails both tests and is Condenser, while i = 15 is first set to
        // Condenser and then overridden below.
        const char* group = i < 6 ? "Compressor" : (i < 10 ? "Evaporator" : "Condenser");
        // From index 15 on, the result is placed in the System group.
        if (i >= 15)
            group = "System";
        // OutPutLab carries the result's index, so each row can be matched to the screen's output
        // label and to DesignResultCaptions.
        results.push_back({{"OutPutLab", i},
                           {"group", group},
                           {"label", std::string(DesignResultCaptions[i].caption)},
                           {"value", shown[i]}});
    }
    return results;
}

// A name that refrigerantFromName does not know is refused here, with the list of valid names,
// before any model state is built.
RefrigerantId parseRefrigerant(const std::string& name) {
    const auto id = refrigerantFromName(name);
    if (!id)
        throw UsageError("unknown refrigerant '" + name + "': choose one of " +
                         refrigerantNameList());
    return *id;
}

// Shared through a shared_ptr so that the callback reads the values CLI11 has parsed into it.
struct DesignOptions {
    std::string setup;
    bool useDefault = false;
    // These option handles let the set-up path tell whether --duty or --refrigerant was actually
    // given, since their defaults (10, R404A) cannot be told apart from typed values.
    CLI::Option* dutyOption = nullptr;
    CLI::Option* refrigerantOption = nullptr;
    double duty = 10;
    std::string refrigerant = "R404A";
};

// The Default path: it refuses to run unless --default was given, so a bare "design" with no file
// is an error.
void runDesignDefault(const DesignOptions& options) {
    if (!options.useDefault)
        throw UsageError(
            "design: give a set-up file, or --default to design the plant from the Default data "
            "set");
    // Written as a negated comparison so that a NaN duty is refused as well as a zero or negative
    // one.
    if (!(options.duty > 0))
        throw UsageError("--duty must be a cooling duty above 0 kW");
    const RefrigerantId refrigerant = parseRefrigerant(options.refrigerant);

    // The screen works against the same context of state, messages and navigator that the
    // application gives it, with messages recorded rather than shown.
    ModelState state = freshSession();
    screens::RecordingMessages messages;
    screens::Navigator navigator;
    navigator.openTopLevel(screens::ScreenId::Run);
    screens::DesignScreen screen({state, messages, navigator});
    screen.open();

    // As a user would: type the duty, choose the Default data set, keep it as user-defined
    // data (so that the Default set does not restore R404A) and pick the refrigerant.
    screen.EvapDatTxt[0].setNumber(options.duty);
    screen.chooseDefault();
    if (refrigerant != RefrigerantId::R404A) {
        screen.chooseUserDefined();
        // The menu item's number is the refrigerant id's numeric value.
        screen.clickRefrigerantItem(static_cast<int>(refrigerant));
    }
    // The recorded messages are printed before the outcome is checked, so a failed calculation
    // still reports the screen's reasons on standard error.
    const bool calculated = screen.setData();
    for (const std::string& text : messages.shown)
        std::cerr << "tarrow-cli: design: " << text << '\n';
    if (!calculated)
        throw UsageError("design: the design point could not be calculated");

    // After a successful setData the design is read straight from the session state that the
    // screen wrote.
    const DesignData& d = state.Design;
    printJson({{"Refrigerant", std::string(refrigerantName(refrigerant))},
               {"DesignData", designJson(d)},
               {"ControlSettings", controlsJson(d.Controls)},
               {"DesignPoint", designPointJson(d.Point)},
               {"Results", resultsJson(designResults(d).OutPutLab)}});
}

// The design of a set-up file, loaded as the set-up screen loads it: the design point is the
// one recomputed from the file's data.
void runDesignSetup(const DesignOptions& options) {
    // Mixing a set-up file with --default, --duty or --refrigerant is refused; count() is above 0
    // only when the option appeared on the command line.
    if (options.useDefault || options.dutyOption->count() > 0 ||
        options.refrigerantOption->count() > 0)
        throw UsageError("design: give either a set-up file or --default [--duty] [--refrigerant]");
    ModelState state = freshSession();
    screens::RecordingMessages messages;
    screens::Navigator navigator;
    navigator.openTopLevel(screens::ScreenId::Run);
    // The load goes through the set-up loader, which recomputes the design point from the file's
    // data; its messages go to standard error whether or not the load succeeds.
    const bool loaded = screens::loadSetupFile({state, messages, navigator}, options.setup);
    for (const std::string& text : messages.shown)
        std::cerr << "tarrow-cli: design: " << text << '\n';
    if (!loaded)
        throw UsageError("design: the set-up file could not be loaded");
    const DesignData& d = state.Design;
    // A load can succeed without a usable design, so the design must also be marked done (exactly
    // 1) before anything is printed.
    if (d.DesignDone.number() != 1)
        throw UsageError("design: the design point of the set-up could not be calculated");
    // A refrigerant number that does not map to a known id prints as R404A.
    const RefrigerantId refrigerant =
        refrigerantFromNumber(d.RefrigerantId).value_or(RefrigerantId::R404A);
    printJson({{"Refrigerant", std::string(refrigerantName(refrigerant))},
               {"DesignData", designJson(d)},
               {"ControlSettings", controlsJson(d.Controls)},
               {"DesignPoint", designPointJson(d.Point)},
               {"Results", resultsJson(designResults(d).OutPutLab)}});
}

}  // namespace

// Adds the subcommand with its positional set-up file and its flags. The duty must pass the
// finiteNumber check at parse time.
void addDesignCommands(CLI::App& app) {
    auto options = std::make_shared<DesignOptions>();
    CLI::App* design = app.add_subcommand(
        "design", "Solve the plant's design point and derive its component parameters");
    design->add_option("SETUP", options->setup,
                       "A model set-up file: its plant is loaded as the set-up screen loads it");
    design->add_flag("--default", options->useDefault,
                     "Use the Default data set (an R404A plant sized from the duty)");
    options->dutyOption =
        design->add_option("--duty", options->duty, "Dry-air cooling duty, kW (default 10)")
            ->check(finiteNumber());
    options->refrigerantOption =
        design->add_option("--refrigerant", options->refrigerant,
                           "One of " + refrigerantNameList() + " (default R404A)");
    // A non-empty set-up argument selects the file path. Otherwise the Default path runs, and it
    // then requires --default.
    design->callback([options] {
        if (!options->setup.empty())
            runDesignSetup(*options);
        else
            runDesignDefault(*options);
    });
}

}  // namespace tarrow::cli

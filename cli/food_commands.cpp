// The food commands: the property table of a product as the food model reads it, and the
// chilling of a product in air of fixed conditions. Both describe the product through the food
// screen, as a user would, and call the food model library as the run does.
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/screens/food/food_screen.h"
#include "app/screens/recording_messages.h"
#include "app/screens/setup/setup_loader.h"
#include "cli/command.h"
#include "cli/option_checks.h"
#include "cli/working_folder.h"
#include "model/food/food_call.h"
#include "model/food/food_library.h"
#include "model/state/model_state.h"

namespace tarrow::cli {
namespace {

constexpr const char* kPropertyFile = "fdprop_properties.txt";
constexpr const char* kWorkingFolderNote =
    "Product options are typed into the fields of the food screen, which starts from its "
    "default product and checks them as it does for a user. The food model writes its files "
    "fdprop_properties.txt and quillon_3_out.xls in the "
    "current folder, as the simulator does; existing files of those names are replaced.";

// Calls that would keep the command busy for many minutes are refused.
constexpr double kMaxCalls = 1e7;

// The food model may print diagnostic lines on standard output; while it runs they go to
// standard error, so that standard output holds the one JSON object.
class LibraryConsoleToStderr {
public:
    LibraryConsoleToStderr() {
        std::fflush(stdout);
        saved_ = dup(STDOUT_FILENO);
        if (saved_ >= 0)
            dup2(STDERR_FILENO, STDOUT_FILENO);
    }
    ~LibraryConsoleToStderr() {
        std::fflush(stdout);
        if (saved_ >= 0) {
            dup2(saved_, STDOUT_FILENO);
            close(saved_);
        }
    }
    LibraryConsoleToStderr(const LibraryConsoleToStderr&) = delete;
    LibraryConsoleToStderr& operator=(const LibraryConsoleToStderr&) = delete;

private:
    int saved_ = -1;
};

// A product option: typed into its field of the food screen when given.
struct FieldOption {
    const char* name;
    const char* help;
    screens::TextBox screens::FoodControls::*field;
    std::string value{};
    CLI::Option* option = nullptr;
};

struct ProductOptions {
    std::vector<FieldOption> fields = {
        {"--thickness", "Thickness of slab or diameter of cylinder (m)",
         &screens::FoodControls::ThicknessTxt},
        {"--water", "Initial water content (%)", &screens::FoodControls::WaterTxt},
        {"--protein", "Protein content (%)", &screens::FoodControls::ProteinTxt},
        {"--fat", "Fat content (%)", &screens::FoodControls::FatTxt},
        {"--carbohydrate", "Carbohydrate content (%)", &screens::FoodControls::CarbTxt},
        {"--mineral", "Mineral (ash) content (%)", &screens::FoodControls::MineralTxt},
        {"--bulk-density", "Bulk density (kg/m3)", &screens::FoodControls::BulkDensityTxt},
        {"--freezing-point", "Initial freezing point temp. (degC)",
         &screens::FoodControls::FreezeTxt},
        {"--tlow", "Lower temperature limit of the property table (degC)",
         &screens::FoodControls::TpropLowTxt},
        {"--thigh", "Upper temperature limit of the property table (degC)",
         &screens::FoodControls::TpropHighTxt},
        {"--tstep", "Temperature step of the property table (degC)",
         &screens::FoodControls::TpropStepTxt},
        {"--mtc-top", "Mass transfer coefficient for top surface",
         &screens::FoodControls::MTCtopTxt},
        {"--mtc-bottom", "Mass transfer coefficient bottom surface",
         &screens::FoodControls::MTCbottomTxt},
        {"--wac-top", "Water activity for top surface", &screens::FoodControls::WACtopTxt},
        {"--wac-bottom", "Water activity for bottom surface", &screens::FoodControls::WACbottomTxt},
        {"--name", "Product name", &screens::FoodControls::ProductTxt},
        {"--load-temp", "Loading temperature (degC): the product's temperature at the start",
         &screens::FoodControls::LoadTempTxt},
    };
    std::string shape;
    CLI::Option* shapeOption = nullptr;
};

void addProductOptions(CLI::App* command, ProductOptions& product) {
    for (FieldOption& field : product.fields)
        field.option = command->add_option(field.name, field.value, field.help);
    product.shapeOption =
        command->add_option("--shape", product.shape, "slab (the default) or cylinder")
            ->check(CLI::IsMember({"slab", "cylinder"}));
}

// The product as the food screen accepts it: the screen opens with its initial texts, the given
// options are typed into their fields, then "Set data". A refusal ends the command with the
// screen's messages.
void describeProduct(ModelState& state, const ProductOptions& product,
                     const std::optional<std::string>& airVelocity = std::nullopt) {
    screens::RecordingMessages messages;
    screens::Navigator navigator;
    navigator.openTopLevel(screens::ScreenId::Run);
    screens::FoodScreen screen({state, messages, navigator});
    screen.open();
    for (const FieldOption& field : product.fields)
        if (field.option->count() > 0)
            (screen.*field.field).text = field.value;
    if (product.shapeOption->count() > 0)
        screen.clickShape(product.shape == "cylinder" ? 2 : 1);
    if (airVelocity)
        screen.AirVelTxt.text = *airVelocity;
    const bool accepted = screen.setData();
    // A refused product stays on the screen, which goes with this command.
    if (accepted)
        screen.close();
    if (!accepted) {
        std::string text = "the food data were refused:";
        for (const std::string& message : messages.shown)
            text += " " + message;
        throw UsageError(text);
    }
}

void check(const FoodCallResult& result) {
    if (!result.done())
        throw UsageError(result.message);
}

nlohmann::json toJson(const Value& value) {
    if (value.isEmpty())
        return nullptr;
    return value.number();
}

nlohmann::json toJson(const FoodData& food) {
    return {{"FoodShape", toJson(food.FoodShape)},
            {"FoodThickness", toJson(food.FoodThickness)},
            {"MTCtop", toJson(food.MTCtop)},
            {"MTCbottom", toJson(food.MTCbottom)},
            {"WACtop", toJson(food.WACtop)},
            {"WACbottom", toJson(food.WACbottom)},
            {"FoodWater", toJson(food.FoodWater)},
            {"FoodProtein", toJson(food.FoodProtein)},
            {"FoodFat", toJson(food.FoodFat)},
            {"FoodCarb", toJson(food.FoodCarb)},
            {"FoodMineral", toJson(food.FoodMineral)},
            {"FoodStructure", toJson(food.FoodStructure)},
            {"FoodBulkDensity", toJson(food.FoodBulkDensity)},
            {"TfoodFreeze", toJson(food.TfoodFreeze)},
            {"TpropLow", toJson(food.TpropLow)},
            {"TpropHigh", toJson(food.TpropHigh)},
            {"TpropStep", toJson(food.TpropStep)},
            {"FoodProduct", food.FoodProduct[1]},
            {"TfoodLoad", toJson(food.TfoodLoad[1])},
            {"FoodAirVel", toJson(food.FoodAirVel[1])},
            {"FoodAirVelSource", toJson(food.FoodAirVelSource[1])}};
}

// The property table as the food model reads it back at a first call: the row count on the
// first line, then that many rows of seven numbers.
nlohmann::json readPropertyTable() {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(kPropertyFile, "r"),
                                                         &std::fclose);
    if (!file)
        throw UsageError(std::string("the food model's property file ") + kPropertyFile +
                         " could not be read in the current folder");
    int n = 0;
    if (std::fscanf(file.get(), "%i", &n) != 1 || n < 0)
        throw UsageError(std::string("the food model's property file ") + kPropertyFile +
                         " does not start with its row count");
    nlohmann::json rows = nlohmann::json::array();
    for (int i = 0; i < n; ++i) {
        double T, k, diffusivity, H, cp, rho, ice;
        if (std::fscanf(file.get(), "%lf%lf%lf%lf%lf%lf%lf", &T, &k, &diffusivity, &H, &cp, &rho,
                        &ice) != 7)
            throw UsageError(std::string("the food model's property file ") + kPropertyFile +
                             " holds fewer rows than its row count");
        rows.push_back({{"T", T},
                        {"k", k},
                        {"diffusivity", diffusivity},
                        {"H", H},
                        {"cp", cp},
                        {"rho", rho},
                        {"ice", ice}});
    }
    return {{"n", n}, {"rows", rows}};
}

// The product of a set-up file, loaded as the set-up screen loads it.
void loadSetupProduct(ModelState& state, const std::string& path) {
    screens::RecordingMessages messages;
    screens::Navigator navigator;
    navigator.openTopLevel(screens::ScreenId::Run);
    if (!screens::loadSetupFile({state, messages, navigator}, path))
        throw UsageError("foodprops: " + messages.shown.back());
    if (state.Food.FoodDataSet.number() != 1) {
        std::string text = "foodprops: the food data of the set-up were refused:";
        for (const std::string& message : messages.shown)
            text += " " + message;
        throw UsageError(text);
    }
}

void runFoodProps(const ProductOptions& product, const std::string& setup) {
    ModelState state = freshSession();
    // The food screen opens with the loaded product, which the options then change.
    if (!setup.empty())
        loadSetupProduct(state, setup);
    describeProduct(state, product);

    // One call starts a simulation, which writes the table and reads it back; the product sits
    // in air at its own temperature for that one second. The last call then ends it.
    RunState& run = state.Run;
    run.TimeStep = 1;
    run.ProdAirT = state.Food.TfoodLoad[1].number();
    run.ProdHTC = productSurfaceHTC(0);
    nlohmann::json table;
    {
        FolderLock lock;
        lockWorkingFolder(lock, "foodprops");
        LibraryConsoleToStderr console;
        FoodLibrary& library = programFoodLibrary();
        startFoodSimulation(run.FoodArgs);
        presetFoodCallOutputs(state);
        check(callFoodModel(state, library));
        table = readPropertyTable();
        check(endFoodSimulation(state, library));
    }
    printJson(table);
}

struct ChillOptions {
    ProductOptions product;
    double airTemp = 0;
    double rh = 80;
    double htc = 0;
    std::string velocity;
    double duration = 0;
    double interval = 10;
    double step = 1;
    double untilCore = 0, untilMean = 0, untilSurface = 0;
    CLI::Option* htcOption = nullptr;
    CLI::Option* velocityOption = nullptr;
    CLI::Option* untilCoreOption = nullptr;
    CLI::Option* untilMeanOption = nullptr;
    CLI::Option* untilSurfaceOption = nullptr;
};

bool isFinite(double x) {
    return std::isfinite(x);
}

nlohmann::json row(const ModelState& state, double time) {
    const RunState& run = state.Run;
    return {{"time", time},
            {"TprodSurface", run.TprodSurface[1].number()},
            {"TprodCore", run.TprodCore[1].number()},
            {"TprodMean", run.TprodMean[1].number()},
            {"heatRemoved", run.FoodArgs.heatRemoved}};
}

// How many food model calls a chill makes, and every how many calls it records a row.
struct ChillSchedule {
    long long calls;
    long long callsPerRow;
};

// The schedule of the options, once they are checked: a refused option throws UsageError.
ChillSchedule chillSchedule(const ChillOptions& options) {
    if (!isFinite(options.airTemp))
        throw UsageError("--air-temp must be a temperature in degC");
    if (!(options.rh >= 0 && options.rh <= 100))
        throw UsageError("--rh must be a relative humidity from 0 to 100 %");
    if (options.htcOption->count() == 0 && options.velocityOption->count() == 0)
        throw UsageError(
            "give the surface heat transfer coefficient (--htc) or the air velocity (--velocity)");
    if (options.htcOption->count() > 0 && !(options.htc >= 0 && isFinite(options.htc)))
        throw UsageError("--htc must be a heat transfer coefficient of 0 or more in W/(m2 K)");
    if (!(options.step > 0 && isFinite(options.step)))
        throw UsageError("--step must be a call interval above 0 s");
    if (!(options.duration > 0 && isFinite(options.duration)))
        throw UsageError("--duration must be a time above 0 min");
    if (!(options.interval > 0 && isFinite(options.interval)))
        throw UsageError("--interval must be a time above 0 min");

    const double calls = std::ceil(options.duration * 60 / options.step - 1e-9);
    if (calls > kMaxCalls)
        throw UsageError(
            "--duration is too long for --step: more than 10 million food model calls");
    const double perRow = std::round(options.interval * 60 / options.step);
    if (perRow < 1 || std::abs(perRow * options.step - options.interval * 60) > 1e-9 * perRow)
        throw UsageError("--interval must be a whole number of --step seconds");
    return {static_cast<long long>(calls), static_cast<long long>(perRow)};
}

// The product of the options, typed into the food screen, in the air the options give: its
// temperature and humidity, and its surface coefficient or the velocity it comes from.
void placeProductInAir(ModelState& state, const ChillOptions& options) {
    const std::optional<std::string> velocity =
        options.velocityOption->count() > 0 ? std::optional(options.velocity) : std::nullopt;
    describeProduct(state, options.product, velocity);

    RunState& run = state.Run;
    run.TimeStep = options.step;
    run.ProdAirT = options.airTemp;
    run.ProdAirRH = options.rh;
    if (velocity) {
        run.ProdAirVel = state.Food.FoodAirVel[1].number();
        run.ProdHTC = productSurfaceHTC(run.ProdAirVel);
    } else {
        run.ProdHTC = options.htc;
    }
}

// What a chill recorded: its rows, and what ended it ("duration" or the product temperature
// that reached its stop).
struct ChillRecord {
    nlohmann::json rows = nlohmann::json::array();
    std::string stoppedBy = "duration";
};

// The product temperatures the options stop the chill at: the field of the temperature that
// has fallen to its stop, or null.
const char* reachedStop(const ModelState& state, const ChillOptions& options) {
    const RunState& run = state.Run;
    struct Stop {
        const char* field;
        const CLI::Option* option;
        double temperature;
        const Value& value;
    };
    const Stop stops[] = {
        {"TprodCore", options.untilCoreOption, options.untilCore, run.TprodCore[1]},
        {"TprodMean", options.untilMeanOption, options.untilMean, run.TprodMean[1]},
        {"TprodSurface", options.untilSurfaceOption, options.untilSurface, run.TprodSurface[1]},
    };
    for (const Stop& s : stops)
        if (s.option->count() > 0 && s.value.number() <= s.temperature)
            return s.field;
    return nullptr;
}

// Calls the food model once a step in the working folder, as the run does, until the schedule
// ends or a product temperature reaches its stop; a row at the start, every callsPerRow calls,
// at the last call and at the stop.
ChillRecord simulateChill(ModelState& state, const ChillOptions& options,
                          const ChillSchedule& schedule) {
    ChillRecord record;
    FolderLock lock;
    lockWorkingFolder(lock, "food");
    LibraryConsoleToStderr console;
    FoodLibrary& library = programFoodLibrary();
    startFoodSimulation(state.Run.FoodArgs);
    presetFoodCallOutputs(state);
    record.rows.push_back(row(state, 0));
    for (long long call = 1; call <= schedule.calls; ++call) {
        check(callFoodModel(state, library));
        takeFoodCallOutputs(state);
        // The program's clock: one call per step. (The library's own model time
        // accumulates its steps and may end a call one of its steps late.)
        const double time = static_cast<double>(call) * options.step;
        const char* stop = reachedStop(state, options);
        if (stop)
            record.stoppedBy = stop;
        if (stop || call % schedule.callsPerRow == 0 || call == schedule.calls)
            record.rows.push_back(row(state, time));
        if (stop)
            break;
    }
    check(endFoodSimulation(state, library));
    return record;
}

// The chill as the command prints it: the product, the air, the step and the record.
nlohmann::json chillResult(const ModelState& state, const ChillRecord& record) {
    const RunState& run = state.Run;
    nlohmann::json out;
    out["FoodData"] = toJson(state.Food);
    out["ProdAirT"] = toJson(run.ProdAirT);
    out["ProdAirRH"] = run.ProdAirRH;
    out["ProdAirVel"] = toJson(run.ProdAirVel);
    out["ProdHTC"] = run.ProdHTC;
    out["TimeStep"] = run.TimeStep;
    out["stoppedBy"] = record.stoppedBy;
    out["rows"] = record.rows;
    return out;
}

void runChill(const ChillOptions& options) {
    const ChillSchedule schedule = chillSchedule(options);
    ModelState state = freshSession();
    placeProductInAir(state, options);
    const ChillRecord record = simulateChill(state, options, schedule);
    printJson(chillResult(state, record));
}

}  // namespace

void addFoodCommands(CLI::App& app) {
    auto props = std::make_shared<ProductOptions>();
    auto useDefault = std::make_shared<bool>(false);
    CLI::App* foodprops = app.add_subcommand(
        "foodprops",
        std::string("The food product's thermal property table, as the food model computes it "
                    "and reads it back: {\"n\", \"rows\": [{T, k, diffusivity, H, cp, rho, "
                    "ice}]}. ") +
            kWorkingFolderNote);
    auto setup = std::make_shared<std::string>();
    foodprops->add_option("SETUP", *setup,
                          "a model set-up file whose product is loaded as the set-up screen "
                          "loads it (options below change it)");
    foodprops->add_flag("--default", *useDefault,
                        "the food screen's default product (options below change it)");
    addProductOptions(foodprops, *props);
    foodprops->callback([props, useDefault, setup] {
        if (!setup->empty() && *useDefault)
            throw UsageError("foodprops: give either a set-up file or --default");
        if (setup->empty() && !*useDefault)
            throw UsageError(
                "foodprops: give a set-up file, or --default for the food screen's default "
                "product");
        runFoodProps(*props, *setup);
    });

    auto chill = std::make_shared<ChillOptions>();
    CLI::App* food = app.add_subcommand(
        "food",
        std::string("The chilling of a food product in air of fixed conditions: a time series "
                    "of its surface, core and mean temperatures (degC) and the heat removed "
                    "(kJ/kg) from the start, with one food model call per --step as the run "
                    "makes one per second. ") +
            kWorkingFolderNote);
    addProductOptions(food, chill->product);
    food->add_option("--air-temp", chill->airTemp, "air temperature at the product (degC)")
        ->required()
        ->check(finiteNumber());
    food->add_option("--rh", chill->rh,
                     "relative humidity of the air (%); passed to the food model, which does "
                     "not compute surface evaporation")
        ->capture_default_str()
        ->check(finiteNumber());
    chill->htcOption =
        food->add_option("--htc", chill->htc,
                         "surface heat transfer coefficient of the product (W/(m2 K))")
            ->check(finiteNumber());
    chill->velocityOption = food->add_option(
        "--velocity", chill->velocity,
        "air velocity over the product (m/s, 0 to 10), for the run's surface coefficient "
        "0.5351 v^2 + 6.6546 v + 6.8838");
    chill->htcOption->excludes(chill->velocityOption);
    food->add_option("--duration", chill->duration, "time to simulate (min)")
        ->required()
        ->check(finiteNumber());
    food->add_option("--interval", chill->interval, "time between rows of the output (min)")
        ->capture_default_str()
        ->check(finiteNumber());
    food->add_option("--step", chill->step, "food model call interval (s)")
        ->capture_default_str()
        ->check(finiteNumber());
    chill->untilCoreOption =
        food->add_option("--until-core", chill->untilCore,
                         "stop once the core temperature is at or below (degC)")
            ->check(finiteNumber());
    chill->untilMeanOption =
        food->add_option("--until-mean", chill->untilMean,
                         "stop once the mean temperature is at or below (degC)")
            ->check(finiteNumber());
    chill->untilSurfaceOption =
        food->add_option("--until-surface", chill->untilSurface,
                         "stop once the surface temperature is at or below (degC)")
            ->check(finiteNumber());
    food->callback([chill] { runChill(*chill); });
}

}  // namespace tarrow::cli

// The weather command: the outdoor weather record of a city's design day or of a fixed
// condition, made by the weather screens exactly as a user would make it.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "app/screens/navigator.h"
#include "app/screens/screen_context.h"
#include "app/screens/weather/fixed_weather_screen.h"
#include "app/screens/weather/variable_weather_screen.h"
#include "cli/command.h"
#include "model/state/model_state.h"
#include "model/state/number_text.h"
#include "model/weather/climate_table.h"
#include "model/weather/fixed_weather.h"
#include "model/weather/variable_weather.h"

namespace tarrow::cli {
namespace {

using screens::Navigator;
using screens::ScreenContext;
using screens::ScreenId;

// Messages of the screens go to standard error; no question is expected on this path, and one
// would be answered Yes so that the command never waits.
class ConsoleMessages : public screens::Messages {
public:
    // Each screen message is written as one line to standard error with the program's prefix.
    void show(std::string_view text) override { std::cerr << "tarrow-cli: " << text << '\n'; }
    screens::Answer ask(std::string_view text, screens::Buttons) override {
        std::cerr << "tarrow-cli: " << text << " (Yes)\n";
        return screens::Answer::Yes;
    }
};

// The defaults are the texts put into the screen fields when an option is not given. The values
// stay as text so that each screen reads the same characters a user would type, and the has flags
// tell a given option from a default.
struct WeatherOptions {
    std::string city;
    std::string month;
    std::string maxDev = "0";
    std::string minDev = "0";
    std::string rh = "50";
    std::string tdb = "20";
    bool fixed = false;
    // Which options were given
    bool hasCity = false, hasMonth = false, hasMaxDev = false, hasMinDev = false, hasTdb = false;
};

std::string lowered(std::string_view text) {
    // Each character goes through unsigned char before std::tolower, because passing a negative
    // char is undefined behaviour.
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

template <std::size_t N>
std::string listOf(const std::array<std::string_view, N>& names) {
    // The names are joined with ", ", so {"a", "b", "c"} becomes "a, b, c".
    std::string out;
    for (std::string_view name : names)
        out += (out.empty() ? "" : ", ") + std::string(name);
    return out;
}

// The table's spelling of a name given in any letter case.
template <std::size_t N>
std::string canonicalName(const char* what, const std::array<std::string_view, N>& names,
                          const std::string& given) {
    // The comparison ignores letter case, so a name given in any case returns the table's own
    // spelling, which is what the screens are given.
    for (std::string_view name : names)
        if (lowered(name) == lowered(given))
            return std::string(name);
    throw UsageError("unknown " + std::string(what) + " '" + given + "': choose one of " +
                     listOf(names));
}

// The number a screen field would read from the text, when the whole text is that number.
double numberIn(const char* option, const std::string& text) {
    // strtod must use up the whole text, so "12abc" and an empty text are refused. The result must
    // be finite and match leadingNumber, so the option is accepted only when the screen field
    // would read the same number.
    char* end = nullptr;
    const double x = std::strtod(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(x) ||
        leadingNumber(text) != x)
        throw UsageError(std::string(option) + " must be a number, not '" + text + "'");
    return x;
}

void checkRange(const char* option, const std::string& text, double min, double max,
                const char* meaning) {
    const double x = numberIn(option, text);
    // Written as a negated range test; NaN has already been refused by numberIn.
    if (!(x >= min && x <= max))
        throw UsageError(std::string(option) + " must be " + meaning + " from " +
                         formatNumber(min) + " to " + formatNumber(max) + ", not " + text);
}

nlohmann::json valueJson(const Value& value) {
    // An empty model value becomes JSON null instead of a number.
    if (value.isEmpty())
        return nullptr;
    return value.number();
}

// The weather mode and the loaded flag are whole numbers.
nlohmann::json integerJson(const Value& value) {
    if (value.isEmpty())
        return nullptr;
    // The value is cast to long long, so the mode and flag print as 2 or 1 rather than 2.0.
    return static_cast<long long>(value.number());
}

nlohmann::json profileJson(const WeatherProfile& profile) {
    nlohmann::json points = nlohmann::json::array();
    for (const Value& value : profile)
        points.push_back(valueJson(value));
    return points;
}

nlohmann::json weatherJson(const WeatherData& w) {
    return {{"WeatherMode", integerJson(w.WeatherMode)},
            {"WeatherLoaded", integerJson(w.WeatherLoaded)},
            {"WeatherCity", w.WeatherCity},
            {"WeatherMonth", w.WeatherMonth},
            {"OATmaxDev", valueJson(w.OATmaxDev)},
            {"OATminDev", valueJson(w.OATminDev)},
            {"OATmax", valueJson(w.OATmax)},
            {"OATmin", valueJson(w.OATmin)},
            {"OATrange", valueJson(w.OATrange)},
            {"OATrh", valueJson(w.OATrh)},
            {"OATw", valueJson(w.OATw)},
            {"OATwDesign", valueJson(w.OATwDesign)},
            {"OATdbProfile", profileJson(w.OATdbProfile)},
            {"OATwbProfile", profileJson(w.OATwbProfile)},
            {"OATrhProfile", profileJson(w.OATrhProfile)},
            {"OATwProfile", profileJson(w.OATwProfile)},
            {"OAThProfile", profileJson(w.OAThProfile)},
            {"OATrhoProfile", profileJson(w.OATrhoProfile)}};
}

// The options are checked before any screen opens, so a usage mistake throws before the model is
// touched.
void makeVariableWeather(ModelState& model, const WeatherOptions& options) {
    if (options.hasTdb)
        throw UsageError("--tdb belongs to the fixed weather: add --fixed, or leave it out");
    if (!options.hasCity)
        throw UsageError("--city is required: one of " + listOf(ClimateCities));
    if (!options.hasMonth)
        throw UsageError("--month is required: one of " + listOf(MonthNames));
    const std::string city = canonicalName("city", ClimateCities, options.city);
    const std::string month = canonicalName("month", MonthNames, options.month);
    checkRange("--maxdev", options.maxDev, -kMaxWeatherDeviation, kMaxWeatherDeviation,
               "a deviation in K");
    checkRange("--mindev", options.minDev, -kMaxWeatherDeviation, kMaxWeatherDeviation,
               "a deviation in K");
    checkRange("--rh", options.rh, 0, 100, "a relative humidity in %");

    ConsoleMessages messages;
    Navigator navigator;
    // The screen is opened under the Run top-level screen through a Navigator of its own, then
    // driven in the order a user would click: location, city, month, the three fields, calculate,
    // then setData to store the record.
    navigator.openTopLevel(ScreenId::Run);
    screens::VariableWeatherScreen screen{ScreenContext{model, messages, navigator}};
    screen.open();
    screen.clickLocation();
    screen.chooseCity(city);
    screen.clickMonth();
    screen.chooseMonth(month);
    screen.OATmaxDevTxt.text = options.maxDev;
    screen.OATminDevTxt.text = options.minDev;
    screen.RHTxt.text = options.rh;
    screen.calculate();
    screen.setData();
    screen.close();
    // A mode of 2 after setData is taken as the screen having stored a variable-weather record.
    // Any other value means it did not, and the command fails instead of printing a record it did
    // not make.
    if (model.Weather.WeatherMode != 2)
        throw UsageError("the variable weather screen did not accept " + city + " in " + month);
}

void makeFixedWeather(ModelState& model, const WeatherOptions& options) {
    if (options.hasCity || options.hasMonth || options.hasMaxDev || options.hasMinDev)
        throw UsageError(
            "--fixed takes --tdb and --rh only; --city, --month, --maxdev and --mindev belong "
            "to the variable weather");
    // The fixed condition has its own limits, kFixedTdbMin to kFixedTdbMax and kFixedRHMin to
    // kFixedRHMax, not the 0 to 100 of the design day's humidity.
    checkRange("--tdb", options.tdb, kFixedTdbMin, kFixedTdbMax, "a dry-bulb temperature in degC");
    checkRange("--rh", options.rh, kFixedRHMin, kFixedRHMax, "a relative humidity in %");

    ConsoleMessages messages;
    Navigator navigator;
    navigator.openTopLevel(ScreenId::Run);
    screens::FixedWeatherScreen screen{ScreenContext{model, messages, navigator}};
    screen.open();
    screen.DryBulbTxt.text = options.tdb;
    screen.HumidityTxt.text = options.rh;
    screen.setData();
    screen.close();
    // A mode of 1 is taken as the fixed-weather record having been stored.
    if (model.Weather.WeatherMode != 1)
        throw UsageError("the fixed weather screen did not accept the condition");
}

void runWeather(const WeatherOptions& options) {
    // A fresh session each time means the printed record comes only from this command's screen
    // steps.
    ModelState model = freshSession();
    if (options.fixed) {
        makeFixedWeather(model, options);
    } else {
        makeVariableWeather(model, options);
    }
    printJson(weatherJson(model.Weather));
}

}  // namespace

void addWeatherCommands(CLI::App& app) {
    // The options live in a shared_ptr because the callback captures it and runs after this
    // function has returned.
    auto options = std::make_shared<WeatherOptions>();
    CLI::App* cmd = app.add_subcommand(
        "weather",
        "The outdoor weather record and its quarter-hour profiles: a city's design day in a "
        "month, or a fixed condition (--fixed)");
    CLI::Option* city = cmd->add_option("--city", options->city, listOf(ClimateCities));
    CLI::Option* month = cmd->add_option("--month", options->month, "January .. December");
    CLI::Option* maxDev = cmd->add_option(
        "--maxdev", options->maxDev, "deviation of the daily maximum, K, -15 to 15 (default 0)");
    CLI::Option* minDev = cmd->add_option(
        "--mindev", options->minDev, "deviation of the daily minimum, K, -15 to 15 (default 0)");
    cmd->add_option("--rh", options->rh,
                    "relative humidity, %: the lowest of the design day (0 to 100), or the fixed "
                    "one (10 to 90); default 50");
    cmd->add_flag("--fixed", options->fixed, "a fixed outdoor condition instead of a city's day");
    CLI::Option* tdb = cmd->add_option("--tdb", options->tdb,
                                       "fixed dry-bulb temperature, degC, -20 to 50 (default 20)");
    // The has flags are set from count() when the command runs, because the fields already hold
    // defaults and cannot show by themselves whether an option was given.
    cmd->callback([=] {
        options->hasCity = city->count() > 0;
        options->hasMonth = month->count() > 0;
        options->hasMaxDev = maxDev->count() > 0;
        options->hasMinDev = minDev->count() > 0;
        options->hasTdb = tdb->count() > 0;
        runWeather(*options);
    });
}

}  // namespace tarrow::cli

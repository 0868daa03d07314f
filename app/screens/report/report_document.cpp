#include "app/screens/report/report_document.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <utility>

#include "app/screens/run/run_state_text.h"
#include "model/properties/refrigerant_id.h"
#include "model/state/number_text.h"

namespace tarrow::screens {
namespace {

// A number with a fixed count of decimals, "-0" shown as "0", with a decimal point whatever the
// locale of the process (a desktop under a comma-decimal locale).
std::string fixed(double x, int decimals) {
    // Non-finite values give an empty cell instead of "inf" or "nan".
    if (!std::isfinite(x))
        return {};
    // 400 bytes hold the 309 integer digits of the largest finite double, plus the sign, the point
    // and the few decimals asked for here.
    char text[400];
    const auto [end, error] =
        std::to_chars(text, text + sizeof text, x, std::chars_format::fixed, decimals);
    if (error != std::errc())
        return {};
    std::string out(text, end);
    // The minus is dropped only when nothing but zeros and a point follow it: -0.004 at 2 decimals
    // gives "-0.00", which is shown as "0.00", while -0.01 keeps its sign.
    if (out.find_first_not_of("-0.") == std::string::npos && out.front() == '-')
        out.erase(0, 1);
    return out;
}

std::string fixed(const Value& value, int decimals) {
    return value.isEmpty() ? std::string() : fixed(value.number(), decimals);
}

// A value as the set-up holds it: as typed, or as the screens write a set number.
std::string asSet(const Value& value) {
    // Shows the value's own text instead of reformatting its number as fixed does.
    return value.text();
}

std::string percent(const Value& fraction, int decimals) {
    // Fractions are shown as percentages; for example, 0.85 at 0 decimals gives "85".
    return fraction.isEmpty() ? std::string() : fixed(fraction.number() * 100, decimals);
}

// One of a coded setting's meanings; the code itself when it has none.
std::string coded(const Value& code, std::initializer_list<std::pair<int, const char*>> names) {
    if (code.isEmpty())
        return {};
    // Each listed code is compared exactly. An unlisted one, such as thermostat mode 5, falls back
    // to the number as formatNumber writes it.
    for (const auto& [number, name] : names)
        if (code.number() == number)
            return name;
    return formatNumber(code.number());
}

std::string yesNo(const Value& flag) {
    // Only 1 reads as yes; any other number, 0 included, reads as no.
    return flag.isEmpty() ? std::string() : flag.number() == 1 ? "yes" : "no";
}

class TableBuilder {
public:
    explicit TableBuilder(std::string title) { table_.title = std::move(title); }
    // Returns itself, so rows chain in the order they appear in the table.
    TableBuilder& row(std::string label, std::string value) {
        table_.rows.push_back({std::move(label), std::move(value)});
        return *this;
    }
    // Moves the table out, so each builder yields one table.
    ReportTable done() { return std::move(table_); }

private:
    ReportTable table_;
};

std::string joinedAddress(const ReportClient& c) {
    std::string text;
    // Empty address lines are skipped, so "1 High St", "", "Town", "" gives "1 High St" and "Town"
    // on two lines.
    for (const std::string& line : c.address) {
        if (line.empty())
            continue;
        if (!text.empty())
            text += '\n';
        text += line;
    }
    return text;
}

ReportSection clientSection(const ReportClient& c) {
    return {.heading = "Client and project",
            .paragraphs = {},
            .tables = {TableBuilder("Client")
                           .row("Client", c.client)
                           .row("Address", joinedAddress(c))
                           .row("Post code", c.postCode)
                           .row("Contact", c.contact)
                           .row("Phone", c.phone)
                           .row("Email", c.email)
                           .row("Project", c.project)
                           .done()},
            .plots = {}};
}

ReportTable weatherTable(const WeatherData& w) {
    // Only mode 2 shows the daily-cycle rows. Any other mode shows one temperature, read from
    // OATmax, and one humidity.
    const bool variable = w.WeatherMode.number() == 2;
    TableBuilder t("Weather");
    t.row("Outdoor conditions",
          coded(w.WeatherMode, {{0, "not set"}, {1, "fixed"}, {2, "variable (daily cycle)"}}));
    if (variable) {
        t.row("City", w.WeatherCity)
            .row("Month", w.WeatherMonth)
            .row("Shift of the daily maximum (K)", asSet(w.OATmaxDev))
            .row("Shift of the daily minimum (K)", asSet(w.OATminDev))
            .row("Daily maximum dry-bulb (degC)", fixed(w.OATmax, 1))
            .row("Daily minimum dry-bulb (degC)", fixed(w.OATmin, 1))
            .row("Lowest relative humidity (%)", percent(w.OATrh, 0));
    } else {
        t.row("Dry-bulb temperature (degC)", fixed(w.OATmax, 1))
            .row("Relative humidity (%)", percent(w.OATrh, 0));
    }
    return t.done();
}

ReportTable storeTable(const ColdStoreData& s) {
    // Each combined row is blank only when its first part is empty; the other parts are joined as
    // they stand.
    return TableBuilder("Cold store")
        .row("Width x length x height (m)",
             s.StoreWidth.isEmpty() ? std::string()
                                    : asSet(s.StoreWidth) + " x " + asSet(s.StoreLength) + " x " +
                                          asSet(s.StoreHeight))
        .row("Volume (m3)", fixed(s.StoreVolume, 1))
        .row("Door width x height (m)", s.DoorWidth.isEmpty()
                                            ? std::string()
                                            : asSet(s.DoorWidth) + " x " + asSet(s.DoorHeight))
        .row("U-value walls / ceiling / floor (W/m2 K)",
             s.UWall.isEmpty()
                 ? std::string()
                 : fixed(s.UWall, 3) + " / " + fixed(s.UCeiling, 3) + " / " + fixed(s.UFloor, 3))
        .row("Design store temperature (degC)", asSet(s.TstoreDesign))
        .row("Ground temperature (degC)", asSet(s.Tground))
        .row("Racking shelf area (m2)", asSet(s.RackingArea))
        .row("Transmission gain at design (kW)", fixed(s.Qstructural, 2))
        .row("Continuous internal gain (kW)", fixed(s.QinternalCont, 2))
        .row("Gain through the open door (kW)", fixed(s.Qdoor, 2))
        .row("Heat capacity of the structure (kJ/K)", fixed(s.StoreHeatCap, 0))
        .done();
}

ReportTable productTable(const FoodData& f, const RunSettings& s) {
    std::string loadStart;
    // Entry 1 of the indexed load settings and product fields is the one reported. The start
    // appears only when its day is set.
    if (!s.LoadDay[1].isEmpty())
        loadStart = "day " + asSet(s.LoadDay[1]) + ", " + clockTime(s.LoadHour[1], s.LoadMinute[1]);
    return TableBuilder("Product")
        .row("Product", f.FoodProduct[1])
        .row("Shape", coded(f.FoodShape, {{1, "slab"}, {2, "cylinder"}, {3, "sphere"}}))
        .row("Thickness or diameter (m)", asSet(f.FoodThickness))
        .row("Bulk density (kg/m3)", asSet(f.FoodBulkDensity))
        .row("Water / protein / fat / carbohydrate / mineral (%)",
             f.FoodWater.isEmpty()
                 ? std::string()
                 : asSet(f.FoodWater) + " / " + asSet(f.FoodProtein) + " / " + asSet(f.FoodFat) +
                       " / " + asSet(f.FoodCarb) + " / " + asSet(f.FoodMineral))
        .row("Initial freezing point (degC)", asSet(f.TfoodFreeze))
        .row("Temperature when loaded (degC)", asSet(f.TfoodLoad[1]))
        .row("Mass loaded (kg)", asSet(s.LoadMass[1]))
        .row("Loading starts", loadStart)
        .row("Time to load (min)", asSet(s.LoadTime[1]))
        .row("Door open while loading (min)", asSet(s.DoorOpenTime[1]))
        .done();
}

std::string refrigerantOf(const DesignData& d) {
    // An empty refrigerant setting is reported as R404A. A number that refrigerantFromNumber does
    // not recognise is shown as the number.
    if (d.RefrigerantId.isEmpty())
        return std::string(refrigerantName(RefrigerantId::R404A));
    const std::optional<RefrigerantId> id = refrigerantFromNumber(d.RefrigerantId.number());
    return id ? std::string(refrigerantName(*id)) : formatNumber(d.RefrigerantId.number());
}

ReportTable plantTable(const DesignData& d) {
    return TableBuilder("Plant")
        .row("Refrigerant", refrigerantOf(d))
        .row("Evaporator duty (kW)", fixed(d.EvapDuty, 2))
        .row("Evaporator air-on temperature (degC)", asSet(d.EvapAirOnT))
        .row("Evaporating temperature (degC)", asSet(d.TeSatDesign))
        .row("Superheat (K)", asSet(d.Superheat))
        .row("Evaporator effectiveness", asSet(d.EvapEff))
        .row("Compressor speed (rpm)", asSet(d.CompSpeedRpm))
        .row("Condenser air-on temperature (degC)", asSet(d.CondAirOnT))
        .row("Condensing temperature (degC)", asSet(d.TcSatDesign))
        .row("Subcooling (K)", asSet(d.Subcool))
        .row("Condenser effectiveness", asSet(d.CondEff))
        .row("Suction-line heat exchanger effectiveness (%)", percent(d.SlhxEff, 0))
        .row("Liquid receiver", yesNo(d.ReceiverFitted))
        .row("High condensing cut-out (degC)", asSet(d.CondHiCutOut))
        .row("Low evaporating cut-out (degC)", asSet(d.EvapLoCutOut))
        .done();
}

ReportTable controlsTable(const ControlSettings& c) {
    TableBuilder t("Controls");
    t.row("Thermostat", coded(c.ThermoMode, {{0, "off"},
                                             {1, "on evaporating temperature"},
                                             {2, "on evaporator air-off temperature"},
                                             {3, "on store air temperature"}}))
        .row("Thermostat upper / lower set-point (degC)",
             c.ThermoUpper.isEmpty() ? std::string()
                                     : asSet(c.ThermoUpper) + " / " + asSet(c.ThermoLower))
        .row("Compressor shortest off time (min)", asSet(c.CompDelayMin))
        .row("Compressor capacity control",
             coded(c.CompCtl, {{0, "manual"}, {1, "variable speed"}, {2, "staged"}}))
        .row("Number of compressors", asSet(c.NumComps))
        .row("Evaporator fan control",
             coded(c.EvapFanCtl, {{0, "manual"}, {1, "variable speed"}, {2, "stepped"}}))
        .row("Defrost",
             coded(c.DefrostOption, {{1, "timed"}, {2, "on air temperature difference"}}))
        .row("Defrost heater (kW)", asSet(c.DefrostHeaterKW));
    // Defrost option 2 shows the temperature difference and timer rows; any other option shows the
    // interval and duration rows.
    if (c.DefrostOption.number() == 2)
        t.row("Defrost starts at a difference of (K)", asSet(c.DefrostATD))
            .row("Defrost length (min)", asSet(c.DefrostTimerOnMin));
    else
        t.row("Time between defrosts (min)", asSet(c.DefrostIntervalMin))
            .row("Defrost length (min)", asSet(c.DefrostDurationMin));
    return t.done();
}

std::string endTime(const RunSettings& s) {
    // The end time is blank only when both the day and the hour are empty.
    if (s.EndDay.isEmpty() && s.EndHour.isEmpty())
        return {};
    return "day " + formatNumber(s.EndDay.number()) + ", " + clockTime(s.EndHour, s.EndMin);
}

std::string terminationOf(const RunSettings& s) {
    const double mode = s.TermMode.number();
    // Modes 20, 21 and 22 end on the product surface, core and mean temperatures; any other mode
    // ends on the end time.
    const std::string temperature = fixed(s.TermTemp, 1) + " degC";
    if (mode == 20)
        return "product surface at " + temperature;
    if (mode == 21)
        return "product core at " + temperature;
    if (mode == 22)
        return "product mean at " + temperature;
    return "end time";
}

ReportTable runSettingsTable(const RunSettings& s) {
    return TableBuilder("Run settings")
        .row("Start time", clockTime(s.StartHour, s.StartMin))
        .row("End time", endTime(s))
        .row("Run ends on", terminationOf(s))
        .row("Store air at the start (degC)", asSet(s.TstoreStart))
        .row("Store relative humidity at the start (%)", percent(s.RHstoreStart, 0))
        .row("Recording interval (s)", asSet(s.RecInterval))
        .done();
}

ReportSection designSection(const DesignData& d) {
    const DesignPoint& p = d.Point;
    return {.heading = "Design point",
            .paragraphs = {},
            .tables = {TableBuilder("Results of the design calculation")
                           .row("Cooling duty (kW)", fixed(d.EvapDuty, 2))
                           .row("Compressor power (kW)", fixed(p.CompPwr, 2))
                           .row("Coefficient of performance", fixed(p.COP, 2))
                           .row("Condenser heat rejection (kW)", fixed(p.Qcond, 2))
                           .row("Refrigerant mass flow (kg/s)", fixed(p.RefFlo, 4))
                           .row("Evaporator outlet pressure (kPa)", fixed(p.PevapOut, 1))
                           .row("Condenser inlet pressure (kPa)", fixed(p.PcondIn, 1))
                           .row("Discharge temperature (degC)", fixed(p.TdisCalc, 1))
                           .row("Evaporator air flow (m3/s)", fixed(p.EvapAirVolFlo, 3))
                           .row("Evaporator fan power (kW)", fixed(p.EvapFanPwr, 3))
                           .row("Condenser air flow (m3/s)", fixed(p.CondAirVolFlo, 3))
                           .row("Condenser fan power (kW)", fixed(p.CondFanPwr, 3))
                           .done()},
            .plots = {}};
}

std::string modelTimeOf(const RunState& r) {
    char text[48];
    // Clock parts are cut to whole numbers: day 2, hour 14 and minute 5 give "day 2, 14:05".
    std::snprintf(text, sizeof text, "day %d, %d:%02d", static_cast<int>(r.ClockDay.number()),
                  static_cast<int>(r.ClockHour.number()), static_cast<int>(r.ClockMin.number()));
    return text;
}

ReportSection runSection(const ModelState& m, const ReportRun& run) {
    const RunState& r = m.Run;
    ReportSection section{.heading = "The run", .paragraphs = {}, .tables = {}, .plots = {}};
    // The state line always comes first; a run that has not started gets no tables.
    section.paragraphs.push_back({run.stateLine, stoppedByFault(run.status)});
    if (run.status == RunStatus::NotStarted)
        return section;
    // Elapsed seconds become hours: 5400 s gives 1.5 h, and with 3 kWh that is a mean power of
    // "2.00" kW. When hours are not above zero the mean is left blank rather than divided.
    const double hours = r.ElapsedSec.number() / 3600;
    section.tables.push_back(
        TableBuilder("Facts of the run")
            .row("Run time (h)", fixed(hours, 2))
            .row("Electric energy (kWh)", fixed(r.kWhrs, 2))
            .row("Carbon generated (kg)", carbonKg(r.Carbon.number()))
            .row("Mean electric power (kW)", hours > 0 ? fixed(r.kWhrs.number() / hours, 2) : "")
            .row("Safety cut-outs", std::to_string(run.cutOuts))
            .row("Records in the output data file",
                 r.RecCount.isEmpty() ? "none" : fixed(r.RecCount, 0))
            .done());
    section.tables.push_back(TableBuilder("End state")
                                 .row("Model time", modelTimeOf(r))
                                 .row("Store air (degC)", fixed(r.Tstore, 2))
                                 .row("Store relative humidity (%)", percent(r.RHstore, 1))
                                 .row("Evaporating temperature (degC)", fixed(r.TeSat, 2))
                                 .row("Condensing temperature (degC)", fixed(r.TcSat, 2))
                                 .row("Product surface (degC)", fixed(r.TprodSurface[1], 2))
                                 .row("Product core (degC)", fixed(r.TprodCore[1], 2))
                                 .row("Product mean (degC)", fixed(r.TprodMean[1], 2))
                                 .row("Frost on the evaporator (kg)", fixed(r.FrostMass, 2))
                                 .done());
    return section;
}

// The history's traces against run time in minutes.
plot::Series trace(const RunHistory& history, std::string label,
                   double RunHistory::Sample::*quantity) {
    // x and y grow together, one point per sample, and the member pointer picks which sample field
    // becomes y.
    plot::Series series{.label = std::move(label), .x = {}, .y = {}};
    for (const RunHistory::Sample& sample : history.samples()) {
        series.x.push_back(sample.minutes);
        series.y.push_back(sample.*quantity);
    }
    return series;
}

std::vector<plot::PlotData> historyPlots(const RunHistory& h) {
    using S = RunHistory::Sample;
    // All four plots share the run-time axis; the product and power plots carry several traces
    // each.
    const std::string time = "Run time (min)";
    return {
        {.title = "Store air temperature",
         .xLabel = time,
         .yLabel = "Temperature (degC)",
         .series = {trace(h, "Store air", &S::Tstore)}},
        {.title = "Product temperatures",
         .xLabel = time,
         .yLabel = "Temperature (degC)",
         .series = {trace(h, "Surface", &S::TprodSurface), trace(h, "Core", &S::TprodCore),
                    trace(h, "Mean", &S::TprodMean)}},
        {.title = "Evaporating and condensing temperatures",
         .xLabel = time,
         .yLabel = "Saturation temperature (degC)",
         .series = {trace(h, "Evaporating", &S::TeSat), trace(h, "Condensing", &S::TcSat)}},
        {.title = "Electric power",
         .xLabel = time,
         .yLabel = "Power (kW)",
         .series = {trace(h, "Compressor", &S::CompPwr), trace(h, "Total", &S::TotPwr)}},
    };
}

ReportSection plotSection(const ReportRun& run) {
    // Starts from the run's own graphs. The history plots are added only when there is a history
    // with at least two samples, enough to draw a line.
    ReportSection section{.heading = "Graphs", .paragraphs = {}, .tables = {}, .plots = run.graph};
    if (run.history != nullptr && run.history->samples().size() > 1) {
        for (plot::PlotData& plot : historyPlots(*run.history))
            section.plots.push_back(std::move(plot));
        section.paragraphs.push_back({"Temperatures sampled every " +
                                          formatNumber(run.history->intervalMinutes()) +
                                          " min of run time; power averaged over each interval.",
                                      false});
    }
    return section;
}

}  // namespace

std::string clockTime(const Value& hour, const Value& minute) {
    // The time is blank only when both parts are empty. Parts are cut to whole numbers and minutes
    // are padded, so 7 and 5 give "7:05".
    if (hour.isEmpty() && minute.isEmpty())
        return {};
    char text[48];
    std::snprintf(text, sizeof text, "%d:%02d", static_cast<int>(hour.number()),
                  static_cast<int>(minute.number()));
    return text;
}

std::string carbonKg(double kg) {
    // Magnitudes below 1000 kg get two decimals and larger ones none: 12.5 gives "12.50" and
    // 1500.4 gives "1500".
    return fixed(kg, std::fabs(kg) < 1000 ? 2 : 0);
}

ReportDocument buildReport(const ModelState& m, const ReportClient& client, const ReportRun& run) {
    ReportDocument doc{
        .title = "Cold store simulation report", .subtitle = client.project, .sections = {}};
    doc.sections.push_back(clientSection(client));
    doc.sections.push_back(
        {.heading = "Set-up",
         .paragraphs = {},
         .tables = {weatherTable(m.Weather), storeTable(m.Store), productTable(m.Food, m.Settings),
                    plantTable(m.Design), controlsTable(m.Design.Controls),
                    runSettingsTable(m.Settings)},
         .plots = {}});
    doc.sections.push_back(designSection(m.Design));
    doc.sections.push_back(runSection(m, run));
    // The graphs section is added only when it holds a plot, so a run without graphs and with a
    // history of under two samples has no graphs section.
    if (ReportSection plots = plotSection(run); !plots.plots.empty())
        doc.sections.push_back(std::move(plots));
    doc.sections.push_back(
        {.heading = "Notes",
         .paragraphs = {{client.notes.empty() ? "No notes." : client.notes, false}},
         .tables = {},
         .plots = {}});
    return doc;
}

}  // namespace tarrow::screens

#include "app/plot/plot_data.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "model/files/read_file.h"

namespace tarrow::plot {
namespace {

// The cells of one line: separated by commas; a cell in double quotes may hold commas, and a
// doubled quote stands for one.
std::vector<std::string> splitCells(std::string_view line) {
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
            cells.back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            cells.emplace_back();
        } else {
            cells.back() += c;
        }
    }
    return cells;
}

std::optional<double> numberOf(std::string_view cell) {
    while (!cell.empty() && cell.front() == ' ')
        cell.remove_prefix(1);
    while (!cell.empty() && cell.back() == ' ')
        cell.remove_suffix(1);
    double number = 0;
    const char* last = cell.data() + cell.size();
    const auto [end, error] = std::from_chars(cell.data(), last, number);
    if (cell.empty() || error != std::errc() || end != last || !std::isfinite(number))
        return std::nullopt;
    return number;
}

std::size_t columnIndex(const Table& table, const std::filesystem::path& file,
                        const std::string& column) {
    const auto it = std::find(table.columns.begin(), table.columns.end(), column);
    if (it == table.columns.end())
        throw std::runtime_error(file.string() + " has no column " + column);
    return static_cast<std::size_t>(it - table.columns.begin());
}

// The largest magnitude plotted.
constexpr double kLargestPlotted = 1e300;

std::string numberText(double value) {
    std::array<char, 32> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    return std::string(text.data(), result.ptr);
}

std::string withUnit(const std::string& text, std::string_view unit) {
    return unit.empty() ? text : text + " (" + std::string(unit) + ")";
}

}  // namespace

Table readTable(const std::filesystem::path& path) {
    // Read as the program reads its files: a regular file of bounded size, so that a device or a
    // pipe given by mistake neither hangs the command nor takes the machine's memory.
    const ReadResult file = readRegularFile(path.string(), kPlotFileMaxBytes);
    if (!file.ok())
        throw std::runtime_error("cannot read " + path.string() + ": " + file.failure);
    Table table;
    bool header = true;
    const std::string_view text = file.text;
    for (std::size_t from = 0; from < text.size();) {
        std::size_t end = text.find('\n', from);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(from, end - from);
        from = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (header) {
            table.columns = splitCells(line);
            header = false;
            continue;
        }
        if (line.empty())
            continue;
        std::vector<std::optional<double>> row;
        for (const std::string& cell : splitCells(line))
            row.push_back(numberOf(cell));
        row.resize(table.columns.size());
        table.rows.push_back(std::move(row));
    }
    if (header)
        throw std::runtime_error(path.string() + " is empty");
    return table;
}

PlotData plotOfTables(const std::vector<std::filesystem::path>& files, const std::string& xColumn,
                      const std::vector<std::string>& yColumns) {
    PlotData plot;
    plot.xLabel = withUnit(xColumn, unitOf(xColumn));
    std::string names;
    std::string_view unit = unitOf(yColumns.front());
    for (const std::string& column : yColumns) {
        names += (names.empty() ? "" : ", ") + column;
        if (unitOf(column) != unit)
            unit = {};
    }
    plot.yLabel = withUnit(names, unit);
    plot.title = names + " against " + xColumn;

    for (const std::filesystem::path& file : files) {
        const Table table = readTable(file);
        const std::size_t x = columnIndex(table, file, xColumn);
        for (const std::string& column : yColumns) {
            const std::size_t y = columnIndex(table, file, column);
            Series series;
            series.label = files.size() > 1 ? file.filename().string() + ": " + column : column;
            for (const auto& row : table.rows)
                if (row[x] && row[y]) {
                    series.x.push_back(*row[x]);
                    series.y.push_back(*row[y]);
                }
            if (series.x.empty())
                throw std::runtime_error(file.string() + ": column " + column +
                                         " holds no number against " + xColumn);
            // An axis takes values whose span is a number: beyond this, round steps between
            // them would overflow.
            for (const auto& [values, name] :
                 {std::pair{&series.x, &xColumn}, std::pair{&series.y, &column}})
                for (const double value : *values)
                    if (std::abs(value) > kLargestPlotted)
                        throw std::runtime_error(file.string() + ": column " + *name + " holds " +
                                                 numberText(value) +
                                                 ", beyond the +-1e300 that an axis can scale");
            plot.series.push_back(std::move(series));
        }
    }
    return plot;
}

std::string_view unitOf(std::string_view column) {
    struct Unit {
        std::string_view column;
        std::string_view unit;
    };
    static constexpr Unit kUnits[] = {
        {"time", "min"},
        {"TcSat", "degC"},
        {"OATdb", "degC"},
        {"TeSat", "degC"},
        {"Tstore", "degC"},
        {"TeAirOff", "degC"},
        {"TprodSurface", "degC"},
        {"TprodCore", "degC"},
        {"TprodMean", "degC"},
        {"kWhrs", "kWh"},
        {"Tot-Power", "kW"},
        {"CompPwr", "kW"},
        {"EvapFanPwr", "kW"},
        {"CondFanPwr", "kW"},
        {"DefrostPwr", "kW"},
        {"Qevap", "kW"},
        {"Carbon", "kg"},
        {"EvapAirFlo", "kg/s"},
        {"CondAirFlo", "kg/s"},
        {"EvapRefFlo", "kg/s"},
        {"TEVRefFlo", "kg/s"},
        {"ElapsedSec", "s"},
        {"wallSeconds", "s"},
        {"EvapDuty", "kW"},
        {"ThermoUpper", "degC"},
        {"ThermoLower", "degC"},
        {"TstoreStart", "degC"},
        {"TeSatDesign", "degC"},
        {"TcSatDesign", "degC"},
        {"CondAirOnT", "degC"},
        {"EvapAirOnT", "degC"},
        {"CompSpeedRpm", "rpm"},
        {"DefrostIntervalMin", "min"},
        {"DefrostDurationMin", "min"},
        {"DefrostHeaterKW", "kW"},
        {"LoadMass", "kg"},
    };
    for (const Unit& unit : kUnits)
        if (unit.column == column)
            return unit.unit;
    return {};
}

Axis niceAxis(double min, double max) {
    // Halves, so that neither the centre nor the span overflows however far apart the two are.
    const double centre = min / 2 + max / 2;
    const double halfSpan = max / 2 - min / 2;
    // A range narrower than the values' own precision (one value, or values a few units of the
    // last place apart) has no steps that could be told apart: it is drawn as a flat line in a
    // band around its value, 10 % either side, or from -1 to 1 about zero (and about values too
    // small for any step, such as 5e-324).
    constexpr double kFinestStep = 1e-12;
    constexpr double kSmallest = 1e-290;
    const double magnitude = std::max(std::abs(min), std::abs(max));
    if (!(halfSpan > magnitude * kFinestStep) || halfSpan < kSmallest) {
        const double pad = std::abs(centre) < kSmallest ? 1 : std::abs(centre) * 0.1;
        min = centre - pad;
        max = centre + pad;
    }
    // Five to eight steps of 1, 2 or 5 times a power of ten.
    const double rough = max / 6 - min / 6;
    const double power = std::pow(10, std::floor(std::log10(rough)));
    double step = power;
    for (double factor : {1.0, 2.0, 5.0, 10.0})
        if (rough <= factor * power) {
            step = factor * power;
            break;
        }
    // A value on a step, but for the rounding of its division, stays on that step.
    constexpr double kRounding = 1e-9;
    return {std::floor(min / step + kRounding) * step, std::ceil(max / step - kRounding) * step,
            step};
}

}  // namespace tarrow::plot

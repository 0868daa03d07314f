/*
 * Holds the refrigerant-line rows and the text formatting that the design screen's field tables
 * use. It also finds the set-up file lines that hold the table members. The suction and hot-gas
 * default diameters are sized at a fixed evaporating temperature of -5 degC, while the liquid line
 * depends on duty alone. The set-up line lookups use a default-constructed ModelState, so their
 * result does not depend on the data being edited.
 */
#include "app/screens/design/design_field_tables.h"

#include <cmath>

#include "app/screens/design/default_line_sizes.h"
#include "model/setup/setup_lines.h"
#include "model/state/model_state.h"
#include "model/state/number_text.h"

namespace tarrow::screens::design_tables {

namespace {

// The evaporating temperature of the Default data set, degC; its lines are sized at it.
constexpr double kDefaultTeSat = -5;

}  // namespace

// Row order is suction, liquid, hot-gas; lineField and the inside-diameter targets depend on this
// order.
const std::array<RefLineRow, kRefLineCount> kRefLines{{
    {"Suction line", &DesignData::SuctionLine, "Range > 0.5 m", "3",
     [](double duty) { return defaultSuctionLineDia(duty, kDefaultTeSat); },
     &DesignPoint::SucLineDi},
    {"Liquid line", &DesignData::LiquidLine, "Range > 0.5 m", "3",
     [](double duty) { return defaultLiquidLineDia(duty); }, &DesignPoint::LiqLineDi},
    {"Hot-gas line", &DesignData::HotGasLine, "Range = 0.5", "1",
     [](double duty) { return defaultHotGasLineDia(duty, kDefaultTeSat); }, &DesignPoint::HgLineDi},
}};

std::string shownAs(const Value& value, FieldFormat format) {
    if (value.isEmpty())
        return {};
    // An empty value always shows as empty, whatever the format.
    switch (format.kind) {
        case FieldFormat::Kind::AsHeld:
            return value.text();
        case FieldFormat::Kind::Scaled:
            return formatNumber(value.number() * format.factor);
        case FieldFormat::Kind::Floored:
            return formatNumber(floorTo(value.number(), format.decimals));
        case FieldFormat::Kind::Truncated:
            // percentOneDecimal (factor 1000, divisor 10) shows 0.04567 as floor(45.67) / 10 =
            // 4.5.
            return formatNumber(std::floor(value.number() * format.factor) / format.divisor);
    }
    // Reached only for a kind outside the enum.
    return {};
}

std::string shownInField(const Value& value, const ComponentField& row) {
    // A scale takes precedence over shownDecimals; a scale of 100 shows 0.6 as 60.
    if (row.scale != 1)
        return shownAs(value, scaled(row.scale));
    if (row.shownDecimals >= 0)
        return shownAs(value, floored(row.shownDecimals));
    return shownAs(value, asHeld());
}

std::vector<std::size_t> setupLinesOf(std::span<const ComponentField> rows) {
    ModelState probe;
    std::vector<std::size_t> lines;
    // Members with no set-up line are skipped, so the result can be shorter than the rows and its
    // indices need not match row indices.
    for (const ComponentField& row : rows)
        if (const auto line = setupLineHolding(probe, probe.Design.*row.member))
            lines.push_back(*line);
    return lines;
}

std::vector<std::size_t> setupLinesOfLineColumn(std::size_t column) {
    ModelState probe;
    std::vector<std::size_t> lines;
    for (const RefLineRow& row : kRefLines)
        if (const auto line =
                setupLineHolding(probe, probe.Design.*row.line.*kLineColumns[column].part))
            lines.push_back(*line);
    return lines;
}

}  // namespace tarrow::screens::design_tables

#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "model/state/design_data.h"

// The design screen's component fields, one row per field: what the field is called, which
// DesignData member it holds and in which units, how "Set data" checks it, what the Default data
// set puts into it and what a catalogue copies into it. Filling, reading, checking, the Default
// data set and the catalogue copies all loop over these rows, so a field is described once.
namespace tarrow::screens::design_tables {

// How a field shows a stored value. An empty value always shows as an empty field.
struct FieldFormat {
    enum class Kind {
        AsHeld,     // the typed text, or the number
        Scaled,     // the number times `factor`
        Floored,    // the number rounded down to `decimals`
        Truncated,  // Int(number * factor) / divisor
    };
    Kind kind = Kind::AsHeld;
    double factor = 1;
    double divisor = 1;
    int decimals = 0;
};

constexpr FieldFormat asHeld() {
    return {};
}
constexpr FieldFormat scaled(double factor) {
    return {FieldFormat::Kind::Scaled, factor};
}
constexpr FieldFormat floored(int decimals) {
    return {FieldFormat::Kind::Floored, 1, 1, decimals};
}
constexpr FieldFormat truncated(double factor, double divisor) {
    return {FieldFormat::Kind::Truncated, factor, divisor};
}
// A fraction as a percentage with one decimal, rounded down.
constexpr FieldFormat percentOneDecimal() {
    return truncated(1000, 10);
}

std::string shownAs(const Value& value, FieldFormat format);

// The sub-heading a field stands under in its group.
enum class Section { Performance, Fan, Physical };

// When "Set data" stops because the field is empty.
enum class Required {
    No,
    Always,
    UnlessCatalogueResult,  // except while a catalogue has made it a result (empty and green)
};

// The range "Set data" holds the field in: outside it the field is reset to `reset` and the
// message shown. No range when `message` is null.
struct FieldRange {
    double low = 0;
    double high = 0;
    const char* reset = nullptr;
    const char* message = nullptr;

    constexpr bool checked() const { return message != nullptr; }
};

// The duty of the reference plant that the Default data set's sizes are scaled from, kW.
inline constexpr double kReferenceDuty = 10;

// What the Default data set puts into the field; the duty field is the user's and has none.
struct DefaultValue {
    enum class Kind {
        None,
        Text,          // `text` as it stands
        WithDuty,      // `base` times the duty over the 10 kW of the reference plant
        WithCoilSize,  // `base` times the cube root of that ratio, rounded down to 3 decimals
    };
    Kind kind = Kind::None;
    const char* text = nullptr;
    double base = 0;
};

constexpr DefaultValue defaultText(const char* text) {
    return {DefaultValue::Kind::Text, text};
}
constexpr DefaultValue withDuty(double base) {
    return {DefaultValue::Kind::WithDuty, nullptr, base};
}
constexpr DefaultValue withCoilSize(double base) {
    return {DefaultValue::Kind::WithCoilSize, nullptr, base};
}

// What a catalogue puts into the field while its data are in use: a stored member shown in
// `format`, or a fixed text. Nothing when neither is given.
struct CatalogueCopy {
    Value DesignData::*source = nullptr;
    FieldFormat format{};
    const char* text = nullptr;

    constexpr bool copies() const { return source != nullptr || text != nullptr; }
};

constexpr CatalogueCopy fromCatalogue(Value DesignData::*source, FieldFormat format = {}) {
    return {source, format};
}
constexpr CatalogueCopy fixedCatalogueText(const char* text) {
    return {nullptr, {}, text};
}

// One field of the evaporator, compressor or condenser group. The field holds screen units:
// `scale` times the stored value (100 for a fraction shown in percent, 1000 for m3 shown in
// litres); a field with a scale of 1 is kept as the user typed it.
struct ComponentField {
    const char* caption;
    const char* tooltip;
    Value DesignData::*member;
    Section section = Section::Performance;
    double scale = 1;
    int shownDecimals = -1;  // shown rounded down to these decimals when filled; -1 as held
    Required required = Required::Always;
    FieldRange range{};
    DefaultValue byDefault{};
    CatalogueCopy catalogue{};
};

// The text a field shows for its member's value, when the screen is filled from DesignData.
std::string shownInField(const Value& value, const ComponentField& row);

// The index of the row that holds `member`.
constexpr std::size_t rowOf(std::span<const ComponentField> rows, Value DesignData::*member) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].member == member)
            return i;
    return rows.size();
}

// The index of the first row of a section.
constexpr std::size_t sectionStart(std::span<const ComponentField> rows, Section section) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].section == section)
            return i;
    return rows.size();
}

// The set-up file lines (1-based) that hold the rows' members, in row order.
std::vector<std::size_t> setupLinesOf(std::span<const ComponentField> rows);

// ---- Evaporator ("Evaporator data")

inline constexpr auto kEvaporatorFields = std::to_array<ComponentField>({
    {.caption = "Dry-air cooling duty (kW)",
     .tooltip = "Must be positive",
     .member = &DesignData::EvapDuty,
     .required = Required::UnlessCatalogueResult},
    {.caption = "Air-on dry-bulb temp (degC)",
     .tooltip = "",
     .member = &DesignData::EvapAirOnT,
     .required = Required::No,
     .byDefault = defaultText("10")},
    {.caption = "Air-on relative humidity (%)",
     .tooltip = "",
     .member = &DesignData::EvapAirOnRH,
     .range = {10, 99, "50", "Evaporator air-on Relative humidity out of range: Default value set"},
     .byDefault = defaultText("50"),
     .catalogue = fixedCatalogueText("50")},
    {.caption = "Refrigerant saturation temp (degC)",
     .tooltip = "",
     .member = &DesignData::TeSatDesign,
     .required = Required::UnlessCatalogueResult,
     .byDefault = defaultText("-5")},
    {.caption = "Heat exchange Effectiveness (-)",
     .tooltip = "Range = 0.4 to 0.9",
     .member = &DesignData::EvapEff,
     .range = {0.1, 0.9, "0.9", "Evaporator effectiveness out of range: Default value set"},
     .byDefault = defaultText("0.7")},
    {.caption = "Degrees  of superheat (K)",
     .tooltip = "Range = 5 to 10 degC",
     .member = &DesignData::Superheat,
     .range = {5, 10, "8", "Evaporator superheat out of range: Default value set"},
     .byDefault = defaultText("5"),
     .catalogue = fromCatalogue(&DesignData::CatEvapSuperheat)},
    {.caption = "Refrigerant-side pressure loss (K)",
     .tooltip = "Range = 1 to 3 K",
     .member = &DesignData::EvapRefDP,
     .range = {1, 3, "2",
               "Evaporator refrigerant-side pressure loss out of range: Default value set"},
     .byDefault = defaultText("1"),
     .catalogue = fromCatalogue(&DesignData::CatEvapRefDP)},
    {.caption = "Air-side pressure loss (kPa)",
     .tooltip = "Range = 0.05 to 0.2 kPa",
     .member = &DesignData::EvapAirDP,
     .shownDecimals = 3,
     .range = {0.05, 0.2, "0.15",
               "Evaporator air-side pressure loss out of range: Default value set"},
     .byDefault = defaultText("0.15"),
     .catalogue = fromCatalogue(&DesignData::CatEvapAirDP, floored(3))},
    {.caption = "Air-on face velocity (m/s)",
     .tooltip = "Range =1 to 5 m/s",
     .member = &DesignData::EvapFaceVel,
     .range = {1, 5, "2", "Evaporator air-on face velocity out of range: Default value set"},
     .byDefault = defaultText("2"),
     .catalogue = fromCatalogue(&DesignData::CatEvapFaceVel, floored(2))},
    {.caption = "Max aerodynamic efficiency (%)",
     .tooltip = "Range = 20 to 80%",
     .member = &DesignData::EvapFanAeroEffMax,
     .section = Section::Fan,
     .scale = 100,
     .range = {20, 80, "60",
               "Evaporator fan aerodynamic efficiency out of range: Default value set"},
     .byDefault = defaultText("60"),
     .catalogue = fromCatalogue(&DesignData::CatEvapFanAeroEffMax, scaled(100))},
    {.caption = "% of max pressure rise (%)",
     .tooltip = "Range = 50 to 80%",
     .member = &DesignData::EvapFanPctPressure,
     .section = Section::Fan,
     .scale = 100,
     .range = {50, 80, "70",
               "Evaporator fan percent of max pressure rise out of range: Default value set"},
     .byDefault = defaultText("70"),
     .catalogue = fromCatalogue(&DesignData::CatEvapFanPctPressure, scaled(100))},
    {.caption = "% of max volume flow (%)",
     .tooltip = "Range = 20 to 50%",
     .member = &DesignData::EvapFanPctFlow,
     .section = Section::Fan,
     .scale = 100,
     .range = {20, 50, "30",
               "Evaporator fan percent of max volume flow out of range: Default value set"},
     .byDefault = defaultText("30"),
     .catalogue = fromCatalogue(&DesignData::CatEvapFanPctFlow, scaled(100))},
    {.caption = "% of max fan speed (%)",
     .tooltip = "Default setting =100%",
     .member = &DesignData::EvapFanPctSpeed,
     .section = Section::Fan,
     .scale = 100,
     .byDefault = defaultText("100"),
     .catalogue = fromCatalogue(&DesignData::CatEvapFanPctSpeed, scaled(100))},
    {.caption = "Motor load factor (-)",
     .tooltip = "Range = 1 to 3",
     .member = &DesignData::EvapFanMotorLF,
     .section = Section::Fan,
     .range = {1, 3, "1.5", "Evaporator fan motor load factor out of range: Default value set"},
     .byDefault = defaultText("1.25"),
     .catalogue = fromCatalogue(&DesignData::CatEvapFanMotorLF)},
    {.caption = "Max motor efficiency (%)",
     .tooltip = "Range = 30 to 95%",
     .member = &DesignData::EvapFanMotorEffMax,
     .section = Section::Fan,
     .scale = 100,
     .range = {30, 95, "50", "Evaporator fan motor max efficiency out of range: Default value set"},
     .byDefault = defaultText("50"),
     .catalogue = fromCatalogue(&DesignData::CatEvapFanMotorEffMax, scaled(100))},
    {.caption = "Height of evaporator face (m)",
     .tooltip = "",
     .member = &DesignData::EvapFaceHeight,
     .section = Section::Physical,
     .shownDecimals = 3,
     .byDefault = withCoilSize(0.522),
     .catalogue = fromCatalogue(&DesignData::CatEvapFaceHeight)},
    {.caption = "Depth of evaporator coil (m)",
     .tooltip = "",
     .member = &DesignData::EvapCoilDepth,
     .section = Section::Physical,
     .shownDecimals = 3,
     .byDefault = withCoilSize(0.174),
     .catalogue = fromCatalogue(&DesignData::CatEvapCoilDepth)},
    {.caption = "Fins per metre (fpm)",
     .tooltip = " 157 fpm to 315 fpm (4 to 8 fpi)",
     .member = &DesignData::EvapFinsPerM,
     .section = Section::Physical,
     .range = {150, 315, "236", "Evaporator coil fins per metre out of range: Default value set"},
     .byDefault = defaultText("157"),
     .catalogue = fromCatalogue(&DesignData::CatEvapFinsPerM)},
    {.caption = "Dry mass of evaporator (kg)",
     .tooltip = "",
     .member = &DesignData::EvapDryMass,
     .section = Section::Physical,
     .byDefault = withDuty(45),
     .catalogue = fromCatalogue(&DesignData::CatEvapDryMass, floored(1))},
    {.caption = "Dry volume of evaporator (litre)",
     .tooltip = "",
     .member = &DesignData::EvapDryVol,
     .section = Section::Physical,
     .scale = 1000,
     .byDefault = withDuty(10),
     .catalogue = fromCatalogue(&DesignData::CatEvapDryVol, truncated(10000, 10))},
});

// ---- Compressor (" Compressor data ")

inline constexpr auto kCompressorFields = std::to_array<ComponentField>({
    {.caption = "Design speed (rpm)",
     .tooltip = "See Help",
     .member = &DesignData::CompSpeedRpm,
     .byDefault = defaultText("1445"),
     .catalogue = fromCatalogue(&DesignData::CatCompSpeed)},
    {.caption = "Speed percentage",
     .tooltip = "Default = 100%",
     .member = &DesignData::CompSpeedPct,
     .scale = 100,
     .byDefault = defaultText("100"),
     .catalogue = fixedCatalogueText("100")},
    {.caption = "Clearance volume (%)",
     .tooltip = "Range = 0.01 to 0.1",
     .member = &DesignData::CompClearance,
     .scale = 100,
     .range = {1, 10, "4",
               "Compressor clearance volume percentage out of range: Default value set"},
     .byDefault = defaultText("4"),
     .catalogue = fromCatalogue(&DesignData::CatCompClearance, percentOneDecimal())},
    {.caption = "Polyropic efficiency (%)",
     .tooltip = "Range =50 to 90%",
     .member = &DesignData::CompPolyEff,
     .scale = 100,
     .range = {70, 90, "70", "Compressor polytropic efficiency out of range: Default value set"},
     .byDefault = defaultText("85"),
     .catalogue = fromCatalogue(&DesignData::CompPolyEff, percentOneDecimal())},
    {.caption = "Mechanical efficiency (%)",
     .tooltip = "Range =85 to 99%",
     .member = &DesignData::CompMechEff,
     .scale = 100,
     .range = {85, 99, "95", "Compressor mechanical efficiency out of range: Default value set"},
     .byDefault = defaultText("95"),
     .catalogue = fromCatalogue(&DesignData::CatCompMechEff, percentOneDecimal())},
    {.caption = "Maximum motor efficiency (%)",
     .tooltip = "Range = 50 to 95%",
     .member = &DesignData::CompMotorEffMax,
     .scale = 100,
     .range = {50, 95, "95", "Compressor motor maximum efficiency out of range: Default value set"},
     .byDefault = defaultText("95"),
     .catalogue = fromCatalogue(&DesignData::CatCompMotorEffMax, percentOneDecimal())},
    {.caption = "Max load factor of motor (-)",
     .tooltip = "Range = 1 to 3",
     .member = &DesignData::CompMotorLF,
     .range = {1, 3, "1.5", "Compressor motor load factor out of range: Default value set"},
     .byDefault = defaultText("1.6"),
     .catalogue = fromCatalogue(&DesignData::CatCompMotorLF, floored(2))},
    {.caption = "Heat absorbed by suction gas (%)",
     .tooltip = "Range =0 to 100%",
     .member = &DesignData::CompHeatToSuction,
     .scale = 100,
     .range = {0, 100, "90",
               "Percentage of heat from compressor motor to suction gas out of range: Default "
               "value set"},
     .byDefault = defaultText("90"),
     .catalogue = fromCatalogue(&DesignData::CompHeatToSuction, percentOneDecimal())},
});

// ---- Condenser ("Dry-air cooled condenser")

inline constexpr auto kCondenserFields = std::to_array<ComponentField>({
    {.caption = "Air-on temperature (degC)",
     .tooltip = "Range = outdoor ambient dry-buld temperature",
     .member = &DesignData::CondAirOnT,
     .byDefault = defaultText("25")},
    {.caption = "Air-on face velocity (m/s)",
     .tooltip = "Range = 1 to 5 m/s",
     .member = &DesignData::CondFaceVel,
     .required = Required::No,
     .range = {1, 3, "2", "Condenser air-on face velocity out of range: Default value set"},
     .byDefault = defaultText("3"),
     .catalogue = fromCatalogue(&DesignData::CatCondFaceVel, floored(2))},
    {.caption = "Refrigerant saturation temp (degC)",
     .tooltip = "Must be greater than Air-on temperature",
     .member = &DesignData::TcSatDesign,
     .required = Required::UnlessCatalogueResult,
     .byDefault = defaultText("40")},
    {.caption = "Heat exchange effectiveness (-)",
     .tooltip = "Range = 0.3 to 0.9",
     .member = &DesignData::CondEff,
     .range = {0.3, 0.9, "0.7", "Condenser effectiveness out of range: Default value set"},
     .byDefault = defaultText("0.7"),
     .catalogue = fromCatalogue(&DesignData::CatCondEff, floored(2))},
    {.caption = "Degrees of subcooling (degC)",
     .tooltip = "Range = 0 to 10 degC",
     .member = &DesignData::Subcool,
     .range = {0, 10, "5", "Condenser sub-cooling out of range: Default value set"},
     .byDefault = defaultText("5"),
     .catalogue = fromCatalogue(&DesignData::CatCondSubcool)},
    {.caption = "Air-side pressure loss (kPa)",
     .tooltip = "Range = 0.05 to 0.2 kPa",
     .member = &DesignData::CondAirDP,
     .range = {0.05, 0.2, "0.15",
               "Condenser air-side pressure loss out of range: Default value set"},
     .byDefault = defaultText("0.12"),
     .catalogue = fromCatalogue(&DesignData::CatCondAirDP, floored(3))},
    {.caption = "Refrigerant-side pressure loss (K)",
     .tooltip = "Range = 1 to 2 K",
     .member = &DesignData::CondRefDP,
     .range = {1, 2, "1",
               "Condenser refrigerant-side pressure loss out of range: Default value set"},
     .byDefault = defaultText("1"),
     .catalogue = fromCatalogue(&DesignData::CatCondRefDP)},
    {.caption = "Max aerodynamic efficiency (%)",
     .tooltip = "Range = 20 to 80%",
     .member = &DesignData::CondFanAeroEffMax,
     .section = Section::Fan,
     .scale = 100,
     .range = {20, 80, "60",
               "Aerodynamic efficiency of condenser fan out of range: Default value set"},
     .byDefault = defaultText("60"),
     .catalogue = fromCatalogue(&DesignData::CatCondFanAeroEffMax, scaled(100))},
    {.caption = "% of max pressure rise (%)",
     .tooltip = "Range =50 to 80%",
     .member = &DesignData::CondFanPctPressure,
     .section = Section::Fan,
     .scale = 100,
     .range = {50, 80, "70",
               "Condenser fan percentage of maximum pressure rise out of range: Default value "
               "set"},
     .byDefault = defaultText("70"),
     .catalogue = fromCatalogue(&DesignData::CatCondFanPctPressure, scaled(100))},
    {.caption = "% of max volume flow (%)",
     .tooltip = "Range = 20 to 50%",
     .member = &DesignData::CondFanPctFlow,
     .section = Section::Fan,
     .scale = 100,
     .range = {20, 50, "30",
               "Condenser fan percentage of maximum volume flow out of range: Default value "
               "set"},
     .byDefault = defaultText("30"),
     .catalogue = fromCatalogue(&DesignData::CatCondFanPctFlow, scaled(100))},
    {.caption = "Motor load factor (-)",
     .tooltip = "Range = 1 to 3",
     .member = &DesignData::CondFanMotorLF,
     .section = Section::Fan,
     .range = {1, 3, "1.5", "Condenser fan motor factor out of range: Default value set"},
     .byDefault = defaultText("1.25"),
     .catalogue = fromCatalogue(&DesignData::CatCondFanMotorLF)},
    {.caption = "Max motor efficiency (%)",
     .tooltip = "Range =30 to 95%",
     .member = &DesignData::CondFanMotorEffMax,
     .section = Section::Fan,
     .scale = 100,
     .range = {30, 95, "50",
               "Condenser fan motor maximum efficiency out of range: Default value set"},
     .byDefault = defaultText("50"),
     .catalogue = fromCatalogue(&DesignData::CatCondFanMotorEffMax, truncated(10000, 100))},
    {.caption = "Dry mass (kg)",
     .tooltip = "",
     .member = &DesignData::CondDryMass,
     .section = Section::Physical,
     .byDefault = withDuty(50),
     .catalogue = fromCatalogue(&DesignData::CatCondDryMass)},
    {.caption = "Dry volume (litre)",
     .tooltip = "",
     .member = &DesignData::CondDryVol,
     .section = Section::Physical,
     .scale = 1000,
     .byDefault = withDuty(30),
     .catalogue = fromCatalogue(&DesignData::CatCondDryVol, scaled(1000))},
});

// The fields that the screen's calculations and catalogues reach by name.
namespace field {
inline constexpr std::size_t EvapDuty = rowOf(kEvaporatorFields, &DesignData::EvapDuty);
inline constexpr std::size_t EvapAirOnT = rowOf(kEvaporatorFields, &DesignData::EvapAirOnT);
inline constexpr std::size_t TeSat = rowOf(kEvaporatorFields, &DesignData::TeSatDesign);
inline constexpr std::size_t EvapEff = rowOf(kEvaporatorFields, &DesignData::EvapEff);
inline constexpr std::size_t EvapFaceVel = rowOf(kEvaporatorFields, &DesignData::EvapFaceVel);
inline constexpr std::size_t EvapFanPctPressure =
    rowOf(kEvaporatorFields, &DesignData::EvapFanPctPressure);
inline constexpr std::size_t EvapFanPctFlow = rowOf(kEvaporatorFields, &DesignData::EvapFanPctFlow);
inline constexpr std::size_t CompSpeed = rowOf(kCompressorFields, &DesignData::CompSpeedRpm);
inline constexpr std::size_t CompSpeedPct = rowOf(kCompressorFields, &DesignData::CompSpeedPct);
inline constexpr std::size_t CondAirOnT = rowOf(kCondenserFields, &DesignData::CondAirOnT);
inline constexpr std::size_t TcSat = rowOf(kCondenserFields, &DesignData::TcSatDesign);
inline constexpr std::size_t CondFanPctPressure =
    rowOf(kCondenserFields, &DesignData::CondFanPctPressure);
inline constexpr std::size_t CondFanPctFlow = rowOf(kCondenserFields, &DesignData::CondFanPctFlow);
}  // namespace field

// ---- Refrigerant lines ("Line data"): one row per line, one column per value of a line. The
// fields are LineDatTxt(4 * line + column).

// What "Set data" does with a column's values: nothing, reset those below `low` to `reset`
// with `message`, or stop with `message` when one lies outside [low, high].
struct LineCheck {
    enum class Kind { None, ResetBelow, StopOutside };
    Kind kind = Kind::None;
    double low = 0;
    double high = 0;
    const char* reset = nullptr;
    const char* message = nullptr;
};

struct LineColumn {
    const char* caption;
    const char* tooltip;  // none for the length, whose tooltip is the line's own
    Value RefLine::*part;
    const char* defaultText;  // the Default data set's text; none where the line has its own
    LineCheck check{};
};

struct RefLineRow {
    const char* heading;
    RefLine DesignData::*line;
    const char* lengthTooltip;
    const char* defaultLength;
    // The Default data set's outside diameter (mm) at a duty (kW).
    double (*defaultDiameter)(double duty);
    // Where the design point keeps the inside diameter of the line, sized from its field.
    Value DesignPoint::*insideDiameter;
};

inline constexpr std::size_t kLineLength = 0;
inline constexpr std::size_t kLineDiameter = 1;

inline constexpr std::array<LineColumn, 4> kLineColumns{{
    {"Length (m)",
     nullptr,
     &RefLine::Len,
     nullptr,
     {LineCheck::Kind::ResetBelow, 0.5, 0, "0.5",
      "Pipeline length out of range: Default value set: Check data"}},
    {"Diameter (mm)",
     " Range 5 to 100 mm: Also see Help/Page 10",
     &RefLine::Dia,
     nullptr,
     {LineCheck::Kind::StopOutside, 5, 100, nullptr, "Pipeline diameter out of range: Check data"}},
    {"Bends (-)", " Range => 0", &RefLine::Bends, "4"},
    {"Insulation thickness (mm)",
     " Range  = 0 to 30 mm ",
     &RefLine::Ins,
     "5",
     {LineCheck::Kind::StopOutside, 0, 30, nullptr,
      "Pipeline insulation data out of range: Check data"}},
}};

// Suction, liquid and hot-gas line, in the order of their fields.
inline constexpr std::size_t kRefLineCount = 3;
extern const std::array<RefLineRow, kRefLineCount> kRefLines;

// The set-up file lines (1-based) that hold a column's value of each line, in line order.
std::vector<std::size_t> setupLinesOfLineColumn(std::size_t column);

// The index of a line value's field in LineDatTxt.
constexpr std::size_t lineField(std::size_t line, std::size_t column) {
    return kLineColumns.size() * line + column;
}

}  // namespace tarrow::screens::design_tables

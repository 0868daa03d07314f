/*
 * Maps refrigerant codes to and from stored numbers, names and screen captions through one
 * constant table. Rows are reached by position (code minus one), so the table must keep one row
 * per code, in code order. Name lookups and the name list walk it in that same order.
 */
#include "model/properties/refrigerant_id.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace tarrow {
namespace {

struct RefrigerantNames {
    RefrigerantId id;
    std::string_view name;
    std::string_view menuCaption;
    std::string_view choiceCaption;
};

// Row i holds code i + 1: R404A = 1 is row 0 and R507A = 18 is row 17. Reordering or inserting
// rows would shift every lookup by code.
constexpr std::array<RefrigerantNames, kRefrigerantCount> kNames{{
    {RefrigerantId::R404A, "R404A", "R404A", "Refrigerant = R404A"},
    {RefrigerantId::R407C, "R407C", "R407C", "Refrigerant = R407C"},
    {RefrigerantId::R600a, "R600a", "R600a", "Refrigerant = Isobutane"},
    {RefrigerantId::R717, "R717", "R717", "Refrigerant = Ammonia"},
    {RefrigerantId::R134a, "R134a", "R134a", "Refrigerant = R134a"},
    {RefrigerantId::R744, "R744", "R744", "Refrigerant = CO2"},
    {RefrigerantId::R22, "R22", "R22", "Refrigerant = R22"},
    {RefrigerantId::R290, "R290", "R290", "Refrigerant = Propane"},
    {RefrigerantId::R1270, "R1270", "R1270", "Refrigerant = Propylene"},
    {RefrigerantId::R32, "R32", "R32", "Refrigerant = R32"},
    {RefrigerantId::R1234yf, "R1234yf", "R1234yf", "Refrigerant = R1234yf"},
    {RefrigerantId::R1234zeE, "R1234ze(E)", "R1234ze(E)", "Refrigerant = R1234ze(E)"},
    {RefrigerantId::R448A, "R448A", "R448A", "Refrigerant = R448A"},
    {RefrigerantId::R449A, "R449A", "R449A", "Refrigerant = R449A"},
    {RefrigerantId::R452A, "R452A", "R452A", "Refrigerant = R452A"},
    {RefrigerantId::R454C, "R454C", "R454C", "Refrigerant = R454C"},
    {RefrigerantId::R513A, "R513A", "R513A", "Refrigerant = R513A"},
    {RefrigerantId::R507A, "R507A", "R507A", "Refrigerant = R507A"},
}};

const RefrigerantNames& namesOf(RefrigerantId id) {
    // There is no range check here, so the id must be a code from 1 to kRefrigerantCount, which is
    // what isUsableRefrigerant tests.
    return kNames[static_cast<std::size_t>(static_cast<int>(id) - 1)];
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // Casting to unsigned char keeps std::tolower defined for characters with the high
               // bit set.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

bool isUsableRefrigerant(RefrigerantId id) {
    const int n = static_cast<int>(id);
    return n >= 1 && n <= kRefrigerantCount;
}

std::optional<RefrigerantId> refrigerantFromNumber(double number) {
    // The negated form also refuses NaN, which fails both comparisons. For example, 4.0 gives
    // R717, while 4.5 and 19 give nothing.
    if (!(number >= 1 && number <= kRefrigerantCount) || number != std::floor(number))
        return std::nullopt;
    return static_cast<RefrigerantId>(static_cast<int>(number));
}

std::optional<RefrigerantId> refrigerantFromName(std::string_view name) {
    // Only the name column is compared, so "r404a" and "R1234ZE(E)" match, but a caption word such
    // as "Propane" does not.
    for (const auto& entry : kNames)
        if (equalIgnoringCase(entry.name, name))
            return entry.id;
    return std::nullopt;
}

std::string_view refrigerantName(RefrigerantId id) {
    return namesOf(id).name;
}

std::string_view refrigerantMenuCaption(RefrigerantId id) {
    return namesOf(id).menuCaption;
}

std::string_view refrigerantChoiceCaption(RefrigerantId id) {
    return namesOf(id).choiceCaption;
}

std::string refrigerantNameList() {
    std::string list;
    for (const auto& entry : kNames)
        list += (list.empty() ? "" : ", ") + std::string(entry.name);
    return list;
}

}  // namespace tarrow

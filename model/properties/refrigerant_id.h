#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarrow {

// The refrigerant selection. The numbers are stored in set-up files, so they never change.
enum class RefrigerantId : int {
    R404A = 1,
    R407C = 2,
    R600a = 3,  // isobutane
    R717 = 4,
    R134a = 5,
    R744 = 6,  // CO2, subcritical cycles only
    R22 = 7,
    R290 = 8,   // propane
    R1270 = 9,  // propylene
    R32 = 10,
    R1234yf = 11,
    R1234zeE = 12,  // R1234ze(E)
    // Blends of today's cold stores: R448A, R449A, R452A and R454C replace R404A, with a
    // temperature glide as R407C has; R513A replaces R134a; R507A is R404A's azeotropic twin.
    R448A = 13,
    R449A = 14,
    R452A = 15,
    R454C = 16,
    R513A = 17,  // azeotropic: a glide of hundredths of a kelvin
    R507A = 18,  // azeotropic
};

// The highest refrigerant code; every code from 1 up to it names a refrigerant.
inline constexpr int kRefrigerantCount = 18;

// True for the refrigerants that have coefficients and that the screens offer: every one.
bool isUsableRefrigerant(RefrigerantId id);

// The refrigerant for a stored number 1..kRefrigerantCount; nothing for any other number.
std::optional<RefrigerantId> refrigerantFromNumber(double number);

// The refrigerant for a name such as "R22", "r404a", "R134A" or "R1234ze(E)" (case does not
// matter).
std::optional<RefrigerantId> refrigerantFromName(std::string_view name);

// The usual name, "R404A", "R717", "R1234ze(E)", ...
std::string_view refrigerantName(RefrigerantId id);

// The caption of the refrigerant's menu entry: "R404A", "R407C", "R600a", ...
std::string_view refrigerantMenuCaption(RefrigerantId id);

// The names of every refrigerant in code order, joined by ", " (for messages).
std::string refrigerantNameList();

// The design screen's caption of the current choice: "Refrigerant = R404A", ...
std::string_view refrigerantChoiceCaption(RefrigerantId id);

}  // namespace tarrow

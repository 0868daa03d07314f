#pragma once

#include <optional>
#include <string_view>

namespace tarrow {

// The refrigerant selection. The numbers are stored in set-up files, so they never change.
// R600a and R744 are reserved: they have menu entries that stay hidden and no coefficients.
enum class RefrigerantId : int {
    R404A = 1,
    R407C = 2,
    R600a = 3,
    R717 = 4,
    R134a = 5,
    R744 = 6,
    R22 = 7,
};

// True for the refrigerants that have coefficients and that the screens offer.
bool isUsableRefrigerant(RefrigerantId id);

// The refrigerant for a stored number 1..7; nothing for any other number.
std::optional<RefrigerantId> refrigerantFromNumber(double number);

// The refrigerant for a name such as "R22", "r404a" or "R134A" (case does not matter).
std::optional<RefrigerantId> refrigerantFromName(std::string_view name);

// The usual name, "R404A", "R717", ...
std::string_view refrigerantName(RefrigerantId id);

// The caption of the refrigerant's menu entry: "R404A", "R407C", "R600a", ...
std::string_view refrigerantMenuCaption(RefrigerantId id);

// The design screen's caption of the current choice: "Refrigerant = R404A", ...
std::string_view refrigerantChoiceCaption(RefrigerantId id);

}  // namespace tarrow

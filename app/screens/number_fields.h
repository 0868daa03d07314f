#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/screens/controls.h"

namespace tarrow::screens {

// A number field the user types into, with its name as the user reads it and the range the
// program accepts in it.
struct NumberField {
    const TextBox* box;
    std::string name;
    double low;
    double high;
};

// Whether the whole text (spaces around it aside) is one finite decimal number.
bool isNumberText(std::string_view text);

// The refusal of the first field that holds something other than a number in its range, naming
// the field and the range: "End time (hour) must be a number from 0 to 23: Check data" (a field
// that takes any number: "... must be a number: Check data"). Empty fields are left to the
// screen's own check of missing data.
std::optional<std::string> refusalOfFields(std::span<const NumberField> fields);

}  // namespace tarrow::screens

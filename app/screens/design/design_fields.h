#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include "app/screens/controls.h"
#include "model/state/number_text.h"
#include "model/state/value.h"

// How the design screen moves values between its fields (screen units) and DesignData (stored
// units). An empty value shows as an empty field and an empty field gives an empty value.
namespace tarrow::screens::design_fields {

// The whole part as the screen shows it: the largest whole number not above x.
inline double intOf(double x) {
    return std::floor(x);
}

// A value as a field shows it: the user's text when typed, the number otherwise.
inline std::string shown(const Value& value) {
    return value.text();
}

// A stored value shown in screen units: times 100 for percentages, 1000 for litres.
inline std::string shownScaled(const Value& value, double factor) {
    return value.isEmpty() ? std::string() : formatNumber(value.number() * factor);
}

// A stored value shown rounded down to some decimals.
inline std::string shownFloor(const Value& value, int decimals) {
    return value.isEmpty() ? std::string() : formatNumber(floorTo(value.number(), decimals));
}

// A field as the user typed it.
inline Value typedFrom(const TextBox& field) {
    return Value::typed(field.text);
}
inline Value typedFrom(const Label& label) {
    return Value::typed(label.caption);
}

// A field in screen units taken into stored units: divided by 100 for percentages, 1000 for
// litres.
inline Value scaledFrom(const TextBox& field, double divisor) {
    return field.isEmpty() ? Value() : Value(field.value() / divisor);
}

inline double valueOf(const Label& label) {
    return leadingNumber(label.caption);
}

// The number of staged compressors that the stage-count label shows. A count loaded from a file
// can be any number; every count from 6 up shows all stage fields and every count below 2 none,
// so the count is held within 0 to 7 before it becomes a whole number.
inline int stageCountOf(const Label& label) {
    return static_cast<int>(std::clamp(valueOf(label), 0.0, 7.0));
}

}  // namespace tarrow::screens::design_fields

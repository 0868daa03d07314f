#pragma once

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
    if (value.isEmpty())
        return {};
    if (value.isTyped())
        return value.typedText();
    return formatNumber(value.number());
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

}  // namespace tarrow::screens::design_fields

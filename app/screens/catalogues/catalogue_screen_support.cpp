/*
 * Small helpers the catalogue screens share for showing numbers, clearing fields, and holding the
 * design screen's evaporator fields 0 and 3 while catalogues give their values.
 */
#include "app/screens/catalogues/catalogue_screen_support.h"

#include <cmath>

#include "model/state/number_text.h"

namespace tarrow::screens {

// An empty value shows as empty text; otherwise the number times scale is formatted.
std::string shownValue(const Value& value, double scale) {
    return value.isEmpty() ? std::string() : formatNumber(value.number() * scale);
}

std::string shownFloor(double number, int decimals) {
    return formatNumber(floorTo(number, decimals));
}

std::string shownPercent(double fraction) {
    // Rounds down to a tenth of a percent: 0.12345 gives floor(123.45) / 10 = 12.3.
    return formatNumber(std::floor(fraction * 1000) / 10);
}

void clearInputsAndOutputs(std::span<TextBox> inputs, std::span<Label> outputs) {
    for (TextBox& field : inputs)
        field.text.clear();
    for (Label& output : outputs)
        output.caption.clear();
}

void defaultIfZero(TextBox& field, std::string_view text) {
    // Only a field whose value is 0 is given the default text.
    if (field.value() == 0)
        field.text = text;
}

void markEvapFieldsAsResults(DesignScreenLink& design) {
    // Fields 0 and 3 are cleared and coloured as catalogue results; restoreEvapDuty and
    // restoreEvapTeSat put back the texts remembered for them and the input colour.
    for (std::size_t i : {0u, 3u}) {
        design.evaporatorField(i).text.clear();
        design.evaporatorField(i).back = CatalogueResultColour;
    }
}

void restoreEvapDuty(DesignScreenLink& design) {
    design.evaporatorField(0).text = design.RememberedEvapDuty;
    design.evaporatorField(0).back = DesignInputColour;
}

void restoreEvapTeSat(DesignScreenLink& design) {
    design.evaporatorField(3).text = design.RememberedTeSat;
    design.evaporatorField(3).back = DesignInputColour;
}

void rememberEvapFieldsIfNoCatalogue(DesignScreenLink& design, const DesignData& data) {
    // Nothing is remembered while any of CompCatSet, EvapCatSet or CondCatSet is 1, so the texts
    // kept are those from before a catalogue was set.
    if (data.CompCatSet == 1 || data.EvapCatSet == 1 || data.CondCatSet == 1)
        return;
    design.RememberedEvapDuty = design.evaporatorField(0).text;
    design.RememberedTeSat = design.evaporatorField(3).text;
}

}  // namespace tarrow::screens

#pragma once

#include <span>
#include <string>
#include <string_view>

#include "app/screens/catalogues/design_screen_link.h"
#include "model/state/design_data.h"

namespace tarrow::screens {

// The menu items that every catalogue screen has.
struct CatalogueMenus {
    MenuItem CloseMenu{"Close"};
    MenuItem DefaultData{"Default data"};
    MenuItem PreviousData{"Previous data"};
    MenuItem SetData{"Set data"};
    MenuItem ReDo{"ReDo"};
    MenuItem HelpMenu{"Help"};
};

// Every input and every result of a catalogue screen emptied.
void clearInputsAndOutputs(std::span<TextBox> inputs, std::span<Label> outputs);

// The message of every catalogue screen's "Set data" when a required field is empty.
inline constexpr std::string_view InsufficientCatalogueData = "Insufficient data: CHECK DATA";

// A stored catalogue value as a field shows it: empty when it was never given, else the
// number times the scale (100 for a fraction shown in percent, 1000 for m3 shown in litres).
std::string shownValue(const Value& value, double scale = 1);

// A number rounded down to the given decimals, as the catalogue screens show their results.
std::string shownFloor(double number, int decimals);

// A fraction shown as a percentage rounded down to one decimal: Int(x * 1000) / 10.
std::string shownPercent(double fraction);

// A field whose value is 0 (or that is empty) takes the text given.
void defaultIfZero(TextBox& field, std::string_view text);

// Every design field that a catalogue turns into a result (the duty and the evaporator
// saturation temperature) emptied and coloured green.
void markEvapFieldsAsResults(DesignScreenLink& design);

// The remembered duty or saturation temperature text put back in the normal colour.
void restoreEvapDuty(DesignScreenLink& design);
void restoreEvapTeSat(DesignScreenLink& design);

// Remembers the design's duty and saturation temperature texts while no catalogue is in use.
void rememberEvapFieldsIfNoCatalogue(DesignScreenLink& design, const DesignData& data);

}  // namespace tarrow::screens

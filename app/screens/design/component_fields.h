#pragma once

#include <span>

#include "app/screens/controls.h"
#include "app/screens/design/design_field_tables.h"
#include "app/screens/messages.h"

// Moving one group of the design screen's component fields (evaporator, compressor, condenser)
// between the screen and DesignData, row by row of its table.
namespace tarrow::screens::design_tables {

// Every field shows its member's value.
void fillFields(std::span<TextBox> fields, std::span<const ComponentField> rows,
                const DesignData& design);

// Every member takes its field: as typed, or divided by the row's scale.
void readFields(std::span<const TextBox> fields, std::span<const ComponentField> rows,
                DesignData& design);

// The Default data set's value in every field that has one, for a duty (kW).
void fillDefaults(std::span<TextBox> fields, std::span<const ComponentField> rows, double duty);

// The catalogue's value in every field that a catalogue fills; with `intoDesign` the members
// take the same values.
void copyCatalogue(std::span<TextBox> fields, std::span<const ComponentField> rows,
                   DesignData& design, bool intoDesign);

// Each field with a range that lies outside it is reset and its message shown, rows `first` up
// to (not including) `last`.
void applyRanges(std::span<TextBox> fields, std::span<const ComponentField> rows, std::size_t first,
                 std::size_t last, Messages& messages);

// Whether a field that must be given is empty.
bool anyRequiredMissing(std::span<const TextBox> fields, std::span<const ComponentField> rows);

}  // namespace tarrow::screens::design_tables

/*
 * Moves a design component's values between its row of text boxes and DesignData, guided by a
 * table of ComponentField rows in which row i describes field i. Every function indexes fields by
 * the row index, so the fields span must be at least as long as the rows it walks. fillFields and
 * readFields copy between the record and the screen. fillDefaults seeds fields from a duty, and
 * copyCatalogue puts catalogue ratings in. applyRanges and anyRequiredMissing serve the checks.
 */
#include "app/screens/design/component_fields.h"

#include <cmath>

#include "app/screens/catalogues/design_screen_link.h"
#include "app/screens/design/design_fields.h"

namespace tarrow::screens::design_tables {

void fillFields(std::span<TextBox> fields, std::span<const ComponentField> rows,
                const DesignData& design) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        fields[i].text = shownInField(design.*rows[i].member, rows[i]);
}

void readFields(std::span<const TextBox> fields, std::span<const ComponentField> rows,
                DesignData& design) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ComponentField& row = rows[i];
        // A scale of 1 takes the number as typed; any other scale reads the field through
        // scaledFrom with that scale.
        design.*row.member = row.scale == 1 ? design_fields::typedFrom(fields[i])
                                            : design_fields::scaledFrom(fields[i], row.scale);
    }
}

void fillDefaults(std::span<TextBox> fields, std::span<const ComponentField> rows, double duty) {
    const double scale = duty / kReferenceDuty;
    // A coil grows with the cube root of the duty in each direction.
    const double linear = std::cbrt(scale);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const DefaultValue& value = rows[i].byDefault;
        switch (value.kind) {
            case DefaultValue::Kind::None:
                break;
            case DefaultValue::Kind::Text:
                fields[i].text = value.text;
                break;
            case DefaultValue::Kind::WithDuty:
                fields[i].setNumber(value.base * scale);
                break;
            case DefaultValue::Kind::WithCoilSize:
                fields[i].setNumber(floorTo(value.base * linear, 3));
                break;
        }
    }
}

void copyCatalogue(std::span<TextBox> fields, std::span<const ComponentField> rows,
                   DesignData& design, bool intoDesign) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const CatalogueCopy& copy = rows[i].catalogue;
        if (!copy.copies())
            continue;
        // A fixed catalogue text goes in as written, and with intoDesign the record takes that
        // text's leading number.
        if (copy.text != nullptr) {
            fields[i].text = copy.text;
            if (intoDesign)
                design.*rows[i].member = fields[i].value();
            continue;
        }
        // The record copies the catalogue source only when intoDesign is set, but the field always
        // shows the source in the row's format.
        if (intoDesign)
            design.*rows[i].member = design.*copy.source;
        fields[i].text = shownAs(design.*copy.source, copy.format);
    }
}

void applyRanges(std::span<TextBox> fields, std::span<const ComponentField> rows, std::size_t first,
                 std::size_t last, Messages& messages) {
    // Checks the half-open span from first up to last; low and high themselves pass.
    for (std::size_t i = first; i < last; ++i) {
        const FieldRange& range = rows[i].range;
        if (!range.checked())
            continue;
        TextBox& field = fields[i];
        if (field.value() < range.low || field.value() > range.high) {
            // Checking goes on after a reset, so one call can show several messages.
            field.text = range.reset;
            messages.show(range.message);
        }
    }
}

bool anyRequiredMissing(std::span<const TextBox> fields, std::span<const ComponentField> rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Only empty fields can fail, and a row with any other Required value may stay empty.
        if (!fields[i].isEmpty())
            continue;
        if (rows[i].required == Required::Always)
            return true;
        // A field the catalogue has turned into a result of the calculation is empty and green.
        if (rows[i].required == Required::UnlessCatalogueResult &&
            fields[i].back != CatalogueResultColour)
            return true;
    }
    return false;
}

}  // namespace tarrow::screens::design_tables

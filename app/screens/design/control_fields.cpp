/*
 * The design screen's control-setting fields are captioned, read, shown, enabled and cleared by
 * walking the kControlFields rows. Each row names its field and caption label through member
 * pointers into DesignScreen, and its setting through a member pointer into ControlSettings. The
 * `use` argument is a mask of ControlUse bits, and a row takes part when any of its bits is in the
 * mask, so a field that serves both fan options is read by either.
 */
#include "app/screens/design/control_fields.h"

#include "app/screens/design/design_fields.h"

namespace tarrow::screens {

using namespace design_fields;
using namespace control_tables;

void DesignScreen::captionControlFields() {
    for (const ControlField& row : kControlFields) {
        if (row.label != nullptr)
            (this->*row.label).caption = row.caption;
        if (row.tooltip != nullptr)
            (this->*row.field).tooltip = row.tooltip;
        if (row.opening != nullptr)
            (this->*row.field).text = row.opening;
    }
}

void DesignScreen::readControlFields(unsigned use, bool normalise) {
    for (const ControlField& row : kControlFields) {
        if ((row.use & use) == 0)
            continue;
        TextBox& field = this->*row.field;
        if (normalise)
            field.setNumber(field.value());
        controls().*row.setting = typedFrom(field);
    }
}

void DesignScreen::showControlFields(unsigned use) {
    for (const ControlField& row : kControlFields)
        if ((row.use & use) != 0)
            (this->*row.field).text = shown(controls().*row.setting);
}

void DesignScreen::enableControlFields(unsigned use, bool enabled) {
    for (const ControlField& row : kControlFields) {
        if ((row.use & use) == 0)
            continue;
        (this->*row.field).enabled = enabled;
        if (row.label != nullptr)
            (this->*row.label).enabled = enabled;
    }
}

// Only rows whose every bit lies in the mask are cleared, so the heater and fan rows serving both
// defrost options keep their text.
void DesignScreen::clearControlFieldsServingOnly(unsigned use) {
    for (const ControlField& row : kControlFields)
        if ((row.use & use) != 0 && (row.use & ~use) == 0)
            (this->*row.field).text.clear();
}

}  // namespace tarrow::screens

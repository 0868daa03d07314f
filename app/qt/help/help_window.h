#pragma once

#include "app/qt/core/form_window.h"

namespace tarrow::qt {

// The help window: the pages of the help screen, one shown at a time in a scrolled area, the
// "Menu" of pages and "Close" on the menu bar, and each page's buttons below its text.
class HelpWindow : public FormWindow {
public:
    explicit HelpWindow(Host& host);
};

// The schematic of the modelled system, opened from the help's system page.
class SchematicWindow : public FormWindow {
public:
    explicit SchematicWindow(Host& host);
};

}  // namespace tarrow::qt

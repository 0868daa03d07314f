#pragma once

#include "app/qt/core/form_window.h"
#include "app/screens/controls.h"

class QGroupBox;

namespace tarrow::qt {

// The food product: the product and its loading, its shape and size, its composition and the
// temperature range of its property table. The heat and mass transfer variables and the
// schedule lie below the height the window opens at, as on the screen, and stay out of sight.
class FoodWindow : public FormWindow {
public:
    explicit FoodWindow(Host& host);

private:
    QGroupBox* buildProduct();
    QGroupBox* buildShape();
    QWidget* buildBelowFold();

    // The screen's tooltip timer at a pace a person can see: its 1 ms would refresh every
    // window a thousand times a second for a tooltip.
    screens::Timer tooltipTimer_;
};

}  // namespace tarrow::qt

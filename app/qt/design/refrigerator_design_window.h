#pragma once

#include "app/qt/core/form_window.h"

class QGroupBox;
class QPushButton;
class QTabWidget;

namespace tarrow::screens {
class RefrigeratorDesignFrm;
struct Button;
}  // namespace tarrow::screens

namespace tarrow::qt {

// The refrigeration plant design: the plant's components in the order the refrigerant meets
// them (evaporator and its valve, compressor, condenser, the lines between them and the items
// on them), the thermostat, fan, compressor and defrost controls on tabs, and the design-point
// results.
class RefrigeratorDesignWindow : public FormWindow {
public:
    explicit RefrigeratorDesignWindow(Host& host);

private:
    void buildMenus();
    QGroupBox* buildEvaporator();
    QGroupBox* buildValve();
    QGroupBox* buildCompressor();
    QGroupBox* buildCondenser();
    QGroupBox* buildLines();
    QGroupBox* buildLineItems();
    QGroupBox* buildResults();
    // The thermostat, fan, compressor and defrost controls, a tab each.
    QTabWidget* buildControls();
    QGroupBox* buildThermostat();
    QGroupBox* buildFanSpeed();
    QGroupBox* buildCompressorControl();
    QGroupBox* buildDefrost();

    // A push button bound to an option button of the screen, its caption broken into lines.
    QPushButton* optionButton(screens::Button& control, Binder::Command command);
    // A small arrow button.
    QPushButton* arrowButton(screens::Button& control, Binder::Command command);

    screens::RefrigeratorDesignFrm& design_;
};

}  // namespace tarrow::qt

#pragma once

#include "app/qt/core/form_window.h"

class QGroupBox;
class QPushButton;
class QTabWidget;

namespace tarrow::screens {
class DesignScreen;
struct Button;
}  // namespace tarrow::screens

namespace tarrow::qt {

// The refrigeration plant design, in columns: the evaporator; the compressor and the condenser;
// the lines with the items on them, the cut-outs and the expansion valve; the thermostat, fan,
// compressor and defrost controls on tabs above the design-point results.
class DesignWindow : public FormWindow {
public:
    explicit DesignWindow(Host& host);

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

    screens::DesignScreen& design_;
};

}  // namespace tarrow::qt

/*
 * Builds the Qt window for the food product screen. The constructor wires the menu items, the
 * close command and a slowed tooltip timer to the screen object, then fills a grid: product and
 * shape in column 0, composition and thermal properties in column 1, the heat and mass transfer
 * and schedule strip across row 1, and the status heading across row 2. Each widget is bound
 * through binder() to a control of the screen. The strip widget hides or shows itself on each
 * refresh to follow the screen's reducedHeight flag.
 */
#include "app/qt/food/food_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "app/qt/core/form_parts.h"
#include "app/qt/core/host.h"
#include "app/qt/core/symbols.h"
#include "app/screens/food/food_screen.h"

namespace tarrow::qt {
namespace {

// The floor for the tooltip timer's interval: the constructor takes the larger of this and the
// screen's own interval, so a screen value of 1 ms becomes 100 ms, while 250 ms would stay 250 ms.
constexpr int kTooltipIntervalMs = 100;

// An option of a one-of choice with its name, on `row` of `grid`.
void markRow(Binder& binder, QGridLayout* grid, int row, const screens::Button& button,
             const screens::Label& name, Binder::Command press) {
    // The button spans both grid columns (column 0, one row, two columns), so the option and its
    // name take the full width of the row.
    grid->addWidget(choiceButton(binder, button, name, std::move(press)), row, 0, 1, 2);
}

}  // namespace

FoodWindow::FoodWindow(Host& host) : FormWindow(host, host.screens().food().caption) {
    screens::FoodScreen& s = host.screens().food();
    addItem(nullptr, s.MenuSetData, [&s] { s.setData(); });
    addItem(nullptr, s.MenuClose, [&s] { s.close(); });
    addHelpItem(s.MenuHelp, [&s, &host] { s.help(host.screens().help()); });
    // Closing the window by its frame runs the same close as the Close menu item.
    setCloseCommand([&s] { s.close(); });
    tooltipTimer_.intervalMs = std::max(s.TooltipTimer.intervalMs, kTooltipIntervalMs);
    // The interval is set once above; each refresh copies only the screen's enabled flag into the
    // window's timer.
    binder().onRefresh([this, &s] { tooltipTimer_.enabled = s.TooltipTimer.enabled; });
    // The QTimer is parented to the window, so Qt deletes it with the window; each timeout calls
    // the screen's tick().
    binder().timer(new QTimer(this), tooltipTimer_, [&s] { s.tick(); });

    grid()->addLayout(topColumn({buildProduct(), buildShape()}), 0, 0);
    grid()->addLayout(topColumn({fieldGroup(binder(), new QGroupBox(tr("Composition")),
                                            {{&s.WaterLab, &s.WaterTxt},
                                             {&s.ProteinLab, &s.ProteinTxt},
                                             {&s.FatLab, &s.FatTxt},
                                             {&s.CarbLab, &s.CarbTxt},
                                             {&s.MineralLab, &s.MineralTxt}}),
                                 fieldGroup(binder(), new QGroupBox(tr("Thermal properties")),
                                            {{&s.BulkDensityLab, &s.BulkDensityTxt},
                                             {&s.FreezeLab, &s.FreezeTxt},
                                             {&s.TpropLowLab, &s.TpropLowTxt},
                                             {&s.TpropHighLab, &s.TpropHighTxt},
                                             {&s.TpropStepLab, &s.TpropStepTxt}})}),
                      0, 1);
    // Row 1 spans both columns, so the strip runs under both top columns.
    grid()->addWidget(buildBelowFold(), 1, 0, 1, 2);

    grid()->addWidget(headingLabel(binder(), s.StatusLab), 2, 0, 1, 2);
    // Called after the last row is placed, so the size it settles on takes in every group.
    settleSize();
}

QGroupBox* FoodWindow::buildProduct() {
    screens::FoodScreen& s = host().screens().food();
    auto* group = new QGroupBox(tr("Product loaded"));
    auto* grid = new QGridLayout(group);
    // The name is text, not a number: it takes the rest of its row.
    auto* name = new QLineEdit;
    grid->addWidget(captionLabel(binder(), s.ProductLab), 0, 0);
    grid->addWidget(name, 0, 1);
    binder().textBox(name, s.ProductTxt);
    inputRow(binder(), grid, 1, s.LoadTempLab, s.LoadTempTxt);
    inputRow(binder(), grid, 2, s.AirVelLab, s.AirVelTxt);
    // The note spans both columns under the air velocity row.
    grid->addWidget(paragraph(binder(), s.AirVelNote), 3, 0, 1, 2);
    return group;
}

QGroupBox* FoodWindow::buildShape() {
    screens::FoodScreen& s = host().screens().food();
    auto* group = new QGroupBox(tr("Shape and size"));
    auto* grid = new QGridLayout(group);
    // The screen takes the shape as a number: 1 for slab, 2 for cylinder and 3 for sphere, in the
    // order of rows 0 to 2.
    markRow(binder(), grid, 0, s.SlabCmd, s.SlabLab, [&s] { s.clickShape(1); });
    markRow(binder(), grid, 1, s.CylinderCmd, s.CylinderLab, [&s] { s.clickShape(2); });
    markRow(binder(), grid, 2, s.SphereCmd, s.SphereLab, [&s] { s.clickShape(3); });
    // The size field sits in its own nested grid on row 3, spanning both columns, so its label and
    // field columns are sized apart from the option rows above.
    auto* size = new QGridLayout;
    inputRow(binder(), size, 0, s.ThicknessLab, s.ThicknessTxt);
    grid->addLayout(size, 3, 0, 1, 2);
    // Column 1 takes the spare width of the group.
    grid->setColumnStretch(1, 1);
    return group;
}

QWidget* FoodWindow::buildBelowFold() {
    screens::FoodScreen& s = host().screens().food();
    auto* fold = new QWidget;
    auto* layout = new QHBoxLayout(fold);
    // Zero margins, so the strip adds no inset of its own around its two groups.
    layout->setContentsMargins(0, 0, 0, 0);

    QGroupBox* transfer = fieldGroup(binder(), headedGroup(binder(), s.HeatMassFrame),
                                     {{&s.MTCtopLab, &s.MTCtopTxt},
                                      {&s.MTCbottomLab, &s.MTCbottomTxt},
                                      {&s.WACtopLab, &s.WACtopTxt},
                                      {&s.WACbottomLab, &s.WACbottomTxt}});
    QGridLayout* grid = gridOf(transfer);
    auto* structure = new QGridLayout;
    markRow(binder(), structure, 0, s.HomogeneousCmd, s.HomogeneousLab, [] {});
    markRow(binder(), structure, 1, s.BulkCmd, s.BulkLab, [] {});
    // rowCount() is the first row past the ones fieldGroup filled, so the structure options land
    // below the transfer fields, spanning both columns.
    grid->addLayout(structure, grid->rowCount(), 0, 1, 2);
    layout->addWidget(transfer);

    auto* schedule = new QGroupBox;
    auto* scheduleGrid = new QGridLayout(schedule);
    scheduleGrid->addWidget(captionLabel(binder(), s.ScheduleLab), 0, 0);
    scheduleGrid->addWidget(captionLabel(binder(), s.ScheduleNumberLab), 0, 1);
    int column = 0;
    for (const screens::Button* step : {&s.PreviousSchedule, &s.NextSchedule})
        scheduleGrid->addWidget(pushButton(binder(), *step, [] {}), 1, column++);
    // AlignTop keeps the schedule box at its own height at the top of the strip, rather than
    // stretched to the height of the transfer group.
    layout->addWidget(schedule, 0, Qt::AlignTop);

    binder().onRefresh([fold, &s] {
        // setHidden runs only when the widget's state differs from the screen's flag.
        if (fold->isHidden() != s.reducedHeight)
            fold->setHidden(s.reducedHeight);
    });
    return fold;
}

}  // namespace tarrow::qt

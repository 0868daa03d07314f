/*
 * Builds the cold store design form out of the ColdStoreScreen's controls, arranged as three
 * top-aligned columns in the form's grid. Each widget is made through binder() from one screen
 * control, and clicks, refreshes and timer ticks are passed back to the screen through lambdas
 * that hold a reference to it. The constructor adds the menus and timer, builds the columns left
 * to right, and calls settleSize only once every column is in the grid. The picture is kept in
 * picture_ so the refresh lambda and picture() can reach it after construction.
 */
#include "app/qt/cold_store/cold_store_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

#include "app/qt/cold_store/store_picture.h"
#include "app/qt/core/caption_forms.h"
#include "app/qt/core/form_parts.h"
#include "app/qt/core/host.h"
#include "app/screens/cold_store/cold_store_screen.h"

namespace tarrow::qt {

ColdStoreWindow::ColdStoreWindow(Host& host)
    : FormWindow(host, host.screens().coldStore().caption) {
    screens::ColdStoreScreen& s = host.screens().coldStore();
    // The help entry asks the screen to open its help through the host's help screen.
    addDataMenus(s, [&s, &host] { s.help(host.screens().help()); });
    // The QTimer is parented to the window, so Qt deletes it with the window; the screen's tick
    // runs as its action.
    binder().timer(new QTimer(this), s.RefreshTimer, [&s] { s.tick(); });

    // First column: the picture with its dimension fields, above the surface temperatures.
    grid()->addLayout(topColumn({buildPicture(), buildTemperatures()}), 0, 0);
    // Second column: the construction fields, above the continuous heat gain fields.
    grid()->addLayout(topColumn({fieldGroup(binder(), headedGroup(binder(), s.ConstructionHeading),
                                            {{&s.WallTypeLab, &s.WallTypeTxt},
                                             {&s.CeilingTypeLab, &s.CeilingTypeTxt},
                                             {&s.RackingTypeLab, &s.RackingTypeTxt},
                                             {&s.RackingAreaLab, &s.RackingAreaTxt},
                                             {&s.UCeilingLab, &s.UCeilingTxt},
                                             {&s.UWallLab, &s.UWallTxt},
                                             {&s.UFloorLab, &s.UFloorTxt},
                                             {&s.FloorThicknessLab, &s.FloorThicknessTxt}}),
                                 fieldGroup(binder(), headedGroup(binder(), s.ContinuousHeading),
                                            {{&s.OverPressureLab, &s.OverPressureTxt},
                                             {&s.PeopleLab, &s.PeopleInStoreTxt},
                                             {&s.LightingLab, &s.LightingLoadTxt},
                                             {&s.FanLab, &s.FanLoadTxt},
                                             {&s.UnderfloorLab, &s.UnderfloorLoadTxt},
                                             {&s.OtherLab, &s.OtherLoadTxt}})}),
                      0, 1);
    // Third column: the loading fields, above the computed design heat gains.
    grid()->addLayout(topColumn({fieldGroup(binder(), headedGroup(binder(), s.LoadingHeading),
                                            {{&s.AddLightingLab, &s.AddLightingLoadTxt},
                                             {&s.AddOtherLab, &s.AddOtherLoadTxt},
                                             {&s.AddPeopleLab, &s.AddPeopleTxt},
                                             {&s.DoorFlowLab, &s.DoorFlowFactorTxt},
                                             {&s.DoorEffectLab, &s.DoorEffectivenessTxt}}),
                                 buildResults()}),
                      0, 2);
    settleSize();
}

QWidget* ColdStoreWindow::buildPicture() {
    screens::ColdStoreScreen& s = host().screens().coldStore();
    // Each dimension field is made by binder() like any other field, then handed to the picture,
    // which parents and positions it.
    picture_ = new StorePicture;
    // The picture sizes and places the dimension fields itself.
    const auto dimension = [this](screens::TextBox& control) {
        return inputBox(binder(), control);
    };
    picture_->placeStoreWidth(dimension(s.StoreWidthTxt));
    picture_->placeStoreLength(dimension(s.StoreLengthTxt));
    picture_->placeStoreHeight(dimension(s.StoreHeightTxt));
    picture_->placeDoorWidth(dimension(s.DoorWidthTxt));
    picture_->placeDoorHeight(dimension(s.DoorHeightTxt));
    // On each refresh the picture shows the open door when the screen's OpenDoorPicture is
    // visible; showSecondPicture repaints only when that changes.
    binder().onRefresh([this, &s] { picture_->showSecondPicture(s.OpenDoorPicture.visible); });
    return picture_;
}

QGroupBox* ColdStoreWindow::buildTemperatures() {
    screens::ColdStoreScreen& s = host().screens().coldStore();
    QGroupBox* group = headedGroup(binder(), s.TemperatureHeading);
    auto* grid = new QGridLayout(group);
    grid->addWidget(headingLabel(binder(), s.MaxHeading, foldedSpaces), 0, 1, Qt::AlignCenter);
    grid->addWidget(headingLabel(binder(), s.MinHeading, foldedSpaces), 0, 2, Qt::AlignCenter);
    const std::pair<const screens::Label*, StoreSurfaceIndex> surfaces[] = {
        {&s.WallALab, kWallA},
        {&s.WallBLab, kWallB},
        {&s.WallCLab, kWallC},
        {&s.WallDLab, kWallD},
        {&s.CeilingLab, kCeiling}};
    // Row 0 holds the Max and Min headings, so the surfaces start at row 1.
    int row = 1;
    // Each surface gets a row: the caption and maximum field from inputRow, the minimum field in
    // column 2 and the mode button in column 3, whose click passes the surface to the screen.
    for (auto [caption, surface] : surfaces) {
        inputRow(binder(), grid, row, *caption, s.maxField(surface));
        QLineEdit* min = inputBox(binder(), s.minField(surface));
        keepPlaceWhenHidden(min);
        grid->addWidget(min, row, 2);
        QPushButton* mode =
            pushButton(binder(), s.modeButton(surface), [&s, surface] { s.clickMode(surface); });
        // The button is made wide enough for "track OAT" plus 24 pixels, whatever text it shows at
        // the moment.
        mode->setMinimumWidth(mode->fontMetrics().horizontalAdvance(QStringLiteral("track OAT")) +
                              24);
        grid->addWidget(mode, row++, 3);
    }
    inputRow(binder(), grid, row++, s.DesignTempLab, s.TstoreDesignTxt);
    inputRow(binder(), grid, row++, s.GroundTempLab, s.TgroundTxt);
    return group;
}

QGroupBox* ColdStoreWindow::buildResults() {
    screens::ColdStoreScreen& s = host().screens().coldStore();
    using Store = screens::ColdStoreScreen;
    auto* group = new QGroupBox(tr("Design heat gains"));
    auto* grid = new QGridLayout(group);
    int row = 0;
    // row runs ahead of i by one for each heading or gap inserted: a heading spanning both columns
    // before the infiltration and internal loading rows, an 8 pixel gap before the heat capacity
    // row.
    for (std::size_t i = 0; i < Store::kResultRows; ++i) {
        if (i == Store::kInfiltration)
            grid->addWidget(headingLabel(binder(), s.ContinuousGainsHeading, foldedSpaces), row++,
                            0, 1, 2);
        else if (i == Store::kInternalLoading)
            grid->addWidget(headingLabel(binder(), s.IntermittentGainsHeading, foldedSpaces), row++,
                            0, 1, 2);
        else if (i == Store::kHeatCapacity)
            grid->setRowMinimumHeight(row++, 8);
        grid->addWidget(captionLabel(binder(), s.ResultCaption[i]), row, 0);
        QLabel* value = captionLabel(binder(), s.ResultValue[i]);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Values are right-aligned in a column at least as wide as "0000.000".
        value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("0000.000")));
        grid->addWidget(value, row++, 1);
    }
    return group;
}

}  // namespace tarrow::qt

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
    addDataMenus(s, [&s, &host] { s.help(host.screens().help()); });
    binder().timer(new QTimer(this), s.Timer1, [&s] { s.tick(); });

    grid()->addLayout(topColumn({buildPicture(), buildTemperatures()}), 0, 0);
    grid()->addLayout(topColumn({fieldGroup(binder(), headedGroup(binder(), s.ConstructionHeading),
                                            {{&s.WallTypeLab, &s.Text12},
                                             {&s.CeilingTypeLab, &s.Text13},
                                             {&s.RackingTypeLab, &s.Text16},
                                             {&s.RackingAreaLab, &s.Text23},
                                             {&s.UCeilingLab, &s.Text7},
                                             {&s.UWallLab, &s.Text8},
                                             {&s.UFloorLab, &s.Text9},
                                             {&s.FloorThicknessLab, &s.Text11}}),
                                 fieldGroup(binder(), headedGroup(binder(), s.ContinuousHeading),
                                            {{&s.OverPressureLab, &s.Text6},
                                             {&s.PeopleLab, &s.Text15},
                                             {&s.LightingLab, &s.Text24},
                                             {&s.FanLab, &s.Text26},
                                             {&s.UnderfloorLab, &s.Text25},
                                             {&s.OtherLab, &s.Text14}})}),
                      0, 1);
    grid()->addLayout(topColumn({fieldGroup(binder(), headedGroup(binder(), s.LoadingHeading),
                                            {{&s.AddLightingLab, &s.Text27},
                                             {&s.AddOtherLab, &s.Text29},
                                             {&s.AddPeopleLab, &s.Text28},
                                             {&s.DoorFlowLab, &s.Text30},
                                             {&s.DoorEffectLab, &s.Text36}}),
                                 buildResults()}),
                      0, 2);
    fixSize();
}

QWidget* ColdStoreWindow::buildPicture() {
    screens::ColdStoreScreen& s = host().screens().coldStore();
    picture_ = new StorePicture;
    // The picture sizes and places the dimension fields itself.
    const auto dimension = [this](screens::TextBox& control) {
        return inputBox(binder(), control);
    };
    picture_->placeStoreWidth(dimension(s.Text1));
    picture_->placeStoreLength(dimension(s.Text4));
    picture_->placeStoreHeight(dimension(s.Text3));
    picture_->placeDoorWidth(dimension(s.Text2));
    picture_->placeDoorHeight(dimension(s.Text5));
    binder().onRefresh([this, &s] { picture_->showSecondPicture(s.StorePicture2.visible); });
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
    int row = 1;
    for (auto [caption, surface] : surfaces) {
        inputRow(binder(), grid, row, *caption, s.maxField(surface));
        QLineEdit* min = inputBox(binder(), s.minField(surface));
        keepPlaceWhenHidden(min);
        grid->addWidget(min, row, 2);
        QPushButton* mode =
            pushButton(binder(), s.modeButton(surface), [&s, surface] { s.clickMode(surface); });
        mode->setMinimumWidth(mode->fontMetrics().horizontalAdvance(QStringLiteral("track OAT")) +
                              24);
        grid->addWidget(mode, row++, 3);
    }
    inputRow(binder(), grid, row++, s.DesignTempLab, s.Text10);
    inputRow(binder(), grid, row++, s.GroundTempLab, s.Text22);
    return group;
}

QGroupBox* ColdStoreWindow::buildResults() {
    screens::ColdStoreScreen& s = host().screens().coldStore();
    using Store = screens::ColdStoreScreen;
    auto* group = new QGroupBox(tr("Design heat gains"));
    auto* grid = new QGridLayout(group);
    int row = 0;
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
        value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("0000.000")));
        grid->addWidget(value, row++, 1);
    }
    return group;
}

}  // namespace tarrow::qt

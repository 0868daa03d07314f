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
#include "app/qt/core/form_parts.h"
#include "app/qt/core/host.h"
#include "app/screens/cold_store/cold_store_frm.h"

namespace tarrow::qt {
namespace {

using screens::ScreenId;
QLabel* boldLabel(Binder& binder, const screens::Label& caption) {
    QLabel* label = captionLabel(binder, caption);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

}  // namespace

ColdStoreWindow::ColdStoreWindow(Host& host)
    : FormWindow(host, host.screens().coldStore().caption) {
    screens::ColdStoreFrm& s = host.screens().coldStore();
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
    screens::ColdStoreFrm& s = host().screens().coldStore();
    picture_ = new StorePicture;
    const auto dimension = [this](screens::TextBox& control) {
        auto* field = new QLineEdit;
        binder().textBox(field, control);
        return field;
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
    screens::ColdStoreFrm& s = host().screens().coldStore();
    QGroupBox* group = headedGroup(binder(), s.TemperatureHeading);
    auto* grid = new QGridLayout(group);
    grid->addWidget(boldLabel(binder(), s.MaxHeading), 0, 1, Qt::AlignCenter);
    grid->addWidget(boldLabel(binder(), s.MinHeading), 0, 2, Qt::AlignCenter);
    const std::pair<const screens::Label*, StoreSurfaceIndex> surfaces[] = {
        {&s.WallALab, kWallA},
        {&s.WallBLab, kWallB},
        {&s.WallCLab, kWallC},
        {&s.WallDLab, kWallD},
        {&s.CeilingLab, kCeiling}};
    int row = 1;
    for (auto [caption, surface] : surfaces) {
        inputRow(binder(), grid, row, *caption, s.maxField(surface));
        QLineEdit* min = numberField();
        keepPlaceWhenHidden(min);
        binder().textBox(min, s.minField(surface));
        grid->addWidget(min, row, 2);
        auto* mode = new QPushButton;
        mode->setMinimumWidth(mode->fontMetrics().horizontalAdvance(QStringLiteral("track OAT")) +
                              24);
        binder().button(mode, s.modeButton(surface), [&s, surface] { s.clickMode(surface); });
        grid->addWidget(mode, row++, 3);
    }
    inputRow(binder(), grid, row++, s.DesignTempLab, s.Text10);
    inputRow(binder(), grid, row++, s.GroundTempLab, s.Text22);
    return group;
}

QGroupBox* ColdStoreWindow::buildResults() {
    screens::ColdStoreFrm& s = host().screens().coldStore();
    using Frm = screens::ColdStoreFrm;
    auto* group = new QGroupBox(tr("Design heat gains"));
    auto* grid = new QGridLayout(group);
    int row = 0;
    for (std::size_t i = 0; i < Frm::kResultRows; ++i) {
        if (i == Frm::kInfiltration)
            grid->addWidget(boldLabel(binder(), s.ContinuousGainsHeading), row++, 0, 1, 2);
        else if (i == Frm::kInternalLoading)
            grid->addWidget(boldLabel(binder(), s.IntermittentGainsHeading), row++, 0, 1, 2);
        else if (i == Frm::kHeatCapacity)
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

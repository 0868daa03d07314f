#pragma once

#include <QGridLayout>
#include <QGroupBox>
#include <QString>

namespace tarrow::qt {

// A titled group of controls laid out on a grid with tight rows.
inline QGroupBox* groupBox(const QString& title) {
    auto* box = new QGroupBox(title);
    auto* grid = new QGridLayout(box);
    grid->setVerticalSpacing(2);
    return box;
}

// The grid of a group made by groupBox().
inline QGridLayout* gridOf(QGroupBox* box) {
    return static_cast<QGridLayout*>(box->layout());
}

}  // namespace tarrow::qt

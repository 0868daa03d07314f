#include "app/qt/core/form_parts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/qt/core/binder.h"
#include "app/qt/core/symbols.h"

namespace tarrow::qt {

QGroupBox* groupBox(const QString& title) {
    auto* box = new QGroupBox(title);
    auto* grid = new QGridLayout(box);
    grid->setVerticalSpacing(2);
    return box;
}

QGridLayout* gridOf(QGroupBox* box) {
    return static_cast<QGridLayout*>(box->layout());
}

namespace {

// Makes a group's title and visibility follow a heading label.
QGroupBox* followHeading(Binder& binder, QGroupBox* group, const screens::Label& heading) {
    binder.onRefresh([group, &heading] {
        const QString title = foldedSpaces(heading.caption);
        if (group->title() != title)
            group->setTitle(title);
        if (group->isHidden() == heading.visible)
            group->setHidden(!heading.visible);
    });
    return group;
}

}  // namespace

QGroupBox* headedGroup(Binder& binder, const screens::Label& heading) {
    return followHeading(binder, new QGroupBox, heading);
}

QGroupBox* headedGridGroup(Binder& binder, const screens::Label& heading) {
    return followHeading(binder, groupBox(QString()), heading);
}

QLabel* captionLabel(Binder& binder, const screens::Label& caption) {
    auto* label = new QLabel;
    binder.label(label, caption, foldedSpaces);
    return label;
}

QLineEdit* inputRow(Binder& binder, QGridLayout* grid, int row, const screens::Label& caption,
                    screens::TextBox& field, int column) {
    QLabel* label = captionLabel(binder, caption);
    QLineEdit* edit = numberField();
    label->setBuddy(edit);
    grid->addWidget(label, row, column);
    grid->addWidget(edit, row, column + 1);
    binder.textBox(edit, field);
    return edit;
}

QGroupBox* fieldGroup(Binder& binder, QGroupBox* group, std::initializer_list<FieldRow> rows) {
    auto* grid = new QGridLayout(group);
    int row = 0;
    for (const auto& [caption, field] : rows)
        inputRow(binder, grid, row++, *caption, *field);
    return group;
}

QVBoxLayout* topColumn(std::initializer_list<QWidget*> widgets) {
    auto* column = new QVBoxLayout;
    for (QWidget* widget : widgets)
        column->addWidget(widget);
    column->addStretch();
    return column;
}

QLineEdit* numberBox(int widthPx) {
    auto* field = new QLineEdit;
    field->setFixedWidth(widthPx);
    return field;
}

QLabel* resultBox(int widthPx) {
    auto* box = new QLabel;
    box->setFrameShape(QFrame::Panel);
    box->setFrameShadow(QFrame::Sunken);
    box->setMinimumWidth(widthPx);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return box;
}

QLineEdit* numberField() {
    auto* edit = new QLineEdit;
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("000000000")));
    return edit;
}

void keepPlaceWhenHidden(QWidget* widget) {
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

QString foldedSpaces(const std::string& caption) {
    return toQ(caption).simplified();
}

}  // namespace tarrow::qt

/*
 * Builds the widgets a window is made of and binds each one to its control record through the
 * Binder. The small makers (lineBox, textLabel, pushButton) are composed into larger ones such as
 * inputRow and fieldGroup. Groups that follow a heading do so through a refresh pull, so title and
 * visibility update with every refresh. Each new widget has no parent until the caller adds it to
 * a layout.
 */
#include "app/qt/core/form_parts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/qt/core/caption_forms.h"

namespace tarrow::qt {
namespace {

// Makes a group's title and visibility follow a heading label.
QGroupBox* followHeading(Binder& binder, QGroupBox* group, const screens::Label& heading) {
    // Registered as a refresh pull, so the title follows the heading on every refresh, its runs of
    // spaces folded because a group title shows one line.
    binder.onRefresh([group, &heading] {
        const QString title = foldedSpaces(heading.caption);
        if (group->title() != title)
            group->setTitle(title);
        if (group->isHidden() == heading.visible)
            group->setHidden(!heading.visible);
    });
    return group;
}

// A one-line box of the width asked for, or wide enough for a number of nine characters.
QLineEdit* lineBox(std::optional<int> widthPx) {
    // The default width is measured in the box's own font, so it follows the font the box shows.
    auto* box = new QLineEdit;
    box->setFixedWidth(
        widthPx.value_or(box->fontMetrics().horizontalAdvance(QStringLiteral("000000000"))));
    return box;
}

}  // namespace

// --- Groups and columns

QGroupBox* groupBox(const QString& title) {
    auto* box = new QGroupBox(title);
    // The grid is parented to the box and so becomes its layout, which gridOf() later reads back.
    auto* grid = new QGridLayout(box);
    grid->setVerticalSpacing(2);
    return box;
}

QGridLayout* gridOf(QGroupBox* box) {
    // Requires a box whose layout is a QGridLayout, as groupBox() installs.
    return static_cast<QGridLayout*>(box->layout());
}

QGroupBox* headedGroup(Binder& binder, const screens::Label& heading) {
    return followHeading(binder, new QGroupBox, heading);
}

QGroupBox* headedGridGroup(Binder& binder, const screens::Label& heading) {
    return followHeading(binder, groupBox(QString()), heading);
}

QGroupBox* fieldGroup(Binder& binder, QGroupBox* group, std::initializer_list<FieldRow> rows) {
    // The group must not have a layout yet (a bare box such as headedGroup() gives), since Qt will
    // not install a second one.
    auto* grid = new QGridLayout(group);
    int row = 0;
    // Rows are numbered 0, 1, 2 in list order.
    for (const auto& [caption, field] : rows)
        inputRow(binder, grid, row++, *caption, *field);
    return group;
}

QVBoxLayout* topColumn(std::initializer_list<QWidget*> widgets) {
    auto* column = new QVBoxLayout;
    for (QWidget* widget : widgets)
        column->addWidget(widget);
    // The stretch after the widgets takes the spare height, keeping them at the top.
    column->addStretch();
    return column;
}

void keepPlaceWhenHidden(QWidget* widget) {
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

// --- Labels

QLabel* textLabel(Binder& binder, const screens::Label& text, Binder::Caption shown) {
    auto* label = new QLabel;
    binder.label(label, text, std::move(shown));
    return label;
}

QLabel* captionLabel(Binder& binder, const screens::Label& caption) {
    // Folding keeps a caption written across two lines on one line beside its field.
    return textLabel(binder, caption, foldedSpaces);
}

QLabel* headingLabel(Binder& binder, const screens::Label& heading, Binder::Caption shown) {
    return bold(textLabel(binder, heading, std::move(shown)));
}

QLabel* paragraph(std::optional<int> widthPx) {
    auto* label = new QLabel;
    label->setWordWrap(true);
    // Without a width, the layout decides how wide the label is and where it wraps.
    if (widthPx)
        label->setFixedWidth(*widthPx);
    return label;
}

QLabel* paragraph(Binder& binder, const screens::Label& text, std::optional<int> widthPx) {
    QLabel* label = paragraph(widthPx);
    binder.label(label, text);
    return label;
}

QLabel* resultBox(Binder& binder, const screens::Label& result, int widthPx) {
    auto* box = new QLabel;
    box->setFrameShape(QFrame::Panel);
    box->setFrameShadow(QFrame::Sunken);
    box->setMinimumWidth(widthPx);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    binder.label(box, result);
    return box;
}

QLabel* bold(QLabel* label, double scale) {
    QFont font = label->font();
    font.setBold(true);
    // Scale 1 leaves the size as it is; 1.5 on a 10 pt font gives 15 pt.
    if (scale != 1)
        font.setPointSizeF(font.pointSizeF() * scale);
    label->setFont(font);
    return label;
}

QLabel* selectable(QLabel* label) {
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// --- Fields

QLineEdit* inputBox(Binder& binder, screens::TextBox& field, std::optional<int> widthPx) {
    QLineEdit* box = lineBox(widthPx);
    binder.textBox(box, field);
    return box;
}

QLineEdit* outputBox(Binder& binder, const screens::TextBox& field, std::optional<int> widthPx) {
    QLineEdit* box = lineBox(widthPx);
    binder.output(box, field);
    return box;
}

// --- Buttons

QPushButton* pushButton(Binder& binder, const screens::Button& control, Binder::Command command,
                        Binder::Caption shown) {
    auto* button = new QPushButton;
    binder.button(button, control, std::move(command), std::move(shown));
    return button;
}

QPushButton* smallButton(Binder& binder, const screens::Button& control, Binder::Command command,
                         Binder::Caption shown, QSize size) {
    QPushButton* button = pushButton(binder, control, std::move(command), std::move(shown));
    button->setFixedSize(size);
    return button;
}

QRadioButton* choiceButton(Binder& binder, const screens::Button& control,
                           const screens::Label& name, Binder::Command command) {
    auto* button = new QRadioButton;
    // The binder keeps the address of name, so the label must outlive it.
    binder.choice(button, control, std::move(command), &name);
    return button;
}

QRadioButton* choiceButton(Binder& binder, const screens::Button& control, const QString& text,
                           Binder::Command command) {
    auto* button = new QRadioButton(text);
    // Without a name the binder never sets the text, so this window text stays.
    binder.choice(button, control, std::move(command));
    return button;
}

QIcon colourSwatch(const QColor& colour) {
    QPixmap square(14, 14);
    square.fill(colour);
    QPainter painter(&square);
    painter.setPen(QColor(90, 90, 90));
    // Drawn to 13 because a one-pixel pen covers width plus one pixel, keeping the frame inside
    // the 14 by 14 square.
    painter.drawRect(0, 0, 13, 13);
    return QIcon(square);
}

// --- Rows

QLineEdit* inputRow(Binder& binder, QGridLayout* grid, int row, const screens::Label& caption,
                    screens::TextBox& field, int column) {
    QLabel* label = captionLabel(binder, caption);
    QLineEdit* box = inputBox(binder, field);
    // As buddy, the field takes focus when the label's access key is pressed.
    label->setBuddy(box);
    grid->addWidget(label, row, column);
    grid->addWidget(box, row, column + 1);
    return box;
}

QLabel* resultRow(Binder& binder, QGridLayout* grid, int row, const screens::Label& caption,
                  const screens::Label& result, int widthPx) {
    QLabel* label = textLabel(binder, caption);
    QLabel* box = resultBox(binder, result, widthPx);
    label->setBuddy(box);
    grid->addWidget(label, row, 0);
    grid->addWidget(box, row, 1);
    return box;
}

}  // namespace tarrow::qt

#pragma once

#include <QColor>
#include <QIcon>
#include <QSize>
#include <QString>
#include <initializer_list>
#include <optional>
#include <utility>

#include "app/qt/core/binder.h"
#include "app/screens/controls.h"

class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class QWidget;

namespace tarrow::qt {

// The parts every window is built from. A part makes one widget, or one row of them, and binds
// it to the screen's control that it shows; a window adds a value with one call. How a caption
// is read (its runs of spaces folded, broken into lines, ...) is in caption_forms.h.

// --- Groups and columns

// A titled group of controls laid out on a grid with tight rows, and that grid.
QGroupBox* groupBox(const QString& title);
QGridLayout* gridOf(QGroupBox* box);

// A group box titled by a screen's heading label: title and visibility follow the label.
QGroupBox* headedGroup(Binder& binder, const screens::Label& heading);
// The same, laid out on a grid with tight rows as groupBox() is.
QGroupBox* headedGridGroup(Binder& binder, const screens::Label& heading);

// Rows of a caption and its field (inputRow), laid out on a grid of ordinary spacing in
// `group`; returns the group.
using FieldRow = std::pair<const screens::Label*, screens::TextBox*>;
QGroupBox* fieldGroup(Binder& binder, QGroupBox* group, std::initializer_list<FieldRow> rows);

// A column of widgets from the top, the spare height below them.
QVBoxLayout* topColumn(std::initializer_list<QWidget*> widgets);

// A widget that keeps its place in the layout while hidden, so that a fixed-size window does
// not change size when the screen shows or hides it.
void keepPlaceWhenHidden(QWidget* widget);

// --- Labels

// A label that shows a screen's label as it is, or in the caption form `shown`.
QLabel* textLabel(Binder& binder, const screens::Label& text, Binder::Caption shown = nullptr);
// A caption beside a field: the label on one line, its runs of spaces folded into one.
QLabel* captionLabel(Binder& binder, const screens::Label& caption);
// A heading inside a group or a table: the label in bold.
QLabel* headingLabel(Binder& binder, const screens::Label& heading,
                     Binder::Caption shown = nullptr);
// A paragraph: a word-wrapped label, `widthPx` wide when given; the second one shows a screen's
// label.
QLabel* paragraph(std::optional<int> widthPx = std::nullopt);
QLabel* paragraph(Binder& binder, const screens::Label& text,
                  std::optional<int> widthPx = std::nullopt);
// A sunken, right-aligned box that shows a result, at least `widthPx` wide.
QLabel* resultBox(Binder& binder, const screens::Label& result, int widthPx = 72);

// A label's font in bold, `scale` times its size; returns the label.
QLabel* bold(QLabel* label, double scale = 1);
// A label whose text the reader may select and copy; returns the label.
QLabel* selectable(QLabel* label);

// --- Fields

// A box the user types into, `widthPx` wide; without a width, wide enough for a number of
// about nine characters.
QLineEdit* inputBox(Binder& binder, screens::TextBox& field,
                    std::optional<int> widthPx = std::nullopt);
// A box that only shows a result, sized as inputBox().
QLineEdit* outputBox(Binder& binder, const screens::TextBox& field,
                     std::optional<int> widthPx = std::nullopt);

// --- Buttons

// A push button that runs `command`, its caption shown as it is or in the form `shown`.
QPushButton* pushButton(Binder& binder, const screens::Button& control, Binder::Command command,
                        Binder::Caption shown = nullptr);
// A small push button of a fixed size: a mark to tick, an arrow to step a value.
QPushButton* smallButton(Binder& binder, const screens::Button& control, Binder::Command command,
                         Binder::Caption shown = nullptr, QSize size = QSize(28, 24));

// An option of a one-of choice as a radio button (Binder::choice), `name` its text.
QRadioButton* choiceButton(Binder& binder, const screens::Button& control,
                           const screens::Label& name, Binder::Command command);
// The same with a text of the window's own.
QRadioButton* choiceButton(Binder& binder, const screens::Button& control, const QString& text,
                           Binder::Command command);

// A square of a colour in a thin frame, the icon of a colour to choose.
QIcon colourSwatch(const QColor& colour);

// --- Rows

// A caption (captionLabel) and the field the user types into (inputBox), on `row` of `grid`
// from `column`; returns the field.
QLineEdit* inputRow(Binder& binder, QGridLayout* grid, int row, const screens::Label& caption,
                    screens::TextBox& field, int column = 0);
// A caption shown as it is and the box that shows its result (resultBox), on `row` of `grid`;
// returns the box.
QLabel* resultRow(Binder& binder, QGridLayout* grid, int row, const screens::Label& caption,
                  const screens::Label& result, int widthPx = 72);

}  // namespace tarrow::qt

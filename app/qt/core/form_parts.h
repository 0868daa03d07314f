#pragma once

#include <QString>
#include <initializer_list>
#include <string>
#include <utility>

#include "app/screens/controls.h"

class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class QWidget;

namespace tarrow::qt {

class Binder;

// Pieces the data windows are built from: a titled group, a caption beside its field.

// A titled group of controls laid out on a grid with tight rows, and that grid.
QGroupBox* groupBox(const QString& title);
QGridLayout* gridOf(QGroupBox* box);

// A group box titled by a screen's heading label: title and visibility follow the label.
QGroupBox* headedGroup(Binder& binder, const screens::Label& heading);
// The same, laid out on a grid with tight rows as groupBox() is.
QGroupBox* headedGridGroup(Binder& binder, const screens::Label& heading);

// A caption label bound to `caption`, shown with its runs of spaces folded into one (some
// captions used spaces to push words onto a second line).
QLabel* captionLabel(Binder& binder, const screens::Label& caption);

// A caption and the field the user types into, on `row` of `grid` from `column`; returns the
// field.
QLineEdit* inputRow(Binder& binder, QGridLayout* grid, int row, const screens::Label& caption,
                    screens::TextBox& field, int column = 0);

// Rows of a caption and its field, laid out in `group`; returns the group.
using FieldRow = std::pair<const screens::Label*, screens::TextBox*>;
QGroupBox* fieldGroup(Binder& binder, QGroupBox* group, std::initializer_list<FieldRow> rows);

// A column of widgets from the top, the spare height below them.
QVBoxLayout* topColumn(std::initializer_list<QWidget*> widgets);

// A box the user types a number into, `widthPx` wide.
QLineEdit* numberBox(int widthPx = 64);
// A sunken, right-aligned box that shows a result, at least `widthPx` wide.
QLabel* resultBox(int widthPx = 72);
// A field sized for a number of about nine characters.
QLineEdit* numberField();

// A widget that keeps its place in the layout while hidden, so that a fixed-size window does
// not change size when the screen shows or hides it.
void keepPlaceWhenHidden(QWidget* widget);

// A caption with its runs of spaces folded into one.
QString foldedSpaces(const std::string& caption);

}  // namespace tarrow::qt

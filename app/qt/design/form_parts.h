#pragma once

#include <QString>
#include <QStringList>
#include <string>

#include "app/qt/core/binder.h"
#include "app/screens/controls.h"

class QGridLayout;
class QLabel;

// Widgets and caption forms shared by the plant design window and its catalogue windows.
namespace tarrow::qt::design_parts {

// A caption beside a field.
QLabel* captionLabel();

// The pieces of a caption that uses runs of spaces to place its words: "For      mins" gives
// "For" and "mins".
QStringList pieces(const std::string& caption);

// A caption for a button: each run of spaces starts a new line, and a line longer than
// `width` characters is wrapped at its spaces.
QString lineBroken(const std::string& caption, int width = 34);

// Adds the row "caption | result" to a grid and binds both.
QLabel* resultRow(Binder& binder, QGridLayout* grid, int row, const screens::Label& caption,
                  const screens::Label& result);
// A heading inside a group: bold, bound to its label.
QLabel* heading(Binder& binder, const screens::Label& caption);

}  // namespace tarrow::qt::design_parts

#pragma once

#include <QString>
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "app/qt/core/form_window.h"

class QBoxLayout;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace tarrow::screens {
class SetupScreen;
struct Button;
struct Label;
}  // namespace tarrow::screens

namespace tarrow::qt {

// The model set-up file: the save and load frames over the whole set-up, one field for each line
// of the file, on pages by the part of the model it belongs to (the refrigerator, its controls
// and defrost, the cold store, the food product, the weather and the run). The fields of lines
// the user may not edit are shown greyed; groups the settings do not use are hidden.
class SetupWindow : public FormWindow {
public:
    explicit SetupWindow(Host& host);

private:
    // A frame shown and hidden as its label says, titled by its caption, with its two buttons
    // in the last row: the one that does the work and the one that closes the frame.
    QGroupBox* frame(const char* name, const screens::Label& control, const screens::Button& act,
                     Binder::Command action, const screens::Button& close, Binder::Command closing);
    QGroupBox* buildSaveFrame();
    QGroupBox* buildLoadFrame();
    QWidget* buildRefrigeratorPage();
    QWidget* buildControlsPage();
    QWidget* buildStorePage();
    QWidget* buildFoodPage();
    QWidget* buildWeatherAndRunPage();

    // The field of a line (named "Line<n>") and its label.
    QLineEdit* field(std::size_t line);
    QLabel* caption(std::size_t line);
    // A group of lines, one row each: the line's label and its field.
    QGroupBox* lines(const QString& title, const std::vector<std::size_t>& lineNumbers);
    void addLine(QGridLayout* grid, std::size_t line);
    // A row of a table: the label of `labelLine`, then one field per line in the columns after it.
    void addTableRow(QGridLayout* grid, std::size_t labelLine,
                     const std::vector<std::size_t>& fieldLines);

    screens::SetupScreen& s_;
};

}  // namespace tarrow::qt

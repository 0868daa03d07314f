#pragma once

class QPlainTextEdit;

namespace tarrow::screens {
struct TextBox;
}

namespace tarrow::qt {

class Binder;

// A text box of several lines (a comment, notes): typing writes the record's text at once, and
// every refresh shows the record's text, enabled and visible flags and tooltip.
void bindTextArea(Binder& binder, QPlainTextEdit* widget, screens::TextBox& control);

}  // namespace tarrow::qt

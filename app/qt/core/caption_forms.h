#pragma once

#include <QString>
#include <QStringList>
#include <string>

#include "app/qt/core/binder.h"

namespace tarrow::qt {

// How a window shows a screen's caption. Some captions use runs of spaces to place their words:
// to push words onto a second line ("Mass   In (kg)"), or to leave the gap where a field stands
// ("For      mins"). Each form below reads them one way; the screen's text stays as it is.

// The caption on one line: every run of spaces folded into one, none at either end.
QString foldedSpaces(const std::string& caption);

// The pieces between the runs of spaces: "For      mins" gives "For" and "mins".
QStringList pieces(const std::string& caption);

// Each piece on a line of its own, a line longer than `width` characters wrapped at its spaces
// (a button's caption, or a label in a fixed-size window that must know its height at once).
QString lineBroken(const std::string& caption, int width);

// The form that shows piece `index` only, empty when the caption has fewer pieces: the words
// on one side of a field that stands inside its caption.
Binder::Caption pieceOf(qsizetype index);

}  // namespace tarrow::qt

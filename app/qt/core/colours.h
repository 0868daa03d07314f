#pragma once

#include <QColor>

#include "app/screens/controls.h"

namespace tarrow::qt {

// The colour a screen names; Default is an invalid QColor, which leaves the widget's own.
QColor toQColor(screens::Colour colour);

}  // namespace tarrow::qt

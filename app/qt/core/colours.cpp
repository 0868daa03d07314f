/*
 * Maps each named screen colour to fixed RGB values; Default leaves the switch and returns an
 * invalid QColor, which callers read as keeping the style's colour.
 */
#include "app/qt/core/colours.h"

namespace tarrow::qt {

QColor toQColor(screens::Colour colour) {
    using screens::Colour;
    switch (colour) {
        case Colour::Red:
            return QColor(255, 0, 0);
        case Colour::Green:
            return QColor(0, 192, 0);
        case Colour::Yellow:
            return QColor(255, 255, 0);
        case Colour::Blue:
            return QColor(0, 0, 255);
        case Colour::Black:
            return QColor(0, 0, 0);
        case Colour::White:
            return QColor(255, 255, 255);
        case Colour::Grey:
            return QColor(192, 192, 192);
        case Colour::Default:
            break;
    }
    return {};
}

}  // namespace tarrow::qt

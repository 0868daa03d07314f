/*
 * Turns the symbol-font letters "P" and "O" into tick and cross glyphs; other captions pass
 * unchanged.
 */
#include "app/qt/core/symbols.h"

namespace tarrow::qt {

QString markGlyph(const std::string& caption) {
    if (caption == "P")
        return QString(QChar(kTick));
    if (caption == "O")
        return QString(QChar(kCross));
    return toQ(caption);
}

}  // namespace tarrow::qt

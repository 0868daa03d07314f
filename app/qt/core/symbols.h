#pragma once

#include <QString>
#include <string>

namespace tarrow::qt {

// The screens keep the letters of a symbol font where they show a mark ("P" a tick, "O" a
// cross); the windows draw the marks as Unicode glyphs of an ordinary font instead.
inline constexpr char16_t kTick = u'\u2714';
inline constexpr char16_t kCross = u'\u2718';
inline constexpr char16_t kArrowUp = u'\u25B2';
inline constexpr char16_t kArrowDown = u'\u25BC';

// A mark caption as its glyph; any other caption as it is.
QString markGlyph(const std::string& caption);

// Whether a mark caption is the tick of a chosen option.
inline bool isTicked(const std::string& caption) {
    return caption == "P";
}

// The text of a screen's string for a widget.
inline QString toQ(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace tarrow::qt

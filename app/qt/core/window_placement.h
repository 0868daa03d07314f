#pragma once

#include <QRect>
#include <QSize>
class QWidget;

namespace tarrow::qt {

// Room a window manager takes around a window's contents (title bar and borders), allowed for
// before the window is shown and its real frame is known.
inline constexpr QSize kFrameAllowance{16, 48};

// Where windows may go on the screen that shows `window`: the screen less its panels.
QRect usableArea(const QWidget& window);

// The largest size of a window's contents that, framed, fits its screen.
QSize largestContentSize(const QWidget& window);

// Sizes a window that is about to be shown to its size hint, at most its screen's usable area,
// and places it centred over its opener (or the screen), wholly on the screen.
void placeOnScreen(QWidget& window, const QWidget* opener);

// Moves and shrinks a window's geometry until it lies wholly on its screen.
void keepOnScreen(QWidget& window);

}  // namespace tarrow::qt

#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <memory>

class QSettings;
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

// The sizes and places of the windows between sessions, kept in the user's settings under a
// name per window. A remembered place that no longer fits a screen (a smaller or missing
// monitor) is brought back onto the screen.
class WindowMemory {
public:
    // The program's own settings (QSettings for the organisation and application).
    WindowMemory();
    // Settings in an INI file (tests).
    explicit WindowMemory(const QString& iniFile);
    ~WindowMemory();
    WindowMemory(const WindowMemory&) = delete;
    WindowMemory& operator=(const WindowMemory&) = delete;

    // Gives the window its remembered size and place; false when there is none.
    bool restore(QWidget& window, const QString& name) const;
    void remember(const QWidget& window, const QString& name);

private:
    std::unique_ptr<QSettings> settings_;
};

}  // namespace tarrow::qt

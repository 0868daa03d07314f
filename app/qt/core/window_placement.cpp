#include "app/qt/core/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace tarrow::qt {
namespace {

// The position (of the frame's top left, as QWidget::move takes it for a window) that puts a
// framed window with contents of this size wholly inside `area`, as near `wanted` as it can.
QPoint clampedCorner(QPoint wanted, QSize size, const QRect& area) {
    const QSize framed = size + kFrameAllowance;
    const int right = area.right() - framed.width() + 1;
    const int bottom = area.bottom() - framed.height() + 1;
    return {std::max(area.left(), std::min(wanted.x(), right)),
            std::max(area.top(), std::min(wanted.y(), bottom))};
}

}  // namespace

QRect usableArea(const QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QSize largestContentSize(const QWidget& window) {
    return (usableArea(window).size() - kFrameAllowance).expandedTo(QSize(1, 1));
}

void placeOnScreen(QWidget& window, const QWidget* opener) {
    const QSize size = window.sizeHint()
                           .expandedTo(window.minimumSizeHint())
                           .boundedTo(largestContentSize(window));
    window.resize(size);
    const QRect area = usableArea(window);
    const QPoint centre = opener ? opener->frameGeometry().center() : area.center();
    const QSize framed = size + kFrameAllowance;
    window.move(
        clampedCorner(centre - QPoint(framed.width() / 2, framed.height() / 2), size, area));
}

void keepOnScreen(QWidget& window) {
    const QSize size = window.size().boundedTo(largestContentSize(window));
    window.resize(size);
    window.move(clampedCorner(window.pos(), size, usableArea(window)));
}

}  // namespace tarrow::qt

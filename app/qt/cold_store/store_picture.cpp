/*
 * Paints a fixed-size oblique sketch of the cold store, with arrows for its width, length, height
 * and door, and carries the dimension fields on those arrows. One set of constants serves both
 * paintEvent and the At functions, so each field placed at its point stays on the arrow drawn for
 * it. showSecondPicture switches between the closed door and the door swung open, repainting only
 * on a change. Faces are painted back to front: ceiling, right side, front wall, then the dashed
 * hidden edges, the door, the letters and the arrows over them.
 */
#include "app/qt/cold_store/store_picture.h"

#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace tarrow::qt {
namespace {

// The drawing in logical pixels: the front wall's corners, the depth of the store as the
// oblique offset of the back wall, and the door in the front wall.
constexpr double kLeft = 110;
constexpr double kTop = 95;
constexpr double kRight = 310;
constexpr double kBottom = 245;
// The back wall lies 70 to the right and, as screen y grows downwards, 55 up from the front wall.
constexpr QPointF kDepth(70, -55);
constexpr double kDoorLeft = 140;
constexpr double kDoorRight = 215;
constexpr double kDoorTop = 150;
constexpr double kArrowGap = 22;  // from an edge to its dimension arrow
constexpr int kWidth = 450;
constexpr int kHeight = 290;

const QColor kWall(214, 226, 236);
const QColor kSide(176, 194, 210);
const QColor kCeiling(232, 238, 244);
const QColor kDoor(150, 120, 90);
const QColor kDoorway(40, 48, 56);
const QColor kDimension(30, 90, 160);

// A dimension line with an arrow head at both ends.
void dimensionArrow(QPainter& painter, QPointF from, QPointF to) {
    // The line is drawn even at zero length; only its heads are skipped, since a zero length has
    // no direction.
    painter.drawLine(from, to);
    const QPointF along = to - from;
    const double length = std::hypot(along.x(), along.y());
    if (length <= 0)
        return;
    const QPointF unit = along / length;
    const QPointF normal(-unit.y(), unit.x());
    constexpr double head = 7;
    constexpr double halfWidth = 3;
    // At each end a triangle points outwards: its tip on the end, its base 7 back along the line
    // and 6 across; for a line from (110, 267) to the right, the first head's base corners are
    // (117, 264) and (117, 270).
    for (auto [tip, back] : {std::pair{from, unit}, std::pair{to, -unit}}) {
        const QPointF base = tip + back * head;
        painter.drawPolygon(QPolygonF({tip, base + normal * halfWidth, base - normal * halfWidth}));
    }
}

}  // namespace

StorePicture::StorePicture(QWidget* parent) : QWidget(parent) {
    // The size is fixed, so the constants above are the widget's own coordinates.
    setFixedSize(kWidth, kHeight);
}

QPointF StorePicture::widthAt() {
    // The width arrow's middle: (210, 267), 22 below the front wall.
    return {(kLeft + kRight) / 2, kBottom + kArrowGap};
}
QPointF StorePicture::lengthAt() {
    // (310, 245) plus half the depth (35, -27.5) plus (50, 18) is (395, 235.5), to the right of
    // the length arrow's middle at about (363, 231).
    return QPointF(kRight, kBottom) + kDepth / 2 + QPointF(kArrowGap + 28, kArrowGap - 4);
}
QPointF StorePicture::heightAt() {
    // (80, 170), just left of the height arrow at x = 88.
    return {kLeft - kArrowGap - 8, (kTop + kBottom) / 2};
}
QPointF StorePicture::doorWidthAt() {
    // (177.5, 120), 20 above the door width arrow at y = 140.
    return {(kDoorLeft + kDoorRight) / 2, kDoorTop - 30};
}
QPointF StorePicture::doorHeightAt() {
    // (260, 197.5), to the right of the door height arrow at x = 225.
    return {kDoorRight + 45, (kDoorTop + kBottom) / 2};
}

// The field becomes a child of the picture, wide enough for "000.000" plus 12, as tall as its size
// hint, and centred on the point, rounded to whole pixels.
void StorePicture::place(QLineEdit* field, QPointF centre) {
    field->setParent(this);
    field->setAlignment(Qt::AlignCenter);
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("000.000")) + 12);
    const QSize size(field->width(), field->sizeHint().height());
    field->setGeometry(qRound(centre.x() - size.width() / 2.0),
                       qRound(centre.y() - size.height() / 2.0), size.width(), size.height());
}

void StorePicture::showSecondPicture(bool shown) {
    if (second_ == shown)
        return;
    second_ = shown;
    update();
}

void StorePicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF frontTopLeft(kLeft, kTop);
    const QPointF frontTopRight(kRight, kTop);
    const QPointF frontBottomLeft(kLeft, kBottom);
    const QPointF frontBottomRight(kRight, kBottom);
    // Lines and letters take the palette's text colour rather than a fixed black.
    const QColor ink = palette().color(QPalette::WindowText);

    // Walls and ceiling
    painter.setPen(QPen(ink, 1.5));
    painter.setBrush(kCeiling);
    painter.drawPolygon(
        QPolygonF({frontTopLeft, frontTopRight, frontTopRight + kDepth, frontTopLeft + kDepth}));
    painter.setBrush(kSide);
    painter.drawPolygon(QPolygonF(
        {frontTopRight, frontBottomRight, frontBottomRight + kDepth, frontTopRight + kDepth}));
    painter.setBrush(kWall);
    // The front wall is painted last of the faces, over the edges it shares with the ceiling and
    // the side.
    painter.drawRect(QRectF(frontTopLeft, frontBottomRight));

    // Hidden edges of the back corner
    const QPointF backBottomLeft = frontBottomLeft + kDepth;
    painter.setPen(QPen(ink, 1, Qt::DashLine));
    // The three dashed lines meet at the back bottom-left corner, which the walls hide.
    painter.drawLine(frontBottomLeft, backBottomLeft);
    painter.drawLine(backBottomLeft, frontBottomRight + kDepth);
    painter.drawLine(backBottomLeft, frontTopLeft + kDepth);

    // The door, closed, or swung open on its left hinge in the second picture
    const QRectF door(QPointF(kDoorLeft, kDoorTop), QPointF(kDoorRight, kBottom));
    painter.setPen(QPen(ink, 1.5));
    if (second_) {
        painter.setBrush(kDoorway);
        painter.drawRect(door);
        // For the 75 wide door the leaf swings (-33.75, 26.25), drawn as a parallelogram from the
        // hinge edge over the dark doorway.
        const QPointF swing(-(kDoorRight - kDoorLeft) * 0.45, (kDoorRight - kDoorLeft) * 0.35);
        painter.setBrush(kDoor);
        painter.drawPolygon(QPolygonF({door.topLeft(), door.bottomLeft(), door.bottomLeft() + swing,
                                       door.topLeft() + swing}));
    } else {
        painter.setBrush(kDoor);
        painter.drawRect(door);
    }

    // Wall letters: (a) the front wall with the door, (b) the right wall, (c) and (d) beside
    // the ceiling edges over the hidden left and back walls.
    painter.setPen(ink);
    QFont letters = font();
    letters.setBold(true);
    painter.setFont(letters);
    const QFontMetricsF metrics(letters);
    // Centres a text on a point: across by half its width, down by half the ascent.
    const auto text = [&painter, &metrics](const QString& s, QPointF centre) {
        painter.drawText(QPointF(centre.x() - metrics.horizontalAdvance(s) / 2,
                                 centre.y() + metrics.ascent() / 2 - 1),
                         s);
    };
    text(QStringLiteral("(a)"), {kRight - 24, kBottom - 18});
    text(QStringLiteral("(b)"), frontBottomRight + kDepth / 2 - QPointF(0, 40));
    text(QStringLiteral("(c)"), frontTopLeft + kDepth / 2 - QPointF(18, 10));
    text(QStringLiteral("(d)"), frontTopLeft + kDepth + QPointF((kRight - kLeft) / 2, -12));
    // The ordinary font for "Ceiling", passed through tr so it can be translated.
    painter.setFont(font());
    text(tr("Ceiling"), (frontTopLeft + frontTopRight + kDepth) / 2);
    painter.setBrush(Qt::NoBrush);

    // Dimension arrows, each with its field on it
    painter.setPen(QPen(kDimension, 1.2));
    // The brush fills the arrow heads in the arrows' colour.
    painter.setBrush(kDimension);
    dimensionArrow(painter, frontBottomLeft + QPointF(0, kArrowGap),
                   frontBottomRight + QPointF(0, kArrowGap));
    dimensionArrow(painter, frontTopLeft - QPointF(kArrowGap, 0),
                   frontBottomLeft - QPointF(kArrowGap, 0));
    // The length arrow is moved down and right from the right edge and runs parallel to the depth.
    const QPointF lengthOffset(kArrowGap * 0.8, kArrowGap * 0.6);
    dimensionArrow(painter, frontBottomRight + lengthOffset,
                   frontBottomRight + kDepth + lengthOffset);
    dimensionArrow(painter, QPointF(kDoorLeft, kDoorTop - 10), QPointF(kDoorRight, kDoorTop - 10));
    dimensionArrow(painter, QPointF(kDoorRight + 10, kDoorTop), QPointF(kDoorRight + 10, kBottom));
}

}  // namespace tarrow::qt

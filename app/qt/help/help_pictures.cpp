/*
 * Paints two fixed-size help pictures with QPainter: a schematic of a cold store with its
 * refrigeration plant, and a plan view of the store's walls and door. HelpPicture is a widget of
 * fixed size that runs its paint function with antialiasing on each paint event; schematicPicture
 * and storePlanPicture pair each function with the size its hard-coded coordinates fit. The
 * schematic is painted in layers: the background, the store, the plant equipment, then the
 * refrigerant lines and valve, each later layer over the earlier ones. Small helpers draw text,
 * arrowheads, lines with flow arrows, air arrows, coils and fans, and most of them save and
 * restore the painter so their pens and brushes don't carry over.
 */
#include "app/qt/help/help_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>
#include <cmath>
#include <initializer_list>

namespace tarrow::qt {
namespace {

// The first three colours tell the suction, hot-gas and liquid lines apart; the rest fill the
// walls, the store air, the outdoor air and the equipment bodies.
const QColor kSuction(40, 90, 200);
const QColor kHotGas(200, 40, 40);
const QColor kLiquid(225, 130, 0);
const QColor kWall(150, 150, 150);
const QColor kStoreAir(232, 243, 252);
const QColor kOutdoorAir(252, 248, 238);
const QColor kEquipment(245, 245, 245);

void text(QPainter& p, const QRectF& box, const QString& words, int align = Qt::AlignCenter,
          bool bold = false) {
    // Saved and restored, so the bold flag and black pen stay inside this call; word wrap is
    // always added to the given alignment.
    p.save();
    QFont font = p.font();
    font.setBold(bold);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(box, align | Qt::TextWordWrap, words);
    p.restore();
}

// An arrowhead at `tip`, pointing along from `from`.
void arrowHead(QPainter& p, QPointF from, QPointF tip, const QColor& colour) {
    const QPointF d = tip - from;
    const double length = std::hypot(d.x(), d.y());
    // A zero-length direction has no unit vector to divide out, so no head is drawn.
    if (length == 0)
        return;
    // u is the unit vector along the arrow and n its normal; the head is a triangle 9 long and 9
    // wide. From (0,0) to a tip at (10,0): u=(1,0), n=(0,1), corners (10,0), (1,4.5) and (1,-4.5).
    const QPointF u = d / length;
    const QPointF n(-u.y(), u.x());
    constexpr double kLong = 9;
    constexpr double kWide = 4.5;
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF{tip, tip - u * kLong + n * kWide, tip - u * kLong - n * kWide});
    p.restore();
}

// A refrigerant line through its corners, with the flow shown by an arrow on each long leg.
void line(QPainter& p, std::initializer_list<QPointF> corners, const QColor& colour) {
    p.save();
    // Flat caps end each line exactly at its end point and mitre joins keep the corners square.
    p.setPen(QPen(colour, 3, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    const QPolygonF path(corners);
    p.drawPolyline(path);
    for (qsizetype i = 1; i < path.size(); ++i) {
        const QPointF a = path[i - 1];
        const QPointF b = path[i];
        const QPointF d = b - a;
        // Legs shorter than 40 px get no arrow; a longer leg's head tip sits 5 px past its
        // midpoint, so the head is centred on it. For the leg (350,105) to (440,105), d=(90,0) and
        // the tip lands at (400,105).
        if (std::hypot(d.x(), d.y()) >= 40)
            arrowHead(p, a, a + d * 0.5 + d / std::hypot(d.x(), d.y()) * 5, colour);
    }
    p.restore();
}

// Air moving, as a thin arrow.
void airArrow(QPainter& p, QPointF from, QPointF to) {
    const QColor air(90, 150, 190);
    p.save();
    p.setPen(QPen(air, 1.5));
    p.drawLine(from, to);
    p.restore();
    // The head is drawn after the restore, with its own fill, at the end point.
    arrowHead(p, from, to, air);
}

// A piece of equipment: `shape` drawn in outline over the equipment's fill.
template <class Shape>
void equipment(QPainter& p, Shape shape) {
    p.save();
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(kEquipment);
    // The callable draws with this black 1.5 px outline and the equipment fill, both restored
    // afterwards.
    shape();
    p.restore();
}

// A finned coil: a box with its fins.
void coil(QPainter& p, const QRectF& box) {
    equipment(p, [&] { p.drawRect(box); });
    p.save();
    p.setPen(QPen(QColor(120, 120, 120), 1));
    // Fins are 6 px apart, from 6 px inside the left edge to more than 2 px short of the right,
    // and inset 3 px top and bottom. For the evaporator box 250 to 350 that gives 16 fins, at x
    // 256 to 346.
    for (double x = box.left() + 6; x < box.right() - 2; x += 6)
        p.drawLine(QPointF(x, box.top() + 3), QPointF(x, box.bottom() - 3));
    p.restore();
}

// A fan: its casing and three blades.
void fan(QPainter& p, QPointF centre, double radius) {
    p.save();
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(Qt::white);
    p.drawEllipse(centre, radius, radius);
    p.setBrush(QColor(190, 190, 190));
    p.setPen(QPen(Qt::black, 1));
    for (int blade = 0; blade < 3; ++blade) {
        p.save();
        p.translate(centre);
        p.rotate(120.0 * blade);
        // Each blade is an ellipse in the fan's own coordinates, 0.36r wide, from 0.85r to 0.05r
        // above the centre, turned 0°, 120° and 240°.
        p.drawEllipse(QRectF(-radius * 0.18, -radius * 0.85, radius * 0.36, radius * 0.8));
        p.restore();
    }
    // The hub is drawn last, over the roots of the blades.
    p.drawEllipse(centre, radius * 0.15, radius * 0.15);
    p.restore();
}

void coldStore(QPainter& p) {
    const QRectF outer(20, 50, 360, 420);
    // An 8 px thick wall: the inner rectangle is inset 8 px on each side.
    const QRectF inner = outer.adjusted(8, 8, -8, -8);
    p.save();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(kWall);
    p.drawRect(outer);
    p.setBrush(kStoreAir);
    p.drawRect(inner);

    // The door in the front wall, open into the store.
    const double doorTop = 170;
    const double doorBottom = 240;
    p.setPen(Qt::NoPen);
    p.setBrush(kStoreAir);
    // The store-air colour painted over the 8 px left wall between y 170 and 240 makes the doorway
    // look open.
    p.drawRect(QRectF(outer.left(), doorTop, 8, doorBottom - doorTop));
    p.setPen(QPen(Qt::black, 2));
    const double leaf = doorBottom - doorTop;
    const double open = 42;  // degrees from the wall's normal
    const QPointF hinge(inner.left(), doorBottom);
    // The leaf is as long as the opening, 70 px, at 42°: its free end is about (52, −47) from the
    // hinge.
    p.drawLine(hinge, hinge + QPointF(leaf * std::cos(qDegreesToRadians(open)),
                                      -leaf * std::sin(qDegreesToRadians(open))));
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    // Qt takes arc angles in sixteenths of a degree, counter-clockwise: 672 to 672+768 sweeps 42°
    // to 90°, from the leaf round to the top of the doorway.
    p.drawArc(QRectF(hinge.x() - leaf, hinge.y() - leaf, 2 * leaf, 2 * leaf),
              static_cast<int>(open * 16), static_cast<int>((90 - open) * 16));
    p.restore();
    text(p, QRectF(36, 62, 160, 18), QStringLiteral("Cold store"), Qt::AlignLeft, true);
    text(p, QRectF(36, 244, 70, 16), QStringLiteral("Door"), Qt::AlignLeft);

    // The racking with the product on its shelves.
    p.save();
    p.setPen(QPen(QColor(90, 90, 90), 2));
    for (double x : {50.0, 220.0})
        p.drawLine(QPointF(x, 300), QPointF(x, 458));
    for (double y : {340.0, 395.0, 450.0})
        p.drawLine(QPointF(50, y), QPointF(220, y));
    p.setPen(QPen(QColor(110, 70, 30), 1));
    p.setBrush(QColor(214, 170, 110));
    for (double shelf : {340.0, 395.0, 450.0})
        for (double x = 58; x + 32 <= 216; x += 40)
            p.drawRect(QRectF(x, shelf - 24, 32, 24));
    p.restore();
    text(p, QRectF(40, 278, 220, 16), QStringLiteral("Food product on racking"));

    // The evaporator and its fan, blowing cold air into the store.
    coil(p, QRectF(250, 90, 100, 60));
    fan(p, QPointF(215, 120), 22);
    text(p, QRectF(200, 154, 114, 16), QStringLiteral("Evaporator"), Qt::AlignRight);
    text(p, QRectF(160, 72, 110, 16), QStringLiteral("Evaporator fan"));
    airArrow(p, QPointF(190, 120), QPointF(125, 120));
    airArrow(p, QPointF(190, 140), QPointF(140, 175));
    text(p, QRectF(60, 128, 90, 16), QStringLiteral("Cold air"));
}

void plant(QPainter& p) {
    text(p, QRectF(400, 18, 440, 20), QStringLiteral("Outdoor air"), Qt::AlignLeft, true);

    // The air-cooled condenser and its fan.
    coil(p, QRectF(640, 100, 140, 60));
    // The fan sits left of the coil, spanning x 573 to 617, with the incoming air arrow ending
    // just short of it at 568.
    fan(p, QPointF(595, 130), 22);
    text(p, QRectF(630, 80, 160, 16), QStringLiteral("Air-cooled condenser"));
    text(p, QRectF(540, 80, 110, 16), QStringLiteral("Condenser fan"));
    airArrow(p, QPointF(505, 130), QPointF(568, 130));
    text(p, QRectF(490, 136, 70, 16), QStringLiteral("Air on"));
    airArrow(p, QPointF(784, 130), QPointF(840, 130));
    text(p, QRectF(784, 136, 70, 16), QStringLiteral("Air off"));

    // The liquid receiver.
    const QRectF receiver(620, 234, 120, 32);
    // A corner radius of 16, half the 32 px height, rounds both ends into semicircles.
    equipment(p, [&] { p.drawRoundedRect(receiver, 16, 16); });
    text(p, receiver, QStringLiteral("Receiver"));

    // The compressor.
    const QPointF compressor(560, 400);
    equipment(p, [&] {
        // With a radius of 36, the circle's left and right points are x 524 and 596, where the
        // suction and hot-gas lines meet it.
        p.drawEllipse(compressor, 36, 36);
        p.drawLine(compressor + QPointF(-25, -25), compressor + QPointF(30, -12));
        p.drawLine(compressor + QPointF(-25, 25), compressor + QPointF(30, 12));
    });
    text(p, QRectF(500, 440, 120, 16), QStringLiteral("Compressor"));

    // The suction-line heat exchanger, where the suction line and the liquid line cross.
    const QRectF exchanger(418, 228, 44, 44);
    // The box spans 418 to 462 by 228 to 272: the suction line passes through it top to bottom at
    // x 440 and the liquid line right to left at y 250.
    equipment(p, [&] { p.drawRoundedRect(exchanger, 6, 6); });
    text(p, QRectF(468, 204, 140, 36), QStringLiteral("Suction-line\nheat exchanger"),
         Qt::AlignLeft | Qt::AlignBottom);
}

void lines(QPainter& p) {
    // Evaporator to compressor, through the heat exchanger.
    line(p, {{350, 105}, {440, 105}, {440, 228}}, kSuction);
    line(p, {{440, 272}, {440, 400}, {524, 400}}, kSuction);
    text(p, QRectF(384, 84, 120, 16), QStringLiteral("Suction line"), Qt::AlignLeft);
    // Compressor to condenser.
    line(p, {{596, 400}, {810, 400}, {810, 190}, {760, 190}, {760, 160}}, kHotGas);
    text(p, QRectF(640, 404, 160, 16), QStringLiteral("Hot-gas line"));
    // Condenser to receiver, receiver through the heat exchanger to the expansion valve.
    line(p, {{660, 160}, {660, 234}}, kLiquid);
    line(p, {{620, 250}, {462, 250}}, kLiquid);
    // The liquid line stops at y 212 and resumes at y 198, leaving a gap for the valve body, which
    // spans y 196 to 214.
    line(p, {{418, 250}, {320, 250}, {320, 212}}, kLiquid);
    // Ends at the bottom of the evaporator coil, y 150.
    line(p, {{320, 198}, {320, 150}}, kLiquid);
    text(p, QRectF(470, 254, 140, 16), QStringLiteral("Liquid line"), Qt::AlignLeft);

    // The thermostatic expansion valve on the liquid line, its bulb on the suction line.
    const QPointF valve(320, 205);
    p.save();
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(Qt::white);
    // Two triangles meeting point to point at the valve's centre.
    p.drawPolygon(QPolygonF{valve + QPointF(-8, -9), valve + QPointF(8, -9), valve,
                            valve + QPointF(8, 9), valve + QPointF(-8, 9), valve});
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    // A dotted capillary from the valve's right side to its bulb at (365,112), just below the
    // suction line at y 105.
    p.drawPolyline(QPolygonF{valve + QPointF(8, 0), QPointF(365, 205), QPointF(365, 112)});
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(365, 112), 3, 3);
    p.restore();
    text(p, QRectF(190, 197, 120, 16), QStringLiteral("Expansion valve"), Qt::AlignRight);
}

void schematic(QPainter& p) {
    // Fills the full 860 by 480 that schematicPicture gives the widget.
    p.fillRect(QRectF(0, 0, 860, 480), kOutdoorAir);
    coldStore(p);
    plant(p);
    lines(p);
}

void storePlan(QPainter& p) {
    const QRectF outer(90, 40, 240, 120);
    // A 7 px thick wall.
    const QRectF inner = outer.adjusted(7, 7, -7, -7);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(150, 150, 150));
    p.drawRect(outer);
    p.setBrush(QColor(232, 243, 252));
    p.drawRect(inner);

    // The door in wall (a), open into the store.
    const double doorLeft = 130;
    const double doorWidth = 44;
    p.setPen(Qt::NoPen);
    // The brush is still the store-air colour set above; the patch is 7.5 deep, reaching past the
    // 7 px wall, and opens the doorway in wall (a).
    p.drawRect(QRectF(doorLeft, inner.bottom(), doorWidth, 7.5));
    p.setPen(QPen(Qt::black, 2));
    const QPointF hinge(doorLeft, inner.bottom());
    // (0.6, −0.8) times 44 has length 44, so the leaf is as long as the opening, at about 53° from
    // the wall, which the 0 to 53×16 arc below matches.
    p.drawLine(hinge, hinge + QPointF(doorWidth * 0.6, -doorWidth * 0.8));
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(hinge.x() - doorWidth, hinge.y() - doorWidth, 2 * doorWidth, 2 * doorWidth), 0,
              53 * 16);

    p.setPen(Qt::black);
    text(p, QRectF(outer.left(), 14, outer.width(), 20), QStringLiteral("Wall (c)"),
         Qt::AlignCenter);
    text(p, QRectF(outer.left(), outer.bottom() + 6, outer.width(), 20), QStringLiteral("Wall (a)"),
         Qt::AlignCenter);
    text(p, QRectF(0, outer.center().y() - 10, outer.left() - 8, 20), QStringLiteral("Wall (d)"),
         Qt::AlignRight | Qt::AlignVCenter);
    text(p, QRectF(outer.right() + 8, outer.center().y() - 10, 90, 20), QStringLiteral("Wall (b)"),
         Qt::AlignLeft | Qt::AlignVCenter);
    text(p, QRectF(doorLeft + doorWidth + 4, inner.bottom() - 24, 60, 20), QStringLiteral("Door"),
         Qt::AlignLeft | Qt::AlignVCenter);
    QFont quiet = p.font();
    quiet.setItalic(true);
    // text() starts from the painter's font and changes only boldness, so the plan view label
    // comes out italic.
    p.setFont(quiet);
    text(p, QRectF(inner.left(), inner.top() + 8, inner.width(), 20), QStringLiteral("Plan view"),
         Qt::AlignHCenter | Qt::AlignTop);
}

}  // namespace

HelpPicture::HelpPicture(QSize size, Paint paint, QWidget* parent)
    : QWidget(parent), paint_(paint) {
    // The size is fixed because the paint functions draw at hard-coded coordinates and don't
    // scale.
    setFixedSize(size);
}

void HelpPicture::paintEvent(QPaintEvent*) {
    // Each paint event repaints the whole picture through a new QPainter.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    paint_(p);
}

HelpPicture* schematicPicture() {
    // 860 by 480 matches the background rectangle schematic fills.
    return new HelpPicture(QSize(860, 480), schematic);
}

HelpPicture* storePlanPicture() {
    return new HelpPicture(QSize(420, 200), storePlan);
}

}  // namespace tarrow::qt

/*
 * Paints the daily temperature graph from the screen's WeatherGraph, which places points in its
 * own twip coordinates. The at helper maps an hour and a temperature through the graph's xOf and
 * yOf, subtracts the widget's left and top edges and converts to pixels, so the widget's top-left
 * corner is the graph's (kLeftTwips, kTopTwips). paintEvent fills the plot area, draws ticks,
 * numbers and titles for both axes, then clips to the plot area and draws the two curves. Nothing
 * is cached: each paint reads the graph as it then stands.
 */
#include "app/qt/weather/weather_graph_widget.h"

#include <QPainter>
#include <QPainterPath>

#include "app/qt/core/symbols.h"
#include "app/qt/core/twips.h"
#include "app/screens/weather/weather_graph.h"

namespace tarrow::qt {
namespace {

using screens::WeatherGraph;

QPointF at(double hour, double t) {
    return {fromTwips(WeatherGraph::xOf(hour) - WeatherGraphWidget::kLeftTwips),
            fromTwips(WeatherGraph::yOf(t) - WeatherGraphWidget::kTopTwips)};
}

QColor colourOf(const WeatherGraph::Rgb& rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// The plot area, drawn dark so that the light curves stand out.
const QColor kPlotBackground(48, 56, 64);
constexpr double kMarkLength = 4;  // logical pixels

}  // namespace

WeatherGraphWidget::WeatherGraphWidget(const WeatherGraph& graph, QWidget* parent)
    : QWidget(parent), graph_(graph) {
    // The size is the widget's span converted and rounded: 3600 by 4500 twips with the header's
    // edges.
    setFixedSize(qRound(fromTwips(kRightTwips - kLeftTwips)),
                 qRound(fromTwips(kBottomTwips - kTopTwips)));
}

void WeatherGraphWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const WeatherGraph::Axis& time = graph_.time;
    const WeatherGraph::Axis& temperature = graph_.temperature;
    const QPointF origin = at(time.min, temperature.min);
    const QPointF timeEnd = at(time.max, temperature.min);
    const QPointF temperatureEnd = at(time.min, temperature.max);
    // The plot area is the rectangle between the top of the temperature axis and the right end of
    // the time axis.
    painter.fillRect(QRectF(temperatureEnd, timeEnd), kPlotBackground);

    const QFontMetricsF metrics(font());
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    // Every mark gets its tick; its number is written where it clears the last one written.
    double clearFrom = -1e9;
    for (const WeatherGraph::AxisMark& mark : time.marks) {
        const QPointF p = at(mark.value, temperature.min);
        painter.drawLine(p, p + QPointF(0, kMarkLength));
        const QString label = toQ(mark.label);
        const double width = metrics.horizontalAdvance(label);
        // A number is skipped when its left edge falls before clearFrom, the right edge of the
        // last number written plus one average character width. With that number at x = 80 and 20
        // px wide, and a 6 px average width, clearFrom is 96, so a 20 px number at x = 100 starts
        // at 90 and is skipped.
        if (p.x() - width / 2 < clearFrom)
            continue;
        painter.drawText(QPointF(p.x() - width / 2, p.y() + kMarkLength + metrics.ascent()), label);
        clearFrom = p.x() + width / 2 + metrics.averageCharWidth();
    }
    // On the temperature axis clearFrom is a y limit: a number is written only if its lower edge,
    // half an ascent below the mark, stays above the top of the last one written less 2 pixels.
    clearFrom = 1e9;
    for (const WeatherGraph::AxisMark& mark : temperature.marks) {
        const QPointF p = at(time.min, mark.value);
        painter.drawLine(p, p - QPointF(kMarkLength, 0));
        if (p.y() + metrics.ascent() / 2 > clearFrom)
            continue;
        const QString label = toQ(mark.label);
        // The number ends 2 pixels left of the tick and is centred on the mark by half the font's
        // ascent.
        painter.drawText(QPointF(p.x() - kMarkLength - 2 - metrics.horizontalAdvance(label),
                                 p.y() + metrics.ascent() / 2 - 1),
                         label);
        clearFrom = p.y() - metrics.ascent() / 2 - 2;
    }
    painter.drawLine(origin, timeEnd);
    painter.drawLine(origin, temperatureEnd);
    const QString timeTitle = toQ(time.title);
    painter.drawText(QPointF((origin.x() + timeEnd.x() - metrics.horizontalAdvance(timeTitle)) / 2,
                             origin.y() + kMarkLength + metrics.height() + metrics.ascent()),
                     timeTitle);
    // The temperature title sits above the top of the axis, offset left by the width of "-4" plus
    // the tick, with its surrounding spaces trimmed.
    painter.drawText(
        QPointF(origin.x() - metrics.horizontalAdvance(QStringLiteral("-4")) - kMarkLength - 2,
                temperatureEnd.y() - metrics.height() + metrics.ascent() - 2),
        toQ(temperature.title).trimmed());

    // Clipping to the plot area keeps any part of a curve outside the axes' range off the labels.
    painter.setClipRect(QRectF(temperatureEnd, timeEnd));
    for (const WeatherGraph::Curve* curve : {&graph_.dryBulb, &graph_.wetBulb}) {
        if (curve->points.empty())
            continue;
        // The path starts at the first point, so the loop's first lineTo adds a zero-length
        // segment; curves with no points were skipped above.
        QPainterPath path(at(curve->points.front().hour, curve->points.front().t));
        for (const WeatherGraph::Point& point : curve->points)
            path.lineTo(at(point.hour, point.t));
        painter.setPen(QPen(colourOf(curve->colour), 2));
        painter.drawPath(path);
    }
}

}  // namespace tarrow::qt

/*
 * Draws a PlotData with a QPainter onto a surface of any size and saves it as a PNG or SVG
 * picture. plotGeometry takes the smallest and largest x and y over every series, turns each pair
 * into round axes with niceAxis, and sets the plot area as the picture less fixed margins.
 * paintPlot uses that one geometry for the title, the axes, the traces clipped to the area and the
 * legend, in that order, so the legend box lies over the traces. savePlotPicture paints into a
 * byte buffer in memory and only then hands the bytes to replaceFileText.
 */
#include "app/plot/plot_picture.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "model/files/written_file.h"

namespace tarrow::plot {
namespace {

// Room around the axes for the title, the values and the labels.
constexpr double kLeftMargin = 90;
constexpr double kRightMargin = 30;
constexpr double kTopMargin = 50;
constexpr double kBottomMargin = 70;
// A trace of at most this many points also gets a dot at each point; a longer one is drawn as a
// line only.
constexpr qsizetype kMarkedPointsMax = 60;

QString toQ(const std::string& text) {
    return QString::fromStdString(text);
}

// A value on an axis without the noise of binary fractions.
QString axisValue(double value, double step) {
    // Decimals enough to tell steps apart: a step of 0.2 has log10 -0.70, floor -1, so one
    // decimal; a step of 50 gives -1, clamped to none. The 1e-9 keeps a power of ten whose log10
    // comes out a hair below the whole number from gaining an extra decimal.
    const int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
    // Within a billionth of a step is taken as plain zero, so a tick at zero never prints as a
    // tiny number or as -0.0, which ceil gives for a bound just below zero.
    if (std::abs(value) < step * 1e-9)
        value = 0;
    return QString::number(value, 'f', decimals);
}

// The values of an axis's ticks: the multiples of its step from its low end to its high end,
// counted rather than added up, so that the last value is reached whatever the rounding of
// each step.
std::vector<double> tickValues(const Axis& axis) {
    constexpr double kRounding = 1e-9;
    // The slack lets a bound that is a multiple of the step but divides to, say, 4.9999999999
    // still count as tick 5; ceil at the low end and floor at the high end keep every tick inside
    // the axis.
    const double first = std::ceil(axis.low / axis.step - kRounding);
    const double last = std::floor(axis.high / axis.step + kRounding);
    std::vector<double> values;
    for (double k = first; k <= last; ++k)
        values.push_back(k * axis.step);
    return values;
}

// Centres the title over the plot area rather than the whole picture, bold and 1.2 times the
// painter's size, about halfway down the top margin; save and restore keep the font change from
// reaching the axes painted next.
void paintTitle(QPainter& painter, const PlotData& plot, const PlotGeometry& g) {
    painter.save();
    QFont titleFont = painter.font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
    painter.setFont(titleFont);
    const QFontMetricsF titleMetrics(titleFont);
    const QString title = toQ(plot.title);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(g.area.center().x() - titleMetrics.horizontalAdvance(title) / 2,
                             kTopMargin / 2 + titleMetrics.ascent() / 2),
                     title);
    painter.restore();
}

}  // namespace

// Each tick's position comes from g.at with the other coordinate held at its axis's low end, so
// only one coordinate of the result is used; grid lines and ticks share a loop, switching between
// the grey and the black pen.
void paintAxes(QPainter& painter, const PlotGeometry& g, const QString& xLabel,
               const QString& yLabel) {
    const QPen grid(QColor(220, 220, 220), 1);
    const QPen axis(Qt::black, 1);
    const QFontMetricsF metrics(painter.font());

    for (double x : tickValues(g.x)) {
        const double px = g.at(x, g.y.low).x();
        painter.setPen(grid);
        painter.drawLine(QPointF(px, g.area.top()), QPointF(px, g.area.bottom()));
        painter.setPen(axis);
        painter.drawLine(QPointF(px, g.area.bottom()), QPointF(px, g.area.bottom() + 5));
        const QString text = axisValue(x, g.x.step);
        painter.drawText(QPointF(px - metrics.horizontalAdvance(text) / 2,
                                 g.area.bottom() + 8 + metrics.ascent()),
                         text);
    }
    // The widest y value is kept so that the turned y label can be placed clear of all of them.
    double widestValue = 0;
    for (double y : tickValues(g.y)) {
        const double py = g.at(g.x.low, y).y();
        painter.setPen(grid);
        painter.drawLine(QPointF(g.area.left(), py), QPointF(g.area.right(), py));
        painter.setPen(axis);
        painter.drawLine(QPointF(g.area.left() - 5, py), QPointF(g.area.left(), py));
        const QString text = axisValue(y, g.y.step);
        widestValue = std::max(widestValue, metrics.horizontalAdvance(text));
        painter.drawText(QPointF(g.area.left() - 8 - metrics.horizontalAdvance(text),
                                 py + metrics.ascent() / 2 - 1),
                         text);
    }
    painter.setPen(axis);
    // The frame is drawn after the grid so the grey lines at the axis ends do not cover its edges.
    painter.drawRect(g.area);

    // The x label sits two text heights plus 16 below the area, under the values, which start 8
    // below it.
    painter.drawText(QPointF(g.area.center().x() - metrics.horizontalAdvance(xLabel) / 2,
                             g.area.bottom() + 16 + 2 * metrics.height()),
                     xLabel);
    // The label of the values, turned to read upwards, clear of the widest of them.
    painter.save();
    // The origin moves to just left of the widest value at the area's middle height; turning by
    // -90 makes text read upwards, and starting at minus half its width centres it there.
    painter.translate(g.area.left() - 14 - widestValue - metrics.descent(), g.area.center().y());
    painter.rotate(-90);
    painter.drawText(QPointF(-metrics.horizontalAdvance(yLabel) / 2, 0), yLabel);
    painter.restore();
}

// The box is the widest text plus 42 (the sample line and its gaps) wide, starting 50 left of the
// area's right edge, so its right side ends 8 inside the frame; its white fill is slightly
// transparent so traces behind it still show.
void paintLegend(QPainter& painter, const PlotGeometry& g,
                 const std::vector<LegendEntry>& entries) {
    const QFontMetricsF metrics(painter.font());
    double width = 0;
    for (const LegendEntry& entry : entries)
        width = std::max(width, metrics.horizontalAdvance(entry.text));
    const double line = metrics.height() + 2;
    const QRectF box(g.area.right() - width - 50, g.area.top() + 8, width + 42,
                     line * static_cast<double>(entries.size()) + 8);
    painter.save();
    painter.setPen(QPen(QColor(160, 160, 160), 1));
    painter.setBrush(QColor(255, 255, 255, 230));
    painter.drawRect(box);
    painter.setBrush(Qt::NoBrush);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const double y = box.top() + 4 + line * (static_cast<double>(i) + 0.5);
        painter.setPen(QPen(entries[i].colour, 2));
        painter.drawLine(QPointF(box.left() + 6, y), QPointF(box.left() + 28, y));
        painter.setPen(Qt::black);
        painter.drawText(QPointF(box.left() + 34, y + metrics.ascent() / 2 - 1), entries[i].text);
    }
    painter.restore();
}

// A linear map from values to the area, with y turned over because screen y grows downwards: for x
// from 0 to 10 across an area 840 wide starting at 90, x = 5 lands at 90 + 0.5 * 840 = 510.
QPointF PlotGeometry::at(double xValue, double yValue) const {
    return {area.left() + (xValue - x.low) / (x.high - x.low) * area.width(),
            area.bottom() - (yValue - y.low) / (y.high - y.low) * area.height()};
}

QColor traceColour(std::size_t n) {
    static const QColor kColours[] = {
        QColor(31, 119, 180),  QColor(214, 39, 40), QColor(44, 160, 44),   QColor(255, 127, 14),
        QColor(148, 103, 189), QColor(140, 86, 75), QColor(227, 119, 194), QColor(23, 190, 207)};
    // Eight colours in turn: the ninth trace takes the first colour again, the tenth the second.
    return kColours[n % std::size(kColours)];
}

PlotGeometry plotGeometry(const PlotData& plot, QSizeF size) {
    // Starting at the infinities lets the first value of each kind replace both ends.
    double xMin = std::numeric_limits<double>::infinity();
    double xMax = -xMin;
    double yMin = xMin;
    double yMax = -xMin;
    for (const Series& series : plot.series) {
        for (double x : series.x) {
            xMin = std::min(xMin, x);
            xMax = std::max(xMax, x);
        }
        for (double y : series.y) {
            yMin = std::min(yMin, y);
            yMax = std::max(yMax, y);
        }
    }
    // With no series the ends would stay infinite, so a plain 0 to 1 range is used for both axes.
    if (plot.series.empty())
        xMin = yMin = 0, xMax = yMax = 1;
    // For the 960 by 600 picture the area is 840 by 480, with its top left at (90, 50).
    return {QRectF(kLeftMargin, kTopMargin, size.width() - kLeftMargin - kRightMargin,
                   size.height() - kTopMargin - kBottomMargin),
            niceAxis(xMin, xMax), niceAxis(yMin, yMax)};
}

void paintPlot(QPainter& painter, const PlotData& plot, QSizeF size) {
    const PlotGeometry g = plotGeometry(plot, size);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    paintTitle(painter, plot, g);
    paintAxes(painter, g, toQ(plot.xLabel), toQ(plot.yLabel));

    painter.save();
    // Clipping keeps the dots, 3.5 wide either side of a point, and any line beyond the axes off
    // the margins and the frame.
    painter.setClipRect(g.area);
    for (std::size_t i = 0; i < plot.series.size(); ++i) {
        const Series& series = plot.series[i];
        QPolygonF trace;
        for (std::size_t k = 0; k < series.x.size(); ++k)
            trace << g.at(series.x[k], series.y[k]);
        painter.setPen(QPen(traceColour(i), 2));
        painter.drawPolyline(trace);
        // A few points, such as a study's variants, are marked one by one.
        if (trace.size() <= kMarkedPointsMax) {
            painter.setBrush(traceColour(i));
            for (const QPointF& point : trace)
                painter.drawEllipse(point, 3.5, 3.5);
            painter.setBrush(Qt::NoBrush);
        }
    }
    painter.restore();
    // Legend entries take the same index as their traces, so each colour matches its trace.
    std::vector<LegendEntry> legend;
    for (std::size_t i = 0; i < plot.series.size(); ++i)
        legend.push_back({toQ(plot.series[i].label), traceColour(i)});
    paintLegend(painter, g, legend);
}

void savePlotPicture(const PlotData& plot, const std::string& path) {
    // The extension is matched regardless of case, byte by byte as Latin-1, so "Plot.SVG" is drawn
    // as an SVG.
    const auto endsWith = [&](std::string_view extension) {
        if (path.size() < extension.size())
            return false;
        const std::string end = path.substr(path.size() - extension.size());
        return QString::fromLatin1(end.data(), static_cast<qsizetype>(end.size()))
                   .compare(QString::fromLatin1(extension.data(),
                                                static_cast<qsizetype>(extension.size())),
                            Qt::CaseInsensitive) == 0;
    };
    // The whole picture is drawn into memory before the file is touched, so a failed drawing
    // leaves the file as it was.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (endsWith(".svg")) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        // Size and view box are both the picture size, so one unit of the drawing is one unit of
        // the SVG.
        svg.setSize(kPictureSize.toSize());
        svg.setViewBox(QRectF(QPointF(0, 0), kPictureSize));
        svg.setTitle(toQ(plot.title));
        QPainter painter;
        if (!painter.begin(&svg))
            throw PictureNotWritten("cannot draw " + path);
        paintPlot(painter, plot, kPictureSize);
        // Ending the painter finishes the SVG in the buffer before its bytes are written.
        painter.end();
    } else if (endsWith(".png")) {
        QImage image(kPictureSize.toSize(), QImage::Format_RGB32);
        {
            // The braces end the painter before the image is encoded, so every stroke is in it.
            QPainter painter(&image);
            paintPlot(painter, plot, kPictureSize);
        }
        if (!image.save(&buffer, "PNG"))
            throw PictureNotWritten("cannot draw " + path);
    } else {
        // An unknown extension fails before anything is written.
        throw std::runtime_error("a picture is a .png or an .svg file, not " + path);
    }
    // The file's name is used as it is given, byte for byte, whatever its encoding.
    const WriteResult written = replaceFileText(
        path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!written)
        throw PictureNotWritten("cannot write " + path + ": " + written.failure);
}

}  // namespace tarrow::plot

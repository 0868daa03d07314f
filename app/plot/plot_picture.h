#pragma once

#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/plot/plot_data.h"

namespace tarrow::plot {

// Where a plot's traces lie in a picture of a given size: the rectangle of the axes and the
// ranges of the two axes.
struct PlotGeometry {
    QRectF area;
    Axis x;
    Axis y;

    QPointF at(double xValue, double yValue) const;
};

// The size of a picture that plotPicture writes, in pixels (PNG) or points (SVG).
inline constexpr QSizeF kPictureSize{960, 600};

PlotGeometry plotGeometry(const PlotData& plot, QSizeF size);

// Paints the axes of a plot area: a grid line and a tick with its value at each multiple of an
// axis's step within the axis, the frame, the label of the run of values below and the label
// of the values up the left side.
void paintAxes(QPainter& painter, const PlotGeometry& g, const QString& xLabel,
               const QString& yLabel);

// One line of a legend: a trace's text and colour.
struct LegendEntry {
    QString text;
    QColor colour;
};

// The legend in a box at the top right of the plot area.
void paintLegend(QPainter& painter, const PlotGeometry& g, const std::vector<LegendEntry>& entries);

// Paints the plot: the title, both axes with their values and labels, a grid, each trace in
// its own colour and a legend.
void paintPlot(QPainter& painter, const PlotData& plot, QSizeF size);

// A picture that could not be written (a full disk, a folder that is not there): the file keeps
// what it held.
class PictureNotWritten : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes the plot as a PNG or an SVG picture, by the path's extension (".png" or ".svg"). The
// picture is drawn whole in memory and written under a temporary name beside the file, which is
// then renamed to it, so that the file holds the old picture or the new one, never a part.
// Throws std::runtime_error for an extension it does not draw, PictureNotWritten naming the file
// and the reason when the file cannot be written.
void savePlotPicture(const PlotData& plot, const std::string& path);

// The colour of the n-th trace.
QColor traceColour(std::size_t n);

}  // namespace tarrow::plot

#include "app/qt/run/run_graph_widget.h"

#include <QPainter>
#include <array>
#include <vector>

#include "app/plot/plot_picture.h"
#include "app/qt/core/colours.h"
#include "app/screens/run/run_graph.h"

namespace tarrow::qt {
namespace {

// Room around the plot area for the values and the labels of the axes.
constexpr int kLeftMargin = 62;
constexpr int kRightMargin = 20;
constexpr int kTopMargin = 8;
constexpr int kBottomMargin = 52;

// The axes of the current sweep: run time in minutes across, the scale of the plotted
// temperature up, each with round steps for its grid.
plot::PlotGeometry sweepGeometry(const screens::RunGraph& graph, const QRectF& area) {
    const double start = graph.sweepStartMinutes();
    const double end = start + graph.widthMinutes();
    return {area,
            {start, end, plot::niceAxis(start, end).step},
            {graph.bottom(), graph.top(), plot::niceAxis(graph.bottom(), graph.top()).step}};
}

}  // namespace

QColor RunGraphWidget::traceColour(int square) {
    using screens::Colour;
    static const std::array<Colour, 5> squares{Colour::Black, Colour::Blue, Colour::Green,
                                               Colour::Yellow, Colour::Red};
    return toQColor(squares[square >= 0 && square < 5 ? square : 4]);
}

RunGraphWidget::RunGraphWidget(const screens::RunGraph& graph, QWidget* parent)
    : QWidget(parent), graph_(graph) {
    setMinimumSize(kPlotWidthPx * 2 / 3 + kLeftMargin + kRightMargin,
                   kPlotHeightPx * 2 / 3 + kTopMargin + kBottomMargin);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    background.setColor(QPalette::WindowText, Qt::black);
    setPalette(background);
}

QSize RunGraphWidget::sizeHint() const {
    return {kPlotWidthPx + kLeftMargin + kRightMargin, kPlotHeightPx + kTopMargin + kBottomMargin};
}

QRectF RunGraphWidget::plotArea() const {
    return QRectF(kLeftMargin, kTopMargin, width() - kLeftMargin - kRightMargin,
                  height() - kTopMargin - kBottomMargin);
}

void RunGraphWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const plot::PlotGeometry g = sweepGeometry(graph_, plotArea());
    // Before the first run there is no scale yet.
    if (!(g.y.high > g.y.low)) {
        painter.drawText(rect(), Qt::AlignCenter, tr("The graph starts with the run."));
        return;
    }
    plot::paintAxes(painter, g, tr("Run time (min)"), tr("Temperature (degC)"));

    painter.setRenderHint(QPainter::Antialiasing);
    painter.save();
    painter.setClipRect(g.area);
    const QRectF& a = g.area;
    const auto at = [&a](const screens::PlotPoint& p) {
        return QPointF(a.left() + p.across * a.width(), a.bottom() - p.up * a.height());
    };
    // The segments in their order, each run of one colour drawn in one call: a sweep holds over
    // a thousand of them and the graph is drawn again on every frame of a run. A segment off
    // the scale is not drawn.
    std::vector<QLineF> run;
    int runColour = -1;
    const auto drawRun = [&painter, &run, &runColour] {
        if (run.empty())
            return;
        painter.setPen(QPen(traceColour(runColour), 1.5));
        painter.drawLines(run.data(), static_cast<int>(run.size()));
        run.clear();
    };
    for (const screens::PlotSegment& segment : graph_.segments) {
        if (!segment.visible)
            continue;
        if (segment.colour != runColour) {
            drawRun();
            runColour = segment.colour;
        }
        run.emplace_back(at(segment.from), at(segment.to));
    }
    drawRun();
    painter.restore();
    plot::paintLegend(painter, g,
                      {{QString::fromStdString(graph_.title), traceColour(graph_.colour())}});
}

}  // namespace tarrow::qt

#include "app/qt/run/run_graph_widget.h"

#include <QPainter>
#include <array>
#include <vector>

#include "app/qt/core/colours.h"
#include "app/screens/run/run_graph.h"

namespace tarrow::qt {
namespace {

// The trace colours of the five colour squares.
QColor traceColour(int square) {
    using screens::Colour;
    static const std::array<Colour, 5> squares{Colour::Black, Colour::Blue, Colour::Green,
                                               Colour::Yellow, Colour::Red};
    return toQColor(squares[square >= 0 && square < 5 ? square : 4]);
}

}  // namespace

RunGraphWidget::RunGraphWidget(const screens::RunGraph& graph, QWidget* parent)
    : QWidget(parent), graph_(graph) {
    setFixedSize(kWidthPx, kHeightPx);
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);
}

void RunGraphWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double w = width() - 1;
    const double h = height() - 1;
    const auto at = [w, h](const screens::PlotPoint& p) {
        return QPointF(p.across * w, (1 - p.up) * h);
    };
    painter.setClipRect(rect());
    // The segments in their order, each run of one colour drawn in one call: a sweep holds over
    // a thousand of them and the graph is drawn again on every frame of a run.
    std::vector<QLineF> run;
    QColor runColour;
    const auto drawRun = [&painter, &run, &runColour] {
        if (run.empty())
            return;
        painter.setPen(QPen(runColour, 1.5));
        painter.drawLines(run.data(), static_cast<int>(run.size()));
        run.clear();
    };
    for (const screens::PlotSegment& segment : graph_.segments) {
        const QColor colour = segment.visible ? traceColour(segment.colour) : QColor(Qt::white);
        if (colour != runColour) {
            drawRun();
            runColour = colour;
        }
        run.emplace_back(at(segment.from), at(segment.to));
    }
    drawRun();
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(QPointF(0, 0), QPointF(0, h));
    painter.drawLine(QPointF(0, h), QPointF(w, h));
}

}  // namespace tarrow::qt

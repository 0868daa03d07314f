#pragma once

#include <QColor>
#include <QRectF>
#include <QWidget>

namespace tarrow::screens {
class RunGraph;
}

namespace tarrow::qt {

// The run-time graph: the plotted temperature against run time over the current sweep, with
// a grid, the values on both axes, their units and a legend, as the saved picture of the graph
// has them. The plot area asks for kPlotWidthPx by kPlotHeightPx and takes the room the window
// gives it, down to about two thirds of that on a small screen.
class RunGraphWidget : public QWidget {
public:
    explicit RunGraphWidget(const screens::RunGraph& graph, QWidget* parent = nullptr);

    static constexpr int kPlotWidthPx = 6960 / 15;
    static constexpr int kPlotHeightPx = 3360 / 15;

    QSize sizeHint() const override;

    // Where the plot area lies in the widget.
    QRectF plotArea() const;

    // The colour of the trace drawn in colour square `square` (0 black ... 4 red).
    static QColor traceColour(int square);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const screens::RunGraph& graph_;
};

}  // namespace tarrow::qt

#pragma once

#include <QWidget>

namespace tarrow::screens {
class RunGraph;
}

namespace tarrow::qt {

// The plot area of the run-time graph: axis lines on the left and bottom edges and the segments
// of the current sweep, each in its colour square's colour or, when invisible, in the
// background colour. The area stands for 6960 x 3360 screen units (1/1440 inch) at 15 units a
// logical pixel.
class RunGraphWidget : public QWidget {
public:
    explicit RunGraphWidget(const screens::RunGraph& graph, QWidget* parent = nullptr);

    static constexpr int kWidthPx = 6960 / 15;
    static constexpr int kHeightPx = 3360 / 15;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const screens::RunGraph& graph_;
};

}  // namespace tarrow::qt

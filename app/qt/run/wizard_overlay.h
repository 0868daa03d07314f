#pragma once

#include <QWidget>
#include <functional>

namespace tarrow::qt {

// Draws the wizard's pointer over the run window: a line from the wizard panel to the area the
// visible step is about, and a frame round that area. It lets every mouse click through.
class WizardOverlay : public QWidget {
public:
    // `from` and `to` give the panel's and the area's rectangles in this widget's coordinates;
    // an empty `to` draws nothing.
    WizardOverlay(QWidget* parent, std::function<QRect()> from, std::function<QRect()> to);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<QRect()> from_;
    std::function<QRect()> to_;
};

}  // namespace tarrow::qt

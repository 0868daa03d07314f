#pragma once

#include <QRect>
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

    // Covers the parent and draws the pointer again, only when the pointer has moved: the
    // overlay lies over the whole window, and each repaint of it repaints everything beneath.
    void follow();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<QRect()> from_;
    std::function<QRect()> to_;
    QRect panel_;   // as drawn
    QRect target_;  // as drawn; empty while the pointer is not shown
};

}  // namespace tarrow::qt

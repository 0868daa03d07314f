/*
 * Draws the wizard's pointer on a see-through child widget stretched over its parent. follow()
 * polls both rectangle callbacks and stores the result. paintEvent draws only the stored pair, so
 * the pointer moves only when follow is called.
 */
#include "app/qt/run/wizard_overlay.h"

#include <QPainter>

namespace tarrow::qt {

WizardOverlay::WizardOverlay(QWidget* parent, std::function<QRect()> from,
                             std::function<QRect()> to)
    : QWidget(parent), from_(std::move(from)), to_(std::move(to)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void WizardOverlay::follow() {
    if (parentWidget() && geometry() != parentWidget()->rect())
        setGeometry(parentWidget()->rect());
    const QRect target = to_();
    // The panel is fetched only when there is a target; otherwise both stay empty and compare
    // unchanged.
    const QRect panel = target.isEmpty() ? QRect() : from_();
    if (target == target_ && panel == panel_)
        return;
    target_ = target;
    panel_ = panel;
    setVisible(!target_.isEmpty());
    update();
}

void WizardOverlay::paintEvent(QPaintEvent*) {
    if (target_.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 255), 2));
    // The frame lies 3 pixels out on each side, so a 100×20 target gets a 106×26 frame.
    painter.drawRect(target_.adjusted(-3, -3, 3, 3));
    painter.drawLine(QPointF(panel_.center().x(), panel_.top()), QPointF(target_.center()));
}

}  // namespace tarrow::qt

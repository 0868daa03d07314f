#include "app/qt/run/wizard_overlay.h"

#include <QPainter>

namespace tarrow::qt {

WizardOverlay::WizardOverlay(QWidget* parent, std::function<QRect()> from,
                             std::function<QRect()> to)
    : QWidget(parent), from_(std::move(from)), to_(std::move(to)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void WizardOverlay::paintEvent(QPaintEvent*) {
    const QRect target = to_();
    if (target.isEmpty())
        return;
    const QRect panel = from_();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 255), 2));
    painter.drawRect(target.adjusted(-3, -3, 3, 3));
    painter.drawLine(QPointF(panel.center().x(), panel.top()), QPointF(target.center()));
}

}  // namespace tarrow::qt

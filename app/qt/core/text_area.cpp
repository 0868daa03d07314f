/*
 * Binds a plain-text edit to a TextBox record in both directions: each edit copies the text into
 * the record at once, and each binder refresh copies the record back.
 */
#include "app/qt/core/text_area.h"

#include <QPlainTextEdit>

#include "app/qt/core/binder.h"
#include "app/qt/core/symbols.h"
#include "app/screens/controls.h"

namespace tarrow::qt {

void bindTextArea(Binder& binder, QPlainTextEdit* widget, screens::TextBox& control) {
    QObject::connect(widget, &QPlainTextEdit::textChanged, widget,
                     [widget, &control] { control.text = widget->toPlainText().toStdString(); });
    binder.onRefresh([widget, &control] {
        const QString text = toQ(control.text);
        // Set only when it differs, so the cursor stays where the user is typing.
        if (widget->toPlainText() != text)
            widget->setPlainText(text);
        // Each property is set only when it differs, so a refresh that finds nothing changed
        // touches nothing.
        if (widget->isEnabled() != control.enabled)
            widget->setEnabled(control.enabled);
        // isHidden() equal to visible means the two disagree.
        if (widget->isHidden() == control.visible)
            widget->setHidden(!control.visible);
        if (widget->toolTip() != toQ(control.tooltip))
            widget->setToolTip(toQ(control.tooltip));
    });
}

}  // namespace tarrow::qt

#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QString>
#include <QWidget>

#include "app/qt/core/window_placement.h"

namespace tarrow::test {

// Finding what a person sees in a window: menu items and buttons by their captions, the value
// shown beside a caption.

// A menu item's caption as a person reads it: without the mark of its access key.
inline QString shownCaption(QString text) {
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// The menu item with this caption anywhere in the window's menus, or null.
inline QAction* menuItem(QWidget* window, const QString& caption) {
    for (QAction* action : window->findChildren<QAction*>())
        if (shownCaption(action->text()) == caption)
            return action;
    return nullptr;
}

// The menu item with this caption, which the test needs: a failure of the test when missing.
inline QAction* action(QWidget* window, const QString& caption) {
    QAction* found = menuItem(window, caption);
    if (!found)
        ADD_FAILURE() << "no menu item " << caption.toStdString();
    return found;
}

// The visible button with this caption, or null.
inline QAbstractButton* button(QWidget* window, const QString& caption) {
    for (QAbstractButton* candidate : window->findChildren<QAbstractButton*>())
        if (candidate->text() == caption && candidate->isVisible())
            return candidate;
    return nullptr;
}

// The widget in column `column` of the grid row where the label `caption` stands, or null.
inline QWidget* besideCaption(QWidget* window, const QString& caption, int column = 1) {
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text() != caption)
            continue;
        auto* grid = qobject_cast<QGridLayout*>(label->parentWidget()->layout());
        if (!grid)
            continue;
        int row = 0, labelColumn = 0, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(label), &row, &labelColumn, &rows, &columns);
        if (QLayoutItem* item = grid->itemAtPosition(row, column))
            return item->widget();
    }
    return nullptr;
}

// A window opened on the tests' 1366x768 screen: its size hint and minimum size leave room for
// a window manager's frame, and it lies wholly on the screen.
inline void expectFitsTheScreen(const QWidget* window) {
    const QRect screen(0, 0, 1366, 768);
    const QSize room = screen.size() - qt::kFrameAllowance;
    for (const QSize size : {window->sizeHint(), window->minimumSizeHint(), window->size()}) {
        EXPECT_LE(size.width(), room.width()) << window->objectName().toStdString();
        EXPECT_LE(size.height(), room.height()) << window->objectName().toStdString();
    }
    EXPECT_TRUE(screen.contains(QRect(window->pos(), window->size() + qt::kFrameAllowance)))
        << window->objectName().toStdString();
}

}  // namespace tarrow::test

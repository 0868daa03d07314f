#include "app/qt/core/form_window.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QMenu>
#include <QMenuBar>

#include "app/qt/core/host.h"
#include "app/qt/core/symbols.h"

namespace tarrow::qt {

FormWindow::FormWindow(Host& host, const std::string& caption)
    : host_(host),
      binder_([&host](const Binder::Command& command) { host.dispatch(command); }),
      grid_(new QGridLayout) {
    auto* body = new QWidget;
    body->setLayout(grid_);
    setCentralWidget(body);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    binder_.onRefresh([this, &caption] {
        if (windowTitle() != toQ(caption))
            setWindowTitle(toQ(caption));
    });
}

QMenu* FormWindow::addMenu(const screens::MenuItem& control, QMenu* parent) {
    QMenu* menu =
        parent ? parent->addMenu(toQ(control.caption)) : menuBar()->addMenu(toQ(control.caption));
    binder_.menu(menu, control);
    return menu;
}

QAction* FormWindow::addItem(QMenu* menu, const screens::MenuItem& control,
                             Binder::Command command) {
    QAction* action =
        menu ? menu->addAction(toQ(control.caption)) : menuBar()->addAction(toQ(control.caption));
    binder_.menuItem(action, control, std::move(command));
    return action;
}

void FormWindow::fixSize() {
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    refresh();
    adjustSize();
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The window stays until its screen closes; the host then takes it away.
    event->ignore();
    if (closeCommand_)
        host_.dispatch(closeCommand_);
}

}  // namespace tarrow::qt

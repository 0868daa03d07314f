#include "app/qt/core/form_window.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QTimer>

#include "app/qt/core/host.h"
#include "app/qt/core/symbols.h"
#include "app/qt/core/window_placement.h"

namespace tarrow::qt {

namespace {

// A scroll area whose size hint is that of all its contents (QScrollArea caps its hint at a few
// dozen lines of text); the window bounds it by the screen instead.
class ContentsArea : public QScrollArea {
public:
    QSize sizeHint() const override {
        const int frame = 2 * frameWidth();
        return widget() ? widget()->sizeHint() + QSize(frame, frame) : QScrollArea::sizeHint();
    }
};

// Gives each menu title and item an access key: the first letter or digit of its caption that no
// item before it in the same menu has taken. Actions no record is bound to show it at once; the
// binder shows it on the others.
void assignAccessKeys(const QList<QAction*>& actions) {
    QString taken;
    for (QAction* action : actions) {
        if (action->isSeparator())
            continue;
        const QString caption = action->text().remove(QLatin1Char('&'));
        for (const QChar c : caption) {
            const QChar key = c.toLower();
            if (!key.isLetterOrNumber() || taken.contains(key))
                continue;
            taken += key;
            action->setProperty(kMnemonicProperty, key);
            action->setText(menuText(action, caption.toStdString()));
            break;
        }
        if (QMenu* menu = action->menu())
            assignAccessKeys(menu->actions());
    }
}

}  // namespace

FormWindow::FormWindow(Host& host, const std::string& caption)
    : host_(host),
      binder_([&host](const Binder::Command& command) { host.dispatch(command); }),
      grid_(new QGridLayout),
      contents_(new QWidget) {
    // The view's grid sits at the top left of the contents; the stretch beyond it takes what a
    // larger window adds.
    auto* outer = new QGridLayout(contents_);
    outer->addLayout(grid_, 0, 0);
    outer->setRowStretch(1, 1);
    outer->setColumnStretch(1, 1);
    auto* area = new ContentsArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(contents_);
    setCentralWidget(area);
    contents_->installEventFilter(this);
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

QAction* FormWindow::addHelpItem(const screens::MenuItem& control, Binder::Command command) {
    QAction* action = addItem(nullptr, control, std::move(command));
    action->setShortcut(QKeySequence::HelpContents);
    return action;
}

void FormWindow::closeWithKeys() {
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Escape), QKeySequence(QKeySequence::Close)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, [this] { close(); });
}

QAction* FormWindow::addItem(QMenu* menu, const screens::MenuItem& control,
                             Binder::Command command) {
    QAction* action =
        menu ? menu->addAction(toQ(control.caption)) : menuBar()->addAction(toQ(control.caption));
    binder_.menuItem(action, control, std::move(command));
    return action;
}

void FormWindow::settleSize() {
    refresh();
    assignAccessKeys(menuBar()->actions());
    refresh();
    // The layouts keep the size hints they worked out while the view was still adding controls
    // (until the event loop runs): they work them out again from the finished contents.
    contents_->layout()->invalidate();
    forgetSizeHint();
}

void FormWindow::forgetSizeHint() {
    centralWidget()->updateGeometry();
    layout()->invalidate();
}

QSize FormWindow::sizeHint() const {
    // Contents taller than the screen scroll up and down: the window is wider by the scroll
    // bar, so that they need no scrolling sideways as well (and the other way round).
    const QSize largest = largestContentSize(*this);
    QSize hint = QMainWindow::sizeHint();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (hint.height() > largest.height())
        hint.rwidth() += bar;
    if (hint.width() > largest.width())
        hint.rheight() += bar;
    return hint.boundedTo(largest);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    // The contents' layout asks to be done again once something in it has changed; the window
    // follows once it has been.
    if (watched == contents_ && event->type() == QEvent::LayoutRequest)
        QTimer::singleShot(0, this, [this] { growToContents(); });
    return QMainWindow::eventFilter(watched, event);
}

void FormWindow::growToContents() {
    if (!isVisible())
        return;
    forgetSizeHint();
    const QSize grown = size().expandedTo(sizeHint());
    if (grown == size())
        return;
    resize(grown);
    keepOnScreen(*this);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The window stays until its screen closes; the host then takes it away.
    event->ignore();
    if (closeCommand_)
        host_.dispatch(closeCommand_);
}

}  // namespace tarrow::qt

#include "app/qt/core/host.h"

#include <QTimer>

#include "app/qt/core/form_window.h"
#include "app/qt/core/session_memory.h"
#include "app/qt/core/window_placement.h"

namespace tarrow::qt {

using screens::ScreenId;

Host::Host(screens::Messages& messages, WindowFactory makeWindow, FoodLibrary& food)
    : messages_(messages),
      screens_({model_, messages, navigator_}, food),
      makeWindow_(std::move(makeWindow)) {}

Host::~Host() {
    // Each window is deleted once, by its owner here, whatever its Qt parent.
    for (auto& window : windows_)
        if (window)
            window->setParent(nullptr);
}

void Host::dispatch(const Binder::Command& command) {
    if (busy_)
        return;
    busy_ = true;
    command();
    busy_ = false;
    sync();
}

void Host::sync() {
    bool anyOpen = false;
    for (std::size_t i = 0; i < windows_.size(); ++i) {
        const auto screen = static_cast<ScreenId>(i);
        anyOpen = anyOpen || navigator_.isOpen(screen);
        if (navigator_.isVisible(screen) && !windows_[i])
            showWindow(screen);
        if (!navigator_.isOpen(screen) && windows_[i]) {
            // The window may be the one whose menu ran the command: it goes once that returns.
            // Its timers stop now: until then they would tick the screen already made afresh
            // for its next opening.
            for (QTimer* timer : windows_[i]->findChildren<QTimer*>())
                timer->stop();
            if (memory_)
                memory_->remember(*windows_[i], windows_[i]->objectName());
            windows_[i]->hide();
            windows_[i].release()->deleteLater();
        }
        if (windows_[i])
            windows_[i]->setEnabled(navigator_.isEnabled(screen));
    }
    screens_.unloadClosedScreens();
    for (const auto& window : windows_)
        if (window)
            window->refresh();
    if (!anyOpen && !ended_) {
        ended_ = true;
        if (onAllClosed)
            onAllClosed();
    }
}

void Host::showWindow(ScreenId screen) {
    std::unique_ptr<FormWindow> window = makeWindow_(*this, screen);
    if (!window)
        return;
    // A window opened from another is owned by it: it stays over it and opens centred on it.
    FormWindow* opener = nullptr;
    if (const auto openerScreen = navigator_.openerOf(screen))
        opener = windows_[index(*openerScreen)].get();
    if (opener) {
        window->setParent(opener, window->windowFlags() | Qt::Window);
        window->closeWithKeys();
    }
    window->refresh();
    if (!memory_ || !memory_->restore(*window, window->objectName()))
        placeOnScreen(*window, opener);
    window->show();
    windows_[index(screen)] = std::move(window);
}

}  // namespace tarrow::qt

#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>

#include "app/qt/core/binder.h"
#include "app/screens/messages.h"
#include "app/screens/navigator.h"
#include "app/screens/screen_set.h"
#include "model/state/model_state.h"

namespace tarrow::qt {

class FormWindow;
class SessionMemory;

// The desktop program's session: the model state, the navigator, every screen, and one window
// for each screen the navigator shows. Every command and timer tick runs through dispatch();
// afterwards the windows follow the navigator (a screen shown gets its window, owned by its
// opener's window and placed over it on the screen; a screen waiting on another is disabled; a
// screen closed loses its window) and every window shows its screen's records again.
class Host {
public:
    // Makes the window of a screen; null for a screen that has none.
    using WindowFactory = std::function<std::unique_ptr<FormWindow>(Host&, screens::ScreenId)>;

    Host(screens::Messages& messages, WindowFactory makeWindow,
         FoodLibrary& food = programFoodLibrary());
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // Runs `command`, then brings the windows up to date. A command that arrives while another
    // runs (a timer firing under a message box of the first) is dropped: timers tick again.
    void dispatch(const Binder::Command& command);
    bool busy() const { return busy_; }

    // Brings the windows into line with the navigator and refreshes every one.
    void sync();

    // The window of a screen, while it has one.
    FormWindow* window(screens::ScreenId screen) const { return windows_[index(screen)].get(); }

    // What the program remembers between sessions (windows' sizes and places, recent set-ups);
    // none (the default) opens every window at its size hint over its opener and keeps nothing.
    void setMemory(SessionMemory* memory) { memory_ = memory; }
    SessionMemory* memory() const { return memory_; }

    // Called once no screen is open any more (the program's end).
    std::function<void()> onAllClosed;

    ModelState& model() { return model_; }
    screens::ScreenContext context() { return {model_, messages_, navigator_}; }
    screens::Navigator& navigator() { return navigator_; }
    screens::ScreenSet& screens() { return screens_; }

private:
    static std::size_t index(screens::ScreenId screen) { return static_cast<std::size_t>(screen); }
    void showWindow(screens::ScreenId screen);

    ModelState model_ = freshSession();
    screens::Messages& messages_;
    screens::Navigator navigator_;
    screens::ScreenSet screens_;
    WindowFactory makeWindow_;
    std::array<std::unique_ptr<FormWindow>, static_cast<std::size_t>(screens::ScreenId::Count)>
        windows_;
    SessionMemory* memory_ = nullptr;
    bool busy_ = false;
    bool ended_ = false;
};

}  // namespace tarrow::qt

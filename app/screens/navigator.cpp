/*
 * Keeps one entry per screen with open, visible and enabled flags and the screen that opened it.
 * Opening a screen disables its opener, and closing one resets its entry.
 */
#include "app/screens/navigator.h"

namespace tarrow::screens {

Navigator::Navigator() = default;

void Navigator::open(ScreenId screen, ScreenId opener, bool visible) {
    Entry& opened = entry(screen);
    opened.open = true;
    opened.visible = visible;
    opened.enabled = true;
    opened.opener = opener;
    entry(opener).enabled = false;
}

void Navigator::openTopLevel(ScreenId screen) {
    Entry& opened = entry(screen);
    opened.open = true;
    opened.visible = true;
    opened.enabled = true;
    opened.opener.reset();
}

void Navigator::close(ScreenId screen) {
    Entry& closed = entry(screen);
    if (closed.opener)
        entry(*closed.opener).enabled = true;
    // Resetting to Entry{} clears the opener, so a second close re-enables nothing.
    closed = Entry{};
}

void Navigator::closeReturningTo(ScreenId screen, ScreenId returnTo) {
    // The recorded opener stays disabled unless it is also returnTo.
    entry(screen) = Entry{};
    entry(returnTo).enabled = true;
}

}  // namespace tarrow::screens

#pragma once

#include <memory>

#include "app/qt/core/form_window.h"
#include "app/screens/navigator.h"

namespace tarrow::qt {

// The window of a screen, or null for a screen that has no window yet.
std::unique_ptr<FormWindow> makeWindow(Host& host, screens::ScreenId screen);

// Whether the program has a window for a screen (the menus that open one without are disabled).
bool hasWindow(screens::ScreenId screen);

}  // namespace tarrow::qt

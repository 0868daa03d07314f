#pragma once

#include "app/qt/core/form_window.h"

namespace tarrow::qt {

// The start screen and the three information windows it opens.
class StartWindow : public FormWindow {
public:
    explicit StartWindow(Host& host);
};

class AboutWindow : public FormWindow {
public:
    explicit AboutWindow(Host& host);
};

class AuthorDetailsWindow : public FormWindow {
public:
    explicit AuthorDetailsWindow(Host& host);
};

class MoreAboutWindow : public FormWindow {
public:
    explicit MoreAboutWindow(Host& host);
};

}  // namespace tarrow::qt

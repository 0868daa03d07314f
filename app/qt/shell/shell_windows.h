#pragma once

#include "app/qt/core/form_window.h"

namespace tarrow::qt {

// The start screen and the three information windows it opens.
class FrontWindow : public FormWindow {
public:
    explicit FrontWindow(Host& host);
};

class AboutWindow : public FormWindow {
public:
    explicit AboutWindow(Host& host);
};

class AuthorDetailsWindow : public FormWindow {
public:
    explicit AuthorDetailsWindow(Host& host);
};

class SomeMoreAboutWindow : public FormWindow {
public:
    explicit SomeMoreAboutWindow(Host& host);
};

}  // namespace tarrow::qt

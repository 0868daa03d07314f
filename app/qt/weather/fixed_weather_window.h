#pragma once

#include "app/qt/core/form_window.h"

namespace tarrow::qt {

// The fixed outdoor weather: the two inputs and the moist-air properties they give.
class FixedWeatherWindow : public FormWindow {
public:
    explicit FixedWeatherWindow(Host& host);
};

}  // namespace tarrow::qt

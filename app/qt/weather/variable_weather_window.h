#pragma once

#include "app/qt/core/form_window.h"

namespace tarrow::qt {

class WeatherGraphWidget;

// The variable outdoor weather: the city and month lists, the deviations and the design day's
// humidity on the left; on the right the summary of the calculated day or, in its place, the
// daily temperature graph.
class VariableWeatherWindow : public FormWindow {
public:
    explicit VariableWeatherWindow(Host& host);

    WeatherGraphWidget& graph() { return *graph_; }

private:
    QWidget* buildChoice();
    QWidget* buildSummary();
    QWidget* buildGraph();

    WeatherGraphWidget* graph_ = nullptr;
};

}  // namespace tarrow::qt

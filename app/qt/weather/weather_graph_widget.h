#pragma once

#include <QWidget>

namespace tarrow::screens {
struct WeatherGraph;
}

namespace tarrow::qt {

// The daily temperature graph of the variable weather: the time and temperature axes with
// their marks and titles, and the dry-bulb and wet-bulb curves, drawn from the screen's graph
// in its units of 1/1440 inch. The widget spans 480 to 4080 units across and 900 to 5400 down,
// which holds the plot (960 to 3840 across, 1200 to 4680 down) with its labels.
class WeatherGraphWidget : public QWidget {
public:
    explicit WeatherGraphWidget(const screens::WeatherGraph& graph, QWidget* parent = nullptr);

    static constexpr double kLeftTwips = 480;
    static constexpr double kRightTwips = 4080;
    static constexpr double kTopTwips = 900;
    static constexpr double kBottomTwips = 5400;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const screens::WeatherGraph& graph_;
};

}  // namespace tarrow::qt

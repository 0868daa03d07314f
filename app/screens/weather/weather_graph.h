#pragma once

#include <string>
#include <vector>

#include "app/screens/controls.h"

namespace tarrow::screens {

// The daily temperature graph of the variable-weather screen, as plain data for a painter:
// two axes with their marks and titles, the dry-bulb and wet-bulb curves as polylines in
// (hour, degC), and the captions around the plot.
struct WeatherGraph {
    struct Point {
        double hour;
        double t;  // degC
    };

    struct AxisMark {
        double value;
        std::string label;
    };

    struct Axis {
        std::string title;
        double min;
        double max;
        std::vector<AxisMark> marks;
    };

    // A colour of a curve, red, green and blue from 0 to 255.
    struct Rgb {
        int red;
        int green;
        int blue;
    };

    struct Curve {
        Rgb colour;
        std::vector<Point> points;  // joined in order
    };

    // The plot area in the screen's units of 1/1440 inch: 0 h at x 960 and 24 h at 3840,
    // -4 degC at y 4680 and 30 degC at 1200 (y grows downward).
    static double xOf(double hour) { return 960 + 120 * hour; }
    static double yOf(double t) { return 4680 - 102.3529412 * (t + 4); }

    bool visible = false;  // shown instead of the summary

    Axis time = axis("Time (hour)", 0, 24);       // marks every 2 hours
    Axis temperature = axis("  T (oC)", -4, 30);  // marks every 2 K

    Curve dryBulb{.colour = {128, 255, 128}, .points = {}};  // light green
    Curve wetBulb{.colour = {255, 128, 255}, .points = {}};  // light magenta

    Label TdbMaxCaption{.caption = "Tdb(max) = "};
    Label TdbMaxLab;
    Label TdbMinCaption{.caption = " oC   Tdb(min) = "};
    Label TdbMinLab;
    Label TdbUnitLab{.caption = "oC"};
    Label CityLab;
    Label MonthLab;
    Label MaxDevCaption{.caption = "OAT maximum deviation = "};
    Label MaxDevLab;
    Label MinDevCaption{.caption = "OAT minimum deviation = "};
    Label MinDevLab;

    void clearCurves() {
        dryBulb.points.clear();
        wetBulb.points.clear();
    }

private:
    static Axis axis(std::string title, int min, int max) {
        Axis a{.title = std::move(title), .min = double(min), .max = double(max), .marks = {}};
        for (int v = min; v <= max; v += 2)
            a.marks.push_back({double(v), std::to_string(v)});
        return a;
    }
};

}  // namespace tarrow::screens

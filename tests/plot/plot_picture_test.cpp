#include "app/plot/plot_picture.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/plot/plot_data.h"
#include "tests/screens/working_folder.h"

namespace tarrow::plot {
namespace {

class PlotPicture : public test::InWorkingFolder {};

// Whether a trace of that colour passes within two pixels of a point.
bool traceNear(const QImage& image, QPointF point, QColor colour) {
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy) {
            const QColor pixel = image.pixelColor(static_cast<int>(point.x()) + dx,
                                                  static_cast<int>(point.y()) + dy);
            if (std::abs(pixel.red() - colour.red()) < 40 &&
                std::abs(pixel.green() - colour.green()) < 40 &&
                std::abs(pixel.blue() - colour.blue()) < 40)
                return true;
        }
    return false;
}

TEST(PlotData, RoundAxesTakeInTheRange) {
    struct Case {
        double min, max, low, high, step;
    };
    const Case cases[] = {
        {0, 100, 0, 100, 20},  {-12.3, 41.7, -20, 50, 10}, {0.238, 0.2418, 0.238, 0.242, 0.001},
        {5, 5, 4.4, 5.6, 0.2}, {0, 0, -1, 1, 0.5},
    };
    for (const Case& c : cases) {
        const Axis axis = niceAxis(c.min, c.max);
        EXPECT_NEAR(axis.low, c.low, 1e-12) << c.min << " " << c.max;
        EXPECT_NEAR(axis.high, c.high, 1e-12) << c.min << " " << c.max;
        EXPECT_NEAR(axis.step, c.step, 1e-12) << c.min << " " << c.max;
    }
}

TEST_F(PlotPicture, AStraightLineIsDrawnWhereItsDataSays) {
    // The output data file's form: a header, CR LF line ends, an empty field. The line falls
    // from the top left corner, away from the legend at the top right.
    {
        std::ofstream file("line.xls", std::ios::binary);
        file << "time,Tstore,DefrostPwr\r\n";
        for (int minute = 0; minute <= 100; minute += 10)
            file << minute << ',' << 30 - minute / 2.0 << ",\r\n";
    }
    const std::string command =
        std::string(TARROW_CLI) + " plot line.xls --y Tstore --out line.png >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);

    QImage image;
    ASSERT_TRUE(image.load("line.png"));
    EXPECT_EQ(image.size(), kPictureSize.toSize());
    const PlotData data = plotOfTables({"line.xls"}, "time", {"Tstore"});
    const PlotGeometry geometry = plotGeometry(data, kPictureSize);
    EXPECT_EQ(geometry.y.low, -20);
    EXPECT_EQ(geometry.y.high, 30);
    const QColor trace = traceColour(0);
    for (int minute = 5; minute <= 95; minute += 10) {
        const QPointF on = geometry.at(minute, 30 - minute / 2.0);
        EXPECT_TRUE(traceNear(image, on, trace)) << "minute " << minute;
        EXPECT_FALSE(traceNear(image, on + QPointF(0, 40), trace)) << "minute " << minute;
    }
}

TEST_F(PlotPicture, RefusesWhatItCannotDraw) {
    {
        std::ofstream file("run.xls", std::ios::binary);
        file << "time,Tstore,DefrostPwr\r\n1,-10,\r\n2,-11,\r\n";
    }
    const std::string refusals[] = {
        "plot run.xls --y Nothing --out a.png",
        "plot run.xls --y DefrostPwr --out a.png",
        "plot run.xls --y Tstore --out a.gif",
        "plot missing.xls --y Tstore --out a.png",
        "plot run.xls --y Tstore --x nothing --out a.png",
    };
    for (const std::string& arguments : refusals) {
        const std::string command = std::string(TARROW_CLI) + " " + arguments + " >/dev/null 2>&1";
        EXPECT_NE(std::system(command.c_str()), 0) << arguments;
    }
    EXPECT_EQ(std::system((std::string(TARROW_CLI) +
                           " plot run.xls --y Tstore --out run.svg >/dev/null 2>&1")
                              .c_str()),
              0);
    std::ifstream svg("run.svg");
    std::string text((std::istreambuf_iterator<char>(svg)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("<svg"), std::string::npos);
}

}  // namespace
}  // namespace tarrow::plot

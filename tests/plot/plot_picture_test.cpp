/*
 * Runs the command-line program named by TARROW_CLI on small data files written in a working
 * folder, then checks its exit status, its messages and the picture or text it leaves behind.
 * Where a picture is checked pixel by pixel, the test computes the same PlotData and PlotGeometry
 * from the same file with the library functions, so expected positions follow whatever axis the
 * program chose. Axis rounding through niceAxis is also checked directly, from ordinary ranges
 * down to ranges one unit of the last place wide and up to the largest magnitude accepted.
 * Commands that could block run under timeout 60.
 */
#include "app/plot/plot_picture.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QImage>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "app/plot/plot_data.h"
#include "tests/screens/working_folder.h"

namespace tarrow::plot {
namespace {

// Tests of this fixture write and read files by relative name, so they depend on the folder
// InWorkingFolder provides.
class PlotPicture : public test::InWorkingFolder {};

// Whether a trace of that colour passes within two pixels of a point.
bool traceNear(const QImage& image, QPointF point, QColor colour) {
    // Scans a 5 by 5 block centred on the point; a pixel counts when each channel is within 39 of
    // the colour, which tolerates blended edge pixels.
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

// Bounds round outward to multiples of the step: -12.3 to 41.7 becomes -20 to 50 in tens. An empty
// range is widened: 5 to 5 becomes 4.4 to 5.6 in steps of 0.2, and 0 to 0 becomes -1 to 1 in
// halves.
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
        // The trailing comma leaves DefrostPwr empty on every row, as in the program's own output
        // files.
        file << "time,Tstore,DefrostPwr\r\n";
        for (int minute = 0; minute <= 100; minute += 10)
            file << minute << ',' << 30 - minute / 2.0 << ",\r\n";
    }
    // The program's console output is discarded; only its status and the picture file are checked.
    const std::string command =
        std::string(TARROW_CLI) + " plot line.xls --y Tstore --out line.png >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);

    QImage image;
    ASSERT_TRUE(image.load("line.png"));
    EXPECT_EQ(image.size(), kPictureSize.toSize());
    // The data runs from 30 at minute 0 to -20 at minute 100, and the axis must land exactly on
    // those ends.
    const PlotData data = plotOfTables({"line.xls"}, "time", {"Tstore"});
    const PlotGeometry geometry = plotGeometry(data, kPictureSize);
    EXPECT_EQ(geometry.y.low, -20);
    EXPECT_EQ(geometry.y.high, 30);
    const QColor trace = traceColour(0);
    // Minutes 5 to 95 fall halfway between data rows, so the check proves segments are drawn
    // between points; 40 pixels lower must not carry the trace colour, ruling out a thick or
    // misplaced line.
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
    // In order: an unknown column, a column whose every field is empty, an unsupported extension,
    // a missing input file, and an unknown x column; each must end with a non-zero status.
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
    // An .svg name is accepted and the output text must contain an svg element.
    EXPECT_EQ(std::system((std::string(TARROW_CLI) +
                           " plot run.xls --y Tstore --out run.svg >/dev/null 2>&1")
                              .c_str()),
              0);
    std::ifstream svg("run.svg");
    std::string text((std::istreambuf_iterator<char>(svg)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("<svg"), std::string::npos);
}

// Every finite range gets an axis of a few round steps that can be told apart: values a unit
// of the last place apart, values too small for any step, values of the largest magnitude an
// axis takes.
TEST(PlotData, EveryFiniteRangeHasAFewDistinctSteps) {
    // Ranges one unit of the last place wide, ranges of subnormals such as 5e-324, and plus or
    // minus 1e300, the largest magnitude an axis takes.
    const std::pair<double, double> ranges[] = {
        {-10.000000000000002, -10}, {10, 10.000000000000002}, {0, 5e-324},    {-5e-324, 5e-324},
        {1e-300, 2e-300},           {-1e300, 1e300},          {1e300, 1e300}, {0, 1e-3},
        {-2e-308, 1e-308},
    };
    for (const auto& [min, max] : ranges) {
        SCOPED_TRACE(testing::Message() << min << " to " << max);
        const Axis axis = niceAxis(min, max);
        ASSERT_TRUE(std::isfinite(axis.low) && std::isfinite(axis.high) &&
                    std::isfinite(axis.step));
        EXPECT_GT(axis.step, 0);
        EXPECT_LE(axis.low, min);
        EXPECT_GE(axis.high, max);
        const double steps = (axis.high - axis.low) / axis.step;
        EXPECT_GE(steps, 1);
        EXPECT_LE(steps, 12);
        // Fails if the step is so small next to low that adding it rounds back to low.
        EXPECT_NE(axis.low + axis.step, axis.low) << "a step moves the value";
    }
}

// Inputs that once hung the command or drew blank axes: it ends, and draws or refuses.
TEST_F(PlotPicture, EndsAndDrawsOrRefusesEveryRange) {
    // Each case gives the rows, the output name and the expected exit status; only the 1.7e308
    // range, beyond plus or minus 1e300, must be refused with status 1.
    const struct {
        const char* rows;
        const char* out;
        int status;
    } cases[] = {
        {"1,-10.000000000000002\r\n2,-10\r\n", "ulp.png", 0},
        {"1,-10.000000000000002\r\n2,-10\r\n", "ulp.svg", 0},
        {"1,10\r\n2,10.000000000000002\r\n3,10\r\n", "results.png", 0},
        {"1,0\r\n2,5e-324\r\n", "tiny.png", 0},
        {"1,-1.7e308\r\n2,1.7e308\r\n", "huge.png", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.out);
        std::ofstream("t.csv", std::ios::binary) << "time,Tstore\r\n" << c.rows;
        // timeout 60 turns a hang into a non-zero status instead of a stuck test; standard error
        // goes to error.txt for the message checks.
        const std::string command = "timeout 60 " + std::string(TARROW_CLI) +
                                    " plot t.csv --y Tstore --out " + c.out +
                                    " >/dev/null 2>error.txt";
        const int raw = std::system(command.c_str());
        // std::system returns a wait status, so WEXITSTATUS extracts the program's exit code.
        EXPECT_EQ(WEXITSTATUS(raw), c.status) << readFile("error.txt");
        // The output file must exist exactly when the command succeeded, so a refused range leaves
        // no picture.
        EXPECT_EQ(std::filesystem::exists(c.out), c.status == 0);
        if (c.status != 0) {
            EXPECT_NE(readFile("error.txt").find("beyond the +-1e300 that an axis can scale"),
                      std::string::npos)
                << readFile("error.txt");
        }
    }
    // The first case's picture must also load as an image, not merely exist.
    QImage image;
    EXPECT_TRUE(image.load("ulp.png"));
}

// A file that is not a table to read (a folder, a device that never ends, a pipe nobody
// writes) is refused at once with a message that says what it is.
TEST_F(PlotPicture, ReadsOnlyRegularFiles) {
    // A folder named like a table, so only its kind, not its extension, can refuse it.
    std::filesystem::create_directory("folder.csv");
    // A named pipe with no writer would block a plain read, which is why the command runs under
    // timeout.
    ASSERT_EQ(std::system("mkfifo pipe.csv"), 0);
    const std::pair<const char*, const char*> cases[] = {
        {"folder.csv", "cannot read folder.csv: it is a folder"},
        {"/dev/zero", "cannot read /dev/zero: it is not a regular file"},
        {"pipe.csv", "cannot read pipe.csv: it is not a regular file"},
    };
    for (const auto& [file, message] : cases) {
        SCOPED_TRACE(file);
        const std::string command = "timeout 60 " + std::string(TARROW_CLI) + " plot " + file +
                                    " --y Tstore --out a.png >/dev/null 2>error.txt";
        const int raw = std::system(command.c_str());
        EXPECT_EQ(WEXITSTATUS(raw), 1);
        EXPECT_NE(readFile("error.txt").find(message), std::string::npos) << readFile("error.txt");
    }
}

// A picture the disk cannot take whole is not written at all: status 3, the file keeps what it
// held, and no success is printed. A name in another encoding is written as given.
TEST_F(PlotPicture, APictureIsWrittenWholeOrNotAtAll) {
    {
        // 1001 rows of a sine make a picture larger than the file-size limit set below allows.
        std::ofstream file("run.xls", std::ios::binary);
        file << "time,Tstore\r\n";
        for (int minute = 0; minute <= 1000; ++minute)
            file << minute << ',' << std::sin(minute / 10.0) << "\r\n";
    }
    for (const char* out : {"old.png", "old.svg"}) {
        SCOPED_TRACE(out);
        std::ofstream(out) << "old picture";
        // ulimit -f 8 limits how much the shell and its children may write to a file, so the
        // picture write fails partway; exec makes the program's status the shell's status.
        const std::string command = "ulimit -f 8; exec " + std::string(TARROW_CLI) +
                                    " plot run.xls --y Tstore --out " + out +
                                    " >output.txt 2>error.txt";
        const int raw = std::system(("sh -c '" + command + "'").c_str());
        ASSERT_TRUE(WIFEXITED(raw));
        // Status 3 marks a failed write, distinct from the status 1 of refused input above.
        EXPECT_EQ(WEXITSTATUS(raw), 3);
        EXPECT_EQ(readFile("output.txt"), "");
        EXPECT_NE(readFile("error.txt").find(std::string("plot: cannot write ") + out + ": "),
                  std::string::npos)
            << readFile("error.txt");
        // The old file still holds its text, so the failed write did not truncate or replace it.
        EXPECT_EQ(readFile(out), "old picture");
    }

    // The byte 0xE9 on its own is not valid UTF-8, so the name must pass through as raw bytes.
    const std::string latin = "caf\xe9.png";
    const std::string command = std::string(TARROW_CLI) + " plot run.xls --y Tstore --out '" +
                                latin + "' >output.txt 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    QImage image;
    // The image may not load through a locale decoding of the name, so a file over 1000 bytes
    // under the raw name also passes.
    EXPECT_TRUE(image.load(QString::fromLocal8Bit(latin.c_str())) ||
                std::filesystem::file_size(latin) > 1000);
    // The C++ literal matches a doubled backslash in the output: the printed name escapes the raw
    // byte as the text \xe9 inside a quoted string.
    EXPECT_NE(readFile("output.txt").find("\"picture\": \"caf\\\\xe9.png\""), std::string::npos)
        << readFile("output.txt");
}

}  // namespace
}  // namespace tarrow::plot

#include "foodlib/food_output_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "foodlib/food_console.h"
#include "tests/foodlib/food_test_support.h"

namespace tarrow::test {
namespace {

using FoodOutputRecord = FoodLibTest;

const std::string kSlabHeader =
    "time(s)\tamb\tamb_rh\tsurf\tT1\tT2\tT3\tT4\tT5\tT6\tT7\tT8\tT9\tsurf\tEq.temp\t"
    "Eq.H_kJ/kg\tdelta_H_kJ/kg\tmass_transfer_kg/kg\tLatent_heat_W/kg\tSensible_heat_W/kg\t"
    "Prod_load_W/kg\tTotal_heat_transfered_kJ/kg";

// The first call creates the file: header, the row at time 0 and at least one row after it.
TEST_F(FoodOutputRecord, FirstCallWritesHeaderTimeZeroRowAndMore) {
    QuillonArguments a = defaultSlab();
    ASSERT_EQ(callOnce(quillon1, a), QUILLON_OK);
    const std::vector<std::string> lines = readLines("quillon_3_out.xls");
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], kSlabHeader);
    EXPECT_EQ(lines[1],
              "  0.00\t   0.00\t80.0\t 61.80\t 61.80\t 61.80\t 61.80\t 61.80\t 61.80\t 61.80\t"
              " 61.80\t 61.80\t 61.80\t 61.80\t 61.80\t 217.01\t   0.00\t0.0000\t   0.000\t"
              "   0.000\t   0.000\t   0.000");
    EXPECT_EQ(lines[2].substr(0, 7), "  1.00\t");
}

TEST_F(FoodOutputRecord, CylinderHeaderPutsTheAirAfterTheNodes) {
    QuillonArguments a = defaultCylinder();
    ASSERT_EQ(callOnce(quillon1, a), QUILLON_OK);
    const std::vector<std::string> lines = readLines("quillon_3_out.xls");
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0],
              "time(s)\tcntr\tT1\tT2\tT3\tT4\tT5\tT6\tT7\tT8\tsurf\tamb\tamb_rh\tEq.temp\t"
              "Eq.H_kJ/kg\tdelta_H_kJ/kg\tmass_transfer_kg/kg\tLatent_heat_W/kg\t"
              "Sensible_heat_W/kg\tProd_load_W/kg\tTotal_heat_transfered_kJ/kg");
    const std::string rowStart =
        "  0.00\t 61.80\t 61.80\t 61.80\t 61.80\t 61.80\t 61.80\t 61.80\t 61.80\t 61.80\t"
        " 61.80\t   0.0\t80.0\t 61.80\t";
    EXPECT_EQ(lines[1].substr(0, rowStart.size()), rowStart);
}

// While a simulation runs the file stays open, yet after every call it holds every row so far.
TEST_F(FoodOutputRecord, FileIsCompleteAfterEveryCall) {
    QuillonArguments a = defaultSlab();
    a.firstCall = 1;
    std::size_t rowsBefore = 0;
    for (int call = 1; call <= 5; ++call) {
        ASSERT_EQ(callOnce(quillon1, a), QUILLON_OK);
        const std::string text = readText("quillon_3_out.xls");
        ASSERT_EQ(text.back(), '\n');
        const auto rows = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
        EXPECT_GT(rows, rowsBefore) << "call " << call;
        rowsBefore = rows;
    }
}

// The last call adds the product and calculation summary, the property table and one summary
// line with no line end.
TEST_F(FoodOutputRecord, LastCallWritesTheTrailer) {
    QuillonArguments a = defaultSlab();
    ASSERT_EQ(runCalls(quillon1, a, 10), QUILLON_OK);
    ASSERT_EQ(endSimulation(quillon1, a), QUILLON_OK);
    // The last call ends at the first step at or beyond 11 s of accumulated model time.
    EXPECT_GE(a.modelTime, 11.0);
    EXPECT_LT(a.modelTime, 11.0 + 0.1 + 1e-9);

    const std::string text = readText("quillon_3_out.xls");
    const std::string summary =
        "quillon_3_out.xls\t0.150000\t10.000000\t10.000000\t0.000003\t0.000003\t0.950000\t"
        "1.000000\tn\t10\ty\ty\t1.000000\t1.000000\t2";
    ASSERT_GT(text.size(), summary.size());
    EXPECT_EQ(text.substr(text.size() - summary.size()), summary);

    const std::size_t start = text.find("Food thickness");
    ASSERT_NE(start, std::string::npos);
    const std::string head =
        "Food thickness = 150.0 mm\n"
        "Top surface heat transfer coefficient =  10.0 W/m2.C\n"
        "Bottom surface heat transfer coefficient =  10.0 W/m2.C\n"
        "Number of nodes = 11\n"
        "Calculation time step =   0.1 sec\n"
        "Thermal properties data file = fdprop_properties.txt\n"
        "  Temp\tk\tDiffus\tEnthalpy\tCp\tDensity\tIce\n";
    EXPECT_EQ(text.substr(start, head.size()), head);
    const std::size_t tableStart = start + head.size();
    const std::string table = text.substr(tableStart, text.size() - summary.size() - tableStart);
    EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 102);
    EXPECT_NE(table.find("  -1.5\t  0.4751\t    2.903e-09\t      -5277\t   153020\t    1069.7\t"
                         "    0.00\n"),
              std::string::npos);
    EXPECT_NE(table.find("  79.5\t  0.5768\t    1.469e-07\t     281105\t     3671\t    1069.7\t"
                         "    0.00\n"),
              std::string::npos);
}

// One row per record period (the call interval), on the step nearest each period's end: after n
// calls the file holds the header, the row at time 0 and n rows at about P, 2 P, ... n P, each
// within half a step of its boundary (and of the two decimals the time is shown with).
struct RecordCase {
    const char* name;
    double P;
    double dt;  // the step those calls take: a tenth of the interval for this product
    int calls;
};

void PrintTo(const RecordCase& c, std::ostream* os) {
    *os << c.name;
}

class FoodRecordRule : public FoodLibTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(FoodRecordRule, OneRowPerRecordPeriodAtItsBoundary) {
    const RecordCase& c = GetParam();
    QuillonArguments a = defaultSlab();
    a.callInterval = c.P;
    std::size_t rowsBefore = 2;  // the header and the row at time 0
    for (int n = 1; n <= c.calls; ++n) {
        ASSERT_EQ(callOnce(quillon1, a), QUILLON_OK);
        const std::vector<std::string> lines = readLines("quillon_3_out.xls");
        ASSERT_EQ(lines.size(), rowsBefore + 1) << "call " << n;
        rowsBefore = lines.size();
        const double time = std::stod(lines.back().substr(0, 6));
        EXPECT_LE(std::abs(time - n * c.P), c.dt / 2 + 0.005 + 1e-9)
            << "call " << n << ": " << lines.back().substr(0, 6);
    }
    EXPECT_EQ(endSimulation(quillon1, a), QUILLON_OK);
}

INSTANTIATE_TEST_SUITE_P(Cases, FoodRecordRule,
                         ::testing::Values(RecordCase{"OneSecond", 1, 0.1, 200},
                                           RecordCase{"HalfSecond", 0.5, 0.05, 100},
                                           RecordCase{"OneMinute", 60, 6, 30},
                                           RecordCase{"SevenSeconds", 7, 0.7, 40}),
                         [](const ::testing::TestParamInfo<RecordCase>& info) {
                             return info.param.name;
                         });

// A day of one-second calls adds one row a second, about 13 MB; the rows a step would add made
// it 91 MB.
TEST_F(FoodOutputRecord, AnHourOfCallsAddsOneRowPerSecond) {
    QuillonArguments a = defaultSlab();
    a.airTemp = -10;
    ASSERT_EQ(runCalls(quillon1, a, 3600), QUILLON_OK);
    const std::vector<std::string> lines = readLines("quillon_3_out.xls");
    EXPECT_EQ(lines.size(), 2u + 3600u);
    EXPECT_LT(std::filesystem::file_size("quillon_3_out.xls"), 3602u * 200u);
}

// A call interval changed to less than a step does not leave the record count behind the time:
// when it grows again, rows come once per record period, not on every step.
TEST_F(FoodOutputRecord, ACallIntervalChangedMidwayKeepsOneRowPerPeriod) {
    QuillonArguments a = defaultSlab();
    ASSERT_EQ(runCalls(quillon1, a, 10), QUILLON_OK);
    a.callInterval = 0.01;  // a step is 0.1 s
    for (int n = 0; n < 100; ++n) {
        ASSERT_EQ(callOnce(quillon1, a), QUILLON_OK);
    }
    a.callInterval = 1;
    const std::size_t before = readLines("quillon_3_out.xls").size();
    for (int n = 0; n < 20; ++n) {
        ASSERT_EQ(callOnce(quillon1, a), QUILLON_OK);
    }
    EXPECT_LE(readLines("quillon_3_out.xls").size(), before + 21);
}

// The library runs inside a windowed program: unless built to print them, no console lines.
TEST_F(FoodOutputRecord, ConsoleStaysSilentByDefault) {
    if (kFoodConsoleLines) {
        GTEST_SKIP() << "built with the console lines on";
    }
    ::testing::internal::CaptureStdout();
    QuillonArguments a = defaultCylinder();
    const QuillonFailure failure = runCalls(quillon1, a, 3);
    const QuillonFailure ending = endSimulation(quillon1, a);
    std::fflush(stdout);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(failure, QUILLON_OK);
    EXPECT_EQ(ending, QUILLON_OK);
}

// The rows are formatted without printf for speed; they must read exactly as printf writes them.
std::string formatWithFixedRow(double value, int width, int precision) {
    FixedRow row;
    row.add(value, width, precision, '\n');
    return std::string(row.text());
}

std::string formatWithPrintf(double value, int width, int precision) {
    char expected[512];
    std::snprintf(expected, sizeof expected, "%*.*f\n", width, precision, value);
    return expected;
}

constexpr int kRowFormats[][2] = {{6, 2}, {7, 2}, {4, 1}, {6, 1}, {5, 4}, {8, 3}};

TEST(FoodFixedRow, MatchesPrintfOnEdgeValues) {
    const double values[] = {0.0,
                             -0.0,
                             0.005,
                             0.015,
                             0.125,
                             -0.125,
                             0.375,
                             2.5,
                             3.5,
                             -0.001,
                             61.8,
                             -61.8,
                             999.995,
                             1e-300,
                             123456789.987654321,
                             -7.25e12,
                             999999999999999.9,
                             1e15,
                             1e300,
                             217.005,
                             0.00005,
                             -0.00005,
                             0.00015,
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
    for (const double v : values) {
        for (const auto& f : kRowFormats) {
            EXPECT_EQ(formatWithFixedRow(v, f[0], f[1]), formatWithPrintf(v, f[0], f[1]))
                << v << " as %" << f[0] << "." << f[1] << "f";
        }
    }
}

// Values near the rounding boundaries of every decimal place, where an inexact scaling would
// round the wrong way, across the magnitudes a row holds.
TEST(FoodFixedRow, MatchesPrintfOnNearTies) {
    std::mt19937_64 random(20240611);
    std::uniform_int_distribution<long long> integer(-99999999, 99999999);
    std::uniform_int_distribution<int> nudge(-3, 3);
    int mismatches = 0;
    for (int i = 0; i < 20000; ++i) {
        for (const auto& f : kRowFormats) {
            // k + 0.5 units of the last decimal, moved a few ulps either way.
            double v = (static_cast<double>(integer(random)) + 0.5) / std::pow(10.0, f[1]);
            for (int step = nudge(random); step != 0; step += step > 0 ? -1 : 1) {
                v = std::nextafter(v, step > 0 ? 1e300 : -1e300);
            }
            if (formatWithFixedRow(v, f[0], f[1]) != formatWithPrintf(v, f[0], f[1]) &&
                ++mismatches <= 5) {
                ADD_FAILURE() << std::hexfloat << v << " as %" << f[0] << "." << f[1] << "f";
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// Values of every magnitude a field can take, from far below its last decimal to beyond the
// width, where the digit count decides the padding.
TEST(FoodFixedRow, MatchesPrintfAcrossMagnitudes) {
    std::mt19937_64 random(20240612);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    std::uniform_int_distribution<int> exponent(-8, 16);
    int mismatches = 0;
    for (int i = 0; i < 50000; ++i) {
        const double v = mantissa(random) * std::pow(10.0, exponent(random));
        for (const auto& f : kRowFormats) {
            if (formatWithFixedRow(v, f[0], f[1]) != formatWithPrintf(v, f[0], f[1]) &&
                ++mismatches <= 5) {
                ADD_FAILURE() << std::hexfloat << v << " as %" << f[0] << "." << f[1] << "f";
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// A column's memo hands back its last field only while the field would read the same: the same
// rounded number, sign, width and precision.
TEST(FoodFixedRow, ColumnMemoWritesWhatFormattingWrites) {
    const double values[] = {61.8, 61.8,       61.801, 61.799, 61.805, 61.815, -61.8,
                             0.0,  -0.0,       -0.001, 0.001,  1e300,  1e300,  NAN,
                             61.8, 12345678.9, 61.8,   2.5,    2.5,    3.5};
    for (const auto& f : kRowFormats) {
        FixedFieldMemo memo;
        for (const double v : values) {
            FixedRow row;
            row.add(v, f[0], f[1], '\n', memo);
            EXPECT_EQ(std::string(row.text()), formatWithPrintf(v, f[0], f[1]))
                << v << " as %" << f[0] << "." << f[1] << "f";
        }
    }
    // One memo for fields of different widths and precisions.
    FixedFieldMemo memo;
    for (const auto& f : kRowFormats) {
        FixedRow row;
        row.add(7.25, f[0], f[1], '\n', memo);
        EXPECT_EQ(std::string(row.text()), formatWithPrintf(7.25, f[0], f[1]));
    }
}

}  // namespace
}  // namespace tarrow::test

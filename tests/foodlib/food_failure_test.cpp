/*
 * Checks how the food cooling entry points report inputs, files and states they cannot compute
 * with, and what they leave behind. Parameterised cases change one field of a default slab's
 * arguments, before the first call or after a few good calls. They then expect the failure code,
 * outputs still holding the sentinel and, where given, a reason line in the output file. After
 * each failure a further call must report that no simulation is left, so every case relies on a
 * failure ending the one simulation kept between calls. Other tests cover accepted range ends,
 * blocked files, a product cooled off the table, a missing argument, the property reader and
 * equalisation on a hand-built state.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "foodlib/food_properties.h"
#include "foodlib/food_sim_state.h"
#include "foodlib/food_simulation.h"
#include "tests/foodlib/food_test_support.h"

namespace tarrow::test {
namespace {

// Compared with EXPECT_EQ, so it must be exactly representable as a double, which 12345.0 is.
constexpr double kUntouched = 12345.0;
// A quiet NaN fails every ordered comparison, so a range check alone would let it through; each
// case using it still expects an input failure.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Outputs set to a value no call would return, to see that a failed call leaves them alone.
void markOutputs(QuillonArguments& a) {
    // modelTime is deliberately not marked: a failed first call writes the failure code into it,
    // which the first-call test checks.
    a.heatRemoved = kUntouched;
    a.airTempEcho = kUntouched;
    a.airRHEcho = kUntouched;
    // Taken by reference so each node element is overwritten, not a copy.
    for (double& t : a.nodeT) {
        t = kUntouched;
    }
    a.TeqProd = kUntouched;
}

void expectOutputsUntouched(const QuillonArguments& a) {
    EXPECT_EQ(a.heatRemoved, kUntouched);
    EXPECT_EQ(a.airTempEcho, kUntouched);
    EXPECT_EQ(a.airRHEcho, kUntouched);
    for (double t : a.nodeT) {
        EXPECT_EQ(t, kUntouched);
    }
    EXPECT_EQ(a.TeqProd, kUntouched);
}

// Only an exact whole-line match counts, so a reason embedded in a longer line is not found.
bool outputFileHasLine(const std::string& wanted) {
    for (const std::string& line : readLines("quillon_3_out.xls")) {
        if (line == wanted) {
            return true;
        }
    }
    return false;
}

// A first call the model cannot compute: the code comes back in the model time, the outputs stay
// as they were, the reason (where there is one) is in the output file, and the entry point has
// no simulation left to continue.
struct FirstCallCase {
    // Also becomes the test name through the generator at the end of the instantiation, so it must
    // be a valid gtest name.
    const char* name;
    // Applied to a fresh default slab before the outputs are marked.
    std::function<void(QuillonArguments&)> change;
    // Expected both as the return value and, cast to double, in modelTime.
    QuillonFailure failure;
    // Compared as a whole line of the output file.
    const char* message;  // line of the output file, or nullptr
};

void PrintTo(const FirstCallCase& c, std::ostream* os) {
    *os << c.name;
}

class FoodFirstCallFailure : public FoodLibTest,
                             public ::testing::WithParamInterface<FirstCallCase> {};

TEST_P(FoodFirstCallFailure, IsReportedAndEndsTheSimulation) {
    const FirstCallCase& c = GetParam();
    QuillonArguments a = defaultSlab();
    c.change(a);
    // Marking after the change means a change that touches an output field cannot hide a write by
    // the library.
    markOutputs(a);
    EXPECT_EQ(callOnce(quillon1, a), c.failure);
    // The code is also handed back through modelTime, so a caller reading only the model time
    // still sees it; e.g. QUILLON_FAILED_INPUT arrives as its numeric value.
    EXPECT_EQ(a.modelTime, static_cast<double>(c.failure));
    expectOutputsUntouched(a);
    if (c.message != nullptr) {
        EXPECT_TRUE(outputFileHasLine(c.message)) << c.message;
    }
    // A second call with the same arguments must not fail the same way again: the failed call left
    // no simulation to continue.
    EXPECT_EQ(callOnce(quillon1, a), QUILLON_FAILED_NO_SIMULATION);
}

// Each case names its test, so a failing case reads as, for example,
// Cases/FoodFirstCallFailure.IsReportedAndEndsTheSimulation/Sphere.
INSTANTIATE_TEST_SUITE_P(
    Cases, FoodFirstCallFailure,
    ::testing::Values(
        FirstCallCase{"Sphere", [](QuillonArguments& a) { a.geometry = 3; },
                      QUILLON_FAILED_GEOMETRY, nullptr},
        FirstCallCase{"NoShape", [](QuillonArguments& a) { a.geometry = 0; },
                      QUILLON_FAILED_GEOMETRY, nullptr},
        FirstCallCase{"UnknownStructure", [](QuillonArguments& a) { a.structure = 3; },
                      QUILLON_FAILED_INPUT, nullptr},
        FirstCallCase{"NoThickness", [](QuillonArguments& a) { a.thickness = 0; },
                      QUILLON_FAILED_INPUT, nullptr},
        FirstCallCase{"NoCallInterval", [](QuillonArguments& a) { a.callInterval = 0; },
                      QUILLON_FAILED_INPUT, nullptr},
        FirstCallCase{"NoTableStep", [](QuillonArguments& a) { a.tableStep = 0; },
                      QUILLON_FAILED_INPUT, nullptr},
        FirstCallCase{"TableUpsideDown", [](QuillonArguments& a) { a.tableHigh = -30; },
                      QUILLON_FAILED_INPUT, nullptr},
        FirstCallCase{"TableTooLong", [](QuillonArguments& a) { a.tableStep = 1e-5; },
                      QUILLON_FAILED_INPUT, nullptr},
        FirstCallCase{"FreezingAtZero", [](QuillonArguments& a) { a.freezingPoint = 0; },
                      QUILLON_FAILED_INPUT, nullptr},
        // A negative heat transfer coefficient would warm the product in colder air.
        FirstCallCase{"NegativeHeatTransferTop", [](QuillonArguments& a) { a.hTop = -1; },
                      QUILLON_FAILED_INPUT, nullptr},
        FirstCallCase{"NegativeHeatTransferBottom", [](QuillonArguments& a) { a.hBottom = -10; },
                      QUILLON_FAILED_INPUT, nullptr},
        FirstCallCase{"HeatTransferNotANumber", [](QuillonArguments& a) { a.hTop = kNaN; },
                      QUILLON_FAILED_INPUT, nullptr},
        FirstCallCase{"HumidityNotANumber", [](QuillonArguments& a) { a.airRH = kNaN; },
                      QUILLON_FAILED_INPUT, nullptr},
        FirstCallCase{"HumidityBelowZero", [](QuillonArguments& a) { a.airRH = -1; },
                      QUILLON_FAILED_INPUT, nullptr},
        FirstCallCase{"HumidityAboveSaturation", [](QuillonArguments& a) { a.airRH = 100.5; },
                      QUILLON_FAILED_INPUT, nullptr},
        FirstCallCase{"WaterActivityNotANumber", [](QuillonArguments& a) { a.awTop = kNaN; },
                      QUILLON_FAILED_INPUT, nullptr},
        FirstCallCase{"NegativeWaterActivity", [](QuillonArguments& a) { a.awBottom = -0.1; },
                      QUILLON_FAILED_INPUT, nullptr},
        FirstCallCase{"MassTransferNotANumber", [](QuillonArguments& a) { a.kmBottom = kNaN; },
                      QUILLON_FAILED_INPUT, nullptr},
        FirstCallCase{"NegativeMassTransfer", [](QuillonArguments& a) { a.kmTop = -2.5e-6; },
                      QUILLON_FAILED_INPUT, nullptr},
        FirstCallCase{"NoBulkDensity", [](QuillonArguments& a) { a.bulkDensity = 0; },
                      QUILLON_FAILED_INPUT, nullptr},
        FirstCallCase{"BulkDensityNotANumber", [](QuillonArguments& a) { a.bulkDensity = kNaN; },
                      QUILLON_FAILED_INPUT, nullptr},
        FirstCallCase{"NoComposition",
                      [](QuillonArguments& a) {
                          // Chained assignment zeroes every composition fraction at once.
                          a.water = a.protein = a.fat = a.carbohydrate = a.mineral = 0;
                      },
                      QUILLON_FAILED_INPUT, nullptr},
        FirstCallCase{"ThinnerThanAStableStepAllows",
                      [](QuillonArguments& a) { a.thickness = 1e-6; }, QUILLON_FAILED_INPUT,
                      nullptr},
        // Heat contents beyond what a double holds would equalise to no number.
        FirstCallCase{"SlabTooThickToHoldItsHeat",
                      [](QuillonArguments& a) { a.thickness = 1.3e308; }, QUILLON_FAILED_INPUT,
                      nullptr},
        FirstCallCase{"CylinderTooThickToHoldItsHeat",
                      [](QuillonArguments& a) {
                          // Same shape as the slab case above, but under the cylinder geometry the
                          // case name refers to.
                          a.geometry = 2;
                          a.thickness = 1e200;
                      },
                      QUILLON_FAILED_INPUT, nullptr},
        FirstCallCase{"LoadedAboveTheTable", [](QuillonArguments& a) { a.initialTemp = 85; },
                      QUILLON_FAILED_TEMPERATURE_RANGE,
                      "Temperature is warmer than warmest thermal properties"},
        FirstCallCase{"LoadedBelowTheTable", [](QuillonArguments& a) { a.initialTemp = -25; },
                      QUILLON_FAILED_TEMPERATURE_RANGE,
                      "Temperature is colder than coldest thermal properties"},
        FirstCallCase{"WetCylinderLoadedAboveTheTable",
                      [](QuillonArguments& a) {
                          a.geometry = 2;
                          a.initialTemp = 85;
                      },
                      QUILLON_FAILED_TEMPERATURE_RANGE,
                      "Temperature is warmer than warmest thermal properties"}),
    [](const ::testing::TestParamInfo<FirstCallCase>& info) { return info.param.name; });

// A later call with surface conditions the model cannot compute with fails as a first call
// does, and ends the simulation.
struct LaterCallCase {
    const char* name;
    std::function<void(QuillonArguments&)> change;
};

void PrintTo(const LaterCallCase& c, std::ostream* os) {
    *os << c.name;
}

class FoodLaterCallFailure : public FoodLibTest,
                             public ::testing::WithParamInterface<LaterCallCase> {};

TEST_P(FoodLaterCallFailure, IsReportedAndEndsTheSimulation) {
    QuillonArguments a = defaultSlab();
    // Three good calls first, so the failing call meets a running simulation; ASSERT stops the
    // case if that setup fails.
    ASSERT_EQ(runCalls(quillon1, a, 3), QUILLON_OK);
    GetParam().change(a);
    markOutputs(a);
    EXPECT_EQ(callOnce(quillon1, a), QUILLON_FAILED_INPUT);
    expectOutputsUntouched(a);
    // Fresh valid defaults as a continuing call show the failure ended the simulation rather than
    // just refusing one call.
    a = defaultSlab();
    a.firstCall = 0;
    EXPECT_EQ(callOnce(quillon1, a), QUILLON_FAILED_NO_SIMULATION);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FoodLaterCallFailure,
    ::testing::Values(
        LaterCallCase{"NegativeHeatTransfer", [](QuillonArguments& a) { a.hBottom = -5; }},
        LaterCallCase{"HumidityNotANumber", [](QuillonArguments& a) { a.airRH = kNaN; }},
        LaterCallCase{"HumidityAboveSaturation", [](QuillonArguments& a) { a.airRH = 150; }},
        LaterCallCase{"NegativeWaterActivity", [](QuillonArguments& a) { a.awTop = -1; }},
        LaterCallCase{"MassTransferNotANumber", [](QuillonArguments& a) { a.kmTop = kNaN; }}),
    [](const ::testing::TestParamInfo<LaterCallCase>& info) { return info.param.name; });

using FoodFailurePaths = FoodLibTest;

// The ends of each range are inputs the model computes with.
TEST_F(FoodFailurePaths, TheEndsOfTheInputRangesAreAccepted) {
    // Each change sits exactly on a bound the failure cases step past, e.g. airRH 100 against
    // 100.5, hTop 0 against -1.
    const std::function<void(QuillonArguments&)> changes[] = {
        [](QuillonArguments& a) { a.hTop = a.hBottom = 0; },
        [](QuillonArguments& a) { a.kmTop = a.kmBottom = 0; },
        [](QuillonArguments& a) { a.awTop = a.awBottom = 0; },
        [](QuillonArguments& a) { a.airRH = 0; },
        [](QuillonArguments& a) { a.airRH = 100; },
        [](QuillonArguments& a) { a.bulkDensity = 1e-3; },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        QuillonArguments a = defaultSlab();
        changes[i](a);
        // The index identifies which change broke.
        EXPECT_EQ(runCalls(quillon1, a, 3), QUILLON_OK) << "change " << i;
        // Ending each run keeps the next change from continuing this simulation.
        EXPECT_EQ(endSimulation(quillon1, a), QUILLON_OK) << "change " << i;
    }
}

// A file the library cannot create: a folder of the same name stands in its way.
TEST_F(FoodFailurePaths, FilesThatCannotBeWrittenAreReported) {
    // Each file is blocked on its own, property file first.
    for (const char* blocked : {kPropertyFileName, "quillon_3_out.xls"}) {
        // A directory under the file's name makes opening it for writing fail.
        std::filesystem::create_directory(blocked);
        QuillonArguments a = defaultSlab();
        markOutputs(a);
        EXPECT_EQ(callOnce(quillon1, a), QUILLON_FAILED_FILE) << blocked;
        expectOutputsUntouched(a);
        // The directory is empty, so remove deletes it before the next name is tried.
        std::filesystem::remove(blocked);
    }
}

// Product cooled past the table's lowest temperature: the run ends with the reason in the file,
// and the caller keeps the outputs of the last good call.
TEST_F(FoodFailurePaths, ProductCooledBelowTheTableEndsTheSimulation) {
    // Thin slab, strong surface transfer and air at -40 drive the product below the table quickly.
    QuillonArguments a = defaultSlab();
    a.thickness = 0.02;
    a.hTop = a.hBottom = 50;
    a.initialTemp = 5;
    a.airTemp = -40;
    a.firstCall = 1;
    QuillonArguments lastGood = a;
    QuillonFailure failure = QUILLON_OK;
    // The 20000-call cap keeps the loop finite if the failure never comes; lastGood is copied
    // before each call, so it holds the arguments as the last successful call left them.
    for (int call = 0; call < 20000 && failure == QUILLON_OK; ++call) {
        lastGood = a;
        failure = callOnce(quillon1, a);
    }
    ASSERT_EQ(failure, QUILLON_FAILED_TEMPERATURE_RANGE);
    // The surface node had reached just above -20 when the run ended.
    EXPECT_GT(lastGood.nodeT[0], -20);
    EXPECT_LT(lastGood.nodeT[0], -19);
    // Eleven nodes, indices 0 to 10, as passed to the entry point.
    for (int i = 0; i <= 10; ++i) {
        EXPECT_EQ(a.nodeT[i], lastGood.nodeT[i]);
    }
    EXPECT_EQ(a.heatRemoved, lastGood.heatRemoved);
    EXPECT_TRUE(outputFileHasLine("Temperature is colder than coldest thermal properties"));
    EXPECT_EQ(callOnce(quillon1, a), QUILLON_FAILED_NO_SIMULATION);
}

// Later calls without a simulation: before any first call, after the last call, after a failure.
TEST_F(FoodFailurePaths, CallWithoutASimulationIsReportedAndTouchesNothing) {
    // No first call has been made, so there is no simulation to continue.
    QuillonArguments a = defaultSlab();
    a.firstCall = 0;
    markOutputs(a);
    EXPECT_EQ(callOnce(quillon4, a), QUILLON_FAILED_NO_SIMULATION);
    // Even a last call finds nothing to close.
    a.lastCall = 1;
    EXPECT_EQ(callOnce(quillon4, a), QUILLON_FAILED_NO_SIMULATION);
    expectOutputsUntouched(a);
    // A call with no simulation must not create the output file.
    EXPECT_FALSE(std::filesystem::exists("quillon_3_out.xls"));

    a = defaultSlab();
    ASSERT_EQ(runCalls(quillon4, a, 3), QUILLON_OK);
    ASSERT_EQ(endSimulation(quillon4, a), QUILLON_OK);
    // Snapshot of the finished file; calls after the end must leave it byte for byte unchanged.
    const std::string finished = readText("quillon_3_out.xls");
    EXPECT_EQ(callOnce(quillon4, a), QUILLON_FAILED_NO_SIMULATION);
    EXPECT_EQ(endSimulation(quillon4, a), QUILLON_FAILED_NO_SIMULATION);
    EXPECT_EQ(readText("quillon_3_out.xls"), finished);
}

// A product cannot change its shape halfway through its cooling.
TEST_F(FoodFailurePaths, ShapeChangedBetweenCallsIsAGeometryFailure) {
    QuillonArguments a = defaultSlab();
    ASSERT_EQ(runCalls(quillon1, a, 2), QUILLON_OK);
    // Geometry changed mid-run fails as geometry, not as input.
    a.geometry = 2;
    EXPECT_EQ(callOnce(quillon1, a), QUILLON_FAILED_GEOMETRY);
    a.geometry = 1;
    // Restoring the shape does not revive the run the failure ended.
    EXPECT_EQ(callOnce(quillon1, a), QUILLON_FAILED_NO_SIMULATION);
}

// A missing argument is refused before anything is read.
TEST_F(FoodFailurePaths, MissingArgumentIsRefused) {
    QuillonArguments a = defaultSlab();
    markOutputs(a);
    // Short alias keeps the node arguments readable.
    double* n = a.nodeT;
    // The thickness pointer is null; every other argument points at a valid field.
    quillon1(&a.firstCall, &a.lastCall, &a.geometry, nullptr, &a.hTop, &a.hBottom, &a.kmTop,
             &a.kmBottom, &a.awTop, &a.awBottom, &a.callInterval, &a.water, &a.protein, &a.fat,
             &a.carbohydrate, &a.mineral, &a.structure, &a.bulkDensity, &a.freezingPoint,
             &a.tableLow, &a.tableHigh, &a.tableStep, &a.initialTemp, &a.airTemp, &a.airRH,
             &a.heatRemoved, &a.modelTime, &a.airTempEcho, &a.airRHEcho, &n[0], &n[1], &n[2], &n[3],
             &n[4], &n[5], &n[6], &n[7], &n[8], &n[9], &n[10], &a.TeqProd);
    // The result is read back from the arguments through quillonFailure, since the raw call's
    // result is not kept here.
    EXPECT_EQ(quillonFailure(&a), QUILLON_FAILED_INPUT);
    expectOutputsUntouched(a);
    // No property file exists afterwards, showing the refusal came before any file was written.
    EXPECT_FALSE(std::filesystem::exists(kPropertyFileName));
}

// The reader: a file that is missing or shorter than its row count.
TEST_F(FoodFailurePaths, PropertyFileMissingOrShortIsAFileFailure) {
    PropertyTable table;
    std::vector<FoodNode> nodes(11);
    EXPECT_EQ(ReadPropertyTable("no_such_file.txt", table, nodes, 1, 0.1), FoodFailure::File);
    {
        std::ofstream shortFile("short.txt");
        // The first line promises 3 rows but only two follow, each with seven tab-separated
        // fields.
        shortFile << "3\n-1\t1\t1\t1\t1\t1000\t0\n0\t1\t1\t1\t1\t1000\t0\n";
    }
    EXPECT_EQ(ReadPropertyTable("short.txt", table, nodes, 1, 0.1), FoodFailure::File);
}

// The equalised enthalpy outside the table cannot arise from nodes inside it, so it is shown on
// a product set up by hand: a table from 0 to 10 degC, nodes holding more heat than its top row.
TEST_F(FoodFailurePaths, EqualisedEnthalpyOutsideTheTableIsReported) {
    // Hand-built state bypasses the input checks that would keep nodes inside the table.
    FoodSimState s;
    s.geometry = 1;
    s.nodeCount = 11;
    s.L = 0.1;
    s.dx = 0.01;
    // Two rows, 0 and 10 degC, with enthalpies 0 and 40000.
    s.table.n = 2;
    s.table.T = {0, 10};
    s.table.H = {0, 40000};
    // Heat content of the top row: 40000 x density 1000 x thickness 0.1 = 4e6.
    s.table.content = {0, 40000 * 1000 * 0.1};
    FoodNode node;
    node.rho = 1000;
    // 50000 lies above the top row's 40000, -10 below the bottom row's 0.
    for (const double H : {50000.0, -10.0}) {
        node.H = H;
        s.nodes.assign(11, node);
        // A temporary file captures the reason line so it can be read back.
        std::FILE* out = std::tmpfile();
        ASSERT_NE(out, nullptr);
        EXPECT_EQ(equaliseProduct(s, out), FoodFailure::EnthalpyRange);
        // Rewind before reading, since the write left the position at the end.
        std::rewind(out);
        char line[128] = {};
        ASSERT_NE(std::fgets(line, sizeof line, out), nullptr);
        EXPECT_STREQ(line, H > 0 ? "Equalised enthalpy is greater than warmest thermal properties\n"
                                 : "Equalised enthalpy is less than coldest thermal properties\n");
        std::fclose(out);
    }
    // 20000 is halfway between the rows, so the test expects 5 degC and the same enthalpy back.
    node.H = 20000;
    s.nodes.assign(11, node);
    // A null output stream is accepted when no reason needs writing.
    ASSERT_EQ(equaliseProduct(s, nullptr), FoodFailure::None);
    EXPECT_NEAR(s.TeqProd, 5.0, 1e-12);
    EXPECT_NEAR(s.HeqProd, 20000.0, 1e-9);
}

}  // namespace
}  // namespace tarrow::test

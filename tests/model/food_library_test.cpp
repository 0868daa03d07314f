#include "model/food/food_library.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "model/food/food_call.h"
#include "tests/model/run/run_setup.h"
#include "tests/scratch_folder.h"

namespace tarrow {
namespace {

// The food model writes its files in the working folder: each test works in a scratch folder.
class FoodModelBinding : public ::testing::Test {
protected:
    void SetUp() override { setDefaultProduct(); }
    void TearDown() override { endFoodSimulation(state, library); }

    // The food screen's default product, loaded at 61.8 degC into air at 0 degC and 80 % with a
    // surface coefficient of 10 W/(m2 K), one call per second.
    void setDefaultProduct() {
        test::setDefaultFood(state);
        state.Food.TpropLow = -20;
        state.Food.TfoodLoad[1] = 61.8;
        state.Run.TprodSurface[1] = 61.8;
        state.Run.TprodMean[1] = 61.8;
        state.Run.TprodCore[1] = 61.8;
        state.Run.TimeStep = 1;
        state.Run.ProdHTC = 10;
        state.Run.ProdAirT = 0.0;
        state.Run.ProdAirRH = 80;
    }

    static std::string readText(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    test::ScratchFolder scratch_{"food_binding_test"};
    ModelState state = freshSession();
    FoodLibrary library;
};

TEST_F(FoodModelBinding, FindsTheLibraryBesideTheProgram) {
    ASSERT_TRUE(library.load()) << library.loadMessage();
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(library.loadedFrom(), (program.parent_path() / kFoodLibraryFileName).string());
}

TEST_F(FoodModelBinding, AMissingLibraryGivesAMessageAndCallsNothing) {
    FoodLibrary missing("libquillon_no_such_library.so");
    startFoodSimulation(state.Run.FoodArgs);
    for (int attempt = 0; attempt < 2; ++attempt) {
        const FoodCallResult result = callFoodModel(state, missing);
        EXPECT_EQ(result.status, FoodCallStatus::LibraryMissing);
        EXPECT_EQ(result.message.rfind("Food model library libquillon_no_such_library.so could "
                                       "not be loaded (",
                                       0),
                  0u)
            << result.message;
        EXPECT_NE(result.message.find("): Food product cannot be simulated"), std::string::npos);
        // Every place looked in, and why each failed.
        const std::filesystem::path folder =
            std::filesystem::read_symlink("/proc/self/exe").parent_path();
        EXPECT_NE(result.message.find((folder / "libquillon_no_such_library.so").string() +
                                      ": not found; "),
                  std::string::npos)
            << result.message;
        EXPECT_NE(result.message.find("; the system's library search: "), std::string::npos)
            << result.message;
    }
    EXPECT_FALSE(missing.isLoaded());
    // The first call is still to come, and there is nothing to end.
    EXPECT_EQ(state.Run.FoodArgs.firstCall, 1);
    EXPECT_TRUE(endFoodSimulation(state, missing).done());
    EXPECT_FALSE(std::filesystem::exists("fdprop_properties.txt"));
}

TEST_F(FoodModelBinding, ALibraryWithoutTheEntryPointGivesAMessage) {
    FoodLibrary other("libc.so.6");
    EXPECT_FALSE(other.load());
    EXPECT_EQ(other.loadMessage(),
              "Food model library libc.so.6 has no entry point quillon1: Food product cannot be "
              "simulated");
    EXPECT_EQ(other.call(state.Run.FoodArgs).status, FoodCallStatus::LibraryMissing);
}

// A product followed through a run: the first call, calls on later steps, the last call.
TEST_F(FoodModelBinding, FollowsTheProductThroughARun) {
    FoodCallArguments& a = state.Run.FoodArgs;
    startFoodSimulation(a);
    presetFoodCallOutputs(state);
    for (int step = 0; step < 60; ++step) {
        const FoodCallResult result = callFoodModel(state, library);
        ASSERT_TRUE(result.done()) << result.message;
        EXPECT_TRUE(result.message.empty());
        EXPECT_EQ(a.firstCall, 0);
        takeFoodCallOutputs(state);
    }
    EXPECT_GE(a.modelTime, 60);
    EXPECT_EQ(state.Run.TprodSurface[1].number(), a.nodeT[10]);
    EXPECT_EQ(state.Run.TprodCore[1].number(), a.nodeT[5]);
    EXPECT_EQ(state.Run.TprodMean[1].number(), a.TeqProd);
    // Cooling from the surface: the surface leads, the mean follows, the core lags behind.
    EXPECT_LT(state.Run.TprodSurface[1].number(), state.Run.TprodMean[1].number());
    EXPECT_LT(state.Run.TprodMean[1].number(), state.Run.TprodCore[1].number());
    EXPECT_LT(state.Run.TprodMean[1].number(), 61.8);
    EXPECT_GT(a.heatRemoved, 0);

    const FoodCallResult end = endFoodSimulation(state, library);
    ASSERT_TRUE(end.done()) << end.message;
    EXPECT_EQ(a.lastCall, 0);
    EXPECT_NE(readText("quillon_3_out.xls").find("Food thickness = 150.0 mm\n"), std::string::npos);
}

// The library takes a humidity from 0 to 100 %: a start humidity typed above 100 % passes as
// saturated air, and the call goes on.
TEST_F(FoodModelBinding, AHumidityAboveSaturationPassesAsSaturatedAir) {
    state.Run.ProdAirRH = 150;
    startFoodSimulation(state.Run.FoodArgs);
    const FoodCallResult result = callFoodModel(state, library);
    ASSERT_TRUE(result.done()) << result.message;
    EXPECT_EQ(state.Run.FoodArgs.airRH, 100);
    EXPECT_EQ(state.Run.FoodArgs.airRHEcho, 100);
}

TEST_F(FoodModelBinding, AFailedCalculationGivesItsMessage) {
    struct Case {
        const char* what;
        void (*change)(ModelState&);
        QuillonFailure failure;
    };
    const Case cases[] = {
        {"a sphere", [](ModelState& s) { s.Food.FoodShape = 3; }, QUILLON_FAILED_GEOMETRY},
        // The table read back ends at 79.5 degC, below the upper limit of 80.
        {"loaded above the table", [](ModelState& s) { s.Food.TfoodLoad[1] = 80; },
         QUILLON_FAILED_TEMPERATURE_RANGE},
        {"no time step", [](ModelState& s) { s.Run.TimeStep = 0; }, QUILLON_FAILED_INPUT},
    };
    for (const Case& c : cases) {
        setDefaultProduct();
        c.change(state);
        startFoodSimulation(state.Run.FoodArgs);
        const FoodCallResult result = callFoodModel(state, library);
        EXPECT_EQ(result.status, FoodCallStatus::Failed) << c.what;
        EXPECT_EQ(result.failure, c.failure) << c.what;
        EXPECT_EQ(result.message, foodFailureMessage(c.failure)) << c.what;
        EXPECT_EQ(result.message.rfind("Food model calculation failed: ", 0), 0u) << c.what;
        // The library ended the failed simulation: there is nothing left to end.
        EXPECT_TRUE(endFoodSimulation(state, library).done()) << c.what;
    }
}

// A run ended on the step on which loading begins has made no call: nothing to end.
TEST_F(FoodModelBinding, EndingBeforeTheFirstCallCallsNothing) {
    startFoodSimulation(state.Run.FoodArgs);
    const FoodCallResult end = endFoodSimulation(state, library);
    EXPECT_TRUE(end.done());
    EXPECT_FALSE(std::filesystem::exists("quillon_3_out.xls"));
}

}  // namespace
}  // namespace tarrow

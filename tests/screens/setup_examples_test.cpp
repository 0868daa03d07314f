// The example set-up files that ship with the program are what the screens save for their
// set-ups, and each loads cleanly into a fresh program. To write them again after a deliberate
// change: TARROW_WRITE_EXAMPLES=1 screen_tests --gtest_filter='SetupExamples*'
#include "tests/screens/setup_examples.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/screens/setup/setup_loader.h"
#include "tests/example_setups.h"
#include "tests/screens/working_folder.h"

namespace tarrow::test {
namespace {

const std::filesystem::path& kExamples = test::kExamplesFolder;

struct Example {
    const char* title;
    void (*build)(Session&);
    const char* comment;
};

const Example kExampleSetups[] = {
    {"default", buildDefaultSetup,
     "Default plant of 10 kW with R404A; default cold store and product; London in July\n"
     "Start 08:00 at -10 degC and 80 %RH; 500 kg loaded at 10:00 over 30 min; 24 h"},
    {"fixed_r134a_staged", buildFixedR134aStagedSetup,
     "R134a plant with three staged compressors and defrost on the air temperature difference\n"
     "Fixed weather 30 degC 40 %RH tracked by every store surface; 08:00 to 20:00"},
    {"r717_variable_speed", buildR717VariableSpeedSetup,
     "R717 plant of 15 kW: variable-speed compressor and evaporator fan, no receiver\n"
     "Manchester in August 2 K warmer at 60 %RH; 00:00 to 24:00, 1000 kg loaded at 06:00"},
};

class SetupExamples : public InWorkingFolder {};

TEST_F(SetupExamples, AreWhatTheScreensSave) {
    const bool rewrite = std::getenv("TARROW_WRITE_EXAMPLES") != nullptr;
    for (const Example& example : kExampleSetups) {
        Session s;
        example.build(s);
        EXPECT_TRUE(s.messages.shown.empty()) << example.title << ": " << s.messages.last();
        EXPECT_EQ(s.state.Design.DesignDone.number(), 1) << example.title;
        ASSERT_TRUE(s.save(example.title, example.comment)) << example.title;
        const std::string name = std::string(example.title) + ".txt";
        const std::string saved = readFile(name);
        if (rewrite)
            std::ofstream(kExamples / name, std::ios::binary) << saved;
        EXPECT_EQ(saved, readFile(kExamples / name)) << example.title;
    }
}

TEST_F(SetupExamples, LoadWithNoMessage) {
    for (const Example& example : kExampleSetups) {
        Session s;
        const std::string path = (kExamples / (std::string(example.title) + ".txt")).string();
        ASSERT_TRUE(screens::loadSetupFile(s.context(), path)) << s.messages.last();
        EXPECT_TRUE(s.messages.shown.empty()) << example.title << ": " << s.messages.last();
        EXPECT_EQ(s.state.Design.DesignDone.number(), 1) << example.title;
        EXPECT_EQ(s.state.Food.FoodDataSet.number(), 1) << example.title;
        EXPECT_EQ(s.state.Store.ColdStoreSet.number(), 1) << example.title;
        EXPECT_GT(s.state.Weather.WeatherMode.number(), 0) << example.title;
        EXPECT_EQ(s.state.Settings.RunSettingsLoaded.number(), 1) << example.title;
    }
}

TEST_F(SetupExamples, LoadingCalculatesTheDesignPointTwice) {
    // The second calculation starts from the refrigerant flow of the first, so the line losses
    // count in its first pass: 28.2216 degC after one calculation, 28.2387 after two.
    Session s;
    ASSERT_TRUE(screens::loadSetupFile(s.context(), (kExamples / "default.txt").string()));
    EXPECT_NEAR(s.state.Design.Point.TcompSuc, 28.2387, 5e-5);
}

}  // namespace
}  // namespace tarrow::test

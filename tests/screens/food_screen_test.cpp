/*
 * Tests that drive a FoodScreen headless against a fresh ModelState, a RecordingMessages that
 * collects every message shown, and a Navigator that tracks which screens are open, visible and
 * enabled. Most tests open the screen over the run-time screen, edit its text fields or shape
 * buttons, call setData, and then check what reached state.Food and state.Run, the message list
 * and the captions. Typed values reach the model only through setData, while a product loaded from
 * a set-up file is accepted when the screen opens. The last test carries the accepted product into
 * the food model's call arguments.
 */
#include "app/screens/food/food_screen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/screens/help/help_screen.h"
#include "app/screens/recording_messages.h"
#include "model/food/food_call.h"

namespace tarrow::screens {
namespace {

// Each of these texts is compared whole with what the screen shows, so any change to a message's
// wording breaks every case that expects it.
const std::string kDataMissing = "Data missing or Out of Range: Check data";
const std::string kContentNot100 = "Food content % does not equal 100%: Check data";
const std::string kAirVelocity = "Air velocity Out of Range: Check data";
const std::string kNameBreaksFile =
    "Product name must not contain a comma or a line break: Check data";
const std::string kShapeNotAvailable =
    "Food shape not available: Select Slab or Cylinder: Check data";

// The constructor opens the run-time screen as the top level, so screen.open() with no parent
// opens Food over Run, and the tests can check that Run is disabled while Food is open.
class FoodScreenTest : public ::testing::Test {
protected:
    FoodScreenTest() { navigator.openTopLevel(ScreenId::Run); }

    // The members are built in the order they are declared, so state, messages and navigator exist
    // before screen takes references to them, and food refers into the same state the screen
    // writes.
    ModelState state = freshSession();
    screens::RecordingMessages messages;
    Navigator navigator;
    FoodScreen screen{{state, messages, navigator}};
    FoodData& food = state.Food;
};

TEST_F(FoodScreenTest, OpensFromTheRunTimeScreenWithTheDefaultProduct) {
    screen.open();
    EXPECT_TRUE(navigator.isVisible(ScreenId::Food));
    EXPECT_FALSE(navigator.isEnabled(ScreenId::Run));
    EXPECT_EQ(screen.caption, "Food model input ");
    EXPECT_EQ(screen.MenuClose.caption, "Close");
    EXPECT_EQ(screen.AirVelLab.caption, "Air velocity over product (m/s) ");
    EXPECT_EQ(screen.StatusLab.caption, "Status: No data selected");
    EXPECT_EQ(screen.ScheduleNumberLab.tooltip, "Range = 1 to 5");
    EXPECT_EQ(screen.LoadTempTxt.tooltip, "Range =-20  to  80 (oC)");
    // The tooltip timer runs only while the screen is open; CloseReturnsToTheRunTimeScreen checks
    // that close stops it.
    EXPECT_TRUE(screen.TooltipTimer.enabled);
    EXPECT_EQ(screen.TooltipTimer.intervalMs, 1);
    // A blank air velocity field selects the coil's air, as
    // AirVelocityFieldChoosesTheAirOverTheProduct shows.
    EXPECT_TRUE(screen.AirVelTxt.isEmpty());
    // Only Slab and Cylinder can be chosen on open, which matches the shape message the screen
    // shows for a loaded sphere.
    EXPECT_FALSE(screen.SphereCmd.enabled);
    EXPECT_FALSE(screen.HomogeneousCmd.enabled);
    EXPECT_FALSE(screen.BulkCmd.enabled);
    EXPECT_FALSE(screen.NextSchedule.visible);
    EXPECT_FALSE(screen.PreviousSchedule.enabled);
    // Opening stores nothing: the data are set by "Set data" only.
    EXPECT_TRUE(food.FoodThickness.isEmpty());
    EXPECT_EQ(food.FoodDataSet.number(), 0);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FoodScreenTest, SetDataStoresTheDefaultProduct) {
    screen.open();
    ASSERT_TRUE(screen.setData());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(food.FoodShape.number(), 1);
    EXPECT_EQ(food.FoodThickness.number(), 0.15);
    EXPECT_EQ(food.MTCtop.number(), 2.5e-6);
    EXPECT_EQ(food.MTCbottom.number(), 2.5e-6);
    EXPECT_EQ(food.WACtop.number(), 0.95);
    EXPECT_EQ(food.WACbottom.number(), 1);
    EXPECT_EQ(food.FoodWater.number(), 72.5);
    EXPECT_EQ(food.FoodProtein.number(), 13.2);
    EXPECT_EQ(food.FoodFat.number(), 6.6);
    EXPECT_EQ(food.FoodCarb.number(), 6.7);
    EXPECT_EQ(food.FoodMineral.number(), 1);
    EXPECT_EQ(food.FoodStructure.number(), 1);
    EXPECT_EQ(food.FoodBulkDensity.number(), 950);
    EXPECT_EQ(food.TfoodFreeze.number(), -1.5);
    EXPECT_EQ(food.TpropLow.number(), -20);
    EXPECT_EQ(food.TpropHigh.number(), 80);
    EXPECT_EQ(food.TpropStep.number(), 1);
    EXPECT_EQ(food.FoodProduct[1], "Pie Filling");
    EXPECT_EQ(food.LoadSchedule[1].number(), 1);
    EXPECT_EQ(food.TfoodLoad[1].number(), 61.8);
    EXPECT_EQ(food.FoodAirVel[1].number(), 0);
    EXPECT_EQ(food.FoodAirVelSource[1].number(), 0);
    // The loading temperature also becomes the product's surface, mean and core temperature in
    // state.Run, so the run starts the product at the temperature it was loaded at.
    EXPECT_EQ(state.Run.TprodSurface[1].number(), 61.8);
    EXPECT_EQ(state.Run.TprodMean[1].number(), 61.8);
    EXPECT_EQ(state.Run.TprodCore[1].number(), 61.8);
    EXPECT_EQ(food.FoodDataSet.number(), 1);
    EXPECT_EQ(food.FoodModelOn.number(), 1);
    EXPECT_EQ(screen.StatusLab.caption, "Status: Data selected");
}

// "Set data" checks in a fixed order and stops at the first failure with its message.
TEST_F(FoodScreenTest, SetDataChecksInOrderAndStopsAtTheFirstFailure) {
    // The edit is applied to the texts the screen opens with, and shown holds the complete
    // expected message list, so a refused case must show exactly one message.
    struct Case {
        const char* what;
        std::function<void(FoodScreen&)> edit;
        std::vector<std::string> shown;  // empty: accepted
    };
    // The paired cases fix the order of the checks: an empty field such as the freezing point is
    // reported before a wrong content sum, the sum before an empty product name, and the air
    // velocity before the loading temperature's range. The default contents add up as 72.5 + 13.2
    // + 6.6 + 6.7 + 1 = 100, so a mineral content of 0.9 gives 99.9.
    const Case cases[] = {
        {"thickness empty", [](auto& s) { s.ThicknessTxt.text = ""; }, {kDataMissing}},
        {"hidden mass transfer field empty",
         [](auto& s) { s.MTCbottomTxt.text = ""; },
         {kDataMissing}},
        {"temperature step empty", [](auto& s) { s.TpropStepTxt.text = ""; }, {kDataMissing}},
        {"contents add up to 99.9", [](auto& s) { s.MineralTxt.text = "0.9"; }, {kContentNot100}},
        {"empty field before a wrong sum",
         [](auto& s) {
             s.MineralTxt.text = "0.9";
             s.FreezeTxt.text = "";
         },
         {kDataMissing}},
        {"wrong sum before an empty name",
         [](auto& s) {
             s.MineralTxt.text = "0.9";
             s.ProductTxt.text = "";
         },
         {kContentNot100}},
        {"product name empty", [](auto& s) { s.ProductTxt.text = ""; }, {kDataMissing}},
        {"loading temperature empty", [](auto& s) { s.LoadTempTxt.text = ""; }, {kDataMissing}},
        {"comma in the name", [](auto& s) { s.ProductTxt.text = "Pie, apple"; }, {kNameBreaksFile}},
        {"line break in the name",
         [](auto& s) { s.ProductTxt.text = "Pie\napple"; },
         {kNameBreaksFile}},
        {"air velocity below 0", [](auto& s) { s.AirVelTxt.text = "-0.1"; }, {kAirVelocity}},
        {"air velocity above 10", [](auto& s) { s.AirVelTxt.text = "10.01"; }, {kAirVelocity}},
        {"air velocity 10", [](auto& s) { s.AirVelTxt.text = "10"; }, {}},
        {"air velocity before the loading temperature",
         [](auto& s) {
             // An air velocity of 11 and a loading temperature of 90 are both out of range, yet
             // only the air velocity message appears, so checking stops at the first failure.
             s.AirVelTxt.text = "11";
             s.LoadTempTxt.text = "90";
         },
         {kAirVelocity}},
        {"loading at the upper limit", [](auto& s) { s.LoadTempTxt.text = "80"; }, {}},
        {"loading at the lower limit", [](auto& s) { s.LoadTempTxt.text = "-20"; }, {}},
        {"loading above the upper limit",
         [](auto& s) { s.LoadTempTxt.text = "80.1"; },
         {kDataMissing}},
        {"loading below the lower limit",
         [](auto& s) { s.LoadTempTxt.text = "-20.1"; },
         {kDataMissing}},
        {"contents that add up only in decimals",
         [](auto& s) {
             // These add up to 100 in decimal, but summing them in binary floating point need not
             // give exactly 100; the case requires the sum check to accept it all the same.
             s.WaterTxt.text = "22.4";
             s.ProteinTxt.text = "20.9";
             s.FatTxt.text = "23.1";
             s.CarbTxt.text = "24.4";
             s.MineralTxt.text = "9.2";
         },
         {}},
        // Values the food model cannot compute with are refused here rather than at the run.
        {"thickness 0", [](auto& s) { s.ThicknessTxt.text = "0"; }, {kDataMissing}},
        {"thickness not a number", [](auto& s) { s.ThicknessTxt.text = "thick"; }, {kDataMissing}},
        {"temperature step 0", [](auto& s) { s.TpropStepTxt.text = "0"; }, {kDataMissing}},
        {"upper limit at the lower",
         [](auto& s) {
             s.TpropLowTxt.text = "61.8";
             s.TpropHighTxt.text = "61.8";
         },
         {kDataMissing}},
        {"freezing point 0", [](auto& s) { s.FreezeTxt.text = "0"; }, {kDataMissing}},
        {"a negative content",
         [](auto& s) {
             // 110 + 13.2 + 6.6 - 30.8 + 1 = 100, so the sum is right, and the refusal comes from
             // the negative carbohydrate content alone.
             s.WaterTxt.text = "110";
             s.CarbTxt.text = "-30.8";
         },
         {kDataMissing}},
        {"water activity above 1", [](auto& s) { s.WACtopTxt.text = "1.2"; }, {kDataMissing}},
    };
    // Each case builds its own state, messages and navigator, because a refused setData still
    // leaves some values stored, and those would otherwise carry into the next case.
    for (const Case& c : cases) {
        ModelState fresh = freshSession();
        screens::RecordingMessages shown;
        Navigator nav;
        nav.openTopLevel(ScreenId::Run);
        FoodScreen s({fresh, shown, nav});
        s.open();
        c.edit(s);
        const bool accepted = s.setData();
        EXPECT_EQ(shown.shown, c.shown) << c.what;
        EXPECT_EQ(accepted, c.shown.empty()) << c.what;
        // FoodDataSet is 1 only after an accepted setData and stays 0 after any refusal.
        EXPECT_EQ(fresh.Food.FoodDataSet.number(), c.shown.empty() ? 1 : 0) << c.what;
        EXPECT_EQ(s.StatusLab.caption,
                  c.shown.empty() ? "Status: Data selected" : "Status: No data selected")
            << c.what;
    }
}

// Values are stored while the checks run, so a refusal keeps everything stored before the failing
// check.
TEST_F(FoodScreenTest, ValuesStoredBeforeAFailingCheckStayStored) {
    screen.open();
    // With 72.4 the contents add up to 99.9; the water is already stored when the sum fails, and
    // the product name, which is checked after the sum, is not.
    screen.WaterTxt.text = "72.4";
    EXPECT_FALSE(screen.setData());
    EXPECT_EQ(food.FoodWater.number(), 72.4);
    EXPECT_TRUE(food.FoodProduct[1].empty());

    // Putting the water back to 72.5 makes the sum 100 again, so the checks get as far as the air
    // velocity, and the refused 12 is stored along with the name and loading temperature that came
    // before it.
    screen.WaterTxt.text = "72.5";
    screen.LoadTempTxt.text = "5";
    screen.AirVelTxt.text = "12";
    EXPECT_FALSE(screen.setData());
    EXPECT_EQ(food.FoodProduct[1], "Pie Filling");
    EXPECT_EQ(food.TfoodLoad[1].number(), 5);
    EXPECT_EQ(state.Run.TprodCore[1].number(), 5);
    EXPECT_EQ(food.FoodAirVel[1].number(), 12);
}

// A product accepted once and then changed to one that is refused no longer counts as set, so
// that the run does not simulate data the screen turned down.
TEST_F(FoodScreenTest, ARefusedChangeUnsetsTheData) {
    // The first setData accepts the defaults, so the second shows that a refusal clears a
    // FoodDataSet that was already 1.
    screen.open();
    ASSERT_TRUE(screen.setData());
    screen.AirVelTxt.text = "20";
    EXPECT_FALSE(screen.setData());
    EXPECT_EQ(messages.shown, std::vector<std::string>{kAirVelocity});
    EXPECT_EQ(food.FoodDataSet.number(), 0);
    EXPECT_EQ(screen.StatusLab.caption, "Status: No data selected");
}

TEST_F(FoodScreenTest, AirVelocityFieldChoosesTheAirOverTheProduct) {
    screen.open();
    ASSERT_TRUE(screen.setData());
    EXPECT_EQ(food.FoodAirVelSource[1].number(), 0);

    // Any filled-in velocity marks the air as the product's own, with source 1.
    screen.AirVelTxt.text = "2";
    ASSERT_TRUE(screen.setData());
    EXPECT_EQ(food.FoodAirVelSource[1].number(), 1);
    EXPECT_EQ(food.FoodAirVel[1].number(), 2);

    // "0" keeps the source as it was; only a blank field returns to the coil's air.
    screen.AirVelTxt.text = "0";
    ASSERT_TRUE(screen.setData());
    EXPECT_EQ(food.FoodAirVelSource[1].number(), 1);
    EXPECT_EQ(food.FoodAirVel[1].number(), 0);

    screen.AirVelTxt.text = "";
    ASSERT_TRUE(screen.setData());
    EXPECT_EQ(food.FoodAirVelSource[1].number(), 0);
    EXPECT_EQ(food.FoodAirVel[1].number(), 0);
}

// The shape buttons store the shape at once, without waiting for setData, and the caption "P"
// marks the chosen button.
TEST_F(FoodScreenTest, ShapeButtonsStoreTheShapeAndMoveTheMark) {
    screen.open();
    EXPECT_EQ(screen.SlabCmd.caption, "P");

    screen.clickShape(2);
    EXPECT_EQ(food.FoodShape.number(), 2);
    EXPECT_EQ(screen.SlabCmd.caption, "");
    EXPECT_EQ(screen.CylinderCmd.caption, "P");

    // A click on the disabled sphere button changes neither the shape nor any mark.
    screen.clickShape(3);  // the sphere's button is disabled
    EXPECT_EQ(food.FoodShape.number(), 2);
    EXPECT_EQ(screen.SphereCmd.caption, "");

    ASSERT_TRUE(screen.setData());
    EXPECT_EQ(food.FoodShape.number(), 2);

    screen.clickShape(1);
    EXPECT_EQ(food.FoodShape.number(), 1);
    EXPECT_EQ(screen.SlabCmd.caption, "P");
    EXPECT_EQ(screen.CylinderCmd.caption, "");
}

// A product as a set-up file leaves it: the values of the record, FoodLoaded set.
void loadCylinder(FoodData& food) {
    food.FoodShape = 2;
    food.FoodThickness = 0.1;
    food.MTCtop = 3e-6;
    food.MTCbottom = 2.5e-6;
    food.WACtop = 0.9;
    food.WACbottom = 1;
    food.FoodWater = 75;
    food.FoodProtein = 20;
    food.FoodFat = 3;
    food.FoodCarb = 1;
    food.FoodMineral = 1;
    food.FoodStructure = 1;
    food.FoodBulkDensity = 1000;
    food.TfoodFreeze = -2;
    food.TpropLow = -30;
    food.TpropHigh = 50;
    food.TpropStep = 0.5;
    food.FoodProduct[1] = "Sausage";
    food.LoadSchedule[1] = 1;
    food.TfoodLoad[1] = 20;
    food.FoodAirVel[1] = 1.5;
    food.FoodAirVelSource[1] = 0;
    // FoodLoaded set to 1 makes the next open fill the fields from this record and accept it.
    food.FoodLoaded = 1;
}

// A set-up file opens the screen with Setup as its parent and unseen; opening it accepts the
// product, clears FoodLoaded, and shows no message.
TEST_F(FoodScreenTest, TheSetUpLoaderOpensAndClosesTheScreenUnseenToAcceptTheLoadedProduct) {
    loadCylinder(food);
    navigator.open(ScreenId::Setup, ScreenId::Run);
    screen.open(ScreenId::Setup, /*visible=*/false);
    EXPECT_TRUE(navigator.isOpen(ScreenId::Food));
    EXPECT_FALSE(navigator.isVisible(ScreenId::Food));

    EXPECT_EQ(screen.ThicknessTxt.text, "0.1");
    // 3e-6 is shown as a plain decimal rather than in exponent form.
    EXPECT_EQ(screen.MTCtopTxt.text, "0.000003");
    EXPECT_EQ(screen.TpropStepTxt.text, "0.5");
    EXPECT_EQ(screen.ProductTxt.text, "Sausage");
    EXPECT_EQ(screen.LoadTempTxt.text, "20");
    EXPECT_EQ(screen.AirVelTxt.text, "");  // the coil's air: the stored velocity is not shown
    EXPECT_EQ(screen.CylinderCmd.caption, "P");
    EXPECT_EQ(screen.SlabCmd.caption, "");
    EXPECT_EQ(screen.HomogeneousCmd.caption, "P");
    // The tooltip's range is built from the loaded temperature limits of -30 and 50, not from the
    // defaults of -20 and 80.
    EXPECT_EQ(screen.LoadTempTxt.tooltip, "Range =-30  to  50 (oC)");

    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(food.FoodLoaded.number(), 0);
    EXPECT_EQ(food.FoodDataSet.number(), 1);
    // With the coil's air as the source (0), the loaded velocity of 1.5 is dropped to 0.
    EXPECT_EQ(food.FoodAirVel[1].number(), 0);
    EXPECT_EQ(state.Run.TprodMean[1].number(), 20);

    // Closing re-enables Setup, the parent the screen was opened from; Run stays disabled because
    // Setup is still open over it.
    screen.close();
    EXPECT_FALSE(navigator.isOpen(ScreenId::Food));
    EXPECT_TRUE(navigator.isEnabled(ScreenId::Setup));
    EXPECT_FALSE(navigator.isEnabled(ScreenId::Run));
}

// With the product's own air (source 1), the loaded 1.5 is shown in the field and kept.
TEST_F(FoodScreenTest, ALoadedAirVelocityIsShownWhenItIsTheProductsOwn) {
    loadCylinder(food);
    food.FoodAirVelSource[1] = 1;
    screen.open();
    EXPECT_EQ(screen.AirVelTxt.text, "1.5");
    EXPECT_EQ(food.FoodAirVel[1].number(), 1.5);
    EXPECT_EQ(food.FoodAirVelSource[1].number(), 1);
}

// A sphere can come from a set-up file; the food model cannot compute it.
TEST_F(FoodScreenTest, ALoadedSphereIsShownAndRefused) {
    // The loaded sphere is shown marked and refused with the shape message, and FoodLoaded is
    // still cleared, so the next open will not try to load it again.
    loadCylinder(food);
    food.FoodShape = 3;
    screen.open();
    EXPECT_EQ(screen.SphereCmd.caption, "P");
    EXPECT_EQ(messages.shown, std::vector<std::string>{kShapeNotAvailable});
    EXPECT_EQ(food.FoodDataSet.number(), 0);
    EXPECT_EQ(food.FoodLoaded.number(), 0);

    // Choosing a cylinder is enough to make the otherwise unchanged loaded product acceptable.
    screen.clickShape(2);
    EXPECT_TRUE(screen.setData());
}

// Opening the screen again shows the product accepted before, not the initial texts.
TEST_F(FoodScreenTest, ReopeningShowsTheAcceptedProduct) {
    // The new contents add up as 70 + 13.2 + 6.6 + 9.2 + 1 = 100; only the comma in the first name
    // stops the first setData.
    screen.open();
    screen.WaterTxt.text = "70";
    screen.CarbTxt.text = "9.2";
    screen.ProductTxt.text = "Pie, lean";
    EXPECT_FALSE(screen.setData());
    screen.ProductTxt.text = "Lean pie";
    ASSERT_TRUE(screen.setData());
    screen.close();

    // The fields come back from the accepted product, including its corrected name.
    screen.open();
    EXPECT_EQ(screen.WaterTxt.text, "70");
    EXPECT_EQ(screen.CarbTxt.text, "9.2");
    EXPECT_EQ(screen.ProductTxt.text, "Lean pie");
    EXPECT_EQ(food.FoodWater.number(), 70);
    EXPECT_EQ(food.FoodDataSet.number(), 1);
    EXPECT_EQ(screen.StatusLab.caption, "Status: Data selected");
}

// Typing that was never accepted is not kept: the screen opens afresh.
TEST_F(FoodScreenTest, ReopeningWithoutSetDataStartsFromTheInitialTexts) {
    // The thickness typed without setData is lost, and the field opens again at the default of
    // 0.15.
    screen.open();
    screen.ThicknessTxt.text = "0.3";
    screen.close();
    screen.open();
    EXPECT_EQ(screen.ThicknessTxt.text, "0.15");
    EXPECT_EQ(food.FoodDataSet.number(), 0);
}

// Help opens over Food at page 18 and disables Food until help is closed.
TEST_F(FoodScreenTest, HelpShowsTheFoodPageWhileTheScreenWaits) {
    screen.open();
    HelpScreen helpScreen{{state, messages, navigator}};
    screen.help(helpScreen);
    EXPECT_EQ(navigator.HelpPage, 18);
    EXPECT_TRUE(navigator.isVisible(ScreenId::Help));
    EXPECT_FALSE(navigator.isEnabled(ScreenId::Food));
    navigator.close(ScreenId::Help);
    EXPECT_TRUE(navigator.isEnabled(ScreenId::Food));
}

TEST_F(FoodScreenTest, CloseReturnsToTheRunTimeScreen) {
    screen.open();
    screen.close();
    EXPECT_FALSE(navigator.isOpen(ScreenId::Food));
    EXPECT_TRUE(navigator.isEnabled(ScreenId::Run));
    EXPECT_FALSE(screen.TooltipTimer.enabled);
}

// Each tick rebuilds the loading temperature tooltip from the current limit texts, even an empty
// one, so an empty upper limit leaves a blank between "to" and "(oC)".
TEST_F(FoodScreenTest, TimerKeepsTheLoadingTemperatureTooltipOnTheLimits) {
    screen.open();
    screen.TpropLowTxt.text = "-30";
    screen.TpropHighTxt.text = "";
    screen.tick();
    EXPECT_EQ(screen.LoadTempTxt.tooltip, "Range =-30  to   (oC)");
    screen.TpropHighTxt.text = "90";
    screen.tick();
    EXPECT_EQ(screen.LoadTempTxt.tooltip, "Range =-30  to  90 (oC)");
}

// The default product in air at 0 degC, 80 %, with 10 W/(m2 K) and the run's one-second step:
// every input argument of the food model call.
TEST_F(FoodScreenTest, DefaultProductFillsTheCallArguments) {
    // After the default product is accepted, the run's step, heat transfer coefficient and air
    // conditions are set, and then the three food call steps are made: start the simulation,
    // preset the outputs, and fill the inputs.
    screen.open();
    ASSERT_TRUE(screen.setData());
    RunState& run = state.Run;
    run.TimeStep = 1;
    run.ProdHTC = 10;
    run.ProdAirT = 0.0;
    run.ProdAirRH = 80;
    FoodCallArguments& a = run.FoodArgs;
    startFoodSimulation(a);
    presetFoodCallOutputs(state);
    fillFoodCallInputs(state, a);

    EXPECT_EQ(a.firstCall, 1);
    EXPECT_EQ(a.lastCall, 0);
    EXPECT_EQ(a.geometry, 1);
    EXPECT_EQ(a.thickness, 0.15);
    // Both the top and bottom heat transfer coefficients take the single ProdHTC of 10, and
    // callInterval takes TimeStep.
    EXPECT_EQ(a.hTop, 10);
    EXPECT_EQ(a.hBottom, 10);
    EXPECT_EQ(a.kmTop, 2.5e-6);
    EXPECT_EQ(a.kmBottom, 2.5e-6);
    EXPECT_EQ(a.awTop, 0.95);
    EXPECT_EQ(a.awBottom, 1);
    EXPECT_EQ(a.callInterval, 1);
    EXPECT_EQ(a.water, 72.5);
    EXPECT_EQ(a.protein, 13.2);
    EXPECT_EQ(a.fat, 6.6);
    EXPECT_EQ(a.carbohydrate, 6.7);
    EXPECT_EQ(a.mineral, 1);
    EXPECT_EQ(a.structure, 1);
    EXPECT_EQ(a.bulkDensity, 950);
    EXPECT_EQ(a.freezingPoint, -1.5);
    EXPECT_EQ(a.tableLow, -20);
    EXPECT_EQ(a.tableHigh, 80);
    EXPECT_EQ(a.tableStep, 1);
    EXPECT_EQ(a.initialTemp, 61.8);
    EXPECT_EQ(a.airTemp, 0);
    EXPECT_EQ(a.airRH, 80);
    // Before the first call the product's outputs hold its loading temperature: surface
    // (argument 40), slab core (argument 35) and mean (argument 41).
    EXPECT_EQ(a.nodeT[10], 61.8);
    EXPECT_EQ(a.nodeT[5], 61.8);
    EXPECT_EQ(a.TeqProd, 61.8);
    // The cylinder's axis slot stays 0 for a slab.
    EXPECT_EQ(a.nodeT[0], 0);

    // A cylinder's core is its axis, argument 30.
    screen.clickShape(2);
    ASSERT_TRUE(screen.setData());
    // Fresh, zero-filled arguments replace the slab's, so the slab's core slot cannot keep 61.8,
    // and nodeT[5] reads 0 for the cylinder. Here startFoodSimulation is not called, and geometry
    // and the axis temperature are filled all the same.
    FoodCallArguments cylinder{};
    run.FoodArgs = cylinder;
    presetFoodCallOutputs(state);
    fillFoodCallInputs(state, run.FoodArgs);
    EXPECT_EQ(run.FoodArgs.geometry, 2);
    EXPECT_EQ(run.FoodArgs.nodeT[0], 61.8);
    EXPECT_EQ(run.FoodArgs.nodeT[5], 0);
}

}  // namespace
}  // namespace tarrow::screens

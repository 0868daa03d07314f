/*
 * Tests the cold store screen: its validation order and messages, the corrections setData writes
 * back into the typed fields, surface temperature modes, closing, redo, reopening, opening data
 * loaded from a set-up file, help and the timer-driven picture. Most tests use the fixture's
 * screen, opened over the run-time screen of a new session. The table-driven tests build a fresh
 * session, messages and navigator for every case, so data stored by one case cannot reach the
 * next. Tests that want no warning set fixed weather first, since without weather setData assumes
 * 30 C outdoors and shows kNoWeather.
 */
#include "app/screens/cold_store/cold_store_screen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/screens/help/help_screen.h"
#include "app/screens/recording_messages.h"
#include "model/state/model_state.h"

namespace tarrow::screens {
namespace {

// Messages compared word for word with what setData and close show; each test expects exactly
// these strings.
constexpr const char* kNoWeather =
    "Ambient OAT data not set: Accept 30C default,or set ambient temperature";
constexpr const char* kDimensions = "Store dimensional data missing: Check data";
constexpr const char* kDoorWidth = "door width greater than store width: Check data";
constexpr const char* kDoorHeight = "Door height greater than store height: Check data";
constexpr const char* kTemperature =
    "Wall/Ceiling/Floor temperature missing or out of range: Check data";
constexpr const char* kConstruction = "Constructional data missing or out of range: Check data";
constexpr const char* kContinuous =
    "Continuous cooling load data missing or out of range: Check data";
constexpr const char* kLoading = "Intermittent loading data missing or out of range: Check data";
constexpr const char* kCloseQuestion = "Cold space data not selected: Do you wish to Close";

// The cold store screen opened from the run-time screen of a new session.
class ColdStoreScreenTest : public ::testing::Test {
protected:
    // The screen opens over the run-time screen, which it disables until it closes.
    ColdStoreScreenTest() {
        navigator.openTopLevel(ScreenId::Run);
        screen.open();
    }

    // Fixed outdoor air as the fixed-weather screen leaves it.
    void setFixedWeather(double t) {
        model.Weather.WeatherMode = 1;
        model.Weather.OATmax = t;
        model.Weather.OATmin = t;
    }

    std::vector<std::string> shownValues() const {
        std::vector<std::string> values;
        for (const Label& value : screen.ResultValue)
            values.push_back(value.caption);
        return values;
    }

    ModelState model = freshSession();
    screens::RecordingMessages messages;
    Navigator navigator;
    // Built from the three members above, so it must be declared after them.
    ColdStoreScreen screen{{model, messages, navigator}};
};

// The eight result captions for the default store; the last is the heat capacity, which the
// loaded-data test reads through kHeatCapacity.
const std::vector<std::string> kDefaultTable = {"0.263", "0",     "0.159", "0.423",
                                                "0.235", "7.611", "7.846", "84"};

TEST_F(ColdStoreScreenTest, DefaultStoreShowsItsDesignHeatGains) {
    EXPECT_FALSE(navigator.isEnabled(ScreenId::Run));
    // A new session with no weather set has an outdoor maximum of 30 before any data are set.
    EXPECT_EQ(model.Weather.OATmax.number(), 30);  // assumed while no weather is set
    for (const Label& caption : screen.ResultCaption)
        EXPECT_FALSE(caption.enabled);

    screen.setData();

    // The only message is the missing-weather warning; the data are still accepted and the results
    // shown.
    EXPECT_EQ(messages.shown, std::vector<std::string>{kNoWeather});
    EXPECT_EQ(shownValues(), kDefaultTable);
    const ColdStoreData& store = model.Store;
    EXPECT_EQ(store.ColdStoreSet.number(), 1);
    EXPECT_EQ(store.StoreWidth.typedText(), "2.21");
    EXPECT_EQ(store.TstoreDesign.number(), -10);
    EXPECT_EQ(store.SurfaceTemp[kCeiling].SurfMode, "fixed");
    EXPECT_EQ(store.SurfaceTemp[kCeiling].TsurfMin.number(), 20);
    EXPECT_EQ(store.AddPeople2.number(), 1);

    // The captions follow the set flag only on the next timer tick, not at once in setData.
    screen.tick();
    for (const Label& caption : screen.ResultCaption)
        EXPECT_TRUE(caption.enabled);
}

// One edit to a freshly opened screen and the single message setData must show, or nullptr when
// the edit must be accepted.
struct ValidationCase {
    const char* what;
    std::function<void(ColdStoreScreen&)> edit;
    const char* message;  // nullptr: accepted
};

// The cases pin the boundaries: a door as wide or high as the store passes and a wider or higher
// door fails; wall temperatures must be above -40 and at most 50; the design store temperature
// must be below -40 exclusive up to 10 inclusive; zero U-values and door flow factors pass;
// negative counts and loads fail.
TEST_F(ColdStoreScreenTest, ValidationStopsAtTheFirstFailureWithItsMessage) {
    setFixedWeather(20);
    const ValidationCase cases[] = {
        {"width missing", [](ColdStoreScreen& f) { f.StoreWidthTxt.text = ""; }, kDimensions},
        {"door width 0", [](ColdStoreScreen& f) { f.DoorWidthTxt.text = "0"; }, kDimensions},
        {"height not a number", [](ColdStoreScreen& f) { f.StoreHeightTxt.text = "abc"; },
         kDimensions},
        {"length negative", [](ColdStoreScreen& f) { f.StoreLengthTxt.text = "-1"; }, kDimensions},
        {"door height missing", [](ColdStoreScreen& f) { f.DoorHeightTxt.text = ""; }, kDimensions},
        {"dimensions before temperatures",
         [](ColdStoreScreen& f) {
             // Two faults at once: the dimension message wins, so dimensions are checked before
             // temperatures.
             f.WallAMaxTxt.text = "99";
             f.DoorHeightTxt.text = "";
         },
         kDimensions},
        {"door as wide as the store", [](ColdStoreScreen& f) { f.DoorWidthTxt.text = "2.21"; },
         nullptr},
        {"door 1 mm wider than the store",
         [](ColdStoreScreen& f) { f.DoorWidthTxt.text = "2.211"; }, kDoorWidth},
        {"door as high as the store", [](ColdStoreScreen& f) { f.DoorHeightTxt.text = "2.27"; },
         nullptr},
        {"door higher than the store", [](ColdStoreScreen& f) { f.DoorHeightTxt.text = "2.3"; },
         kDoorHeight},
        {"wall (a) at -40", [](ColdStoreScreen& f) { f.WallAMaxTxt.text = "-40"; }, kTemperature},
        {"wall (a) at -39.9", [](ColdStoreScreen& f) { f.WallAMaxTxt.text = "-39.9"; }, nullptr},
        {"ceiling at 50", [](ColdStoreScreen& f) { f.CeilingMaxTxt.text = "50"; }, nullptr},
        {"ceiling at 50.1", [](ColdStoreScreen& f) { f.CeilingMaxTxt.text = "50.1"; },
         kTemperature},
        {"ground missing", [](ColdStoreScreen& f) { f.TgroundTxt.text = ""; }, kTemperature},
        {"hidden min of a fixed wall", [](ColdStoreScreen& f) { f.WallAMinTxt.text = "60"; },
         kTemperature},
        {"ceiling min missing", [](ColdStoreScreen& f) { f.CeilingMinTxt.text = ""; },
         kTemperature},
        {"design store at 10", [](ColdStoreScreen& f) { f.TstoreDesignTxt.text = "10"; }, nullptr},
        {"design store at 10.5", [](ColdStoreScreen& f) { f.TstoreDesignTxt.text = "10.5"; },
         kTemperature},
        {"design store at -40", [](ColdStoreScreen& f) { f.TstoreDesignTxt.text = "-40"; },
         kTemperature},
        {"wall type 0", [](ColdStoreScreen& f) { f.WallTypeTxt.text = "0"; }, kConstruction},
        {"wall type 0.5", [](ColdStoreScreen& f) { f.WallTypeTxt.text = "0.5"; }, nullptr},
        {"ceiling type missing", [](ColdStoreScreen& f) { f.CeilingTypeTxt.text = ""; },
         kConstruction},
        {"racking type 0", [](ColdStoreScreen& f) { f.RackingTypeTxt.text = "0"; }, kConstruction},
        {"racking area negative", [](ColdStoreScreen& f) { f.RackingAreaTxt.text = "-1"; },
         kConstruction},
        {"U-value 0", [](ColdStoreScreen& f) { f.UCeilingTxt.text = "0"; }, nullptr},
        {"floor U-value negative", [](ColdStoreScreen& f) { f.UFloorTxt.text = "-0.1"; },
         kConstruction},
        {"over-pressure 150", [](ColdStoreScreen& f) { f.OverPressureTxt.text = "150"; }, nullptr},
        {"over-pressure missing", [](ColdStoreScreen& f) { f.OverPressureTxt.text = ""; },
         kContinuous},
        {"people negative", [](ColdStoreScreen& f) { f.PeopleInStoreTxt.text = "-1"; },
         kContinuous},
        {"other load negative", [](ColdStoreScreen& f) { f.OtherLoadTxt.text = "-5"; },
         kContinuous},
        {"additional lighting missing", [](ColdStoreScreen& f) { f.AddLightingLoadTxt.text = ""; },
         kLoading},
        {"additional people negative", [](ColdStoreScreen& f) { f.AddPeopleTxt.text = "-1"; },
         kLoading},
        {"door effectiveness missing", [](ColdStoreScreen& f) { f.DoorEffectivenessTxt.text = ""; },
         kLoading},
        {"door flow factor 0", [](ColdStoreScreen& f) { f.DoorFlowFactorTxt.text = "0"; }, nullptr},
        {"construction before continuous loads",
         [](ColdStoreScreen& f) {
             // A construction fault and a continuous-load fault together give only the
             // construction message.
             f.OtherLoadTxt.text = "-5";
             f.UWallTxt.text = "";
         },
         kConstruction},
    };
    for (const ValidationCase& c : cases) {
        ModelState freshModel = freshSession();
        // Copies the fixed 20 C weather, so an accepted case shows no missing-weather message and
        // the shown list stays empty.
        freshModel.Weather = model.Weather;
        screens::RecordingMessages caseMessages;
        Navigator caseNavigator;
        caseNavigator.openTopLevel(ScreenId::Run);
        ColdStoreScreen caseScreen{{freshModel, caseMessages, caseNavigator}};
        caseScreen.open();
        c.edit(caseScreen);
        caseScreen.setData();
        if (c.message == nullptr) {
            EXPECT_TRUE(caseMessages.shown.empty()) << c.what << ": " << caseMessages.last();
            EXPECT_EQ(freshModel.Store.ColdStoreSet.number(), 1) << c.what;
        } else {
            EXPECT_EQ(caseMessages.shown, std::vector<std::string>{c.message}) << c.what;
            EXPECT_EQ(freshModel.Store.ColdStoreSet.number(), 0) << c.what;
            // A refused setData stores nothing, not even fields that passed their own checks.
            EXPECT_TRUE(freshModel.Store.StoreWidth.isEmpty()) << c.what;  // nothing stored
        }
    }
}

// A field, the text typed into it and the text setData writes back once it accepts the data.
struct NormalisationCase {
    TextBox ColdStoreScreen::*field;
    const char* typed;
    const char* shown;  // the corrected text written back
};

TEST_F(ColdStoreScreenTest, AcceptanceWritesTheCorrectedValuesBack) {
    setFixedWeather(20);
    // Temperatures are floored to a tenth and U-values to a thousandth; types are floored and
    // clamped (wall up to 4, ceiling and racking to 1); over-pressure is floored and capped at 99;
    // door flow factor is raised to 0.1 and effectiveness capped at 1; counts and lighting are
    // floored; trailing units are dropped; store width keeps its text.
    const NormalisationCase cases[] = {
        {&ColdStoreScreen::WallAMaxTxt, "20.27", "20.2"},
        {&ColdStoreScreen::TstoreDesignTxt, "-10.55", "-10.6"},
        {&ColdStoreScreen::WallAMinTxt, "5.55", "5.5"},
        {&ColdStoreScreen::UCeilingTxt, "0.1899", "0.189"},
        {&ColdStoreScreen::WallTypeTxt, "7", "4"},
        {&ColdStoreScreen::WallTypeTxt, "2.9", "2"},
        {&ColdStoreScreen::CeilingTypeTxt, "0.5", "1"},
        {&ColdStoreScreen::RackingTypeTxt, "3", "1"},
        {&ColdStoreScreen::OverPressureTxt, "150", "99"},
        {&ColdStoreScreen::OverPressureTxt, "99.5", "99"},
        {&ColdStoreScreen::DoorFlowFactorTxt, "0", "0.1"},
        {&ColdStoreScreen::DoorEffectivenessTxt, "1.2", "1"},
        {&ColdStoreScreen::DoorEffectivenessTxt, "0.5", "0.5"},
        {&ColdStoreScreen::RackingAreaTxt, "2.5 m2", "2.5"},
        {&ColdStoreScreen::PeopleInStoreTxt, "1.5", "1.5"},
        {&ColdStoreScreen::LightingLoadTxt, "12.7", "12"},
        {&ColdStoreScreen::AddPeopleTxt, "2.6", "2"},
        {&ColdStoreScreen::AddOtherLoadTxt, "300 W", "300"},
        {&ColdStoreScreen::StoreWidthTxt, "2.21 m", "2.21 m"},  // stored as typed, no correction
    };
    for (const NormalisationCase& c : cases) {
        ModelState freshModel = freshSession();
        freshModel.Weather = model.Weather;
        screens::RecordingMessages caseMessages;
        Navigator caseNavigator;
        ColdStoreScreen caseScreen{{freshModel, caseMessages, caseNavigator}};
        caseScreen.open();
        // Replaces the whole box, not only its text, so each case starts from a default box
        // whatever open put there.
        caseScreen.*c.field = TextBox{};
        (caseScreen.*c.field).text = c.typed;
        caseScreen.setData();
        EXPECT_EQ(freshModel.Store.ColdStoreSet.number(), 1) << c.typed;
        EXPECT_EQ((caseScreen.*c.field).text, c.shown) << c.typed;
    }
}

TEST_F(ColdStoreScreenTest, StoresCorrectedValues) {
    setFixedWeather(20);
    screen.TstoreDesignTxt.text = "-10.5";
    screen.OverPressureTxt.text = "150";
    screen.WallTypeTxt.text = "7";
    screen.AddPeopleTxt.text = "2.6";
    screen.StoreWidthTxt.text = "2.21 m";
    screen.setData();
    const ColdStoreData& store = model.Store;
    // The design temperature shows -10.5 but is stored as -11, and the typed width "2.21 m" keeps
    // its text while its number reads 2.21.
    EXPECT_EQ(store.TstoreDesign.number(), -11);  // whole degrees, rounded down
    EXPECT_EQ(store.OverPressure.number(), 99);
    EXPECT_EQ(store.WallType.number(), 4);
    EXPECT_EQ(store.AddPeople.number(), 2);
    EXPECT_EQ(store.StoreWidth.typedText(), "2.21 m");
    EXPECT_EQ(store.StoreWidth.number(), 2.21);
}

TEST_F(ColdStoreScreenTest, SurfaceModesSetTheTemperaturesOfEachSurface) {
    model.Weather.OATmin = 14.06;
    model.Weather.OATmax = 28.37;

    // Each click moves a surface on one mode: fixed, then variable, then track OAT, then back to
    // fixed.
    screen.clickMode(kWallB);  // variable
    EXPECT_EQ(screen.WallBModeCmd.caption, "variable");
    EXPECT_EQ(screen.WallBMaxTxt.text, "20");
    screen.WallBMaxTxt.text = "25";
    screen.WallBMinTxt.text = "12";

    screen.clickMode(kWallC);
    screen.clickMode(kWallC);  // track OAT: the outdoor maximum and minimum, rounded down
    EXPECT_EQ(screen.WallCModeCmd.caption, "track OAT");
    // Track OAT fills the fields from the outdoor range floored to a tenth: 28.37 gives 28.3 and
    // 14.06 gives 14.0, shown as 14.
    EXPECT_EQ(screen.WallCMaxTxt.text, "28.3");
    EXPECT_EQ(screen.WallCMinTxt.text, "14");

    screen.clickMode(kWallD);
    screen.clickMode(kWallD);
    screen.clickMode(kWallD);  // back to fixed
    EXPECT_EQ(screen.WallDModeCmd.caption, "fixed");

    // The tick also hides a fixed wall's minimum and shows it for the other modes.
    screen.tick();
    EXPECT_FALSE(screen.WallAMinTxt.visible);  // wall (a) fixed: its minimum is hidden
    EXPECT_TRUE(screen.WallBMinTxt.visible);
    EXPECT_TRUE(screen.WallCMinTxt.visible);
    EXPECT_FALSE(screen.WallDMinTxt.visible);

    // Fixed weather, with the range that the variable weather last left behind.
    model.Weather.WeatherMode = 1;
    model.Weather.OATmax = 26;
    // With fixed weather the tracking wall stores the outdoor maximum and that maximum less the
    // range: 26 and 26 - 8 = 18, not the values shown earlier.
    model.Weather.OATrange = 8;
    screen.setData();
    ASSERT_TRUE(messages.shown.empty()) << messages.last();
    const auto& surfaces = model.Store.SurfaceTemp;
    // A fixed wall stores its one temperature as both maximum and minimum.
    EXPECT_EQ(surfaces[kWallA].TsurfMax.number(), 20);
    EXPECT_EQ(surfaces[kWallA].TsurfMin.number(), 20);
    EXPECT_EQ(surfaces[kWallB].TsurfMax.number(), 25);
    EXPECT_EQ(surfaces[kWallB].TsurfMin.number(), 12);
    EXPECT_EQ(surfaces[kWallB].SurfMode, "variable");
    EXPECT_EQ(surfaces[kWallC].TsurfMax.number(), 26);
    EXPECT_EQ(surfaces[kWallC].TsurfMin.number(), 18);
    EXPECT_EQ(surfaces[kWallC].SurfMode, "track OAT");
}

// The min field of a "fixed" surface is out of sight from the moment the screen opens, and a
// mode button shows or hides its min field at once, not at the timer's next tick.
TEST_F(ColdStoreScreenTest, MinFieldsFollowTheModesAtOnce) {
    // Every surface starts in fixed mode, so all five minimum fields are hidden as soon as the
    // screen opens.
    for (const TextBox* min : {&screen.WallAMinTxt, &screen.WallBMinTxt, &screen.WallCMinTxt,
                               &screen.WallDMinTxt, &screen.CeilingMinTxt})
        EXPECT_FALSE(min->visible);
    screen.clickMode(kWallB);
    EXPECT_TRUE(screen.WallBMinTxt.visible);
    EXPECT_FALSE(screen.WallAMinTxt.visible);
    // Two more clicks cycle through track OAT back to fixed, which hides the minimum again.
    screen.clickMode(kWallB);
    screen.clickMode(kWallB);
    EXPECT_FALSE(screen.WallBMinTxt.visible);
}

TEST_F(ColdStoreScreenTest, TrackingOutdoorAirWithoutWeatherTakes30) {
    screen.clickMode(kCeiling);
    screen.clickMode(kCeiling);
    ASSERT_EQ(screen.CeilingModeCmd.caption, "track OAT");
    screen.setData();
    EXPECT_EQ(messages.shown, std::vector<std::string>{kNoWeather});
    // Without weather the tracking ceiling takes the assumed 30 C as both maximum and minimum, and
    // the warning is still shown.
    EXPECT_EQ(model.Store.SurfaceTemp[kCeiling].TsurfMax.number(), 30);
    EXPECT_EQ(model.Store.SurfaceTemp[kCeiling].TsurfMin.number(), 30);
}

TEST_F(ColdStoreScreenTest, ClosingWithoutDataAsksFirst) {
    // Answers are used in order: the first close gets No and the second gets Yes.
    messages.answers = {Answer::No, Answer::Yes};
    EXPECT_FALSE(screen.close());
    EXPECT_EQ(messages.last(), kCloseQuestion);
    EXPECT_TRUE(navigator.isOpen(ScreenId::ColdStore));
    EXPECT_FALSE(navigator.isEnabled(ScreenId::Run));
    // Refusing the close keeps the screen open, the run-time screen disabled and the refresh timer
    // running.
    EXPECT_TRUE(screen.RefreshTimer.enabled);

    // Closing stops the timer, re-enables the run-time screen and leaves the set flag at 0.
    EXPECT_TRUE(screen.close());
    EXPECT_FALSE(navigator.isOpen(ScreenId::ColdStore));
    EXPECT_TRUE(navigator.isEnabled(ScreenId::Run));
    EXPECT_FALSE(screen.RefreshTimer.enabled);
    EXPECT_EQ(model.Store.ColdStoreSet.number(), 0);
}

TEST_F(ColdStoreScreenTest, ClosingWithDataSetDoesNotAsk) {
    setFixedWeather(20);
    screen.setData();
    EXPECT_TRUE(screen.close());
    // Once data are set, close shows no question.
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(navigator.isEnabled(ScreenId::Run));
}

TEST_F(ColdStoreScreenTest, RedoClearsTheResultsButKeepsTheEntries) {
    setFixedWeather(20);
    screen.StoreWidthTxt.text = "3";
    screen.setData();
    // Redo clears the set and loaded flags and blanks all eight results, but keeps every typed
    // field.
    screen.redo();
    EXPECT_EQ(model.Store.ColdStoreSet.number(), 0);
    EXPECT_EQ(model.Store.ColdStoreLoaded.number(), 0);
    EXPECT_EQ(shownValues(), std::vector<std::string>(8));
    EXPECT_EQ(screen.StoreWidthTxt.text, "3");
    // After the tick the result captions go back to disabled because no data are set.
    screen.tick();
    EXPECT_FALSE(screen.ResultCaption[0].enabled);
}

TEST_F(ColdStoreScreenTest, ReopeningShowsTheStoredDataAndItsLoads) {
    setFixedWeather(20);
    screen.DoorFlowFactorTxt.text = "0.5";
    screen.DoorEffectivenessTxt.text = "0.6";
    screen.LightingLoadTxt.text = "40";
    screen.TstoreDesignTxt.text = "-20";
    screen.clickMode(kWallB);
    // Typed with two decimals so that reopening shows the value floored to a tenth.
    screen.WallBMinTxt.text = "5.55";
    screen.setData();
    const std::vector<std::string> table = shownValues();
    screen.close();

    // A second screen over the same model reads back the stored inputs and modes, not the
    // defaults.
    ColdStoreScreen again{{model, messages, navigator}};
    again.open();
    EXPECT_EQ(again.DoorFlowFactorTxt.text,
              "0.5");  // the door factors are kept, not reset to defaults
    EXPECT_EQ(again.DoorEffectivenessTxt.text, "0.6");
    EXPECT_EQ(again.LightingLoadTxt.text, "40");
    EXPECT_EQ(again.TstoreDesignTxt.text, "-20");
    EXPECT_EQ(again.WallBModeCmd.caption, "variable");
    EXPECT_EQ(again.WallBMinTxt.text, "5.5");
    EXPECT_EQ(model.Store.DoorFlowFactor.number(), 0.5);
    std::vector<std::string> againTable;
    for (const Label& value : again.ResultValue)
        againTable.push_back(value.caption);
    // The results are worked out again from the stored data on open and match those from setData,
    // with no message.
    EXPECT_EQ(againTable, table);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ColdStoreScreenTest, OpeningWithLoadedDataRecomputesAndClearsTheFlag) {
    screen.setData();
    ColdStoreData loaded = model.Store;
    // A set-up file leaves the inputs, the loaded flag, and no derived fields or set flag.
    loaded.Qdoor.clear();
    loaded.StoreHeatCap.clear();
    loaded.ColdStoreSet = 0;
    loaded.ColdStoreLoaded = 1;
    loaded.DoorFlowFactor.clear();  // an empty line in the file
    screen.close();

    ModelState fresh = freshSession();
    fresh.Store = loaded;
    screens::RecordingMessages loaderMessages;
    Navigator loaderNavigator;
    loaderNavigator.openTopLevel(ScreenId::Setup);
    ColdStoreScreen unseen{{fresh, loaderMessages, loaderNavigator}};
    // Opened hidden over the set-up screen: opening with the loaded flag set recomputes the data,
    // sets the set flag and clears the loaded flag without showing anything.
    unseen.open(ScreenId::Setup, /*visible=*/false);
    EXPECT_EQ(fresh.Store.ColdStoreLoaded.number(), 0);
    EXPECT_EQ(fresh.Store.ColdStoreSet.number(), 1);
    // The empty door flow factor takes 0.8 both in the field and in the model.
    EXPECT_EQ(unseen.DoorFlowFactorTxt.text, "0.8");  // an empty door flow factor takes its default
    EXPECT_EQ(fresh.Store.DoorFlowFactor.number(), 0.8);
    EXPECT_EQ(unseen.ResultValue[ColdStoreScreen::kHeatCapacity].caption, "84");
    // With data set, close returns at once and re-enables the set-up screen it was opened from.
    EXPECT_TRUE(unseen.close());
    EXPECT_TRUE(loaderNavigator.isEnabled(ScreenId::Setup));
}

TEST_F(ColdStoreScreenTest, HelpShowsTheColdStorePage) {
    HelpScreen helpScreen{{model, messages, navigator}};
    screen.help(helpScreen);
    // Help goes to the cold store's page and opens over this screen, disabling it until help
    // closes.
    EXPECT_EQ(navigator.HelpPage, 13);
    EXPECT_TRUE(navigator.isOpen(ScreenId::Help));
    EXPECT_FALSE(navigator.isEnabled(ScreenId::ColdStore));
}

TEST_F(ColdStoreScreenTest, SecondPictureBlinksAtTheStartOfEachCycleOf31Ticks) {
    std::string seen;
    // Two full cycles of 31 ticks: in each cycle the picture is visible on ticks 1, 3, 5 and 7 and
    // hidden on the other 27.
    for (int tick = 1; tick <= 62; ++tick) {
        screen.tick();
        seen += screen.OpenDoorPicture.visible ? '#' : '.';
    }
    const std::string cycle = "#.#.#.#." + std::string(23, '.');
    EXPECT_EQ(seen, cycle + cycle);
}

}  // namespace
}  // namespace tarrow::screens

/*
 * Tests the help window as a child screen in the navigator. Opening help with a page selector and
 * an opener's id shows at most one page and disables that opener. Closing help re-enables the
 * opener. Each test drives one HelpScreen through a context shared with a fresh session model, a
 * message recorder and a navigator that has the run-time screen open as top level. Further cases
 * cover the menu and sub-page buttons, the text of the cold store notes, weather screens that open
 * help themselves, and the schematic window, which in turn waits on help.
 */
#include "app/screens/help/help_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "app/screens/help/schematic_screen.h"
#include "app/screens/recording_messages.h"
#include "app/screens/weather/fixed_weather_screen.h"
#include "app/screens/weather/variable_weather_screen.h"

namespace tarrow::screens {
namespace {

class HelpScreenTest : public testing::Test {
protected:
    // The run-time screen must be the top level before anything else opens, because every other
    // screen here has it as opener, directly or through a chain.
    HelpScreenTest() { nav.openTopLevel(ScreenId::Run); }

    // Gives the caption of the one page help shows, found by indexing Page with visiblePage; it
    // gives an empty string when no page is shown, so a case can expect "" for that.
    std::string visibleTitle() const {
        const auto page = help.visiblePage();
        return page ? help.Page[static_cast<std::size_t>(*page)].caption : std::string();
    }

    // Declaration order matters: context refers to model, messages and nav, and help is built from
    // context, so all of them must be constructed before help.
    ModelState model = freshSession();
    screens::RecordingMessages messages;
    Navigator nav;
    ScreenContext context{model, messages, nav};
    HelpScreen help{context};
};

// Each screen that offers help: the page selector it sets, the page shown and the screen that
// "Close" re-enables.
TEST_F(HelpScreenTest, ShowsThePageOfTheScreenThatOpenedItAndReturnsToIt) {
    struct Case {
        int helpPage;
        ScreenId screen;
        ScreenId opener;  // of that screen
        const char* title;
    };
    // Selectors are not page positions: 12 and 121 both give the weather page, and selector 0 from
    // the run-time screen shows no page, hence the empty title.
    const Case cases[] = {
        {13, ScreenId::ColdStore, ScreenId::Run, "Page 1.1 Cold store data"},
        {6, ScreenId::CompressorCatalogue, ScreenId::Design, "Page 2 Compressor calalogue data"},
        {5, ScreenId::CondenserCatalogue, ScreenId::Design, "Page 3 Condenser catalogue data"},
        {3, ScreenId::EvaporatorCatalogue, ScreenId::Design, "Page 5 Evaporator catalogue data"},
        {7, ScreenId::Setup, ScreenId::Run, "Page 6 Data and record keeping"},
        {18, ScreenId::Food, ScreenId::Run, "Page 7 Food product model"},
        {12, ScreenId::VariableWeather, ScreenId::Run, "Page 8 Outdoor weather data"},
        {121, ScreenId::FixedWeather, ScreenId::Run, "Page 8 Outdoor weather data"},
        {8, ScreenId::Design, ScreenId::Run, "Page 9 Refrigerator design data"},
        {0, ScreenId::Run, ScreenId::Run, ""},
    };
    // Each case opens its chain from Run, checks help, then closes the chain child-first so the
    // next case starts with Run alone; closing the opener first would leave it still waiting on
    // its child.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.helpPage);
        // When the opener is Run, it is already open as top level, so only a deeper opener needs
        // opening.
        if (c.opener != ScreenId::Run)
            nav.open(c.opener, ScreenId::Run);
        if (c.screen != ScreenId::Run)
            nav.open(c.screen, c.opener);
        help.open(c.helpPage, c.screen);
        EXPECT_EQ(visibleTitle(), c.title);
        // Opening help disables the screen it was asked for, not only the one already active.
        EXPECT_FALSE(nav.isEnabled(c.screen));

        help.close();
        EXPECT_FALSE(nav.isOpen(ScreenId::Help));
        EXPECT_TRUE(nav.isEnabled(c.screen));
        if (c.screen != ScreenId::Run)
            nav.close(c.screen);
        if (c.opener != ScreenId::Run)
            nav.close(c.opener);
        // Run enabled again shows the chain fully unwound before the next case.
        EXPECT_TRUE(nav.isEnabled(ScreenId::Run));
    }
}

// Here the weather screens call help themselves through help(help), so the selector each passes
// comes from its own code; both must land on the same page.
TEST_F(HelpScreenTest, BothWeatherScreensShowTheWeatherPageAndGetBackTheirInput) {
    VariableWeatherScreen variable(context);
    variable.open();
    variable.help(help);
    EXPECT_EQ(visibleTitle(), "Page 8 Outdoor weather data");
    EXPECT_FALSE(nav.isEnabled(ScreenId::VariableWeather));
    help.close();
    EXPECT_TRUE(nav.isEnabled(ScreenId::VariableWeather));
    // Run stays disabled because the variable weather screen, its child, is still open.
    EXPECT_FALSE(nav.isEnabled(ScreenId::Run));
    // The variable screen closes before the fixed one opens, so that the fixed screen opens from
    // Run too.
    nav.close(ScreenId::VariableWeather);

    FixedWeatherScreen fixed(context);
    fixed.open();
    fixed.help(help);
    EXPECT_EQ(visibleTitle(), "Page 8 Outdoor weather data");
    help.close();
    EXPECT_TRUE(nav.isEnabled(ScreenId::FixedWeather));
    EXPECT_FALSE(nav.isEnabled(ScreenId::Run));
    EXPECT_FALSE(nav.isOpen(ScreenId::Help));
}

TEST_F(HelpScreenTest, FromTheRunTimeScreenNoPageShowsUntilOneIsChosen) {
    help.open(0, ScreenId::Run);
    EXPECT_FALSE(help.visiblePage().has_value());

    // Menu entries count from zero, so entry 3 is the fourth page in the list below, page 4.1.
    help.chooseMenuEntry(3);
    EXPECT_EQ(visibleTitle(), "Page 4.1 Control system settings and options");
}

TEST_F(HelpScreenTest, MenuEntriesAndPageButtonsShowOnePageAtATime) {
    help.open(0, ScreenId::Run);
    const char* titles[] = {
        "Page 1.1 Cold store data",          "Page 2 Compressor calalogue data",
        "Page 3 Condenser catalogue data",   "Page 4.1 Control system settings and options",
        "Page 5 Evaporator catalogue data",  "Page 6 Data and record keeping",
        "Page 7 Food product model",         "Page 8 Outdoor weather data",
        "Page 9 Refrigerator design data",   "Page 10 Refrigerant line data",
        "Page11 System schematic and model",
    };
    // For every entry, exactly one Page frame may be visible, counted over all of them.
    for (std::size_t k = 0; k < std::size(titles); ++k) {
        help.chooseMenuEntry(k);
        EXPECT_EQ(visibleTitle(), titles[k]);
        int shown = 0;
        for (const Frame& page : help.Page)
            shown += page.visible ? 1 : 0;
        EXPECT_EQ(shown, 1);
    }
    // A menu caption can differ from the caption of the page it shows: entry 9 opens the page
    // titled "Page 10 Refrigerant line data".
    EXPECT_EQ(help.PageMenu[9].caption, "Refrigerant pipe lines");

    help.chooseMenuEntry(0);
    // Pages 1 and 4 each have two sub-pages, and these buttons switch between them within the page
    // chosen from the menu.
    help.clickPage12();
    EXPECT_EQ(visibleTitle(), "Page 1.2 Cold store data");
    help.clickPage11();
    EXPECT_EQ(visibleTitle(), "Page 1.1 Cold store data");
    help.chooseMenuEntry(3);
    help.clickPage42();
    EXPECT_EQ(visibleTitle(), "Page 4.2 Control system settings and options");
    help.clickPage41();
    EXPECT_EQ(visibleTitle(), "Page 4.1 Control system settings and options");
}

TEST_F(HelpScreenTest, TheColdStorePagesKeepTheirNotes) {
    const std::string& page11 = help.PageText[0].caption;
    // Only the opening "Notes:\n" has a fixed position; the other pieces are searched anywhere, so
    // reflowed text elsewhere still passes.
    EXPECT_EQ(page11.substr(0, 7), "Notes:\n");
    EXPECT_NE(page11.find("\nType 4:  16 swg aluminium panelling "), std::string::npos);
    EXPECT_NE(page11.find("rigid insulating material.  It is assumed"), std::string::npos);
    const std::string& page12 = help.PageText[1].caption;
    EXPECT_NE(page12.find("6) People load = 235 W/person, 50% of which is latent load\n"),
              std::string::npos);
    EXPECT_NE(page12.find("ASHRAE Refrigeration Handbook (1994) Chapter 26.5."), std::string::npos);
}

TEST_F(HelpScreenTest, TheSchematicWaitsOnTheHelpAndReturnsToIt) {
    // Selector 1 from the run-time screen goes straight to the schematic and model page.
    help.open(1, ScreenId::Run);
    EXPECT_EQ(visibleTitle(), "Page11 System schematic and model");
    SchematicScreen schematic(context);
    // The schematic is opened from help, so help is disabled until returnToHelp closes the
    // schematic.
    help.showSchematic(schematic);
    EXPECT_EQ(schematic.caption, "Schematic of the food chiller model");
    EXPECT_TRUE(nav.isVisible(ScreenId::Schematic));
    EXPECT_FALSE(nav.isEnabled(ScreenId::Help));
    schematic.returnToHelp();
    EXPECT_FALSE(nav.isOpen(ScreenId::Schematic));
    EXPECT_TRUE(nav.isEnabled(ScreenId::Help));
}

// A selector that names no screen would leave the opener disabled for good: the help returns
// to the screen that opened it instead.
TEST_F(HelpScreenTest, ASelectorThatNamesNoScreenReturnsToTheOpener) {
    nav.open(ScreenId::ColdStore, ScreenId::Run);
    // Selector 2 shows no page, yet close must still re-enable ColdStore.
    help.open(2, ScreenId::ColdStore);
    EXPECT_FALSE(help.visiblePage().has_value());
    help.close();
    EXPECT_TRUE(nav.isEnabled(ScreenId::ColdStore));
}

}  // namespace
}  // namespace tarrow::screens

// Every screen of the program has a window, and every window that opens another does so from
// its menus or buttons: the opened window shows, owned by its opener and wholly on a laptop's
// screen, its opener waits disabled, and the close box of the opened window brings the opener
// back.
#include <gtest/gtest.h>

#include <QAction>
#include <QString>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "app/qt/core/form_window.h"
#include "app/qt/core/host.h"
#include "app/qt/windows.h"
#include "app/screens/recording_messages.h"
#include "app/screens/setup/setup_loader.h"
#include "tests/example_setups.h"
#include "tests/qt/window_lookup.h"
#include "tests/scratch_folder.h"

namespace tarrow::qt {
namespace {

using screens::ScreenId;

// Each index below ScreenId::Count is cast back to a screen id; a failure names the index.
TEST(Windows, EveryScreenHasAWindow) {
    for (std::size_t i = 0; i < static_cast<std::size_t>(ScreenId::Count); ++i)
        EXPECT_TRUE(hasWindow(static_cast<ScreenId>(i))) << "screen " << i;
}

// One click in the window on top: a menu item or a button by its caption, and the screen whose
// window it opens, if any.
struct Step {
    const char* caption;
    // Empty when the click changes the top window without opening another, as choosing a data set
    // does; the route then goes on from the same window.
    std::optional<ScreenId> opens;
};

// A route shows as the captions it clicks.
void PrintTo(const Step& step, std::ostream* out) {
    *out << '"' << step.caption << '"';
}

class WindowNavigation : public testing::TestWithParam<std::vector<Step>> {
protected:
    // The three steps run through host.dispatch in this order: the start screen loads, the session
    // starts on the run screen, then the example set-up is loaded and the run screen ticks its
    // status, so every route begins at the run window with data in place.
    WindowNavigation() {
        auto& s = host.screens();
        host.dispatch([&s] { s.start().load(); });
        host.dispatch([&s] { s.start().startSession(s.run()); });
        host.dispatch([this, &s] {
            loadSetupFile(host.context(), test::example("default.txt"));
            s.run().statusTick();
        });
    }

    // Declared first, so it is built before the host and is the working directory while the host
    // lives, and it goes last.
    test::ScratchFolder folder;
    screens::RecordingMessages messages{screens::Answer::Yes};
    // Built after the messages it is given, as members are built in declaration order.
    Host host{messages, makeWindow};
};

// The open windows and their screens are kept as two stacks in step: index 0 is the run window,
// each later entry the window the step before it opened.
TEST_P(WindowNavigation, OpensFromItsOpenerAndClosesBackToIt) {
    std::vector<FormWindow*> open{host.window(ScreenId::Run)};
    test::expectFitsTheScreen(open.front());
    std::vector<ScreenId> screens{ScreenId::Run};
    for (const Step& step : GetParam()) {
        SCOPED_TRACE(step.caption);
        FormWindow* top = open.back();
        const QString caption = QString::fromUtf8(step.caption);
        // A menu item is looked for before a button, so a caption that names both is clicked in
        // the menu.
        if (QAction* item = test::menuItem(top, caption)) {
            ASSERT_TRUE(item->isEnabled());
            item->trigger();
        } else if (QAbstractButton* button = test::button(top, caption)) {
            ASSERT_TRUE(button->isEnabled());
            button->click();
        } else {
            FAIL() << "no menu item or button with this caption";
        }
        if (!step.opens)
            continue;
        FormWindow* opened = host.window(*step.opens);
        ASSERT_NE(opened, nullptr) << messages.joined();
        EXPECT_TRUE(opened->isVisible());
        // The opener, not only the new window, is checked, as the opener must wait disabled until
        // it comes back.
        EXPECT_FALSE(top->isEnabled());
        EXPECT_EQ(opened->parentWidget(), top) << "owned by its opener";
        test::expectFitsTheScreen(opened);
        open.push_back(opened);
        screens.push_back(*step.opens);
    }
    // Windows close from the top down, stopping at the run window, and each close must hand back
    // to the window beneath it.
    while (open.size() > 1) {
        open.back()->close();
        EXPECT_EQ(host.window(screens.back()), nullptr) << "closed by its close box";
        open.pop_back();
        screens.pop_back();
        EXPECT_TRUE(open.back()->isEnabled());
    }
}

const Step kDesign{"Refrigerator data", ScreenId::Design};
// Clicked in this order before a catalogue item; neither click opens a window.
const Step kUserDefinedPlant[] = {{"Default", std::nullopt}, {"User defined", std::nullopt}};
const Step kHelp{"Help", ScreenId::Help};

INSTANTIATE_TEST_SUITE_P(
    EveryOpening, WindowNavigation,
    testing::Values(
        std::vector<Step>{{"Load and save project model data", ScreenId::Setup}, kHelp},
        std::vector<Step>{{"Save project report", ScreenId::Report}},
        std::vector<Step>{{"Save project output data", ScreenId::OutputData}},
        std::vector<Step>{{"Fixed outdoor conditions", ScreenId::FixedWeather}, kHelp},
        std::vector<Step>{{"Variable outdoor conditions", ScreenId::VariableWeather}, kHelp},
        std::vector<Step>{{"Cold store data", ScreenId::ColdStore}, kHelp},
        std::vector<Step>{{"Food product data", ScreenId::Food}, kHelp},
        std::vector<Step>{kDesign, kHelp},
        std::vector<Step>{kDesign,
                          kUserDefinedPlant[0],
                          kUserDefinedPlant[1],
                          {"Compressor", ScreenId::CompressorCatalogue},
                          kHelp},
        std::vector<Step>{kDesign,
                          kUserDefinedPlant[0],
                          kUserDefinedPlant[1],
                          {"Condenser", ScreenId::CondenserCatalogue},
                          kHelp},
        std::vector<Step>{kDesign,
                          kUserDefinedPlant[0],
                          kUserDefinedPlant[1],
                          {"Evaporator", ScreenId::EvaporatorCatalogue},
                          kHelp},
        std::vector<Step>{kHelp,
                          {"System model", std::nullopt},
                          {"show schematic...", ScreenId::Schematic}}),
    // Each route is named by the captions it clicks: "Cold_store_data__Help".
    [](const testing::TestParamInfo<std::vector<Step>>& route) {
        // Captions are joined with "__"; for the last route "Help", "System model", "show
        // schematic..." give "Help__System_model__show_schematic".
        std::string name;
        for (const Step& step : route.param) {
            if (!name.empty())
                name += "__";
            // Letters and digits are kept, spaces become underscores and everything else is
            // dropped, so the dots of "show schematic..." leave nothing behind.
            for (const char* c = step.caption; *c; ++c)
                if (std::isalnum(static_cast<unsigned char>(*c)))
                    name += *c;
                else if (*c == ' ')
                    name += '_';
        }
        return name;
    });

}  // namespace
}  // namespace tarrow::qt

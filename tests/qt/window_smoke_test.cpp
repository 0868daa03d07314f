// Each window opens through its menu, shows its screen's records, and one command goes round:
// input typed, command run, the window updated, the screen closed with its window.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/qt/core/form_window.h"
#include "app/qt/core/host.h"
#include "app/qt/windows.h"
#include "app/screens/recording_messages.h"
#include "tests/qt/window_lookup.h"
#include "tests/scratch_folder.h"

namespace tarrow::qt {
namespace {

using test::action;

using screens::ScreenId;

class WindowSmoke : public testing::Test {
protected:
    WindowSmoke() {
        host.dispatch([this] { host.screens().start().load(); });
    }

    FormWindow* window(ScreenId screen) { return host.window(screen); }

    // Whether some label of the window shows exactly this text.
    static bool showsLabel(QWidget* window, const std::string& text) {
        for (const QLabel* label : window->findChildren<QLabel*>())
            if (label->text().toStdString() == text)
                return true;
        return false;
    }

    test::ScratchFolder folder;
    screens::RecordingMessages messages{screens::Answer::Yes};
    Host host{messages, makeWindow};
};

// The information windows of the start screen: each opens from its menu with the start window
// waiting disabled, shows its text and goes with its close command.
TEST_F(WindowSmoke, TheStartScreenAndItsInformationWindows) {
    FormWindow* front = window(ScreenId::Start);
    ASSERT_NE(front, nullptr);
    EXPECT_TRUE(front->isVisible());
    EXPECT_EQ(front->windowTitle(), "Tarrow");
    test::expectFitsTheScreen(front);
    struct Case {
        const char* menu;
        ScreenId screen;
        const char* close;  // the menu item or button that closes it
    };
    const Case cases[] = {{"About...", ScreenId::About, "OK"},
                          {"Contact details...", ScreenId::AuthorDetails, "Close"},
                          {"Read me first...", ScreenId::MoreAbout, "Close"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menu);
        action(front, c.menu)->trigger();
        FormWindow* opened = window(c.screen);
        ASSERT_NE(opened, nullptr);
        EXPECT_TRUE(opened->isVisible());
        EXPECT_FALSE(front->isEnabled());
        test::expectFitsTheScreen(opened);
        if (QAction* item = test::menuItem(opened, c.close)) {
            item->trigger();
        } else {
            for (QPushButton* button : opened->findChildren<QPushButton*>())
                if (button->text() == c.close)
                    button->click();
        }
        EXPECT_EQ(window(c.screen), nullptr);
        EXPECT_TRUE(front->isEnabled());
    }
    EXPECT_TRUE(showsLabel(front, host.screens().start().StartPicture.caption));

    action(front, "Start session...")->trigger();
    EXPECT_EQ(window(ScreenId::Start), nullptr);
    ASSERT_NE(window(ScreenId::Run), nullptr);
    EXPECT_EQ(window(ScreenId::Run)->windowTitle(), "Model design and run-time form");
}

// The fixed weather: typed inputs, "Set data", the results shown, the run window's status mark
// turned to a tick once the window closes.
TEST_F(WindowSmoke, FixedWeatherRoundTrip) {
    host.dispatch([this] { host.screens().start().startSession(host.screens().run()); });
    FormWindow* run = window(ScreenId::Run);
    ASSERT_NE(run, nullptr);
    action(run, "Fixed outdoor conditions")->trigger();
    FormWindow* weather = window(ScreenId::FixedWeather);
    ASSERT_NE(weather, nullptr);
    EXPECT_EQ(weather->windowTitle(), "Fixed outdoor weather data");
    EXPECT_FALSE(run->isEnabled());

    const auto fields = weather->findChildren<QLineEdit*>();
    ASSERT_GE(fields.size(), 8);
    QLineEdit* temperature = fields[0];
    EXPECT_EQ(temperature->text(), "20");
    temperature->selectAll();
    QTest::keyClicks(temperature, "30");
    EXPECT_EQ(host.screens().fixedWeather().DryBulbTxt.text, "30");
    action(weather, "Set data")->trigger();
    const screens::FixedWeatherScreen& screen = host.screens().fixedWeather();
    EXPECT_FALSE(screen.TwbTxt.text.empty());
    EXPECT_EQ(fields[2]->text().toStdString(), screen.TwbTxt.text);
    EXPECT_TRUE(fields[2]->isReadOnly());
    // Tab stops at the fields the user types into, never at a result.
    EXPECT_FALSE(fields[2]->focusPolicy() & Qt::TabFocus);
    EXPECT_TRUE(temperature->focusPolicy() & Qt::TabFocus);

    action(weather, "Close")->trigger();
    EXPECT_EQ(window(ScreenId::FixedWeather), nullptr);
    EXPECT_TRUE(run->isEnabled());
    host.dispatch([this] { host.screens().run().statusTick(); });
    EXPECT_EQ(host.screens().run().WeatherMark.caption, "P");
    EXPECT_TRUE(showsLabel(run, "\u2714"));
}

}  // namespace
}  // namespace tarrow::qt

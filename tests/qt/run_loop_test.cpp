#include "app/qt/run/run_loop.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QTest>
#include <QUrl>
#include <limits>

#include "app/qt/core/host.h"
#include "app/qt/run/run_window.h"
#include "app/qt/run/wizard_overlay.h"
#include "app/qt/windows.h"
#include "app/screens/recording_messages.h"
#include "app/screens/setup/setup_loader.h"
#include "tests/example_setups.h"
#include "tests/qt/window_lookup.h"
#include "tests/scratch_folder.h"
#include "tests/screens/running_screen.h"

namespace tarrow::qt {
namespace {

TEST(StepsDue, OwesThePaceOfTheWallTimeWithoutBursts) {
    struct Case {
        double stepsPerSecond, elapsedS, carried;
        std::int64_t steps;
        double carriedAfter;
    };
    const Case cases[] = {
        {1000, 0.016, 0, 16, 0},         // one step a millisecond over a 16 ms frame
        {1000, 0.0165, 0.75, 17, 0.25},  // fractions carry over
        {1, 0.016, 0, 0, 0.016},         // real time: a step every 62 frames or so
        {1, 0.016, 0.992, 1, 0.008},
        {100, 5.0, 0, 10, 0},     // a five-second stall owes a tenth of a second
        {1, 5.0, 0, 2, 0},        // ... and two steps at the slowest pace
        {10, -1.0, 0.5, 0, 0.5},  // a clock that went back owes nothing
    };
    for (const Case& c : cases) {
        const StepsDue due = stepsDue(c.stepsPerSecond, c.elapsedS, c.carried);
        EXPECT_EQ(due.steps, c.steps) << c.stepsPerSecond << " " << c.elapsedS;
        EXPECT_NEAR(due.carried, c.carriedAfter, 1e-9) << c.stepsPerSecond << " " << c.elapsedS;
    }
    EXPECT_EQ(stepsDue(0, 0.016, 0).steps, std::numeric_limits<std::int64_t>::max())
        << "as fast as possible: the frame's budget stops it";
}

// The desktop session with the default example loaded and a run from 08:00 to `endMinute`
// past eight ready to start.
class RunWindowSession : public testing::Test {
protected:
    void loadExample(const char* endMinute) {
        host.dispatch([this] {
            host.screens().start().load();
            host.screens().start().startSession(host.screens().run());
        });
        ASSERT_NE(runWindow(), nullptr);
        host.dispatch([this, endMinute] {
            ASSERT_TRUE(loadSetupFile(host.context(), test::example("default.txt")));
            run().statusTick();
            run().EndDayTxt.text = "0";
            run().EndHourTxt.text = "8";
            run().EndMinTxt.text = endMinute;
        });
    }

    screens::RunScreen& run() { return host.screens().run(); }
    RunWindow* runWindow() { return dynamic_cast<RunWindow*>(host.window(screens::ScreenId::Run)); }
    QAction* menuAction(const QString& caption) {
        for (QAction* action : runWindow()->menuBar()->actions())
            if (test::shownCaption(action->text()) == caption)
                return action;
        return nullptr;
    }

    test::ScratchFolder folder;
    screens::RecordingMessages messages;
    Host host{messages, makeWindow};
};

// A run at the fastest pace ends with the numbers of the same run stepped headless, and the
// menus come back as the end of the run leaves them.
TEST_F(RunWindowSession, AFastestRunEndsWithTheHeadlessNumbersAndTheMenusBack) {
    loadExample("10");
    runWindow()->runLoop().setPace(kPaces.size() - 1);
    host.dispatch([this] { run().startRun(); });
    ASSERT_TRUE(run().LoopTimer.enabled) << messages.last();
    EXPECT_FALSE(menuAction("Run")->isEnabled());
    EXPECT_TRUE(menuAction("End")->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !run().LoopTimer.enabled; }, 20000));
    EXPECT_EQ(run().ThermostatStatus.caption, "Run-time terminated on 'End-time'");
    EXPECT_EQ(host.model().Run.ElapsedSec.number(), 601);
    EXPECT_FALSE(run().Display.StoreTemp.caption.empty()) << "the display of the last step";

    // The same run headless, one step a tick with the display on every step.
    test::RunningScreen headless(true, "10");
    while (headless.screen.LoopTimer.enabled)
        headless.screen.loopTick();
    const ModelState& model = headless.model;
    EXPECT_EQ(host.model().Run.kWhrs.number(), model.Run.kWhrs.number());
    EXPECT_EQ(host.model().Run.Tstore.number(), model.Run.Tstore.number());
    EXPECT_EQ(run().Display, headless.screen.Display);

    host.dispatch([this] { run().endRunFromMenu(); });
    EXPECT_FALSE(menuAction("End")->isEnabled());
    EXPECT_FALSE(menuAction("Break")->isEnabled());
    EXPECT_TRUE(menuAction("File")->isEnabled());
    EXPECT_TRUE(menuAction("Weather data")->isEnabled());
    EXPECT_TRUE(run().StatusTimer.enabled);
}

// The keys of the run: F5 runs, Space pauses and continues, and the status bar says which; the
// menus carry access keys; F1 opens the help of the window in front and Escape closes it again.
TEST_F(RunWindowSession, TheKeyboardRunsPausesAndOpensHelp) {
    loadExample("30");
    RunWindow* window = runWindow();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    const auto status = [window] {
        return window->statusBar()->findChildren<QLabel*>().front()->text().toStdString();
    };
    EXPECT_EQ(status(), "No run yet");
    for (const char* caption : {"File", "Weather data", "Run", "Break", "Help", "Pace"})
        EXPECT_TRUE(menuAction(caption)->text().contains('&')) << caption;

    QTest::keyClick(window, Qt::Key_F5);
    ASSERT_TRUE(run().LoopTimer.enabled) << messages.joined();
    EXPECT_EQ(status(), "Running");
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_FALSE(run().LoopTimer.enabled);
    EXPECT_EQ(status().rfind("Paused at day 0 08:", 0), 0u) << status();
    QTest::keyClick(window, Qt::Key_Pause);
    EXPECT_TRUE(run().LoopTimer.enabled);
    host.dispatch([this] { run().endRunFromMenu(); });
    EXPECT_EQ(status().rfind("Ended at day 0 08:", 0), 0u) << status();

    QTest::keyClick(window, Qt::Key_F1);
    FormWindow* help = host.window(screens::ScreenId::Help);
    ASSERT_NE(help, nullptr);
    // The offscreen platform does not move activation to a new window by itself.
    QApplication::setActiveWindow(help);
    QTest::keyClick(help, Qt::Key_Escape);
    EXPECT_EQ(host.window(screens::ScreenId::Help), nullptr);
}

// A set-up file dropped on the run window opens as "Open set-up..." opens it; one that cannot
// be read says so and changes nothing.
TEST_F(RunWindowSession, ASetUpDroppedOnTheWindowOpens) {
    host.dispatch([this] {
        host.screens().start().load();
        host.screens().start().startSession(host.screens().run());
    });
    RunWindow* window = runWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->acceptDrops());
    const auto drop = [window](const QString& path) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        return window->openDropped(data);
    };
    EXPECT_TRUE(drop(QString::fromStdString(test::example("r717_variable_speed.txt"))));
    EXPECT_TRUE(run().RunMenu.enabled) << messages.joined();
    EXPECT_EQ(window->statusBar()->currentMessage().left(13), "Set-up opened");

    const std::string loaded = run().LoadMassTxt.text;
    EXPECT_FALSE(drop(QStringLiteral("/no/such/set-up.txt")));
    EXPECT_NE(messages.last().find("/no/such/set-up.txt"), std::string::npos) << messages.last();
    EXPECT_EQ(run().LoadMassTxt.text, loaded);
}

// While a command waits on a message box (a nested event loop), the frames that fall due run
// no step; the run goes on once the box is answered.
TEST_F(RunWindowSession, NoStepRunsWhileAMessageBoxWaits) {
    loadExample("30");
    host.dispatch([this] { run().startRun(); });
    ASSERT_TRUE(QTest::qWaitFor([this] { return host.model().Run.ElapsedSec.number() > 0; }, 5000));
    double before = 0;
    double after = 0;
    host.dispatch([&] {
        before = host.model().Run.ElapsedSec.number();
        QTest::qWait(200);  // the box is open: the frame timer keeps firing
        after = host.model().Run.ElapsedSec.number();
    });
    EXPECT_EQ(before, after);
    const std::int64_t frames = runWindow()->runLoop().frames();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return host.model().Run.ElapsedSec.number() > after; }, 5000));
    EXPECT_GT(runWindow()->runLoop().frames(), frames);
    host.dispatch([this] { run().endRunFromMenu(); });
}

// The wizard's pointer lies over the whole window, so that it shows only while the wizard points
// at something (a shown overlay repaints the window beneath it).
TEST_F(RunWindowSession, TheWizardPointerShowsOnlyWhileItPoints) {
    loadExample("10");
    WizardOverlay* overlay = nullptr;  // a plain widget class, so found by its C++ type
    for (QWidget* child : runWindow()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (auto* candidate = dynamic_cast<WizardOverlay*>(child))
            overlay = candidate;
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->isVisible()) << "no wizard yet";

    host.dispatch([this] {
        run().Wizard.start();
        run().Wizard.clickIcon();
        run().Wizard.toggleShowMeWhere();
        run().Wizard.pointerTick();
    });
    ASSERT_NE(run().Wizard.pointedAt, screens::WizardTarget::None);
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->geometry(), runWindow()->rect());

    host.dispatch([this] { run().Wizard.toggleShowMeWhere(); });
    host.dispatch([this] { run().Wizard.pointerTick(); });
    EXPECT_FALSE(overlay->isVisible()) << "the pointer is off";
}

}  // namespace
}  // namespace tarrow::qt

// The help window opened from two screens, its pages and page buttons, the schematic it opens,
// and the run-time graph saved as a picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <set>

#include "app/qt/core/form_window.h"
#include "app/qt/core/host.h"
#include "app/qt/run/run_graph_widget.h"
#include "app/qt/run/run_loop.h"
#include "app/qt/run/run_window.h"
#include "app/qt/windows.h"
#include "app/screens/recording_messages.h"
#include "app/screens/setup/setup_loader.h"
#include "tests/example_setups.h"
#include "tests/qt/file_dialog_answer.h"
#include "tests/qt/window_lookup.h"
#include "tests/scratch_folder.h"

namespace tarrow::qt {
namespace {

using test::action;
using test::answerFileDialog;

using screens::ScreenId;

class HelpWindows : public testing::Test {
protected:
    HelpWindows() {
        host.dispatch([this] {
            host.screens().start().load();
            host.screens().start().startSession(host.screens().run());
        });
    }

    FormWindow* window(ScreenId screen) { return host.window(screen); }

    static QPushButton* button(QWidget* window, const QString& caption) {
        for (QPushButton* candidate : window->findChildren<QPushButton*>())
            if (candidate->text() == caption)
                return candidate;
        ADD_FAILURE() << "no button " << caption.toStdString();
        return nullptr;
    }

    // The titles of the help pages the help window shows.
    std::set<std::string> shownPages() {
        std::set<std::string> titles;
        const screens::HelpScreen& help = host.screens().help();
        for (const QLabel* label : window(ScreenId::Help)->findChildren<QLabel*>())
            for (const screens::Frame& page : help.Page)
                if (label->isVisible() && label->text().toStdString() == page.caption)
                    titles.insert(page.caption);
        return titles;
    }

    test::ScratchFolder folder;
    screens::RecordingMessages messages{screens::Answer::Yes};
    Host host{messages, makeWindow};
};

// From the run-time window the help opens on no page; each menu entry and page button shows
// one page; "Close" gives the run-time window back.
TEST_F(HelpWindows, FromTheRunWindowPagesByMenuAndButtons) {
    FormWindow* run = window(ScreenId::Run);
    ASSERT_NE(run, nullptr);
    action(run, "Help")->trigger();
    FormWindow* help = window(ScreenId::Help);
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_FALSE(run->isEnabled());
    EXPECT_TRUE(shownPages().empty());

    using Pages = std::set<std::string>;
    struct Step {
        const char* menu;    // a "Menu" entry, or
        const char* button;  // a page button
        Pages shown;
    };
    const Step steps[] = {
        {"Cold store data", nullptr, {"Page 1.1 Cold store data"}},
        {nullptr, "Page 1.2 ->", {"Page 1.2 Cold store data"}},
        {nullptr, "Page 1.1 ->", {"Page 1.1 Cold store data"}},
        {"Control settings and options", nullptr, {"Page 4.1 Control system settings and options"}},
        {nullptr, "Page4.2 >", {"Page 4.2 Control system settings and options"}},
        {nullptr, "Page < 4.1", {"Page 4.1 Control system settings and options"}},
        {"Refrigerant pipe lines", nullptr, {"Page 10 Refrigerant line data"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.menu ? step.menu : step.button);
        if (step.menu)
            action(help, step.menu)->trigger();
        else
            button(help, step.button)->click();
        EXPECT_EQ(shownPages(), step.shown);
    }

    action(help, "Close")->trigger();
    EXPECT_EQ(window(ScreenId::Help), nullptr);
    EXPECT_TRUE(run->isEnabled());
}

// From the fixed weather window the help opens on the weather page and, closed by its close
// box, goes back to the weather window, the run-time window still waiting on that one.
TEST_F(HelpWindows, FromTheFixedWeatherWindowBackToIt) {
    FormWindow* run = window(ScreenId::Run);
    action(run, "Fixed outdoor conditions")->trigger();
    FormWindow* weather = window(ScreenId::FixedWeather);
    ASSERT_NE(weather, nullptr);
    action(weather, "Help")->trigger();
    FormWindow* help = window(ScreenId::Help);
    ASSERT_NE(help, nullptr);
    EXPECT_FALSE(weather->isEnabled());
    EXPECT_EQ(shownPages(), std::set<std::string>{"Page 8 Outdoor weather data"});

    help->close();
    EXPECT_EQ(window(ScreenId::Help), nullptr);
    EXPECT_TRUE(weather->isEnabled());
    EXPECT_FALSE(run->isEnabled());
}

// The system page's button opens the schematic with the help waiting; "Return to Help..." and
// the close box both give the help back.
TEST_F(HelpWindows, TheSchematicOpensAndReturnsToTheHelp) {
    action(window(ScreenId::Run), "Help")->trigger();
    FormWindow* help = window(ScreenId::Help);
    ASSERT_NE(help, nullptr);
    action(help, "System model")->trigger();
    for (bool byCloseBox : {false, true}) {
        SCOPED_TRACE(byCloseBox ? "close box" : "menu");
        button(help, "show schematic...")->click();
        FormWindow* schematic = window(ScreenId::Schematic);
        ASSERT_NE(schematic, nullptr);
        EXPECT_TRUE(schematic->isVisible());
        EXPECT_EQ(schematic->windowTitle(), "Schematic of the food chiller model");
        EXPECT_FALSE(help->isEnabled());
        if (byCloseBox)
            schematic->close();
        else
            action(schematic, "Return to Help...")->trigger();
        EXPECT_EQ(window(ScreenId::Schematic), nullptr);
        EXPECT_TRUE(help->isEnabled());
    }
}

// After a short run the graph is saved as a PNG of the plot with its trace, and, named without
// an ending with the SVG kind chosen, as an SVG; before any run there is no graph to save.
TEST_F(HelpWindows, SaveGraphAsPictureWritesPngAndSvg) {
    auto* run = dynamic_cast<RunWindow*>(window(ScreenId::Run));
    ASSERT_NE(run, nullptr);
    QAction* save = action(run, "Save graph as picture...");
    EXPECT_FALSE(save->isEnabled());

    screens::RunScreen& screen = host.screens().run();
    host.dispatch([&] {
        ASSERT_TRUE(loadSetupFile(host.context(), test::example("default.txt")));
        screen.statusTick();
        screen.EndDayTxt.text = "0";
        screen.EndHourTxt.text = "8";
        screen.EndMinTxt.text = "10";
    });
    run->runLoop().setPace(kPaces.size() - 1);
    host.dispatch([&] { screen.startRun(); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen.LoopTimer.enabled; }, 20000))
        << messages.last();
    ASSERT_TRUE(save->isEnabled());

    // The live graph draws its trace within the plot area, between the axes and their values.
    RunGraphWidget& graph = run->graph();
    const QImage drawn = graph.grab().toImage();
    const QRect area = graph.plotArea().toAlignedRect();
    const auto reddish = [](QColor c) {
        return c.red() > 150 && c.green() < 110 && c.blue() < 110;
    };
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (reddish(drawn.pixel(x, y)))
                ++(area.adjusted(-1, -1, 1, 1).contains(x, y) ? inside : outside);
    EXPECT_GT(inside, 50);
    EXPECT_EQ(outside, 0) << "the trace and the legend lie within the plot area";
    // The message of a new scale shows without moving anything.
    const QSize before = run->size();
    const QRect graphPlace = graph.geometry();
    host.dispatch([&] { screen.AxisMessage.visible = !screen.AxisMessage.visible; });
    QApplication::processEvents();
    EXPECT_EQ(run->size(), before);
    EXPECT_EQ(graph.geometry(), graphPlace);

    answerFileDialog(folder.path().string().c_str() + QStringLiteral("/trace.png"),
                     QStringLiteral("PNG picture (*.png)"));
    save->trigger();
    QImage png(QString::fromStdString((folder.path() / "trace.png").string()));
    ASSERT_FALSE(png.isNull()) << messages.joined();
    EXPECT_EQ(png.size(), QSize(960, 600));
    // The status bar says where the picture went.
    EXPECT_TRUE(run->statusBar()->currentMessage().contains(QStringLiteral("trace.png")))
        << run->statusBar()->currentMessage().toStdString();
    // The trace is drawn in the first trace colour of a plot picture.
    const QColor trace(31, 119, 180);
    int tracePixels = 0;
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x)
            tracePixels += QColor(png.pixel(x, y)) == trace;
    EXPECT_GT(tracePixels, 200);

    answerFileDialog(QStringLiteral("trace"), QStringLiteral("SVG picture (*.svg)"));
    save->trigger();
    QFile svg(QString::fromStdString((folder.path() / "trace.svg").string()));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly)) << messages.joined();
    const QByteArray text = svg.readAll();
    EXPECT_TRUE(text.contains("<svg"));
    EXPECT_TRUE(text.contains(screen.Graph.title.c_str()));
    EXPECT_TRUE(text.contains("Run time (min)"));

    // Saved again under the same name, the picture replaces the file once the user agrees.
    messages.shown.clear();
    answerFileDialog(QStringLiteral("trace.svg"), QStringLiteral("SVG picture (*.svg)"));
    save->trigger();
    EXPECT_EQ(messages.last(), "trace.svg already exists.\nDo you want to replace it?");
}

}  // namespace
}  // namespace tarrow::qt

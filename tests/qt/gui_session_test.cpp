// A whole desktop session by clicks and typing: the start window, "Start session...", the
// default example loaded through the set-up window's list, two hours of model time run at the
// fastest pace, and the end state on the run-time window compared with the same run of the
// command line; then "End" and "End session".
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "app/qt/core/form_window.h"
#include "app/qt/core/host.h"
#include "app/qt/run/run_loop.h"
#include "app/qt/run/run_window.h"
#include "app/qt/windows.h"
#include "app/screens/recording_messages.h"
#include "model/state/number_text.h"
#include "tests/example_setups.h"
#include "tests/qt/window_lookup.h"
#include "tests/scratch_folder.h"

namespace tarrow::qt {
namespace {

using screens::ScreenId;
using test::besideCaption;
using test::button;
using test::menuItem;

// The run of the command line: its summary of the run's end state.
QJsonObject commandLineRun(const std::string& setup, const char* endTime,
                           const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    QProcess cli;
    cli.setWorkingDirectory(QString::fromStdString(folder.string()));
    cli.start(QStringLiteral(TARROW_CLI),
              {"run", QString::fromStdString(setup), "--end", QString::fromLatin1(endTime)});
    EXPECT_TRUE(cli.waitForFinished(120000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(cli.readAllStandardOutput()).object();
}

// A number of the summary as the run-time window shows it: rounded down to `decimals`.
QString asShown(const QJsonObject& summary, const char* key, int decimals, double scale = 1) {
    return QString::fromStdString(
        formatNumber(floorTo(summary.value(QLatin1String(key)).toDouble() * scale, decimals)));
}

QString textOf(QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* field = qobject_cast<QLineEdit*>(widget))
        return field->text();
    return QStringLiteral("(no text)");
}

void type(QWidget* field, const char* text) {
    auto* edit = qobject_cast<QLineEdit*>(field);
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

TEST(GuiSession, LoadRunTwoHoursTwiceAndEndLikeTheCommandLine) {
    test::ScratchFolder folder;
    std::filesystem::copy_file(test::example("default.txt"), "default.txt");
    std::ofstream("ModelSetUpRecord.txt") << "default\r\n";
    screens::RecordingMessages messages{screens::Answer::Yes};
    Host host{messages, makeWindow};
    bool allClosed = false;
    host.onAllClosed = [&allClosed] { allClosed = true; };

    host.dispatch([&host] { host.screens().start().load(); });
    FormWindow* front = host.window(ScreenId::Start);
    ASSERT_NE(front, nullptr);
    menuItem(front, "Start session...")->trigger();
    auto* run = dynamic_cast<RunWindow*>(host.window(ScreenId::Run));
    ASSERT_NE(run, nullptr);

    // The set-up, chosen from the list of saved titles and loaded.
    menuItem(run, "Load and save project model data")->trigger();
    FormWindow* setup = host.window(ScreenId::Setup);
    ASSERT_NE(setup, nullptr);
    menuItem(setup, "Load model set-up data from file")->trigger();
    auto* titles = setup->findChild<QComboBox*>("OutputFilesCombo");
    ASSERT_TRUE(titles && titles->isVisible());
    ASSERT_EQ(titles->count(), 1);
    titles->setFocus();
    QTest::keyClick(titles, Qt::Key_Down);
    EXPECT_EQ(titles->currentText(), "default");
    QTest::mouseClick(button(setup, "LOAD DATA"), Qt::LeftButton);
    EXPECT_EQ(setup->windowTitle(), "Model input data: default") << messages.joined();
    menuItem(setup, "Close")->trigger();
    ASSERT_EQ(host.window(ScreenId::Setup), nullptr);

    // The run-time window takes the loaded run settings at its next status tick.
    QWidget* endDay = besideCaption(run, "End time", 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return textOf(endDay) == "1"; }, 5000));
    type(endDay, "0");
    type(besideCaption(run, "End time", 2), "10");
    type(besideCaption(run, "End time", 3), "0");

    run->runLoop().setPace(kPaces.size() - 1);
    QAction* start = menuItem(run, "Run");
    ASSERT_TRUE(start->isEnabled()) << messages.joined();
    start->trigger();
    ASSERT_TRUE(host.screens().run().LoopTimer.enabled) << messages.joined();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !host.screens().run().LoopTimer.enabled; }, 300000));

    const QJsonObject cli =
        commandLineRun(test::example("default.txt"), "0:10:00", folder.path() / "cli");
    ASSERT_EQ(cli.value("ElapsedSec").toDouble(), 7201);
    ASSERT_EQ(host.model().Run.ElapsedSec.number(), 7201);
    struct Shown {
        const char* caption;
        QString value;
    };
    const Shown shown[] = {
        {"Store air temperature  (degC)", asShown(cli, "Tstore", 1)},
        {"Relative humidity (%)", asShown(cli, "RHstore", 1, 100)},
        {"Tsat (degC)", asShown(cli, "TeSat", 1)},
        {"T(sat) (degC)", asShown(cli, "TcSat", 1)},
        {"Surface temp (degC)", asShown(cli, "TprodSurface", 1)},
        {"Mean temp (degC)", asShown(cli, "TprodMean", 1)},
        {"Core temp (degC)", asShown(cli, "TprodCore", 1)},
        {"Total energy (kWh)", asShown(cli, "kWhrs", 2)},
        {"UK Carbon (kg)", asShown(cli, "Carbon", 0)},
    };
    for (const Shown& s : shown)
        EXPECT_EQ(textOf(besideCaption(run, s.caption)), s.value) << s.caption;
    bool terminationShown = false;
    for (const QLabel* label : run->findChildren<QLabel*>())
        terminationShown |= label->text() == cli.value("termination").toString();
    EXPECT_TRUE(terminationShown) << cli.value("termination").toString().toStdString();

    menuItem(run, "End")->trigger();
    EXPECT_FALSE(host.screens().run().LoopTimer.enabled);

    // A second run of the same set-up in the same session shows what the first showed, and what
    // the command line gives: nothing of the first run carries over.
    ASSERT_TRUE(QTest::qWaitFor([&] { return start->isEnabled(); }, 5000));
    start->trigger();
    ASSERT_TRUE(host.screens().run().LoopTimer.enabled) << messages.joined();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !host.screens().run().LoopTimer.enabled; }, 300000));
    ASSERT_EQ(host.model().Run.ElapsedSec.number(), 7201);
    for (const Shown& s : shown)
        EXPECT_EQ(textOf(besideCaption(run, s.caption)), s.value) << "second run: " << s.caption;
    menuItem(run, "End")->trigger();

    QAction* endSession = menuItem(run, "End session");
    ASSERT_TRUE(endSession->isEnabled());
    const QPointer<RunWindow> closing(run);
    endSession->trigger();
    EXPECT_EQ(host.window(ScreenId::Run), nullptr);
    EXPECT_TRUE(allClosed);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closing.isNull()) << "the run-time window is gone";
}

}  // namespace
}  // namespace tarrow::qt

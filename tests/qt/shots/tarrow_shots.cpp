// tarrow_shots OUT_DIR: renders every window of the desktop program in a scripted session to
// PNG files, for a person to look at (scripts/screenshots runs it offscreen).
#include <QApplication>
#include <QDir>
#include <QStyleFactory>
#include <QTest>
#include <cstdio>

#include "app/qt/core/form_window.h"
#include "app/qt/core/host.h"
#include "app/qt/run/run_loop.h"
#include "app/qt/run/run_window.h"
#include "app/qt/windows.h"
#include "app/screens/recording_messages.h"
#include "app/screens/setup/setup_loader.h"
#include "tests/example_setups.h"
#include "tests/scratch_folder.h"

using tarrow::screens::ScreenId;

namespace {

bool save(tarrow::qt::Host& host, ScreenId screen, const QString& folder, const QString& name) {
    tarrow::qt::FormWindow* window = host.window(screen);
    if (!window) {
        std::fprintf(stderr, "no window for %s\n", qPrintable(name));
        return false;
    }
    QTest::qWait(50);
    const bool saved = window->grab().save(folder + "/" + name + ".png");
    std::printf("%s/%s.png%s\n", qPrintable(folder), qPrintable(name), saved ? "" : " FAILED");
    return saved;
}

// The help window on a page with a table and on the system page, and the schematic.
bool shootHelpWindows(tarrow::qt::Host& host, const QString& out) {
    auto& s = host.screens();
    bool ok = true;
    host.dispatch([&] { s.run().help(s.help()); });
    ok &= save(host, ScreenId::Help, out, "help_no_page");
    host.dispatch([&] { s.help().chooseMenuEntry(0); });
    ok &= save(host, ScreenId::Help, out, "help_cold_store");
    host.dispatch([&] { s.help().chooseMenuEntry(9); });
    ok &= save(host, ScreenId::Help, out, "help_lines");
    host.dispatch([&] { s.help().chooseMenuEntry(10); });
    ok &= save(host, ScreenId::Help, out, "help_system_model");
    host.dispatch([&] { s.help().showSchematic(s.schematic()); });
    ok &= save(host, ScreenId::FoodCoolerDiagram, out, "schematic");
    host.dispatch([&] { s.schematic().returnToHelp(); });
    host.dispatch([&] { s.help().close(); });
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName("Tarrow");
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    const QString out = QDir(argc > 1 ? argv[1] : "screenshots").absolutePath();
    QDir().mkpath(out);

    tarrow::test::ScratchFolder folder("tarrow_shots");
    tarrow::screens::RecordingMessages messages;
    tarrow::qt::Host host(messages, tarrow::qt::makeWindow);
    auto& s = host.screens();
    bool ok = true;

    host.dispatch([&] { s.front().load(); });
    ok &= save(host, ScreenId::FrontScreen, out, "front");
    host.dispatch([&] { s.front().about(s.about()); });
    ok &= save(host, ScreenId::About, out, "about");
    host.dispatch([&] { s.about().ok(); });
    host.dispatch([&] { s.front().contactDetails(s.authorDetails()); });
    ok &= save(host, ScreenId::AuthorDetails, out, "further_information");
    host.dispatch([&] { s.authorDetails().close(); });
    host.dispatch([&] { s.front().readMeFirst(s.someMoreAbout()); });
    ok &= save(host, ScreenId::SomeMoreAbout, out, "some_more_about");
    host.dispatch([&] { s.someMoreAbout().close(); });

    host.dispatch([&] { s.front().startSession(s.run()); });
    ok &= save(host, ScreenId::ColdStoreModel, out, "run_opened");
    host.dispatch([&] {
        loadSetupFile(host.context(), tarrow::test::example("default.txt"));
        s.run().statusTick();
        s.run().Wizard.start();
        s.run().Wizard.clickIcon();
        s.run().Wizard.toggleShowMeWhere();
        s.run().Wizard.pointerTick();
    });
    ok &= save(host, ScreenId::ColdStoreModel, out, "run_loaded_wizard");
    ok &= shootHelpWindows(host, out);

    auto* runWindow = dynamic_cast<tarrow::qt::RunWindow*>(host.window(ScreenId::ColdStoreModel));
    runWindow->runLoop().setPace(tarrow::qt::kPaces.size() - 1);
    host.dispatch([&] {
        s.run().Text4.text = "10";
        s.run().startRun();
    });
    if (!QTest::qWaitFor([&] { return host.model().Run.ElapsedSec.number() >= 5400; }, 60000))
        std::fprintf(stderr, "the run did not reach 90 minutes\n");
    host.dispatch([&] { s.run().pauseResume(); });
    ok &= save(host, ScreenId::ColdStoreModel, out, "run_mid_run");
    host.dispatch([&] { s.run().endRunFromMenu(); });
    host.dispatch([&] { s.run().EndSession(); });
    if (!messages.shown.empty())
        std::printf("messages: %s\n", messages.joined().c_str());
    return ok ? 0 : 1;
}

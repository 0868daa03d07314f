// tarrow_shots OUT_DIR: renders every window of the desktop program in a scripted session to
// PNG files, for a person to look at (scripts/screenshots runs it offscreen).
#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "app/qt/core/application.h"
#include "app/qt/core/form_window.h"
#include "app/qt/core/host.h"
#include "app/qt/run/run_loop.h"
#include "app/qt/run/run_window.h"
#include "app/qt/windows.h"
#include "app/screens/output/output_data_screen.h"
#include "app/screens/recording_messages.h"
#include "app/screens/report/report_screen.h"
#include "app/screens/setup/setup_loader.h"
#include "app/screens/setup/setup_screen.h"
#include "tests/example_setups.h"
#include "tests/scratch_folder.h"

using tarrow::screens::ScreenId;

namespace {

// Looks up the screen's open window and, if there is none, reports the name on stderr and returns
// false. Otherwise it waits 50 ms, grabs the window into folder/name.png and prints that path,
// with " FAILED" added when the write did not succeed. The result is folded into each caller's ok
// flag.
bool save(tarrow::qt::Host& host, ScreenId screen, const QString& folder, const QString& name) {
    tarrow::qt::FormWindow* window = host.window(screen);
    if (!window) {
        std::fprintf(stderr, "no window for %s\n", qPrintable(name));
        return false;
    }
    // The event loop runs during this wait, so pending layout and paint work has landed before the
    // grab.
    QTest::qWait(50);
    const bool saved = window->grab().save(folder + "/" + name + ".png");
    std::printf("%s/%s.png%s\n", qPrintable(folder), qPrintable(name), saved ? "" : " FAILED");
    return saved;
}

// The variable weather, cold store and food windows, each freshly opened from the run-time
// window; the weather also with a month chosen, its day calculated and its graph drawn, and the
// cold store with its blinking second picture.
bool shootStoreWindows(tarrow::qt::Host& host, const QString& out) {
    // Every step below goes through host.dispatch, and each picture is taken only after the
    // dispatched step has returned.
    auto& s = host.screens();
    bool ok = true;
    // The weather window is opened directly, so the first picture shows it with nothing chosen.
    host.dispatch([&] { s.variableWeather().open(); });
    ok &= save(host, ScreenId::VariableWeather, out, "variable_weather_opened");
    host.dispatch([&] {
        // The city and month are picked in the order the window offers them: Location shows the
        // city list, and Month hides it again.
        s.variableWeather().clickLocation();
        s.variableWeather().chooseCity("London");
        s.variableWeather().clickMonth();
        s.variableWeather().chooseMonth("July");
        s.variableWeather().calculate();
    });
    ok &= save(host, ScreenId::VariableWeather, out, "variable_weather_summary");
    host.dispatch([&] { s.variableWeather().toggleGraph(); });
    ok &= save(host, ScreenId::VariableWeather, out, "variable_weather_graph");
    host.dispatch([&] {
        // Data are set before closing, because closing with no weather chosen asks a question
        // first.
        s.variableWeather().setData();
        s.variableWeather().close();
    });

    host.dispatch([&] { s.coldStore().open(); });
    ok &= save(host, ScreenId::ColdStore, out, "cold_store_opened");
    host.dispatch([&] {
        // Each mode click steps that surface one mode further, so the ceiling clicked twice ends
        // two modes on from where it started.
        s.coldStore().clickMode(tarrow::kWallB);
        s.coldStore().clickMode(tarrow::kCeiling);
        s.coldStore().clickMode(tarrow::kCeiling);
        s.coldStore().setData();
        // One tick of the screen moves the blinking picture on before the grab.
        s.coldStore().tick();
    });
    ok &= save(host, ScreenId::ColdStore, out, "cold_store_set_door_open");
    host.dispatch([&] { s.coldStore().close(); });

    host.dispatch([&] { s.food().open(); });
    ok &= save(host, ScreenId::Food, out, "food_opened");
    host.dispatch([&] { s.food().close(); });
    return ok;
}

// The set-up file, output data file and report windows: each freshly opened; the set-up window
// with the default example loaded through its list (every page) and with its save frame; the
// output data file and report windows after a short run.
bool shootFileWindows(tarrow::qt::Host& host, const QString& out) {
    auto& s = host.screens();
    bool ok = true;
    // The two example set-ups are copied into the working directory, overwriting earlier copies,
    // so the load frame has files to load.
    for (const char* example : {"default.txt", "fixed_r134a_staged.txt"})
        std::filesystem::copy_file(tarrow::test::example(example), example,
                                   std::filesystem::copy_options::overwrite_existing);
    // One title per line, without ".txt" and ending in CRLF; these are the titles that load()
    // passes to chooseFile.
    std::ofstream("ModelSetUpRecord.txt") << "default\r\nfixed_r134a_staged\r\n";
    // Shows the load frame, chooses the titled file and loads it, all in one dispatched step.
    const auto load = [&](const char* title) {
        host.dispatch([&] {
            s.setup().showLoadFrame();
            s.setup().chooseFile(title);
            s.setup().loadData();
        });
    };

    // The run window opens the set-up window, which is pictured before anything is loaded.
    host.dispatch([&] { s.run().CaptureRunSettings(s.setup()); });
    ok &= save(host, ScreenId::Setup, out, "setup_opened");
    load("default");
    // The first tab widget in the set-up window; if there is none, the page loop below takes no
    // pictures.
    auto* pages = host.window(ScreenId::Setup)->findChild<QTabWidget*>();
    // One picture per tab, numbered from 0: five tabs would give setup_loaded_0 to setup_loaded_4.
    for (int page = 0; pages && page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        ok &= save(host, ScreenId::Setup, out, QStringLiteral("setup_loaded_%1").arg(page));
    }
    // The groups of the other settings: staged compressors, defrost on temperature difference,
    // fixed weather, then a fractional fan schedule.
    load("fixed_r134a_staged");
    // Only pages 1 and 4 are pictured for the staged example.
    for (int page : {1, 4}) {
        pages->setCurrentIndex(page);
        ok &= save(host, ScreenId::Setup, out, QStringLiteral("setup_staged_%1").arg(page));
    }
    // The model is changed directly, outside any form, and refreshFields brings the window's
    // fields up to date before page 1 is grabbed.
    host.dispatch([&] {
        host.model().Design.Controls.EvapFanCtl = 2;
        host.model().Design.Controls.EvapFanCtlTemp = 2;
        s.setup().refreshFields();
    });
    pages->setCurrentIndex(1);
    ok &= save(host, ScreenId::Setup, out, "setup_fractional_fan");
    // Default is loaded again so that the save frame shows the default example, on the first page.
    load("default");
    pages->setCurrentIndex(0);
    host.dispatch([&] {
        // The load frame is closed before the save frame is shown, so only the save frame appears
        // in the picture.
        s.setup().closeLoadFrame();
        s.setup().showSaveFrame();
        s.setup().FileTitle.text = "default";
    });
    ok &= save(host, ScreenId::Setup, out, "setup_save_frame");
    host.dispatch([&] { s.setup().close(); });

    // Both the output data window and the report window are pictured here before any run has been
    // made.
    host.dispatch([&] { s.run().saveProjectOutputData(s.outputData()); });
    ok &= save(host, ScreenId::OutputData, out, "output_opened");
    host.dispatch([&] { s.outputData().cancelSave(); });
    host.dispatch([&] { s.run().saveProjectReport(s.report()); });
    ok &= save(host, ScreenId::Report, out, "report_opened");
    host.dispatch([&] { s.report().close(); });

    // A short run, then the files of the session.
    auto* runWindow = dynamic_cast<tarrow::qt::RunWindow*>(host.window(ScreenId::Run));
    // The run loop is set to the last entry of kPaces before the run starts.
    runWindow->runLoop().setPace(tarrow::qt::kPaces.size() - 1);
    host.dispatch([&] {
        s.run().statusTick();
        s.run().EndDayTxt.text = "0";
        // The run ends at day 0, hour 9.
        s.run().EndHourTxt.text = "9";
        s.run().startRun();
    });
    // This polls for up to 60 s while events run, until the loop timer stops. On a timeout it only
    // reports and carries on, so ok is not affected.
    if (!QTest::qWaitFor([&] { return !s.run().LoopTimer.enabled; }, 60000))
        std::fprintf(stderr, "the short run did not end\n");
    host.dispatch([&] { s.run().endRunFromMenu(); });

    host.dispatch([&] { s.run().saveProjectOutputData(s.outputData()); });
    // The record view is opened before the picture; the session's data are then saved under the
    // name run_nine.
    host.dispatch([&] { s.outputData().viewRecord(); });
    ok &= save(host, ScreenId::OutputData, out, "output_record");
    host.dispatch([&] {
        s.outputData().FileNameTxt.text = "run_nine";
        s.outputData().save();
    });
    ok &= save(host, ScreenId::OutputData, out, "output_saved");
    host.dispatch([&] { s.outputData().close(); });

    host.dispatch([&] { s.run().saveProjectReport(s.report()); });
    host.dispatch([&] {
        // A client name is filled in so the report picture shows it beside the file controls.
        s.report().ClientNameTxt.text = "Northern Cold Stores Ltd";
        s.report().showFileControls();
    });
    ok &= save(host, ScreenId::Report, out, "report_after_run");
    host.dispatch([&] { s.report().close(); });
    return ok;
}

// The plant design window empty and with a design point, and each catalogue window with its
// default rating point set.
bool shootDesignWindows(tarrow::qt::Host& host, const QString& out) {
    auto& d = host.screens().design();
    bool ok = true;
    host.dispatch([&] { d.open(); });
    ok &= save(host, ScreenId::Design, out, "design_empty");
    // The default design point is set, so the results show in the second picture.
    host.dispatch([&] {
        d.chooseDefault();
        d.setData();
    });
    ok &= save(host, ScreenId::Design, out, "design_results");
    host.dispatch([&] {
        // User-defined controls with fractional fan, staged compressor and defrost on temperature
        // difference, so that all four control tabs have settings to show.
        d.chooseUserDefined();
        d.chooseFanFractional();
        d.chooseCompStaged();
        d.chooseDefrostOnATD();
    });
    // The control tabs, each in turn.
    const char* tabs[] = {"design_controls_thermostat", "design_controls_fan",
                          "design_controls_compressor", "design_controls_defrost"};
    // The picture names match tab indexes 0 to 3 in order. A missing window leaves the tab
    // unchanged, and save() then reports it.
    for (int tab = 0; tab < 4; ++tab) {
        if (auto* window = host.window(ScreenId::Design))
            window->findChild<QTabWidget*>()->setCurrentIndex(tab);
        ok &= save(host, ScreenId::Design, out, tabs[tab]);
    }
    host.dispatch([&] { d.chooseDefrostTimed(); });  // timed defrost again: option 2 has no data
    // Bundles each catalogue window's screen, picture name and three steps, so that one loop can
    // handle all three windows.
    struct Catalogue {
        ScreenId screen;
        const char* name;
        std::function<void()> open, fill, close;
    };
    const Catalogue catalogues[] = {
        {ScreenId::CompressorCatalogue, "catalogue_compressor",
         [&] { d.openCompressorCatalogue(); },
         [&] {
             d.compressorCatalogue()->defaultData();
             d.compressorCatalogue()->setData();
         },
         [&] { d.compressorCatalogue()->close(); }},
        {ScreenId::CondenserCatalogue, "catalogue_condenser", [&] { d.openCondenserCatalogue(); },
         [&] {
             d.condenserCatalogue()->defaultData();
             d.condenserCatalogue()->setData();
         },
         [&] { d.condenserCatalogue()->close(); }},
        {ScreenId::EvaporatorCatalogue, "catalogue_evaporator",
         [&] { d.openEvaporatorCatalogue(); },
         [&] {
             d.evaporatorCatalogue()->defaultData();
             d.evaporatorCatalogue()->setData();
         },
         [&] { d.evaporatorCatalogue()->close(); }},
    };
    for (const Catalogue& c : catalogues) {
        // Open, fill and close are dispatched as separate steps, with the picture taken between
        // fill and close.
        host.dispatch(c.open);
        host.dispatch(c.fill);
        ok &= save(host, c.screen, out, c.name);
        host.dispatch(c.close);
    }
    QTest::qWait(250);  // the design's copy timers take the catalogue data into its fields
    // Design data are set again, so its results use the catalogue values taken into its fields.
    host.dispatch([&] { d.setData(); });
    ok &= save(host, ScreenId::Design, out, "design_catalogues");
    host.dispatch([&] { d.close(); });
    return ok;
}

// The help window on a page with a table and on the system page, and the schematic.
bool shootHelpWindows(tarrow::qt::Host& host, const QString& out) {
    auto& s = host.screens();
    bool ok = true;
    // The help window is opened from the run window and pictured first with no page chosen.
    host.dispatch([&] { s.run().help(s.help()); });
    ok &= save(host, ScreenId::Help, out, "help_no_page");
    host.dispatch([&] { s.help().chooseMenuEntry(0); });
    ok &= save(host, ScreenId::Help, out, "help_cold_store");
    host.dispatch([&] { s.help().chooseMenuEntry(9); });
    ok &= save(host, ScreenId::Help, out, "help_lines");
    host.dispatch([&] { s.help().chooseMenuEntry(10); });
    ok &= save(host, ScreenId::Help, out, "help_system_model");
    // The schematic is opened from help and returns to help before help is closed.
    host.dispatch([&] { s.help().showSchematic(s.schematic()); });
    ok &= save(host, ScreenId::Schematic, out, "schematic");
    host.dispatch([&] { s.schematic().returnToHelp(); });
    host.dispatch([&] { s.help().close(); });
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    // A single Host drives every window. RecordingMessages stands in for the message boxes, and
    // its contents are printed at the end.
    QApplication app(argc, argv);
    tarrow::qt::setUpApplication();
    QApplication::setCursorFlashTime(0);  // a steady caret: the same picture on every run
    // The first argument names the output folder, defaulting to "screenshots", and it is made
    // absolute so that every printed path is complete.
    const QString out = QDir(argc > 1 ? argv[1] : "screenshots").absolutePath();
    QDir().mkpath(out);

    // The scratch folder lives until main returns and holds the session's files.
    tarrow::test::ScratchFolder folder("tarrow_shots");
    tarrow::screens::RecordingMessages messages;
    tarrow::qt::Host host(messages, tarrow::qt::makeWindow);
    auto& s = host.screens();
    bool ok = true;

    // The front screen and its three information windows, each closed before the next one opens.
    host.dispatch([&] { s.start().load(); });
    ok &= save(host, ScreenId::Start, out, "front");
    host.dispatch([&] { s.start().about(s.about()); });
    ok &= save(host, ScreenId::About, out, "about");
    host.dispatch([&] { s.about().ok(); });
    host.dispatch([&] { s.start().contactDetails(s.authorDetails()); });
    ok &= save(host, ScreenId::AuthorDetails, out, "further_information");
    host.dispatch([&] { s.authorDetails().close(); });
    host.dispatch([&] { s.start().readMeFirst(s.moreAbout()); });
    ok &= save(host, ScreenId::MoreAbout, out, "some_more_about");
    host.dispatch([&] { s.moreAbout().close(); });

    // The run window opens here; the three groups then picture their windows in turn, and each
    // group closes what it opens.
    host.dispatch([&] { s.start().startSession(s.run()); });
    ok &= save(host, ScreenId::Run, out, "run_opened");
    ok &= shootStoreWindows(host, out);
    ok &= shootFileWindows(host, out);
    ok &= shootDesignWindows(host, out);
    host.dispatch([&] {
        // The default set-up is loaded straight from the example, and statusTick brings the run
        // window up to date before the wizard starts.
        loadSetupFile(host.context(), tarrow::test::example("default.txt"));
        s.run().statusTick();
        s.run().Wizard.start();
        s.run().Wizard.clickIcon();
        s.run().Wizard.toggleShowMeWhere();
        s.run().Wizard.pointerTick();
    });
    ok &= save(host, ScreenId::Run, out, "run_loaded_wizard");
    ok &= shootHelpWindows(host, out);

    // The run is stepped to exactly 90 minutes in one go, so that the picture is the same on
    // every machine, then paused there.
    host.dispatch([&] {
        // The run loop is stepped by hand until it stops or 5400 s, which is 90 × 60, have
        // elapsed. If the run ends on its own first, it falls short.
        s.run().EndHourTxt.text = "10";
        s.run().startRun();
        while (s.run().LoopTimer.enabled && host.model().Run.ElapsedSec.number() < 5400)
            s.run().loopTick();
        // The run is paused and its display drawn, so the picture shows the 90-minute state.
        s.run().pauseResume();
        s.run().showDisplayNow();
    });
    // Falling short is reported but does not affect ok.
    if (host.model().Run.ElapsedSec.number() < 5400)
        std::fprintf(stderr, "the run did not reach 90 minutes\n");
    ok &= save(host, ScreenId::Run, out, "run_mid_run");
    host.dispatch([&] { s.run().endRunFromMenu(); });
    // The session ends after the run; any messages the screens showed are printed only if there
    // were some.
    host.dispatch([&] { s.run().EndSession(); });
    if (!messages.shown.empty())
        std::printf("messages: %s\n", messages.joined().c_str());
    // The exit code is 1 when any window was missing or any picture failed to save.
    return ok ? 0 : 1;
}

/*
 * Drives a whole session through the screens of a ScreenSet inside a working folder, acting as a
 * user would, and then reads back the files the session wrote. Each data screen is opened only
 * after the run screen's statusTick has enabled its menu: the weather first, then the cold store,
 * then the food and the refrigerator, and finally the run itself. The run is stepped with
 * loopTick, paused and resumed, and left to end at its end time. After that the report is saved
 * and the session ended.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "app/screens/recording_messages.h"
#include "app/screens/screen_set.h"
#include "model/run/output_data_file.h"
#include "model/state/number_text.h"
#include "tests/screens/working_folder.h"

namespace tarrow::screens {
namespace {

// The text is split at each CRLF, and anything after the last CRLF is dropped, so "a\r\nb" gives
// only "a" and an empty text gives no lines. The counts of rows and report lines depend on every
// line ending in CRLF.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// A whole session driven headless as a user drives it, from the start screen to the report.
class FullSession : public test::InWorkingFolder {
protected:
    // Steps the run while its loop timer runs; returns the number of ticks.
    int runWhileStepping() {
        // The loop ends only when the run itself turns its loop timer off.
        int ticks = 0;
        while (run.LoopTimer.enabled) {
            run.loopTick();
            ++ticks;
        }
        return ticks;
    }

    ModelState model;
    RecordingMessages messages;
    Navigator nav;
    // The screens take references to model, messages and nav, which are declared before them, and
    // start and run are taken from screens once it has been built.
    ScreenSet screens{{model, messages, nav}};
    StartScreen& start = screens.start();
    RunScreen& run = screens.run();
};

TEST_F(FullSession, FromTheStartScreenToTheReport) {
    start.load();
    start.startSession(run);
    ASSERT_TRUE(nav.isEnabled(ScreenId::Run));
    run.statusTick();
    EXPECT_FALSE(run.ColdStoreMenu.enabled) << "the weather comes first";

    // Help from the run-time screen: no page until one is chosen, then back.
    {
        HelpScreen& help = screens.help();
        run.help(help);
        EXPECT_FALSE(nav.isEnabled(ScreenId::Run));
        EXPECT_FALSE(help.visiblePage().has_value());
        help.chooseMenuEntry(5);
        help.close();
        EXPECT_TRUE(nav.isEnabled(ScreenId::Run));
    }

    // The data screens, each in the order the status timer enables them.
    {
        VariableWeatherScreen& weather = screens.variableWeather();
        weather.open();
        weather.chooseCity("London");
        weather.chooseMonth("July");
        weather.calculate();
        weather.setData();
        ASSERT_TRUE(weather.close());
    }
    run.statusTick();
    ASSERT_TRUE(run.ColdStoreMenu.enabled);
    {
        ColdStoreScreen& store = screens.coldStore();
        store.open();
        store.setData();
        ASSERT_TRUE(store.close());
    }
    run.statusTick();
    ASSERT_TRUE(run.FoodMenu.enabled);
    ASSERT_TRUE(run.RefrigeratorMenu.enabled);
    {
        FoodScreen& food = screens.food();
        food.open();
        food.setData();
        food.close();
    }
    {
        DesignScreen& design = screens.design();
        design.open();
        design.EvapDatTxt[0].text = "10";
        design.chooseDefault();
        design.setData();
        design.close();
    }
    run.statusTick();
    // If the run menu stays disabled, the last message shown is printed as the reason.
    ASSERT_TRUE(run.RunMenu.enabled) << (messages.shown.empty() ? "" : messages.last());
    EXPECT_EQ(run.WeatherMark.caption, "P");
    EXPECT_EQ(run.ColdStoreMark.caption, "P");
    EXPECT_EQ(run.FoodMark.caption, "P");
    EXPECT_EQ(run.RefrigeratorMark.caption, "P");
    EXPECT_TRUE(nav.isEnabled(ScreenId::Run));

    // The run inputs: 08:00 to 08:05, the store at -10 degC and 80 %, 500 kg at 10:00.
    run.StartHourTxt.text = "8";
    run.StartMinTxt.text = "0";
    run.EndDayTxt.text = "0";
    run.EndHourTxt.text = "8";
    run.EndMinTxt.text = "5";
    run.TstoreStartTxt.text = "-10";
    run.RHstoreStartTxt.text = "80";
    run.LoadDayTxt.text = "0";
    run.LoadHourTxt.text = "10";
    run.LoadMinuteTxt.text = "0";
    run.LoadTimeTxt.text = "30";
    run.DoorOpenTimeTxt.text = "10";
    run.LoadMassTxt.text = "500";
    run.statusTick();

    // The output data file, chosen before the run.
    {
        OutputDataScreen& output = screens.outputData();
        // While the output data screen is open the run-time screen is disabled; saving it sets
        // SaveOn to 1 for the run.
        run.saveProjectOutputData(output);
        EXPECT_FALSE(nav.isEnabled(ScreenId::Run));
        ASSERT_TRUE(output.isSelected(2));
        output.FileNameTxt.text = "session";
        ASSERT_TRUE(output.save());
        output.close();
    }
    EXPECT_TRUE(nav.isEnabled(ScreenId::Run));
    EXPECT_EQ(model.Run.SaveOn.number(), 1);

    const std::size_t messagesBeforeRun = messages.shown.size();
    run.startRun();
    ASSERT_TRUE(run.LoopTimer.enabled) << messages.last();
    for (int i = 0; i < 120; ++i)
        run.loopTick();
    run.pauseResume();  // "Break"
    EXPECT_EQ(run.BreakMenu.caption, "Continue");
    // A tick during Break leaves the elapsed time at 120 seconds after 120 ticks, so a paused tick
    // does not advance the run.
    run.loopTick();
    EXPECT_EQ(model.Run.ElapsedSec.number(), 120);
    run.pauseResume();  // "Continue"
    EXPECT_EQ(runWhileStepping(), 181);
    EXPECT_EQ(run.ThermostatStatus.caption, "Run-time terminated on 'End-time'");
    // The run ended at its end time, its output data file closed.
    EXPECT_EQ(messages.shown.size(), messagesBeforeRun + 1);
    EXPECT_EQ(messages.last(), "Saving of output data has finished");

    const double energy = model.Run.kWhrs.number();
    EXPECT_EQ(model.Run.SaveOn.number(), 0);
    EXPECT_FALSE(run.outputFile().isOpen());

    // The report of the session.
    {
        ReportScreen& report = screens.report();
        run.saveProjectReport(report);
        EXPECT_FALSE(nav.isEnabled(ScreenId::Run));
        report.ClientNameTxt.text = "Cold Foods Ltd";
        report.ProjectTxt.text = "Store 3";
        report.CommentsTxt.text = "Five minutes from 08:00.";
        report.showFileControls();
        report.FileNameTxt.text = "session report";
        ASSERT_TRUE(report.save());
        report.close();
    }
    EXPECT_TRUE(nav.isEnabled(ScreenId::Run));

    // What the session wrote: the list of output files, the records of the five minutes and
    // the report.
    EXPECT_EQ(readFile("OutputFiles.txt"), "session\r\n");
    // The file holds a header row and one record per simulated minute, 6 rows for minutes 1 to 5;
    // each record has 22 commas, so 23 fields, and the first field is its minute.
    const std::vector<std::string> rows = linesOf(readFile("session.xls"));
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0], kOutputDataHeader);
    for (std::size_t minute = 1; minute <= 5; ++minute) {
        std::istringstream row(rows[minute]);
        std::string time;
        std::getline(row, time, ',');
        EXPECT_EQ(time, std::to_string(minute));
        EXPECT_EQ(std::count(rows[minute].begin(), rows[minute].end(), ','), 22);
    }

    const std::vector<std::string> report = linesOf(readFile("session report.doc"));
    // The report has 27 lines; the times show their minutes without padding, as "8:0", the energy
    // is floored to two decimals and the carbon to a whole number.
    ASSERT_EQ(report.size(), 27u);
    EXPECT_EQ(report[0], "Client:       Cold Foods Ltd");
    EXPECT_EQ(report[14], "Project name: Store 3");
    EXPECT_EQ(report[16], "City location of plant:    London");
    EXPECT_EQ(report[17], "Simulated month:           July");
    EXPECT_EQ(report[18], "Food product               Pie Filling");
    EXPECT_EQ(report[19], "Start time                 8:0");
    EXPECT_EQ(report[20], "End time                   8:5");
    EXPECT_EQ(report[21], "Kilowatt hours             " + formatNumber(floorTo(energy, 2)));
    EXPECT_EQ(report[22], "UK Carbon(kg)                 " +
                              formatNumber(std::floor(model.Run.Carbon.number())));
    EXPECT_EQ(report[26], "Five minutes from 08:00.");
    EXPECT_GT(energy, 0);

    // Ending the session closes the run-time screen.
    run.EndSession();
    EXPECT_TRUE(run.sessionEnded);
    EXPECT_FALSE(nav.isOpen(ScreenId::Run));
}

}  // namespace
}  // namespace tarrow::screens

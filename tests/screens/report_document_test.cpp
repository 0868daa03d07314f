/*
 * Tests the project report. sectionOf and valueOf find a section by heading and a row by table
 * title and label. clockTime and carbonKg format single values. buildReport turns a model, client
 * details and a ReportRun into sections of tables, paragraphs and plots. ReportScreen shows the
 * run state, suggests a PDF name, and exports through a writer callback whose result decides the
 * message it records.
 */
#include "app/screens/report/report_document.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "app/screens/report/report_screen.h"
#include "tests/screens/running_screen.h"

namespace tarrow::screens {
namespace {

const ReportSection* sectionOf(const ReportDocument& doc, const std::string& heading) {
    for (const ReportSection& section : doc.sections)
        if (section.heading == heading)
            return &section;
    // Gives nullptr when no section has that heading, which a test can compare against, as the
    // Graphs check does.
    return nullptr;
}

std::string valueOf(const ReportSection& section, const std::string& table,
                    const std::string& label) {
    for (const ReportTable& t : section.tables)
        if (t.title == table)
            for (const ReportRow& row : t.rows)
                if (row.label == label)
                    return row.value;
    // A missing row gives this text instead of failing, so the comparison shows a readable
    // mismatch.
    return "<no row>";
}

TEST(ReportDocument, ClockTimesHaveTwoDigitMinutesAndCarbonItsDecimals) {
    struct Clock {
        Value hour, minute;
        const char* shown;
    };
    // Minutes take two digits and the hour does not: 17 and 5 give "17:05". Typed "09" and "0" are
    // read as numbers and give "9:00". Hour 24 stays 24, and empty values give "".
    const Clock clocks[] = {{8, 0, "8:00"},
                            {17, 5, "17:05"},
                            {Value::typed("09"), Value::typed("0"), "9:00"},
                            {24, 0, "24:00"},
                            {Value(), Value(), ""}};
    for (const Clock& c : clocks)
        EXPECT_EQ(clockTime(c.hour, c.minute), c.shown) << c.shown;

    struct Carbon {
        double kg;
        const char* shown;
    };
    // 999.5 gives "999.50" with two decimals and 12345.6 rounds to "12346" with none; -0.001 shows
    // as "0.00" without a minus sign.
    const Carbon carbons[] = {{5.0617, "5.06"},  {0, "0.00"},        {-0.001, "0.00"},
                              {999.5, "999.50"}, {12345.6, "12346"}, {2.5e6, "2500000"}};
    for (const Carbon& c : carbons)
        EXPECT_EQ(carbonKg(c.kg), c.shown) << c.kg;
}

// The report's numbers keep their decimal point in a process under a comma-decimal locale, as the
// command line is once Qt has taken the locale of its environment.
TEST(ReportDocument, NumbersKeepTheirDecimalPointUnderACommaLocale) {
    // The locale name is copied into a string because setlocale may overwrite the text its pointer
    // refers to on the next call.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "this machine has no de_DE.UTF-8 locale";
    EXPECT_EQ(carbonKg(5.0617), "5.06");
    // The earlier locale is restored, so later tests in the same process do not run with commas; a
    // failed EXPECT does not return early, so this line still runs.
    std::setlocale(LC_ALL, before.c_str());
}

// A short run of the default example: the report holds every part in reading order, the run's
// settings as an engineer writes them, and plots of the history the run kept.
TEST(ReportDocument, AReportOfARunHoldsEveryPart) {
    test::RunningScreen running(false, "5");
    // The loop is ticked until the run turns its own timer off at the end.
    while (running.screen.LoopTimer.enabled)
        running.screen.loopTick();
    // Blank address lines are dropped, so the Address row below joins only the filled ones with
    // "\n".
    const ReportClient client{.client = "Cold Foods Ltd",
                              .address = {"1 Quay Street", "", "Harbour Town", ""},
                              .postCode = "HT1 2AB",
                              .contact = {},
                              .phone = {},
                              .email = {},
                              .project = "Store 3 refit",
                              .notes = "First note\nSecond note"};
    const ReportDocument doc = buildReport(running.model, client, running.screen.reportRun());

    std::vector<std::string> headings;
    for (const ReportSection& section : doc.sections)
        headings.push_back(section.heading);
    EXPECT_EQ(headings, (std::vector<std::string>{"Client and project", "Set-up", "Design point",
                                                  "The run", "Graphs", "Notes"}));
    EXPECT_EQ(doc.subtitle, "Store 3 refit");
    EXPECT_EQ(valueOf(*sectionOf(doc, "Client and project"), "Client", "Address"),
              "1 Quay Street\nHarbour Town");

    const ReportSection& setup = *sectionOf(doc, "Set-up");
    std::vector<std::string> tables;
    for (const ReportTable& table : setup.tables)
        tables.push_back(table.title);
    EXPECT_EQ(tables, (std::vector<std::string>{"Weather", "Cold store", "Product", "Plant",
                                                "Controls", "Run settings"}));
    EXPECT_EQ(valueOf(setup, "Run settings", "Start time"), "8:00");
    // The end time carries a day, while the start time is a plain clock time.
    EXPECT_EQ(valueOf(setup, "Run settings", "End time"), "day 0, 8:05");
    EXPECT_EQ(valueOf(setup, "Plant", "Refrigerant"), "R404A");

    const ReportSection& run = *sectionOf(doc, "The run");
    ASSERT_FALSE(run.paragraphs.empty());
    // The run section opens with the same state line the run-time screen shows, unmarked for a
    // normal end.
    EXPECT_EQ(run.paragraphs[0].text, running.screen.RunStateLine.caption);
    EXPECT_FALSE(run.paragraphs[0].alert);
    EXPECT_EQ(valueOf(run, "End state", "Model time"), "day 0, 8:05");
    EXPECT_EQ(valueOf(run, "Facts of the run", "Carbon generated (kg)"),
              carbonKg(running.model.Run.Carbon.number()));

    // The run-time graph first, then the four plots of the history, a point a minute.
    const ReportSection& graphs = *sectionOf(doc, "Graphs");
    ASSERT_EQ(graphs.plots.size(), 5u);
    EXPECT_EQ(graphs.plots[0].title, running.screen.Graph.title);
    // History is kept a point a minute from 0, so this five-minute run has six points.
    EXPECT_EQ(graphs.plots[1].series[0].x, (std::vector<double>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(graphs.plots[1].series[0].y.size(), 6u);
    EXPECT_EQ(graphs.plots[2].series.size(), 3u);  // product surface, core, mean
    EXPECT_EQ(graphs.plots[3].series.size(), 2u);  // evaporating, condensing
    EXPECT_EQ(graphs.plots[4].series.size(), 2u);  // compressor, total power

    EXPECT_EQ(sectionOf(doc, "Notes")->paragraphs[0].text, "First note\nSecond note");
}

TEST(ReportDocument, ARunStoppedByAFaultIsReportedAsOne) {
    struct Case {
        RunStatus status;
        bool alert;
    };
    // Only Ended and NotStarted leave the state line unmarked; every fault status marks it as an
    // alert.
    const Case cases[] = {{RunStatus::Ended, false},      {RunStatus::NotStarted, false},
                          {RunStatus::CutOut, true},      {RunStatus::Overload, true},
                          {RunStatus::ModelFailed, true}, {RunStatus::FileFailed, true}};
    const ModelState model = freshSession();
    for (const Case& c : cases) {
        const ReportRun run{.status = c.status,
                            .stateLine = "Failed at day 8 03:12: Food model calculation failed",
                            .history = nullptr,
                            .graph = {},
                            .cutOuts = 0};
        // Empty client details are accepted, and a null history leaves out the Graphs section
        // entirely.
        const ReportDocument doc = buildReport(model, {}, run);
        const ReportSection& section = *sectionOf(doc, "The run");
        ASSERT_FALSE(section.paragraphs.empty());
        EXPECT_EQ(section.paragraphs[0].text, run.stateLine);
        EXPECT_EQ(section.paragraphs[0].alert, c.alert) << static_cast<int>(c.status);
        EXPECT_EQ(sectionOf(doc, "Graphs"), nullptr) << "no history, no plots";
    }
}

// A run whose cold store model fails at its first step: the report window shows the failure in
// red, and the report's account of the run starts with it, marked.
TEST(ReportDocument, AFailedRunIsShownAndReportedAsAFailure) {
    test::RunningScreen running(true);
    running.model.Store.StoreHeatCap = 0.0;
    running.model.Run.Qevap = 0.0;
    while (running.screen.LoopTimer.enabled)
        running.screen.loopTick();
    // runFailure holds a value once the loop has stopped because of a failure.
    ASSERT_TRUE(running.screen.runFailure().has_value());

    ReportScreen report{running.context};
    running.screen.saveProjectReport(report);
    // rfind with position 0 checks that the caption starts with the failure text; more text may
    // follow it.
    EXPECT_EQ(
        report.RunStateValue.caption.rfind("Failed at day 0 08:00: Cold store model failed", 0), 0u)
        << report.RunStateValue.caption;
    EXPECT_EQ(report.RunStateValue.fore, Colour::Red);
    const ReportDocument doc = report.document();
    const ReportSection& run = *sectionOf(doc, "The run");
    EXPECT_EQ(run.paragraphs[0].text, report.RunStateValue.caption);
    EXPECT_TRUE(run.paragraphs[0].alert);
}

TEST(ReportDocument, ExportSaysWhereTheReportWentOrThatItFailed) {
    ModelState model = freshSession();
    RecordingMessages messages;
    Navigator nav;
    nav.openTopLevel(ScreenId::Run);
    ReportScreen screen{ScreenContext{model, messages, nav}};
    screen.open();
    // With no project name, or with one that names a folder such as "../up", the suggestion falls
    // back to "report.pdf".
    EXPECT_EQ(screen.suggestedPdfName(), "report.pdf");
    screen.ProjectTxt.text = "Store 3";
    EXPECT_EQ(screen.suggestedPdfName(), "Store 3.pdf");
    screen.ProjectTxt.text = "../up";
    EXPECT_EQ(screen.suggestedPdfName(), "report.pdf");

    std::string written;
    // The callback stands in for the PDF writer: an empty WriteResult is success, and one holding
    // text is a failure whose text ends the failure message.
    EXPECT_TRUE(
        screen.exportPdf("/tmp/x/a.pdf", [&](const ReportDocument& doc, const std::string& path) {
            written = path + " " + doc.title;
            return WriteResult{};
        }));
    // The document title is fixed and does not depend on the project name.
    EXPECT_EQ(written, "/tmp/x/a.pdf Cold store simulation report");
    EXPECT_EQ(messages.last(), "Report saved as /tmp/x/a.pdf");
    EXPECT_TRUE(messages.failures.empty());

    EXPECT_FALSE(screen.exportPdf("/nowhere/a.pdf", [](const ReportDocument&, const std::string&) {
        return WriteResult{"No such file or directory"};
    }));
    ASSERT_EQ(messages.failures.size(), 1u);
    EXPECT_EQ(messages.failures[0],
              "The report was not saved as /nowhere/a.pdf: No such file or directory");
}

}  // namespace
}  // namespace tarrow::screens

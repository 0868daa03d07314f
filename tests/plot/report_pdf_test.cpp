/*
 * Checks the PDF report writer on one sample document holding every kind of content: writing a
 * file that replaces an older one, reporting a failure when the target cannot be written, and the
 * HTML the typesetting starts from. The fixture creates one Qt GUI application for the whole suite
 * before any test runs.
 */
#include "app/report/report_pdf.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/screens/working_folder.h"

namespace tarrow::report {
namespace {

class ReportPdf : public test::InWorkingFolder {
protected:
    // The null check avoids creating a second application when one already exists; argc and argv
    // are static because Qt requires them to stay valid for the application's whole life.
    static void SetUpTestSuite() {
        // Typesetting needs a Qt application; it lives as long as the test program, and is never
        // destroyed after Qt's own data at exit.
        if (QGuiApplication::instance() == nullptr) {
            static int argc = 1;
            static char name[] = "report_pdf_test";
            static char* argv[] = {name, nullptr};
            static QGuiApplication* application = new QGuiApplication(argc, argv);
            (void)application;
        }
    }

    // A report with a table, a failure and a plot: every kind of content the writer draws.
    static screens::ReportDocument sample() {
        // The subtitle's angle brackets and ampersand test escaping, and the paragraph marked true
        // is the one expected to appear in red bold.
        return {.title = "Cold store simulation report",
                .subtitle = "Store <3> & refit",
                .sections = {{.heading = "The run",
                              .paragraphs = {{"Failed at day 8 03:12: Food model calculation "
                                              "failed",
                                              true}},
                              .tables = {{"End state", {{"Store air (degC)", "-18.20"}}}},
                              .plots = {{.title = "Store air temperature",
                                         .xLabel = "Run time (min)",
                                         .yLabel = "Temperature (degC)",
                                         .series = {{"Store air", {0, 1, 2}, {5, -3, -10}}}}}}}};
    }
};

TEST_F(ReportPdf, WritesAPdfDocumentAndReplacesAnOldOne) {
    {
        std::ofstream old("report.pdf");
        old << "an older report";
    }
    // WriteResult converts to false on failure and carries the reason in failure.
    const WriteResult written = writeReportPdf(sample(), "report.pdf");
    ASSERT_TRUE(written) << written.failure;
    const std::string bytes = readFile("report.pdf");
    // rfind from position 0 tests that the file starts with the PDF header.
    EXPECT_EQ(bytes.rfind("%PDF", 0), 0u);
    // A size over 10000 bytes is taken as evidence that the plot's picture is embedded.
    EXPECT_GT(bytes.size(), 10000u) << "the plot's picture is in it";
    EXPECT_EQ(bytes.find("an older report"), std::string::npos);
    EXPECT_NE(bytes.find("%%EOF"), std::string::npos);
}

TEST_F(ReportPdf, AFileThatCannotBeWrittenIsReportedAndNothingIsLeft) {
    const WriteResult inMissingFolder = writeReportPdf(sample(), "no-such-folder/report.pdf");
    EXPECT_FALSE(inMissingFolder);
    EXPECT_FALSE(inMissingFolder.failure.empty());
    // A folder standing where the file should go must be refused and left as a folder.
    std::filesystem::create_directory("a-folder.pdf");
    EXPECT_FALSE(writeReportPdf(sample(), "a-folder.pdf"));
    EXPECT_TRUE(std::filesystem::is_directory("a-folder.pdf"));
    // After both failures the working folder holds only a-folder.pdf, so neither attempt left a
    // report or a temporary file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."),
                            std::filesystem::directory_iterator()),
              1)
        << "no temporary file left behind";
}

TEST_F(ReportPdf, TextIsEscapedAndAFailureStandsOut) {
    const std::string html = reportHtml(sample());
    EXPECT_NE(html.find("Store &lt;3&gt; &amp; refit"), std::string::npos);
    EXPECT_NE(html.find("color: #b00000; font-weight: bold;\">Failed at day 8"), std::string::npos);
    // The plot is referenced by its index as the image resource plot:0.
    EXPECT_NE(html.find("<img src=\"plot:0\""), std::string::npos);
}

}  // namespace
}  // namespace tarrow::report

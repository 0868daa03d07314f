// tarrow-cli report: a set-up run as `run` runs it, then its report written as a PDF document.
#ifdef TARROW_HAS_REPORT
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/cli/cli_process.h"
#include "tests/example_setups.h"
#include "tests/screens/working_folder.h"

namespace tarrow {
namespace {

namespace fs = std::filesystem;
using test::CliOutcome;
using test::example;
using test::runCliProcess;

class CliReport : public test::InWorkingFolder {
protected:
    // The default example with the store's start temperature out of all reason, which fails the
    // cold store model within the first steps.
    static std::string failingSetup() {
        std::ifstream in(example("default.txt"), std::ios::binary);
        std::string all;
        std::string text;
        for (std::size_t n = 1; std::getline(in, text); ++n)
            all += (n == 115 ? std::string("1e308\r") : text) + "\n";
        std::ofstream("failing.txt", std::ios::binary) << all;
        return "failing.txt";
    }
};

// The report is written whatever the run's outcome, a failed model's too (which the report
// says); the status is the run's, and a report that cannot be written fails with 3.
TEST_F(CliReport, WritesThePdfAfterTheRunWithTheRunsStatus) {
    fs::create_directory("reports");
    const struct {
        std::string setup;
        std::string out;
        int status;
        bool written;
    } cases[] = {
        {example("default.txt"), "reports/default.pdf", 0, true},
        {failingSetup(), "failed.PDF", 2, true},
        {example("default.txt"), "no-such-folder/r.pdf", 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.out);
        const CliOutcome outcome =
            runCliProcess({"report", c.setup, "--out", c.out, "--end", "0:8:10", "--project",
                           "Store 3 refit", "--data", "recorded"});
        EXPECT_EQ(outcome.status, c.status) << outcome.error;
        const auto summary = nlohmann::json::parse(outcome.output);
        EXPECT_EQ(summary["report"], c.written ? nlohmann::json(c.out) : nlohmann::json());
        EXPECT_EQ(fs::exists(c.out), c.written);
        EXPECT_EQ(summary["outputFile"], "recorded.xls") << "the run is recorded as run --out does";
        if (c.written)
            EXPECT_EQ(readFile(c.out).rfind("%PDF", 0), 0u);
        else
            EXPECT_NE(outcome.error.find("tarrow-cli: report: "), std::string::npos);
    }
}

TEST_F(CliReport, AReportThatIsNotAPdfIsRefusedBeforeTheRun) {
    const CliOutcome outcome =
        runCliProcess({"report", example("default.txt"), "--out", "report.doc"});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.output, "");
    EXPECT_FALSE(fs::exists("report.doc"));
    EXPECT_FALSE(fs::exists(".tarrow.lock")) << "nothing was run";
}

}  // namespace
}  // namespace tarrow
#endif

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/cli/cli_runner.h"
#include "tests/example_setups.h"
#include "tests/screens/working_folder.h"

namespace tarrow {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using test::runCli;

// A study of the default example over ten minutes of model time, in the test's folder.
class CliStudy : public test::InWorkingFolder {
protected:
    CliStudy() { fs::copy_file(test::example("default.txt"), "default.txt"); }

    static void writeStudy(const std::string& name, const json& study) {
        std::ofstream(name) << study.dump(2);
    }

    static json fourVariants() {
        return {{"setup", "default.txt"},
                {"vary", {{"EvapDuty", {"8", "12"}}, {"TstoreStart", {"-10", "0"}}}},
                {"run", {{"end", "0:8:10"}}}};
    }

    static json results(const std::string& dir) {
        return json::parse(readFile(dir + "/results.json"));
    }

    // The summary keys that do not depend on the machine.
    static json withoutTimes(json rows) {
        for (json& row : rows)
            row.erase("wallSeconds");
        return rows;
    }
};

TEST_F(CliStudy, EachVariantGivesWhatItsOwnRunGives) {
    writeStudy("study.json", fourVariants());
    const auto result = runCli("study study.json --out out --jobs 2");
    ASSERT_EQ(result.status, 0);
    EXPECT_EQ(json::parse(result.output)["done"], 4);

    const json rows = results("out");
    ASSERT_EQ(rows.size(), 4u);
    const std::pair<const char*, const char*> grid[] = {
        {"8", "-10"}, {"8", "0"}, {"12", "-10"}, {"12", "0"}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const json& row = rows[i];
        EXPECT_EQ(row["EvapDuty"], grid[i].first);
        EXPECT_EQ(row["TstoreStart"], grid[i].second);
        EXPECT_EQ(row["status"], "done");
        const std::string folder = "out/variant-" + std::to_string(i);
        const json alone = json::parse(runCli("run " + folder + "/setup.txt --end 0:8:10").output);
        for (const char* key : {"termination", "ElapsedSec", "Tstore", "RHstore", "TprodMean",
                                "kWhrs", "Carbon", "meanCOPWhileRunning", "cutOuts"})
            EXPECT_EQ(row[key], alone[key]) << i << " " << key;
    }
    EXPECT_NE(rows[0]["Tstore"], rows[1]["Tstore"]) << "the varied start temperature counts";
    EXPECT_NE(rows[0]["kWhrs"], rows[2]["kWhrs"]) << "the varied duty counts";
    const std::string csv = readFile("out/results.csv");
    EXPECT_EQ(csv.rfind("variant,EvapDuty,TstoreStart,status,message,termination,", 0), 0u);

    // Run again, nothing runs: a run would write its output data file anew.
    fs::remove("out/variant-0/run.xls");
    ASSERT_EQ(runCli("study study.json --out out").status, 0);
    EXPECT_FALSE(fs::exists("out/variant-0/run.xls"));
    EXPECT_EQ(withoutTimes(results("out")), withoutTimes(rows));
}

TEST_F(CliStudy, AVariantThatCannotRunIsARowWithItsMessage) {
    writeStudy("study.json", {{"setup", "default.txt"},
                              {"vary", {{"EvapFanAeroEffMax", {"60", "sixty"}}}},
                              {"run", {{"end", "0:8:01"}}}});
    ASSERT_EQ(runCli("study study.json --out out").status, 0);
    const json rows = results("out");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]["status"], "done");
    EXPECT_EQ(rows[1]["status"], "refused");
    EXPECT_EQ(rows[1]["message"],
              "Set-up file \"setup.txt\", line 10: \"sixty\" is not a number: Check data");
    EXPECT_TRUE(rows[1]["Tstore"].is_null());
}

TEST_F(CliStudy, RefusesAStudyFileItCannotRun) {
    const json refused[] = {
        {{"setup", "default.txt"}, {"vary", {{"NoSuchField", {"1"}}}}},
        {{"setup", "default.txt"}, {"vary", {{"EvapDuty", {"1,2"}}}}},
        {{"setup", "default.txt"}, {"vary", json::object()}},
        {{"setup", "default.txt"}, {"vary", {{"EvapDuty", {"8"}}}}, {"combine", "all"}},
        {{"setup", "default.txt"},
         {"vary", {{"EvapDuty", {"8", "10"}}, {"EvapEff", {"0.7"}}}},
         {"combine", "zip"}},
        {{"setup", "missing.txt"}, {"vary", {{"EvapDuty", {"8"}}}}},
        {{"setup", "default.txt"}, {"vary", {{"EvapDuty", {"8"}}}}, {"run", {{"stop", "1"}}}},
    };
    for (const json& study : refused) {
        writeStudy("study.json", study);
        const auto result = runCli("study study.json --out out");
        EXPECT_NE(result.status, 0) << study.dump();
        EXPECT_EQ(result.output, "") << study.dump();
    }
}

TEST_F(CliStudy, GnuParallelRunsThePlannedJobsAndCollectGathersThem) {
    if (std::system("command -v parallel >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "GNU parallel is not installed";
    json study = fourVariants();
    study["combine"] = "zip";
    writeStudy("study.json", study);
    ASSERT_EQ(runCli("study study.json --out planned --plan").status, 0);
    EXPECT_FALSE(fs::exists("planned/variant-0/summary.json")) << "a plan runs nothing";
    EXPECT_NE(readFile("planned/slurm-array.sh").find("#SBATCH --array=0-1\n"), std::string::npos);
    ASSERT_EQ(std::system("parallel --will-cite -j 2 < planned/jobs.txt"), 0);
    ASSERT_EQ(runCli("study study.json --out planned --collect").status, 0);

    ASSERT_EQ(runCli("study study.json --out direct").status, 0);
    const json planned = results("planned");
    ASSERT_EQ(planned.size(), 2u);
    EXPECT_EQ(planned[1]["EvapDuty"], "12");
    EXPECT_EQ(planned[1]["TstoreStart"], "0");
    EXPECT_EQ(withoutTimes(planned), withoutTimes(results("direct")));
}

}  // namespace
}  // namespace tarrow

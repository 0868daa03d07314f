// A study of sixteen variants of the bundled 24-hour example, run through tarrow-cli as a user
// runs it: one after another (--jobs 1) and over every core, and the study's own work per
// variant (writing and checking the set-up files, gathering the results). Reports the
// throughput of the study over every core against one after another.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "tests/scratch_folder.h"

namespace tarrow {
namespace {

constexpr int kVariants = 16;

// Sixteen store start-up temperatures, -12 to 3 degC, over the example's whole day.
void writeStudy() {
    std::filesystem::copy_file(TARROW_EXAMPLES_DIR "/default.txt", "default.txt");
    std::ofstream study("study.json");
    study << R"({"setup": "default.txt", "vary": {"TstoreStart": [)";
    for (int i = 0; i < kVariants; ++i)
        study << (i == 0 ? "" : ", ") << '"' << i - 12 << '"';
    study << "]}}";
}

double secondsOf(const std::string& arguments) {
    const std::string command =
        std::string(TARROW_CLI) + " study study.json " + arguments + " >/dev/null 2>&1";
    const auto start = std::chrono::steady_clock::now();
    if (std::system(command.c_str()) != 0)
        return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_StudyOfSixteenDays(benchmark::State& bench) {
    for (auto _ : bench) {
        const test::ScratchFolder scratch{"study_bench"};
        writeStudy();
        const double alone = secondsOf("--out one-by-one --jobs 1");
        const double together = secondsOf("--out all-cores");
        if (alone < 0 || together < 0) {
            bench.SkipWithError("the study did not run");
            return;
        }
        bench.counters["one_after_another_s"] = alone;
        bench.counters["all_cores_s"] = together;
        bench.counters["throughput_ratio"] = alone / together;
        bench.counters["cores"] = std::thread::hardware_concurrency();
    }
}
BENCHMARK(BM_StudyOfSixteenDays)->Unit(benchmark::kSecond)->Iterations(1);

// Writing and checking the sixteen set-up files (--plan) and gathering their results
// (--collect), per variant.
void BM_StudyOverheadPerVariant(benchmark::State& bench) {
    const test::ScratchFolder scratch{"study_bench"};
    writeStudy();
    double seconds = 0;
    int rounds = 0;
    for (auto _ : bench) {
        std::filesystem::remove_all("planned");
        const double plan = secondsOf("--out planned --plan");
        const double collect = secondsOf("--out planned --collect");
        if (plan < 0 || collect < 0) {
            bench.SkipWithError("the study did not plan or collect");
            return;
        }
        seconds += plan + collect;
        ++rounds;
    }
    bench.counters["ms_per_variant"] = 1000 * seconds / rounds / kVariants;
}
BENCHMARK(BM_StudyOverheadPerVariant)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace tarrow

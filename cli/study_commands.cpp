// tarrow-cli study: many runs of one set-up with some values varied. Each variant runs as its
// own tarrow-cli process in its own folder, because the food library keeps its files and its
// state in the working folder.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/screens/setup/setup_loader.h"
#include "cli/command.h"
#include "cli/headless_session.h"
#include "cli/study_file.h"
#include "model/state/model_state.h"

namespace tarrow::cli {
namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

struct StudyOptions {
    std::string studyPath;
    std::string outDir;
    unsigned jobs = 0;  // 0: one per core
    std::optional<std::size_t> only;
    bool plan = false;
    bool collect = false;
};

// The files of a variant's folder. A variant is done when it has a summary (the run's own),
// a failure (the run's message) or a refusal (the loader's message); nothing else counts.
constexpr const char* kSetupFile = "setup.txt";
constexpr const char* kSummaryFile = "summary.json";
constexpr const char* kFailureFile = "failure.txt";
constexpr const char* kRefusalFile = "refused.txt";
constexpr const char* kOutputName = "run";

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeText(const fs::path& path, const std::string& text) {
    // Written whole under another name, then renamed, so that a study stopped half-way never
    // leaves a result that looks complete.
    const fs::path part = path.string() + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out << text;
        out.close();
        if (!out)
            throw CommandFailure(exit_status::kWriteFailed, "study: cannot write " + part.string());
    }
    fs::rename(part, path);
}

std::string shellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

fs::path ownExecutable() {
    return fs::read_symlink("/proc/self/exe");
}

class StudyFolder {
public:
    StudyFolder(Study study, fs::path dir)
        : study_(std::move(study)),
          dir_(fs::absolute(std::move(dir))),
          variants_(studyVariants(study_)) {}

    std::size_t size() const { return variants_.size(); }
    fs::path folder(std::size_t i) const {
        const std::size_t width = std::to_string(variants_.size() - 1).size();
        std::string number = std::to_string(i);
        number.insert(0, width - number.size(), '0');
        return dir_ / ("variant-" + number);
    }
    bool done(std::size_t i) const {
        const fs::path f = folder(i);
        return fs::exists(f / kSummaryFile) || fs::exists(f / kFailureFile) ||
               fs::exists(f / kRefusalFile);
    }

    // Writes every variant's set-up file and checks that the program accepts it, before
    // anything runs: a variant the loader or a screen refuses keeps the message as its result.
    void prepare() {
        const std::string base = readText(study_.setupPath);
        if (base.empty())
            throw UsageError("study: cannot read the set-up file " + study_.setupPath.string());
        fs::create_directories(dir_);
        for (std::size_t i = 0; i < size(); ++i) {
            const fs::path f = folder(i);
            fs::create_directories(f);
            const std::string text = variantSetupText(base, study_, variants_[i]);
            if (!fs::exists(f / kSetupFile) || readText(f / kSetupFile) != text)
                writeText(f / kSetupFile, text);
            if (!done(i))
                if (const std::optional<std::string> refusal = refusalOf(f))
                    writeText(f / kRefusalFile, *refusal);
        }
    }

    // The run of one variant in its folder, as a tarrow-cli process of its own; its summary
    // or its message is kept in the folder.
    pid_t start(std::size_t i) const {
        const fs::path f = folder(i);
        std::vector<std::string> args = {ownExecutable().string(), "run", kSetupFile, "--out",
                                         kOutputName};
        if (study_.run.start)
            args.insert(args.end(), {"--start", *study_.run.start});
        if (study_.run.end)
            args.insert(args.end(), {"--end", *study_.run.end});
        if (study_.run.rec)
            args.insert(args.end(), {"--rec", *study_.run.rec});
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        const std::string summary = (f / (std::string(kSummaryFile) + ".part")).string();
        const std::string messages = (f / "stderr.txt").string();

        const pid_t pid = fork();
        if (pid == 0) {
            const int out = open(summary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int err = open(messages.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (out < 0 || err < 0 || chdir(f.c_str()) != 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0)
                _exit(127);
            execv(argv[0], argv.data());
            _exit(127);
        }
        if (pid < 0)
            throw UsageError("study: cannot start a run");
        return pid;
    }

    // Keeps what a finished run left: its summary, or its message as the variant's failure. A
    // run stopped by a signal, or refused because another process was running the same variant
    // in its folder, leaves nothing, so that the study runs it again.
    void finish(std::size_t i, int status) const {
        const fs::path f = folder(i);
        const fs::path part = f / (std::string(kSummaryFile) + ".part");
        if (WIFEXITED(status) && WEXITSTATUS(status) == exit_status::kDone) {
            fs::rename(part, f / kSummaryFile);
        } else if (WIFEXITED(status) && WEXITSTATUS(status) != exit_status::kFolderInUse) {
            std::string message = readText(f / "stderr.txt");
            while (!message.empty() && (message.back() == '\n' || message.back() == '\r'))
                message.pop_back();
            writeText(f / kFailureFile, message.empty() ? "the run failed" : message);
        }
        std::error_code ignored;
        fs::remove(part, ignored);
    }

    // One row per variant: its number, the varied values, how it went and the run's summary.
    ordered_json results() const {
        ordered_json rows = ordered_json::array();
        for (std::size_t i = 0; i < size(); ++i) {
            ordered_json row;
            row["variant"] = i;
            for (std::size_t k = 0; k < study_.fields.size(); ++k)
                row[study_.fields[k].name] = variants_[i][k];
            const fs::path f = folder(i);
            if (fs::exists(f / kSummaryFile)) {
                const ordered_json summary =
                    ordered_json::parse(readText(f / kSummaryFile), nullptr, false);
                row["status"] = "done";
                row["message"] = nullptr;
                for (const char* key : kSummaryKeys)
                    row[key] = summary.is_object() && summary.contains(key) ? summary[key]
                                                                            : ordered_json();
            } else {
                const bool refused = fs::exists(f / kRefusalFile);
                const bool failed = fs::exists(f / kFailureFile);
                row["status"] = refused ? "refused" : failed ? "failed" : "not run";
                row["message"] = refused  ? ordered_json(readText(f / kRefusalFile))
                                 : failed ? ordered_json(readText(f / kFailureFile))
                                          : ordered_json();
                for (const char* key : kSummaryKeys)
                    row[key] = nullptr;
            }
            rows.push_back(std::move(row));
        }
        return rows;
    }

    void writeResults() const {
        const ordered_json rows = results();
        writeText(dir_ / "results.json", rows.dump(2) + "\n");
        writeText(dir_ / "results.csv", csvOf(rows));
    }

    void writePlan(const fs::path& studyPath) const {
        const std::string command = shellQuoted(ownExecutable().string()) + " study " +
                                    shellQuoted(fs::absolute(studyPath).string()) + " --out " +
                                    shellQuoted(dir_.string()) + " --only ";
        std::string jobs;
        for (std::size_t i = 0; i < size(); ++i)
            jobs += command + std::to_string(i) + "\n";
        writeText(dir_ / "jobs.txt", jobs);
        writeText(dir_ / "slurm-array.sh",
                  "#!/bin/sh\n"
                  "# One variant of the study per task of a Slurm job array:\n"
                  "#   sbatch " +
                      shellQuoted((dir_ / "slurm-array.sh").string()) +
                      "\n"
                      "#SBATCH --job-name=tarrow-study\n"
                      "#SBATCH --array=0-" +
                      std::to_string(size() - 1) +
                      "\n"
                      "#SBATCH --ntasks=1\n"
                      "#SBATCH --output=" +
                      (dir_ / "slurm-%A_%a.out").string() +
                      "\n"
                      "exec " +
                      command + "\"$SLURM_ARRAY_TASK_ID\"\n");
        fs::permissions(dir_ / "slurm-array.sh", fs::perms::owner_exec | fs::perms::group_exec,
                        fs::perm_options::add);
    }

private:
    static constexpr const char* kSummaryKeys[] = {
        "termination",  "ElapsedSec",          "Tstore",    "RHstore",
        "TprodSurface", "TprodCore",           "TprodMean", "kWhrs",
        "Carbon",       "meanCOPWhileRunning", "cutOuts",   "wallSeconds",
    };

    // Loads the set-up in the variant's folder as `tarrow-cli run` does, and says why the
    // program would not run it; nothing when it would.
    static std::optional<std::string> refusalOf(const fs::path& folder) {
        const fs::path home = fs::current_path();
        fs::current_path(folder);
        std::optional<std::string> refusal;
        {
            HeadlessSession session;
            if (!screens::loadSetupFile(session.context, kSetupFile)) {
                refusal = session.messages.joined();
            } else if (session.state.Design.DesignDone.number() != 1) {
                refusal =
                    "the set-up has no accepted refrigerator design: " + session.messages.joined();
            }
        }
        fs::current_path(home);
        return refusal;
    }

    static std::string csvField(const ordered_json& value) {
        std::string text = value.is_null()     ? std::string()
                           : value.is_string() ? value.get<std::string>()
                                               : value.dump();
        if (text.find_first_of(",\"\r\n") == std::string::npos)
            return text;
        std::string quoted = "\"";
        for (char c : text)
            quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
        return quoted + "\"";
    }

    static std::string csvOf(const ordered_json& rows) {
        std::string csv;
        bool header = true;
        for (const ordered_json& row : rows) {
            std::string line;
            if (header) {
                for (const auto& [key, value] : row.items())
                    line += (line.empty() ? "" : ",") + csvField(key);
                csv += line + "\n";
                line.clear();
                header = false;
            }
            bool first = true;
            for (const auto& [key, value] : row.items()) {
                line += (first ? "" : ",") + csvField(value);
                first = false;
            }
            csv += line + "\n";
        }
        return csv;
    }

    Study study_;
    fs::path dir_;
    std::vector<Variant> variants_;
};

// Runs the variants not yet done, `jobs` at a time, with progress on standard error when it is
// a terminal.
void runPending(const StudyFolder& study, unsigned jobs) {
    std::vector<std::size_t> pending;
    for (std::size_t i = 0; i < study.size(); ++i)
        if (!study.done(i))
            pending.push_back(i);
    const bool showProgress = isatty(STDERR_FILENO) != 0;
    const auto started = std::chrono::steady_clock::now();
    std::map<pid_t, std::size_t> running;
    std::size_t next = 0;
    std::size_t finished = 0;
    std::size_t failures = 0;
    while (next < pending.size() || !running.empty()) {
        while (next < pending.size() && running.size() < jobs) {
            running[study.start(pending[next])] = pending[next];
            ++next;
        }
        int status = 0;
        const pid_t pid = waitpid(-1, &status, 0);
        if (pid < 0)
            break;
        const auto it = running.find(pid);
        if (it == running.end())
            continue;
        study.finish(it->second, status);
        failures += !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        running.erase(it);
        ++finished;
        if (showProgress) {
            const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - started;
            const double left = spent.count() / finished * (pending.size() - finished);
            std::fprintf(stderr, "\rstudy: %zu/%zu done, %zu failed, about %.0f s left   ",
                         finished, pending.size(), failures, left);
        }
    }
    if (showProgress)
        std::fprintf(stderr, "\n");
}

void runStudy(const StudyOptions& options) {
    StudyFolder study(readStudyFile(options.studyPath), options.outDir);
    if (options.collect) {
        study.writeResults();
        printJson({{"variants", study.size()},
                   {"results", (fs::absolute(options.outDir) / "results.csv").string()}});
        return;
    }
    study.prepare();
    if (options.plan) {
        study.writePlan(options.studyPath);
        printJson({{"variants", study.size()},
                   {"jobs", (fs::absolute(options.outDir) / "jobs.txt").string()}});
        return;
    }
    if (options.only) {
        const std::size_t i = *options.only;
        if (i >= study.size())
            throw UsageError("study: --only takes a variant from 0 to " +
                             std::to_string(study.size() - 1));
        if (!study.done(i)) {
            int status = 0;
            waitpid(study.start(i), &status, 0);
            study.finish(i, status);
        }
        return;
    }
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    runPending(study, options.jobs == 0 ? cores : options.jobs);
    study.writeResults();
    const ordered_json rows = study.results();
    std::size_t done = 0;
    for (const ordered_json& row : rows)
        done += row["status"] == "done";
    printJson({{"variants", study.size()},
               {"done", done},
               {"results", (fs::absolute(options.outDir) / "results.csv").string()}});
}

}  // namespace

void addStudyCommands(CLI::App& app) {
    auto options = std::make_shared<StudyOptions>();
    CLI::App* study =
        app.add_subcommand("study", "Run one set-up many times with some of its values varied");
    study->add_option("STUDY", options->studyPath, "Study file (JSON)")->required();
    study->add_option("--out", options->outDir, "Folder of the study's variants and results")
        ->required();
    study->add_option("--jobs", options->jobs, "Runs at a time (default: one per core)")
        ->check(CLI::Range(1u, 4096u));
    auto* only =
        study->add_option("--only", options->only, "Run only variant I (for a scheduler's task)");
    auto* plan = study->add_flag("--plan", options->plan,
                                 "Write the variants, jobs.txt and slurm-array.sh; run nothing");
    auto* collect = study->add_flag("--collect", options->collect,
                                    "Gather the results of variants run anywhere");
    only->excludes(plan)->excludes(collect);
    plan->excludes(collect);
    study->callback([options] {
        try {
            runStudy(*options);
        } catch (const fs::filesystem_error& error) {
            throw CommandFailure(exit_status::kWriteFailed, std::string("study: ") + error.what());
        }
    });
}

}  // namespace tarrow::cli

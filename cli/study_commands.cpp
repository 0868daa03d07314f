// tarrow-cli study: many runs of one set-up with some values varied. Each variant runs as its
// own tarrow-cli process in its own folder, because the food library keeps its files and its
// state in the working folder.
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/screens/setup/setup_loader.h"
#include "cli/command.h"
#include "cli/headless_session.h"
#include "cli/json_text.h"
#include "cli/study_file.h"
#include "model/files/folder_lock.h"
#include "model/files/read_file.h"
#include "model/setup/setup_file.h"
#include "model/setup/setup_lines.h"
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

// The files of a variant's folder. The set-up file and the run options are what the variant
// runs; a variant is done when they are the ones the study asks for now and it has a whole
// summary (the run's own), a failure (the run's message) or a refusal (the loader's or the
// run's message); nothing else counts.
constexpr const char* kSetupFile = "setup.txt";
constexpr const char* kRunOptionsFile = "run-options.json";
constexpr const char* kSummaryFile = "summary.json";
constexpr const char* kFailureFile = "failure.txt";
constexpr const char* kRefusalFile = "refused.txt";
constexpr const char* kMessagesFile = "stderr.txt";
constexpr const char* kOutputName = "run";

// The exit status of a child whose program could not be started.
constexpr int kCouldNotStart = 127;

// The most a variant's message or run options file holds that the study reads back.
constexpr std::size_t kVariantFileMaxBytes = 1024 * 1024;

// The text of a file of a variant's folder; nothing when it is missing or cannot be read.
std::optional<std::string> readVariantFile(const fs::path& path, std::size_t maxBytes) {
    ReadResult file = readRegularFile(path.string(), maxBytes);
    if (!file.ok())
        return std::nullopt;
    return std::move(file.text);
}

void writeText(const fs::path& path, const std::string& text) {
    // Written whole under another name, then renamed, so that a study stopped half-way never
    // leaves a result that looks complete.
    const fs::path part = path.string() + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out << text;
        out.close();
        if (!out) {
            std::error_code ignored;
            fs::remove(part, ignored);
            throw CommandFailure(exit_status::kWriteFailed, "study: cannot write " + part.string());
        }
    }
    fs::rename(part, path);
}

std::string shellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// A path written into jobs.txt or slurm-array.sh may hold no control character: jobs.txt is
// read one command a line, and an #SBATCH line ends at a line end, so a line end in a path
// would start a command of its own.
void checkScriptPath(const std::string& what, const std::string& path) {
    for (const char c : path)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            throw UsageError("study: --plan writes " + what +
                             " into jobs.txt and slurm-array.sh, "
                             "and it holds a control character (a line end, a tab, ...): '" +
                             validUtf8(path.size() > 200 ? path.substr(0, 200) + "..." : path) +
                             "'; use a path without one");
}

fs::path ownExecutable() {
    return fs::read_symlink("/proc/self/exe");
}

// A message from a variant's files, without the line ends that close it and at a length a row
// can show.
std::string messageText(std::string text) {
    constexpr std::size_t kMessageMax = 4000;
    if (text.size() > kMessageMax)
        text = text.substr(0, kMessageMax) + "...";
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

// The tarrow-cli message a run printed, without the program's name before it.
std::string runMessage(std::string text) {
    text = messageText(std::move(text));
    for (const std::string prefix : {"tarrow-cli: run: ", "tarrow-cli: "})
        if (text.rfind(prefix, 0) == 0)
            return text.substr(prefix.size());
    return text;
}

// SIGINT and SIGTERM while variants run: they are taken by the study, which passes each on to
// its runs (in process groups of their own, so that a Ctrl-C at the terminal reaches them once,
// through the study) and waits for them to end as "End" ends a run. A signal that the caller
// chose to ignore stays ignored.
class StudySignals {
public:
    StudySignals() {
        sigemptyset(&set_);
        sigaddset(&set_, SIGCHLD);
        for (const int signalNumber : {SIGINT, SIGTERM}) {
            struct sigaction current {};
            sigaction(signalNumber, nullptr, &current);
            if (current.sa_handler != SIG_IGN)
                sigaddset(&set_, signalNumber);
        }
        // SIGCHLD is taken only when it is blocked and its action is not to ignore it.
        struct sigaction noted {};
        noted.sa_handler = [](int) {};
        sigemptyset(&noted.sa_mask);
        sigaction(SIGCHLD, &noted, &previousChild_);
        sigprocmask(SIG_BLOCK, &set_, &previousMask_);
    }
    ~StudySignals() {
        // Any signal still pending was already taken as a stop; it is not acted on twice.
        timespec none{0, 0};
        while (sigtimedwait(&set_, nullptr, &none) > 0) {
        }
        sigprocmask(SIG_SETMASK, &previousMask_, nullptr);
        sigaction(SIGCHLD, &previousChild_, nullptr);
    }
    StudySignals(const StudySignals&) = delete;
    StudySignals& operator=(const StudySignals&) = delete;

    // Waits at most a second for a signal; SIGINT or SIGTERM when one came, 0 otherwise.
    int wait() const {
        timespec second{1, 0};
        const int signalNumber = sigtimedwait(&set_, nullptr, &second);
        return signalNumber == SIGINT || signalNumber == SIGTERM ? signalNumber : 0;
    }

    // The signal mask the study had, for its runs.
    const sigset_t& previousMask() const { return previousMask_; }

private:
    sigset_t set_{};
    sigset_t previousMask_{};
    struct sigaction previousChild_ {};
};

// How a variant stands.
enum class Outcome { Done, Failed, Refused, NotRun };

const char* outcomeName(Outcome outcome) {
    switch (outcome) {
        case Outcome::Done:
            return "done";
        case Outcome::Failed:
            return "failed";
        case Outcome::Refused:
            return "refused";
        case Outcome::NotRun:
            return "not run";
    }
    return "not run";
}

class StudyFolder {
public:
    StudyFolder(Study study, fs::path dir)
        : study_(std::move(study)),
          dir_(fs::absolute(std::move(dir))),
          variants_(studyVariants(study_)),
          runOptions_(runOptionsText(study_)) {}

    std::size_t size() const { return variants_.size(); }
    const fs::path& dir() const { return dir_; }
    fs::path folder(std::size_t i) const {
        const std::size_t width = std::to_string(variants_.size() - 1).size();
        std::string number = std::to_string(i);
        number.insert(0, width - number.size(), '0');
        return dir_ / ("variant-" + number);
    }

    // Reads the base set-up file, as a set-up file is read: a regular file of at most 1 MB.
    void readBase() {
        const ReadResult base = readRegularFile(study_.setupPath.string(), kSetupFileMaxBytes);
        if (!base.ok())
            throw UsageError("study: the set-up file " + study_.setupPath.string() +
                             " cannot be read: " + base.failure);
        if (base.text.empty())
            throw UsageError("study: the set-up file " + study_.setupPath.string() + " is empty");
        base_ = base.text;
    }

    // The set-up file and the run options in the variant's folder are those the study asks for
    // now: what it ran (or will run) is this study's variant.
    bool current(std::size_t i) const {
        const fs::path f = folder(i);
        const std::string text = variantSetupText(base_, study_, variants_[i]);
        return readVariantFile(f / kSetupFile, text.size()) == text &&
               readVariantFile(f / kRunOptionsFile, runOptions_.size()) == runOptions_;
    }

    // How the variant stands, from its folder alone.
    Outcome outcome(std::size_t i) const {
        if (!current(i))
            return Outcome::NotRun;
        const fs::path f = folder(i);
        if (summaryOf(f))
            return Outcome::Done;
        if (fs::exists(f / kRefusalFile))
            return Outcome::Refused;
        if (fs::exists(f / kFailureFile))
            return Outcome::Failed;
        return Outcome::NotRun;
    }

    // Writes the variants' set-up files and run options and checks that the program accepts
    // each, before anything runs: a variant the loader or a screen refuses keeps the message as
    // its result. A variant whose folder holds another set-up or other run options (the study
    // file or its set-up file was edited since) loses its old results first, so it runs again.
    void prepare(const std::vector<std::size_t>& which) {
        for (const std::size_t i : which) {
            const fs::path f = folder(i);
            fs::create_directories(f);
            if (!current(i)) {
                for (const char* result : {kSummaryFile, kFailureFile, kRefusalFile, kMessagesFile})
                    fs::remove(f / result);
                writeText(f / kSetupFile, variantSetupText(base_, study_, variants_[i]));
                writeText(f / kRunOptionsFile, runOptions_);
            }
            if (outcome(i) == Outcome::NotRun)
                if (const std::optional<std::string> refusal = refusalOf(f))
                    writeText(f / kRefusalFile, *refusal);
        }
    }

    // The run of one variant in its folder, as a tarrow-cli process of its own, with its
    // standard output (the summary) and error kept in the folder. Nothing when it did not
    // start: another run holds the variant's folder (a run of an earlier study that has not
    // ended yet), or no process could be made; notes_ says why.
    std::optional<pid_t> start(std::size_t i, const sigset_t& runMask) {
        const fs::path f = folder(i);
        {
            FolderLock probe;
            if (!probe.acquire(f.string())) {
                notes_[i] = "its folder " + f.string() + " is in use by another run (" +
                            probe.failure() + "); run the study again once it has ended";
                return std::nullopt;
            }
        }
        const fs::path program = ownExecutable();
        std::vector<std::string> args = {program.string(), "run", kSetupFile, "--out", kOutputName};
        for (const std::string& option : runArguments(study_))
            args.push_back(option);
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        const std::string summary = (f / (std::string(kSummaryFile) + ".part")).string();
        const std::string messages = (f / kMessagesFile).string();
        const std::string cannotExec = "tarrow-cli: cannot start " + program.string() + ": ";
        const pid_t parent = getpid();

        const pid_t pid = fork();
        if (pid == 0) {
            // A group of its own: the study passes a terminal's Ctrl-C on to it once. A study
            // killed outright stops its runs as SIGTERM does, so that none runs on unseen.
            setpgid(0, 0);
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (getppid() != parent)
                _exit(kCouldNotStart);
            sigprocmask(SIG_SETMASK, &runMask, nullptr);
            const int out =
                open(summary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
            const int err =
                open(messages.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
            if (out < 0 || err < 0 || chdir(f.c_str()) != 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0)
                _exit(kCouldNotStart);
            execv(argv[0], argv.data());
            const std::string why = cannotExec + std::strerror(errno) + "\n";
            [[maybe_unused]] const ssize_t written = write(2, why.data(), why.size());
            _exit(kCouldNotStart);
        }
        if (pid < 0) {
            notes_[i] =
                std::string("no process could be started for its run: ") + std::strerror(errno);
            return std::nullopt;
        }
        return pid;
    }

    // Keeps what a finished run left. A run that printed its summary and succeeded is done; one
    // whose model failed keeps its message as a failure, and one the run refused (its set-up or
    // run options, nothing run) as a refusal. Anything else leaves the variant not run, to run
    // again: a run stopped by a signal, one that could not write its files, one refused because
    // another process was running in its folder, a program that could not be started.
    Outcome finish(std::size_t i, int status) {
        const fs::path f = folder(i);
        const fs::path part = f / (std::string(kSummaryFile) + ".part");
        const std::string message =
            runMessage(readVariantFile(f / kMessagesFile, kVariantFileMaxBytes).value_or(""));
        Outcome outcome = Outcome::NotRun;
        std::error_code ignored;
        if (WIFEXITED(status) && WEXITSTATUS(status) == exit_status::kDone) {
            if (summaryOf(f, part)) {
                fs::rename(part, f / kSummaryFile);
                outcome = Outcome::Done;
            } else {
                notes_[i] = "its run ended without a whole summary";
            }
        } else if (WIFEXITED(status) && WEXITSTATUS(status) == exit_status::kModelFailed) {
            writeText(f / kFailureFile, message.empty() ? "the run's model failed" : message);
            outcome = Outcome::Failed;
        } else if (WIFEXITED(status) && WEXITSTATUS(status) == exit_status::kRefused) {
            writeText(f / kRefusalFile, message.empty() ? "the run refused it" : message);
            outcome = Outcome::Refused;
        } else if (WIFSIGNALED(status)) {
            notes_[i] = "its run was stopped by signal " + std::to_string(WTERMSIG(status));
        } else {
            notes_[i] = message.empty()
                            ? "its run ended with status " + std::to_string(WEXITSTATUS(status))
                            : message;
        }
        fs::remove(part, ignored);
        return outcome;
    }

    // The row of one variant: its number, the varied values, how it went and the run's
    // summary.
    ordered_json row(std::size_t i) const {
        ordered_json row;
        row["variant"] = i;
        for (std::size_t k = 0; k < study_.fields.size(); ++k)
            row[study_.fields[k].name] = variants_[i][k];
        const fs::path f = folder(i);
        const Outcome outcome = this->outcome(i);
        row["status"] = outcomeName(outcome);
        ordered_json message;
        if (outcome == Outcome::Refused || outcome == Outcome::Failed)
            message = messageText(
                readVariantFile(f / (outcome == Outcome::Refused ? kRefusalFile : kFailureFile),
                                kVariantFileMaxBytes)
                    .value_or(""));
        else if (outcome == Outcome::NotRun && notes_.count(i) != 0)
            message = notes_.at(i);
        row["message"] = message;
        const std::optional<ordered_json> summary =
            outcome == Outcome::Done ? summaryOf(f) : std::nullopt;
        for (const char* key : kSummaryKeys)
            row[resultColumn(key)] = summary ? (*summary)[key] : ordered_json();
        return row;
    }

    ordered_json results() const {
        ordered_json rows = ordered_json::array();
        for (std::size_t i = 0; i < size(); ++i)
            rows.push_back(withValidText(row(i)));
        return rows;
    }

    void writeResults(const ordered_json& rows) const {
        writeText(dir_ / "results.json", rows.dump(2) + "\n");
        writeText(dir_ / "results.csv", csvOf(rows));
    }

    // Every path in the two files is quoted for the shell and holds no control character
    // (checkScriptPath, before the study writes anything).
    void writePlan(const fs::path& studyPath) const {
        const std::string program = ownExecutable().string();
        const std::string studyFile = fs::absolute(studyPath).string();
        const std::string command = shellQuoted(program) + " study " + shellQuoted(studyFile) +
                                    " --out " + shellQuoted(dir_.string()) + " --only ";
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

    // The column of a summary value in the results. A summary value named as a field of the
    // set-up file (the product temperatures, which a study may vary as start values) is the
    // value at the end of the run, and its column says so, so that it never takes the column
    // of the varied value.
    static std::string resultColumn(const std::string& key) {
        return setupLineOf(key) ? "end" + key : key;
    }

private:
    static constexpr const char* kSummaryKeys[] = {
        "termination",  "ElapsedSec",          "Tstore",    "RHstore",
        "TprodSurface", "TprodCore",           "TprodMean", "kWhrs",
        "Carbon",       "meanCOPWhileRunning", "cutOuts",   "wallSeconds",
    };

    // The run options as the variant's run takes them.
    static std::vector<std::string> runArguments(const Study& study) {
        std::vector<std::string> args;
        if (study.run.start)
            args.insert(args.end(), {"--start", *study.run.start});
        if (study.run.end)
            args.insert(args.end(), {"--end", *study.run.end});
        if (study.run.rec)
            args.insert(args.end(), {"--rec", *study.run.rec});
        return args;
    }
    static std::string runOptionsText(const Study& study) {
        return ordered_json(runArguments(study)).dump() + "\n";
    }

    // A run's summary when the file holds a whole one: a JSON object with its termination.
    static std::optional<ordered_json> summaryOf(const fs::path& folder,
                                                 std::optional<fs::path> file = std::nullopt) {
        const std::optional<std::string> text =
            readVariantFile(file ? *file : folder / kSummaryFile, kVariantFileMaxBytes);
        if (!text)
            return std::nullopt;
        ordered_json summary = ordered_json::parse(*text, nullptr, /*allow_exceptions=*/false);
        if (!summary.is_object() || !summary.contains("termination"))
            return std::nullopt;
        return summary;
    }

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
    std::string runOptions_;
    std::string base_;
    // Why a variant did not run in this study's run, for its row.
    std::map<std::size_t, std::string> notes_;
};

// Runs the given variants, `jobs` at a time, with progress on standard error when it is a
// terminal. Returns the signal (SIGINT or SIGTERM) that stopped the study, 0 when none did.
int runVariants(StudyFolder& study, const std::vector<std::size_t>& pending, unsigned jobs) {
    const StudySignals signals;
    const bool showProgress = isatty(STDERR_FILENO) != 0;
    const auto started = std::chrono::steady_clock::now();
    std::map<pid_t, std::size_t> running;
    std::size_t next = 0;
    std::size_t finished = 0;
    std::size_t failures = 0;
    int stoppedBy = 0;
    while (true) {
        // Every run that has ended.
        int status = 0;
        pid_t pid;
        while (!running.empty() && (pid = waitpid(-1, &status, WNOHANG)) > 0) {
            const auto it = running.find(pid);
            if (it == running.end())
                continue;
            failures += study.finish(it->second, status) != Outcome::Done;
            running.erase(it);
            ++finished;
            if (showProgress) {
                const std::chrono::duration<double> spent =
                    std::chrono::steady_clock::now() - started;
                const double left = spent.count() / finished * (pending.size() - finished);
                std::fprintf(stderr, "\rstudy: %zu/%zu done, %zu not done, about %.0f s left   ",
                             finished, pending.size(), failures, left);
            }
        }
        while (stoppedBy == 0 && next < pending.size() && running.size() < jobs) {
            const std::size_t i = pending[next++];
            if (const std::optional<pid_t> child = study.start(i, signals.previousMask())) {
                running[*child] = i;
            } else {
                ++finished;
                ++failures;
            }
        }
        if (running.empty() && (stoppedBy != 0 || next == pending.size()))
            break;
        if (const int signalNumber = signals.wait()) {
            // Each signal is passed on once to every run; a second one ends them at once, as a
            // second Ctrl-C ends a run.
            stoppedBy = signalNumber;
            for (const auto& [child, variant] : running)
                kill(child, signalNumber);
        }
    }
    if (showProgress)
        std::fprintf(stderr, "\n");
    return stoppedBy;
}

// The study's outcome after its results are written: status 0 when every variant is done, the
// signal that stopped it, or status 5 with the count of variants that are not done.
void endStudy(const ordered_json& rows, int stoppedBy) {
    if (stoppedBy != 0)
        throw CommandFailure(exit_status::kSignalBase + stoppedBy,
                             std::string("study: stopped by ") +
                                 (stoppedBy == SIGINT ? "SIGINT" : "SIGTERM") +
                                 "; the variants that were running are not run: run the study "
                                 "again to finish it");
    std::map<std::string, std::size_t> counts;
    for (const ordered_json& row : rows)
        ++counts[row["status"].get<std::string>()];
    if (counts["done"] == rows.size())
        return;
    throw CommandFailure(exit_status::kVariantsNotDone,
                         "study: " + std::to_string(rows.size() - counts["done"]) + " of " +
                             std::to_string(rows.size()) + " variants are not done (" +
                             std::to_string(counts["failed"]) + " failed, " +
                             std::to_string(counts["refused"]) + " refused, " +
                             std::to_string(counts["not run"]) + " not run): their rows say why");
}

// The lock of the study folder: one study (or --plan, --collect) at a time works in it, or any
// number of its --only tasks (`shared`).
void lockStudyFolder(FolderLock& lock, const fs::path& dir, bool shared = false) {
    if (shared ? lock.acquireShared(dir.string()) : lock.acquire(dir.string()))
        return;
    if (lock.heldElsewhere())
        throw CommandFailure(exit_status::kFolderInUse,
                             "study: the study folder " + dir.string() +
                                 " is in use by another study or its --only tasks (it holds " +
                                 std::string(kFolderLockFileName) +
                                 "): wait for it to end, or use another folder");
    throw CommandFailure(exit_status::kWriteFailed, "study: the study folder " + dir.string() +
                                                        " cannot be locked: " + lock.failure());
}

void runStudy(const StudyOptions& options) {
    StudyFolder study(readStudyFile(options.studyPath), options.outDir);
    study.readBase();
    const std::string resultsFile = (study.dir() / "results.csv").string();

    if (options.only) {
        // A scheduler's task: this variant only, beside the other tasks of the study, which
        // share the study folder's lock; a whole study in the folder holds it alone.
        const std::size_t i = *options.only;
        if (i >= study.size())
            throw UsageError("study: --only takes a variant from 0 to " +
                             std::to_string(study.size() - 1));
        fs::create_directories(study.dir());
        FolderLock lock;
        lockStudyFolder(lock, study.dir(), /*shared=*/true);
        study.prepare({i});
        int stoppedBy = 0;
        if (study.outcome(i) == Outcome::NotRun)
            stoppedBy = runVariants(study, {i}, 1);
        const ordered_json row = withValidText(study.row(i));
        printJsonInOrder(row);
        endStudy(ordered_json::array({row}), stoppedBy);
        return;
    }

    if (options.plan) {
        // Checked before anything is written.
        checkScriptPath("the program's path", ownExecutable().string());
        checkScriptPath("the study file's path", fs::absolute(options.studyPath).string());
        checkScriptPath("the study folder's path", study.dir().string());
    }
    fs::create_directories(study.dir());
    FolderLock lock;
    lockStudyFolder(lock, study.dir());
    if (options.collect) {
        const ordered_json rows = study.results();
        study.writeResults(rows);
        printJson({{"variants", study.size()}, {"results", resultsFile}});
        endStudy(rows, 0);
        return;
    }
    std::vector<std::size_t> all(study.size());
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = i;
    study.prepare(all);
    if (options.plan) {
        study.writePlan(options.studyPath);
        printJson({{"variants", study.size()}, {"jobs", (study.dir() / "jobs.txt").string()}});
        return;
    }
    std::vector<std::size_t> pending;
    for (const std::size_t i : all)
        if (study.outcome(i) == Outcome::NotRun)
            pending.push_back(i);
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const int stoppedBy = runVariants(study, pending, options.jobs == 0 ? cores : options.jobs);
    const ordered_json rows = study.results();
    study.writeResults(rows);
    std::size_t done = 0;
    for (const ordered_json& row : rows)
        done += row["status"] == "done";
    printJson({{"variants", study.size()}, {"done", done}, {"results", resultsFile}});
    endStudy(rows, stoppedBy);
}

}  // namespace

void addStudyCommands(CLI::App& app) {
    auto options = std::make_shared<StudyOptions>();
    CLI::App* study =
        app.add_subcommand("study", "Run one set-up many times with some of its values varied");
    study->footer(
        "One study at a time works in a study folder (.tarrow.lock there). Run again, a study\n"
        "runs the variants not done, and those whose set-up or run options changed since.\n"
        "SIGINT or SIGTERM is passed on to the variants' runs, which end as \"End\" ends a run;\n"
        "the study waits for them, writes its results and ends by the signal. Exit status 0:\n"
        "every variant is done; 5: the results are written, but a variant failed, was refused\n"
        "or did not run (its row says why).\n\n" +
        std::string(kExitStatusHelp));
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
            throw CommandFailure(exit_status::kWriteFailed, "study: " + validUtf8(error.what()));
        }
    });
}

}  // namespace tarrow::cli

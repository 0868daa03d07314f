#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tarrow::test {

// How tarrow-cli ended, with what it printed.
struct CliOutcome {
    int status = -1;  // exit status, -1 when a signal ended it
    int signal = 0;   // the signal that ended it, 0 when it exited
    std::string output;
    std::string error;
};

// tarrow-cli started in the working folder with the given arguments (no shell in between), its
// standard output and error going to files of the folder. SIGINT and SIGTERM take their default
// action in it, whatever the test's own settings; a file size limit stands for a full disk.
class CliProcess {
public:
    explicit CliProcess(const std::vector<std::string>& arguments, long fileSizeLimit = -1) {
        pid_ = fork();
        if (pid_ != 0)
            return;
        const int out = ::open(kOutput, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = ::open(kError, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        std::signal(SIGINT, SIG_DFL);
        std::signal(SIGTERM, SIG_DFL);
        if (fileSizeLimit >= 0) {
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = static_cast<rlim_t>(fileSizeLimit);
            setrlimit(RLIMIT_FSIZE, &limit);
            std::signal(SIGXFSZ, SIG_IGN);
        }
        std::vector<char*> argv;
        std::string program = TARROW_CLI;
        argv.push_back(program.data());
        std::vector<std::string> copies = arguments;
        for (std::string& argument : copies)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    CliProcess(const CliProcess&) = delete;
    CliProcess& operator=(const CliProcess&) = delete;
    ~CliProcess() {
        if (!waited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    void signal(int signalNumber) { kill(pid_, signalNumber); }

    CliOutcome wait() {
        int raw = 0;
        waitpid(pid_, &raw, 0);
        waited_ = true;
        CliOutcome outcome;
        if (WIFEXITED(raw))
            outcome.status = WEXITSTATUS(raw);
        if (WIFSIGNALED(raw))
            outcome.signal = WTERMSIG(raw);
        outcome.output = read(kOutput);
        outcome.error = read(kError);
        return outcome;
    }

private:
    static constexpr const char* kOutput = "cli.stdout";
    static constexpr const char* kError = "cli.stderr";

    static std::string read(const char* path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    pid_t pid_ = -1;
    bool waited_ = false;
};

// Runs tarrow-cli to its end.
inline CliOutcome runCliProcess(const std::vector<std::string>& arguments,
                                long fileSizeLimit = -1) {
    CliProcess process(arguments, fileSizeLimit);
    return process.wait();
}

}  // namespace tarrow::test

#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace tarrow::test {

struct CliResult {
    int status;          // exit status
    std::string output;  // standard output
};

// Runs tarrow-cli with the given arguments (a shell word list); standard error is discarded.
inline CliResult runCli(const std::string& arguments) {
    const std::string command = std::string(TARROW_CLI) + " " + arguments + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    CliResult result{-1, ""};
    if (pipe == nullptr)
        return result;
    std::array<char, 4096> buffer;
    std::size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        result.output.append(buffer.data(), n);
    const int raw = pclose(pipe);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return result;
}

}  // namespace tarrow::test

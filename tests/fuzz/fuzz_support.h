#pragma once

#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace tarrow::fuzz {

// Stops the fuzzer with the broken promise named, so that the input is kept as a crash.
[[noreturn]] inline void fail(std::string_view what) {
    std::fprintf(stderr, "fuzz check failed: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

inline void check(bool holds, std::string_view what) {
    if (!holds)
        fail(what);
}

// A value for a number chosen by the input: one of `edges`, the present value scaled, a value of
// everyday size or any double.
inline double fuzzedNumber(FuzzedDataProvider& in, double current, std::span<const double> edges) {
    switch (in.ConsumeIntegralInRange<int>(0, 3)) {
        case 0:
            return edges[in.ConsumeIntegralInRange<std::size_t>(0, edges.size() - 1)];
        case 1:
            return current * in.ConsumeFloatingPointInRange<double>(-4.0, 4.0);
        case 2:
            return in.ConsumeFloatingPointInRange<double>(-100.0, 100.0);
        default:
            return in.ConsumeFloatingPoint<double>();
    }
}

// The program writes its files (set-ups, the food library's files, output data) in the working
// directory: each fuzzer works in a scratch folder of its own.
inline void enterScratchFolder(std::string_view target) {
    static const bool entered = [target] {
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() /
            ("tarrow_" + std::string(target) + "_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        std::filesystem::current_path(folder);
        return true;
    }();
    (void)entered;
}

inline void writeBytes(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

inline std::string readExample(const std::string& name) {
    std::ifstream in(std::string(TARROW_EXAMPLES_DIR) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The lines of a text split at CR LF, LF or CR (the line ends themselves dropped).
inline std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.emplace_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.emplace_back(text.substr(start));
    return lines;
}

}  // namespace tarrow::fuzz

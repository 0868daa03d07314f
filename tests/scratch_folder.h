#pragma once

#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace tarrow::test {

// A working folder of its own for as long as the object lives: the program writes its files
// (set-up files and their list, output data files, reports, the food model's files) into the
// working directory, so each test or benchmark works in a fresh temporary folder, goes back
// where it was and removes the folder afterwards.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& prefix = "tarrow")
        : previous_(std::filesystem::current_path()) {
        std::random_device seed;
        path_ = std::filesystem::temp_directory_path() /
                (prefix + "_" + std::to_string(::getpid()) + "_" + std::to_string(seed()));
        std::filesystem::create_directories(path_);
        std::filesystem::current_path(path_);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::current_path(previous_, ignored);
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

}  // namespace tarrow::test

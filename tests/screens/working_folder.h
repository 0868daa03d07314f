#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tarrow::test {

// Runs each test in a temporary working folder of its own, as the set-up file and its list of
// titles are written to the working directory.
class InWorkingFolder : public ::testing::Test {
protected:
    std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("tarrow_" + std::to_string(::getpid()) + "_" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());

    InWorkingFolder() {
        std::filesystem::create_directories(folder);
        std::filesystem::current_path(folder);
    }
    ~InWorkingFolder() override {
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(folder);
    }

    static std::string readFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

}  // namespace tarrow::test

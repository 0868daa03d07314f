#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/scratch_folder.h"

namespace tarrow::test {

// Runs each test in a temporary working folder of its own, as the program writes its files
// into the working directory.
class InWorkingFolder : public ::testing::Test {
protected:
    static std::string readFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    ScratchFolder scratch_;
};

}  // namespace tarrow::test

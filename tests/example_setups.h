#pragma once

#include <filesystem>
#include <string>

namespace tarrow::test {

// The folder of the set-up files that ship with the program.
inline const std::filesystem::path kExamplesFolder = TARROW_EXAMPLES_DIR;

// The path of one shipped set-up file.
inline std::string example(const std::string& name) {
    return (kExamplesFolder / name).string();
}

}  // namespace tarrow::test

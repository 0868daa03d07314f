#pragma once

#include <filesystem>
#include <string>

namespace tarrow::test {

// The folder of the set-up files that ship with the program, as the build names it (a compiler
// cache may shorten source paths, so the header's own path is no guide).
inline const std::filesystem::path kExamplesFolder = TARROW_EXAMPLES_DIR;

// The path of one shipped set-up file.
inline std::string example(const std::string& name) {
    return (kExamplesFolder / name).string();
}

}  // namespace tarrow::test

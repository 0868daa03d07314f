#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tarrow::qt {

// The program writes every file into its working folder: the folder given on the command line
// (made when missing), or the current folder. Returns the folder, or nothing with `error` set
// when the folder cannot be made or entered.
std::optional<std::filesystem::path> enterWorkingFolder(int argc, char** argv, std::string& error);

}  // namespace tarrow::qt

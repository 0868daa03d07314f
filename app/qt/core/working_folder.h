#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tarrow::qt {

// The option that makes the working folder "Tarrow" in the user's documents folder, as the
// desktop menu entry starts the program.
inline constexpr const char* kDocumentsFolderOption = "--documents";

// The program writes every file into its working folder: the folder given on the command line
// (made when missing), the documents folder's "Tarrow" for --documents, or the current folder.
// Returns the folder, or nothing with `error` set when the folder cannot be made or entered.
std::optional<std::filesystem::path> enterWorkingFolder(int argc, char** argv, std::string& error);

}  // namespace tarrow::qt

#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tarrow::qt {

// The option that makes the working folder "Tarrow" in the user's documents folder, as the
// desktop menu entry starts the program.
inline constexpr const char* kDocumentsFolderOption = "--documents";

// What the program is started with: `tarrow [FOLDER | --documents] [SET-UP FILE]`. An argument
// that names an existing file is the set-up to open (made absolute, as the working folder may
// change); the other is the working folder.
struct StartArguments {
    std::optional<std::string> folder;
    std::optional<std::filesystem::path> setup;
    std::string error;  // the arguments cannot be understood: why
};
StartArguments readStartArguments(int argc, char** argv);

// The program writes every file into its working folder: the folder given on the command line
// (made when missing), the documents folder's "Tarrow" for --documents, or the current folder.
// Returns the folder, or nothing with `error` set when the folder cannot be made or entered.
std::optional<std::filesystem::path> enterWorkingFolder(const std::optional<std::string>& folder,
                                                        std::string& error);

}  // namespace tarrow::qt

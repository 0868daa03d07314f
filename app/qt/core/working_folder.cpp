/*
 * Reads the command line and moves the process into its working folder. readStartArguments() takes
 * the first existing regular file as the set-up and the next other argument as the folder. A third
 * argument stops it with an error. enterWorkingFolder() creates and enters the folder given, then
 * returns the current path.
 */
#include "app/qt/core/working_folder.h"

#include <QStandardPaths>
#include <string_view>
#include <system_error>

namespace tarrow::qt {

StartArguments readStartArguments(int argc, char** argv) {
    StartArguments arguments;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        std::error_code failure;
        // The error_code overload does not throw; a path it cannot check counts as no file, so
        // that argument becomes the folder. For "tarrow notes a.txt", with a.txt existing, "notes"
        // is the folder and a.txt the set-up.
        if (argument != kDocumentsFolderOption && !arguments.setup &&
            std::filesystem::is_regular_file(argument, failure)) {
            arguments.setup = std::filesystem::absolute(argument, failure);
        } else if (!arguments.folder) {
            arguments.folder = argument;
        } else {
            arguments.error = "Too many arguments: tarrow [FOLDER | --documents] [SET-UP FILE]";
            return arguments;
        }
    }
    return arguments;
}

std::optional<std::filesystem::path> enterWorkingFolder(const std::optional<std::string>& given,
                                                        std::string& error) {
    std::error_code failure;
    if (given) {
        // Started from the desktop menu: a folder of the program's own in the user's documents.
        const std::filesystem::path folder =
            *given == kDocumentsFolderOption
                ? std::filesystem::path(
                      QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                          .toStdString()) /
                      "Tarrow"
                : std::filesystem::path(*given);
        std::filesystem::create_directories(folder, failure);
        // The folder is entered only after it is created; create_directories reports no error for
        // a folder that already exists.
        if (!failure)
            std::filesystem::current_path(folder, failure);
        if (failure) {
            error = "Cannot work in the folder " + folder.string() + ": " + failure.message();
            return std::nullopt;
        }
    }
    // Without a given folder, the folder the program started in is kept as it is.
    std::filesystem::path current = std::filesystem::current_path(failure);
    if (failure) {
        error = "Cannot find the working folder: " + failure.message();
        return std::nullopt;
    }
    return current;
}

}  // namespace tarrow::qt

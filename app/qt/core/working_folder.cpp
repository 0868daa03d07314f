#include "app/qt/core/working_folder.h"

#include <QStandardPaths>
#include <string_view>
#include <system_error>

namespace tarrow::qt {

std::optional<std::filesystem::path> enterWorkingFolder(int argc, char** argv, std::string& error) {
    std::error_code failure;
    if (argc > 1) {
        // Started from the desktop menu: a folder of the program's own in the user's documents.
        const std::filesystem::path folder =
            std::string_view(argv[1]) == kDocumentsFolderOption
                ? std::filesystem::path(
                      QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                          .toStdString()) /
                      "Tarrow"
                : std::filesystem::path(argv[1]);
        std::filesystem::create_directories(folder, failure);
        if (!failure)
            std::filesystem::current_path(folder, failure);
        if (failure) {
            error = "Cannot work in the folder " + folder.string() + ": " + failure.message();
            return std::nullopt;
        }
    }
    std::filesystem::path current = std::filesystem::current_path(failure);
    if (failure) {
        error = "Cannot find the working folder: " + failure.message();
        return std::nullopt;
    }
    return current;
}

}  // namespace tarrow::qt

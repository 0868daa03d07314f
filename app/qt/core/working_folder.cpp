#include "app/qt/core/working_folder.h"

#include <system_error>

namespace tarrow::qt {

std::optional<std::filesystem::path> enterWorkingFolder(int argc, char** argv, std::string& error) {
    std::error_code failure;
    if (argc > 1) {
        const std::filesystem::path folder = argv[1];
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

/*
 * Takes the folder lock on the current directory and turns a failure into a CommandFailure. The
 * exit status and message differ depending on whether another holder already has the lock or the
 * lock file could not be made.
 */
#include "cli/working_folder.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "cli/command.h"

namespace tarrow::cli {

void lockWorkingFolder(FolderLock& lock, std::string_view command) {
    if (lock.acquire("."))
        return;
    // The folder path is only used in the message, so an error from current_path is ignored rather
    // than thrown.
    std::error_code ignored;
    const std::string folder = std::filesystem::current_path(ignored).string();
    const std::string lockFile = std::string(kFolderLockFileName);
    if (lock.heldElsewhere())
        throw CommandFailure(exit_status::kFolderInUse,
                             std::string(command) + ": the working folder " + folder +
                                 " is in use by another run or session of the program (it "
                                 "holds " +
                                 lockFile + "): wait for it to end, or work in another folder");
    throw CommandFailure(exit_status::kWriteFailed, std::string(command) + ": the working folder " +
                                                        folder + " cannot be locked (" + lockFile +
                                                        ": " + lock.failure() +
                                                        "); the program writes its files there");
}

}  // namespace tarrow::cli

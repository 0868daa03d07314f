#pragma once

#include <string_view>

#include "model/files/folder_lock.h"

namespace tarrow::cli {

// Takes the lock of the working folder for a command that writes there (a run, the food
// model's commands), before it writes anything. Another run or session holding it ends the
// command at once (exit status 4); a folder where the lock file cannot be made ends it with
// status 3.
void lockWorkingFolder(FolderLock& lock, std::string_view command);

}  // namespace tarrow::cli

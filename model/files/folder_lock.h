#pragma once

#include <string>
#include <string_view>

namespace tarrow {

// The file whose lock stands for the whole working folder.
inline constexpr std::string_view kFolderLockFileName = ".tarrow.lock";

// The lock of a working folder. The program writes its files (output data, set-up files and
// their lists, reports) and the food model writes its own under fixed names into the working
// folder, so two runs or sessions in one folder would tear and interleave each other's files.
// A run, and a session of the desktop program, holds this lock for as long as it may write
// there; a second one in the same folder is refused at once, while runs in different folders go
// side by side.
//
// It is an advisory lock (flock) on the file ".tarrow.lock" in the folder: the system releases
// it when its holder ends, however it ends, so a killed run never leaves the folder locked. The
// lock file itself stays; it holds nothing. A lock file removed by hand while it is held would let
// a second run in; keep() finds that out and takes the lock again, or gives the folder up.
class FolderLock {
public:
    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the lock of the folder without waiting. False when another run or session holds it
    // (heldElsewhere()) or when the lock file cannot be opened; failure() says why.
    bool acquire(const std::string& folder = ".");

    // Takes the lock shared with others that take it shared, without waiting: for the tasks of
    // one study, each running a variant of its own beside the others, which a whole study (that
    // takes it with acquire()) must not run beside. False when acquire() holds it elsewhere.
    bool acquireShared(const std::string& folder);

    // Keeps the lock over a lock file removed or replaced by hand: when the folder's lock file
    // is no longer the file this lock holds, the lock is taken again on the file now there
    // (made when missing). False when that cannot be done, because another run or session has
    // taken the folder through the new file (heldElsewhere()) or the file cannot be made; the
    // old lock is then let go. A run calls it before each step, before the step writes.
    bool keep();

    // Lets the lock go (also done when the object ends).
    void release();

    bool held() const { return fd_ >= 0; }
    bool heldElsewhere() const { return heldElsewhere_; }
    const std::string& failure() const { return failure_; }

private:
    bool take(const std::string& folder, int operation);

    int fd_ = -1;
    std::string path_;
    // The lock file's identity, as the lock took it.
    unsigned long long device_ = 0;
    unsigned long long inode_ = 0;
    bool heldElsewhere_ = false;
    std::string failure_;
};

}  // namespace tarrow

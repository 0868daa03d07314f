/*
 * Holds a non-blocking flock, exclusive or shared, on the folder's lock file. take() opens or
 * creates that file without following links, requires a regular file, locks it and records its
 * descriptor, path, device and inode. keep() compares that identity with what the path names now
 * and locks again on a mismatch; release() and the destructor close the descriptor.
 */
#include "model/files/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "model/files/written_file.h"

namespace tarrow {

FolderLock::~FolderLock() {
    release();
}

bool FolderLock::acquire(const std::string& folder) {
    return take(folder, LOCK_EX);
}

bool FolderLock::acquireShared(const std::string& folder) {
    return take(folder, LOCK_SH);
}

bool FolderLock::take(const std::string& folder, int operation) {
    // A held lock is dropped first, so a repeated acquire replaces the lock rather than leaking a
    // descriptor.
    release();
    heldElsewhere_ = false;
    failure_.clear();
    const std::string path = (std::filesystem::path(folder) / kFolderLockFileName).string();
    const int fd =
        ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0) {
        failure_ = fileErrorText(errno);
        return false;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        failure_ = "it is not a regular file";
        ::close(fd);
        return false;
    }
    int result;
    do {
        result = ::flock(fd, operation | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        // Only EWOULDBLOCK counts as another holder; any other error is reported in file-error
        // words.
        heldElsewhere_ = errno == EWOULDBLOCK;
        failure_ = heldElsewhere_ ? "another run or session of the program is using the folder"
                                  : fileErrorText(errno);
        ::close(fd);
        return false;
    }
    fd_ = fd;
    path_ = path;
    device_ = status.st_dev;
    inode_ = status.st_ino;
    return true;
}

bool FolderLock::keep() {
    if (fd_ < 0)
        return false;
    struct stat status {};
    if (::lstat(path_.c_str(), &status) == 0 && status.st_dev == device_ && status.st_ino == inode_)
        return true;
    // The lock file was removed or replaced: the lock is taken on the file there now.
    const std::string path = path_;
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const int old = fd_;
    // Cleared so that the release() inside acquire() leaves the old descriptor open; it is closed
    // only after the new attempt, so the folder is not unlocked in between.
    fd_ = -1;
    const bool taken = acquire(folder.empty() ? "." : folder);
    ::close(old);
    return taken;
}

void FolderLock::release() {
    if (fd_ >= 0) {
        ::close(fd_);  // closing the only descriptor lets the lock go
        fd_ = -1;
    }
}

}  // namespace tarrow

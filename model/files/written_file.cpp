#include "model/files/written_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

namespace tarrow {
namespace {

constexpr const char* kSymbolicLink = "it is a symbolic link, which the program does not follow";
constexpr const char* kFolder = "it is a folder";
constexpr const char* kNotRegular = "it is not a regular file";
// A temporary name that is taken is tried again under the next number, this many times.
constexpr int kTemporaryNameTries = 100;

// Writes every byte, going on after a partial write; false (with errno set) on an error.
bool writeAll(int fd, std::string_view bytes) {
    const char* next = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, next, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        next += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Why a file that was opened is not one to write: empty when it is a regular file.
const char* notRegularFile(int fd) {
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return nullptr;
    if (S_ISDIR(status.st_mode))
        return kFolder;
    return S_ISREG(status.st_mode) ? "" : kNotRegular;
}

// A name beside `path` for its new text: hidden, holding the process and a count, so that two
// writers never share one.
std::string temporaryName(const std::string& path) {
    static std::atomic<unsigned> count{0};
    const std::filesystem::path target(path);
    const std::string name = "." + target.filename().string() + ".new-" +
                             std::to_string(::getpid()) + "-" + std::to_string(count++);
    return (target.parent_path() / name).string();
}

}  // namespace

std::string fileErrorText(int error) {
    switch (error) {
        case ELOOP:
            return kSymbolicLink;
        case EISDIR:
            return kFolder;
        case ENXIO:  // a pipe nobody reads, a device that is not there
            return kNotRegular;
        default:
            return std::strerror(error);
    }
}

WrittenFile::~WrittenFile() {
    close();
}

void WrittenFile::fail(int error) {
    fail(fileErrorText(error));
}

void WrittenFile::fail(std::string reason) {
    failure_ = std::move(reason);
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

bool WrittenFile::open(const std::string& path, Mode mode) {
    close();
    failure_.clear();
    // Not blocking: a pipe under the name fails at once instead of waiting for a reader.
    int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
    if (mode == Mode::Append)
        flags |= O_APPEND;
    fd_ = ::open(path.c_str(), flags, 0666);
    if (fd_ < 0) {
        fail(errno);
        return false;
    }
    const char* refusal = notRegularFile(fd_);
    if (refusal == nullptr) {
        fail(errno);
        return false;
    }
    if (*refusal != '\0') {
        fail(std::string(refusal));
        return false;
    }
    // Emptied only now that it is known to be a regular file of the folder.
    struct stat status {};
    if ((mode == Mode::Replace && ::ftruncate(fd_, 0) != 0) || ::fstat(fd_, &status) != 0 ||
        ::fcntl(fd_, F_SETFL, flags & O_APPEND) != 0) {
        fail(errno);
        return false;
    }
    size_ = status.st_size;
    return true;
}

bool WrittenFile::write(std::string_view bytes) {
    if (fd_ < 0) {
        if (failure_.empty())
            failure_ = "the file is not open";
        return false;
    }
    if (!writeAll(fd_, bytes)) {
        const int error = errno;
        // What this write put in the file is taken back; the file ends with the last whole
        // write.
        [[maybe_unused]] const int ignored = ::ftruncate(fd_, size_);
        fail(error);
        return false;
    }
    size_ += static_cast<std::int64_t>(bytes.size());
    return true;
}

bool WrittenFile::empty() {
    if (fd_ < 0) {
        if (failure_.empty())
            failure_ = "the file is not open";
        return false;
    }
    if (::ftruncate(fd_, 0) != 0) {
        fail(errno);
        return false;
    }
    size_ = 0;
    return true;
}

bool WrittenFile::close() {
    if (fd_ >= 0) {
        // Linux closes the descriptor even when close reports an interruption.
        if (::close(fd_) != 0 && errno != EINTR)
            failure_ = fileErrorText(errno);
        fd_ = -1;
    }
    return failure_.empty();
}

WriteResult replaceFileText(const std::string& path, std::string_view text) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) == 0) {
        if (S_ISLNK(status.st_mode))
            return {kSymbolicLink};
        if (S_ISDIR(status.st_mode))
            return {kFolder};
        if (!S_ISREG(status.st_mode))
            return {kNotRegular};
    } else if (errno != ENOENT) {
        return {fileErrorText(errno)};
    }

    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < kTemporaryNameTries && fd < 0; ++attempt) {
        temporary = temporaryName(path);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return {fileErrorText(errno)};
    }
    if (fd < 0)
        return {fileErrorText(EEXIST)};

    // The new text is on the disk before its name replaces the old file, so that a crash
    // leaves the old text or the new one.
    bool written = writeAll(fd, text) && ::fsync(fd) == 0;
    int error = written ? 0 : errno;
    if (::close(fd) != 0 && errno != EINTR && written) {
        written = false;
        error = errno;
    }
    if (written && ::rename(temporary.c_str(), path.c_str()) != 0) {
        written = false;
        error = errno;
    }
    if (!written) {
        ::unlink(temporary.c_str());
        return {fileErrorText(error)};
    }
    return {};
}

WriteResult appendFileText(const std::string& path, std::string_view text) {
    WrittenFile file;
    if (file.open(path, WrittenFile::Mode::Append))
        file.write(text);
    file.close();
    return {file.failure()};
}

WriteResult createFileIfMissing(const std::string& path) {
    WrittenFile file;
    file.open(path, WrittenFile::Mode::Append);
    file.close();
    return {file.failure()};
}

}  // namespace tarrow

#include "foodlib/food_file_open.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tarrow {

std::FILE* openFoodFileForWriting(const char* name, const char* mode) {
    const bool append = std::strcmp(mode, "a") == 0;
    // Not blocking: a pipe under the name fails at once instead of waiting for a reader.
    const int flags =
        O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | (append ? O_APPEND : 0);
    const int fd = ::open(name, flags, 0666);
    if (fd < 0) {
        return nullptr;
    }
    struct stat status {};
    // Emptied only once it is known to be a regular file.
    const bool usable = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
                        (append || ::ftruncate(fd, 0) == 0) &&
                        ::fcntl(fd, F_SETFL, append ? O_APPEND : 0) == 0;
    std::FILE* file = usable ? ::fdopen(fd, append ? "a" : "w") : nullptr;
    if (file == nullptr) {
        const int error = usable ? errno : EINVAL;
        ::close(fd);
        errno = error;
    }
    return file;
}

}  // namespace tarrow

/*
 * Reads a regular file into memory under a byte cap, either refusing a larger file or keeping its
 * start cut at a line end. readBounded opens without blocking, uses fstat to reject folders,
 * devices, pipes and sockets, and then reads at most maxBytes + 1 bytes, so that going over the
 * cap is seen without reading further. Any failure clears the text.
 */
#include "model/files/read_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "model/files/written_file.h"

namespace tarrow {

std::string sizeInWords(std::size_t bytes) {
    constexpr std::size_t kKilo = 1024;
    // Only whole multiples take a unit: 1048576 gives "1 MB", 65536 gives "64 kB" and 1500 stays
    // "1500 bytes".
    if (bytes >= kKilo * kKilo && bytes % (kKilo * kKilo) == 0)
        return std::to_string(bytes / (kKilo * kKilo)) + " MB";
    if (bytes >= kKilo && bytes % kKilo == 0)
        return std::to_string(bytes / kKilo) + " kB";
    return std::to_string(bytes) + " bytes";
}

namespace {

ReadResult readBounded(const std::string& path, std::size_t maxBytes, bool refuseLarger) {
    ReadResult result;
    // Not blocking: opening a pipe with no writer returns at once, and the pipe is then refused.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        result.failure = fileErrorText(errno);
        return result;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        result.failure = fileErrorText(errno);
    } else if (S_ISDIR(status.st_mode)) {
        result.failure = "it is a folder";
    } else if (!S_ISREG(status.st_mode)) {
        result.failure = "it is not a regular file (a device, a pipe or a socket)";
    } else if (refuseLarger && static_cast<std::size_t>(status.st_size) > maxBytes) {
        result.failure = "it is larger than " + sizeInWords(maxBytes);
    }
    std::array<char, 65536> chunk;
    while (result.ok() && result.text.size() <= maxBytes) {
        // No read asks past maxBytes + 1 in total; with maxBytes 10 and 8 bytes held, at most 3
        // more are read.
        const std::size_t wanted = std::min(chunk.size(), maxBytes + 1 - result.text.size());
        const ssize_t n = ::read(fd, chunk.data(), wanted);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            result.failure = fileErrorText(errno);
        if (n <= 0)
            break;
        result.text.append(chunk.data(), static_cast<std::size_t>(n));
    }
    if (result.ok() && result.text.size() > maxBytes) {
        if (refuseLarger) {
            result.failure = "it is larger than " + sizeInWords(maxBytes);
        } else {
            result.cut = true;
            // Keeps everything through the last CR or LF within the first maxBytes bytes, or
            // nothing when no line end falls there.
            const std::size_t lineEnd = result.text.find_last_of("\r\n", maxBytes - 1);
            result.text.resize(lineEnd == std::string::npos ? 0 : lineEnd + 1);
        }
    }
    ::close(fd);
    if (!result.ok())
        result.text.clear();
    return result;
}

}  // namespace

ReadResult readRegularFile(const std::string& path, std::size_t maxBytes) {
    return readBounded(path, maxBytes, true);
}

ReadResult readRegularFileStart(const std::string& path, std::size_t maxBytes) {
    return readBounded(path, maxBytes, false);
}

}  // namespace tarrow

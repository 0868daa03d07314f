#pragma once

#include <cstddef>
#include <string>

namespace tarrow {

// The text of a file read whole, or why it could not be: empty `failure` when it was read.
struct ReadResult {
    std::string text;
    std::string failure;  // "it is a folder", "it is larger than 1 MB", "No such file ..."
    bool cut = false;     // readRegularFileStart: the file holds more than the text

    bool ok() const { return failure.empty(); }
};

// Reads a regular file of at most `maxBytes` bytes. A folder, a device, a pipe or a socket is
// refused without reading from it (a pipe nobody writes would wait for ever, a device such as
// /dev/zero never ends), and so is a larger file: never more than `maxBytes` and one more byte
// are read, so a file growing while it is read cannot take more memory either.
ReadResult readRegularFile(const std::string& path, std::size_t maxBytes);

// The same checks, for a file that may grow for ever (a list the program appends to): its first
// `maxBytes` bytes, cut at the last line end within them when the file holds more (`cut`).
ReadResult readRegularFileStart(const std::string& path, std::size_t maxBytes);

// A size in words for a message: "1 MB", "64 kB", "200 bytes".
std::string sizeInWords(std::size_t bytes);

}  // namespace tarrow

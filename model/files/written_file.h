#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarrow {

// The outcome of writing a file: why it could not be written, in words for a message ("No
// space left on device", "it is a symbolic link, which the program does not follow"), or
// nothing when it was written.
struct WriteResult {
    std::string failure;

    bool ok() const { return failure.empty(); }
    explicit operator bool() const { return ok(); }
};

// A file the program writes into its working folder. It is opened without following a symbolic
// link and refused when it is not a regular file (a folder, a device, a pipe), so that a link or
// a device planted under its name cannot make the program write anywhere else. Every write()
// goes to the file at once in one system write, so what was written is in the file whatever
// happens to the process afterwards; a write that fails is taken back, so the file always ends
// with the last whole write. After a failure the file is closed and failure() says why.
class WrittenFile {
public:
    enum class Mode {
        Replace,  // created, or an existing file emptied
        Append,   // created when missing, written at its end
    };

    WrittenFile() = default;
    ~WrittenFile();
    WrittenFile(const WrittenFile&) = delete;
    WrittenFile& operator=(const WrittenFile&) = delete;

    // Opens the file, closing one still open. False when it cannot be opened for writing.
    bool open(const std::string& path, Mode mode);

    // Writes all the bytes, or none of them. Allocates nothing while it succeeds.
    bool write(std::string_view bytes);

    // Empties the open file, for a file opened to append to that is to be written anew once
    // everything else the program checks is known to be right.
    bool empty();

    // Closes the file if it is open. False when closing reports that written data did not reach
    // the file.
    bool close();

    bool isOpen() const { return fd_ >= 0; }

    // Why the last open, write or close failed; empty when none has.
    const std::string& failure() const { return failure_; }

private:
    void fail(int error);
    void fail(std::string reason);

    int fd_ = -1;
    std::int64_t size_ = 0;  // bytes in the file after the last whole write
    std::string failure_;
};

// Replaces the whole text of a file: the text is written under a temporary name beside it,
// which is then renamed to the file's name, so that the file holds its old text or the new one,
// never a part of either. A symbolic link or anything but a regular file under that name is
// refused and left alone.
WriteResult replaceFileText(const std::string& path, std::string_view text);

// Appends text to a file (created when missing); a failed append leaves the file as it was.
WriteResult appendFileText(const std::string& path, std::string_view text);

// Creates an empty file when none of the name exists, and changes nothing otherwise.
WriteResult createFileIfMissing(const std::string& path);

// The reason for an error number, in words for a message.
std::string fileErrorText(int error);

}  // namespace tarrow

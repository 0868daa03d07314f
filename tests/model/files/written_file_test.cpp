#include "model/files/written_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "tests/file_size_limit.h"
#include "tests/scratch_folder.h"

namespace tarrow {
namespace {

namespace fs = std::filesystem;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Each way the program writes a file, returning why it failed (empty when it wrote).
struct Writer {
    const char* name;
    std::function<std::string(const std::string& path)> write;
};

std::string writeWith(const std::string& path, WrittenFile::Mode mode) {
    WrittenFile file;
    if (file.open(path, mode))
        file.write("new\r\n");
    file.close();
    return file.failure();
}

const Writer kWriters[] = {
    {"WrittenFile replace",
     [](const std::string& p) { return writeWith(p, WrittenFile::Mode::Replace); }},
    {"WrittenFile append",
     [](const std::string& p) { return writeWith(p, WrittenFile::Mode::Append); }},
    {"replaceFileText", [](const std::string& p) { return replaceFileText(p, "new\r\n").failure; }},
    {"appendFileText", [](const std::string& p) { return appendFileText(p, "new\r\n").failure; }},
    {"createFileIfMissing", [](const std::string& p) { return createFileIfMissing(p).failure; }},
};

class WrittenFileTest : public ::testing::Test {
protected:
    test::ScratchFolder scratch_{"written_file"};
};

TEST_F(WrittenFileTest, WritesCreateAppendAndReplace) {
    for (const Writer& writer : kWriters) {
        fs::remove("f.txt");
        EXPECT_EQ(writer.write("f.txt"), "") << writer.name;
        EXPECT_TRUE(fs::is_regular_file("f.txt")) << writer.name;
    }
    EXPECT_EQ(readFile("f.txt"), "");  // the last of them only creates it

    writeText("f.txt", "old\r\n");
    ASSERT_TRUE(appendFileText("f.txt", "more\r\n"));
    EXPECT_EQ(readFile("f.txt"), "old\r\nmore\r\n");
    ASSERT_TRUE(createFileIfMissing("f.txt"));
    EXPECT_EQ(readFile("f.txt"), "old\r\nmore\r\n");
    ASSERT_TRUE(replaceFileText("f.txt", "replaced"));
    EXPECT_EQ(readFile("f.txt"), "replaced");

    WrittenFile file;
    ASSERT_TRUE(file.open("f.txt", WrittenFile::Mode::Replace));
    EXPECT_EQ(readFile("f.txt"), "");
    ASSERT_TRUE(file.write("one\r\n"));
    EXPECT_EQ(readFile("f.txt"), "one\r\n") << "a write is in the file at once";
    ASSERT_TRUE(file.write("two\r\n"));
    EXPECT_TRUE(file.close());
    EXPECT_EQ(readFile("f.txt"), "one\r\ntwo\r\n");
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator("."))
        ++files;
    EXPECT_EQ(files, 1u) << "no temporary file is left beside it";
}

// A symbolic link planted under the file's name is not followed, whichever way the program
// writes: the file it points to stays as it was, and so does the link.
TEST_F(WrittenFileTest, SymbolicLinkIsRefused) {
    writeText("outside.txt", "precious");
    for (const Writer& writer : kWriters) {
        fs::create_symlink("outside.txt", "link.txt");
        EXPECT_EQ(writer.write("link.txt"),
                  "it is a symbolic link, which the program does not follow")
            << writer.name;
        EXPECT_EQ(readFile("outside.txt"), "precious") << writer.name;
        EXPECT_TRUE(fs::is_symlink("link.txt")) << writer.name;
        fs::remove("link.txt");
    }
    // A link to a file that is not there yet is not followed to create it either.
    fs::create_symlink("created.txt", "dangling.txt");
    for (const Writer& writer : kWriters)
        EXPECT_NE(writer.write("dangling.txt"), "") << writer.name;
    EXPECT_FALSE(fs::exists("created.txt"));
}

// Only regular files are written: a folder, a pipe (at once, without waiting for a reader) and a
// device are refused.
TEST_F(WrittenFileTest, OnlyRegularFilesAreWritten) {
    fs::create_directory("folder");
    ASSERT_EQ(::mkfifo("pipe", 0600), 0);
    const struct {
        const char* path;
        const char* failure;
    } targets[] = {
        {"folder", "it is a folder"},
        {"pipe", "it is not a regular file"},
        {"/dev/null", "it is not a regular file"},
    };
    for (const auto& target : targets)
        for (const Writer& writer : kWriters)
            EXPECT_EQ(writer.write(target.path), target.failure)
                << writer.name << " on " << target.path;
    EXPECT_TRUE(fs::is_directory("folder"));
    EXPECT_TRUE(fs::is_fifo("pipe"));
}

// A disk that fills up: a write that does not fit is taken back whole, every earlier write stays,
// and the file is closed with the reason.
TEST_F(WrittenFileTest, WriteThatDoesNotFitIsTakenBack) {
    WrittenFile file;
    ASSERT_TRUE(file.open("f.txt", WrittenFile::Mode::Replace));
    ASSERT_TRUE(file.write("first line\r\n"));
    {
        test::FileSizeLimit limit(16);
        EXPECT_FALSE(file.write("second line\r\n"));  // 4 of its 13 bytes would fit
    }
    EXPECT_EQ(file.failure(), std::strerror(EFBIG));
    EXPECT_FALSE(file.isOpen());
    EXPECT_FALSE(file.write("third line\r\n"));
    EXPECT_FALSE(file.close());
    EXPECT_EQ(readFile("f.txt"), "first line\r\n");

    // Opened again, the file is written anew.
    ASSERT_TRUE(file.open("f.txt", WrittenFile::Mode::Append));
    EXPECT_EQ(file.failure(), "");
    ASSERT_TRUE(file.write("again\r\n"));
    EXPECT_TRUE(file.close());
    EXPECT_EQ(readFile("f.txt"), "first line\r\nagain\r\n");
}

// A list that cannot take another line, and a set-up or report that cannot be saved whole, keep
// what they held; the failure says why.
TEST_F(WrittenFileTest, FailedAppendOrReplaceLeavesTheFileAsItWas) {
    writeText("list.txt", "a\r\nb\r\n");
    writeText("setup.txt", "old set-up");
    {
        test::FileSizeLimit limit(8);
        EXPECT_EQ(appendFileText("list.txt", "ccc\r\n").failure, std::strerror(EFBIG));
        EXPECT_EQ(replaceFileText("setup.txt", std::string(100, 'x')).failure,
                  std::strerror(EFBIG));
    }
    EXPECT_EQ(readFile("list.txt"), "a\r\nb\r\n");
    EXPECT_EQ(readFile("setup.txt"), "old set-up");
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator("."))
        ++files;
    EXPECT_EQ(files, 2u) << "no temporary file is left";
}

}  // namespace
}  // namespace tarrow

#include "model/files/read_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "model/setup/setup_file.h"
#include "tests/scratch_folder.h"

namespace tarrow {
namespace {

namespace fs = std::filesystem;

class ReadFileTest : public ::testing::Test {
protected:
    ReadFileTest() {
        std::ofstream("small.txt", std::ios::binary) << "one\r\ntwo\r\n";
        std::ofstream("large.txt", std::ios::binary) << std::string(100, 'x') << "\nyy\n";
        fs::create_directory("folder");
        ::mkfifo("pipe", 0644);
        fs::create_symlink("/dev/zero", "zero-link");
        fs::create_symlink("small.txt", "small-link");
    }

    test::ScratchFolder scratch_;
};

// Only a regular file of bounded size is read; anything else is refused without reading from
// it, so that a pipe nobody writes cannot hang the program and a device cannot fill its memory.
TEST_F(ReadFileTest, ReadsOnlyRegularFilesOfBoundedSize) {
    const struct {
        const char* path;
        std::string text;
        std::string failure;
    } cases[] = {
        {"small.txt", "one\r\ntwo\r\n", ""},
        {"small-link", "one\r\ntwo\r\n", ""},
        {"large.txt", "", "it is larger than 64 bytes"},
        {"folder", "", "it is a folder"},
        {"pipe", "", "it is not a regular file (a device, a pipe or a socket)"},
        {"/dev/zero", "", "it is not a regular file (a device, a pipe or a socket)"},
        {"zero-link", "", "it is not a regular file (a device, a pipe or a socket)"},
        {"missing.txt", "", "No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const ReadResult read = readRegularFile(c.path, 64);
        EXPECT_EQ(read.failure, c.failure);
        EXPECT_EQ(read.text, c.text);
    }
}

// A list that may grow for ever is read as far as its bound, to the last whole line there.
TEST_F(ReadFileTest, TheStartOfAGrowingListEndsWithAWholeLine) {
    const ReadResult whole = readRegularFileStart("small.txt", 64);
    EXPECT_TRUE(whole.ok());
    EXPECT_FALSE(whole.cut);
    EXPECT_EQ(whole.text, "one\r\ntwo\r\n");
    const ReadResult start = readRegularFileStart("small.txt", 7);
    EXPECT_TRUE(start.cut);
    EXPECT_EQ(start.text, "one\r\n");
    EXPECT_EQ(readRegularFileStart("pipe", 64).failure,
              "it is not a regular file (a device, a pipe or a socket)");
    EXPECT_EQ(readRegularFileStart("zero-link", 64).failure,
              "it is not a regular file (a device, a pipe or a socket)");
}

// The list of saved set-up titles is read as a list the program appends to: a pipe or a link
// to a device reads as an empty list at once, a list past its bound as its first titles.
TEST_F(ReadFileTest, TheSetupTitleListIsReadBounded) {
    for (const char* list : {"pipe", "zero-link", "folder"}) {
        SCOPED_TRACE(list);
        EXPECT_TRUE(readSetupTitles(list).empty());
    }
    {
        std::ofstream big("ModelSetUpRecord.txt", std::ios::binary);
        const std::string line = std::string(300, 't') + "\r\n";
        for (std::size_t size = 0; size <= kSetupTitleListMaxBytes; size += line.size())
            big << line;
    }
    const std::vector<std::string> titles = readSetupTitles("ModelSetUpRecord.txt");
    EXPECT_EQ(titles.size(), kSetupTitleListMaxBytes / 302);
    for (const std::string& title : titles)
        ASSERT_EQ(title.size(), 300u) << "every title whole";
}

}  // namespace
}  // namespace tarrow

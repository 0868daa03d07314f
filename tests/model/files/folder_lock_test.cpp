/*
 * Tests FolderLock, which claims a folder for one holder through a .tarrow.lock file inside it.
 * acquire either takes the folder or returns false; failure() then gives the reason, and
 * heldElsewhere() tells whether another holder has the folder. The lock ends with release or with
 * its holder, and it is refused across processes as well as across objects.
 */
#include "model/files/folder_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/scratch_folder.h"

namespace tarrow {
namespace {

namespace fs = std::filesystem;

class FolderLockTest : public ::testing::Test {
protected:
    test::ScratchFolder scratch_{"folder_lock"};

    // Creates the directory under the given relative name, with any parents, and returns that
    // name.
    static std::string folder(const std::string& name) {
        fs::create_directories(name);
        return name;
    }
};

TEST_F(FolderLockTest, SecondHolderOfAFolderIsRefusedAtOnce) {
    const std::string a = folder("a");
    const std::string b = folder("b");
    FolderLock first;
    FolderLock second;
    FolderLock elsewhere;
    ASSERT_TRUE(first.acquire(a));
    EXPECT_TRUE(first.held());
    EXPECT_TRUE(fs::is_regular_file(fs::path(a) / ".tarrow.lock"));

    EXPECT_FALSE(second.acquire(a));
    EXPECT_FALSE(second.held());
    EXPECT_TRUE(second.heldElsewhere());
    EXPECT_EQ(second.failure(), "another run or session of the program is using the folder");

    // Another folder is another lock.
    EXPECT_TRUE(elsewhere.acquire(b));

    // Once the first holder releases the folder, the refused lock takes it, and its failure text
    // is cleared.
    first.release();
    EXPECT_TRUE(second.acquire(a));
    EXPECT_FALSE(second.heldElsewhere());
    EXPECT_EQ(second.failure(), "");
}

TEST_F(FolderLockTest, LockEndsWithItsHolder) {
    {
        FolderLock lock;
        ASSERT_TRUE(lock.acquire("."));
    }
    FolderLock next;
    EXPECT_TRUE(next.acquire("."));
}

// Another process is refused while this one holds the folder, and takes it once this one has
// let it go; the lock is the system's, so a process that ends however it ends lets it go.
TEST_F(FolderLockTest, AnotherProcessIsRefused) {
    const auto childAcquires = [] {
        // The child holds its own lock, and exits with 0 if it acquired the folder, 4 if another
        // holder has it, and 1 on any other failure. _exit skips the test framework's exit
        // handlers in the child.
        const pid_t child = fork();
        if (child == 0) {
            FolderLock lock;
            _exit(lock.acquire(".") ? 0 : lock.heldElsewhere() ? 4 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // Returns -1 if the child did not exit normally.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    FolderLock lock;
    ASSERT_TRUE(lock.acquire("."));
    EXPECT_EQ(childAcquires(), 4);
    lock.release();
    EXPECT_EQ(childAcquires(), 0);
}

TEST_F(FolderLockTest, LockFileThatIsALinkIsRefused) {
    // The link points to a file that does not exist, and that file must not be created.
    fs::create_symlink("elsewhere.txt", ".tarrow.lock");
    FolderLock lock;
    EXPECT_FALSE(lock.acquire("."));
    EXPECT_FALSE(lock.heldElsewhere());
    EXPECT_EQ(lock.failure(), "it is a symbolic link, which the program does not follow");
    EXPECT_FALSE(fs::exists("elsewhere.txt"));
}

}  // namespace
}  // namespace tarrow

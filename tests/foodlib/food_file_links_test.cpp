#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "foodlib/food_file_open.h"
#include "foodlib/food_output_file.h"
#include "foodlib/food_properties.h"
#include "tests/foodlib/food_test_support.h"

namespace tarrow::test {
namespace {

namespace fs = std::filesystem;

using FoodFileLinks = FoodLibTest;

// A symbolic link planted under the name of one of the library's files is not followed: the
// call fails as for a file that cannot be written, and the file the link points to keeps its
// text. So do a pipe (without waiting for a reader) and a device.
TEST_F(FoodFileLinks, LinksPipesAndDevicesAreNotWritten) {
    std::ofstream("outside.txt") << "precious";
    ASSERT_EQ(::mkfifo("pipe", 0600), 0);
    for (const char* target : {"outside.txt", "pipe", "/dev/null"})
        for (const char* name : {kPropertyFileName, kFoodOutputFileName}) {
            // The property table is written before the output file is opened.
            fs::remove(kPropertyFileName);
            fs::create_symlink(target, name);
            QuillonArguments a = defaultSlab();
            EXPECT_EQ(callOnce(quillon1, a), QUILLON_FAILED_FILE) << name << " -> " << target;
            EXPECT_TRUE(fs::is_symlink(name));
            fs::remove(name);
        }
    EXPECT_EQ(readText("outside.txt"), "precious");
    EXPECT_TRUE(fs::is_fifo("pipe"));
}

TEST_F(FoodFileLinks, RegularFilesAreWrittenAsFopenWouldWriteThem) {
    std::ofstream("f.txt") << "old text";
    std::FILE* file = openFoodFileForWriting("f.txt", "w");
    ASSERT_NE(file, nullptr);
    std::fputs("new", file);
    std::fclose(file);
    EXPECT_EQ(readText("f.txt"), "new");
    file = openFoodFileForWriting("f.txt", "a");
    ASSERT_NE(file, nullptr);
    std::fputs(" and more", file);
    std::fclose(file);
    EXPECT_EQ(readText("f.txt"), "new and more");
    file = openFoodFileForWriting("created.txt", "a");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
    EXPECT_TRUE(fs::is_regular_file("created.txt"));
}

}  // namespace
}  // namespace tarrow::test

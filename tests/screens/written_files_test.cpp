// The files the screens write: names that are refused whichever screen they are typed on, and
// files that cannot be written, reported with the file and the reason while what the file held
// stays whole.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/screens/output/output_data_screen.h"
#include "app/screens/output/working_file_name.h"
#include "app/screens/recording_messages.h"
#include "app/screens/report/report_screen.h"
#include "model/run/output_data_file.h"
#include "tests/file_size_limit.h"
#include "tests/screens/setup_examples.h"
#include "tests/screens/working_folder.h"

namespace tarrow::screens {
namespace {

namespace fs = std::filesystem;

TEST(WorkingFileName, FaultsOfANameInTheirOrder) {
    const struct {
        std::string name;
        FileNameFault fault;
    } cases[] = {
        {"plant", FileNameFault::None},
        {"", FileNameFault::None},  // each screen decides what an empty name means
        {"cold store 2", FileNameFault::None},
        {".hidden", FileNameFault::None},
        {"OutputFiles2", FileNameFault::None},
        {"Kühlhaus", FileNameFault::None},
        {"../x", FileNameFault::Folder},
        {"a/b", FileNameFault::Folder},
        {"a\\b", FileNameFault::Folder},
        {"..", FileNameFault::Folder},
        {std::string("a\0b", 3), FileNameFault::Folder},
        {"a\nb", FileNameFault::ControlCharacter},
        {"a\rb", FileNameFault::ControlCharacter},
        {"tab\there", FileNameFault::ControlCharacter},
        {"esc\x1b", FileNameFault::ControlCharacter},
        {"del\x7f", FileNameFault::ControlCharacter},
        {".", FileNameFault::OnlyDots},
        {"quillon_3_out", FileNameFault::Reserved},
        {"fdprop_properties", FileNameFault::Reserved},
        {"OutputFiles", FileNameFault::Reserved},
        {"ModelSetUpRecord", FileNameFault::Reserved},
        {"outputfiles", FileNameFault::Reserved},
        {"QUILLON_3_OUT", FileNameFault::Reserved},
    };
    for (const auto& c : cases)
        EXPECT_EQ(checkWorkingFileName(c.name), c.fault) << escapedForMessage(c.name);
}

TEST(WorkingFileName, MessagesShowControlCharactersEscaped) {
    EXPECT_EQ(escapedForMessage("a\nb\r\tc\x1b\x7f\\\"d"), "a\\nb\\r\\tc\\x1b\\x7f\\\\\\\"d");
    EXPECT_EQ(escapedForMessage("Kühlhaus 3"), "Kühlhaus 3");
    EXPECT_EQ(fileNameRefusal("a\nb", FileNameFault::ControlCharacter),
              "File name \"a\\nb\" holds a control character (a line end, a tab, ...): Check data");
    EXPECT_EQ(fileNameRefusal(".", FileNameFault::OnlyDots),
              "File name \".\" is only dots: Check data");
    EXPECT_EQ(fileNameRefusal("OutputFiles", FileNameFault::Reserved),
              "File name \"OutputFiles\" is taken by a file the program or the food model writes "
              "itself: Check data");
    EXPECT_EQ(fileNameRefusal("../x", FileNameFault::Folder), kFileNameNotPlain);
}

// The names each screen refuses, with the message it shows; nothing is written.
class RefusedNames : public test::InWorkingFolder {
protected:
    RefusedNames() { nav.openTopLevel(ScreenId::Run); }

    // Saves under `name` on the output data screen, the report screen and the set-up screen;
    // the message each showed.
    std::vector<std::string> saveEverywhere(const std::string& name) {
        std::vector<std::string> shown;
        messages.shown.clear();
        output.open();
        output.FileNameTxt.text = name;
        EXPECT_FALSE(output.save());
        shown.push_back(messages.last());

        report.open();
        report.FileNameTxt.text = name;
        EXPECT_FALSE(report.save());
        shown.push_back(messages.last());

        test::Session setup;
        test::buildDefaultSetup(setup);
        EXPECT_FALSE(setup.save(name, ""));
        shown.push_back(setup.messages.last());
        return shown;
    }

    ModelState model = freshSession();
    screens::RecordingMessages messages;
    Navigator nav;
    OutputDataFile file;
    OutputDataScreen output{ScreenContext{model, messages, nav}, file};
    ReportScreen report{ScreenContext{model, messages, nav}};
};

TEST_F(RefusedNames, NamesOfTheProgramsOwnFilesControlCharactersAndDots) {
    const struct {
        std::string name;
        std::string message;
        std::string setupMessage;  // the set-up screen refuses line ends as it always has
    } cases[] = {
        {"quillon_3_out", fileNameRefusal("quillon_3_out", FileNameFault::Reserved), ""},
        {"fdprop_properties", fileNameRefusal("fdprop_properties", FileNameFault::Reserved), ""},
        {"OutputFiles", fileNameRefusal("OutputFiles", FileNameFault::Reserved), ""},
        {"ModelSetUpRecord", fileNameRefusal("ModelSetUpRecord", FileNameFault::Reserved), ""},
        {"modelsetuprecord", fileNameRefusal("modelsetuprecord", FileNameFault::Reserved), ""},
        {"a\nb",
         "File name \"a\\nb\" holds a control character (a line end, a tab, ...): Check data",
         "File name must be a plain name, without a folder, \"..\" or a comma: Check data"},
        {"tab\tname", fileNameRefusal("tab\tname", FileNameFault::ControlCharacter), ""},
        {".", "File name \".\" is only dots: Check data", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(escapedForMessage(c.name));
        const std::vector<std::string> shown = saveEverywhere(c.name);
        EXPECT_EQ(shown[0], c.message);
        EXPECT_EQ(shown[1], c.message);
        EXPECT_EQ(shown[2], c.setupMessage.empty() ? c.message : c.setupMessage);
    }
    // Nothing was written but the empty lists that the screens create when they open.
    for (const auto& entry : fs::directory_iterator("."))
        EXPECT_EQ(fs::file_size(entry.path()), 0u) << entry.path();
}

// A full disk: the set-up is not saved and says why, and the file saved before under that
// title keeps its text; the list keeps its titles.
TEST_F(RefusedNames, SetUpThatCannotBeWrittenKeepsTheSavedOne) {
    test::Session s;
    test::buildDefaultSetup(s);
    ASSERT_TRUE(s.save("plant", "first"));
    const std::string saved = readFile("plant.txt");
    const std::string list = readFile("ModelSetUpRecord.txt");
    {
        test::FileSizeLimit disk(100);
        EXPECT_FALSE(s.save("plant", "second"));
    }
    EXPECT_EQ(s.messages.last(), "Set-up file \"plant.txt\" could not be written: " +
                                     std::string(std::strerror(EFBIG)) + ": Check data");
    EXPECT_EQ(readFile("plant.txt"), saved);
    EXPECT_EQ(readFile("ModelSetUpRecord.txt"), list);
}

// A list that cannot take the new title: the set-up is saved, and the message says why it is
// not listed.
TEST_F(RefusedNames, ListThatCannotBeWrittenSaysWhy) {
    test::Session s;
    test::buildDefaultSetup(s);
    fs::create_directory("ModelSetUpRecord.txt");
    EXPECT_TRUE(s.save("plant", ""));
    EXPECT_EQ(s.messages.last(),
              "\"ModelSetUpRecord.txt\" could not be written: it is a folder: "
              "the set-up is saved but not listed");

    fs::create_directory("OutputFiles.txt");
    output.open();
    output.FileNameTxt.text = "run";
    EXPECT_TRUE(output.save());
    EXPECT_EQ(messages.last(),
              "\"OutputFiles.txt\" could not be written: it is a folder: the "
              "output data file is open but not listed");
}

// A report that cannot be written says why, and the report saved before keeps its text.
TEST_F(RefusedNames, ReportThatCannotBeWrittenKeepsTheSavedOne) {
    report.open();
    report.FileNameTxt.text = "client";
    ASSERT_TRUE(report.save());
    const std::string saved = readFile("client.doc");
    report.CommentsTxt.text = std::string(5000, 'x');
    {
        test::FileSizeLimit disk(1000);
        EXPECT_FALSE(report.save());
    }
    EXPECT_EQ(messages.last(), "Report file \"client.doc\" could not be written: " +
                                   std::string(std::strerror(EFBIG)) + ": Check data");
    EXPECT_EQ(readFile("client.doc"), saved);

    std::ofstream("outside.txt") << "precious";
    fs::create_symlink("outside.txt", "linked.doc");
    report.FileNameTxt.text = "linked";
    EXPECT_FALSE(report.save());
    EXPECT_EQ(messages.last(),
              "Report file \"linked.doc\" could not be written: it is a symbolic "
              "link, which the program does not follow: Check data");
    EXPECT_EQ(readFile("outside.txt"), "precious");
}

// An output data file that is a link is refused with the reason; the file it points to stays.
TEST_F(RefusedNames, OutputDataFileThatIsALinkIsRefused) {
    std::ofstream("outside.txt") << "precious";
    fs::create_symlink("outside.txt", "run.xls");
    for (int option : {0, 1, 2}) {
        output.open();
        if (!output.isSelected(option))
            output.clickOption(option);
        output.FileNameTxt.text = "run";
        EXPECT_FALSE(output.save()) << option;
        EXPECT_EQ(messages.last(),
                  "Output data file \"run.xls\" could not be written: it is a "
                  "symbolic link, which the program does not follow: Check data");
    }
    EXPECT_EQ(readFile("outside.txt"), "precious");
}

}  // namespace
}  // namespace tarrow::screens

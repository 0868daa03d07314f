/*
 * Tests the screen that chooses the file a run's output records go to. The cases show three
 * options: 2 makes a new file, writing the heading and adding the name to OutputFiles.txt; 0
 * appends without a heading; 1 overwrites and writes the heading again. saveAs opens the screen,
 * selects an option, sets the name and saves. A successful save opens the OutputDataFile shared
 * with the test and sets Run.SaveOn to 1. Each test runs in its own working folder from
 * InWorkingFolder, with the run-time screen as opener.
 */
#include "app/screens/output/output_data_screen.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/screens/output/output_file_list.h"
#include "app/screens/recording_messages.h"
#include "model/run/output_data_file.h"
#include "tests/screens/working_folder.h"

namespace tarrow::screens {
namespace {

// The heading line that a new or overwritten output file starts with, ending in CR LF like the
// lines of the list file.
const std::string kHeaderLine = std::string(kOutputDataHeader) + "\r\n";

class OutputDataScreenTest : public test::InWorkingFolder {
protected:
    // Run must be open as top level so that opening the screen can disable it.
    OutputDataScreenTest() { nav.openTopLevel(ScreenId::Run); }

    // Opens the screen, picks option k and saves under `name`.
    bool saveAs(int option, const std::string& name) {
        screen.open();
        // Clicks only when the option is not already selected, because a second click makes a
        // selected option look unselected.
        if (!screen.isSelected(option))
            screen.clickOption(option);
        screen.FileNameTxt.text = name;
        return screen.save();
    }

    static void writeFile(const std::string& path, const std::string& text) {
        // Binary mode writes "\r\n" byte for byte on any platform, and the temporary stream closes
        // at the end of the statement, so the file is complete before the next line.
        std::ofstream(path, std::ios::binary) << text;
    }

    ModelState model = freshSession();
    screens::RecordingMessages messages;
    Navigator nav;
    OutputDataFile output;
    // The screen is given the same output file that the tests later check with isOpen and close.
    OutputDataScreen screen{ScreenContext{model, messages, nav}, output};
};

TEST_F(OutputDataScreenTest, OpensOnANewFileWithTheRunTimeScreenWaiting) {
    screen.open();
    EXPECT_EQ(screen.caption, "Save output data form");
    EXPECT_FALSE(nav.isEnabled(ScreenId::Run));
    EXPECT_TRUE(nav.isEnabled(ScreenId::OutputData));
    EXPECT_TRUE(screen.isSelected(2));
    EXPECT_FALSE(screen.isSelected(0));
    EXPECT_FALSE(screen.isSelected(1));
    // The selected option shows red and the others yellow.
    EXPECT_EQ(screen.OptionCmd[2].back, Colour::Red);
    EXPECT_EQ(screen.OptionCmd[0].back, Colour::Yellow);
    EXPECT_EQ(screen.OptionCmd[0].tooltip, "Click to select excel file");
    // Opening sets the file mode to 2, a new file, when nothing else has been chosen.
    EXPECT_EQ(model.Run.OutputFileMode.number(), 2);
    EXPECT_EQ(screen.FileNameTxt.text, "");
    EXPECT_EQ(screen.FileNameTxt.placeholder, "Enter file name here....");
    EXPECT_FALSE(screen.CloseMenu.enabled);
    EXPECT_TRUE(screen.CancelSaveMenu.enabled);
    EXPECT_TRUE(screen.ViewRecordMenu.enabled);
    EXPECT_TRUE(screen.SaveCmd.enabled);
    EXPECT_FALSE(screen.OutputFilesCombo.visible);
    EXPECT_FALSE(screen.SavedToLab.visible);
    // The list watch timer is set to 10 ms but stays idle until viewRecord shows the recorded
    // list.
    EXPECT_FALSE(screen.ListWatchTimer.enabled);
    EXPECT_EQ(screen.ListWatchTimer.intervalMs, 10);
}

TEST_F(OutputDataScreenTest, AnOptionClickedTwiceIsShownUnselectedButStaysInForce) {
    screen.open();
    screen.clickOption(0);
    EXPECT_TRUE(screen.isSelected(0));
    EXPECT_FALSE(screen.isSelected(2));
    EXPECT_EQ(model.Run.OutputFileMode.number(), 0);

    // A second click clears only how the option looks; OutputFileMode stays 0, so the next save
    // still appends.
    screen.clickOption(0);
    EXPECT_FALSE(screen.isSelected(0));
    EXPECT_EQ(model.Run.OutputFileMode.number(), 0);
}

TEST_F(OutputDataScreenTest, ANewFileHasTheHeadingLineAndIsListedAndLeftOpenForTheRun) {
    ASSERT_TRUE(saveAs(2, "trial"));
    // The name gets ".xls" appended, and the file holds just the heading until the run writes.
    EXPECT_EQ(readFile("trial.xls"), kHeaderLine);
    EXPECT_EQ(readFile("OutputFiles.txt"), "trial\r\n");
    EXPECT_TRUE(output.isOpen());
    EXPECT_EQ(model.Run.SaveOn.number(), 1);
    EXPECT_EQ(model.Run.OutputFileName, "trial");
    EXPECT_TRUE(screen.SavedToLab.visible);
    EXPECT_EQ(screen.SavedToLab.caption,
              "Next time you run the model the output data will be saved to: ");
    EXPECT_EQ(screen.SavedFileLab.caption, "trial");
    EXPECT_FALSE(screen.SaveCmd.enabled);
    EXPECT_TRUE(screen.CloseMenu.enabled);
    // No message box appears for a name not yet listed.
    EXPECT_TRUE(messages.shown.empty());

    // The run appends its records after the heading.
    model.Run.ElapsedSec = 60;
    output.writeRecord(model);
    output.close();
    const std::string text = readFile("trial.xls");
    EXPECT_EQ(text.substr(0, kHeaderLine.size()), kHeaderLine);
    // The record follows the heading directly, so the heading written at save time is kept, not
    // written again.
    EXPECT_EQ(text.substr(kHeaderLine.size(), 2), "1,");
}

// The exists question looks only at the list, and its three answers.
TEST_F(OutputDataScreenTest, ANameAlreadyListedAsksBeforeTheFileIsCreatedAgain) {
    struct Case {
        Answer answer;
        bool saved;
        const char* message;  // after the question
        const char* list;
    };
    // Yes recreates the file with only the heading and lists the name again, so "old" appears
    // twice. No and Cancel each show a second message and leave the file, the list and SaveOn as
    // they were.
    const Case cases[] = {
        {Answer::Yes, true, nullptr, "old\r\nold\r\n"},
        {Answer::No, false, "Enter a new file name and click SAVE", "old\r\n"},
        {Answer::Cancel, false, "File will not be over written, enter a new file name or cancel",
         "old\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        // Both files are written fresh for each case, so one case's save cannot change what the
        // next one sees.
        writeFile("OutputFiles.txt", "old\r\n");
        writeFile("old.xls", "earlier records\r\n");
        messages.shown.clear();
        // The recorder gives this answer to the question the save asks.
        messages.answers = {c.answer};

        EXPECT_EQ(saveAs(2, "old"), c.saved);
        ASSERT_GE(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0],
                  "File already exists:  Click Yes to overwrite existing file: Click No to rename "
                  "file or Cancel");
        if (c.message) {
            ASSERT_EQ(messages.shown.size(), 2u);
            EXPECT_EQ(messages.shown[1], c.message);
        }
        EXPECT_EQ(readFile("old.xls"), c.saved ? kHeaderLine : "earlier records\r\n");
        EXPECT_EQ(readFile("OutputFiles.txt"), c.list);
        EXPECT_EQ(model.Run.SaveOn.number(), c.saved ? 1 : 0);
        EXPECT_EQ(screen.SaveCmd.enabled, !c.saved);
        EXPECT_EQ(screen.CloseMenu.enabled, c.saved);
        // Closing the file and clearing SaveOn puts the screen back to its unsaved state for the
        // next case.
        output.close();
        model.Run.SaveOn = 0;
    }
}

TEST_F(OutputDataScreenTest, TheExistsCheckIsCaseSensitiveAndIgnoresFilesNotListed) {
    writeFile("OutputFiles.txt", "Trial\r\n");
    writeFile("made_by_append.xls", "x\r\n");
    // "Trial" in the list does not match "trial", so no question is asked.
    ASSERT_TRUE(saveAs(2, "trial"));
    output.close();
    // made_by_append.xls is on disk but not listed, so it is overwritten with the heading without
    // a question.
    ASSERT_TRUE(saveAs(2, "made_by_append"));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(readFile("made_by_append.xls"), kHeaderLine);
    EXPECT_EQ(readFile("OutputFiles.txt"), "Trial\r\ntrial\r\nmade_by_append\r\n");
}

TEST_F(OutputDataScreenTest, AppendingWritesNoHeadingAndCreatesAMissingFile) {
    // Appending to a missing file creates it empty, with no heading.
    ASSERT_TRUE(saveAs(0, "fresh"));
    EXPECT_TRUE(std::filesystem::exists("fresh.xls"));
    EXPECT_EQ(readFile("fresh.xls"), "");
    output.close();

    writeFile("kept.xls", kHeaderLine + "1,2\r\n");
    ASSERT_TRUE(saveAs(0, "kept"));
    output.close();
    // An existing file is kept byte for byte when appending.
    EXPECT_EQ(readFile("kept.xls"), kHeaderLine + "1,2\r\n");
    EXPECT_FALSE(std::filesystem::exists("OutputFiles.txt")) << "appending lists nothing";
}

TEST_F(OutputDataScreenTest, OverwritingWritesTheHeadingAgainAndListsNothing) {
    writeFile("OutputFiles.txt", "kept\r\n");
    writeFile("kept.xls", kHeaderLine + "1,2\r\n");
    ASSERT_TRUE(saveAs(1, "kept"));
    output.close();
    // Overwriting drops the earlier records and leaves only the heading.
    EXPECT_EQ(readFile("kept.xls"), kHeaderLine);
    EXPECT_EQ(readFile("OutputFiles.txt"), "kept\r\n");
    EXPECT_TRUE(messages.shown.empty()) << "only a new file is looked up in the list";
}

TEST_F(OutputDataScreenTest, AnEmptyNameGivesTheFileNameOfTheExtensionAlone) {
    // An empty name is accepted: the file is ".xls" and the list gains an empty line.
    ASSERT_TRUE(saveAs(2, ""));
    EXPECT_EQ(readFile(".xls"), kHeaderLine);
    EXPECT_EQ(readFile("OutputFiles.txt"), "\r\n");
}

TEST_F(OutputDataScreenTest, ANameThatReachesAnotherFolderIsRefused) {
    std::filesystem::create_directory("sub");
    // A slash, a backslash or ".." anywhere in the name, even inside "a..b", is refused before any
    // file is opened or listed.
    for (const char* name : {"../escape", "sub/inside", "sub\\inside", "..", "a..b"}) {
        SCOPED_TRACE(name);
        messages.shown.clear();
        EXPECT_FALSE(saveAs(2, name));
        EXPECT_EQ(messages.last(),
                  "File name must be a plain name, without a folder or \"..\": Check data");
        EXPECT_EQ(model.Run.SaveOn.number(), 0);
        EXPECT_FALSE(output.isOpen());
    }
    // Nothing was written under sub, in the parent folder, or to the list.
    EXPECT_TRUE(std::filesystem::is_empty("sub"));
    EXPECT_FALSE(std::filesystem::exists("../escape.xls"));
    EXPECT_FALSE(std::filesystem::exists("OutputFiles.txt"));
}

TEST_F(OutputDataScreenTest, AMissingListReadsAsEmpty) {
    screen.open();
    // With no OutputFiles.txt, viewRecord shows an empty list and starts the watch timer; a save
    // then hides both and creates the list.
    screen.viewRecord();
    EXPECT_TRUE(screen.OutputFilesCombo.visible);
    EXPECT_TRUE(screen.OutputFilesCombo.items.empty());
    EXPECT_TRUE(screen.ListWatchTimer.enabled);

    screen.FileNameTxt.text = "first";
    EXPECT_TRUE(screen.save());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(readFile("OutputFiles.txt"), "first\r\n");
    EXPECT_FALSE(screen.OutputFilesCombo.visible);
    EXPECT_FALSE(screen.ListWatchTimer.enabled);
}

TEST_F(OutputDataScreenTest, ANamePickedFromTheRecordGoesIntoTheFileNameField) {
    // Names are trimmed of spaces and blank lines are dropped when the list is read into the
    // combo.
    writeFile("OutputFiles.txt", "monday\r\n tuesday \r\n\r\nwednesday\r\n");
    screen.open();
    screen.viewRecord();
    EXPECT_EQ(screen.OutputFilesCombo.items,
              (std::vector<std::string>{"monday", "tuesday", "wednesday"}));

    // tick copies a picked name into the field; with nothing picked it changes nothing and takes
    // no focus.
    screen.tick();  // nothing picked yet
    EXPECT_EQ(screen.FileNameTxt.text, "");
    EXPECT_FALSE(screen.FileNameHasFocus);

    screen.chooseRecordedFile("tuesday");
    screen.tick();
    EXPECT_EQ(screen.FileNameTxt.text, "tuesday");
    // After copying, the combo goes back to its prompt text and focus moves to the name field for
    // editing.
    EXPECT_EQ(screen.OutputFilesCombo.text, "Recorded output data files...");
    EXPECT_TRUE(screen.FileNameHasFocus);
}

TEST_F(OutputDataScreenTest, CancelSaveSwitchesRecordingOffAndReturns) {
    ASSERT_TRUE(saveAs(2, "trial"));
    // Cancelling after a save closes the file, clears SaveOn and closes the screen, which
    // re-enables Run.
    screen.cancelSave();
    EXPECT_EQ(messages.last(), "Data will not be saved");
    EXPECT_EQ(model.Run.SaveOn.number(), 0);
    EXPECT_FALSE(output.isOpen());
    EXPECT_FALSE(nav.isOpen(ScreenId::OutputData));
    EXPECT_TRUE(nav.isEnabled(ScreenId::Run));
}

TEST_F(OutputDataScreenTest, CloseLeavesTheFileOpenForTheRun) {
    screen.open();
    screen.close();  // disabled before a save
    EXPECT_TRUE(nav.isOpen(ScreenId::OutputData));

    screen.FileNameTxt.text = "trial";
    ASSERT_TRUE(screen.save());
    screen.close();
    EXPECT_EQ(screen.FileNameTxt.text, "");  // the next opening starts from the hint
    EXPECT_FALSE(nav.isOpen(ScreenId::OutputData));
    EXPECT_TRUE(nav.isEnabled(ScreenId::Run));
    // Closing the screen does not close the file, so the run can still write to it.
    EXPECT_TRUE(output.isOpen());
    EXPECT_EQ(model.Run.SaveOn.number(), 1);
}

TEST_F(OutputDataScreenTest, OpeningAgainClosesTheFileAndShowsTheOptionInForce) {
    // Option 1 is kept in OutputFileMode, so reopening shows it selected.
    ASSERT_TRUE(saveAs(1, "trial"));
    screen.close();

    screen.open();
    // Reopening closes the file the earlier save opened, so a run cannot write to it until the
    // next save.
    EXPECT_FALSE(output.isOpen());
    EXPECT_EQ(screen.FileNameTxt.text, "");
    EXPECT_TRUE(screen.isSelected(1));
    EXPECT_FALSE(screen.isSelected(2));
    EXPECT_TRUE(screen.SaveCmd.enabled);
    EXPECT_FALSE(screen.CloseMenu.enabled);
    EXPECT_FALSE(screen.SavedToLab.visible);
}

// The list of output data files is read as a list the program appends to: a pipe or a link to
// a device under its name reads as an empty list at once, and a list of millions of names as the
// names of its first part.
TEST_F(OutputDataScreenTest, TheListOfOutputFilesIsReadBounded) {
    // A FIFO under the list's name must read as no names straight away rather than wait for a
    // writer.
    ASSERT_EQ(::mkfifo("OutputFiles.txt", 0644), 0);
    EXPECT_TRUE(readOutputFileNames("OutputFiles.txt").empty());
    std::filesystem::remove("OutputFiles.txt");
    // A link to /dev/zero gives endless bytes with no line end and must also read as empty.
    std::filesystem::create_symlink("/dev/zero", "OutputFiles.txt");
    EXPECT_TRUE(readOutputFileNames("OutputFiles.txt").empty());
    std::filesystem::remove("OutputFiles.txt");
    {
        std::ofstream list("OutputFiles.txt", std::ios::binary);
        // Every line is 10 bytes, and lines are written until the file is more than 100 bytes past
        // kOutputFileListMaxBytes.
        for (std::size_t size = 0; size <= kOutputFileListMaxBytes + 100; size += 10)
            list << "name0000\r\n";
    }
    const std::vector<std::string> names = readOutputFileNames("OutputFiles.txt");
    // Only the first kOutputFileListMaxBytes bytes are read, and a line cut at the limit is
    // dropped: with a limit of 1005 bytes, that gives 100 whole names.
    EXPECT_EQ(names.size(), kOutputFileListMaxBytes / 10);
    EXPECT_EQ(names.back(), "name0000");
}

}  // namespace
}  // namespace tarrow::screens

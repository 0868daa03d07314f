#pragma once

#include <array>
#include <string>

#include "app/screens/controls.h"
#include "app/screens/navigator.h"
#include "app/screens/screen_context.h"
#include "model/run/output_data_file.h"

namespace tarrow::screens {

// What the output-data screen shows when it is loaded; each opening starts from these.
struct OutputDataControls {
    std::string caption = "Save output data form";

    Label QuestionLab{.caption = "Do you want to:-"};
    // The three file options: 0 append, 1 overwrite, 2 create a new file. A selected option is
    // a red button with a tick, an unselected one a yellow button with an empty circle (marks
    // of the buttons' symbol font).
    std::array<Button, 3> OptionCmd{};
    Label AppendLab{.caption = "Append data to an existing Excel file? Click here to append"};
    Label OverwriteLab{.caption =
                           "Overwrite data in an existing Excel file? Click here to overwrite"};
    Label CreateNewLab{.caption = "Create a new Excel file? Click here "};

    Label FileNameLab{.caption = "Enter file name here:- "};
    TextBox FileNameTxt{.text = {},
                        .tooltip = "Do not add the file extension to the file name",
                        .placeholder = "Enter file name here...."};
    bool FileNameHasFocus = false;

    Button SaveCmd{.caption = "SAVE"};

    // Shown after a successful save: the caption and the name saved to.
    Label SavedToLab{.caption = "Next time you run the model the output data will be saved to: ",
                     .visible = false};
    Label SavedFileLab;

    // The names of "OutputFiles.txt", hidden until the record is viewed.
    ListBox OutputFilesCombo{
        .items = {}, .text = "Recorded output data files...", .visible = false};

    MenuItem FilesMenu{.caption = "Files"};
    MenuItem ViewRecordMenu{.caption = "View output data file record"};
    MenuItem CancelSaveMenu{.caption = "Cancel Save"};
    MenuItem CloseMenu{.caption = "Close", .enabled = false};

    // Watches the list for a name picked by the user.
    Timer ListWatchTimer{.intervalMs = 10};
};

// The output-data screen: chooses the file into which the run records its steps (append to a
// file, overwrite one, or create a new one listed in "OutputFiles.txt"), writes the heading
// line of a (re)created file and leaves the file open for the run, with recording switched on.
// The file is the run-time screen's, given to the constructor.
class OutputDataScreen : public OutputDataControls {
public:
    OutputDataScreen(ScreenContext context, OutputDataFile& output);

    // Opens the screen from the run-time screen, which waits disabled. An output file still
    // open is closed; the option in force is shown selected.
    void open(ScreenId opener = ScreenId::Run);

    // Option button k (0 append, 1 overwrite, 2 create new).
    void clickOption(int k);

    // "View output data file record": the list filled from "OutputFiles.txt", and its watch
    // started.
    void viewRecord();
    // The user picks a name in the list.
    void chooseRecordedFile(const std::string& name);
    // The list's watch (10 ms): a picked name goes into the file-name field.
    void tick();

    // "SAVE": opens the chosen file for the run and switches recording on. Returns whether the
    // file is open for the run.
    bool save();

    // "Cancel Save": recording off, back to the run-time screen.
    void cancelSave();
    // "Close" (enabled after a successful save): back to the run-time screen, the file left
    // open for the run.
    void close();

    // Whether option k is shown selected.
    bool isSelected(int k) const;

private:
    void showOption(int k, bool selected);

    ScreenContext ctx_;
    OutputDataFile& output_;
};

}  // namespace tarrow::screens

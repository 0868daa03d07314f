/*
 * Drives the output-data screen, where the user picks one of three file modes, types a name or
 * takes one from the list of recorded files, and SAVE opens the run's output file under that name
 * with ".xls" added. The mode lives in the run state's OutputFileMode, which clickOption and open
 * write and which save and open read; the buttons show the selection by colour. viewRecord fills
 * the list and starts the timer, chooseRecordedFile sets the list text, and tick moves that text
 * into the name field.
 */
#include "app/screens/output/output_data_screen.h"

#include <string_view>

#include "app/screens/output/output_file_list.h"
#include "app/screens/output/working_file_name.h"

namespace tarrow::screens {
namespace {

constexpr std::string_view kListPrompt = "Recorded output data files...";
constexpr std::string_view kFileExists =
    "File already exists:  Click Yes to overwrite existing file: Click No to rename file or "
    "Cancel";
constexpr std::string_view kEnterNewName = "Enter a new file name and click SAVE";
constexpr std::string_view kNotOverwritten =
    "File will not be over written, enter a new file name or cancel";
constexpr std::string_view kNotSaved = "Data will not be saved";

// The marks of the option buttons in their symbol font: a tick, an empty circle.
constexpr std::string_view kTickMark = "P";
constexpr std::string_view kCircleMark = "\u00A1";

// These are values of OutputFileMode and indexes into OptionCmd; overwrite (1) goes through the
// create branch of save.
constexpr int kAppend = 0;
constexpr int kCreateNew = 2;

}  // namespace

OutputDataScreen::OutputDataScreen(ScreenContext context, OutputDataFile& output)
    : ctx_(context), output_(output) {
    // Default-built buttons carry no mark, so each one gets the unselected circle.
    for (int k = 0; k < 3; ++k)
        showOption(k, false);
}

void OutputDataScreen::showOption(int k, bool selected) {
    Button& button = OptionCmd[static_cast<std::size_t>(k)];
    button.caption = selected ? kTickMark : kCircleMark;
    button.back = selected ? Colour::Red : Colour::Yellow;
    button.tooltip = "Click to select excel file";
}

bool OutputDataScreen::isSelected(int k) const {
    // The colour set by showOption is the only record of which button is shown selected.
    return OptionCmd[static_cast<std::size_t>(k)].back == Colour::Red;
}

void OutputDataScreen::open(ScreenId opener) {
    // Resets every control to its loaded state, so text, list items and enabled flags from an
    // earlier opening do not carry over. The marks are then set again because the defaults have
    // none.
    static_cast<OutputDataControls&>(*this) = OutputDataControls{};
    for (int k = 0; k < 3; ++k)
        showOption(k, false);
    ctx_.navigator.open(ScreenId::OutputData, opener);

    RunState& run = ctx_.model.Run;
    ListWatchTimer.enabled = false;
    CloseMenu.enabled = false;
    ViewRecordMenu.enabled = true;
    CancelSaveMenu.enabled = true;
    OutputFilesCombo.visible = false;
    // The file is chosen again: the one the last save opened is closed.
    output_.close();
    SaveCmd.enabled = true;
    // SaveOn 1 means an earlier save opened a file: the name is cleared and the stored mode is
    // shown, and a mode outside 0 to 2 leaves no button selected. Otherwise create-new is both
    // shown and stored.
    if (run.SaveOn.number() == 1) {
        FileNameTxt.text.clear();
        const int mode = static_cast<int>(run.OutputFileMode.number());
        if (mode >= kAppend && mode <= kCreateNew)
            showOption(mode, true);
    } else {
        showOption(kCreateNew, true);
        run.OutputFileMode = kCreateNew;
    }
    SavedToLab.visible = false;
}

void OutputDataScreen::clickOption(int k) {
    if (k < 0 || k > 2)
        return;
    // Clicking the selected option clears only its button; OutputFileMode keeps its value.
    if (isSelected(k)) {
        showOption(k, false);
        return;
    }
    for (int other = 0; other < 3; ++other)
        showOption(other, other == k);
    ctx_.model.Run.OutputFileMode = k;
}

void OutputDataScreen::viewRecord() {
    OutputFilesCombo.visible = true;
    OutputFilesCombo.items.clear();
    // The list reads a blank line as an empty name, and those names are left out.
    for (std::string& name : readOutputFileNames(std::string(kOutputFileListName)))
        if (!name.empty())
            OutputFilesCombo.items.push_back(std::move(name));
    ListWatchTimer.enabled = true;
}

void OutputDataScreen::chooseRecordedFile(const std::string& name) {
    OutputFilesCombo.text = name;
}

void OutputDataScreen::tick() {
    // The prompt as list text means nothing was picked. Putting the prompt back after copying
    // stops later ticks from copying the same name over what the user types.
    if (OutputFilesCombo.text == kListPrompt)
        return;
    FileNameTxt.text = OutputFilesCombo.text;
    OutputFilesCombo.text = kListPrompt;
    FileNameHasFocus = true;
}

bool OutputDataScreen::save() {
    // A successful save disables SAVE, so a second call does not reopen the file.
    if (!SaveCmd.enabled)
        return false;
    RunState& run = ctx_.model.Run;
    Messages& messages = ctx_.messages;
    const std::string name = FileNameTxt.text;
    if (const FileNameFault fault = checkWorkingFileName(name); fault != FileNameFault::None) {
        messages.show(fileNameRefusal(name, fault));
        return false;
    }

    const int mode = static_cast<int>(run.OutputFileMode.number());
    // Only create-new checks the list. The loop stops at the first match, so the user is asked
    // once: Yes goes on, No asks for a new name, and Cancel or any other answer keeps the file.
    if (mode == kCreateNew) {
        for (const std::string& listed : readOutputFileNames(std::string(kOutputFileListName))) {
            if (listed != name)
                continue;
            const Answer answer = messages.ask(kFileExists, Buttons::YesNoCancel);
            if (answer == Answer::No) {
                messages.show(kEnterNewName);
                return false;
            }
            if (answer != Answer::Yes) {
                messages.show(kNotOverwritten);
                return false;
            }
            break;
        }
    }

    const std::string fileName = name + ".xls";
    // Overwrite (1) and create-new (2) both create the file, and only append (0) opens it for
    // appending; for example, "trial" becomes "trial.xls".
    const bool opened =
        mode == kAppend ? output_.openForAppend(fileName) : output_.create(fileName);
    if (!opened) {
        messages.show(output_.failureMessage() + ": Check data");
        return false;
    }

    SavedToLab.visible = true;
    SavedFileLab.caption = name;
    // The stored name and SaveOn 1 make the next open clear the field and reselect this mode.
    run.OutputFileName = name;
    run.SaveOn = 1;
    SaveCmd.enabled = false;
    if (mode == kCreateNew) {
        // The name is listed only after the file has opened. A failed list write is reported
        // without undoing the save.
        const WriteResult listed = appendOutputFileName(std::string(kOutputFileListName), name);
        if (!listed)
            messages.show("\"" + std::string(kOutputFileListName) + "\" could not be written: " +
                          listed.failure + ": the output data file is open but not listed");
    }
    CloseMenu.enabled = true;
    OutputFilesCombo.visible = false;
    ListWatchTimer.enabled = false;
    return true;
}

void OutputDataScreen::cancelSave() {
    ctx_.messages.show(kNotSaved);
    // SaveOn 0 makes the next open fall back to create-new.
    ctx_.model.Run.SaveOn = 0;
    // Nothing is recorded now, so a file this opening opened is not left open either.
    output_.close();
    ListWatchTimer.enabled = false;
    ctx_.navigator.close(ScreenId::OutputData);
}

void OutputDataScreen::close() {
    // Close is enabled only by a successful save. Unlike cancelSave, it leaves the file open and
    // SaveOn unchanged.
    if (!CloseMenu.enabled)
        return;
    FileNameTxt.text.clear();
    ListWatchTimer.enabled = false;
    ctx_.navigator.close(ScreenId::OutputData);
}

}  // namespace tarrow::screens

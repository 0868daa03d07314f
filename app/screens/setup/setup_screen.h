#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "app/screens/controls.h"
#include "app/screens/navigator.h"
#include "app/screens/screen_context.h"
#include "model/setup/setup_lines.h"

namespace tarrow::screens {

class HelpScreen;

// The set-up screen: the whole model set-up in one window (the plant, its controls and defrost,
// the cold store, the food product, the weather and the run settings), saved to a named text
// file with a comment or loaded back from one. Most values can be edited in place; closing the
// screen or saving writes the edited texts back into the records. Files are named by a title
// typed by the user and live in the working directory; "ModelSetUpRecord.txt" lists every
// title saved.
class SetupScreen {
public:
    explicit SetupScreen(ScreenContext context);

    // Opens the screen from `opener` (the run-time screen, which stays disabled) with both
    // frames hidden and every value of the set-up in its field.
    void open(ScreenId opener = ScreenId::Run, bool visible = true);

    // Menu "Save model set-up data to file": the save frame, with the cursor in the file name.
    void showSaveFrame();
    // Menu "Load model set-up data from file": the load frame with the list of saved titles
    // (the list file is created when missing); the design data count as taken from a file.
    void showLoadFrame();
    // "CLOSE THIS WINDOW" of either frame.
    void closeSaveFrame();
    void closeLoadFrame();

    // "SAVE DATA": checks, writes the edited fields back, writes the file, lists the title.
    // Returns whether the file was saved.
    bool saveData();
    // "Save set-up as...": the set-up as the records hold it, saved without a comment to the
    // file at `path` (any folder: the user chose it). A file saved into the working folder as
    // TITLE.txt, TITLE a plain title not yet listed, is listed as "SAVE DATA" lists it.
    // Returns whether the file was saved.
    bool saveAs(const std::string& path);

    // A title chosen from the list.
    void chooseFile(const std::string& title);
    // "LOAD DATA": loads the chosen set-up into the records and recomputes through the other
    // screens opened unseen. Returns whether a set-up was loaded.
    bool loadData();

    // Menu "Close": writes the edited fields back and returns to the run-time screen.
    void close();
    // Menu "Help": help page 7; this screen waits disabled.
    void help(HelpScreen& helpScreen);

    // Shows every value of the set-up and the texts of the coded values; hides the groups the
    // settings do not use.
    void refreshFields();
    // Writes the fields the user edited back into the records, with their conversions.
    void writeBackEditedFields();
    bool refuseEditedTextThatIsNotANumber();

    // Whether the field of a line can be edited (the others are shown only).
    static bool isEditableLine(std::size_t line);

    std::string caption = "Load and save model set-up data form";

    MenuItem MenuFile{.caption = "File"};
    MenuItem MenuSave{.caption = "Save model set-up data to file"};
    MenuItem MenuLoad{.caption = "Load model set-up data from file"};
    MenuItem MenuClose{.caption = "Close"};
    MenuItem MenuHelp{.caption = "Help"};

    // --- The save frame
    Label SaveFrame{.caption = "Save model set-up data to file", .visible = false};
    Label FileTitleLab{.caption = "File name ="};
    TextBox FileTitle;
    Label CommentLab{.caption = "Comments..."};
    TextBox CommentTxt;  // the comment, several lines
    Button SaveDataCmd{.caption = "SAVE DATA"};
    Button SaveCloseCmd{.caption = "CLOSE THIS WINDOW"};
    bool FileTitleHasFocus = false;

    // --- The load frame
    Label LoadFrame{.caption = "Load model set-up data from file", .visible = false};
    Label OutputFilesLab{.caption = "File name ="};
    ListBox OutputFilesCombo;
    TextBox LoadedCommentTxt;  // the comment of the set-up loaded, its first line up to a comma
    Button LoadDataCmd{.caption = "LOAD DATA"};
    Button LoadCloseCmd{.caption = "CLOSE THIS WINDOW"};

    // --- The set-up, one field per line of the set-up file (index = line, 0 unused). Coded
    // values are shown by the texts below instead of their fields.
    std::array<TextBox, kSetupLineCount + 1> Line;
    std::array<Label, kSetupLineCount + 1> LineLab;

    Label RefrigerantLab;                    // line 94
    Label ValveEqLab;                        // the valve equalization (not saved)
    Label ReceiverLab;                       // line 58
    Label ThermostatLab;                     // line 61
    Label ThermoSensorLab;                   // line 61, the sensor while the thermostat is on
    Label FanWhenThermoOffLab;               // line 184, while the thermostat is on
    Label DefrostOptionLab;                  // line 67
    Label FanCtlLab;                         // line 75
    Label FanScheduleHeading;                // heading of the fan schedule
    std::array<Label, 3> FanScheduleColumn;  // "1", "2", "3" under fractional control
    Label FanCtlTempLab;                     // line 83
    Label CompCtlLab;                        // line 93
    Label WeatherModeLab;                    // line 161
    Label AirVelSourceLab;                   // line 158

private:
    // Whether every screen has its data, so that a set-up can be saved; says so when not.
    bool holdsWholeSetup() const;
    // Writes the records' set-up to `fileName` with `comment`, lists `title` unless it is
    // empty, and takes the loaded-from-file flags down; a message says what failed.
    bool writeSetup(const std::string& fileName, const std::string& title,
                    std::string_view comment);

    void showCodedValues();
    void showGroups();
    void show(std::size_t line, bool visible);

    ScreenContext context_;
    // Each field's text as last filled from the records: a field still showing it was not
    // edited, and keeps its record value unrounded.
    std::array<std::string, kSetupLineCount + 1> filled_;
};

}  // namespace tarrow::screens

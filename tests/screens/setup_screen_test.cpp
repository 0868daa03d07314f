/*
 * Tests the set-up screen's save and load through whole sessions built by the example builders. A
 * saved file loads into a fresh session with the same flags, design point and values, and saves
 * again line for line. Lines follow the line table's number, text and unit formats. Saving checks
 * its conditions in a fixed order and names the offending line. Broken or missing files leave the
 * model untouched. Edited line fields are written back converted, while unedited ones keep their
 * full value.
 */
#include "app/screens/setup/setup_screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/screens/help/help_screen.h"
#include "app/screens/setup/setup_loader.h"
#include "model/setup/setup_file.h"
#include "tests/screens/setup_examples.h"
#include "tests/screens/working_folder.h"

namespace tarrow::test {
namespace {

using screens::ScreenId;
using screens::SetupScreen;

// Files such as plant.txt and ModelSetUpRecord.txt are written and read by bare name, relative to
// the folder InWorkingFolder provides.
class SetupScreenTest : public InWorkingFolder {
protected:
    // The values of a saved file, trimmed, line by line.
    static std::vector<std::string> fileValues(const std::string& name) {
        std::vector<std::string> values;
        for (const SetupValue& v : splitSetupValues(readFile(name)))
            values.push_back(v.text);
        return values;
    }
};

TEST_F(SetupScreenTest, ASavedSetUpLoadsIntoAFreshProgramAsItWas) {
    Session original;
    buildDefaultSetup(original);
    ASSERT_TRUE(original.save("plant", "Default plant"));
    ASSERT_TRUE(original.messages.shown.empty()) << original.messages.last();

    // A second Session starts from freshSession() and shares nothing with the original except the
    // files on disk.
    Session fresh;
    ASSERT_TRUE(fresh.load("plant"));
    EXPECT_TRUE(fresh.messages.shown.empty()) << fresh.messages.last();
    EXPECT_EQ(fresh.state.Design.DesignDone.number(), 1);
    EXPECT_EQ(fresh.state.Food.FoodDataSet.number(), 1);
    EXPECT_EQ(fresh.state.Store.ColdStoreSet.number(), 1);
    // 2 comes from the variable weather the default builder sets; the fixed-weather set-up further
    // down loads as 1.
    EXPECT_EQ(fresh.state.Weather.WeatherMode.number(), 2);
    // The run-time screen takes the run settings from the record.
    EXPECT_EQ(fresh.state.Settings.RunSettingsLoaded.number(), 1);

    // Saved again, the loaded set-up gives the same values line by line. (Under manual fan
    // control the design screen's opening sets the fan control temperature to 1.)
    ASSERT_TRUE(fresh.save("again", "Default plant"));
    std::vector<std::string> first = fileValues("plant.txt");
    std::vector<std::string> second = fileValues("again.txt");
    ASSERT_EQ(first.size(), second.size());
    first[83 - 1] = second[83 - 1] = "";
    EXPECT_EQ(first, second);

    // Loading calculates the design point twice, as the design screen does when it opens on a
    // design point made: the original session's screen, opened again, shows the same one.
    screens::DesignScreen reopened(original.context());
    // Opening the design screen again recalculates the original's design point, so both sessions
    // have calculated it the same number of times before the exact comparisons below.
    reopened.open();
    // The same design point, the same loads, the same weather.
    const DesignPoint& a = original.state.Design.Point;
    const DesignPoint& b = fresh.state.Design.Point;
    // Pointers to members let one loop compare each listed field. EXPECT_EQ demands bit-for-bit
    // equal numbers, not nearness.
    for (auto field : {&DesignPoint::RefFlo, &DesignPoint::CompPwr, &DesignPoint::Qcond,
                       &DesignPoint::COP, &DesignPoint::EvapAirVolFlo, &DesignPoint::CondAirVolFlo,
                       &DesignPoint::PcompSuc, &DesignPoint::PcompDis, &DesignPoint::EvapUA,
                       &DesignPoint::CondUACond, &DesignPoint::TevK})
        EXPECT_EQ((b.*field).number(), (a.*field).number());
    EXPECT_EQ(fresh.state.Design.CompSweptVol.number(),
              original.state.Design.CompSweptVol.number());
    EXPECT_EQ(fresh.state.Store.Qdoor.number(), original.state.Store.Qdoor.number());
    EXPECT_EQ(fresh.state.Store.StoreHeatCap.number(), original.state.Store.StoreHeatCap.number());
    // A single sample of the wet-bulb profile stands for the weather profiles having been rebuilt.
    EXPECT_EQ(fresh.state.Weather.OATwbProfile[40].number(),
              original.state.Weather.OATwbProfile[40].number());
    // Checked against a fixed figure rather than the original session.
    EXPECT_EQ(fresh.state.Run.TprodCore[1].number(), 61.8);
}

TEST_F(SetupScreenTest, NumbersTextsAndConversionsAreWrittenAsTheLineTableSays) {
    Session s;
    buildDefaultSetup(s);
    ASSERT_TRUE(s.save("plant", "note"));
    const std::string text = readFile("plant.txt");
    std::vector<std::string> lines;
    // Splits on CRLF, so only lines ending in CRLF are counted; the count matches kSetupReadCount
    // only if the last line is terminated too.
    for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos;
         start = end + 2)
        lines.push_back(text.substr(start, end - start));
    ASSERT_EQ(lines.size(), kSetupReadCount);
    // Indices are written as line number minus one. Values converted by the screen carry a space
    // before and after, and a minus sign takes the leading space's place ("-40 "). Texts typed by
    // the user are written exactly as typed.
    EXPECT_EQ(lines[1 - 1], "10");       // the duty as typed
    // Worked conversion: the stored 0.6 is multiplied by 100 and written as " 60 ".
    EXPECT_EQ(lines[10 - 1], " 60 ");    // 0.6 as a percentage
    EXPECT_EQ(lines[20 - 1], " 10 ");    // 0.01 m3 in litres
    EXPECT_EQ(lines[60 - 1], "-40 ");    // a number the screen set
    EXPECT_EQ(lines[94 - 1], " 1 ");     // R404A
    EXPECT_EQ(lines[95 - 1], "fixed");   // a text
    EXPECT_EQ(lines[111 - 1], "-10 ");   // whole degrees
    EXPECT_EQ(lines[113 - 1], "0.227");  // typed on the cold store screen
    EXPECT_EQ(lines[120 - 1], " 1 ");
    EXPECT_EQ(lines[152 - 1], "Pie Filling");
    EXPECT_EQ(lines[162 - 1], "London");
    EXPECT_EQ(lines[168 - 1], "8");
    EXPECT_EQ(lines[179 - 1], " 80 ");
    // A field that was never given writes an empty line, not a zero.
    EXPECT_EQ(lines[89 - 1], "");  // staging set-points never given
    EXPECT_EQ(lines[185 - 1], "note");
}

// Each case builds the default set-up in a fresh session, spoils one thing and expects exactly one
// message, naming the first failed check. The fourth case has both WeatherMode 0 and an empty
// title, yet reports insufficient data. So the data flags are checked before the file name, and
// the name before the field contents.
TEST_F(SetupScreenTest, SaveDataChecksInOrder) {
    struct Case {
        const char* title;
        void (*prepare)(ModelState&);
        const char* message;
    };
    const Case cases[] = {
        {"x", [](ModelState& m) { m.Design.DesignDone = 0; },
         "Insufficient data: Go to model set-up forms and insert data"},
        {"x", [](ModelState& m) { m.Food.FoodDataSet = 0; },
         "Insufficient data: Go to model set-up forms and insert data"},
        {"x", [](ModelState& m) { m.Store.ColdStoreSet = 0; },
         "Insufficient data: Go to model set-up forms and insert data"},
        {"", [](ModelState& m) { m.Weather.WeatherMode = 0; },
         "Insufficient data: Go to model set-up forms and insert data"},
        {"", [](ModelState&) {}, "File name missing: Add file name"},
        {"../elsewhere", [](ModelState&) {},
         "File name must be a plain name, without a folder, \"..\" or a comma: Check data"},
        {"x", [](ModelState& m) { m.Store.UWall = Value::typed("0,227"); },
         "The set-up file cannot keep a comma or a line break: remove it from \"Walls U-value "
         "(W/m2K) =\" (line 113): Check data"},
    };
    for (const Case& c : cases) {
        Session s;
        buildDefaultSetup(s);
        c.prepare(s.state);
        // The streamed message only labels a failure; the exact text is checked on the next line.
        EXPECT_FALSE(s.save(c.title, "")) << c.message;
        EXPECT_EQ(s.messages.shown, std::vector<std::string>{c.message});
        // Neither the plain title nor the escaping path may leave a file behind, whichever case
        // ran.
        EXPECT_FALSE(std::filesystem::exists("x.txt"));
        EXPECT_FALSE(std::filesystem::exists("../elsewhere.txt"));
    }
}

TEST_F(SetupScreenTest, AProductNameWithACommaIsRefusedNamingItsField) {
    Session s;
    buildDefaultSetup(s);
    SetupScreen screen(s.context());
    screen.open();
    screen.Line[152].text = "Pie, filling";
    screen.FileTitle.text = "x";
    EXPECT_FALSE(screen.saveData());
    EXPECT_EQ(s.messages.last(),
              "The set-up file cannot keep a comma or a line break: remove it from \"Food "
              "product:\" (line 152): Check data");
}

// Text typed into a line that holds a number is refused by the line's name, by "SAVE" and by
// closing, and reaches neither the record nor a file; the screen stays open to mend it.
TEST_F(SetupScreenTest, AnEditedLineThatIsNotANumberIsRefusedByName) {
    // The same refusal is expected from both routes that write the lines back: saveData and close.
    for (const bool saving : {true, false}) {
        SCOPED_TRACE(saving ? "save" : "close");
        Session s;
        buildDefaultSetup(s);
        SetupScreen screen(s.context());
        screen.open();
        // A copy taken before editing, compared with sameAs so the check covers the whole Value
        // and not just its number.
        const Value before = s.state.Design.EvapFanAeroEffMax;
        screen.Line[10].text = "fifty";
        screen.FileTitle.text = "refused";
        if (saving)
            EXPECT_FALSE(screen.saveData());
        else
            screen.close();
        // Only the tail of the message is matched; the field's label in front of it is not pinned
        // here.
        EXPECT_NE(s.messages.last().find("(line 10) must be a number: Check data"),
                  std::string::npos)
            << s.messages.last();
        EXPECT_TRUE(s.state.Design.EvapFanAeroEffMax.sameAs(before));
        EXPECT_FALSE(std::filesystem::exists("refused.txt"));
        // A refused close leaves the set-up screen open so the text can be corrected.
        EXPECT_TRUE(s.navigator.isOpen(ScreenId::Setup));
    }
}

// The record file gains one line per save, even for a repeated title. The set-up file itself is
// replaced, so its last value is the second comment.
TEST_F(SetupScreenTest, SavingTwiceOverwritesAndListsTheTitleTwice) {
    Session s;
    buildDefaultSetup(s);
    ASSERT_TRUE(s.save("plant", "first"));
    ASSERT_TRUE(s.save("plant", "second"));
    EXPECT_EQ(readFile("ModelSetUpRecord.txt"), "plant\r\nplant\r\n");
    EXPECT_EQ(fileValues("plant.txt").back(), "second");

    SetupScreen screen(s.context());
    screen.open();
    screen.showLoadFrame();
    // The load list repeats the title as the record does, and the combo shows its prompt until a
    // file is chosen.
    EXPECT_EQ(screen.OutputFilesCombo.items, (std::vector<std::string>{"plant", "plant"}));
    EXPECT_EQ(screen.OutputFilesCombo.text, "Scroll and click here to select file");
    EXPECT_EQ(s.state.Design.DataSource.number(), 3);
}

TEST_F(SetupScreenTest, ACommentIsSavedInFullAndShownUpToItsFirstComma) {
    Session s;
    buildDefaultSetup(s);
    ASSERT_TRUE(s.save("plant", "Cold store, summer\nsecond line"));
    const std::string text = readFile("plant.txt");
    // The comment's line break is written as CRLF. The 33 characters are 18 for "Cold store,
    // summer", 2 for CRLF, 11 for "second line" and 2 more for CRLF.
    EXPECT_EQ(text.substr(text.size() - 33), "Cold store, summer\r\nsecond line\r\n");

    Session fresh;
    SetupScreen screen(fresh.context());
    screen.open();
    screen.showLoadFrame();
    screen.chooseFile("plant");
    ASSERT_TRUE(screen.loadData());
    // The loaded comment shows only the text before its first comma, while the caption names the
    // loaded title.
    EXPECT_EQ(screen.LoadedCommentTxt.text, "Cold store");
    EXPECT_EQ(screen.caption, "Model input data: plant");
}

// With no file chosen, loadData returns false silently and the caption keeps its default.
TEST_F(SetupScreenTest, LoadDataWithoutAChoiceDoesNothing) {
    Session s;
    SetupScreen screen(s.context());
    screen.open();
    screen.showLoadFrame();
    EXPECT_FALSE(screen.loadData());
    EXPECT_TRUE(s.messages.shown.empty());
    EXPECT_EQ(screen.caption, "Load and save model set-up data form");
}

TEST_F(SetupScreenTest, AFileThatCannotBeLoadedChangesNothing) {
    Session s;
    buildDefaultSetup(s);
    ASSERT_TRUE(s.save("plant", "note"));
    std::string text = readFile("plant.txt");
    text.replace(text.find("\r\n 60 \r\n"), 8, "\r\nsixty\r\n");  // line 10, a percentage
    std::ofstream("broken.txt", std::ios::binary) << text;

    Session fresh;
    const ModelState before = fresh.state;
    SetupScreen screen(fresh.context());
    screen.open();
    screen.showLoadFrame();
    screen.chooseFile("broken");
    EXPECT_FALSE(screen.loadData());
    // A title with no file behind it fails as well, with its own message.
    screen.chooseFile("missing");
    EXPECT_FALSE(screen.loadData());
    // One message per failed load, in call order, each naming the file and, for a bad value, the
    // line.
    EXPECT_EQ(fresh.messages.shown,
              (std::vector<std::string>{
                  "Set-up file \"broken.txt\", line 10: \"sixty\" is not a number: Check data",
                  "Set-up file \"missing.txt\" cannot be opened: Check data"}));
    // Left as a fresh session has them, showing that neither failed load wrote into the model.
    EXPECT_TRUE(fresh.state.Design.EvapDuty.isEmpty());
    EXPECT_EQ(fresh.state.Design.RecalcOnLoad.number(), 0);
    EXPECT_EQ(screen.caption, "Load and save model set-up data form");
}

TEST_F(SetupScreenTest, ALoadedDesignKeepsItsRefrigerantSensorAndHumidity) {
    Session original;
    buildR717VariableSpeedSetup(original);
    // Changed after the builder ran, to show that the thermostat sensor choice survives the file.
    original.state.Design.Controls.ThermoMode = 1;  // on the saturation temperature
    ASSERT_TRUE(original.save("ammonia", ""));

    Session fresh;
    ASSERT_TRUE(loadSetupFile(fresh.context(), "ammonia.txt"));
    EXPECT_TRUE(fresh.messages.shown.empty()) << fresh.messages.last();
    EXPECT_EQ(fresh.state.Design.RefrigerantId.number(), 4);
    EXPECT_EQ(fresh.state.Design.Controls.ThermoMode.number(), 1);
    // 0.6 is the builder's "60" stored as a fraction. OATmax is 20.1 plus the builder's 2 K
    // deviation.
    EXPECT_EQ(fresh.state.Weather.OATrh.number(), 0.6);
    EXPECT_EQ(fresh.state.Weather.OATmax.number(), 20.1 + 2);
    EXPECT_EQ(fresh.state.Design.DesignDone.number(), 1);
    // The builder's single toggleReceiver turned the receiver off, and the file carries that.
    EXPECT_EQ(fresh.state.Design.ReceiverFitted.number(), 0);
    // Loading from the run-time screen leaves it enabled, every other screen closed.
    EXPECT_TRUE(fresh.navigator.isEnabled(ScreenId::Run));
    EXPECT_FALSE(fresh.navigator.isOpen(ScreenId::Design));
}

TEST_F(SetupScreenTest, FixedWeatherIsRecomputedOnLoading) {
    Session original;
    buildFixedR134aStagedSetup(original);
    ASSERT_TRUE(original.save("fixed", ""));

    Session fresh;
    ASSERT_TRUE(loadSetupFile(fresh.context(), "fixed.txt"));
    EXPECT_TRUE(fresh.messages.shown.empty()) << fresh.messages.last();
    const WeatherData& w = fresh.state.Weather;
    // 1 for fixed weather. OATmin takes the fixed 30, and the hourly profile is rebuilt equal to
    // the original's.
    EXPECT_EQ(w.WeatherMode.number(), 1);
    EXPECT_EQ(w.OATmin.number(), 30);
    EXPECT_EQ(w.OATwProfile[96].number(), original.state.Weather.OATwProfile[96].number());
    // Three compressors from the builder's three lowerNumComps calls; DefrostOption 2 comes from
    // chooseDefrostOnATD.
    EXPECT_EQ(fresh.state.Design.Controls.NumComps.number(), 3);
    EXPECT_EQ(fresh.state.Design.Controls.DefrostOption.number(), 2);
}

TEST_F(SetupScreenTest, ACatalogueEvaporatorIsLoadedFromItsOwnDataWithAMessage) {
    Session original;
    buildDefaultSetup(original);
    // Set after the design point was made; on loading, the flag is cleared with a message and the
    // evaporator comes from the file's own lines.
    original.state.Design.EvapCatSet = 1;  // the catalogue chosen after the last design point
    ASSERT_TRUE(original.save("cat", ""));

    Session fresh;
    ASSERT_TRUE(loadSetupFile(fresh.context(), "cat.txt"));
    EXPECT_EQ(fresh.messages.shown,
              std::vector<std::string>{
                  "Set-up file \"cat.txt\" was saved with evaporator catalogue data, which "
                  "set-up files do not keep: its evaporator is loaded from the data in the file"});
    EXPECT_EQ(fresh.state.Design.EvapCatSet.number(), 0);
    EXPECT_EQ(fresh.state.Design.DesignDone.number(), 1);
}

TEST_F(SetupScreenTest, ACompressorCatalogueSetUpCarriesItsSweptVolume) {
    Session original;
    buildDefaultSetup(original);
    original.state.Design.CompCatSet = 1;
    ASSERT_TRUE(original.save("comp", ""));
    // The file's first value is the swept volume itself.
    EXPECT_EQ(leadingNumber(fileValues("comp.txt")[0]),
              original.state.Design.CompSweptVol.number());

    Session fresh;
    ASSERT_TRUE(loadSetupFile(fresh.context(), "comp.txt"));
    EXPECT_TRUE(fresh.messages.shown.empty()) << fresh.messages.last();
    // The duty is then what the compressor gives at the design point. Its swept volume is kept
    // in the whole cm3 that the design screen shows: 153 of the 153.72 that 10 kW needs.
    EXPECT_EQ(leadingNumber(fileValues("comp.txt")[0]), 153e-6);
    // Worked value: 10 kW scaled by 153 / 153.72 is about 9.953 kW, within 0.01.
    EXPECT_NEAR(fresh.state.Design.EvapDuty.number(), 10 * 153 / 153.72, 0.01);
    EXPECT_EQ(fresh.state.Design.CompCatSet.number(), 0);
}

TEST_F(SetupScreenTest, EditedFieldsAreWrittenBackConvertedAndUneditedOnesKeepTheirValue) {
    Session s;
    buildDefaultSetup(s);
    s.state.Food.MTCtop = 2.57e-6;  // shown as 2.5 (one decimal)
    SetupScreen screen(s.context());
    screen.open();
    EXPECT_EQ(screen.Line[137].text, "2.5");
    EXPECT_EQ(screen.Line[10].text, "60");
    EXPECT_FALSE(screen.Line[115].enabled);  // the store dimensions are shown only
    screen.Line[10].text = "55";
    screen.Line[20].text = "12";
    screen.Line[138].text = "3";
    screen.Line[124].text = "2";
    screen.Line[154].text = "";
    screen.Line[179].text = "75";
    // Closing writes the edited lines into the model and leaves the run-time screen enabled.
    screen.close();

    const ModelState& m = s.state;
    EXPECT_EQ(m.Design.EvapFanAeroEffMax.number(), 0.55);
    EXPECT_EQ(m.Design.EvapDryVol.number(), 0.012);
    EXPECT_EQ(m.Food.MTCbottom.number(), 3e-6);
    EXPECT_EQ(m.Food.MTCtop.number(), 2.57e-6);
    EXPECT_EQ(m.Store.AddPeople.number(), 2);
    EXPECT_EQ(m.Store.AddPeople2.number(), 2);
    EXPECT_TRUE(m.Food.TfoodLoad[1].isEmpty());
    EXPECT_EQ(m.Settings.RHstoreStart.number(), 0.75);
    EXPECT_TRUE(s.navigator.isEnabled(ScreenId::Run));
}

TEST_F(SetupScreenTest, CodedValuesShowAsTextsAndUnusedGroupsAreHidden) {
    Session s;
    buildFixedR134aStagedSetup(s);
    SetupScreen screen(s.context());
    screen.open();
    // Opening shows neither the save nor the load frame until one is asked for.
    EXPECT_FALSE(screen.SaveFrame.visible);
    EXPECT_FALSE(screen.LoadFrame.visible);
    EXPECT_EQ(screen.RefrigerantLab.caption, "Refrigerant = R134a");
    EXPECT_EQ(screen.ReceiverLab.caption, "Yes");
    EXPECT_EQ(screen.ThermostatLab.caption, "Thermostat switched on");
    EXPECT_EQ(screen.ThermoSensorLab.caption, "and set to evap air-on temp");
    EXPECT_EQ(screen.FanWhenThermoOffLab.caption, "Evap fan always ON");
    EXPECT_EQ(screen.DefrostOptionLab.caption, "Option2 selected - defrost on delta-temperature");
    // Lines belonging to an option not chosen are hidden, while those of the chosen option stay
    // visible.
    EXPECT_FALSE(screen.Line[70].visible);
    EXPECT_TRUE(screen.Line[72].visible);
    EXPECT_EQ(screen.FanCtlLab.caption, "Manual control selected");
    EXPECT_FALSE(screen.Line[76].visible);
    EXPECT_EQ(screen.CompCtlLab.caption, "Staged compressors set");
    EXPECT_EQ(screen.LineLab[87].caption, "Number of compressors = ");
    EXPECT_EQ(screen.Line[87].text, "3");
    EXPECT_TRUE(screen.Line[89].visible);   // three running
    EXPECT_FALSE(screen.Line[90].visible);  // four running
    EXPECT_EQ(screen.WeatherModeLab.caption, "OAT fixed");
    EXPECT_FALSE(screen.Line[162].visible);
    EXPECT_EQ(screen.Line[166].text, "30");
    EXPECT_EQ(screen.Line[167].text, "40");
    EXPECT_EQ(screen.AirVelSourceLab.caption, "Cooling air velocity = Evaporator face velocity");
    EXPECT_EQ(screen.ValveEqLab.caption, "External equalization assumed");

    // Asking for the save frame also puts the focus on the file title.
    screen.showSaveFrame();
    EXPECT_TRUE(screen.SaveFrame.visible);
    EXPECT_TRUE(screen.FileTitleHasFocus);
    screens::HelpScreen helpScreen(s.context());
    // Help records its page in the navigator and disables the set-up screen while help is shown.
    screen.help(helpScreen);
    EXPECT_EQ(s.navigator.HelpPage, 7);
    EXPECT_FALSE(s.navigator.isEnabled(ScreenId::Setup));
}

}  // namespace
}  // namespace tarrow::test

/*
 * Checks the report screen against a model, a message recorder and a navigator built afresh for
 * each test. Opening the screen fills its captions from the model's weather, food, times and run
 * totals, and formats carbon in kilograms or in millions. showFileControls reveals the file name
 * entry. save writes "<name>.doc" in the current folder as CRLF lines of fixed layout and relabels
 * SaveCmd. close and cancel hand control back to the run screen. The expected files are spelled
 * out line by line, so any change to the report layout must change them too.
 */
#include "app/screens/report/report_screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/screens/recording_messages.h"
#include "tests/screens/working_folder.h"

namespace tarrow::screens {
namespace {

// Files are written and read by bare names such as "refit.doc", so they land in the current
// folder. The last test expects that folder to be empty, so each test needs its own empty folder.
class ReportScreenTest : public test::InWorkingFolder {
protected:
    // The run screen is opened as the top-level screen first, so that opening the report can
    // disable it and closing the report can enable it again.
    ReportScreenTest() { nav.openTopLevel(ScreenId::Run); }

    // Members are initialised in declaration order, so model, messages and nav already exist when
    // screen is built from references to them.
    ModelState model = freshSession();
    screens::RecordingMessages messages;
    Navigator nav;
    ReportScreen screen{ScreenContext{model, messages, nav}};
};

TEST_F(ReportScreenTest, OpensWithTheFileControlsHiddenAndNothingRunYet) {
    screen.open();
    // Both carbon captions are 20 characters wide. "UK Carbon(kg)" is 13 characters plus 7 spaces,
    // the same width as "UK Carbon (kg x10^6)".
    EXPECT_EQ(screen.caption, "Save report form");
    EXPECT_FALSE(nav.isEnabled(ScreenId::Run));
    EXPECT_FALSE(screen.FileNameTxt.visible);
    EXPECT_FALSE(screen.FileNameLab.visible);
    EXPECT_FALSE(screen.SaveCmd.visible);
    EXPECT_EQ(screen.SaveCmd.caption, "SAVE");
    EXPECT_EQ(screen.CommentsTxt.text, "");
    EXPECT_EQ(screen.CommentsTxt.placeholder, "Type your comments and notes here....");
    EXPECT_EQ(screen.FileNameTxt.text, "");
    EXPECT_EQ(screen.FileNameTxt.placeholder, "Enter file name here");
    // Energy shows a bare "0" while carbon shows two decimals, so the two totals are formatted
    // differently.
    EXPECT_EQ(screen.EnergyValue.caption, "0");
    EXPECT_EQ(screen.CarbonValue.caption, "0.00");
    EXPECT_EQ(screen.CarbonLab.caption, "UK Carbon(kg)       ");
    EXPECT_EQ(screen.StartTimeValue.caption, "");

    screen.showFileControls();
    EXPECT_TRUE(screen.FileNameTxt.visible);
    EXPECT_TRUE(screen.FileNameLab.visible);
    EXPECT_TRUE(screen.SaveCmd.visible);
}

// The figures are cut, not rounded: 12.3456 kWh shows "12.34", not "12.35". The hour typed as "09"
// shows as "9", while the minutes are padded to "00".
TEST_F(ReportScreenTest, ShowsTheSimulationSoFar) {
    model.Weather.WeatherCity = "London";
    model.Weather.WeatherMonth = "July";
    model.Food.FoodProduct[1] = "Pie Filling";
    model.Settings.StartHour = Value::typed("09");
    model.Settings.StartMin = Value::typed("0");
    model.Settings.EndHour = Value::typed("17");
    model.Settings.EndMin = Value::typed("30");
    model.Run.kWhrs = 12.3456;
    model.Run.Carbon = 5.0617;
    screen.open();
    EXPECT_EQ(screen.CityValue.caption, "London");
    EXPECT_EQ(screen.MonthValue.caption, "July");
    EXPECT_EQ(screen.FoodValue.caption, "Pie Filling");
    EXPECT_EQ(screen.StartTimeValue.caption, "9:00");
    EXPECT_EQ(screen.EndTimeValue.caption, "17:30");
    EXPECT_EQ(screen.EnergyValue.caption, "12.34");
    EXPECT_EQ(screen.CarbonValue.caption, "5.06");
}

// 1000000 kg stays in kilograms. 2500000 kg is divided down to "2.50" and relabelled. Each case is
// opened twice so that a second opening cannot scale an already scaled figure.
TEST_F(ReportScreenTest, CarbonAboveAMillionKilogramsIsShownInMillions) {
    struct Case {
        double carbon;
        const char* caption;
        const char* value;
    };
    const Case cases[] = {
        {1000000, "UK Carbon(kg)       ", "1000000"},
        {2500000, "UK Carbon (kg x10^6)", "2.50"},
    };
    for (const Case& c : cases) {
        model.Run.Carbon = c.carbon;
        for (int opening = 0; opening < 2; ++opening) {
            screen.open();
            EXPECT_EQ(screen.CarbonLab.caption, c.caption);
            EXPECT_EQ(screen.CarbonValue.caption, c.value);
            screen.close();
        }
        // Ensures the million scaling lives only in the captions and never in the stored total.
        EXPECT_EQ(model.Run.Carbon.number(), c.carbon) << "opening only reads the total";
    }
}

// Unlike the screen, the saved file writes the time unpadded ("8:0", "8:5") and carbon in millions
// as a whole "2" rather than "2.50". kWh 1.239 is cut to "1.23". The empty second address line
// still gets its indented line. The two-line comment becomes two CRLF lines.
TEST_F(ReportScreenTest, TheReportHoldsEveryLineOfItsLayout) {
    model.Weather.WeatherCity = "London";
    model.Weather.WeatherMonth = "July";
    model.Food.FoodProduct[1] = "Pie Filling";
    model.Settings.StartHour = 8;
    model.Settings.StartMin = 0;
    model.Settings.EndHour = 8;
    model.Settings.EndMin = 5;
    model.Run.kWhrs = 1.239;
    model.Run.Carbon = 2500000;
    screen.open();
    screen.ClientNameTxt.text = "Cold Foods Ltd";
    screen.AddressLine1Txt.text = "1 Quay Street";
    screen.AddressLine2Txt.text = "";
    screen.AddressLine3Txt.text = "Harbour Town";
    screen.AddressLine4Txt.text = "Shire";
    screen.PostCodeTxt.text = "HT1 2AB";
    screen.ContactTxt.text = "A. Person";
    screen.PhoneTxt.text = "01234 567890";
    screen.EmailTxt.text = "a.person@example.com";
    screen.ProjectTxt.text = "Store 3 refit";
    screen.CommentsTxt.text = "First note\nSecond note";
    screen.showFileControls();
    screen.FileNameTxt.text = "refit";
    // A successful save returns true and relabels the button, which stays "SAVE" after a refused
    // save.
    ASSERT_TRUE(screen.save());
    EXPECT_EQ(screen.SaveCmd.caption, "REPORT SAVED");

    EXPECT_EQ(readFile("refit.doc"),
              "Client:       Cold Foods Ltd\r\n"
              "\r\n"
              "Address\r\n"
              "              1 Quay Street\r\n"
              "              \r\n"
              "              Harbour Town\r\n"
              "              Shire\r\n"
              "              HT1 2AB\r\n"
              "\r\n"
              "Contact:      A. Person\r\n"
              "Phone number: 01234 567890\r\n"
              "Email:        a.person@example.com\r\n"
              "\r\n"
              "\r\n"
              "Project name: Store 3 refit\r\n"
              "\r\n"
              "City location of plant:    London\r\n"
              "Simulated month:           July\r\n"
              "Food product               Pie Filling\r\n"
              "Start time                 8:0\r\n"
              "End time                   8:5\r\n"
              "Kilowatt hours             1.23\r\n"
              "UK Carbon (kg x10^6)          2\r\n"
              "\r\n"
              "Comments and notes\r\n"
              "\r\n"
              "First note\r\n"
              "Second note\r\n");
}

// Every heading and indent remains when all inputs are empty. Each time prints as a lone ":" and
// both totals print "0". The empty comment text still ends the file with one blank CRLF line.
TEST_F(ReportScreenTest, AReportWithEveryFieldEmptyKeepsItsFixedLines) {
    screen.open();
    screen.CommentsTxt.text.clear();
    screen.showFileControls();
    screen.FileNameTxt.text = "blank";
    ASSERT_TRUE(screen.save());
    EXPECT_EQ(readFile("blank.doc"),
              "Client:       \r\n"
              "\r\n"
              "Address\r\n"
              "              \r\n"
              "              \r\n"
              "              \r\n"
              "              \r\n"
              "              \r\n"
              "\r\n"
              "Contact:      \r\n"
              "Phone number: \r\n"
              "Email:        \r\n"
              "\r\n"
              "\r\n"
              "Project name: \r\n"
              "\r\n"
              "City location of plant:    \r\n"
              "Simulated month:           \r\n"
              "Food product               \r\n"
              "Start time                 :\r\n"
              "End time                   :\r\n"
              "Kilowatt hours             0\r\n"
              "UK Carbon(kg)                 0\r\n"
              "\r\n"
              "Comments and notes\r\n"
              "\r\n"
              "\r\n");
}

// rfind with position 0 succeeds only at the start of the text, so it tests that the file begins
// with the second client. The second check shows no trace of the first save survives. Saving here
// works without showFileControls having been called.
TEST_F(ReportScreenTest, SavingAgainOverwritesTheReport) {
    screen.open();
    screen.FileNameTxt.text = "again";
    screen.ClientNameTxt.text = "First client";
    ASSERT_TRUE(screen.save());
    screen.ClientNameTxt.text = "Second client";
    ASSERT_TRUE(screen.save());
    const std::string text = readFile("again.doc");
    EXPECT_EQ(text.rfind("Client:       Second client\r\n", 0), 0u);
    EXPECT_EQ(text.find("First client"), std::string::npos);
}

// Each name holds a parent reference or a folder separator of either kind. Each is refused with
// the same message before anything is written, and the button caption is left as it was.
TEST_F(ReportScreenTest, ANameThatReachesAnotherFolderIsRefused) {
    screen.open();
    for (const char* name : {"../report", "sub/report", "sub\\report"}) {
        screen.FileNameTxt.text = name;
        EXPECT_FALSE(screen.save());
        EXPECT_EQ(messages.last(),
                  "File name must be a plain name, without a folder or \"..\": Check data");
        EXPECT_EQ(screen.SaveCmd.caption, "SAVE");
    }
    EXPECT_FALSE(std::filesystem::exists("../report.doc"));
}

// Closing enables the run screen again and closes the report. Reopening starts with blank client
// details. Cancel behaves the same, and an empty working folder shows neither path wrote a file.
TEST_F(ReportScreenTest, CloseAndCancelReturnWithoutSavingAndForgetTheDetails) {
    screen.open();
    screen.ClientNameTxt.text = "Cold Foods Ltd";
    screen.close();
    EXPECT_TRUE(nav.isEnabled(ScreenId::Run));
    EXPECT_FALSE(nav.isOpen(ScreenId::Report));

    screen.open();
    EXPECT_EQ(screen.ClientNameTxt.text, "");
    screen.cancel();
    EXPECT_TRUE(nav.isEnabled(ScreenId::Run));
    EXPECT_TRUE(std::filesystem::is_empty("."));
}

}  // namespace
}  // namespace tarrow::screens

// The set-up file, output data file and report windows: each opens from the run-time window's
// File menu with the run-time window waiting, shows its screen's records, and one command goes
// round through the widgets, its message included.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "app/qt/core/form_window.h"
#include "app/qt/core/host.h"
#include "app/qt/windows.h"
#include "app/screens/recording_messages.h"
#include "app/screens/setup/setup_loader.h"
#include "tests/example_setups.h"
#include "tests/qt/file_dialog_answer.h"
#include "tests/qt/window_lookup.h"
#include "tests/screens/working_folder.h"

namespace tarrow::qt {
namespace {

using screens::ScreenId;
using test::button;
using test::menuItem;

// A session at the run-time window with the default example loaded.
class FileWindows : public test::InWorkingFolder {
protected:
    FileWindows() {
        host.dispatch([this] {
            host.screens().start().load();
            host.screens().start().startSession(host.screens().run());
            EXPECT_TRUE(loadSetupFile(host.context(), test::example("default.txt")));
            host.screens().run().statusTick();
        });
    }

    // The windows closed by the test go now, while their host is still there.
    ~FileWindows() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    FormWindow* runWindow() { return host.window(ScreenId::Run); }

    // Opens a window from the run-time window's File menu; the run-time window then waits.
    FormWindow* openFromFileMenu(const char* item, ScreenId screen) {
        QAction* action = menuItem(runWindow(), item);
        EXPECT_TRUE(action && action->isEnabled()) << item;
        if (action)
            action->trigger();
        FormWindow* opened = host.window(screen);
        EXPECT_TRUE(opened && opened->isVisible()) << item;
        EXPECT_FALSE(runWindow()->isEnabled());
        return opened;
    }

    void closeWith(FormWindow* window, const char* item, ScreenId screen) {
        menuItem(window, item)->trigger();
        EXPECT_EQ(host.window(screen), nullptr);
        EXPECT_TRUE(runWindow()->isEnabled());
    }

    template <class Widget>
    static Widget* named(QWidget* window, const char* name) {
        auto* widget = window->findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // Every line the set-up screen shows has its field in the window, showing its text, and
    // every field of the window stands for a line the screen shows.
    void expectEveryShownLineInItsField(QWidget* setup) {
        const screens::SetupScreen& screen = host.screens().setup();
        for (std::size_t line = 1; line < screen.Line.size(); ++line) {
            const auto* field = setup->findChild<QLineEdit*>(QStringLiteral("Line%1").arg(line));
            if (screen.Line[line].visible) {
                ASSERT_NE(field, nullptr) << "line " << line;
                EXPECT_EQ(field->text().toStdString(), screen.Line[line].text) << line;
            }
            if (field) {
                EXPECT_EQ(!field->isHidden(), screen.Line[line].visible) << line;
            }
        }
    }

    static void type(QWidget* field, const char* text) {
        field->setFocus();
        if (auto* line = qobject_cast<QLineEdit*>(field))
            line->selectAll();
        else
            qobject_cast<QPlainTextEdit*>(field)->selectAll();
        QTest::keyClicks(field, text);
    }

    screens::RecordingMessages messages{screens::Answer::Yes};
    Host host{messages, makeWindow};
};

// The set-up window shows every line's value, with the groups the settings leave out hidden
// and the lines that are shown only greyed; a value typed goes back into the records on
// "Close"; "SAVE DATA" writes the file and lists its title, and says so when the name is
// missing.
TEST_F(FileWindows, SetUpWindowShowsEditsAndSavesTheSetUp) {
    FormWindow* setup = openFromFileMenu("Load and save project model data", ScreenId::Setup);
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->windowTitle(), "Load and save model set-up data form");
    const screens::SetupScreen& screen = host.screens().setup();

    struct Case {
        int line;
        bool shown, editable;
    };
    const Case cases[] = {
        {152, true, true},    // the food product's title
        {115, true, false},   // the store width is shown only
        {76, false, false},   // no fan schedule under manual fan control
        {84, false, false},   // no compressor set-points under manual speed control
        {164, true, false},   // variable weather: the deviations ...
        {166, false, false},  // ... and not the fixed outdoor temperature
        {68, true, false},    // timed defrost: its heater ...
        {72, false, false},   // ... and not the temperature-difference settings
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        auto* field = named<QLineEdit>(setup, qPrintable(QStringLiteral("Line%1").arg(c.line)));
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->text().toStdString(), screen.Line[static_cast<std::size_t>(c.line)].text);
        EXPECT_EQ(!field->isHidden(), c.shown);
        EXPECT_EQ(field->isEnabled() && !field->isReadOnly(), c.editable);
    }
    EXPECT_EQ(named<QLineEdit>(setup, "Line152")->text(), "Pie Filling");
    expectEveryShownLineInItsField(setup);
    EXPECT_TRUE(named<QGroupBox>(setup, "SaveFrame")->isHidden());
    EXPECT_TRUE(named<QGroupBox>(setup, "LoadFrame")->isHidden());

    menuItem(setup, "Save model set-up data to file")->trigger();
    EXPECT_FALSE(named<QGroupBox>(setup, "SaveFrame")->isHidden());
    QPushButton* save = qobject_cast<QPushButton*>(button(setup, "SAVE DATA"));
    ASSERT_NE(save, nullptr) << "the save frame is shown";
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_EQ(messages.last(), "File name missing: Add file name");

    type(named<QLineEdit>(setup, "Line2"), "12");
    type(named<QLineEdit>(setup, "FileTitle"), "cold room");
    type(named<QPlainTextEdit>(setup, "Comments"), "Trial at 12 degC");
    const std::size_t before = messages.shown.size();
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_EQ(messages.shown.size(), before) << messages.joined();
    const std::string saved = readFile("cold room.txt");
    EXPECT_EQ(saved.substr(saved.find("\r\n") + 2, 4), "12\r\n") << "line 2 as typed";
    EXPECT_NE(saved.find("Trial at 12 degC"), std::string::npos);
    EXPECT_EQ(readFile("ModelSetUpRecord.txt"), "cold room\r\n");

    closeWith(setup, "Close", ScreenId::Setup);
    EXPECT_EQ(host.model().Design.EvapAirOnT.number(), 12);
}

// A set-up chosen from the list of saved titles loads into the records: the window takes the
// title into its caption, shows the comment's first line up to a comma, and shows the groups of
// the settings loaded (fixed weather, staged compressors, defrost on temperature difference).
TEST_F(FileWindows, SetUpWindowLoadsTheSetUpChosenFromItsList) {
    for (const char* example : {"default.txt", "fixed_r134a_staged.txt"})
        std::filesystem::copy_file(test::example(example), example);
    std::ofstream("ModelSetUpRecord.txt") << "default\r\nfixed_r134a_staged\r\n";
    FormWindow* setup = openFromFileMenu("Load and save project model data", ScreenId::Setup);
    ASSERT_NE(setup, nullptr);
    auto* titles = named<QComboBox>(setup, "OutputFilesCombo");
    EXPECT_FALSE(titles->isVisible());
    menuItem(setup, "Load model set-up data from file")->trigger();
    ASSERT_TRUE(titles->isVisible());
    EXPECT_EQ(titles->count(), 2);
    EXPECT_EQ(titles->placeholderText(), "Scroll and click here to select file");
    EXPECT_EQ(host.model().Design.DataSource.number(), 3);

    auto* load = button(setup, "LOAD DATA");
    QTest::mouseClick(load, Qt::LeftButton);
    EXPECT_EQ(setup->windowTitle(), "Load and save model set-up data form") << "nothing chosen";

    titles->setFocus();
    QTest::keyClick(titles, Qt::Key_Down);
    QTest::keyClick(titles, Qt::Key_Down);
    EXPECT_EQ(host.screens().setup().OutputFilesCombo.text, "fixed_r134a_staged");
    QTest::mouseClick(load, Qt::LeftButton);
    EXPECT_EQ(setup->windowTitle(), "Model input data: fixed_r134a_staged") << messages.joined();
    EXPECT_EQ(named<QLineEdit>(setup, "LoadedComment")->text(),
              "R134a plant with three staged compressors and defrost on the air temperature "
              "difference");
    for (int line : {166, 167, 86, 87, 88, 89, 72})
        EXPECT_FALSE(
            named<QLineEdit>(setup, qPrintable(QStringLiteral("Line%1").arg(line)))->isHidden())
            << line;
    expectEveryShownLineInItsField(setup);

    menuItem(setup, "Close")->trigger();
    EXPECT_EQ(host.model().Design.Controls.NumComps.number(), 3);
}

// The output data file window: the option chosen is the checked radio button; "SAVE" with a new
// name creates the file with its heading and says where the run will record; a name already listed
// asks before it is overwritten.
TEST_F(FileWindows, OutputDataWindowChoosesTheFileForTheRun) {
    FormWindow* output = openFromFileMenu("Save project output data", ScreenId::OutputData);
    ASSERT_NE(output, nullptr);
    EXPECT_EQ(output->windowTitle(), "Save output data form");
    EXPECT_FALSE(menuItem(output, "Close")->isEnabled()) << "until a file is open";
    auto* append = named<QRadioButton>(output, "Option0");
    auto* createNew = named<QRadioButton>(output, "Option2");
    EXPECT_TRUE(createNew->isChecked()) << "a new file is the choice to start with";
    EXPECT_FALSE(append->isChecked());
    EXPECT_EQ(append->text(), "Append data to an existing Excel file? Click here to append");
    QTest::mouseClick(append, Qt::LeftButton);
    EXPECT_TRUE(append->isChecked());
    EXPECT_FALSE(createNew->isChecked());
    QTest::mouseClick(createNew, Qt::LeftButton);
    EXPECT_TRUE(createNew->isChecked());

    type(named<QLineEdit>(output, "FileName"), "trial");
    QTest::mouseClick(button(output, "SAVE"), Qt::LeftButton);
    EXPECT_EQ(named<QLabel>(output, "SavedTo")->text(), "trial");
    EXPECT_FALSE(named<QRadioButton>(output, "Option0")->isHidden());
    EXPECT_EQ(readFile("trial.xls").substr(0, 14), "time,TcSat,OAT");
    EXPECT_EQ(host.model().Run.SaveOn.number(), 1);
    closeWith(output, "Close", ScreenId::OutputData);

    // Again: the name is picked from the record of files created, and is found there.
    output = openFromFileMenu("Save project output data", ScreenId::OutputData);
    menuItem(output, "View output data file record")->trigger();
    auto* recorded = named<QComboBox>(output, "OutputFilesCombo");
    ASSERT_TRUE(recorded->isVisible());
    ASSERT_EQ(recorded->count(), 1);
    recorded->setFocus();
    QTest::keyClick(recorded, Qt::Key_Down);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return named<QLineEdit>(output, "FileName")->text() == "trial"; }, 2000));
    messages.answers = {screens::Answer::No};
    QTest::mouseClick(button(output, "SAVE"), Qt::LeftButton);
    ASSERT_GE(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[messages.shown.size() - 2],
              "File already exists:  Click Yes to overwrite existing file: Click No to rename "
              "file or Cancel");
    EXPECT_EQ(messages.last(), "Enter a new file name and click SAVE");
    closeWith(output, "Cancel Save", ScreenId::OutputData);
    EXPECT_EQ(messages.last(), "Data will not be saved");
    EXPECT_EQ(host.model().Run.SaveOn.number(), 0);
}

// The report window shows the facts of the session so far; "Save data to file" shows the file
// name, "SAVE" writes the report as typed, and a name the program keeps for itself is refused.
TEST_F(FileWindows, ReportWindowSavesTheReport) {
    FormWindow* report = openFromFileMenu("Save project report", ScreenId::Report);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->windowTitle(), "Save report form");
    const auto shown = [report](const char* caption) {
        auto* value = qobject_cast<QLabel*>(test::besideCaption(report, caption));
        return value ? value->text() : QString("(none)");
    };
    EXPECT_EQ(shown("City location of plant"), "London");
    EXPECT_EQ(shown("Food product"), "Pie Filling");
    EXPECT_EQ(shown("Start time"), "8:00");
    EXPECT_EQ(shown("Kilowatt hours"), "0");
    EXPECT_EQ(shown("UK Carbon(kg)       "), "0.00");

    auto* fileName = named<QLineEdit>(report, "FileNameTxt");
    EXPECT_TRUE(fileName->isHidden());
    menuItem(report, "Save data to file")->trigger();
    EXPECT_FALSE(fileName->isHidden());
    // The hints are placeholders: the boxes are empty, and what is typed is all they hold.
    auto* notes = named<QPlainTextEdit>(report, "CommentsTxt");
    EXPECT_EQ(fileName->text(), "");
    EXPECT_EQ(fileName->placeholderText(), "Enter file name here");
    EXPECT_EQ(notes->toPlainText(), "");
    EXPECT_EQ(notes->placeholderText(), "Type your comments and notes here....");
    fileName->setFocus();
    QTest::keyClicks(fileName, "OutputFiles");
    EXPECT_EQ(host.screens().report().FileNameTxt.text, "OutputFiles");
    QTest::mouseClick(button(report, "SAVE"), Qt::LeftButton);
    EXPECT_NE(messages.last().find("Check data"), std::string::npos) << messages.joined();
    EXPECT_FALSE(std::filesystem::exists("OutputFiles.doc"));

    type(named<QLineEdit>(report, "ClientNameTxt"), "Northern Cold Stores");
    type(notes, "First line");
    QTest::keyClick(notes, Qt::Key_Return);
    QTest::keyClicks(notes, "Second line");
    type(fileName, "client");
    QTest::mouseClick(button(report, "SAVE"), Qt::LeftButton);
    ASSERT_NE(button(report, "REPORT SAVED"), nullptr);
    const std::string text = readFile("client.doc");
    EXPECT_EQ(text.substr(0, 36), "Client:       Northern Cold Stores\r\n");
    EXPECT_NE(text.find("First line\r\nSecond line\r\n"), std::string::npos) << text;
    closeWith(report, "Close", ScreenId::Report);
}

// "Export report as PDF..." offers the project's name, adds the ending to a name typed without
// one, writes the PDF there and says where.
TEST_F(FileWindows, ReportWindowExportsThePdf) {
    FormWindow* report = openFromFileMenu("Save project report", ScreenId::Report);
    ASSERT_NE(report, nullptr);
    type(named<QLineEdit>(report, "ProjectTxt"), "Store 3");
    EXPECT_EQ(host.screens().report().suggestedPdfName(), "Store 3.pdf");
    test::answerFileDialog(QStringLiteral("store"), QStringLiteral("PDF document (*.pdf)"));
    menuItem(report, "Export report as PDF...")->trigger();
    const std::string path = (std::filesystem::current_path() / "store.pdf").string();
    EXPECT_EQ(messages.last(), "Report saved as " + path) << messages.joined();
    EXPECT_EQ(readFile("store.pdf").rfind("%PDF", 0), 0u);
    EXPECT_TRUE(messages.failures.empty());
    closeWith(report, "Close", ScreenId::Report);
}

}  // namespace
}  // namespace tarrow::qt

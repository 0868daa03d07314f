/*
 * Checks the Binder that ties screen control records to Qt widgets: a refresh copies each record's
 * properties into its widget, and user input either writes straight back to a record or runs a
 * command through the dispatcher passed at construction. The fixture binds one control of each
 * kind, and its dispatcher counts each dispatch, runs the command, then refreshes, as the host
 * does. Tests either change a record, refresh and inspect the widget, or drive a widget with QTest
 * and check the records and counters.
 */
#include "app/qt/core/binder.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/qt/core/colours.h"
#include "app/qt/core/symbols.h"

namespace tarrow::qt {
namespace {

using screens::Colour;

// One control of each kind bound to its widget; the dispatcher counts the commands and then
// refreshes, as the host does.
class BinderTest : public testing::Test {
protected:
    // The constructor body runs after every member below has been built, so all records and
    // widgets exist when bound; the closing refresh brings the widgets in line with the default
    // records.
    BinderTest() {
        binder.textBox(&edit, textBox);
        binder.output(&result, resultControl);
        // The option takes its displayed name from labelControl, as the choice test below relies
        // on.
        binder.choice(
            &option, optionControl, [this] { ++clicks; }, &labelControl);
        binder.textArea(&area, areaControl);
        binder.label(&label, labelControl);
        // With markGlyph, a caption of P is shown as the kTick glyph rather than as the letter.
        binder.button(
            &button, buttonControl, [this] { ++clicks; }, markGlyph);
        binder.menuItem(&action, menuItem, [this] { ++clicks; });
        binder.frame(&group, frame);
        // The list command receives the chosen entry's text.
        binder.listBox(&combo, list, [this](const std::string& entry) { chosen = entry; });
        binder.timer(&timer, timerControl, [this] { ++clicks; });
        binder.refresh();
    }

    int clicks = 0;
    int dispatches = 0;
    std::string chosen;
    // clicks counts commands that ran, dispatches counts trips through the dispatcher; both run
    // the command once per user action.
    Binder binder{[this](const Binder::Command& command) {
        ++dispatches;
        command();
        binder.refresh();
    }};

    screens::TextBox textBox;
    screens::TextBox resultControl;
    screens::Button optionControl;
    screens::TextBox areaControl;
    screens::Label labelControl;
    screens::Button buttonControl;
    screens::MenuItem menuItem;
    screens::Frame frame;
    screens::ListBox list;
    // The 100 ms interval is what the timer case expects once the timer is enabled.
    screens::Timer timerControl{.intervalMs = 100};
    QLineEdit edit;
    QLineEdit result;
    QRadioButton option;
    QPlainTextEdit area;
    QLabel label;
    QPushButton button;
    // A parentless action, triggered directly by the input test.
    QAction action{nullptr};
    QGroupBox group;
    QComboBox combo;
    QTimer timer;
};

// Each property of each kind: changed in the record, shown by the widget after a refresh.
TEST_F(BinderTest, ARefreshShowsEveryPropertyOfEveryKind) {
    const QColor red = toQColor(Colour::Red);
    struct Case {
        const char* what;
        std::function<void()> change;
        std::function<bool()> shown;
    };
    // Changes accumulate: each case runs after the earlier ones, so a later case sees, for
    // example, the text box already disabled and hidden.
    const Case cases[] = {
        {"text box text", [&] { textBox.text = "12.5"; }, [&] { return edit.text() == "12.5"; }},
        {"text box enabled", [&] { textBox.enabled = false; }, [&] { return !edit.isEnabled(); }},
        {"text box visible", [&] { textBox.visible = false; }, [&] { return edit.isHidden(); }},
        {"text box tooltip", [&] { textBox.tooltip = "Range"; },
         [&] { return edit.toolTip() == "Range"; }},
        {"text box colour", [&] { textBox.back = Colour::Red; },
         [&] { return edit.palette().color(QPalette::Base) == red; }},
        {"text area text", [&] { areaControl.text = "Line 1\nLine 2"; },
         [&] { return area.toPlainText() == "Line 1\nLine 2"; }},
        {"text area enabled", [&] { areaControl.enabled = false; },
         [&] { return !area.isEnabled(); }},
        {"text area visible", [&] { areaControl.visible = false; },
         [&] { return area.isHidden(); }},
        {"text area tooltip", [&] { areaControl.tooltip = "Notes"; },
         [&] { return area.toolTip() == "Notes"; }},
        {"label caption", [&] { labelControl.caption = "-18.2"; },
         [&] { return label.text() == "-18.2"; }},
        {"label enabled", [&] { labelControl.enabled = false; },
         [&] { return !label.isEnabled(); }},
        {"label visible", [&] { labelControl.visible = false; }, [&] { return label.isHidden(); }},
        {"label tooltip", [&] { labelControl.tooltip = "tip"; },
         [&] { return label.toolTip() == "tip"; }},
        {"label text colour", [&] { labelControl.fore = Colour::Red; },
         [&] { return label.palette().color(QPalette::WindowText) == red; }},
        {"label background", [&] { labelControl.back = Colour::Red; },
         [&] {
             // A label's background colour only shows when the label fills its background, so both
             // must be set.
             return label.palette().color(QPalette::Window) == red && label.autoFillBackground();
         }},
        {"button mark as glyph", [&] { buttonControl.caption = "P"; },
         [&] { return button.text() == QString(QChar(kTick)); }},
        {"button enabled", [&] { buttonControl.enabled = false; },
         [&] { return !button.isEnabled(); }},
        {"button visible", [&] { buttonControl.visible = false; },
         [&] { return button.isHidden(); }},
        {"button tooltip", [&] { buttonControl.tooltip = "click"; },
         [&] { return button.toolTip() == "click"; }},
        {"button colour", [&] { buttonControl.back = Colour::Red; },
         [&] { return button.palette().color(QPalette::Button) == red; }},
        {"menu caption", [&] { menuItem.caption = "Continue"; },
         [&] { return action.text() == "Continue"; }},
        {"menu enabled", [&] { menuItem.enabled = false; }, [&] { return !action.isEnabled(); }},
        {"menu visible", [&] { menuItem.visible = false; }, [&] { return !action.isVisible(); }},
        {"menu checked", [&] { menuItem.checked = true; }, [&] { return action.isChecked(); }},
        {"frame caption", [&] { frame.caption = "Termination options"; },
         [&] { return group.title() == "Termination options"; }},
        {"frame visible", [&] { frame.visible = false; }, [&] { return group.isHidden(); }},
        {"list entries and choice",
         [&] {
             // The comma operator sets both the entries and the current choice in one expression.
             list.items = {"London", "Leeds"}, list.text = "Leeds";
         },
         [&] { return combo.count() == 2 && combo.currentText() == "Leeds"; }},
        {"list enabled", [&] { list.enabled = false; }, [&] { return !combo.isEnabled(); }},
        {"timer runs", [&] { timerControl.enabled = true; },
         [&] { return timer.isActive() && timer.interval() == 100; }},
    };
    // One refresh per case, so each widget property is checked right after its own record change.
    for (const Case& c : cases) {
        c.change();
        binder.refresh();
        EXPECT_TRUE(c.shown()) << c.what;
    }

    // Back to the defaults: the widgets follow, colours return to the style's.
    textBox = {};
    // Resetting to default records must also undo colours and the fill set by the cases above.
    labelControl = {};
    buttonControl = {};
    timerControl.enabled = false;
    binder.refresh();
    EXPECT_TRUE(edit.isEnabled() && !edit.isHidden() && edit.text().isEmpty());
    // A default colour is the application palette's colour for that widget, so the binder restores
    // the style's colour instead of leaving red.
    EXPECT_EQ(edit.palette().color(QPalette::Base),
              QApplication::palette(&edit).color(QPalette::Base));
    // A result box is read only: the window's ground, and Tab passes it by.
    EXPECT_EQ(result.palette().color(QPalette::Base),
              QApplication::palette(&result).color(QPalette::Window));
    // A result box is read only and takes focus only by click, so Tab skips it.
    EXPECT_TRUE(result.isReadOnly());
    EXPECT_EQ(result.focusPolicy(), Qt::ClickFocus);
    EXPECT_FALSE(label.autoFillBackground());
    EXPECT_FALSE(timer.isActive());
}

// Typing writes the record at once; a click, a menu choice, a list choice and a timer tick
// each run their command once through the dispatcher.
TEST_F(BinderTest, InputReachesTheRecordsAndEachCommandRunsOnce) {
    // Typing updates the record at once, with no refresh and no dispatch.
    edit.setFocus();
    QTest::keyClicks(&edit, "-5.5");
    EXPECT_EQ(textBox.text, "-5.5");
    area.setFocus();
    QTest::keyClicks(&area, "cold");
    EXPECT_EQ(areaControl.text, "cold");
    // A refresh after typing leaves the typed text in place, since record and widget already
    // agree.
    binder.refresh();
    EXPECT_EQ(edit.text(), "-5.5");

    button.click();
    EXPECT_EQ(clicks, 1);
    action.trigger();
    EXPECT_EQ(clicks, 2);
    // A 1 ms interval makes a tick arrive quickly; qWaitFor runs the event loop for up to 2000 ms
    // until the third command has run.
    timerControl = {.intervalMs = 1, .enabled = true};
    binder.refresh();
    EXPECT_TRUE(QTest::qWaitFor([this] { return clicks == 3; }, 2000));
    // Stopping the timer keeps further ticks from adding to clicks and dispatches.
    timerControl.enabled = false;
    binder.refresh();
    list.items = {"London", "Leeds"};
    binder.refresh();
    // Emitting textActivated stands for a user's choice; setting entries through a refresh does
    // not run the list command.
    emit combo.textActivated("Leeds");
    EXPECT_EQ(chosen, "Leeds");
    // Four dispatches: the button, the menu item, one timer tick and the list choice; typing and
    // refreshes add none.
    EXPECT_EQ(dispatches, 4);

    // A menu item with no command stays disabled whatever its record says.
    QAction orphan{nullptr};
    screens::MenuItem orphanItem;
    // An empty command makes the item disabled even though its record is enabled by default.
    binder.menuItem(&orphan, orphanItem, {});
    binder.refresh();
    EXPECT_FALSE(orphan.isEnabled());
}

// An option of a one-of choice is checked while the screen ticks it, shows its name, and a
// click runs its command without checking it on its own.
TEST_F(BinderTest, AChoiceFollowsTheTickOfItsRecord) {
    // The option shows the caption of the label record bound to it.
    labelControl.caption = "Cylinder";
    binder.refresh();
    EXPECT_EQ(option.text(), "Cylinder");
    EXPECT_FALSE(option.isChecked());
    // A caption of P ticks the option on the next refresh.
    optionControl.caption = "P";
    binder.refresh();
    EXPECT_TRUE(option.isChecked());
    optionControl.caption.clear();
    // The click runs the command through the dispatcher, whose refresh then sets the check back
    // from the cleared caption.
    option.click();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(option.isChecked()) << "the record, not the click, says what is chosen";
}

}  // namespace
}  // namespace tarrow::qt

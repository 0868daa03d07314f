// The plant design window and its catalogue windows: each opens through its menu and shows its
// screen's records; catalogue data reach the design window; a plant typed into the design
// window field by field runs in the run-time window.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "app/qt/core/colours.h"
#include "app/qt/core/form_window.h"
#include "app/qt/core/host.h"
#include "app/qt/core/symbols.h"
#include "app/qt/run/run_loop.h"
#include "app/qt/run/run_window.h"
#include "app/qt/windows.h"
#include "app/screens/recording_messages.h"
#include "model/properties/refrigerant_id.h"
#include "tests/qt/window_lookup.h"
#include "tests/scratch_folder.h"

namespace tarrow::qt {
namespace {

using test::action;

using screens::ScreenId;

// A session at the run-time window with the weather, the cold store and the food set, so that
// the plant design is the next thing to do.
class DesignWindows : public testing::Test {
protected:
    DesignWindows() {
        host.dispatch([this] {
            screens::ScreenSet& s = host.screens();
            s.start().load();
            s.start().startSession(s.run());
            s.fixedWeather().open();
            s.fixedWeather().setData();
            s.fixedWeather().close();
            s.coldStore().open();
            s.coldStore().setData();
            s.coldStore().close();
            s.food().open();
            s.food().setData();
            s.food().close();
            s.run().statusTick();
        });
    }

    screens::DesignScreen& design() { return host.screens().design(); }
    FormWindow* window(ScreenId screen) { return host.window(screen); }

    // The group box with this title.
    static QGroupBox* groupOf(QWidget* window, const QString& title) {
        for (QGroupBox* box : window->findChildren<QGroupBox*>())
            if (box->title() == title)
                return box;
        ADD_FAILURE() << "no group " << title.toStdString();
        return nullptr;
    }

    // The text boxes of a group, in the order they were laid out.
    static std::vector<QLineEdit*> fieldsOf(QWidget* window, const QString& title) {
        std::vector<QLineEdit*> fields;
        if (QGroupBox* box = groupOf(window, title))
            for (QLineEdit* field : box->findChildren<QLineEdit*>())
                fields.push_back(field);
        return fields;
    }

    // The result shown beside a caption (the first label of that caption with a buddy).
    static QString resultBeside(QWidget* window, const QString& caption) {
        for (QLabel* label : window->findChildren<QLabel*>())
            if (label->text() == caption && label->buddy())
                if (auto* result = qobject_cast<QLabel*>(label->buddy()))
                    return result->text();
        ADD_FAILURE() << "no result beside " << caption.toStdString();
        return {};
    }

    // Types `text` into a field as a user does: everything selected, then the keys.
    static void type(QLineEdit* field, const QString& text) {
        field->selectAll();
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Backspace);
        else
            QTest::keyClicks(field, text);
    }

    // The design window, opened through the run-time window's menu.
    FormWindow* openDesign() {
        FormWindow* run = window(ScreenId::Run);
        action(run, "Refrigerator data")->trigger();
        return window(ScreenId::Design);
    }

    // The design window with the Default plant and its control options, left to the user:
    // "User defined" keeps what the fields show.
    FormWindow* openUserDefined() {
        FormWindow* d = openDesign();
        if (d) {
            action(d, "Default")->trigger();
            action(d, "User defined")->trigger();
        }
        return d;
    }

    test::ScratchFolder folder;
    screens::RecordingMessages messages{screens::Answer::Yes};
    Host host{messages, makeWindow};
};

TEST_F(DesignWindows, TheDesignWindowOpensFromTheRunWindowAndShowsItsScreen) {
    FormWindow* run = window(ScreenId::Run);
    ASSERT_TRUE(action(run, "Refrigerator data")->isEnabled());
    FormWindow* d = openDesign();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->windowTitle(), "Refrigerator design form");
    EXPECT_FALSE(run->isEnabled());

    // No data source yet: nothing to set, no catalogue, every field empty.
    EXPECT_FALSE(action(d, "Set data")->isEnabled());
    EXPECT_FALSE(action(d, "Catalogue")->isEnabled());
    EXPECT_EQ(action(d, "Help")->isEnabled(), hasWindow(ScreenId::Help));
    const std::vector<QLineEdit*> evaporator = fieldsOf(d, "Evaporator data");
    ASSERT_EQ(evaporator.size(), design().EvapDatTxt.size());
    EXPECT_EQ(evaporator[1]->text(), "");

    action(d, "Default")->trigger();
    EXPECT_EQ(test::shownCaption(action(d, "Default set")->text()), "Default set");
    EXPECT_EQ(evaporator[0]->text(), "10");
    EXPECT_EQ(evaporator[15]->text().toStdString(), design().EvapDatTxt[15].text);
    EXPECT_EQ(evaporator[0]->toolTip(), "Must be positive");
    EXPECT_TRUE(action(d, "Set data")->isEnabled());

    // An air-on temperature below the saturation temperature is refused with the screen's
    // message, and the results stay blank.
    action(d, "User defined")->trigger();
    type(evaporator[1], "-10");
    EXPECT_EQ(design().EvapDatTxt[1].text, "-10");
    action(d, "Set data")->trigger();
    EXPECT_EQ(messages.last(),
              "Evaporator air-on temperature less than refrigerant saturation temperature: "
              "Check data");
    EXPECT_EQ(resultBeside(d, "Motor power (kW)"), "");

    type(evaporator[1], "10");
    action(d, "Set data")->trigger();
    EXPECT_EQ(resultBeside(d, "Motor power (kW)").toStdString(), design().OutPutLab[0].caption);
    EXPECT_FALSE(resultBeside(d, "System  COP").isEmpty());

    action(d, "Close")->trigger();
    EXPECT_EQ(window(ScreenId::Design), nullptr);
    EXPECT_TRUE(run->isEnabled());
}

// A closed design window waits hidden for its deletion; its timers stop as it closes, since a
// tick would reach the screen made afresh for the next opening (the housekeeping tick would put
// the compressor count of a blank screen into the plant).
// The refrigerant menu offers every refrigerant the program has data for, each by its name, and
// a choice shows in the menu title and reaches the design.
TEST_F(DesignWindows, TheRefrigerantMenuOffersEveryRefrigerant) {
    FormWindow* d = openUserDefined();
    ASSERT_NE(d, nullptr);
    for (int n = 1; n <= kRefrigerantCount; ++n) {
        const auto id = static_cast<RefrigerantId>(n);
        const std::string_view caption = refrigerantMenuCaption(id);
        QAction* item =
            action(d, QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->isVisible() && item->isEnabled()) << refrigerantName(id);
    }
    action(d, "R290")->trigger();
    EXPECT_EQ(host.model().Design.RefrigerantId.number(), static_cast<int>(RefrigerantId::R290));
    EXPECT_NE(test::menuItem(d, "Refrigerant = Propane"), nullptr);
}

TEST_F(DesignWindows, AClosedWindowsTimersLeaveTheFreshScreenAlone) {
    FormWindow* d = openUserDefined();
    ASSERT_NE(d, nullptr);
    QTimer* housekeeping = nullptr;
    for (QTimer* timer : d->findChildren<QTimer*>())
        if (timer->interval() == design().HousekeepingTimer.intervalMs)
            housekeeping = timer;
    ASSERT_NE(housekeeping, nullptr);
    ASSERT_TRUE(housekeeping->isActive());
    QMetaObject::invokeMethod(housekeeping, "timeout");
    EXPECT_GT(design().HousekeepingTicks, 0) << "ticks while the window shows";

    action(d, "Close")->trigger();
    ASSERT_EQ(window(ScreenId::Design), nullptr);
    for (QTimer* timer : d->findChildren<QTimer*>())  // the window is deleted only later
        EXPECT_FALSE(timer->isActive());
    QTest::qWait(3 * design().HousekeepingTimer.intervalMs);
    EXPECT_EQ(design().HousekeepingTicks, 0);
    EXPECT_EQ(host.model().Design.Controls.NumComps.number(), 1);
}

// The option buttons show the screen's captions a line a phrase, and a click changes what the
// group shows.
TEST_F(DesignWindows, OptionButtonsFollowTheirScreen) {
    FormWindow* d = openUserDefined();
    ASSERT_NE(d, nullptr);
    const auto button = [d](const QString& text) -> QPushButton* {
        for (QPushButton* candidate : d->findChildren<QPushButton*>())
            if (candidate->text() == text)
                return candidate;
        ADD_FAILURE() << "no button " << text.toStdString();
        return nullptr;
    };
    button("Thermostat ON\nclick to turn OFF")->click();
    EXPECT_EQ(design().ThermoOnOffCmd.caption, "Thermostat OFF click to turn ON");
    EXPECT_NE(button("Thermostat OFF click to turn ON"), nullptr);

    // Staged compressors show the stage set-points, as many as compressors above one.
    const std::vector<QLineEdit*> control = fieldsOf(d, "Compressor control");
    ASSERT_EQ(control.size(), 8u);
    EXPECT_TRUE(control.back()->isHidden());
    button("Staged")->click();
    EXPECT_FALSE(control.back()->isHidden());
    for (QPushButton* arrow : d->findChildren<QPushButton*>())
        if (arrow->text() == QString(QChar(kArrowDown)) &&
            arrow->toolTip() == "Max number = 6, Min number = 2")
            arrow->click();
    EXPECT_EQ(design().NumCompsValueLabel.caption, "5");
    EXPECT_TRUE(control.back()->isHidden()) << "five compressors: no sixth set-point";

    // The receiver answer is a button here.
    button("YES")->click();
    EXPECT_EQ(design().ReceiverAnswerLabel.caption, "NO");
}

// Each catalogue window opens from the design window's "Catalogue" menu, refuses a rating with
// data missing, calculates the default rating and goes back to the design window.
TEST_F(DesignWindows, EachCatalogueWindowOpensCalculatesAndCloses) {
    FormWindow* d = openUserDefined();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(action(d, "Catalogue")->isEnabled());
    struct Case {
        const char* item;
        ScreenId screen;
        const char* title;
        const char* result;   // a result's caption
        const char* missing;  // the message of "Set data" with no data
    };
    const Case cases[] = {
        {"Compressor", ScreenId::CompressorCatalogue, "Compressor catalogue data form",
         "Compressor displacement (cc)", "Insufficient data: CHECK DATA"},
        {"Condenser", ScreenId::CondenserCatalogue, "Condenser catalogue data form",
         "Heat exchange effectiveness (-)", "Insufficient data: CHECK DATA"},
        {"Evaporator", ScreenId::EvaporatorCatalogue, "Evaporator catalogue data form",
         "Degrees of superheat at evaporator discharge (K)", "Insufficient data: Check data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        action(d, c.item)->trigger();
        FormWindow* catalogue = window(c.screen);
        ASSERT_NE(catalogue, nullptr);
        EXPECT_TRUE(catalogue->isVisible());
        EXPECT_EQ(catalogue->windowTitle(), c.title);
        EXPECT_FALSE(d->isEnabled());
        EXPECT_EQ(action(catalogue, "Help")->isEnabled(), hasWindow(ScreenId::Help));

        action(catalogue, "Set data")->trigger();
        EXPECT_EQ(messages.last(), c.missing);
        EXPECT_EQ(resultBeside(catalogue, c.result), "");

        action(catalogue, "Default data")->trigger();
        for (QLineEdit* field : catalogue->findChildren<QLineEdit*>())
            EXPECT_TRUE(field->isHidden() || !field->text().isEmpty());
        action(catalogue, "Set data")->trigger();
        EXPECT_NE(resultBeside(catalogue, c.result), "");

        action(catalogue, "Close")->trigger();
        EXPECT_EQ(window(c.screen), nullptr);
        EXPECT_TRUE(d->isEnabled());
    }
}

// The compressor's catalogue rating, set in its window, calibrates the design: the design
// window shows the calibrated efficiency and swept volume, and the duty becomes a result.
TEST_F(DesignWindows, ACompressorRatingReachesTheDesignWindow) {
    FormWindow* d = openUserDefined();
    ASSERT_NE(d, nullptr);
    action(d, "Compressor")->trigger();
    FormWindow* catalogue = window(ScreenId::CompressorCatalogue);
    ASSERT_NE(catalogue, nullptr);

    action(catalogue, "Default data")->trigger();
    const std::vector<QLineEdit*> rating =
        fieldsOf(catalogue, "Rating point from catalogue or manufacturer");
    ASSERT_EQ(rating.size(), 9u);
    type(rating[0], "9.5");  // the cooling capacity
    EXPECT_EQ(design().compressorCatalogue()->InputTxt[0].text, "9.5");
    action(catalogue, "Set data")->trigger();
    const QString polytropic = resultBeside(catalogue, "Polytropic efficiency (%)");
    const QString displacement = resultBeside(catalogue, "Compressor displacement (cc)");
    ASSERT_FALSE(polytropic.isEmpty());
    action(catalogue, "Close")->trigger();
    ASSERT_EQ(window(ScreenId::CompressorCatalogue), nullptr);

    const std::vector<QLineEdit*> compressor = fieldsOf(d, "Compressor data");
    ASSERT_EQ(compressor.size(), design().CompDatTxt.size());
    EXPECT_TRUE(QTest::qWaitFor([&] { return compressor[3]->text() == polytropic; }, 2000))
        << compressor[3]->text().toStdString() << " != " << polytropic.toStdString();
    EXPECT_EQ(resultBeside(d, "Swept vol (cc)"), displacement);
    EXPECT_EQ(test::shownCaption(action(d, "Compressor cat-data set")->text()),
              "Compressor cat-data set");
    QLineEdit* duty = fieldsOf(d, "Evaporator data")[0];
    EXPECT_EQ(duty->text(), "");
    EXPECT_EQ(duty->palette().color(QPalette::Base), toQColor(screens::CatalogueResultColour));
}

// A plant entered field by field in the design window, its design point set, and ten minutes
// of it run in the run-time window at the fastest pace.
TEST_F(DesignWindows, APlantTypedIntoTheWindowRunsTenMinutes) {
    FormWindow* d = openUserDefined();
    ASSERT_NE(d, nullptr);

    struct Group {
        const char* title;
        std::vector<const char*> values;
    };
    const Group plant[] = {
        {"Evaporator data",
         {"10", "10", "50",  "-5",   "0.7", "5",     "1",     "0.15", "2",  "60",
          "70", "30", "100", "1.25", "50",  "0.522", "0.174", "157",  "45", "10"}},
        {"Compressor data", {"1445", "100", "4", "85", "95", "95", "1.6", "90"}},
        {"Dry-air cooled condenser",
         {"25", "3", "40", "0.7", "5", "0.12", "1", "60", "70", "30", "1.25", "50", "50", "30"}},
        {"Line data", {"3", "28.58", "4", "5", "3", "15.88", "4", "5", "1", "22.23", "4", "5"}},
        {"Line components and cut-outs", {"0.7", "67", "-40"}},
        {"Timer and thermostatic set-up", {"-6", "-14", "10", "6", "10"}},
    };
    for (const Group& group : plant) {
        SCOPED_TRACE(group.title);
        const std::vector<QLineEdit*> fields = fieldsOf(d, group.title);
        ASSERT_EQ(fields.size(), group.values.size());
        for (QLineEdit* field : fields)
            type(field, "");
        for (std::size_t i = 0; i < fields.size(); ++i)
            type(fields[i], group.values[i]);
    }
    EXPECT_EQ(design().CondDatTxt[2].text, "40");
    EXPECT_EQ(design().LineDatTxt[9].text, "22.23");
    EXPECT_EQ(design().CompDelayTxt.text, "6");

    const std::size_t before = messages.shown.size();
    action(d, "Set data")->trigger();
    ASSERT_EQ(messages.shown.size(), before) << messages.last();
    EXPECT_EQ(host.model().Design.DesignDone.number(), 1);
    EXPECT_FALSE(resultBeside(d, "Total power (kW)").isEmpty());
    action(d, "Close")->trigger();
    ASSERT_EQ(window(ScreenId::Design), nullptr);
    const DesignData& plantSet = host.model().Design;
    EXPECT_EQ(plantSet.CompSpeedRpm.number(), 1445);
    EXPECT_DOUBLE_EQ(plantSet.CompPolyEff.number(), 0.85);
    EXPECT_EQ(plantSet.HotGasLine.Len.number(), 1);
    EXPECT_EQ(plantSet.Controls.ThermoUpper.number(), -6);

    auto* run = dynamic_cast<RunWindow*>(window(ScreenId::Run));
    ASSERT_NE(run, nullptr);
    screens::RunScreen& r = host.screens().run();
    host.dispatch([&r] {
        // From 08:00 to 08:10, the store at -10 degC and 80 %, 500 kg loaded at 10:00.
        const std::pair<screens::TextBox*, const char*> inputs[] = {
            {&r.StartHourTxt, "8"},     {&r.StartMinTxt, "0"},  {&r.EndDayTxt, "0"},
            {&r.EndHourTxt, "8"},       {&r.EndMinTxt, "10"},   {&r.TstoreStartTxt, "-10"},
            {&r.RHstoreStartTxt, "80"}, {&r.LoadDayTxt, "0"},   {&r.LoadHourTxt, "10"},
            {&r.LoadMinuteTxt, "0"},    {&r.LoadTimeTxt, "30"}, {&r.DoorOpenTimeTxt, "10"},
            {&r.LoadMassTxt, "500"}};
        for (auto [field, text] : inputs)
            field->text = text;
        r.statusTick();
    });
    ASSERT_TRUE(action(run, "Run")->isEnabled()) << messages.joined();
    run->runLoop().setPace(kPaces.size() - 1);
    action(run, "Run")->trigger();
    ASSERT_TRUE(r.LoopTimer.enabled) << messages.last();
    ASSERT_TRUE(QTest::qWaitFor([&r] { return !r.LoopTimer.enabled; }, 30000));
    EXPECT_EQ(r.ThermostatStatus.caption, "Run-time terminated on 'End-time'");
    EXPECT_EQ(host.model().Run.ElapsedSec.number(), 601);
    EXPECT_EQ(messages.shown.size(), before) << messages.last();
}

}  // namespace
}  // namespace tarrow::qt

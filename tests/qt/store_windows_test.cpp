// The variable weather, cold store and food windows: each opens through the run-time window's
// menu, shows its screen's records, and a command goes round: typed input, the command, the
// window updated, the message the screen shows.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "app/qt/cold_store/store_picture.h"
#include "app/qt/core/form_window.h"
#include "app/qt/core/host.h"
#include "app/qt/core/symbols.h"
#include "app/qt/weather/variable_weather_window.h"
#include "app/qt/weather/weather_graph_widget.h"
#include "app/qt/windows.h"
#include "app/screens/recording_messages.h"
#include "app/screens/setup/setup_loader.h"
#include "tests/example_setups.h"
#include "tests/qt/window_lookup.h"
#include "tests/scratch_folder.h"

namespace tarrow::qt {
namespace {

using test::action;

using screens::ScreenId;

class StoreWindows : public testing::Test {
protected:
    StoreWindows() {
        host.dispatch([this] { host.screens().start().load(); });
        host.dispatch([this] { host.screens().start().startSession(host.screens().run()); });
        run = host.window(ScreenId::Run);
    }

    // The default set-up loaded, so that the cold store and food menus are open to the user.
    void loadDefaultSetup() {
        host.dispatch([this] {
            loadSetupFile(host.context(), test::example("default.txt"));
            host.screens().run().statusTick();
        });
    }

    // Opens a window through the run-time window's menu item.
    FormWindow* openFromMenu(const QString& item, ScreenId screen) {
        QAction* open = action(run, item);
        EXPECT_TRUE(open && open->isEnabled()) << item.toStdString();
        if (open)
            open->trigger();
        FormWindow* window = host.window(screen);
        EXPECT_NE(window, nullptr) << item.toStdString();
        if (window) {
            EXPECT_TRUE(window->isVisible());
            EXPECT_FALSE(run->isEnabled());
            // Help opens only where the program has a help window.
            EXPECT_EQ(action(window, "Help")->isEnabled(), hasWindow(ScreenId::Help));
        }
        return window;
    }

    // Closes a window through its menu item: the window goes, the run-time window takes input.
    void closeFromMenu(ScreenId screen, const QString& item) {
        action(host.window(screen), item)->trigger();
        EXPECT_EQ(host.window(screen), nullptr);
        EXPECT_TRUE(run->isEnabled());
    }

    static QPushButton* button(QWidget* window, const QString& caption) {
        for (QPushButton* candidate : window->findChildren<QPushButton*>())
            if (candidate->text() == caption)
                return candidate;
        return nullptr;
    }

    // The field beside the caption that reads `caption` (runs of spaces folded).
    static QLineEdit* field(QWidget* window, const std::string& caption) {
        const QString wanted = QString::fromStdString(caption).simplified();
        for (QLabel* label : window->findChildren<QLabel*>())
            if (label->text() == wanted)
                return qobject_cast<QLineEdit*>(label->buddy());
        return nullptr;
    }

    static bool showsLabel(QWidget* window, const QString& text) {
        for (const QLabel* label : window->findChildren<QLabel*>())
            if (label->text() == text && label->isVisibleTo(window))
                return true;
        return false;
    }

    static void retype(QLineEdit* edit, const QString& text) {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    test::ScratchFolder folder;
    screens::RecordingMessages messages{screens::Answer::Yes};
    Host host{messages, makeWindow};
    FormWindow* run = nullptr;
};

// A city and a month from the lists, a deviation out of range, "Calculate Data": the deviation
// is clamped in its field and the summary shows the day; "Show Graph" puts the drawn curves in
// the summary's place; "Set data" puts the weather in force and "Close" goes back to the run.
TEST_F(StoreWindows, VariableWeatherCalculatesAndDrawsTheDay) {
    FormWindow* weather = openFromMenu("Variable outdoor conditions", ScreenId::VariableWeather);
    ASSERT_NE(weather, nullptr);
    EXPECT_EQ(weather->windowTitle(), "Variable outdoor weather data");
    const screens::VariableWeatherScreen& screen = host.screens().variableWeather();

    // Closing with no weather chosen asks first; "No" keeps the window.
    messages.answers.push_back(screens::Answer::No);
    action(weather, "Close")->trigger();
    EXPECT_EQ(messages.last(), "Data not selected: Do you wish to Close");
    ASSERT_EQ(host.window(ScreenId::VariableWeather), weather);

    const auto lists = weather->findChildren<QComboBox*>();
    ASSERT_EQ(lists.size(), 2);
    QComboBox* cities = lists[0]->findText("London") >= 0 ? lists[0] : lists[1];
    QComboBox* months = cities == lists[0] ? lists[1] : lists[0];
    EXPECT_FALSE(cities->isVisibleTo(weather));
    button(weather, "Location")->click();
    EXPECT_TRUE(cities->isVisibleTo(weather));
    emit cities->textActivated("London");
    button(weather, "Month")->click();
    EXPECT_FALSE(cities->isVisibleTo(weather));
    emit months->textActivated("July");
    EXPECT_EQ(cities->currentText(), "London");
    EXPECT_EQ(months->currentText(), "July");

    QLineEdit* maxDeviation = field(weather, screen.OATmaxDevLab.caption);
    ASSERT_NE(maxDeviation, nullptr);
    retype(maxDeviation, "20");
    EXPECT_EQ(screen.OATmaxDevTxt.text, "20");
    button(weather, "Calculate Data")->click();
    EXPECT_EQ(maxDeviation->text(), "15");
    EXPECT_EQ(host.model().Weather.OATmax.number(), 22.8 + 15);
    EXPECT_TRUE(showsLabel(weather, "37.8"));
    EXPECT_FALSE(button(weather, "Calculate Data")->isEnabled());

    auto& view = dynamic_cast<VariableWeatherWindow&>(*weather);
    EXPECT_FALSE(view.graph().isVisibleTo(weather));
    button(weather, "Show Graph")->click();
    EXPECT_TRUE(view.graph().isVisibleTo(weather));
    for (const QGroupBox* group : weather->findChildren<QGroupBox*>()) {
        if (group->title() == "Summary Data") {
            EXPECT_FALSE(group->isVisibleTo(weather));
        }
    }
    EXPECT_NE(button(weather, "Show Data"), nullptr);
    // "Plot Graph" calculates the day again from the fields: the maximum back on the plot.
    retype(maxDeviation, "0");
    button(weather, "Plot Graph")->click();
    EXPECT_EQ(host.model().Weather.OATmax.number(), 22.8);
    EXPECT_TRUE(showsLabel(weather, "22.8"));
    // The dry-bulb curve passes through its maximum at 15:00, in the screen's units at 15 a
    // pixel from the widget's corner; antialiased, the line's own colour may fall between
    // pixels, so a clearly green pixel will do.
    const QImage drawn = view.graph().grab().toImage();
    const int peakX =
        qRound((screens::WeatherGraph::xOf(15) - WeatherGraphWidget::kLeftTwips) / 15);
    const int peakY =
        qRound((screens::WeatherGraph::yOf(22.8) - WeatherGraphWidget::kTopTwips) / 15);
    bool curveSeen = false;
    for (int y = peakY - 2; y <= peakY + 2; ++y) {
        for (int x = peakX - 2; x <= peakX + 2; ++x) {
            const QColor pixel = drawn.pixelColor(x, y);
            curveSeen |= pixel.green() > pixel.red() + 40 && pixel.green() > pixel.blue() + 40;
        }
    }
    EXPECT_TRUE(curveSeen);

    action(weather, "Set data")->trigger();
    EXPECT_EQ(host.model().Weather.WeatherMode.number(), 2);
    closeFromMenu(ScreenId::VariableWeather, "Close");
}

// The dimensions sit on the picture; a door wider than the store is refused with the screen's
// message, a sound one gives the design heat gains. Each mode button steps through the modes,
// the min field showing whenever the mode is not "fixed"; the picture blinks with the timer.
TEST_F(StoreWindows, ColdStoreChecksItsDataAndBlinksItsPicture) {
    loadDefaultSetup();
    FormWindow* store = openFromMenu("Cold store data", ScreenId::ColdStore);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->windowTitle(), "Cold store design form");
    screens::ColdStoreScreen& screen = host.screens().coldStore();

    auto* picture = store->findChild<StorePicture*>();
    ASSERT_NE(picture, nullptr);
    const auto onPicture = picture->findChildren<QLineEdit*>();
    ASSERT_EQ(onPicture.size(), 5);
    QLineEdit* doorWidth = nullptr;
    for (QLineEdit* dimension : onPicture)
        if (dimension->text().toStdString() == screen.DoorWidthTxt.text)
            doorWidth = dimension;
    ASSERT_NE(doorWidth, nullptr);

    // "ReDo": the data no longer count as set, and the heat gains' captions are greyed.
    const auto infiltration = [store] {
        for (QLabel* label : store->findChildren<QLabel*>())
            if (label->text() == "Infiltration")
                return label;
        return static_cast<QLabel*>(nullptr);
    }();
    ASSERT_NE(infiltration, nullptr);
    action(store, "ReDo")->trigger();
    host.dispatch([&screen] { screen.tick(); });
    EXPECT_FALSE(infiltration->isEnabled());
    EXPECT_NE(infiltration->palette().color(QPalette::Disabled, QPalette::WindowText),
              infiltration->palette().color(QPalette::Active, QPalette::WindowText));

    messages.shown.clear();
    retype(doorWidth, "9");
    action(store, "Set data")->trigger();
    EXPECT_EQ(messages.joined(), "door width greater than store width: Check data");
    EXPECT_EQ(host.window(ScreenId::ColdStore), store);

    messages.shown.clear();
    retype(doorWidth, "0.8");
    action(store, "Set data")->trigger();
    EXPECT_EQ(messages.joined(), "no message");
    EXPECT_EQ(host.model().Store.DoorWidth.number(), 0.8);
    const std::string total =
        screen.ResultValue[screens::ColdStoreScreen::kContinuousTotal].caption;
    EXPECT_FALSE(total.empty());
    EXPECT_TRUE(showsLabel(store, QString::fromStdString(total)));
    host.dispatch([&screen] { screen.tick(); });
    EXPECT_TRUE(infiltration->isEnabled());

    // Wall (b): its max field, then on the same row its min field and its mode button.
    QLineEdit* maxB = field(store, screen.WallBLab.caption);
    ASSERT_NE(maxB, nullptr);
    auto* temperatures = static_cast<QGridLayout*>(maxB->parentWidget()->layout());
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    temperatures->getItemPosition(temperatures->indexOf(maxB), &row, &column, &rowSpan,
                                  &columnSpan);
    auto* minB = qobject_cast<QLineEdit*>(temperatures->itemAtPosition(row, 2)->widget());
    auto* modeB = qobject_cast<QPushButton*>(temperatures->itemAtPosition(row, 3)->widget());
    ASSERT_TRUE(minB && modeB);
    EXPECT_EQ(modeB->toolTip(), "Click to change setting");
    while (modeB->text() != "fixed")
        modeB->click();

    struct Step {
        const char* mode;
        bool minShown;
    };
    for (const Step& step : {Step{"variable", true}, {"track OAT", true}, {"fixed", false}}) {
        SCOPED_TRACE(step.mode);
        modeB->click();
        host.dispatch([&screen] { screen.tick(); });
        EXPECT_EQ(modeB->text(), step.mode);
        EXPECT_EQ(screen.WallBModeCmd.caption, step.mode);
        EXPECT_EQ(minB->isVisibleTo(store), step.minShown);
    }

    // The 200 ms timer runs while the window is open; the second picture follows the screen.
    const auto timers = store->findChildren<QTimer*>();
    ASSERT_FALSE(timers.empty());
    EXPECT_TRUE(timers.front()->isActive());
    EXPECT_EQ(timers.front()->interval(), 200);
    bool blinked = false;
    for (int tick = 0; tick < 3; ++tick) {
        host.dispatch([&screen] { screen.tick(); });
        EXPECT_EQ(picture->secondPictureShown(), screen.OpenDoorPicture.visible);
        blinked |= picture->secondPictureShown();
    }
    EXPECT_TRUE(blinked);

    // Closed, the window waits for its deletion; its timer no longer ticks the screen, which is
    // already made afresh for the next opening.
    const QPointer<QTimer> blink = timers.front();
    closeFromMenu(ScreenId::ColdStore, "Close");
    ASSERT_FALSE(blink.isNull()) << "deleted only once the event loop runs";
    EXPECT_FALSE(blink->isActive());
}

// Each faulty entry is refused with the screen's message; sound data are accepted and the
// status reads so. The shape buttons move the tick; the loading temperature's tooltip follows
// the limits as they are typed; the fold with the transfer variables stays out of sight.
TEST_F(StoreWindows, FoodRefusesFaultyDataAndAcceptsSoundData) {
    loadDefaultSetup();
    FormWindow* food = openFromMenu("Food product data", ScreenId::Food);
    ASSERT_NE(food, nullptr);
    const screens::FoodScreen& screen = host.screens().food();
    EXPECT_EQ(food->windowTitle().toStdString(), screen.caption);
    EXPECT_FALSE(field(food, screen.MTCtopLab.caption)->isVisibleTo(food));

    struct Fault {
        const std::string& caption;
        const char* typed;
        const char* message;
    };
    const Fault faults[] = {
        {screen.FatLab.caption, "6.5", "Food content % does not equal 100%: Check data"},
        {screen.AirVelLab.caption, "11", "Air velocity Out of Range: Check data"},
        {screen.LoadTempLab.caption, "", "Data missing or Out of Range: Check data"},
        {screen.TpropStepLab.caption, "", "Data missing or Out of Range: Check data"},
        {screen.LoadTempLab.caption, "81", "Data missing or Out of Range: Check data"},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.caption);
        QLineEdit* edit = field(food, fault.caption);
        ASSERT_NE(edit, nullptr);
        const QString before = edit->text();
        retype(edit, fault.typed);
        messages.shown.clear();
        action(food, "Set data")->trigger();
        EXPECT_EQ(messages.joined(), fault.message);
        EXPECT_EQ(host.window(ScreenId::Food), food);
        retype(edit, before);
    }
    messages.shown.clear();
    action(food, "Set data")->trigger();
    EXPECT_EQ(messages.joined(), "no message");
    EXPECT_TRUE(showsLabel(food, "Status: Data selected"));

    QRadioButton* slab = nullptr;
    QRadioButton* cylinder = nullptr;
    for (QRadioButton* shape : food->findChildren<QRadioButton*>()) {
        if (shape->text() == "Slab")
            slab = shape;
        else if (shape->text() == "Cylinder")
            cylinder = shape;
    }
    ASSERT_TRUE(slab && cylinder);
    EXPECT_TRUE(slab->isChecked());
    EXPECT_FALSE(cylinder->isChecked());
    cylinder->click();
    EXPECT_EQ(host.model().Food.FoodShape.number(), 2);
    EXPECT_TRUE(cylinder->isChecked());
    EXPECT_FALSE(slab->isChecked());

    retype(field(food, screen.TpropLowLab.caption), "-30");
    QLineEdit* loading = field(food, screen.LoadTempLab.caption);
    EXPECT_TRUE(QTest::qWaitFor(
        [loading] { return loading->toolTip() == "Range =-30  to  80 (oC)"; }, 2000));

    closeFromMenu(ScreenId::Food, "Close");
}

}  // namespace
}  // namespace tarrow::qt

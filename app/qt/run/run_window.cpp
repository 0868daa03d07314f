/*
 * Builds the run-time window on top of a RunScreen: menus, a status bar, the input, termination
 * and status boxes on the left, a three-column live display, and docked graph and wizard panes.
 * Each widget is bound to its screen control through the binder. Refresh callbacks keep titles,
 * checks, greyed captions, the graph, the wizard overlay and the run loop in step with the screen
 * after every command. The builders fill wizardMenus_ and wizardAreas_, which wizardTargetRect
 * reads to place the wizard's pointer. The constructor turns off the screen's per-step display,
 * and the destructor turns it back on.
 */
#include "app/qt/run/run_window.h"

#include <QActionGroup>
#include <QDir>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QUrl>
#include <QVBoxLayout>
#include <vector>

#include "app/qt/core/form_parts.h"
#include "app/qt/core/host.h"
#include "app/qt/core/symbols.h"
#include "app/qt/run/graph_picture.h"
#include "app/qt/run/run_graph_widget.h"
#include "app/qt/run/run_loop.h"
#include "app/qt/run/setup_files.h"
#include "app/qt/run/wizard_overlay.h"
#include "app/qt/windows.h"
#include "app/screens/run/run_screen.h"

namespace tarrow::qt {
namespace {

using screens::WizardTarget;

// How long the status bar says where a picture was saved.
constexpr int kSavedNoticeMs = 10000;

// Both ignore the control's text and return a fixed arrow glyph. They are the glyph functions that
// buildInteractiveControls gives smallButton.
QString arrowUp(const std::string&) {
    return QString(QChar(kArrowUp));
}
QString arrowDown(const std::string&) {
    return QString(QChar(kArrowDown));
}

// The union of the widgets' rectangles in `window`'s coordinates.
QRect areaOf(const std::vector<QWidget*>& widgets, const QWidget* window) {
    // A null QRect is the identity for |=, so the result covers only the visible widgets. It stays
    // null when none of them is visible.
    QRect area;
    for (const QWidget* widget : widgets)
        if (widget->isVisible())
            area |= QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
    return area;
}

}  // namespace

RunWindow::RunWindow(Host& host)
    : FormWindow(host, host.screens().run().caption),
      run_(host.screens().run()),
      loop_(std::make_unique<RunLoop>(host, run_)) {
    // The window shows the display once a frame; the graph still takes every step.
    run_.displayEveryStep = false;
    // The menus are built first: buildMenus creates setupFiles_, which openDropped uses, and
    // registers the refresh that enables the save-picture item.
    buildMenus();
    buildStatusBar();

    auto* left = new QVBoxLayout;
    left->addWidget(buildInputs());
    left->addWidget(buildTermination());
    left->addWidget(buildStatus());
    left->addStretch();
    // The left column takes grid cell (0,0) and the live display cell (0,1). The docks are added
    // afterwards, below the display.
    grid()->addLayout(left, 0, 0);
    grid()->addWidget(buildDisplay(), 0, 1);
    buildDocks();

    // Each of the screen's timers gets its own QTimer parented to this window, whose ticks call
    // the matching screen method.
    binder().timer(new QTimer(this), run_.StatusTimer, [this] { run_.statusTick(); });
    binder().timer(new QTimer(this), run_.AxisMessageTimer, [this] { run_.axisMessageTick(); });
    binder().timer(new QTimer(this), run_.Wizard.PointerTimer,
                   [this] { run_.Wizard.pointerTick(); });
    // Registered as a refresh, so after every command the frame timer starts or stops to match the
    // screen's loop timer.
    binder().onRefresh([this] { loop_->follow(); });

    // The overlay is given two callbacks, not fixed rectangles. The wizard panel and the target
    // are measured at the time of the call, so moving a dock or resizing the window still lines
    // the pointer up.
    overlay_ = new WizardOverlay(
        this,
        [this] { return QRect(wizardPanel_->mapTo(this, QPoint(0, 0)), wizardPanel_->size()); },
        [this] { return wizardTargetRect(); });
    // Raised above its siblings so it draws over the fields, and hidden until its own follow
    // decides to show it.
    overlay_->raise();
    overlay_->hide();
    binder().onRefresh([this] { overlay_->follow(); });

    setCloseCommand([this] { run_.closeBox(); });
    setAcceptDrops(true);
    // Sizing runs last, once every group box and dock is in place.
    settleSize();
}

namespace {

// The one local file that dragged data names, or empty.
QString droppedFile(const QMimeData& data) {
    const QList<QUrl> urls = data.urls();
    // Only a drag that names exactly one URL, and that URL a local file, yields a path. Two files
    // or a web link give an empty string, so dragEnterEvent refuses them.
    return urls.size() == 1 && urls.front().isLocalFile() ? urls.front().toLocalFile() : QString();
}

}  // namespace

void RunWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!droppedFile(*event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void RunWindow::dropEvent(QDropEvent* event) {
    // The drop is accepted only when the file actually opened, not merely when a path was found.
    if (openDropped(*event->mimeData()))
        event->acceptProposedAction();
}

void RunWindow::showEvent(QShowEvent* event) {
    FormWindow::showEvent(event);
    // shown_ makes the trim below happen only on the first show. Later shows keep whatever split
    // the user set.
    if (shown_)
        return;
    shown_ = true;
    // The cut is how much taller the display wants to be than the room it got. With a hint of 700
    // and a height of 620, the cut is 80 and a docked graph pane gives up 80 pixels. A floating
    // pane is left alone.
    const int cut = centralWidget()->sizeHint().height() - centralWidget()->height();
    if (cut > 0 && !graphPane_->isFloating())
        resizeDocks({graphPane_}, {graphPane_->height() - cut}, Qt::Vertical);
}

bool RunWindow::openDropped(const QMimeData& data) {
    const QString file = droppedFile(data);
    // The short circuit keeps open from being called with an empty path.
    return !file.isEmpty() && setupFiles_->open(file);
}

RunWindow::~RunWindow() {
    // Puts the screen back to showing the display after every step once this window, which shows
    // it once a frame, is gone.
    run_.displayEveryStep = true;
}

void RunWindow::buildMenus() {
    screens::RunScreen& r = run_;
    screens::ScreenSet& s = host().screens();

    QMenu* file = addMenu(r.FileMenu);
    // wizardMenus_ maps each wizard target to the action the pointer aims at. For a top menu that
    // action is its menuAction.
    wizardMenus_[WizardTarget::FileMenu] = file->menuAction();
    addItem(file, r.LoadSaveMenu, [&r, &s] { r.CaptureRunSettings(s.setup()); });
    addItem(file, r.SaveReportMenu, [&r, &s] { r.saveProjectReport(s.report()); });
    addItem(file, r.SaveOutputMenu, [&r, &s] { r.saveProjectOutputData(s.outputData()); });
    addItem(file, r.EndSessionMenu, [&r] {
        r.endSessionAsking();
    })->setShortcut(QKeySequence::Quit);
    setupFiles_ = new SetupFiles(*this, host(), file);

    QMenu* weather = addMenu(r.WeatherMenu);
    wizardMenus_[WizardTarget::WeatherMenu] = weather->menuAction();
    addItem(weather, r.FixedWeatherMenu, [&s] { s.fixedWeather().open(); });
    addItem(weather, r.VariableWeatherMenu, [&s] { s.variableWeather().open(); });
    // These items get no menu. Their actions are kept for the wizard, which measures them with
    // menuBar()->actionGeometry in wizardTargetRect.
    wizardMenus_[WizardTarget::ColdStoreMenu] =
        addItem(nullptr, r.ColdStoreMenu, [&s] { s.coldStore().open(); });
    wizardMenus_[WizardTarget::FoodMenu] = addItem(nullptr, r.FoodMenu, [&s] { s.food().open(); });
    wizardMenus_[WizardTarget::RefrigeratorMenu] =
        addItem(nullptr, r.RefrigeratorMenu, [&s] { s.design().open(); });
    wizardMenus_[WizardTarget::RunMenu] = addItem(nullptr, r.RunMenu, [&r] { r.startRun(); });
    wizardMenus_[WizardTarget::RunMenu]->setShortcut(Qt::Key_F5);
    addItem(nullptr, r.BreakMenu, [&r] {
        r.pauseResume();
    })->setShortcuts({QKeySequence(Qt::Key_Space), QKeySequence(Qt::Key_Pause)});
    addItem(nullptr, r.EndMenu, [&r] { r.endRunFromMenu(); });

    QMenu* graph = addMenu(r.GraphToolMenu);
    wizardMenus_[WizardTarget::GraphMenu] = graph->menuAction();
    QMenu* chart = addMenu(r.ChartOptionsMenu, graph);
    // The codes follow the screen's numbering, not the menu order: the store item passes 4 and the
    // product item passes 3.
    addItem(chart, r.EvaporatorChartMenu, [&r] { r.chooseGraphQuantity(1); });
    addItem(chart, r.CondenserChartMenu, [&r] { r.chooseGraphQuantity(2); });
    addItem(chart, r.StoreChartMenu, [&r] { r.chooseGraphQuantity(4); });
    addItem(chart, r.ProductChartMenu, [&r] { r.chooseGraphQuantity(3); });
    QMenu* scale = addMenu(r.TimeScaleMenu, graph);
    // The scales are in seconds, as their captions show: 100 min × 60 gives 6000, and 10 min × 60
    // gives 600.
    addItem(scale, r.HundredMinutesMenu, [&r] { r.chooseTimeScale(6000); });
    addItem(scale, r.TenMinutesMenu, [&r] { r.chooseTimeScale(600); });
    graph->addSeparator();
    // Saving a picture is enabled only once the graph holds at least one segment. The check is
    // made again on every refresh.
    binder().onRefresh([this] { savePictureMenu_.enabled = !run_.Graph.segments.empty(); });
    addItem(graph, savePictureMenu_, [this] {
        // An empty result means no file was written. Only a real path goes to the status bar, for
        // kSavedNoticeMs.
        const QString saved = saveGraphPicture(this, host(), run_.Graph);
        if (!saved.isEmpty())
            statusBar()->showMessage(tr("Graph saved as %1").arg(QDir::toNativeSeparators(saved)),
                                     kSavedNoticeMs);
    });

    addItem(nullptr, r.WizardMenu, [&r] { r.showWizard(); });
    addHelpItem(r.HelpMenu, [&r, &s] { r.help(s.help()); });

    // The pace of the run: a setting of this window, not of the model.
    QMenu* pace = menuBar()->addMenu(tr("Pace"));
    // The action group makes the checkable pace items exclusive. The default item starts checked,
    // matching the loop's starting pace_ of kDefaultPace.
    auto* paces = new QActionGroup(pace);
    for (std::size_t i = 0; i < kPaces.size(); ++i) {
        QAction* choice = pace->addAction(QString::fromUtf8(kPaces[i].caption));
        choice->setCheckable(true);
        choice->setChecked(i == kDefaultPace);
        paces->addAction(choice);
        // i is captured by value, so each item sets its own pace. The status bar's pace label is
        // rewritten with that pace's caption.
        connect(choice, &QAction::triggered, this, [this, i] {
            loop_->setPace(i);
            paceShown_->setText(tr("Pace: %1").arg(QString::fromUtf8(kPaces[i].caption)));
        });
    }
}

void RunWindow::buildStatusBar() {
    // What the run is doing or why it stopped, and the pace it runs at.
    // The line sits in a holder that the status bar hides while it shows a passing message
    // (where a picture was saved); the binder shows or hides the line itself.
    auto* holder = new QWidget;
    auto* line = new QHBoxLayout(holder);
    line->setContentsMargins(0, 0, 0, 0);
    auto* state = new QLabel;
    // The binder keeps the label's text and visibility on RunStateLine.
    binder().label(state, run_.RunStateLine);
    line->addWidget(state);
    // A stretch factor of 1 lets the state line take the spare width, while the pace label sits at
    // the permanent right-hand end.
    statusBar()->addWidget(holder, 1);
    // The first text names kDefaultPace to match the checked menu item before any pace has been
    // chosen.
    paceShown_ = new QLabel(tr("Pace: %1").arg(QString::fromUtf8(kPaces[kDefaultPace].caption)));
    statusBar()->addPermanentWidget(paceShown_);
}

QGroupBox* RunWindow::buildInputs() {
    screens::RunScreen& r = run_;
    QGroupBox* box = groupBox(tr("Run-time inputs"));
    QGridLayout* g = gridOf(box);
    int row = 0;
    // Puts day, hour and minute headings over columns 1 to 3 of the given row, above the time
    // fields that follow.
    const auto heading = [g](int at) {
        g->addWidget(new QLabel(tr("day")), at, 1, Qt::AlignHCenter);
        g->addWidget(new QLabel(tr("hour")), at, 2, Qt::AlignHCenter);
        g->addWidget(new QLabel(tr("min")), at, 3, Qt::AlignHCenter);
    };
    // Returns the new edit so that callers can record it in wizardAreas_.
    const auto field = [this, g](screens::TextBox& control, int at, int column) {
        QLineEdit* edit = inputBox(binder(), control, 48);
        g->addWidget(edit, at, column);
        return edit;
    };
    heading(row++);
    g->addWidget(new QLabel(tr("Start time")), row, 0);
    // The start day is a result box the user cannot type in. Only the start hour and minute are
    // inputs, though all three go into the time area.
    QLabel* startDay = resultBox(binder(), r.StartDayValue, 48);
    g->addWidget(startDay, row, 1);
    std::vector<QWidget*> times{startDay, field(r.StartHourTxt, row, 2),
                                field(r.StartMinTxt, row, 3)};
    ++row;
    g->addWidget(new QLabel(tr("End time")), row, 0);
    for (auto [control, column] :
         {std::pair{&r.EndDayTxt, 1}, {&r.EndHourTxt, 2}, {&r.EndMinTxt, 3}})
        times.push_back(field(*control, row, column));
    ++row;
    g->addWidget(new QLabel(tr("Store start-up temperature")), row, 0, 1, 3);
    // row++ places the field on the label's row and then moves on, so each label and its field
    // share a row.
    QWidget* storeT = field(r.TstoreStartTxt, row++, 3);
    g->addWidget(new QLabel(tr("Store start-up %RH")), row, 0, 1, 3);
    QWidget* storeRH = field(r.RHstoreStartTxt, row++, 3);
    heading(row++);
    g->addWidget(new QLabel(tr("Start loading @")), row, 0);
    QWidget* loadDay = field(r.LoadDayTxt, row, 1);
    // The loading hour is not recorded. The StartLoading area unites day (column 1) and minute
    // (column 3), which covers column 2 between them.
    field(r.LoadHourTxt, row, 2);
    QWidget* loadMin = field(r.LoadMinuteTxt, row++, 3);
    g->addWidget(new QLabel(tr("Mass   In (kg)")), row, 0, 1, 3);
    QWidget* mass = field(r.LoadMassTxt, row++, 3);
    g->addWidget(new QLabel(tr("   Time      to load (min)")), row, 0, 1, 3);
    QWidget* loadTime = field(r.LoadTimeTxt, row++, 3);
    g->addWidget(new QLabel(tr("   Door    open (min)")), row, 0, 1, 3);
    QWidget* door = field(r.DoorOpenTimeTxt, row++, 3);
    g->addWidget(new QLabel(tr("Data recording interval:")), row, 0, 1, 3);
    field(r.RecIntervalTxt, row++, 3);

    // The wizard frames an area by the fields it is about.
    wizardAreas_[WizardTarget::StartAndEndTime] = times;
    wizardAreas_[WizardTarget::StoreStartUp] = {storeT, storeRH};
    wizardAreas_[WizardTarget::MassIn] = {mass};
    wizardAreas_[WizardTarget::StartLoading] = {loadDay, loadMin};
    wizardAreas_[WizardTarget::LoadAndDoorTime] = {loadTime, door};
    return box;
}

QGroupBox* RunWindow::buildTermination() {
    screens::RunScreen& r = run_;
    // Built with no title. The refresh below sets its caption and tooltip from TerminationCaption,
    // so both follow the screen.
    QGroupBox* box = groupBox(QString());
    binder().onRefresh([box, &r] {
        box->setTitle(toQ(r.TerminationCaption.caption));
        box->setToolTip(toQ(r.TerminationCaption.tooltip));
    });
    QGridLayout* g = gridOf(box);
    const auto choice = [this, g](const QString& caption, screens::Button& control, int row,
                                  Binder::Command command) {
        g->addWidget(choiceButton(binder(), control, caption, std::move(command)), row, 0, 1, 2);
    };
    // Each choice spans both columns and passes its index to clickTerminationKind.
    choice(tr("Time"), r.TerminationKindCmd[0], 0, [&r] { r.clickTerminationKind(0); });
    choice(tr("Food temperature"), r.TerminationKindCmd[1], 1, [&r] { r.clickTerminationKind(1); });
    g->addWidget(paragraph(binder(), r.TerminationMessage, 260), 2, 0, 1, 2);

    QGroupBox* options = groupBox(QString());
    // The options box is bound to the screen's TerminationOptionsFrame and sits on row 3 of the
    // termination grid.
    binder().frame(options, r.TerminationOptionsFrame);
    QGridLayout* o = gridOf(options);
    const char* foods[] = {"Surface temperature", "Core temperature", "Mean temperature"};
    // Index i ties each caption to FoodTemperatureCmd[i] and to clickFoodTemperature(i), so the
    // three must stay in the same order.
    for (int i = 0; i < 3; ++i) {
        o->addWidget(choiceButton(binder(), r.FoodTemperatureCmd[i], tr(foods[i]),
                                  [&r, i] { r.clickFoodTemperature(i); }),
                     i, 0, 1, 2);
    }
    o->addWidget(new QLabel(tr("Input desired temperature")), 3, 0);
    o->addWidget(inputBox(binder(), r.TermTempTxt, 48), 3, 1);
    o->addWidget(pushButton(binder(), r.CloseOptionsCmd, [&r] { r.closeTerminationOptions(); }), 4,
                 1);
    g->addWidget(options, 3, 0, 1, 2);
    wizardAreas_[WizardTarget::Termination] = {box};
    return box;
}

QGroupBox* RunWindow::buildStatus() {
    screens::RunScreen& r = run_;
    QGroupBox* box = groupBox(tr("Model status"));
    QGridLayout* g = gridOf(box);
    int row = 0;
    // row is captured by reference and advanced on each call, so every status line lands one row
    // below the last.
    const auto line = [this, g, &row](QLabel* caption, const screens::Label& markControl) {
        QLabel* mark = textLabel(binder(), markControl, markGlyph);
        // The fixed width keeps the mark column the same whatever glyph a mark shows.
        mark->setFixedWidth(24);
        mark->setAlignment(Qt::AlignCenter);
        g->addWidget(caption, row, 0);
        g->addWidget(mark, row++, 1);
    };
    line(textLabel(binder(), r.WeatherStatus), r.WeatherMark);
    line(new QLabel(tr("Cold store data:")), r.ColdStoreMark);
    line(new QLabel(tr("Food data:")), r.FoodMark);
    line(new QLabel(tr("Refrigerator data:")), r.RefrigeratorMark);
    // The thermostat status spans both columns, between the marks and the value rows.
    g->addWidget(textLabel(binder(), r.ThermostatStatus), row++, 0, 1, 2);
    for (auto [caption, value] : {std::pair{&r.ThermoUpperCaption, &r.ThermoUpperValue},
                                  {&r.ThermoLowerCaption, &r.ThermoLowerValue},
                                  {&r.TcAirOnCaption, &r.TcAirOnValue}}) {
        g->addWidget(textLabel(binder(), *caption), row, 0);
        g->addWidget(resultBox(binder(), *value, 48), row++, 1);
    }
    wizardAreas_[WizardTarget::ModelStatus] = {box};
    return box;
}

// The live display in three columns: the product and the evaporator; the compressor, the
// condenser and the system as a whole; the plant's state, the store, the outdoor air and the
// controls. A value is one line of its group's table.
QWidget* RunWindow::buildDisplay() {
    auto* display = new QWidget;
    auto* columns = new QHBoxLayout(display);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->addLayout(buildProductColumn());
    columns->addLayout(buildPlantColumn());
    columns->addLayout(buildStateColumn());
    return display;
}

// The display groups grey their captions with displayCaptionsEnabled. buildProductData uses the
// other overload with productCaptionsEnabled.
QGroupBox* RunWindow::valueGroup(const char* title, std::initializer_list<DisplayValue> values) {
    return valueGroup(title, values, run_.displayCaptionsEnabled);
}

QGroupBox* RunWindow::valueGroup(const char* title, std::initializer_list<DisplayValue> values,
                                 const bool& captionsEnabled) {
    QGroupBox* box = groupBox(tr(title));
    QGridLayout* g = gridOf(box);
    std::vector<QLabel*> captions;
    int row = 0;
    // Values fill rows from 0 in the order given, caption in column 0 and result in column 1.
    // Other builders rely on this to add their controls on the same rows.
    for (const DisplayValue& value : values) {
        auto* caption = new QLabel(tr(value.caption));
        g->addWidget(caption, row, 0);
        g->addWidget(resultBox(binder(), *value.value), row++, 1);
        captions.push_back(caption);
    }
    greyCaptions(std::move(captions), captionsEnabled);
    return box;
}

void RunWindow::greyCaptions(std::vector<QLabel*> captions, const bool& enabled) {
    // The flag is captured by reference, so each refresh reads its current value rather than its
    // value when the window was built.
    binder().onRefresh([captions = std::move(captions), &enabled] {
        for (QLabel* caption : captions)
            caption->setEnabled(enabled);
    });
}

QVBoxLayout* RunWindow::buildProductColumn() {
    const screens::RunDisplay& d = run_.Display;
    return topColumn({buildPresentTime(), buildProductData(),
                      valueGroup("Refrigerator evaporator data",
                                 {{"Heat rate (kW)", &d.EvapHeatRate},
                                  {"Tsat (degC)", &d.EvapTsat},
                                  {"Psat (kPa)", &d.EvapPsat},
                                  {"T(air-on) (degC)", &d.EvapAirOnTemp},
                                  {"T(air-off) (degC)", &d.EvapAirOffTemp},
                                  {"Air flow (kg/s)", &d.EvapAirFlow},
                                  {"Air velocity (m/s)", &d.EvapAirVelocity},
                                  {"Off-coil HR (g/kg)", &d.OffCoilHumidityRatio},
                                  {"Coil ice-blockage (%)", &d.CoilIceBlockage},
                                  {"Condensate flow (g/s)", &d.CondensateFlow}})});
}

QVBoxLayout* RunWindow::buildPlantColumn() {
    const screens::RunDisplay& d = run_.Display;
    return topColumn(
        {valueGroup("Compressor Data", {{"Power (kW)", &d.CompPower},
                                        {"Overall efficiency(%)", &d.CompOverallEfficiency},
                                        {"Pressure ratio (-)", &d.PressureRatio},
                                        {"Flow (kg/s)", &d.CompFlow},
                                        {"TEV flow (kg/s)", &d.TevFlow}}),
         valueGroup("Condenser data", {{"Heat rate (kW)", &d.CondHeatRate},
                                       {"T(sat) (degC)", &d.CondTsat},
                                       {"T (air-on) (degC)", &d.CondAirOnTemp},
                                       {"Air flow (kg/s)", &d.CondAirFlow}}),
         valueGroup("SLHX data", {{"Heat rate (kW)", &d.SlhxHeatRate}}), buildSystemPerformance()});
}

QVBoxLayout* RunWindow::buildStateColumn() {
    const screens::RunDisplay& d = run_.Display;
    return topColumn(
        {valueGroup("Refrigerator state", {{"Refrigerator", &d.Refrigerator},
                                           {"Compressor", &d.Compressor},
                                           {"Compressor running", &d.CompressorsRunning},
                                           {"Condenser fan", &d.CondenserFan},
                                           {"Evaporator fan", &d.EvaporatorFan},
                                           {"Defrost cycle", &d.DefrostCycle},
                                           {"Defrost heater", &d.DefrostHeater},
                                           {"Defrost countdown (min)", &d.DefrostCountdown}}),
         valueGroup("Cold store run-time data", {{"Store air temperature  (degC)", &d.StoreTemp},
                                                 {"Relative humidity (%)", &d.StoreRH},
                                                 {"Humidity ratio (g/kg)", &d.StoreHumidityRatio},
                                                 {"Total heat gain (kW)", &d.TotalHeatGain},
                                                 {"Product heat rate (kW)", &d.ProductHeatRate}}),
         valueGroup("Outdoor conditions", {{"Dry-bulb temperature ( degC)", &d.OutdoorTemp},
                                           {"Relative humidity (%)", &d.OutdoorRH}}),
         buildInteractiveControls(),
         valueGroup("Data recorder controls", {{"Data counter:", &d.DataCounter}})});
}

// The model's present time as day, hour and minute.
QGroupBox* RunWindow::buildPresentTime() {
    const screens::RunDisplay& d = run_.Display;
    QGroupBox* box = groupBox(tr("Run-time data "));
    QGridLayout* g = gridOf(box);
    g->addWidget(textLabel(binder(), run_.PresentTimeCaption), 0, 0, 1, 3);
    const char* units[] = {"day", "hour", "min"};
    const screens::Label* parts[] = {&d.PresentDay, &d.PresentHour, &d.PresentMin};
    std::vector<QLabel*> captions;
    for (int i = 0; i < 3; ++i) {
        auto* unit = new QLabel(tr(units[i]));
        g->addWidget(unit, 1, i, Qt::AlignHCenter);
        g->addWidget(resultBox(binder(), *parts[i], 40), 2, i);
        captions.push_back(unit);
    }
    greyCaptions(std::move(captions), run_.displayCaptionsEnabled);
    return box;
}

// The product's temperatures and air, under them its name, the loading and the door.
QGroupBox* RunWindow::buildProductData() {
    const screens::RunDisplay& d = run_.Display;
    QGroupBox* box = valueGroup("Product data",
                                {{"Cooling air temp (degC)", &d.ProdAirTemp},
                                 {"Air velocity (m/s)", &d.ProdAirVelocity},
                                 {"Surface temp (degC)", &d.ProdSurfaceTemp},
                                 {"Mean temp (degC)", &d.ProdMeanTemp},
                                 {"Core temp (degC)", &d.ProdCoreTemp}},
                                run_.productCaptionsEnabled);
    QGridLayout* g = gridOf(box);
    const screens::RunScreen& r = run_;
    for (const screens::Label* line :
         {&r.ProductName, &d.LoadingStarted, &d.LoadingCompleted, &d.DoorStatus})
        g->addWidget(textLabel(binder(), *line), g->rowCount(), 0, 1, 2);
    return box;
}

// The powers, energy and efficiency of the system, and the carbon its energy stands for.
QGroupBox* RunWindow::buildSystemPerformance() {
    const screens::RunDisplay& d = run_.Display;
    QGroupBox* box = valueGroup("System performance", {{"COP", &d.Cop},
                                                       {"COSP", &d.Cosp},
                                                       {"Comp motor power (kW)", &d.CompMotorPower},
                                                       {"Evap fan power (kW)", &d.EvapFanPower},
                                                       {"Cond fan power (kW)", &d.CondFanPower},
                                                       {"Defrost power (kW)", &d.DefrostPower},
                                                       {"Store power (kW)", &d.StorePower},
                                                       {"Total power (kW)", &d.TotalPower},
                                                       {"Total energy (kWh)", &d.TotalEnergy}});
    // The carbon row is added after the nine value rows, at row 9.
    resultRow(binder(), gridOf(box), gridOf(box)->rowCount(), d.CarbonCaption, d.Carbon);
    return box;
}

// The fan and compressor speeds, each with its buttons to raise and lower it.
QGroupBox* RunWindow::buildInteractiveControls() {
    screens::RunScreen& r = run_;
    const screens::RunDisplay& d = r.Display;
    QGroupBox* box = valueGroup("Interactive controls", {{"Cond fan speed (%)", &d.CondFanSpeed},
                                                         {"Evap fan speed (%)", &d.EvapFanSpeed},
                                                         {"Comp speed (%)", &d.CompSpeed}});
    QGridLayout* g = gridOf(box);
    // The buttons go in columns 2 and 3 of a value's row. Rows 0, 1 and 2 match the order of the
    // values above.
    const auto steppers = [this, g](int row, screens::Button& up, Binder::Command raise,
                                    screens::Button& down, Binder::Command lower) {
        const QSize size(28, 22);
        g->addWidget(smallButton(binder(), up, std::move(raise), arrowUp, size), row, 2);
        g->addWidget(smallButton(binder(), down, std::move(lower), arrowDown, size), row, 3);
    };
    steppers(
        0, r.CondFanUpCmd, [&r] { r.raiseCondenserFan(); }, r.CondFanDownCmd,
        [&r] { r.lowerCondenserFan(); });
    steppers(
        1, r.EvapFanUpCmd, [&r] { r.raiseEvaporatorFan(); }, r.EvapFanDownCmd,
        [&r] { r.lowerEvaporatorFan(); });
    steppers(
        2, r.CompUpCmd, [&r] { r.raiseCompressor(); }, r.CompDownCmd,
        [&r] { r.lowerCompressor(); });
    return box;
}

void RunWindow::buildDocks() {
    // The graph and the wizard sit in panes below the display. On a small screen the user
    // shares the height between the panes and the display (which scrolls), or floats the graph
    // out as a window of its own, on another monitor say.
    auto* graphDock = graphPane_ = new QDockWidget(this);
    graphDock->setObjectName(QStringLiteral("GraphPane"));
    // The graph pane can move and float. The wizard pane below can only move.
    graphDock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    graphDock->setAllowedAreas(Qt::BottomDockWidgetArea | Qt::RightDockWidgetArea);
    graphDock->setWidget(buildGraph());
    const screens::RunGraph& graph = run_.Graph;
    binder().onRefresh([graphDock, &graph] {
        // The title is compared first, so the pane is retitled only when the graph's title has
        // changed.
        if (graphDock->windowTitle() != toQ(graph.title))
            graphDock->setWindowTitle(toQ(graph.title));
    });
    addDockWidget(Qt::BottomDockWidgetArea, graphDock);

    // The wizard points from its pane to the window's fields: it stays in the window.
    auto* wizardDock = new QDockWidget(tr("Wizard"), this);
    wizardDock->setObjectName(QStringLiteral("WizardPane"));
    wizardDock->setFeatures(QDockWidget::DockWidgetMovable);
    wizardDock->setAllowedAreas(Qt::BottomDockWidgetArea | Qt::RightDockWidgetArea);
    wizardDock->setWidget(buildWizard());
    addDockWidget(Qt::BottomDockWidgetArea, wizardDock);
    // Both panes start in the bottom area, with the graph on the left and the wizard on the right.
    splitDockWidget(graphDock, wizardDock, Qt::Horizontal);
}

QWidget* RunWindow::buildGraph() {
    screens::RunScreen& r = run_;
    screens::RunGraph& graph = r.Graph;
    auto* box = new QWidget;
    auto* g = new QGridLayout(box);
    graph_ = new RunGraphWidget(graph);
    g->addWidget(graph_, 0, 0);
    // The message of a new scale takes its room whether shown or not, so that nothing moves.
    QLabel* axis = textLabel(binder(), r.AxisMessage);
    keepPlaceWhenHidden(axis);
    g->addWidget(axis, 1, 0);

    // The trace colour, one of five.
    auto* colours = new QHBoxLayout;
    colours->addWidget(new QLabel(tr("Trace colour:")));
    const char* names[] = {"Black", "Blue", "Green", "Yellow", "Red"};
    for (std::size_t i = 0; i < r.ColourSquares.size(); ++i) {
        auto* choice = new QRadioButton;
        // Automatic exclusivity is off because the checks follow the graph, not the click. A click
        // dispatches chooseColour, and then each refresh checks only the button whose index equals
        // graph.colour().
        choice->setAutoExclusive(false);
        choice->setObjectName(QStringLiteral("TraceColour%1").arg(i));
        choice->setToolTip(tr(names[i]));
        choice->setAccessibleName(tr(names[i]));
        choice->setIcon(colourSwatch(RunGraphWidget::traceColour(static_cast<int>(i))));
        connect(choice, &QRadioButton::clicked, this, [this, i] {
            // The choice goes through the host's dispatch, the same way the run loop's frames
            // reach the screen.
            host().dispatch([this, i] { run_.chooseColour(static_cast<int>(i)); });
        });
        binder().onRefresh(
            [choice, &graph, i] { choice->setChecked(graph.colour() == static_cast<int>(i)); });
        colours->addWidget(choice);
    }
    colours->addStretch();
    g->addLayout(colours, 2, 0);
    // The graph is repainted on every refresh, so new segments and a new colour or scale appear
    // after each command or frame.
    binder().onRefresh([this] { graph_->update(); });
    return box;
}

QWidget* RunWindow::buildWizard() {
    screens::RunWizard& w = run_.Wizard;
    wizardPanel_ = new QWidget;
    auto* g = new QGridLayout(wizardPanel_);
    QLabel* title = bold(new QLabel);
    QLabel* text = paragraph(280);
    text->setMinimumHeight(120);
    text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    auto* next = new QPushButton(QString(QChar(0x279C)));
    next->setToolTip(tr("Next step"));
    next->setFixedSize(36, 28);
    QPushButton* showMe = pushButton(binder(), w.ShowMeWhereCmd, [&w] { w.toggleShowMeWhere(); });
    QLabel* hint = paragraph(binder(), w.Hint, 280);
    g->addWidget(title, 0, 0);
    g->addWidget(next, 0, 1);
    g->addWidget(text, 1, 0, 1, 2);
    g->addWidget(showMe, 2, 0, 1, 2);
    g->addWidget(hint, 3, 0, 1, 2);
    connect(next, &QPushButton::clicked, this,
            [this] { host().dispatch([this] { run_.Wizard.clickIcon(); }); });
    // A visible step of kWizardSteps or more means no step is shown. Title and text are cleared
    // and the next button is hidden.
    binder().onRefresh([&w, title, text, next] {
        const std::size_t step = w.visibleStep();
        const bool shown = step < screens::kWizardSteps;
        title->setText(shown ? toQ(w.StepFrames[step].caption) : QString());
        text->setText(shown ? toQ(w.texts[step]) : QString());
        next->setVisible(shown);
    });
    return wizardPanel_;
}

QRect RunWindow::wizardTargetRect() const {
    const screens::RunWizard& w = run_.Wizard;
    // With the pointer off, or aimed at nothing, the empty rectangle gives the overlay nothing to
    // point at.
    if (!w.pointerOn || w.pointedAt == WizardTarget::None)
        return {};
    // Menu targets are looked up first. An action's geometry is in menu bar coordinates, so it is
    // shifted by the menu bar's position in the window.
    if (const auto menu = wizardMenus_.find(w.pointedAt); menu != wizardMenus_.end())
        return menuBar()
            ->actionGeometry(menu->second)
            .translated(menuBar()->mapTo(this, QPoint(0, 0)));
    // Otherwise the target is the union of its recorded fields. A target in neither map gives an
    // empty rectangle.
    if (const auto area = wizardAreas_.find(w.pointedAt); area != wizardAreas_.end())
        return areaOf(area->second, this);
    return {};
}

}  // namespace tarrow::qt

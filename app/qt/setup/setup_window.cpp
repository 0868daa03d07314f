/*
 * Builds the set-up window: a File menu and a help item wired to the setup screen, the save and
 * load frames along the top, and five tabbed pages below. Nearly every box comes from field(). It
 * chooses an input or an output box by whether the screen marks that line editable, ties it
 * through the binder to that entry of the screen's Line array, and names it after the line.
 * Captions come from the matching LineLab entry. The local Page helper stacks groups in
 * side-by-side columns, closing each with stretch. Refresh callbacks re-read frame titles,
 * visibility and focus from the screen.
 */
#include "app/qt/setup/setup_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/qt/core/caption_forms.h"
#include "app/qt/core/form_parts.h"
#include "app/qt/core/host.h"
#include "app/qt/core/symbols.h"
#include "app/screens/design/design_field_tables.h"
#include "app/screens/setup/setup_screen.h"

namespace tarrow::qt {
namespace {

// Widths in pixels: number lines get 72, and the worded lines picked by isTextLine get 132.
constexpr int kNumberWidth = 72;
constexpr int kTextWidth = 132;

// Lines that hold words rather than numbers get a wider field.
bool isTextLine(std::size_t line) {
    return (line >= 95 && line <= 99) || line == 152 || line == 162 || line == 163;
}

// A page of the set-up: columns of groups side by side, each column topped up with space.
class Page {
public:
    // The widget is created without a parent; done() hands it to the caller, and
    // QTabWidget::addTab then takes ownership.
    Page() : widget_(new QWidget), columns_(new QHBoxLayout(widget_)) {}

    // Starts a new column; the groups added after it go into it.
    Page& column() {
        // Closing the previous column first gives it its bottom stretch, so its groups stay packed
        // at the top.
        closeColumn();
        column_ = new QVBoxLayout;
        columns_->addLayout(column_);
        return *this;
    }
    Page& add(QWidget* group) {
        // column() must have been called first, since column_ starts null.
        column_->addWidget(group);
        return *this;
    }
    QWidget* done() {
        // The last column is closed only here, so every page has to end with done().
        closeColumn();
        return widget_;
    }

private:
    void closeColumn() {
        // Before the first column there is nothing to close.
        if (column_)
            column_->addStretch();
    }

    QWidget* widget_;
    QHBoxLayout* columns_;
    QVBoxLayout* column_ = nullptr;
};

// Column headings of a table, from `firstColumn` on.
void headings(QGridLayout* grid, int row, int firstColumn, std::initializer_list<QString> titles) {
    int column = firstColumn;
    // Headings are centred over their columns; callers pass 1 so that column 0 stays free for the
    // row captions.
    for (const QString& title : titles)
        grid->addWidget(new QLabel(title), row, column++, Qt::AlignHCenter);
}

}  // namespace

SetupWindow::SetupWindow(Host& host)
    : FormWindow(host, host.screens().setup().caption), s_(host.screens().setup()) {
    screens::SetupScreen& s = s_;
    QMenu* file = addMenu(s.MenuFile);
    addItem(file, s.MenuSave, [&s] { s.showSaveFrame(); });
    addItem(file, s.MenuLoad, [&s] { s.showLoadFrame(); });
    addItem(file, s.MenuClose, [&s] { s.close(); });
    addHelpItem(s.MenuHelp, [&s, &host] { s.help(host.screens().help()); });
    // Closing the window itself runs the same screen close as File > Close.
    setCloseCommand([&s] { s.close(); });

    // Row 0 of the window's grid holds the two frames side by side, with stretch keeping them to
    // the left; row 1 holds the tabs.
    auto* frames = new QHBoxLayout;
    frames->addWidget(buildSaveFrame());
    frames->addWidget(buildLoadFrame());
    frames->addStretch();
    grid()->addLayout(frames, 0, 0);

    auto* pages = new QTabWidget;
    pages->addTab(buildRefrigeratorPage(), tr("Refrigerator"));
    pages->addTab(buildControlsPage(), tr("Controls and defrost"));
    pages->addTab(buildStorePage(), tr("Cold store"));
    pages->addTab(buildFoodPage(), tr("Food product"));
    pages->addTab(buildWeatherAndRunPage(), tr("Weather and run"));
    grid()->addWidget(pages, 1, 0);
    settleSize();
}

QLineEdit* SetupWindow::field(std::size_t line) {
    const int width = isTextLine(line) ? kTextWidth : kNumberWidth;
    // Editability comes from the screen's rule for the line, not from the page that places it;
    // non-editable lines still show their value.
    QLineEdit* edit = screens::SetupScreen::isEditableLine(line)
                          ? inputBox(binder(), s_.Line[line], width)
                          : outputBox(binder(), s_.Line[line], width);
    // Each box is named "Line" plus its set-up line number, for example "Line43".
    edit->setObjectName(QStringLiteral("Line%1").arg(line));
    return edit;
}

QLabel* SetupWindow::caption(std::size_t line) {
    return textLabel(binder(), s_.LineLab[line]);
}

void SetupWindow::addLine(QGridLayout* grid, std::size_t line) {
    // The row is appended below the grid's current rows, with the caption in column 0 and the box
    // in column 1.
    const int row = grid->rowCount();
    grid->addWidget(caption(line), row, 0);
    grid->addWidget(field(line), row, 1);
}

void SetupWindow::addTableRow(QGridLayout* grid, std::size_t labelLine,
                              const std::vector<std::size_t>& fieldLines) {
    // The label line gives the row its caption and may also be one of the fields, as 76, 77 and 78
    // are in the fan schedule.
    const int row = grid->rowCount();
    grid->addWidget(caption(labelLine), row, 0);
    int column = 1;
    for (std::size_t line : fieldLines)
        grid->addWidget(field(line), row, column++);
}

// Rows follow the list's order, which need not be numeric; the Product group puts 152 before 151.
QGroupBox* SetupWindow::lines(const QString& title, const std::vector<std::size_t>& lineNumbers) {
    QGroupBox* box = groupBox(title);
    for (std::size_t line : lineNumbers)
        addLine(gridOf(box), line);
    return box;
}

// ---------------------------------------------------------------------------------------------
// Saving and loading

QGroupBox* SetupWindow::frame(const char* name, const screens::Label& control,
                              const screens::Button& act, Binder::Command action,
                              const screens::Button& close, Binder::Command closing) {
    // The title stays empty here and is set from the control's caption at each refresh.
    QGroupBox* box = groupBox(QString());
    box->setObjectName(QString::fromLatin1(name));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(pushButton(binder(), act, std::move(action)));
    buttons->addWidget(pushButton(binder(), close, std::move(closing)));
    buttons->addStretch();
    // The buttons take row 2, column 1, under the rows 0 and 1 that each frame's builder fills.
    gridOf(box)->addLayout(buttons, 2, 1);
    // At each refresh the frame is retitled from the screen's label and hidden whenever that label
    // is marked invisible.
    binder().onRefresh([box, &control] {
        box->setTitle(toQ(control.caption));
        box->setHidden(!control.visible);
    });
    return box;
}

QGroupBox* SetupWindow::buildSaveFrame() {
    screens::SetupScreen& s = s_;
    QGroupBox* box = frame(
        "SaveFrame", s.SaveFrame, s.SaveDataCmd, [&s] { s.saveData(); }, s.SaveCloseCmd,
        [&s] { s.closeSaveFrame(); });
    QGridLayout* g = gridOf(box);
    QLineEdit* title = inputBox(binder(), s.FileTitle, 220);
    title->setObjectName(QStringLiteral("FileTitle"));
    auto* comment = new QPlainTextEdit;
    comment->setObjectName(QStringLiteral("Comments"));
    comment->setFixedSize(320, 72);
    g->addWidget(textLabel(binder(), s.FileTitleLab), 0, 0);
    g->addWidget(title, 0, 1);
    g->addWidget(textLabel(binder(), s.CommentLab), 1, 0, Qt::AlignTop);
    g->addWidget(comment, 1, 1);
    binder().textArea(comment, s.CommentTxt);
    // The cursor goes into the file name once, when the frame is shown.
    binder().onRefresh([title, &s] {
        // Clearing the screen's flag makes the focus a one-shot. While the frame is hidden the
        // flag stays set, so the focus waits until the frame shows.
        if (s.FileTitleHasFocus && s.SaveFrame.visible) {
            s.FileTitleHasFocus = false;
            title->setFocus();
        }
    });
    return box;
}

QGroupBox* SetupWindow::buildLoadFrame() {
    screens::SetupScreen& s = s_;
    QGroupBox* box = frame(
        "LoadFrame", s.LoadFrame, s.LoadDataCmd, [&s] { s.loadData(); }, s.LoadCloseCmd,
        [&s] { s.closeLoadFrame(); });
    QGridLayout* g = gridOf(box);
    auto* titles = new QComboBox;
    titles->setObjectName(QStringLiteral("OutputFilesCombo"));
    titles->setMinimumWidth(260);
    titles->setMaxVisibleItems(16);
    auto* comment = new QLineEdit;
    comment->setObjectName(QStringLiteral("LoadedComment"));
    comment->setMinimumWidth(420);
    g->addWidget(textLabel(binder(), s.OutputFilesLab), 0, 0);
    g->addWidget(titles, 0, 1);
    g->addWidget(comment, 1, 1);
    // Picking a title passes the chosen text to the screen's chooseFile.
    binder().listBox(titles, s.OutputFilesCombo,
                     [&s](const std::string& title) { s.chooseFile(title); });
    binder().output(comment, s.LoadedCommentTxt);
    // A comment longer than the box shows from its start.
    binder().onRefresh([comment] {
        // This is skipped while the box has focus, so the user's cursor is not moved at every
        // refresh.
        if (!comment->hasFocus())
            comment->setCursorPosition(0);
    });
    return box;
}

// ---------------------------------------------------------------------------------------------
// The pages of the set-up

QWidget* SetupWindow::buildRefrigeratorPage() {
    screens::SetupScreen& s = s_;
    Page page;
    using namespace screens::design_tables;
    // The first column holds the evaporator and the second the condenser above the compressor,
    // both with line lists taken from the shared design tables. The third column is built below.
    page.column().add(lines(tr("Evaporator"), setupLinesOf(kEvaporatorFields)));
    page.column()
        .add(lines(tr("Condenser"), setupLinesOf(kCondenserFields)))
        .add(lines(tr("Compressor"), setupLinesOf(kCompressorFields)));

    QGroupBox* refrigerant = groupBox(tr("Refrigerant"));
    // The refrigerant group holds only the screen's refrigerant label.
    gridOf(refrigerant)->addWidget(textLabel(binder(), s.RefrigerantLab), 0, 0);

    // The valve's two lines have no labels of their own in the set-up.
    QGroupBox* valve = groupBox(tr("Expansion valve"));
    QGridLayout* v = gridOf(valve);
    v->addWidget(new QLabel(tr("Response time (s)")), 0, 0);
    v->addWidget(field(43), 0, 1);
    v->addWidget(new QLabel(tr("Capacity factor (-)")), 1, 0);
    v->addWidget(field(44), 1, 1);
    // The valve's equation label spans both columns under the two fields.
    v->addWidget(textLabel(binder(), s.ValveEqLab), 2, 0, 1, 2);

    QGroupBox* pipes = groupBox(tr("Pipework"));
    QGridLayout* p = gridOf(pipes);
    headings(p, 0, 1, {tr("Suction"), tr("Liquid"), tr("Hot gas")});
    // There is one row per entry of kLineColumns, and each row must be non-empty, since its first
    // line supplies the caption. The fields fall under the Suction, Liquid and Hot gas headings.
    for (std::size_t column = 0; column < kLineColumns.size(); ++column) {
        const std::vector<std::size_t> row = setupLinesOfLineColumn(column);
        addTableRow(p, row.front(), row);
    }

    QGroupBox* plant = lines(tr("Suction-line heat exchanger and safety"), {45, 59, 60});
    QGridLayout* pl = gridOf(plant);
    const int receiverRow = pl->rowCount();
    pl->addWidget(new QLabel(tr("Receiver fitted")), receiverRow, 0);
    pl->addWidget(textLabel(binder(), s.ReceiverLab), receiverRow, 1);
    // The third column stacks these four groups.
    page.column().add(refrigerant).add(valve).add(pipes).add(plant);
    return page.done();
}

QWidget* SetupWindow::buildControlsPage() {
    screens::SetupScreen& s = s_;
    Page page;

    QGroupBox* thermostat = groupBox(tr("Thermostat and start-up"));
    QGridLayout* t = gridOf(thermostat);
    for (const screens::Label* coded :
         {&s.ThermostatLab, &s.ThermoSensorLab, &s.FanWhenThermoOffLab})
        t->addWidget(textLabel(binder(), *coded), t->rowCount(), 0, 1, 2);
    for (std::size_t line : {65, 66, 62, 63, 64})
        addLine(t, line);

    QGroupBox* defrost = groupBox(tr("Defrost"));
    QGridLayout* d = gridOf(defrost);
    d->addWidget(textLabel(binder(), s.DefrostOptionLab), 0, 0, 1, 2);
    addLine(d, 68);
    addLine(d, 69);
    // "Called every [interval] min for [duration] mins": one sentence around two fields.
    auto* every = new QHBoxLayout;
    every->setSpacing(6);
    every->addWidget(caption(70));
    every->addWidget(field(70));
    every->addWidget(textLabel(binder(), s.LineLab[71], pieceOf(0)));
    every->addWidget(field(71));
    every->addWidget(textLabel(binder(), s.LineLab[71], pieceOf(1)));
    every->addStretch();
    // The sentence spans both columns of the next free row.
    d->addLayout(every, d->rowCount(), 0, 1, 2);
    for (std::size_t line : {72, 73, 74})
        addLine(d, line);
    page.column().add(thermostat).add(defrost);

    // The evaporator fan's schedule: one column per speed step under fractional control.
    QGroupBox* fan = groupBox(tr("Evaporator fan control"));
    QGridLayout* f = gridOf(fan);
    f->addWidget(textLabel(binder(), s.FanCtlLab), 0, 0, 1, 4);
    f->addWidget(textLabel(binder(), s.FanCtlTempLab), 1, 0, 1, 4);
    f->addWidget(textLabel(binder(), s.FanScheduleHeading), 2, 0);
    // Row 2 carries the schedule heading in column 0, then one centred heading per entry of
    // FanScheduleColumn from column 1 on.
    for (std::size_t i = 0; i < s.FanScheduleColumn.size(); ++i)
        f->addWidget(textLabel(binder(), s.FanScheduleColumn[i]), 2, static_cast<int>(i) + 1,
                     Qt::AlignHCenter);
    // The rows are uneven: 76 and 77 fill three columns, while 78 fills only the first, leaving
    // its other cells empty.
    addTableRow(f, 76, {76, 79, 81});
    addTableRow(f, 77, {77, 80, 82});
    addTableRow(f, 78, {78});

    QGroupBox* compressor = groupBox(tr("Compressor control"));
    QGridLayout* c = gridOf(compressor);
    c->addWidget(textLabel(binder(), s.CompCtlLab), 0, 0, 1, 2);
    for (std::size_t line : {84, 85, 86, 87})
        addLine(c, line);
    // The set-points at which two, three ... compressors run.
    auto* stages = new QHBoxLayout;
    for (std::size_t line = 88; line <= 92; ++line)
        stages->addWidget(field(line));
    stages->addStretch();
    const int stageRow = c->rowCount();
    c->addWidget(caption(88), stageRow, 0);
    c->addLayout(stages, stageRow, 1);
    page.column().add(fan).add(compressor);
    return page.done();
}

QWidget* SetupWindow::buildStorePage() {
    Page page;
    // Each outside surface: its mode and its highest and lowest temperature.
    QGroupBox* surfaces = groupBox(tr("Outside surfaces"));
    QGridLayout* g = gridOf(surfaces);
    headings(g, 0, 1, {tr("Mode"), tr("Max (degC)"), tr("Min (degC)")});
    for (std::size_t surface = 0; surface < 5; ++surface)
        addTableRow(g, 100 + 2 * surface, {95 + surface, 100 + 2 * surface, 101 + 2 * surface});
    addLine(g, 110);
    addLine(g, 111);
    page.column().add(surfaces).add(
        lines(tr("Construction"), {112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122}));
    page.column()
        .add(lines(tr("People and doors"), {123, 124, 132, 125, 126, 134, 135}))
        .add(lines(tr("Electrical loads"), {127, 128, 129, 130, 131, 133}));
    return page.done();
}

QWidget* SetupWindow::buildFoodPage() {
    screens::SetupScreen& s = s_;
    Page page;
    page.column()
        .add(lines(tr("Product"), {152, 151, 160, 136, 146}))
        .add(lines(tr("Composition"), {141, 142, 143, 144, 145}));
    page.column()
        .add(lines(tr("Surfaces"), {137, 138, 139, 140}))
        .add(lines(tr("Property data"), {147, 148, 149, 150}));
    QGroupBox* loading = lines(tr("Loading"), {153, 154, 155, 156, 157, 159});
    // The air-velocity source label spans both columns below the last loading line.
    gridOf(loading)->addWidget(textLabel(binder(), s.AirVelSourceLab), gridOf(loading)->rowCount(),
                               0, 1, 2);
    page.column().add(loading);
    return page.done();
}

QWidget* SetupWindow::buildWeatherAndRunPage() {
    screens::SetupScreen& s = s_;
    Page page;
    QGroupBox* weather = groupBox(tr("Outdoor weather"));
    gridOf(weather)->addWidget(textLabel(binder(), s.WeatherModeLab), 0, 0, 1, 2);
    for (std::size_t line : {162, 163, 164, 165, 166, 167})
        addLine(gridOf(weather), line);

    // Times as day, hour and minute, one column each.
    QGroupBox* times = groupBox(tr("Run times"));
    QGridLayout* t = gridOf(times);
    headings(t, 0, 1, {tr("day"), tr("hour"), tr("min")});
    const int start = t->rowCount();
    t->addWidget(caption(168), start, 0);
    t->addWidget(field(168), start, 2);
    t->addWidget(field(169), start, 3);
    addTableRow(t, 170, {170, 171, 172});
    addTableRow(t, 173, {173, 174, 175});

    page.column().add(weather).add(times);
    // The run settings form a second column beside the weather and run times.
    page.column().add(lines(tr("Run settings"), {176, 177, 178, 179, 180}));
    return page.done();
}

}  // namespace tarrow::qt

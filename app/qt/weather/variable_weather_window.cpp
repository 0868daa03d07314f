/*
 * Builds the variable weather window in one grid: at the left a choice column with the location
 * and month lists, the design-day inputs and the refresh and graph buttons, and at the right one
 * cell holding both the summary and the graph panel. Every part is made from the screen's controls
 * through the binder. The graph panel registers a refresh handler that shows or hides it by the
 * graph's visible flag and repaints the curves only while shown. graph_ is set by buildGraph while
 * the constructor runs, so graph() may be used only once construction is done.
 */
#include "app/qt/weather/variable_weather_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/qt/core/form_parts.h"
#include "app/qt/core/host.h"
#include "app/qt/core/symbols.h"
#include "app/qt/weather/weather_graph_widget.h"
#include "app/screens/weather/variable_weather_screen.h"

namespace tarrow::qt {
namespace {

// A row of labels set close together, read as one line of text.
QHBoxLayout* textLine(Binder& binder, std::initializer_list<const screens::Label*> parts,
                      int spacing = 4) {
    auto* line = new QHBoxLayout;
    line->setSpacing(spacing);
    for (const screens::Label* part : parts)
        line->addWidget(textLabel(binder, *part));
    // The closing stretch takes any spare width, keeping the parts packed at the left.
    line->addStretch();
    return line;
}

// A key to a curve: a square in its colour and the curve's name.
QLabel* curveKey(const screens::WeatherGraph::Curve& curve, const QString& name) {
    // The curve's colour is written as its #rrggbb name in a rich-text span around a filled
    // square, followed by the name.
    const QColor colour(curve.colour.red, curve.colour.green, curve.colour.blue);
    return new QLabel(
        QStringLiteral("<span style=\"color:%1\">\u25A0</span> %2").arg(colour.name(), name));
}

}  // namespace

VariableWeatherWindow::VariableWeatherWindow(Host& host)
    : FormWindow(host, host.screens().variableWeather().caption) {
    screens::VariableWeatherScreen& s = host.screens().variableWeather();
    addDataMenus(s, [&s, &host] { s.help(host.screens().help()); });

    grid()->addWidget(buildChoice(), 0, 0, Qt::AlignTop);
    // The summary and the graph take turns in one place, which fits the larger of the two.
    auto* display = new QGridLayout;
    QWidget* summary = buildSummary();
    QWidget* graph = buildGraph();
    // Both views share cell 0,0, aligned top-left; the graph panel's visibility is set by the
    // refresh handler registered in buildGraph.
    for (QWidget* view : {summary, graph}) {
        keepPlaceWhenHidden(view);
        display->addWidget(view, 0, 0, Qt::AlignTop | Qt::AlignLeft);
    }
    grid()->addLayout(display, 0, 1);
    settleSize();
}

QWidget* VariableWeatherWindow::buildChoice() {
    screens::VariableWeatherScreen& s = host().screens().variableWeather();
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* place = new QGroupBox(tr("Location and month"));
    auto* lists = new QGridLayout(place);
    // Each list row pairs a button whose click goes to the screen with a combo box bound to the
    // screen's list, the choose function handed to the binder with it. The combo is wide enough
    // for at least 11 characters and keeps its place when hidden.
    const auto list = [this, lists](int row, const screens::Button& button, Binder::Command click,
                                    const screens::ListBox& control,
                                    std::function<void(const std::string&)> choose) {
        QPushButton* show = pushButton(binder(), button, std::move(click));
        auto* combo = new QComboBox;
        combo->setMinimumContentsLength(11);
        keepPlaceWhenHidden(combo);
        binder().listBox(combo, control, std::move(choose));
        lists->addWidget(show, row, 0);
        lists->addWidget(combo, row, 1);
    };
    // Row 0 holds the location list, whose choices go to chooseCity; row 1 the month list, whose
    // choices go to chooseMonth.
    list(
        0, s.LocalCmd, [&s] { s.clickLocation(); }, s.LocalCombo,
        [&s](const std::string& name) { s.chooseCity(name); });
    list(
        1, s.MonthCmd, [&s] { s.clickMonth(); }, s.MonthCombo,
        [&s](const std::string& name) { s.chooseMonth(name); });
    layout->addWidget(place);

    auto* day = new QGroupBox(tr("Design day"));
    auto* fields = new QGridLayout(day);
    inputRow(binder(), fields, 0, s.OATmaxDevLab, s.OATmaxDevTxt);
    inputRow(binder(), fields, 1, s.OATminDevLab, s.OATminDevTxt);
    inputRow(binder(), fields, 2, s.RHLab, s.RHTxt);
    layout->addWidget(day);

    auto* commands = new QHBoxLayout;
    // Refresh calls the screen's calculate; the graph button calls toggleGraph.
    for (auto [control, command] : {std::pair<const screens::Button*, Binder::Command>{
                                        &s.RefreshCmd, [&s] { s.calculate(); }},
                                    {&s.GraphCmd, [&s] { s.toggleGraph(); }}})
        commands->addWidget(pushButton(binder(), *control, command));
    layout->addLayout(commands);
    layout->addStretch();
    return column;
}

QWidget* VariableWeatherWindow::buildSummary() {
    screens::VariableWeatherScreen& s = host().screens().variableWeather();
    QGroupBox* summary = headedGroup(binder(), s.SummaryFrame);
    auto* layout = new QGridLayout(summary);
    layout->setHorizontalSpacing(18);

    auto* day = new QVBoxLayout;
    day->addLayout(textLine(binder(), {&s.CityLab, &s.InLab, &s.MonthLab}));
    day->addLayout(textLine(binder(), {&s.TdpCaption, &s.TdpLab}));
    day->addLayout(textLine(binder(), {&s.TdbMaxCaption, &s.TdbMaxLab}));
    day->addLayout(textLine(binder(), {&s.TdbMinCaption, &s.TdbMinLab}));

    // A table of label columns under their headings.
    const auto table = [this](const std::vector<const screens::Label*>& heads,
                              const std::vector<const screens::Label*>& cells) {
        // Headings fill row 0, one per column, and the cells fill the rows below in reading order:
        // cell i goes to row i / columns + 1 and column i % columns, so with 3 columns cell 4
        // lands in row 2, column 1. The column after the last stretches to take spare width, and
        // each cell is right-aligned and at least as wide as "-00.00" so the numbers line up.
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(14);
        grid->setColumnStretch(static_cast<int>(heads.size()), 1);
        grid->setVerticalSpacing(2);
        const int columns = static_cast<int>(heads.size());
        for (int c = 0; c < columns; ++c)
            grid->addWidget(headingLabel(binder(), *heads[static_cast<std::size_t>(c)]), 0, c,
                            Qt::AlignRight);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            QLabel* cell = textLabel(binder(), *cells[i]);
            cell->setMinimumWidth(cell->fontMetrics().horizontalAdvance(QStringLiteral("-00.00")));
            cell->setAlignment(Qt::AlignRight);
            grid->addWidget(cell, static_cast<int>(i) / columns + 1, static_cast<int>(i) % columns);
        }
        return grid;
    };
    std::vector<const screens::Label*> hourly;
    // Each summary hour adds its HourLab, TdbLab and TwbLab, three cells matching the three
    // headings, so the table has kSummaryHours rows under its heading row.
    for (std::size_t row = 0; row < screens::VariableWeatherScreen::kSummaryHours; ++row)
        hourly.insert(hourly.end(), {&s.HourLab[row], &s.TdbLab[row], &s.TwbLab[row]});
    day->addSpacing(8);
    day->addLayout(table({&s.HourHead, &s.TdbHead, &s.TwbHead}, hourly));
    day->addStretch();
    layout->addLayout(day, 0, 0);

    auto* year = new QVBoxLayout;
    year->addLayout(textLine(binder(), {&s.AnnualHead, &s.AnnualCityLab}));
    // The month column's heading is an empty label, static so any reference kept to it stays valid
    // after this function returns.
    static const screens::Label kMonthHead{.caption = ""};
    std::vector<const screens::Label*> months;
    // Makes one row for each entry of AnnualMonthLab, so AnnualMaxLab and AnnualMinLab must have
    // at least as many entries.
    for (std::size_t m = 0; m < s.AnnualMonthLab.size(); ++m)
        months.insert(months.end(), {&s.AnnualMonthLab[m], &s.AnnualMaxLab[m], &s.AnnualMinLab[m]});
    year->addSpacing(8);
    year->addLayout(table({&kMonthHead, &s.AnnualMaxHead, &s.AnnualMinHead}, months));
    year->addStretch();
    layout->addLayout(year, 0, 1);

    // The note spans both columns beneath the day and year tables.
    layout->addWidget(textLabel(binder(), s.NoteLab), 1, 0, 1, 2);
    return summary;
}

QWidget* VariableWeatherWindow::buildGraph() {
    screens::VariableWeatherScreen& s = host().screens().variableWeather();
    const screens::WeatherGraph& g = s.Graph;
    auto* panel = new QWidget;
    auto* sideBySide = new QHBoxLayout(panel);
    // The widget holds a reference to the screen's graph, not a copy, and graph_ is used by
    // graph() and by the refresh handler below.
    graph_ = new WeatherGraphWidget(g);
    sideBySide->addWidget(graph_, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout;
    // The 24-pixel space sets the key and the texts lower than the top of the graph.
    layout->addSpacing(24);
    sideBySide->addLayout(layout);

    auto* keys = new QHBoxLayout;
    keys->addWidget(curveKey(g.dryBulb, tr("Dry bulb")));
    keys->addWidget(curveKey(g.wetBulb, tr("Wet bulb")));
    keys->addStretch();
    layout->addLayout(keys);
    layout->addLayout(textLine(
        binder(), {&g.TdbMaxCaption, &g.TdbMaxLab, &g.TdbMinCaption, &g.TdbMinLab, &g.TdbUnitLab}));
    layout->addLayout(textLine(binder(), {&g.CityLab, &g.MonthLab}));
    layout->addLayout(textLine(binder(), {&g.MaxDevCaption, &g.MaxDevLab}));
    layout->addLayout(textLine(binder(), {&g.MinDevCaption, &g.MinDevLab}));
    layout->addStretch();

    // setHidden is called only when the panel's state differs from the graph's visible flag, and
    // the graph widget is asked to repaint only while it is visible.
    binder().onRefresh([this, panel, &g] {
        if (panel->isHidden() == g.visible)
            panel->setHidden(!g.visible);
        if (g.visible)
            graph_->update();
    });
    return panel;
}

}  // namespace tarrow::qt

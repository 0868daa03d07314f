/*
 * Builds the refrigeration plant design window from the DesignScreen held in design_, binding
 * every widget to a screen control through binder(). The constructor adds the menus, then four
 * grid columns of groups made by the build methods, then one QTimer for each of the screen's five
 * timers, then the close command. settleSize runs last so that it measures the complete layout.
 * The control groups go on tab pages that keep the room of hidden widgets, so choosing a mode does
 * not resize the window. Captions for option buttons, column headings and long group captions are
 * broken into lines here at fixed widths.
 */
#include "app/qt/design/design_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <array>
#include <initializer_list>
#include <span>
#include <utility>

#include "app/qt/core/caption_forms.h"
#include "app/qt/core/form_parts.h"
#include "app/qt/core/host.h"
#include "app/qt/core/symbols.h"
#include "app/screens/design/design_screen.h"

namespace tarrow::qt {

namespace {

// Option button captions are wrapped at 34 characters.
QString optionCaption(const std::string& caption) {
    return lineBroken(caption, 34);
}

// Captions broken into lines: a column heading over a narrow field, and a long caption
// within a control group. Broken here rather than word-wrapped by the label, so that the
// fixed-size window knows each label's height before it is shown.
QString columnCaption(const std::string& caption) {
    // Line column headings sit over fields about 64 pixels wide, hence the 12-character lines.
    return lineBroken(caption, 12);
}
QString groupCaption(const std::string& caption) {
    // Long captions inside a control group are wrapped at 36 characters.
    return lineBroken(caption, 36);
}

// A heat exchanger's fields under its sub-headings (performance, fan, physical), each heading
// placed before the first field of its section.
QGroupBox* exchangerGroup(Binder& binder, const screens::Label& title,
                          std::span<const screens::Label> captions,
                          std::span<screens::TextBox> fields,
                          std::span<const screens::design_tables::ComponentField> rows,
                          std::array<const screens::Label*, 3> headings) {
    using screens::design_tables::Section;
    // Section headings take rows of their own, so the row counter runs ahead of the field index.
    // For example, if the fan section starts at field 3, fields 0 to 2 land on rows 1 to 3 after
    // the performance heading, the fan heading takes row 4, and field 3 goes to row 5.
    QGroupBox* box = headedGridGroup(binder, title);
    QGridLayout* g = gridOf(box);
    int row = 0;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // headings is indexed by the section's integer value, so its three entries must be given
        // in the same order as these sections. Any section whose start equals no field index gets
        // no heading.
        for (Section section : {Section::Performance, Section::Fan, Section::Physical})
            if (sectionStart(rows, section) == i)
                g->addWidget(headingLabel(binder, *headings[static_cast<int>(section)]), row++, 0,
                             1, 2);
        // captions is indexed alongside fields, so it needs at least fields.size() entries.
        inputRow(binder, g, row++, captions[i], fields[i]);
    }
    return box;
}

}  // namespace

DesignWindow::DesignWindow(Host& host)
    : FormWindow(host, host.screens().design().Caption), design_(host.screens().design()) {
    // A local alias so the lambdas below capture the screen itself rather than this.
    screens::DesignScreen& d = design_;
    buildMenus();

    // The four columns share grid row 0, and each stacks its groups from the top.
    grid()->addLayout(topColumn({buildEvaporator()}), 0, 0);
    grid()->addLayout(topColumn({buildCompressor(), buildCondenser()}), 0, 1);
    grid()->addLayout(topColumn({buildLines(), buildLineItems(), buildValve()}), 0, 2);
    grid()->addLayout(topColumn({buildControls(), buildResults()}), 0, 3);

    // Each QTimer is parented to the window, which therefore owns it. The binder is given the
    // timer, the screen's timer control and the tick to run on the screen.
    binder().timer(new QTimer(this), d.HousekeepingTimer, [&d] { d.tickHousekeeping(); });
    binder().timer(new QTimer(this), d.CompCatalogueTimer, [&d] { d.tickCompCatalogue(); });
    binder().timer(new QTimer(this), d.DefaultDataTimer, [&d] { d.tickDefaultData(); });
    binder().timer(new QTimer(this), d.EvapCatalogueTimer, [&d] { d.tickEvapCatalogue(); });
    binder().timer(new QTimer(this), d.CondCatalogueTimer, [&d] { d.tickCondCatalogue(); });

    // The screen has no close box: the window manager's close runs "Close", as the menu does.
    setCloseCommand([&d] { d.close(); });
    // Called after every group and menu exists, so the fixed size covers the whole layout.
    settleSize();
}

void DesignWindow::buildMenus() {
    screens::DesignScreen& d = design_;
    screens::ScreenSet& s = host().screens();
    // Close is the first item on the menu bar, ahead of the data source menu.
    addItem(nullptr, d.CloseThis, [&d] { d.close(); });

    QMenu* source = addMenu(d.DataSourceMenu);
    addItem(source, d.DefaultMenu, [&d] { d.chooseDefault(); });
    addItem(source, d.UserDefinedMenu, [&d] { d.chooseUserDefined(); });
    // The catalogue menu is made a submenu of the data source menu by passing source as its
    // parent.
    QMenu* catalogue = addMenu(d.CatalogueMenu, source);
    addItem(catalogue, d.CompressorMenu, [&d] { d.openCompressorCatalogue(); });
    addItem(catalogue, d.CondenserMenu, [&d] { d.openCondenserCatalogue(); });
    addItem(catalogue, d.EvaporatorMenu, [&d] { d.openEvaporatorCatalogue(); });

    addItem(nullptr, d.SetDataMenu, [&d] { d.setData(); });

    QMenu* refrigerant = addMenu(d.RefrigerantMenu);
    const auto items = d.refrigerantItems();
    // The menu position is 1-based: item n is items[n - 1] and passes n to clickRefrigerantItem. n
    // is captured by value for each item.
    for (int n = 1; n <= static_cast<int>(items.size()); ++n)
        addItem(refrigerant, *items[n - 1], [&d, n] { d.clickRefrigerantItem(n); });

    addItem(nullptr, d.ReDoData, [&d] { d.redo(); });
    // Help is handed the screen set's help object when it is chosen, not when the menu is built.
    addHelpItem(d.HelpMenu, [&d, &s] { d.help(s.help()); });
}

// Every option button in this window gets a caption wrapped by optionCaption.
QPushButton* DesignWindow::optionButton(screens::Button& control, Binder::Command command) {
    return pushButton(binder(), control, std::move(command), optionCaption);
}

QGroupBox* DesignWindow::buildEvaporator() {
    screens::DesignScreen& d = design_;
    return exchangerGroup(binder(), d.EvapFrame, d.EvapDatLabel, d.EvapDatTxt,
                          screens::design_tables::kEvaporatorFields,
                          {&d.EvapPerformanceHeading, &d.EvapFanHeading, &d.EvapPhysicalHeading});
}

QGroupBox* DesignWindow::buildValve() {
    screens::DesignScreen& d = design_;
    // The valve group has three rows: capacity and response steppers in rows 0 and 1, and the
    // equalisation option button spanning all four columns in row 2.
    QGroupBox* box = headedGridGroup(binder(), d.TevFrame);
    QGridLayout* g = gridOf(box);
    const auto stepper = [this, g](int row, const screens::Label& caption,
                                   const screens::Label& value, screens::Button& up,
                                   Binder::Command upCommand, screens::Button& down,
                                   Binder::Command downCommand) {
        // Caption and value take columns 0 and 1, followed by the up and down buttons in columns 2
        // and 3.
        resultRow(binder(), g, row, caption, value, 48);
        g->addWidget(smallButton(binder(), up, std::move(upCommand)), row, 2);
        g->addWidget(smallButton(binder(), down, std::move(downCommand)), row, 3);
    };
    stepper(
        0, d.TevCapLabel, d.TevCapValueLabel, d.TevCapUpCmd, [&d] { d.raiseTevCap(); },
        d.TevCapDownCmd, [&d] { d.lowerTevCap(); });
    stepper(
        1, d.TevResponseLabel, d.TevResponseValueLabel, d.TevResponseUpCmd,
        [&d] { d.raiseTevResponse(); }, d.TevResponseDownCmd, [&d] { d.lowerTevResponse(); });
    g->addWidget(optionButton(d.TevEqualisationCmd, [&d] { d.toggleTevEqualisation(); }), 2, 0, 1,
                 4);
    return box;
}

QGroupBox* DesignWindow::buildCompressor() {
    screens::DesignScreen& d = design_;
    QGroupBox* box = headedGridGroup(binder(), d.CompFrame);
    // One row per compressor field, numbered from 0. CompDatLabel must be at least as long as
    // CompDatTxt.
    for (std::size_t i = 0; i < d.CompDatTxt.size(); ++i)
        inputRow(binder(), gridOf(box), static_cast<int>(i), d.CompDatLabel[i], d.CompDatTxt[i]);
    return box;
}

QGroupBox* DesignWindow::buildCondenser() {
    screens::DesignScreen& d = design_;
    return exchangerGroup(binder(), d.CondFrame, d.CondDatLabel, d.CondDatTxt,
                          screens::design_tables::kCondenserFields,
                          {&d.CondPerformanceHeading, &d.CondFanHeading, &d.CondPhysicalHeading});
}

QGroupBox* DesignWindow::buildLines() {
    screens::DesignScreen& d = design_;
    QGroupBox* box = headedGridGroup(binder(), d.LineFrame);
    QGridLayout* g = gridOf(box);
    // Column headings fill row 0 from column 1, leaving column 0 free for the line names.
    for (std::size_t column = 0; column < d.LineColumnLabel.size(); ++column) {
        QLabel* label = textLabel(binder(), d.LineColumnLabel[column], columnCaption);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        g->addWidget(label, 0, static_cast<int>(column) + 1);
    }
    for (std::size_t line = 0; line < d.LineHeading.size(); ++line) {
        const int row = static_cast<int>(line) + 1;
        g->addWidget(textLabel(binder(), d.LineHeading[line]), row, 0);
        for (std::size_t column = 0; column < 4; ++column)
            g->addWidget(inputBox(binder(), d.LineDatTxt[4 * line + column], 64), row,
                         static_cast<int>(column) + 1);
    }
    return box;
}

QGroupBox* DesignWindow::buildLineItems() {
    screens::DesignScreen& d = design_;
    QGroupBox* box = groupBox(tr("Line components and cut-outs"));
    QGridLayout* g = gridOf(box);
    int row = 0;
    g->addWidget(headingLabel(binder(), d.SlhxFrame), row++, 0, 1, 2);
    inputRow(binder(), g, row++, d.SlhxLabel, d.SlhxEffTxt);

    g->addWidget(headingLabel(binder(), d.ReceiverFrame), row++, 0, 1, 2);
    g->addWidget(textLabel(binder(), d.ReceiverLabel), row, 0);
    // The answer is a label on the screen that changes with a click: a button here.
    auto* answer = new QPushButton;
    answer->setFixedWidth(64);
    g->addWidget(answer, row++, 1);
    connect(answer, &QPushButton::clicked, this,
            [this, &d] { host().dispatch([&d] { d.toggleReceiver(); }); });
    // The button follows the answer label on each refresh: its caption, enabled state, visibility
    // and tooltip.
    binder().onRefresh([answer, &d] {
        const QString text = toQ(d.ReceiverAnswerLabel.caption);
        // Setting the text only when it differs means an unchanged caption is not reset on every
        // refresh.
        if (answer->text() != text)
            answer->setText(text);
        answer->setEnabled(d.ReceiverAnswerLabel.enabled);
        answer->setHidden(!d.ReceiverAnswerLabel.visible);
        answer->setToolTip(toQ(d.ReceiverAnswerLabel.tooltip));
    });

    inputRow(binder(), g, row++, d.CondHiCutOutLabel, d.CondHiCutOutTxt);
    inputRow(binder(), g, row++, d.EvapLoCutOutLabel, d.EvapLoCutOutTxt);
    return box;
}

QGroupBox* DesignWindow::buildResults() {
    screens::DesignScreen& d = design_;
    QGroupBox* box = groupBox(tr("Design point"));
    // Two columns: the compressor and the whole system, then the two heat exchangers.
    auto* left = new QGridLayout;
    auto* right = new QGridLayout;
    gridOf(box)->addLayout(left, 0, 0, Qt::AlignTop);
    gridOf(box)->addLayout(right, 0, 1, Qt::AlignTop);
    gridOf(box)->setHorizontalSpacing(16);
    for (QGridLayout* half : {left, right}) {
        half->setHorizontalSpacing(8);
        half->setVerticalSpacing(3);
    }
    // Each section starts below whatever the grid already holds, so calls on the same half stack
    // in order. The from and to indices are inclusive.
    const auto section = [this, &d](QGridLayout* g, QLabel* title, std::size_t from,
                                    std::size_t to) {
        int row = g->rowCount();
        g->addWidget(title, row++, 0, 1, 2);
        for (std::size_t i = from; i <= to; ++i)
            resultRow(binder(), g, row++, d.OutPutCaption[i], d.OutPutLab[i], 56);
    };
    // Outputs 0 to 5 belong to the compressor, and 15 and 16 to the system. On the right, 6 to 9
    // belong to the evaporator and 10 to 14 to the condenser.
    section(left, headingLabel(binder(), d.OutCompGroup), 0, 5);
    // The system heading is fixed, translated text, not bound to a screen control.
    section(left, bold(new QLabel(tr("System:"))), 15, 16);
    section(right, headingLabel(binder(), d.OutEvapGroup), 6, 9);
    section(right, headingLabel(binder(), d.OutCondGroup), 10, 14);
    return box;
}

QTabWidget* DesignWindow::buildControls() {
    auto* tabs = new QTabWidget;
    // Each group on a page of its own: the tabs show and hide the pages, the screen its groups.
    const auto page = [tabs](QGroupBox* group, const QString& title) {
        auto* widget = new QWidget;
        auto* layout = new QVBoxLayout(widget);
        layout->addWidget(group);
        layout->addStretch(1);
        tabs->addTab(widget, title);
        // The control modes show and hide their schedules; the room stays, so that the window
        // keeps its size and nothing moves under the mouse as a mode is chosen.
        for (QWidget* child : group->findChildren<QWidget*>())
            keepPlaceWhenHidden(child);
    };
    // The page order fixes the tab order: thermostat, evaporator fan, compressor control, then
    // defrost.
    page(buildThermostat(), tr("Thermostat"));
    page(buildFanSpeed(), tr("Evaporator fan"));
    page(buildCompressorControl(), tr("Compressor control"));
    page(buildDefrost(), tr("Defrost"));
    return tabs;
}

QGroupBox* DesignWindow::buildThermostat() {
    screens::DesignScreen& d = design_;
    QGroupBox* box = headedGridGroup(binder(), d.ThermoFrame);
    QGridLayout* g = gridOf(box);
    int row = 0;
    // The three option buttons span both columns on rows 0 to 2, and the five input rows follow
    // from row 3.
    g->addWidget(optionButton(d.ThermoOnOffCmd, [&d] { d.toggleThermostat(); }), row++, 0, 1, 2);
    g->addWidget(optionButton(d.ThermoSensorCmd, [&d] { d.cycleThermoSensor(); }), row++, 0, 1, 2);
    g->addWidget(optionButton(d.FanWhenThermoOffCmd, [&d] { d.toggleFanWhenThermoOff(); }), row++,
                 0, 1, 2);
    for (auto [caption, field] : {std::pair{&d.ThermoUpperLabel, &d.ThermoUpperTxt},
                                  {&d.ThermoLowerLabel, &d.ThermoLowerTxt},
                                  {&d.CondFanDelayLabel, &d.CondFanDelayTxt},
                                  {&d.CompDelayLabel, &d.CompDelayTxt},
                                  {&d.EvapFanDelayLabel, &d.EvapFanDelayTxt}})
        inputRow(binder(), g, row++, *caption, *field);
    return box;
}

QGroupBox* DesignWindow::buildFanSpeed() {
    screens::DesignScreen& d = design_;
    QGroupBox* box = headedGridGroup(binder(), d.FanFrame);
    QGridLayout* g = gridOf(box);
    int row = 0;
    // The three fan mode buttons share one row across all four columns of the group.
    auto* modes = new QHBoxLayout;
    modes->addWidget(optionButton(d.FanManualCmd, [&d] { d.chooseFanManual(); }));
    modes->addWidget(optionButton(d.FanVariableCmd, [&d] { d.chooseFanVariable(); }));
    modes->addWidget(optionButton(d.FanFractionalCmd, [&d] { d.chooseFanFractional(); }));
    g->addLayout(modes, row++, 0, 1, 4);
    g->addWidget(headingLabel(binder(), d.FanModeLabel), row++, 0, 1, 4);
    g->addWidget(textLabel(binder(), d.FanCtlTempLabel), row++, 0, 1, 4);
    auto* temps = new QHBoxLayout;
    temps->addWidget(optionButton(d.FanCtlProductCmd, [&d] { d.chooseFanCtlProduct(); }));
    temps->addWidget(optionButton(d.FanCtlAirOffCmd, [&d] { d.chooseFanCtlAirOff(); }));
    temps->addWidget(optionButton(d.FanCtlAirOnCmd, [&d] { d.chooseFanCtlAirOn(); }));
    g->addLayout(temps, row++, 0, 1, 4);
    g->addWidget(textLabel(binder(), d.FanCtlTempValueLabel), row++, 0, 1, 4);

    // The schedule heading carries the schedule numbers after its title, spaced over the
    // columns of fields: the title goes to the first column and each number over its column.
    for (qsizetype piece = 0; piece < 4; ++piece) {
        // pieceOf picks one piece of the schedule label's caption. Piece 0, the title, goes in
        // column 0, and pieces 1 to 3 are centred over field columns 1 to 3.
        QLabel* label = textLabel(binder(), d.FanScheduleLabel, pieceOf(piece));
        if (piece > 0)
            label->setAlignment(Qt::AlignHCenter);
        g->addWidget(label, row, static_cast<int>(piece));
    }
    ++row;
    // The lambda captures row by reference and advances it, so successive calls fill successive
    // rows. Fields start in column 1 under the schedule numbers.
    const auto scheduleRow = [this, g, &row](const screens::Label& caption,
                                             std::initializer_list<screens::TextBox*> fields) {
        g->addWidget(textLabel(binder(), caption), row, 0);
        int column = 1;
        for (screens::TextBox* field : fields)
            g->addWidget(inputBox(binder(), *field, 48), row, column++);
        ++row;
    };
    scheduleRow(d.FanSpeedRowLabel, {&d.EFSpeed1Txt, &d.EFSpeed2Txt, &d.EFSpeed3Txt});
    scheduleRow(d.FanUpperRowLabel, {&d.EFTemp1Txt, &d.EFTemp2Txt, &d.EFTemp3Txt});
    // The lower row has one field, in column 1 only.
    scheduleRow(d.FanLowerRowLabel, {&d.EFTempLowerTxt});
    return box;
}

QGroupBox* DesignWindow::buildCompressorControl() {
    screens::DesignScreen& d = design_;
    QGroupBox* box = headedGridGroup(binder(), d.CompCtlFrame);
    QGridLayout* g = gridOf(box);
    // Six columns: a caption column plus five stage set-point fields.
    constexpr int kColumns = 6;
    int row = 0;
    auto* modes = new QHBoxLayout;
    modes->addWidget(optionButton(d.CompManualCmd, [&d] { d.chooseCompManual(); }));
    modes->addWidget(optionButton(d.CompVariableCmd, [&d] { d.chooseCompVariable(); }));
    modes->addWidget(optionButton(d.CompStagedCmd, [&d] { d.chooseCompStaged(); }));
    g->addLayout(modes, row++, 0, 1, kColumns);
    g->addWidget(headingLabel(binder(), d.CompModeLabel), row++, 0, 1, kColumns);
    // The control temperature caption is wrapped at 36 characters and spans the whole group.
    g->addWidget(textLabel(binder(), d.CompCtlTempLabel, groupCaption), row++, 0, 1, kColumns);

    g->addWidget(textLabel(binder(), d.CompScheduleLabel), row++, 0, 1, kColumns);
    inputRow(binder(), g, row++, d.CompUpperLabel, d.CompVSUpperTxt);
    inputRow(binder(), g, row++, d.CompLowerLabel, d.CompVSLowerTxt);

    // The restart caption is wrapped so that column 0 stays narrow beside its single field.
    g->addWidget(textLabel(binder(), d.RestartLabel, groupCaption), row, 0);
    g->addWidget(inputBox(binder(), d.StageRestartTxt, 48), row++, 1);

    g->addWidget(textLabel(binder(), d.NumCompsLabel), row, 0);
    // The number of compressors is shown as a result, and only the two buttons beside it change
    // it.
    g->addWidget(resultBox(binder(), d.NumCompsValueLabel, 32), row, 1);
    g->addWidget(smallButton(binder(), d.NumCompsUpCmd, [&d] { d.raiseNumComps(); }), row, 2);
    g->addWidget(smallButton(binder(), d.NumCompsDownCmd, [&d] { d.lowerNumComps(); }), row++, 3);

    g->addWidget(textLabel(binder(), d.NumberRunningLabel), row, 0);
    // The stage headings take columns 1 onward, so there should be one for each of the five stage
    // fields below.
    for (std::size_t i = 0; i < d.StageColumnLabel.size(); ++i) {
        QLabel* label = textLabel(binder(), d.StageColumnLabel[i]);
        label->setAlignment(Qt::AlignHCenter);
        g->addWidget(label, row, static_cast<int>(i) + 1);
    }
    ++row;
    g->addWidget(textLabel(binder(), d.StageRowLabel), row, 0);
    int column = 1;
    // The fields are centred in their columns under the centred stage headings.
    for (screens::TextBox* field :
         {&d.StageT2Txt, &d.StageT3Txt, &d.StageT4Txt, &d.StageT5Txt, &d.StageT6Txt})
        g->addWidget(inputBox(binder(), *field, 40), row, column++, Qt::AlignHCenter);
    return box;
}

QGroupBox* DesignWindow::buildDefrost() {
    screens::DesignScreen& d = design_;
    QGroupBox* box = headedGridGroup(binder(), d.DefrostFrame);
    QGridLayout* g = gridOf(box);
    int row = 0;
    // The option's heading goes in column 0 and its button spans columns 1 and 2. row advances by
    // one.
    const auto option = [this, g, &row](const screens::Label& caption, screens::Button& button,
                                        Binder::Command command) {
        g->addWidget(headingLabel(binder(), caption), row, 0);
        g->addWidget(optionButton(button, std::move(command)), row++, 1, 1, 2);
    };

    option(d.DefrostTimedLabel, d.DefrostTimedCmd, [&d] { d.chooseDefrostTimed(); });
    // "Timed to come on every [ ] mins" and "For [ ] mins": the field sits inside the caption.
    g->addWidget(textLabel(binder(), d.DefrostIntervalLabel), row, 0);
    g->addWidget(inputBox(binder(), d.DefrostIntervalTxt, 48), row, 1);
    g->addWidget(textLabel(binder(), d.DefrostIntervalUnitLabel), row++, 2);
    // The duration caption is split at its run of spaces: piece 0 goes before the field,
    // right-aligned, and piece 1 follows the field as its unit.
    QLabel* forWord = textLabel(binder(), d.DefrostDurationLabel, pieceOf(0));
    forWord->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->addWidget(forWord, row, 0);
    g->addWidget(inputBox(binder(), d.DefrostDurationTxt, 48), row, 1);
    g->addWidget(textLabel(binder(), d.DefrostDurationLabel, pieceOf(1)), row++, 2);

    option(d.DefrostOnATDLabel, d.DefrostOnATDCmd, [&d] { d.chooseDefrostOnATD(); });
    // The three fields for defrost on air temperature difference use a fixed width of 48, set on
    // the widget that inputRow returns.
    for (auto [caption, field] : {std::pair{&d.DefrostATDLabel, &d.DefrostATDTxt},
                                  {&d.DefrostTimerOnLabel, &d.DefrostTimerOnTxt},
                                  {&d.DefrostRestartLabel, &d.DefrostRestartTxt}})
        inputRow(binder(), g, row++, *caption, *field)->setFixedWidth(48);

    // Heater power and fan speed apply to both options.
    for (auto [caption, field] : {std::pair{&d.DefrostHeaterLabel, &d.DefrostHeaterTxt},
                                  {&d.DefrostFanLabel, &d.DefrostFanTxt}}) {
        // These captions are wrapped at 36 characters and placed by hand, so their fields sit in
        // column 1 like the others.
        g->addWidget(textLabel(binder(), *caption, groupCaption), row, 0);
        g->addWidget(inputBox(binder(), *field, 48), row++, 1);
    }
    g->setColumnStretch(3, 1);  // the fields and buttons keep their own width
    return box;
}

}  // namespace tarrow::qt

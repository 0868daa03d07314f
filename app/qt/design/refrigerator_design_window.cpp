/*
 * Builds the refrigerator design window from the RefrigeratorDesignFrm held in design_, creating
 * each widget and binding it to a screen control through binder(). The constructor adds the menus,
 * then four grid columns of groups from the build methods, then five QTimers for Timer1 to Timer5,
 * then the close command. fixSize runs last, on the finished layout. Catalogue and help menu items
 * wrap their commands with opening() and a ScreenId. Hidden widgets on the control tabs keep their
 * room, and captions whose words are placed by runs of spaces are split into pieces bound to
 * separate labels.
 */
#include "app/qt/design/refrigerator_design_window.h"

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

#include "app/qt/core/form_parts.h"
#include "app/qt/core/host.h"
#include "app/qt/core/symbols.h"
#include "app/qt/design/form_parts.h"
#include "app/screens/design/refrigerator_design_frm.h"

namespace tarrow::qt {

using namespace design_parts;
using screens::ScreenId;

namespace {

// Takes lineBroken's default width of 34 characters.
QString optionCaption(const std::string& caption) {
    return lineBroken(caption);
}

// Captions broken into lines: a column heading over a narrow field, and a long caption
// within a control group. Broken here rather than word-wrapped by the label, so that the
// fixed-size window knows each label's height before it is shown.
QString columnCaption(const std::string& caption) {
    // Line column headings sit over 64-pixel fields, hence the 12-character lines.
    return lineBroken(caption, 12);
}
QString groupCaption(const std::string& caption) {
    // Long captions inside a control group wrap at 36 characters.
    return lineBroken(caption, 36);
}

// Piece `index` of a label whose words are placed by runs of spaces, shown and hidden with the
// label.
void bindPiece(Binder& binder, QLabel* widget, const screens::Label& control, qsizetype index) {
    // The pieces are recomputed from the caption on each refresh, so a changed caption moves its
    // words into the right labels. For example, "For   mins" gives "For" at index 0 and "mins" at
    // index 1. Any index past the last piece shows an empty text.
    binder.onRefresh([widget, &control, index] {
        const QStringList parts = pieces(control.caption);
        const QString text = index < parts.size() ? parts[index] : QString();
        if (widget->text() != text)
            widget->setText(text);
        // isHidden equals visible only when they disagree: the widget is hidden while the control
        // is visible, or shown while it is not.
        if (widget->isHidden() == control.visible)
            widget->setHidden(!control.visible);
    });
}

// A heat exchanger's fields under its sub-headings (performance, fan, physical), each heading
// placed before the first field of its section.
QGroupBox* exchangerGroup(Binder& binder, const screens::Label& title,
                          std::span<const screens::Label> captions,
                          std::span<screens::TextBox> fields,
                          std::span<const screens::design_tables::ComponentField> rows,
                          std::array<const screens::Label*, 3> headings) {
    using screens::design_tables::Section;
    // Headings take rows of their own. If a section starts at field 3, fields 0 to 2 use rows 1 to
    // 3, the heading row 4, and field 3 row 5. headings is indexed by the section's integer value,
    // and captions by the field index.
    QGroupBox* box = headedGridGroup(binder, title);
    QGridLayout* g = gridOf(box);
    int row = 0;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        for (Section section : {Section::Performance, Section::Fan, Section::Physical})
            if (sectionStart(rows, section) == i)
                g->addWidget(heading(binder, *headings[static_cast<int>(section)]), row++, 0, 1, 2);
        inputRow(binder, g, row++, captions[i], fields[i]);
    }
    return box;
}

// A column of groups, top-aligned.
QVBoxLayout* column(std::initializer_list<QWidget*> groups) {
    // The stretch after the groups keeps them at the top when a column is shorter than its
    // neighbours.
    auto* layout = new QVBoxLayout;
    for (QWidget* group : groups)
        layout->addWidget(group);
    layout->addStretch(1);
    return layout;
}

}  // namespace

RefrigeratorDesignWindow::RefrigeratorDesignWindow(Host& host)
    : FormWindow(host, host.screens().design().Caption), design_(host.screens().design()) {
    // A local alias so the lambdas capture the screen, not this.
    screens::RefrigeratorDesignFrm& d = design_;
    buildMenus();

    grid()->addLayout(column({buildEvaporator()}), 0, 0);
    grid()->addLayout(column({buildCompressor(), buildCondenser()}), 0, 1);
    grid()->addLayout(column({buildLines(), buildLineItems(), buildValve()}), 0, 2);
    grid()->addLayout(column({buildControls(), buildResults()}), 0, 3);

    // Each QTimer is parented to the window and handed to the binder with the screen's timer
    // control and its tick.
    binder().timer(new QTimer(this), d.Timer1, [&d] { d.tickTimer1(); });
    binder().timer(new QTimer(this), d.Timer2, [&d] { d.tickTimer2(); });
    binder().timer(new QTimer(this), d.Timer3, [&d] { d.tickTimer3(); });
    binder().timer(new QTimer(this), d.Timer4, [&d] { d.tickTimer4(); });
    binder().timer(new QTimer(this), d.Timer5, [&d] { d.tickTimer5(); });

    // The screen has no close box: the window manager's close runs "Close", as the menu does.
    setCloseCommand([&d] { d.close(); });
    // Runs after every group and menu has been added, so the size covers the complete layout.
    fixSize();
}

void RefrigeratorDesignWindow::buildMenus() {
    screens::RefrigeratorDesignFrm& d = design_;
    screens::ScreenSet& s = host().screens();
    addItem(nullptr, d.CloseThis, [&d] { d.close(); });

    QMenu* source = addMenu(d.DataSourceMenu);
    addItem(source, d.DefaultMenu, [&d] { d.chooseDefault(); });
    addItem(source, d.UserDefinedMenu, [&d] { d.chooseUserDefined(); });
    QMenu* catalogue = addMenu(d.CatalogueMenu, source);
    // Each catalogue command goes through opening() together with the ScreenId of its catalogue.
    addItem(catalogue, d.CompressorMenu,
            opening(ScreenId::CompData, [&d] { d.openCompressorCatalogue(); }));
    addItem(catalogue, d.CondenserMenu,
            opening(ScreenId::CondData, [&d] { d.openCondenserCatalogue(); }));
    addItem(catalogue, d.EvaporatorMenu,
            opening(ScreenId::EvapData, [&d] { d.openEvaporatorCatalogue(); }));

    addItem(nullptr, d.SetDataMenu, [&d] { d.setData(); });

    QMenu* refrigerant = addMenu(d.RefrigerantMenu);
    // Seven items, numbered 1 to 7. Item n is items[n - 1] and passes n, captured by value, to
    // clickRefrigerantItem.
    const std::array items{&d.R1, &d.R2, &d.R3, &d.R4, &d.R5, &d.R6, &d.R7};
    for (int n = 1; n <= static_cast<int>(items.size()); ++n)
        addItem(refrigerant, *items[n - 1], [&d, n] { d.clickRefrigerantItem(n); });

    addItem(nullptr, d.ReDoData, [&d] { d.redo(); });
    // Help also goes through opening(), with ScreenId::Help, and receives the screen set's help
    // object when chosen.
    addItem(nullptr, d.HelpMenu, opening(ScreenId::Help, [&d, &s] { d.help(s.help()); }));
}

QPushButton* RefrigeratorDesignWindow::optionButton(screens::Button& control,
                                                    Binder::Command command) {
    // The binder sets the caption through optionCaption, so option captions wrap at 34 characters.
    auto* button = new QPushButton;
    binder().button(button, control, std::move(command), optionCaption);
    return button;
}

QPushButton* RefrigeratorDesignWindow::arrowButton(screens::Button& control,
                                                   Binder::Command command) {
    auto* button = new QPushButton;
    // A fixed 28 by 24 size keeps every arrow button the same, whatever its caption.
    button->setFixedSize(28, 24);
    binder().button(button, control, std::move(command));
    return button;
}

QGroupBox* RefrigeratorDesignWindow::buildEvaporator() {
    screens::RefrigeratorDesignFrm& d = design_;
    return exchangerGroup(binder(), d.EvapFrame, d.EvapDatLabel, d.EvapDatTxt,
                          screens::design_tables::kEvaporatorFields,
                          {&d.EvapPerformanceHeading, &d.EvapFanHeading, &d.EvapPhysicalHeading});
}

QGroupBox* RefrigeratorDesignWindow::buildValve() {
    screens::RefrigeratorDesignFrm& d = design_;
    QGroupBox* box = headedGridGroup(binder(), d.TevFrame);
    QGridLayout* g = gridOf(box);
    const auto stepper = [this, g](int row, const screens::Label& caption,
                                   const screens::Label& value, screens::Button& up,
                                   Binder::Command upCommand, screens::Button& down,
                                   Binder::Command downCommand) {
        // The value label returned by resultRow gets a minimum width of 48. The two arrow buttons
        // follow in columns 2 and 3.
        resultRow(binder(), g, row, caption, value)->setMinimumWidth(48);
        g->addWidget(arrowButton(up, std::move(upCommand)), row, 2);
        g->addWidget(arrowButton(down, std::move(downCommand)), row, 3);
    };
    // Capacity row: Command14 sits in column 2 and Command17 in column 3, with Label84 as the
    // value.
    stepper(
        0, d.TevCapLabel, d.Label84, d.Command14, [&d] { d.clickCommand14(); }, d.Command17,
        [&d] { d.clickCommand17(); });
    // Response row: Command20 sits in column 2 and Command18 in column 3, with Label20 as the
    // value.
    stepper(
        1, d.TevResponseLabel, d.Label20, d.Command20, [&d] { d.clickCommand20(); }, d.Command18,
        [&d] { d.clickCommand18(); });
    // The option button spans all four columns below the two steppers.
    g->addWidget(optionButton(d.Command21, [&d] { d.clickCommand21(); }), 2, 0, 1, 4);
    return box;
}

QGroupBox* RefrigeratorDesignWindow::buildCompressor() {
    screens::RefrigeratorDesignFrm& d = design_;
    QGroupBox* box = headedGridGroup(binder(), d.CompFrame);
    // One row per compressor field, numbered from 0. CompDatLabel must be at least as long as
    // CompDatTxt.
    for (std::size_t i = 0; i < d.CompDatTxt.size(); ++i)
        inputRow(binder(), gridOf(box), static_cast<int>(i), d.CompDatLabel[i], d.CompDatTxt[i]);
    return box;
}

QGroupBox* RefrigeratorDesignWindow::buildCondenser() {
    screens::RefrigeratorDesignFrm& d = design_;
    return exchangerGroup(binder(), d.CondFrame, d.CondDatLabel, d.CondDatTxt,
                          screens::design_tables::kCondenserFields,
                          {&d.CondPerformanceHeading, &d.CondFanHeading, &d.CondPhysicalHeading});
}

QGroupBox* RefrigeratorDesignWindow::buildLines() {
    screens::RefrigeratorDesignFrm& d = design_;
    QGroupBox* box = headedGridGroup(binder(), d.LineFrame);
    QGridLayout* g = gridOf(box);
    for (std::size_t column = 0; column < d.LineColumnLabel.size(); ++column) {
        auto* label = new QLabel;
        label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        g->addWidget(label, 0, static_cast<int>(column) + 1);
        // Column headings are wrapped at 12 characters and fill row 0 from column 1.
        binder().label(label, d.LineColumnLabel[column], columnCaption);
    }
    for (std::size_t line = 0; line < d.LineHeading.size(); ++line) {
        const int row = static_cast<int>(line) + 1;
        QLabel* label = captionLabel();
        g->addWidget(label, row, 0);
        binder().label(label, d.LineHeading[line]);
        for (std::size_t column = 0; column < 4; ++column) {
            QLineEdit* field = numberBox(64);
            g->addWidget(field, row, static_cast<int>(column) + 1);
            binder().textBox(field, d.LineDatTxt[4 * line + column]);
        }
    }
    return box;
}

QGroupBox* RefrigeratorDesignWindow::buildLineItems() {
    screens::RefrigeratorDesignFrm& d = design_;
    QGroupBox* box = groupBox(tr("Line components and cut-outs"));
    QGridLayout* g = gridOf(box);
    int row = 0;
    QLabel* slhx = heading(binder(), d.SlhxFrame);
    g->addWidget(slhx, row++, 0, 1, 2);
    // The SLHX heading spans both columns, and its single input, Text16, follows on the next row.
    inputRow(binder(), g, row++, d.SlhxLabel, d.Text16);

    g->addWidget(heading(binder(), d.ReceiverFrame), row++, 0, 1, 2);
    QLabel* receiver = captionLabel();
    g->addWidget(receiver, row, 0);
    binder().label(receiver, d.ReceiverLabel);
    // The answer is a label on the screen that changes with a click: a button here.
    auto* answer = new QPushButton;
    answer->setFixedWidth(64);
    g->addWidget(answer, row++, 1);
    // A press runs clickLabel14 on the screen through host().dispatch, not directly from the Qt
    // signal.
    connect(answer, &QPushButton::clicked, this,
            [this, &d] { host().dispatch([&d] { d.clickLabel14(); }); });
    // On each refresh the button takes Label14's caption, enabled state, visibility and tooltip.
    // The text is set only when it changes.
    binder().onRefresh([answer, &d] {
        const QString text = toQ(d.Label14.caption);
        if (answer->text() != text)
            answer->setText(text);
        answer->setEnabled(d.Label14.enabled);
        answer->setHidden(!d.Label14.visible);
        answer->setToolTip(toQ(d.Label14.tooltip));
    });

    // Text38 and Text11 are the condenser high and evaporator low cut-out fields.
    inputRow(binder(), g, row++, d.CondHiCutOutLabel, d.Text38);
    inputRow(binder(), g, row++, d.EvapLoCutOutLabel, d.Text11);
    return box;
}

QGroupBox* RefrigeratorDesignWindow::buildResults() {
    screens::RefrigeratorDesignFrm& d = design_;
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
    const auto section = [this, &d](QGridLayout* g, QLabel* title, std::size_t from,
                                    std::size_t to) {
        // Each section starts below the rows already in the grid, so sections stack. The from and
        // to indices are inclusive, and each value gets a minimum width of 56.
        int row = g->rowCount();
        g->addWidget(title, row++, 0, 1, 2);
        for (std::size_t i = from; i <= to; ++i)
            resultRow(binder(), g, row++, d.OutPutCaption[i], d.OutPutLab[i])->setMinimumWidth(56);
    };
    // Outputs 0 to 5 belong to the compressor, 15 and 16 to the system, 6 to 9 to the evaporator
    // and 10 to 14 to the condenser.
    section(left, heading(binder(), d.OutCompGroup), 0, 5);
    // The system heading is fixed, translated text with its font made bold by hand. It is not
    // bound to any screen control.
    auto* system = new QLabel(tr("System:"));
    QFont bold = system->font();
    bold.setBold(true);
    system->setFont(bold);
    section(left, system, 15, 16);
    section(right, heading(binder(), d.OutEvapGroup), 6, 9);
    section(right, heading(binder(), d.OutCondGroup), 10, 14);
    return box;
}

QTabWidget* RefrigeratorDesignWindow::buildControls() {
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
        for (QWidget* child : group->findChildren<QWidget*>()) {
            // Applied to every descendant widget of the group, not only its direct children.
            QSizePolicy policy = child->sizePolicy();
            policy.setRetainSizeWhenHidden(true);
            child->setSizePolicy(policy);
        }
    };
    page(buildThermostat(), tr("Thermostat"));
    page(buildFanSpeed(), tr("Evaporator fan"));
    page(buildCompressorControl(), tr("Compressor control"));
    page(buildDefrost(), tr("Defrost"));
    return tabs;
}

QGroupBox* RefrigeratorDesignWindow::buildThermostat() {
    screens::RefrigeratorDesignFrm& d = design_;
    QGroupBox* box = headedGridGroup(binder(), d.ThermoFrame);
    QGridLayout* g = gridOf(box);
    int row = 0;
    // Command2, Command1 and Command9 each span both columns on rows 0 to 2, and the five inputs
    // follow from row 3.
    g->addWidget(optionButton(d.Command2, [&d] { d.clickCommand2(); }), row++, 0, 1, 2);
    g->addWidget(optionButton(d.Command1, [&d] { d.clickCommand1(); }), row++, 0, 1, 2);
    g->addWidget(optionButton(d.Command9, [&d] { d.clickCommand9(); }), row++, 0, 1, 2);
    for (auto [caption, field] : {std::pair{&d.ThermoUpperLabel, &d.Text8},
                                  {&d.ThermoLowerLabel, &d.Text9},
                                  {&d.CondFanDelayLabel, &d.Text34},
                                  {&d.CompDelayLabel, &d.Text35},
                                  {&d.EvapFanDelayLabel, &d.Text36}})
        inputRow(binder(), g, row++, *caption, *field);
    return box;
}

QGroupBox* RefrigeratorDesignWindow::buildFanSpeed() {
    screens::RefrigeratorDesignFrm& d = design_;
    QGroupBox* box = headedGridGroup(binder(), d.FanFrame);
    QGridLayout* g = gridOf(box);
    int row = 0;
    auto* modes = new QHBoxLayout;
    // Command3, Command4 and Command5 share one row across the group's four columns.
    modes->addWidget(optionButton(d.Command3, [&d] { d.clickCommand3(); }));
    modes->addWidget(optionButton(d.Command4, [&d] { d.clickCommand4(); }));
    modes->addWidget(optionButton(d.Command5, [&d] { d.clickCommand5(); }));
    g->addLayout(modes, row++, 0, 1, 4);
    QLabel* mode = heading(binder(), d.Label59);
    g->addWidget(mode, row++, 0, 1, 4);

    QLabel* controlTemp = captionLabel();
    binder().label(controlTemp, d.FanCtlTempLabel);
    g->addWidget(controlTemp, row++, 0, 1, 4);
    auto* temps = new QHBoxLayout;
    temps->addWidget(optionButton(d.Command6, [&d] { d.clickCommand6(); }));
    temps->addWidget(optionButton(d.Command7, [&d] { d.clickCommand7(); }));
    temps->addWidget(optionButton(d.Command13, [&d] { d.clickCommand13(); }));
    g->addLayout(temps, row++, 0, 1, 4);
    QLabel* chosenTemp = captionLabel();
    binder().label(chosenTemp, d.Label61);
    g->addWidget(chosenTemp, row++, 0, 1, 4);

    // The schedule heading carries the schedule numbers after its title, spaced over the
    // columns of fields: the title goes to the first column and each number over its column.
    for (qsizetype piece = 0; piece < 4; ++piece) {
        // Piece 0, the title, gets a caption label in column 0. Pieces 1 to 3 are centred plain
        // labels over field columns 1 to 3.
        QLabel* label = piece == 0 ? captionLabel() : new QLabel;
        if (piece > 0)
            label->setAlignment(Qt::AlignHCenter);
        bindPiece(binder(), label, d.Label62, piece);
        g->addWidget(label, row, static_cast<int>(piece));
    }
    ++row;
    // row is captured by reference and advanced, so each call fills the next row. Fields start in
    // column 1 under the schedule numbers.
    const auto scheduleRow = [this, g, &row](const screens::Label& caption,
                                             std::initializer_list<screens::TextBox*> fields) {
        QLabel* label = captionLabel();
        g->addWidget(label, row, 0);
        binder().label(label, caption);
        int column = 1;
        for (screens::TextBox* field : fields) {
            QLineEdit* edit = numberBox(48);
            g->addWidget(edit, row, column++);
            binder().textBox(edit, *field);
        }
        ++row;
    };
    scheduleRow(d.FanSpeedRowLabel, {&d.Text27, &d.Text28, &d.Text29});
    scheduleRow(d.FanUpperRowLabel, {&d.Text14, &d.Text22, &d.Text24});
    // The lower row has one field, Text21, in column 1 only.
    scheduleRow(d.FanLowerRowLabel, {&d.Text21});
    return box;
}

QGroupBox* RefrigeratorDesignWindow::buildCompressorControl() {
    screens::RefrigeratorDesignFrm& d = design_;
    QGroupBox* box = headedGridGroup(binder(), d.CompCtlFrame);
    QGridLayout* g = gridOf(box);
    // Six columns: a caption column plus five stage fields.
    constexpr int kColumns = 6;
    int row = 0;
    auto* modes = new QHBoxLayout;
    modes->addWidget(optionButton(d.Command12, [&d] { d.clickCommand12(); }));
    modes->addWidget(optionButton(d.Command11, [&d] { d.clickCommand11(); }));
    modes->addWidget(optionButton(d.Command10, [&d] { d.clickCommand10(); }));
    g->addLayout(modes, row++, 0, 1, kColumns);
    g->addWidget(heading(binder(), d.Label73), row++, 0, 1, kColumns);
    QLabel* controlTemp = captionLabel();
    // Label72 is wrapped at 36 characters and spans the whole group.
    binder().label(controlTemp, d.Label72, groupCaption);
    g->addWidget(controlTemp, row++, 0, 1, kColumns);

    QLabel* schedule = captionLabel();
    binder().label(schedule, d.CompScheduleLabel);
    g->addWidget(schedule, row++, 0, 1, kColumns);
    inputRow(binder(), g, row++, d.CompUpperLabel, d.Text31);
    inputRow(binder(), g, row++, d.CompLowerLabel, d.Text30);

    QLabel* restart = captionLabel();
    // The restart caption is wrapped so that column 0 stays narrow beside its field, Text32.
    binder().label(restart, d.RestartLabel, groupCaption);
    g->addWidget(restart, row, 0);
    QLineEdit* restartField = numberBox(48);
    g->addWidget(restartField, row++, 1);
    binder().textBox(restartField, d.Text32);

    QLabel* count = captionLabel();
    binder().label(count, d.Label69);
    g->addWidget(count, row, 0);
    // Label71 is shown as a 32-wide result, and only the two arrow buttons beside it, Command19
    // and Command8, act on it.
    QLabel* number = resultBox(32);
    binder().label(number, d.Label71);
    g->addWidget(number, row, 1);
    g->addWidget(arrowButton(d.Command19, [&d] { d.clickCommand19(); }), row, 2);
    g->addWidget(arrowButton(d.Command8, [&d] { d.clickCommand8(); }), row++, 3);

    QLabel* running = captionLabel();
    binder().label(running, d.NumberRunningLabel);
    g->addWidget(running, row, 0);
    // Stage headings fill columns 1 onward, matching the five stage fields in the next row.
    for (std::size_t i = 0; i < d.StageColumnLabel.size(); ++i) {
        auto* label = new QLabel;
        label->setAlignment(Qt::AlignHCenter);
        binder().label(label, d.StageColumnLabel[i]);
        g->addWidget(label, row, static_cast<int>(i) + 1);
    }
    ++row;
    QLabel* setPoints = captionLabel();
    binder().label(setPoints, d.StageRowLabel);
    g->addWidget(setPoints, row, 0);
    int column = 1;
    // The stage fields in column order 1 to 5 are Text25, Text23, Text13, Text12 and Text10, each
    // centred under its heading.
    for (screens::TextBox* field : {&d.Text25, &d.Text23, &d.Text13, &d.Text12, &d.Text10}) {
        QLineEdit* edit = numberBox(40);
        g->addWidget(edit, row, column++, Qt::AlignHCenter);
        binder().textBox(edit, *field);
    }
    return box;
}

QGroupBox* RefrigeratorDesignWindow::buildDefrost() {
    screens::RefrigeratorDesignFrm& d = design_;
    QGroupBox* box = headedGridGroup(binder(), d.DefrostFrame);
    QGridLayout* g = gridOf(box);
    int row = 0;
    // The option's heading goes in column 0 and its button spans columns 1 and 2. row advances by
    // one.
    const auto option = [this, g, &row](const screens::Label& caption, screens::Button& button,
                                        Binder::Command command) {
        g->addWidget(heading(binder(), caption), row, 0);
        g->addWidget(optionButton(button, std::move(command)), row++, 1, 1, 2);
    };

    // Option1Label and Command15 head the timed defrost rows.
    option(d.Option1Label, d.Command15, [&d] { d.clickCommand15(); });
    // "Timed to come on every [ ] mins" and "For [ ] mins": the field sits inside the caption.
    QLabel* every = captionLabel();
    binder().label(every, d.DefrostIntervalLabel);
    g->addWidget(every, row, 0);
    QLineEdit* interval = numberBox(48);
    binder().textBox(interval, d.Text39);
    g->addWidget(interval, row, 1);
    QLabel* unit = captionLabel();
    binder().label(unit, d.DefrostIntervalUnitLabel);
    g->addWidget(unit, row++, 2);
    // Piece 0 of the duration caption goes before Text40, right-aligned, and piece 1 follows it as
    // its unit. Both labels are refreshed by bindPiece.
    QLabel* forLabel = captionLabel();
    bindPiece(binder(), forLabel, d.DefrostDurationLabel, 0);
    forLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->addWidget(forLabel, row, 0);
    QLineEdit* duration = numberBox(48);
    binder().textBox(duration, d.Text40);
    g->addWidget(duration, row, 1);
    QLabel* durationUnit = captionLabel();
    bindPiece(binder(), durationUnit, d.DefrostDurationLabel, 1);
    g->addWidget(durationUnit, row++, 2);

    // Option2Label and Command16 head the three rows below, whose fields are fixed at 48 wide.
    option(d.Option2Label, d.Command16, [&d] { d.clickCommand16(); });
    for (auto [caption, field] : {std::pair{&d.DefrostATDLabel, &d.Text41},
                                  {&d.DefrostTimerOnLabel, &d.Text42},
                                  {&d.DefrostRestartLabel, &d.Text33}})
        inputRow(binder(), g, row++, *caption, *field)->setFixedWidth(48);

    // Heater power and fan speed apply to both options.
    for (auto [caption, field] :
         {std::pair{&d.DefrostHeaterLabel, &d.Text43}, {&d.DefrostFanLabel, &d.Text44}}) {
        QLabel* label = captionLabel();
        // These captions wrap at 36 characters, and their fields, Text43 and Text44, sit in column
        // 1.
        binder().label(label, *caption, groupCaption);
        g->addWidget(label, row, 0);
        QLineEdit* edit = numberBox(48);
        binder().textBox(edit, *field);
        g->addWidget(edit, row++, 1);
    }
    g->setColumnStretch(3, 1);  // the fields and buttons keep their own width
    return box;
}

}  // namespace tarrow::qt

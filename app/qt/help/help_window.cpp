#include "app/qt/help/help_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QVBoxLayout>

#include "app/qt/core/form_parts.h"
#include "app/qt/core/host.h"
#include "app/qt/core/symbols.h"
#include "app/qt/help/help_pictures.h"
#include "app/screens/help/help_screen.h"

namespace tarrow::qt {
namespace {

using screens::HelpPageId;

// The page area: wide enough for a table line of the pipe-line page, tall enough for most
// pages without scrolling.
constexpr int kPageWidthPx = 620;
constexpr int kPageHeightPx = 500;

// A line of a page is a row of a table when its columns are set apart by runs of spaces.
bool tableRow(const QString& line) {
    return line.contains(QLatin1String("   "));
}

// A page's text as rich text: a paragraph a line, and the rows of a table in a fixed-pitch
// block so that their columns line up.
QString pageHtml(const std::string& text) {
    QString html;
    QStringList table;
    const auto endTable = [&] {
        if (table.isEmpty())
            return;
        html += QLatin1String("<pre>") + table.join(QLatin1Char('\n')) + QLatin1String("</pre>");
        table.clear();
    };
    for (const QString& line : toQ(text).split(QLatin1Char('\n'))) {
        if (tableRow(line)) {
            table << line.toHtmlEscaped();
            continue;
        }
        endTable();
        html += QLatin1String("<p>") + line.toHtmlEscaped() + QLatin1String("</p>");
    }
    endTable();
    return html;
}

// A paragraph of a page, read from its top left, that the reader may select and copy.
QLabel* pageParagraph(QLabel* paragraph) {
    paragraph->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    return selectable(paragraph);
}

}  // namespace

HelpWindow::HelpWindow(Host& host) : FormWindow(host, host.screens().help().caption) {
    screens::HelpScreen& h = host.screens().help();
    screens::ScreenSet& s = host.screens();

    QMenu* pages = addMenu(h.MenuMenu);
    for (std::size_t k = 0; k < h.PageMenu.size(); ++k)
        addItem(pages, h.PageMenu[k], [&h, k] { h.chooseMenuEntry(k); });
    addItem(nullptr, h.CloseMenu, [&h] { h.close(); });
    setCloseCommand([&h] { h.close(); });

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    auto* none = new QLabel(tr("Choose a page from \"Menu\"."));
    QFont quiet = none->font();
    quiet.setItalic(true);
    none->setFont(quiet);
    column->addWidget(none);
    binder().onRefresh([none, &h] { none->setVisible(!h.visiblePage()); });

    // The buttons that belong to a page, under its text.
    const auto buttonsOf = [&h, &s](HelpPageId page) {
        std::vector<std::pair<screens::Button*, Binder::Command>> buttons;
        switch (page) {
            case HelpPageId::ColdStore1:
                buttons.emplace_back(&h.Page12Cmd, [&h] { h.clickPage12(); });
                break;
            case HelpPageId::ColdStore2:
                buttons.emplace_back(&h.Page11Cmd, [&h] { h.clickPage11(); });
                break;
            case HelpPageId::Controls1:
                buttons.emplace_back(&h.Page42Cmd, [&h] { h.clickPage42(); });
                break;
            case HelpPageId::Controls2:
                buttons.emplace_back(&h.Page41Cmd, [&h] { h.clickPage41(); });
                break;
            case HelpPageId::SystemModel:
                buttons.emplace_back(&h.SchematicCmd, [&h, &s] { h.showSchematic(s.schematic()); });
                break;
            default:
                break;
        }
        return buttons;
    };

    for (std::size_t i = 0; i < screens::kHelpPageCount; ++i) {
        auto* page = new QWidget;
        auto* lines = new QVBoxLayout(page);
        lines->setContentsMargins(0, 0, 0, 0);
        QLabel* title = bold(paragraph(), 1.25);
        title->setText(toQ(h.Page[i].caption));
        lines->addWidget(title);

        if (static_cast<HelpPageId>(i) == HelpPageId::ColdStore1)
            lines->addWidget(storePlanPicture(), 0, Qt::AlignHCenter);
        if (!h.PagePicture[i].caption.empty()) {
            // What the page's picture shows, in a frame of its own.
            QLabel* picture = pageParagraph(paragraph());
            picture->setFrameShape(QFrame::StyledPanel);
            picture->setMargin(8);
            picture->setText(QLatin1String("<i>") + toQ(h.PagePicture[i].caption).toHtmlEscaped() +
                             QLatin1String("</i>"));
            lines->addWidget(picture);
        }
        QLabel* text = pageParagraph(paragraph());
        text->setTextFormat(Qt::RichText);
        text->setText(pageHtml(h.PageText[i].caption));
        lines->addWidget(text);

        auto* row = new QHBoxLayout;
        row->addStretch();
        for (auto& [button, command] : buttonsOf(static_cast<HelpPageId>(i)))
            row->addWidget(pushButton(binder(), *button, command));
        lines->addLayout(row);
        binder().frame(page, h.Page[i]);
        column->addWidget(page);
    }
    column->addStretch();

    auto* scroll = new QScrollArea;
    scroll->setWidget(body);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFixedSize(kPageWidthPx, kPageHeightPx);
    grid()->addWidget(scroll, 0, 0);
    // A page chosen is read from its top.
    binder().onRefresh([scroll, &h, last = std::optional<HelpPageId>()]() mutable {
        if (h.visiblePage() != last) {
            last = h.visiblePage();
            scroll->verticalScrollBar()->setValue(0);
        }
    });
    settleSize();
}

SchematicWindow::SchematicWindow(Host& host)
    : FormWindow(host, host.screens().schematic().caption) {
    screens::SchematicScreen& d = host.screens().schematic();
    addItem(nullptr, d.ReturnMenu, [&d] { d.returnToHelp(); });
    setCloseCommand([&d] { d.returnToHelp(); });

    QWidget* drawing = schematicPicture();
    grid()->addWidget(drawing, 0, 0);
    grid()->addWidget(pageParagraph(paragraph(binder(), d.Picture, drawing->width())), 1, 0);
    settleSize();
}

}  // namespace tarrow::qt

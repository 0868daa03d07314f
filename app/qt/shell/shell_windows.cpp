/*
 * Builds the start window and the three information windows it opens, each from its screen object
 * held by the host. Each constructor titles the window with the screen's caption, ties menu items
 * and buttons to the screen's own methods through the binder, and lays out the screen's texts in
 * the form's grid. It then sets what closing the window calls and calls settleSize once every
 * widget is placed. The lambdas capture the screen and the host by reference, so both must outlive
 * the window.
 */
#include "app/qt/shell/shell_windows.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "app/qt/core/form_parts.h"
#include "app/qt/core/host.h"
#include "app/qt/core/session_memory.h"

namespace tarrow::qt {
namespace {

// A paragraph of a screen's text at a readable line length, that the reader may select and copy.
QLabel* readingParagraph(Binder& binder, const screens::Label& text, int widthPx) {
    return selectable(paragraph(binder, text, widthPx));
}

}  // namespace

StartWindow::StartWindow(Host& host) : FormWindow(host, host.screens().start().caption) {
    screens::StartScreen& s = host.screens().start();
    // Each item hands the screen the screen it opens, fetched from the host when the item is
    // chosen rather than when the window is built.
    addItem(nullptr, s.AboutMenu, [&s, &host] { s.about(host.screens().about()); });
    addItem(nullptr, s.ContactMenu,
            [&s, &host] { s.contactDetails(host.screens().authorDetails()); });
    addItem(nullptr, s.ReadMeMenu, [&s, &host] { s.readMeFirst(host.screens().moreAbout()); });
    addItem(nullptr, s.StartMenu, [&s, &host] { s.startSession(host.screens().run()); });

    // The start picture is a paragraph made to stand out: centred, boxed with a 24-pixel margin,
    // at least 240 pixels tall, and its font 1.6 times larger, so a 10-point font becomes 16
    // points.
    QLabel* picture = readingParagraph(binder(), s.StartPicture, 560);
    picture->setAlignment(Qt::AlignCenter);
    picture->setMinimumHeight(240);
    QFont big = picture->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    picture->setFont(big);
    picture->setFrameShape(QFrame::Box);
    picture->setMargin(24);
    grid()->addWidget(picture, 0, 0);
    // Closing the start window calls the screen's closeWindow, which none of its menu items calls.
    setCloseCommand([&s] { s.closeWindow(); });
    settleSize();
}

AboutWindow::AboutWindow(Host& host) : FormWindow(host, host.screens().about().caption) {
    screens::AboutScreen& s = host.screens().about();
    // OK is the default button, so Enter presses it, and closing the window runs the same ok().
    QPushButton* ok = pushButton(binder(), s.cmdOK, [&s] { s.ok(); });
    ok->setDefault(true);
    // Rows 0 to 3 span both columns, while the two buttons sit alone in column 1 of rows 4 and 5.
    grid()->addWidget(bold(textLabel(binder(), s.lblTitle), 1.4), 0, 0, 1, 2);
    grid()->addWidget(textLabel(binder(), s.lblVersion), 1, 0, 1, 2);
    grid()->addWidget(readingParagraph(binder(), s.lblDescription, 420), 2, 0, 1, 2);
    grid()->addWidget(readingParagraph(binder(), s.lblDisclaimer, 420), 3, 0, 1, 2);
    grid()->addWidget(ok, 4, 1);
    grid()->addWidget(pushButton(binder(), s.cmdSysInfo, [&s] { s.systemInfo(); }), 5, 1);
    // The system information text is made only when asked for: the Qt version, the style's name
    // and where settings are kept, or "not kept" when the host's memory() is null.
    s.viewInformation = [&host] {
        const SessionMemory* memory = host.memory();
        return "Qt " + std::string(qVersion()) + ", style " +
               QApplication::style()->name().toStdString() + "\nSettings: " +
               (memory ? memory->location().toStdString() : std::string("not kept")) +
               "\n(Ctrl+C copies this text)\n";
    };
    setCloseCommand([&s] { s.ok(); });
    settleSize();
}

AuthorDetailsWindow::AuthorDetailsWindow(Host& host)
    : FormWindow(host, host.screens().authorDetails().caption) {
    screens::AuthorDetailsScreen& s = host.screens().authorDetails();
    addItem(nullptr, s.CloseMenu, [&s] { s.close(); });
    grid()->addWidget(readingParagraph(binder(), s.ContactLab, 420), 0, 0);
    setCloseCommand([&s] { s.close(); });
    settleSize();
}

MoreAboutWindow::MoreAboutWindow(Host& host)
    : FormWindow(host, host.screens().moreAbout().caption) {
    screens::MoreAboutScreen& s = host.screens().moreAbout();
    addItem(nullptr, s.CloseMenu, [&s] { s.close(); });
    // The help screen is fetched from the host when Help is chosen; Close and the window's own
    // close both call close().
    addHelpItem(s.HelpMenu, [&s, &host] { s.help(host.screens().help()); });
    grid()->addWidget(readingParagraph(binder(), s.ReadMe, 520), 0, 0);
    grid()->addWidget(readingParagraph(binder(), s.SchematicNote, 520), 1, 0);
    setCloseCommand([&s] { s.close(); });
    settleSize();
}

}  // namespace tarrow::qt

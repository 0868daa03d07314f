#include "app/qt/shell/shell_windows.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "app/qt/core/host.h"

namespace tarrow::qt {
namespace {

// A paragraph of text at a readable line length.
QLabel* paragraph(int widthPx) {
    auto* label = new QLabel;
    label->setWordWrap(true);
    label->setFixedWidth(widthPx);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

FrontWindow::FrontWindow(Host& host) : FormWindow(host, host.screens().front().caption) {
    screens::FrontScreen& s = host.screens().front();
    addItem(nullptr, s.AboutMenu, [&s, &host] { s.about(host.screens().about()); });
    addItem(nullptr, s.ContactMenu,
            [&s, &host] { s.contactDetails(host.screens().authorDetails()); });
    addItem(nullptr, s.ReadMeMenu, [&s, &host] { s.readMeFirst(host.screens().someMoreAbout()); });
    addItem(nullptr, s.StartMenu, [&s, &host] { s.startSession(host.screens().run()); });

    QLabel* picture = paragraph(560);
    picture->setAlignment(Qt::AlignCenter);
    picture->setMinimumHeight(240);
    QFont big = picture->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    picture->setFont(big);
    picture->setFrameShape(QFrame::Box);
    picture->setMargin(24);
    grid()->addWidget(picture, 0, 0);
    binder().label(picture, s.StartPicture);
    setCloseCommand([&s] { s.closeWindow(); });
    fixSize();
}

AboutWindow::AboutWindow(Host& host) : FormWindow(host, host.screens().about().caption) {
    screens::FrmAbout& s = host.screens().about();
    auto* title = new QLabel;
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.4);
    title->setFont(bold);
    auto* version = new QLabel;
    QLabel* description = paragraph(420);
    QLabel* disclaimer = paragraph(420);
    auto* ok = new QPushButton;
    auto* systemInfo = new QPushButton;
    ok->setDefault(true);
    grid()->addWidget(title, 0, 0, 1, 2);
    grid()->addWidget(version, 1, 0, 1, 2);
    grid()->addWidget(description, 2, 0, 1, 2);
    grid()->addWidget(disclaimer, 3, 0, 1, 2);
    grid()->addWidget(ok, 4, 1);
    grid()->addWidget(systemInfo, 5, 1);
    binder().label(title, s.lblTitle);
    binder().label(version, s.lblVersion);
    binder().label(description, s.lblDescription);
    binder().label(disclaimer, s.lblDisclaimer);
    binder().button(ok, s.cmdOK, [&s] { s.ok(); });
    binder().button(systemInfo, s.cmdSysInfo, [&s] { s.systemInfo(); });
    setCloseCommand([&s] { s.ok(); });
    fixSize();
}

AuthorDetailsWindow::AuthorDetailsWindow(Host& host)
    : FormWindow(host, host.screens().authorDetails().caption) {
    screens::AuthorDetailsFrm& s = host.screens().authorDetails();
    addItem(nullptr, s.CloseMenu, [&s] { s.close(); });
    QLabel* text = paragraph(420);
    grid()->addWidget(text, 0, 0);
    binder().label(text, s.Label1);
    setCloseCommand([&s] { s.close(); });
    fixSize();
}

SomeMoreAboutWindow::SomeMoreAboutWindow(Host& host)
    : FormWindow(host, host.screens().someMoreAbout().caption) {
    screens::SomeMoreAbout& s = host.screens().someMoreAbout();
    addItem(nullptr, s.CloseMenu, [&s] { s.close(); });
    addItem(nullptr, s.HelpMenu, [&s, &host] { s.help(host.screens().help()); });
    QLabel* readMe = paragraph(520);
    QLabel* note = paragraph(520);
    grid()->addWidget(readMe, 0, 0);
    grid()->addWidget(note, 1, 0);
    binder().label(readMe, s.ReadMe);
    binder().label(note, s.SchematicNote);
    setCloseCommand([&s] { s.close(); });
    fixSize();
}

}  // namespace tarrow::qt

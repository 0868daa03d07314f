/*
 * Adds the set-up file actions to the run window's File menu and carries each one out on the run
 * screen. The constructor puts the new entries ahead of whatever the menu already holds. It also
 * registers a refresh callback that switches them all on or off together from the screen's
 * availability flag. Opening and saving call the screen inside the host's dispatch and read the
 * result back through a captured flag. Only after a successful open or save-as does the absolute
 * path become `current_` and enter the session's recent list, when the host has one. The two
 * submenus are rebuilt each time they are about to show.
 */
#include "app/qt/run/setup_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QStatusBar>

#include "app/qt/core/form_window.h"
#include "app/qt/core/host.h"
#include "app/qt/core/session_memory.h"
#include "app/screens/run/run_screen.h"

namespace tarrow::qt {
namespace {

// Only .txt files are listed at first; the second entry lets any file be picked.
const QString kSetupFilter = QStringLiteral("Set-up files (*.txt);;All files (*)");
constexpr int kStatusMessageMs = 6000;

}  // namespace

SetupFiles::SetupFiles(FormWindow& window, Host& host, QMenu* file)
    : QObject(&window), window_(window), host_(host), run_(host.screens().run()) {
    // Every entry goes in before the menu's original first action, so the set-up entries lead the
    // menu in the order added. With an empty menu, `first` is null and Qt appends instead.
    QAction* first = file->actions().isEmpty() ? nullptr : file->actions().front();
    const auto add = [&](const QString& caption, QKeySequence keys, void (SetupFiles::*slot)()) {
        auto* action = new QAction(caption, file);
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, slot);
        file->insertAction(first, action);
        // Kept so that enableActions can switch every entry, including the two submenus through
        // their menu actions.
        actions_.push_back(action);
    };
    add(tr("Open set-up..."), QKeySequence::Open, &SetupFiles::chooseAndOpen);
    auto* recent = new QMenu(tr("Open recent"), file);
    // Refilled on every showing, so a set-up opened since the last showing is already listed.
    connect(recent, &QMenu::aboutToShow, this, [this, recent] { fillRecent(recent); });
    file->insertMenu(first, recent);
    actions_.push_back(recent->menuAction());
    auto* examples = new QMenu(tr("Open example"), file);
    connect(examples, &QMenu::aboutToShow, this, [this, examples] { fillExamples(examples); });
    file->insertMenu(first, examples);
    actions_.push_back(examples->menuAction());
    add(tr("Save set-up"), QKeySequence::Save, &SetupFiles::save);
    add(tr("Save set-up as..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
        &SetupFiles::saveAs);
    // Separates the set-up entries from the menu's original entries below them.
    file->insertSeparator(first);
    // The entries follow the run screen's flag at every refresh of the window's bindings.
    window.binder().onRefresh([this] { enableActions(); });
}

void SetupFiles::enableActions() {
    const bool available = run_.setupFilesAvailable();
    // setEnabled runs only on a change, so a refresh that changes nothing touches no action.
    for (QAction* action : actions_)
        if (action->isEnabled() != available)
            action->setEnabled(available);
}

bool SetupFiles::open(const QString& path) {
    bool opened = false;
    // The result comes back through the flag captured by reference and is read once dispatch has
    // returned.
    host_.dispatch([&] { opened = run_.openSetup(path.toStdString()); });
    if (opened) {
        remember(path);
        window_.statusBar()->showMessage(tr("Set-up opened: %1").arg(path), kStatusMessageMs);
    }
    return opened;
}

void SetupFiles::chooseAndOpen() {
    // The dialog starts in the folder of the set-up last opened or saved, otherwise in the
    // process's working folder.
    const QString folder = current_.isEmpty() ? QDir::currentPath() : QFileInfo(current_).path();
    const QString path =
        QFileDialog::getOpenFileName(&window_, tr("Open set-up"), folder, kSetupFilter);
    // An empty path means the dialog was cancelled.
    if (!path.isEmpty())
        open(path);
}

void SetupFiles::save() {
    // With no file known yet, Save behaves as Save as.
    if (current_.isEmpty())
        return saveAs();
    bool saved = false;
    // `current_` is already absolute and in the recent list, so a plain save does not call
    // remember.
    host_.dispatch(
        [&] { saved = run_.saveSetupAs(host_.screens().setup(), current_.toStdString()); });
    if (saved)
        window_.statusBar()->showMessage(tr("Set-up saved to %1").arg(current_), kStatusMessageMs);
}

void SetupFiles::saveAs() {
    const QString start =
        current_.isEmpty() ? QDir::current().filePath(tr("set-up.txt")) : current_;
    QString path =
        QFileDialog::getSaveFileName(&window_, tr("Save set-up as"), start, kSetupFilter);
    if (path.isEmpty())
        return;
    // A name typed without an extension gets .txt, so "cold" becomes "cold.txt", while "cold.dat"
    // keeps its own suffix.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".txt");
    bool saved = false;
    host_.dispatch([&] { saved = run_.saveSetupAs(host_.screens().setup(), path.toStdString()); });
    // A failed save leaves `current_` and the recent list as they were.
    if (!saved)
        return;
    remember(path);
    window_.statusBar()->showMessage(tr("Set-up saved to %1").arg(path), kStatusMessageMs);
}

void SetupFiles::remember(const QString& path) {
    // The path is resolved against the working folder at the time it is remembered.
    current_ = QFileInfo(path).absoluteFilePath();
    if (SessionMemory* memory = host_.memory())
        memory->addRecentSetup(current_);
}

void SetupFiles::fillRecent(QMenu* menu) {
    menu->clear();
    // Without session memory, only the disabled placeholder is shown.
    const QStringList recent = host_.memory() ? host_.memory()->recentSetups() : QStringList();
    for (const QString& path : recent)
        connect(menu->addAction(path), &QAction::triggered, this, [this, path] { open(path); });
    if (recent.isEmpty())
        menu->addAction(tr("(none yet)"))->setEnabled(false);
}

void SetupFiles::fillExamples(QMenu* menu) {
    menu->clear();
    const QString folder = exampleFolder();
    // Only .txt files, sorted by name, are listed. Each is shown without its last suffix, so
    // "walk-in.txt" appears as "walk-in".
    const QStringList files = folder.isEmpty() ? QStringList()
                                               : QDir(folder).entryList({QStringLiteral("*.txt")},
                                                                        QDir::Files, QDir::Name);
    for (const QString& name : files) {
        const QString path = QDir(folder).filePath(name);
        connect(menu->addAction(QFileInfo(name).completeBaseName()), &QAction::triggered, this,
                [this, path] { open(path); });
    }
    if (files.isEmpty())
        menu->addAction(tr("(no examples installed)"))->setEnabled(false);
}

QString SetupFiles::exampleFolder() {
    // The installed layout is found relative to the executable's own folder, one level up and then
    // under share/tarrow/examples.
    const QString installed = QDir(QCoreApplication::applicationDirPath())
                                  .filePath(QStringLiteral("../share/tarrow/examples"));
    if (QFileInfo(installed).isDir())
        return QDir::cleanPath(installed);
#ifdef TARROW_SOURCE_EXAMPLES_DIR
    // The source tree is tried second, and only in builds that define TARROW_SOURCE_EXAMPLES_DIR.
    if (QFileInfo(QStringLiteral(TARROW_SOURCE_EXAMPLES_DIR)).isDir())
        return QStringLiteral(TARROW_SOURCE_EXAMPLES_DIR);
#endif
    // An empty result makes fillExamples show its placeholder.
    return {};
}

}  // namespace tarrow::qt

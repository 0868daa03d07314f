// tarrow: the desktop program. `tarrow [FOLDER]` works in FOLDER (made when missing), or in the
// current folder; `tarrow --documents` in "Tarrow" in the user's documents folder; a set-up file
// named as well (`tarrow default.txt`) opens at the start of the session. Every file the
// program writes goes there, and the session holds the folder's lock while it runs.
#include <QApplication>
#include <QMessageBox>
#include <string>

#include "app/qt/core/application.h"
#include "app/qt/core/host.h"
#include "app/qt/core/qt_messages.h"
#include "app/qt/core/session_memory.h"
#include "app/qt/core/working_folder.h"
#include "app/qt/run/run_window.h"
#include "app/qt/run/setup_files.h"
#include "app/qt/windows.h"
#include "model/files/folder_lock.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tarrow"));
    QCoreApplication::setApplicationName(QStringLiteral("tarrow"));
    tarrow::qt::setUpApplication();

    const tarrow::qt::StartArguments arguments = tarrow::qt::readStartArguments(argc, argv);
    std::string error = arguments.error;
    if (!error.empty() || !tarrow::qt::enterWorkingFolder(arguments.folder, error)) {
        QMessageBox::critical(nullptr, QApplication::applicationDisplayName(),
                              QString::fromStdString(error));
        return 1;
    }

    // One session per working folder: a run or another session there would share every file.
    tarrow::FolderLock lock;
    if (!lock.acquire()) {
        QMessageBox::critical(
            nullptr, QApplication::applicationDisplayName(),
            QString::fromStdString("The working folder cannot be used: " + lock.failure()));
        return 4;
    }

    tarrow::qt::QtMessages messages;
    tarrow::qt::Host host(messages, tarrow::qt::makeWindow);
    tarrow::qt::SessionMemory memory;
    host.setMemory(&memory);
    host.onAllClosed = [] { QCoreApplication::exit(0); };
    host.dispatch([&host] { host.screens().start().load(); });
    if (arguments.setup) {
        // A set-up named on the command line: the session starts with it open.
        host.dispatch([&host] { host.screens().start().startSession(host.screens().run()); });
        if (auto* run =
                dynamic_cast<tarrow::qt::RunWindow*>(host.window(tarrow::screens::ScreenId::Run)))
            run->setupFiles().open(QString::fromStdString(arguments.setup->string()));
    }
    return QApplication::exec();
}

// tarrow: the desktop program. `tarrow [FOLDER]` works in FOLDER (made when missing), or in the
// current folder: every file the program writes goes there.
#include <QApplication>
#include <QMessageBox>
#include <QStyleFactory>
#include <string>

#include "app/qt/core/host.h"
#include "app/qt/core/qt_messages.h"
#include "app/qt/core/working_folder.h"
#include "app/qt/windows.h"
#include "app/screens/shell/program_title.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(
        QString::fromUtf8(tarrow::screens::kProgramTitle.data(),
                          static_cast<qsizetype>(tarrow::screens::kProgramTitle.size())));
    // One style on every platform, so that the screens' button colours show.
    QApplication::setStyle(QStyleFactory::create("Fusion"));

    std::string error;
    if (!tarrow::qt::enterWorkingFolder(argc, argv, error)) {
        QMessageBox::critical(nullptr, QApplication::applicationDisplayName(),
                              QString::fromStdString(error));
        return 1;
    }

    tarrow::qt::QtMessages messages;
    tarrow::qt::Host host(messages, tarrow::qt::makeWindow);
    host.onAllClosed = [] { QCoreApplication::exit(0); };
    host.dispatch([&host] { host.screens().front().load(); });
    return QApplication::exec();
}

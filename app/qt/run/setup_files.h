#pragma once

#include <QObject>
#include <QString>

class QAction;
class QMenu;

namespace tarrow::screens {
class RunScreen;
}

namespace tarrow::qt {

class FormWindow;
class Host;

// The set-up files of the run window's File menu: "Open set-up..." (Ctrl+O) from any folder,
// "Open recent" and "Open example", "Save set-up" (Ctrl+S: to the file last opened or saved
// here, otherwise as "Save set-up as...") and "Save set-up as..." (Ctrl+Shift+S). A set-up named
// on the command line or dropped on the window opens the same way. Every file the run writes
// still goes into the working folder.
class SetupFiles : public QObject {
public:
    SetupFiles(FormWindow& window, Host& host, QMenu* file);

    // Opens the set-up at `path`; false, with the screen's message shown, when it cannot be.
    bool open(const QString& path);

    // The folder of the example set-ups: the installed ones beside the program, or those of the
    // source tree it was built from; empty when there are none.
    static QString exampleFolder();

private:
    void chooseAndOpen();
    void save();
    void saveAs();
    void fillRecent(QMenu* menu);
    void fillExamples(QMenu* menu);
    void enableActions();
    void remember(const QString& path);

    FormWindow& window_;
    Host& host_;
    screens::RunScreen& run_;
    QString current_;  // the set-up last opened or saved here
    std::vector<QAction*> actions_;
};

}  // namespace tarrow::qt

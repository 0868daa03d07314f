#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class QSettings;
class QWidget;

namespace tarrow::qt {

// What the program remembers from one session to the next, in the user's settings: the size and
// place of each window (by its name) and the set-up files opened or saved lately. A remembered
// place that no longer fits a screen (a smaller or missing monitor) is brought back onto it.
class SessionMemory {
public:
    // The program's own settings (QSettings for the organisation and application).
    SessionMemory();
    // Settings in an INI file (tests).
    explicit SessionMemory(const QString& iniFile);
    ~SessionMemory();
    SessionMemory(const SessionMemory&) = delete;
    SessionMemory& operator=(const SessionMemory&) = delete;

    // Gives the window its remembered size and place; false when there is none.
    bool restore(QWidget& window, const QString& name) const;
    void remember(const QWidget& window, const QString& name);

    // The set-up files opened or saved lately, the latest first, at most kRecentSetups.
    QStringList recentSetups() const;
    void addRecentSetup(const QString& path);
    static constexpr int kRecentSetups = 8;

    // Where the settings are kept (shown to the user).
    QString location() const;

private:
    std::unique_ptr<QSettings> settings_;
};

}  // namespace tarrow::qt

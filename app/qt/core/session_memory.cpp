/*
 * Keeps each window's size and place and the recent set-up files in QSettings, either the
 * application's own or an INI file. Each window's geometry is stored as a QRect under "windows/"
 * plus its name. restore() reads that rectangle back and pulls it onto the screen. Every write is
 * synced at once.
 */
#include "app/qt/core/session_memory.h"

#include <QDir>
#include <QSettings>
#include <QWidget>

#include "app/qt/core/window_placement.h"

namespace tarrow::qt {
namespace {

const QString kWindowsGroup = QStringLiteral("windows/");
const QString kRecentKey = QStringLiteral("recentSetups");

}  // namespace

SessionMemory::SessionMemory() : settings_(std::make_unique<QSettings>()) {}

SessionMemory::SessionMemory(const QString& iniFile)
    : settings_(std::make_unique<QSettings>(iniFile, QSettings::IniFormat)) {}

SessionMemory::~SessionMemory() = default;

bool SessionMemory::restore(QWidget& window, const QString& name) const {
    const QRect place = settings_->value(kWindowsGroup + name).toRect();
    // A missing key reads as a null QRect, which is invalid, so the window keeps its default
    // placement.
    if (!place.isValid())
        return false;
    // Never smaller than the window's minimum size hint, even when it was stored smaller.
    window.resize(place.size().expandedTo(window.minimumSizeHint()));
    window.move(place.topLeft());
    keepOnScreen(window);
    return true;
}

void SessionMemory::remember(const QWidget& window, const QString& name) {
    // The frame's position (as move() takes it) and the contents' size (as resize() takes it).
    settings_->setValue(kWindowsGroup + name, QRect(window.pos(), window.size()));
    settings_->sync();
}

QStringList SessionMemory::recentSetups() const {
    return settings_->value(kRecentKey).toStringList();
}

void SessionMemory::addRecentSetup(const QString& path) {
    // The path is made absolute against the current folder and cleaned, so the same file given
    // relatively or absolutely is one entry.
    const QString file = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    QStringList recent = recentSetups();
    recent.removeAll(file);
    recent.prepend(file);
    // With 8 entries, adding a ninth distinct file puts it first and drops the oldest.
    while (recent.size() > kRecentSetups)
        recent.removeLast();
    settings_->setValue(kRecentKey, recent);
    settings_->sync();
}

QString SessionMemory::location() const {
    return settings_->fileName();
}

}  // namespace tarrow::qt

/*
 * Applies the process-wide settings the header describes: the C numeric locale, the program title
 * as display name, and the Fusion style.
 */
#include "app/qt/core/application.h"

#include <QApplication>
#include <QStyleFactory>
#include <clocale>

#include "app/screens/shell/program_title.h"

namespace tarrow::qt {

void setUpApplication() {
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationDisplayName(QString::fromUtf8(
        screens::kProgramTitle.data(), static_cast<qsizetype>(screens::kProgramTitle.size())));
    QApplication::setStyle(QStyleFactory::create("Fusion"));
}

}  // namespace tarrow::qt

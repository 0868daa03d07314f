/*
 * Shows the screens' messages and questions as application-modal message boxes over the active
 * window, titled with the application's display name. Three helpers translate between the screens'
 * Buttons and Answer and the QMessageBox buttons: which buttons are offered, which one Escape
 * presses, and which answer the pressed button means. show() is ask() with a lone Ok button.
 */
#include "app/qt/core/qt_messages.h"

#include <QApplication>
#include <QMessageBox>
#include <string>

namespace tarrow::qt {
namespace {

// Ok, and any value the switch does not name, falls through to a lone Ok button.
QMessageBox::StandardButtons standardButtons(screens::Buttons buttons) {
    switch (buttons) {
        case screens::Buttons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case screens::Buttons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case screens::Buttons::Ok:
            break;
    }
    return QMessageBox::Ok;
}

// Escape or the close box presses No for yes/no and Cancel where it is offered; for example,
// Escape on YesNoCancel gives Cancel, which answerOf() turns into Answer::Cancel.
QMessageBox::StandardButton escapeButton(screens::Buttons buttons) {
    switch (buttons) {
        case screens::Buttons::YesNo:
            return QMessageBox::No;
        case screens::Buttons::YesNoCancel:
            return QMessageBox::Cancel;
        case screens::Buttons::Ok:
            break;
    }
    return QMessageBox::Ok;
}

// exec() returns the pressed standard button as an int; Ok and any button not named here read as
// Answer::Ok.
screens::Answer answerOf(int button) {
    switch (button) {
        case QMessageBox::Yes:
            return screens::Answer::Yes;
        case QMessageBox::No:
            return screens::Answer::No;
        case QMessageBox::Cancel:
            return screens::Answer::Cancel;
        default:
            return screens::Answer::Ok;
    }
}

}  // namespace

void QtMessages::show(std::string_view text) {
    ask(text, screens::Buttons::Ok);
}

void QtMessages::warn(std::string_view text, screens::Severity severity) {
    QMessageBox box(
        severity == screens::Severity::Failure ? QMessageBox::Critical : QMessageBox::Warning,
        QApplication::applicationDisplayName(), QString::fromStdString(std::string(text)),
        QMessageBox::Ok, QApplication::activeWindow());
    // Application-modal, so no other window of the program takes input until the box is dismissed.
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

screens::Answer QtMessages::ask(std::string_view text, screens::Buttons buttons) {
    QMessageBox box(
        buttons == screens::Buttons::Ok ? QMessageBox::Information : QMessageBox::Question,
        QApplication::applicationDisplayName(), QString::fromStdString(std::string(text)),
        standardButtons(buttons), QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.setEscapeButton(escapeButton(buttons));
    // For a question, Yes is the default, so Enter answers Yes.
    box.setDefaultButton(buttons == screens::Buttons::Ok ? QMessageBox::Ok : QMessageBox::Yes);
    return answerOf(box.exec());
}

}  // namespace tarrow::qt

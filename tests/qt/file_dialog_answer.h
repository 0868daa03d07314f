#pragma once

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QString>
#include <QTimer>

namespace tarrow::test {

// Answers the next file dialog with a name and a kind of file, as a user does.
inline void answerFileDialog(const QString& name, const QString& filter) {
    QTimer::singleShot(10, [name, filter] {
        QFileDialog* dialog = nullptr;
        for (QWidget* shown : QApplication::topLevelWidgets())
            if (auto* candidate = qobject_cast<QFileDialog*>(shown);
                candidate && candidate->isVisible())
                dialog = candidate;
        if (!dialog)
            return answerFileDialog(name, filter);  // not shown yet
        // The kind of file chosen as a user chooses it, in the dialog's list of kinds.
        auto* kinds = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        const int kind = kinds->findText(filter);
        kinds->setCurrentIndex(kind);
        emit kinds->activated(kind);
        // The name typed into the dialog's name field, as a user types it.
        auto* typed = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        typed->setText(name);
        static_cast<QDialog*>(dialog)->accept();
    });
}

}  // namespace tarrow::test

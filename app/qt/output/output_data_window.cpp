#include "app/qt/output/output_data_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "app/qt/core/form_parts.h"
#include "app/qt/core/host.h"
#include "app/qt/core/symbols.h"
#include "app/screens/output/output_data_screen.h"

namespace tarrow::qt {

OutputDataWindow::OutputDataWindow(Host& host)
    : FormWindow(host, host.screens().outputData().caption) {
    screens::OutputDataScreen& s = host.screens().outputData();
    QMenu* files = addMenu(s.FilesMenu);
    addItem(files, s.ViewRecordMenu, [&s] { s.viewRecord(); });
    addItem(files, s.CancelSaveMenu, [&s] { s.cancelSave(); });
    addItem(files, s.CloseMenu, [&s] { s.close(); });
    // The close box closes as "Close" once a file is open for the run, and cancels before.
    setCloseCommand([&s] {
        if (s.CloseMenu.enabled)
            s.close();
        else
            s.cancelSave();
    });

    int row = 0;
    grid()->addWidget(textLabel(binder(), s.QuestionLab), row++, 0, 1, 3);
    const screens::Label* options[] = {&s.AppendLab, &s.OverwriteLab, &s.CreateNewLab};
    for (int k = 0; k < 3; ++k) {
        QRadioButton* button = choiceButton(binder(), s.OptionCmd[static_cast<std::size_t>(k)],
                                            *options[k], [&s, k] { s.clickOption(k); });
        button->setObjectName(QStringLiteral("Option%1").arg(k));
        grid()->addWidget(button, row++, 0, 1, 3);
    }

    QLineEdit* name = inputBox(binder(), s.FileNameTxt, 240);
    name->setObjectName(QStringLiteral("FileName"));
    grid()->addWidget(textLabel(binder(), s.FileNameLab), row, 0, 1, 2);
    grid()->addWidget(name, row, 2);
    grid()->addWidget(pushButton(binder(), s.SaveCmd, [&s] { s.save(); }), row++, 3);

    auto* recorded = new QComboBox;
    recorded->setObjectName(QStringLiteral("OutputFilesCombo"));
    recorded->setFixedWidth(240);
    grid()->addWidget(recorded, row++, 2);
    binder().listBox(recorded, s.OutputFilesCombo,
                     [&s](const std::string& picked) { s.chooseRecordedFile(picked); });
    // A window whose screen has closed waits hidden for its deletion: its watch does nothing.
    binder().timer(new QTimer(this), s.ListWatchTimer, [this, &s] {
        if (isVisible())
            s.tick();
    });

    QLabel* savedTo = textLabel(binder(), s.SavedFileLab);
    savedTo->setObjectName(QStringLiteral("SavedTo"));
    // The sentence and the name it ends with, on a line of their own under the file name.
    auto* saved = new QHBoxLayout;
    saved->addWidget(textLabel(binder(), s.SavedToLab));
    saved->addWidget(savedTo);
    saved->addStretch();
    grid()->addLayout(saved, row++, 0, 1, 4);
    // The cursor goes into the file name when a name is picked from the list.
    binder().onRefresh([&s, name] {
        if (s.FileNameHasFocus) {
            s.FileNameHasFocus = false;
            name->setFocus();
        }
    });
    settleSize();
}

}  // namespace tarrow::qt

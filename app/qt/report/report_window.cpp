/*
 * Builds the report window from the report screen's controls, with each widget tied to its control
 * through binder() and each menu command and button handed straight to the screen. A box of typed
 * client details sits at the top left beside a box of the simulation's facts. The notes, the file
 * name caption, and the file name with its save button run below both boxes. Rows in both boxes
 * are appended at the layout's current rowCount(), so their order on screen is the order of the
 * calls.
 */
#include "app/qt/report/report_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/qt/core/form_parts.h"
#include "app/qt/core/host.h"
#include "app/qt/report/report_export.h"
#include "app/screens/report/report_screen.h"

namespace tarrow::qt {

ReportWindow::ReportWindow(Host& host) : FormWindow(host, host.screens().report().caption) {
    screens::ReportScreen& s = host.screens().report();
    addItem(nullptr, s.CloseMenu, [&s] { s.close(); });
    addItem(nullptr, s.SaveToFileMenu, [&s] { s.showFileControls(); });
    addItem(nullptr, s.CancelMenu, [&s] { s.cancel(); });
    // The window itself is the dialog's parent, so the file dialog opens over the report.
    addItem(nullptr, s.ExportPdfMenu, [this, &s] { exportReportPdf(this, s); });
    setCloseCommand([&s] { s.close(); });

    // Client and project, typed by the user.
    auto* client = new QGroupBox;
    auto* c = new QGridLayout(client);
    c->setVerticalSpacing(2);
    c->addWidget(headingLabel(binder(), s.ClientHeading), 0, 0, 1, 2);
    // One row a detail: its caption and the field typed into.
    const auto detail = [this, c](QLabel* caption, screens::TextBox& control, const char* name) {
        QLineEdit* field = inputBox(binder(), control, 260);
        field->setObjectName(QString::fromLatin1(name));
        // Each call appends a row, because rowCount() is one past the last row used: after the
        // heading in row 0, the client name lands in row 1.
        const int row = c->rowCount();
        c->addWidget(caption, row, 0);
        c->addWidget(field, row, 1);
    };
    detail(textLabel(binder(), s.ClientNameLab), s.ClientNameTxt, "ClientNameTxt");
    // The address caption takes a row of its own, and its four indented lines follow under it in
    // rows 3 to 6.
    c->addWidget(textLabel(binder(), s.AddressLab), c->rowCount(), 0);
    screens::TextBox* address[] = {&s.AddressLine1Txt, &s.AddressLine2Txt, &s.AddressLine3Txt,
                                   &s.AddressLine4Txt};
    const char* addressNames[] = {"AddressLine1Txt", "AddressLine2Txt", "AddressLine3Txt",
                                  "AddressLine4Txt"};
    for (std::size_t i = 0; i < 4; ++i) {
        QLabel* line = textLabel(binder(), s.AddressLineLab[i]);
        line->setIndent(16);
        detail(line, *address[i], addressNames[i]);
    }
    detail(textLabel(binder(), s.PostCodeLab), s.PostCodeTxt, "PostCodeTxt");
    detail(textLabel(binder(), s.ContactLab), s.ContactTxt, "ContactTxt");
    detail(textLabel(binder(), s.PhoneLab), s.PhoneTxt, "PhoneTxt");
    detail(textLabel(binder(), s.EmailLab), s.EmailTxt, "EmailTxt");
    detail(textLabel(binder(), s.ProjectLab), s.ProjectTxt, "ProjectTxt");
    // An empty row past the last one used (row 12 here) takes any spare height, keeping the
    // details at the top of the box when the row is taller than they need.
    c->setRowStretch(c->rowCount(), 1);

    // The facts of the simulation so far.
    auto* outputs = new QGroupBox;
    auto* o = new QGridLayout(outputs);
    o->setVerticalSpacing(6);
    o->addWidget(headingLabel(binder(), s.OutputsHeading), 0, 0, 1, 2);
    const std::pair<const screens::Label*, const screens::Label*> facts[] = {
        {&s.CityLab, &s.CityValue},       {&s.MonthLab, &s.MonthValue},
        {&s.FoodLab, &s.FoodValue},       {&s.StartTimeLab, &s.StartTimeValue},
        {&s.EndTimeLab, &s.EndTimeValue}, {&s.EnergyLab, &s.EnergyValue},
        {&s.CarbonLab, &s.CarbonValue}};
    for (auto [caption, value] : facts) {
        const int row = o->rowCount();
        // Names and dates rather than numbers: read from the left.
        QLabel* shown = resultBox(binder(), *value, 160);
        shown->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        o->addWidget(textLabel(binder(), *caption), row, 0);
        o->addWidget(shown, row, 1);
    }
    // How the run ended, a failure in red: a line that may be long, so it wraps.
    QLabel* runState = textLabel(binder(), s.RunStateValue);
    runState->setObjectName(QStringLiteral("RunStateValue"));
    runState->setWordWrap(true);
    o->addWidget(textLabel(binder(), s.RunStateLab), o->rowCount(), 0, 1, 2);
    // The caption and the wrapping state each span both columns. This second rowCount() is read
    // after the caption is added, so the state goes on the row below its caption.
    o->addWidget(runState, o->rowCount(), 0, 1, 2);
    o->setRowStretch(o->rowCount(), 1);

    auto* notes = new QPlainTextEdit;
    notes->setObjectName(QStringLiteral("CommentsTxt"));
    notes->setFixedHeight(96);
    binder().textArea(notes, s.CommentsTxt);

    QLineEdit* fileName = inputBox(binder(), s.FileNameTxt, 260);
    fileName->setObjectName(QStringLiteral("FileNameTxt"));
    QPushButton* save = pushButton(binder(), s.SaveCmd, [&s] { s.save(); });
    QLabel* fileCaption = paragraph(binder(), s.FileNameLab);

    grid()->addWidget(client, 0, 0);
    // The facts box spans columns 1 and 2 and the rows below span all three, so the notes and the
    // file line run the full width under both boxes.
    grid()->addWidget(outputs, 0, 1, 1, 2);
    grid()->addWidget(textLabel(binder(), s.CommentsLab), 1, 0, 1, 3);
    grid()->addWidget(notes, 2, 0, 1, 3);
    grid()->addWidget(fileCaption, 3, 0, 1, 3);
    auto* file = new QHBoxLayout;
    file->addWidget(fileName);
    file->addWidget(save);
    file->addStretch();
    grid()->addLayout(file, 4, 0, 1, 3);
    settleSize();
}

}  // namespace tarrow::qt

#include "app/qt/report/report_window.h"

#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/qt/core/host.h"
#include "app/qt/core/symbols.h"
#include "app/qt/core/text_area.h"
#include "app/screens/report/save_report_frm.h"

namespace tarrow::qt {

ReportWindow::ReportWindow(Host& host) : FormWindow(host, host.screens().report().caption) {
    screens::SaveReportFrm& s = host.screens().report();
    addItem(nullptr, s.CloseMenu, [&s] { s.close(); });
    addItem(nullptr, s.SaveToFileMenu, [&s] { s.showFileControls(); });
    addItem(nullptr, s.CancelMenu, [&s] { s.cancel(); });
    setCloseCommand([&s] { s.close(); });

    const auto label = [this](const screens::Label& control) {
        auto* widget = new QLabel;
        binder().label(widget, control);
        return widget;
    };
    const auto heading = [&label](const screens::Label& control) {
        QLabel* widget = label(control);
        QFont bold = widget->font();
        bold.setBold(true);
        widget->setFont(bold);
        return widget;
    };

    // Client and project, typed by the user.
    auto* client = new QGroupBox;
    auto* c = new QGridLayout(client);
    c->setVerticalSpacing(2);
    c->addWidget(heading(s.ClientHeading), 0, 0, 1, 2);
    // One row a detail: its caption and the field typed into.
    const auto detail = [this, c](QLabel* caption, screens::TextBox& control, const char* name) {
        auto* field = new QLineEdit;
        field->setObjectName(QString::fromLatin1(name));
        field->setFixedWidth(260);
        const int row = c->rowCount();
        c->addWidget(caption, row, 0);
        c->addWidget(field, row, 1);
        binder().textBox(field, control);
    };
    detail(label(s.Label1), s.Text1, "Text1");
    c->addWidget(label(s.AddressLab), c->rowCount(), 0);
    screens::TextBox* address[] = {&s.Text3, &s.Text4, &s.Text5, &s.Text6};
    const char* addressNames[] = {"Text3", "Text4", "Text5", "Text6"};
    for (std::size_t i = 0; i < 4; ++i) {
        QLabel* line = label(s.AddressLineLab[i]);
        line->setIndent(16);
        detail(line, *address[i], addressNames[i]);
    }
    detail(label(s.PostCodeLab), s.Text7, "Text7");
    detail(label(s.ContactLab), s.Text8, "Text8");
    detail(label(s.PhoneLab), s.Text9, "Text9");
    detail(label(s.EmailLab), s.Text10, "Text10");
    detail(label(s.ProjectLab), s.Text11, "Text11");
    c->setRowStretch(c->rowCount(), 1);

    // The facts of the simulation so far.
    auto* outputs = new QGroupBox;
    auto* o = new QGridLayout(outputs);
    o->setVerticalSpacing(6);
    o->addWidget(heading(s.OutputsHeading), 0, 0, 1, 2);
    const std::pair<const screens::Label*, const screens::Label*> facts[] = {
        {&s.CityLab, &s.CityValue},       {&s.MonthLab, &s.MonthValue},
        {&s.FoodLab, &s.FoodValue},       {&s.StartTimeLab, &s.StartTimeValue},
        {&s.EndTimeLab, &s.EndTimeValue}, {&s.EnergyLab, &s.EnergyValue},
        {&s.CarbonLab, &s.CarbonValue}};
    for (auto [caption, value] : facts) {
        const int row = o->rowCount();
        QLabel* shown = label(*value);
        shown->setFrameShape(QFrame::Panel);
        shown->setFrameShadow(QFrame::Sunken);
        shown->setMinimumWidth(160);
        o->addWidget(label(*caption), row, 0);
        o->addWidget(shown, row, 1);
    }
    o->setRowStretch(o->rowCount(), 1);

    auto* notes = new QPlainTextEdit;
    notes->setObjectName(QStringLiteral("Text2"));
    notes->setFixedHeight(96);
    bindTextArea(binder(), notes, s.Text2);

    auto* fileName = new QLineEdit;
    fileName->setObjectName(QStringLiteral("Text13"));
    fileName->setFixedWidth(260);
    auto* save = new QPushButton;
    QLabel* fileCaption = label(s.FileNameLab);
    fileCaption->setWordWrap(true);
    binder().textBox(fileName, s.Text13);
    binder().button(save, s.Command1, [&s] { s.save(); });

    grid()->addWidget(client, 0, 0);
    grid()->addWidget(outputs, 0, 1, 1, 2);
    grid()->addWidget(label(s.CommentsLab), 1, 0, 1, 3);
    grid()->addWidget(notes, 2, 0, 1, 3);
    grid()->addWidget(fileCaption, 3, 0, 1, 3);
    auto* file = new QHBoxLayout;
    file->addWidget(fileName);
    file->addWidget(save);
    file->addStretch();
    grid()->addLayout(file, 4, 0, 1, 3);
    fixSize();
}

}  // namespace tarrow::qt

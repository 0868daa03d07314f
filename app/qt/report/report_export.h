#pragma once

class QWidget;

namespace tarrow::screens {
class ReportScreen;
}

namespace tarrow::qt {

// "Export report as PDF...": asks for a PDF file with Qt's own dialog (beginning with the
// project's name in the working folder) and has the report screen write the report to it.
void exportReportPdf(QWidget* parent, screens::ReportScreen& screen);

}  // namespace tarrow::qt

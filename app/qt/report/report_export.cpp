#include "app/qt/report/report_export.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "app/report/report_pdf.h"
#include "app/screens/report/report_screen.h"

namespace tarrow::qt {

void exportReportPdf(QWidget* parent, screens::ReportScreen& screen) {
    QFileDialog dialog(parent, QObject::tr("Export report as PDF"), QDir::currentPath(),
                       QObject::tr("PDF document (*.pdf)"));
    // Qt's own dialog, the same on every desktop and in the tests; the question about replacing
    // a file is asked of the name that is written, after its ending is added.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(QString::fromStdString(screen.suggestedPdfName()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    QString file = dialog.selectedFiles().constFirst();
    if (!file.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        file += QStringLiteral(".pdf");
    screen.exportPdf(file.toStdString(), report::writeReportPdf);
}

}  // namespace tarrow::qt

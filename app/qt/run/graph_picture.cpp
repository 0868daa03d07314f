#include "app/qt/run/graph_picture.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <stdexcept>

#include "app/plot/plot_picture.h"
#include "app/qt/core/host.h"
#include "app/screens/run/run_graph.h"

namespace tarrow::qt {
namespace {

const QString kPngFilter = QStringLiteral("PNG picture (*.png)");
const QString kSvgFilter = QStringLiteral("SVG picture (*.svg)");

}  // namespace

QString saveGraphPicture(QWidget* parent, Host& host, const screens::RunGraph& graph) {
    QFileDialog dialog(parent, QObject::tr("Save graph as picture"), QDir::currentPath(),
                       kPngFilter + QStringLiteral(";;") + kSvgFilter);
    // Qt's own dialog, the same on every desktop and in the tests. The ending of the file
    // follows the kind chosen when the name has none, so the question about replacing a file
    // is asked here, of the name that is written.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(QString::fromStdString(graph.title) + QStringLiteral(".png"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    QString file = dialog.selectedFiles().constFirst();
    if (!file.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive) &&
        !file.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive))
        file += dialog.selectedNameFilter() == kSvgFilter ? QStringLiteral(".svg")
                                                          : QStringLiteral(".png");
    screens::Messages& messages = host.context().messages;
    if (QFileInfo::exists(file) && messages.ask(QFileInfo(file).fileName().toStdString() +
                                                    " already exists.\nDo you want to replace it?",
                                                screens::Buttons::YesNo) != screens::Answer::Yes)
        return {};
    try {
        plot::savePlotPicture(screens::graphPlot(graph), file.toStdString());
    } catch (const std::runtime_error& error) {
        messages.warn(std::string("The picture was not saved: ") + error.what(),
                      screens::Severity::Failure);
        return {};
    }
    return QFileInfo(file).absoluteFilePath();
}

}  // namespace tarrow::qt

/*
 * Turns a report document into HTML and typesets it with Qt into a PDF. reportHtml writes the
 * title, the subtitle when there is one, and each section's heading, paragraphs, tables and image
 * tags for its plots. The plots are numbered in one count across all sections, as plot:0, plot:1
 * and so on. writeReportPdf draws each plot into an image and registers it under the same name, in
 * the same order, before setting the HTML, so each tag finds its picture; the two loops must keep
 * one order. The PDF is printed into a buffer in memory and checked to start with %PDF before
 * replaceFileText writes it.
 */
#include "app/report/report_pdf.h"

#include <QBuffer>
#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <QTextDocument>
#include <QUrl>
#include <string_view>

#include "app/plot/plot_picture.h"

namespace tarrow::report {
namespace {

// A plot's size in the page's text (96 units an inch: the text is 17 cm wide between the 2 cm
// margins the typesetting keeps), and how much finer its picture is drawn so that it prints
// sharp.
constexpr int kPlotWidth = 624;
// At 96 units an inch, 624 units is 6.5 inches, about 16.5 cm, inside the 17 cm text width; 390 is
// 624 × 0.625.
constexpr int kPlotHeight = 390;
constexpr qreal kPlotSharpness = 2;

QString toQ(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Text as HTML, its line breaks kept.
QString html(const std::string& text) {
    // Escaping comes first so the text cannot add markup; CRLF is replaced before lone LF and CR
    // so that it gives one break, not two.
    return toQ(text)
        .toHtmlEscaped()
        .replace(QStringLiteral("\r\n"), QStringLiteral("<br/>"))
        .replace(QLatin1Char('\n'), QStringLiteral("<br/>"))
        .replace(QLatin1Char('\r'), QStringLiteral("<br/>"));
}

QString plotName(int n) {
    return QStringLiteral("plot:%1").arg(n);
}

void addTable(QString& out, const screens::ReportTable& table) {
    out += QStringLiteral("<h3>%1</h3>").arg(html(table.title));
    out += QStringLiteral(
        "<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\" "
        "style=\"border-collapse: collapse; border-color: #999999;\">");
    for (const screens::ReportRow& row : table.rows)
        out += QStringLiteral("<tr><td width=\"55%\" bgcolor=\"#f0f0f0\">%1</td><td>%2</td></tr>")
                   .arg(html(row.label), html(row.value));
    out += QStringLiteral("</table>");
}

QImage plotImage(const plot::PlotData& data) {
    // The image has kPictureSize × 2 pixels and a device pixel ratio of 2, so it keeps the logical
    // size of kPictureSize that paintPlot draws into.
    const QSize size = (plot::kPictureSize * kPlotSharpness).toSize();
    QImage image(size, QImage::Format_RGB32);
    image.setDevicePixelRatio(kPlotSharpness);
    // Format_RGB32 has no alpha, so the image is filled white before the plot is painted on it.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    plot::paintPlot(painter, data, plot::kPictureSize);
    return image;
}

}  // namespace

std::string reportHtml(const screens::ReportDocument& document) {
    QString out = QStringLiteral("<html><body>");
    out += QStringLiteral("<h1>%1</h1>").arg(html(document.title));
    // An empty subtitle adds no paragraph.
    if (!document.subtitle.empty())
        out += QStringLiteral("<p><b>%1</b></p>").arg(html(document.subtitle));
    int plots = 0;
    for (const screens::ReportSection& section : document.sections) {
        out += QStringLiteral("<h2>%1</h2>").arg(html(section.heading));
        for (const screens::ReportParagraph& paragraph : section.paragraphs)
            out += paragraph.alert
                       ? QStringLiteral("<p style=\"color: #b00000; font-weight: bold;\">%1</p>")
                             .arg(html(paragraph.text))
                       : QStringLiteral("<p>%1</p>").arg(html(paragraph.text));
        for (const screens::ReportTable& table : section.tables)
            addTable(out, table);
        // Only the number of plots is used here: each tag takes its name from the running counter
        // and its size from kPlotWidth and kPlotHeight, whatever the picture's own size.
        for (std::size_t i = 0; i < section.plots.size(); ++i)
            out += QStringLiteral(
                       "<p align=\"center\"><img src=\"%1\" width=\"%2\" "
                       "height=\"%3\"/></p>")
                       .arg(plotName(plots++))
                       .arg(kPlotWidth)
                       .arg(kPlotHeight);
    }
    out += QStringLiteral("</body></html>");
    return out.toStdString();
}

WriteResult writeReportPdf(const screens::ReportDocument& document, const std::string& path) {
    QTextDocument text;
    QFont font = text.defaultFont();
    // All text is set at 9.5 points unless the HTML says otherwise.
    font.setPointSizeF(9.5);
    text.setDefaultFont(font);
    int plots = 0;
    for (const screens::ReportSection& section : document.sections)
        for (const plot::PlotData& data : section.plots)
            text.addResource(QTextDocument::ImageResource, QUrl(plotName(plots++)),
                             plotImage(data));
    text.setHtml(toQ(reportHtml(document)));

    QByteArray bytes;
    {
        // The buffer and writer live only inside this block, so both are gone before bytes is
        // read.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        // The typesetting keeps margins of 2 cm itself, the page numbers in the lower one.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        writer.setResolution(300);
        // The title is the document's title, followed by ": " and the subtitle when there is one.
        writer.setTitle(
            toQ(document.title +
                (document.subtitle.empty() ? std::string() : ": " + document.subtitle)));
        writer.setCreator(QStringLiteral("tarrow"));
        text.print(&writer);
    }
    // A buffer that does not begin with %PDF is reported as a failure, and nothing is written to
    // path.
    if (!bytes.startsWith("%PDF"))
        return {"the PDF document could not be made"};
    // The file's name is used as it is given, byte for byte, whatever its encoding.
    return replaceFileText(
        path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace tarrow::report

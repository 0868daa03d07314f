#pragma once

#include <string>

#include "app/screens/report/report_document.h"
#include "model/files/written_file.h"

namespace tarrow::report {

// Writes the report as an A4 PDF document: a title, each section's heading, paragraphs and
// tables of label/value rows, and its plots drawn by the plot library, with page numbers. The
// document is made whole in memory and written under a temporary name beside the file, which is
// then renamed to it, so the file holds the old report or the new one, never a part. Needs a Qt
// application (QGuiApplication) for its fonts. Returns why the file could not be written, or
// nothing.
WriteResult writeReportPdf(const screens::ReportDocument& document, const std::string& path);

// The document as the HTML the PDF is typeset from, the plots referred to as "plot:N" images.
std::string reportHtml(const screens::ReportDocument& document);

}  // namespace tarrow::report

// tarrow-cli report: a set-up run to its end as `run` runs it, then its project report written
// as a PDF document.
#include <QGuiApplication>
#include <clocale>
#include <memory>
#include <string>

#include "app/report/report_pdf.h"
#include "app/screens/report/report_document.h"
#include "cli/command.h"
#include "cli/run_command.h"

namespace tarrow::cli {
namespace {

// run carries the set-up and run options shared with the run command, pdf holds the --out path,
// and client holds the names and notes printed in the report.
struct ReportOptions {
    RunOptions run;
    std::string pdf;
    screens::ReportClient client;
};

// Compares the last four characters after ASCII lower-casing, so "Store.PDF" passes and a path
// shorter than four characters fails.
bool endsWithPdf(const std::string& path) {
    if (path.size() < 4)
        return false;
    std::string end = path.substr(path.size() - 4);
    for (char& c : end)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return end == ".pdf";
}

WriteResult writeReport(const screens::ReportClient& client, const std::string& pdf,
                        const HeadlessSession& session, const screens::ReportRun& run) {
    const screens::ReportDocument document = screens::buildReport(session.state, client, run);
    // Text needs a Qt application; the command line typesets without a screen. The application
    // takes the locale of the environment: numbers keep their decimal point.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "tarrow-cli";
    char* argv[] = {name, nullptr};
    // argc and argv outlive the application, as Qt requires. The application stays until
    // writeReportPdf returns.
    const QGuiApplication application(argc, argv);
    // Set after the application is made, because making it takes the environment's locale. With
    // "C", numbers are written with a decimal point whatever the environment says.
    std::setlocale(LC_NUMERIC, "C");
    return report::writeReportPdf(document, pdf);
}

void makeReport(ReportOptions& options) {
    // Checked before the run, so a wrong file name is refused without running the model.
    if (!endsWithPdf(options.pdf))
        throw UsageError("report: --out must name a PDF file (FILE.pdf), not '" + options.pdf +
                         "'");
    // Setting report makes the summary carry a "report" key: the path once the report is written,
    // null when it was not.
    options.run.report = options.pdf;
    // Captures options by reference. runSetup calls it synchronously below, while the options,
    // held by the callback's shared_ptr, still exist.
    options.run.writeReport = [&options](const HeadlessSession& session,
                                         const screens::ReportRun& run) {
        return writeReport(options.client, options.pdf, session, run);
    };
    runSetup(options.run);
}

}  // namespace

void addReportCommands(CLI::App& app) {
    auto options = std::make_shared<ReportOptions>();
    CLI::App* report =
        app.add_subcommand("report",
                           "Run a model set-up file to its end, as run does, and write its project "
                           "report as a PDF document");
    report->footer(
        "The report holds the set-up in tables, the design point, the run's facts and end state, "
        "plots of\nthe store, product, evaporating and condensing temperatures and the power "
        "against time, and the\nnotes. A run whose model failed is reported too, the failure "
        "said at the head of the run's\nfacts, and the command then ends with status 2; a report "
        "that cannot be written ends it with 3.\n\n" +
        std::string(kExitStatusHelp));
    report->add_option("SETUP", options->run.setupPath, "Model set-up file")->required();
    report->add_option("--out", options->pdf, "The report to write: FILE.pdf")->required();
    addRunInputOptions(*report, options->run);
    // --data fills run.out, the same field as run's --out, so the report's run also records
    // NAME.xls.
    report
        ->add_option("--data", options->run.out,
                     "Record the run into the output data file NAME.xls (working directory), "
                     "as run --out does")
        ->check(outputName());
    report->add_option("--client", options->client.client, "Client name, for the report");
    report->add_option("--project", options->client.project, "Project name, for the report");
    report->add_option("--notes", options->client.notes, "Notes on the project, for the report");
    report->callback([options] { makeReport(*options); });
}

}  // namespace tarrow::cli

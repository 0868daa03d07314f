#pragma once

#include <string>
#include <vector>

#include "app/plot/plot_series.h"
#include "app/screens/report/report_client.h"
#include "model/run/run_history.h"
#include "model/run/run_session.h"
#include "model/state/model_state.h"

namespace tarrow::screens {

// The project report an engineer hands to a client, as plain data: headings, tables of
// label/value rows, plots and paragraphs, in reading order. The desktop program and the command
// line build it alike; a writer draws it (app/report writes it as a PDF).

struct ReportRow {
    std::string label;  // with its unit: "Store width (m)"
    std::string value;  // as the report prints it; empty when the set-up has none
};

struct ReportTable {
    std::string title;
    std::vector<ReportRow> rows;
};

struct ReportParagraph {
    std::string text;    // may hold line breaks
    bool alert = false;  // a fault the reader must not miss (the run failed or cut out)
};

struct ReportSection {
    std::string heading;
    std::vector<ReportParagraph> paragraphs;
    std::vector<ReportTable> tables;
    std::vector<plot::PlotData> plots;
};

struct ReportDocument {
    std::string title;     // "Cold store simulation report"
    std::string subtitle;  // the project's name, when given
    std::vector<ReportSection> sections;
};

// The run the report is about: where it stands (the run-time window's state line), its status,
// its history, and the run-time graph's trace when there is one (the desktop program's).
struct ReportRun {
    RunStatus status = RunStatus::NotStarted;
    std::string stateLine;
    const RunHistory* history = nullptr;
    std::vector<plot::PlotData> graph;  // none, or the run-time graph as it stands
    int cutOuts = 0;
};

// The whole report: client and project, the set-up (weather, store, product, plant, controls,
// run settings), the design point, the run's facts and end state, its plots, and the notes.
ReportDocument buildReport(const ModelState& model, const ReportClient& client,
                           const ReportRun& run);

// A clock time of the run settings as "8:00"; empty when the hour was never given.
std::string clockTime(const Value& hour, const Value& minute);

// Carbon generated in kg, with two decimals below a thousand kilograms and none above: "5.06",
// "12345".
std::string carbonKg(double kg);

}  // namespace tarrow::screens

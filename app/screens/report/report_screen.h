#pragma once

#include <array>
#include <functional>
#include <string>

#include "app/screens/controls.h"
#include "app/screens/navigator.h"
#include "app/screens/report/report_document.h"
#include "app/screens/screen_context.h"
#include "model/files/written_file.h"

namespace tarrow::screens {

// What the report screen shows when it is loaded; each opening starts from these, so typed
// client details are lost when it closes.
struct ReportControls {
    std::string caption = "Save report form";

    // --- Client and project, typed by the user
    Label ClientHeading{.caption = "Client and project "};
    Label ClientNameLab{.caption = "Client name"};
    TextBox ClientNameTxt;
    Label AddressLab{.caption = "Address"};
    std::array<Label, 4> AddressLineLab{{{.caption = "Line 1"},
                                         {.caption = "Line 2"},
                                         {.caption = "Line 3"},
                                         {.caption = "Line 4"}}};
    TextBox AddressLine1Txt;  // address line 1
    TextBox AddressLine2Txt;  // address line 2
    TextBox AddressLine3Txt;  // address line 3
    TextBox AddressLine4Txt;  // address line 4
    Label PostCodeLab{.caption = "Post code"};
    TextBox PostCodeTxt;
    Label ContactLab{.caption = "Contact name"};
    TextBox ContactTxt;
    Label PhoneLab{.caption = "Contact phone number"};
    TextBox PhoneTxt;
    Label EmailLab{.caption = "Contact email address"};
    TextBox EmailTxt;
    Label ProjectLab{.caption = "Project name"};
    TextBox ProjectTxt;
    Label CommentsLab{.caption = "Comments and notes on project"};
    TextBox CommentsTxt{.text = {},
                        .tooltip = {},
                        .placeholder = "Type your comments and notes here...."};  // several lines

    // --- The plain-text report file: shown by "Save data to file"
    Label FileNameLab{.caption =
                          "Type the name of the plain-text report (saved as NAME.doc in the "
                          "working folder); \"Export report as PDF...\" writes the full "
                          "report",
                      .visible = false};
    TextBox FileNameTxt{
        .text = {}, .visible = false, .tooltip = {}, .placeholder = "Enter file name here"};
    Button SaveCmd{.caption = "SAVE", .visible = false};

    // --- Project data and simulation outputs so far, filled when the screen opens
    Label OutputsHeading{.caption = "Project data and simulation outputs so far ..."};
    Label CityLab{.caption = "City location of plant"};
    Label CityValue;
    Label MonthLab{.caption = "Simulated month"};
    Label MonthValue;
    Label FoodLab{.caption = "Food product"};
    Label FoodValue;
    Label StartTimeLab{.caption = "Start time"};
    Label StartTimeValue;
    Label EndTimeLab{.caption = "End time"};
    Label EndTimeValue;
    Label EnergyLab{.caption = "Kilowatt hours"};
    Label EnergyValue;
    Label CarbonLab{.caption = "Carbon generated (kg)"};
    Label CarbonValue;
    // How the last run stands or why it stopped, in red when a fault stopped it.
    Label RunStateLab{.caption = "The run"};
    Label RunStateValue;

    MenuItem CloseMenu{.caption = "Close"};
    MenuItem SaveToFileMenu{.caption = "Save data to file"};
    MenuItem CancelMenu{.caption = "Cancel"};
    MenuItem ExportPdfMenu{.caption = "Export report as PDF..."};
};

// Writes a report document to a file; the reason it could not, in words, or nothing.
using ReportWriter = std::function<WriteResult(const ReportDocument&, const std::string& path)>;

// The report screen: client and project details typed by the user and the main facts of the
// simulation so far, saved as a short plain-text report "<name>.doc" in a fixed layout.
class ReportScreen : public ReportControls {
public:
    explicit ReportScreen(ScreenContext context);

    // Opens the screen from the run-time screen, which waits disabled: the file controls
    // hidden, the simulation facts filled. `run` is the run the report is about.
    void open(ScreenId opener = ScreenId::Run, ReportRun run = {});

    // "Save data to file": shows the file-name caption, field and "SAVE".
    void showFileControls();

    // "SAVE": writes the report (an existing file of the name is overwritten) and renames the
    // button "REPORT SAVED". Returns whether the report was written.
    bool save();

    // The client and project details as typed.
    ReportClient typedClient() const;
    // The whole report as it would be exported now.
    ReportDocument document() const;
    // The file name "Export report as PDF..." offers: the project's name, or "report".
    std::string suggestedPdfName() const;
    // "Export report as PDF...": the report written to `path` by `write`; a message says where
    // it was saved, or why it was not (as a failure). Returns whether it was written.
    bool exportPdf(const std::string& path, const ReportWriter& write);

    // "Close" and "Cancel": back to the run-time screen without saving.
    void close();
    void cancel();

private:
    void fillOutputs();

    ScreenContext ctx_;
    ReportRun run_;
};

}  // namespace tarrow::screens

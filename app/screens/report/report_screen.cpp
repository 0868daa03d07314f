/*
 * Runs the report screen. open resets every control, keeps the run it is given and fills the
 * output labels from the model. save gathers the typed client details and those labels into a
 * ReportContent and writes it as "<name>.doc". document and exportPdf build the full report from
 * the same typed details and run, and hand it to a writer the caller supplies. The screen shows
 * display forms of the clock and carbon values, but save recomputes the file forms from the model,
 * so the two can differ.
 */
#include "app/screens/report/report_screen.h"

#include <cmath>
#include <utility>

#include "app/screens/output/working_file_name.h"
#include "app/screens/report/report_file.h"
#include "app/screens/run/run_state_text.h"
#include "model/files/written_file.h"
#include "model/state/number_text.h"

namespace tarrow::screens {
namespace {

constexpr double kMillion = 1000000;
// Both captions are 20 characters wide, so the carbon value starts in the same column whichever
// caption save copies from CarbonLab.
constexpr std::string_view kCarbonKg = "UK Carbon(kg)       ";
constexpr std::string_view kCarbonMillionKg = "UK Carbon (kg x10^6)";

// A clock value as the report file has always held it: without leading zeros ("8:0"); nothing
// when it was never given.
std::string clockText(const Value& value) {
    return value.isEmpty() ? std::string() : formatNumber(value.number());
}

std::string fileClock(const Value& hour, const Value& minute) {
    // Each part is formatted on its own, so an empty hour with minute 30 gives ":30", and both
    // empty give ":".
    return clockText(hour) + ":" + clockText(minute);
}

// The carbon total as the report file holds it: whole kilograms, or whole millions of them.
std::string fileCarbon(double carbon) {
    // This uses the same strict threshold as the screen caption: 2,500,000 kg becomes floor(2.5) =
    // 2 millions, while exactly 1,000,000 stays in kilograms.
    return formatNumber(std::floor(carbon > kMillion ? carbon / kMillion : carbon));
}

}  // namespace

ReportScreen::ReportScreen(ScreenContext context) : ctx_(context) {}

void ReportScreen::open(ScreenId opener, ReportRun run) {
    // Assigning a default ReportControls over the base resets every caption, text and visibility,
    // which clears the previous client details. It must come before fillOutputs, which writes into
    // those same labels.
    static_cast<ReportControls&>(*this) = ReportControls{};
    run_ = std::move(run);
    ctx_.navigator.open(ScreenId::Report, opener);
    SaveCmd.caption = "SAVE";
    FileNameLab.visible = false;
    FileNameTxt.visible = false;
    SaveCmd.visible = false;
    fillOutputs();
}

void ReportScreen::fillOutputs() {
    const ModelState& m = ctx_.model;
    CityValue.caption = m.Weather.WeatherCity;
    MonthValue.caption = m.Weather.WeatherMonth;
    FoodValue.caption = m.Food.FoodProduct[1];
    StartTimeValue.caption = clockTime(m.Settings.StartHour, m.Settings.StartMin);
    EndTimeValue.caption = clockTime(m.Settings.EndHour, m.Settings.EndMin);
    EnergyValue.caption = formatNumber(floorTo(m.Run.kWhrs.number(), 2));

    // The run's carbon total is only read: each opening scales it for display afresh.
    const double carbon = m.Run.Carbon.number();
    // The test is strictly above a million: 2,500,000 kg shows the x10^6 caption with
    // carbonKg(2.5), while 1,000,000 kg shows as kilograms.
    const bool millions = carbon > kMillion;
    CarbonLab.caption = millions ? kCarbonMillionKg : kCarbonKg;
    CarbonValue.caption = millions ? carbonKg(carbon / kMillion) : carbonKg(carbon);

    RunStateValue.caption = run_.stateLine.empty() ? "No run yet" : run_.stateLine;
    // The colour follows the run's status, not the text, so a state line is red only when a fault
    // stopped the run.
    RunStateValue.fore = stoppedByFault(run_.status) ? Colour::Red : Colour::Default;
}

void ReportScreen::showFileControls() {
    FileNameLab.visible = true;
    FileNameTxt.visible = true;
    SaveCmd.visible = true;
}

bool ReportScreen::save() {
    const std::string& name = FileNameTxt.text;
    // A refused name stops the save before anything is written, and the reason is shown.
    if (const FileNameFault fault = checkWorkingFileName(name); fault != FileNameFault::None) {
        ctx_.messages.show(fileNameRefusal(name, fault));
        return false;
    }
    // City, month, food, energy and the carbon caption are copied from the labels as fillOutputs
    // left them, so for these the file matches the screen.
    const ReportContent content{
        .typed = typedClient(),
        .city = CityValue.caption,
        .month = MonthValue.caption,
        .foodProduct = FoodValue.caption,
        // The file keeps the form it has always had, whatever the screen shows.
        .startTime = fileClock(ctx_.model.Settings.StartHour, ctx_.model.Settings.StartMin),
        .endTime = fileClock(ctx_.model.Settings.EndHour, ctx_.model.Settings.EndMin),
        .energy = EnergyValue.caption,
        .carbonCaption = CarbonLab.caption,
        .carbon = fileCarbon(ctx_.model.Run.Carbon.number()),
    };
    const std::string fileName = name + ".doc";
    const WriteResult written = replaceFileText(fileName, reportText(content));
    if (!written) {
        ctx_.messages.show("Report file \"" + fileName +
                           "\" could not be written: " + written.failure + ": Check data");
        return false;
    }
    // The renamed button is the screen's only sign that the file was written; the next open puts
    // "SAVE" back.
    SaveCmd.caption = "REPORT SAVED";
    return true;
}

ReportClient ReportScreen::typedClient() const {
    return {.client = ClientNameTxt.text,
            .address = {AddressLine1Txt.text, AddressLine2Txt.text, AddressLine3Txt.text,
                        AddressLine4Txt.text},
            .postCode = PostCodeTxt.text,
            .contact = ContactTxt.text,
            .phone = PhoneTxt.text,
            .email = EmailTxt.text,
            .project = ProjectTxt.text,
            .notes = CommentsTxt.text};
}

ReportDocument ReportScreen::document() const {
    return buildReport(ctx_.model, typedClient(), run_);
}

std::string ReportScreen::suggestedPdfName() const {
    const std::string& project = ProjectTxt.text;
    // The project name is used only if it also passes as a working file name; an empty or refused
    // name gives "report.pdf".
    const bool plain = !project.empty() && checkWorkingFileName(project) == FileNameFault::None;
    return (plain ? project : std::string("report")) + ".pdf";
}

bool ReportScreen::exportPdf(const std::string& path, const ReportWriter& write) {
    // The document is built at export time, so details typed after opening are included.
    const WriteResult written = write(document(), path);
    if (!written) {
        ctx_.messages.warn("The report was not saved as " + path + ": " + written.failure,
                           Severity::Failure);
        return false;
    }
    ctx_.messages.show("Report saved as " + path);
    return true;
}

void ReportScreen::close() {
    ctx_.navigator.close(ScreenId::Report);
}

// This does the same as close: nothing typed is kept, because the next open resets the controls.
void ReportScreen::cancel() {
    ctx_.navigator.close(ScreenId::Report);
}

}  // namespace tarrow::screens

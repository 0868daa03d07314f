#include "app/screens/report/report_screen.h"

#include <cmath>

#include "app/screens/output/working_file_name.h"
#include "app/screens/report/report_file.h"
#include "model/files/written_file.h"
#include "model/state/number_text.h"

namespace tarrow::screens {
namespace {

constexpr double kMillion = 1000000;
constexpr std::string_view kCarbonKg = "UK Carbon(kg)       ";
constexpr std::string_view kCarbonMillionKg = "UK Carbon (kg x10^6)";

// A clock value as stored, without leading zeros; nothing when it was never given.
std::string clockText(const Value& value) {
    return value.isEmpty() ? std::string() : formatNumber(value.number());
}

}  // namespace

ReportScreen::ReportScreen(ScreenContext context) : ctx_(context) {}

void ReportScreen::open(ScreenId opener) {
    static_cast<ReportControls&>(*this) = ReportControls{};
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
    StartTimeValue.caption = clockText(m.Settings.StartHour) + ":" + clockText(m.Settings.StartMin);
    EndTimeValue.caption = clockText(m.Settings.EndHour) + ":" + clockText(m.Settings.EndMin);
    EnergyValue.caption = formatNumber(floorTo(m.Run.kWhrs.number(), 2));

    // The run's carbon total is only read: each opening scales it for display afresh.
    const double carbon = m.Run.Carbon.number();
    const bool millions = carbon > kMillion;
    CarbonLab.caption = millions ? kCarbonMillionKg : kCarbonKg;
    CarbonValue.caption = formatNumber(std::floor(millions ? carbon / kMillion : carbon));
}

void ReportScreen::showFileControls() {
    FileNameLab.visible = true;
    FileNameTxt.visible = true;
    SaveCmd.visible = true;
}

bool ReportScreen::save() {
    const std::string& name = FileNameTxt.text;
    if (const FileNameFault fault = checkWorkingFileName(name); fault != FileNameFault::None) {
        ctx_.messages.show(fileNameRefusal(name, fault));
        return false;
    }
    const ReportContent content{
        .client = ClientNameTxt.text,
        .address = {AddressLine1Txt.text, AddressLine2Txt.text, AddressLine3Txt.text,
                    AddressLine4Txt.text},
        .postCode = PostCodeTxt.text,
        .contact = ContactTxt.text,
        .phone = PhoneTxt.text,
        .email = EmailTxt.text,
        .project = ProjectTxt.text,
        .city = CityValue.caption,
        .month = MonthValue.caption,
        .foodProduct = FoodValue.caption,
        .startTime = StartTimeValue.caption,
        .endTime = EndTimeValue.caption,
        .energy = EnergyValue.caption,
        .carbonCaption = CarbonLab.caption,
        .carbon = CarbonValue.caption,
        .comments = CommentsTxt.text,
    };
    const std::string fileName = name + ".doc";
    const WriteResult written = replaceFileText(fileName, reportText(content));
    if (!written) {
        ctx_.messages.show("Report file \"" + fileName +
                           "\" could not be written: " + written.failure + ": Check data");
        return false;
    }
    SaveCmd.caption = "REPORT SAVED";
    return true;
}

void ReportScreen::close() {
    ctx_.navigator.close(ScreenId::Report);
}

void ReportScreen::cancel() {
    ctx_.navigator.close(ScreenId::Report);
}

}  // namespace tarrow::screens

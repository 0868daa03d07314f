/*
 * Shows every line of the model's set-up as a text field and lets the user edit it, save it or
 * load it. setupSlots maps each line to an encoding plus a pointer into the records. refreshFields
 * turns the slots into text and keeps that text in filled_, and writeBackEditedFields converts
 * back only the lines whose text now differs. Every path that writes back runs
 * refuseEditedTextThatIsNotANumber first. Saving checks the data and title, writes the file and
 * lists its title. Loading reads a listed title, applies it and recomputes through the screens
 * opened unseen.
 */
#include "app/screens/setup/setup_screen.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/screens/help/help_screen.h"
#include "app/screens/number_fields.h"
#include "app/screens/output/working_file_name.h"
#include "app/screens/setup/setup_loader.h"
#include "model/properties/refrigerant_id.h"
#include "model/setup/setup_file.h"
#include "model/state/number_text.h"

namespace tarrow::screens {
namespace {

// The help page that help() opens.
constexpr int kHelpPageSetUp = 7;
// While the combo still holds this prompt, nothing has been chosen: showLoadFrame resets the combo
// to it, and loadData refuses it.
constexpr std::string_view kListPrompt = "Scroll and click here to select file";

constexpr std::string_view kInsufficientData =
    "Insufficient data: Go to model set-up forms and insert data";
constexpr std::string_view kFileNameMissing = "File name missing: Add file name";
constexpr std::string_view kTitleNotPlain =
    "File name must be a plain name, without a folder, \"..\" or a comma: Check data";

// The label of each line's field (index = line).
constexpr std::array<const char*, kSetupLineCount + 1> kLineLabels = {
    "",                                            // 0, unused
    "Dry-air cooling duty (kW)",                   // 1
    "Air-on T dry-bulb (degC)",                    // 2
    "Air-on RH%",                                  // 3
    "Refrigerant Tsat (degC)",                     // 4
    "Heat exchange Effect (-)",                    // 5
    "DOSH (K)",                                    // 6
    "Refrigerant-side delta-P (K)",                // 7
    "Air-side delta-P (kPa)",                      // 8
    "Air-on face velocity (m/s)",                  // 9
    "Fan Max aerodynamic eff (%)",                 // 10
    "Fan max press rise (%)",                      // 11
    "Fan max vol flow (%)",                        // 12
    "Fan max fan speed (%)",                       // 13
    "Motor load factor (-)",                       // 14
    "Fan max motor eff (%)",                       // 15
    "Evap face height (m)",                        // 16
    "Evap coil depth (m)",                         // 17
    "Fins per metre (fpm)",                        // 18
    "Evap dry- mass (kg)",                         // 19
    "Evap dry-vol (litre)",                        // 20
    "Air-on temp (degC)",                          // 21
    "Air-on velocity (m/s)",                       // 22
    "Refrigerant Tsat (degC)",                     // 23
    "Heat exchange effect (-)",                    // 24
    "DOSC (degC)",                                 // 25
    "Air-side delta-P (kPa)",                      // 26
    "Refrigerant-side delta-P (K)",                // 27
    "Fan max aerodynamic efficiency (%)",          // 28
    "Fan % of max pressure rise (%)",              // 29
    "Fan % of max volume flow (%)",                // 30
    "Fan motor load factor (-)",                   // 31
    "Max motor efficiency (%)",                    // 32
    "Dry mass (kg)",                               // 33
    "Dry volume (litre)",                          // 34
    "Design speed (rpm)",                          // 35
    "% Speed",                                     // 36
    "CV (%)",                                      // 37
    "Efficiency (%)",                              // 38
    "Mech eff (%)",                                // 39
    "Max motor eff (%)",                           // 40
    "Motor load factor (-)",                       // 41
    "Heat to suc-gas (%)",                         // 42
    "",                                            // 43 shown without label
    "",                                            // 44 shown without label
    "Effectiveness",                               // 45
    "Length (m)",                                  // 46
    "Diameter (mm) ",                              // 47
    "Bends (-)",                                   // 48
    "Insul thick (mm)",                            // 49
    "Length (m)",                                  // 50
    "Diameter (mm)",                               // 51
    "Bends (-)",                                   // 52
    "Insul thick (mm)",                            // 53
    "Length (m)",                                  // 54
    "Diameter (mm)",                               // 55
    "Bends (-)",                                   // 56
    "Insul thick (mm)",                            // 57
    "",                                            // 58 shown as "Yes" / "No"
    "HT cutout (degC)",                            // 59
    "LT cutout (degC)",                            // 60
    "",                                            // 61 shown as text (below)
    "Comp startup delay (min)",                    // 62
    "Cond fan start delay (sec)",                  // 63
    "Evap fan start delay (sec)",                  // 64
    "Upper set-point temp (degC)",                 // 65
    "Lower set-point temp (degC)",                 // 66
    "",                                            // 67 shown as text (below)
    "Defrost heater power (kW)",                   // 68
    "Fan speed (%)",                               // 69
    "Called every  ",                              // 70
    "min for               mins ",                 // 71
    "Initiation ATD (degC)",                       // 72
    "Defrost timer 'on' setting (mins)",           // 73
    "Restart delay timer setting (mins)",          // 74
    "",                                            // 75 shown as text (below)
    "Control fan speed (%)",                       // 76
    "Upper set-point temp (degC)",                 // 77
    "Lower set-point temp (degC)",                 // 78
    "Control fan speed (%)",                       // 79
    "Upper set-point temp (degC)",                 // 80
    "Control fan speed (%)",                       // 81
    "Upper set-point temp (degC)",                 // 82
    "",                                            // 83 shown as text (below)
    "Upper set-point (degC)",                      // 84
    "Lower set-point (degC)",                      // 85
    "ON/OFF restart delay timer setting (min) =",  // 86
    "Number of compressors = ",                    // 87
    "Upper set-point (degC)",                      // 88
    "",                                            // 89
    "",                                            // 90
    "",                                            // 91
    "",                                            // 92
    "",                                            // 93 shown as text (below)
    "",                                            // 94 shown as text (below)
    "",                                            // 95
    "",                                            // 96
    "",                                            // 97
    "",                                            // 98
    "",                                            // 99
    "Wall (a) OAT",                                // 100
    "Wall (a) OAT",                                // 101
    "Wall (b) OAT ",                               // 102
    "Wall (b) OAT ",                               // 103
    "Wall (c) OAT ",                               // 104
    "Wall (c) OAT ",                               // 105
    "Wall (d) OAT ",                               // 106
    "Wall (d) OAT ",                               // 107
    "Ceiling OAT ",                                // 108
    "Ceiling OAT ",                                // 109
    "Ground temp",                                 // 110
    "Store temp",                                  // 111
    "Ceiling U-value (W/m2K)",                     // 112
    "Walls U-value (W/m2K) =",                     // 113
    "Floor U-value (W/m2K)",                       // 114
    "Store width (m)",                             // 115
    "Store depth (m)",                             // 116
    "Store height (m)",                            // 117
    "Inner wall type ",                            // 118
    "Ceiling Type",                                // 119
    "Racking type ",                               // 120
    "Racking area (m2)",                           // 121
    "Over-pressure (Pa)",                          // 122
    "People in cold space",                        // 123
    "Additional people",                           // 124
    "Door Effect",                                 // 125
    "Door flow factor",                            // 126
    "Lighting load (W)",                           // 127
    "Ancillary fan load (W)",                      // 128
    "Floor heating load (W)",                      // 129
    "Other electric loads (W)",                    // 130
    "Added lighting load (W)",                     // 131
    "Additional people",                           // 132
    "Added equip load (W)",                        // 133
    "Door height (m)",                             // 134
    "Door width (m)",                              // 135
    "Food thickness (m)",                          // 136
    "MTC top (microW/m^2K)",                       // 137
    "MTC bot (microW/m^2K) ",                      // 138
    "WAC top (-)",                                 // 139
    "WAC bottom (-)",                              // 140
    "Initial water content (%)",                   // 141
    "Protein (%)",                                 // 142
    " fat (%)",                                    // 143
    "carbohydrate (%)",                            // 144
    "mineral (%)",                                 // 145
    "Bulk density (kg/m^3)",                       // 146
    "Freezing point (degC)",                       // 147
    "Lower temp limit (degC)",                     // 148
    "Upper temp limit (degC)",                     // 149
    "Iter temp step (degC)",                       // 150
    "Food structure",                              // 151
    "Food product:",                               // 152
    "Loading schedule",                            // 153
    "Loading temp (degC)",                         // 154
    "Surface temp (degC)",                         // 155
    "Mean temp (degC)",                            // 156
    "Core temp (degC)",                            // 157
    "",                                            // 158 shown as text (below)
    "Air velocity (m/s)",                          // 159
    "Shape",                                       // 160
    "",                                            // 161 shown as "OAT fixed" / "OAT variable"
    "Location",                                    // 162
    "Month",                                       // 163
    "OATmax deviation (degC)",                     // 164
    "OATmin Deviation (degC)",                     // 165
    "OAT (degC)",                                  // 166
    "OAT RH (%)",                                  // 167, shown as a percentage
    "Start-time",                                  // 168
    "Start-time",                                  // 169
    "End-time",                                    // 170
    "End-time",                                    // 171
    "End-time",                                    // 172
    "Product load time ",                          // 173
    "Product load time ",                          // 174
    "Product load time ",                          // 175
    "Product loading time (min)",                  // 176
    "Door-open time (min)",                        // 177
    "Product mass (kg)",                           // 178
    "Start RH%",                                   // 179
    "Start temp",                                  // 180
    "",                                            // 181
    "",                                            // 182
    "",                                            // 183
    "",                                            // 184 shown as text (below)
};

// Indexed by the ThermoMode code 1 to 3; entry 0 is never shown, because the sensor text appears
// only while the thermostat is on.
constexpr std::array<const char*, 4> kSensorTexts = {
    "",
    "and set to evap sat temp",
    "and set to evap air-off temp",
    "and set to evap air-on temp",
};
// Indexed by the EvapFanCtlTemp code 1 to 3; any other code shows a blank caption.
constexpr std::array<const char*, 4> kFanCtlTempTexts = {
    "",
    "as a function of product surface temperature",
    "as a function of air-off temperature",
    "as a function of air-on temperature",
};

// A coded value as a whole number; -1 when it is none of the codes a text is shown for.
int codeOf(const Value& value) {
    const double x = value.number();
    // 2.0 gives 2, while 2.5, 101 and -1 all give -1. Callers test for codes 1 to 3 and fall to
    // their default text on -1.
    return x == std::floor(x) && x >= 0 && x <= 100 ? static_cast<int>(x) : -1;
}

Value wholeNumber(const std::string& text) {
    // Empty text stays an empty Value rather than becoming 0.
    if (text.empty())
        return Value();
    // Rounds the number leadingNumber reads to a whole number with std::nearbyint, so "3.7"
    // becomes 4.
    return Value(std::nearbyint(leadingNumber(text)));
}

Value divided(const std::string& text, double divisor) {
    // Undoes the display scaling: "45" with divisor 100 stores 0.45.
    if (text.empty())
        return Value();
    return Value(leadingNumber(text) / divisor);
}

std::string scaledText(const Value& value, double factor) {
    // The inverse of divided: 0.45 with factor 100 shows as formatNumber(45); an empty value shows
    // as empty text.
    return value.isEmpty() ? std::string() : formatNumber(value.number() * factor);
}

bool isMassTransferLine(std::size_t line) {
    return line == setup_line::MTCtop || line == setup_line::MTCbottom;
}

// How a message names the field of a line.
std::string fieldName(std::size_t line) {
    const std::string label = kLineLabels[line];
    std::string name = "line " + std::to_string(line);
    if (!label.empty())
        name = "\"" + label + "\" (" + name + ")";
    return name;
}

}  // namespace

SetupScreen::SetupScreen(ScreenContext context) : context_(context) {
    for (std::size_t line = 1; line <= kSetupLineCount; ++line) {
        LineLab[line].caption = kLineLabels[line];
        // Lines outside isEditableLine are disabled, and both writeBackEditedFields and
        // refuseEditedTextThatIsNotANumber skip them as well.
        Line[line].enabled = isEditableLine(line);
    }
    OutputFilesCombo.text = kListPrompt;
    OutputFilesCombo.tooltip = "Scroll down and click on file you want to open";
    LoadedCommentTxt.tooltip = "Recorded comments on data appear here...";
    // The fan schedule columns are numbered from 1.
    for (std::size_t i = 0; i < FanScheduleColumn.size(); ++i)
        FanScheduleColumn[i].caption = std::to_string(i + 1);
}

bool SetupScreen::isEditableLine(std::size_t line) {
    return (line >= 1 && line <= 42) || (line >= 45 && line <= 57) || line == 59 || line == 60 ||
           (line >= 100 && line <= 114) || line == 118 || line == 119 ||
           (line >= 121 && line <= 157) || line == 160 || (line >= 168 && line <= 180);
}

void SetupScreen::open(ScreenId opener, bool visible) {
    // Registers the opening with the navigator, then closes both frames, then shows the records as
    // they stand now, whatever a previous visit left.
    context_.navigator.open(ScreenId::Setup, opener, visible);
    SaveFrame.visible = false;
    LoadFrame.visible = false;
    refreshFields();
}

// ---------------------------------------------------------------------------------------------
// Showing the set-up

void SetupScreen::refreshFields() {
    // The slots are rebuilt on each call, so they point into the current records.
    SetupSlots slots = setupSlots(context_.model);
    for (std::size_t line = 1; line <= kSetupLineCount; ++line) {
        const SetupSlot& slot = slots[line];
        std::string text;
        switch (slot.encoding) {
            case SetupEncoding::Text:
                // A Constant line always shows "1", whatever its record holds.
                text = *slot.text;
                break;
            case SetupEncoding::Constant:
                text = "1";
                break;
            case SetupEncoding::Percent:
                // A Percent record of 0.85 shows as "85"; a Litres record of 0.012 shows as "12".
                text = scaledText(*slot.value, 100);
                break;
            case SetupEncoding::Litres:
                text = scaledText(*slot.value, 1000);
                break;
            default:
                text = slot.value->text();
                break;
        }
        // The mass transfer coefficients are shown in microW/(m2 K), to one decimal.
        if (isMassTransferLine(line) && !slot.value->isEmpty())
            text = formatNumber(floorTo(slot.value->number() * 1e6, 1));
        // The fixed outdoor humidity is shown as a percentage.
        if (line == setup_line::OATrh)
            text = scaledText(*slot.value, 100);
        Line[line].text = text;
        // filled_ keeps the exact text shown, so a later comparison can tell which lines the user
        // changed; untouched lines are never converted back from text.
        filled_[line] = text;
    }
    showCodedValues();
    showGroups();
}

void SetupScreen::showCodedValues() {
    const DesignData& d = context_.model.Design;
    const ControlSettings& c = d.Controls;

    // An empty refrigerant id shows R404A. A code that refrigerantFromNumber does not recognise,
    // including a non-whole number (-1), shows a blank caption.
    const auto refrigerant = d.RefrigerantId.isEmpty()
                                 ? std::optional(RefrigerantId::R404A)
                                 : refrigerantFromNumber(codeOf(d.RefrigerantId));
    RefrigerantLab.caption = refrigerant ? std::string(refrigerantChoiceCaption(*refrigerant)) : "";
    // An empty value counts as external equalization; only a value other than 1 shows internal.
    ValveEqLab.caption = c.TevExternalEq.isEmpty() || c.TevExternalEq.number() == 1
                             ? "External equalization assumed"
                             : "Internal equalization assumed";
    ReceiverLab.caption = d.ReceiverFitted.number() == 1 ? "Yes" : "No";

    const int sensor = codeOf(c.ThermoMode);
    // Only sensor codes 1 to 3 mean the thermostat is on. Otherwise both the sensor text and the
    // fan-when-off text are hidden.
    const bool thermostatOn = sensor >= 1 && sensor <= 3;
    ThermostatLab.caption = thermostatOn ? "Thermostat switched on" : "Thermostat switched off";
    ThermoSensorLab.caption = thermostatOn ? kSensorTexts[sensor] : "";
    ThermoSensorLab.visible = thermostatOn;
    FanWhenThermoOffLab.caption =
        c.EvapFanWhenThermoOff.number() == 1 ? "Evap fan always ON" : "Evap fan OFF by thermostat";
    FanWhenThermoOffLab.visible = thermostatOn;

    // Only option 2 shows delta-temperature defrost; any other value shows timed defrost, matching
    // the line groups chosen in showGroups.
    DefrostOptionLab.caption = c.DefrostOption.number() == 2
                                   ? "Option2 selected - defrost on delta-temperature"
                                   : "Option 1 selected - timed defrost";

    const int fan = codeOf(c.EvapFanCtl);
    // Code 1 is automatic and 2 is fractional; every other value, -1 included, shows manual
    // control.
    FanCtlLab.caption = fan == 1   ? "Automatic linear control selected"
                        : fan == 2 ? "Fractional control selected"
                                   : "Manual control selected";
    const int fanTemp = codeOf(c.EvapFanCtlTemp);
    FanCtlTempLab.caption = fanTemp >= 1 && fanTemp <= 3 ? kFanCtlTempTexts[fanTemp] : "";

    const int comp = codeOf(c.CompCtl);
    CompCtlLab.caption = comp == 1   ? "Automatic variable speed control set"
                         : comp == 2 ? "Staged compressors set"
                                     : "Manual speed control set";

    const int weather = codeOf(context_.model.Weather.WeatherMode);
    // Any code other than 1 or 2, including 0, leaves the caption blank.
    WeatherModeLab.caption = weather == 2 ? "OAT variable" : weather == 1 ? "OAT fixed" : "";

    // Only a source of 1 means the velocity typed on the form; anything else means the evaporator
    // face velocity.
    AirVelSourceLab.caption = context_.model.Food.FoodAirVelSource[1].number() == 1
                                  ? "Cooling air velocity = Air velocity given above"
                                  : "Cooling air velocity = Evaporator face velocity";
}

void SetupScreen::show(std::size_t line, bool visible) {
    // A line's field and its label are always shown or hidden together.
    Line[line].visible = visible;
    LineLab[line].visible = visible;
}

void SetupScreen::showGroups() {
    const ControlSettings& c = context_.model.Design.Controls;

    // Coded values and the catalogue flags are shown by their texts, not by their fields.
    for (std::size_t line : {58, 61, 67, 75, 83, 93, 94, 158, 161, 181, 182, 183, 184})
        show(line, false);

    const bool timed = c.DefrostOption.number() != 2;
    for (std::size_t line = 68; line <= 71; ++line)
        show(line, timed);
    for (std::size_t line = 72; line <= 74; ++line)
        show(line, !timed);

    const int fan = codeOf(c.EvapFanCtl);
    // All fan lines are hidden first, so manual control shows none of them, and no heading either.
    for (std::size_t line = 76; line <= 82; ++line)
        show(line, false);
    FanScheduleHeading.visible = fan == 1 || fan == 2;
    FanCtlTempLab.visible = fan == 1 || fan == 2;
    for (Label& column : FanScheduleColumn)
        column.visible = fan == 2;
    if (fan == 1) {
        FanScheduleHeading.caption = "Control schedule:";
        for (std::size_t line : {76, 77, 78})
            show(line, true);
        LineLab[76].caption = "Minimum percent speed";
        LineLab[77].caption = "Upper range temp. (degC)";
        LineLab[78].caption = "Lower range temp. (degC)";
    } else if (fan == 2) {
        FanScheduleHeading.caption = " Control schedules:";
        for (std::size_t line : {76, 77, 79, 80, 81, 82})
            show(line, true);
        for (std::size_t line : {76, 79, 81})
            LineLab[line].caption = "Control fan speed (%)";
        for (std::size_t line : {77, 80, 82})
            LineLab[line].caption = "Upper set-point temp.(degC)";
    }

    const int comp = codeOf(c.CompCtl);
    // All compressor lines are hidden first. Variable speed (1) shows set-points 84 and 85; staged
    // (2) shows the delay on 86 and the count on 87.
    for (std::size_t line = 84; line <= 92; ++line)
        show(line, false);
    if (comp == 1) {
        show(84, true);
        show(85, true);
    } else if (comp == 2) {
        show(86, true);
        show(87, true);
        // The set-points at which 2 .. n compressors run.
        const int count = codeOf(c.NumComps);
        for (int running = 2; running <= 6 && running <= count; ++running)
            show(static_cast<std::size_t>(86 + running), true);
    }

    const int weather = codeOf(context_.model.Weather.WeatherMode);
    // Fixed weather (1) shows the fixed OAT and humidity and hides location, month and deviations.
    // Every other code, including 0, does the reverse.
    const bool fixed = weather == 1;
    for (std::size_t line : {162, 163, 164, 165})
        show(line, !fixed);
    show(setup_line::OATmax, fixed);
    show(setup_line::OATrh, fixed);
}

// ---------------------------------------------------------------------------------------------
// Writing the edited fields back

void SetupScreen::writeBackEditedFields() {
    ModelState& model = context_.model;
    // The slots are rebuilt here, so each write lands in the current records.
    SetupSlots slots = setupSlots(model);
    for (std::size_t line = 1; line <= kSetupLineCount; ++line) {
        // Lines the user did not change keep their record exactly as it is.
        if (!isEditableLine(line) || Line[line].text == filled_[line])
            continue;
        const std::string& text = Line[line].text;
        const SetupSlot& slot = slots[line];
        // The field is in microW/(m2 K), so "2.3" stores 2.3e-6.
        if (isMassTransferLine(line)) {
            *slot.value = divided(text, 1e6);
        } else if (line == setup_line::AddPeople || line == setup_line::AddPeople2) {
            // The cold store keeps two copies of the additional people.
            model.Store.AddPeople = Value::typed(text);
            // Editing either line sets both records from that line's text. If both were edited,
            // the line processed later in the loop wins.
            model.Store.AddPeople2 = Value::typed(text);
        } else {
            switch (slot.encoding) {
                case SetupEncoding::Text:
                    *slot.text = text;
                    break;
                case SetupEncoding::Percent:
                    *slot.value = divided(text, 100);
                    break;
                case SetupEncoding::Litres:
                    *slot.value = divided(text, 1000);
                    break;
                // Integer lines are rounded by wholeNumber, so "2.6" stores 3.
                case SetupEncoding::Integer:
                    *slot.value = wholeNumber(text);
                    break;
                // Edits to a Constant line are ignored; it keeps showing "1".
                case SetupEncoding::Constant:
                    break;
                default:
                    *slot.value = Value::typed(text);
                    break;
            }
        }
    }
    // The store dimensions are shown only; every field shows its record again.
    refreshFields();
}

// ---------------------------------------------------------------------------------------------
// Frames, saving and loading

void SetupScreen::showSaveFrame() {
    SaveFrame.visible = true;
    // The title field takes the focus as soon as the save frame appears.
    FileTitleHasFocus = true;
}

void SetupScreen::closeSaveFrame() {
    SaveFrame.visible = false;
    FileTitleHasFocus = false;
}

void SetupScreen::showLoadFrame() {
    LoadFrame.visible = true;
    // The title list is read again on each opening, so titles saved since the last opening appear.
    OutputFilesCombo.items = readSetupTitles(std::string(kSetupTitleListFile));
    OutputFilesCombo.text = kListPrompt;
    // The design data now count as chosen, taken from a set-up file.
    context_.model.Design.DataSource = 3;
}

void SetupScreen::closeLoadFrame() {
    LoadFrame.visible = false;
}

bool SetupScreen::holdsWholeSetup() const {
    const ModelState& model = context_.model;
    // All four flags must be nonzero; the first zero found shows the insufficient-data message and
    // refuses.
    if (model.Design.DesignDone.number() == 0 || model.Food.FoodDataSet.number() == 0 ||
        model.Store.ColdStoreSet.number() == 0 || model.Weather.WeatherMode.number() == 0) {
        context_.messages.show(kInsufficientData);
        return false;
    }
    return true;
}

bool SetupScreen::saveData() {
    Messages& messages = context_.messages;
    // The checks run before writeBackEditedFields, so a refused save leaves the records as they
    // were.
    if (!holdsWholeSetup())
        return false;
    const std::string title = FileTitle.text;
    if (title.empty()) {
        messages.show(kFileNameMissing);
        return false;
    }
    // The program writes only into its working directory, and the title must list as one.
    if (!isPlainSetupTitle(title)) {
        messages.show(kTitleNotPlain);
        return false;
    }
    // The title is checked as a working-folder file name as well as a plain title.
    if (const FileNameFault fault = checkWorkingFileName(title); fault != FileNameFault::None) {
        messages.show(fileNameRefusal(title, fault));
        return false;
    }

    if (!refuseEditedTextThatIsNotANumber())
        return false;
    // Edited fields are written back first, because writeSetup collects its values from the
    // records.
    writeBackEditedFields();
    return writeSetup(setupFileName(title), title, CommentTxt.text);
}

// An edited line whose record holds a number refuses text that is not one, naming the line,
// before anything is written back or saved (it would be read as 0).
bool SetupScreen::refuseEditedTextThatIsNotANumber() {
    // Infinite bounds mean refusalOfFields checks only that the text is a number, not its range.
    constexpr double kAny = std::numeric_limits<double>::infinity();
    const SetupSlots slots = setupSlots(context_.model);
    std::vector<NumberField> fields;
    for (std::size_t line = 1; line <= kSetupLineCount; ++line) {
        const SetupEncoding encoding = slots[line].encoding;
        // Only edited, editable lines that hold numbers are checked; Text and Constant lines
        // accept any text.
        if (isEditableLine(line) && Line[line].text != filled_[line] &&
            encoding != SetupEncoding::Text && encoding != SetupEncoding::Constant)
            fields.push_back({&Line[line], fieldName(line), -kAny, kAny});
    }
    if (const auto refusal = refusalOfFields(fields)) {
        // When refusalOfFields returns a refusal, it is shown and nothing is written back.
        context_.messages.show(*refusal);
        return false;
    }
    return true;
}

bool SetupScreen::saveAs(const std::string& path) {
    // saveAs writes the records as they stand; edits still in the fields are neither checked nor
    // written back first.
    if (!holdsWholeSetup())
        return false;
    const std::filesystem::path file(path);
    std::error_code failure;
    // On an error from current_path or equivalent, failure is set and equivalent returns false, so
    // the file is saved but not listed.
    const bool inWorkingFolder = std::filesystem::equivalent(
        file.has_parent_path() ? file.parent_path() : std::filesystem::path("."),
        std::filesystem::current_path(failure), failure);
    const std::string title = file.stem().string();
    // "./cold.txt" gives the title cold and is listed if cold is not already in the list;
    // "/tmp/cold.txt", "cold.dat" and a title already listed are saved without listing.
    const bool listable =
        inWorkingFolder && file.extension() == ".txt" && isPlainSetupTitle(title) &&
        std::ranges::count(readSetupTitles(std::string(kSetupTitleListFile)), title) == 0;
    // An empty title tells writeSetup to write the file without adding it to the list.
    return writeSetup(path, listable ? title : std::string(), {});
}

bool SetupScreen::writeSetup(const std::string& fileName, const std::string& title,
                             std::string_view comment) {
    ModelState& model = context_.model;
    Messages& messages = context_.messages;
    // The same collected values are both checked and written.
    const SetupLineTexts values = collectSetupValues(model);
    // A comma or line break in any value refuses the whole save and names the first line that
    // holds one.
    if (const auto line = firstUnsavableLine(values)) {
        messages.show("The set-up file cannot keep a comma or a line break: remove it from " +
                      fieldName(*line) + ": Check data");
        return false;
    }
    const WriteResult written = writeSetupFile(fileName, values, comment);
    if (!written) {
        messages.show("Set-up file \"" + fileName + "\" could not be written: " + written.failure +
                      ": Check data");
        return false;
    }
    // A failure to list the title only shows a message; the save still succeeds and the snapshot
    // is still taken.
    if (!title.empty()) {
        const WriteResult listed = appendSetupTitle(std::string(kSetupTitleListFile), title);
        if (!listed)
            messages.show("\"" + std::string(kSetupTitleListFile) + "\" could not be written: " +
                          listed.failure + ": the set-up is saved but not listed");
    }

    // The records are taken as the saved set-up, and every loaded-from-file flag is cleared.
    // Screens opened later therefore do not treat these records as a file just loaded.
    model.SavedSetup = setupSnapshot(model);
    model.Weather.WeatherLoaded = 0;
    model.Food.FoodLoaded = 0;
    model.Settings.RunSettingsLoaded = 0;
    model.Store.ColdStoreLoaded = 0;
    model.Design.RecalcOnLoad = 0;
    return true;
}

void SetupScreen::chooseFile(const std::string& title) {
    // loadData reads the file to load from the combo text set here.
    OutputFilesCombo.text = title;
}

bool SetupScreen::loadData() {
    const std::string title = OutputFilesCombo.text;
    // With nothing chosen, loadData returns false without any message.
    if (title == kListPrompt)
        return false;
    Messages& messages = context_.messages;
    // The combo text is checked as a plain title before any file name is built from it.
    if (!isPlainSetupTitle(title)) {
        messages.show(kTitleNotPlain);
        return false;
    }
    const std::string fileName = setupFileName(title);
    const SetupReadResult read = readSetupFile(fileName, fileName);
    if (!read.ok) {
        messages.show(read.message);
        return false;
    }
    // Messages from applying the values name the file.
    const SetupApplyResult applied = applySetupValues(context_.model, read.values, fileName);
    if (!applied.ok) {
        messages.show(applied.message);
        return false;
    }
    caption = "Model input data: " + title;
    // The file's last slot, index kSetupLineCount, carries its comment.
    LoadedCommentTxt.text = read.values[kSetupLineCount].text;
    reportDroppedCatalogues(messages, applied, fileName);

    // The first refresh shows the loaded values; the second, after recomputation, shows what the
    // screens derived from them.
    refreshFields();
    recomputeLoadedSetup(context_, ScreenId::Setup);
    // The snapshot follows recomputation, so it includes the derived values. DataSource was
    // already set to 3 when the load frame opened.
    context_.model.SavedSetup = setupSnapshot(context_.model);
    // What the screens recomputed (the design point's inputs among it) shows at once.
    refreshFields();
    return true;
}

void SetupScreen::close() {
    // A line holding text that is not a number keeps the screen open for the user to mend it.
    if (!refuseEditedTextThatIsNotANumber())
        return;
    writeBackEditedFields();
    SaveFrame.visible = false;
    LoadFrame.visible = false;
    // Closing comes last. ScreenSet::unloadClosedScreens later replaces this screen with a fresh
    // one, so anything not written back is lost.
    context_.navigator.close(ScreenId::Setup);
}

void SetupScreen::help(HelpScreen& helpScreen) {
    // Opens the set-up help page, with the set-up screen as opener.
    helpScreen.open(kHelpPageSetUp, ScreenId::Setup);
}

}  // namespace tarrow::screens

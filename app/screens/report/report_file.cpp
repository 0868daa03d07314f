/*
 * Lays out the plain-text report file. reportText appends lines through line in a fixed order,
 * each ended by CR LF, and passes the typed notes through withFileLineEnds first, so the whole
 * text uses a single kind of line end.
 */
#include "app/screens/report/report_file.h"

#include <string_view>

namespace tarrow::screens {
namespace {

constexpr std::string_view kEol = "\r\n";
// Address lines and the post code start in the value column, because every padded label such as
// "Client:       " is also 14 characters wide.
constexpr std::string_view kAddressIndent = "              ";  // 14 spaces
// The carbon caption comes from the screen rather than from a fixed label here, so the gap to its
// value is added when the line is written.
constexpr std::string_view kCarbonGap = "          ";          // 10 spaces

void line(std::string& text, std::string_view label, std::string_view value = {}) {
    text += label;
    text += value;
    text += kEol;
}

// Line breaks typed in a multi-line field (LF, CR LF or CR) as the file's CR LF.
std::string withFileLineEnds(std::string_view typed) {
    std::string out;
    out.reserve(typed.size());
    for (std::size_t i = 0; i < typed.size(); ++i) {
        const char c = typed[i];
        if (c == '\r') {
            // A CR followed by an LF counts as one break: the LF is skipped, so "a\r\nb\rc\n"
            // becomes "a\r\nb\r\nc\r\n" and no break is doubled.
            if (i + 1 < typed.size() && typed[i + 1] == '\n')
                ++i;
            out += kEol;
        } else if (c == '\n') {
            out += kEol;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::string reportText(const ReportContent& report) {
    const ReportClient& c = report.typed;
    std::string text;
    line(text, "Client:       ", c.client);
    line(text, "");
    line(text, "Address");
    for (const std::string& address : c.address)
        line(text, kAddressIndent, address);
    line(text, kAddressIndent, c.postCode);
    line(text, "");
    line(text, "Contact:      ", c.contact);
    line(text, "Phone number: ", c.phone);
    line(text, "Email:        ", c.email);
    line(text, "");
    line(text, "");
    line(text, "Project name: ", c.project);
    line(text, "");
    line(text, "City location of plant:    ", report.city);
    line(text, "Simulated month:           ", report.month);
    line(text, "Food product               ", report.foodProduct);
    line(text, "Start time                 ", report.startTime);
    line(text, "End time                   ", report.endTime);
    line(text, "Kilowatt hours             ", report.energy);
    line(text, report.carbonCaption + std::string(kCarbonGap), report.carbon);
    line(text, "");
    line(text, "Comments and notes");
    line(text, "");
    // All the notes go out in one call, so their inner breaks are already CR LF and only the last
    // line gets its line end from line.
    line(text, withFileLineEnds(c.notes));
    return text;
}

}  // namespace tarrow::screens

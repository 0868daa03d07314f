#pragma once

#include <string>

#include "app/screens/report/report_client.h"

namespace tarrow::screens {

// What a project report holds: the client and project details as typed and the simulation
// facts as the report screen displays them.
struct ReportContent {
    ReportClient typed;  // its notes are the report's comments
    std::string city;
    std::string month;
    std::string foodProduct;
    std::string startTime;
    std::string endTime;
    std::string energy;
    std::string carbonCaption;
    std::string carbon;
};

// The report file's text: lines ended by CR LF, each label immediately followed by its value,
// an empty value leaving the label alone; the comments from line 27 on with their line breaks
// written as CR LF, followed by a line end.
std::string reportText(const ReportContent& content);

}  // namespace tarrow::screens

#pragma once

#include <string>

namespace tarrow::screens {

// The client and project details the user typed on the report screen.
struct ReportClient {
    std::string client;
    std::string address[4];
    std::string postCode;
    std::string contact;
    std::string phone;
    std::string email;
    std::string project;
    std::string notes;  // may span several lines
};

}  // namespace tarrow::screens

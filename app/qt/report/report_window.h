#pragma once

#include "app/qt/core/form_window.h"

namespace tarrow::qt {

// The project report: the client and project details typed by the user beside the facts of the
// simulation so far, the notes below, and the file the report is saved to.
class ReportWindow : public FormWindow {
public:
    explicit ReportWindow(Host& host);
};

}  // namespace tarrow::qt

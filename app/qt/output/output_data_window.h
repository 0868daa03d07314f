#pragma once

#include "app/qt/core/form_window.h"

namespace tarrow::qt {

// The output data file: the three file options, the file name with the list of the files
// created so far, and "SAVE", which opens the file for the next run.
class OutputDataWindow : public FormWindow {
public:
    explicit OutputDataWindow(Host& host);
};

}  // namespace tarrow::qt

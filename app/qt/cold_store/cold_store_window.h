#pragma once

#include "app/qt/core/form_window.h"

class QGroupBox;

namespace tarrow::qt {

class StorePicture;

// The cold store design form: the picture of the store with its dimension fields and the air
// temperatures outside each surface on the left; the construction, the continuous and loading
// heat gains and the design heat gains derived from them on the right.
class ColdStoreWindow : public FormWindow {
public:
    explicit ColdStoreWindow(Host& host);

    StorePicture& picture() { return *picture_; }

private:
    QWidget* buildPicture();
    QGroupBox* buildTemperatures();
    QGroupBox* buildResults();

    StorePicture* picture_ = nullptr;
};

}  // namespace tarrow::qt

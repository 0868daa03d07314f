#pragma once

#include <QString>
#include <cstddef>
#include <utility>
#include <vector>

#include "app/qt/core/form_window.h"

class QGroupBox;

namespace tarrow::screens {
struct Label;
struct TextBox;
class CompressorCatalogueScreen;
class ExchangerCatalogueScreen;
}  // namespace tarrow::screens

namespace tarrow::qt {

// A catalogue window: the rating point a manufacturer gives (the data "Set data" needs), the
// optional data, and what the screen calculates from them for the design.
class CatalogueWindow : public FormWindow {
protected:
    using Inputs = std::vector<std::pair<const screens::Label*, screens::TextBox*>>;
    using Outputs = std::vector<std::pair<const screens::Label*, const screens::Label*>>;

    CatalogueWindow(Host& host, const std::string& caption) : FormWindow(host, caption) {}

    QGroupBox* inputs(QGroupBox* box, const Inputs& rows);
    QGroupBox* outputs(QGroupBox* box, const Outputs& rows);
    // The three groups side by side: required and optional inputs, then the results.
    void place(QGroupBox* required, QGroupBox* optional, QGroupBox* results);

    // "Set data", "ReDo" and "Help", the last items of every catalogue's menu bar, and "Close"
    // for the close box.
    template <class Screen>
    void addLastItems(Screen& screen);

    // The condenser and evaporator windows: the same menus and groups over inputs whose first
    // entries "Set data" needs.
    void buildRatingForm(screens::ExchangerCatalogueScreen& screen);
};

// The compressor catalogue: one rating point with its refrigerant.
class CompressorCatalogueWindow : public CatalogueWindow {
public:
    explicit CompressorCatalogueWindow(Host& host);
};

// The condenser catalogue: a rating at an inlet temperature difference of 15 K.
class CondenserCatalogueWindow : public CatalogueWindow {
public:
    explicit CondenserCatalogueWindow(Host& host);
};

// The evaporator catalogue: a unit cooler's rating at a standard rating condition.
class EvaporatorCatalogueWindow : public CatalogueWindow {
public:
    explicit EvaporatorCatalogueWindow(Host& host);
};

}  // namespace tarrow::qt

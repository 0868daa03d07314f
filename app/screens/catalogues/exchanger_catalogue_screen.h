#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/screens/catalogues/catalogue_screen_support.h"
#include "app/screens/catalogues/design_screen_link.h"
#include "app/screens/controls.h"
#include "app/screens/screen_context.h"
#include "model/state/design_data.h"

namespace tarrow::screens {

class HelpScreen;

// One input of a heat exchanger's catalogue screen: its caption, the text "Default data" puts
// in, and the DesignData member "Set data" keeps it in (`scale` field units per stored unit).
struct CatalogueInput {
    // What "Set data" does with an optional input: keeps it, gives it `text` when it is empty
    // or 0, or always gives it `text`.
    enum class Fill { AsGiven, IfZero, Always };

    const char* caption;
    const char* defaultText;
    Value DesignData::*stored;
    double scale = 1;
    Fill fill = Fill::AsGiven;
    const char* text = nullptr;
};

// What differs between the heat exchangers' catalogue screens.
struct ExchangerCatalogue {
    Catalogue catalogue;
    ScreenId screen;
    const char* caption;
    int helpPage;
    std::array<const char*, 3> frames;  // required inputs, optional inputs, results
    std::span<const CatalogueInput> inputs;
    std::size_t requiredInputs;  // the first inputs, which "Set data" needs
    std::string_view missingMessage;
    // The inputs from which a fan motor efficiency left empty or 0 is estimated: the fan's
    // motor efficiency, its load factor and the fan power.
    std::size_t motorEffMax;
    std::size_t motorLoadFactor;
    std::size_t fanPower;
    std::span<const char* const> outputs;
    // The design's flag of this catalogue and its menu item's captions.
    Value DesignData::*flag;
    const char* menuCaption;
    const char* menuCaptionSet;

    // Done by "Set data" before anything is checked; may be none.
    void (*beforeChecks)(DesignData& design);
    // Calibrates the exchanger from the stored rating: keeps its results in DesignData and
    // shows them; the message when the rating cannot be used.
    std::optional<std::string> (*calibrate)(DesignData& design, std::span<Label> outputs);
    // What the rating does to the design screen's fields once it is set, and once it is given
    // up by "ReDo".
    void (*markDesignFields)(const DesignData& design, DesignScreenLink& link);
    void (*restoreDesignFields)(const DesignData& design, DesignScreenLink& link);
};

// The evaporator and the condenser catalogue screens.
const ExchangerCatalogue& evaporatorExchanger();
const ExchangerCatalogue& condenserExchanger();

// A heat exchanger's catalogue screen: the rating a manufacturer gives for a unit cooler or an
// air-cooled condenser calibrates the design's exchanger and its fan. Opened from the design
// screen's "Catalogue" menu, which it disables until it closes; its "Set data" hands the rating
// to the design screen at once.
class ExchangerCatalogueScreen : public CatalogueMenus {
public:
    ExchangerCatalogueScreen(ScreenContext context, DesignScreenLink& design,
                          const ExchangerCatalogue& exchanger);

    std::string Caption;

    std::vector<TextBox> InputDatTxt;
    std::vector<Label> InputTitle;  // the caption beside each input
    // Outputs ("Autoentry"), what the calibration gives.
    std::vector<Label> OutputLab;
    std::vector<Label> OutputTitle;
    std::array<Label, 3> Frame;

    // The number of inputs, from the first, that "Set data" needs.
    std::size_t requiredInputs() const { return exchanger_.requiredInputs; }

    // Shows the screen from the design screen's "Catalogue" menu.
    void open();
    void defaultData();
    void previousData();
    void setData();
    void redo();
    void help(HelpScreen& helpScreen);
    void close();

private:
    bool keepRequiredInputs();
    void keepOptionalInputs();

    ScreenContext context_;
    DesignScreenLink& design_;
    const ExchangerCatalogue& exchanger_;
};

}  // namespace tarrow::screens

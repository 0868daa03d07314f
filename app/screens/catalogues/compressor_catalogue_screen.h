#pragma once

#include <array>
#include <string>

#include "app/screens/catalogues/catalogue_screen_support.h"
#include "app/screens/catalogues/design_screen_link.h"
#include "app/screens/controls.h"
#include "app/screens/screen_context.h"
#include "model/properties/refrigerant_id.h"

namespace tarrow::screens {

class HelpScreen;

// The compressor catalogue screen: one rating point of a real compressor, as a catalogue gives
// it, calibrates the compressor model of the design. Opened from the design screen's
// "Catalogue" menu, which it disables until it closes.
class CompressorCatalogueScreen : public CatalogueMenus {
public:
    CompressorCatalogueScreen(ScreenContext context, DesignScreenLink& design);

    std::string Caption = "Compressor catalogue data form";

    // Inputs InputTxt(0) to InputTxt(14); 10 and 12 are not used and stay hidden.
    std::array<TextBox, 15> InputTxt;
    std::array<Label, 15> InputTitle;  // the caption beside each input
    // Outputs ("Autoentry"): 0 refrigerant, 1 displacement (cc), 2 polytropic efficiency (%),
    // 3 motor efficiency (%), 4 isentropic efficiency (%), 5 motor maximum load factor.
    std::array<Label, 6> OutputValue;
    std::array<Label, 6> OutputTitle;  // the caption beside each output

    MenuItem RefrigerantMenu{"Refrigerant"};
    MenuItem R404AMenu{"R404A"};
    MenuItem R407CMenu{"R407C"};
    MenuItem R600aMenu{"R600a"};
    MenuItem R717Menu{"R717"};
    MenuItem R134aMenu{"R134a"};
    MenuItem R744Menu{"R744"};
    MenuItem R22Menu{"R22"};
    MenuItem R290Menu{"R290"};
    MenuItem R1270Menu{"R1270"};
    MenuItem R32Menu{"R32"};
    MenuItem R1234yfMenu{"R1234yf"};
    MenuItem R1234zeEMenu{"R1234ze(E)"};
    MenuItem R448AMenu{"R448A"};
    MenuItem R449AMenu{"R449A"};
    MenuItem R452AMenu{"R452A"};
    MenuItem R454CMenu{"R454C"};
    MenuItem R513AMenu{"R513A"};
    MenuItem R507AMenu{"R507A"};
    MenuItem DataMenu{"Data"};

    // The refrigerant menu's items in the order of their codes (1 first).
    std::array<MenuItem*, kRefrigerantCount> refrigerantItems() {
        return {&R404AMenu, &R407CMenu, &R600aMenu, &R717Menu,  &R134aMenu,   &R744Menu,
                &R22Menu,   &R290Menu,  &R1270Menu, &R32Menu,   &R1234yfMenu, &R1234zeEMenu,
                &R448AMenu, &R449AMenu, &R452AMenu, &R454CMenu, &R513AMenu,   &R507AMenu};
    }

    // Held by the open screen only: the maximum motor power of the last "Set data" (kW) and
    // the motor-heat temperature rise of the last calculation (K), each iteration's start.
    Value CatCompPmax;
    double CatCompdTmotor = 0;

    // Shows the screen from the design screen's "Catalogue" menu.
    void open();
    // A refrigerant menu entry: the refrigerant of the rating point, also made the design's.
    void chooseRefrigerant(RefrigerantId refrigerant);
    void defaultData();
    void previousData();
    void setData();
    void redo();
    void help(HelpScreen& helpScreen);
    // Gives the design back the refrigerant it had when the screen opened, and returns to it.
    void close();

private:
    ScreenContext context_;
    DesignScreenLink& design_;
    Value designRefrigerantAtOpening_;
};

// The name a catalogue screen shows for a refrigerant: "R404A", ..., "Isobutane", "CO2".
std::string_view catalogueRefrigerantName(RefrigerantId refrigerant);

}  // namespace tarrow::screens

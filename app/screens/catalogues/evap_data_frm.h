#pragma once

#include <array>
#include <string>

#include "app/screens/catalogues/design_screen_link.h"
#include "app/screens/controls.h"
#include "app/screens/screen_context.h"

namespace tarrow::screens {

class HelpFrm;

// The evaporator catalogue screen: the rating of a unit cooler at a standard rating condition
// gives the design its superheat, effectiveness (and how it follows the air flow), face
// velocity and fan pressure. Opened from the design screen's "Catalogue" menu, which it
// disables until it closes.
class EvapDataFrm {
public:
    EvapDataFrm(ScreenContext context, DesignScreenLink& design);

    std::string Caption = "Evaporator catalogue data form";

    std::array<TextBox, 18> InputDatTxt;
    std::array<Label, 18> InputTitle;  // the caption beside each input
    // Outputs ("Autoentry"): 0 saturation temperature, 1 air-on temperature, 2 liquid return
    // temperature, 3 superheat, 4 effectiveness, 5 air-on relative humidity, 6 face velocity,
    // 7 air-side pressure loss.
    std::array<Label, 8> OutputLab;
    std::array<Label, 8> OutputTitle;
    std::array<Label, 3> Frame{Label{"Performance data from catalogue or manufacturer:"},
                               Label{"Optional data"}, Label{"Calculated and assumed data"}};

    MenuItem CloseMenu{"Close"};
    MenuItem DefaultData{"Default data"};
    MenuItem PreviousData{"Previous data"};
    MenuItem SetData{"Set data"};
    MenuItem ReDo{"ReDo"};
    MenuItem HelpMenu{"Help"};

    // Shows the screen from the design screen's "Catalogue" menu.
    void open();
    void defaultData();
    void previousData();
    void setData();
    void redo();
    void help(HelpFrm& helpScreen);
    void close();

private:
    void clearFieldsAndOutputs();

    ScreenContext context_;
    DesignScreenLink& design_;
};

}  // namespace tarrow::screens

#pragma once

#include <array>
#include <string>

#include "app/screens/catalogues/design_screen_link.h"
#include "app/screens/controls.h"
#include "app/screens/screen_context.h"

namespace tarrow::screens {

class HelpFrm;

// The condenser catalogue screen: the rating of an air-cooled condenser at an inlet
// temperature difference of 15 K gives the design its effectiveness, face velocity, fan
// pressure and air flow; the design then iterates its condensing temperature. Opened from the
// design screen's "Catalogue" menu, which it disables until it closes.
class CondDataFrm {
public:
    CondDataFrm(ScreenContext context, DesignScreenLink& design);

    std::string Caption = "Condenser catalogue data form";

    std::array<TextBox, 17> InputDatTxt;
    std::array<Label, 17> InputTitle;  // the caption beside each input
    // Outputs ("Autoentry"): 0 saturation temperature at the rating, 1 effectiveness, 2 face
    // velocity, 3 air-side pressure loss.
    std::array<Label, 4> OutputLab;
    std::array<Label, 4> OutputTitle;
    std::array<Label, 3> Frame{Label{"Performance data from catalogue or manufacturer"},
                               Label{"Optional data"}, Label{"Calculated data"}};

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

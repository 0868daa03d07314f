#pragma once

#include <string>

#include "app/screens/controls.h"
#include "app/screens/screen_context.h"

namespace tarrow::screens {

// "Schematic of the food chiller model": a picture of the modelled system, opened from the
// help screen's system page, which waits disabled until "Return to Help..." closes it.
class SchematicScreen {
public:
    explicit SchematicScreen(ScreenContext context);

    // Opens from the help screen, which is disabled until this screen closes.
    void open();
    // "Return to Help...".
    void returnToHelp();

    std::string caption = "Schematic of the food chiller model";
    Label Picture{
        .caption =
            "Cold store with its evaporator and evaporator fan; compressor; suction line with "
            "the suction-line heat exchanger; hot-gas line; air-cooled condenser with its fan; "
            "liquid receiver; liquid line; thermostatic expansion valve; food product on the "
            "store's racking; door; outdoor air on the condenser and around the store."};
    MenuItem ReturnMenu{.caption = "Return to Help..."};

private:
    ScreenContext ctx_;
};

}  // namespace tarrow::screens

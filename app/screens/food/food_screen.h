#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "app/screens/controls.h"
#include "app/screens/navigator.h"
#include "app/screens/screen_context.h"
#include "app/screens/typed_fields.h"

namespace tarrow::screens {

class HelpScreen;

namespace food_detail {

inline TextBox field(std::string text, std::string tooltip = {}) {
    TextBox box;
    box.text = std::move(text);
    box.tooltip = std::move(tooltip);
    return box;
}

}  // namespace food_detail

// What the food product screen shows, with the texts it opens with. A screen that is closed and
// opened again starts from these, as a form loaded afresh does.
struct FoodControls {
    std::string caption = "Food model input ";

    // The screen opens at about 70 % of its designed height, which leaves the frame "Heat and
    // mass transfer variables" and the schedule controls out of sight; their values are the
    // defaults or those loaded from a set-up file.
    bool reducedHeight = true;

    // Shape: the buttons show the mark "P" (a tick in the symbol font of these buttons) when
    // pressed and nothing otherwise; the shape's name stands beside each button. A sphere
    // cannot be simulated.
    Button SlabCmd{.caption = "P"};                     // slab, code 1
    Button CylinderCmd{.caption = ""};                  // cylinder, code 2
    Button SphereCmd{.caption = "", .enabled = false};  // sphere, code 3
    Label SlabLab{.caption = "Slab"};
    Label CylinderLab{.caption = "Cylinder"};
    Label SphereLab{.caption = "Sphere", .enabled = false};

    Label ThicknessLab{.caption = "Thickness of slab or diameter of cylinder (m)"};
    TextBox ThicknessTxt = food_detail::field("0.15");

    // Heat and mass transfer variables (below the reduced height)
    Label HeatMassFrame{.caption = "Heat and mass transfer variables"};
    Label MTCtopLab{.caption = "Mass transfer coefficient for top surface (W/m2K)"};
    TextBox MTCtopTxt = food_detail::field("2.5e-6");
    Label MTCbottomLab{.caption = "Mass transfer coefficient bottom surface (W/m2K)"};
    TextBox MTCbottomTxt = food_detail::field("2.5e-6");
    Label WACtopLab{.caption = "Water activity for top surface"};
    TextBox WACtopTxt = food_detail::field("0.95");
    Label WACbottomLab{.caption = "Water activity for bottom surface"};
    TextBox WACbottomTxt = food_detail::field("1");
    // Structure: the food model reads code 1 as a homogeneous product and 2 as a bulk one, and
    // "Set data" always stores 1, so the pressed button is labelled by what is computed. Both
    // buttons are disabled.
    Button HomogeneousCmd{.caption = "P", .enabled = false};  // code 1
    Button BulkCmd{.caption = "", .enabled = false};          // code 2
    Label HomogeneousLab{.caption = "Homogeneous", .enabled = false};
    Label BulkLab{.caption = "Bulk", .enabled = false};

    // Composition
    Label WaterLab{.caption = "Initial water content (%)"};
    TextBox WaterTxt = food_detail::field("72.5");
    Label ProteinLab{.caption = "Protein content (%)"};
    TextBox ProteinTxt = food_detail::field("13.2");
    Label FatLab{.caption = "Fat content (%)"};
    TextBox FatTxt = food_detail::field("6.6");
    Label CarbLab{.caption = "Carbohydrate content (%)"};
    TextBox CarbTxt = food_detail::field("6.7");
    Label MineralLab{.caption = "Mineral (ash) content (%)"};
    TextBox MineralTxt = food_detail::field("1");

    // Density, freezing point and the thermal property table
    Label BulkDensityLab{.caption = "Bulk density (kg/m3)"};
    TextBox BulkDensityTxt = food_detail::field("950");
    Label FreezeLab{.caption = "Initial freezing point temp. (degC)"};
    TextBox FreezeTxt = food_detail::field("-1.5");
    Label TpropLowLab{.caption = "Lower temperature limit (degC)"};
    TextBox TpropLowTxt = food_detail::field("-20");
    Label TpropHighLab{.caption = "Upper temperature limit (degC)"};
    TextBox TpropHighTxt = food_detail::field("80");
    Label TpropStepLab{.caption = "Temperature step (degC)"};
    TextBox TpropStepTxt = food_detail::field("1");

    // The load: product name, schedule (only schedule 1 exists), loading temperature, air
    Label ProductLab{.caption = "Product name"};
    TextBox ProductTxt = food_detail::field("Pie Filling");
    Label ScheduleLab{.caption = "Schedule Number"};
    Label ScheduleNumberLab{.caption = "1",
                            .tooltip = "Range = 1 to 5"};  // the schedule number shown
    Button NextSchedule{.caption = "Next", .enabled = false, .visible = false};
    Button PreviousSchedule{.caption = "Previous", .enabled = false, .visible = false};
    Label LoadTempLab{.caption = "Loading temperature (degC)"};
    TextBox LoadTempTxt = food_detail::field("61.8", "Range =-20  to  80 (oC)");
    Label AirVelLab{.caption = "Air velocity over product (m/s) "};
    TextBox AirVelTxt = food_detail::field("");
    Label AirVelNote{.caption =
                         "Note: Leave the field blank if you wish to use the air velocity off "
                         "evaporator coil. "};

    Label StatusLab{.caption = "Status: No data selected"};

    MenuItem MenuSetData{.caption = "Set data"};
    MenuItem MenuClose{.caption = "Close"};
    MenuItem MenuHelp{.caption = "Help"};

    // Refreshes the loading temperature's tooltip from the limit fields while the screen is open.
    Timer TooltipTimer{.intervalMs = 1};
};

// The food product screen: the shape and size of the product loaded into the store, its
// composition, the temperature range of its property table, its name, loading temperature and
// the air velocity over it. "Set data" checks the fields in a fixed order, stops at the first
// failure with a message, and stores the record; the data count as set once every check passes.
class FoodScreen : public FoodControls {
public:
    explicit FoodScreen(ScreenContext context);

    // Opens the screen from `opener` (the run-time screen, or unseen from the set-up file
    // loader), with its initial texts. After a set-up file was loaded, or when the data are set,
    // the fields show the record and "Set data" runs on them.
    void open(ScreenId opener = ScreenId::Run, bool visible = true);

    // "Set data". Returns whether the data were accepted.
    bool setData();

    // "Close": asks first when changes typed since the data were last set (or since the
    // screen opened) would be lost; re-enables the screen that opened this one and closes it.
    // Returns whether the screen closed.
    bool close();

    // "Help": the food product page of the help screen; this screen waits disabled.
    void help(HelpScreen& helpScreen);

    // A press on a shape button (SlabCmd slab, CylinderCmd cylinder, SphereCmd sphere): the shape
    // code is stored at once and the mark moves to the button. A disabled button does nothing.
    void clickShape(int shape);

    // The 1 ms timer: the loading temperature's tooltip shows the present limits.
    void tick();

private:
    TypedFields::Fields typedFields() const;
    void fillFromRecord();
    void showShape(double shape);
    bool refuse(std::string_view message);
    bool checkModelLimits();

    ScreenContext ctx_;
    TypedFields shown_;
};

}  // namespace tarrow::screens

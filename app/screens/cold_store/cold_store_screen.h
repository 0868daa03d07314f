#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "app/screens/controls.h"
#include "app/screens/navigator.h"
#include "app/screens/screen_context.h"
#include "app/screens/typed_fields.h"
#include "model/store/store_loads.h"

namespace tarrow::screens {

class HelpScreen;

namespace cold_store_detail {

// A text box with its initial text and tooltip, and one the user cannot see.
inline TextBox field(std::string text, std::string tooltip = {}) {
    TextBox box;
    box.text = std::move(text);
    box.tooltip = std::move(tooltip);
    return box;
}
inline TextBox hiddenField(std::string text) {
    TextBox box = cold_store_detail::field(std::move(text));
    box.visible = false;
    return box;
}

// The captions of the table of design heat gains.
inline std::array<Label, kStoreLoadRows> resultCaptions() {
    std::array<Label, kStoreLoadRows> captions;
    for (std::size_t row = 0; row < kStoreLoadRows; ++row)
        captions[row].caption = std::string(kStoreLoadCaptions[row].caption);
    return captions;
}

}  // namespace cold_store_detail

// The cold store design form: the store's dimensions and door, its construction, the air
// outside each surface, and its continuous and loading heat gains. "Set data" checks the fields,
// corrects what it may, stores the record and shows the design heat gains it derives.
class ColdStoreScreen {
public:
    explicit ColdStoreScreen(ScreenContext context);

    // Opens the screen from `opener` (the run-time screen, or unseen from the set-up file
    // loader) and fills it: defaults for data not yet set, the record otherwise.
    void open(ScreenId opener = ScreenId::Run, bool visible = true);

    // "Set data": checks the fields in order and stops at the first failure with its message;
    // when all pass, accepts the data.
    void setData();

    // "ReDo": the data count as not set again; the entered values stay on the screen.
    void redo();

    // "Close": asks first when the data are not set. Returns whether the screen closed.
    bool close();

    // "Help": the cold store page of the help screen.
    void help(HelpScreen& helpScreen);

    // A click on the mode button of a surface (WallAModeCmd to CeilingModeCmd for walls (a) to (d)
    // and the ceiling).
    void clickMode(StoreSurfaceIndex surface);

    // The 200 ms presentation timer.
    void tick();

    // Normalises the fields, writes the corrected texts back, stores the record and derives the
    // loads; run by "Set data" after its checks and on opening with set or loaded data.
    void AcceptColdStore();

    // The table of design heat gains last derived (unrounded).
    const StoreLoadTable& loads() const { return loads_; }

    std::string caption = "Cold store design form";

    // Dimensions, on the picture of the store
    TextBox StoreWidthTxt = cold_store_detail::field("2.21");   // store width
    TextBox StoreLengthTxt = cold_store_detail::field("1.63");  // store length
    TextBox StoreHeightTxt = cold_store_detail::field("2.27");  // store height
    TextBox DoorWidthTxt = cold_store_detail::field("0.71");    // door width
    TextBox DoorHeightTxt = cold_store_detail::field("1.6");    // door height

    // Construction detail
    Label ConstructionHeading{.caption = "Construction detail "};
    Label WallTypeLab{.caption = "Inner wall type (Note 3) ="};
    TextBox WallTypeTxt = cold_store_detail::field("1", "Range 1 to 4");
    Label CeilingTypeLab{.caption = "Ceiling Type (Note 3) = "};
    TextBox CeilingTypeTxt = cold_store_detail::field("1", "Range 1 to 4");
    Label RackingTypeLab{.caption = "Racking type  (Note 4) ="};
    TextBox RackingTypeTxt = cold_store_detail::field("1", "Only Type 1 available  ");
    Label RackingAreaLab{.caption = "Racking storage area (m2)  ="};
    TextBox RackingAreaTxt = cold_store_detail::field("0");
    Label UCeilingLab{.caption = "Ceiling U-value (W/m2K) ="};
    TextBox UCeilingTxt = cold_store_detail::field("0.189", " See Help/Page 1 ");
    Label UWallLab{.caption = "Walls U-value (W/m2K) ="};
    TextBox UWallTxt = cold_store_detail::field("0.227", " See Help/Page 1 ");
    Label UFloorLab{.caption = "Floor U-value (W/m2K) ="};
    TextBox UFloorTxt = cold_store_detail::field("0.286", " See Help/Page 1 ");
    // The concrete floor slab thickness in mm, out of the user's reach.
    Label FloorThicknessLab{.caption = "Floor thickness (mm) (Note 2) = ", .visible = false};
    TextBox FloorThicknessTxt = cold_store_detail::hiddenField("7");

    // Continuous cooling loads
    Label ContinuousHeading{.caption = "Continuous cooling loads"};
    Label OverPressureLab{
        .caption = "Air infiltration due to normal internal over-pressure (Pa) (Note 5) ="};
    TextBox OverPressureTxt =
        cold_store_detail::field("20", "input normal over pressure (0 to 100Pa)");
    Label PeopleLab{.caption = "Number of people in store (Note 6)"};
    TextBox PeopleInStoreTxt = cold_store_detail::field("0");
    Label LightingLab{.caption = "Lighting load (W)"};
    TextBox LightingLoadTxt = cold_store_detail::field("0", "whole Watt");
    Label FanLab{.caption = "Ancillary fan motor load (W)"};
    TextBox FanLoadTxt = cold_store_detail::field("0", "whole Watt");
    Label UnderfloorLab{.caption = "Under floor heating load (W)"};
    TextBox UnderfloorLoadTxt = cold_store_detail::field("0", "whole Watts");
    Label OtherLab{.caption = "Other ancillary electric loads (W)"};
    TextBox OtherLoadTxt = cold_store_detail::field("0", "whole Watts");

    // Intermittent heat gains during food product loading
    Label LoadingHeading{.caption = "Intermittent heat gains during food product loading"};
    Label AddLightingLab{.caption = "Additional lighting load (W) ="};
    TextBox AddLightingLoadTxt = cold_store_detail::field("0");
    Label AddOtherLab{.caption = "Additional ancillary equipment load (W) ="};
    TextBox AddOtherLoadTxt = cold_store_detail::field("0");
    Label AddPeopleLab{.caption = "Average number of additional           people (Note6)  ="};
    TextBox AddPeopleTxt = cold_store_detail::field("1");
    Label DoorFlowLab{.caption = "Door Flow Factor (Note7) ="};
    TextBox DoorFlowFactorTxt = cold_store_detail::field("0.8");
    Label DoorEffectLab{.caption = "Door Effectiveness (Note7) ="};
    TextBox DoorEffectivenessTxt = cold_store_detail::field("0.85");

    // Temperatures
    Label DesignTempLab{.caption = "Design-point store temperature (degC)"};
    TextBox TstoreDesignTxt = cold_store_detail::field("-10", "Range -40 to +10 degC");
    Label GroundTempLab{.caption = "Ground temp (degC) "};
    TextBox TgroundTxt = cold_store_detail::field("10", "Range -40 to +50 degC");
    Label TemperatureHeading{.caption = "Temperature Data"};
    Label MaxHeading{.caption = "max"};
    Label MinHeading{.caption = "min"};
    Label WallALab{.caption = "Wall (a) OAT  (degC)"};
    Label WallBLab{.caption = "Wall (b) OAT (degC)"};
    Label WallCLab{.caption = "Wall (c) OAT (degC)"};
    Label WallDLab{.caption = "Wall (d) OAT (degC)"};
    Label CeilingLab{.caption = "Ceiling OAT (degC)"};
    TextBox WallAMaxTxt = cold_store_detail::field("20", "Range -40 to +50 degC");  // wall (a) max
    TextBox WallBMaxTxt = cold_store_detail::field("20", "Range -40 to +50 degC");  // wall (b) max
    TextBox WallCMaxTxt = cold_store_detail::field("20", "Range -40 to +50 degC");  // wall (c) max
    TextBox WallDMaxTxt = cold_store_detail::field("20", "Range -40 to +50 degC");  // wall (d) max
    TextBox CeilingMaxTxt = cold_store_detail::field("20", "Range -40 to +50 degC");  // ceiling max
    TextBox WallAMinTxt = cold_store_detail::field("20", "Range -40 to +50 degC");  // wall (a) min
    TextBox WallBMinTxt = cold_store_detail::field("20", "Range -40 to +50 degC");  // wall (b) min
    TextBox WallCMinTxt = cold_store_detail::field("20", "Range -40 to +50 degC");  // wall (c) min
    TextBox WallDMinTxt = cold_store_detail::field("20", "Range -40 to +50 degC");  // wall (d) min
    TextBox CeilingMinTxt = cold_store_detail::field("20", "Range -40 to +50 degC");  // ceiling min
    Button WallAModeCmd{.caption = "fixed", .tooltip = "Click to change setting"};  // wall (a) mode
    Button WallBModeCmd{.caption = "fixed", .tooltip = "Click to change setting"};  // wall (b) mode
    Button WallCModeCmd{.caption = "fixed", .tooltip = "Click to change setting"};  // wall (c) mode
    Button WallDModeCmd{.caption = "fixed", .tooltip = "Click to change setting"};  // wall (d) mode
    Button CeilingModeCmd{.caption = "fixed",
                          .tooltip = "Click to change setting"};  // ceiling mode

    // The table of design heat gains: a caption and a value per row, in this order.
    enum ResultRow : std::size_t {
        kInfiltration,
        kInternalCont,
        kStructural,
        kContinuousTotal,
        kInternalLoading,
        kDoorOpening,
        kIntermittentTotal,
        kHeatCapacity,
        kResultRows
    };
    static_assert(kResultRows == kStoreLoadRows);
    Label ContinuousGainsHeading{.caption = std::string(kContinuousGainsHeading)};
    Label IntermittentGainsHeading{.caption = "Intermittent Heat Gains in kW:"};
    std::array<Label, kResultRows> ResultCaption = cold_store_detail::resultCaptions();
    std::array<Label, kResultRows> ResultValue;

    // The second picture of the store, which blinks for a moment every cycle of the timer.
    Label OpenDoorPicture{.caption = "", .visible = false};

    MenuItem MenuClose{.caption = "Close"};
    MenuItem MenuSetData{.caption = "Set data"};
    MenuItem MenuReDo{.caption = "ReDo"};
    MenuItem MenuHelp{.caption = "Help"};

    Timer RefreshTimer{.intervalMs = 200};

    // The max field, min field and mode button of a surface.
    TextBox& maxField(StoreSurfaceIndex surface);
    TextBox& minField(StoreSurfaceIndex surface);
    Button& modeButton(StoreSurfaceIndex surface);

private:
    TypedFields::Fields typedFields() const;
    bool validate();
    void normaliseFields();
    void fillFromRecord();
    void showLoads();
    void greyResultCaptions(bool grey);
    // A surface's min field shows only when its mode is not "fixed": at opening, on a click of
    // its mode button, and on every tick of the timer.
    void showMinFields();

    ScreenContext ctx_;
    StoreLoadTable loads_;
    int tickCount_ = 0;
    TypedFields shown_;
};

}  // namespace tarrow::screens

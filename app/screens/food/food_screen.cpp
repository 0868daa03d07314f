/*
 * Edits the food product record in ctx_.model.Food through text boxes. open resets the controls;
 * when the record was loaded or already accepted, it copies the record into the boxes and runs
 * setData on it. setData checks the fields in a fixed order and writes them into the record, and
 * refuse ends any check that fails. The first schedule slot carries the product name, loading
 * temperature and air velocity, and the run state's product temperatures start from that loading
 * temperature. shown_ keeps the texts as last opened or accepted, so close can ask before dropping
 * later typing.
 */
#include "app/screens/food/food_screen.h"

#include <array>
#include <cmath>
#include <string_view>

#include "app/screens/help/help_screen.h"
#include "model/state/number_text.h"

namespace tarrow::screens {
namespace {

// Help code 18, which helpPageFor turns into the food page and helpOpenerFor turns back into this
// screen.
constexpr int kHelpPageFood = 18;

// Shown for empty required boxes, for a loading temperature outside the property limits and for
// values that checkModelLimits cannot compute with.
constexpr std::string_view kDataMissing = "Data missing or Out of Range: Check data";
constexpr std::string_view kContentNot100 = "Food content % does not equal 100%: Check data";
constexpr std::string_view kAirVelocityOutOfRange = "Air velocity Out of Range: Check data";
// The set-up file splits its values at commas and line ends, so a name holding either would not
// read back as one value and would shift every later value of the file.
constexpr std::string_view kNameBreaksFile =
    "Product name must not contain a comma or a line break: Check data";
// Used when the shape code is neither 1 nor 2, as for the sphere code 3.
constexpr std::string_view kShapeNotAvailable =
    "Food shape not available: Select Slab or Cylinder: Check data";

constexpr std::string_view kStatusSet = "Status: Data selected";
constexpr std::string_view kStatusNotSet = "Status: No data selected";

constexpr std::string_view kShapeMark = "P";

// The contents are typed with a decimal or two; their sum in binary arithmetic can miss 100 by
// a rounding error (22.4 + 20.9 + 23.1 + 24.4 + 9.2 gives 100.00000000000001), which must not
// refuse a composition that adds up.
constexpr double kContentSumTolerance = 1e-9;

// The limit is inclusive: 10 is accepted and 10.5 is refused.
constexpr double kAirVelocityMax = 10;  // m/s

// Only a value of exactly 1 counts as set; 0 or any other number does not.
bool isSet(const Value& flag) {
    return flag.number() == 1;
}

}  // namespace

FoodScreen::FoodScreen(ScreenContext context) : ctx_(context) {}

void FoodScreen::open(ScreenId opener, bool visible) {
    // Assigning a fresh FoodControls resets every text, caption and enabled state to the header's
    // initial values. ctx_ and shown_ belong to FoodScreen itself, so they are kept.
    static_cast<FoodControls&>(*this) = FoodControls{};
    ctx_.navigator.open(ScreenId::Food, opener, visible);
    TooltipTimer.enabled = true;
    // Run once so the tooltip shows the limits before the timer first fires.
    tick();

    FoodData& food = ctx_.model.Food;
    if (isSet(food.FoodLoaded)) {
        fillFromRecord();
        setData();
        // Cleared whether or not setData accepted the record, so a later open takes the
        // FoodDataSet branch or shows the initial texts.
        food.FoodLoaded = 0;
    } else if (isSet(food.FoodDataSet)) {
        // The data accepted before are shown and checked again, rather than the initial texts,
        // which would replace the user's product with the default one.
        fillFromRecord();
        setData();
    }
    // Taken after any fill and setData, so close compares against what the screen opened with,
    // even when setData refused.
    shown_.remember(typedFields());
}

// The 18 typed text boxes that close compares; a new text box left out of this list is not asked
// about on close.
TypedFields::Fields FoodScreen::typedFields() const {
    return {&ThicknessTxt, &MTCtopTxt,    &MTCbottomTxt, &WACtopTxt,  &WACbottomTxt,   &WaterTxt,
            &ProteinTxt,   &FatTxt,       &CarbTxt,      &MineralTxt, &BulkDensityTxt, &FreezeTxt,
            &TpropLowTxt,  &TpropHighTxt, &TpropStepTxt, &ProductTxt, &LoadTempTxt,    &AirVelTxt};
}

void FoodScreen::fillFromRecord() {
    const FoodData& food = ctx_.model.Food;
    ThicknessTxt.text = food.FoodThickness.text();
    MTCtopTxt.text = food.MTCtop.text();
    MTCbottomTxt.text = food.MTCbottom.text();
    WACtopTxt.text = food.WACtop.text();
    WACbottomTxt.text = food.WACbottom.text();
    WaterTxt.text = food.FoodWater.text();
    ProteinTxt.text = food.FoodProtein.text();
    FatTxt.text = food.FoodFat.text();
    CarbTxt.text = food.FoodCarb.text();
    MineralTxt.text = food.FoodMineral.text();
    BulkDensityTxt.text = food.FoodBulkDensity.text();
    FreezeTxt.text = food.TfoodFreeze.text();
    TpropLowTxt.text = food.TpropLow.text();
    TpropHighTxt.text = food.TpropHigh.text();
    TpropStepTxt.text = food.TpropStep.text();
    // Only slot 1 is read here, matching setData, which writes slot 1 unless the schedule label
    // shows another number.
    ProductTxt.text = food.FoodProduct[1];
    LoadTempTxt.text = food.TfoodLoad[1].text();
    // An air velocity source of 0 shows a blank box, just as setData sets that source for a blank
    // box.
    AirVelTxt.text =
        food.FoodAirVelSource[1].number() == 0 ? std::string() : food.FoodAirVel[1].text();
    showShape(food.FoodShape.number());
    // setData always stores structure code 1, so the homogeneous mark is restored and the bulk
    // mark cleared.
    HomogeneousCmd.caption = kShapeMark;
    BulkCmd.caption.clear();
    tick();
}

// Codes 1, 2 and 3 mark slab, cylinder and sphere; any other value, such as 0, clears all three.
void FoodScreen::showShape(double shape) {
    SlabCmd.caption = shape == 1 ? kShapeMark : "";
    CylinderCmd.caption = shape == 2 ? kShapeMark : "";
    SphereCmd.caption = shape == 3 ? kShapeMark : "";
}

bool FoodScreen::refuse(std::string_view message) {
    ctx_.messages.show(message);
    // What was refused does not count as set: the run then simulates the store without the
    // product rather than with data the screen turned down.
    ctx_.model.Food.FoodDataSet = 0;
    StatusLab.caption = kStatusNotSet;
    // Returns false so that a check can end setData with return refuse(...).
    return false;
}

bool FoodScreen::setData() {
    FoodData& food = ctx_.model.Food;

    const std::array<const TextBox*, 15> required = {
        &ThicknessTxt,   &MTCtopTxt,  &MTCbottomTxt, &WACtopTxt,    &WACbottomTxt,
        &WaterTxt,       &ProteinTxt, &FatTxt,       &CarbTxt,      &MineralTxt,
        &BulkDensityTxt, &FreezeTxt,  &TpropLowTxt,  &TpropHighTxt, &TpropStepTxt};
    // The first empty box ends the check. The product name and loading temperature are checked
    // further on, and the air velocity may stay blank.
    for (const TextBox* box : required)
        if (box->isEmpty())
            return refuse(kDataMissing);

    // Each value enters the record before the later checks, so a refusal leaves these stored while
    // FoodDataSet is cleared.
    food.FoodThickness = ThicknessTxt.value();
    food.MTCtop = MTCtopTxt.value();
    food.MTCbottom = MTCbottomTxt.value();
    food.WACtop = WACtopTxt.value();
    food.WACbottom = WACbottomTxt.value();
    food.FoodWater = WaterTxt.value();
    food.FoodProtein = ProteinTxt.value();
    food.FoodFat = FatTxt.value();
    food.FoodCarb = CarbTxt.value();
    food.FoodMineral = MineralTxt.value();
    food.FoodBulkDensity = BulkDensityTxt.value();
    food.TfoodFreeze = FreezeTxt.value();
    food.TpropLow = TpropLowTxt.value();
    food.TpropHigh = TpropHighTxt.value();
    food.TpropStep = TpropStepTxt.value();
    food.FoodStructure = 1;
    // An unset shape code below 1, such as 0, becomes slab.
    if (food.FoodShape.number() < 1)
        food.FoodShape = 1;

    const double contents =
        food.FoodWater + food.FoodProtein + food.FoodFat + food.FoodCarb + food.FoodMineral;
    // Written as a negated comparison so that a NaN sum, for which every comparison is false, is
    // refused too. With the defaults, 72.5 + 13.2 + 6.6 + 6.7 + 1 gives 100 and passes.
    if (!(std::abs(contents - 100) <= kContentSumTolerance))
        return refuse(kContentNot100);

    // The schedule number shown; only schedule 1 can be shown.
    const double shown = leadingNumber(ScheduleNumberLab.caption);
    // A caption outside 1 to kFoodLoadCount, or one that is not a number (NaN fails both tests),
    // falls back to slot 1; a fraction such as 2.7 truncates to 2.
    const std::size_t n = shown >= 1 && shown <= static_cast<double>(kFoodLoadCount)
                              ? static_cast<std::size_t>(shown)
                              : 1;

    if (ProductTxt.isEmpty() || LoadTempTxt.isEmpty())
        return refuse(kDataMissing);
    if (ProductTxt.text.find_first_of(",\r\n") != std::string::npos)
        return refuse(kNameBreaksFile);

    food.FoodProduct[n] = ProductTxt.text;
    food.LoadSchedule[n] = static_cast<double>(n);
    food.TfoodLoad[n] = LoadTempTxt.value();
    RunState& run = ctx_.model.Run;
    // The product's surface, mean and core temperatures all start at the loading temperature of
    // slot n.
    run.TprodSurface[n] = food.TfoodLoad[n].number();
    run.TprodMean[n] = food.TfoodLoad[n].number();
    run.TprodCore[n] = food.TfoodLoad[n].number();
    // A blank box sets the source to 0; a velocity above 0 sets it to 1.
    if (AirVelTxt.isEmpty())
        food.FoodAirVelSource[n] = 0;
    food.FoodAirVel[n] = AirVelTxt.value();
    if (food.FoodAirVel[n] > 0)
        food.FoodAirVelSource[n] = 1;

    if (food.FoodAirVel[n] < 0 || food.FoodAirVel[n] > kAirVelocityMax)
        return refuse(kAirVelocityOutOfRange);
    // The loading temperature must lie inside the property table limits: with -20 to 80, 61.8
    // passes and 85 is refused.
    if (food.TfoodLoad[n] > food.TpropHigh || food.TfoodLoad[n] < food.TpropLow)
        return refuse(kDataMissing);

    // When checkModelLimits returns false it has already refused with its own message.
    if (!checkModelLimits())
        return false;

    food.FoodDataSet = 1;
    food.FoodModelOn = 1;
    StatusLab.caption = kStatusSet;
    shown_.remember(typedFields());
    return true;
}

// Values the food model cannot compute with are refused here, where the user can correct them,
// rather than at the first call of a run.
bool FoodScreen::checkModelLimits() {
    const FoodData& food = ctx_.model.Food;
    // Code 3, the sphere, is refused here. A code below 1 cannot reach this point, because setData
    // has already made it 1.
    const double shape = food.FoodShape.number();
    if (shape != 1 && shape != 2)
        return refuse(kShapeNotAvailable);

    auto within = [](double x, double low, double high) { return x >= low && x <= high; };
    // Bounds are inclusive: the contents must lie in 0 to 100 and the water activities in 0 to 1.
    // The freezing point must be below 0 (-1.5 passes, 0 fails), and the upper limit must be above
    // the lower.
    const bool computable =
        food.FoodThickness > 0 && food.TpropStep > 0 && food.TpropHigh > food.TpropLow &&
        food.TfoodFreeze < 0 && within(food.FoodWater, 0, 100) &&
        within(food.FoodProtein, 0, 100) && within(food.FoodFat, 0, 100) &&
        within(food.FoodCarb, 0, 100) && within(food.FoodMineral, 0, 100) && food.MTCtop >= 0 &&
        food.MTCbottom >= 0 && within(food.WACtop, 0, 1) && within(food.WACbottom, 0, 1);
    if (!computable)
        return refuse(kDataMissing);
    return true;
}

bool FoodScreen::close() {
    // Asks only when a typed text differs from the snapshot; any answer but Yes keeps the screen
    // open.
    if (shown_.changedSince(typedFields()) &&
        ctx_.messages.ask(kCloseOverTyping, Buttons::YesNo) != Answer::Yes)
        return false;
    // The tooltip stops refreshing once the screen is closed.
    TooltipTimer.enabled = false;
    ctx_.navigator.close(ScreenId::Food);
    return true;
}

void FoodScreen::help(HelpScreen& helpScreen) {
    helpScreen.open(kHelpPageFood, ScreenId::Food);
}

void FoodScreen::clickShape(int shape) {
    const std::array<const Button*, 3> buttons = {&SlabCmd, &CylinderCmd, &SphereCmd};
    // The range test comes before the indexing. The sphere button is disabled, so code 3 returns
    // here.
    if (shape < 1 || shape > 3 || !buttons[static_cast<std::size_t>(shape - 1)]->enabled)
        return;
    // Stored straight away, before Set data, so setData and checkModelLimits see the new code.
    ctx_.model.Food.FoodShape = shape;
    showShape(shape);
}

void FoodScreen::tick() {
    // Built from the typed texts rather than their values. With the defaults it reads "Range =-20
    // to  80 (oC)", the same tooltip the loading temperature box starts with.
    LoadTempTxt.tooltip = "Range =" + TpropLowTxt.text + "  to  " + TpropHighTxt.text + " (oC)";
}

}  // namespace tarrow::screens

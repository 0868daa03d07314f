#include "app/screens/food/food_screen.h"

#include <array>
#include <cmath>
#include <string_view>

#include "app/screens/help/help_screen.h"
#include "model/state/number_text.h"

namespace tarrow::screens {
namespace {

constexpr int kHelpPageFood = 18;

constexpr std::string_view kDataMissing = "Data missing or Out of Range: Check data";
constexpr std::string_view kContentNot100 = "Food content % does not equal 100%: Check data";
constexpr std::string_view kAirVelocityOutOfRange = "Air velocity Out of Range: Check data";
// The set-up file splits its values at commas and line ends, so a name holding either would not
// read back as one value and would shift every later value of the file.
constexpr std::string_view kNameBreaksFile =
    "Product name must not contain a comma or a line break: Check data";
constexpr std::string_view kShapeNotAvailable =
    "Food shape not available: Select Slab or Cylinder: Check data";

constexpr std::string_view kStatusSet = "Status: Data selected";
constexpr std::string_view kStatusNotSet = "Status: No data selected";

constexpr std::string_view kShapeMark = "P";

// The contents are typed with a decimal or two; their sum in binary arithmetic can miss 100 by
// a rounding error (22.4 + 20.9 + 23.1 + 24.4 + 9.2 gives 100.00000000000001), which must not
// refuse a composition that adds up.
constexpr double kContentSumTolerance = 1e-9;

constexpr double kAirVelocityMax = 10;  // m/s

bool isSet(const Value& flag) {
    return flag.number() == 1;
}

}  // namespace

FoodScreen::FoodScreen(ScreenContext context) : ctx_(context) {}

void FoodScreen::open(ScreenId opener, bool visible) {
    static_cast<FoodControls&>(*this) = FoodControls{};
    ctx_.navigator.open(ScreenId::Food, opener, visible);
    Timer1.enabled = true;
    tick();

    FoodData& food = ctx_.model.Food;
    if (isSet(food.FoodLoaded)) {
        fillFromRecord();
        setData();
        food.FoodLoaded = 0;
    } else if (isSet(food.FoodDataSet)) {
        // The data accepted before are shown and checked again, rather than the initial texts,
        // which would replace the user's product with the default one.
        fillFromRecord();
        setData();
    }
}

void FoodScreen::fillFromRecord() {
    const FoodData& food = ctx_.model.Food;
    TextBox1.text = food.FoodThickness.text();
    TextBox4.text = food.MTCtop.text();
    TextBox5.text = food.MTCbottom.text();
    TextBox6.text = food.WACtop.text();
    TextBox7.text = food.WACbottom.text();
    TextBox8.text = food.FoodWater.text();
    TextBox9.text = food.FoodProtein.text();
    TextBox10.text = food.FoodFat.text();
    TextBox11.text = food.FoodCarb.text();
    TextBox12.text = food.FoodMineral.text();
    TextBox13.text = food.FoodBulkDensity.text();
    TextBox14.text = food.TfoodFreeze.text();
    TextBox15.text = food.TpropLow.text();
    TextBox16.text = food.TpropHigh.text();
    TextBox17.text = food.TpropStep.text();
    Text1.text = food.FoodProduct[1];
    Text2.text = food.TfoodLoad[1].text();
    Text3.text = food.FoodAirVelSource[1].number() == 0 ? std::string() : food.FoodAirVel[1].text();
    showShape(food.FoodShape.number());
    Command4.caption = kShapeMark;
    Command5.caption.clear();
    tick();
}

void FoodScreen::showShape(double shape) {
    Command1.caption = shape == 1 ? kShapeMark : "";
    Command2.caption = shape == 2 ? kShapeMark : "";
    Command3.caption = shape == 3 ? kShapeMark : "";
}

bool FoodScreen::refuse(std::string_view message) {
    ctx_.messages.show(message);
    // What was refused does not count as set: the run then simulates the store without the
    // product rather than with data the screen turned down.
    ctx_.model.Food.FoodDataSet = 0;
    StatusLab.caption = kStatusNotSet;
    return false;
}

bool FoodScreen::setData() {
    FoodData& food = ctx_.model.Food;

    const std::array<const TextBox*, 15> required = {&TextBox1,  &TextBox4,  &TextBox5,  &TextBox6,
                                                     &TextBox7,  &TextBox8,  &TextBox9,  &TextBox10,
                                                     &TextBox11, &TextBox12, &TextBox13, &TextBox14,
                                                     &TextBox15, &TextBox16, &TextBox17};
    for (const TextBox* box : required)
        if (box->isEmpty())
            return refuse(kDataMissing);

    food.FoodThickness = TextBox1.value();
    food.MTCtop = TextBox4.value();
    food.MTCbottom = TextBox5.value();
    food.WACtop = TextBox6.value();
    food.WACbottom = TextBox7.value();
    food.FoodWater = TextBox8.value();
    food.FoodProtein = TextBox9.value();
    food.FoodFat = TextBox10.value();
    food.FoodCarb = TextBox11.value();
    food.FoodMineral = TextBox12.value();
    food.FoodBulkDensity = TextBox13.value();
    food.TfoodFreeze = TextBox14.value();
    food.TpropLow = TextBox15.value();
    food.TpropHigh = TextBox16.value();
    food.TpropStep = TextBox17.value();
    food.FoodStructure = 1;
    if (food.FoodShape.number() < 1)
        food.FoodShape = 1;

    const double contents =
        food.FoodWater + food.FoodProtein + food.FoodFat + food.FoodCarb + food.FoodMineral;
    if (!(std::abs(contents - 100) <= kContentSumTolerance))
        return refuse(kContentNot100);

    // The schedule number shown; only schedule 1 can be shown.
    const double shown = leadingNumber(Label13.caption);
    const std::size_t n = shown >= 1 && shown <= static_cast<double>(kFoodLoadCount)
                              ? static_cast<std::size_t>(shown)
                              : 1;

    if (Text1.isEmpty() || Text2.isEmpty())
        return refuse(kDataMissing);
    if (Text1.text.find_first_of(",\r\n") != std::string::npos)
        return refuse(kNameBreaksFile);

    food.FoodProduct[n] = Text1.text;
    food.LoadSchedule[n] = static_cast<double>(n);
    food.TfoodLoad[n] = Text2.value();
    RunState& run = ctx_.model.Run;
    run.TprodSurface[n] = food.TfoodLoad[n].number();
    run.TprodMean[n] = food.TfoodLoad[n].number();
    run.TprodCore[n] = food.TfoodLoad[n].number();
    if (Text3.isEmpty())
        food.FoodAirVelSource[n] = 0;
    food.FoodAirVel[n] = Text3.value();
    if (food.FoodAirVel[n] > 0)
        food.FoodAirVelSource[n] = 1;

    if (food.FoodAirVel[n] < 0 || food.FoodAirVel[n] > kAirVelocityMax)
        return refuse(kAirVelocityOutOfRange);
    if (food.TfoodLoad[n] > food.TpropHigh || food.TfoodLoad[n] < food.TpropLow)
        return refuse(kDataMissing);

    if (!checkModelLimits())
        return false;

    food.FoodDataSet = 1;
    food.FoodModelOn = 1;
    StatusLab.caption = kStatusSet;
    return true;
}

// Values the food model cannot compute with are refused here, where the user can correct them,
// rather than at the first call of a run.
bool FoodScreen::checkModelLimits() {
    const FoodData& food = ctx_.model.Food;
    const double shape = food.FoodShape.number();
    if (shape != 1 && shape != 2)
        return refuse(kShapeNotAvailable);

    auto within = [](double x, double low, double high) { return x >= low && x <= high; };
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

void FoodScreen::close() {
    Timer1.enabled = false;
    ctx_.navigator.close(ScreenId::Food);
}

void FoodScreen::help(HelpScreen& helpScreen) {
    helpScreen.open(kHelpPageFood, ScreenId::Food);
}

void FoodScreen::clickShape(int shape) {
    const std::array<const Button*, 3> buttons = {&Command1, &Command2, &Command3};
    if (shape < 1 || shape > 3 || !buttons[static_cast<std::size_t>(shape - 1)]->enabled)
        return;
    ctx_.model.Food.FoodShape = shape;
    showShape(shape);
}

void FoodScreen::tick() {
    Text2.tooltip = "Range =" + TextBox15.text + "  to  " + TextBox16.text + " (oC)";
}

}  // namespace tarrow::screens

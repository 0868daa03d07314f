#include "app/screens/cold_store/cold_store_screen.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>

#include "app/screens/help/help_screen.h"
#include "model/state/number_text.h"
#include "model/store/store_input_rules.h"
#include "model/store/surface_mode.h"

namespace tarrow::screens {
namespace {

constexpr int kHelpPageColdStore = 13;
constexpr int kBlinkTicks = 8;  // ticks at the start of each cycle in which the picture blinks
constexpr int kTickCycle = 30;  // the counter returns to 0 once it passes this
constexpr double kDefaultOATmax = 30;  // degC, outdoor maximum assumed while no weather is set

constexpr std::string_view kDimensionsMissing = "Store dimensional data missing: Check data";
constexpr std::string_view kDoorTooWide = "door width greater than store width: Check data";
constexpr std::string_view kDoorTooHigh = "Door height greater than store height: Check data";
constexpr std::string_view kTemperatureOutOfRange =
    "Wall/Ceiling/Floor temperature missing or out of range: Check data";
constexpr std::string_view kConstructionOutOfRange =
    "Constructional data missing or out of range: Check data";
constexpr std::string_view kContinuousOutOfRange =
    "Continuous cooling load data missing or out of range: Check data";
constexpr std::string_view kLoadingOutOfRange =
    "Intermittent loading data missing or out of range: Check data";
constexpr std::string_view kNoWeather =
    "Ambient OAT data not set: Accept 30C default,or set ambient temperature";
constexpr std::string_view kNoGroundTemp = "Ground temperature missing: Add data";
constexpr std::string_view kCloseUnset = "Cold space data not selected: Do you wish to Close";

constexpr std::array<StoreSurfaceIndex, kStoreSurfaceCount> kSurfaces = {kWallA, kWallB, kWallC,
                                                                         kWallD, kCeiling};

// A value the user typed into a field, kept as typed.
Value typedValue(const TextBox& field) {
    return Value::typed(field.text);
}

bool isTrue(const Value& flag) {
    return flag.number() == 1;
}

}  // namespace

ColdStoreScreen::ColdStoreScreen(ScreenContext context) : ctx_(context) {}

TextBox& ColdStoreScreen::maxField(StoreSurfaceIndex surface) {
    std::array<TextBox*, kStoreSurfaceCount> fields = {&Text17, &Text18, &Text19, &Text20, &Text21};
    return *fields[surface];
}

TextBox& ColdStoreScreen::minField(StoreSurfaceIndex surface) {
    std::array<TextBox*, kStoreSurfaceCount> fields = {&Text35, &Text34, &Text33, &Text32, &Text31};
    return *fields[surface];
}

Button& ColdStoreScreen::modeButton(StoreSurfaceIndex surface) {
    std::array<Button*, kStoreSurfaceCount> buttons = {&Command1, &Command2, &Command3, &Command4,
                                                       &Command5};
    return *buttons[surface];
}

void ColdStoreScreen::open(ScreenId opener, bool visible) {
    ctx_.navigator.open(ScreenId::ColdStore, opener, visible);
    ColdStoreData& store = ctx_.model.Store;
    WeatherData& weather = ctx_.model.Weather;

    Timer1.intervalMs = 200;
    Timer1.enabled = true;
    if (weather.OATmax.isEmpty())
        weather.OATmax = kDefaultOATmax;

    if (!isTrue(store.ColdStoreSet)) {
        greyResultCaptions(true);
        for (StoreSurfaceIndex s : kSurfaces) {
            maxField(s).text = "20";
            minField(s).text = "20";
            modeButton(s).caption = std::string(kSurfFixed);
        }
    }
    if (isTrue(store.ColdStoreSet) || isTrue(store.ColdStoreLoaded)) {
        fillFromRecord();
        if (isTrue(store.ColdStoreLoaded)) {
            AcceptColdStore();
            store.ColdStoreLoaded = 0;
        }
    }
    if (isTrue(store.ColdStoreSet))
        AcceptColdStore();
    showMinFields();
}

void ColdStoreScreen::fillFromRecord() {
    const ColdStoreData& store = ctx_.model.Store;
    auto oneDecimal = [](const Value& v) { return formatNumber(floorTo(v.number(), 1)); };
    for (StoreSurfaceIndex s : kSurfaces) {
        const StoreSurface& surface = store.SurfaceTemp[s];
        modeButton(s).caption = surface.SurfMode;
        maxField(s).text = oneDecimal(surface.TsurfMax);
        minField(s).text = oneDecimal(surface.TsurfMin);
    }
    Text22.text = oneDecimal(store.Tground);
    Text10.text = oneDecimal(store.TstoreDesign);

    Text7.text = store.UCeiling.text();
    Text8.text = store.UWall.text();
    Text9.text = store.UFloor.text();
    Text1.text = store.StoreWidth.text();
    Text4.text = store.StoreLength.text();
    Text3.text = store.StoreHeight.text();
    Text2.text = store.DoorWidth.text();
    Text5.text = store.DoorHeight.text();
    Text23.text = store.RackingArea.text();
    Text6.text = store.OverPressure.text();
    Text15.text = store.PeopleInStore.text();
    Text24.text = store.LightingLoad.text();
    Text26.text = store.FanLoad.text();
    Text25.text = store.UnderfloorLoad.text();
    Text14.text = store.OtherLoad.text();
    Text27.text = store.AddLightingLoad.text();
    Text29.text = store.AddOtherLoad.text();
    Text28.text = store.AddPeople.text();
    // The door factors come back from the record too, or reopening the screen (or loading a
    // set-up file) would put the defaults back over the stored values.
    Text30.text = store.DoorFlowFactor.text();
    Text36.text = store.DoorEffectiveness.text();
    Text12.text = formatNumber(std::floor(store.WallType.number()));
    Text13.text = formatNumber(std::floor(store.CeilingType.number()));
    Text16.text = "1";
}

bool ColdStoreScreen::validate() {
    Messages& messages = ctx_.messages;
    auto fails = [](std::initializer_list<const TextBox*> fields, auto rejects) {
        for (const TextBox* field : fields)
            if (field->isEmpty() || rejects(field->value()))
                return true;
        return false;
    };

    if (fails({&Text1, &Text2, &Text3, &Text4, &Text5}, [](double x) { return x <= 0; })) {
        messages.show(kDimensionsMissing);
        return false;
    }
    // A door exactly as wide or as high as the store fits.
    if (Text1.value() < Text2.value()) {
        messages.show(kDoorTooWide);
        return false;
    }
    if (Text3.value() < Text5.value()) {
        messages.show(kDoorTooHigh);
        return false;
    }
    // The min fields are checked even while their surface is fixed and they are hidden.
    if (fails({&Text17, &Text18, &Text19, &Text20, &Text21, &Text22, &Text31, &Text32, &Text33,
               &Text34, &Text35},
              [](double t) { return !isSurfaceTempInRange(t); }) ||
        fails({&Text10}, [](double t) { return !isDesignStoreTempInRange(t); })) {
        messages.show(kTemperatureOutOfRange);
        return false;
    }
    if (fails({&Text12, &Text13, &Text16}, [](double x) { return x <= 0; }) ||
        fails({&Text23, &Text7, &Text8, &Text9}, [](double x) { return x < 0; })) {
        messages.show(kConstructionOutOfRange);
        return false;
    }
    if (fails({&Text6, &Text15, &Text24, &Text26, &Text25, &Text14},
              [](double x) { return x < 0; })) {
        messages.show(kContinuousOutOfRange);
        return false;
    }
    if (fails({&Text27, &Text29, &Text28, &Text30, &Text36}, [](double x) { return x < 0; })) {
        messages.show(kLoadingOutOfRange);
        return false;
    }
    return true;
}

void ColdStoreScreen::setData() {
    if (validate())
        AcceptColdStore();
}

void ColdStoreScreen::normaliseFields() {
    for (StoreSurfaceIndex s : kSurfaces)
        for (TextBox* field : {&maxField(s), &minField(s)})
            if (field->isEmpty())
                field->text = "0";
    if (Text30.isEmpty())
        Text30.text = "0.8";
    if (Text36.isEmpty())
        Text36.text = "0.85";

    for (StoreSurfaceIndex s : kSurfaces)
        for (TextBox* field : {&maxField(s), &minField(s)})
            field->setNumber(floorTo(field->value(), 1));
    Text10.setNumber(floorTo(Text10.value(), 1));
    Text11.setNumber(floorTo(Text11.value(), 1));
    for (TextBox* field : {&Text7, &Text8, &Text9})
        field->setNumber(floorTo(field->value(), 3));

    Text12.setNumber(clampPanelType(Text12.value()));
    Text13.setNumber(clampPanelType(Text13.value()));
    for (TextBox* field : {&Text30, &Text36})
        if (clampDoorFactor(field->value()) != field->value())
            field->setNumber(clampDoorFactor(field->value()));
    // Only racking type 1 is available.
    Text16.setNumber(1);

    Text23.setNumber(std::fabs(std::max(Text23.value(), 0.0)));
    Text6.setNumber(std::fabs(clampOverPressure(Text6.value())));
    Text15.setNumber(std::fabs(std::max(Text15.value(), 0.0)));
    for (TextBox* field : {&Text24, &Text26, &Text25, &Text14, &Text27, &Text28, &Text29})
        field->setNumber(wholeMagnitude(field->value()));
}

void ColdStoreScreen::AcceptColdStore() {
    ColdStoreData& store = ctx_.model.Store;
    const WeatherData& weather = ctx_.model.Weather;

    normaliseFields();

    store.PeopleInStore = typedValue(Text15);
    store.AddPeople = typedValue(Text28);
    // The set-up file keeps a second copy of the additional people; keep it in step.
    store.AddPeople2 = store.AddPeople;
    store.DoorEffectiveness = typedValue(Text36);
    store.DoorFlowFactor = typedValue(Text30);

    const bool noWeather = weather.WeatherMode.number() == 0;
    if (noWeather)
        ctx_.messages.show(kNoWeather);

    for (StoreSurfaceIndex s : kSurfaces) {
        StoreSurface& surface = store.SurfaceTemp[s];
        const std::string& mode = modeButton(s).caption;
        if (mode == kSurfFixed) {
            surface.TsurfMax = typedValue(maxField(s));
            surface.TsurfMin = typedValue(maxField(s));
        } else if (mode == kSurfVariable) {
            surface.TsurfMax = typedValue(maxField(s));
            surface.TsurfMin = typedValue(minField(s));
        } else if (mode == kSurfTrackOAT) {
            // The outdoor air's maximum and range as they are now; later weather changes reach
            // the surface only when the data are accepted again.
            if (noWeather) {
                surface.TsurfMax = kDefaultOATmax;
                surface.TsurfMin = kDefaultOATmax;
            } else {
                surface.TsurfMax = weather.OATmax.number();
                surface.TsurfMin = weather.OATmax - weather.OATrange;
            }
        }
        surface.SurfMode = mode;
    }

    if (Text22.isEmpty())
        ctx_.messages.show(kNoGroundTemp);
    store.Tground = typedValue(Text22);
    store.TstoreDesign = std::floor(Text10.value());

    store.UCeiling = typedValue(Text7);
    store.UWall = typedValue(Text8);
    store.UFloor = typedValue(Text9);
    store.StoreWidth = typedValue(Text1);
    store.StoreLength = typedValue(Text4);
    store.StoreHeight = typedValue(Text3);
    store.LightingLoad = typedValue(Text24);
    store.FanLoad = typedValue(Text26);
    store.UnderfloorLoad = typedValue(Text25);
    store.OtherLoad = typedValue(Text14);
    store.OverPressure = typedValue(Text6);
    store.AddLightingLoad = typedValue(Text27);
    store.AddOtherLoad = typedValue(Text29);
    store.DoorHeight = typedValue(Text5);
    store.DoorWidth = typedValue(Text2);
    store.WallType = Text12.value();
    store.CeilingType = Text13.value();
    store.RackingArea = typedValue(Text23);

    loads_ = ComputeStoreLoads(store, weather, Text11.value());
    showLoads();
}

void ColdStoreScreen::showLoads() {
    auto kW = [](double q) { return formatNumber(floorTo(q, 3)); };
    ResultValue[kInfiltration].caption = kW(loads_.Qinf);
    ResultValue[kInternalCont].caption = kW(loads_.QinternalCont);
    ResultValue[kStructural].caption = kW(loads_.Qstructural);
    ResultValue[kContinuousTotal].caption = kW(loads_.ContinuousTotal);
    ResultValue[kInternalLoading].caption = kW(loads_.QinternalLoading);
    ResultValue[kDoorOpening].caption = kW(loads_.Qdoor);
    ResultValue[kIntermittentTotal].caption = kW(loads_.IntermittentTotal);
    ResultValue[kHeatCapacity].caption = formatNumber(std::floor(loads_.StoreHeatCap));
}

void ColdStoreScreen::greyResultCaptions(bool grey) {
    ContinuousGainsHeading.enabled = !grey;
    IntermittentGainsHeading.enabled = !grey;
    for (Label& label : ResultCaption)
        label.enabled = !grey;
}

void ColdStoreScreen::redo() {
    ctx_.model.Store.ColdStoreSet = 0;
    ctx_.model.Store.ColdStoreLoaded = 0;
    for (Label& value : ResultValue)
        value.caption.clear();
}

bool ColdStoreScreen::close() {
    if (!isTrue(ctx_.model.Store.ColdStoreSet) &&
        ctx_.messages.ask(kCloseUnset, Buttons::YesNo) != Answer::Yes)
        return false;
    Timer1.enabled = false;
    ctx_.navigator.close(ScreenId::ColdStore);
    return true;
}

void ColdStoreScreen::help(HelpScreen& helpScreen) {
    helpScreen.open(kHelpPageColdStore, ScreenId::ColdStore);
}

void ColdStoreScreen::clickMode(StoreSurfaceIndex surface) {
    Button& button = modeButton(surface);
    button.caption = nextSurfMode(button.caption);
    if (button.caption == kSurfTrackOAT) {
        const WeatherData& weather = ctx_.model.Weather;
        maxField(surface).setNumber(floorTo(weather.OATmax.number(), 1));
        minField(surface).setNumber(floorTo(weather.OATmin.number(), 1));
    }
    showMinFields();
}

void ColdStoreScreen::tick() {
    greyResultCaptions(!isTrue(ctx_.model.Store.ColdStoreSet));

    ++tickCount_;
    if (tickCount_ <= kBlinkTicks)
        StorePicture2.visible = tickCount_ % 2 == 1;
    if (tickCount_ > kTickCycle)
        tickCount_ = 0;

    showMinFields();
}

void ColdStoreScreen::showMinFields() {
    for (StoreSurfaceIndex s : kSurfaces)
        minField(s).visible = modeButton(s).caption != kSurfFixed;
}

}  // namespace tarrow::screens

/*
 * Runs the cold store screen. It validates the typed store dimensions, construction, surface
 * temperatures and loads, normalises them and copies them into the model's ColdStoreData. They
 * then go to ComputeStoreLoads, whose results fill the result labels. open fills the fields either
 * with defaults or from the stored record and, when the record is set or loaded, accepts it at
 * once; setData validates before accepting. After each acceptance shown_ remembers the typed
 * fields, so close can ask before changes are lost.
 */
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

// The four walls and the ceiling; every per-surface loop goes through this list.
constexpr std::array<StoreSurfaceIndex, kStoreSurfaceCount> kSurfaces = {kWallA, kWallB, kWallC,
                                                                         kWallD, kCeiling};

// A value the user typed into a field, kept as typed.
Value typedValue(const TextBox& field) {
    return Value::typed(field.text);
}

// A flag counts as set only when it is exactly 1; any other number counts as unset.
bool isTrue(const Value& flag) {
    return flag.number() == 1;
}

}  // namespace

ColdStoreScreen::ColdStoreScreen(ScreenContext context) : ctx_(context) {}

// Maps a surface to its field; the index must be below kStoreSurfaceCount.
TextBox& ColdStoreScreen::maxField(StoreSurfaceIndex surface) {
    std::array<TextBox*, kStoreSurfaceCount> fields = {&WallAMaxTxt, &WallBMaxTxt, &WallCMaxTxt,
                                                       &WallDMaxTxt, &CeilingMaxTxt};
    return *fields[surface];
}

TextBox& ColdStoreScreen::minField(StoreSurfaceIndex surface) {
    std::array<TextBox*, kStoreSurfaceCount> fields = {&WallAMinTxt, &WallBMinTxt, &WallCMinTxt,
                                                       &WallDMinTxt, &CeilingMinTxt};
    return *fields[surface];
}

Button& ColdStoreScreen::modeButton(StoreSurfaceIndex surface) {
    std::array<Button*, kStoreSurfaceCount> buttons = {&WallAModeCmd, &WallBModeCmd, &WallCModeCmd,
                                                       &WallDModeCmd, &CeilingModeCmd};
    return *buttons[surface];
}

// The order matters. Defaults are written only for unset data, and a set or loaded record then
// overwrites them. A loaded record is accepted once and its loaded flag is cleared, and set data
// are accepted, again if they were also loaded. Visibility and the remembered fields come last so
// they reflect the final contents.
void ColdStoreScreen::open(ScreenId opener, bool visible) {
    ctx_.navigator.open(ScreenId::ColdStore, opener, visible);
    ColdStoreData& store = ctx_.model.Store;
    WeatherData& weather = ctx_.model.Weather;

    RefreshTimer.intervalMs = 200;
    RefreshTimer.enabled = true;
    // A missing outdoor maximum gets 30 degC in the weather record itself, before any surface
    // tracks it.
    if (weather.OATmax.isEmpty())
        weather.OATmax = kDefaultOATmax;

    // Unset data start with greyed results and every surface fixed at 20 in both fields.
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
    shown_.remember(typedFields());
}

// The typed fields that shown_ remembers and later compares; the same list must serve both, or
// close would ask wrongly.
TypedFields::Fields ColdStoreScreen::typedFields() const {
    return {&StoreWidthTxt,     &StoreLengthTxt,    &StoreHeightTxt,    &DoorWidthTxt,
            &DoorHeightTxt,     &WallTypeTxt,       &CeilingTypeTxt,    &RackingTypeTxt,
            &RackingAreaTxt,    &UCeilingTxt,       &UWallTxt,          &UFloorTxt,
            &FloorThicknessTxt, &OverPressureTxt,   &PeopleInStoreTxt,  &LightingLoadTxt,
            &FanLoadTxt,        &UnderfloorLoadTxt, &OtherLoadTxt,      &AddLightingLoadTxt,
            &AddOtherLoadTxt,   &AddPeopleTxt,      &DoorFlowFactorTxt, &DoorEffectivenessTxt,
            &TstoreDesignTxt,   &TgroundTxt,        &WallAMaxTxt,       &WallBMaxTxt,
            &WallCMaxTxt,       &WallDMaxTxt,       &CeilingMaxTxt,     &WallAMinTxt,
            &WallBMinTxt,       &WallCMinTxt,       &WallDMinTxt,       &CeilingMinTxt};
}

// Surface, ground and design temperatures are rounded down to one decimal for display; the other
// values come back as their stored text. Racking type always shows 1.
void ColdStoreScreen::fillFromRecord() {
    const ColdStoreData& store = ctx_.model.Store;
    auto oneDecimal = [](const Value& v) { return formatNumber(floorTo(v.number(), 1)); };
    for (StoreSurfaceIndex s : kSurfaces) {
        const StoreSurface& surface = store.SurfaceTemp[s];
        modeButton(s).caption = surface.SurfMode;
        maxField(s).text = oneDecimal(surface.TsurfMax);
        minField(s).text = oneDecimal(surface.TsurfMin);
    }
    TgroundTxt.text = oneDecimal(store.Tground);
    TstoreDesignTxt.text = oneDecimal(store.TstoreDesign);

    UCeilingTxt.text = store.UCeiling.text();
    UWallTxt.text = store.UWall.text();
    UFloorTxt.text = store.UFloor.text();
    StoreWidthTxt.text = store.StoreWidth.text();
    StoreLengthTxt.text = store.StoreLength.text();
    StoreHeightTxt.text = store.StoreHeight.text();
    DoorWidthTxt.text = store.DoorWidth.text();
    DoorHeightTxt.text = store.DoorHeight.text();
    RackingAreaTxt.text = store.RackingArea.text();
    OverPressureTxt.text = store.OverPressure.text();
    PeopleInStoreTxt.text = store.PeopleInStore.text();
    LightingLoadTxt.text = store.LightingLoad.text();
    FanLoadTxt.text = store.FanLoad.text();
    UnderfloorLoadTxt.text = store.UnderfloorLoad.text();
    OtherLoadTxt.text = store.OtherLoad.text();
    AddLightingLoadTxt.text = store.AddLightingLoad.text();
    AddOtherLoadTxt.text = store.AddOtherLoad.text();
    AddPeopleTxt.text = store.AddPeople.text();
    // The door factors come back from the record too, or reopening the screen (or loading a
    // set-up file) would put the defaults back over the stored values.
    DoorFlowFactorTxt.text = store.DoorFlowFactor.text();
    DoorEffectivenessTxt.text = store.DoorEffectiveness.text();
    // std::floor gives whole panel types: a stored 2.7 shows as 2.
    WallTypeTxt.text = formatNumber(std::floor(store.WallType.number()));
    CeilingTypeTxt.text = formatNumber(std::floor(store.CeilingType.number()));
    RackingTypeTxt.text = "1";
}

// Checks groups in a fixed order and stops at the first failing group with that group's message. A
// field fails when it is empty or when its rule rejects its number, and nothing is changed here.
bool ColdStoreScreen::validate() {
    Messages& messages = ctx_.messages;
    auto fails = [](std::initializer_list<const TextBox*> fields, auto rejects) {
        for (const TextBox* field : fields)
            if (field->isEmpty() || rejects(field->value()))
                return true;
        return false;
    };

    // Dimensions must be positive: a width of 0 fails just as an empty field does.
    if (fails({&StoreWidthTxt, &DoorWidthTxt, &StoreHeightTxt, &StoreLengthTxt, &DoorHeightTxt},
              [](double x) { return x <= 0; })) {
        messages.show(kDimensionsMissing);
        return false;
    }
    // A door exactly as wide or as high as the store fits.
    if (StoreWidthTxt.value() < DoorWidthTxt.value()) {
        messages.show(kDoorTooWide);
        return false;
    }
    if (StoreHeightTxt.value() < DoorHeightTxt.value()) {
        messages.show(kDoorTooHigh);
        return false;
    }
    // The min fields are checked even while their surface is fixed and they are hidden.
    if (fails({&WallAMaxTxt, &WallBMaxTxt, &WallCMaxTxt, &WallDMaxTxt, &CeilingMaxTxt, &TgroundTxt,
               &CeilingMinTxt, &WallDMinTxt, &WallCMinTxt, &WallBMinTxt, &WallAMinTxt},
              [](double t) { return !isSurfaceTempInRange(t); }) ||
        fails({&TstoreDesignTxt}, [](double t) { return !isDesignStoreTempInRange(t); })) {
        messages.show(kTemperatureOutOfRange);
        return false;
    }
    // Panel and racking types must be positive; racking area and U-values may be 0 but not
    // negative.
    if (fails({&WallTypeTxt, &CeilingTypeTxt, &RackingTypeTxt}, [](double x) { return x <= 0; }) ||
        fails({&RackingAreaTxt, &UCeilingTxt, &UWallTxt, &UFloorTxt},
              [](double x) { return x < 0; })) {
        messages.show(kConstructionOutOfRange);
        return false;
    }
    // Continuous loads, people and over-pressure may be 0 but not negative.
    if (fails({&OverPressureTxt, &PeopleInStoreTxt, &LightingLoadTxt, &FanLoadTxt,
               &UnderfloorLoadTxt, &OtherLoadTxt},
              [](double x) { return x < 0; })) {
        messages.show(kContinuousOutOfRange);
        return false;
    }
    // Additional loads and the door factors may be 0 but not negative.
    if (fails({&AddLightingLoadTxt, &AddOtherLoadTxt, &AddPeopleTxt, &DoorFlowFactorTxt,
               &DoorEffectivenessTxt},
              [](double x) { return x < 0; })) {
        messages.show(kLoadingOutOfRange);
        return false;
    }
    return true;
}

// AcceptColdStore runs only after validation; the typed fields are then remembered so close does
// not ask about them.
void ColdStoreScreen::setData() {
    if (!validate())
        return;
    AcceptColdStore();
    shown_.remember(typedFields());
}

// Blanks get fallbacks first (surface temperatures 0, door flow factor 0.8, door effectiveness
// 0.85), so the later rounding and clamping act on numbers. Each result is written back to its
// field, so the screen shows what is then stored.
void ColdStoreScreen::normaliseFields() {
    for (StoreSurfaceIndex s : kSurfaces)
        for (TextBox* field : {&maxField(s), &minField(s)})
            if (field->isEmpty())
                field->text = "0";
    if (DoorFlowFactorTxt.isEmpty())
        DoorFlowFactorTxt.text = "0.8";
    if (DoorEffectivenessTxt.isEmpty())
        DoorEffectivenessTxt.text = "0.85";

    for (StoreSurfaceIndex s : kSurfaces)
        for (TextBox* field : {&maxField(s), &minField(s)})
            field->setNumber(floorTo(field->value(), 1));
    TstoreDesignTxt.setNumber(floorTo(TstoreDesignTxt.value(), 1));
    FloorThicknessTxt.setNumber(floorTo(FloorThicknessTxt.value(), 1));
    for (TextBox* field : {&UCeilingTxt, &UWallTxt, &UFloorTxt})
        field->setNumber(floorTo(field->value(), 3));

    // A door factor is rewritten only when clampDoorFactor changed it; panel types are always
    // rewritten.
    WallTypeTxt.setNumber(clampPanelType(WallTypeTxt.value()));
    CeilingTypeTxt.setNumber(clampPanelType(CeilingTypeTxt.value()));
    for (TextBox* field : {&DoorFlowFactorTxt, &DoorEffectivenessTxt})
        if (clampDoorFactor(field->value()) != field->value())
            field->setNumber(clampDoorFactor(field->value()));
    // Only racking type 1 is available.
    RackingTypeTxt.setNumber(1);

    // A negative racking area or people count becomes 0; a positive one is kept.
    RackingAreaTxt.setNumber(std::fabs(std::max(RackingAreaTxt.value(), 0.0)));
    // Over-pressure is clamped first and then taken as its magnitude.
    OverPressureTxt.setNumber(std::fabs(clampOverPressure(OverPressureTxt.value())));
    PeopleInStoreTxt.setNumber(std::fabs(std::max(PeopleInStoreTxt.value(), 0.0)));
    for (TextBox* field : {&LightingLoadTxt, &FanLoadTxt, &UnderfloorLoadTxt, &OtherLoadTxt,
                           &AddLightingLoadTxt, &AddPeopleTxt, &AddOtherLoadTxt})
        field->setNumber(wholeMagnitude(field->value()));
}

// Normalises the fields, copies them into the record, sets each surface's temperatures from its
// mode, then computes and shows the loads. It does not validate: open calls it on stored data, and
// setData only after validate. Missing weather or ground temperature only shows a message, and the
// data are still accepted.
void ColdStoreScreen::AcceptColdStore() {
    ColdStoreData& store = ctx_.model.Store;
    const WeatherData& weather = ctx_.model.Weather;

    normaliseFields();

    store.PeopleInStore = typedValue(PeopleInStoreTxt);
    store.AddPeople = typedValue(AddPeopleTxt);
    // The set-up file keeps a second copy of the additional people; keep it in step.
    store.AddPeople2 = store.AddPeople;
    store.DoorEffectiveness = typedValue(DoorEffectivenessTxt);
    store.DoorFlowFactor = typedValue(DoorFlowFactorTxt);

    // A weather mode of 0 means no weather is set; a warning is shown and acceptance goes on.
    const bool noWeather = weather.WeatherMode.number() == 0;
    if (noWeather)
        ctx_.messages.show(kNoWeather);

    for (StoreSurfaceIndex s : kSurfaces) {
        StoreSurface& surface = store.SurfaceTemp[s];
        const std::string& mode = modeButton(s).caption;
        // A fixed surface keeps one temperature: its max field is used for both max and min,
        // whatever its hidden min field holds.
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
                // The minimum is the outdoor maximum less its range: 30 with a range of 10 gives
                // 20.
                surface.TsurfMin = weather.OATmax - weather.OATrange;
            }
        }
        // A mode other than the three leaves the temperatures as they were but is still stored.
        surface.SurfMode = mode;
    }

    if (TgroundTxt.isEmpty())
        ctx_.messages.show(kNoGroundTemp);
    // An empty ground temperature is stored as typed, after the warning.
    store.Tground = typedValue(TgroundTxt);
    // The design temperature is floored to a whole degree: -18.5 becomes -19.
    store.TstoreDesign = std::floor(TstoreDesignTxt.value());

    store.UCeiling = typedValue(UCeilingTxt);
    store.UWall = typedValue(UWallTxt);
    store.UFloor = typedValue(UFloorTxt);
    store.StoreWidth = typedValue(StoreWidthTxt);
    store.StoreLength = typedValue(StoreLengthTxt);
    store.StoreHeight = typedValue(StoreHeightTxt);
    store.LightingLoad = typedValue(LightingLoadTxt);
    store.FanLoad = typedValue(FanLoadTxt);
    store.UnderfloorLoad = typedValue(UnderfloorLoadTxt);
    store.OtherLoad = typedValue(OtherLoadTxt);
    store.OverPressure = typedValue(OverPressureTxt);
    store.AddLightingLoad = typedValue(AddLightingLoadTxt);
    store.AddOtherLoad = typedValue(AddOtherLoadTxt);
    store.DoorHeight = typedValue(DoorHeightTxt);
    store.DoorWidth = typedValue(DoorWidthTxt);
    store.WallType = WallTypeTxt.value();
    store.CeilingType = CeilingTypeTxt.value();
    store.RackingArea = typedValue(RackingAreaTxt);

    // The floor thickness is passed straight from its field; it is not copied into the record, and
    // fillFromRecord does not refill it. The computed loads stay in loads_ for showLoads.
    loads_ = ComputeStoreLoads(store, weather, FloorThicknessTxt.value());
    showLoads();
}

// shownStoreLoads formats kResultRows rows, one per ResultValue label.
void ColdStoreScreen::showLoads() {
    const std::array<std::string, kResultRows> shown = shownStoreLoads(loads_);
    for (std::size_t row = 0; row < kResultRows; ++row)
        ResultValue[row].caption = shown[row];
}

// Greying disables the two headings and the result captions; the value labels keep their state.
void ColdStoreScreen::greyResultCaptions(bool grey) {
    ContinuousGainsHeading.enabled = !grey;
    IntermittentGainsHeading.enabled = !grey;
    for (Label& label : ResultCaption)
        label.enabled = !grey;
}

// Clears both flags and the result values; the typed fields keep their text.
void ColdStoreScreen::redo() {
    ctx_.model.Store.ColdStoreSet = 0;
    ctx_.model.Store.ColdStoreLoaded = 0;
    for (Label& value : ResultValue)
        value.caption.clear();
}

bool ColdStoreScreen::close() {
    // Data not set are lost whatever was typed; set data lose only what was typed since.
    const std::string_view question = !isTrue(ctx_.model.Store.ColdStoreSet) ? kCloseUnset
                                      : shown_.changedSince(typedFields())   ? kCloseOverTyping
                                                                             : std::string_view();
    // Any answer but Yes returns false, leaving the screen open and its timer running; when there
    // is no question, the screen closes at once.
    if (!question.empty() && ctx_.messages.ask(question, Buttons::YesNo) != Answer::Yes)
        return false;
    RefreshTimer.enabled = false;
    ctx_.navigator.close(ScreenId::ColdStore);
    return true;
}

void ColdStoreScreen::help(HelpScreen& helpScreen) {
    helpScreen.open(kHelpPageColdStore, ScreenId::ColdStore);
}

// Cycles the mode through nextSurfMode. Switching to tracking outdoor air shows the current
// outdoor maximum and minimum, rounded down to one decimal; AcceptColdStore later takes the
// minimum from the outdoor maximum less its range, not from this field.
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

// With kBlinkTicks 8 and kTickCycle 30, the counter runs 1 to 31 and then returns to 0. The
// picture is visible on ticks 1, 3, 5 and 7 and hidden on 2, 4, 6 and 8, then stays hidden until
// the next cycle.
void ColdStoreScreen::tick() {
    greyResultCaptions(!isTrue(ctx_.model.Store.ColdStoreSet));

    ++tickCount_;
    if (tickCount_ <= kBlinkTicks)
        OpenDoorPicture.visible = tickCount_ % 2 == 1;
    if (tickCount_ > kTickCycle)
        tickCount_ = 0;

    showMinFields();
}

// A min field is shown for every mode other than fixed.
void ColdStoreScreen::showMinFields() {
    for (StoreSurfaceIndex s : kSurfaces)
        minField(s).visible = modeButton(s).caption != kSurfFixed;
}

}  // namespace tarrow::screens

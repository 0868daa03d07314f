#include "model/run/run_step.h"

#include <array>
#include <cmath>
#include <string_view>

#include "model/food/food_call.h"
#include "model/properties/moist_air.h"
#include "model/run/carbon.h"
#include "model/run/control_step.h"
#include "model/run/system_step.h"
#include "model/weather/daily_oat.h"

namespace tarrow {
namespace {

constexpr std::string_view kEndTimeCaption = "Run-time terminated on 'End-time'";
constexpr std::string_view kSurfaceTempCaption = "Run-time terminated on Food surface temp";
constexpr std::string_view kMeanTempCaption = "Run-time terminated on Food mean temp";
constexpr std::string_view kCoreTempCaption = "Run-time terminated on Food core temp";
constexpr std::string_view kStoreNotANumberMessage =
    "Cold store model failed: the store air temperature or humidity is not a number: Run-time "
    "terminated";
constexpr std::string_view kOverloadMessage =
    "Cooling system overloaded:Store temperature exceeding limit: Try extending loading time: "
    "Check data";

// Gas constants of dry air and of water vapour, J/(kg K).
constexpr double kRAir = 287;
constexpr double kRVapour = 461.5;
constexpr double kPatmPa = 101325;

// The run ends once in a step, whatever number of causes the step finds.
class StepEnd {
public:
    explicit StepEnd(RunEvents& events) : events_(events) {}
    void end(std::string_view message, RunEnd why) {
        if (!ended_) {
            ended_ = true;
            events_.endRun(message, why);
        }
    }

private:
    RunEvents& events_;
    bool ended_ = false;
};

// The store air at the start of the step, as the gains of the step see it.
struct StoreAir {
    double Ta = 0;        // degC; air outside wall (a), where the door is
    double hstore = 0;    // kJ/kg dry air; store air enthalpy
    double rhoStore = 0;  // kg/m3; store air density
    double rhoA = 0;      // kg/m3; density of the air outside wall (a)
};

void advanceClock(RunState& run) {
    run.ClockSec += run.TimeStep;
    if (run.ClockSec > 59) {
        run.ClockSec = 0;
        run.ClockMin += 1;
    }
    if (run.ClockMin > 59) {
        run.ClockMin = 0;
        run.ClockHour += 1;
    }
    if (run.ClockHour > 23) {
        run.ClockHour = 0;
        run.ClockDay += 1;
    }
    run.HourOfDay = run.ClockHour + run.ClockMin / 60 + run.ClockSec / 3600;
    run.ElapsedSec += run.TimeStep;
}

// The termination tests, with the product temperatures the step starts with. The loop timer
// stops; the step itself goes on.
void testTermination(const ModelState& state, RunEvents& events) {
    const RunState& run = state.Run;
    const RunSettings& settings = state.Settings;
    const double mode = settings.TermMode;
    const double T = settings.TermTemp;
    if (mode == 1 && run.ElapsedSec > 60 * settings.RunDuration)
        events.terminated(kEndTimeCaption);
    if (mode == 20 && T >= run.TprodSurface[1])
        events.terminated(kSurfaceTempCaption);
    if (mode == 22 && T >= run.TprodMean[1])
        events.terminated(kMeanTempCaption);
    if (mode == 21 && T >= run.TprodCore[1])
        events.terminated(kCoreTempCaption);
}

// The outdoor air of the step: the daily cycle of variable weather, or the fixed condition; its
// moisture content stays as it was at the start time.
void outdoorAirStep(RunState& run, const WeatherData& weather) {
    const double OATdb = weather.OATmin != weather.OATmax
                             ? DailyOAT(run.HourOfDay, weather.OATmax, weather.OATrange)
                             : weather.OATmax.number();
    run.OATdb = OATdb;
    const double p = SatVapourPressure(OATdb);
    const double Wsat = 0.622 * p / (1.01325 - p);
    run.OATrhNow = weather.OATw / Wsat;
}

// Water vapour the people in the store give off in the step (kg).
double peopleMoisture(const RunState& run, const ColdStoreData& store) {
    const double Tstore = run.Tstore;
    const double Wstore = run.Wstore;
    const double Tskin = 32.6 + 0.066 * Tstore + 32 * Wstore;
    const double ps = SatVapourPressure(Tskin);
    const double Wskin = 0.622 * ps / (1.01325 - ps);
    const double k = 0.0006063 / 1.8;
    const double Qlat = (Wskin - Wstore) * k * 2501;
    const double Qsens = (0.1733 * Tstore * Tstore + 0.6038 * Tstore) / 1000;
    const double m1 = (Qsens + Qlat) * run.TimeStep / 2501;
    return m1 * store.PeopleInStore;
}

// Transmission through the walls, the ceiling and the floor, and infiltration through the
// envelope; returns the moisture infiltration brings in the step and the store air's state
// for the door.
double envelopeStep(RunState& run, const ColdStoreData& store, const WeatherData& weather,
                    StoreAir& air) {
    const double Tstore = run.Tstore;
    const double Wstore = run.Wstore;
    const std::array<const Value*, kStoreSurfaceCount> UA = {
        &store.UAWallA, &store.UAWallB, &store.UAWallC, &store.UAWallD, &store.UACeiling};
    const std::array<const Value*, kStoreSurfaceCount> area = {
        &store.AreaWallA, &store.AreaWallB, &store.AreaWallC, &store.AreaWallD, &store.AreaCeiling};
    double gain = (store.Tground - Tstore) * store.UAFloor;
    double envelope = 0;
    for (std::size_t i = 0; i < kStoreSurfaceCount; ++i) {
        const StoreSurface& surface = store.SurfaceTemp[i];
        const double Tsurf =
            DailyOAT(run.HourOfDay, surface.TsurfMax, surface.TsurfMax - surface.TsurfMin);
        gain += (Tsurf - Tstore) * *UA[i];
        envelope += Tsurf * *area[i];
        if (i == kWallA)
            air.Ta = Tsurf;
    }
    run.GainWalls = gain;

    const double OATw = weather.OATw;
    const double Tenv = envelope / store.AreaEnvelope;
    const double henv = 1.006 * Tenv + OATw * (2501 + 1.805 * Tenv);
    air.hstore = 1.006 * Tstore + Wstore * (2501 + 1.805 * Tstore);
    const double rhoEnv = kPatmPa / ((Tenv + 273.15) * kRAir);
    air.rhoStore = kPatmPa / kRAir / (Tstore + 273.15);
    air.rhoA = kPatmPa / kRAir / (air.Ta + 273.15);
    const double minf =
        store.AreaEnvelope * rhoEnv * 2.25 * std::sqrt(store.OverPressure / 50) / 3600;
    run.GainInfil = (henv - air.hstore) * minf;
    return (OATw - Wstore) * minf * run.TimeStep;
}

// The door in wall (a) open during loading: the air exchange by the density difference
// (Gosney and Olama), scaled by the share of the loading time the door stands open. No air
// flows in when the outside air is the denser.
void doorStep(RunState& run, const ModelState& state, const StoreAir& air, double openShare) {
    const ColdStoreData& store = state.Store;
    const double OATw = state.Weather.OATw;
    const double Ta = air.Ta;
    const double rhoStore = air.rhoStore;
    const double rhoA = air.rhoA / rhoStore > 1 ? rhoStore : air.rhoA;
    const double ha = 1.006 * Ta + OATw * (2501 + 1.805 * Ta);
    run.GainDoor = 0.221 * store.DoorArea * store.DoorFlowFactor * store.DoorEffectiveness *
                   rhoStore * (ha - air.hstore) * std::sqrt(1 - rhoA / rhoStore) *
                   std::sqrt(9.81 * store.DoorHeight) *
                   std::pow(2 / (1 + std::cbrt(rhoStore / rhoA)), 1.5) * openShare;
    const double haDoor = 1.005 * Ta + OATw * (2501 + 1.83 * Ta);
    const double dh = haDoor - air.hstore;
    const double mdoor = run.GainDoor == 0 || dh == 0 ? 0.0 : run.GainDoor / dh;
    run.MoistDoor = (OATw - run.Wstore) * mdoor * run.TimeStep;
}

// The product: loading with the door open, the food model once loading has begun, and the
// heat the product gives to the store air.
void productStep(ModelState& state, FoodLibrary& food, const StoreAir& air, StepEnd& end) {
    RunState& run = state.Run;
    const RunSettings& settings = state.Settings;
    const FoodData& foodData = state.Food;
    const ColdStoreData& store = state.Store;

    // The air leaving the evaporator fan, once the plant has computed it.
    if (run.SubStepCount > 0)
        run.TairProd = run.EvapAirMassOff > 0
                           ? run.TeAirOff + run.EvapFanPwr / (run.EvapAirMassOff * 1.005)
                           : run.TeAirOff.number();
    else
        run.TairProd = run.Tstore;

    if (foodData.FoodAirVelSource[1] == 1) {
        run.ProdAirVel = foodData.FoodAirVel[1].number();
        run.ProdAirT = run.Tstore.number();
    } else {
        run.ProdAirVel = run.EvapFaceVelNow.number();
        run.ProdAirT = run.TairProd;
    }
    run.ProdAirRH = run.RHstore * 100;

    const double tm = run.ElapsedSec / 60;
    const double loadStart = settings.LoadStartMin[1];
    if (tm < loadStart) {
        // Loading has not begun: the product keeps its loading temperatures.
        run.LoadingMark = 0;
        run.DoorOpen = 0;
        run.GainProduct = run.ProdHeatRate;
        return;
    }

    // A loading time of 0 or less loads the whole mass at once, without opening the door.
    const double loadTime = settings.LoadTime[1];
    const bool instantaneous = !(loadTime > 0);

    bool outputsValid = true;
    if (tm > loadStart) {
        run.ProdHTC = productSurfaceHTC(run.ProdAirVel);
        const FoodCallResult result = callFoodModel(state, food);
        if (!result.done()) {
            outputsValid = false;
            // The food model's files that could not be written (a full disk) are a file
            // failure, as the output data file's are; any other failure is the model's.
            end.end(result.message, result.failure == QUILLON_FAILED_FILE ? RunEnd::FileFailure
                                                                          : RunEnd::ModelFailure);
        }
        if (run.Tstore >= state.Weather.OATmax + 10)
            end.end(kOverloadMessage, RunEnd::Overload);
    }

    const double E = run.FoodArgs.heatRemoved;
    if (!instantaneous && tm < loadStart + loadTime) {
        state.Food.FoodModelOn = 1;
        run.DoorOpen = 1;
        run.LoadingMark = 1;
        run.MassLoaded += run.TimeStep * settings.LoadMass[1] / (loadTime * 60);
        if (outputsValid) {
            run.ProdHeatRate = (E - run.ProdEnergyPrev) * run.MassLoaded / run.TimeStep;
            run.ProdEnergyPrev = E;
        }
        run.GainLoading = store.QinternalLoading;
        run.StoreElecLoad = store.ElecLoadLoading;
        doorStep(run, state, air, settings.DoorOpenTime[1] / loadTime);
    }
    if (tm > loadStart + (instantaneous ? 0.0 : loadTime)) {
        if (instantaneous) {
            state.Food.FoodModelOn = 1;
            run.MassLoaded = settings.LoadMass[1];
        }
        run.LoadingMark = 2;
        if (outputsValid) {
            run.ProdHeatRate = (E - run.ProdEnergyPrev) * settings.LoadMass[1] / run.TimeStep;
            run.ProdEnergyPrev = E;
        }
        run.GainLoading = 0;
        run.StoreElecLoad = 0;
        run.GainDoor = 0;
        run.MoistDoor = 0;
        run.DoorOpen = 0;
    }

    // Before the first call the model's outputs hold the loading temperatures.
    if (run.FoodArgs.firstCall == 1)
        presetFoodCallOutputs(state);
    if (outputsValid)
        takeFoodCallOutputs(state);
    run.GainProduct = run.ProdHeatRate;
}

// The store air's water vapour and humidity after the step's moisture gains and the water the
// coil removed during the last plant step.
void storeMoistureStep(RunState& run, const ColdStoreData& store, double moisture) {
    run.MvapStore += moisture - run.MCondensed;
    run.PvapStore = (run.Tstore + 273.15) * kRVapour * run.MvapStore / store.StoreVolume;
    run.Wstore = 0.622 * run.PvapStore / (kPatmPa - run.PvapStore);
    const double RH = run.Wstore / SaturatedAirProps(run.Tstore).WSat;
    if (!(RH >= 0)) {
        run.RHstore = 0;
    } else if (RH > 1) {
        run.RHstore = 1;
        run.Wstore = MoistAirProps(run.Tstore, 1).W;
    } else {
        run.RHstore = RH;
    }
}

}  // namespace

void RunStep(ModelState& state, FoodLibrary& food, OutputDataFile& output, RunEvents& events) {
    RunState& run = state.Run;
    const ColdStoreData& store = state.Store;
    StepEnd end(events);

    run.GainProduct = 0;
    advanceClock(run);
    testTermination(state, events);
    outdoorAirStep(run, state.Weather);

    const double moistPeople = peopleMoisture(run, store);
    StoreAir air;
    const double moistInfil = envelopeStep(run, store, state.Weather, air);

    if (state.Food.FoodDataSet == 1)
        productStep(state, food, air, end);

    // The door and loading gains keep what the product step last gave them.
    run.GainTotal = run.GainProduct + run.GainInfil + run.GainWalls + store.QinternalCont +
                    run.GainLoading + run.GainDoor + run.GainCoil + run.EvapFanPwr;
    // Explicit Euler with the evaporator duty of the previous step.
    run.Tstore += run.TimeStep * (run.GainTotal - run.Qevap) / store.StoreHeatCap;
    run.TcAirOn = run.OATdb.number();
    run.TevapAirOn = run.Tstore;
    storeMoistureStep(run, store, moistPeople + moistInfil + run.MoistDoor);
    // A store balance that has left the numbers (a heat capacity or volume of 0, a gain that
    // is no number) ends the run here, naming the store rather than the plant that would
    // stumble on it next.
    if (!std::isfinite(run.Tstore.number()) || !std::isfinite(run.Wstore.number()))
        end.end(kStoreNotANumberMessage, RunEnd::ModelFailure);

    // The plant step reports its own cut-outs (tested after every sub-step, the same tests as
    // the step's) and any failure, with the message that names it.
    const SystemStepOutcome plant = SystemStep(state);
    if (!plant.completed())
        end.end(plant.message, plant.isCutOut() ? RunEnd::CutOut : RunEnd::ModelFailure);

    ControlStep(state);

    run.Carbon = run.kWhrs * kCarbonPerKWh;
    if (!WriteRunRecord(state, output))
        end.end(output.failureMessage() + ": Run-time terminated", RunEnd::FileFailure);
}

}  // namespace tarrow

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "model/food/food_call_arguments.h"
#include "model/state/food_data.h"
#include "model/state/value.h"

namespace tarrow {

// The dynamic state of a run: the model clock, the store air, the heat gains, the product, the
// refrigeration plant, its controllers and the recording of the output data file. It survives
// the end of a run until the next run starts; some totals (energy, frost, recording counters)
// carry on across runs.
//
// Quantities that are shown on the run-time screen or written to a file are Values, so that a
// quantity never given a value shows and writes as empty. Working values of the calculation are
// plain numbers that start at 0, which is how an unset value counts.
struct RunState {
    // --- Clock and termination ---
    double TimeStep = 0.0;   // s; length of one step (1 during a run)
    Value ClockDay;          // day; model clock day, day 0 being the start day
    Value ClockHour;         // h; model clock hour
    Value ClockMin;          // min; model clock minute
    Value ClockSec;          // s; model clock second
    double HourOfDay = 0.0;  // h; time of day in hours, for the daily temperature cycles
    Value ElapsedSec;        // s; model time since the start of the run

    // --- Outdoor air ---
    Value OATdb;     // degC; outdoor dry-bulb temperature of this step
    Value OATrhNow;  // fraction; outdoor relative humidity of this step (degree of saturation)
    Value TcAirOn;   // degC; condenser air-on temperature, the outdoor air after each step

    // --- Store air ---
    Value Tstore;             // degC; store air temperature, the single air node of the store
    Value Wstore;             // kg/kg; humidity ratio of the store air
    Value RHstore;            // fraction; store relative humidity (degree of saturation), 0..1
    double MvapStore = 0.0;   // kg; mass of water vapour in the store air
    double PvapStore = 0.0;   // Pa; partial pressure of the water vapour in the store air
    double TevapAirOn = 0.0;  // degC; evaporator air-on temperature (store air, or warmed by
                              // the defrost heater with the fan running)

    // --- Heat gains of the store (kW, positive into the store) ---
    double GainWalls = 0.0;      // kW; transmission through the walls, ceiling and floor
    double GainInfil = 0.0;      // kW; infiltration through the envelope
    double GainDoor = 0.0;       // kW; air exchange through the open door during loading
    Value GainProduct;           // kW; heat released by the food product in this step
    double ProdHeatRate = 0.0;   // kW; product heat rate as last worked out from the food
                                 // model; held on steps that do not work it out again
    double GainLoading = 0.0;    // kW; extra internal gain while the door is open for loading
    double StoreElecLoad = 0.0;  // kW; extra electric load while loading (counted as power)
    double GainCoil = 0.0;       // kW; heat from the coil to the store during a defrost with the
                                 // evaporator fan stopped
    Value GainTotal;             // kW; sum of all gains of the step
    Value Qevap;                 // kW; air-side duty of the evaporator (both zones)

    // --- Moisture of the store ---
    double MoistDoor = 0.0;   // kg; water vapour brought in through the door in one step, kept
                              // while loading does not change it
    double MCondensed = 0.0;  // kg; water removed from the air by the coil over the last plant step

    // --- Food product and loading ---
    PerFoodLoad<Value> TprodSurface;  // degC; product surface temperature per load
    PerFoodLoad<Value> TprodCore;     // degC; product core temperature per load
    PerFoodLoad<Value> TprodMean;     // degC; product mass-mean temperature per load
    double TairProd = 0.0;            // degC; air leaving the evaporator fan (air-off plus the
                                      // fan's heat)
    Value ProdAirT;                   // degC; air temperature at the product, for the food model
    Value ProdAirVel;                 // m/s; air velocity over the product, for the food model
    double ProdAirRH = 0.0;           // %; air relative humidity at the product, for the food
                                      // model
    double ProdHTC = 0.0;             // W/(m2 K); surface heat transfer coefficient of both
                                      // product surfaces
    double MassLoaded = 0.0;          // kg; product mass in the store so far
    double ProdEnergyPrev = 0.0;      // kJ/kg; food model's cumulative heat removed per unit mass
                                      // at the previous call
    Value DoorOpen;                   // 0/1; 1 while loading is in progress (door open)
    int LoadingMark = 0;              // 0 no mark, 1 "Loading started", 2 "Loading completed"
    FoodCallArguments FoodArgs{};     // the food model's argument block, kept between calls

    // --- Energy and performance ---
    Value kWhrs;   // kWh; electric energy used, accumulated over the run
    Value TotPwr;  // kW; total electric power of the last sub-step
    Value COP;     // -; coefficient of performance of the compressor
    Value COSP;    // -; coefficient of performance of the system (compressor and fans)
    Value Carbon;  // kg; carbon dioxide emitted for the energy used

    // --- Plant: saturation states ---
    Value TeSat;         // degC; evaporator saturation temperature
    Value TcSat;         // degC; condenser saturation temperature
    Value PeSat;         // kPa; saturation pressure at the evaporator temperature
    double PcSat = 0.0;  // kPa; saturation pressure at the condenser temperature

    // --- Plant: evaporator air side ---
    Value TeAirOff;                 // degC; evaporator air-off temperature (mix of both zones)
    double TairOff2ph = 0.0;        // degC; air-off temperature of the two-phase zone
    Value WeAirOff;                 // kg/kg; off-coil humidity ratio
    double EvapEffAir = 0.0;        // -; air-side effectiveness of the two-phase zone
    Value EvapAirFlo;               // kg/s; evaporator air mass flow (moist air at air-off)
    double EvapAirMassOff = 0.0;    // kg/s; evaporator dry-air mass flow at the air-off state
    double EvapAirVolFloNow = 0.0;  // m3/s; evaporator fan volume flow
    Value EvapFaceVelNow;           // m/s; evaporator face velocity, kept to four decimals
    double TambLines = 0.0;         // degC; air around the suction and liquid lines (mean of
                                    // outdoor and store air)

    // --- Plant: condenser air side ---
    Value CondAirFlo;             // kg/s; condenser air mass flow
    double CondFaceVelNow = 0.0;  // m/s; condenser face velocity

    // --- Plant: fans and compressor speeds ---
    Value EvapFanSpd;            // fraction; evaporator fan speed (1 = 100 %)
    Value CondFanSpd;            // fraction; condenser fan speed (1 = 100 %)
    double EvapFanSpdSet = 0.0;  // fraction; evaporator fan speed set-point
    double CondFanSpdSet = 0.0;  // fraction; condenser fan speed set-point
    Value CompSpd;               // rpm; compressor speed
    double CompSpdSet = 0.0;     // rpm; compressor speed set-point

    // --- Plant: refrigerant flows ---
    Value EvapRefFlo;         // kg/s; refrigerant leaving the evaporator (the compressor flow)
    Value TEVRefFlo;          // kg/s; refrigerant flow through the expansion valve
    double CompRefFlo = 0.0;  // kg/s; compressor mass flow of the sub-step

    // --- Plant: evaporator refrigerant charge and zones ---
    double EvapLiqMass = 0.0;   // kg; liquid refrigerant in the evaporator
    double EvapVapMass = 0.0;   // kg; vapour refrigerant in the evaporator
    double EvapRefMass = 0.0;   // kg; total refrigerant in the evaporator
    double EvapVapFrac = 0.0;   // -; vapour mass fraction of the evaporator charge
    double EvapVol2ph = 0.0;    // m3; evaporator volume of the two-phase zone
    double EvapVolSh = 0.0;     // m3; evaporator volume of the superheat zone
    double SuperheatNow = 0.0;  // K; suction superheat at the evaporator outlet

    // --- Plant: condenser refrigerant charge and zones ---
    double CondMassLiq = 0.0;  // kg; liquid refrigerant in the condenser
    double CondMassVap = 0.0;  // kg; vapour refrigerant in the condenser
    double CondVolSub = 0.0;   // m3; condenser volume of the subcooled zone
    double CondVolCond = 0.0;  // m3; condenser volume of the condensing zone
    double SubcoolNow = 0.0;   // K; subcooling at the condenser outlet
    Value TliqCondOut;         // degC; liquid temperature at the condenser outlet (unset when no
                               // running sub-step gave it one)
    double hLiqCondOut = 0.0;  // kJ/kg; liquid enthalpy at the condenser outlet

    // --- Plant: lines and suction-line heat exchanger ---
    double TslhxLiqOut = 0.0;     // degC; liquid outlet temperature of the heat exchanger
    double TslhxVapOut = 0.0;     // degC; vapour outlet temperature of the heat exchanger
    double TtevIn = 0.0;          // degC; liquid temperature at the valve inlet (end of liquid
                                  // line)
    double hEvapIn = 0.0;         // kJ/kg; enthalpy entering the evaporator
    double TsucLineIn = 0.0;      // degC; vapour temperature at the start of the suction line
    double TsucLineOutNow = 0.0;  // degC; vapour temperature at the end of the suction line
    double TcondIn = 0.0;         // degC; gas temperature at the condenser inlet (end of hot-gas
                                  // line)
    Value Qslhx;                  // kW; duty of the suction-line heat exchanger
    double QsucLine = 0.0;        // kW; heat gain of the suction line
    double QliqLine = 0.0;        // kW; heat gain of the liquid line

    // --- Plant: pressures around the circuit (kPa) ---
    double PsucLineIn = 0.0;   // kPa; suction line inlet (evaporator outlet)
    double PsucLineOut = 0.0;  // kPa; suction line outlet
    double PcompSuc = 0.0;     // kPa; compressor suction
    double PcompDis = 0.0;     // kPa; compressor discharge
    double PdisLine = 0.0;     // kPa; hot-gas line inlet
    double PcondIn = 0.0;      // kPa; condenser inlet
    double PcondOut = 0.0;     // kPa; condenser outlet
    Value PRatio;              // -; compressor pressure ratio

    // --- Plant: compressor ---
    double TdisCalc = 0.0;      // degC; compressor discharge temperature
    double TmotorRise = 0.0;    // K; rise of the suction gas temperature from the motor losses
    double VolEff = 0.0;        // -; volumetric efficiency
    double CompMotorEff = 0.0;  // -; motor efficiency
    Value CompOvEff;            // -; overall efficiency (empty while the compressor is off)
    double CompShaftPwr = 0.0;  // kW; shaft power
    Value CompPwr;              // kW; electric power

    // --- Plant: electric powers and heat rates ---
    Value EvapFanPwr;  // kW; evaporator fan electric power (released in the store)
    Value CondFanPwr;  // kW; condenser fan electric power
    Value DefrostPwr;  // kW; defrost heater power (empty until the first defrost)
    Value Qcond;       // kW; heat rejected by the condenser

    // --- Plant: frost and condensate ---
    double FrostMass = 0.0;  // kg; frost on the evaporator
    Value IceBlock;          // fraction; share of the coil's free volume blocked by frost
    double FrostRate = 0.0;  // kg/s; frost formation rate
    double MeltRate = 0.0;   // kg/s; frost melting rate
    Value CondensFlo;        // kg/s; condensate (water) leaving the coil

    // --- Plant: sub-step count ---
    std::int64_t SubStepCount = 0;  // sub-steps of 0.1 s done since the run started

    // --- Controllers: compressor and thermostat ---
    Value CompRunning;            // 0/1; compressor running ("RUNNING") or on standby
    double OffTimeS = 0.0;        // s; time since the compressor stopped
    double PreStartTimerS = 0.0;  // s; time since the restart conditions were first met

    // --- Controllers: fans ---
    Value CondFanOn;             // 0/1; condenser fan switched on
    double CondFanTimerS = 0.0;  // s; condenser fan run-on timer after a stop, lead before a
                                 // start
    int EvapFanEnable = 0;       // 0/1; evaporator fan allowed to run with the compressor
    int EvapFanOffSteps = 0;     // steps the evaporator fan has stood still while the
                                 // compressor ran

    // --- Controllers: compressor stages ---
    Value StagesOn;              // count; compressor stages running (may be unset)
    int StagesDemand = 0;        // count; stages demanded by the staged controller
    double StageTimerMin = 0.0;  // min; time since the last stage change

    // --- Controllers: defrost ---
    Value DefrostOn;              // 0/1; defrost in progress
    double DefrostClock = 0.0;    // min; defrost schedule clock
    int DefrostHeaterEnable = 0;  // 0/1; defrost heater allowed (timed defrost)

    // --- Recording of the output data file ---
    Value SaveOn;                // 0/1; 1 while an output data file is open for recording
    Value OutputFileMode;        // code; how the file was opened: 0 append, 1 overwrite, 2 new
    std::string OutputFileName;  // name of the output data file as typed, without ".xls"
    Value RecTick;               // steps counted since the last record
    Value RecCount;              // records written, shown as the data counter
};

}  // namespace tarrow

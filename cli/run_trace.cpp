/*
 * Turns the run state into one ordered JSON object per traced step and appends those objects, one
 * a line, to a trace file. A fixed table pairs each quantity's model name with a function that
 * reads it, and runStateJson walks that table in order. RunTrace is used in a set order: the
 * constructor opens the file, start() empties it, afterStep() writes each due step, and finish()
 * closes it. Open, start and close failures throw CommandFailure, while a failed step write only
 * returns false; failureMessage() words every case.
 */
#include "cli/run_trace.h"

#include "cli/command.h"

namespace tarrow::cli {
namespace {

using nlohmann::ordered_json;

// Overloads per field type; the declared type of each RunState field picks which one a TRACED
// entry calls.
ordered_json traced(double value) {
    return value;
}
// An empty Value becomes JSON null, not 0, so a quantity never set cannot be mistaken for a
// computed zero.
ordered_json traced(const Value& value) {
    return value.isEmpty() ? ordered_json() : ordered_json(value.number());
}
ordered_json traced(int value) {
    return value;
}
ordered_json traced(std::int64_t value) {
    return value;
}

// The value member is a plain function pointer, which the captureless lambdas that the macros make
// convert to.
struct TracedQuantity {
    const char* name;
    ordered_json (*value)(const RunState&);
};

// One entry per traced quantity: its model name and how to read it.
#define TRACED(field)                                                 \
    TracedQuantity {                                                  \
#field, [](const RunState& run) { return traced(run.field); } \
    }
// The product of the first load, the one a run loads.
#define TRACED_PRODUCT(field)                                            \
    TracedQuantity {                                                     \
#field, [](const RunState& run) { return traced(run.field[1]); } \
    }

// The order here is the key order of every trace line, because ordered_json keeps keys in
// insertion order.
const TracedQuantity kTracedQuantities[] = {
    // Clock
    TRACED(ClockDay),
    TRACED(ClockHour),
    TRACED(ClockMin),
    TRACED(ClockSec),
    TRACED(HourOfDay),
    TRACED(ElapsedSec),
    // Outdoor air
    TRACED(OATdb),
    TRACED(OATrhNow),
    TRACED(TcAirOn),
    // Store air, gains and moisture
    TRACED(Tstore),
    TRACED(Wstore),
    TRACED(RHstore),
    TRACED(MvapStore),
    TRACED(PvapStore),
    TRACED(TevapAirOn),
    TRACED(GainWalls),
    TRACED(GainInfil),
    TRACED(GainDoor),
    TRACED(GainProduct),
    TRACED(ProdHeatRate),
    TRACED(GainLoading),
    TRACED(StoreElecLoad),
    TRACED(GainCoil),
    TRACED(GainTotal),
    TRACED(Qevap),
    TRACED(MoistDoor),
    TRACED(MCondensed),
    // Product and loading
    TRACED_PRODUCT(TprodSurface),
    TRACED_PRODUCT(TprodCore),
    TRACED_PRODUCT(TprodMean),
    TRACED(TairProd),
    TRACED(ProdAirT),
    TRACED(ProdAirVel),
    TRACED(ProdAirRH),
    TRACED(ProdHTC),
    TRACED(MassLoaded),
    TRACED(ProdEnergyPrev),
    TRACED(DoorOpen),
    TRACED(LoadingMark),
    // Energy and performance
    TRACED(kWhrs),
    TRACED(TotPwr),
    TRACED(COP),
    TRACED(COSP),
    TRACED(Carbon),
    // Saturation states
    TRACED(TeSat),
    TRACED(TcSat),
    TRACED(PeSat),
    TRACED(PcSat),
    // Evaporator and condenser air sides
    TRACED(TeAirOff),
    TRACED(TairOff2ph),
    TRACED(WeAirOff),
    TRACED(EvapEffAir),
    TRACED(EvapAirFlo),
    TRACED(EvapAirMassOff),
    TRACED(EvapAirVolFloNow),
    TRACED(EvapFaceVelNow),
    TRACED(TambLines),
    TRACED(CondAirFlo),
    TRACED(CondFaceVelNow),
    // Fans and compressor speeds
    TRACED(EvapFanSpd),
    TRACED(CondFanSpd),
    TRACED(EvapFanSpdSet),
    TRACED(CondFanSpdSet),
    TRACED(CompSpd),
    TRACED(CompSpdSet),
    // Refrigerant flows
    TRACED(EvapRefFlo),
    TRACED(TEVRefFlo),
    TRACED(CompRefFlo),
    // Evaporator charge and zones
    TRACED(EvapLiqMass),
    TRACED(EvapVapMass),
    TRACED(EvapRefMass),
    TRACED(EvapVapFrac),
    TRACED(EvapVol2ph),
    TRACED(EvapVolSh),
    TRACED(SuperheatNow),
    // Condenser charge and zones
    TRACED(CondMassLiq),
    TRACED(CondMassVap),
    TRACED(CondVolSub),
    TRACED(CondVolCond),
    TRACED(SubcoolNow),
    TRACED(TliqCondOut),
    TRACED(hLiqCondOut),
    // Lines and suction-line heat exchanger
    TRACED(TslhxLiqOut),
    TRACED(TslhxVapOut),
    TRACED(TtevIn),
    TRACED(hEvapIn),
    TRACED(TsucLineIn),
    TRACED(TsucLineOutNow),
    TRACED(TcondIn),
    TRACED(Qslhx),
    TRACED(QsucLine),
    TRACED(QliqLine),
    // Pressures around the circuit
    TRACED(PsucLineIn),
    TRACED(PsucLineOut),
    TRACED(PcompSuc),
    TRACED(PcompDis),
    TRACED(PdisLine),
    TRACED(PcondIn),
    TRACED(PcondOut),
    TRACED(PRatio),
    // Compressor
    TRACED(TdisCalc),
    TRACED(TmotorRise),
    TRACED(VolEff),
    TRACED(CompMotorEff),
    TRACED(CompOvEff),
    TRACED(CompShaftPwr),
    TRACED(CompPwr),
    // Electric powers and heat rates
    TRACED(EvapFanPwr),
    TRACED(CondFanPwr),
    TRACED(DefrostPwr),
    TRACED(Qcond),
    // Frost and condensate
    TRACED(FrostMass),
    TRACED(IceBlock),
    TRACED(FrostRate),
    TRACED(MeltRate),
    TRACED(CondensFlo),
    TRACED(SubStepCount),
    // Controllers
    TRACED(CompRunning),
    TRACED(OffTimeS),
    TRACED(PreStartTimerS),
    TRACED(CondFanOn),
    TRACED(CondFanTimerS),
    TRACED(EvapFanEnable),
    TRACED(EvapFanOffSteps),
    TRACED(StagesOn),
    TRACED(StagesDemand),
    TRACED(StageTimerMin),
    TRACED(DefrostOn),
    TRACED(DefrostClock),
    TRACED(DefrostHeaterEnable),
};

#undef TRACED
#undef TRACED_PRODUCT

}  // namespace

// "step" is inserted before the table's quantities, so it is always the first key of a line.
ordered_json runStateJson(long long step, const RunState& run) {
    ordered_json line;
    line["step"] = step;
    for (const TracedQuantity& quantity : kTracedQuantities)
        line[quantity.name] = quantity.value(run);
    return line;
}

// The file is opened in Append mode so its old contents survive until start(); path_ is set first,
// so failureMessage() can name it if the open fails.
RunTrace::RunTrace(const std::string& path, long long every) : path_(path), every_(every) {
    if (!file_.open(path, WrittenFile::Mode::Append))
        throw CommandFailure(exit_status::kWriteFailed, "run: " + failureMessage());
}

// empty() returns false when the file cannot be emptied, and the run stops before any step is
// taken.
void RunTrace::start() {
    if (!file_.empty())
        throw CommandFailure(exit_status::kWriteFailed, "run: " + failureMessage());
}

// Only steps that are multiples of every_ are written: with every_ = 10, steps 10 and 20 get a
// line, and step 15 returns true without writing, so a skipped step is never reported as a
// failure.
bool RunTrace::afterStep(long long step, const RunState& run) {
    if (step % every_ != 0)
        return true;
    // dump() with no indent gives the object on one line, and the appended newline makes each
    // object exactly one line of the file.
    return file_.write(runStateJson(step, run).dump() + '\n');
}

// A close failure still throws after every step was written, so a trace that did not reach the
// file whole is not reported as complete.
void RunTrace::finish() {
    if (!file_.close())
        throw CommandFailure(exit_status::kWriteFailed, "run: " + failureMessage());
}

// The reason text comes from file_.failure(), so it describes the most recent failed file
// operation.
std::string RunTrace::failureMessage() const {
    return "the trace file \"" + path_ + "\" could not be written: " + file_.failure();
}

}  // namespace tarrow::cli

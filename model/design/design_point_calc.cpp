#include "model/design/design_point_calc.h"

#include <cmath>
#include <initializer_list>
#include <string_view>

#include "model/design/catalogue_condenser.h"
#include "model/design/compressor_efficiency.h"
#include "model/design/fan_design.h"
#include "model/design/line_geometry.h"
#include "model/design/refrigerant_failure_message.h"
#include "model/design/run_from_design.h"
#include "model/design/standard_tube_sizes.h"
#include "model/properties/fan.h"
#include "model/properties/refrigerant_lines.h"
#include "model/properties/refrigerant_state.h"

namespace tarrow {
namespace {

constexpr double kZeroCelsius = 273.15;
constexpr double kCpAir = 1.005;                                // kJ/(kg K)
constexpr double kDryAirDensityAtOneKelvin = 101325.0 / 287.0;  // kg K/m3, at 1 atm
constexpr double kSlhxConductancePerDuty = 0.579462 / 60;       // kW/K per kW of design duty
constexpr double kCondHeatCapPerMass = 0.6399;                  // kJ/(kg K), condenser metal
constexpr double kEvapHeatCapPerMass = 0.71406;                 // kJ/(kg K), evaporator metal
constexpr double kFinThickness = 0.0005;                        // m
constexpr double kIceSpecificVolume = 0.001091;                 // m3/kg
constexpr double kSecantTolerance = 0.001;                      // K, between the last iterates
constexpr double kDischargeTolerance = 0.01;                    // K

constexpr std::string_view kSuperheatTooHigh =
    "Superheat temperature too high: Reduce saturation temperature";
constexpr std::string_view kEvaporatorNotConverged =
    "Evaporator saturation temperature calculation did not converge: Check data";
constexpr std::string_view kDischargeNotConverged =
    "Compressor discharge temperature calculation did not converge: Check data";
constexpr std::string_view kCondenserNotConverged =
    "Condenser saturation temperature calculation did not converge: Check data";
constexpr std::string_view kNoRefrigerantFlow =
    "Refrigerant mass flow not greater than zero: Check data";
constexpr std::string_view kPressureRatioTooLow =
    "Compressor pressure ratio not greater than 1: Check data";
constexpr std::string_view kNotANumber =
    "Design point cannot be calculated from these data: "
    "Check data";

double airDensity(double airTemp) {
    return kDryAirDensityAtOneKelvin / (airTemp + kZeroCelsius);
}

// The secant method on one temperature, as both catalogue iterations use it: the first step is
// a fixed one, later steps follow the secant through the last two iterates, and the iteration
// has converged when the last two iterates lie closer than the tolerance.
class SecantIteration {
public:
    enum class Step { Moved, Converged, Failed };

    // x is the iterate at which residual was found; on Moved it holds the next iterate.
    Step next(double& x, double residual, double firstStep) {
        if (!started_) {
            started_ = true;
            xPrev_ = x;
            rPrev_ = residual;
            x += firstStep;
            return Step::Moved;
        }
        if (std::fabs(xPrev_ - x) < kSecantTolerance)
            return Step::Converged;
        const double divisor = rPrev_ - residual;
        if (divisor == 0)
            return Step::Failed;
        const double xNext = x - residual * (xPrev_ - x) / divisor;
        if (!std::isfinite(xNext))
            return Step::Failed;
        xPrev_ = x;
        rPrev_ = residual;
        x = xNext;
        return Step::Moved;
    }

private:
    bool started_ = false;
    double xPrev_ = 0;
    double rPrev_ = 0;
};

// The pressure drop (kPa) and the temperature rise (K) of the refrigerant in one line.
struct LineLoss {
    double dP = 0;
    double dT = 0;
};

struct LineFluid {
    double viscosity;    // Pa s
    double density;      // kg/m3
    double cp;           // kJ/(kg K)
    double k;            // W/(m K)
    double temperature;  // degC
};

LineLoss lineLoss(const RefLine& line, double Di, double massFlow, const LineFluid& fluid,
                  double ambient) {
    const double D = line.Dia / 1000;
    const double di = Di / 1000;
    const LinePressureDrop drop =
        LineDP(massFlow, D, di, line.Len, line.Bends, fluid.viscosity, fluid.density);
    // The Reynolds number of the pressure drop is not passed on: the inside film is taken as
    // laminar whatever the flow.
    const LineHeat heat =
        LineHeatGain(massFlow, fluid.cp, line.Len, di / 2, D / 2 + line.Ins / 1000, D / 2,
                     fluid.temperature, ambient, 0, fluid.viscosity, fluid.k);
    return {drop.dP, heat.dT};
}

bool allFinite(std::initializer_list<double> values) {
    for (double x : values)
        if (!std::isfinite(x))
            return false;
    return true;
}

// Every number the calculation stores, so that no result built on a failed number is kept.
bool designIsFinite(const DesignData& d) {
    const DesignPoint& p = d.Point;
    return allFinite({d.EvapDuty,
                      d.TeSatDesign,
                      d.TcSatDesign,
                      d.CompSweptVol,
                      p.RefFlo,
                      p.Tdis,
                      p.PeSat,
                      p.PevapIn,
                      p.PevapOut,
                      p.PcondIn,
                      p.PcondOut,
                      p.TliqCondOut,
                      p.hLiqCondOut,
                      p.TslhxVapOut,
                      p.TslhxLiqOut,
                      p.Qslhx,
                      p.QliqLine,
                      p.TtevIn,
                      p.hEvapIn,
                      p.TsucLineIn,
                      p.TsucLineOut,
                      p.PsucLineIn,
                      p.PsucLineOut,
                      p.QsucLine,
                      p.PcompSuc,
                      p.TcompSuc,
                      p.PdisLine,
                      p.PcompDis,
                      p.TdisCalc,
                      p.VolEff,
                      p.IsenRatio,
                      p.CompShaftPwr,
                      p.CompMotorRating,
                      p.CompMotorEff,
                      p.CompPwr,
                      p.CompOvEff,
                      p.CompPwrMax,
                      p.CompPwrMax2,
                      p.COP,
                      p.TcondIn,
                      p.Qcond,
                      p.CondAirFlo,
                      p.CondAirVolFlo,
                      p.SubcoolEff,
                      p.EvapDutyScaled,
                      p.SucLineDi,
                      p.LiqLineDi,
                      p.HgLineDi,
                      p.SucLineVol,
                      p.LiqLineVol,
                      p.HgLineVol,
                      p.SucLineHeatCap,
                      p.LiqLineHeatCap,
                      p.HgLineHeatCap,
                      p.EvapHeatCap,
                      p.CondHeatCap,
                      p.RefDPCoef[RefDPEvaporator],
                      p.RefDPCoef[RefDPCondenser],
                      p.EvapAirVolFlo,
                      p.EvapFaceArea,
                      p.EvapFaceWidth,
                      p.EvapAirLossCoef,
                      p.EvapFanVmax,
                      p.EvapFanMotorRating,
                      p.EvapFanPwr,
                      p.EvapFanPwrMax,
                      p.CondFanVmax,
                      p.CondFanCurve.pmax,
                      p.CondFanCurve.a,
                      p.CondFanCurve.b,
                      p.CondFaceArea,
                      p.CondFanMotorRating,
                      p.CondFanPwr,
                      p.CondFanPwrMax,
                      p.CondAirLossCoef,
                      p.EvapVol2ph,
                      p.EvapVolSh,
                      p.EvapUA2ph,
                      p.EvapUASh,
                      p.EvapUA,
                      p.EvapShFactor,
                      p.FrostMassMax,
                      p.CondVolCond,
                      p.CondVolSub,
                      p.CondMassVap,
                      p.CondMassLiq,
                      p.CondUACond,
                      p.CondUASub,
                      p.dPdTe,
                      p.TevK,
                      p.TEVRefFlo,
                      p.SuperheatDesign});
}

// One calculation, on a copy of the design so that a stop leaves the model as it was.
class DesignPointSolver {
public:
    DesignPointSolver(DesignData& design, const RefrigerantCoeffs& refrigerant,
                      const DesignIterationLimits& limits)
        : d_(design), p_(design.Point), refrigerant_(refrigerant), limits_(limits) {}

    // False with a message on any stop; superheatStop() tells the one stop that keeps what was
    // worked out.
    bool solve();
    const std::string& message() const { return message_; }
    bool superheatStop() const { return superheatStop_; }

private:
    bool fail(std::string_view message) {
        message_ = message;
        return false;
    }
    bool stateAt(double Tsat, std::string_view where, RefrigerantState& s);

    void lineSizes();
    bool condenserLoop();
    bool dischargeLoop();
    bool evaporatorPass();
    bool compressorEnergyBalance();
    bool componentParameters();
    void cycleFigures();
    void evaporatorAirSide();
    void evaporatorFan();
    void frostCapacity();
    void condenserFan();
    void evaporatorZones();
    void condenserZones();
    bool expansionValve();

    DesignData& d_;
    DesignPoint& p_;
    const RefrigerantCoeffs& refrigerant_;
    DesignIterationLimits limits_;
    std::string message_;
    bool superheatStop_ = false;

    RefrigerantState c_{};  // at the condenser saturation temperature
    RefrigerantState e_{};  // at the evaporator saturation temperature

    // Working values of the cycle that are not kept in the design point.
    double dTmotor_ = 0;      // K, motor heat into the suction gas, fixed by the first pass
    double TevapOut_ = 0;     // degC
    double hEvapOut_ = 0;     // kJ/kg
    double PtevIn_ = 0;       // kPa
    double hCondIn_ = 0;      // kJ/kg
    double QhotGas_ = 0;      // kW, heat gained by the hot-gas line
    double hSuc_ = 0;         // kJ/kg, compressor suction
    double T2s_ = 0;          // degC, isentropic discharge
    double PR_ = 0;           // -, pressure ratio
    double ns_ = 0;           // -, isentropic exponent
    double np_ = 0;           // -, polytropic exponent
    double evapAirFlow_ = 0;  // kg/s, the evaporator's design air flow
};

bool DesignPointSolver::stateAt(double Tsat, std::string_view where, RefrigerantState& s) {
    const RefrigerantFailure failure = CalcRefrigerantState(refrigerant_, Tsat, 0, s);
    if (failure == RefrigerantFailure::None)
        return true;
    return fail(refrigerantFailureMessage(where, Tsat, failure));
}

bool DesignPointSolver::solve() {
    lineSizes();
    dTmotor_ = 0;
    if (!condenserLoop())
        return false;
    return componentParameters();
}

// The inside diameters, volumes and wall heat capacities of the three lines, from their
// standard outside diameters; and the condenser's thermal capacity.
void DesignPointSolver::lineSizes() {
    struct Sizing {
        RefLine& line;
        Value& Di;
        Value& Vol;
        Value& HeatCap;
    };
    for (Sizing s : {Sizing{d_.SuctionLine, p_.SucLineDi, p_.SucLineVol, p_.SucLineHeatCap},
                     Sizing{d_.LiquidLine, p_.LiqLineDi, p_.LiqLineVol, p_.LiqLineHeatCap},
                     Sizing{d_.HotGasLine, p_.HgLineDi, p_.HgLineVol, p_.HgLineHeatCap}}) {
        // The screen has already raised each diameter; raising again changes nothing, and a
        // design that did not come through the screen gets the same sizes.
        const double D = raiseToStandardTubeSize(s.line.Dia.isEmpty() ? 12.7 : s.line.Dia.number());
        if (s.line.Dia.isEmpty() || D != s.line.Dia)
            s.line.Dia = D;
        const LineGeometry geometry = lineGeometry(D, s.line.Len);
        s.Di = geometry.Di;
        s.Vol = geometry.Vol;
        s.HeatCap = geometry.HeatCap;
    }
    p_.CondHeatCap = d_.CondDryMass * kCondHeatCapPerMass;
}

bool DesignPointSolver::condenserLoop() {
    const bool catalogue = d_.CondCatSet == 1;
    if (catalogue)
        d_.TcSatDesign = d_.CondAirOnT + CondenserRatingDT;
    SecantIteration secant;
    for (int iteration = 0;; ++iteration) {
        if (iteration >= limits_.condenser)
            return fail(kCondenserNotConverged);
        const double Tc = d_.TcSatDesign;
        if (!stateAt(Tc, "condenser saturation temperature", c_))
            return false;
        p_.TliqCondOut = Tc - d_.Subcool;
        p_.hLiqCondOut = c_.hLiq - d_.Subcool * c_.CpLiq;

        if (!dischargeLoop())
            return false;

        // The condenser heat balance: everything the refrigerant picked up is rejected.
        p_.Qcond = d_.EvapDuty + p_.CompPwr + p_.QsucLine + QhotGas_ + p_.QliqLine;
        const double rhoAir = airDensity(d_.CondAirOnT);
        if (!catalogue) {
            p_.CondAirFlo = p_.Qcond / ((Tc - d_.CondAirOnT) * d_.CondEff * kCpAir);
            p_.CondAirVolFlo = p_.CondAirFlo / rhoAir;
            break;
        }
        // With a catalogue condenser the air flow is given: find the condensing temperature
        // at which the air takes the heat the refrigerant rejects.
        p_.CondAirFlo = p_.CondAirVolFlo * rhoAir;
        const double Qair = (Tc - d_.CondAirOnT) * d_.CondEff * kCpAir * p_.CondAirFlo;
        double next = Tc;
        const auto step = secant.next(next, p_.Qcond - Qair, +1);
        if (step == SecantIteration::Step::Converged)
            break;
        if (step == SecantIteration::Step::Failed)
            return fail(kCondenserNotConverged);
        d_.TcSatDesign = next;
    }
    // The subcooling as a share of the condensing to air-on difference, at the condensing
    // temperature the condenser works at.
    p_.SubcoolEff = d_.Subcool / (d_.TcSatDesign - d_.CondAirOnT);
    return true;
}

bool DesignPointSolver::dischargeLoop() {
    for (int pass = 0;; ++pass) {
        if (pass >= limits_.discharge)
            return fail(kDischargeNotConverged);
        // With both the compressor and the evaporator from catalogues the evaporating
        // temperature is where the compressor's capacity meets the coil's; each pass searches
        // for it afresh from the air-on temperature.
        const bool iterateTe = d_.EvapCatSet == 1 && d_.CompCatSet == 1;
        if (iterateTe)
            d_.TeSatDesign = d_.EvapAirOnT;
        SecantIteration secant;
        for (int iteration = 0;; ++iteration) {
            if (iteration >= limits_.evaporator)
                return fail(kEvaporatorNotConverged);
            if (!evaporatorPass())
                return false;
            if (!iterateTe)
                break;
            const double rhoAir = airDensity(d_.EvapAirOnT);
            const double airFlow = p_.EvapFaceArea * d_.EvapFaceVel * rhoAir;
            const double Qair = (d_.EvapAirOnT - d_.TeSatDesign) * d_.EvapEff * kCpAir * airFlow;
            double next = d_.TeSatDesign;
            const auto step = secant.next(next, d_.EvapDuty - Qair, -1);
            if (step == SecantIteration::Step::Converged)
                break;
            if (step == SecantIteration::Step::Failed)
                return fail(kEvaporatorNotConverged);
            d_.TeSatDesign = next;
        }
        if (!compressorEnergyBalance())
            return false;
        if (std::fabs(p_.TdisCalc - p_.Tdis) <= kDischargeTolerance)
            return true;
        p_.Tdis = p_.TdisCalc.number();
        p_.FirstPass = 0;
    }
}

// One pass round the circuit at the current saturation temperatures: pressures, the
// suction-line heat exchanger, the three lines (with the losses at the flow of the previous
// pass), the compressor suction and the isentropic compression, the mass flow.
bool DesignPointSolver::evaporatorPass() {
    const double Tc = d_.TcSatDesign;
    const double Te = d_.TeSatDesign;
    const double superheat = d_.Superheat;
    if (!stateAt(Te, "evaporator saturation temperature", e_))
        return false;
    p_.PeSat = e_.Psat;
    TevapOut_ = Te + superheat;
    hEvapOut_ = e_.hVap + superheat * e_.CpVap;

    RefrigerantState s{};
    if (!stateAt(Tc + d_.CondRefDP, "condenser saturation temperature plus its pressure loss", s))
        return false;
    const double dPc = s.Psat - c_.Psat;
    p_.PcondIn = c_.Psat + dPc / 2;
    p_.PcondOut = c_.Psat - dPc / 2;

    if (!stateAt(Te + d_.EvapRefDP, "evaporator saturation temperature plus its pressure loss", s))
        return false;
    const double dPe = s.Psat - p_.PeSat;
    p_.PevapOut = p_.PeSat - dPe / 2;
    p_.PevapIn = p_.PeSat + dPe / 2;

    p_.EvapDutyScaled = d_.EvapDuty * kSlhxConductancePerDuty;
    const bool firstPass = p_.FirstPass == 1;
    if (firstPass)
        p_.TsucLineOut = TevapOut_;

    // Suction-line heat exchanger: the liquid from the condenser warms the suction gas.
    const double Tl = p_.TliqCondOut;
    const double Tv = p_.TsucLineOut;
    p_.TslhxVapOut = Tv + d_.SlhxEff * (Tl - Tv);
    p_.TslhxLiqOut = Tl - (p_.TslhxVapOut - Tv) * e_.CpVap / c_.CpLiq;
    const double refFlo = p_.RefFlo;
    p_.Qslhx = (Tl - p_.TslhxLiqOut) * c_.CpLiq * refFlo;

    // The line losses need a flow: none on the very first pass of a program's life.
    const bool lineLosses = refFlo != 0;
    const double ambient = d_.CondAirOnT;

    LineLoss liquid;
    if (lineLosses)
        liquid = lineLoss(d_.LiquidLine, p_.LiqLineDi, refFlo,
                          {c_.MuLiq / 1e6, c_.RhoLiq, c_.CpLiq, c_.kLiq, p_.TliqCondOut}, ambient);
    p_.QliqLine = liquid.dT * c_.CpLiq * refFlo;
    PtevIn_ = p_.PcondOut - liquid.dP;
    p_.TtevIn = p_.TslhxLiqOut + liquid.dT;
    p_.hEvapIn = c_.hLiq - (Tc - p_.TtevIn) * c_.CpLiq;

    p_.PsucLineIn = p_.PevapOut.number();
    p_.TsucLineIn = TevapOut_;
    LineLoss suction;
    if (lineLosses)
        suction =
            lineLoss(d_.SuctionLine, p_.SucLineDi, refFlo,
                     {e_.MuVap / 1e6, e_.RhoVap * (Te + kZeroCelsius) / (TevapOut_ + kZeroCelsius),
                      e_.CpVap, e_.kVap, TevapOut_},
                     ambient);
    p_.PsucLineOut = p_.PsucLineIn - suction.dP;
    p_.QsucLine = suction.dT * e_.CpVap * refFlo;
    p_.TsucLineOut = p_.TsucLineIn + suction.dT;

    if (firstPass) {
        p_.Tdis = Tc;
        p_.PdisLine = p_.PcondIn.number();
    }
    const double Tdis = p_.Tdis;
    LineLoss hotGas;
    if (lineLosses)
        hotGas = lineLoss(d_.HotGasLine, p_.HgLineDi, refFlo,
                          {c_.MuVap / 1e6, c_.RhoVap * (Tc + kZeroCelsius) / (Tdis + kZeroCelsius),
                           c_.CpVap, c_.kVap, Tdis},
                          ambient);
    QhotGas_ = hotGas.dT * c_.CpVap * refFlo;
    p_.PdisLine = p_.PcondIn + hotGas.dP;
    p_.TcondIn = Tdis + hotGas.dT;
    hCondIn_ = c_.hVap + (p_.TcondIn - Tc) * c_.CpVap;

    // Compressor suction, after the motor heat.
    const double Rgas = e_.Rgas / 1000;
    p_.PcompSuc = p_.PsucLineOut.number();
    p_.TcompSuc = p_.TslhxVapOut + dTmotor_;
    const double TcompSuc = p_.TcompSuc;
    const double PcompSuc = p_.PcompSuc;
    hSuc_ = e_.hVap + (TcompSuc - Te) * e_.CpVap;
    const double sSuc = e_.sVap +
                        e_.CpVap * std::log((TcompSuc + kZeroCelsius) / (Te + kZeroCelsius)) -
                        Rgas * std::log(PcompSuc / p_.PeSat);
    const double rhoSuc =
        e_.RhoVap * (PcompSuc / p_.PeSat) * (Te + kZeroCelsius) / (TcompSuc + kZeroCelsius);

    // Isentropic compression to the discharge pressure, and the polytropic one it stands for.
    p_.PcompDis = p_.PdisLine.number();
    const double PcompDis = p_.PcompDis;
    T2s_ =
        (Tc + kZeroCelsius) * std::exp((sSuc - c_.sVap) / c_.CpVap +
                                       (c_.Rgas / 1000 / c_.CpVap) * std::log(PcompDis / c_.Psat)) -
        kZeroCelsius;
    PR_ = PcompDis / PcompSuc;
    if (!(PR_ > 1))
        return fail(std::isfinite(PR_) ? kPressureRatioTooLow : kNotANumber);
    ns_ = 1 / (1 - std::log((T2s_ + kZeroCelsius) / (TcompSuc + kZeroCelsius)) / std::log(PR_));
    np_ = 1 / (1 - (ns_ - 1) / (ns_ * d_.CompPolyEff));
    p_.VolEff = volumetricEfficiency(d_.CompClearance, PR_, np_);

    const double revsPerSecond = d_.CompSpeedRpm / 60;
    if (d_.CompCatSet != 1) {
        p_.RefFlo = d_.EvapDuty / (hEvapOut_ - p_.hEvapIn);
        d_.CompSweptVol = p_.RefFlo / p_.VolEff / rhoSuc / revsPerSecond;
    } else {
        p_.RefFlo = revsPerSecond * rhoSuc * p_.VolEff * d_.CompSweptVol;
        d_.EvapDuty = (hEvapOut_ - p_.hEvapIn) * p_.RefFlo;
    }
    if (!allFinite({p_.RefFlo, d_.EvapDuty, d_.CompSweptVol, p_.VolEff, p_.TsucLineOut, p_.TcondIn,
                    p_.PdisLine}))
        return fail(kNotANumber);
    return true;
}

bool DesignPointSolver::compressorEnergyBalance() {
    const double refFlo = p_.RefFlo;
    if (!(refFlo > 0))
        return fail(kNoRefrigerantFlow);
    const double Tc = d_.TcSatDesign;
    p_.IsenRatio = (std::pow(PR_, (ns_ - 1) / ns_) - 1) / (std::pow(PR_, (np_ - 1) / np_) - 1);
    const double h2s = c_.hVap + (T2s_ - Tc) * c_.CpVap;
    p_.CompShaftPwr = (h2s - hSuc_) * refFlo / d_.CompMechEff / p_.IsenRatio;
    p_.CompMotorRating = p_.CompShaftPwr * d_.CompMotorLF;
    p_.CompMotorEff =
        compressorMotorEfficiency(d_.CompMotorEffMax, p_.CompShaftPwr / p_.CompMotorRating);
    p_.CompPwr = p_.CompShaftPwr / p_.CompMotorEff;
    // The whole electrical input ends up in the discharge gas.
    const double hDis = hSuc_ + p_.CompPwr / refFlo;
    p_.TdisCalc = Tc + (hDis - c_.hVap) / c_.CpVap;
    const double dTnew =
        (p_.CompPwr - p_.CompShaftPwr) * d_.CompHeatToSuction / (e_.CpVap * refFlo);
    if (dTmotor_ == 0)
        dTmotor_ = dTnew;
    p_.CompPwrMax = p_.CompPwr * d_.CompMotorLF;
    p_.CompPwrMax2 = p_.CompPwrMax.number();
    p_.CompOvEff = d_.CompMechEff * p_.IsenRatio * p_.CompMotorEff;
    if (!allFinite({p_.TdisCalc, p_.CompPwr, p_.CompOvEff, dTmotor_}))
        return fail(kNotANumber);
    return true;
}

// The parameters of the components that the run's models need, from the solved cycle.
bool DesignPointSolver::componentParameters() {
    cycleFigures();
    evaporatorAirSide();
    evaporatorFan();
    frostCapacity();
    condenserFan();
    if (!designIsFinite(d_))
        return fail(kNotANumber);
    if (d_.Superheat / (d_.EvapAirOnT - d_.TeSatDesign) > 0.9) {
        superheatStop_ = true;
        return fail(kSuperheatTooHigh);
    }
    evaporatorZones();
    condenserZones();
    if (!expansionValve())
        return false;

    p_.SuperheatDesign = d_.Superheat.number();
    // The run starts its evaporator charge from two thirds of the coil.
    p_.EvapVol2ph = 2.0 / 3.0 * d_.EvapDryVol;
    if (!designIsFinite(d_))
        return fail(kNotANumber);
    return true;
}

// The refrigerant pressure-loss coefficients of the two heat exchangers, the COP and the
// evaporator's thermal capacity.
void DesignPointSolver::cycleFigures() {
    const double mRef = p_.RefFlo;
    p_.RefDPCoef[RefDPEvaporator] =
        ((e_.RhoVap + e_.RhoLiq) / 2) * (p_.PevapIn - p_.PevapOut) / (mRef * mRef);
    p_.RefDPCoef[RefDPCondenser] =
        ((c_.RhoVap + c_.RhoLiq) / 2) * (p_.PcondIn - p_.PcondOut) / (mRef * mRef);
    p_.COP = d_.EvapDuty / p_.CompPwr;
    p_.EvapHeatCap = d_.EvapDryMass * kEvapHeatCapPerMass;
}

// The air that the evaporator must cool to take its duty, and the coil face it flows through.
void DesignPointSolver::evaporatorAirSide() {
    const double airOn = d_.EvapAirOnT;
    const double rhoAir = airDensity(airOn);
    p_.EvapAirVolFlo = d_.EvapDuty / ((airOn - d_.TeSatDesign) * d_.EvapEff * kCpAir * rhoAir);
    p_.EvapFaceArea = p_.EvapAirVolFlo / d_.EvapFaceVel;
    p_.EvapFaceWidth = p_.EvapFaceArea / d_.EvapFaceHeight;
    evapAirFlow_ = p_.EvapFaceArea * d_.EvapFaceVel * rhoAir;
    const double V = p_.EvapAirVolFlo;
    p_.EvapAirLossCoef = d_.EvapAirDP / (V * V * rhoAir);
}

// The evaporator fan: its curve through the design point, its motor and its electrical power.
void DesignPointSolver::evaporatorFan() {
    const double V = p_.EvapAirVolFlo;
    const double dp = d_.EvapAirDP;
    const double Vmax = V / d_.EvapFanPctFlow;
    const double pmax = dp / d_.EvapFanPctPressure;
    p_.EvapFanVmax = Vmax;
    const FanCurveCoefficients curve = fanCurveThrough(V, dp, Vmax, pmax);
    const double shaft = dp * V / fanAeroEfficiency(d_.EvapFanAeroEffMax, V, Vmax);
    p_.EvapFanMotorRating = d_.EvapFanMotorLF * shaft;
    p_.EvapFanPwr = FanModel(d_.EvapFanAeroEffMax, V, Vmax, curve.a, curve.b, pmax,
                             p_.EvapFanMotorRating, d_.EvapFanMotorEffMax)
                        .ElecPwr;
    p_.EvapFanPwrMax = d_.EvapFanMotorLF * p_.EvapFanPwr;
}

// The ice that fills the free volume of the coil between its fins.
void DesignPointSolver::frostCapacity() {
    const double coilVolume = d_.EvapCoilDepth * p_.EvapFaceArea;
    const double fins = d_.EvapFinsPerM * p_.EvapFaceWidth;
    const double finVolume = kFinThickness * d_.EvapCoilDepth * d_.EvapFaceHeight * fins;
    p_.FrostMassMax = (coilVolume - finVolume) / kIceSpecificVolume;
}

// The condenser fan: its shaft power at the fan's best efficiency.
void DesignPointSolver::condenserFan() {
    const double Vc = p_.CondAirVolFlo;
    const double dp = d_.CondAirDP;
    const double rhoAirC = airDensity(d_.CondAirOnT);
    const double Vmax = Vc / d_.CondFanPctFlow;
    const double pmax = dp / d_.CondFanPctPressure;
    p_.CondFanVmax = Vmax;
    const FanCurveCoefficients curve = fanCurveThrough(Vc, dp, Vmax, pmax);
    p_.CondFanCurve.pmax = pmax;
    p_.CondFanCurve.a = curve.a;
    p_.CondFanCurve.b = curve.b;
    p_.CondFaceArea = Vc / d_.CondFaceVel;
    const double shaft = (p_.CondAirFlo / rhoAirC) * dp / d_.CondFanAeroEffMax;
    p_.CondFanMotorRating = d_.CondFanMotorLF * shaft;
    const double motorEff =
        fanMotorEfficiency(d_.CondFanMotorEffMax, shaft / p_.CondFanMotorRating);
    p_.CondFanPwr = shaft / motorEff;
    p_.CondAirLossCoef = dp / (Vc * Vc * rhoAirC);
    p_.CondFanPwrMax = p_.CondFanPwr * d_.CondFanMotorLF;
}

// The evaporator's zones: the two-phase zone takes the share of the coil that its duty takes,
// the superheating zone the rest; the conductance of each, and of the coil for melting frost.
void DesignPointSolver::evaporatorZones() {
    const double Te = d_.TeSatDesign;
    const double airOn = d_.EvapAirOnT;
    const double duty = d_.EvapDuty;
    const double mRef = p_.RefFlo;
    const double mAir = evapAirFlow_;
    const double dryVol = d_.EvapDryVol;
    const double faceVel08 = std::pow(d_.EvapFaceVel.number(), 0.8);
    const double Q2ph = (e_.hVap - p_.hEvapIn) * mRef;
    const double mAir2ph = mAir * Q2ph / duty;
    const double mAirSh = mAir - mAir2ph;
    p_.EvapVol2ph = dryVol * Q2ph / duty;
    p_.EvapVolSh = dryVol - p_.EvapVol2ph;
    const double eps2ph = Q2ph / ((airOn - Te) * kCpAir * mAir2ph);
    p_.EvapUA2ph = kCpAir * mAir * (-std::log(1 - eps2ph)) / (dryVol * faceVel08);
    const double Cref = e_.CpVap * mRef;
    const double Cair = kCpAir * mAirSh;
    double epsSh = d_.Superheat / (airOn - Te);
    if (Cref < Cair) {
        p_.EvapUASh = Cref * (-std::log(1 - epsSh)) / (p_.EvapVolSh * faceVel08);
    } else if (Cref > Cair) {
        epsSh = d_.Superheat * Cref / ((airOn - Te) * kCpAir * (p_.EvapVolSh / dryVol) * mAir);
        p_.EvapUASh = kCpAir * mAir * (-std::log(1 - epsSh)) / (dryVol * faceVel08);
    } else {
        p_.EvapUASh = Cref * (1 / epsSh - 1) / (p_.EvapVolSh * faceVel08);
    }
    // The coil's conductance for melting frost, taken between 0 degC and the air-on
    // temperature.
    constexpr double Tx = 0;
    p_.EvapUA = duty / (((Tx - Te) + (airOn - Te)) / 2);
    p_.EvapShFactor = dryVol / ((airOn - Te) * kCpAir * epsSh * mAir);
}

// The condenser's zones: desuperheating and condensing, then subcooling (none with a receiver);
// the conductance and the refrigerant mass of each.
void DesignPointSolver::condenserZones() {
    const double Tc = d_.TcSatDesign;
    const double mRef = p_.RefFlo;
    const double condDryVol = d_.CondDryVol;
    const double condFaceVel08 = std::pow(d_.CondFaceVel.number(), 0.8);
    const double Qcd = (hCondIn_ - c_.hLiq) * mRef;
    const double mAirCd = p_.CondAirFlo * Qcd / p_.Qcond;
    const bool receiver = d_.ReceiverFitted == 1;
    if (receiver) {
        p_.CondVolCond = condDryVol;
        p_.CondVolSub = 0;
    } else {
        p_.CondVolCond = condDryVol * Qcd / p_.Qcond;
        p_.CondVolSub = condDryVol - p_.CondVolCond;
    }
    const double epsCd = Qcd / ((Tc - d_.CondAirOnT) * kCpAir * mAirCd);
    p_.CondUACond = kCpAir * p_.CondAirFlo * (-std::log(1 - epsCd)) / (condDryVol * condFaceVel08);
    p_.CondMassLiq = c_.RhoLiq * p_.CondVolSub;
    p_.CondMassVap = c_.RhoVap * p_.CondVolCond;
    if (receiver)
        return;
    const double epsSub = p_.SubcoolEff;
    const double CairSub = kCpAir * (p_.CondVolSub / condDryVol) * p_.CondAirFlo;
    const double Cliq = c_.CpLiq * mRef;
    if (CairSub < Cliq)
        p_.CondUASub =
            kCpAir * p_.CondAirFlo * (-std::log(1 - epsSub)) / (condDryVol * condFaceVel08);
    else if (CairSub > Cliq)
        p_.CondUASub = Cliq * (-std::log(1 - epsSub)) / (p_.CondVolSub * condFaceVel08);
    else
        p_.CondUASub = Cliq * (1 / epsSub - 1) / (p_.CondVolSub * condFaceVel08);
}

// The expansion valve: sized so that the bulb at the design superheat, less a static setting
// of one kelvin of saturation pressure, passes the design flow.
bool DesignPointSolver::expansionValve() {
    const double Te = d_.TeSatDesign;
    RefrigerantState s{};
    if (!stateAt(Te + 1, "evaporator saturation temperature plus 1 K", s))
        return false;
    p_.dPdTe = s.Psat - p_.PeSat;
    if (!stateAt(Te + d_.Superheat, "expansion valve bulb temperature", s))
        return false;
    const double Pbulb = s.Psat;
    const double flowTerm = std::sqrt(2 * c_.RhoLiq * (PtevIn_ - p_.PevapIn));
    const double opening = (Pbulb - p_.PevapIn) - p_.dPdTe;
    p_.TevK = p_.RefFlo / (flowTerm * opening);
    p_.TEVRefFlo = p_.TevK * flowTerm * opening;
    return true;
}

}  // namespace

void startRunFromDesign(const DesignData& d, RunState& run) {
    const DesignPoint& p = d.Point;
    run.TEVRefFlo = p.TEVRefFlo.number();
    run.CondMassLiq = p.CondMassLiq;
    run.CondMassVap = p.CondMassVap;
    run.CondVolSub = p.CondVolSub;
    run.CondVolCond = p.CondVolCond;
    run.EvapVol2ph = p.EvapVol2ph;
    run.EvapVolSh = p.EvapVolSh;
    run.SuperheatNow = p.SuperheatDesign;
    run.EvapFanPwr = p.EvapFanPwr.number();
    run.TcondIn = p.TcondIn;
    run.TtevIn = p.TtevIn;
    run.TdisCalc = p.TdisCalc;
    run.PdisLine = p.PdisLine;
    run.hLiqCondOut = p.hLiqCondOut;
    run.TslhxLiqOut = p.TslhxLiqOut;
    run.TslhxVapOut = p.TslhxVapOut;
    run.hEvapIn = p.hEvapIn;
    run.TsucLineIn = p.TsucLineIn;
    run.QsucLine = p.QsucLine;
    run.QliqLine = p.QliqLine;
    run.PsucLineIn = p.PsucLineIn;
    run.PsucLineOut = p.PsucLineOut;
    run.PcompSuc = p.PcompSuc;
    run.PcompDis = p.PcompDis;
    run.PcondIn = p.PcondIn;
    run.PcondOut = p.PcondOut;
    run.VolEff = p.VolEff;
    run.CompMotorEff = p.CompMotorEff;
    run.CompShaftPwr = p.CompShaftPwr;
    // The face velocity in use is held to four decimals, as the run holds it.
    run.EvapFaceVelNow = std::nearbyint(d.EvapFaceVel * 1e4) / 1e4;
    run.RHstore = d.EvapAirOnRH / 100;
    run.EvapAirFlo = 0;
}

DesignCalcOutcome CalcDesignPoint(ModelState& state) {
    return CalcDesignPoint(state, DesignIterationLimits{});
}

DesignCalcOutcome CalcDesignPoint(ModelState& state, const DesignIterationLimits& limits) {
    if (state.ActiveRefrigerant == nullptr)
        selectRefrigerant(state);
    DesignData design = state.Design;
    DesignPointSolver solver(design, *state.ActiveRefrigerant, limits);
    if (!solver.solve()) {
        if (solver.superheatStop())
            state.Design = std::move(design);
        return {false, solver.message()};
    }
    design.DesignDone = 1;
    design.CompCatSet = 0;
    design.EvapCatSet = 0;
    design.CondCatSet = 0;
    state.Design = std::move(design);
    startRunFromDesign(state.Design, state.Run);
    return {};
}

}  // namespace tarrow

/*
 * Models the three refrigerant lines for each sub-step. preparePlantLines turns their dimensions
 * into fixed flow and wall terms once per plant step, and the step routines then read those terms
 * together with the refrigerant states E and C from PlantWork. Each line's losses give the
 * downstream pressure and the heat exchanged with its surroundings. On the run's first sub-step
 * the outlet temperature is set directly to its steady value through the stream effectiveness.
 * Afterwards the line is one thermal node whose next outlet temperature goes to a New field,
 * taking effect at the sub-step's end.
 */
#include "model/run/plant_lines.h"

#include <cmath>

#include "model/properties/refrigerant_lines.h"
#include "model/run/heat_exchange.h"

namespace tarrow {

PlantLine plantLine(const RefLine& line, double insideDiameterMm) {
    // Millimetres to metres.
    const double D = line.Dia / 1000;
    const double Di = insideDiameterMm / 1000;
    return {lineFlowTerms(Di, line.Len, line.Bends),
            lineWallTerms(line.Len, insideDiameterMm / 2000, line.Ins / 1000 + D / 2, D / 2)};
}

void preparePlantLines(const DesignData& design, PlantWork& work) {
    work.SuctionLine = plantLine(design.SuctionLine, design.Point.SucLineDi);
    work.HotGasLine = plantLine(design.HotGasLine, design.Point.HgLineDi);
    work.LiquidLine = plantLine(design.LiquidLine, design.Point.LiqLineDi);
}

LineLosses lineLosses(const PlantLine& line, double massFlow, double viscosity, double density,
                      double conductivity) {
    // Without flow, lineDP is skipped and the drop is zero.
    const double dP = massFlow != 0 ? lineDP(line.flow, massFlow, viscosity, density).dP : 0.0;
    // The conductance (laminar inside film) is the same for any flow; only the fluid's
    // temperature rise, not used here, divides by the flow.
    return {dP, laminarLineConductance(line.wall, conductivity) / 1000};
}

double lineNodeOutlet(double Tout, double Tin, double ambientTemp, double cpm, double UA,
                      double Cn) {
    // The node relaxes exponentially over SubStep toward the steady value A / B at the rate B.
    // Example: cpm = 0.5, UA = 0.1, Tin = 0, ambient 20 gives A / B = 4 / 1.1 = 3.64 degC.
    const double A = (2 * cpm * Tin + UA * (2 * ambientTemp - Tin)) / Cn;
    const double B = (2 * cpm + UA) / Cn;
    return std::exp(-B * SubStep) * (Tout - A / B) + A / B;
}

void suctionLineStep(RunState& run, const DesignData& design, PlantWork& work) {
    const RefrigerantState& E = work.E;
    const double m = run.EvapRefFlo;
    const double TeSat = run.TeSat;
    const double Tsuc = work.Tsuc;
    run.PsucLineIn = work.PeOut;
    // Saturated vapour density corrected to the superheated temperature at the same pressure,
    // density varying inversely with absolute temperature.
    const double rhoS = (ZeroCelsius + TeSat) * E.RhoVap / (ZeroCelsius + Tsuc);
    // Viscosity is scaled by 1e-6 to Pa s.
    const LineLosses losses = lineLosses(work.SuctionLine, m, E.MuVap * 1e-6, rhoS, E.kVap);
    run.PsucLineOut = run.PsucLineIn - losses.dP;
    const double cpm = E.CpVap * m;
    const double eps = streamEffectiveness(losses.UA, cpm);
    if (work.FirstOfRun) {
        run.TsucLineOutNow = Tsuc + (run.TambLines - Tsuc) * eps;
        work.TsucLineOutNowNew = run.TsucLineOutNow;
    } else {
        // Node heat capacity is the gas held in the line plus the line's own heat capacity.
        const double Cs = work.CvE * design.Point.SucLineVol * rhoS + design.Point.SucLineHeatCap;
        work.TsucLineOutNowNew =
            lineNodeOutlet(run.TsucLineOutNow, Tsuc, run.TambLines, cpm, losses.UA, Cs);
    }
    // Heat gain is positive when the line's surroundings are warmer than the vapour entering.
    run.QsucLine = eps * cpm * (run.TambLines - Tsuc);
}

void hotGasLineStep(RunState& run, const DesignData& design, PlantWork& work) {
    const RefrigerantState& C = work.C;
    const double m = run.EvapRefFlo;
    const double TcSat = run.TcSat;
    const double Tdis = run.TdisCalc;
    // Vapour density at the discharge temperature.
    const double rhoD = (ZeroCelsius + TcSat) * C.RhoVap / (ZeroCelsius + Tdis);
    const LineLosses losses = lineLosses(work.HotGasLine, m, C.MuVap * 1e-6, rhoD, C.kVap);
    run.PdisLine = run.PcondIn + losses.dP;
    if (work.FirstOfRun)
        run.PcondIn = run.PcSat;
    const double cpm = C.CpVap * m;
    const double eps = streamEffectiveness(losses.UA, cpm);
    if (work.FirstOfRun) {
        run.TcondIn = Tdis - (Tdis - run.TambLines) * eps;
        work.TcondInNew = run.TcondIn;
    } else {
        // Gas density corrected from saturation to the compressor's discharge pressure and
        // temperature.
        const double rhoH =
            C.RhoVap * (run.PcompDis / run.PcSat) * (ZeroCelsius + TcSat) / (ZeroCelsius + Tdis);
        const double Ch = C.CpVap * design.Point.HgLineVol * rhoH + design.Point.HgLineHeatCap;
        // Hot-gas line exchanges with the condenser air-on temperature, not TambLines.
        work.TcondInNew = lineNodeOutlet(run.TcondIn, Tdis, run.TcAirOn, cpm, losses.UA, Ch);
    }
    // Saturated vapour enthalpy plus the superheat above TcSat times the vapour specific heat.
    work.hCondIn = C.hVap + (run.TcondIn - TcSat) * C.CpVap;
}

void liquidLineStep(RunState& run, const DesignData& design, PlantWork& work) {
    const RefrigerantState& C = work.C;
    const double m = run.EvapRefFlo;
    const double mT = run.TEVRefFlo;
    const double TliqCondOut = run.TliqCondOut;
    const double Tin = run.TslhxLiqOut;
    // Pressure drop uses the evaporator flow, while the heat balance below uses the valve flow mT.
    const LineLosses losses = lineLosses(work.LiquidLine, m, C.MuLiq * 1e-6, C.RhoLiq, C.kLiq);
    work.PtevIn = run.PcondOut - losses.dP;
    const double cpm = C.CpLiq * mT;
    const double eps = streamEffectiveness(losses.UA, cpm);
    if (work.FirstOfRun) {
        run.TtevIn = Tin - (Tin - run.TambLines) * eps;
        work.TtevInNew = run.TtevIn;
    } else {
        const double Cl2 =
            C.CpLiq * design.Point.LiqLineVol * C.RhoLiq + design.Point.LiqLineHeatCap;
        work.TtevInNew = lineNodeOutlet(run.TtevIn, Tin, run.TambLines, cpm, losses.UA, Cl2);
    }
    // Condenser outlet enthalpy lowered by the liquid's cooling between the condenser outlet and
    // the valve inlet.
    run.hEvapIn = run.hLiqCondOut - (TliqCondOut - run.TtevIn) * C.CpLiq;
    run.QliqLine = eps * cpm * (run.TambLines - Tin);
}

}  // namespace tarrow

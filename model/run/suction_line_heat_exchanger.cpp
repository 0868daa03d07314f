/*
 * Computes the suction-line heat exchanger for one running sub-step. counterflowExchange gives an
 * effectiveness and the smaller capacity rate. slhxStep multiplies them by the gap between
 * condenser liquid and suction vapour temperatures, then derives both outlet temperatures from
 * that heat.
 */
#include "model/run/suction_line_heat_exchanger.h"

#include <algorithm>
#include <cmath>

namespace tarrow {

CounterflowExchange counterflowExchange(double UA, double Cv, double Cl) {
    // Equal rates use the balanced form NTU/(1+NTU), because the general formula becomes 0/0 at Cr
    // = 1; for example UA = 2 and C = 1 give NTU = 2 and eps = 2/3.
    if (Cv == Cl) {
        if (Cv == 0)
            return {0.0, 0.0};  // neither stream flows
        const double NTU = UA / Cl;
        return {NTU / (1 + NTU), Cv};
    }
    double Cmin = std::min(Cv, Cl);
    double Cmax = std::max(Cv, Cl);
    if (Cmin < 1e-6)
        Cmin = 1e-7;
    if (Cmax < 1e-6)
        Cmax = 1e-7;
    const double Cr = Cmin / Cmax;
    const double NTU = UA / Cmin;
    // For example Cr = 0.5 and NTU = 2 give decay = e^-1 ≈ 0.368 and eps ≈ 0.632/0.816 ≈ 0.775.
    const double decay = std::exp(-NTU * (1 - Cr));
    return {(1 - decay) / (1 - Cr * decay), Cmin};
}

void slhxStep(RunState& run, const DesignData& design, const PlantWork& work) {
    const double m = run.EvapRefFlo;
    const double mT = run.TEVRefFlo;
    const double cpVap = work.E.CpVap;
    const double cpLiq = work.C.CpLiq;
    if (design.SlhxEff == 0) {
        run.Qslhx = 0.0;
    } else {
        const CounterflowExchange x =
            counterflowExchange(design.Point.EvapDutyScaled, cpVap * m, cpLiq * mT);
        // A liquid temperature that no running sub-step of this step has given counts as 0.
        run.Qslhx = x.eps * x.Cmin * (run.TliqCondOut - run.TsucLineOutNow);
    }
    // Without suction flow the vapour leaves as it came.
    run.TslhxVapOut = m != 0 ? run.TsucLineOutNow + run.Qslhx / (cpVap * m) : run.TsucLineOutNow;
    // An empty liquid temperature is filled here from condensing saturation minus subcooling,
    // after Qslhx has been computed.
    if (run.TliqCondOut.isEmpty())
        run.TliqCondOut = run.TcSat - run.SubcoolNow;
    run.TslhxLiqOut =
        mT == 0 ? double(run.TliqCondOut) : run.TliqCondOut - run.Qslhx / (cpLiq * mT);
}

}  // namespace tarrow

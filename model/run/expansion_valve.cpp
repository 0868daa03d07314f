/*
 * Computes the thermostatic valve's flow for the next sub-step into work.TEVRefFloNew. The bulb's
 * saturation pressure at the suction temperature sets the opening, and the pressure drop across
 * the valve drives the flow. The result lags from the present flow by work.TevDecay.
 */
#include "model/run/expansion_valve.h"

#include <cmath>

#include "model/run/heat_exchange.h"

namespace tarrow {

RefrigerantFailure expansionValveStep(const RunState& run, const DesignData& design,
                                      const RefrigerantCoeffs& refrigerant, PlantWork& work) {
    // The bulb feels the suction gas: only its saturation pressure acts on the valve.
    double bulbPsat = 0;
    const RefrigerantFailure failure = CalcSaturationPressure(refrigerant, work.Tsuc, bulbPsat);
    if (failure != RefrigerantFailure::None)
        return failure;
    const Value& equaliser = design.Controls.TevExternalEq;
    // An unset equaliser setting counts as external.
    const bool external = equaliser.isEmpty() || equaliser == 1;
    const double Peq = external ? work.PeOut : work.PeIn;
    if (work.PtevIn < Peq) {
        work.TEVRefFloNew = 0;
        return RefrigerantFailure::None;
    }
    const DesignPoint& point = design.Point;
    // The flow scales with the opening's pressure excess over dPdTe and with sqrt(2 rho dP); a
    // negative excess shuts the valve.
    const double mInf = point.TevK * design.TevCapFactor * ((bulbPsat - run.PeSat) - point.dPdTe) *
                        std::sqrt(2 * work.C.RhoLiq * (work.PtevIn - Peq));
    if (mInf < 0)
        work.TEVRefFloNew = 0;
    else
        work.TEVRefFloNew = lagWithDecay(run.TEVRefFlo, mInf, work.TevDecay);
    return RefrigerantFailure::None;
}

}  // namespace tarrow

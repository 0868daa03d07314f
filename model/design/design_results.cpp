/*
 * Turns a calculated design point into the rounded-down values the design screen shows, reading
 * only DesignPoint and DesignData's swept volume, duty and design temperatures.
 */
#include "model/design/design_results.h"

#include <cmath>

#include "model/state/number_text.h"

namespace tarrow {

DesignResults designResults(const DesignData& d) {
    const DesignPoint& p = d.Point;
    DesignResults r;
    // Efficiency is floored in tenths of a percent: 0.6547 gives 654, then 65.4. Swept volume goes
    // from m3 to cm3.
    r.OutPutLab = {
        floorTo(p.CompPwr, 1),
        floorTo(p.CompOvEff * 1000, 0) / 10,
        std::floor(d.CompSweptVol * 1e6),
        floorTo(p.PcompDis / p.PcompSuc, 1),
        std::floor(p.PcompSuc),
        std::floor(p.PcompDis),
        floorTo(p.EvapFanPwr, 2),
        std::floor(p.EvapAirVolFlo * 1000),
        std::floor(p.PevapIn),
        std::floor(p.PevapOut),
        floorTo(p.CondFanPwr, 2),
        std::floor(p.CondAirVolFlo * 1000),
        floorTo(p.Qcond, 1),
        std::floor(p.PcondIn),
        std::floor(p.PcondOut),
        floorTo(p.COP, 2),
        floorTo(p.CompPwr + p.EvapFanPwr + p.CondFanPwr, 1),
    };
    r.EvapDutyShown = floorTo(d.EvapDuty, 2);
    r.TcSatDesignShown = floorTo(d.TcSatDesign, 1);
    // Filled on every call, though the screen shows it only when it was iterated.
    r.TeSatDesignShown = floorTo(d.TeSatDesign, 1);
    return r;
}

}  // namespace tarrow

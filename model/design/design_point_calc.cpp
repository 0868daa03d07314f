#include "model/design/design_point_calc.h"

namespace tarrow {

// Stands in until the design-point calculation is built: it reports that it cannot solve the
// design point, so that the program links and says so plainly instead of showing results.
DesignCalcOutcome CalcDesignPoint(ModelState& /*state*/) {
    return {false, "The design-point calculation is not built into this program"};
}

}  // namespace tarrow

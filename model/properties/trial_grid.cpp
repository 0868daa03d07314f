/*
 * Computes the index at which an upward trial scan past a limit comes to rest.
 */
#include "model/properties/trial_grid.h"

#include <cmath>

namespace tarrow {

std::int64_t TrialGrid::firstAbove(double limit) const {
    if (!(limit >= start))
        return 0;
    if (limit > kSearchLimit)
        limit = kSearchLimit;
    // Rounding may misplace the floor, so the two loops correct it in either direction.
    auto k = static_cast<std::int64_t>(std::floor((limit - start) / step));
    while (k > 0 && at(k) > limit)
        --k;
    while (at(k) <= limit)
        ++k;
    return k;
}

}  // namespace tarrow

/*
 * Builds the message for a refrigerant state that cannot be computed.
 */
#include "model/design/refrigerant_failure_message.h"

#include <cmath>

#include "model/state/number_text.h"

namespace tarrow {

std::string refrigerantFailureMessage(std::string_view where, double Tsat,
                                      RefrigerantFailure failure) {
    std::string text = "Refrigerant properties cannot be calculated at the ";
    text += where;
    // A non-finite Tsat, such as NaN, leaves out the bracketed temperature while the rest of the
    // message stays.
    if (std::isfinite(Tsat))
        text += " (" + formatNumber(floorTo(Tsat, 2)) + " degC)";
    text += ": ";
    text += describeRefrigerantFailure(failure);
    text += ": Check data";
    return text;
}

}  // namespace tarrow

#include "model/design/motor_efficiency_estimate.h"

#include <array>

namespace tarrow {
namespace {

// eta = b + a * P within each band of ratings, the band being the first whose upper limit is
// not below P.
struct MotorBand {
    double upTo;  // kW
    double a;     // 1/kW
    double b;     // -
};

constexpr std::array<MotorBand, 8> kBands{{
    {0.75, 1.152, -0.076},
    {3.75, 0.017333, 0.775},
    {7.5, 0.004, 0.825},
    {15, 0.004, 0.825},
    {37.5, 0.000756, 0.873667},
    {75, 0.0004, 0.887},
    {93.75, 0.000373, 0.889},
    {1000, 0.000373, 0.92131},
}};
constexpr MotorBand kAbove{0, 0.00095, 0};

}  // namespace

double estimateMotorEffMax(double P) {
    for (const MotorBand& band : kBands)
        if (P <= band.upTo)
            return band.b + band.a * P;
    return kAbove.b + kAbove.a * P;
}

}  // namespace tarrow

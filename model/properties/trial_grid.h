#pragma once

#include <cstdint>

namespace tarrow {

// The trial temperatures start + k * step, k = 0, 1, 2, ..., of a stepwise search that runs
// upward while the trial is at most a limit and stops at the first trial that passes a test.
// The searches here find the same trial as such a scan, by bisection, in a few dozen
// evaluations instead of thousands.
struct TrialGrid {
    // Trials beyond which a scan would not end in reasonable time; no air comes near them.
    static constexpr double kSearchLimit = 1.0e6;

    double start;
    double step;

    double at(std::int64_t k) const { return start + static_cast<double>(k) * step; }

    // The first k whose trial lies above limit: where a scan comes to rest when no trial passes.
    std::int64_t firstAbove(double limit) const;

    // The first k in [lo, hi) for which the test holds, hi when none does. The test must fail
    // and then hold over the range (monotone), so bisection meets the same k as a scan.
    template <typename Test>
    std::int64_t firstWhere(std::int64_t lo, std::int64_t hi, Test test) const {
        while (lo < hi) {
            const std::int64_t mid = lo + (hi - lo) / 2;
            if (test(at(mid))) {
                hi = mid;
            } else {
                lo = mid + 1;
            }
        }
        return lo;
    }

    // The trial at which a scan up to limit stops, for a scan whose test is "inside a band
    // around 0" of a deviation that falls as the trial rises on either side of 0 degC (where the
    // saturation formulas change from ice to water and may jump): on each side the first trial
    // that has reached the band (`reached`) is the first inside it (`inside`) unless it has
    // already fallen through the whole band, and then no later trial of that side is inside.
    template <typename Reached, typename Inside>
    double scan(double limit, Reached reached, Inside inside) const {
        const std::int64_t end = firstAbove(limit);
        const std::int64_t firstWater = firstWhere(0, end, [](double t) { return t >= 0; });
        const std::int64_t sides[][2] = {{0, firstWater}, {firstWater, end}};
        for (const auto& side : sides) {
            const std::int64_t k = firstWhere(side[0], side[1], reached);
            if (k < side[1] && inside(at(k)))
                return at(k);
        }
        return at(end);
    }
};

}  // namespace tarrow

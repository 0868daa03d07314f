// The food library's entry points called as a program might call them: any argument values
// (geometry and structure codes, thicknesses, compositions, temperatures outside the property
// table, zero or negative call intervals, NaN and infinity) and any sequence of first-call and
// last-call flags across the ten entry points. A call interval is at most kMaxCallInterval: a
// longer one costs only time (up to a million steps a call) and reaches nothing new.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "foodlib/quillon.h"
#include "tests/foodlib/default_slab.h"
#include "tests/fuzz/fuzz_support.h"

using namespace tarrow;

namespace {

constexpr double kMaxCallInterval = 20;
// Calls an input makes at most: enough for every entry point to be started, stepped and ended
// in several orders, few enough that each input stays quick.
constexpr int kMaxCalls = 16;
// The call interval of the calls that end every simulation after an input: a last call steps
// its interval too, and what it reaches is the ending, not the stepping.
constexpr double kEndingCallInterval = 1;

constexpr std::array<QuillonEntryPoint*, QUILLON_ENTRY_POINT_COUNT> kEntryPoints = {
    quillon1, quillon2, quillon3, quillon4, quillon5,
    quillon6, quillon7, quillon8, quillon9, quillon10};

double* inputNumber(QuillonArguments& a, unsigned index) {
    double* const inputs[] = {&a.thickness, &a.hTop,        &a.hBottom,       &a.kmTop,
                              &a.kmBottom,  &a.awTop,       &a.awBottom,      &a.callInterval,
                              &a.water,     &a.protein,     &a.fat,           &a.carbohydrate,
                              &a.mineral,   &a.bulkDensity, &a.freezingPoint, &a.tableLow,
                              &a.tableHigh, &a.tableStep,   &a.initialTemp,   &a.airTemp,
                              &a.airRH};
    return inputs[index % std::size(inputs)];
}

// A value for a number: often one that tests an edge, sometimes a scaled or any double.
double fuzzedNumber(FuzzedDataProvider& in, double current) {
    static constexpr double kEdges[] = {0.0,
                                        -0.0,
                                        -1.0,
                                        1e-300,
                                        1e-9,
                                        1e300,
                                        -273.15,
                                        -80,
                                        -40,
                                        100,
                                        150,
                                        1e6,
                                        std::numeric_limits<double>::infinity(),
                                        -std::numeric_limits<double>::infinity(),
                                        std::numeric_limits<double>::quiet_NaN(),
                                        std::numeric_limits<double>::denorm_min()};
    return fuzz::fuzzedNumber(in, current, kEdges);
}

int fuzzedCode(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange<int>(0, 3)) {
        case 0:
            return 1;
        case 1:
            return 2;
        case 2:
            return in.ConsumeIntegralInRange<int>(-2, 4);
        default:
            return in.ConsumeIntegral<int>();
    }
}

// The outputs a failed call must leave as they were.
struct Outputs {
    double heatRemoved, airTempEcho, airRHEcho, TeqProd;
    double nodeT[QUILLON_NODE_OUTPUT_COUNT];
};

Outputs outputsOf(const QuillonArguments& a) {
    Outputs o{a.heatRemoved, a.airTempEcho, a.airRHEcho, a.TeqProd, {}};
    std::memcpy(o.nodeT, a.nodeT, sizeof o.nodeT);
    return o;
}

bool sameBits(double x, double y) {
    return std::memcmp(&x, &y, sizeof x) == 0;
}

// The argument block of a call that broke a promise, for the regression test.
void printArguments(const QuillonArguments& a) {
    std::fprintf(stderr,
                 "first %d last %d geometry %d thickness %.17g h %.17g %.17g km %.17g %.17g "
                 "aw %.17g %.17g interval %.17g composition %.17g %.17g %.17g %.17g %.17g "
                 "structure %d bulk %.17g freeze %.17g table %.17g %.17g %.17g initial %.17g "
                 "air %.17g %.17g -> heat %.17g time %.17g Teq %.17g T0 %.17g T5 %.17g\n",
                 a.firstCall, a.lastCall, a.geometry, a.thickness, a.hTop, a.hBottom, a.kmTop,
                 a.kmBottom, a.awTop, a.awBottom, a.callInterval, a.water, a.protein, a.fat,
                 a.carbohydrate, a.mineral, a.structure, a.bulkDensity, a.freezingPoint, a.tableLow,
                 a.tableHigh, a.tableStep, a.initialTemp, a.airTemp, a.airRH, a.heatRemoved,
                 a.modelTime, a.TeqProd, a.nodeT[0], a.nodeT[5]);
}

void checkCall(const QuillonArguments& a, const Outputs& before) {
    if (std::getenv("TARROW_FUZZ_VERBOSE") != nullptr)
        printArguments(a);
    if (a.modelTime < 0) {
        const double code = a.modelTime;
        fuzz::check(
            code == std::trunc(code) && code >= static_cast<double>(QUILLON_FAILED_INTERNAL),
            "a failed call writes a known failure code");
        const Outputs after = outputsOf(a);
        fuzz::check(std::memcmp(&before, &after, sizeof before) == 0,
                    "a failed call leaves the outputs as they were");
        return;
    }
    fuzz::check(std::isfinite(a.modelTime), "a successful call's model time is a number");
    fuzz::check(std::isfinite(a.heatRemoved), "the heat removed is a number");
    fuzz::check(std::isfinite(a.TeqProd), "the mean product temperature is a number");
    for (double t : a.nodeT)
        fuzz::check(std::isfinite(t), "every node temperature is a number");
    fuzz::check(sameBits(a.airTempEcho, a.airTemp) && sameBits(a.airRHEcho, a.airRH),
                "the air temperature and humidity are echoed");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::enterScratchFolder("food_call");
    FuzzedDataProvider in(data, size);
    QuillonArguments a = test::defaultSlab();

    for (int calls = 0; calls < kMaxCalls && in.remaining_bytes() > 0;) {
        switch (in.ConsumeIntegralInRange<int>(0, 5)) {
            case 0:
            case 1: {
                double* number = inputNumber(a, in.ConsumeIntegral<std::uint8_t>());
                *number = fuzzedNumber(in, *number);
                // The library refuses every interval not above 0 and those that are no number
                // at once; a long finite one is cut to the longest.
                if (number == &a.callInterval && std::isfinite(a.callInterval))
                    a.callInterval = std::min(a.callInterval, kMaxCallInterval);
                break;
            }
            case 2:
                (in.ConsumeBool() ? a.geometry : a.structure) = fuzzedCode(in);
                break;
            default: {
                const std::size_t entry =
                    in.ConsumeIntegralInRange<std::size_t>(0, QUILLON_ENTRY_POINT_COUNT - 1);
                const std::uint8_t flags = in.ConsumeIntegral<std::uint8_t>();
                a.firstCall = flags & 1;
                a.lastCall = (flags >> 1) & 1;
                if (flags & 0x80)
                    a.firstCall = flags >> 2;  // a flag that is neither 0 nor 1
                const Outputs before = outputsOf(a);
                quillonCall(kEntryPoints[entry], &a);
                checkCall(a, before);
                ++calls;
                break;
            }
        }
    }

    // Each entry point's simulation ended, so that every input starts afresh.
    a.callInterval = kEndingCallInterval;
    for (QuillonEntryPoint* entry : kEntryPoints) {
        a.firstCall = 0;
        a.lastCall = 1;
        quillonCall(entry, &a);
    }
    std::remove("quillon_3_out.xls");
    return 0;
}

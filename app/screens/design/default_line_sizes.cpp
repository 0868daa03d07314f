#include "app/screens/design/default_line_sizes.h"

#include <array>
#include <span>

namespace tarrow::screens {
namespace {

// One row of a sizing table: the diameter applies when the duty exceeds the threshold.
struct SizeStep {
    double dutyAbove;
    double dia;
};

// A block of a sizing table, used at evaporating temperatures at or above `fromTe`: its first
// diameter applies up to `firstUpTo` kW, each step above its threshold, a later row overriding
// an earlier one.
struct SizeBlock {
    double fromTe;
    double firstUpTo;
    double firstDia;
    std::span<const SizeStep> steps;
};

constexpr std::array<SizeStep, 7> kSuction40{{
    {1.23, 28.58},
    {3.79, 34.92},
    {6.61, 41.28},
    {10.19, 53.98},
    {21.83, 66.6},
    {37.97, 79.38},
    {60.82, 101},
}};
constexpr std::array<SizeStep, 8> kSuction2889{{
    {1.12, 22.23},
    {3.05, 28.58},
    {6.11, 34.92},
    {10.58, 41.28},
    {16.8, 53.98},
    {35.05, 66.6},
    {61.53, 79.38},
    {95.28, 101},
}};
constexpr std::array<SizeStep, 8> kSuction178{{
    {1.72, 22.23},
    {4.6, 28.58},
    {9.31, 34.92},
    {16.2, 41.28},
    {25.42, 53.98},
    {53.44, 66.6},
    {93.17, 79.38},
    {152.2, 101},
}};
constexpr std::array<SizeStep, 9> kSuction667{{
    {1.4, 15.88},
    {2.63, 22.23},
    {7.03, 28.58},
    {14.16, 34.92},
    {24.71, 41.28},
    {36.07, 53.98},
    {81.57, 66.6},
    {141.69, 79.38},
    {226.78, 101},
}};
constexpr std::array<SizeStep, 9> kSuction44{{
    {2.07, 15.88},
    {3.86, 22.23},
    {6.64, 28.58},
    {20.46, 34.92},
    {35.08, 41.28},
    {56.08, 53.98},
    {116.73, 66.6},
    {204.27, 79.38},
    {292.17, 101},
}};
constexpr std::array<SizeBlock, 5> kSuctionBlocks{{
    {-40, 1.23, 22.23, kSuction40},
    {-28.89, 1.12, 15.88, kSuction2889},
    {-17.8, 1.72, 15.88, kSuction178},
    {-6.67, 1.4, 12.7, kSuction667},
    {4.4, 2.07, 12.7, kSuction44},
}};

// The -40 block of the hot-gas table is written as duty bands; consecutive bands are the same
// as thresholds taken in order.
constexpr std::array<SizeStep, 9> kHotGas40{{
    {3.51, 15.88},
    {7.38, 22.23},
    {17.22, 28.58},
    {34.45, 34.92},
    {59.77, 41.28},
    {92.82, 53.98},
    {193.4, 66.6},
    {337.5, 79.38},
    {545, 101},
}};
constexpr std::array<SizeStep, 9> kHotGas1778{{
    {3.86, 15.88},
    {8.08, 22.23},
    {18.98, 28.58},
    {37.62, 34.92},
    {65.39, 41.28},
    {102, 53.98},
    {212, 66.6},
    {369.2, 79.38},
    {597.7, 99.43},
}};
constexpr std::array<SizeStep, 9> kHotGas44{{
    {4.21, 15.88},
    {8.79, 22.23},
    {18.28, 28.58},
    {41.48, 34.92},
    {72.07, 41.28},
    {112.16, 53.98},
    {233.11, 66.6},
    {406.44, 79.38},
    {658.54, 101},
}};
constexpr std::array<SizeBlock, 3> kHotGasBlocks{{
    {-40, 3.51, 12.7, kHotGas40},
    {-17.78, 3.86, 12.7, kHotGas1778},
    {4.4, 4.21, 12.7, kHotGas44},
}};

constexpr std::array<SizeStep, 8> kLiquid{{
    {7.87, 15.88},
    {12.55, 22.23},
    {26.05, 28.58},
    {44.65, 34.92},
    {67.5, 41.28},
    {95.63, 53.98},
    {166.3, 66.6},
    {257.37, 79.38},
}};

// Below the coldest block no row applies.
constexpr double kUnsizedDia = 80;

double applyBlock(const SizeBlock& block, double duty, double dia) {
    if (duty <= block.firstUpTo)
        dia = block.firstDia;
    for (const SizeStep& step : block.steps)
        if (duty > step.dutyAbove)
            dia = step.dia;
    return dia;
}

double sizeFromBlocks(std::span<const SizeBlock> blocks, double duty, double teSat) {
    double dia = 0;
    for (const SizeBlock& block : blocks)
        if (teSat >= block.fromTe)
            dia = applyBlock(block, duty, dia);
    return dia == 0 ? kUnsizedDia : dia;
}

}  // namespace

double defaultSuctionLineDia(double duty, double teSat) {
    return sizeFromBlocks(kSuctionBlocks, duty, teSat);
}

double defaultHotGasLineDia(double duty, double teSat) {
    return sizeFromBlocks(kHotGasBlocks, duty, teSat);
}

double defaultLiquidLineDia(double duty) {
    return applyBlock({0, 7.87, 12.7, kLiquid}, duty, 0);
}

}  // namespace tarrow::screens

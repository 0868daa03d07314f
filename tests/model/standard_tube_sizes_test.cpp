/*
 * raiseToStandardTubeSize rounds an entered diameter up to the next standard size, keeps sizes
 * that are already standard and caps larger entries at 79.38; tubeWallThickness gives each size's
 * wall.
 */
#include "model/design/standard_tube_sizes.h"

#include <gtest/gtest.h>

namespace tarrow {
namespace {

TEST(StandardTubeSizes, DiametersAreRaisedToTheNextStandardSize) {
    const struct {
        double entered;
        double standard;
        double wall;
    } cases[] = {{5, 12.7, 0.813},      {12.7, 12.7, 0.813}, {12.71, 15.88, 0.914},
                 {20, 22.23, 1.016},    {30, 34.92, 1.219},  {53.98, 53.98, 1.626},
                 {79.38, 79.38, 1.626}, {90, 79.38, 1.626}};
    for (const auto& c : cases) {
        const double D = raiseToStandardTubeSize(c.entered);
        EXPECT_EQ(D, c.standard) << c.entered;
        EXPECT_EQ(tubeWallThickness(D), c.wall) << c.entered;
    }
}

}  // namespace
}  // namespace tarrow

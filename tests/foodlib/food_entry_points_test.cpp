#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/foodlib/food_test_support.h"

extern "C" double quillonDefaultSlabFromC(void);

namespace tarrow::test {
namespace {

using FoodEntryPoints = FoodLibTest;

// The program finds the library by file name and its entry points by name.
TEST_F(FoodEntryPoints, AllTenAreFoundByNameInTheLoadedLibrary) {
    void* library = dlopen(QUILLON_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    for (int i = 1; i <= QUILLON_ENTRY_POINT_COUNT; ++i) {
        const std::string name = "quillon" + std::to_string(i);
        auto* entry = reinterpret_cast<QuillonEntryPoint*>(dlsym(library, name.c_str()));
        ASSERT_NE(entry, nullptr) << name;
        QuillonArguments a = defaultSlab();
        EXPECT_EQ(callOnce(entry, a), QUILLON_OK) << name;
        EXPECT_EQ(endSimulation(entry, a), QUILLON_OK) << name;
    }
    dlclose(library);
}

// Ten products, each loaded at its own temperature, each followed by its own entry point: every
// later call continues that entry point's product.
TEST_F(FoodEntryPoints, EachKeepsItsOwnProduct) {
    QuillonArguments args[QUILLON_ENTRY_POINT_COUNT];
    for (int i = 0; i < QUILLON_ENTRY_POINT_COUNT; ++i) {
        args[i] = i % 2 == 0 ? defaultSlab() : defaultCylinder();
        args[i].initialTemp = 8.0 * i - 10;
        args[i].airTemp = args[i].initialTemp - 5;
        ASSERT_EQ(callOnce(kEntryPoints[i], args[i]), QUILLON_OK) << "quillon" << i + 1;
    }
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < QUILLON_ENTRY_POINT_COUNT; ++i) {
            ASSERT_EQ(callOnce(kEntryPoints[i], args[i]), QUILLON_OK) << "quillon" << i + 1;
        }
    }
    for (int i = 0; i < QUILLON_ENTRY_POINT_COUNT; ++i) {
        EXPECT_LT(args[i].TeqProd, args[i].initialTemp) << "quillon" << i + 1;
        EXPECT_GT(args[i].TeqProd, args[i].initialTemp - 0.1) << "quillon" << i + 1;
        EXPECT_GT(args[i].heatRemoved, 0) << "quillon" << i + 1;
    }
}

// Ending or failing one simulation leaves the others running.
TEST_F(FoodEntryPoints, EndingOneLeavesTheOthersRunning) {
    QuillonArguments first = defaultSlab();
    QuillonArguments second = defaultCylinder();
    QuillonArguments third = defaultSlab();
    ASSERT_EQ(callOnce(quillon1, first), QUILLON_OK);
    ASSERT_EQ(callOnce(quillon2, second), QUILLON_OK);
    ASSERT_EQ(callOnce(quillon3, third), QUILLON_OK);

    ASSERT_EQ(endSimulation(quillon1, first), QUILLON_OK);
    third.geometry = 2;
    ASSERT_EQ(callOnce(quillon3, third), QUILLON_FAILED_GEOMETRY);

    const double before = second.TeqProd;
    EXPECT_EQ(callOnce(quillon2, second), QUILLON_OK);
    EXPECT_LT(second.TeqProd, before);
    EXPECT_EQ(callOnce(quillon1, first), QUILLON_FAILED_NO_SIMULATION);
    EXPECT_EQ(callOnce(quillon3, third), QUILLON_FAILED_NO_SIMULATION);
}

// The header serves a C program as well: a C caller fills the block and calls the library.
TEST_F(FoodEntryPoints, HeaderWorksFromC) {
    const double TeqProd = quillonDefaultSlabFromC();
    EXPECT_LT(TeqProd, 61.8);
    EXPECT_GT(TeqProd, 61.7);
}

}  // namespace
}  // namespace tarrow::test

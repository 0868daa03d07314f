#pragma once

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "foodlib/quillon.h"
#include "tests/foodlib/default_slab.h"
#include "tests/scratch_folder.h"

namespace tarrow::test {

inline const std::array<QuillonEntryPoint*, QUILLON_ENTRY_POINT_COUNT> kEntryPoints = {
    quillon1, quillon2, quillon3, quillon4, quillon5,
    quillon6, quillon7, quillon8, quillon9, quillon10};

// Each test runs in a scratch working directory, since the library writes its files there, and
// ends every simulation it left running so that the next test starts from none.
class FoodLibTest : public ::testing::Test {
protected:
    void TearDown() override;

    ScratchFolder scratch_{"foodlib_test"};
};

// The same product as a cylinder 0.15 m across.
QuillonArguments defaultCylinder();

// One call; afterwards the first-call flag is cleared as the program does.
QuillonFailure callOnce(QuillonEntryPoint* entry, QuillonArguments& a);
// A first call and calls - 1 more; stops at the first failure and returns it.
QuillonFailure runCalls(QuillonEntryPoint* entry, QuillonArguments& a, int calls);
// A last call.
QuillonFailure endSimulation(QuillonEntryPoint* entry, QuillonArguments& a);

std::string readText(const std::filesystem::path& file);
std::vector<std::string> readLines(const std::filesystem::path& file);
std::vector<std::string> splitTabs(const std::string& line);

}  // namespace tarrow::test

/*
 * Tests Value, which is empty, a number or a typed text, together with the number_text helpers
 * leadingNumber, formatNumber and floorTo that parse and show its numbers.
 */
#include "model/state/value.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/state/number_text.h"

namespace tarrow {
namespace {

// An empty Value counts as 0 in arithmetic, and += turns it into a number; clear makes it empty
// again.
TEST(Value, EmptyCountsAsZeroUntilGivenAValue) {
    Value v;
    EXPECT_TRUE(v.isEmpty());
    EXPECT_EQ(v + 2.5, 2.5);
    v += 1.5;
    EXPECT_TRUE(v.isNumber());
    EXPECT_EQ(v.number(), 1.5);
    v.clear();
    EXPECT_TRUE(v.isEmpty());
}

// Assigning a number drops the typed text. Typing "" gives an empty value, and text with no
// leading number reads as 0. sameAs tells a typed "5" from the number 5.
TEST(Value, TypedTextIsKeptAndReadsAsItsLeadingNumber) {
    Value v = Value::typed("12.50 kg");
    EXPECT_TRUE(v.isTyped());
    EXPECT_EQ(v.typedText(), "12.50 kg");
    EXPECT_EQ(v.number(), 12.5);
    v = 3.0;  // the program replaces what the user typed
    EXPECT_TRUE(v.isNumber());
    EXPECT_EQ(v.typedText(), "");

    EXPECT_TRUE(Value::typed("").isEmpty());
    EXPECT_TRUE(Value::typed("abc").isTyped());
    EXPECT_EQ(Value::typed("abc").number(), 0);
    EXPECT_FALSE(Value::typed("5").sameAs(Value(5.0)));
}

// The parser skips leading spaces and tabs, reads a sign, digits and a point, and takes an
// exponent only when digits follow it. It stops at a comma or hex prefix. The words nan and inf
// and out-of-range exponents give 0, while "-0" keeps its sign bit.
TEST(LeadingNumber, ReadsTheNumberAtTheStartOfAText) {
    const struct {
        const char* text;
        double number;
    } cases[] = {
        {"", 0},       {"abc", 0},
        {"42", 42},    {"  -3.5x", -3.5},
        {"+7", 7},     {".5", 0.5},
        {"5.", 5},     {"-.25", -0.25},
        {"1e3", 1000}, {"2E-2 m", 0.02},
        {"2e", 2},     {"2e+", 2},
        {"-0", 0},     {"nan", 0},
        {"inf", 0},    {"-infinity", 0},
        {"1e999", 0},  {"1e-999", 0},
        {"- 5", 0},    {".", 0},
        {"12,5", 12},  {"0x1A", 0},
        {"\t8", 8},    {"123456789012345678901234567890", 123456789012345678901234567890.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(leadingNumber(c.text), c.number) << '"' << c.text << '"';
    EXPECT_TRUE(std::signbit(leadingNumber("-0")));
}

}  // namespace
}  // namespace tarrow

namespace tarrow {
namespace {

// The cases fit rounding to 15 significant digits, so 0.1 + 0.2 shows as 0.3 and 84.00000000000001
// as 84. From 1e15 up, and for very small magnitudes such as 1e-12, the form is mantissa, E and a
// signed exponent. 999999999999999.9 rounds to 1E+15 before the form is chosen.
TEST(FormatNumber, ShowsNumbersAsAFieldDoes) {
    const struct {
        double number;
        const char* text;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {10, "10"},
        {-40, "-40"},
        {0.5, "0.5"},
        {-10.6, "-10.6"},
        {0.1 + 0.2, "0.3"},
        {1250.75, "1250.75"},
        {1e-5, "0.00001"},
        {84.00000000000001, "84"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {999999999999999.9, "1E+15"},  // shows as it rounds, so it reads back the same
        {2.5e16, "2.5E+16"},
        {1e-12, "1E-12"},
        {-3.25e-11, "-3.25E-11"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatNumber(c.number), c.text) << c.number;
}

// floorTo rounds toward minus infinity at k decimals (-10.55 gives -10.6 and -0.01 gives -0.1). A
// value already written with k decimals keeps them, though 1.005 or 0.29 lies just below that
// value in binary.
TEST(FloorTo, RoundsDisplayedValuesDown) {
    EXPECT_EQ(floorTo(-10.55, 1), -10.6);
    EXPECT_EQ(floorTo(7.6119, 3), 7.611);
    EXPECT_EQ(floorTo(84.9, 0), 84);
    EXPECT_EQ(floorTo(-0.01, 1), -0.1);
    // Values typed with exactly that many decimals keep them despite binary rounding.
    EXPECT_EQ(floorTo(1.001, 3), 1.001);
    EXPECT_EQ(floorTo(1.005, 3), 1.005);
    EXPECT_EQ(floorTo(0.29, 2), 0.29);
    EXPECT_EQ(floorTo(4.35, 1), 4.3);
}

// Values too large for 10^k scaling come back unchanged rather than as infinity.
TEST(FloorTo, KeepsMagnitudesTooLargeToScale) {
    // Scaling by 10^k would overflow to infinity; numbers this large hold no decimals anyway.
    EXPECT_EQ(floorTo(1e308, 1), 1e308);
    EXPECT_EQ(floorTo(-1.7e308, 3), -1.7e308);
}

}  // namespace
}  // namespace tarrow

namespace tarrow {
namespace {

// text gives "" when empty, the formatted number for a number, and typed text verbatim, trailing
// zero included.
TEST(Value, TextIsWhatAFieldShows) {
    EXPECT_EQ(Value().text(), "");
    EXPECT_EQ(Value(-10.5).text(), "-10.5");
    EXPECT_EQ(Value::typed("2.210").text(), "2.210");
}

}  // namespace
}  // namespace tarrow

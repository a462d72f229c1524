// Sums, products and conversions of numbers from the server stop at the ends of their type.
#include "core/Arithmetic.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>

namespace drel {
namespace {

// Runs each pair through plus, minus and times. INT_MIN times -1 would be 2147483648, one more
// than an int holds, so it stops at INT_MAX, and 0 minus INT_MIN does the same.
TEST(Arithmetic, WholeNumbersStopAtTheEndsOfTheirRange) {
    const struct {
        int value, amount, sum, difference, product;
    } cases[] = {
        {75, 2, 77, 73, 150},
        {75, INT_MAX, INT_MAX, 75 - INT_MAX, INT_MAX},
        {INT_MAX, 1, INT_MAX, INT_MAX - 1, INT_MAX},
        {INT_MIN, -1, INT_MIN, INT_MIN + 1, INT_MAX},
        {INT_MIN, 1, INT_MIN + 1, INT_MIN, INT_MIN},
        {-3, INT_MAX, INT_MAX - 3, INT_MIN, INT_MIN},
        {3, INT_MIN, INT_MIN + 3, INT_MAX, INT_MIN},
        {0, INT_MIN, INT_MIN, INT_MAX, 0},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(plus(each.value, each.amount), each.sum) << each.value << " + " << each.amount;
        EXPECT_EQ(minus(each.value, each.amount), each.difference) << each.value << " - " << each.amount;
        EXPECT_EQ(times(each.value, each.amount), each.product) << each.value << " * " << each.amount;
    }
    // The unsigned sum would be 5000000000, above 4294967295, and 3 minus 5 stops at 0 instead of
    // wrapping round. The 64-bit product would be 2 to the power of 80.
    EXPECT_EQ(plus(4000000000u, 1000000000u), UINT_MAX);
    EXPECT_EQ(minus(3u, 5u), 0u);
    EXPECT_EQ(times(std::int64_t{1} << 40, std::int64_t{1} << 40), INT64_MAX);
}

// Fractions are cut towards zero, so -2.9 gives -2 and not -3, while as an unsigned it is below
// the range and gives 0. 2147483647.5 is past the end for an int, but an unsigned has room and
// only loses the half.
TEST(Arithmetic, ConversionsGiveTheNearerEndOrZeroForNoNumber) {
    const struct {
        double value;
        int whole;
        unsigned positive;
    } cases[] = {
        {2.9, 2, 2},
        {-2.9, -2, 0},
        {1e300, INT_MAX, UINT_MAX},
        {-1e300, INT_MIN, 0},
        {INFINITY, INT_MAX, UINT_MAX},
        {-INFINITY, INT_MIN, 0},
        {NAN, 0, 0},
        {2147483647.5, INT_MAX, 2147483647},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(truncated<int>(each.value), each.whole) << each.value;
        EXPECT_EQ(truncated<unsigned>(each.value), each.positive) << each.value;
    }
    EXPECT_EQ(scaled(INT_MAX, 2.5), INT_MAX);
    // The product is -10.5, and cutting towards zero makes it -10.
    EXPECT_EQ(scaled(-7, 1.5), -10);

    // 5 shifted by 33 has 32 zero bits at its low end, so a plain cast to int would give 0 instead
    // of the nearer end. In the same way UINT_MAX would turn into -1, and -4 into a huge unsigned.
    EXPECT_EQ(narrowed<int>(std::int64_t{5} << 33), INT_MAX);
    EXPECT_EQ(narrowed<int>(-(std::int64_t{5} << 33)), INT_MIN);
    EXPECT_EQ(narrowed<int>(UINT_MAX), INT_MAX);
    EXPECT_EQ(narrowed<unsigned>(-4), 0u);
    EXPECT_EQ(narrowed<int>(std::int64_t{-12}), -12);
}

// Multiplying in doubles would give 28 for 0.29, 56 for 0.57 and 112 for 1.13.
TEST(Arithmetic, AWholePercentIsTakenOnTheDecimalThatWasSent) {
    // What is left after the whole percent is dropped, so 0.155 gives 15 and 0.009 gives 0.
    // 21474836.47 lands exactly on INT_MAX, and 21474836.46 is one below it, so the limit must not
    // cut in early.
    const struct {
        double fraction;
        int percent;
    } cases[] = {
        {0.29, 29},
        {0.57, 57},
        {0.58, 58},
        {1.13, 113},
        {0.155, 15},
        {0.07, 7},
        {0.009, 0},
        {0, 0},
        {5, 500},
        {-0.29, -29},
        {21474836.47, INT_MAX},
        {21474836.46, 2147483646},
        {1e300, INT_MAX},
        {-1e300, INT_MIN},
        {NAN, 0},
        {INFINITY, INT_MAX},
        {1e-300, 0},
    };
    for (const auto& each : cases) EXPECT_EQ(wholePercent(each.fraction), each.percent) << each.fraction;
}

}  // namespace
}  // namespace drel

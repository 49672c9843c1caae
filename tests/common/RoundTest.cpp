/*
 * Checks that roundHalfEven sends exact halves to the even integer and every other value to the
 * nearest one.
 */
#include "common/RLRound.h"

#include <gtest/gtest.h>

TEST(Round, HalvesGoToTheEvenNeighbour)
{
    const struct { double in; long long out; } cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
        {37.795, 38}, {1122.5196, 1123}, {2.4999, 2}, {-2.5001, -3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rl::roundHalfEven(c.in), c.out) << c.in;
}

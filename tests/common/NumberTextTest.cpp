/*
 * Checks that fixedPointText writes a double in fixed notation exactly as QString::number with 'f'
 * does. It is tested on hand-picked edge cases and on a large seeded random sample. It also checks
 * that decimalPointOf and groupSeparatorOf answer for the locale they are given.
 */
#include "common/RLNumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

using namespace Qt::Literals::StringLiterals;

namespace rl {
namespace {

// This is the reference text that every result is compared against.
std::string qtFixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals).toStdString();
}

TEST(FixedPointText, WritesWhatQtWrites)
{
    struct Case {
        double value;
        int decimals;
        const char* expected;
    };
    const Case cases[] = {
        {0.125, 2, "0.13"},    // an exact half: away from zero
        {-0.125, 2, "-0.13"},
        {2.5, 0, "3"},
        {0.5, 0, "1"},
        {1.5, 0, "2"},
        {0.0625, 3, "0.063"},
        {9.995, 2, "9.99"},    // the double lies just below the half
        {2.675, 2, "2.67"},
        {1.005, 2, "1.00"},
        {0.045, 2, "0.04"},
        {9.5, 0, "10"},        // the carry adds a digit
        {-99.5, 0, "-100"},
        {99.995, 3, "99.995"},
        {999.9375, 3, "999.938"},
        {0, 2, "0.00"},
        {-0.0, 2, "0.00"},
        {-0.001, 2, "-0.00"},
        {1234567.891, 0, "1234568"},
        {1e15 + 0.5 - 0.5, 2, "1000000000000000.00"},  // past the fast range
        {5e-324, 3, "0.000"},  // the smallest subnormal
        {0.1, 15, "0.100000000000000"},
        {0.1, 20, "0.10000000000000000555"},
    };
    for (const Case& c : cases) {
        // Each case is checked against both the written expectation and Qt, so a disagreement
        // shows which of the two moved.
        EXPECT_EQ(fixedPointText(c.value, c.decimals), c.expected) << c.value << " " << c.decimals;
        EXPECT_EQ(fixedPointText(c.value, c.decimals), qtFixed(c.value, c.decimals)) << c.value;
    }
    // Infinities, NaN and a value far past the fixed range are compared with Qt only.
    for (const double special : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                                 std::numeric_limits<double>::quiet_NaN(), 1e300})
        EXPECT_EQ(fixedPointText(special, 2), qtFixed(special, 2)) << special;
}

// Amounts, quantities and the halves between them, as a report meets them:
// each must come out as Qt writes it, ties included.
TEST(FixedPointText, AgreesWithQtOverManyValues)
{
    // A fixed seed gives the same sample on every run.
    std::mt19937_64 random(20261216);
    std::uniform_int_distribution<std::int64_t> units(-100'000'000, 100'000'000);
    std::uniform_int_distribution<int> powers(0, 6);
    int ties = 0;
    for (int i = 0; i < 50'000; ++i) {
        const int scale = powers(random);
        // A whole number of units over 10^scale gives values with up to six decimals, like amounts
        // and quantities.
        const double value = static_cast<double>(units(random)) / std::pow(10.0, scale);
        // Dividing by 2^(scale+1) gives an exact binary fraction. For example, with scale 1, 3 / 4
        // = 0.75, a true half at one decimal.
        const double half = static_cast<double>(units(random)) / std::ldexp(1.0, scale + 1);
        // Up to 10^14, where a double no longer holds every cent.
        const double large = static_cast<double>(units(random)) * 1e6 + static_cast<double>(units(random)) / 1e8;
        for (int decimals = 0; decimals <= 4; ++decimals) {
            ASSERT_EQ(fixedPointText(value, decimals), qtFixed(value, decimals)) << value << " " << decimals;
            ASSERT_EQ(fixedPointText(large, decimals), qtFixed(large, decimals)) << large << " " << decimals;
            ASSERT_EQ(fixedPointText(half, decimals), qtFixed(half, decimals)) << half << " " << decimals;
            // Counts the cases that sit exactly on a half at the decimals tried: 0.75 at one
            // decimal gives 7.5, whose fraction is 0.5.
            ties += decimals == scale && std::fmod(std::abs(half) * std::pow(10.0, decimals), 1.0) == 0.5;
        }
    }
    EXPECT_GT(ties, 1000);  // the halves were really met
}

TEST(LocaleSeparators, FollowTheLocaleAskedAbout)
{
    const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // Each locale is asked about twice, so an answer kept from one locale must not carry over to
    // the other.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(decimalPointOf(brazil), u","_s);
        EXPECT_EQ(groupSeparatorOf(brazil), u"."_s);
        EXPECT_EQ(decimalPointOf(english), u"."_s);
        EXPECT_EQ(groupSeparatorOf(english), u","_s);
    }
    // With the default locale, the answer matches QLocale's own decimal point.
    EXPECT_EQ(decimalPointOf(QLocale()), QLocale().decimalPoint());
}

}  // namespace
}  // namespace rl

/*
 * Checks the fraction generators by taking the numbers out of each drawn text and testing the
 * relations between them. Some checks bind every draw, such as a proper fraction or a bounded
 * numerator. Others gather a set or a flag over many draws and then require that a boundary or a
 * rare form was really reached. Those depend on large draw counts, so lowering a count can make a
 * test fail although the generator is unchanged.
 */
#include "generators/FractionGenerators.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "generators/GeneratorTestHelpers.h"

namespace kolvik {
namespace {

using namespace testing_generators;

TEST(FractionGenerators, ExpandTargetIsAFactorTimesTheDenominator)
{
    struct Case {
        int32_t level, low, high;
    };
    // The bounds are the smallest and largest expansion factor of the level, and both must turn up
    // among the 1500 draws.
    for (const Case& c : {Case{1, 2, 7}, Case{2, 6, 12}, Case{3, 10, 20}, Case{4, 18, 47}}) {
        std::set<int64_t> factors;
        for (const std::string& text : Draws(&GenLaienda, c.level, 1500)) {
            const std::vector<int64_t> n = Integers(text);  // numerator, denominator, target
            ASSERT_EQ(n.size(), 3u) << text;
            EXPECT_LT(n[0], n[1]) << text;
            // The target has to be a whole multiple before the division below means anything: for
            // 2/5 with target 15 the factor is 3.
            ASSERT_EQ(n[2] % n[1], 0) << text;
            factors.insert(n[2] / n[1]);
        }
        EXPECT_EQ(*factors.begin(), c.low) << c.level;
        EXPECT_EQ(*factors.rbegin(), c.high) << c.level;  // level 4 never 48
    }
}

TEST(FractionGenerators, DecimalFractionDenominatorsHaveOnlyTwoAndFive)
{
    std::set<int64_t> level1;
    for (const std::string& text : Draws(&GenHarToKym, 1, 1500)) {
        const std::vector<int64_t> d = Denominators(text);
        ASSERT_EQ(d.size(), 1u) << text;
        level1.insert(d[0]);
    }
    // Equality works both ways: no other denominator may appear, and each of these eight must have
    // been drawn at least once.
    EXPECT_EQ(level1, (std::set<int64_t>{2, 4, 5, 8, 10, 20, 25, 50}));
    for (const std::string& text : Draws(&GenHarToKym, 2, 500)) {
        int64_t d = Denominators(text).at(0);
        int exponents = 0;
        for (int64_t p : {2, 5}) {
            // Divides out every 2 and 5 and counts them together. 80 is 2*2*2*2*5, so it leaves 1
            // with a count of 5; any other prime factor would leave d above 1.
            while (d % p == 0) {
                d /= p;
                ++exponents;
            }
        }
        EXPECT_EQ(d, 1) << text;
        EXPECT_GE(exponents, 4) << text;
        EXPECT_LE(exponents, 7) << text;
    }
}

TEST(FractionGenerators, CommonDenominatorTasksUseTheShortNumeratorRule)
{
    for (int32_t level = 1; level <= 5; ++level) {
        const std::size_t count = level <= 2 ? 2 : level <= 4 ? 3 : 4;
        for (const std::string& text : Draws(&GenYhenimelisteks, level)) {
            const std::vector<int64_t> n = Integers(text);
            ASSERT_EQ(n.size(), 2 * count) << text;
            std::set<int64_t> denominators;
            for (std::size_t i = 0; i < n.size(); i += 2) {
                EXPECT_GE(n[i], 1) << text;
                // The numerator stays at least 2 below the denominator, so at most 5 over 7. The
                // lower limit of 1 matters for denominator 2, where the bound would otherwise be 0
                // and no numerator would fit.
                EXPECT_LE(n[i], std::max<int64_t>(1, n[i + 1] - 2)) << text;
                denominators.insert(n[i + 1]);
            }
            // Different denominators (at level 5 a multiplied one may meet another).
            if (level <= 4) {
                // A repeated denominator collapses in the set and makes it smaller than the number
                // of fractions.
                EXPECT_EQ(denominators.size(), count) << text;
            }
        }
    }
}

// Compare at levels 4 and 5: the second fraction lies within 1.5 / D2 of the
// first. Some pairs of denominators admit no such numerator; they are drawn
// again instead of looping for ever.
TEST(FractionGenerators, CompareCloseFractionsAlwaysEnd)
{
    for (int32_t level : {4, 5}) {
        int wideApart = 0;  // D1 >= 2 D2: the pairs that can admit no second numerator
        for (const std::string& text : Draws(&GenVordle, level, 1000)) {
            const std::vector<int64_t> n = Integers(text);
            ASSERT_EQ(n.size(), 4u) << text;
            const int64_t n1 = n[0], d1 = n[1], n2 = n[2], d2 = n[3];
            EXPECT_NE(d1, d2) << text;
            EXPECT_NE(n1, n2) << text;
            // The distance |n2/d2 - n1/d1| < 1.5/d2, multiplied by 2*d1*d2 to stay in whole
            // numbers. For 3/7 and 4/9 the left side is 2*|28-27| = 2 and the right side is 21.
            EXPECT_LT(2 * std::llabs(n2 * d1 - n1 * d2), 3 * d1) << text;
            if (level == 5) {
                EXPECT_TRUE(d1 > 40 || d2 > 40) << text;
            }
            wideApart += d1 >= 2 * d2;
        }
        // Shows that such pairs are still among the results, so the generator does not get its
        // ending by avoiding them altogether.
        EXPECT_GT(wideApart, 0) << level;
    }
}

TEST(FractionGenerators, MixedNumberForms)
{
    // Type 25 level 2: a whole number minus a proper fraction.
    const std::regex wholeMinusFraction("[1-6]-\\{([0-9]+)/([0-9]+)\\}");
    for (const std::string& text : Draws(&GenYhenimelisedSega, 6)) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(text, m, wholeMinusFraction)) << text;
        EXPECT_LT(std::stoll(m[1]), std::stoll(m[2])) << text;
    }
    // Type 25 level 1: a term whose numerator is 0 is its whole part alone,
    // and no term is empty.
    bool wholeAlone = false;
    for (const std::string& text : Draws(&GenYhenimelisedSega, 1, 1000)) {
        EXPECT_EQ(text.find("{0/"), std::string::npos) << text;
        EXPECT_EQ(text.find("++"), std::string::npos) << text;
        EXPECT_NE(text.front(), '+') << text;
        EXPECT_NE(text.back(), '+') << text;
        // A whole part alone is bounded by "+" or an end of the text: the 3 in 3+1{2/5} matches,
        // but the 1 does not, as "{" follows it.
        wholeAlone = wholeAlone || std::regex_search(text, std::regex("(^|\\+)[0-9]+(\\+|$)"));
    }
    EXPECT_TRUE(wholeAlone);
    // Type 17 level 1 can write a numerator 0 in either place.
    bool zeroFirst = false;
    bool zeroSecond = false;
    for (const std::string& text : Draws(&GenYhenimelisedMurrud, 1, 1500)) {
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the text begins with a zero numerator.
        zeroFirst = zeroFirst || text.rfind("{0/", 0) == 0;
        zeroSecond = zeroSecond || text.find("+{0/") != std::string::npos;
    }
    EXPECT_TRUE(zeroFirst);
    EXPECT_TRUE(zeroSecond);
}

TEST(FractionGenerators, DifferenceLevelsKeepTheirSign)
{
    // Type 26 levels 5 and 6 (differences 1 and 2): the difference is not
    // negative; levels 7 and 8: it is negative.
    for (int32_t level : {5, 6, 7, 8}) {
        for (const std::string& text : Draws(&GenErinimelised, level)) {
            const TSmartArv value = ValueAt(text, {});
            // Checks both directions at once. A difference of zero is not negative, so it passes
            // at levels 5 and 6 and fails at 7 and 8.
            EXPECT_EQ(value.IsNegative(), level >= 7) << text;
        }
    }
    // Levels 1-4 use the short numerator rule, 5-11 the full one.
    bool fullRuleReached = false;
    // A numerator one below its denominator, such as 4 over 5, is beyond the short rule, so one
    // such draw proves that the wider range is in use.
    for (const std::string& text : Draws(&GenErinimelised, 5, 800)) {
        const std::vector<int64_t> n = Integers(text);
        for (std::size_t i = 0; i < n.size(); i += 2)
            fullRuleReached = fullRuleReached || n[i] == n[i + 1] - 1;
    }
    EXPECT_TRUE(fullRuleReached);
    for (const std::string& text : Draws(&GenErinimelised, 2, 800)) {
        const std::vector<int64_t> n = Integers(text);
        for (std::size_t i = 0; i < n.size(); i += 2)
            EXPECT_LE(n[i], n[i + 1] - 2) << text;
    }
}

TEST(FractionGenerators, ParametersAndDecimalForms)
{
    for (int32_t level : {1, 2}) {
        for (const std::string& text : Draws(&GenKymnendlahend, level, 100))
            EXPECT_EQ(text.substr(text.find(';')), ";?" + std::to_string(level) + "?") << text;
    }
    // After the comma come one to four zeros and then one or two digits, the first not zero: 0,05
    // and 0,000012 both match.
    const std::regex smallDecimal("0,0{1,4}[1-9][0-9]?");
    for (const std::string& text : Draws(&GenLeiaPoordarv, 4))
        EXPECT_TRUE(std::regex_match(text, smallDecimal)) << text;
    // The product may stand in the numerator, in the denominator or in both; a fraction with no
    // product matches none of the three.
    const std::regex product("\\{[0-9]+\\*[0-9]+/[0-9]+\\}|\\{[0-9]+/[0-9]+\\*[0-9]+\\}|\\{[0-9]+\\*[0-9]+/[0-9]+\\*[0-9]+\\}");
    for (const std::string& text : Draws(&GenTaanda, 4))
        EXPECT_TRUE(std::regex_match(text, product)) << text;
}

}  // namespace
}  // namespace kolvik

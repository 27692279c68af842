/*
 * Checks randomly drawn monomial tasks by their text alone: regular expressions and character
 * counts pull exponents, letters and signs out of it, and the test compares them with what the
 * task's level allows. The texts come from Draws, given a generator and a level, with a larger
 * number of draws where a frequency or a full set of outcomes is judged. Where an ASSERT stands
 * ahead of an index or a lookup, it ends the test before a text of another shape is misread.
 */
#include "generators/MonomialGenerators.h"

#include <gtest/gtest.h>

#include <regex>

#include "generators/GeneratorTestHelpers.h"

namespace kolvik {
namespace {

using namespace testing_generators;

// The exponents written in "^{" "}" in text order.
std::vector<int64_t> Exponents(const std::string& text)
{
    // A letter without a written exponent adds nothing, so "x^{5}:x" gives {5} and "x^{5}:x^{1}"
    // gives {5, 1}; the first test tells the two apart by the size.
    std::vector<int64_t> exponents;
    const std::regex power("\\^\\{(-?[0-9]+)\\}");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), power); it != std::sregex_iterator(); ++it)
        exponents.push_back(std::stoll((*it)[1].str()));
    return exponents;
}

TEST(MonomialGenerators, QuotientOfPowersLevelOneStaysPositive)
{
    int unitWritten = 0;
    int unitShort = 0;
    for (const std::string& text : Draws(&GenAsteJag, 1, 2000)) {
        const std::vector<int64_t> e = Exponents(text);
        ASSERT_GE(e.size(), 1u) << text;
        if (e.size() == 1) {
            ++unitShort;  // the divisor's exponent 1 left out
            continue;
        }
        // e[0] is the dividend's exponent and e[1] the divisor's, so the quotient's exponent e[0]
        // - e[1] is at least 1: 5 and 4 pass, 4 and 4 do not.
        EXPECT_LT(e[1], e[0]) << text;
        EXPECT_GE(e[1], 1) << text;
        unitWritten += e[1] == 1;
    }
    EXPECT_GT(unitShort, 0);
    // If the two ways share N draws evenly, their difference spreads by about the square root of
    // N, at most 45 for 2000 draws. Without the check above, 0 against 0 would pass here.
    EXPECT_NEAR(unitWritten, unitShort, 60);  // written half of the time
    // Level 4: exactly one "*"; the other signs are ":".
    for (const std::string& text : Draws(&GenAsteJag, 4))
        EXPECT_EQ(std::count(text.begin(), text.end(), '*'), 1) << text;
}

TEST(MonomialGenerators, PowersOfProductsStayBounded)
{
    // Type 54: no letter twice; a coefficient 8 takes the exponent 2 or 3.
    for (int32_t level : {1, 2}) {
        for (const std::string& text : Draws(&GenJagAste, level)) {
            const std::string letters = std::regex_replace(text, std::regex("[^a-z]"), "");
            EXPECT_EQ(Letters(text).size(), letters.size()) << text;
            EXPECT_EQ(letters.size(), level == 1 ? 4u : 5u) << text;
            const int64_t e = Exponents(text).back();
            // Only an 8 ahead of the first closing bracket is a coefficient; an 8 behind it may be
            // the exponent itself, as in "^{8}".
            if (text.find('8') != std::string::npos && text.find('8') < text.find(')')) {
                EXPECT_LE(e, 3) << text;
            }
        }
    }
    // Type 55 level 1: 9 takes only 2 or 3; 10 any of 2-8.
    std::set<int64_t> tenExponents;
    for (const std::string& text : Draws(&GenAsteAste, 1, 1500)) {
        const std::vector<int64_t> e = Exponents(text);
        ASSERT_EQ(e.size(), 2u) << text;
        if (text.rfind("(9", 0) == 0) {
            EXPECT_LE(e[1], 3) << text;
        }
        if (text.rfind("(10", 0) == 0)
            tenExponents.insert(e[1]);
    }
    // Equal sets check both ways: an exponent outside 2-8 fails, and so does one that 1500 draws
    // did not give.
    EXPECT_EQ(tenExponents, (std::set<int64_t>{2, 3, 4, 5, 6, 7, 8}));
    // Type 24 levels 2 and 3: at least one outer exponent.
    for (int32_t level : {2, 3}) {
        for (const std::string& text : Draws(&GenYkslAstend, level))
            EXPECT_NE(text.find(")^{"), std::string::npos) << text;
    }
}

TEST(MonomialGenerators, ProductOfPowersLevelThreeLetters)
{
    for (const std::string& text : Draws(&GenAsteKorrut, 3)) {
        std::map<char, int> count;
        for (char c : text) {
            if (c >= 'a' && c <= 'z')
                ++count[c];
        }
        ASSERT_EQ(count.size(), 2u) << text;
        std::vector<int> counts;
        for (const auto& [letter, n] : count)
            counts.push_back(n);
        // The map runs in letter order, so the sort is what puts the rarer letter first: x 4 times
        // and y 2 times gives {2, 4}.
        std::sort(counts.begin(), counts.end());
        EXPECT_EQ(counts[0], 2) << text;
        EXPECT_GE(counts[1], 3) << text;
        EXPECT_LE(counts[1], 4) << text;
    }
    // Level 2 of type 53 gives the exponent 0 now and then, level 1 never.
    int zero = 0;
    for (const std::string& text : Draws(&GenKorrutAste, 2, 1000))
        zero += Exponents(text).back() == 0;
    // 200 of 1000 is one draw in five; chance spreads that count by about 13, so 60 is a wide
    // margin.
    EXPECT_NEAR(zero, 200, 60);
    for (const std::string& text : Draws(&GenKorrutAste, 1))
        EXPECT_GE(Exponents(text).back(), 1) << text;
}

// The product of monomials writes a letter's power 1 now and then (one time
// in four), so that the learner also meets x^1 to simplify; the other times
// the letter stands alone.
TEST(MonomialGenerators, ProductOfMonomialsWritesThePowerOneNowAndThen)
{
    // Group 2 is the whole exponent part and group 3 its number: in "x^{1}y^{3}z" x counts as
    // written, z as alone, and y as neither.
    const std::regex factor("([a-z])(\\^\\{(-?[0-9]+)\\})?");
    for (int32_t level = 1; level <= 3; ++level) {
        int alone = 0;
        int written = 0;
        for (const std::string& text : Draws(&GenYkslYkslKorrut, level, 2000)) {
            for (auto it = std::sregex_iterator(text.begin(), text.end(), factor); it != std::sregex_iterator(); ++it) {
                if (!(*it)[2].matched)
                    ++alone;
                else if ((*it)[3].str() == "1")
                    ++written;
            }
        }
        const double share = static_cast<double>(written) / (written + alone);
        EXPECT_GT(share, 0.2) << level;
        EXPECT_LT(share, 0.3) << level;
    }
}

TEST(MonomialGenerators, QuotientOfMonomialsLevelOneNeverNeedsANegativeExponent)
{
    for (const std::string& text : Draws(&GenYkslYkslJag, 1)) {
        const std::size_t split = text.find(":(");
        ASSERT_NE(split, std::string::npos) << text;
        const std::string dividend = text.substr(0, split);
        const std::string divisor = text.substr(split + 2);
        const std::regex power("([a-z])(\\^\\{([0-9]+)\\})?");
        // Repeated letters add up and a bare letter counts 1, so "a^{2}ba^{3}" gives a 5 and b 1.
        const auto exponents = [&power](const std::string& part) {
            std::map<char, int64_t> e;
            for (auto it = std::sregex_iterator(part.begin(), part.end(), power); it != std::sregex_iterator(); ++it)
                e[(*it)[1].str()[0]] += (*it)[3].matched ? std::stoll((*it)[3].str()) : 1;
            return e;
        };
        const std::map<char, int64_t> top = exponents(dividend);
        for (const auto& [letter, e] : exponents(divisor)) {
            // Has to end the test on a failure, since top.at throws for a letter the dividend
            // lacks.
            ASSERT_TRUE(top.count(letter)) << text;
            EXPECT_LE(e, top.at(letter)) << text;
        }
    }
}

TEST(MonomialGenerators, ValueParametersNameTheLettersInOrder)
{
    for (int32_t level = 1; level <= 4; ++level) {
        for (const std::string& text : Draws(&GenAsteVaartus, level)) {
            const std::size_t split = text.find(';');
            ASSERT_NE(split, std::string::npos) << text;
            const std::set<char> letters = Letters(text.substr(0, split));
            EXPECT_EQ(letters.size(), level <= 2 ? 2u : 3u) << text;
            std::string expected;
            const std::regex parameter("([a-z])=\\?(-?[0-9]+)\\?");
            std::string names;
            const std::string parameters = text.substr(split + 1);
            for (auto it = std::sregex_iterator(parameters.begin(), parameters.end(), parameter);
                 it != std::sregex_iterator(); ++it) {
                names += (*it)[1].str();
                const int64_t value = std::stoll((*it)[2].str());
                EXPECT_NE(value, 0) << text;
                EXPECT_LE(std::llabs(value), 3) << text;
            }
            for (char c : letters)
                expected += c;
            // The set runs in alphabetical order, so this one comparison finds a name that is
            // missing, extra, repeated or out of order.
            EXPECT_EQ(names, expected) << text;
            EXPECT_NE(parameters[0], ' ') << text;
        }
    }
}

}  // namespace
}  // namespace kolvik

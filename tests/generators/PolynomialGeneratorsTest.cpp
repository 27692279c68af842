/*
 * Draws polynomial tasks and reads their text back to see that a level keeps its shape: the number
 * of terms, the degrees in a bracket, common factors, signs and value parameters. The checks work
 * on characters and regular expressions, except in the division test, which computes the task's
 * value at chosen points. TermCount serves the tests on sums and needs text without brackets, so
 * the test on adding cuts out the inside of a bracket first.
 */
#include "generators/PolynomialGenerators.h"

#include <gtest/gtest.h>

#include <numeric>
#include <regex>

#include "generators/GeneratorTestHelpers.h"

namespace kolvik {
namespace {

using namespace testing_generators;

// Terms of a sum without brackets: the signs that do not start the text.
std::size_t TermCount(const std::string& text)
{
    // Starts at 1 for the first term, and at index 1 to pass over a leading sign: "-2a+3b-c" has
    // two counted signs and gives 3. An empty text gives 1 too.
    std::size_t terms = 1;
    for (std::size_t i = 1; i < text.size(); ++i)
        terms += text[i] == '+' || text[i] == '-';
    return terms;
}

TEST(PolynomialGenerators, RandomLettersAndCoefficients)
{
    SetRandomState(4);
    for (int i = 0; i < 300; ++i) {
        const std::string letters = RandomMuutujad(3);
        EXPECT_EQ(Letters(letters).size(), 3u) << letters;
        EXPECT_EQ(letters.find_first_not_of("abcstvwxyz"), std::string::npos) << letters;
        const std::vector<int64_t> fraction = Integers(RandomKordaja(3));
        ASSERT_EQ(fraction.size(), 2u);
        // The numerator must be below the denominator, so 2 and 3 would pass, while 3 and 2 or 2
        // and 2 would not.
        EXPECT_LT(fraction[0], fraction[1]);
    }
    EXPECT_EQ(RandomMuutujad(0), "");
    EXPECT_EQ(RandomKordaja(4), "");
}

TEST(PolynomialGenerators, CollectTermCounts)
{
    for (int32_t level : {1, 3}) {
        for (const std::string& text : Draws(&GenKoonda, level))
            EXPECT_EQ(TermCount(text), 4u) << text;
    }
    bool splitPower = false;
    for (int32_t level : {2, 4}) {
        for (const std::string& text : Draws(&GenKoonda, level)) {
            const std::size_t terms = TermCount(text);
            EXPECT_GE(terms, 6u) << text;
            EXPECT_LE(terms, 10u) << text;
            // The class between the two letters holds no sign, so both must stand in one term:
            // "ab^{2}a" matches, "ab+a" does not. One such text among the level 4 draws is enough.
            splitPower = splitPower || (level == 4 && std::regex_search(text, std::regex("([a-z])(\\^\\{[0-9]+\\})?[a-z^{}0-9]*\\1")));
        }
    }
    EXPECT_TRUE(splitPower);  // a like term may show a letter twice
}

TEST(PolynomialGenerators, AddingLevelOneBracketsHoldTermsOfDifferentDegrees)
{
    const std::regex bracket("\\(([^()]*)\\)");
    for (const std::string& text : Draws(&GenHulkliigeLL, 1)) {
        int brackets = 0;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), bracket); it != std::sregex_iterator(); ++it) {
            ++brackets;
            const std::string inner = (*it)[1].str();
            const std::size_t terms = TermCount(inner);
            EXPECT_GE(terms, 2u) << text;
            EXPECT_LE(terms, 3u) << text;
            const bool square = inner.find("^{2}") != std::string::npos;
            // Counts letters with repeats: "3x^{2}-2x+5" has two and a square, which passes, while
            // "x+2x" has two without a square, which fails.
            const auto letters = static_cast<std::size_t>(
                std::count_if(inner.begin(), inner.end(), [](char c) { return c >= 'a' && c <= 'z'; }));
            // At most one term of each degree: one square, one linear term.
            EXPECT_LE(letters, square ? 2u : 1u) << text;
            EXPECT_LE(std::count(inner.begin(), inner.end(), '^'), 1) << text;
        }
        EXPECT_EQ(brackets, 2) << text;
    }
}

TEST(PolynomialGenerators, DivisionTermsDivideExactly)
{
    for (int32_t level = 1; level <= 3; ++level) {
        for (const std::string& text : Draws(&GenHulkYkslJag, level)) {
            // Every quotient has an integer value at any integer point where
            // the divisor is not 0: try two points.
            const std::set<char> letters = Letters(text);
            for (int64_t v : {2, 3}) {
                std::map<char, int64_t> values;
                // Letters get consecutive values from 2 up, such as a=2, b=3 and then a=3, b=4. A
                // value 1 would divide everything and could hide a bad quotient; a divided by b
                // gives 2/3 here and fails.
                int64_t next = v;
                for (char c : letters)
                    values[c] = next++;
                EXPECT_TRUE(ValueAt(text, values).IsInteger()) << text;
            }
        }
    }
}

TEST(PolynomialGenerators, FactorOutCoefficients)
{
    for (const std::string& text : Draws(&GenTooSulgudeEtte, 2)) {
        // Exponents are removed first, or their digits would count as coefficients: "6x^{2}+9x"
        // leaves 6 and 9, not 6, 2 and 9.
        const std::vector<int64_t> n = Integers(std::regex_replace(text, std::regex("\\^\\{[0-9]+\\}"), ""));
        // The coefficients written (a missing 1 is not written): no common factor.
        if (n.size() == 2) {
            EXPECT_EQ(std::gcd(n[0], n[1]), 1) << text;
        }
    }
    for (const std::string& text : Draws(&GenTooSulgudeEtte, 1)) {
        const std::vector<int64_t> n = Integers(std::regex_replace(text, std::regex("\\^\\{[0-9]+\\}"), ""));
        ASSERT_EQ(n.size(), 2u) << text;
        // std::gcd ignores signs, so -6 and 9 have the common factor 3 and pass.
        EXPECT_GE(std::gcd(n[0], n[1]), 2) << text;
    }
}

TEST(PolynomialGenerators, ProductFormulas)
{
    for (int32_t level = 9; level <= 16; ++level) {
        for (const std::string& text : Draws(&GenHulkHulkReeglid, level, 200)) {
            EXPECT_EQ(text.find(','), std::string::npos) << text;
            EXPECT_EQ(text.find('/'), std::string::npos) << text;  // integers only
        }
    }
    // Level 16: a square part with "-" goes with the difference, whose both
    // terms are negative.
    for (const std::string& text : Draws(&GenHulkHulkReeglid, 16)) {
        const std::size_t second = text.find(")(");
        const std::string z = text.substr(second + 2);
        if (z.find('-') != std::string::npos) {
            // Counts only ahead of the ")(", so the minus signs of the second bracket do not add
            // to the two expected in the first.
            EXPECT_EQ(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(second), '-'), 2) << text;
        }
    }
}

TEST(PolynomialGenerators, ValueTasksUseEveryLetter)
{
    for (int32_t level = 1; level <= 5; ++level) {
        for (const std::string& text : Draws(&GenHulkliikmeVaartus, level)) {
            const std::size_t split = text.find(';');
            const std::set<char> letters = Letters(text.substr(0, split));
            EXPECT_EQ(letters.size(), level <= 2 ? 1u : 2u) << text;
            std::string expected;
            for (char c : letters)
                expected += std::string(1, c) + "=?";
            // Removing each value with its closing "?" and space turns "a=?3? b=?-2?" into
            // "a=?b=?", which leaves the names in their order.
            const std::string names = std::regex_replace(text.substr(split + 1), std::regex("-?[0-9]+\\? ?"), "");
            EXPECT_EQ(names, expected) << text;
            EXPECT_EQ(text.find("?0?"), std::string::npos) << text;
        }
    }
}

}  // namespace
}  // namespace kolvik

/*
 * Draws task texts from the arithmetic generators level by level and checks them both as writing,
 * by regular expressions and sign counts, and as mathematics, by the value ValueAt computes. Two
 * shared helpers hold the sign and bracket rules for the whole-number and fraction tests. The
 * EXPECT checks print the text and carry on, so one run can show several bad draws. Where a
 * negative result is merely allowed, a flag gathered over the draws shows that it does occur.
 */
#include "generators/ArithmeticGenerators.h"

#include <gtest/gtest.h>

#include <regex>

#include "generators/GeneratorTestHelpers.h"

namespace kolvik {
namespace {

using namespace testing_generators;

// Signs of rule G: at most two "-", one ":", two "*", no "**" neighbours, no
// ":" before "(".
void ExpectRuleG(const std::string& text)
{
    // Keeps just the signs and opening brackets, so a minus counts wherever it stands: -2*(3-5)
    // becomes -*(- and uses up both allowed.
    const std::string signs = std::regex_replace(text, std::regex("[^-+*:(]"), "");
    EXPECT_LE(std::count(signs.begin(), signs.end(), '-'), 2) << text;
    EXPECT_LE(std::count(signs.begin(), signs.end(), ':'), 1) << text;
    EXPECT_LE(std::count(signs.begin(), signs.end(), '*'), 2) << text;
    EXPECT_EQ(text.find(":("), std::string::npos) << text;
    // Two multiplications may not share a plain operand: 2*3*4 matches and fails, while 2*3+4*5
    // does not match.
    EXPECT_FALSE(std::regex_search(text, std::regex("\\*[0-9,a-z]+\\*"))) << text;
}

void ExpectBracketsInside(const std::string& text)
{
    const std::size_t open = text.find('(');
    if (open == std::string::npos)
        return;
    // Fails when one bracket encloses the whole text, as in (2+3). (2+3)*4 passes, since its first
    // closing bracket is not the last character.
    EXPECT_FALSE(open == 0 && text.find(')') == text.size() - 1) << text;
}

TEST(ArithmeticGenerators, IntegerTasksAreWholeAndBounded)
{
    for (int32_t level = 1; level <= 14; ++level) {
        for (const std::string& text : Draws(&GenTaisAvaldis, level, 60)) {
            const TSmartArv value = ValueAt(text, {});
            EXPECT_TRUE(value.IsInteger()) << text;
            EXPECT_LT(std::llabs(value.NumeratorInt64()), 200000) << text;
            if (level <= 7) {
                EXPECT_FALSE(value.IsNegative()) << text;
            }
            // Levels 1, 2, 8 and 9 are exempt from the sign rule but still go through the bracket
            // check.
            if (level != 1 && level != 2 && level != 8 && level != 9)
                ExpectRuleG(text);
            ExpectBracketsInside(text);
        }
    }
    // Type 46 is the text of type 47 at the same level.
    SetRandomState(5);
    const std::string a = GenMaaraTJ(6);
    // Without this second reset the next call would go on from where the first left the random
    // state, and the texts could differ.
    SetRandomState(5);
    EXPECT_EQ(a, GenTaisAvaldis(6));
}

TEST(ArithmeticGenerators, IntegerLevelOneNeverGoesNegative)
{
    // Two operations of "+" and "-": every prefix is an intermediate result.
    for (const std::string& text : Draws(&GenTaisAvaldis, 1)) {
        // Cutting before the second sign leaves the first operation: 5-8+4 ends at 1, but its
        // prefix 5-8 is -3 and fails.
        const std::size_t second = text.find_first_of("+-", text.find_first_of("+-") + 1);
        EXPECT_FALSE(ValueAt(text.substr(0, second), {}).IsNegative()) << text;
        EXPECT_FALSE(ValueAt(text, {}).IsNegative()) << text;
    }
    bool negative = false;
    for (const std::string& text : Draws(&GenTaisAvaldis, 8))
        negative = negative || ValueAt(text, {}).IsNegative();
    EXPECT_TRUE(negative);  // allowed from level 8 on
}

TEST(ArithmeticGenerators, DecimalTasksUseShortDecimals)
{
    for (int32_t level = 1; level <= 14; ++level) {
        for (const std::string& text : Draws(&GenKymAvaldis, level, 60)) {
            EXPECT_EQ(text.find('.'), std::string::npos) << text;
            EXPECT_FALSE(std::regex_search(text, std::regex(",[0-9]{4}"))) << text;
            EXPECT_TRUE(ValueAt(text, {}).IsFiniteDecimal()) << text;
            // Every quotient has at most five decimals.
            const std::regex quotient("([0-9]+(,[0-9]+)?):([0-9]+(,[0-9]+)?)");
            std::smatch m;
            // A quotient is judged alone only where it is a term of its own. After a "*", as in
            // 2*3:4, the dividend is the product and not the 3 that the pattern sees, and brackets
            // could change the order as well.
            if (std::regex_search(text, m, quotient) && text.find('(') == std::string::npos) {
                const std::string before = text.substr(0, static_cast<std::size_t>(m.position(0)));
                if (before.empty() || before.back() == '+' || before.back() == '-') {
                    TSmartArv q = ValueAt(m[0].str(), {});
                    // At most five decimals means that 100000 times the quotient is whole:
                    // 0,5:0,16 is 3,125 and gives 312500.
                    q.Mul(TSmartArv::CreateFromInt64(100000));
                    EXPECT_TRUE(q.IsInteger()) << text;
                }
            }
        }
    }
}

TEST(ArithmeticGenerators, FractionTasks)
{
    for (int32_t level = 1; level <= 16; ++level) {
        for (const std::string& text : Draws(&GenArvuta, level, 80)) {
            EXPECT_TRUE(text.find('*') != std::string::npos || text.find(':') != std::string::npos) << text;
            ExpectRuleG(text);
            ExpectBracketsInside(text);
            if (level <= 4) {
                EXPECT_FALSE(std::regex_search(text, std::regex("[0-9]\\{"))) << text;  // no mixed number
            }
            if (level <= 12) {
                EXPECT_FALSE(ValueAt(text, {}).IsNegative()) << text;
            }
            for (const std::string& operand : {std::string("{1/1}"), std::string("{2/2}")})
                EXPECT_EQ(text.find(operand), std::string::npos) << text;
        }
    }
}

TEST(ArithmeticGenerators, LetterValueTasks)
{
    for (int32_t level = 1; level <= 4; ++level) {
        for (const std::string& text : Draws(&GenMuutujaVaartus, level, 60)) {
            const std::size_t split = text.find(';');
            const std::string expression = text.substr(0, split);
            std::map<char, int64_t> values;
            const std::regex parameter("([a-z])=\\?([0-9]+)\\?");
            const std::string parameters = text.substr(split + 1);
            for (auto it = std::sregex_iterator(parameters.begin(), parameters.end(), parameter);
                 it != std::sregex_iterator(); ++it)
                values[(*it)[1].str()[0]] = std::stoll((*it)[2].str());
            EXPECT_EQ(values.size(), level >= 3 ? 2u : 1u) << text;
            EXPECT_EQ(Letters(expression).size(), values.size()) << text;
            const TSmartArv value = ValueAt(expression, values);
            EXPECT_TRUE(value.IsInteger()) << text;
            EXPECT_FALSE(value.IsNegative()) << text;
            if (level == 2) {
                // The letter stands twice, at least two places apart.
                const char letter = values.begin()->first;
                // Without brackets, each sign moves on to the next operand, so places are operand
                // numbers: a*3+a gives 0 and 2 and passes, a+a*3 gives 0 and 1 and fails.
                const std::string operands = std::regex_replace(expression, std::regex("[()]"), "");
                std::vector<std::size_t> places;
                std::size_t index = 0;
                for (char c : operands) {
                    if (c == '+' || c == '-' || c == '*' || c == ':')
                        ++index;
                    else if (c == letter)
                        places.push_back(index);
                }
                // Has to stop the test on failure, because the next line reads both entries. They
                // were stored in rising order, so the unsigned difference cannot wrap.
                ASSERT_EQ(places.size(), 2u) << text;
                EXPECT_GE(places[1] - places[0], 2u) << text;
            }
        }
    }
}

}  // namespace
}  // namespace kolvik

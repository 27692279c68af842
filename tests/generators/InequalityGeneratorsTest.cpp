/*
 * Draws many inequality texts from fixed seeds and checks properties they must share, with few
 * exact texts expected. A text is split at its relation sign, numbers are put in for its letters
 * and the sides are evaluated through the parser. The random source keeps its state between calls,
 * so a test sets the seed, directly or through Draws, before it draws; two generators started from
 * the same seed can then be compared text against text. Parameters follow the first ";" between
 * "?" marks, and a test cuts them off or reads them as it needs.
 */
#include "generators/InequalityGenerators.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "generators/EquationGenerators.h"
#include "generators/GenerateTask.h"
#include "generators/GeneratorTestHelpers.h"

namespace kolvik {
namespace {

using namespace testing_generators;

// Divides numerator by denominator in floating point, so {1/4} gives 0.25; meant for comparisons
// with a tolerance or a distance, while equality tests use CompareInt64 on the exact value.
double AsDouble(const TSmartArv& value)
{
    return static_cast<double>(value.NumeratorInt64()) / static_cast<double>(value.GetDenominator().NumeratorInt64());
}

TEST(InequalityGenerators, NumbersOfEachKind)
{
    SetRandomState(8);
    // Indexed by kind - 1, so the order must follow the kinds: one digit, decimal with a comma,
    // fraction, mixed number. regex_match takes the whole text, so nothing may stand before or
    // after the number.
    const std::regex forms[] = {
        std::regex("-?[0-9]"),
        std::regex("-?[0-9],[0-9]{1,2}"),
        std::regex("-?\\{[1-9]/([2-9]|10)\\}"),
        std::regex("-?[1-9]\\{[1-9]/([2-9]|10)\\}"),
    };
    for (int32_t kind = 1; kind <= 4; ++kind) {
        for (int i = 0; i < 500; ++i) {
            const TVorratusArv number = RandomVorratusArv(kind);
            EXPECT_TRUE(std::regex_match(number.Text, forms[kind - 1])) << number.Text;
            // The written text and the stored Value must agree; the tolerance covers the rounding
            // of decimals and fractions held as doubles.
            EXPECT_NEAR(AsDouble(ValueAt(number.Text, {})), number.Value, 1e-9) << number.Text;
            // The patterns alone would let "-0" or "-0,0" through, so a zero is checked for its
            // sign separately.
            if (number.Value == 0) {
                EXPECT_NE(number.Text[0], '-') << number.Text;
            }
            // A fraction such as {4/2} fits the pattern but is a whole number (4 % 2 = 0), so the
            // remainder must be nonzero.
            if (kind == 3) {
                EXPECT_NE(number.Numerator % number.Denominator, 0) << number.Text;
            }
        }
    }
}

TEST(InequalityGenerators, HoldsTasksCompareCloseNumbersWithoutZeroOperands)
{
    for (const std::string& text : Draws(&GenVorratusKontrolliKehtimise, 1)) {
        const TRelation r = SplitRelation(text);
        EXPECT_LT(std::fabs(AsDouble(ValueAt(r.Left, {})) - AsDouble(ValueAt(r.Right, {}))), 1.0) << text;
    }
    for (int32_t level = 2; level <= 4; ++level) {
        for (const std::string& text : Draws(&GenVorratusKontrolliKehtimise, level)) {
            const TRelation r = SplitRelation(text);
            // Every operand differs from 0, so no side divides by 0.
            EXPECT_NO_THROW((void)ValueAt(r.Left, {})) << text;
            EXPECT_NO_THROW((void)ValueAt(r.Right, {})) << text;
        }
    }
}

TEST(InequalityGenerators, SwapLevelOneIsSolvedByAnInteger)
{
    // The task shows number REL linear expression; with "=" in place of the
    // sign an integer from -10 to 10 solves it.
    for (const std::string& text : Draws(&GenVorratusVaheta, 1)) {
        const TRelation r = SplitRelation(text);
        EXPECT_TRUE(Letters(r.Left).empty()) << text;
        const std::string equation = r.Left + "=" + r.Right;
        const char letter = *Letters(text).begin();
        // Tries the 21 integers in turn and stops at the first that makes both sides equal: for
        // 7<2x+3, v = 2 gives 7 - 7 = 0.
        bool solved = false;
        for (int64_t v = -10; v <= 10 && !solved; ++v)
            solved = Difference(equation, {{letter, v}}).CompareInt64(0) == 0;
        EXPECT_TRUE(solved) << text;
    }
}

// A swap task never has two sides that are equal after collecting
// (-10+5t<-10+5t, 3s-2s-6s=3s-8s would be their own swap, taken for their
// own answer): the types' task check refuses them, and the generated task
// is drawn again.
TEST(InequalityGenerators, GeneratedSwapSidesDiffer)
{
    for (const int32_t type : {3, 29}) {
        // The level is an index from 0 here, so GenMaxLevel itself is included.
        for (int32_t level = 0; level <= GenMaxLevel[static_cast<std::size_t>(type)]; ++level) {
            SetRandomState(2026u + static_cast<uint32_t>(level * 7919 + type));
            for (int i = 0; i < 150; ++i) {
                const std::string text = GenerateTask(type, level);
                ASSERT_FALSE(text.empty()) << "type " << type << " level index " << level;
                const TRelation r = SplitRelation(Expression(text));
                const std::string equation = r.Left + "=" + r.Right;
                // Equal linear sides agree at 0, at 1 and where each letter
                // has its own value.
                std::map<char, int64_t> at0, at1, apart;
                for (const char letter : Letters(text)) {
                    at0[letter] = 0;
                    at1[letter] = 1;
                    // Each letter gets its own value, 2, 3 and so on in alphabetical order. This
                    // catches sides such as a+2b and 2a+b, which agree at 0 (0 and 0) and at 1 (3
                    // and 3) but give 8 and 7 at a = 2, b = 3.
                    apart[letter] = static_cast<int64_t>(apart.size()) + 2;
                }
                const bool differ = Difference(equation, at0).CompareInt64(0) != 0
                                    || Difference(equation, at1).CompareInt64(0) != 0
                                    || Difference(equation, apart).CompareInt64(0) != 0;
                EXPECT_TRUE(differ) << text;
            }
        }
    }
}

TEST(InequalityGenerators, DivisorAndFactorParameters)
{
    for (int32_t level : {1, 2}) {
        for (const std::string& text : Draws(&GenVorratusJaga, level)) {
            const std::size_t split = text.find(";?");
            // stoll stops at the closing "?", so ";?-3?" is read as -3.
            const int64_t divisor = std::stoll(text.substr(split + 2));
            EXPECT_NE(divisor, 0) << text;
            EXPECT_NE(divisor, 1) << text;
            // At level 2 the division must come out whole: with divisor -3, 6x<-9 passes since 6
            // and 9 are multiples of 3. Integers drops the signs, hence the absolute value of the
            // divisor.
            if (level == 2) {
                const std::string expression = text.substr(0, split);
                for (int64_t coefficient : Integers(expression))
                    EXPECT_EQ(coefficient % std::llabs(divisor), 0) << text;
            }
        }
    }
    for (const std::string& text : Draws(&GenVorratusKorruta, 1))
        EXPECT_EQ(text.substr(text.find(';')), ";?-1?") << text;
    // Type 27 level 1: the number to add is the absolute value of the
    // subtracted number.
    for (const std::string& text : Draws(&GenVorratusLiida, 1)) {
        const std::string p = text.substr(text.find(";?") + 2);
        // Drops the closing "?" and keeps the number as text, so that it is searched for exactly
        // as written: "5?" becomes "5", and "-5" must occur in the task.
        const std::string number = p.substr(0, p.size() - 1);
        EXPECT_NE(text.find("-" + number), std::string::npos) << text;
    }
}

TEST(InequalityGenerators, SolveAndCheckReplaceOnlyTheFirstEquals)
{
    for (int32_t level = 1; level <= 13; ++level) {
        for (const std::string& text : Draws(&GenVorratusLahenda, level, 50)) {
            // An "=" may remain only where the text has "<=" or ">="; with a strict sign there
            // must be none at all.
            EXPECT_EQ(text.find('='), text.find("<=") == std::string::npos && text.find(">=") == std::string::npos
                                          ? std::string::npos
                                          : text.find('='))
                << text;
            EXPECT_EQ(SplitRelation(text).Sign.empty(), false) << text;
        }
    }
    // The same seed gives the equation with its first "=" replaced.
    for (int32_t level = 1; level <= 11; ++level) {
        SetRandomState(static_cast<uint32_t>(level));
        const std::string inequality = GenVorratusKontrolliLahend(level);
        // Setting the same seed again makes the equation generator repeat the draws behind the
        // inequality; without it the two texts would be unrelated.
        SetRandomState(static_cast<uint32_t>(level));
        const std::string equation = GenKontrolliLahend(level);
        const TRelation r = SplitRelation(equation);
        const TRelation s = SplitRelation(inequality);
        EXPECT_EQ(r.Left, s.Left) << inequality;
        // SplitRelation does not cut at ";", so the right sides include the parameter box and the
        // candidate solution is compared too.
        EXPECT_EQ(r.Right, s.Right) << inequality;
        EXPECT_NE(inequality.find(";?"), std::string::npos) << inequality;
    }
}

TEST(InequalityGenerators, CommonDenominatorNumeratorsKeepTwoTerms)
{
    for (int32_t level : {5, 6}) {
        for (const std::string& text : Draws(&GenVorratusKorrutaNimetajaga, level)) {
            const std::regex numerator("\\{([^{}/]*)/");
            for (auto it = std::sregex_iterator(text.begin(), text.end(), numerator); it != std::sregex_iterator(); ++it) {
                const std::string inner = (*it)[1].str();
                if (Letters(inner).empty())
                    continue;  // the right-hand fraction
                // Counting starts after the first character, so a leading minus is not taken for
                // an operation: -2x+3 has one sign between terms and therefore two terms. The
                // numerator holds a letter here, so it is not empty and begin() + 1 is valid.
                const std::size_t signs = static_cast<std::size_t>(std::count(inner.begin() + 1, inner.end(), '+')
                                                                   + std::count(inner.begin() + 1, inner.end(), '-'));
                EXPECT_EQ(signs, 1u) << text;
            }
        }
    }
}

}  // namespace
}  // namespace kolvik

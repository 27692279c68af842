#include "generators/EquationGenerators.h"

#include <gtest/gtest.h>

#include <regex>

#include "generators/GeneratorTestHelpers.h"

namespace kolvik {
namespace {

using namespace testing_generators;

// An equation in one letter as f(v) = left - right at v = 0 and v = 1.
struct TLinear {
    TSmartArv At0;
    TSmartArv Slope;
};
TLinear LinearOf(const std::string& equation)
{
    const std::set<char> letters = Letters(equation);
    const char letter = letters.empty() ? 'x' : *letters.begin();
    TLinear f{Difference(equation, {{letter, 0}}), Difference(equation, {{letter, 1}})};
    f.Slope.Sub(f.At0);
    return f;
}

TEST(EquationGenerators, SolveLevelsTwoAndThreeHaveAnIntegerSolution)
{
    for (int32_t level : {1, 2, 3}) {
        int zeroSolutions = 0;
        for (const std::string& text : Draws(&GenLahendaVorrand, level, 600)) {
            ASSERT_EQ(Letters(text).size(), 1u) << text;
            TLinear f = LinearOf(text);
            if (f.Slope.CompareInt64(0) == 0) {
                // The letter terms cancelled: every number solves it, X0 too.
                EXPECT_EQ(f.At0.CompareInt64(0), 0) << text;
                continue;
            }
            TSmartArv solution = f.At0;
            solution.Divide(f.Slope);
            EXPECT_TRUE(solution.IsInteger()) << text;
            EXPECT_LE(std::llabs(solution.NumeratorInt64()), 10) << text;
            zeroSolutions += solution.CompareInt64(0) == 0;
        }
        EXPECT_GT(zeroSolutions, 600 / 6 - 30) << level;  // at least one case in six
    }
}

TEST(EquationGenerators, IdentityLevelsCancelTheLetter)
{
    for (const std::string& text : Draws(&GenLahendaVorrand, 12)) {
        const TLinear f = LinearOf(text);
        EXPECT_EQ(f.Slope.CompareInt64(0), 0) << text;
        EXPECT_EQ(f.At0.CompareInt64(0), 0) << text;
    }
    for (const std::string& text : Draws(&GenLahendaVorrand, 13)) {
        const TLinear f = LinearOf(text);
        EXPECT_EQ(f.Slope.CompareInt64(0), 0) << text;
        // Constants differ by 1 to 4 (the right side holds the larger).
        EXPECT_LE(f.At0.CompareInt64(-5), 1) << text;
        EXPECT_GE(f.At0.CompareInt64(-4), 0) << text;
        EXPECT_LE(f.At0.CompareInt64(-1), 0) << text;
        EXPECT_NE(text.back(), '=') << text;
    }
}

TEST(EquationGenerators, CheckTheSolutionCandidates)
{
    // Levels 1-5: the candidate is X0 or its changed value; levels 4 and 5
    // are balanced for X0, so a candidate either solves them or is one of the
    // two changes of the solution.
    for (int32_t level : {4, 5}) {
        for (const std::string& text : Draws(&GenKontrolliLahend, level)) {
            const std::size_t split = text.find(";?");
            ASSERT_NE(split, std::string::npos) << text;
            const std::string equation = text.substr(0, split);
            const int64_t candidate = std::stoll(text.substr(split + 2, text.size() - split - 3));
            TLinear f = LinearOf(equation);
            if (f.Slope.CompareInt64(0) == 0)
                continue;  // the letter terms cancelled: any candidate solves it
            TSmartArv solution = f.At0;
            solution.Divide(f.Slope);
            solution.Mul(TSmartArv::CreateFromInt64(-1));
            ASSERT_TRUE(solution.IsInteger()) << text;
            const int64_t x0 = solution.NumeratorInt64();
            const int64_t changed = std::llabs(x0) >= 3 ? (x0 + 1) / 2 : 2 * x0 + 1;
            EXPECT_TRUE(candidate == x0 || candidate == changed) << text;
        }
    }
    for (const std::string& text : Draws(&GenKontrolliLahend, 7))
        EXPECT_TRUE(std::regex_search(text, std::regex(";\\?-?([0-9]+|[0-9]*\\{[0-9]+/[0-9]+\\})\\?$"))) << text;
}

TEST(EquationGenerators, SolveLevelOneKeepsTermsSmall)
{
    // Level 1 is ax + b = c with a X0 = c - b: |c - b| <= 40.
    for (const std::string& text : Draws(&GenLahendaVorrand, 1)) {
        const TLinear f = LinearOf(text);
        EXPECT_NE(f.Slope.CompareInt64(0), 0) << text;
        EXPECT_LE(std::llabs(f.At0.NumeratorInt64()), 40) << text;
    }
}

TEST(EquationGenerators, ParameterEquationHasBothSidesAndNamesTheLetter)
{
    for (int32_t level = 1; level <= 5; ++level) {
        for (const std::string& text : Draws(&GenVorrandParameeter, level)) {
            const std::string expression = Expression(text);
            const TRelation r = SplitRelation(expression);
            EXPECT_FALSE(r.Left.empty()) << text;
            EXPECT_FALSE(r.Right.empty()) << text;
            EXPECT_EQ(Letters(expression).size(), 2u) << text;
            const std::string parameter = text.substr(text.find(';'));
            ASSERT_EQ(parameter.size(), 4u) << text;
            EXPECT_NE(expression.find(parameter[2]), std::string::npos) << text;
        }
    }
}

TEST(EquationGenerators, TermCountsOfCollecting)
{
    // Type 60: four or five terms at level 1, five to seven at 2 and 3, seven
    // to nine at 4.
    struct Case {
        int32_t level;
        std::size_t low, high;
    };
    for (const Case& c : {Case{1, 4, 5}, Case{2, 5, 7}, Case{3, 5, 7}, Case{4, 7, 9}}) {
        for (const std::string& text : Draws(&GenVorrandKoonda, c.level)) {
            std::size_t terms = 1;
            for (std::size_t i = 1; i < text.size(); ++i)
                terms += (text[i] == '+' || text[i] == '-') && text[i - 1] != '{';
            EXPECT_GE(terms, c.low) << text;
            EXPECT_LE(terms, c.high) << text;
        }
    }
    // Type 6 writes all its bracket groups.
    for (int32_t level = 1; level <= 3; ++level) {
        for (const std::string& text : Draws(&GenAvaSuludKoonda, level))
            EXPECT_EQ(std::count(text.begin(), text.end(), '('), level) << text;
    }
}

TEST(EquationGenerators, NumberTexts)
{
    SetRandomState(11);
    const std::regex number("-?([1-9]|10)?(\\{[1-9][0-9]?/([2-9]|1[0-2])\\})?");
    bool sawZero = false;
    for (int i = 0; i < 2000; ++i) {
        const std::string text = RandomVorrandiArv();
        sawZero = sawZero || text == "0";
        EXPECT_TRUE(text == "0" || (std::regex_match(text, number) && text != "-" && !text.empty())) << text;
    }
    EXPECT_TRUE(sawZero);
}

}  // namespace
}  // namespace kolvik

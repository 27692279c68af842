/*
 * Draws hundreds of equation systems from seeded generators and checks the properties each level
 * promises, by arithmetic on the generated text rather than by comparing with fixed strings. A
 * generator returns the text, and LastSystemDraw supplies the letters P and Q and the solution X0,
 * Y0 behind it, so the draw is read after its own generator call and before the next one.
 * Equations cuts a system into its equations, and Difference evaluates an equation at chosen
 * letter values. The later tests apply the same probing to single equations obtained through
 * Draws.
 */
#include "generators/SystemGenerators.h"

#include <gtest/gtest.h>

#include "generators/GeneratorTestHelpers.h"

namespace kolvik {
namespace {

using namespace testing_generators;

// Splits at each '&' and keeps the order. Text without '&' comes back as one element, and a
// trailing '&' gives an empty last element, so the result is never empty.
std::vector<std::string> Equations(const std::string& system)
{
    std::vector<std::string> equations;
    std::size_t start = 0;
    for (std::size_t at = system.find('&'); at != std::string::npos; at = system.find('&', start)) {
        equations.push_back(system.substr(start, at - start));
        start = at + 1;
    }
    equations.push_back(system.substr(start));
    return equations;
}

// Every system is drawn with its solution; levels 1-3 are solved by it.
TEST(SystemGenerators, SystemsAreSolvedByTheirDrawnSolution)
{
    for (TGenerator generator : {&GenSusteemAsendus, &GenSusteemLiitmis}) {
        for (int32_t level = 1; level <= 4; ++level) {
            // Reseeding for each level makes a failure repeatable without running the levels
            // before it.
            SetRandomState(static_cast<uint32_t>(level));
            for (int i = 0; i < 400; ++i) {
                const std::string text = generator(level);
                const TSystemDraw& draw = LastSystemDraw();
                EXPECT_FALSE(draw.X0 == 0 && draw.Y0 == 0) << text;
                EXPECT_NE(draw.P, draw.Q);
                EXPECT_LE(std::abs(draw.X0), 10);
                EXPECT_LE(std::abs(draw.Y0), 10);
                const std::vector<std::string> equations = Equations(text);
                ASSERT_EQ(equations.size(), 2u) << text;
                for (const std::string& equation : equations) {
                    // The solved equation of level 1 never has an empty side
                    // (its multiplier and constant both 0 are drawn again).
                    const TRelation r = SplitRelation(equation);
                    EXPECT_FALSE(r.Left.empty() || r.Right.empty()) << text;
                }
                if (level == 4)
                    continue;  // random right sides
                for (const std::string& equation : equations) {
                    // A zero difference with the drawn values put in for both letters means that
                    // the two sides are equal there.
                    const TSmartArv difference = Difference(equation, {{draw.P, draw.X0}, {draw.Q, draw.Y0}});
                    EXPECT_EQ(difference.CompareInt64(0), 0) << text;
                }
            }
        }
    }
}

// Coefficients of P and Q of an equation "aP+bQ=r".
std::pair<int64_t, int64_t> Coefficients(const std::string& equation, const TSystemDraw& draw)
{
    // The value at (0, 0) is the constant part, which is subtracted from the value at each unit
    // point. With left minus right, 2P+3Q=7 gives -7 at (0, 0), -5 at (1, 0) and -4 at (0, 1),
    // hence 2 and 3. The return keeps numerators alone, so it equals the coefficients only when
    // they are whole.
    const TSmartArv at0 = Difference(equation, {{draw.P, 0}, {draw.Q, 0}});
    TSmartArv a = Difference(equation, {{draw.P, 1}, {draw.Q, 0}});
    TSmartArv b = Difference(equation, {{draw.P, 0}, {draw.Q, 1}});
    a.Sub(at0);
    b.Sub(at0);
    return {a.NumeratorInt64(), b.NumeratorInt64()};
}

TEST(SystemGenerators, AdditionLevelsTieOneLetter)
{
    for (int32_t level : {1, 2}) {
        SetRandomState(40 + static_cast<uint32_t>(level));
        for (int i = 0; i < 400; ++i) {
            const std::vector<std::string> equations = Equations(GenSusteemLiitmis(level));
            const auto [a1, b1] = Coefficients(equations[0], LastSystemDraw());
            const auto [a2, b2] = Coefficients(equations[1], LastSystemDraw());
            for (int64_t c : {a1, b1, a2, b2})
                EXPECT_NE(c, 0) << equations[0] << "&" << equations[1];
            // A nonzero determinant gives the system exactly one solution; 2, 3 and 4, 6 would
            // fail with 12-12=0.
            EXPECT_NE(a1 * b2 - b1 * a2, 0);
            // At level 1 adding the equations must cancel a letter at once, so its coefficients
            // are opposite. At level 2 one must be 2 to 7 times the other, with either sign: 3 and
            // -12 pass at k=4, while 5 and 5 do not.
            const auto tied = [level](int64_t x, int64_t y) {
                if (level == 1)
                    return x == -y;
                for (int64_t k = 2; k <= 7; ++k) {
                    if (x == k * y || x == -k * y || y == k * x || y == -k * x)
                        return true;
                }
                return false;
            };
            EXPECT_TRUE(tied(a1, a2) || tied(b1, b2)) << equations[0] << "&" << equations[1];
        }
    }
}

TEST(SystemGenerators, SubstitutionLevelTwoHasAUnitCoefficient)
{
    SetRandomState(9);
    for (int i = 0; i < 400; ++i) {
        const std::vector<std::string> equations = Equations(GenSusteemAsendus(2));
        const auto [a1, b1] = Coefficients(equations[0], LastSystemDraw());
        const auto [a2, b2] = Coefficients(equations[1], LastSystemDraw());
        bool unit = false;
        // The absolute value lets -1 count too, and one such coefficient among the four is enough.
        for (int64_t c : {a1, b1, a2, b2})
            unit = unit || std::llabs(c) == 1;
        EXPECT_TRUE(unit) << equations[0] << "&" << equations[1];
    }
}

TEST(SystemGenerators, ExpressAndNormalFormShapes)
{
    for (const std::string& text : Draws(&GenAvalda, 1)) {
        EXPECT_NE(text.find("=0;?"), std::string::npos) << text;
        EXPECT_EQ(Letters(Expression(text)).size(), 2u) << text;
    }
    for (const std::string& text : Draws(&GenAvalda, 2)) {
        const TRelation r = SplitRelation(Expression(text));
        EXPECT_TRUE(Letters(r.Right).empty()) << text;
        EXPECT_EQ(Letters(r.Left).size(), 2u) << text;
    }
    for (const std::string& text : Draws(&GenVorrandNormKujule, 3)) {
        // The count alone would accept both fractions on one side, so each side is also searched
        // for a brace.
        const std::vector<int64_t> d = Denominators(text);
        ASSERT_EQ(d.size(), 2u) << text;
        const TRelation r = SplitRelation(text);
        EXPECT_NE(r.Left.find('{'), std::string::npos) << text;
        EXPECT_NE(r.Right.find('{'), std::string::npos) << text;
        for (int64_t x : d) {
            EXPECT_GE(x, 2);
            EXPECT_LE(x, 6);
        }
    }
}

// Type 56: once like terms are collected both letters remain (b-4s+1=-s+b+5
// would lose b and end as s=-1{1/3}).
TEST(SystemGenerators, NormalFormKeepsBothLetters)
{
    for (int32_t level = 1; level <= 3; ++level) {
        for (const std::string& text : Draws(&GenVorrandNormKujule, level)) {
            const std::set<char> letters = Letters(text);
            ASSERT_EQ(letters.size(), 2u) << text;
            // The set is sorted and holds exactly two letters after the assertion, so its first
            // and last elements are the two different ones.
            const char u = *letters.begin();
            const char v = *letters.rbegin();
            // In the example above, base is 1-5=-4 and stays -4 at b=1, so the coefficient of b is
            // 0 and the draw would fail, while s=1 gives -7 and a coefficient of -3.
            const TSmartArv base = Difference(text, {{u, 0}, {v, 0}});
            TSmartArv uCoefficient = Difference(text, {{u, 1}, {v, 0}});
            uCoefficient.Sub(base);
            TSmartArv vCoefficient = Difference(text, {{u, 0}, {v, 1}});
            vCoefficient.Sub(base);
            EXPECT_NE(uCoefficient.CompareInt64(0), 0) << text;
            EXPECT_NE(vCoefficient.CompareInt64(0), 0) << text;
        }
    }
}

}  // namespace
}  // namespace kolvik

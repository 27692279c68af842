/*
 * Checks the shape tests that rules use to recognise numbers, powers and monomials, the helpers
 * that look into marked parts, and the arithmetic check made before a rule searches for places.
 * Texts are parsed into trees, and the tests get raw pointers into them, so each tree has to
 * outlive its checks. The last group runs FindRuleSelections on real rules from the factory, where
 * an undefined operation must end in EArithmException.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/Arithmetic.h"
#include "model/Avaldis.h"
#include "model/AvaldisParser.h"
#include "rules/ProblemContext.h"
#include "model/TypeChecker.h"
#include "rules/Rule.h"
#include "rules/RuleFactory.h"

namespace kolvik {
namespace {

struct ShapeCase {
    std::string text;
    bool expected;
};

// Runs a test on the tree of each text.
template <class Test>
void ExpectShapes(const std::vector<ShapeCase>& cases, Test test)
{
    // The tree belongs to one pass of the loop, so the test may look at the node but must not keep
    // the pointer.
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.text);
        auto node = ParseAvaldis(c.text);
        EXPECT_EQ(test(node.get()), c.expected);
    }
}

TEST(RuleShapes, QuickShapeTestsAgreeWithTheCheckers)
{
    // The rules' own power, variable and number tests settle most nodes
    // without building checkers; they must answer as the checkers do.
    for (const char* text : {"x^{2}", "x^{-2}", "x^{+2}", "x^{2,5}", "x^{y}", "2^{3}", "(x)^{2}", "-x^{2}", "x",
                             "-x", "(x)", "2", "-2", "(2)", "2,5", "{1/2}", "-{1/2}", "1{1/2}", "2x", "-2x", "x+1",
                             "x^{(2)}", "{x/2}", "((2))", "-(-2)", "+x", "(-x)", "x*y"}) {
        SCOPED_TRACE(text);
        auto node = ParseAvaldis(text);
        EXPECT_EQ(TRule::IsAste(node.get()), TTypeChecker::IsAste(node.get()));
        EXPECT_EQ(TRule::IsMuutuja(node.get()), TTypeChecker::IsMuutuja(node.get()));
        // Sign and bracket mode each take three values, so every text is checked in nine
        // combinations.
        for (const int32_t sign : {0, 1, 2}) {
            for (const int32_t bracket : {0, 1, 2}) {
                EXPECT_EQ(TRule::IsTaisarvWithModes(node.get(), sign, bracket),
                          TTypeChecker::IsTaisarvWithModes(node.get(), sign, bracket))
                    << sign << bracket;
                EXPECT_EQ(TRule::IsMuutujaWithModes(node.get(), sign, bracket),
                          TTypeChecker::IsMuutujaWithModes(node.get(), sign, bracket))
                    << sign << bracket;
                const bool number = TTypeChecker::IsTaisarvWithModes(node.get(), sign, bracket)
                    || TTypeChecker::IsKymnendWithModes(node.get(), sign, bracket)
                    || TTypeChecker::IsMurdWithModes(node.get(), sign, bracket)
                    || TTypeChecker::IsSegaWithModes(node.get(), sign, bracket);
                // Checked in one direction only: whatever the checkers call a number must pass,
                // but IsNumberWithModes may accept more, such as a signed fraction taken as a
                // product in sign mode 1.
                if (number) {
                    EXPECT_TRUE(TRule::IsNumberWithModes(node.get(), sign, bracket)) << sign << bracket;
                }
            }
        }
    }
}

TEST(RuleShapes, IsNumber)
{
    // The form decides, not the value: "3*4" and "(3)" are refused although they are numeric,
    // while a signed mixed number passes.
    ExpectShapes({{"-{1/2}", true}, {"2x", false}, {"3", true}, {"+2,5", true}, {"1{1/2}", true},
                  {"-1{1/2}", true}, {"(3)", false}, {"-x", false}, {"3*4", false}, {"{x/2}", false}},
                 [](const TAvaldis* n) { return TRule::IsNumber(n); });
    EXPECT_FALSE(TRule::IsNumber(nullptr));
    // Sign mode 1 refuses the signed fraction itself but still accepts it as a product.
    auto signedFraction = ParseAvaldis("-{1/2}");
    EXPECT_TRUE(TRule::IsNumberWithModes(signedFraction.get(), 1, 1));
    auto bracketed = ParseAvaldis("(3)");
    EXPECT_TRUE(TRule::IsNumberWithModes(bracketed.get(), 1, 0));
}

TEST(RuleShapes, IsNumericPower)
{
    // Base and exponent both have to be numeric, and the base may stand in brackets. A plain
    // number passes without any power.
    ExpectShapes({{"(-2)^{3}", true}, {"2^{-1}", true}, {"x^{2}", false}, {"5", true}, {"-5", true},
                  {"(2)^{3}", true}, {"2^{x}", false}, {"(x)^{2}", false}, {"({1/2})^{2}", true}},
                 [](const TAvaldis* n) { return TRule::IsNumericPower(n); });
}

TEST(RuleShapes, IsMonomial)
{
    // With false as the second argument a sign before a bracket is refused, as in "-(3x)", though
    // "(2a)" passes. A numeric power as coefficient, "2^{3}x", is refused here and accepted by
    // IsMonomialWithNumericPowers below.
    ExpectShapes({{"-3x^{2}y", true}, {"3x:y", false}, {"3*x", true}, {"x", true}, {"5", true},
                  {"{1/2}x", true}, {"2,5ab", true}, {"x^{-2}", true}, {"(2a)", true}, {"x+1", false},
                  {"2^{3}x", false}, {"x^{y}", false}, {"-(3x)", false}},
                 [](const TAvaldis* n) { return TRule::IsMonomial(n, false); });
    ExpectShapes({{"-(3x)", true}, {"+(x)", true}, {"-(x+1)", false}},
                 [](const TAvaldis* n) { return TRule::IsMonomial(n, true); });
    // With the last option off, a written multiplication sign is no longer accepted, so "3*x"
    // fails while "3x" still passes.
    ExpectShapes({{"3*x", false}, {"3x", true}},
                 [](const TAvaldis* n) { return TRule::IsMonomialWithOptions(n, false, false); });
}

TEST(RuleShapes, IsMonomialWithAnExtraTest)
{
    // The extra test may accept a node as a whole or as the coefficient.
    const TRule::TMonomialTest isFraction = [](const TAvaldis& n) { return n.Is<TMurd>(); };
    // The fraction is accepted alone or in front as the coefficient, but not as a later factor, as
    // in "y*{x/2}". Without the extra test it is refused even when it stands alone.
    ExpectShapes({{"{x/2}", true}, {"{x/2}y", true}, {"y*{x/2}", false}},
                 [&](const TAvaldis* n) { return TRule::IsMonomialWithTest(n, false, isFraction, true); });
    ExpectShapes({{"{x/2}", false}},
                 [](const TAvaldis* n) { return TRule::IsMonomialWithTest(n, false, nullptr, true); });
}

TEST(RuleShapes, IsMonomialWithNumericPowers)
{
    // A numeric power may be the coefficient, but division still rules the form out: "x:2^{3}" and
    // "3x:y" both fail.
    ExpectShapes({{"2^{3}x", true}, {"x:2^{3}", false}, {"(-2)^{3}a*b", true}, {"x^{2}y^{3}", true},
                  {"x+1", false}, {"-2^{2}", true}, {"(2^{3}x)", true}, {"3x:y", false}},
                 [](const TAvaldis* n) { return TRule::IsMonomialWithNumericPowers(n); });
}

class MarkedParts : public ::testing::Test {
protected:
    // Each stretch adds to the marking. The returned list refers to nodes of the fixture's tree,
    // and the next call replaces that tree, so an earlier list must not be used after it.
    TAvaldisRefs Mark(const std::string& text, const std::vector<TSelection>& stretches)
    {
        tree = ParseAvaldis(text);
        for (const TSelection& s : stretches)
            SelectChild(*tree, s);
        return tree->GetSelected();
    }
    std::unique_ptr<TAvaldis> tree;
};

TEST_F(MarkedParts, OperandsOpenMarkedSumsAndProducts)
{
    const auto isInteger = [](TRule*, const TAvaldis& n) { return TRule::IsTaisarv(&n); };
    const auto notASign = [](TRule*, const TAvaldis& n) { return !n.Is<TMark>(); };

    auto sum = Mark("2x+3-y", {{0, 6}});
    EXPECT_EQ(TRule::CountMarkedOperands(sum), 4);  // 2, x, 3, y
    // The marked sum is opened down to its operands and the signs between them are left out;
    // otherwise the test that refuses signs would fail.
    EXPECT_TRUE(TRule::AllMarkedOperands(sum, notASign, nullptr));
    EXPECT_FALSE(TRule::AllMarkedOperands(sum, isInteger, nullptr));

    auto terms = Mark("2x+3-y", {{3, 4}});  // the term +3
    EXPECT_EQ(TRule::CountMarkedOperands(terms), 1);
    EXPECT_TRUE(TRule::AllMarkedOperands(terms, isInteger, nullptr));

    auto sign = Mark("2x+3-y", {{2, 3}});  // the sign alone
    EXPECT_EQ(TRule::CountMarkedOperands(sign), 0);

    EXPECT_EQ(TRule::CountMarkedOperands({}), 0);
    // With nothing marked there is no operand to fail the test, so the answer is true. A caller
    // that needs at least one operand has to check the count as well.
    EXPECT_TRUE(TRule::AllMarkedOperands({}, isInteger, nullptr));
}

TEST_F(MarkedParts, LoneSigns)
{
    // The result is an index into the list of marked nodes, or -1 when every marked sign is
    // followed by its operand or no sign is marked. In the third case the list is "*", 3, "*", so
    // the lone sign has index 2.
    EXPECT_EQ(TRule::FindLoneMarkedSign(Mark("2*3*4", {{2, 3}})), -1);          // "*" and the 3 after it
    EXPECT_EQ(TRule::FindLoneMarkedSign(Mark("2*3*4", {{3, 4}})), 0);           // a sign alone
    EXPECT_EQ(TRule::FindLoneMarkedSign(Mark("2*3*4", {{1, 3}, {3, 4}})), 2);   // the later sign is alone
    EXPECT_EQ(TRule::FindLoneMarkedSign(Mark("3*{2/5}", {{1, 2}, {3, 4}})), -1);  // followed by its operand's first part
    EXPECT_EQ(TRule::FindLoneMarkedSign(Mark("3*{2/5}", {{1, 2}, {5, 6}})), 0);   // the denominator does not follow
    EXPECT_EQ(TRule::FindLoneMarkedSign(Mark("2*3*4", {{0, 1}})), -1);          // no sign
}

// ---- Where a rule applies ----

TEST(FindRuleSelections, EveryRuleRefusesADivisionByZero)
{
    // Even rule codes get this problem and odd ones a null context, so the refusal is checked with
    // and without a problem.
    const TProblemContext problem(59);
    for (const std::string text : {"x:0", "2+x:(1-1)", "0^{0}", "3:0^{-1}"}) {
        auto expression = ParseAvaldis(text);
        for (int32_t code = 1; code <= 53; ++code) {
            auto rule = CreateRuleByCode(code, code % 2 == 0 ? &problem : nullptr);
            // The refusal must not depend on what the rule looks for, so all 53 codes are expected
            // to throw for each text, even where the undefined part is only one term of a sum.
            EXPECT_THROW(FindRuleSelections(*rule, *expression), EArithmException) << text << " rule " << code;
        }
    }
}

// The same rule 38 runs under two problem classes. 10 to the power 30 makes the ordinary check
// throw, but the power task gets past it and simply finds no place. That tolerance does not reach
// division by zero or zero raised to a power below 1, even when they stand beside the large power.
TEST(FindRuleSelections, PowerTasksCheckACopyWithoutUndefinedPowers)
{
    auto expression = ParseAvaldis("10^{30}x");
    const TProblemContext power(static_cast<int32_t>(TProblemClass::AsteKorrut));
    const TProblemContext other(static_cast<int32_t>(TProblemClass::TooSulgudeEtte));
    auto powerRule = CreateRuleByCode(38, &power);
    auto otherRule = CreateRuleByCode(38, &other);

    EXPECT_TRUE(FindRuleSelections(*powerRule, *expression).empty());
    EXPECT_EQ(expression->GetText(), "10^{30}x");  // the copy was changed, not the expression
    EXPECT_THROW(FindRuleSelections(*otherRule, *expression), EArithmException);

    // A division by zero and zero to a power below 1 stay refused for the power tasks too.
    EXPECT_THROW(FindRuleSelections(*powerRule, *ParseAvaldis("10^{30}:0")), EArithmException);
    for (const char* text : {"0^{-1}x", "10^{30}+x*0^{-3}", "0^{0}x"})
        EXPECT_THROW(FindRuleSelections(*powerRule, *ParseAvaldis(text)), EArithmException) << text;
}

}  // namespace
}  // namespace kolvik

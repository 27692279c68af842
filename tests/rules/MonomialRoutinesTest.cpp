/*
 * Checks the routines that recognise a bracket of monomials and read the coefficient and variable
 * powers of terms. Most calls name a variant, which decides whether a fraction counts as a
 * monomial. Powers are compared as text such as "a2 b1", and values as text such as "3/4".
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/AvaldisParser.h"
#include "model/VarPows.h"
#include "rules/MonomialRoutines.h"
#include "rules/RuleStepSupport.h"

namespace kolvik {
namespace {

using test::PowsText;
using test::ValueText;

TEST(MonomialRoutines, BracketTestsOfTheCommonAndTheFractionVariant)
{
    // The two columns differ only where a fraction has a plain number below the line, as in
    // "({x/2}+1)". A letter there, a nested sum or a single term in the bracket is refused by both
    // variants.
    const struct {
        const char* text;
        bool base;
        bool fractions;
    } cases[] = {
        {"(a+2b)", true, true},       {"(a+(b+c))", false, false}, {"a+b", false, false},
        {"({x/2}+1)", false, true},   {"({x/y}+1)", false, false}, {"(2x)", false, false},
        {"(-(3x)+{3a^{2}/4})", false, true},
    };
    for (const auto& c : cases) {
        auto node = ParseAvaldis(c.text);
        EXPECT_EQ(IsBracketOfMonomials(node.get()), c.base) << c.text;
        EXPECT_EQ(IsBracketOfMonomials(node.get(), FractionMonomialVariant()), c.fractions) << c.text;
    }
    auto bracket = ParseAvaldis("(a+b)");
    // The content of the bracket passes, while the same sum standing alone fails, so the answer
    // depends on what encloses the node.
    EXPECT_TRUE(IsSumOfMonomialsInBrackets(bracket->GetChild(0), BaseVariant()));
    EXPECT_FALSE(IsSumOfMonomialsInBrackets(ParseAvaldis("a+b").get(), BaseVariant()));
}

TEST(MonomialRoutines, TermVarPows)
{
    EXPECT_EQ(PowsText(TermVarPows(*ParseAvaldis("x"), BaseVariant())), "x1");
    EXPECT_EQ(PowsText(TermVarPows(*ParseAvaldis("-3a^{2}b"), BaseVariant())), "a2 b1");
    EXPECT_EQ(PowsText(TermVarPows(*ParseAvaldis("(2x)"), BaseVariant())), "x1");
    EXPECT_EQ(PowsText(TermVarPows(*ParseAvaldis("(a+b)"), BaseVariant())), "");
    // Dividing by x subtracts its exponent: x^{2}y:x leaves x with 2 - 1 = 1 and y with 1.
    auto sum = ParseAvaldis("x^{2}y:x+3");
    EXPECT_EQ(PowsText(TermVarPows(*sum->GetChild(0), BaseVariant())), "x1 y1");
    // Only opening brackets reads a fraction by its numerator.
    EXPECT_EQ(PowsText(TermVarPows(*ParseAvaldis("-{a^{2}b/2}"), FractionMonomialVariant())), "a2 b1");
    EXPECT_EQ(PowsText(TermVarPows(*ParseAvaldis("-{a^{2}b/2}"), BaseVariant())), "");
}

TEST(MonomialRoutines, FractionFactorsWhenOpeningBrackets)
{
    auto product = ParseAvaldis("{3x/4}(x+1)");
    // The list refers to nodes owned by product, which must therefore stay alive while factors is
    // used. The bracket (x+1) adds nothing to either result: 3/4 and x both come from the
    // fraction.
    const TAvaldisRefs factors = product->GetChildren();
    EXPECT_EQ(ValueText(MarkedCoefficient(factors, FractionMonomialVariant())), "3/4");
    EXPECT_EQ(PowsText(MarkedVarPows(factors, FractionMonomialVariant())), "x1");
}

}  // namespace
}  // namespace kolvik

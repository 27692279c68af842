// The equality test with the formula rules in its normal form: products of
// polynomials are multiplied out (rules 24 and 26) and collected (rule 1),
// fractions with letters written as quotients (rule 13).
// Removing the brackets left around a subtracted sum is rule 16's work; a
// stand-in does it here, so these tests see the formula rules alone.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/Avaldis.h"
#include "model/AvaldisParser.h"
#include "rules/BracketRemovalStandIn.h"
#include "rules/Equality.h"
#include "rules/Rule.h"
#include "rules/RuleFactory.h"

namespace kolvik {
namespace {

bool Equal(const char* a, const char* b)
{
    auto difference = ParseAvaldis(std::string(a) + "-(" + b + ")");
    return test::FormWithBracketRemoval().SimplifiesToZero(*difference);
}

TEST(FormulaEquality, ProductsOfPolynomialsAreMultipliedOut)
{
    const struct {
        const char* a;
        const char* b;
        bool equal;
    } cases[] = {
        {"3(2a+3ab)", "6a+9ab", true},
        {"(x+1)(x-1)", "x^{2}-1", true},
        {"(a+b)(c-d)", "ac-ad+bc-bd", true},
        {"(6a^{2}+4a):2a", "3a+2", true},
        {"(x+1)(x+1)", "x^{2}+2x+1", true},
        {"2x(x-3)+(x+1)(x+2)", "3x^{2}-3x+2", true},
        {"(x+1)(x-1)", "x^{2}+1", false},
        {"3(2a+3ab)", "6a+3ab", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Equal(c.a, c.b), c.equal) << c.a << " = " << c.b;
        EXPECT_EQ(Equal(c.b, c.a), c.equal) << c.b << " = " << c.a;
    }
}

// Rule 13 writes a fraction with letters as a quotient, which rule 24 then
// divides out term by term.
TEST(FormulaEquality, FractionsWithLettersAreDividedOut)
{
    const struct {
        const char* a;
        const char* b;
        bool equal;
    } cases[] = {
        {"{a+b/2}", "(a+b):2", true},
        {"{a+b/2}", "{a/2}+{b/2}", true},
        {"{6x-3/3}", "2x-1", true},
        {"{a+b/2}", "(a+b):3", false},
        {"{a+b/2}", "a+{b/2}", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Equal(c.a, c.b), c.equal) << c.a << " = " << c.b;
        EXPECT_EQ(Equal(c.b, c.a), c.equal) << c.b << " = " << c.a;
    }
}

// With the rules of the factory alone: a - (b) for a monomial b needs no
// bracket of a sum removed.
TEST(FormulaEquality, FactoryRulesMultiplyOutAndCollect)
{
    const struct {
        const char* a;
        const char* b;
        bool equal;
    } cases[] = {
        {"(x+1)(x-1)+1", "x^{2}", true},
        {"3(2a+3ab)-9ab", "6a", true},
        {"(a+b)(a-b)+b^{2}", "a^{2}", true},
        {"(6a^{2}+4a):2a-2", "3a", true},
        {"(x+1)(x-1)", "x^{2}", false},
        {"3(2a+3ab)", "6a", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExpressionsEqual(*ParseAvaldis(c.a), *ParseAvaldis(c.b), nullptr), c.equal) << c.a << " = " << c.b;
}

TEST(FormulaEquality, RulesOfTheNormalFormMultiplyOut)
{
    auto tree = ParseAvaldis("(x+1)(x-1)");
    ASSERT_TRUE(ApplyRuleOnce(tree, 26, nullptr));
    EXPECT_EQ(tree->GetText(), "x^{2}-x+x-1");
    tree = ParseAvaldis("y+3(2a+3ab)");
    ASSERT_TRUE(ApplyRuleOnce(tree, 24, nullptr));
    EXPECT_EQ(tree->GetText(), "y+6a+9ab");
}

TEST(FormulaEquality, LargeProductsEndWithinTheWorkBounds)
{
    const struct {
        const char* a;
        const char* b;
    } cases[] = {
        {"(a+b+c+d+e+f)(g+h+i+j+k+l)(m+n+o+p+q+r)", "a"},
        {"(x+1)(x+2)(x+3)(x+4)(x+5)(x+6)(x+7)(x+8)", "x"},
        {"9223372036854775807x(x+1)", "x"},
        {"x^{9223372036854775807}(x+1)(x+1)", "x"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(Equal(c.a, c.b)) << c.a;
        EXPECT_FALSE(ExpressionsEqual(*ParseAvaldis(c.a), *ParseAvaldis(c.b), nullptr)) << c.a;
    }
}

}  // namespace
}  // namespace kolvik

namespace kolvik {
namespace {

// The factory's own normal form, with every rule of its order built: products
// and powers of sums are multiplied out, brackets removed and like terms
// collected.
TEST(FactoryNormalForm, ProvesProductsAndPowersOfSums)
{
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    };
    for (const Case& c : std::vector<Case>{
             {"3(2a+3ab)", "6a+9ab", true},
             {"(x+1)(x-1)", "x^{2}-1", true},
             {"(a+b)^{2}", "a^{2}+2ab+b^{2}", true},
             {"(x-2)^{3}", "x^{3}-6x^{2}+12x-8", true},
             {"3(2a+3ab)", "3a(2+3b)", true},
             {"5x-3", "-3+5x", true},
             {"x-(a-b)", "x-a+b", true},
             {"x-x", "0", true},
             {"{a+b/2}", "(a+b):2", true},
             {"3x+5x-8x", "0", true},
             {"(a+b)^{2}", "a^{2}+b^{2}", false},
             {"x-(a-b)", "x-a-b", false},
         }) {
        SCOPED_TRACE(std::string(c.a) + " = " + c.b);
        EXPECT_EQ(ExpressionsEqual(*ParseAvaldis(c.a), *ParseAvaldis(c.b), nullptr), c.equal);
    }
}

}  // namespace
}  // namespace kolvik

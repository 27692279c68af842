// The equality test with the product formulas in its normal form: powers of
// sums are expanded (rules 28, 29 and 35, then 26) and collected. Where a
// subtracted sum is left in brackets, rule 16's stand-in removes them.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/Avaldis.h"
#include "model/AvaldisParser.h"
#include "rules/BracketRemovalStandIn.h"
#include "rules/Equality.h"

namespace kolvik {
namespace {

bool EqualProducts(const std::string& a, const std::string& b)
{
    auto difference = ParseAvaldis(a + "-(" + b + ")");
    return test::FormWithBracketRemoval().SimplifiesToZero(*difference);
}

TEST(ProductFormulaEquality, PowersOfSumsAreExpanded)
{
    const struct {
        const char* a;
        const char* b;
        bool equal;
    } cases[] = {
        {"(a+b)^{2}", "a^{2}+2ab+b^{2}", true},
        {"(x-2)^{3}", "x^{3}-6x^{2}+12x-8", true},
        {"(a+b)^{2}", "a^{2}+b^{2}", false},
        {"(x-2)^{3}", "x^{3}-8", false},
        {"(a+b)^{4}", "a^{4}+4a^{3}b+6a^{2}b^{2}+4ab^{3}+b^{4}", true},
        {"(a+b)^{4}", "a^{4}+4a^{3}b+6a^{2}b^{2}+4ab^{3}", false},
        {"(3+x)(x-3)", "x^{2}-9", true},
        {"(a-b)(a^{2}+ab+b^{2})", "a^{3}-b^{3}", true},
        {"(a-b)(a^{2}+ab+b^{2})", "a^{3}+b^{3}", false},
        {"2(a+1)^{2}", "2a^{2}+4a+2", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EqualProducts(c.a, c.b), c.equal) << c.a << " = " << c.b;
        EXPECT_EQ(EqualProducts(c.b, c.a), c.equal) << c.b << " = " << c.a;
    }
}

// With the rules of the factory alone: nothing is subtracted but monomials.
TEST(ProductFormulaEquality, FactoryRulesExpandPowersOfSums)
{
    const struct {
        const char* a;
        const char* b;
        bool equal;
    } cases[] = {
        {"(a+b)^{2}-2ab-b^{2}", "a^{2}", true},
        {"(x-2)^{3}+6x^{2}-12x+8", "x^{3}", true},
        {"(a+b)^{4}-4a^{3}b-6a^{2}b^{2}-4ab^{3}-b^{4}", "a^{4}", true},
        {"(a+b)^{2}-b^{2}", "a^{2}", false},
        {"(a+1)^{5}-5a^{4}-10a^{3}-10a^{2}-5a-1", "a^{5}", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExpressionsEqual(*ParseAvaldis(c.a), *ParseAvaldis(c.b), nullptr), c.equal) << c.a << " = " << c.b;
}

// The normal form writes a power as a product only for a positive integer
// exponent and a base that is not a variable.
TEST(ProductFormulaEquality, PowerAsProductInTheNormalForm)
{
    const struct {
        const char* text;
        const char* result;  // empty: the rule is refused
    } cases[] = {
        {"(a+b)^{3}", "(a+b)(a+b)^{2}"},
        {"(2a)^{2}", "(2a)(2a)"},
        {"x^{5}", ""},
        {"-x^{5}", ""},
        {"(a+b)^{-2}", ""},
        {"y+(a+b)^{3}", "y+(a+b)(a+b)^{2}"},
    };
    for (const auto& c : cases) {
        auto tree = ParseAvaldis(c.text);
        const bool applied = ApplyRuleOnce(tree, 35, nullptr);
        EXPECT_EQ(applied, *c.result != '\0') << c.text;
        if (applied) {
            EXPECT_EQ(ParseAvaldis(tree->GetText())->GetText(), c.result) << c.text;
        }
    }
}

// (a+b)^{n} grows as 2^{n} terms before they are collected: the work
// bounds of the normal form end it, answering "not equal" (its time is
// measured in EqualityBench).
TEST(ProductFormulaEquality, GrowthOfPowersOfSumsStaysInsideTheWorkBounds)
{
    for (const char* power : {"(a+b)^{12}", "(a+b+c)^{9}", "(x+1)^{64}", "(a+b)^{1000000}",
                              "(a+b)^{9223372036854775807}", "(a-b)^{3}(a+b)^{40}"}) {
        EXPECT_FALSE(ExpressionsEqual(*ParseAvaldis(power), *ParseAvaldis("a"), nullptr)) << power;
        EXPECT_FALSE(EqualProducts(power, "a")) << power;
    }
}

}  // namespace
}  // namespace kolvik

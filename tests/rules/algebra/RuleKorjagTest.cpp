/*
 * Checks a rule that multiplies and divides the marked factors of one product into a single
 * monomial. The coefficient and the powers of the letters are computed separately from the same
 * factor list, and the later tests look at their combination in templates, typed results and
 * automatic steps. Search and marking decide beforehand which factors may take part. Spans count
 * characters from 0, end excluded, without the backticks around marked parts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/AvaldisParser.h"
#include "model/VarPows.h"
#include "rules/MonomialRoutines.h"
#include "rules/RuleAuto.h"
#include "rules/algebra/RuleKorjag.h"
#include "rules/RuleStepSupport.h"

namespace kolvik {
namespace {

using test::Marked;
using test::PowsText;
using test::Outcome;
using test::TTemplateCase;
using test::ValueText;

// The first `count` children of the product (the whole text) as a marked factor list.
TAvaldisRefs FirstChildren(const TAvaldis& product, int count)
{
    // The count must lie between 0 and the number of children: a larger one would make resize
    // lengthen the list instead of cutting it, and a negative one turns into a huge size in the
    // cast.
    TAvaldisRefs list = product.GetChildren();
    list.resize(static_cast<std::size_t>(count));
    return list;
}

// A leading minus is a child of the product like the factors, so the first three children of
// -2x(a+b) are -, 2 and x and give -2.
TEST(RuleKorjag, MarkedFactorsGiveCoefficientAndVariablePart)
{
    auto signedProduct = ParseAvaldis("-2x(a+b)");  // [-, 2, x, (a+b)]
    EXPECT_EQ(ValueText(TRuleKorjag::MarkedFactorsCoefficient(FirstChildren(*signedProduct, 3))), "-2/1");

    auto quotient = ParseAvaldis("2x:3y");  // [2, x, :, 3, y]
    // The division sign is not in this list, yet 3 and y count as divisors, giving 1/3 and y-1.
    // That comes from where the factors stand in the product, not from the list alone.
    const TAvaldisRefs divisor = {quotient->GetChild(3), quotient->GetChild(4)};
    EXPECT_EQ(ValueText(TRuleKorjag::MarkedFactorsCoefficient(divisor)), "1/3");
    EXPECT_EQ(PowsText(TRuleKorjag::MarkedFactorsVarPows(divisor)), "y-1");

    // Division subtracts exponents: x has 2-1=1 left.
    auto powers = ParseAvaldis("x^{2}y:x");
    EXPECT_EQ(PowsText(TRuleKorjag::MarkedFactorsVarPows(powers->GetChildren())), "x1 y1");

    // Rule 2 evaluates every factor (variables count as 1) and takes every
    // bracket by what it holds; the common form passes over a bracket of
    // monomials in both.
    auto brackets = ParseAvaldis("3(a+b)(2x)");
    // With letters as 1 this is 3*(1+1)*2=12; the common form leaves out the sum and gets 3*2=6.
    EXPECT_EQ(ValueText(TRuleKorjag::MarkedFactorsCoefficient(brackets->GetChildren())), "12/1");
    EXPECT_EQ(ValueText(MarkedCoefficient(brackets->GetChildren(), BaseMonomialVariant())), "6/1");
    EXPECT_EQ(PowsText(TRuleKorjag::MarkedFactorsVarPows(brackets->GetChildren())), "x1");
}

// Signs between factors are not part of the spans, so 3x*2y skips the * at 2-3. The second search
// accepts only products with a division: in 2x*3+6a:3 it passes over the first term and returns
// the factors of 6a:3. A product such as 3xy is already in its final form, whereas xx is found
// because it can become x^{2}.
TEST(RuleKorjag, FindsCombinableFactors)
{
    const struct {
        const char* text;
        const char* spans;          // FindSelections
        const char* divisionSpans;  // FindMonomialProductSelections
    } cases[] = {
        {"3x*2y", "0-1 1-2 3-4 4-5", ""},
        {"6a:3", "0-1 1-2 3-4", "0-1 1-2 3-4"},
        {"x:x", "0-1 2-3", "0-1 2-3"},
        {"xx", "0-1 1-2", ""},
        {"2(3x)", "0-1 1-5", ""},
        {"2(a+b)*3", "0-1 7-8", ""},
        {"a+2x*3", "2-3 3-4 5-6", ""},
        {"2x*3+6a:3", "0-1 1-2 3-4", "5-6 6-7 8-9"},
        {"3xy", "", ""},  // nothing would change
        {"2ab", "", ""},
    };
    for (const auto& c : cases) {
        TRuleKorjag rule(nullptr);
        auto expression = ParseAvaldis(c.text);
        EXPECT_EQ(test::SpansText(FindRuleSelections(rule, *expression)), c.spans) << c.text;
        EXPECT_EQ(test::SpansText(TRuleKorjag::FindMonomialProductSelections(*expression)), c.divisionSpans)
            << c.text;
    }
}

// The marked factors need not be neighbours, as `2`a`b` shows, but they must belong to one
// product; those of different terms or different brackets give code 3. A sum in brackets cannot
// enter a monomial, while (3x) can. Marking just one finished monomial gives code 0, since nothing
// would change.
TEST(RuleKorjag, ChecksTheMarking)
{
    const test::TMarkCase cases[] = {
        {"`3x*2y`", "ok"},
        {"`6a:3`", "ok"},
        {"`2`a`b`", "ok"},
        {"`2(3x)`", "ok"},
        {"3x", "mark 0"},
        {"`3x`", "mark 0"},   // one monomial already
        {"3`xy`", "mark 0"},
        {"`2*(a+b)`", "mark 1 @2-7"},
        {"`3x`+`2y`+1", "mark 3"},
        {"(2`x`)(3`y`)", "mark 3 @2-3"},
        {"`2`x`*`3", "mark 14 @2-3"},
        {"3`x`", "mark 15 @1-2"},
    };
    TRuleKorjag rule(nullptr);
    test::ExpectMarkOutcomes(rule, cases);
}

// The first box is for the sign in front, and it replaces a printed one: a-3x*y shows a and then a
// box holding the minus. The rest follows the mode. For 6xy mode 0 adds one box for the monomial,
// mode 1 adds coefficient, letters and exponents, 1+2*2=5, and mode 2 prints the letters and adds
// coefficient and exponents, 1+2=3. A letter that cancels stays with exponent 0, as in 1x^{0}.
TEST(RuleKorjag, BuildsTheTemplateOfEachInputMode)
{
    const TTemplateCase cases[] = {
        {"`3x*2y`", 0, "????", "???6x^{}y^{}?", {3, 18}},
        {"`3x*2y`", 1, "??????^{??}??^{??}", "???6??x?^{??}?y?^{??}", {3, 6, 2, 13, 2, 13}},
        {"`3x*2y`", 2, "????x^{??}y^{??}", "???6?x^{??}y^{??}", {3, 6, 13, 13}},
        {"`2`a`b`", 0, "????a", "???2b^{}?a", {3, 18}},  // the unmarked a follows side by side
        {"a-`3x*y`", 0, "a????", "a?-??3x^{}y^{}?", {3, 18}},
        {"`x:x`", 0, "????", "???1x^{0}?", {3, 18}},
        {"`2a:3b`", 0, "????", "???{2/3}a^{}b^{-1}?", {3, 18}},
        // A fraction or a mixed number by letters, each once: its writing
        // stays; where the letters' powers join, the value's writing.
        {"`{2/4}*x`", 0, "????", "???{2/4}x^{}?", {3, 18}},
        {"`x*1{1/2}`", 2, "????x^{??}", "???1{1/2}?x^{??}", {3, 6, 13}},
        {"`{1/2}x*x`", 0, "????", "???0,5x^{2}?", {3, 18}},
    };
    test::ExpectTemplates<TRuleKorjag>(cases);
}

// Box 0 is the sign in front, so a minus typed into the coefficient is refused even though the
// number could carry one. The index is -1 when the boxes read well one by one but together give
// another monomial, as 6x for 6xy. Between terms the sign box must be filled: a-3x*y fails with an
// empty one.
TEST(RuleKorjag, ChecksTheTypedResult)
{
    const struct {
        const char* marked;
        int32_t mode;
        TStrings typed;
        const char* outcome;
    } cases[] = {
        {"`3x*2y`", 0, {"", "6xy"}, "ok"},
        {"`3x*2y`", 0, {"", "(6xy)"}, "error 17 #-1"},  // the brackets are not part of a monomial result
        {"`3x*2y`", 0, {"*", "6xy"}, "error 4 #0"},
        {"`3x*2y`", 0, {"", ""}, "error 8 #1"},
        {"`3x*2y`", 0, {"", "5xy"}, "error 10 #1"},
        {"`3x*2y`", 0, {"", "6x+y"}, "error 11 #1"},
        {"`3x*2y`", 0, {"", "-6xy"}, "error 12 #1"},
        {"`3x*2y`", 0, {"", "6x)"}, "error 13 #1"},
        {"`3x*2y`", 0, {"-", "6xy"}, "error 16 #0"},
        {"`3x*2y`", 0, {"", "6x"}, "error 17 #-1"},
        {"a-`3x*y`", 0, {"-", "3xy"}, "ok"},
        {"a-`3x*y`", 0, {"", "3xy"}, "error 9 #0"},
        {"a-`3x*y`", 0, {"+", "3xy"}, "error 16 #0"},
        {"`x:x`", 0, {"", "1"}, "ok"},
        {"`x:x`", 0, {"", "x^{0}"}, "ok"},
        {"`x:x`", 0, {"", ""}, "error 8 #1"},
        {"`{1/2}*x`", 0, {"", "0,5x"}, "ok"},  // any writing of the value

        {"`3x*2y`", 1, {"", "6", "x", "", "y", ""}, "ok"},
        {"`3x*2y`", 1, {"", "-6", "x", "", "y", ""}, "error 5 #1"},
        {"`3x*2y`", 1, {"", "6", "1", "", "y", ""}, "error 6 #2"},
        {"`3x*2y`", 1, {"", "6", "x", "b", "y", ""}, "error 7 #3"},
        {"`3x*2y`", 1, {"", "", "x", "", "y", ""}, "error 10 #1"},
        {"`3x*2y`", 1, {"", "6", "x", "", "", ""}, "error 17 #-1"},

        {"`3x*2y`", 2, {"", "6", "", ""}, "ok"},
        {"`3x*2y`", 2, {"", "6", "a", ""}, "error 7 #2"},
        {"`3x*2y`", 2, {"", "6", "2", ""}, "error 17 #-1"},

        // A zero product may be left empty where only boxes show it.
        {"`0x*2`+3x", 0, {"", ""}, "ok"},
        {"`0x*2`+3x", 1, {"", "", "", ""}, "ok"},
        {"`0x*2`+3x", 2, {"", "", ""}, "error 10 #1"},
    };
    for (const auto& c : cases) {
        TRuleKorjag rule(nullptr);
        std::unique_ptr<TAvaldis> expression = Marked(c.marked);
        // The failure message reads typed[1], so each row needs at least two typed strings.
        EXPECT_EQ(Outcome([&] { rule.CheckTypedResult(*expression, c.typed, nullptr, c.mode); }), c.outcome)
            << c.marked << " mode " << c.mode << " typed " << c.typed[1];
    }
}

// The coefficient is written as a decimal if that ends, 7:2=3,5, otherwise as a fraction,
// 1:2:3=1/6, or as a mixed number above one, 7/3=2{1/3}. Factors that cannot join stay behind the
// monomial: 2(a+b)*3 gives 6(a+b).
TEST(RuleKorjag, AppliesItselfAutomatically)
{
    const struct {
        const char* text;
        const char* next;
    } cases[] = {
        {"3x*2y", "6xy"},
        {"6a:3", "2a"},
        {"6a:3+1", "2a+1"},
        {"x:x", "1x^{0}"},
        {"xx", "x^{2}"},
        {"2x*3x", "6x^{2}"},
        {"x^{2}y:x", "xy"},
        {"2a:3b", "{2/3}ab^{-1}"},
        {"x:2:3", "{1/6}x"},
        {"7x:2", "3,5x"},
        {"{7/3}x*1", "2{1/3}x"},
        {"a+2x*3", "a+6x"},
        {"-2x*3", "-6x"},
        {"a-3x*y", "a-3xy"},
        {"2(3x)", "6x"},
        {"2(-x)", "-2x"},
        {"2((x))", "2x"},  // every bracket level counts by what it holds
        {"2(a+b)*3", "6(a+b)"},
    };
    for (const auto& c : cases) {
        TRuleKorjag rule(nullptr);
        std::unique_ptr<TAvaldis> next = ApplyRuleAutomatically(rule, *ParseAvaldis(c.text));
        ASSERT_NE(next, nullptr) << c.text;
        EXPECT_EQ(next->GetText(), c.next) << c.text;
    }
}

// A zero divisor has to surface as an exception on both ways in, the marked step and the automatic
// one. The second call reuses the rule after the first has thrown, so it also shows that the
// failed step does not keep the rule from searching again.
TEST(RuleKorjag, DivisionByAZeroFactorIsAnArithmeticError)
{
    TRuleKorjag rule(nullptr);
    std::unique_ptr<TAvaldis> expression = Marked("`6a:0`");
    EXPECT_THROW(rule.Apply(expression, InputModeVaba, nullptr), EArithmException);
    EXPECT_THROW(ApplyRuleAutomatically(rule, *ParseAvaldis("6a:0")), EArithmException);
}

}  // namespace
}  // namespace kolvik

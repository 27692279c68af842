#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/Arithmetic.h"
#include "model/AvaldisParser.h"
#include "rules/algebra/RuleKorrutYkslHulk.h"
#include "rules/RuleObject.h"
#include "rules/RuleStepSupport.h"

namespace kolvik {
namespace {

using test::Marked;
using test::SpansText;
using test::TTemplateCase;

TEST(RuleKorrutYkslHulk, FindsAMonomialBesideABracketOfMonomials)
{
    const struct {
        const char* text;
        const char* spans;          // FindSelections
        const char* divisionSpans;  // FindMonomialBracketSelections
    } cases[] = {
        {"3x(a+b)", "0-1 1-2 2-7", ""},
        {"(a+b):3x", "0-5 6-7 7-8", "0-5 6-7 7-8"},
        {"(a+b)(c+d)", "", ""},
        {"x:(a+b)", "", ""},  // the bracket is a divisor
        {"y+2(a+b)", "2-3 3-8", ""},
        {"2(a+b)(c+d)", "0-1 1-6", ""},
        {"(2x)(a+(b+c))", "", ""},
    };
    for (const auto& c : cases) {
        TRuleKorrutYkslHulk rule(nullptr);
        auto expression = ParseAvaldis(c.text);
        EXPECT_EQ(SpansText(FindRuleSelections(rule, *expression)), c.spans) << c.text;
        EXPECT_EQ(SpansText(TRuleKorrutYkslHulk::FindMonomialBracketSelections(*expression)), c.divisionSpans)
            << c.text;
    }
}

TEST(RuleKorrutYkslHulk, ChecksTheMarking)
{
    const test::TMarkCase cases[] = {
        {"`3x(a+2b)`", "ok"},
        {"2*`3x(a+2b)`", "ok"},
        {"`(6a^{2}+4a):2a`", "ok"},
        {"3x(a+2b)", "mark 1"},
        {"`3x(a+2b)`+`y`+1", "mark 0 @8-10"},
        {"x*`2`+3`(a+b)`", "mark 2 @5-10"},
        {"`y:(a+b)`", "mark 7"},
        {"`(a+b)`x", "mark 6"},
        {"(a+b)`x`", "mark 5"},
        {"`x(a+b)(c+d)`", "mark 4 @6-11"},
        {"x(`a+2b`)", "mark 25 @2-6"},
        {"`(x)(a+b)`", "ok"},
        {"(`x`)`(a+b)`", "mark 27 @1-2"},
        {"`2(a+(b+c))`", "mark 3 @1-10"},
    };
    TRuleKorrutYkslHulk rule(nullptr);
    test::ExpectMarkOutcomes(rule, cases);
}

TEST(RuleKorrutYkslHulk, BuildsTheTemplateOfEachInputMode)
{
    // Without a slot count mode 1 shows every term.
    const TTemplateCase cases[] = {
        {"`(6a^{2}+4a):2a`", 0, "??", "?3a+2?", {17}},
        {"`(6a^{2}+4a):2a`", 1, "????????", "???3a??+??2?", {10, 21, 10, 21}},
        {"`(6a^{2}+4a):2a`", 2, "????a^{??}????a^{??}", "???3?a^{??}?+??2?a^{?0?}", {10, 6, 13, 10, 6, 13}},
        {"2*`3x(a+2b)`", 0, "2??", "2?(3ax+6bx)?", {17, 17}},
        {"y+`2(a-b)`", 0, "y??", "y?+2a-2b?", {17}},
        {"y+`2(a-b)`", 1, "y????????", "y?+??2a??-??2b?", {10, 21, 10, 21}},
        {"-`2x(a+b)`", 0, "??", "?-2ax-2bx?", {17}},
        {"2*`3(a+b)`", 0, "2??", "2?(3a+3b)?", {17, 17}},
        {"`(a+b)*3`*5", 0, "??*5", "?(3a+3b)?*5", {17, 17}},
        {"`(a+b):2`x", 0, "??:x", "?(0,5a+0,5b)?:x", {17, 17}},
        // The divisor goes into the result; the factor behind it stays a
        // factor.
        {"2:`x`*`(a+b)`z", 0, "2??z", "2?(ax^{-1}+bx^{-1})?z", {17, 17}},
        {"`(a+b):3`", 0, "??", "?{1/3}a+{1/3}b?", {17}},
        {"`(3a+b):{9/4}`", 0, "??", "?1{1/3}a+{4/9}b?", {17}},
        {"`x(x^{-3}-1)`", 2, "????x^{??}????x^{??}", "????x^{?-2?}?-???x^{??}", {10, 6, 13, 10, 6, 13}},
    };
    test::ExpectTemplates<TRuleKorrutYkslHulk>(cases);
}

TEST(RuleKorrutYkslHulk, ModeOneShowsExactlyTheChosenSlots)
{
    const struct {
        int32_t a;
        const char* filled;
    } cases[] = {{1, "???3ax?"}, {2, "???3ax??+??6bx?"}, {3, "???3ax??+??6bx?????"}};
    for (const auto& c : cases) {
        TRuleKorrutYkslHulk rule(nullptr);
        auto expression = Marked("`3x(a+2b)`");
        const TRuleKorrutYkslHulkObject slots(c.a, 2);
        rule.Apply(expression, 1, &slots);
        EXPECT_EQ(expression->TextWithFilledBoxes(), c.filled) << c.a;
    }
}

TEST(RuleKorrutYkslHulk, ParameterCountsTheTermsOfThePolynomial)
{
    TRuleKorrutYkslHulk rule(nullptr);
    for (const int32_t mode : {0, 1, 2}) {
        std::unique_ptr<TRuleObject> object;
        auto expression = Marked("`3x(a+2b-c)`");
        EXPECT_TRUE(rule.CheckParamInput(*expression, mode, object));
        auto* counts = dynamic_cast<TRuleKorrutYkslHulkObject*>(object.get());
        ASSERT_NE(counts, nullptr);
        EXPECT_EQ(counts->ToText(), mode == 1 ? "1|3" : "-1|-1") << mode;
    }
}

TEST(RuleKorrutYkslHulk, OverflowIsAnArithmeticError)
{
    for (const char* marked : {"`9223372036854775807(x+2)`", "`x^{9223372036854775807}(x+1)`",
                               "`(x+1):x^{9223372036854775807}x^{9223372036854775807}`"}) {
        TRuleKorrutYkslHulk rule(nullptr);
        EXPECT_EQ(test::ApplyArithmCode(rule, marked), EArithmException::Overflow) << marked;
    }
}

}  // namespace
}  // namespace kolvik

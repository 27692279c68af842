#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/Arithmetic.h"
#include "model/AvaldisParser.h"
#include "rules/algebra/RuleKorrutHulkHulk.h"
#include "rules/RuleObject.h"
#include "rules/RuleStepSupport.h"

namespace kolvik {
namespace {

using test::Marked;
using test::SpansText;
using test::TTemplateCase;

TEST(RuleKorrutHulkHulk, FindsTwoMultipliedBrackets)
{
    const struct {
        const char* text;
        const char* spans;
    } cases[] = {
        {"(a+b)(c-d)", "0-5 5-10"},
        {"2(a+b)*(c+d)(x+y)", "1-6 7-12"},
        {"(a+b):(c+d)", ""},
        {"(a+b):(c+d)(x+y)", ""},  // (c+d) is a divisor, (x+y) is too
        {"y-(a+b)(c+d)", "2-7 7-12"},
        {"3x(a+b)", ""},
    };
    for (const auto& c : cases) {
        TRuleKorrutHulkHulk rule(nullptr);
        auto expression = ParseAvaldis(c.text);
        EXPECT_EQ(SpansText(FindRuleSelections(rule, *expression)), c.spans) << c.text;
    }
}

TEST(RuleKorrutHulkHulk, ChecksTheMarking)
{
    const test::TMarkCase cases[] = {
        {"`(a+b)(c-d)`", "ok"},
        {"2`(a+b)``(c+d)`", "ok"},
        {"y-`(a+b)(c+d)`", "ok"},
        {"(a+b)(c+d)", "mark 1"},
        {"`2(a+b)(c+d)`", "mark 3 @0-1"},
        {"`(a+b)`(c+d)", "mark 4"},
        {"`(a+b)(c+d)(x+y)`", "mark 4"},
        {"`(a+b)*`(c+d)", "mark 22 @5-6"},
        {"`(a+b)`:`(c+d)`", "mark 5"},
        {"(`a+b`)`(c+d)`", "mark 23 @1-4"},
        {"`(a+b)(c+d)`+`y`+1", "mark 0 @10-12"},
        {"(a+b)`(c+d)`+(x+y)`(z+1)`", "mark 2 @16-21"},
    };
    TRuleKorrutHulkHulk rule(nullptr);
    test::ExpectMarkOutcomes(rule, cases);
}

TEST(RuleKorrutHulkHulk, BuildsTheTemplateOfEachInputMode)
{
    const TTemplateCase cases[] = {
        {"`(a+b)(c-d)`", 0, "??", "?ac-ad+bc-bd?", {17}},
        {"`(a+b)(c-d)`", 1, "????????????????", "???ac??-??ad??+??bc??-??bd?", {10, 21, 10, 21, 10, 21, 10, 21}},
        {"`(x+1)(x-1)`", 2, "????x^{??}????x^{??}????x^{??}????",
         "????x^{?2?}?-???x^{??}?+???x^{??}?-??1?", {10, 6, 13, 10, 6, 13, 10, 6, 13, 10, 6}},
        // The minus in front is carried into every term of an invisible
        // bracket, but stays in front of a visible one.
        {"y-`(a+b)(c+d)`", 0, "y??", "y?-ac-ad-bc-bd?", {17}},
        {"y-`(a+b)(c+d)`", 1, "y-(????????????????)", "y-(???ac??+??ad??+??bc??+??bd?)",
         {10, 21, 10, 21, 10, 21, 10, 21}},
        {"2`(a+b)``(c+d)`", 0, "2??", "2?(ac+ad+bc+bd)?", {17, 17}},
        {"`(2x+1)(3x^{2}-x)`", 0, "??", "?6x^{3}-2x^{2}+3x^{2}-x?", {17}},
    };
    test::ExpectTemplates<TRuleKorrutHulkHulk>(cases);
}

TEST(RuleKorrutHulkHulk, ParameterCountsTheTermsOfTheProduct)
{
    TRuleKorrutHulkHulk rule(nullptr);
    for (const int32_t mode : {0, 1, 2}) {
        std::unique_ptr<TRuleObject> object;
        auto expression = Marked("`(a+b)(c-d+e)`");
        EXPECT_TRUE(rule.CheckParamInput(*expression, mode, object));
        auto* counts = dynamic_cast<TRuleKorrutHulkHulkObject*>(object.get());
        ASSERT_NE(counts, nullptr);
        EXPECT_EQ(counts->ToText(), mode == 1 ? "1|6" : "-1|-1") << mode;
    }
}

TEST(RuleKorrutHulkHulk, OverflowIsAnArithmeticError)
{
    for (const char* marked : {"`(4611686018427387904x+1)(2+x)`", "`(x^{9223372036854775807}+1)(x+1)`"}) {
        TRuleKorrutHulkHulk rule(nullptr);
        EXPECT_EQ(test::ApplyArithmCode(rule, marked), EArithmException::Overflow) << marked;
    }
}

}  // namespace
}  // namespace kolvik

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/AvaldisParser.h"
#include "rules/RuleAuto.h"
#include "rules/algebra/RuleKorJagAste.h"
#include "rules/RuleStepSupport.h"

namespace kolvik {
namespace {

using test::TTemplateCase;
using test::TTypedCase;

TEST(RuleKorJagAste, FindsPowersToRaisePartByPart)
{
    const struct {
        const char* text;
        const char* spans;          // FindSelections
        const char* quotientSpans;  // FindQuotientPowerSelections
        const char* powerSpans;     // FindPowerPowerSelections
    } cases[] = {
        {"(2a)^{3}", "0-8", "", ""},
        {"(a:b)^{2}", "0-9", "0-9", ""},
        {"({a/b})^{2}", "0-11", "0-11", ""},
        {"(a^{2}:b)^{2}", "0-13", "", "0-13"},
        {"(a^{2})^{3}", "0-11", "", "0-11"},
        {"(2a^{2})^{3}", "0-12", "", "0-12"},
        {"x+(a+b)^{2}", "", "", ""},
        {"(x^{2}+1)^{2}", "", "", ""},
        {"(a)^{x}", "", "", ""},
    };
    for (const auto& c : cases) {
        TRuleKorJagAste rule(nullptr);
        EXPECT_EQ(test::SearchSpans(rule, c.text), c.spans) << c.text;
        auto expression = ParseAvaldis(c.text);
        EXPECT_EQ(test::SpansText(TRuleKorJagAste::FindQuotientPowerSelections(rule, *expression)), c.quotientSpans)
            << c.text;
        EXPECT_EQ(test::SpansText(TRuleKorJagAste::FindPowerPowerSelections(rule, *expression)), c.powerSpans)
            << c.text;
    }
}

TEST(RuleKorJagAste, ChecksTheMarking)
{
    const struct {
        const char* marked;
        const char* outcome;
    } cases[] = {
        {"`(2a)^{3}`", "ok"},
        {"`-(2a)^{3}`", "ok"},
        {"x`-``(2a)^{3}`", "ok"},
        {"(2a)^{3}", "mark 0"},
        {"`(2a)`^{3}", "mark 1 @0-4"},
        {"(`2a`)^{3}", "mark 2 @1-3"},
        {"`(a+b)^{2}`", "mark 3 @0-9"},
        {"`(x^{2}+1)^{2}`", "mark 3 @0-13"},
        {"x`-`(2a)^{3}+`(3b)^{2}`", "mark 4 @1-2"},
        {"`(2a)^{3}`*`b`", "mark 5 @8-9"},
        {"`(0)^{-1}`", "mark 6 @0-8"},
    };
    for (const auto& c : cases) {
        TRuleKorJagAste rule(nullptr);
        EXPECT_EQ(test::MarkOutcome(rule, c.marked), c.outcome) << c.marked;
    }
}

TEST(RuleKorJagAste, BuildsTheTemplateOfEachInputMode)
{
    const TTemplateCase cases[] = {
        {"`(2a)^{3}`", 0, "??", "?8a^{3}?", {17}},
        {"`(2a)^{3}`", 1, "????^{??}^{}", "?8??a?^{?3?}^{}", {16, 17, 16}},
        {"`(2*a)^{3}`", 1, "??????^{??}^{}", "?8??*??a?^{?3?}^{}", {16, 3, 17, 16}},
        {"`(2a)^{3}`", 2, "??a^{??}^{}", "?8?a^{?3?}^{}", {16, 16}},
        {"3`(2a)^{2}`", 0, "3(??)", "3(?4a^{2}?)", {17}},
        {"`((x+1)^{-1})^{2}`", 0, "??", "?(x+1)^{-2}?", {17}},
    };
    test::ExpectTemplates<TRuleKorJagAste>(cases);
}

TEST(RuleKorJagAste, AppliesAutomatically)
{
    const struct {
        const char* text;
        const char* result;
    } cases[] = {
        {"(2a)^{3}", "8a^{3}"},
        {"(-2a)^{2}", "4a^{2}"},
        {"(-2a)^{3}", "-8a^{3}"},
        {"-(2a)^{3}", "-8a^{3}"},
        {"-(-2a)^{3}", "-(-8a^{3})"},
        {"3(2a)^{2}", "3(4a^{2})"},
        {"({a/b})^{2}", "{a^{2}/b^{2}}"},
        {"(a:b)^{2}", "a^{2}:b^{2}"},
        {"(a^{2})^{3}", "a^{6}"},
        {"({1/2})^{2}", "{1/4}"},
        {"(3a)^{-1}", "{1/3}a^{-1}"},
        {"(2a)^{-1}", "0,5a^{-1}"},
        {"x-(2a)^{2}", "x-4a^{2}"},
        {"x+(-2a)^{3}", "x+(-8a^{3})"},
        {"(2a)^{2}+x", "4a^{2}+x"},
    };
    for (const auto& c : cases) {
        TRuleKorJagAste rule(nullptr);
        EXPECT_EQ(test::AutomaticResult(rule, c.text), c.result) << c.text;
    }
}

TEST(RuleKorJagAste, ChecksTheTypedResult)
{
    const TTypedCase cases[] = {
        {"`(2a)^{3}`", 0, {"8a^{3}"}, "ok"},
        {"`(2a)^{3}`", 0, {"2a^{3}"}, "error 9 #0"},
        {"`(2a)^{3}`", 0, {""}, "error 8 #0"},
        {"`((x+1)^{-1})^{2}`", 0, {"(x+1)^{-2}"}, "ok"},
        {"`((x+1)^{-1})^{2}`", 0, {"(x+1)^{-1}"}, "error 9 #0"},
        {"2`((x+1)^{-1})^{2}`", 0, {"(x+1)^{-2}"}, "ok"},
        {"`(2a)^{3}`", 0, {"8a^{"}, "error 7 #0"},
        {"`(2*a)^{3}`", 1, {"8", "*", "a", "3"}, "ok"},
        {"`(2*a)^{3}`", 1, {"8", "<", "a", "3"}, "error 10 #1"},
        {"`(2*a)^{3}`", 1, {"8", ":", "a", "3"}, "error 15 #1"},
        {"`(2*a)^{3}`", 1, {"8", "*", "", "3"}, "error 13 #2"},
        {"`(2*a)^{3}`", 1, {"8", "*", "a+", "3"}, "error 12 #2"},
        {"`(2*a)^{3}`", 1, {"6", "*", "a", "3"}, "error 14 #0"},
        {"`(2*a)^{3}`", 1, {"8", "*", "b", "3"}, "error 11 #2"},
        {"`(2*a)^{3}`", 1, {"8", "*", "+a", "3"}, "error 16 #2"},
        {"`(a^{2}b)^{1}`", 2, {"2", ""}, "ok"},
        {"`(a^{2}b)^{1}`", 2, {"2", "1"}, "ok"},
        {"`(a^{2}b)^{1}`", 2, {"2", "2"}, "error 14 #1"},
    };
    test::ExpectTypedOutcomes<TRuleKorJagAste>(cases);
}

}  // namespace
}  // namespace kolvik

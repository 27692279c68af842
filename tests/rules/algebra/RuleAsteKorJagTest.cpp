#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/AvaldisParser.h"
#include "rules/algebra/RuleAsteKorJag.h"
#include "rules/RuleAuto.h"
#include "rules/EmptyBoxes.h"
#include "rules/RuleStepSupport.h"

namespace kolvik {
namespace {

using test::Marked;
using test::TTemplateCase;
using test::TTypedCase;

TEST(RuleAsteKorJag, FindsFactorsWithTheSameBase)
{
    const struct {
        const char* text;
        const char* spans;          // FindSelections
        const char* divisionSpans;  // FindSameBaseSelections
    } cases[] = {
        {"a^{2}*a^{3}", "0-5 6-11", ""},
        {"a^{2}:a^{5}", "0-5 6-11", "0-5 6-11"},
        {"x+a*b*a^{2}", "2-3 6-11", ""},
        {"2*b:a*a^{2}", "4-5 6-11", "4-5 6-11"},
        {"a^{2}*b", "", ""},
        {"a^{2}*(b:b)", "7-8 9-10", "7-8 9-10"},
    };
    for (const auto& c : cases) {
        TRuleAsteKorJag rule(nullptr);
        EXPECT_EQ(test::SearchSpans(rule, c.text), c.spans) << c.text;
        auto expression = ParseAvaldis(c.text);
        EXPECT_EQ(test::SpansText(TRuleAsteKorJag::FindSameBaseSelections(rule, *expression)), c.divisionSpans)
            << c.text;
    }
}

TEST(RuleAsteKorJag, LeavesUndefinedFactorsOut)
{
    // The arithmetic check refuses the expression before the rule's own
    // search; the search itself passes over the undefined factor.
    TRuleAsteKorJag rule(nullptr);
    auto expression = ParseAvaldis("0^{2}*0^{3}*0^{-1}");
    EXPECT_THROW(FindRuleSelections(rule, *expression), EArithmException);
    EXPECT_EQ(test::SpansText(TRuleAsteKorJag::FindSameBaseSelections(rule, *ParseAvaldis("0^{2}:0^{3}*0^{-1}"))),
              "0-5 6-11");
}

TEST(RuleAsteKorJag, ChecksTheMarking)
{
    const struct {
        const char* marked;
        const char* outcome;
    } cases[] = {
        {"`a^{2}*a^{3}`", "ok"},
        {"2*`a^{2}*a^{3}`", "ok"},
        {"`a`*`a`", "ok"},
        {"b", "mark 0"},
        {"`a^{2}`*a^{3}", "mark 1 @0-5"},
        {"`a^{2}*`b*a^{3}", "mark 2 @5-6"},
        {"`a^{2}*b`", "mark 3 @6-7"},
        {"`a^{2}*(b)^{2}`", "mark 3 @6-9"},
        {"(`a^{2}`)*`a^{3}`", "mark 4 @1-6"},
        {"`a^{x}*a^{2}`", "mark 5 @0-5"},
        {"`0^{-1}*0^{2}`", "mark 6 @0-6"},
    };
    for (const auto& c : cases) {
        TRuleAsteKorJag rule(nullptr);
        EXPECT_EQ(test::MarkOutcome(rule, c.marked), c.outcome) << c.marked;
    }
}

TEST(RuleAsteKorJag, BuildsTheTemplateOfEachInputMode)
{
    const TTemplateCase cases[] = {
        {"`a^{2}*a^{3}`", 0, "??", "?a^{5}?", {17}},
        {"`a^{2}*a^{3}`", 1, "????^{??}", "???a?^{?5?}", {3, 17, 16}},
        {"`a^{2}*a^{3}`", 2, "a^{??}", "a^{?5?}", {16}},
        {"2*`a^{2}*a^{3}`", 1, "2????^{??}", "2???a?^{?5?}", {3, 17, 16}},
        {"2*`a^{2}:a^{5}`", 0, "2??", "2?a^{-3}?", {17}},
        {"x-`a^{2}*a^{3}`", 1, "x????^{??}", "x?-??a?^{?5?}", {3, 17, 16}},
        // A fraction's power reads back only with the fraction in brackets;
        // in mode 1 the base box holds the brackets too.
        {"`{6/9}*{6/9}`", 1, "????^{??}", "???({6/9})?^{?2?}", {3, 17, 16}},
        {"`{6/9}*{6/9}`", 2, "({6/9})^{??}", "({6/9})^{?2?}", {16}},
    };
    test::ExpectTemplates<TRuleAsteKorJag>(cases);
}

TEST(RuleAsteKorJag, AppliesAutomatically)
{
    const struct {
        const char* marked;
        const char* result;
    } cases[] = {
        {"`a^{3}:a^{2}`", "a"},
        {"`a^{2}:a^{2}`", "1"},
        {"`a^{2}:a^{5}`", "a^{-3}"},
        {"`a*a`", "a^{2}"},
        {"2*`a^{2}*a^{3}`", "2a^{5}"},
        {"`a^{2}*a^{3}`*b", "a^{5}*b"},
        {"-`a^{2}*a^{3}`*b", "-a^{5}*b"},
        {"x-`a^{2}*a^{3}`", "x-a^{5}"},
        {"`a^{2}`*b*`a^{3}`", "a^{5}*b"},
        {"`a^{2}`*b:`a^{3}`", "a^{-1}*b"},
        {"`a^{{1/4}}*a^{{1/4}}`", "a^{0,5}"},
        {"`a^{{2/3}}*a^{{2/3}}`", "a^{1{1/3}}"},
        {"`a^{{1/6}}*a^{{1/6}}`", "a^{{1/3}}"},
        {"`{6/9}*{6/9}`", "({6/9})^{2}"},
        {"`1{1/2}:1{1/2}:1{1/2}`", "(1{1/2})^{-1}"},
        {"`{6/3}*2^{3}*2`*a", "({6/3})^{5}*a"},
        {"`(2)^{2}*2`", "(2)^{3}"},
        // Where a marked factor was taken out, the factors beside it are
        // written side by side where they read so.
        {"`a^{2}`*{7/4}`a`b", "a^{3}*{7/4}b"},
        {"`a^{2}`*3`a`*b", "a^{3}*3*b"},
        // A power written side by side after powers of later letters stands
        // before them, in the letters' order.
        {"w^{2}*`v*v`", "v^{2}w^{2}"},
        {"3w^{2}*`v*v`", "3v^{2}w^{2}"},
        {"-b^{2}w^{2}*`v*v`", "-b^{2}v^{2}w^{2}"},
        {"w^{{1/2}}*`v*v`", "w^{{1/2}}v^{2}"},
        {"a:w^{2}*`v*v`", "a:w^{2}*v^{2}"},
    };
    for (const auto& c : cases) {
        TRuleAsteKorJag rule(nullptr);
        auto expression = Marked(c.marked);
        rule.Apply(expression, 0, nullptr);
        const std::string text = RemoveEmptyBoxes(expression->GetText(), nullptr, nullptr);
        EXPECT_EQ(ParseAvaldis(text)->GetText(), c.result) << c.marked;
    }
    TRuleAsteKorJag rule(nullptr);
    EXPECT_EQ(test::AutomaticResult(rule, "3+a^{2}:a^{5}"), "3+a^{-3}");
}

TEST(RuleAsteKorJag, ChecksTheTypedResult)
{
    const TTypedCase cases[] = {
        {"`a^{2}*a^{3}`", 0, {"a^{5}"}, "ok"},
        {"`a^{2}*a^{3}`", 0, {"a^{6}"}, "error 14 #0"},
        {"`a^{2}*a^{3}`", 0, {"b^{5}"}, "error 13 #0"},
        {"`a^{2}*a^{3}`", 0, {""}, "error 7 #0"},
        {"`a^{2}*a^{3}`", 0, {"a^{5}+1"}, "error 9 #0"},
        {"`a^{2}*a^{3}`", 0, {"a^{x}"}, "error 10 #0"},
        {"`a^{2}*a^{3}`", 0, {"-a^{5}"}, "error 11 #0"},
        {"2*`a^{2}:a^{5}`", 0, {":a^{3}"}, "ok"},
        {"2*`a^{2}:a^{5}`", 0, {"a^{-3}"}, "ok"},
        {"2*`a^{2}:a^{5}`", 0, {":-a^{3}"}, "error 7 #0"},
        {"x-`a^{2}*a^{3}`", 0, {"a^{5}"}, "error 12 #0"},
        {"x-`a^{2}*a^{3}`", 0, {"+a^{5}"}, "error 11 #0"},
        {"`a^{2}:a^{2}`", 0, {"1"}, "ok"},
        {"`a^{2}:a^{2}`", 0, {"1^{7}"}, "ok"},
        {"`a^{2}:a^{2}`", 0, {"a^{0}"}, "ok"},
        {"`a^{2}:a^{2}`", 0, {"a^{1}"}, "error 13 #0"},
        // The rule's power raised to the first: its exponent 1 is what
        // differs; a power typed whole into the base box is a wrong base.
        {"`a^{2}*a^{3}`", 0, {"(a^{5})^{1}"}, "error 1002 #0"},
        {"x-`a^{2}*a^{3}`", 0, {"-(a^{5})^{1}"}, "error 1002 #0"},
        {"`a^{2}*a^{3}`", 0, {"(a^{4})^{1}"}, "error 13 #0"},
        {"`a^{2}*a^{3}`", 1, {"", "(a^{5})", "1"}, "error 1002 #2"},
        {"`a^{2}*a^{3}`", 1, {"", "a^{5}", ""}, "error 13 #1"},
        {"`(a+1)^{2}*(a+1)`", 0, {"a+1^{3}"}, "error 9 #0"},
        {"`(2a)^{2}*2a`", 0, {"2a^{3}"}, "error 9 #0"},
        {"`a^{2}*a^{3}`", 1, {"", "a", "5"}, "ok"},
        {"`a^{2}*a^{3}`", 1, {"", "", "5"}, "error 8 #1"},
        {"`a^{2}*a^{3}`", 1, {"", "a", "4"}, "error 14 #2"},
        {"`a^{2}*a^{3}`", 1, {"", "b", "5"}, "error 13 #1"},
        {"`a^{2}*a^{3}`", 1, {"<", "a", "5"}, "error 7 #0"},
        {"`a^{2}*a^{3}`", 1, {"", "a", "5+"}, "error 7 #2"},
        {"`a^{2}*a^{3}`", 2, {"5"}, "ok"},
        {"`a^{2}*a^{3}`", 2, {"6"}, "error 14 #0"},
        {"`{6/9}*{6/9}`", 0, {"({6/9})^{2}"}, "ok"},
        {"`{6/9}*{6/9}`", 1, {"", "({6/9})", "2"}, "ok"},
        {"`{6/9}*{6/9}`", 1, {"", "{6/9}", "2"}, "error 15 #1"},
        {"`{6/9}*{6/9}`", 2, {"2"}, "ok"},
    };
    test::ExpectTypedOutcomes<TRuleAsteKorJag>(cases);
}

}  // namespace
}  // namespace kolvik

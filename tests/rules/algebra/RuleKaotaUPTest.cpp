/*
 * Checks a rule that deletes plus signs with nothing to add to, such as those opening an
 * expression, a bracket or the right side of an equation. Marked signs go in a single step that
 * leaves no boxes, so there is nothing to type afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/AvaldisParser.h"
#include "rules/RuleAuto.h"
#include "rules/algebra/RuleKaotaUP.h"
#include "rules/RuleStepSupport.h"

namespace kolvik {
namespace {

using test::Marked;
using test::Outcome;

TEST(RuleKaotaUP, FindsEverySuperfluousPlus)
{
    const test::TSpansCase cases[] = {
        {"+a+(+b)", "0-1 4-5"}, {"+3x-2", "0-1"}, {"x*(+2)", "3-4"}, {"(+x)", "1-2"},
        {"x=+3", "2-3"},        {"2+3", ""},      {"a-b", ""},
    };
    TRuleKaotaUP rule(nullptr);
    test::ExpectSpans(rule, cases);
}

// The index after # counts the marked parts from 0, so in `+`a+`b the second plus is #1. It is -1
// when nothing is marked or when a marked part is no plus sign at all.
TEST(RuleKaotaUP, ChecksTheMarking)
{
    const test::TMarkCase cases[] = {
        {"`+`3x-2", "ok"},
        {"`+`a+(`+`b)", "ok"},
        {"+3x-2", "error 0 #-1"},
        {"2`-`3", "error 1 #-1"},
        {"`+a`+b", "error 1 #-1"},  // the term, not its sign
        {"2`+`3", "error 2 #0"},
        {"`+`a`+`b", "error 2 #1"},
    };
    TRuleKaotaUP rule(nullptr);
    test::ExpectMarkOutcomes(rule, cases);
}

// Apply changes the expression in place and drops only the signs; the bracket around b stays. With
// no constraint codes there are no boxes, which is why an empty typed list passes.
TEST(RuleKaotaUP, DeletesTheMarkedSignsAndLeavesNothingToType)
{
    TRuleKaotaUP rule(nullptr);
    std::unique_ptr<TAvaldis> expression = Marked("`+`a+(`+`b)");
    rule.Apply(expression, InputModeStruktuurne, nullptr);
    EXPECT_EQ(expression->GetText(), "a+(b)");
    EXPECT_TRUE(expression->GetConstraintCodes().empty());
    EXPECT_EQ(Outcome([&] { rule.CheckTypedResult(*Marked("`+`a"), {}, nullptr, InputModeVaba); }), "ok");
}

TEST(RuleKaotaUP, AppliesItselfAutomatically)
{
    const struct {
        const char* text;
        const char* next;
    } cases[] = {
        {"+3x-2", "3x-2"}, {"+a+(+b)", "a+(b)"}, {"x*(+2)", "x*(2)"}, {"x=+3", "x=3"},
    };
    for (const auto& c : cases) {
        TRuleKaotaUP rule(nullptr);
        std::unique_ptr<TAvaldis> next = ApplyRuleAutomatically(rule, *ParseAvaldis(c.text));
        ASSERT_NE(next, nullptr) << c.text;
        EXPECT_EQ(next->GetText(), c.next) << c.text;
    }
}

}  // namespace
}  // namespace kolvik

// A factor in more than one level of brackets, as a learner's removal of a
// needless plus leaves it (+(-2y^{2}) to ((-2y^{2}))): the rules that multiply
// or expand through it read what the innermost bracket holds, letters and
// powers included, as they read a factor in one bracket.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "rules/RuleFactory.h"
#include "rules/RuleStepSupport.h"

namespace kolvik {
namespace {

TEST(NestedBracketFactor, RulesKeepTheLettersOfEveryBracketLevel)
{
    const struct {
        int32_t rule;
        const char* text;
        const char* result;
    } cases[] = {
        {37, "(4+24)((2y))", "8y+48y"},
        {37, "(4+24)(((2y)))", "8y+48y"},
        {37, "(4-24)(-((2y)))", "-8y+48y"},
        {24, "-(-4-24)((-2y^{2}))", "-8y^{2}-48y^{2}"},
        {24, "-(-4-24)(-2y^{2})", "-8y^{2}-48y^{2}"},
        {24, "((3xy^{2}))(a-b)", "3axy^{2}-3bxy^{2}"},
        {24, "(a+b):((2y))", "0,5ay^{-1}+0,5by^{-1}"},
        {26, "(a+((2y)))(c-d)", "ac-ad+2cy-2dy"},
        {28, "(a-((2y^{3})))^{2}", "a^{2}-4ay^{3}+4y^{6}"},
        {8, "((2y))^{3}", "8y^{3}"},
        {8, "((-2y^{2}))^{3}", "-8y^{6}"},
    };
    for (const auto& c : cases) {
        std::unique_ptr<TRule> rule = CreateRuleByCode(c.rule, nullptr);
        EXPECT_EQ(test::AutomaticResult(*rule, c.text), c.result) << "rule " << c.rule << ": " << c.text;
    }
}

// The typed result's check reads the marked factor the same way: the value
// without the letters is refused, the right one taken.
TEST(NestedBracketFactor, TypedResultsAreCheckedAgainstTheLetters)
{
    const struct {
        int32_t rule;
        const char* marked;
        const char* typed;
        const char* outcome;
    } cases[] = {
        {37, "`(4+24)((2y))`", "8y+48y", "ok"},
        {37, "`(4+24)((2y))`", "8+48", "error 22 #0"},
        {24, "-`(-4-24)((-2y^{2}))`", "-8y^{2}-48y^{2}", "ok"},
        {24, "-`(-4-24)((-2y^{2}))`", "-8-48", "error 22 #0"},
    };
    for (const auto& c : cases) {
        const test::TFormulaStep step = test::FormulaStep(c.rule, c.marked, 0);
        EXPECT_EQ(test::TypedOutcome(c.rule, step, 0, {c.typed}), c.outcome) << c.marked << " typed " << c.typed;
    }
}

}  // namespace
}  // namespace kolvik

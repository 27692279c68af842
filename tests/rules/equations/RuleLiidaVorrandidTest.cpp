#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/AvaldisParser.h"
#include "rules/equations/RuleLiidaVorrandid.h"
#include "rules/RuleStepSupport.h"

namespace kolvik {
namespace {


TEST(RuleLiidaVorrandid, Marks)
{
    const test::TStrategyTask identityLeft(44, -1);
    const test::TStrategyTask plusLeft(21, 7);
    const test::TStrategyTask collectLeft(-1, 1);
    const struct {
        const TProblemContext* problem;
        const char* marked;
        const char* outcome;
    } cases[] = {
        {nullptr, "`2x+3y=7`&x-3y=2", "ok"},
        {nullptr, "2x+3y=7&`x-3y=2`", "ok"},
        {nullptr, "2x+3y=7&x-3y=2", "mark 12"},
        {nullptr, "`2x`+3y=7&x-3y=2", "mark 14 @0-2"},
        {nullptr, "`2x+3y=7`&`x-3y=2`&z=1", "mark 3 @15-18"},
        {nullptr, "2x+3y=7&x-3y<2", "mark 2 @8-14"},
        {nullptr, "2x+3y=7", "mark 0"},
        {nullptr, "`x+y=5`&-x-y=3", "mark 25"},
        {nullptr, "`2x+y=5`&x+y=3", "mark 11"},
        {nullptr, "`x+y=5`&2x=y+1", "mark 4"},
        {nullptr, "`x+y=5`&x+y=3(y+1)", "mark 7"},
        {nullptr, "`x=5`&x=3", "mark 10"},
        {nullptr, "`x^{2}+y=5`&x^{2}-y=1", "mark 10"},
        {&identityLeft, "`2x+3y=7`&x-3y=2", "mark 6"},
        {&plusLeft, "`2x+3y=7`&x-3y=2", "ok"},
        {&collectLeft, "`2x+3y=7`&x-3y=2", "mark 5"},
    };
    for (const auto& c : cases) {
        TRuleLiidaVorrandid rule(c.problem);
        EXPECT_EQ(test::MarkOutcome(rule, c.marked), c.outcome) << c.marked;
    }
}

TEST(RuleLiidaVorrandid, WhereItApplies)
{
    TRuleLiidaVorrandid rule(nullptr);
    EXPECT_EQ(test::SearchSpans(rule, "2x+3y=7&x-3y=2"), "0-7");
    EXPECT_EQ(test::SearchSpans(rule, "2x+y=5&x+y=3"), "");
    EXPECT_EQ(test::SearchSpans(rule, "2x+3y=7"), "");
}

TEST(RuleLiidaVorrandid, Templates)
{
    const test::TTemplateCase cases[] = {
        {"`2x+3y=7`&x-3y=2", 0, "??=??&x-3y=2", "?3x?=?9?&x-3y=2", {17, 17}},
        {"`2x+3y=7`&x-3y=2", 1, "????=????&x-3y=2", "???3x?=???9?&x-3y=2", {10, 22, 10, 6}},
        {"`2x+3y=7`&x-3y=2", 2, "????x=????&x-3y=2", "???3?x=???9?&x-3y=2", {10, 6, 10, 6}},
        {"x+2y=5&`-x-y=1`", 2, "x+2y=5&????y=????", "x+2y=5&????y=???6?", {10, 6, 10, 6}},
        {"`-2x+y=-1`&-x-y=-3", 0, "??=??&-x-y=-3", "?-3x?=?-4?&-x-y=-3", {17, 17}},
        {"`2x+y=1`&-x-y=-{1/2}", 0, "??=??&-x-y=-{1/2}", "?x?=?0,5?&-x-y=-{1/2}", {17, 17}},
        {"`3x+y=1`&-y={1/3}", 0, "??=??&-y={1/3}", "?3x?=?1{1/3}?&-y={1/3}", {17, 17}},
    };
    test::ExpectTemplates<TRuleLiidaVorrandid>(cases);
}

TEST(RuleLiidaVorrandid, TypedResults)
{
    const char* system = "`2x+3y=7`&x-3y=2";
    const char* minus = "`-2x+y=-1`&-x-y=-3";
    const test::TTypedCase cases[] = {
        {system, 0, {"3x", "9"}, "ok"},
        {system, 0, {"", "9"}, "error 15 #0"},
        {system, 0, {"3x", "9+"}, "error 16 #1"},
        {system, 0, {"3x+y", "9"}, "error 17 #0"},
        {system, 0, {"3x", "9y"}, "error 18 #1"},
        {system, 0, {"-3x", "9"}, "error 19 #0"},
        {system, 0, {"2x", "9"}, "error 20 #0"},
        {system, 0, {"3", "9"}, "error 24 #0"},
        {system, 0, {"3y", "9"}, "error 21 #0"},
        {system, 0, {"3x", "-9"}, "error 19 #1"},
        {system, 0, {"3x", "8"}, "error 20 #1"},
        {minus, 0, {"-3x", "-4"}, "ok"},
        {system, 2, {"", "3", "", "9"}, "ok"},
        {system, 2, {"+", "3", "+", "9"}, "ok"},
        {system, 2, {"-", "3", "", "9"}, "error 19 #0"},
        {system, 2, {"", "3", "", ""}, "error 15 #3"},
        {system, 2, {"", "", "", "9"}, "error 15 #1"},
        {system, 2, {"", "x", "", "9"}, "error 23 #1"},
        {system, 2, {"", "4", "", "9"}, "error 20 #1"},
        {minus, 2, {"", "3", "-", "4"}, "error 19 #0"},
        {"x+2y=5&`-x-y=1`", 2, {"", "", "", "6"}, "ok"},
        {"x+2y=5&`-x-y=1`", 2, {"", "2", "", "6"}, "error 20 #1"},
        {system, 1, {"", "3x", "", "9"}, "ok"},
        {system, 1, {"", "", "", "9"}, "error 15 #1"},
        {system, 1, {"", "3x+1", "", "9"}, "error 17 #1"},
        {system, 1, {"", "2x", "", "9"}, "error 20 #1"},
        {system, 1, {"", "3", "", "9"}, "error 24 #1"},
        {system, 1, {"", "3y", "", "9"}, "error 21 #1"},
    };
    test::ExpectTypedOutcomes<TRuleLiidaVorrandid>(cases);
}

TEST(RuleLiidaVorrandid, AutomaticStep)
{
    TRuleLiidaVorrandid rule(nullptr);
    EXPECT_EQ(test::AutomaticResult(rule, "2x+3y=7&x-3y=2"), "3x=9&x-3y=2");
    EXPECT_EQ(test::AutomaticResult(rule, "x+2y=5&-x-y=1"), "y=6&-x-y=1");
}

}  // namespace
}  // namespace kolvik

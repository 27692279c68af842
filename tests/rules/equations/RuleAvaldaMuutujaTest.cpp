#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/AvaldisParser.h"
#include "rules/equations/RuleAvaldaMuutuja.h"
#include "rules/RuleStepSupport.h"

namespace kolvik {
namespace {


// An express-the-letter task (type 40).
std::unique_ptr<TProblemContext> ExpressTask(const char* letter)
{
    auto task = std::make_unique<TProblemContext>(static_cast<int32_t>(TProblemClass::Avalda));
    task->ParameterLetter = letter;
    return task;
}

TEST(RuleAvaldaMuutuja, Marks)
{
    auto express = ExpressTask("a");
    const test::TStrategyTask identityLeft(44, -1);
    const test::TStrategyTask fractionLeft(-1, 1);
    const struct {
        const TProblemContext* problem;
        const char* marked;
        const char* outcome;
    } cases[] = {
        {nullptr, "3x=6", "ok"},
        {nullptr, "`3x=6`", "ok"},
        {nullptr, "3`x`=6", "mark 1 @1-2"},
        {nullptr, "3x+1", "mark 2"},
        {nullptr, "3x<6", "mark 4"},
        {nullptr, "x+1=3", "mark 5 @0-3"},
        {nullptr, "-x=5", "mark 5 @0-2"},
        {nullptr, "2(x+1)=4", "mark 6 @0-6"},
        {nullptr, "x:2=3", "mark 7 @0-3"},
        {nullptr, "0,5x=3", "mark 13 @0-4"},
        {nullptr, "2x=x+1", "mark 14 @3-4"},
        // The letter checked on the right is the factor's that moves.
        {nullptr, "x^{2}y=y+1", "mark 14 @7-8"},
        {nullptr, "3x=2(y+1)", "mark 16"},
        {nullptr, "3x=6&`2y=4`", "ok"},
        {nullptr, "`3x=6`&`2y=4`&z=1", "mark 0 @5-9"},
        {nullptr, "3x=6&2y=4", "mark 3"},
        {nullptr, "3`x`=6&2y=4", "mark 1 @1-2"},
        {nullptr, "3x=6&`2y<4`", "mark 4 @5-9"},
        {express.get(), "3ax=b", "ok"},
        {express.get(), "3x=b", "mark 12 @0-2"},
        {express.get(), "3x=a", "mark 14 @3-4"},
        // The task's letter only inside a bracket or a power: nothing to move.
        {express.get(), "3(a+1)x=b", "mark 6 @0-7"},
        {express.get(), "3a^{2}x=b", "mark 6 @0-7"},
        {&identityLeft, "3x=6", "mark 15"},
        {&fractionLeft, "3x=6", "mark 17"},
    };
    for (const auto& c : cases) {
        TRuleAvaldaMuutuja rule(c.problem);
        EXPECT_EQ(test::MarkOutcome(rule, c.marked), c.outcome) << c.marked;
    }
}

TEST(RuleAvaldaMuutuja, WhereItApplies)
{
    const struct {
        const char* text;
        const char* places;
    } cases[] = {
        {"3x=6", "0-4"}, {"x+1=3", ""}, {"x+1=3&2y=4", "6-10"}, {"3x<6", ""}, {"3x", ""},
    };
    for (const auto& c : cases) {
        TRuleAvaldaMuutuja rule(nullptr);
        EXPECT_EQ(test::SearchSpans(rule, c.text), c.places) << c.text;
    }
}

TEST(RuleAvaldaMuutuja, Templates)
{
    const test::TTemplateCase cases[] = {
        {"3x=6", 0, "??=??", "?x?=?{6/3}?", {17, 17}},
        {"3x=6", 1, "??={??/??}", "?x?={?6?/?3?}", {17, 17, 17}},
        {"3x=6", 2, "x={??/??}", "x={?6?/?3?}", {17, 17}},
        {"2*x=5", 0, "??=??", "?x?=?{5/2}?", {17, 17}},
        {"x*2=5", 0, "??=??", "?x?=?{5/2}?", {17, 17}},
        {"2x*3=b+1", 0, "??=??", "?x?=?{b+1/2*3}?", {17, 17}},
        {"(y+1)x=3", 0, "??=??", "?x?=?{3/y+1}?", {17, 17}},
        {"3x=6&`2y=4`", 0, "3x=6&??=??", "3x=6&?y?=?{4/2}?", {17, 17}},
    };
    test::ExpectTemplates<TRuleAvaldaMuutuja>(cases);
    auto express = ExpressTask("a");
    TRuleAvaldaMuutuja rule(express.get());
    test::ExpectTemplate(rule, {"3ax=b", 0, "??=??", "?a?=?{b/3x}?", {17, 17}});
}

TEST(RuleAvaldaMuutuja, TypedResults)
{
    const test::TTypedCase cases[] = {
        {"3x=6", 0, {"x", "{6/3}"}, "ok"},
        {"3x=6", 0, {"x", "{2*3/3}"}, "ok"},
        {"3x=6", 0, {"", "{6/3}"}, "error 8 #0"},
        {"3x=6", 0, {"x", "{6/"}, "error 9 #1"},
        {"3x=6", 0, {"x", "2"}, "error 10 #1"},
        {"3x=6", 0, {"3", "{6/3}"}, "error 18 #0"},
        {"3x=6", 0, {"y", "{6/3}"}, "error 19 #0"},
        {"3x=6", 0, {"x", "{6/2}"}, "error 11 #1"},
        {"3x=6", 0, {"x", "{3/6}"}, "error 11 #1"},
        {"3x=6", 1, {"x", "6", "3"}, "ok"},
        {"3x=6", 1, {"x", "6", ""}, "error 8 #2"},
        {"3x=6", 2, {"6", "3"}, "ok"},
        {"3x=6", 2, {"6", "2"}, "error 11 #1"},
        {"3x=b&`2y=4`", 2, {"4", "2"}, "ok"},
    };
    test::ExpectTypedOutcomes<TRuleAvaldaMuutuja>(cases);
}

TEST(RuleAvaldaMuutuja, AutomaticStep)
{
    TRuleAvaldaMuutuja rule(nullptr);
    EXPECT_EQ(test::AutomaticResult(rule, "3x=b+1"), "x={b+1/3}");
    EXPECT_EQ(test::AutomaticResult(rule, "x+y=5&2y=4"), "x+y=5&y={4/2}");
}

}  // namespace
}  // namespace kolvik

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/AvaldisParser.h"
#include "rules/RuleStepSupport.h"
#include "rules/equations/RuleVahetaPooled.h"

namespace kolvik {
namespace {

using test::Marked;
using test::Outcome;

TEST(RuleVahetaPooled, WhereItAppliesAndMarks)
{
    TRuleVahetaPooled rule(nullptr);
    const struct {
        const char* text;
        const char* places;
    } places[] = {{"3<x", "0-3"}, {"x+y=3&2=y", "6-9"}, {"x+y=3&y=2", ""}, {"x+1", ""}};
    for (const auto& c : places) {
        auto expression = ParseAvaldis(c.text);
        EXPECT_EQ(test::SpansText(FindRuleSelections(rule, *expression)), c.places) << c.text;
    }

    const struct {
        const char* marked;
        const char* expected;
    } marks[] = {
        {"3<x", "ok"},          {"`3<x`", "ok"},           {"`3`<x", "mark 1 @0-1"},
        {"x+1", "mark 2"},      {"x=1&y=2", "mark 3"},    {"`x`=1&y=2", "mark 1 @0-1"},
        {"`x=1`&`y=2`&z=3", "mark 0 @4-7"}, {"x=1&`y=2`", "ok"},
    };
    for (const auto& c : marks) {
        auto expression = Marked(c.marked);
        EXPECT_EQ(Outcome([&] { rule.CheckMarks(*expression); }), c.expected) << c.marked;
    }
}

TEST(RuleVahetaPooled, TemplatesReverseAnInequality)
{
    const test::TTemplateCase cases[] = {
        {"3<x", 0, "??", "?x>3?", {12}},
        {"3<x", 1, "??????", "?x??>??3?", {17, 5, 17}},
        {"3<x", 2, "x??3", "x?>?3", {5}},
        {"2x+1>=5", 2, "5??2x+1", "5?<=?2x+1", {5}},
        {"2x+1=5", 2, "5=2x+1", "5=2x+1", {}},
        {"x+y=3&`2=y`", 0, "x+y=3&??", "x+y=3&?y=2?", {12}},
    };
    test::ExpectTemplates<TRuleVahetaPooled>(cases);
}

TEST(RuleVahetaPooled, TypedResult)
{
    const struct {
        const char* marked;
        int32_t mode;
        TStrings typed;
        const char* expected;
    } cases[] = {
        {"3<x", 0, {"x>3"}, "ok"},
        {"3<x", 0, {""}, "error 4 #0"},
        {"3<x", 0, {"x>"}, "error 5 #0"},
        {"3<x", 0, {"x+3"}, "error 6 #0"},
        {"3<x", 0, {"x<3"}, "error 15 #0"},
        {"3<x", 0, {"x>=3"}, "error 7 #0"},
        {"3<x", 0, {"-x>-3"}, "error 8 #0"},
        {"3<x", 0, {"x>4"}, "error 9 #0"},
        {"2x=5", 1, {"5", "=", "2x"}, "ok"},
        {"2x=5", 1, {"", "", ""}, "error 4 #0"},
        {"2x=5", 1, {"5", "", "2x"}, "error 12 #1"},
        {"2x=5", 1, {"5", "=", ""}, "error 11 #2"},
        {"2x=5", 1, {"5+", "=", "2x"}, "error 10 #0"},
        {"2x=5", 1, {"4", "=", "2x"}, "error 9 #0"},
        {"2x=5", 1, {"5", "<", "2x"}, "error 7 #1"},
        {"2x=5", 1, {"5", "=", "x"}, "error 9 #2"},
        {"2x=5", 1, {"-5", "=", "-2x"}, "error 8 #0"},
        {"2x<5", 1, {"5", "<", "2x"}, "error 15 #1"},
        {"3<x", 2, {">"}, "ok"},
        {"3<x", 2, {"<"}, "error 15 #0"},
        {"3<x", 2, {">="}, "error 14 #0"},
        {"3<x", 2, {""}, "error 13 #0"},
        {"3<x", 2, {"x"}, "error 10 #0"},
        {"2x=5", 2, {}, "ok"},
        {"x+y=3&`2=y`", 1, {"y", "=", "2"}, "ok"},
        // Sides worth zero are their own opposites: the exchanged sides are
        // right; a side computed is still a change of its terms.
        {"4z-4z=-9+9", 0, {"-9+9=4z-4z"}, "ok"},
        {"4z-4z=-9+9", 1, {"-9+9", "=", "4z-4z"}, "ok"},
        {"4z-4z=-9+9", 0, {"0=4z-4z"}, "error 16 #0"},
        {"4z-4z=-9+9", 1, {"-9+9", "=", "0"}, "error 16 #2"},
        {"x=0", 0, {"0=-x"}, "error 8 #0"},
        {"x=0", 1, {"0", "=", "-x"}, "error 8 #0"},
    };
    for (const auto& c : cases) {
        TRuleVahetaPooled rule(nullptr);
        auto expression = Marked(c.marked);
        EXPECT_EQ(Outcome([&] { rule.CheckTypedResult(*expression, c.typed, nullptr, c.mode); }), c.expected)
            << c.marked << " mode " << c.mode;
    }
}

}  // namespace
}  // namespace kolvik

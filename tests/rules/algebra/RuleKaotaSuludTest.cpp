/*
 * Checks a rule that takes one bracket away from an expression: which bracket its search offers,
 * which markings it accepts, which sign boxes it then opens, how typed signs are judged and what
 * the automatic step yields. Backticks enclose the marked part of a text, and a span such as 2-7
 * counts characters from 0, end excluded and backticks not counted. The same marked text recurs
 * from test to test, so a case like x-`(a+b)` can be followed from marking through template to
 * typed signs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/AvaldisParser.h"
#include "rules/RuleAuto.h"
#include "rules/algebra/RuleKaotaSulud.h"
#include "rules/RuleStepSupport.h"

namespace kolvik {
namespace {

using test::Marked;
using test::Outcome;
using test::TTemplateCase;

// A bracket may go when the text without it keeps its meaning: 2*(a+b) would turn into 2*a+b, so
// nothing is found, while the fraction bar in {(a+b)/2} groups the sum by itself. Only one span
// comes back even if several brackets qualify.
TEST(RuleKaotaSulud, FindsTheFirstBracketThatMayGo)
{
    const test::TSpansCase cases[] = {
        {"x-(a+b)", "2-7"},       {"2(3x)", "1-5"},     {"2*(a+b)", ""},        {"-(a+b)*2", ""},
        {"(x+1)^{2}", ""},        {"((x+1))^{2}", "0-7"}, {"{(a+b)/2}", "1-6"}, {"({1/2})", "0-7"},
        {"(x+1)=3", "0-5"},       {"(x)(y+1)", "0-3"},
        // In a power only brackets nothing needs: around a bracket or a
        // lone letter.
        {"(x)^{2}", "0-3"},       {"x^{(y)}", "3-6"},   {"(3)^{2}", ""},        {"2(3)^{2}", ""},
        {"(-3)^{2}", ""},         {"(2x)^{2}", ""},     {"({1/2})^{2}", ""},
        // A signed fraction alone or after a sign; beside a number it is
        // the number's to multiply in.
        {"-(-{z/5})+z", "1-9"},   {"a+(-{z/5})", "2-10"}, {"-9(-{z/5})", ""},
    };
    TRuleKaotaSulud rule(nullptr);
    test::ExpectSpans(rule, cases);
}

// An outcome "mark 3 @2-7" holds the error code and the span of the part it refers to. Of too many
// marked brackets the last is reported, as a term with its sign: in (a)+(b)+(c)+d that is +(c),
// 7-11.
TEST(RuleKaotaSulud, ChecksTheMarking)
{
    const struct {
        const char* marked;
        const char* outcome;
    } cases[] = {
        {"x-`(a+b)`", "ok"},
        {"`(a+b)`+c", "ok"},
        {"2*`(3x)`", "ok"},
        {"`-(-2x)`", "ok"},
        {"x", "mark 0"},
        {"2*`(a+b)`", "mark 3 @2-7"},
        {"`(x+1)`^{2}", "mark 5 @0-5"},
        {"`((x+1))`^{2}", "ok"},
        {"`(x)`^{2}", "ok"},
        {"`(-x)`^{2}", "mark 5 @0-4"},
        {"(`(x+1)`)^{2}", "ok"},
        {"(`a+b`)", "mark 9 @1-4"},
        {"`x`+y", "mark 2 @0-1"},
        {"`(a)`+`(b)`+`(c)`+d", "mark 1 @7-11"},
        {"`(a)`+`(b)`+c", "mark 1 @3-7"},
        {"`2(3x)`", "mark 2 @1-5"},
    };
    for (const auto& c : cases) {
        TRuleKaotaSulud rule(nullptr);
        EXPECT_EQ(Outcome([&] { rule.CheckMarks(*Marked(c.marked)); }), c.outcome) << c.marked;
    }
}

TEST(RuleKaotaSulud, BuildsSignBoxes)
{
    const TTemplateCase cases[] = {
        {"x-`(a+b)`", 0, "x??a??b", "x?-?a?-?b", {10, 10}},
        {"`-(a-b)`", 0, "??a??b", "?-?a?+?b", {10, 10}},
        {"x+`(a-b)`", 0, "x??a??b", "x?+?a?-?b", {10, 10}},
        {"`(a+b)`+c", 0, "??a??b+c", "??a?+?b+c", {10, 10}},
        {"2*`(3x)`", 0, "??2*3x", "??2*3x", {10}},
        {"a:`(2*x)`", 2, "??a:2:x", "??a:2:x", {10}},
        {"a:`(2x)`", 1, "??a:2x", "??a:2x", {10}},
        {"2`(3x)`", 0, "??2*3x", "??2*3x", {10}},
        // Side by side where the two read so as the bracket did.
        {"2`(x)`", 0, "??2x", "??2x", {10}},
        {"`(3)`(2y)", 0, "??3(2y)", "??3(2y)", {10}},
        {"x`(2)`", 0, "??x*2", "??x*2", {10}},
        {"`(3)`{1/2}", 0, "??3*{1/2}", "??3*{1/2}", {10}},
        {"`-(-2x)`", 0, "??2x", "??2x", {10}},
        {"x-`(-2x)`", 0, "x??2x", "x?+?2x", {10}},
        {"`(x)`", 0, "??x", "??x", {10}},
        {"{`(a+b)`/2}", 0, "{??a??b/2}", "{??a?+?b/2}", {10, 10}},
    };
    test::ExpectTemplates<TRuleKaotaSulud>(cases);
}

// The number after # is the index of the faulty box, from 0. An empty box passes at the start of
// an expression, where no sign means plus, but not between x and a, where the terms would run
// together.
TEST(RuleKaotaSulud, ChecksTheTypedSigns)
{
    const struct {
        const char* marked;
        TStrings typed;
        const char* outcome;
    } cases[] = {
        {"x-`(a+b)`", {"-", "-"}, "ok"},
        {"x-`(a+b)`", {"-", "+"}, "error 4 #1"},
        {"x-`(a+b)`", {"", "-"}, "error 8 #0"},
        {"x-`(a+b)`", {"*", "-"}, "error 6 #0"},
        {"`(a+b)`+c", {"+", "+"}, "ok"},
        {"`(a+b)`+c", {"", "+"}, "ok"},
        {"`(a+b)`+c", {"-", "+"}, "error 4 #0"},
        {"x-`(0x+b)`", {"+", "-"}, "ok"},  // the sign of a zero term does not matter
        {"`-(-2x)`", {""}, "ok"},
        {"`-(-2x)`", {"-"}, "error 4 #0"},
    };
    for (const auto& c : cases) {
        TRuleKaotaSulud rule(nullptr);
        EXPECT_EQ(Outcome([&] { rule.CheckTypedResult(*Marked(c.marked), c.typed, nullptr, InputModeVaba); }),
                  c.outcome)
            << c.marked;
    }
}

// One call removes one bracket, so ((x))^{2} stops at (x)^{2} and (28)(2y) at 28(2y). Where the
// bracket alone kept two numbers apart, a multiplication sign takes its place: 28(2y) becomes
// 28*2y.
TEST(RuleKaotaSulud, AppliesItselfAutomatically)
{
    const struct {
        const char* text;
        const char* next;
    } cases[] = {
        {"x-(a+b)", "x-a-b"}, {"-(a-b)", "-a+b"}, {"x-(-2x)", "x+2x"},  {"2(3x)", "2*3x"},
        {"-(0)", "-0"},       {"((x+1))^{2}", "(x+1)^{2}"}, {"(x+1)=3", "x+1=3"},
        {"-(-{z/5})+z=-1", "{z/5}+z=-1"}, {"a+(-{z/5})", "a-{z/5}"},
        {"(x)^{2}", "x^{2}"}, {"((x))^{2}", "(x)^{2}"}, {"3(t)^{2}", "3t^{2}"}, {"(28)(2y)", "28(2y)"},
        {"28(2y)", "28*2y"}, {"2(x)", "2x"},
    };
    for (const auto& c : cases) {
        TRuleKaotaSulud rule(nullptr);
        std::unique_ptr<TAvaldis> next = ApplyRuleAutomatically(rule, *ParseAvaldis(c.text));
        // ASSERT ends the test here, because the next line dereferences the result.
        ASSERT_NE(next, nullptr) << c.text;
        EXPECT_EQ(next->GetText(), c.next) << c.text;
    }
}

}  // namespace
}  // namespace kolvik

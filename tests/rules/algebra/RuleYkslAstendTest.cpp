/*
 * Checks a rule that works out the power of a number or monomial, as in (-2a)^{3} to -8a^{3}. The
 * tables follow one step from finding a place, through the user's marking and the template with
 * its input boxes, to the typed answer; automatic application skips the typing. Backticks enclose
 * marked text and a pair of question marks encloses a box. Outcomes are compared as strings, so a
 * changed error number, position or box order fails a case.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/AvaldisParser.h"
#include "rules/RuleAuto.h"
#include "rules/algebra/RuleYkslAstend.h"
#include "rules/RuleStepSupport.h"

namespace kolvik {
namespace {

using test::TTemplateCase;
using test::TTypedCase;

TEST(RuleYkslAstend, FindsTheFirstPowerOfAMonomial)
{
    // Spans are half-open character offsets and take in the sign before the power: in "x-(2a)^{3}"
    // the minus is at 1 and the last brace at 9, giving 1-10.
    const struct {
        const char* text;
        const char* spans;
    } cases[] = {
        {"(3x^{2}y)^{2}", "0-13"},
        {"x-(2a)^{3}", "1-10"},
        {"x^{2}+3^{2}", "5-11"},  // a power of a lone variable is no candidate
        {"x^{2}+(a+b)^{2}", ""},
    };
    for (const auto& c : cases) {
        TRuleYkslAstend rule(nullptr);
        EXPECT_EQ(test::SearchSpans(rule, c.text), c.spans) << c.text;
    }
}

TEST(RuleYkslAstend, ChecksTheMarking)
{
    // Offsets after "@" are counted without the backticks. Adjacent marks may join into one span,
    // as the minus and 0^{0} do in 1-7. Code 15 covers a zero base with a zero or negative
    // exponent, which has no value.
    const struct {
        const char* marked;
        const char* outcome;
    } cases[] = {
        {"`(-2a)^{3}`", "ok"},
        {"`-(2a)^{3}`", "ok"},
        {"x`-``(2a)^{3}`", "ok"},
        {"(2a)^{3}", "mark 0"},
        {"`x^{2}`", "mark 1 @0-5"},
        {"`(a+b)^{2}`", "mark 1 @0-9"},
        {"`2(3x)^{2}`", "mark 1 @0-9"},  // the product is no power
        {"x*`2`*`(3x)^{2}`", "mark 2 @1-2"},  // a marked factor brings its "*"
        {"x`-`(2a)^{3}+`(3b)^{2}`", "mark 14 @1-2"},
        {"`0^{0}`", "mark 15 @0-5"},
        {"`(0)^{-2}`", "mark 15 @0-8"},
        {"x`-``0^{0}`", "mark 15 @1-7"},
    };
    for (const auto& c : cases) {
        TRuleYkslAstend rule(nullptr);
        EXPECT_EQ(test::MarkOutcome(rule, c.marked), c.outcome) << c.marked;
    }
}

TEST(RuleYkslAstend, BuildsTheTemplateOfEachInputMode)
{
    // The columns are marked text, input mode, empty template, filled template and one constraint
    // code per box. Mode 1 has boxes for sign, number, letter and exponent, while mode 2 prints
    // the letter. For (2x)^{0} the letter and exponent boxes remain but stay empty. In 2(3x)^{2}
    // the sign box moves in front of the 2.
    const TTemplateCase cases[] = {
        {"`(-2a)^{3}`", 0, "??", "?-8a^{3}?", {0}},
        {"`(-2a)^{3}`", 1, "??????^{??}", "?-??8??a?^{?3?}", {3, 6, 2, 24}},
        {"`(-2a)^{3}`", 2, "????a^{??}", "?-??8?a^{?3?}", {3, 6, 24}},
        {"x+`(2a)^{2}`", 0, "x????", "x?+??4a^{2}?", {3, 0}},
        {"`-(2a)^{3}`", 0, "????", "?-??8a^{3}?", {3, 0}},
        {"`-(-2a)^{3}`", 0, "????", "???8a^{3}?", {3, 0}},
        {"2`(3x)^{2}`", 0, "??2*??", "??2*?9x^{2}?", {3, 0}},
        {"`(2x)^{0}`", 1, "??????^{??}", "???1???^{??}", {3, 6, 2, 24}},
        {"`(2a)^{-1}`", 2, "????a^{??}", "???0,5?a^{?-1?}", {3, 6, 24}},
    };
    test::ExpectTemplates<TRuleYkslAstend>(cases);
}

TEST(RuleYkslAstend, AppliesAutomatically)
{
    // Signs are merged: -(-2a)^{3} is -(-8a^{3}), hence 8a^{3}. Neighbouring factors are not
    // multiplied in, so 2*9x^{2} stays. After ":" the side-by-side factors form one divisor, so y
    // needs its own ":" once the power is replaced.
    const struct {
        const char* text;
        const char* result;
    } cases[] = {
        {"(3x^{2}y)^{2}", "9x^{4}y^{2}"},
        {"(-2a)^{3}", "-8a^{3}"},
        {"-(2a)^{3}", "-8a^{3}"},
        {"-(-2a)^{3}", "8a^{3}"},
        {"3^{2}", "9"},
        {"2^{-1}", "0,5"},
        {"3^{-1}", "{1/3}"},
        {"(2x)^{0}", "1"},
        {"2(3x)^{2}", "2*9x^{2}"},
        // Joined as the result is written: letters side by side, a number
        // after a letter with its "*".
        {"b^{2}(b^{5}z)^{2}", "b^{2}b^{10}z^{2}"},
        {"a(2x)^{2}", "a*4x^{2}"},
        {"-b(x^{2})^{3}y", "-bx^{6}y"},
        {"2:(3x)^{2}y", "2:9x^{2}:y"},
        {"x-(-a)^{2}", "x-a^{2}"},
    };
    for (const auto& c : cases) {
        TRuleYkslAstend rule(nullptr);
        EXPECT_EQ(test::AutomaticResult(rule, c.text), c.result) << c.text;
    }
}

TEST(RuleYkslAstend, ChecksTheTypedResult)
{
    // The number after "#" is the box index, or -1 when no single box is blamed. The sign must be
    // typed in its own box: "-" with "8a^{3}" passes, but a second minus in the result box is
    // error 16. Numbers are compared by value, so {1/2} passes for 0,5.
    const TTypedCase cases[] = {
        {"`(-2a)^{3}`", 0, {"-8a^{3}"}, "ok"},
        {"`(-2a)^{3}`", 0, {"8a^{3}"}, "error 5 #0"},
        {"`(-2a)^{3}`", 0, {"-8a^{2}"}, "error 10 #-1"},
        {"`(-2a)^{3}`", 0, {"-8a+1"}, "error 4 #0"},
        {"`(-2a)^{3}`", 0, {"-8a^{"}, "error 6 #0"},
        {"`(-2a)^{3}`", 0, {""}, "error 12 #0"},
        {"`-(2a)^{3}`", 0, {"-", "-8a^{3}"}, "error 16 #1"},
        {"`-(2a)^{3}`", 0, {"-", "8a^{3}"}, "ok"},
        {"`-(2a)^{3}`", 0, {"+", "8a^{3}"}, "error 3 #0"},
        {"`-(2a)^{3}`", 0, {"*", "8a^{3}"}, "error 13 #0"},
        {"`-(2a)^{3}`", 0, {"-", ""}, "error 12 #0"},
        {"x+`(2a)^{2}`", 0, {"", "4a^{2}"}, "error 11 #0"},
        {"x+y+`(2a)^{2}`", 0, {"", "4a^{2}"}, "error 11 #0"},
        {"x+`(2a)^{2}`", 0, {"+", ""}, "error 9 #0"},
        {"`(-2a)^{3}`", 1, {"-", "8", "a", "3"}, "ok"},
        {"`(-2a)^{3}`", 1, {"-", "8", "", ""}, "error 10 #-1"},
        {"`(-2a)^{3}`", 1, {"-", "8", "2", "3"}, "error 7 #2"},
        {"`(-2a)^{3}`", 1, {"-", "8", "a", "x"}, "error 8 #3"},
        {"`(-2a)^{3}`", 1, {"-", "-8", "a", "3"}, "error 5 #1"},
        {"`(-2a)^{3}`", 1, {"-", "6", "a", "3"}, "error 5 #1"},
        {"`(3x^{2}y)^{2}`", 2, {"", "9", "4", "2"}, "ok"},
        {"`(3x^{2}y)^{2}`", 2, {"", "9", "4", ""}, "error 10 #-1"},
        {"`(2a)^{-1}`", 2, {"", "{1/2}", "-1"}, "ok"},
        {"`(2a)^{-1}`", 2, {"", "0,5", "1"}, "error 10 #-1"},
        // A result that carries its own sign in its one box, and is not the
        // whole expression: an empty box is reported at that box.
        {"`(2a)^{2}`+x", 0, {""}, "error 5 #0"},
    };
    test::ExpectTypedOutcomes<TRuleYkslAstend>(cases);
}

}  // namespace
}  // namespace kolvik

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/AvaldisParser.h"
#include "rules/numbers/RuleArvKordaMurd.h"
#include "rules/RuleStepSupport.h"

namespace kolvik {
namespace {

using test::TTemplateCase;
using test::TTypedCase;

TEST(RuleArvKordaMurd, FindsANumberTimesAFractionWithLetters)
{
    const test::TSpansCase cases[] = {
        {"2*{x+1/3}", "0-1 2-9"},
        {"{x/3}*(-2)", "0-5 6-10"},
        {"1+2*{x/3}", "2-3 4-9"},
        {"{x/3}:2", ""},
        {"2:{x/3}", ""},
        {"2*{1/3}", ""},
        {"2*3*{x/3}", ""},
        {"2*{x/y}", ""},
    };
    TRuleArvKordaMurd rule(nullptr);
    test::ExpectSpans(rule, cases);
}

TEST(RuleArvKordaMurd, ChecksTheMarking)
{
    const test::TMarkCase cases[] = {
        {"`2*{x+1/3}`", "ok"},
        {"`2`*`{x/3}`", "ok"},
        {"2*{x/3}", "mark 0"},
        {"`{x/3}:2`", "mark 9"},
        {"`2:{x/3}`", "mark 8"},
        {"`2`*(`{x/3}`)", "mark 4 @3-8"},
        {"`2*{(x+1)/3}`", "mark 12 @3-8"},
        {"`2*3*{x/3}`", "mark 13"},
        {"`2*x`", "mark 5 @2-3"},
        {"`{x/3}`", "mark 11"},
        {"`2`*`3`", "mark 7 @2-3"},
        {"`2*{x/3}`-`3`x", "mark 1 @7-8"},
    };
    TRuleArvKordaMurd rule(nullptr);
    test::ExpectMarkOutcomes(rule, cases);
}

TEST(RuleArvKordaMurd, BuildsTheTemplateOfEachMode)
{
    const TTemplateCase cases[] = {
        {"`2*{x+1/3}`", 0, "??", "?{2x+2/3}?", {17}},
        {"`2*{x+1/3}`", 1, "??{????????/??}", "??{???2x??+??2?/?3?}", {10, 10, 22, 10, 22, 6}},
        {"`2*{x+1/3}`", 2, "??{????x????/3}", "??{???2?x?+??2?/3}", {10, 10, 6, 10, 6}},
        {"`(-2)*{x/3}`", 0, "??", "?-{2x/3}?", {17}},
        {"`-2*{x/3}`", 0, "??", "?-{2x/3}?", {17}},
        {"`-{x/3}*(-2)`", 0, "??", "?{2x/3}?", {17}},
        {"1-`{x/3}*(-2)`", 0, "1??", "1?+{2x/3}?", {17}},
        {"`{1/2}*{x/3}`", 0, "??", "?{0,5x/3}?", {17}},
        {"`{1/3}*{x/5}`", 0, "??", "?{{1/3}x/5}?", {17}},
        {"`{4/3}*{x/5}`", 0, "??", "?{1{1/3}x/5}?", {17}},
        {"`{1/2}*{2x/3}`", 2, "??{????x/3}", "??{????x/3}", {10, 10, 6}},
        {"`3*{x^{2}-2xy/4}`", 2, "??{????x^{2}????xy/4}", "??{???3?x^{2}?-??6?xy/4}", {10, 10, 6, 10, 6}},
    };
    test::ExpectTemplates<TRuleArvKordaMurd>(cases);
}

TEST(RuleArvKordaMurd, ChecksTheTypedResult)
{
    const TTypedCase cases[] = {
        // Mode 0: the whole result.
        {"`2*{x/3}`", 0, {"{2x/3}"}, "ok"},
        {"`2*{x/3}`", 0, {"{4x/6}"}, "ok"},
        {"`2*{x/3}`", 0, {""}, "error 17 #0"},
        {"`2*{x/3}`", 0, {"{2x/"}, "error 14 #0"},
        {"`2*{x/3}`", 0, {"{3x/3}"}, "error 16 #0"},
        {"`-2*{x/3}`", 0, {"+{2x/3}"}, "error 18 #0"},
        {"1+`2*{x/3}`", 0, {"{2x/3}"}, "error 15 #0"},
        // Mode 1: terms and denominator.
        {"`2*{x+1/3}`", 1, {"", "", "2x", "+", "2", "3"}, "ok"},
        {"`2*{x+1/3}`", 1, {"", "", "2", "+", "2x", "3"}, "ok"},
        {"`2*{x+1/3}`", 1, {"", "", "2x", "-", "2", "3"}, "error 18 #3"},
        {"`2*{x+1/3}`", 1, {"", "", "3x", "+", "2", "3"}, "error 26 #2"},
        {"`2*{x+1/3}`", 1, {"", "", "2x", "+", "3", "3"}, "error 25 #4"},
        {"`2*{x+1/3}`", 1, {"", "", "2x", "", "2", "3"}, "error 21 #3"},
        {"`2*{x+1/3}`", 1, {"", "", "2x", "+", "", "3"}, "error 23 #4"},
        {"`2*{x+1/3}`", 1, {"", "", "2x", "", "", "3"}, "error 28 #-1"},
        {"`2*{x+1/3}`", 1, {"", "", "", "", "", "3"}, "error 27 #-1"},
        {"`2*{x+1/3}`", 1, {"", "", "2x", "+", "2", ""}, "error 19 #5"},
        {"`2*{x+1/3}`", 1, {"", "", "4x", "+", "4", "6"}, "error 20 #5"},
        {"`2*{x+1/3}`", 1, {"", "", "2x", "+", "2", "5"}, "error 16 #5"},
        {"`2*{x+1/3}`", 1, {"", "", "2x", "+", "2(x)", "3"}, "error 24 #4"},
        {"`2*{x+1/3}`", 1, {"", "", "2x", "*", "2", "3"}, "error 22 #3"},
        {"`2*{x+1/3}`", 1, {"-", "-", "2x", "-", "2", "3"}, "ok"},
        {"`2*{x+1/3}`", 1, {"-", "", "2x", "+", "2", "3"}, "error 18 #0"},
        {"`2*{x+1/3}`", 1, {"+", "", "2x", "+", "2", "3"}, "ok"},
        {"1+`2*{x+1/3}`", 1, {"", "", "2x", "+", "2", "3"}, "error 21 #0"},
        // Mode 2: coefficients.
        {"`2*{x+1/3}`", 2, {"", "", "2", "+", "2"}, "ok"},
        {"`{1/2}*{2x/3}`", 2, {"", "", ""}, "ok"},
        {"`{1/2}*{2x/3}`", 2, {"", "", "1"}, "ok"},
        {"`2*{x+1/3}`", 2, {"", "", "3", "+", "2"}, "error 25 #2"},
    };
    TRuleArvKordaMurd rule(nullptr);
    test::ExpectTypedOutcomes(rule, cases);
}

TEST(RuleArvKordaMurd, AppliesItselfAutomatically)
{
    const struct {
        const char* text;
        const char* next;
    } cases[] = {
        {"2*{x+1/3}", "{2x+2/3}"},
        {"1-{x/3}*(-2)", "1+{2x/3}"},
        {"{1/2}*{2x-4y/3}", "{x-2y/3}"},
    };
    for (const auto& c : cases) {
        TRuleArvKordaMurd rule(nullptr);
        EXPECT_EQ(test::AutomaticResult(rule, c.text), c.next) << c.text;
    }
}

}  // namespace
}  // namespace kolvik

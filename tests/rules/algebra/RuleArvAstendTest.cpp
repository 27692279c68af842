/*
 * Checks the rule that works out a power of a number, following a step from search and marking
 * through template and typed answer to automatic use. Each stage is a table of short expressions,
 * with backticks around what the user marks and offsets that exclude the end. The sign in front of
 * a power is treated as part of the step, because the result may flip it, as 5-(-2)^{3} becoming
 * 5+8 shows.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/AvaldisParser.h"
#include "rules/algebra/RuleArvAstend.h"
#include "rules/RuleAuto.h"
#include "rules/RuleStepSupport.h"

namespace kolvik {
namespace {

using test::TTemplateCase;
using test::TTypedCase;

TEST(RuleArvAstend, FindsTheFirstPowerOfANumber)
{
    // The operator before the power belongs to the span: in x^{2}+({2/3})^{-2} the + stands at
    // offset 5 and the power at 6, giving 5-18.
    const struct {
        const char* text;
        const char* spans;
    } cases[] = {
        {"2^{3}", "0-5"},
        {"5-(-2)^{3}", "1-10"},  // the signed power as a whole
        {"x^{2}+({2/3})^{-2}", "5-18"},
        {"x^{2}+2^{x}", ""},
    };
    for (const auto& c : cases) {
        TRuleArvAstend rule(nullptr);
        EXPECT_EQ(test::SearchSpans(rule, c.text), c.spans) << c.text;
    }
    // Zero to a power below 1 is refused before the search, and the search
    // itself would pass it over.
    TRuleArvAstend rule(nullptr);
    EXPECT_THROW(test::SearchSpans(rule, "0^{0}+3^{2}"), EArithmException);
    auto zeroPowers = ParseAvaldis("0^{0}+0^{-1}+3^{2}");
    // The flag decides whether an undefined power counts: 0^{0} is refused with false and accepted
    // with true.
    EXPECT_FALSE(TRuleArvAstend::IsNumberPower(zeroPowers->GetChild(0), false));
    EXPECT_TRUE(TRuleArvAstend::IsNumberPower(zeroPowers->GetChild(0), true));
}

TEST(RuleArvAstend, ChecksTheMarking)
{
    // Sign and power may be marked together or one after the other, but marks that do not adjoin
    // give mark 1. The code also depends on what is marked alongside: x^{2} alone gives mark 4,
    // with its * mark 3.
    const test::TMarkCase cases[] = {
        {"`2^{3}`", "ok"},
        {"5`-2^{3}`", "ok"},
        {"5`-``2^{3}`", "ok"},
        {"`(-2)^{2}`", "ok"},
        {"`({2/3})^{-2}`", "ok"},
        {"2", "mark 0"},
        {"5`-`2^{3}+`1`", "mark 1 @1-2"},
        {"`0^{0}`", "mark 2 @0-5"},
        {"`0^{-1}`", "mark 2 @0-6"},
        {"a`*``x^{2}`", "mark 3 @2-7"},
        {"a`*``2^{3}`", "ok"},
        {"`2^{x}`", "mark 4 @0-5"},
        {"`x^{2}`", "mark 4 @0-5"},
        {"`2^{2}*3^{2}`*a", "mark 5 @0-5"},
    };
    TRuleArvAstend rule(nullptr);
    test::ExpectMarkOutcomes(rule, cases);
}

TEST(RuleArvAstend, BuildsTheTemplateOfEachInputMode)
{
    // In mode 0 one box usually takes sign and value together, while a power inside a product gets
    // a separate sign box before the whole product. Values are written in their shortest usual
    // form: (4/3)^2 = 16/9 becomes 1{7/9}, and (2/3)^-2 = 9/4 becomes 2,25. A zero term fills its
    // box with nothing.
    const TTemplateCase cases[] = {
        {"`2^{3}`", 0, "??", "?8?", {0}},
        {"`2^{3}`", 1, "????", "???8?", {10, 6}},
        {"5`-2^{3}`", 0, "5??", "5?-8?", {0}},
        {"5`-(-2)^{3}`", 0, "5??", "5?+8?", {0}},
        {"5`-(-2)^{3}`", 2, "5????", "5?+??8?", {10, 6}},
        {"2*`3^{2}`", 0, "??2*??", "??2*?9?", {10, 6}},
        {"2`(-3)^{2}`", 0, "??2*??", "??2*?9?", {10, 6}},
        {"`({2/3})^{2}`", 0, "??", "?{4/9}?", {0}},
        {"`({4/3})^{2}`", 0, "??", "?1{7/9}?", {0}},
        {"`({2/3})^{-2}`", 0, "??", "?2,25?", {0}},
        {"`(0,5)^{2}`", 0, "??", "?0,25?", {0}},
        {"1`-0^{3}`", 0, "1??", "1??", {0}},
    };
    test::ExpectTemplates<TRuleArvAstend>(cases);
}

TEST(RuleArvAstend, ChecksTheTypedResult)
{
    // A missing sign reads as plus. For 5-2^{3} a bare 8 is therefore a wrong sign, error 9; for
    // 5-(-2)^{3} the sign is right but the + is absent, which gives error 13 in one box and 12 in
    // two. An empty box passes just where the term is zero, and {16/9} is accepted beside 1{7/9}.
    const TTypedCase cases[] = {
        {"`2^{3}`", 0, {"8"}, "ok"},
        {"`2^{3}`", 0, {"9"}, "error 11 #0"},
        {"`2^{3}`", 0, {"-8"}, "error 9 #0"},
        {"`2^{3}`", 0, {"x"}, "error 6 #0"},
        {"`2^{3}`", 0, {"8+"}, "error 7 #0"},
        {"`2^{3}`", 0, {""}, "error 14 #0"},
        {"5`-2^{3}`", 0, {"-8"}, "ok"},
        {"5`-2^{3}`", 0, {"8"}, "error 9 #0"},
        {"5`-(-2)^{3}`", 0, {"+8"}, "ok"},
        {"5`-(-2)^{3}`", 0, {"8"}, "error 13 #0"},
        {"5`-2^{3}`", 1, {"", "8"}, "error 9 #0"},
        {"5`-(-2)^{3}`", 1, {"", "8"}, "error 12 #0"},
        {"5`-(-2)^{3}`", 1, {"*", "8"}, "error 8 #0"},
        {"5`-(-2)^{3}`", 1, {"+", ""}, "error 10 #0"},
        {"5`-(-2)^{3}`", 1, {"+", "8"}, "ok"},
        {"1`-0^{3}`", 0, {""}, "ok"},
        {"1`-0^{3}`", 0, {"0"}, "ok"},
        {"`({4/3})^{2}`", 0, {"{16/9}"}, "ok"},
    };
    test::ExpectTypedOutcomes<TRuleArvAstend>(cases);
}

TEST(RuleArvAstend, AppliesAutomatically)
{
    // A zero result takes its operator away with it, so 1-0^{3} leaves 1 and not 1-0.
    const struct {
        const char* text;
        const char* result;
    } cases[] = {
        {"5-(-2)^{3}", "5+8"},
        {"5-2^{3}", "5-8"},
        {"2*3^{2}", "2*9"},
        {"({4/3})^{2}", "1{7/9}"},
        {"1-0^{3}", "1"},
    };
    for (const auto& c : cases) {
        TRuleArvAstend rule(nullptr);
        EXPECT_EQ(test::AutomaticResult(rule, c.text), c.result) << c.text;
    }
}

}  // namespace
}  // namespace kolvik

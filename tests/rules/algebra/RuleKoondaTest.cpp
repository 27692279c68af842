/*
 * Checks a rule that adds up like terms, those with the same letters to the same powers, into one
 * monomial. Likeness is tested first, since search and marking depend on it; then come the
 * template of each input mode, the verdict on typed boxes and the automatic step. Spans count
 * characters from 0 with the end excluded and leave out the backticks that enclose marked parts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/AvaldisParser.h"
#include "model/VarPows.h"
#include "rules/RuleAuto.h"
#include "rules/algebra/RuleKoonda.h"
#include "rules/RuleStepSupport.h"

namespace kolvik {
namespace {

using test::Marked;
using test::Outcome;
using test::PowsText;
using test::TTemplateCase;

// PowsText writes each letter with its exponent. Powers of one letter are added, so 3x*x^{2} gives
// 1+2=3, and the coefficient plays no part, which leaves a plain number with an empty text.
TEST(RuleKoonda, VariablePartOfATerm)
{
    const struct {
        const char* term;
        const char* pows;
    } cases[] = {
        {"3x*x^{2}", "x3"}, {"(2xy)", "x1 y1"}, {"-3a^{2}b", "a2 b1"}, {"x^{-2}", "x-2"}, {"5", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PowsText(TRuleKoonda::TermVarPowsKoonda(*ParseAvaldis(c.term))), c.pows) << c.term;
    EXPECT_TRUE(TRuleKoonda::AreTermsAlike(*ParseAvaldis("3x^{2}y"), *ParseAvaldis("-yx*x")));
    // A letter with exponent 0 counts as absent, so 2x^{0} is like a plain number.
    EXPECT_TRUE(TRuleKoonda::AreTermsAlike(*ParseAvaldis("2x^{0}"), *ParseAvaldis("7")));
    EXPECT_FALSE(TRuleKoonda::AreTermsAlike(*ParseAvaldis("x"), *ParseAvaldis("x^{2}")));
}

// The search takes the first term that has a like one and lists it with its fellows; a later
// term's span includes its sign, as 5-8 for +5x in 3x+2y+5x. Plain numbers are like each other, so
// 2+3x+5 pairs 2 with 5. A sum inside a bracket is searched as well.
TEST(RuleKoonda, FindsTheFirstMonomialWithItsLikeTerms)
{
    const test::TSpansCase cases[] = {
        {"3x+2y+5x", "0-2 5-8"},
        {"3x+5x+x", "0-2 2-5 5-7"},
        {"2+3x+5", "0-1 4-6"},
        {"a(2x+3x)", "2-4 4-7"},
        {"2x+(3x)", "0-2 2-7"},
        {"3x*x^{2}+2x^{3}", "0-8 8-15"},
        {"3x^{2}+2x+x^{2}", "0-6 9-15"},
        {"x+y", ""},
        {"3x+1=5x+2", ""},  // like terms on different sides are no pair
    };
    TRuleKoonda rule(nullptr);
    test::ExpectSpans(rule, cases);
}

// The terms may be marked one by one or as a whole sum. One marked term has nothing to be added to
// and gives code 0, and terms from the two sides of an equation are refused, since adding across
// the equals sign would change the equation.
TEST(RuleKoonda, ChecksTheMarking)
{
    const test::TMarkCase cases[] = {
        {"`3x`+`5x`", "ok"},
        {"`3x+5x`", "ok"},
        {"`2x`+`(3x)`", "ok"},  // the term +(3x) with its brackets
        {"`3x`-7+`x`", "ok"},
        {"`3x`+5x", "mark 0"},
        {"`3x`+1=`5x`+2", "mark 1 @0-2"},
        {"3`x`+5x", "mark 2 @1-2"},
        {"`3x`+`x:y`", "mark 3 @2-6"},
        {"`3x+2y+5x`", "mark 4 @2-5"},
        {"3x`+`5x", "mark 16 @2-3"},
        {"`2x`+(`3x`)", "mark 17 @4-6"},
        {"`3x+1=5x+2`", "mark 20 @0-9"},
        {"`x+y=1&x-y=2`", "mark 21 @0-11"},
    };
    TRuleKoonda rule(nullptr);
    test::ExpectMarkOutcomes(rule, cases);
}

// Mode 0 opens one box for the whole monomial. Mode 1 asks for sign and coefficient, then for
// letter and exponent of each variable, so x^{2}y needs 2+2*2=6 boxes. Mode 2 prints the variable
// part and asks only for sign and coefficient.
TEST(RuleKoonda, BuildsTheTemplateOfEachInputMode)
{
    const TTemplateCase cases[] = {
        {"`3x`+`5x`", 0, "??", "?8x^{}?", {18}},
        {"`3x`+`5x`", 1, "??????^{??}", "???8??x?^{??}", {3, 6, 2, 13}},
        {"`3x`+`5x`", 2, "????x", "???8?x", {3, 6}},
        {"`2x^{2}y`+`3x^{2}y`", 1, "??????^{??}??^{??}", "???5??x?^{?2?}?y?^{??}", {3, 6, 2, 13, 2, 13}},
        {"`x^{-2}`+`x^{-2}`", 2, "????x^{-2}", "???2?x^{-2}", {3, 6}},
        {"2y+`3x`-`5x`", 0, "2y??", "2y?-2x^{}?", {18}},
        // Terms that cancel vanish in a longer sum; mode 2 still shows 0x.
        {"`2x`-`2x`+y", 0, "??+y", "?^{}?+y", {18}},
        {"`2x`-`2x`+y", 2, "????x+y", "???0?x+y", {3, 6}},
    };
    test::ExpectTemplates<TRuleKoonda>(cases);
}

// The index after # is the box at fault, from 0, or -1 when the outcome names no box. After 2y the
// result needs its sign, so 8x fails where +8x passes. A vanished sum may be left empty only if
// another term remains: 2x-2x alone demands a typed 0. In mode 1 an empty exponent box reads as 1,
// whereas a typed 0 there makes the variable part wrong.
TEST(RuleKoonda, ChecksTheTypedResult)
{
    const struct {
        const char* marked;
        int32_t mode;
        TStrings typed;
        const char* outcome;
    } cases[] = {
        {"`3x`+`5x`", 0, {"8x"}, "ok"},
        {"`3x`+`5x`", 0, {"-8x"}, "error 18 #0"},
        {"`3x`+`5x`", 0, {"7x"}, "error 7 #0"},
        {"`3x`+`5x`", 0, {"8y"}, "error 22 #-1"},
        {"`3x`+`5x`", 0, {"8xy^{0}"}, "warning 19 #-1"},
        {"`3x`+`5x`", 0, {""}, "error 15 #0"},
        {"`3x`+`5x`", 0, {"8x+"}, "error 5 #0"},
        {"`3x`+`5x`", 0, {"x+y"}, "error 6 #0"},
        {"`2x`-`2x`", 0, {""}, "error 15 #0"},
        {"`2x`-`2x`", 0, {"0"}, "ok"},
        {"`2x`-`2x`+y", 0, {""}, "ok"},
        {"`2x`-`2x`+y", 0, {"^{}"}, "ok"},  // input help fills the vanished term's box so
        {"2y+`3x`+`5x`", 0, {"8x"}, "error 9 #0"},
        {"2y+`3x`+`5x`", 0, {"+8x"}, "ok"},

        {"`3x`+`5x`", 1, {"", "8", "x", ""}, "ok"},
        {"`3x`+`5x`", 1, {"*", "8", "x", ""}, "error 8 #0"},
        {"`3x`+`5x`", 1, {"", "8a", "x", ""}, "error 10 #1"},
        {"`3x`+`5x`", 1, {"", "-8", "x", ""}, "error 10 #1"},
        {"`3x`+`5x`", 1, {"", "8", "2", ""}, "error 12 #2"},
        {"`3x`+`5x`", 1, {"", "8", "x", "a"}, "error 13 #3"},
        {"`3x`+`5x`", 1, {"+", "", "", ""}, "error 14 #1"},
        {"`3x`+`5x`", 1, {"-", "8", "x", ""}, "error 18 #0"},
        {"`3x`+`5x`", 1, {"", "8", "x", "0"}, "error 22 #-1"},
        {"`2x^{2}y`+`3x^{2}y`", 1, {"", "5", "x", "2", "y", ""}, "ok"},
        {"2y+`3x`+`5x`", 1, {"", "8", "x", ""}, "error 9 #0"},

        {"`3x`+`5x`", 2, {"", "8"}, "ok"},
        {"`3x`+`5x`", 2, {"", "7"}, "error 7 #1"},
        {"`3x`+`5x`", 2, {"", ""}, "error 7 #1"},  // an empty coefficient before x reads as 1
        {"`3x`+`5x`", 2, {"-", "8"}, "error 18 #0"},
    };
    for (const auto& c : cases) {
        TRuleKoonda rule(nullptr);
        std::unique_ptr<TAvaldis> expression = Marked(c.marked);
        // Taken before the check so that the comparison below also covers input that is rejected.
        const std::string before = expression->GetText();
        // The failure message reads typed.front(), so a row needs at least one typed string, even
        // an empty one.
        EXPECT_EQ(Outcome([&] { rule.CheckTypedResult(*expression, c.typed, nullptr, c.mode); }), c.outcome)
            << c.marked << " mode " << c.mode << " typed " << c.typed.front();
        EXPECT_EQ(expression->GetText(), before);  // the check works on a copy
    }
}

// The sum takes the place of the first collected term: 3x+2y+5x becomes 8x+2y. Decimals stay
// decimals, as 0,5+1=1,5, while 1/3+1=4/3 is written as the mixed number 1{1/3}. A sum of zero
// disappears beside other terms, and the following term keeps its plus, hence +y.
TEST(RuleKoonda, AppliesItselfAutomatically)
{
    const struct {
        const char* text;
        const char* next;
    } cases[] = {
        {"3x+5x", "8x"},
        {"3x+2y+5x", "8x+2y"},
        {"3x-5x", "-2x"},
        {"2y-3x+x", "2y-2x"},
        {"x+x", "2x"},
        {"2x-2x", "0"},
        {"x-(x)", "0"},
        {"2x-2x+y", "+y"},
        {"a(2x+3x)", "a(5x)"},
        {"2+3x+5", "7+3x"},
        {"0,5x+x", "1,5x"},
        {"{1/3}x+x", "1{1/3}x"},
        {"x^{-2}+x^{-2}", "2x^{-2}"},
        // The collected 1 stays when its variable has exponent 0.
        {"2x^{0}-x^{0}+y", "1+y"},
    };
    for (const auto& c : cases) {
        TRuleKoonda rule(nullptr);
        std::unique_ptr<TAvaldis> next = ApplyRuleAutomatically(rule, *ParseAvaldis(c.text));
        ASSERT_NE(next, nullptr) << c.text;
        EXPECT_EQ(next->GetText(), c.next) << c.text;
    }
}

}  // namespace
}  // namespace kolvik

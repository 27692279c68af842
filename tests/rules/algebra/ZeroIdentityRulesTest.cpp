// Rules 40 (x+0), 42 (x*0, 0:x) and 45 ({0/x}, n{0/x}).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/AvaldisParser.h"
#include "rules/algebra/RuleNullJagatudXMurd.h"
#include "rules/IdentityRuleTestSupport.h"
#include "rules/RuleStepSupport.h"
#include "rules/algebra/RuleXKordaNull.h"
#include "rules/algebra/RuleXPlussMiinusNull.h"

namespace kolvik {
namespace {

using test::Marked;
using test::Outcome;
using test::TTemplateCase;
namespace identity = test::identity;

// ---- Rule 40 ----

TEST(RuleXPlussMiinusNull, FindsAndChecksTheMarking)
{
    // The zero must be a term of its own: 0,0 counts, but the product 0x and the bracketed (0) do
    // not. A sum inside brackets is found without its brackets, hence 3-8.
    identity::ExpectPlaces<TRuleXPlussMiinusNull>({{"x+0", "0-3"}, {"2*(a-0,0)", "3-8"}, {"x+0x", ""}, {"x-(0)", ""}});
    identity::ExpectMarkOutcomes<TRuleXPlussMiinusNull>({
        {"`x+0`", "ok"},
        {"`0+x`", "ok"},
        {"a+`0+0`", "ok"},  // two zeros: the second counts as another term
        {"a`+0`", "error 0 #-1"},
        {"x", "error 0 #-1"},
        {"`a+b`", "error 0 #-1"},
        {"`x`*0", "error 1 #-1"},
    });
}

TEST(RuleXPlussMiinusNull, Templates)
{
    // Modes 1 and 2 leave no box and no constraint code, because the rule writes the remaining
    // terms itself. In mode 0 a box after another term also holds the joining sign, as in "+x".
    const TTemplateCase cases[] = {
        {"`x+0`", 0, "??", "?x?", {17}},
        {"`x+0`", 1, "x", "x", {}},
        {"`x+0`", 2, "x", "x", {}},
        {"`0+x`", 0, "??", "?x?", {17}},
        {"a+`x-0`", 0, "a??", "a?+x?", {17}},
        {"a+`0+0`", 0, "a??", "a?+0?", {17}},
        {"`0-y`+a", 0, "??+a", "?-y?+a", {17}},
    };
    test::ExpectTemplates<TRuleXPlussMiinusNull>(cases);
}

TEST(RuleXPlussMiinusNull, ChecksTheTypedPart)
{
    // Terms may be reordered but not combined or split: 2x for x+x and y+y for 2y are both error 8
    // although the values agree.
    identity::ExpectTypedOutcomes<TRuleXPlussMiinusNull>({
        {"`x+0`", 0, "x", "ok"},
        {"`x+0`", 1, "", "ok"},  // nothing to type in modes 1 and 2
        {"`x+0`", 0, "", "error 5 #0"},
        {"`x+0`", 0, "x+", "error 3 #0"},
        {"a+`x-0`", 0, "x", "error 4 #0"},
        {"a+`x-0`", 0, "+x", "ok"},
        {"`x+0`", 0, "y", "error 6 #0"},
        {"`x+0`", 0, "x+0", "error 7 #0"},
        {"`x+x+0`", 0, "2x", "error 8 #0"},
        {"`x+y+0`", 0, "y+x", "ok"},
        {"`x+2y+0`", 0, "x+y+y", "error 8 #0"},
    });
}

TEST(RuleXPlussMiinusNull, AppliesItselfAutomatically)
{
    // One application drops both zeros of a+0+0, yet 0+0 must leave one zero so that the
    // expression does not become empty.
    identity::ExpectAutomatic<TRuleXPlussMiinusNull>({{"x+0", "x"}, {"0+x", "x"}, {"0-x", "-x"}, {"a+0+0", "a"}, {"0+0", "0"}});
}

// ---- Rule 42 ----

TEST(RuleXKordaNull, FindsAndChecksTheMarking)
{
    // The span covers the whole product and the sign before it, so "a-2*0" gives 1-5. A lone 0 is
    // no product and is not found.
    identity::ExpectPlaces<TRuleXKordaNull>({{"a-2*0", "1-5"}, {"0:x", "0-3"}, {"2*0*x", "0-5"}, {"0", ""}, {"x*y", ""}});
    identity::ExpectMarkOutcomes<TRuleXKordaNull>({
        {"a`-2*0`", "ok"},
        {"`0:x`", "ok"},
        {"`2`*0*x", "error 0 #-1"},  // the whole product must be marked
        {"`2*0`*x", "error 0 #-1"},
        {"x", "error 0 #-1"},
        {"`a+2*0`", "error 0 #-1"},
    });
}

TEST(RuleXKordaNull, AZeroDivisorIsNoZeroFactor)
{
    // x:0 is undefined: rule 42 does not hide the division by zero.
    TRuleXKordaNull rule(nullptr);
    // The last two cases also contain a genuine zero factor, so accepting a product at its first
    // zero, without looking at the divisors, would fail here.
    for (const char* text : {"`x:0`", "`0*x:0`", "`2*0:0`"})
        EXPECT_EQ(Outcome([&] { rule.CheckMarks(*Marked(text)); }), "error 0 #-1") << text;
}

TEST(RuleXKordaNull, TemplatesAndTypedResults)
{
    // All three modes give the same single box. The minus of -2*0 turns into a plus, since the
    // sign of zero does not matter.
    const TTemplateCase cases[] = {
        {"a`-2*0`", 0, "a??", "a?+0?", {17}},
        {"`2*0`", 1, "??", "?0?", {17}},
        {"`0:x`+a", 2, "??+a", "?0?+a", {17}},
    };
    test::ExpectTemplates<TRuleXKordaNull>(cases);
    // After another term the zero may carry either sign or be left out, but a bare 0 lacks its
    // joining sign (error 5). When the product is the whole expression, an empty box is error 6.
    // The answer is judged by value, so 3-3 passes.
    identity::ExpectTypedOutcomes<TRuleXKordaNull>({
        {"a`-2*0`", 0, "-0", "ok"},
        {"a`-2*0`", 0, "+0", "ok"},
        {"a`-2*0`", 0, "", "ok"},
        {"a`-2*0`", 0, "0", "error 5 #0"},
        {"a`-2*0`", 0, "+1", "error 4 #-1"},
        {"`2*0`", 0, "", "error 6 #0"},
        {"`2*0`", 0, "*0", "error 3 #0"},
        {"`2*0`", 0, "3-3", "ok"},
        {"`2*0`", 0, "0+", "error 3 #0"},
    });
}

TEST(RuleXKordaNull, AppliesItselfAutomatically)
{
    // The zero stays as a term, a+0 or 0+1, which is the form rule 40 removes.
    identity::ExpectAutomatic<TRuleXKordaNull>({{"a-2*0", "a+0"}, {"0:x", "0"}, {"2*0*x+1", "0+1"}});
}

// ---- Rule 45 ----

TEST(RuleNullJagatudXMurd, FindsAndChecksTheMarking)
{
    // Here the sign is left out of the span: in "x-{0/5}" the fraction starts at 2, after the
    // minus. The whole part of a mixed number is included.
    identity::ExpectPlaces<TRuleNullJagatudXMurd>({{"x-{0/5}", "2-7"}, {"3{0/5}", "0-6"}, {"{1/5}", ""}});
    // Marking the sign along with the fraction is accepted, but marking the fraction without its
    // whole part 3 is error 7, because the two form one number.
    identity::ExpectMarkOutcomes<TRuleNullJagatudXMurd>({
        {"`3{0/5}`", "ok"},
        {"x`-{0/5}`", "ok"},
        {"3`{0/5}`", "error 7 #-1"},
        {"`{1/5}`", "error 0 #-1"},
        {"x", "error 0 #-1"},
    });
}

TEST(RuleNullJagatudXMurd, Templates)
{
    // A mixed number keeps its whole part, 3+0=3, while a plain fraction becomes 0. The box takes
    // over a marked operator, so the filled text is "-0" or "*0".
    const TTemplateCase cases[] = {
        {"`3{0/5}`", 0, "??", "?3?", {17}},
        {"x`-{0/5}`", 0, "x??", "x?-0?", {17}},
        {"`{0/5}`", 1, "??", "?0?", {17}},
        {"2`*{0/5}`", 0, "2??", "2?*0?", {17}},
        {"`-3{0/5}`", 0, "??", "?-3?", {17}},  // the sign of a mixed number stays
        {"`-3{0/5}`+x", 0, "??+x", "?-3?+x", {17}},
    };
    test::ExpectTemplates<TRuleNullJagatudXMurd>(cases);
}

TEST(RuleNullJagatudXMurd, ChecksTheTypedNumber)
{
    // A missing operator and a wrong value are told apart: for x-{0/5} a bare 0 is error 4, while
    // "-x" is error 6. After 2* the "*" must be typed again, otherwise error 5. For -3{0/5},
    // leaving out the minus is error 4 and typing a plus is error 6.
    identity::ExpectTypedOutcomes<TRuleNullJagatudXMurd>({
        {"`3{0/5}`", 0, "3", "ok"},
        {"`3{0/5}`", 0, "4", "error 6 #0"},
        {"`3{0/5}`", 0, "-3", "error 6 #0"},
        {"`3{0/5}`", 0, "", "error 3 #0"},
        {"`3{0/5}`", 0, "3+", "error 2 #0"},
        {"x`-{0/5}`", 0, "0", "error 4 #0"},
        {"x`-{0/5}`", 0, "-0", "ok"},
        {"x`-{0/5}`", 0, "-x", "error 6 #0"},
        {"2`*{0/5}`", 0, "0", "error 5 #0"},
        {"2`*{0/5}`", 0, "*0", "ok"},
        {"`-3{0/5}`", 0, "-3", "ok"},
        {"`-3{0/5}`", 0, "3", "error 4 #0"},
        {"`-3{0/5}`", 0, "+3", "error 6 #0"},
    });
}

TEST(RuleNullJagatudXMurd, AppliesItselfAutomatically)
{
    // Only the fraction is replaced: x-0 keeps its minus, unlike the +0 of rule 42, and 0y remains
    // a product with a zero factor.
    identity::ExpectAutomatic<TRuleNullJagatudXMurd>({{"3{0/5}", "3"}, {"-3{0/5}", "-3"}, {"x-{0/5}", "x-0"}, {"{0/x}y", "0y"}});
}

}  // namespace
}  // namespace kolvik

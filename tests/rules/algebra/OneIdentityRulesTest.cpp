// Rules 41 ({x/1}), 43 (x:1) and 44 (x*1).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "rules/Equality.h"
#include "rules/IdentityRuleTestSupport.h"
#include "rules/RuleStepSupport.h"
#include "rules/algebra/RuleXJagatudYks.h"
#include "rules/algebra/RuleXJagatudYksMurd.h"
#include "rules/algebra/RuleXKordaYks.h"

namespace kolvik {
namespace {

using test::TTemplateCase;
namespace identity = test::identity;

// The rule's automatic result keeps the value of the expression.
template <class Rule>
void ExpectValueKept(std::initializer_list<const char*> texts)
{
    for (const char* text : texts) {
        Rule rule(nullptr);
        std::unique_ptr<TAvaldis> before = ParseAvaldis(text);
        std::unique_ptr<TAvaldis> after = ApplyRuleAutomatically(rule, *before);
        ASSERT_NE(after, nullptr) << text;
        EXPECT_TRUE(ExpressionsEqual(*before, *after, nullptr)) << text << " became " << after->GetText();
    }
}

// ---- Rule 41 ----

TEST(RuleXJagatudYksMurd, FindsAndChecksTheMarking)
{
    identity::ExpectPlaces<TRuleXJagatudYksMurd>({{"a*{x/1}", "2-7"}, {"2{3/1}", ""}, {"{x/2}", ""}});
    identity::ExpectMarkOutcomes<TRuleXJagatudYksMurd>({
        {"`{x/1}`", "ok"},
        {"a`*{x/1}`", "ok"},
        {"`{x/2}`", "error 0 #-1"},
        {"2`{3/1}`", "error 8 #-1"},
        {"x", "error 0 #-1"},
    });
}

TEST(RuleXJagatudYksMurd, Templates)
{
    const TTemplateCase cases[] = {
        {"`{x/1}`", 0, "??", "?x?", {17}},
        {"`-{-x/1}`", 0, "??", "?-(-x)?", {17}},
        {"a`*{x+1/1}`", 1, "a??", "a?*(x+1)?", {17}},
        {"a`:{2*x/1}`", 0, "a??", "a?:(2*x)?", {17}},
        {"a`:{2x/1}`", 0, "a??", "a?:2x?", {17}},
        // A factor that followed the fraction side by side stays so where
        // the numerator reads with it as the fraction did.
        {"`{x/1}`y", 0, "??y", "?x?y", {17}},
        {"`-{12/1}`y^{2}", 0, "??y^{2}", "?-12?y^{2}", {17}},
        {"`{12/1}`(a+b)", 0, "??(a+b)", "?12?(a+b)", {17}},
        {"`{a:b/1}`c", 0, "??*c", "?a:b?*c", {17}},
        {"a`:{x/1}`y", 0, "a??:y", "a?:x?:y", {17}},
        // A factor written side by side before the fraction gets an
        // operator, and a signed numerator its brackets: the value stays.
        {"(a+b)`{x+1/1}`", 0, "(a+b)??", "(a+b)?*(x+1)?", {17}},
        {"a:(b)`{2*x/1}`", 0, "a:(b)??", "a:(b)?:(2*x)?", {17}},
        {"(b)`{2x/1}`", 0, "(b)??", "(b)?*2x?", {17}},
    };
    test::ExpectTemplates<TRuleXJagatudYksMurd>(cases);
    ExpectValueKept<TRuleXJagatudYksMurd>(
        {"(b){2x/1}", "a:(b){2*x/1}", "(a){-y/1}", "a:{2*x/1}y", "3-{-x/1}", "{2x/1}y", "{a:b/1}c", "{-x/1}y"});
}

TEST(RuleXJagatudYksMurd, ChecksTheTypedResult)
{
    identity::ExpectTypedOutcomes<TRuleXJagatudYksMurd>({
        {"`{x/1}`", 0, "x", "ok"},
        {"`{x/1}`", 0, "", "error 4 #0"},
        {"`{x/1}`", 0, "x+", "error 5 #0"},
        {"`{x/1}`", 0, "*x", "error 5 #-1"},
        {"`{x/1}`", 0, "y", "error 7 #0"},
        {"`-{-x/1}`", 0, "-(-x)", "ok"},
        {"`-{-x/1}`", 0, "x", "error 6 #0"},
        {"a`*{-x/1}`", 0, "*(-x)", "ok"},
        {"a`*{-x/1}`", 0, "-x", "error 7 #0"},
        {"a`*{-x/1}`", 0, "*(x)", "error 7 #0"},
        {"a`*{2x/1}`", 0, "*(2x)", "error 6 #0"},
        {"(a)`{-y/1}`", 0, "*(-y)", "ok"},
        {"a`*{x+1/1}`", 0, "*(x+1)", "ok"},  // the box's own text needs no equality proof
    });
}

// ---- Rule 43 ----

TEST(RuleXJagatudYks, FindsAndChecksTheMarking)
{
    identity::ExpectPlaces<TRuleXJagatudYks>({{"x:1", "0-3"}, {"2+6:1:2", "1-7"}, {"1:1", "0-3"}, {"x*1", ""}});
    identity::ExpectMarkOutcomes<TRuleXJagatudYks>({
        {"`x:1`", "ok"},
        {"x`:1`", "error 0 #-1"},  // fewer than three parts
        {"`x:2`", "error 0 #-1"},
        {"x", "error 0 #-1"},
    });
}

TEST(RuleXJagatudYks, Templates)
{
    const TTemplateCase cases[] = {
        {"`x:1`", 0, "??", "?x?", {17}},
        {"`a:b:1`", 0, "??", "?a:b?", {17}},
        {"`6:1:2`", 1, "??", "?6:2?", {17}},
        {"2*`x:1`*y", 0, "2??*y", "2?*x?*y", {17}},
        {"a`:b:1`", 0, "a??", "a?:b?", {17}},
        {"`6:2:1x`", 0, "??", "?6:2x?", {17}},
    };
    test::ExpectTemplates<TRuleXJagatudYks>(cases);
    ExpectValueKept<TRuleXJagatudYks>({"6:1:2", "a:b:1", "6:2:1x", "2*x:1*y", "a-x:1"});
}

TEST(RuleXJagatudYks, ChecksTheTypedResult)
{
    identity::ExpectTypedOutcomes<TRuleXJagatudYks>({
        {"`x:1`", 0, "x", "ok"},
        {"`x:1`", 0, "", "error 3 #0"},
        {"`x:1`", 0, "x)", "error 2 #0"},
        {"`x:1`", 0, "x+1", "error 7 #0"},
        {"`x:1`", 0, "y", "error 5 #0"},
        {"`a:b:1`", 0, "a:b:1", "error 8 #0"},
        {"`a:b:1`", 0, "a*b", "error 5 #0"},
        {"`6:1:2`", 0, "{6/2}", "error 7 #0"},
        {"2*`x:1`*y", 0, "x", "error 6 #0"},
        {"2*`x:1`*y", 0, "*x", "ok"},
        {"a`-x:1`", 0, "x", "error 4 #0"},
        {"a`-x:1`", 0, "-x", "ok"},
        {"`x:1`", 0, ":x", "error 2 #0"},
        {"`(a+b):1`", 0, "(a+b)", "ok"},
    });
}

// ---- Rule 44 ----

TEST(RuleXKordaYks, FindsAndChecksTheMarking)
{
    identity::ExpectPlaces<TRuleXKordaYks>({{"x*1", "0-3"}, {"a:1x", "2-4"}, {"1:x", ""}, {"1:x*y", "0-5"}, {"2+1x", "1-4"}});
    identity::ExpectMarkOutcomes<TRuleXKordaYks>({
        {"`x*1`", "ok"},
        {"2*`1x`", "ok"},
        {"`1*1:x`", "ok"},
        {"`1:x`", "error 2 #-1"},
        {"`x:1`", "error 0 #-1"},
        {"`x`*1", "error 0 #-1"},
        {"x", "error 0 #-1"},
    });
}

TEST(RuleXKordaYks, Templates)
{
    const TTemplateCase cases[] = {
        {"2*`1x`", 0, "2??", "2?*x?", {17}},
        {"`x*1`", 0, "??", "?x?", {17}},
        {"`1*1:x`", 0, "??", "?1:x?", {17}},
        {"x`*1*1`", 0, "x??", "x?*1?", {17}},
        {"`-1x`", 0, "??", "?-x?", {17}},
        {"a`+1*2`", 0, "a??", "a?+2?", {17}},
        // The box of 1:x*y does not begin with ":": the multiplied factors go first.
        {"`1:x*y`", 0, "??", "?y:x?", {17}},
        {"`-1:2x*y*z`", 2, "??", "?-y*z:2:x?", {17}},
    };
    test::ExpectTemplates<TRuleXKordaYks>(cases);
    ExpectValueKept<TRuleXKordaYks>({"1:x*y", "1:2x*y*z", "1*1:x", "x*1*1", "a:1x"});
}

TEST(RuleXKordaYks, ChecksTheTypedResult)
{
    identity::ExpectTypedOutcomes<TRuleXKordaYks>({
        {"`x*1`", 0, "x", "ok"},
        {"`x*1`", 0, "", "error 4 #0"},
        {"`x*1`", 0, "x+", "error 9 #0"},
        {"`x*1`", 0, "y", "error 3 #0"},
        {"`x*1`", 0, "x+0", "error 8 #0"},
        {"`1*x`", 0, "1*x", "error 7 #0"},
        {"2*`1x`", 0, "x", "error 5 #0"},
        {"2*`1x`", 0, "*x", "ok"},
        {"`1*1:x`", 0, "1:x", "ok"},
        {"`1:x*y`", 0, "y:x", "ok"},
        {"`2*3*1`", 0, "3*2", "ok"},
        {"`2*3*1`", 0, "6", "error 8 #0"},
        {"a`+x*1`", 0, "x", "error 6 #0"},
        {"`x*1`", 0, "*x", "error 9 #0"},
    });
}

}  // namespace
}  // namespace kolvik

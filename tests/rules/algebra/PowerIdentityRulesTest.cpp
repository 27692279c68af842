// Rules 46 (x^1), 47 (x^0), 48 (1^x) and 49 (0^x).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "rules/IdentityRuleTestSupport.h"
#include "rules/algebra/RuleNullAstmesX.h"
#include "rules/RuleStepSupport.h"
#include "rules/algebra/RuleXAstmesNull.h"
#include "rules/algebra/RuleXAstmesYks.h"
#include "rules/algebra/RuleYksAstmesX.h"

namespace kolvik {
namespace {

using test::ExpectTemplate;
using test::TTemplateCase;
namespace identity = test::identity;

TEST(PowerIdentityRules, FindTheirPowers)
{
    // Spans are character offsets with the end excluded: in 2x^{1} the power fills offsets 1 to 5,
    // hence 1-6. An empty string means no place. The exponent has to be a plain 1, so -1 and a
    // bracketed (1) are passed over.
    identity::ExpectPlaces<TRuleXAstmesYks>({{"2x^{1}", "1-6"}, {"x^{-1}", ""}, {"x^{(1)}", ""}, {"1^{1}", "0-5"}});
    // x-x is zero in value though not written as 0, so its power is skipped and the place found is
    // the second power, at offset 10.
    identity::ExpectPlaces<TRuleXAstmesNull>({{"2x^{0}", "1-6"}, {"(x-x)^{0}+x^{0}", "10-15"}});
    // 1,0 is the number one with a decimal comma, so the base is matched by value here, not by
    // spelling.
    identity::ExpectPlaces<TRuleYksAstmesX>({{"1^{x}", "0-5"}, {"1,0^{x}", "0-7"}, {"x^{1}", ""}});
    identity::ExpectPlaces<TRuleNullAstmesX>({{"0^{3}", "0-5"}, {"x^{0}", ""}});
}

TEST(PowerIdentityRules, UndefinedPowersAreNoPlace)
{
    // The arithmetic check before every search refuses 0^0 and 0 to a
    // negative power; the rules' own searches pass them over too.
    TRuleXAstmesNull rule(nullptr);
    EXPECT_THROW(FindRuleSelections(rule, *ParseAvaldis("0^{0}")), EArithmException);
    TRuleNullAstmesX zero(nullptr);
    EXPECT_THROW(FindRuleSelections(zero, *ParseAvaldis("0^{-2}")), EArithmException);
}

TEST(PowerIdentityRules, CheckTheMarking)
{
    // Backticks enclose the marked part. A leading sign may be marked along with the power, but
    // marking the base alone, or nothing, ends in the same outcome as a wrong exponent.
    identity::ExpectMarkOutcomes<TRuleXAstmesYks>({
        {"`x^{1}`", "ok"},
        {"`-x^{1}`", "ok"},
        {"`x^{2}`", "error 0 #-1"},
        {"`x`^{1}", "error 0 #-1"},
        {"x", "error 0 #-1"},
    });
    // An undefined power is reported with its own span, counted without the backticks: (x-x)^{0}
    // behind 1+ gives 2-11.
    identity::ExpectMarkOutcomes<TRuleXAstmesNull>({
        {"2`x^{0}`", "ok"},
        {"`0^{0}`", "mark 6 @0-5"},
        {"1+`(x-x)^{0}`", "mark 6 @2-11"},
    });
    identity::ExpectMarkOutcomes<TRuleNullAstmesX>({
        {"`0^{3}`", "ok"},
        {"`0^{0}`", "mark 6 @0-5"},
        {"`0^{-2}`", "mark 6 @0-6"},
        {"`1^{2}`", "error 0 #-1"},
    });
    identity::ExpectMarkOutcomes<TRuleYksAstmesX>({{"`1^{x}`", "ok"}, {"`x^{1}`", "error 0 #-1"}});
}

TEST(PowerIdentityRules, Templates)
{
    // A row holds the marked text, input mode, template with its box empty, template with the box
    // filled, and constraint codes. The sign of -x^{1} stays outside the box.
    const TTemplateCase ones[] = {
        {"`x^{1}`", 0, "??", "?x?", {17}},
        {"`(a+b)^{1}`", 1, "??", "?(a+b)?", {17}},
        {"`-x^{1}`", 0, "-??", "-?x?", {17}},
    };
    test::ExpectTemplates<TRuleXAstmesYks>(ones);
    // A 1 beside another factor gets separating marks where the two would
    // run together (2*1); a letter after it reads side by side (1y).
    const TTemplateCase zeros[] = {
        {"2`x^{0}`", 0, "2*??", "2*?1?", {17}},
        {"`x^{0}`y", 0, "??y", "?1?y", {17}},
        {"a:2`x^{0}`", 2, "a:2:??", "a:2:?1?", {17}},
        {"a:`x^{0}`y", 0, "a:??:y", "a:?1?:y", {17}},
        {"`x^{0}`", 0, "??", "?1?", {17}},
    };
    // In a:2x^{0} the side-by-side factors form one divisor. The template a:2:1 keeps the 1
    // dividing, where a:2*1 would multiply by it.
    test::ExpectTemplates<TRuleXAstmesNull>(zeros);
    TRuleYksAstmesX one(nullptr);
    ExpectTemplate(one, {"2*`1^{x}`", 0, "2*??", "2*?1?", {17}});
    TRuleNullAstmesX zero(nullptr);
    ExpectTemplate(zero, {"`0^{3}`", 0, "??", "?0?", {17}});
}

TEST(PowerIdentityRules, CheckTheTypedResult)
{
    // Equal value is not enough: (x) gets error 5, while y, a different value, gets error 4. The
    // number after # is the index of the box.
    identity::ExpectTypedOutcomes<TRuleXAstmesYks>({
        {"`x^{1}`", 0, "x", "ok"},
        {"`x^{1}`", 0, "(x)", "error 5 #0"},
        {"`x^{1}`", 0, "y", "error 4 #0"},
        {"`x^{1}`", 0, "", "error 3 #0"},
        {"`x^{1}`", 0, "x+", "error 2 #0"},
        {"`(a+b)^{1}`", 0, "(a+b)", "ok"},
        // The source typed back: its exponent 1 is what differs.
        {"`x^{1}`", 0, "x^{1}", "error 1002 #0"},
        {"`x^{1}`", 0, "(x^{1})", "error 1002 #0"},
        {"`(a+b)^{1}`", 0, "(a+b)^{1}", "error 1002 #0"},
    });
    // The template already has the separating * in front of the box, so a typed *1 fails just as
    // the unfinished x+ does.
    identity::ExpectTypedOutcomes<TRuleXAstmesNull>({{"2`x^{0}`", 0, "1", "ok"}, {"2`x^{0}`", 0, "*1", "error 2 #0"}});
    identity::ExpectTypedOutcomes<TRuleYksAstmesX>({{"`1^{x}`", 0, "1", "ok"}, {"`1^{x}`", 0, "1,0", "error 5 #0"}});
    identity::ExpectTypedOutcomes<TRuleNullAstmesX>({{"`0^{3}`", 0, "0", "ok"}, {"`0^{3}`", 0, "1", "error 4 #0"}});
}

TEST(PowerIdentityRules, ApplyThemselvesAutomatically)
{
    // The power is swapped for its result and nothing more is simplified: a+b keeps its brackets,
    // and 0^{3}y further down becomes 0y, not 0.
    identity::ExpectAutomatic<TRuleXAstmesYks>({{"-x^{1}", "-x"}, {"(a+b)^{1}", "(a+b)"}});
    identity::ExpectAutomatic<TRuleXAstmesNull>({{"x^{0}y", "1y"}, {"2x^{0}", "2*1"}});
    identity::ExpectAutomatic<TRuleYksAstmesX>({{"1^{x}+1", "1+1"}});
    identity::ExpectAutomatic<TRuleNullAstmesX>({{"0^{3}y", "0y"}});
}

}  // namespace
}  // namespace kolvik

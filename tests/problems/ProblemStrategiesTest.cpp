#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Arithmetic.h"
#include "model/AvaldisParser.h"
#include "problems/Problem.h"

namespace kolvik {
namespace {

// The strategies with the rules of this build: the rules that are still
// placeholders apply nowhere.
TEST(Strategies, NameTheFirstRuleThatApplies)
{
    const TProblemContext problem(5);
    struct Case {
        std::string text;
        int32_t fraction, fractionPlain, identity, powerIdentity;
    };
    for (const Case& c : std::vector<Case>{
             {"2x+3x", 1, -1, -1, -1},
             {"5x", -1, -1, -1, -1},
             {"+x", -1, -1, 21, 21},
             {"2x+(+3x)", 1, -1, 21, 21},
         }) {
        SCOPED_TRACE(c.text);
        auto expression = ParseAvaldis(c.text);
        EXPECT_EQ(TProblem::NextFractionRule(*expression, &problem), c.fraction);
        EXPECT_EQ(TProblem::NextFractionRulePlain(*expression, nullptr), c.fractionPlain);
        EXPECT_EQ(TProblem::NextIdentityRule(*expression, &problem), c.identity);
        EXPECT_EQ(TProblem::NextPowerIdentityRule(*expression, nullptr), c.powerIdentity);
        EXPECT_EQ(expression->GetText(), c.text);
    }
}

TEST(Strategies, ArithmeticFaultPassesOn)
{
    auto expression = ParseAvaldis("2x+3x:0");
    EXPECT_THROW(TProblem::NextFractionRule(*expression, nullptr), EArithmException);
    EXPECT_THROW(TProblem::RuleApplies(1, *expression, nullptr), EArithmException);
    EXPECT_FALSE(TProblem::RuleApplies(0, *ParseAvaldis("2x+3x"), nullptr));  // no such rule
}

TEST(Strategies, TermFraction)
{
    struct Case {
        std::string term;
        std::string fraction;  // "" for none
    };
    for (const Case& c : std::vector<Case>{
             {"{2/3}", "{2/3}"},
             {"-{2/3}", "{2/3}"},
             {"3{1/2}", "{1/2}"},
             {"-3{1/2}", "{1/2}"},
             {"{2/3}x", "{2/3}"},
             {"-{2/3}*x", "{2/3}"},
             {"3{1/2}:x", "{1/2}"},
             {"x*{2/3}", ""},
             {"5", ""},
             {"{x/3}", ""},
         }) {
        auto term = ParseAvaldis(c.term);
        const TAvaldis* fraction = TProblem::TermFraction(term.get());
        EXPECT_EQ(fraction != nullptr ? fraction->GetText() : std::string(), c.fraction) << c.term;
    }
    EXPECT_EQ(TProblem::TermFraction(nullptr), nullptr);
}

}  // namespace
}  // namespace kolvik

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/Arithmetic.h"
#include "model/AvaldisParser.h"
#include "problems/Problem.h"
#include "problems/ProblemFactory.h"
#include "problems/RuleSearchMemo.h"
#include "rules/RuleFactory.h"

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

// The rules reach the strategies through the problem they work for: rule
// 34 wants the right side collected first, rule 51 the plus removed.
TEST(Strategies, RulesReachThemThroughTheirProblem)
{
    auto problem = CreateProblemByType(0, ParseAvaldis("x+1"), {});
    const TProblemContext& context = *problem;
    auto collect = ParseAvaldis("3x=2y+4y");
    EXPECT_EQ(context.StrategyFractionRule(*collect), 1);
    EXPECT_EQ(context.StrategyPowerIdentityRule(*collect), -1);
    auto plus = ParseAvaldis("x=+2");
    EXPECT_EQ(context.StrategyPowerIdentityRule(*plus), 21);
    EXPECT_EQ(TProblemContext(0).StrategyFractionRule(*collect), -1);

    const auto markOutcome = [&](int32_t code, const char* text) {
        std::unique_ptr<TRule> rule = CreateRuleByCode(code, problem.get());
        try {
            rule->CheckMarks(*ParseAvaldis(text));
        } catch (const ERuleException& e) {
            return e.Code;
        }
        return -1;
    };
    EXPECT_EQ(markOutcome(34, "3x=2y+4y"), 17);
    EXPECT_EQ(markOutcome(34, "3x=2y"), -1);
}

TEST(Strategies, ArithmeticFaultPassesOn)
{
    auto expression = ParseAvaldis("2x+3x:0");
    EXPECT_THROW(TProblem::NextFractionRule(*expression, nullptr), EArithmException);
    EXPECT_THROW(TProblem::RuleApplies(1, *expression, nullptr), EArithmException);
    EXPECT_FALSE(TProblem::RuleApplies(0, *ParseAvaldis("2x+3x"), nullptr));  // no such rule
}

// Within a step memo a rule whose search needs a node the tree does not hold
// is answered from the tree's census without a search; the answers are the
// searches' own, and an undefined operation is still refused.
TEST(Strategies, RulesWithoutACandidateAreNotSearched)
{
    const TProblemContext problem(11);
    for (const char* text : {"2x+3=7", "x*1+0=2", "{0/3}x+{5/1}=2{1/2}", "x^{1}+1^{3}=0^{2}+x^{0}", "0,5x+{4/6}=-{-1/3}"}) {
        SCOPED_TRACE(text);
        auto expression = ParseAvaldis(text);
        const TRuleSearchMemo memo(&problem, *expression);
        for (const int32_t code : {3, 4, 7, 10, 11, 20, 21, 22, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49}) {
            std::unique_ptr<TRule> rule = CreateRuleByCode(code, &problem);
            const bool searched = !FindRuleSelections(*rule, *expression).empty();
            EXPECT_EQ(TProblem::RuleApplies(code, *expression, &problem), searched) << code;
        }
    }
    auto plain = ParseAvaldis("2x-3=7");
    {
        const TRuleSearchMemo memo(&problem, *plain);
        const std::size_t hits = TTreeFactsPass::CensusHits;
        EXPECT_FALSE(TProblem::RuleApplies(44, *plain, &problem));
        EXPECT_GT(TTreeFactsPass::CensusHits, hits);
    }
    auto undefined = ParseAvaldis("2x-3=7:0");
    const TRuleSearchMemo memo(&problem, *undefined);
    for (const int32_t code : {44, 1, 44})  // skipped or searched, and asked again
        EXPECT_THROW(TProblem::RuleApplies(code, *undefined, &problem), EArithmException) << code;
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

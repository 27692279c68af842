// One rule object of each code serves a problem's searches while the scope
// of shared rules for that problem lives.

#include "rules/SharedRules.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/AvaldisParser.h"
#include "rules/ProblemContext.h"

namespace kolvik {
namespace {

TEST(SharedRules, ServeOneObjectPerCodeForTheirProblem)
{
    const TProblemContext problem(11);
    const TProblemContext other(11);
    std::unique_ptr<TRule> owned;
    const TRule* alone = TSharedRules::For(33, &problem, owned);
    ASSERT_NE(alone, nullptr);
    EXPECT_EQ(alone, owned.get());  // no scope: a new object of the caller's
    const TSharedRules shared(&problem);
    std::unique_ptr<TRule> first;
    std::unique_ptr<TRule> second;
    TRule* rule = TSharedRules::For(33, &problem, first);
    EXPECT_EQ(TSharedRules::For(33, &problem, second), rule);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(shared.Hits(), 1u);
    EXPECT_EQ(rule->Problem, &problem);
    EXPECT_NE(TSharedRules::For(1, &problem, first), rule);  // another code, another object
    std::unique_ptr<TRule> foreign;
    const TRule* others = TSharedRules::For(33, &other, foreign);
    EXPECT_EQ(others, foreign.get());  // another problem's own object
    EXPECT_EQ(foreign->Problem, &other);
    EXPECT_EQ(TSharedRules::For(0, &problem, foreign), nullptr);
    {
        const TSharedRules inner(&problem);  // defers to the outer scope
        EXPECT_EQ(TSharedRules::For(33, &problem, first), rule);
    }
    EXPECT_EQ(shared.Hits(), 2u);
}

}  // namespace
}  // namespace kolvik

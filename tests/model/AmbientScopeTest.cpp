#include "model/AmbientScope.h"

#include <gtest/gtest.h>

#include <memory>

namespace kolvik {
namespace {

// A scope whose subject is a number.
class TNumberScope : public TAmbientScope<TNumberScope> {
public:
    explicit TNumberScope(int subject) : subject_(subject)
    {
        Open([subject](const TNumberScope& active) { return active.subject_ == subject; });
    }
    int subject_;
};

TEST(AmbientScopeTest, DefersToTheActiveScopeOfItsSubjectElseHidesItUntilItEnds)
{
    EXPECT_EQ(TNumberScope::Active(), nullptr);
    {
        TNumberScope first(1);
        EXPECT_EQ(TNumberScope::Active(), &first);
        EXPECT_FALSE(first.Defers());
        {
            TNumberScope same(1);
            EXPECT_TRUE(same.Defers());
            EXPECT_EQ(&same.Effective(), &first);
            EXPECT_EQ(TNumberScope::Active(), &first);
            {
                TNumberScope other(2);
                EXPECT_FALSE(other.Defers());
                EXPECT_EQ(TNumberScope::Active(), &other);
                // A scope for the first subject inside one for another does
                // not reach through it: it is a scope of its own.
                TNumberScope again(1);
                EXPECT_FALSE(again.Defers());
                EXPECT_EQ(TNumberScope::Active(), &again);
            }
            EXPECT_EQ(TNumberScope::Active(), &first);
        }
        EXPECT_EQ(TNumberScope::Active(), &first);
    }
    EXPECT_EQ(TNumberScope::Active(), nullptr);
}

#ifndef NDEBUG
// Scopes end in the reverse order of their opening: a Debug build stops at
// one that ends while a scope opened after it is still active (in the death
// test's own process; a Release build does not check it).
TEST(AmbientScopeDeathTest, AScopeEndingBeforeOneOpenedAfterItIsCaught)
{
    EXPECT_DEATH(
        {
            auto first = std::make_unique<TNumberScope>(1);
            TNumberScope second(2);
            first.reset();
        },
        "ended before a scope opened after it");
}
#endif

}  // namespace
}  // namespace kolvik

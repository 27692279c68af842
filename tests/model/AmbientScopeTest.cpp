#include "model/AmbientScope.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace kolvik

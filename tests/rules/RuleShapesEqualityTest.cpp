#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/Arithmetic.h"
#include "model/Avaldis.h"
#include "model/AvaldisParser.h"
#include "rules/Rule.h"

namespace kolvik {
namespace {

// The cases with equal terms depend on the collect-like-terms rule (1).
TEST(RuleShapesEquality, FindUnmatchedTerm)
{
    struct Case {
        const char* a;
        const char* b;
        int32_t expected;
    };
    for (const Case& c : std::vector<Case>{{"x+1", "1+x", -10},
                                           {"x+1", "x+2", 1},
                                           {"x+1", "x+1+0", -1},
                                           {"x", "x+1", -1},
                                           {"x+1", "x", -1},
                                           {"x", "y", -10},  // neither is a sum: no difference looked for
                                           {"a+b+c", "c+c+b", 0},
                                           {"a+a", "a+b", -10},  // a term of B may match several of A
                                           {"x:0+1", "x:0+1", 0}}) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        auto a = ParseAvaldis(c.a);
        auto b = ParseAvaldis(c.b);
        EXPECT_EQ(TRule::FindUnmatchedTerm(a.get(), b.get(), nullptr), c.expected);
    }
    EXPECT_EQ(TRule::FindUnmatchedTerm(nullptr, nullptr, nullptr), -10);
}

TEST(RuleShapesEquality, IsZeroToNonPositive)
{
    struct Case {
        const char* text;
        bool expected;
    };
    for (const Case& c : std::vector<Case>{{"0^{0}", true},
                                           {"0^{-2}", true},
                                           {"-0^{-1}", true},  // a sign and the power
                                           {"0^{2}", false},
                                           {"2^{0}", false},
                                           {"x^{0}", false},
                                           {"0^{x}", false},  // a variable counts as 1
                                           {"0", false},
                                           {"3*0^{0}", false},
                                           {"(x-x)^{-1}", true},  // a base that simplifies to zero
                                           {"(x-x)^{2}", false},
                                           {"(2x-x)^{-1}", false}}) {
        SCOPED_TRACE(c.text);
        auto node = ParseAvaldis(c.text);
        EXPECT_EQ(TRule::IsZeroToNonPositive(node.get(), nullptr), c.expected);
    }
    EXPECT_FALSE(TRule::IsZeroToNonPositive(nullptr, nullptr));
    // The exponent's evaluation may fail; that passes to the caller.
    auto undefined = ParseAvaldis("0^{1:0}");
    EXPECT_THROW(TRule::IsZeroToNonPositive(undefined.get(), nullptr), EArithmException);
}

}  // namespace
}  // namespace kolvik

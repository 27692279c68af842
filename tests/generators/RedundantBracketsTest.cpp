// The variants of a task with brackets nothing needs, which the right-step
// sweep enters as tasks (tools/RedundantBrackets.h).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/RedundantBrackets.h"

namespace kolvik::test {
namespace {

TEST(RedundantBrackets, EachPlaceInOneAndTwoPairs)
{
    const struct {
        const char* task;
        std::vector<std::string> variants;
    } cases[] = {
        // Numbers, letters, factors and terms; a later term after its sign.
        {"2x-3", {"(2)x-3", "((2))x-3", "(2x)-3", "((2x))-3", "2(x)-3", "2((x))-3", "2x-(3)", "2x-((3))"}},
        // A power's base and its exponent.
        {"x^{2}", {"(x)^{2}", "((x))^{2}", "x^{(2)}", "x^{((2))}"}},
        // A mixed number whole, not its parts; the parameters as they stand.
        {"2{1/3};?6?", {"(2{1/3});?6?", "((2{1/3}));?6?"}},
        // A fraction's parts, and a bracket wrapped once more.
        {"{1/2}(a+b)", {"({1/2})(a+b)", "(({1/2}))(a+b)", "{(1)/2}(a+b)", "{((1))/2}(a+b)", "{1/(2)}(a+b)",
                        "{1/((2))}(a+b)", "{1/2}((a+b))", "{1/2}(((a+b)))", "{1/2}((a)+b)",
                        "{1/2}(((a))+b)", "{1/2}(a+(b))", "{1/2}(a+((b)))"}},
        // Both sides of a relation.
        {"x=-1", {"(x)=-1", "((x))=-1", "x=(-1)", "x=((-1))", "x=-(1)", "x=-((1))"}},
        {"2x+", {}},  // no expression
    };
    for (const auto& c : cases)
        EXPECT_EQ(RedundantBracketVariants(c.task), c.variants) << c.task;
}

}  // namespace
}  // namespace kolvik::test

// The program's own steps go on to the answer in the type's form: from
// tasks typed with brackets nothing needs (no bracket around a lone letter
// is left, no "*" between a number and its letter is written, a number in
// brackets is moved and added as a number), and from states a learner's
// step wrote a number in another writing of its value.

#include <gtest/gtest.h>

#include "ProblemTypeTestSupport.h"

namespace kolvik {
namespace {

using namespace testing_support;

TEST(RedundantBracketTasks, SolvedToTheTypesForm)
{
    const std::vector<SolvedCase> cases = {
        {6, "(28)(2y)", "56y"},
        {6, "28*(2y)*3", "168y"},
        {51, "((z))^{3}*z", "z^{4}"},
        {52, "(t)^{15}:t^{11}", "t^{4}"},
        {4, "4x+5x-2x=((4))-5x+3", "12x=7"},
        // A letter in brackets in a fraction's numerator takes a fraction
        // value as the letter does: {8/9} times the value.
        {34, "{2/5}-{8(x)/9}>={8/15}", "on lahend", {"-{4/9}"}},
        {34, "{2/5}-{((x))/9}>={8/15}", "ei ole lahend", {"-{4/9}"}},
    };
    ExpectSolved(cases);
}

TEST(RedundantBracketTasks, StatesWithANumberInAnotherWriting)
{
    // A denominator of one dropped before a letter writes no "*".
    EXPECT_EQ(StepsFrom(5, "2y^{2}-5y^{2}-9y^{2}+4s", "-{24/2}y^{2}+4s"),
              "7: -{12/1}y^{2}+4s, 41: -12y^{2}+4s, final");
    // A whole part that does not pay the fraction gives the value's sign in
    // front of it: no minus before a negative fraction.
    EXPECT_EQ(StepsFrom(4, "-1,4-0,1-1,1b=-1,0-0,5b", "-{3/2}-1,1b=-1,0-0,5b"),
              "23: -1,1b+0,5b=-1,0+{3/2}, 6: -1,1b+0,5b={1/2}, 1: -0,6b={1/2}, final");
}

}  // namespace
}  // namespace kolvik

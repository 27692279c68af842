// Tasks of the fraction and number types that the number rules (multiply and
// divide numbers, conversions, reciprocal, comparison, precision, order of
// operations, sign in front of a fraction) solve to the end.
#include <gtest/gtest.h>

#include "ProblemTypeTestSupport.h"

namespace kolvik {
namespace {

using namespace testing_support;

TEST(NumberRuleProblemTypes, SolvedExamples)
{
    ExpectSolved({
        {39, "{1/3}", "0,33", {"2"}},
        {39, "{2/7}", "0,286", {"3"}},
        {44, "{3/4}", "1{1/3}"},
        {44, "2{1/3}", "{3/7}"},
        {37, "0,25", "{1/4}"},
        {38, "{3/8}", "0,375"},
        {2, "{2*3/9}", "{2/3}"},
        {43, "{1/2}*{2/3}", "{1/3}"},
        {45, "{1/2}:{1/3}", "1{1/2}"},
        {47, "8:2+1", "5"},
        {48, "1:4", "0,25"},
        {26, "-({1/2}+{1/3})", "-{5/6}"},
        {21, "{1/2} {1/3}", "{1/2}>{1/3}"},
        {21, "{1/2} {2/3}", "{1/2}<{2/3}"},
        {58, "-{1/2}+0,25*(3-{1/4})", "{3/16}"},
    });
    EXPECT_EQ(TaskOutcome(46, "2*3+4"), "accepted");
}

}  // namespace
}  // namespace kolvik

// Tasks of the equation, letter-value and system types that substitution
// (rule 36), expressing a letter (rule 34) and adding equations (rule 51)
// solve to the end.
#include <gtest/gtest.h>

#include "ProblemTypeTestSupport.h"

namespace kolvik {
namespace {

using namespace testing_support;

TEST(EquationRuleProblemTypes, SolvedExamples)
{
    ExpectSolved({
        {12, "3x-1=5", "on lahend", {"2"}},
        {34, "2x+1<7", "on lahend", {"2"}},
        {34, "2x+1<7", "ei ole lahend", {"3"}},
        {36, "2a+b", "5", {"3", "-1"}},
        {40, "3x=b+1", "x={b+1/3}", {"x"}},
        {42, "x+y=5&x-y=1", "x=3&y=2"},
        {35, "2(3+1)>=8", "tõene"},
    });
}

}  // namespace
}  // namespace kolvik

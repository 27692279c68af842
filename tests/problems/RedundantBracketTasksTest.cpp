// Tasks typed with brackets nothing needs: the program's own steps go on to
// the answer in the type's form (no bracket around a lone letter, no "*"
// between a number and its letter, a number in brackets moved and added as
// a number).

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

}  // namespace
}  // namespace kolvik

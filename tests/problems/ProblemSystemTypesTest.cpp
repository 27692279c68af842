// Systems of two linear equations (types 41 and 42): task checks, the end of
// the final check and the answer text.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "problems/ProblemSystems.h"
#include "problems/ProblemTypeFixtures.h"
#include "problems/TaskCheck.h"

namespace kolvik {
namespace {

using namespace testing_support;

TEST(SystemTypes, TaskChecks)
{
    struct TCase {
        std::string task;
        int32_t substitution, addition;
    };
    for (const TCase& c : std::vector<TCase>{
             {"x+y=5", 0, 0},
             {"x+y=5&x<1", 2, 2},
             {"x+y=5&x-y=1&x=2", 3, 3},
             {"x+x=5&x=1", 33, 31},
         }) {
        SCOPED_TRACE(c.task);
        EXPECT_EQ(TaskCode(41, c.task), c.substitution);
        EXPECT_EQ(TaskCode(42, c.task), c.addition);
    }
    // Three letters: only the substitution method refuses them.
    EXPECT_EQ(TaskCode(41, "x+y=z&x=1"), 36);
    EXPECT_EQ(ProblemCode([] { Unvalidated(42, "x+y=z&x=1")->ValidateTask(); }), Final);
}

TEST(SystemTypes, FinalCheckCodes)
{
    struct TCase {
        std::string expression;
        int32_t substitution, addition;
    };
    for (const TCase& c : std::vector<TCase>{
             {"x=2&x=3", 31, 29},  // the same variable twice: nothing to multiply
             {"y=-1&y=4", 31, 29},
             {"x=2&y=3", Final, Final},
             {"y=3&x=2", Final, Final},
             {"x=2&0=5", 32, 30},  // no single solution
             {"x=2&0=0", 32, 30},
             {"2(x+1)=y&x=1", 15, 15},
         }) {
        SCOPED_TRACE(c.expression);
        EXPECT_EQ(FinalCode(*Unvalidated(41, "x+y=5&x-y=1"), c.expression), c.substitution);
        EXPECT_EQ(FinalCode(*Unvalidated(42, "x+y=5&x-y=1"), c.expression), c.addition);
    }
}

TEST(SystemTypes, AnswerListsTheVariablesAlphabetically)
{
    const auto problem = Unvalidated(42, "x+y=5&x-y=1");
    EXPECT_EQ(problem->AnswerText(*ParseAvaldis("x=2&y=3")), "x=2&y=3");
    const auto exchanged = ParseAvaldis("y=3&x=2");
    EXPECT_EQ(problem->AnswerText(*exchanged), "x=2&y=3");
    EXPECT_EQ(exchanged->GetText(), "y=3&x=2");  // the expression stays
    EXPECT_EQ(Unvalidated(41, "x+y=5&x-y=1")->AnswerText(*ParseAvaldis("b=3&a=2")), "a=2&b=3");
    EXPECT_EQ(problem->StepSign(51), "");
}

// A state right steps reach, one equation expressing a letter and the other
// holding the other letter on both sides: the solution goes on from it to
// the answer. It once expressed the first equation for its other letter
// (`v=-16-z`), then back, for ever.
TEST(SystemTypes, AnExpressedEquationIsNotExpressedAgainForTheOtherLetter)
{
    TTaskVerdict check = CheckTask(41, "-7z-7v=112&-6v-61=z", "");
    ASSERT_TRUE(check.Accepted) << check.Reason;
    const TProblem& problem = *check.Problem;
    std::unique_ptr<TAvaldis> current = ParseAvaldis("z=-16-v&-6v-2z=61-z");
    std::vector<std::string> seen = {current->GetText()};
    for (int32_t code = problem.NextRule(*current); code != -1; code = problem.NextRule(*current)) {
        problem.ApplyRuleAutomatically(current, code);
        ASSERT_TRUE(current);
        const std::string text = current->GetText();
        ASSERT_EQ(std::find(seen.begin(), seen.end(), text), seen.end()) << "rule " << code << " came back to " << text;
        seen.push_back(text);
    }
    EXPECT_EQ(problem.AnswerText(*current), "v=-9&z=-7");
}

TEST(SystemTypes, RuleButtons)
{
    const TIntegers substitution = Rules(41);
    ASSERT_EQ(substitution.size(), 34u);
    EXPECT_EQ(substitution.front(), 36);
    const TIntegers addition = Rules(42);
    ASSERT_EQ(addition.size(), 33u);
    EXPECT_EQ(addition[1], 51);
    EXPECT_TRUE(Substitutes(41));
    EXPECT_TRUE(Substitutes(42));
}

}  // namespace
}  // namespace kolvik

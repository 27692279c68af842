// Systems of two linear equations (types 41 and 42): task checks, the end of
// the final check and the answer text.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/WorkBound.h"
#include "problems/ProblemException.h"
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

// While x=t:2 stands, moving a term of the other equation leads where no
// rule of type 41 goes on (t:2-t=-3), and the mark help offers no place of
// rule 23. The marking check takes each of its places whole, so the help
// does not try their terms one by one: its work grows with the text, not
// with the square of its terms (it once tried each term alone on a copy of
// the whole system). Putting x=t:2 in is offered; on the long system the
// solution from there (each -10t:2 computed in a step of its own) passes
// the work, and the help says the task is too long rather than that
// nothing leads on.
TEST(SystemTypes, TheMarkHelpJudgesWhereALettersQuotientLeads)
{
    const auto system = [](int terms) {
        std::string side = "-10x+10t";
        for (int i = 1; i < terms; ++i)
            side += "-10x+10t";
        return std::pair{"2x=t&" + side + "=" + std::to_string(30 * terms),
                         "x=t:2&" + side + "=" + std::to_string(30 * terms)};
    };
    const auto helped = [&](int terms, int32_t rule, uint64_t& spent) {
        const auto [task, state] = system(terms);
        TTaskVerdict check = CheckTask(41, task, "");
        EXPECT_TRUE(check.Accepted) << check.Reason;
        std::unique_ptr<TAvaldis> expression = ParseAvaldis(state);
        const TWorkBound bound(TWorkBound::LimitForLength(state.size()));
        TSelections places;
        try {
            places = check.Problem->HelpPlaces(rule, *expression);
        } catch (const ETaskTooLongException&) {
            spent = bound.Spent();
            return std::optional<TSelections>();
        } catch (const EWorkBoundExceeded&) {
            spent = bound.Spent();
            return std::optional<TSelections>();  // the session says so too
        }
        spent = bound.Spent();
        return std::optional<TSelections>(places);
    };
    uint64_t shortWork = 0;
    uint64_t longWork = 0;
    const std::optional<TSelections> shortMoves = helped(250, 23, shortWork);
    const std::optional<TSelections> longMoves = helped(2000, 23, longWork);
    ASSERT_TRUE(shortMoves && longMoves);
    EXPECT_TRUE(shortMoves->empty());
    EXPECT_TRUE(longMoves->empty());
    EXPECT_LT(longWork, 16 * shortWork) << shortWork << " units for 250 terms, " << longWork << " for 2000";
    uint64_t work = 0;
    const std::optional<TSelections> shortPut = helped(10, 36, work);
    ASSERT_TRUE(shortPut);
    EXPECT_FALSE(shortPut->empty());
    EXPECT_FALSE(helped(2000, 36, work).has_value());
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

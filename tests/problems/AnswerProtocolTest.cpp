// The give-the-answer sequence driven through a scripted answer window.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "problems/AnswerProtocol.h"
#include "problems/ProblemLinear.h"
#include "problems/ProblemTypeFixtures.h"

namespace kolvik {
namespace {

using namespace testing_support;

TEST(GiveAnswer, WrongChoicesAreReportedUntilTheRightOneIsConfirmed)
{
    const auto problem = CreateProblemByType(11, ParseAvaldis("2x=6"), {});
    // Each pair is a choice and whether it is confirmed, and each modal show uses up one pair. The
    // first two choices come back as codes 11 and 10, and the third ends the sequence.
    TAnswerScript script({{NoAnswerChosen, true}, {LinearAnswerNoSolution, true}, {LinearAnswerFormula, true}});
    std::vector<int32_t> wrong;
    // The callback runs between "shown" and "closed" in the log, so the window must still exist
    // and be visible here.
    const TAnswerOutcome outcome = GiveAnswer(*problem, *ParseAvaldis("x=3"), [&](int32_t code) {
        wrong.push_back(code);
        EXPECT_TRUE(problem->AnswerWindow->IsVisible()) << "the window stays in view behind the message";
    });
    EXPECT_EQ(outcome.Result, TAnswerResult::Answered);
    EXPECT_EQ(outcome.Text, "x=3");
    EXPECT_EQ(wrong, (std::vector<int32_t>{11, 10}));
    // One window serves all three rounds; it is shown again after a wrong answer, not created
    // anew.
    EXPECT_EQ(script.WindowsMade, 1);
    EXPECT_EQ(script.LastSpec.QuestionIndex, 80);
    // After a wrong answer the window is shown without waiting, closed, and
    // shown modally again.
    EXPECT_EQ(script.Log, (std::vector<std::string>{"modal", "shown", "closed", "modal", "shown", "closed", "modal"}));
    EXPECT_EQ(problem->AnswerWindow, nullptr);
}

TEST(GiveAnswer, ModalShowHidesAVisibleWindowFirst)
{
    const auto problem = Unvalidated(11, "2x=6");
    TAnswerScript script({{LinearAnswerFormula, true}});
    problem->CreateAnswerWindow(*ParseAvaldis("x=3"));
    EXPECT_TRUE(problem->ShowAnswerWindow(false));
    EXPECT_TRUE(problem->ShowAnswerWindow(true));
    EXPECT_EQ(script.Log, (std::vector<std::string>{"shown", "hidden", "modal"}));
    // The window was created directly, without GiveAnswer, which clears AnswerWindow itself, so
    // the test has to free it.
    problem->FreeAnswerWindow();
}

TEST(GiveAnswer, CancelNotFinalAndTypesWithoutWindow)
{
    const auto problem = CreateProblemByType(11, ParseAvaldis("2x=6"), {});
    {
        // The choice is the right one but is not confirmed, so the outcome is Cancelled with an
        // empty text.
        TAnswerScript script({{LinearAnswerFormula, false}});
        const TAnswerOutcome outcome = GiveAnswer(*problem, *ParseAvaldis("x=3"), {});
        EXPECT_EQ(outcome.Result, TAnswerResult::Cancelled);
        EXPECT_EQ(outcome.Text, "");
        EXPECT_EQ(problem->AnswerWindow, nullptr);
    }
    {
        // An empty script is enough: the final check refuses "5=x" with code 12 before a window is
        // made.
        TAnswerScript script({});
        const TAnswerOutcome outcome = GiveAnswer(*problem, *ParseAvaldis("5=x"), {});
        EXPECT_EQ(outcome.Result, TAnswerResult::NotFinal);
        EXPECT_EQ(outcome.Code, 12);
        EXPECT_EQ(script.WindowsMade, 0);
    }
    // A type without a window asks the final check only.
    const auto exchange = CreateProblemByType(3, ParseAvaldis("2x+1=5"), {});
    const TAnswerOutcome outcome = GiveAnswer(*exchange, *ParseAvaldis("5=2x+1"), {});
    EXPECT_EQ(outcome.Result, TAnswerResult::Answered);
    EXPECT_EQ(outcome.Text, "5=2x+1");
}

TEST(GiveAnswer, TheTestTypeRefusesEveryAnswer)
{
    const auto problem = CreateProblemByType(0, ParseAvaldis("2x+3x"), {});
    std::vector<int32_t> wrong;
    // The refusal is reported once and ends the sequence, with the same code 0 in the callback and
    // in the outcome.
    const TAnswerOutcome outcome = GiveAnswer(*problem, *ParseAvaldis("2x+3x"), [&](int32_t code) { wrong.push_back(code); });
    EXPECT_EQ(outcome.Result, TAnswerResult::Refused);
    EXPECT_EQ(outcome.Code, 0);
    EXPECT_EQ(wrong, std::vector<int32_t>{0});
}

TEST(GiveAnswer, NoInstalledWindowIsAnInternalError)
{
    const auto problem = Unvalidated(11, "2x=6");
    // The creator is state that outlives the test, so the previous one is kept and put back below.
    // EXPECT_THROW does not leave the test when it fails, so the restoring line is still reached.
    const TAnswerWindowCreator previous = SetAnswerWindowCreator({});
    EXPECT_THROW(problem->CreateAnswerWindow(*ParseAvaldis("x=3")), EInternalError);
    SetAnswerWindowCreator(previous);
}

}  // namespace
}  // namespace kolvik

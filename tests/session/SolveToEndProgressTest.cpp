// The bars of solving a task to the end: the learner's (the session's own
// reports to its host) and the teacher's steps page (the task check and the
// preview as one work). Each report is what the bar shows; the bar follows
// what its work spends: it never goes back, ends near full and does not
// stand at its top for more than the last fifth of the work.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/LongEquation.h"
#include "common/RepeatedTasks.h"
#include "model/AvaldisParser.h"
#include "model/AvaldisStrings.h"
#include "model/BarReport.h"
#include "model/WorkBound.h"
#include "problems/AcceptedWork.h"
#include "problems/ProblemFactory.h"
#include "session/SessionFakes.h"
#include "session/SolutionPreview.h"

#if defined(__SANITIZE_ADDRESS__)
#define KOLVIK_TEST_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define KOLVIK_TEST_SANITIZED 1
#endif
#endif

namespace kolvik {
namespace {

using test::TSessionRig;

// A bar's reports as a work gives them, each with the units spent on the
// thread when it came.
class TBarReadings {
public:
    struct TReading {
        uint64_t Done = 0;
        uint64_t Total = 0;
        uint64_t Spent = 0;
        double Share() const { return static_cast<double>(Done) / static_cast<double>(Total); }
    };

    void Start()
    {
        Readings.clear();
        start_ = TWorkBound::SpentOnThread();
    }
    TWorkReport Report()
    {
        return [this](uint64_t done, uint64_t total) {
            Readings.push_back({done, total, TWorkBound::SpentOnThread() - start_});
        };
    }
    void End() { Work = TWorkBound::SpentOnThread() - start_; }

    std::vector<TReading> Readings;
    uint64_t Work = 0;  // the units the work spent

private:
    uint64_t start_ = 0;
};

// Runs the work here and now, as the student window runs it on its thread,
// noting the bar's reports.
class TBarHost : public TSessionHost {
public:
    void RunSessionWork(const std::function<void(const TWorkReport& report)>& work) override
    {
        Bar.Start();
        work(Bar.Report());
        Bar.End();
    }

    TBarReadings Bar;
};

// The bar never goes back, its last report stands at nine tenths of its
// total or more, and it reaches its last place (within a step of the
// window's thousand) only in the last fifth of the work.
void ExpectBarFollowsItsWork(const TBarReadings& bar, const std::string& where)
{
    ASSERT_FALSE(bar.Readings.empty()) << where;
    for (std::size_t i = 1; i < bar.Readings.size(); ++i)
        ASSERT_GE(bar.Readings[i].Share(), bar.Readings[i - 1].Share()) << where << ", report " << i;
    const double last = bar.Readings.back().Share();
    EXPECT_GE(last, 0.9) << where;
    std::size_t top = 0;
    while (bar.Readings[top].Share() < last - 0.001)
        ++top;
    EXPECT_GE(static_cast<double>(bar.Readings[top].Spent), 0.8 * static_cast<double>(bar.Work))
        << where << ": at " << bar.Readings[top].Share() << " after " << bar.Readings[top].Spent << " of "
        << bar.Work << " units";
}

// The learner makes `steps` steps of the strategy in the mode, each with
// the helps: the rule, its places and its result.
void LearnerSteps(TTaskSession& s, int32_t mode, int steps)
{
    for (int i = 0; i < steps; ++i) {
        const int32_t code = s.Problem()->NextRule(*ParseAvaldis(s.CurrentStep().ExpressionText));
        ASSERT_GT(code, 0);
        s.ChooseRule(code, mode);
        if (s.CurrentStep().StepState == StepStateMarking) {
            s.MarkHelp();
            s.ConfirmMark();
        }
        for (int stage = 0; stage < 2; ++stage) {
            const int32_t state = s.CurrentStep().StepState;
            if (state != StepStateFirstInput && state != StepStateSecondInput)
                break;
            s.InputHelp();
            ASSERT_TRUE(s.ConfirmInput());
        }
        ASSERT_EQ(s.CurrentStep().StepState, StepStateFinished);
    }
}

// The learner opens the long equation's last bracket first (the strategy
// opens the first), in input mode 0: the rule, the mark and the result the
// input help gives. No text of the check's solution comes again until the
// other brackets are open.
void OpenLastBracketFirst(TTaskSession& s)
{
    const std::string text = s.CurrentStep().ExpressionText;
    const std::string bracket = "5(2x-1)";
    const int32_t at = static_cast<int32_t>(text.rfind(bracket));
    const int32_t code = s.Problem()->NextRule(*ParseAvaldis(text));
    ASSERT_GT(code, 0);
    s.ChooseRule(code, InputModeVaba);
    ASSERT_EQ(s.CurrentStep().StepState, StepStateMarking);
    s.SetStepMarks(s.TopStep() - 1, {{at, at + static_cast<int32_t>(bracket.size())}});
    s.ConfirmMark();
    ASSERT_EQ(s.CurrentStep().StepState, StepStateFirstInput);
    s.InputHelp();
    ASSERT_TRUE(s.ConfirmInput());
    ASSERT_EQ(s.CurrentStep().StepState, StepStateFinished);
    ASSERT_EQ(s.Problem()->SolvedStepAfter(RemoveBoxMarks(s.CurrentStep().ExpressionText)), nullptr);
}

class SolveToEndBar : public ::testing::TestWithParam<std::size_t> {};

// On a long equation, in each input mode: from step 0, then from the step
// half-way through that solution (the learner stepped back to it).
TEST_P(SolveToEndBar, FollowsTheSolvingFromTheCheckedWay)
{
    const std::string task = test::LongEquation(GetParam());
    TBarHost host;
    TSessionRig rig(CreateProblemByType(11, ParseAvaldis(task), {}), task, 11, "", &host);
    TTaskSession& s = rig.S();
    for (const int32_t mode : {InputModeVaba, InputModeStruktuurne, InputModeOsaline}) {
        for (const bool halfWay : {false, true}) {
            const std::string where = std::to_string(task.size()) + " characters, mode " + std::to_string(mode)
                                      + (halfWay ? ", from half-way" : ", from step 0");
            const int32_t start = halfWay ? s.TopStep() / 2 : 0;
            while (s.TopStep() > start)
                s.StepBack(true);
            s.SolveToEnd(mode);
            ASSERT_TRUE(s.Solved()) << where;
            ExpectBarFollowsItsWork(host.Bar, where);
        }
    }
}

// After a right step of the learner's own off the check's way, the solving
// searches its rules until it meets that way near the end, and spends about
// twice what the check's way would: the bar follows that too.
TEST_P(SolveToEndBar, FollowsTheSolvingAfterALearnersOwnStep)
{
    const std::string task = test::LongEquation(GetParam());
    TBarHost host;
    TSessionRig rig(CreateProblemByType(11, ParseAvaldis(task), {}), task, 11, "", &host);
    TTaskSession& s = rig.S();
    OpenLastBracketFirst(s);
    ASSERT_FALSE(HasFatalFailure());
    s.SolveToEnd(InputModeVaba);
    ASSERT_TRUE(s.Solved());
    ExpectBarFollowsItsWork(host.Bar, std::to_string(task.size()) + " characters");
}

// The teacher's steps page: the task check and the preview solved to the
// end in each input mode, as one work with one bar.
TEST_P(SolveToEndBar, FollowsTheCheckAndThePreviewAsOneWork)
{
    const std::string task = test::LongEquation(GetParam());
    for (const int32_t mode : {InputModeVaba, InputModeStruktuurne, InputModeOsaline}) {
        const std::string where = std::to_string(task.size()) + " characters, mode " + std::to_string(mode);
        TTaskRecord record;
        record.ProblemType = 11;
        std::unique_ptr<TSolutionPreview> preview;
        TBarReadings bar;
        bar.Start();
        const TTaskVerdict check = CheckTaskThen(11, task, "", {}, PreviewAfterCheck(record, mode, preview), bar.Report());
        bar.End();
        ASSERT_TRUE(check.Accepted) << where << ": " << check.Reason;
        ASSERT_NE(preview, nullptr) << where;
        const TTaskSession& solved = preview->Session();
        EXPECT_EQ(solved.Step(solved.TopStep()).StepState, StepStateFinished) << where;
        EXPECT_TRUE(preview->Fault().empty()) << where;
        ExpectBarFollowsItsWork(bar, where);
    }
}

#ifdef KOLVIK_TEST_SANITIZED
// Under the sanitizers these solutions take minutes, and a shorter equation
// spends too few shares of work for the bar's reports to say much; the
// paths they take run there with the short tasks below.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(SolveToEndBar);
#else
INSTANTIATE_TEST_SUITE_P(LongEquation, SolveToEndBar, ::testing::Values(std::size_t{7500}, std::size_t{8716}));
#endif

// A polynomial divided by a monomial, 95 and 120 times over (type 14): in
// input mode 2 each division takes about ten steps where the check's
// solution took one, over a thousand passes in all at 120, and that
// solution's texts come again only at the end; the bar follows the
// divisions.
TEST(SolveToEndBarSteps, FollowsStepsSplitIntoParts)
{
    for (const int parts : {95, 120}) {
        const std::string task = test::PolynomialQuotients(parts);
        TBarHost host;
        TSessionRig rig(CreateProblemByType(14, ParseAvaldis(task), {}), task, 14, "", &host);
        TTaskSession& s = rig.S();
        s.SolveToEnd(InputModeOsaline);
        const std::string where = "type 14, " + std::to_string(parts) + " parts, mode 2";
        ASSERT_TRUE(s.Solved()) << where;
        EXPECT_GT(s.TopStep(), 9 * parts) << where;
        ExpectBarFollowsItsWork(host.Bar, where);
    }
}

// The bar's first total is what the check spent from where the solving
// starts: from the task, from a step the learner made by the strategy in
// any mode (less), from a learner's own step off the check's way (what
// the check spent from the step before it). Where the check did not pass,
// nothing is known: the total is the check's bound for the text's length.
TEST(SolveToEndBarTotal, StartsAsTheCheckedWorkLeftOrTheBound)
{
    const std::string task = "3(x+2)-5(2x-1)+{x/4}+3(x+2)-5(2x-1)=7";
    TBarHost host;
    TSessionRig rig(CreateProblemByType(11, ParseAvaldis(task), {}), task, 11, "", &host);
    TTaskSession& s = rig.S();
    const std::vector<TProblem::TSolvedPathStep>* path = s.Problem()->SolvedPath();
    ASSERT_NE(path, nullptr);
    const uint64_t fromTask = path->front().WorkToEnd;
    const auto firstTotal = [&host] { return host.Bar.Readings.empty() ? 0 : host.Bar.Readings.front().Total; };
    s.SolveToEnd(InputModeVaba);
    EXPECT_EQ(firstTotal(), fromTask);
    for (const int32_t mode : {InputModeVaba, InputModeStruktuurne, InputModeOsaline}) {
        while (s.TopStep() > 0)
            s.StepBack(true);
        LearnerSteps(s, mode, 2);
        ASSERT_FALSE(HasFatalFailure()) << "mode " << mode;
        s.SolveToEnd(mode);
        EXPECT_TRUE(s.Solved()) << "mode " << mode;
        EXPECT_EQ(firstTotal(), (*path)[2].WorkToEnd) << "mode " << mode;
    }
    while (s.TopStep() > 0)
        s.StepBack(true);
    OpenLastBracketFirst(s);
    ASSERT_FALSE(HasFatalFailure());
    s.SolveToEnd(InputModeVaba);
    EXPECT_TRUE(s.Solved());
    EXPECT_EQ(firstTotal(), fromTask);
    while (s.TopStep() > 0)
        s.StepBack(true);
    const std::string other = "3(x+2)-5(2x-1)=8";
    s.SetStepText(0, other);
    s.SolveToEnd(InputModeVaba);
    EXPECT_TRUE(s.Solved());
    EXPECT_EQ(firstTotal(), TWorkBound::LimitForLength(other.size()));
}

}  // namespace
}  // namespace kolvik

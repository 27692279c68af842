// The learner's bar while a task is solved to the end: its total is the
// work the solving will spend as the task's check found it, so that the bar
// stands near full when the work ends and never goes back.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "common/LongEquation.h"
#include "model/AvaldisParser.h"
#include "model/WorkBound.h"
#include "problems/ProblemFactory.h"
#include "session/SessionFakes.h"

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

// Runs the work as the student program's progress window does: the units
// handed in are the bar's total; under a bound that only counts, each
// share of work spent is reported, capped a hundredth below the total.
class TBarHost : public TSessionHost {
public:
    void RunSessionWork(const std::function<void()>& work, uint64_t units) override
    {
        Total = std::max<uint64_t>(units, 100);
        Reports.clear();
        const TWorkProgress progress(
            [this](uint64_t done, uint64_t) { Reports.push_back(std::min(done, Total - Total / 100)); });
        const TWorkBound counted(std::numeric_limits<uint64_t>::max() / 2);
        work();
    }

    uint64_t Total = 0;
    std::vector<uint64_t> Reports;
};

// The reports never go back, and the last one stands at nine tenths of the
// total or more.
void ExpectBarEndsNearFull(const TBarHost& host, const std::string& where)
{
    ASSERT_FALSE(host.Reports.empty()) << where;
    for (std::size_t i = 1; i < host.Reports.size(); ++i)
        EXPECT_GE(host.Reports[i], host.Reports[i - 1]) << where << ", report " << i;
    EXPECT_GE(static_cast<double>(host.Reports.back()), 0.9 * static_cast<double>(host.Total))
        << where << ": " << host.Reports.back() << " of " << host.Total;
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

class SolveToEndBar : public ::testing::TestWithParam<std::size_t> {};

// On a long equation, in each input mode: from step 0, then from the step
// half-way through that solution (the learner stepped back to it).
TEST_P(SolveToEndBar, EndsNearFullAndNeverGoesBack)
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
            // Far below the check's bound for the length, which left the bar
            // at a third.
            EXPECT_LT(host.Total, TWorkBound::LimitForLength(task.size()) / 2) << where;
            ExpectBarEndsNearFull(host, where);
        }
    }
}

#ifdef KOLVIK_TEST_SANITIZED
// Under the sanitizers these solutions take minutes, and a shorter equation
// spends too few shares of work for the bar's reports to say much; the
// paths they take run there with the short task below.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(SolveToEndBar);
#else
INSTANTIATE_TEST_SUITE_P(LongEquation, SolveToEndBar, ::testing::Values(std::size_t{7500}, std::size_t{8716}));
#endif

// The total is what the check spent from where the solving starts: from
// the task, or from a step the learner made by the strategy in any mode,
// which leaves less. Where the check did not pass, nothing is known: the
// total is the check's bound for the text's length.
TEST(SolveToEndBarTotal, IsTheCheckedWorkLeftOrTheBound)
{
    const std::string task = "3(x+2)-5(2x-1)+{x/4}+3(x+2)-5(2x-1)=7";
    TBarHost host;
    TSessionRig rig(CreateProblemByType(11, ParseAvaldis(task), {}), task, 11, "", &host);
    TTaskSession& s = rig.S();
    s.SolveToEnd(InputModeVaba);
    const uint64_t fromTask = host.Total;
    EXPECT_LT(fromTask, TWorkBound::LimitForLength(task.size()) / 1000);
    for (const int32_t mode : {InputModeVaba, InputModeStruktuurne, InputModeOsaline}) {
        while (s.TopStep() > 0)
            s.StepBack(true);
        LearnerSteps(s, mode, 2);
        ASSERT_FALSE(HasFatalFailure()) << "mode " << mode;
        s.SolveToEnd(mode);
        EXPECT_TRUE(s.Solved()) << "mode " << mode;
        EXPECT_LT(host.Total, fromTask) << "mode " << mode;
    }
    while (s.TopStep() > 0)
        s.StepBack(true);
    const std::string other = "3(x+2)-5(2x-1)=8";
    s.SetStepText(0, other);
    s.SolveToEnd(InputModeVaba);
    EXPECT_TRUE(s.Solved());
    EXPECT_EQ(host.Total, TWorkBound::LimitForLength(other.size()));
}

}  // namespace
}  // namespace kolvik

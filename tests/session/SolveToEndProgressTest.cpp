// The bars of solving a task to the end: the learner's (the session's own
// reports to its host) and the teacher's steps page (the task check and the
// preview as one work). Each report is what the bar shows; the bar follows
// what its work spends: it never goes back, ends near full and never stands
// still at one place for more than a fifth of the work.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "common/BarReadings.h"
#include "common/LongEquation.h"
#include "common/RepeatedTasks.h"
#include "common/Sanitized.h"
#include "model/AvaldisParser.h"
#include "model/AvaldisStrings.h"
#include "model/WorkBound.h"
#include "problems/AcceptedWork.h"
#include "problems/ProblemFactory.h"
#include "problems/TaskCheck.h"
#include "session/HelpedStep.h"
#include "session/RulePlaces.h"
#include "session/SessionFakes.h"
#include "session/SolutionPreview.h"
#include "session/SolveToEndProgress.h"

namespace kolvik {
namespace {

using test::TBarHost;
using test::TBarReadings;
using test::TSessionRig;

// The bar never goes back, its last report stands at nine tenths of its
// total or more, and it stands still at one place of the window's thousand
// (at its top or anywhere) for at most a fifth of the work; a solving's bar
// is seen at nine tenths or more when the last twentieth of its work
// begins (BarFault).
void ExpectBarFollowsItsWork(const TBarReadings& bar, const std::string& where,
                             test::TBarEnd end = test::TBarEnd::Seen)
{
    ASSERT_FALSE(bar.Readings.empty()) << where;
    const test::TBarCourse course = test::CourseOf(bar);
    EXPECT_FALSE(course.Back) << where << ", report " << course.BackAt;
    EXPECT_GE(course.Last, 0.9) << where;
    EXPECT_LE(course.LongestStill(), 0.2) << where << ": " << course.Text();
    EXPECT_EQ(test::BarFault(course, end), "") << where << ": " << course.Text();
}

// The teacher's steps page of the task: its check and the preview solved
// to the end in the mode, as one work with one bar.
void ExpectCheckAndPreviewFollowTheirWork(int32_t type, const std::string& task, int32_t mode,
                                          const std::string& where)
{
    TTaskRecord record;
    record.ProblemType = type;
    std::unique_ptr<TSolutionPreview> preview;
    TBarReadings bar;
    bar.Start();
    const TTaskVerdict check = CheckTaskThen(type, task, "", {}, PreviewAfterCheck(record, mode, preview), bar.Report());
    bar.End();
    ASSERT_TRUE(check.Accepted) << where << ": " << check.Reason;
    ASSERT_NE(preview, nullptr) << where;
    const TTaskSession& solved = preview->Session();
    EXPECT_EQ(solved.Step(solved.TopStep()).CaptionIndex, AnswerCaptionIndex) << where;
    EXPECT_TRUE(preview->Fault().empty()) << where;
    ExpectBarFollowsItsWork(bar, where, test::TBarEnd::LastReport);
}

// The learner makes `steps` steps of the strategy in the mode, each with
// the helps: the rule, its places and its result.
void LearnerSteps(TSessionRig& rig, int32_t mode, int steps)
{
    const test::TRightParamWindowScope windows;
    for (int i = 0; i < steps; ++i) {
        const int32_t code = rig.S().Problem()->NextRule(*ParseAvaldis(rig.S().CurrentStep().ExpressionText));
        std::string refusal;
        ASSERT_TRUE(test::TakeHelpedStep(rig, code, mode, refusal)) << "step " << i << ": " << refusal;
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
// twice what the check's way would: the bar follows that too. At 8,716
// characters that is more than one action may spend: the first press stops
// with its steps kept, and the second ends the solving, its bar following
// the work left.
TEST_P(SolveToEndBar, FollowsTheSolvingAfterALearnersOwnStep)
{
    const std::string task = test::LongEquation(GetParam());
    TBarHost host;
    TSessionRig rig(CreateProblemByType(11, ParseAvaldis(task), {}), task, 11, "", &host);
    TTaskSession& s = rig.S();
    OpenLastBracketFirst(s);
    ASSERT_FALSE(HasFatalFailure());
    int presses = 0;
    while (!s.Solved() && presses < 3) {
        s.SolveToEnd(InputModeVaba);
        ++presses;
    }
    ASSERT_TRUE(s.Solved());
    EXPECT_EQ(presses, GetParam() < 8000 ? 1 : 2);
    ExpectBarFollowsItsWork(host.Bar, std::to_string(task.size()) + " characters");
}

// The teacher's steps page: the task check and the preview solved to the
// end in each input mode, as one work with one bar.
TEST_P(SolveToEndBar, FollowsTheCheckAndThePreviewAsOneWork)
{
    const std::string task = test::LongEquation(GetParam());
    for (const int32_t mode : {InputModeVaba, InputModeStruktuurne, InputModeOsaline}) {
        ExpectCheckAndPreviewFollowTheirWork(11, task, mode,
                                             std::to_string(task.size()) + " characters, mode " + std::to_string(mode));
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

// Tasks whose strategy searches long for its first rule and for the end,
// each side joined to itself 256 times in brackets: type 3
// 3+11s-11+(3+11s-11)+...=-5s+8+(-5s+8)+... (4,859 characters) and type 29
// -4<7(7-10b)+... (4,091 characters). The search for the first rule is
// three quarters and a third of a solving to the end from the task: the
// bar counts it from the start.
struct TJoinedTask {
    int32_t Type;
    std::string Text;
};

std::ostream& operator<<(std::ostream& out, const TJoinedTask& task) { return out << "type " << task.Type; }

class JoinedTaskBar : public ::testing::TestWithParam<TJoinedTask> {};

// From the task in each input mode, and after the learner's first step by
// the helps.
TEST_P(JoinedTaskBar, FollowsTheSolvingFromTheTaskAndAfterTheLearnersStep)
{
    const TJoinedTask& task = GetParam();
    TBarHost host;
    // The problem of the task as the check reads it (type 29's sides are
    // 7(7-10b)+7(7-10b)+...: their brackets are needless).
    TSessionRig rig(CreateProblemByType(task.Type, ParseAvaldis(TaskAsRead(task.Type, task.Text, "").Text), {}),
                    task.Text, task.Type, "", &host);
    TTaskSession& s = rig.S();
    for (const int32_t mode : {InputModeVaba, InputModeStruktuurne, InputModeOsaline}) {
        while (s.TopStep() > 0)
            s.StepBack(true);
        s.SolveToEnd(mode);
        const std::string where = "from the task, mode " + std::to_string(mode);
        ASSERT_TRUE(s.Solved()) << where;
        ExpectBarFollowsItsWork(host.Bar, where);
    }
    while (s.TopStep() > 0)
        s.StepBack(true);
    LearnerSteps(rig, InputModeVaba, 1);
    ASSERT_FALSE(HasFatalFailure());
    s.SolveToEnd(InputModeVaba);
    ASSERT_TRUE(s.Solved());
    ExpectBarFollowsItsWork(host.Bar, "after the learner's step");
}

// The teacher's check and steps page of the task, as one work.
TEST_P(JoinedTaskBar, FollowsTheCheckAndThePreviewAsOneWork)
{
    const TJoinedTask& task = GetParam();
    ExpectCheckAndPreviewFollowTheirWork(task.Type, task.Text, InputModeVaba, "mode 0");
}

#ifdef KOLVIK_TEST_SANITIZED
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(JoinedTaskBar);
#else
INSTANTIATE_TEST_SUITE_P(SidesJoined256Times, JoinedTaskBar,
                         ::testing::Values(TJoinedTask{3, test::SidesRepeated("3+11s-11", "=", "-5s+8", 256)},
                                           TJoinedTask{29, test::SidesRepeated("-4", "<", "7(7-10b)", 256)}));
#endif

// After a learner's own step off the check's way from the task's text, in
// the case's input mode (0 unless named): the solving's bar follows the
// steps to the answer.
struct TOffWayStep {
    int32_t Type;
    std::string Text;
    std::string Parameters;
    int32_t Rule;
    bool AtHelpsPlaces;  // else at the first of its own places that is taken
    std::string Name;
    int32_t Mode = InputModeVaba;
    int Along = 0;  // the steps of the check's way taken first, by the helps
};

std::ostream& operator<<(std::ostream& out, const TOffWayStep& step) { return out << step.Name; }

class OffWayStepBar : public ::testing::TestWithParam<TOffWayStep> {};

TEST_P(OffWayStepBar, FollowsTheSolvingToItsAnswer)
{
    const TOffWayStep& task = GetParam();
    TTaskVerdict check = CheckTask(task.Type, task.Text, task.Parameters);
    ASSERT_TRUE(check.Accepted) << check.Reason;
    TBarHost host;
    TSessionRig rig(std::move(check.Problem), task.Text, task.Type, task.Parameters, &host);
    TTaskSession& s = rig.S();
    const test::TRightParamWindowScope windows;
    LearnerSteps(rig, task.Mode, task.Along);
    ASSERT_FALSE(HasFatalFailure());
    std::string refusal;
    bool made = false;
    if (task.AtHelpsPlaces) {
        made = test::TakeHelpedStep(rig, task.Rule, task.Mode, refusal);
    } else {
        // The first of its own places whose marking the check takes.
        for (const TSelections& place : test::PlacesBeyondHelp(*s.Problem(), task.Text, task.Rule, 4, 8)) {
            TSelections marks;
            for (const TSelection& part : place)
                marks.push_back(SelectionWithBoxMarks(task.Text, part));
            if ((made = test::TakeStepMarkedByHand(rig, task.Rule, task.Mode, marks, refusal)))
                break;
        }
    }
    ASSERT_TRUE(made) << refusal;
    s.SolveToEnd(task.Mode);
    ASSERT_TRUE(s.Solved());
    ExpectBarFollowsItsWork(host.Bar, task.Name);
}

// Type 34: the learner adds numbers (rule 6) before the check would; the
// solving's steps, off the check's way, then spend less than the check's,
// ever less as the text shortens. Type 3: the learner moves one term across
// (rule 23), which the check's solution never does; the solving then takes
// steps beyond that solution, each as long as a search over the whole text.
// Type 29: the learner moves terms across (rule 23) where the check
// exchanges the sides; after the solving's exchange a search as long as
// the whole check's work finds the rule still to come. Types 41 and 40:
// the learner adds the numbers of each side at once (rule 6), which the
// check does one by one with rule 16 before its own rule 6: the solving
// skips a quarter of the check's steps, which only the length of the
// learner's text tells (type 41); in type 40 that length says twice as
// many as the solving skips. Type 60: the learner gathers one pair of like
// terms (rule 1) where the check's step gathers them all; the solving's
// step of that rule is the rest of the check's, not its next. Type 7: the
// learner moves one term across (rule 23) where the check moves them all;
// the solving's one step, its search longer than the check's, comes back
// onto the check's way, and the rest is the check's final check. Type 28:
// the learner opens a bracket (rule 16) that the check opens a step later;
// three steps off the check's way, each with its search, come back onto it,
// whose forty steps the solving takes without one: what the steps off it
// cost is no rate for them.
INSTANTIATE_TEST_SUITE_P(
    JoinedTasks, OffWayStepBar,
    ::testing::Values(TOffWayStep{34, test::SidesRepeated("{7+5b/2}-{5(7-2b)/9}", ">", "-3{4/9}", 16), "?-5?", 6,
                                  true,
                                  "type 34, rule 6 before the check's"},
                      TOffWayStep{3, test::SidesRepeated("-7+4a", "=", "-8-12a", 64), "", 23, false,
                                  "type 3, one term moved across"},
                      TOffWayStep{29, test::SidesRepeated("{1/3}", ">", "{3a/5}-{a/3}", 32), "", 23, true,
                                  "type 29, terms moved across before the sides are exchanged"},
                      TOffWayStep{41,
                                  test::SidesRepeated("-5a-9b", "=", "7", 128) + "&"
                                      + test::SidesRepeated("-2a-b", "=", "-9", 128),
                                  "", 6, true, "type 41, the numbers added at once"},
                      TOffWayStep{40, test::SidesRepeated("3b-a", "=", "-3", 256), "?a?", 6, true,
                                  "type 40, the numbers added at once"},
                      TOffWayStep{7,
                                  test::Repeated("a-6-8a", "+a-6-8a", 2047) + "="
                                      + test::Repeated("4a+0,9a+0,1a", "+4a+0,9a+0,1a", 2047),
                                  "", 23, false, "type 7, one term moved across, then the check's way"}));
#ifdef KOLVIK_TEST_SANITIZED
// Under the sanitizers a text of 49,151 characters takes minutes, and the
// 78 steps of the check's way before type 28's bracket most of a minute.
#else
INSTANTIATE_TEST_SUITE_P(
    LateInTheChecksWay, OffWayStepBar,
    ::testing::Values(TOffWayStep{28, test::SidesRepeated("{3/5}-{a/3}", ">", "{1/3}", 32), "?{3/5}?", 16, true,
                                  "type 28, a bracket opened late, then the check's way", InputModeVaba, 78}));
INSTANTIATE_TEST_SUITE_P(
    LongText, OffWayStepBar,
    ::testing::Values(TOffWayStep{60, test::Repeated("7y-4+2y+10ay-2a-10ay-2y", "+7y-4+2y+10ay-2a-10ay-2y", 2047),
                                  "", 1, false, "type 60, one pair of terms gathered, mode 2", InputModeOsaline}));
#endif

// The teacher's steps page in input mode 2 of the divisions joined 100 and
// 120 times (type 14): the check spends a little of its bound, the preview
// ten times as much as the check's solution, in ten steps a division where
// that solution took one; the bar moves on from where the check left it.
TEST(SolveToEndBarSteps, TheTeachersStepsPageOfStepsSplitIntoParts)
{
    for (const int parts : {100, 120}) {
        ExpectCheckAndPreviewFollowTheirWork(14, test::PolynomialQuotients(parts), InputModeOsaline,
                                             std::to_string(parts) + " parts, mode 2");
    }
}

// The bar's first total is read when the solving's first step is due (a
// short task spends less than a share of units before it), from what the
// check's solution spent from the text the solving starts from: from the
// task, its search for the first rule as well; from a step the learner made
// by the strategy in any mode (no search); from a learner's own step off the
// check's way (after opening the last bracket first), half way through the
// check's first step, with a search; from a text shorter than every text of
// the check's solution, its final check. At the step, its facts pass and its
// search are behind (at the final check, its search): the work passed, at
// the rate it cost, gives the rest (TWorkEstimate).
TEST(SolveToEndBarTotal, StartsAsTheCheckedWorkLeftFromTheText)
{
    const std::string task = "3(x+2)-5(2x-1)+{x/4}+3(x+2)-5(2x-1)=7";
    TBarHost host;
    TSessionRig rig(CreateProblemByType(11, ParseAvaldis(task), {}), task, 11, "", &host);
    TTaskSession& s = rig.S();
    const std::vector<TProblem::TSolvedPathStep>* path = s.Problem()->SolvedPath();
    ASSERT_NE(path, nullptr);
    ASSERT_GE(path->size(), 4u);
    // The work read at the start and when the first step is due; the total
    // the bar is then told, having spent `spent`.
    const auto expectFirstTotal = [&host](uint64_t start, uint64_t due, const std::string& where) {
        ASSERT_FALSE(host.Bar.Readings.empty()) << where;
        const TBarReadings::TReading& first = host.Bar.Readings.front();
        ASSERT_GT(first.Done, 0u) << where;
        const auto spent = static_cast<double>(first.Spent);
        const auto ahead = static_cast<double>(due);
        const double behind = static_cast<double>(start) - ahead;
        // Where the reading fell at the step, nothing is under way yet;
        // else all the units spent are. A rest under a tenth of the units
        // spent begins the tail, at a tenth.
        const double rest = due < start ? ahead * (spent + ahead) / (behind + ahead) : ahead - spent;
        const double expected = spent + std::max(rest, spent / 10);
        // The total is told in whole units and the share in parts of a
        // billion: the total it gives is as near as a unit and one part.
        const double total = spent / first.Share();
        EXPECT_NEAR(total, expected, 1 + 1e-4 * total + total / static_cast<double>(first.Done)) << where;
    };
    const auto step = [path](std::size_t i) { return (*path)[i]; };
    s.SolveToEnd(InputModeVaba);
    expectFirstTotal(step(0).WorkToEnd + step(0).Search, step(0).WorkToEnd - step(0).Facts, "from the task");
    EXPECT_EQ(step(0).WorkToEnd + step(0).Search, s.Problem()->SolvedWorkFromTask());
    for (const int32_t mode : {InputModeVaba, InputModeStruktuurne, InputModeOsaline}) {
        while (s.TopStep() > 0)
            s.StepBack(true);
        LearnerSteps(rig, mode, 2);
        ASSERT_FALSE(HasFatalFailure()) << "mode " << mode;
        s.SolveToEnd(mode);
        EXPECT_TRUE(s.Solved()) << "mode " << mode;
        expectFirstTotal(step(2).WorkToEnd, step(2).WorkToEnd - step(2).Facts,
                         "after two steps, mode " + std::to_string(mode));
    }
    while (s.TopStep() > 0)
        s.StepBack(true);
    OpenLastBracketFirst(s);
    ASSERT_FALSE(HasFatalFailure());
    s.SolveToEnd(InputModeVaba);
    EXPECT_TRUE(s.Solved());
    // The learner's text is as long as the check's after its first step: it
    // is taken half way through that step.
    const auto halfWay = [&step](bool due) {
        const auto at = [&step, due](std::size_t i) {
            return step(i).WorkToEnd - (due ? step(i).Facts : 0) + (due ? 0 : step(i).Search);
        };
        return (at(0) + at(1)) / 2;
    };
    expectFirstTotal(halfWay(false), halfWay(true), "after the learner's own step");
    while (s.TopStep() > 0)
        s.StepBack(true);
    const std::string answer = "x=1";
    ASSERT_GT((*path)[path->size() - 2].Length, answer.size());
    s.SetStepText(0, answer);
    s.SolveToEnd(InputModeVaba);
    EXPECT_TRUE(s.Solved());
    expectFirstTotal(path->back().WorkToEnd, path->back().WorkToEnd - path->back().Search,
                     "a text shorter than the check's");
}

}  // namespace
}  // namespace kolvik

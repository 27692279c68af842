// The work the task's check keeps for solving to the end (from the task's
// expression and from each step of its solution) is the learner's bar's
// total: the units a solving to the end then spends lie within a band of
// it, so that the bar neither closes early nor stands short at the end.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "common/LongEquation.h"
#include "common/RepeatedTasks.h"
#include "model/AvaldisParser.h"
#include "model/AvaldisStrings.h"
#include "model/WorkBound.h"
#include "problems/ProblemFactory.h"
#include "session/SessionFakes.h"

namespace kolvik {
namespace {

using test::TSessionRig;

// Runs the work under a bound that only counts, noting the units the work
// spent.
class TMeasuringHost : public TSessionHost {
public:
    void RunSessionWork(const std::function<void(const TWorkReport& report)>& work) override
    {
        const TWorkBound counted(std::numeric_limits<uint64_t>::max() / 2);
        const uint64_t before = TWorkBound::SpentOnThread();
        work({});
        Spent = TWorkBound::SpentOnThread() - before;
    }

    uint64_t Spent = 0;
};

struct TTask {
    int32_t Type;
    std::string Text;
};

// Solves to the end in input mode 0 from the current step, whose kept work
// is `kept`, and expects the units spent within [0.9, upper] times it.
void ExpectSpentNearKept(TTaskSession& s, TMeasuringHost& host, uint64_t kept, double upper, const std::string& where)
{
    s.SolveToEnd(InputModeVaba);
    ASSERT_TRUE(s.Solved()) << where;
    const double ratio = static_cast<double>(host.Spent) / static_cast<double>(kept);
    EXPECT_GE(ratio, 0.9) << where << ": " << host.Spent << " units of " << kept << " kept";
    EXPECT_LE(ratio, upper) << where << ": " << host.Spent << " units of " << kept << " kept";
}

// From the task's expression, from the middle kept step of its solution and
// from the last kept step. The session's solving spends somewhat more than
// the check's steps (it looks each text up and writes the steps' boxes), a
// tenth to a quarter; measured up to 1.24 from the task and the middle. It
// also parses the text it starts from and writes the answer, which near the
// end weigh as much as the steps left: up to 1.8 from the last kept step.
// A step's kept work one step short falls out of the band from the last
// kept step on four of these tasks (2.3 to 20 times) and from the middle
// of the divisions (1.66).
TEST(KeptWorkToEnd, IsWhatSolvingToTheEndSpendsFromTheTaskAndFromItsKeptSteps)
{
    const std::vector<TTask> tasks = {
        {11, test::LongEquation(600)},
        {5, test::Repeated("2x+3y", "-x+4y-2x+7y-3x+y", 15)},
        {14, test::PolynomialQuotients(6)},
        {9, test::Repeated("(2x+3)", "-(x-1)+(5x-2)", 8)},
        {17, test::Repeated("{1/5}", "+{2/5}-{1/5}", 10)},
    };
    for (const TTask& task : tasks) {
        const std::string where = "type " + std::to_string(task.Type) + ", " + std::to_string(task.Text.size())
                                  + " characters";
        TMeasuringHost host;
        TSessionRig rig(CreateProblemByType(task.Type, ParseAvaldis(task.Text), {}), task.Text, task.Type, "", &host);
        TTaskSession& s = rig.S();
        const std::optional<uint64_t> fromTask = s.Problem()->SolvedWorkFromTask();
        ASSERT_TRUE(fromTask.has_value()) << where;
        ExpectSpentNearKept(s, host, *fromTask, 1.3, where + ", from the task");
        if (HasFatalFailure())
            return;

        std::vector<int32_t> keptSteps;
        std::vector<uint64_t> keptWork;
        for (int32_t i = 1; i <= s.TopStep(); ++i) {
            if (const auto* kept = s.Problem()->SolvedStepAfter(RemoveBoxMarks(s.Step(i).ExpressionText))) {
                keptSteps.push_back(i);
                keptWork.push_back(kept->WorkToEnd);
            }
        }
        ASSERT_FALSE(keptSteps.empty()) << where;
        const std::size_t last = keptSteps.size() - 1;
        struct TStart {
            std::size_t Kept;
            double Upper;
        };
        std::vector<TStart> starts;
        if (last / 2 != last)
            starts.push_back({last / 2, 1.3});
        starts.push_back({last, 2.0});
        for (const TStart& start : starts) {
            const int32_t step = keptSteps[start.Kept];
            while (s.TopStep() > step)
                s.StepBack(true);
            ASSERT_EQ(s.TopStep(), step) << where;
            ExpectSpentNearKept(s, host, keptWork[start.Kept], start.Upper,
                                where + ", from step " + std::to_string(step) + " of a solution to step "
                                    + std::to_string(keptSteps.back()));
            if (HasFatalFailure())
                return;
        }
    }
}

}  // namespace
}  // namespace kolvik

// A session that solving to the end holds is the work's alone: every public
// member that reads or writes what that work writes counts a call from any
// other thread as a breach of the rule before it does anything else: also
// where the session's state makes it return at once, and before it tells
// the host anything.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "model/AvaldisParser.h"
#include "problems/ProblemFactory.h"
#include "session/SessionFakes.h"
#include "session/WorkHold.h"

namespace kolvik {
namespace {

using test::TSessionRig;

// Runs the probe once the session is held and before the work has started
// (so the probe and the work never run at once), on the holder's thread or
// on a helper thread, then runs the work. Notes the breaches the probe
// counted, in all and by the time it first told the host anything.
class TProbeHost : public TSessionHost {
public:
    std::function<void()> Probe;
    bool OnHelperThread = false;
    bool Probed = false;
    uint64_t Breaches = 0;
    bool ToldHost = false;
    uint64_t BreachesWhenToldHost = 0;

    void RunSessionWork(const std::function<void(const TWorkReport& report)>& work) override
    {
        // A nested solving to the end (the probe of SolveToEnd) just runs.
        if (const std::function<void()> probe = std::exchange(Probe, {})) {
            before_ = TWorkHold::Breaches();
            probing_ = true;
            if (OnHelperThread)
                std::thread(probe).join();
            else
                probe();
            probing_ = false;
            Breaches = TWorkHold::Breaches() - before_;
            Probed = true;
        }
        work({});
    }
    void MarkUnsaved() override { Told(); }
    void StepsChanged() override { Told(); }
    void ShowSolutionPanel() override { Told(); }

private:
    void Told()
    {
        if (probing_ && !ToldHost) {
            ToldHost = true;
            BreachesWhenToldHost = TWorkHold::Breaches() - before_;
        }
    }

    bool probing_ = false;
    uint64_t before_ = 0;
};

const char* const Task = "2x+3y-x+4y-2x";

struct TMemberUse {
    const char* Member;
    std::function<void(TTaskSession&)> Use;
};

// Every public member of TTaskSession that reads or writes what solving to
// the end writes (the steps and the top step, the solved state, the problem,
// the clock, the flag of a work that tells the ports nothing). A member
// added to the class gets a row here, or a line in the list below of those
// that need none. The session stands at step 0, where most actions return
// at once: they check the hold first all the same.
//
// Not in the table: HeldByWork (asked exactly while a work may hold the
// session), Record and IsActive (the task's record and whether it is the
// active one, which the work never writes) and TaskIndex (a plain field the
// window writes only when it makes the session).
std::vector<TMemberUse> HeldMembers()
{
    return {
        {"Problem", [](TTaskSession& s) { (void)s.Problem(); }},
        {"TopStep", [](TTaskSession& s) { (void)s.TopStep(); }},
        {"Step", [](TTaskSession& s) { (void)s.Step(0); }},
        {"Step const", [](TTaskSession& s) { (void)std::as_const(s).Step(0); }},
        {"CurrentStep", [](TTaskSession& s) { (void)s.CurrentStep(); }},
        {"StepFromTop", [](TTaskSession& s) { (void)s.StepFromTop(1); }},
        {"Solved", [](TTaskSession& s) { (void)s.Solved(); }},
        {"SetNow", [](TTaskSession& s) { s.SetNow(2); }},
        {"StartTime", [](TTaskSession& s) { (void)s.StartTime(); }},
        {"SolvedTime", [](TTaskSession& s) { (void)s.SolvedTime(); }},
        {"RunningSince", [](TTaskSession& s) { (void)s.RunningSince(); }},
        {"SecondsSpent", [](TTaskSession& s) { (void)s.SecondsSpent(); }},
        {"ActivateTask", [](TTaskSession& s) { s.ActivateTask(); }},
        {"DeactivateTask", [](TTaskSession& s) { s.DeactivateTask(); }},
        {"SetSolved", [](TTaskSession& s) { s.SetSolved(false); }},
        {"RestoreClock", [](TTaskSession& s) { s.RestoreClock(1, 0, 0); }},
        {"PushStep", [](TTaskSession& s) { s.PushStep(); }},
        {"StartFirstStep", [](TTaskSession& s) { s.StartFirstStep(); }},
        {"SetStepText", [](TTaskSession& s) { s.SetStepText(0, Task); }},
        {"SetStepMarks", [](TTaskSession& s) { s.SetStepMarks(0, {}); }},
        {"ChooseRule", [](TTaskSession& s) { s.ChooseRule(1, InputModeVaba); }},
        {"ConfirmMark", [](TTaskSession& s) { s.ConfirmMark(); }},
        {"CancelMark", [](TTaskSession& s) { s.CancelMark(); }},
        {"MarkRefused", [](TTaskSession& s) { s.MarkRefused(1, "x", Task, {}, {0, 1}, ""); }},
        {"ConfirmInput", [](TTaskSession& s) { (void)s.ConfirmInput(); }},
        {"CancelInput", [](TTaskSession& s) { s.CancelInput(); }},
        {"StepBackAsked", [](TTaskSession& s) { s.StepBackAsked(); }},
        {"StepBack", [](TTaskSession& s) { s.StepBack(true); }},
        {"AddResultTerm", [](TTaskSession& s) { s.AddResultTerm(); }},
        {"RemoveResultTerm", [](TTaskSession& s) { s.RemoveResultTerm(); }},
        {"ResultStructureHelp", [](TTaskSession& s) { s.ResultStructureHelp(true); }},
        {"RuleSelectHelp", [](TTaskSession& s) { s.RuleSelectHelp(); }},
        {"MarkHelp", [](TTaskSession& s) { s.MarkHelp(); }},
        {"InputHelp", [](TTaskSession& s) { s.InputHelp(); }},
        {"GiveAnswer", [](TTaskSession& s) { s.GiveAnswer(); }},
        {"SolveToEnd", [](TTaskSession& s) { s.SolveToEnd(InputModeVaba); }},
        {"RecordParamWindowHelp",
         [](TTaskSession& s) {
             TParamWindowHelp help;
             help.Done = true;
             s.RecordParamWindowHelp(help);
         }},
        {"InstructionText", [](TTaskSession& s) { (void)s.InstructionText(); }},
    };
}

TEST(TaskSessionHold, EveryMemberUsedWhileAWorkHoldsTheSessionIsABreach)
{
    for (const TMemberUse& use : HeldMembers()) {
        for (const bool onHelperThread : {false, true}) {
            const std::string where = std::string(use.Member) + (onHelperThread ? " on a helper thread" : "");
            TProbeHost host;
            TSessionRig rig(CreateProblemByType(5, ParseAvaldis(Task), {}), Task, 5, "", &host);
            host.OnHelperThread = onHelperThread;
            host.Probe = [&] { use.Use(rig.S()); };
            rig.S().SolveToEnd(InputModeVaba);
            ASSERT_TRUE(host.Probed) << where;
            EXPECT_GE(host.Breaches, 1U) << where;
            // Counted first, before the member acts on what it read.
            if (host.ToldHost) {
                EXPECT_GE(host.BreachesWhenToldHost, 1U) << where << ", when it told the host";
            }
        }
    }
}

// The same uses while no work holds the session, and the work's own uses
// while it holds it, are no breach.
TEST(TaskSessionHold, TheSameUsesOutsideAWorkAreNoBreach)
{
    for (const TMemberUse& use : HeldMembers()) {
        TSessionRig rig(CreateProblemByType(5, ParseAvaldis(Task), {}), Task, 5);
        const uint64_t before = TWorkHold::Breaches();
        use.Use(rig.S());
        rig.S().SolveToEnd(InputModeVaba);
        EXPECT_EQ(TWorkHold::Breaches(), before) << use.Member;
    }
}

}  // namespace
}  // namespace kolvik

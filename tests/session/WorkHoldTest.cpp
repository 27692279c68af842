// The rule of the long works: what a work on another thread writes is its
// own until it has ended, and a use of it on the caller's thread meanwhile
// is counted as a breach.

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <thread>

#include "model/AvaldisParser.h"
#include "problems/ProblemFactory.h"
#include "session/SessionFakes.h"
#include "session/WorkHold.h"

namespace kolvik {
namespace {

TEST(WorkHold, AWorkOnAnotherThreadOwnsTheObjectFromTheHandOverToItsEnd)
{
    TWorkHold hold;
    const uint64_t before = TWorkHold::Breaches();
    hold.Check();
    EXPECT_FALSE(hold.Held());
    {
        const TWorkHold::THeld held(hold);
        // Held from before the hand-over: the work has not started yet.
        EXPECT_TRUE(hold.Held());
        std::promise<void> working;
        std::promise<void> done;
        bool heldForTheWork = true;
        std::thread worker([&] {
            const TWorkHold::TWorking own(hold);
            heldForTheWork = hold.Held();
            hold.Check();  // the work's own use
            working.set_value();
            done.get_future().wait();
        });
        working.get_future().wait();
        EXPECT_TRUE(hold.Held());
        hold.Check();  // the caller's use while the work runs
        done.set_value();
        worker.join();
        EXPECT_FALSE(heldForTheWork);
        // The work has returned, but its caller has not taken the object back.
        EXPECT_TRUE(hold.Held());
    }
    EXPECT_FALSE(hold.Held());
    hold.Check();
    EXPECT_EQ(TWorkHold::Breaches() - before, 1U);
}

TEST(WorkHold, AWorkRunOnTheCallersThreadIsNoBreach)
{
    TWorkHold hold;
    const uint64_t before = TWorkHold::Breaches();
    const TWorkHold::THeld held(hold);
    {
        const TWorkHold::TWorking own(hold);
        EXPECT_FALSE(hold.Held());
        hold.Check();
    }
    EXPECT_EQ(TWorkHold::Breaches(), before);
}

// A host that runs solving to the end on a thread of its own, as the student
// window runs it on the opening thread, and notes what the session says of
// itself on the host's thread meanwhile.
class TThreadHost : public TSessionHost {
public:
    const TTaskSession* Session = nullptr;
    bool HeldAtHandOver = false;
    bool HeldWhileRunning = false;

    void RunSessionWork(const std::function<void(const TWorkReport& report)>& work) override
    {
        HeldAtHandOver = Session->HeldByWork();
        std::promise<void> started;
        std::promise<void> goOn;
        std::thread worker([&] {
            started.set_value();
            goOn.get_future().wait();
            work([](uint64_t, uint64_t) {});  // as a bar's, told on the work's thread
        });
        started.get_future().wait();
        HeldWhileRunning = Session->HeldByWork();
        goOn.set_value();
        worker.join();
    }
};

TEST(WorkHold, ASessionSolvedToTheEndOnAnotherThreadIsHeldUntilTheWorkEnds)
{
    test::TSessionRig rig(CreateProblemByType(5, ParseAvaldis("2x+3y-x+4y-2x"), {}), "2x+3y-x+4y-2x", 5);
    TThreadHost host;
    TSessionPorts ports;
    ports.Views = &rig.Views;
    ports.Messages = &rig.Messages;
    ports.Records = &rig.Records;
    ports.Host = &host;
    ports.Log = [](const std::string&) {};
    TTaskRecord record = rig.S().Record();
    TTaskSession session(std::move(record), CreateProblemByType(5, ParseAvaldis("2x+3y-x+4y-2x"), {}),
                         std::move(ports));
    host.Session = &session;
    session.ActivateTask();

    const uint64_t before = TWorkHold::Breaches();
    session.SolveToEnd(0);
    rig.S().SolveToEnd(0);
    EXPECT_TRUE(host.HeldAtHandOver);
    EXPECT_TRUE(host.HeldWhileRunning);
    EXPECT_FALSE(session.HeldByWork());
    EXPECT_EQ(TWorkHold::Breaches(), before);
    // The same solution as when it runs on the caller's thread.
    ASSERT_EQ(session.TopStep(), rig.S().TopStep());
    for (int32_t i = 0; i <= session.TopStep(); ++i)
        EXPECT_EQ(session.Step(i).ExpressionText, rig.S().Step(i).ExpressionText) << i;
    EXPECT_TRUE(session.Solved());
}

}  // namespace
}  // namespace kolvik

// The learner's actions on long tasks, through the task session as the
// student program drives it (windows replaced by stand-ins that do
// nothing): the rule's mark help, the marking's ✔, the input help and the
// step's ✔, each answered or refused as too long. Processor time of each
// action, best of three (the mark help and the input help run again on the
// same state; the marking and the step are taken back between runs).
//
// Goal: each within about 3 s of processor time. Before, the session ran
// only some searches under the work bound: rule 1's marking check compared
// every pair of marked terms outside it (type 32 `x+x+...+x<1`, parameter 2,
// 49,999 characters: the mark help 48.9 s; at 9,999 characters the mark
// help, the marking's ✔ and the input help 1.5, 3.0 and 1.6 s), the
// generated type 40, 57 and 60 tasks joined to 50,000 characters took 1.5 to
// 9.4 s after the first step and their step did not end in a minute. Now
// every action runs under one bound (TTaskSession::Act) and rule 1's check
// reads each marked term once.

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "SilentSessionPorts.h"
#include "ThreadSeconds.h"
#include "model/AvaldisParser.h"
#include "problems/ProblemMessages.h"
#include "problems/TaskCheck.h"
#include "rules/Rule.h"
#include "session/TaskSession.h"
#include "texts/keeled.h"

namespace {

using namespace kolvik;
using kolvik::bench::ThreadSeconds;
using kolvik::bench::TLastMessage;
using kolvik::bench::TSilentSession;

// Each side of `relation` written `times` times, a later writing after "+"
// unless it begins with its own sign.
std::string SidesJoined(const std::string& relation, int times)
{
    const std::size_t sign = relation.find_first_of("=<>");
    const std::size_t right = relation.find_first_not_of("=<>", sign);
    const auto joined = [times](const std::string& side) {
        std::string text = side;
        for (int i = 1; i < times; ++i)
            text += (side.front() == '-' ? "" : "+") + side;
        return text;
    };
    return joined(relation.substr(0, sign)) + relation.substr(sign, right - sign) + joined(relation.substr(right));
}

struct TLongCase {
    int32_t Type;
    std::string Task;
    std::string Parameters;
    int32_t Rule;  // -1: the strategy's
    bool AfterFirstStep;
};

TLongCase CaseOf(int index)
{
    const auto xs = [](std::size_t characters) {
        std::string text = "x";
        while (text.size() + 4 <= characters)
            text += "+x";
        return text + "<1";
    };
    switch (index) {
    case 0:
        return {32, xs(9999), "?2?", 1, false};
    case 1:
        return {32, xs(49999), "?2?", 1, false};
    case 2:
        return {11, SidesJoined("-6v+3=6-6v", 5000), "", 1, false};
    case 3:
        return {40, SidesJoined("-4c+3-2b=0", 5000), "?b?", -1, true};
    case 4:
        return {57, SidesJoined("-7t+tw=-2-6w", 3571), "?w?", -1, true};
    default: {
        const std::string part = "7y-4+2y+10ay-2a-10ay-2y";
        std::string text = part;
        for (int i = 1; i < 2000; ++i)
            text += "+" + part;
        return {60, text, "", -1, true};
    }
    }
}

// One step of the rule through the session's helps; false when it was not made.
bool HelpedStep(TTaskSession& session, int32_t rule)
{
    const int32_t top = session.TopStep();
    session.ChooseRule(rule, InputModeVaba);
    if (session.TopStep() == top)
        return false;
    if (session.CurrentStep().StepState == StepStateMarking) {
        session.MarkHelp();
        session.ConfirmMark();
    }
    for (int stage = 0; stage < 2; ++stage) {
        const int32_t state = session.CurrentStep().StepState;
        if (state != StepStateFirstInput && state != StepStateSecondInput)
            break;
        session.InputHelp();
        if (!session.ConfirmInput())
            return false;
    }
    return session.TopStep() > top && session.CurrentStep().StepState == StepStateFinished;
}

void BM_LongTaskSessionActions(benchmark::State& state)
{
    static const bool texts = [] {
        SetDefaultTexts();
        return true;
    }();
    (void)texts;
    const TLongCase c = CaseOf(static_cast<int>(state.range(0)));
    TTaskVerdict verdict = CheckTask(c.Type, c.Task, c.Parameters);
    if (!verdict.Accepted) {
        state.SkipWithError(("the task is refused: " + verdict.Reason).c_str());
        return;
    }
    TSilentSession silent(c.Type, c.Task, c.Parameters, std::move(verdict.Problem));
    TTaskSession& session = *silent.Session;
    TLastMessage& messages = silent.Messages;
    const auto nextRule = [&] {
        return session.Problem()->NextRule(*ParseAvaldis(session.CurrentStep().ExpressionText));
    };
    if (c.AfterFirstStep && !HelpedStep(session, nextRule())) {
        state.SkipWithError(("the first step was not made: " + messages.Last).c_str());
        return;
    }
    const int32_t rule = c.Rule >= 0 ? c.Rule : nextRule();
    const int32_t start = session.TopStep();
    double markHelp = 1e300;
    double marking = 1e300;
    double inputHelp = 1e300;
    double step = 1e300;
    int tooLong = 0;
    const auto timed = [&](double& best, const auto& action) {
        messages.Last.clear();
        const double begin = ThreadSeconds();
        action();
        best = std::min(best, ThreadSeconds() - begin);
        if (messages.Last == TaskTooLongText())
            ++tooLong;
    };
    for (auto _ : state) {
        for (int round = 0; round < 3; ++round) {
            while (session.TopStep() > start)
                session.StepBack(true);
            session.ChooseRule(rule, InputModeVaba);
            if (session.CurrentStep().StepState != StepStateMarking)
                continue;
            timed(markHelp, [&] { session.MarkHelp(); });
            timed(marking, [&] { session.ConfirmMark(); });
            if (session.CurrentStep().StepState != StepStateFirstInput)
                continue;
            timed(inputHelp, [&] { session.InputHelp(); });
            timed(step, [&] { session.ConfirmInput(); });
        }
    }
    while (session.TopStep() > start)
        session.StepBack(true);
    state.counters["mark_help_s"] = markHelp;
    state.counters["marking_s"] = marking;
    state.counters["input_help_s"] = inputHelp;
    state.counters["step_s"] = step;
    state.counters["too_long"] = tooLong;
    state.SetLabel("type " + std::to_string(c.Type) + ", " + std::to_string(c.Task.size()) + " characters, rule "
                   + std::to_string(rule) + (c.AfterFirstStep ? ", after the first step" : ""));
}
BENCHMARK(BM_LongTaskSessionActions)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->Iterations(1);


// "Lahenda lõpuni" on the longest products and quotients the check takes,
// in every input mode, pressed until the task is solved: the presses it
// took, the longest press's processor time and whether the answer is the
// check's. Goal: each press within about 3 s of processor time. Before, one
// press ran the whole solving, up to twenty times the check's bound: in
// modes 1 and 2 type 16's `(a-4)(a+4)` joined 807 times took 3.7 to 4.0 s,
// type 15's `(-4w+9)(-4wc-7c)` joined 589 times 4.5 to 6.3 s and type 14's
// quotients joined 492 times 8.0 to 8.5 s in mode 2 (4,432 steps). Now a
// press stops past the check's bound for the text, the steps made kept:
// 1.0 to 1.9 s a press (the machine loaded), three, four and six presses;
// mode 0 one press of 0.5 to 0.8 s.
void BM_LongSolveToEndPresses(benchmark::State& state)
{
    static const bool texts = [] {
        SetDefaultTexts();
        return true;
    }();
    (void)texts;
    const int index = static_cast<int>(state.range(0));
    const int32_t mode = static_cast<int32_t>(state.range(1));
    const auto joined = [](const std::string& part, int times) {
        std::string text = part;
        for (int i = 1; i < times; ++i)
            text += "+" + part;
        return text;
    };
    const TLongCase c = index == 0   ? TLongCase{16, joined("(a-4)(a+4)", 807), "", -1, false}
                        : index == 1 ? TLongCase{15, joined("(-4w+9)(-4wc-7c)", 589), "", -1, false}
                                     : TLongCase{14, joined("(-16aw^{2}+36a^{2}w-12aw):(4aw)", 492), "", -1, false};
    int presses = 0;
    double longest = 0;
    bool solved = false;
    bool same = false;
    for (auto _ : state) {
        TTaskVerdict verdict = CheckTask(c.Type, c.Task, c.Parameters);
        if (!verdict.Accepted) {
            state.SkipWithError(("the task is refused: " + verdict.Reason).c_str());
            return;
        }
        const std::string answer = verdict.Problem->CheckedAnswerText();
        TSilentSession silent(c.Type, c.Task, c.Parameters, std::move(verdict.Problem));
        TTaskSession& session = *silent.Session;
        presses = 0;
        longest = 0;
        while (!session.Solved() && presses < 20) {
            const double begin = ThreadSeconds();
            session.SolveToEnd(mode);
            longest = std::max(longest, ThreadSeconds() - begin);
            ++presses;
        }
        solved = session.Solved();
        same = session.CurrentStep().ExpressionText == answer;
    }
    state.counters["presses"] = presses;
    state.counters["longest_press_s"] = longest;
    state.counters["solved"] = solved ? 1 : 0;
    state.counters["answer_same"] = same ? 1 : 0;
    state.SetLabel("type " + std::to_string(c.Type) + ", " + std::to_string(c.Task.size()) + " characters, mode "
                   + std::to_string(mode));
}
BENCHMARK(BM_LongSolveToEndPresses)
    ->ArgsProduct({{0, 1, 2}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

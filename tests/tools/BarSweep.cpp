// The bars of the long works over long tasks of every type: a generated task
// of each type joined to itself until its check spends a given work, then
// each work with a bar run on it, its reports noted against the units it
// spent: the opening of a file of it, the teacher's check alone, with its
// answer and with its steps page in each input mode, and the learner's
// solving to the end in each input mode from the task and after the right
// steps of the learner's own that the right-step sweep takes (ChosenStep.h):
// each rule of the type whose search finds a place, at the help's places
// and at up to --places others of its search (each part of the help's
// places alone, then the search's places), each with the input help's
// result and with a typed one; one step from the task, a second step from
// each state so reached, and one step from states of the check's solution
// taken with the helps (its first and last and evenly between, four in
// all). The second steps and the steps from the check's solution take the
// state's steps in turn: from the k-th state the k-th of its steps (the
// next one where that one is not made or reaches a text met before), so
// that over the states every kind of step is taken. Each text is solved
// from once per mode. A step of the helps' own (the mark help's places, the
// input help's result) that the session's checks refuse fails the sweep,
// as it fails the right-step sweep (HelpsOwnStepRefused, RightStepVerdict.h).
// Each bar is judged by the bars' verdict (BarFault, BarReadings.h): it
// must end at nine tenths or more, never go back and never stand still (at
// one place of the progress window's thousand) for more than a fifth of its
// work. A solving's end, and that of the teacher's check alone, with its
// answer and with its steps page, is where its bar stood at nineteen
// twentieths of its work, what the window last shows; an opening of a
// file, whose bar counts the file's tasks, is held to its last report; a
// solving or a steps page that stops short of its answer is not held to
// its end;
// and a work of under a million units is over before its bar could
// be seen to stand (the windows show it after half a second of work): it is
// held to its last report and not to its standing still. A failing bar is
// printed with the command that runs it again. Also the named long tasks.
//
//   kolvik_bar_sweep [--units MILLIONS] [--type N]... [--part K/N] [--named] [--brief]
//       [--places N] [--modes 012] [--along K] [--path STEPS] [--trace]
//
// --units: the check's work a joined task grows to (default 10 million).
// --type: those types only; --part: the types whose number leaves K when
// divided by N. --named: only the named long tasks, each with the steps
// named for it as well. --brief: tasks of a million units or 10,000
// characters, whichever the joining reaches first; the steps at one other
// place a rule, from the last state of the check's solution, and in one
// input mode a type (the type's number modulo 3; in every mode the solving
// from the task and after the step the rule-choice help names). --places:
// the other places a rule is taken at (default 2). --modes: those input
// modes only. --along K, --path STEPS: only the solving after the first K
// steps of the check's solution and then those steps (written as the
// right-step sweep writes them: CODE, CODE.PLACE, with "t" for a typed
// result and the number of another of the learner's writings after it),
// no teacher's work. --trace: every report
// of every bar too. Prints one line per bar and ends with the count of bars
// that fail and of the helps' own steps refused; the exit code is 1 when
// any bar fails or any such step was refused.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/BarReadings.h"
#include "common/RepeatedTasks.h"
#include "files/TaskFileOpening.h"
#include "generators/GenerateTask.h"
#include "model/AvaldisParser.h"
#include "model/AvaldisStrings.h"
#include "model/WorkBound.h"
#include "problems/AcceptedWork.h"
#include "problems/ProblemFactory.h"
#include "problems/TaskCheck.h"
#include "rules/ParamWindowSupport.h"
#include "rules/RuleFactory.h"
#include "session/ChosenStep.h"
#include "session/GeneratedWalkTask.h"
#include "session/HelpedStep.h"
#include "session/RulePlaces.h"
#include "session/SessionFakes.h"
#include "session/SolutionPreview.h"
#include "texts/keeled.h"
#include "tools/RightStepVerdict.h"

namespace kolvik {
namespace {

using test::TChoice;

struct TLongTask {
    int32_t Type = 0;
    std::string Expression;
    std::string Parameters;
    std::string Name;
    std::vector<std::string> Paths;  // steps solved on from in every mode beside the sweep's own
};

// The relation sign of a text outside its brackets and braces: where it
// starts and its length; npos when none.
std::pair<std::size_t, std::size_t> RelationSign(const std::string& text)
{
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '(' || c == '{')
            ++depth;
        else if (c == ')' || c == '}')
            --depth;
        else if (depth == 0 && (c == '=' || c == '<' || c == '>')) {
            std::size_t end = i;
            while (end < text.size() && (text[end] == '=' || text[end] == '<' || text[end] == '>'))
                ++end;
            return {i, end - i};
        }
    }
    return {std::string::npos, 0};
}

// `part` written `times` times, each after the first behind `joint`, in
// brackets when `bracketed`.
std::string Joined(const std::string& part, int times, const std::string& joint, bool bracketed)
{
    return test::Repeated(part, joint + (bracketed ? "(" + part + ")" : part), times - 1);
}

// The ways of joining a task to itself `times` times: a relation's sides
// each to itself by "+", in brackets or not (a system's equations each so);
// an expression to itself by "+" in brackets, by "+", "*" or ":", or as a
// list; a fraction's numerator and denominator each to itself by "*".
std::vector<std::function<std::string(int)>> Joinings(const std::string& expression)
{
    std::vector<std::string> parts;
    for (std::size_t from = 0;;) {
        const std::size_t amp = expression.find('&', from);
        parts.push_back(expression.substr(from, amp == std::string::npos ? std::string::npos : amp - from));
        if (amp == std::string::npos)
            break;
        from = amp + 1;
    }
    bool relations = true;
    for (const std::string& part : parts)
        relations = relations && RelationSign(part).first != std::string::npos;
    if (relations) {
        const auto sides = [parts](bool bracketed) {
            return [parts, bracketed](int times) {
                std::string text;
                for (const std::string& part : parts) {
                    const auto [at, length] = RelationSign(part);
                    text += (text.empty() ? "" : "&") + Joined(part.substr(0, at), times, "+", bracketed)
                            + part.substr(at, length) + Joined(part.substr(at + length), times, "+", bracketed);
                }
                return text;
            };
        };
        return {sides(true), sides(false)};
    }
    std::vector<std::function<std::string(int)>> joinings = {
        [expression](int times) { return Joined(expression, times, "+", true); },
        [expression](int times) { return Joined(expression, times, "+", false); },
        [expression](int times) { return Joined(expression, times, "*", false); },
        [expression](int times) { return Joined(expression, times, ":", false); },
        [expression](int times) { return Joined(expression, times, " ", false); }};
    // A fraction {a/b}: its numerator and denominator each to itself by "*".
    const std::size_t slash = expression.find('/');
    if (expression.size() > 2 && expression.front() == '{' && expression.back() == '}' && slash != std::string::npos) {
        const std::string numerator = expression.substr(1, slash - 1);
        const std::string denominator = expression.substr(slash + 1, expression.size() - slash - 2);
        joinings.push_back([numerator, denominator](int times) {
            return "{" + Joined(numerator, times, "*", false) + "/"
                   + Joined(denominator, times, "*", false) + "}";
        });
    }
    return joinings;
}

// The units the check of the task spends; 0 when it refuses it.
uint64_t CheckUnits(int32_t type, const std::string& expression, const std::string& parameters)
{
    const uint64_t before = TWorkBound::SpentOnThread();
    const TTaskVerdict verdict = CheckTask(type, expression, parameters);
    return verdict.Accepted ? std::max<uint64_t>(TWorkBound::SpentOnThread() - before, 1) : 0;
}

// A task of the type at its highest level joined to itself until its check
// spends `units` (doubling the times while the check accepts it and the
// text stays within `characters`); none when no joining of two is
// accepted.
std::vector<TLongTask> LongTaskOfType(int32_t type, uint64_t units, std::size_t characters = 90000)
{
    const int32_t top = GenMaxLevel[static_cast<std::size_t>(type)];
    for (int32_t level = top; level >= 0; --level) {
        for (uint32_t seed = 1; seed <= 5; ++seed) {
            test::TGeneratedTask generated = test::GenerateFromState(type, level, seed * 7919u + 17u);
            if (!generated.Problem)
                continue;
            const std::string expression = generated.Expression();
            const std::string parameters = generated.Parameters();
            for (const auto& joined : Joinings(expression)) {
                if (CheckUnits(type, joined(2), parameters) == 0)
                    continue;
                int times = 2;
                for (int more = 4; more <= 1 << 16; more *= 2) {
                    const std::string text = joined(more);
                    if (text.size() > characters)
                        break;
                    const uint64_t spent = CheckUnits(type, text, parameters);
                    if (spent == 0)
                        break;
                    times = more;
                    if (spent >= units)
                        break;
                }
                const std::string with = parameters.empty() ? "" : " with `" + parameters + "`";
                return {{type, joined(times), parameters,
                         "type " + std::to_string(type) + " `" + expression + "`" + with + " x"
                             + std::to_string(times),
                         {}}};
            }
        }
    }
    return {};
}

// The long tasks the bars were once measured on, each with the steps its
// bars were measured after: the long type 3, 29 and 14 tasks; generated
// tasks joined by "+" 256 times (type 28 and 12 each side so: 4,864 and
// 5,119 characters; type 15 and 16: 9,983 and 20,223 characters). Those of
// types 7, 36 and 23 are the sweep's own.
std::vector<TLongTask> NamedTasks()
{
    const auto sides = [](const std::string& left, const std::string& sign, const std::string& right) {
        return Joined(left, 256, "+", false) + sign + Joined(right, 256, "+", false);
    };
    const std::string type15 = "(6x^{2}v^{2}-4xv^{2}y)(2v-5x+6xv^{2}y)";
    const std::string type16 = "(9va^{2}y-9v^{2}ay^{2})(81v^{2}a^{4}y^{2}+81v^{3}a^{3}y^{3}+81v^{4}a^{2}y^{4})";
    return {
        // Rule 23 at one term.
        {3, test::SidesRepeated("3+11s-11", "=", "-5s+8", 256), "", "type 3 `3+11s-11=-5s+8` x256", {"23.1"}},
        {29, test::SidesRepeated("-4", "<", "7(7-10b)", 256), "", "type 29 `-4<7(7-10b)` x256", {}},
        {14, test::PolynomialQuotients(100), "", "type 14 division x100", {}},
        {14, test::PolynomialQuotients(120), "", "type 14 division x120", {}},
        {28, sides("{3/5}+{3a/4}", "<=", "{3/4}"), "?{3/5}?", "type 28 `{3/5}+{3a/4}<={3/4}` with `?{3/5}?` x256",
         {}},
        {15, Joined(type15, 256, "+", false), "", "type 15 `" + type15 + "` x256", {}},
        {16, Joined(type16, 256, "+", false), "", "type 16 `" + type16 + "` x256", {}},
        // Rule 6 at the help's places; one fraction reduced by hand, its
        // result typed.
        {12, sides("{3/12}", "=", "{3c/4}-{1/6}"), "?-{7/9}?", "type 12 `{3/12}={3c/4}-{1/6}` with `?-{7/9}?` x256",
         {"6", "7.3t"}}};
}

// A solving's steps before it: the first `Along` steps of the check's
// solution taken with the helps, then the path's; and what kind they are.
struct TRun {
    std::size_t Along = 0;
    std::vector<TChoice> Path;
    std::string Kind;
};

class TSweep {
public:
    std::vector<int32_t> Modes = {InputModeVaba, InputModeStruktuurne, InputModeOsaline};
    bool Trace = false;     // every report of every bar too
    bool Brief = false;     // the steps in one input mode a type
    int Places = 2;         // the other places a rule is taken at
    int AlongStates = 4;    // the states of the check's solution stepped from
    bool PathGiven = false; // only the solving after Along steps of the check's solution and then Path
    std::size_t Along = 0;
    std::vector<TChoice> Path;

    // `repeat`: the options that make the task again.
    void Run(const TLongTask& task, const std::string& repeat)
    {
        std::cout << task.Name << ", " << task.Expression.size() << " characters\n";
        repeat_ = "kolvik_bar_sweep " + repeat;
        if (!PathGiven)
            TeachersWorks(task);
        const test::TRightParamWindowScope windows;
        for (const int32_t mode : Modes) {
            for (const TRun& run : Runs(task, mode))
                Solve(task, mode, run);
        }
    }

    int Failed() const { return failed_; }
    int RefusedHelps() const { return refusedHelps_; }
    int Bars() const { return bars_; }

private:
    // The opening of a file of the task and the teacher's check alone, with
    // its answer and with its steps page.
    void TeachersWorks(const TLongTask& task)
    {
        test::TBarReadings bar;
        {
            TTaskFile file;
            TTaskRecord record;
            record.ProblemType = task.Type;
            record.InitialExpression = task.Expression;
            record.SetParameterText(task.Parameters);
            file.Tasks.push_back(record);
            bar.Start();
            CheckTasks(file, TTaskCheckMode::CheckEveryTask, {}, bar.Report());
            bar.End();
            Note("opening", bar, test::TBarEnd::LastReport, "");
        }
        bar.Start();
        CheckTaskThen(task.Type, task.Expression, task.Parameters, {}, {}, bar.Report());
        bar.End();
        Note("check", bar, test::TBarEnd::Seen, "");
        {
            std::string answer;
            const TAcceptedWork findAnswer{[&answer](std::unique_ptr<TProblem> problem, const std::string&,
                                                     const std::string&, const TWorkReport&) {
                                               answer = problem->CheckedAnswerText();
                                           },
                                           {}};
            bar.Start();
            CheckTaskThen(task.Type, task.Expression, task.Parameters, {}, findAnswer, bar.Report());
            bar.End();
            Note("check and answer", bar, test::TBarEnd::Seen, "");
        }
        for (const int32_t mode : Modes) {
            TTaskRecord record;
            record.ProblemType = task.Type;
            std::unique_ptr<TSolutionPreview> preview;
            bar.Start();
            CheckTaskThen(task.Type, task.Expression, task.Parameters, {}, PreviewAfterCheck(record, mode, preview),
                          bar.Report());
            bar.End();
            const bool answered =
                preview != nullptr && preview->Session().TopStep() >= 0
                && preview->Session().Step(preview->Session().TopStep()).CaptionIndex == AnswerCaptionIndex;
            Note("check and steps, mode " + std::to_string(mode) + (answered ? "" : " (stopped unsolved)"), bar,
                 answered ? test::TBarEnd::Seen : test::TBarEnd::NotHeld, " --modes " + std::to_string(mode));
        }
    }

    // A session on the checked task with the run's steps made; null when
    // one was not made (`why` says which, and `helpsOwn` whether it was a
    // step of the helps' own that the session's checks refused).
    static std::unique_ptr<test::TSessionRig> Replay(const TLongTask& task, int32_t mode, const TRun& run,
                                                     std::string& why, TSessionHost* host = nullptr,
                                                     bool* helpsOwn = nullptr)
    {
        const std::vector<TChoice>& path = run.Path;
        TTaskVerdict check = CheckTask(task.Type, task.Expression, task.Parameters);
        if (!check.Accepted) {
            why = "the check refuses the task: " + check.Reason;
            return nullptr;
        }
        auto rig = std::make_unique<test::TSessionRig>(std::move(check.Problem), task.Expression, task.Type,
                                                       task.Parameters, host);
        if (test::TakeAutomaticSteps(*rig, mode, run.Along).size() < run.Along) {
            why = "the check's solution has fewer steps";
            return nullptr;
        }
        for (std::size_t i = 0; i < path.size(); ++i) {
            std::string refusal;
            if (!test::TakeChosenStep(*rig, path[i], mode, refusal, SearchedNodes)) {
                why = "step " + std::to_string(i + 1) + " (rule " + test::ChoiceText(path[i]) + "): " + refusal;
                if (helpsOwn != nullptr)
                    *helpsOwn = test::HelpsOwnStepRefused(path[i].Place == 0, path[i].Typed, refusal);
                return nullptr;
            }
        }
        return rig;
    }

    // The steps at the state the rig is at, each made and taken back: those
    // that reach a text not in `seen`, from the `first`-th on in turn, at
    // most `most` of them. `next`: the run to that state, of the kind of
    // the runs after one of the steps; a step of the helps' own refused on
    // the way fails as that run.
    std::vector<TChoice> NewSteps(test::TSessionRig& rig, int32_t mode, const TRun& next, std::set<std::string>& seen,
                                  std::size_t first, std::size_t most)
    {
        TTaskSession& s = rig.S();
        const int32_t top = s.TopStep();
        const std::vector<TChoice> choices =
            test::ChoicesAt(*s.Problem(), s.CurrentStep().ExpressionText, Places, true, SearchedNodes);
        std::vector<TChoice> made;
        for (std::size_t i = 0; i < choices.size() && made.size() < most; ++i) {
            const TChoice& choice = choices[(first + i) % choices.size()];
            std::string refusal;
            if (!test::TakeChosenStep(rig, choice, mode, refusal, SearchedNodes)) {
                if (test::HelpsOwnStepRefused(choice.Place == 0, choice.Typed, refusal)) {
                    TRun refused = next;
                    refused.Path.push_back(choice);
                    HelpsOwnRefused(mode, refused, refusal);
                }
                continue;
            }
            const std::string reached = s.CurrentStep().ExpressionText;
            while (s.TopStep() > top)
                s.StepBack(true);
            if (seen.insert(reached).second)
                made.push_back(choice);
        }
        return made;
    }

    // The solvings of the task in the mode: from the task, after one step,
    // after a second step from each state one step reaches, after one step
    // from AlongStates states of the check's solution (its first and last
    // and evenly between), and after the task's named steps.
    std::vector<TRun> Runs(const TLongTask& task, int32_t mode)
    {
        if (PathGiven)
            return {{Along, Path, "after the given steps"}};
        std::vector<TRun> runs = {{0, {}, "from the task"}};
        std::set<std::string> seen = {task.Expression};
        std::string why;
        for (const std::string& path : task.Paths) {
            const TRun run{0, test::ParsePath(path), "after the named steps"};
            runs.push_back(run);
            if (std::unique_ptr<test::TSessionRig> there = Replay(task, mode, run, why))
                seen.insert(there->S().CurrentStep().ExpressionText);
        }
        std::unique_ptr<test::TSessionRig> rig = Replay(task, mode, {}, why);
        if (!rig)
            return runs;
        if (Brief && mode != task.Type % 3) {
            // In the brief run's other modes the step the rule-choice help
            // names, taken with the helps.
            int32_t code = -1;
            try {
                code = rig->S().Problem()->NextRule(*ParseAvaldis(rig->S().CurrentStep().ExpressionText));
            } catch (const std::exception&) {
            }
            if (code >= 0)
                runs.push_back({0, {{code, 0, false}}, "after the help's step"});
            return runs;
        }
        std::vector<TRun> first;
        for (const TChoice& choice : NewSteps(*rig, mode, {0, {}, "after one step"}, seen, 0, std::size_t(-1)))
            first.push_back({0, {choice}, "after one step"});
        runs.insert(runs.end(), first.begin(), first.end());
        // From the k-th state its k-th step in turn.
        const auto stepFrom = [&](const TRun& at, std::size_t k, const std::string& kind) {
            std::unique_ptr<test::TSessionRig> there = Replay(task, mode, at, why);
            if (!there)
                return;
            seen.insert(there->S().CurrentStep().ExpressionText);
            for (const TChoice& choice : NewSteps(*there, mode, {at.Along, at.Path, kind}, seen, k, 1)) {
                TRun run = at;
                run.Path.push_back(choice);
                run.Kind = kind;
                runs.push_back(run);
            }
        };
        for (std::size_t k = 0; k < first.size(); ++k)
            stepFrom(first[k], k, "after two steps");
        const std::size_t steps = test::TakeAutomaticSteps(*rig, mode).size();
        std::set<std::size_t> along;
        for (int i = 0; i < AlongStates && steps > 0; ++i)
            along.insert(AlongStates == 1 ? steps : 1 + (steps - 1) * static_cast<std::size_t>(i) / (AlongStates - 1));
        for (const std::size_t k : along)
            stepFrom({k, {}, ""}, k, "after a step from the check's solution's step " + std::to_string(k));
        return runs;
    }

    // The run as its line names it.
    static std::string WorkText(int32_t mode, const TRun& run)
    {
        const std::string steps = test::PathText(run.Path);
        return "mode " + std::to_string(mode) + ", " + run.Kind + (steps.empty() ? std::string() : " [" + steps + "]");
    }

    // The options beyond the task's that run the run again.
    static std::string RepeatOptions(int32_t mode, const TRun& run)
    {
        return " --modes " + std::to_string(mode)
               + (run.Along > 0 ? " --along " + std::to_string(run.Along) : std::string()) + " --path '"
               + test::PathText(run.Path) + "'";
    }

    // The run's last step, one of the helps' own, refused by the session's
    // checks: the helps and the checks disagree (HelpsOwnStepRefused, the
    // right-step sweep's verdict too).
    void HelpsOwnRefused(int32_t mode, const TRun& run, const std::string& refusal)
    {
        ++refusedHelps_;
        std::cout << "  " << WorkText(mode, run) << ": no step (" << refusal
                  << ")  FAILS: the helps' own step was refused\n    repeat: " << repeat_
                  << RepeatOptions(mode, run) << "\n"
                  << std::flush;
    }

    void Solve(const TLongTask& task, int32_t mode, const TRun& run)
    {
        const std::string work = WorkText(mode, run);
        const std::string repeat = RepeatOptions(mode, run);
        try {
            test::TBarHost host;
            std::string why;
            bool helpsOwn = false;
            std::unique_ptr<test::TSessionRig> rig = Replay(task, mode, run, why, &host, &helpsOwn);
            if (!rig && helpsOwn) {
                HelpsOwnRefused(mode, run, why);
                return;
            }
            if (!rig) {
                std::cout << "  " << work << ": no step (" << why << ")\n";
                return;
            }
            TTaskSession& s = rig->S();
            s.SolveToEnd(mode);
            Note(work + (s.Solved() ? "" : " (stopped unsolved)"), host.Bar,
                 s.Solved() ? test::TBarEnd::Seen : test::TBarEnd::NotHeld, repeat);
        } catch (const std::exception& e) {
            std::cout << "  " << work << ": " << e.what() << "\n";
        }
    }

    // `repeat`: the options beyond the task's that run the work again.
    void Note(const std::string& work, const test::TBarReadings& bar, test::TBarEnd end, const std::string& repeat)
    {
        if (Trace) {
            for (const test::TBarReadings::TReading& reading : bar.Readings)
                std::cout << "    " << reading.Spent << " " << reading.Share() << "\n";
        }
        const test::TBarCourse course = test::CourseOf(bar);
        ++bars_;
        const std::string fault = test::BarFault(course, end);
        failed_ += fault.empty() ? 0 : 1;
        std::cout << "  " << work << ": " << course.Text() << (fault.empty() ? "" : "  FAILS: " + fault) << "\n";
        if (!fault.empty())
            std::cout << "    repeat: " << repeat_ << repeat << " --trace\n";
        std::cout << std::flush;
    }

    // The nodes of a long text the places beyond the help's are searched in.
    static constexpr std::size_t SearchedNodes = 8;

    std::string repeat_;
    int failed_ = 0;
    int refusedHelps_ = 0;  // steps of the helps' own that the session's checks refused
    int bars_ = 0;
};

}  // namespace
}  // namespace kolvik

int main(int argc, char** argv)
{
    using namespace kolvik;
    SetDefaultTexts();
    double millions = 10;
    bool named = false;
    int part = 0;
    int parts = 1;
    std::vector<int32_t> types;
    TSweep sweep;
    bool usage = false;
    for (int i = 1; i < argc && !usage; ++i) {
        const bool value = i + 1 < argc;
        if (std::strcmp(argv[i], "--units") == 0 && value)
            millions = std::atof(argv[++i]);
        else if (std::strcmp(argv[i], "--type") == 0 && value)
            types.push_back(std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--named") == 0)
            named = true;
        else if (std::strcmp(argv[i], "--part") == 0 && value
                 && std::sscanf(argv[++i], "%d/%d", &part, &parts) == 2 && parts > 0)
            continue;
        else if (std::strcmp(argv[i], "--places") == 0 && value)
            sweep.Places = std::max(0, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--modes") == 0 && value) {
            sweep.Modes.clear();
            for (const char c : std::string(argv[++i])) {
                usage = usage || c < '0' || c > '2';
                sweep.Modes.push_back(c - '0');
            }
        } else if (std::strcmp(argv[i], "--along") == 0 && value) {
            sweep.PathGiven = true;
            sweep.Along = static_cast<std::size_t>(std::max(0, std::atoi(argv[++i])));
        } else if (std::strcmp(argv[i], "--path") == 0 && value) {
            sweep.PathGiven = true;
            sweep.Path = test::ParsePath(argv[++i]);
        } else if (std::strcmp(argv[i], "--trace") == 0)
            sweep.Trace = true;
        else if (std::strcmp(argv[i], "--brief") == 0)
            sweep.Brief = true;
        else
            usage = true;
    }
    if (usage) {
        std::cerr << "usage: kolvik_bar_sweep [--units MILLIONS] [--type N]... [--part K/N] [--named] [--brief]\n"
                     "    [--places N] [--modes 012] [--along K] [--path STEPS] [--trace]\n";
        return 2;
    }
    if (sweep.Brief) {
        millions = 1;
        sweep.Places = std::min(sweep.Places, 1);
        sweep.AlongStates = 1;
    }
    char units[32];
    std::snprintf(units, sizeof units, "%g", millions);
    if (named) {
        for (const TLongTask& task : NamedTasks()) {
            if (types.empty() || std::find(types.begin(), types.end(), task.Type) != types.end())
                sweep.Run(task, "--named --type " + std::to_string(task.Type));
        }
    } else {
        if (types.empty()) {
            for (const int32_t type : test::GeneratedTypes()) {
                if (type % parts == part)
                    types.push_back(type);
            }
        }
        for (const int32_t type : types) {
            const std::vector<TLongTask> tasks =
                LongTaskOfType(type, static_cast<uint64_t>(millions * 1e6), sweep.Brief ? 10000 : 90000);
            if (tasks.empty())
                std::cout << "type " << type << ": no long task accepted\n";
            for (const TLongTask& task : tasks)
                sweep.Run(task, "--units " + std::string(units) + " --type " + std::to_string(type)
                                    + (sweep.Brief ? " --brief" : ""));
        }
    }
    std::cout << sweep.Failed() << " of " << sweep.Bars() << " bars fail; " << sweep.RefusedHelps()
              << " steps of the helps' own refused\n";
    return sweep.Failed() + sweep.RefusedHelps() > 0 ? 1 : 0;
}

// The bars of the long works over long tasks of every type: a generated task
// of each type joined to itself until its check spends a given work, then
// each work with a bar run on it, its reports noted against the units it
// spent: the opening of a file of it, the teacher's check alone, with its
// answer and with its steps page in each input mode, and the learner's
// solving to the end in each input mode, from the task, after a right step
// of the learner's own (the rule, places and result the helps give) and
// after one off the check's way (the check's first rule at only the last of
// the places its search finds, where it finds more than one; else the first
// rule made at a place other than the mark help's, or a rule other than the
// one the rule-choice help names, at the help's places).
// Each bar is judged by the bars' verdict (BarFault, BarReadings.h): it
// must end at nine tenths or more, never go back and never stand still (at
// one place of the progress window's thousand) for more than a fifth of its
// work. A solving's end, and that of the teacher's check alone and with its
// answer (which adds no work), is where its bar stood at nineteen
// twentieths of its work, what the window last shows; the teacher's steps
// page and an opening, which start with a check, are held to their last
// report; a solving that stops short of its answer is not held to its end;
// and a work of under a million units is over before its bar could
// be seen to stand (the windows show it after half a second of work): it is
// held to its last report and not to its standing still. Also the named
// long tasks.
//
//   kolvik_bar_sweep [--units MILLIONS] [--type N]... [--part K/N] [--named] [--brief] [--trace]
//
// --units: the check's work a joined task grows to (default 10 million;
// at 20 million every type takes about 20 minutes of processor time). --type: those
// types only; --part: the types whose number leaves K when divided by N.
// --named: only the named long tasks (types 3, 29 and 14). --brief: tasks
// of a million units, the step off the check's way in input mode 0 only.
// --trace: every report of every bar too. Prints one line per bar and ends
// with the count of bars that fail; the exit code is 1 when any fails.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <memory>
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
#include "session/GeneratedWalkTask.h"
#include "session/HelpedStep.h"
#include "session/RulePlaces.h"
#include "session/SessionFakes.h"
#include "session/SolutionPreview.h"
#include "texts/keeled.h"
#include "tools/RightStepVerdict.h"

namespace kolvik {
namespace {

struct TLongTask {
    int32_t Type = 0;
    std::string Expression;
    std::string Parameters;
    std::string Name;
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
// spends `units` (doubling the times while the check accepts it); none
// when no joining of two is accepted.
std::vector<TLongTask> LongTaskOfType(int32_t type, uint64_t units)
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
                    if (text.size() > 90000)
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
                             + std::to_string(times)}};
            }
        }
    }
    return {};
}

std::vector<TLongTask> NamedTasks()
{
    return {{3, test::SidesRepeated("3+11s-11", "=", "-5s+8", 256), "", "type 3 `3+11s-11=-5s+8` x256"},
            {29, test::SidesRepeated("-4", "<", "7(7-10b)", 256), "", "type 29 `-4<7(7-10b)` x256"},
            {14, test::PolynomialQuotients(100), "", "type 14 division x100"},
            {14, test::PolynomialQuotients(120), "", "type 14 division x120"}};
}

// The learner's step in the input mode of the first rule of the check's
// solution whose search finds more than one place at the current text and
// which is made at only the last of those places, its parameter and result
// as the helps give them: a right step off the check's way, which took the
// rule where the help marks it (its first place, or every place of a
// rule that takes them together). True when it was made;
// false (the session back where it was) when no such step was made.
bool TakeLastPlaceStep(test::TSessionRig& rig, int32_t mode, std::string& refusal)
{
    TTaskSession& s = rig.S();
    const int32_t startTop = s.TopStep();
    const auto back = [&] {
        while (s.TopStep() > startTop)
            s.StepBack(true);
    };
    const std::vector<TProblem::TSolvedPathStep>* path = s.Problem()->SolvedPath();
    if (path == nullptr) {
        refusal = "the check kept no solution";
        return false;
    }
    refusal = "no rule of the check's solution has more than one place here";
    std::vector<int32_t> tried;
    for (const TProblem::TSolvedPathStep& step : *path) {
        if (step.Code <= 0 || std::find(tried.begin(), tried.end(), step.Code) != tried.end())
            continue;
        tried.push_back(step.Code);
        const std::string text = s.CurrentStep().ExpressionText;
        TSelections places;
        try {
            std::unique_ptr<TRule> finder = CreateRuleByCode(step.Code, s.Problem());
            std::unique_ptr<TAvaldis> tree = ParseAvaldis(text);
            if (finder)
                places = FindRuleSelections(*finder, *tree);
        } catch (const std::exception&) {
            continue;
        }
        if (places.size() < 2)
            continue;
        s.ChooseRule(step.Code, mode);
        if (s.TopStep() == startTop)
            continue;
        if (s.CurrentStep().StepState != StepStateMarking) {
            back();
            continue;
        }
        const std::string rule = "rule " + std::to_string(step.Code);
        rig.Mark({SelectionWithBoxMarks(text, places.back())});
        for (int stage = 0; stage < 3; ++stage) {
            if (s.CurrentStep().StepState == StepStateMarking) {
                refusal = rule + ": the marking was refused";
                break;
            }
            if (!test::AtInputStage(s.CurrentStep())) {
                if (s.CurrentStep().StepState == StepStateFinished)
                    return true;
                refusal = rule + ": the step did not end";
                break;
            }
            test::AddResultSlots(s);
            const int32_t top = s.TopStep();
            s.InputHelp();
            rig.Messages.WarningAnswer = true;
            if (!s.ConfirmInput()) {
                refusal = rule + ": the input help's result was refused";
                break;
            }
            test::EditorDropsEmptyBoxes(s, top);
        }
        back();
    }
    return false;
}

// Where no step at the last of a rule's places is made: the learner's
// step in the input mode of the first rule, of the check's solution and
// then of the type's buttons and extra rules, that is made at a place
// other than the mark help's (each part of the help's places alone, then
// the places of the rule's search over the whole text and in its first
// parts, up to four), or
// with the help's places of a rule other than the one the rule-choice help
// names. Its parameter and result are the helps'. True
// when it was made (`taken` says which); false (the session back where it
// was) when none was.
bool TakeOtherPlaceStep(test::TSessionRig& rig, int32_t mode, std::string& taken, std::string& refusal)
{
    TTaskSession& s = rig.S();
    const std::string text = s.CurrentStep().ExpressionText;
    int32_t next = -1;
    try {
        next = s.Problem()->NextRule(*ParseAvaldis(text));
    } catch (const std::exception&) {
    }
    std::vector<int32_t> codes;
    if (const std::vector<TProblem::TSolvedPathStep>* path = s.Problem()->SolvedPath()) {
        for (const TProblem::TSolvedPathStep& step : *path)
            codes.push_back(step.Code);
    }
    for (const int32_t code : test::LearnerRules(*s.Problem()))
        codes.push_back(code);
    std::vector<int32_t> tried;
    for (const int32_t code : codes) {
        if (code <= 0 || std::find(tried.begin(), tried.end(), code) != tried.end())
            continue;
        tried.push_back(code);
        const std::string rule = "rule " + std::to_string(code);
        for (const TSelections& place : test::PlacesBeyondHelp(*s.Problem(), text, code, 4, 8)) {
            TSelections marks;
            for (const TSelection& part : place)
                marks.push_back(SelectionWithBoxMarks(text, part));
            if (test::TakeStepMarkedByHand(rig, code, mode, marks, refusal)) {
                taken = rule + " at a place of its own";
                return true;
            }
        }
        if (code != next && test::TakeHelpedStep(rig, code, mode, refusal)) {
            taken = rule + " at the help's places";
            return true;
        }
    }
    refusal = "no rule is taken at a place other than the help's";
    return false;
}

class TSweep {
public:
    void Run(const TLongTask& task)
    {
        std::cout << task.Name << ", " << task.Expression.size() << " characters\n";
        const int32_t modes[] = {InputModeVaba, InputModeStruktuurne, InputModeOsaline};
        test::TBarReadings bar;
        // The opening of a file of the task.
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
            Note("opening", bar, test::TBarEnd::LastReport);
        }
        bar.Start();
        CheckTaskThen(task.Type, task.Expression, task.Parameters, {}, {}, bar.Report());
        bar.End();
        Note("check", bar);
        {
            std::string answer;
            const TAcceptedWork findAnswer{[&answer](std::unique_ptr<TProblem> problem, const std::string&,
                                                     const std::string&, const TWorkReport&) {
                                               answer = problem->CheckedAnswerText();
                                           },
                                           0};
            bar.Start();
            CheckTaskThen(task.Type, task.Expression, task.Parameters, {}, findAnswer, bar.Report());
            bar.End();
            Note("check and answer", bar);
        }
        for (const int32_t mode : modes) {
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
                 answered ? test::TBarEnd::LastReport : test::TBarEnd::NotHeld);
        }
        const test::TRightParamWindowScope windows;
        enum class TStart { Task, HelpedStep, LastPlaceStep };
        for (const int32_t mode : modes) {
            for (const TStart from : {TStart::Task, TStart::HelpedStep, TStart::LastPlaceStep}) {
                const std::string work = (from == TStart::Task         ? "solving to the end, mode "
                                          : from == TStart::HelpedStep ? "after a learner's step, mode "
                                                                       : "after a step at the help's last place, mode ")
                                         + std::to_string(mode);
                TTaskVerdict check = CheckTask(task.Type, task.Expression, task.Parameters);
                test::TBarHost host;
                test::TSessionRig rig(std::move(check.Problem), task.Expression, task.Type, task.Parameters, &host);
                TTaskSession& s = rig.S();
                try {
                    std::string refusal;
                    const auto code = [&s] {
                        return s.Problem()->NextRule(*ParseAvaldis(s.CurrentStep().ExpressionText));
                    };
                    if (from == TStart::LastPlaceStep && mode != InputModeVaba && !OffWayInEveryMode)
                        continue;
                    std::string taken;
                    if (from == TStart::LastPlaceStep && !TakeLastPlaceStep(rig, mode, refusal)) {
                        const std::string lastPlace = refusal;
                        if (!TakeOtherPlaceStep(rig, mode, taken, refusal)) {
                            std::cout << "  " << work << ": no step (" << lastPlace << "; " << refusal << ")\n";
                            continue;
                        }
                    }
                    if (from == TStart::HelpedStep && !test::TakeHelpedStep(rig, code(), mode, refusal)) {
                        // The helps' own step refused by the session's checks: they disagree.
                        const bool fails = test::HelpsOwnStepRefused(true, false, refusal);
                        refusedHelps_ += fails ? 1 : 0;
                        std::cout << "  " << work << ": no step (" << refusal << ")"
                                  << (fails ? "  FAILS: the helps' own step was refused" : "") << "\n";
                        continue;
                    }
                    s.SolveToEnd(mode);
                    Note(work + (taken.empty() ? "" : " (" + taken + ")") + (s.Solved() ? "" : " (stopped unsolved)"),
                         host.Bar, s.Solved() ? test::TBarEnd::Seen : test::TBarEnd::NotHeld);
                } catch (const std::exception& e) {
                    std::cout << "  " << work << ": " << e.what() << "\n";
                }
            }
        }
    }

    bool Trace = false;  // every report of every bar too
    // The solving after a step off the check's way in every input mode, not
    // only in mode 0.
    bool OffWayInEveryMode = true;

    int Failed() const { return failed_; }
    int RefusedHelps() const { return refusedHelps_; }
    int Bars() const { return bars_; }

private:
    void Note(const std::string& work, const test::TBarReadings& bar, test::TBarEnd end = test::TBarEnd::Seen)
    {
        if (Trace) {
            for (const test::TBarReadings::TReading& reading : bar.Readings)
                std::cout << "    " << reading.Spent << " " << reading.Share() << "\n";
        }
        const test::TBarCourse course = test::CourseOf(bar);
        ++bars_;
        const std::string fault = test::BarFault(course, end);
        failed_ += fault.empty() ? 0 : 1;
        std::cout << "  " << work << ": " << course.Text() << (fault.empty() ? "" : "  FAILS: " + fault) << "\n"
                  << std::flush;
    }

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
    bool trace = false;
    bool brief = false;
    int part = 0;
    int parts = 1;
    std::vector<int32_t> types;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--units") == 0 && i + 1 < argc)
            millions = std::atof(argv[++i]);
        else if (std::strcmp(argv[i], "--type") == 0 && i + 1 < argc)
            types.push_back(std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--named") == 0)
            named = true;
        else if (std::strcmp(argv[i], "--part") == 0 && i + 1 < argc
                 && std::sscanf(argv[++i], "%d/%d", &part, &parts) == 2 && parts > 0)
            continue;
        else if (std::strcmp(argv[i], "--trace") == 0)
            trace = true;
        else if (std::strcmp(argv[i], "--brief") == 0)
            brief = true;
        else {
            std::cerr << "usage: kolvik_bar_sweep [--units MILLIONS] [--type N]... [--part K/N] [--named] [--brief] "
                         "[--trace]\n";
            return 2;
        }
    }
    if (brief)
        millions = 1;
    TSweep sweep;
    sweep.Trace = trace;
    sweep.OffWayInEveryMode = !brief;
    if (named) {
        for (const TLongTask& task : NamedTasks())
            sweep.Run(task);
    } else {
        if (types.empty()) {
            for (const int32_t type : test::GeneratedTypes()) {
                if (type % parts == part)
                    types.push_back(type);
            }
        }
        for (const int32_t type : types) {
            const std::vector<TLongTask> tasks = LongTaskOfType(type, static_cast<uint64_t>(millions * 1e6));
            if (tasks.empty())
                std::cout << "type " << type << ": no long task accepted\n";
            for (const TLongTask& task : tasks)
                sweep.Run(task);
        }
    }
    std::cout << sweep.Failed() << " of " << sweep.Bars() << " bars fail; " << sweep.RefusedHelps()
              << " steps of the helps' own refused\n";
    return sweep.Failed() + sweep.RefusedHelps() > 0 ? 1 : 0;
}

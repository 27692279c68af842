// The right-step sweep: from generated tasks of every type and level, the
// right steps a learner may take, one and two steps deep, and then "Lahenda
// lõpuni" through the task session, which must end with the answer. At each
// state every rule of the type's buttons and extra rules whose search finds
// a place is taken in the input mode of the sweep (0, 1 and 2): at the mark
// help's places (HelpedStep.h), and with --places N at up to N more places
// of the rule's own search (each part of the help's places alone, the
// search's place over the whole text and in each part of it, and each part
// of those alone), the learner marking them by hand; the result comes from
// the input help and, with --typed, typed by the learner as well (the
// boxes' contents the rule's own result gives, typed into the step's
// boxes: the editor's text handed to the session, with no input help);
// with --writings, typed also in each writing made from the boxes' values
// (WideWritings.h: zeros, factor order, powers as products, mixed numbers,
// signs, fraction signs, brackets, decimals, a sum's terms in another
// order, ones, monomials as unreduced fractions, values computed at once
// and those in the other writings; one box at a time, every box at once,
// two and three boxes), which must be refused at once with a message or
// taken with a text that reads back, and whose refusal must besides count
// no error and tell none of the rules' errors where every box keeps its
// value, the result is not the step's source typed back (the sweep's own
// reading, SourceTypedBack.h) and not a value computed further whose plain
// writing the rule's check refused as an error (JudgeWriting in
// RightStepVerdict.h); a state such a writing reaches is solved on from,
// not stepped on from. A
// step the session accepts is a right step of the learner's own; the type's
// last step (rule 17, whose result is the answer itself) is solved on from
// as well. From every state so reached (each text once per mode) the task
// is solved to the end in the same mode. The verdict on each solving
// (RightStepVerdict.h): it must end solved, with its answer step, without a
// message, and with an answer of the task's value in the form the type
// writes its answers (the generator sweep's independent check,
// GeneratedAnswerCheck.h); an answer in that form written otherwise than
// the check's answer passes and is counted, and so, counted apart, does the
// check's answer with numbers in another notation of the same value (a
// decimal for a fraction). A typed result the session
// refuses where the input help's result of the same place was made is a
// failure too, and so is a state whose text does not read back, one where
// the rule-choice help says that the task is solved while the answer check
// refuses its text, and one the answer check takes as finished with an
// answer out of the type's form. A step of the
// helps' own that the session's checks refuse (the helps and the checks
// disagree) is printed as HELP and counted among the failures
// (HelpsOwnStepRefused in RightStepVerdict.h). With --along,
// the states of the automatic solution (taken as the learner would, with
// the helps) are left by one right step each as well.
//
// Each failure is printed with the type, the level index, the seed, the task,
// the mode, the steps taken (rule and result) and what the solving ended
// with, and with the command that repeats it (--path), which prints the
// solving step by step. A step of a path is written CODE or CODE.PLACE (the
// PLACE-th of the places beyond the help's, from 1), with "t" after it when
// the learner typed its result (5.2t), or "w" and the number of the writing
// made from the values it was typed in (5.2w3). The end prints a census:
// the writings by class (typed, refused, taken, failed)
// and the failures by kind, by the class of the writing on their path and
// by type, and by the message they name.
//
//   kolvik_right_step_sweep [--types 1-60] [--levels 0-9] [--seeds 3]
//       [--seed-from 0] [--depth 2] [--modes 012] [--places 0] [--typed]
//       [--writings] [--along] [--brackets] [--jobs 1]
//       [--task TYPE TEXT [--judged-as TEXT]]
//       [--path STEP,STEP...] [--verbose]
//
// --types and --levels take lists and ranges (3,14,50-60); --levels are
// level indexes (0 is the first level). --task sweeps one entered task
// ("expression" or "expression;parameters") instead of generated ones.
// Without --levels the entered tasks of EnteredTasks are swept besides the
// generated ones of their types. --brackets sweeps, instead of the generated
// tasks, the tasks a teacher may type with brackets nothing needs: each
// generated task's variants of RedundantBrackets.h, each entered as a task
// of its type. Such a task may be refused by the task check with a reason
// that says what does not fit (printed as "refused", no failure); a refusal
// that gives no reason (the type's "cannot be solved") fails, and a task
// the check takes is swept as any other, its answers and states judged as
// those of the task it was made of: its brackets are one more writing of
// that task (--judged-as TEXT gives an entered task's).
// --jobs runs that many processes, each taking the next task's next mode as
// it is free.
// --verbose also prints the steps the session did not make, the right
// answers written otherwise than the check's, and each task's counts as it
// ends (on the error output). The exit code is 1 when anything failed.

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "model/AvaldisParser.h"
#include "model/AvaldisStrings.h"
#include "model/RecordLines.h"
#include "problems/ProblemChecks.h"
#include "problems/ProblemException.h"
#include "problems/ProblemMessages.h"
#include "problems/TaskCheck.h"
#include "rules/RuleFactory.h"
#include "session/ChosenStep.h"
#include "session/GeneratedWalkTask.h"
#include "session/HelpedStep.h"
#include "session/RuleWriting.h"
#include "session/RulePlaces.h"
#include "session/SessionFakes.h"
#include "texts/GenLevels.h"
#include "texts/keeled.h"
#include "tools/RedundantBrackets.h"
#include "tools/RightStepVerdict.h"

namespace kolvik {
namespace {

// The items of a list as JoinedList writes it (the rules' writings hold no
// blank, so ", " parts the items before the last two).
std::vector<std::string> ListedItems(const std::string& list)
{
    const std::string joined = AddedMsg(TAddedMsg::KeysJoined);
    const std::size_t first = joined.find("%1");
    const std::size_t second = joined.find("%2");
    if (first == std::string::npos || second == std::string::npos || second < first)
        return {list};
    const std::string between = joined.substr(first + 2, second - first - 2);
    const std::size_t at = list.rfind(between);
    if (at == std::string::npos)
        return {list};
    std::vector<std::string> items;
    const std::string before = list.substr(0, at);
    for (std::size_t from = 0;;) {
        const std::size_t comma = before.find(", ", from);
        items.push_back(before.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos)
            break;
        from = comma + 2;
    }
    items.push_back(list.substr(at + between.size()));
    return items;
}

using test::ChoiceText;
using test::PathText;
using test::TChoice;
using test::TSessionRig;

struct TOptions {
    std::vector<int32_t> Types;
    std::vector<int32_t> Levels;  // empty: every level of the type
    int Seeds = 3;
    int SeedFrom = 0;
    int Depth = 2;
    std::vector<int32_t> Modes = {InputModeVaba, InputModeStruktuurne, InputModeOsaline};
    int Places = 0;      // places beyond the help's per rule and state
    bool Typed = false;  // the learner's typed results beside the input help's
    bool Writings = false;  // and typed in the writings made from the boxes' values
    bool Along = false;
    bool Brackets = false;  // the generated tasks' variants with brackets nothing needs
    int Jobs = 1;
    int32_t OnlyMode = -1;  // a process's share of a task: one of the modes (-1: all)
    bool Verbose = false;
    int32_t TaskType = 0;  // an entered task instead of generated ones
    std::string TaskText;
    std::string JudgedAs;  // the task whose writing it is (--judged-as)
    bool PathGiven = false;
    std::vector<TChoice> Path;
};

// A task of the sweep: generated (type, level index, seed) or entered
// (level index -1, its text).
struct TItem {
    int32_t Type = 0;
    int32_t Level = -1;
    int Seed = -1;
    std::string Text;
    bool MayBeRefused = false;  // a task the check may refuse with its reason
    // The task it is a writing of, judged as that task (a variant with
    // brackets nothing needs is the task it was made of); empty: itself.
    std::string JudgedAs{};
};

// A refusal of the task check that says why the task does not fit: not the
// bare "does not fit the type" nor the type's "cannot be solved".
bool RefusalSaysWhy(int32_t type, const std::string& reason)
{
    return reason != Msg(249) && reason != Msg(248) + " " + UnsolvableTaskText(type);
}

// Entered tasks swept besides the generated ones of their types: shapes a
// teacher may enter that no generator makes, where a right step once led
// where no rule went on.
struct TEnteredTask {
    int32_t Type;
    const char* Text;
};
constexpr TEnteredTask EnteredTasks[] = {
    // Rule 13 at the place the mark help passes over: c=5-w:8, put into
    // -7c+w=15, gives -7(5-w:8), which no rule of the type opens; so a
    // letter's fraction alone, over a negative number, or before a number.
    {41, "c=5-{w/8}&-7c+w=15"},
    {41, "c={w/-8}&-7c+w=15"},
    {41, "x=3-{y/4}&2x+y=10"},
    {41, "a={b/3}+2&a-b=4"},
    // Products of brackets beside a number, whose multiplying out once wrote
    // a "*" between the brackets that no rule took away, and a "*" the task
    // writes between a number and a letter.
    {6, "2(x+1)(x-1)"},
    {6, "(x+1)(x-1)2+3x"},
    {56, "2*x+y=3"},
    {56, "3x*2+y*4=5"},
    // Such products behind a sign, multiplied out behind it.
    {6, "-2(x+1)(x+3)"},
    {6, "(x+3)(x-3)-2(x+1)(x-1)"},
    {6, "-{1/2}(x+2)(x-2)"},
};

struct TCounts {
    int Tasks = 0;
    int States = 0;         // states steps were tried from
    int Steps = 0;          // right steps made
    int Refused = 0;        // steps with a place that the session did not make
    int HelpRefused = 0;    // of those, the helps' own marking or result refused by the session's checks
    int Solvings = 0;       // solvings to the end
    int Failures = 0;
    int OtherText = 0;      // right answers in the type's form, written otherwise than the check's
    int Notation = 0;       // the check's answers with numbers in another notation of the same value
    long Milliseconds = 0;  // the task's whole time
    long SlowestSolving = 0;
    int Writings = 0;         // typed steps in the learner's other writings
    int WritingsRefused = 0;  // of those, refused with a message
    // Counts by name, each name a line of the census at the end: the
    // writings made from the values by class ("writings", the class, and
    // "typed", "refused" with a message that passes, "refused, the source
    // typed back", "taken" or "failed" by their own verdict) and the
    // failures by kind ("failures", the kind, the
    // class of the path's last writing made from the values or "-", the
    // type; and "messages", the kind, the message shown).
    std::map<std::string, long> Tally;

    void Add(const TCounts& c)
    {
        Tasks += c.Tasks;
        States += c.States;
        Steps += c.Steps;
        Refused += c.Refused;
        HelpRefused += c.HelpRefused;
        Solvings += c.Solvings;
        Failures += c.Failures;
        OtherText += c.OtherText;
        Notation += c.Notation;
        Milliseconds += c.Milliseconds;
        SlowestSolving = std::max(SlowestSolving, c.SlowestSolving);
        Writings += c.Writings;
        WritingsRefused += c.WritingsRefused;
        for (const auto& [name, count] : c.Tally)
            Tally[name] += count;
    }
    std::string ToLine() const
    {
        std::ostringstream out;
        out << Tasks << " " << States << " " << Steps << " " << Refused << " " << HelpRefused << " " << Solvings << " " << Failures << " "
            << OtherText << " " << Notation << " " << Milliseconds << " " << SlowestSolving << " " << Writings << " "
            << WritingsRefused;
        // Each name and its count after a tab (a name holds no tab nor line end).
        for (const auto& [name, count] : Tally)
            out << "\t" << name << "\t" << count;
        return out.str();
    }
    static TCounts FromLine(const std::string& line)
    {
        TCounts c;
        std::istringstream in(line);
        in >> c.Tasks >> c.States >> c.Steps >> c.Refused >> c.HelpRefused >> c.Solvings >> c.Failures >> c.OtherText >> c.Notation >> c.Milliseconds
            >> c.SlowestSolving >> c.Writings >> c.WritingsRefused;
        std::string rest;
        std::getline(in, rest);
        for (std::size_t tab = rest.find('\t'); tab != std::string::npos;) {
            const std::size_t second = rest.find('\t', tab + 1);
            if (second == std::string::npos)
                break;
            const std::size_t next = rest.find('\t', second + 1);
            c.Tally[rest.substr(tab + 1, second - tab - 1)] += std::atol(rest.substr(second + 1, next - second - 1).c_str());
            tab = next;
        }
        return c;
    }
};

uint32_t SweepSeedState(int32_t type, int32_t level, int seed)
{
    return static_cast<uint32_t>(type) * 1000039u + static_cast<uint32_t>(level) * 10009u
           + static_cast<uint32_t>(seed) * 7927u + 23u;
}

long MillisecondsSince(std::chrono::steady_clock::time_point start)
{
    return static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
}

std::string Quoted(const std::string& text)
{
    constexpr std::size_t Shown = 300;
    return "\"" + (text.size() <= Shown ? text : text.substr(0, Shown) + "...(" + std::to_string(text.size()) + ")")
           + "\"";
}

// What the rule-choice help and the answer check say of the text, as the
// session's help and "Annan vastuse" read it: the help's strategy naming no
// rule, or raising other than with a problem's message (which the help
// shows), says that the task is solved; the answer given is the type's
// answer of the text.
test::TStateOutcome StateOf(const TProblem& problem, int32_t type, const std::string& text)
{
    test::TStateOutcome state;
    std::unique_ptr<TAvaldis> tree;
    try {
        tree = ParseAvaldis(text);
    } catch (const std::exception&) {
        return state;
    }
    state.Reads = true;
    try {
        state.HelpSaysSolved = problem.NextRule(*tree->Clone()) < 0;
    } catch (const EProblemException&) {
    } catch (const std::exception&) {
        state.HelpSaysSolved = true;
    }
    try {
        problem.CheckFinal(*tree);
        state.Answer = RemoveBoxMarks(problem.AnswerText(*tree));
    } catch (const EProblemException& e) {
        std::string message;
        try {
            message = GetProblemMessage(type, e.Code);
        } catch (const std::exception&) {
        }
        state.AnswerRefusal = "code " + std::to_string(e.Code) + ": " + message;
    } catch (const std::exception& e) {
        state.AnswerRefusal = std::string("raised ") + typeid(e).name() + " " + e.what();
    }
    return state;
}

// Where the rule-choice help says that the task is solved, the answer check
// must take the text as finished: what the answer check says otherwise;
// empty when they agree (or the text is none the help reads).
std::string SolvedWithoutAnswer(const TProblem& problem, int32_t type, const std::string& text)
{
    const test::TStateOutcome state = StateOf(problem, type, text);
    if (!state.Reads || !state.HelpSaysSolved || state.AnswerRefusal.empty())
        return {};
    return test::StateFault(type, {}, {}, state);
}

// The step's text reads again; a step of rule 17 (type 46's answer) writes
// its operations numbered, which the answer takes as they stand.
bool ReadsBack(const TSolutionStep& step)
{
    if (step.RuleCode == OrderOfOperationsRule)
        return true;
    try {
        ParseAvaldis(step.ExpressionText);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The kind of a failure for the census: its text up to its first detail
// (a colon, a semicolon, a quote or a bracket), numbers written N.
std::string FailureKind(const std::string& what)
{
    if (what.rfind("the solving raised", 0) == 0)
        return "the solving raised";
    std::string kind = what.substr(0, what.find_first_of(":;\"("));
    for (char& c : kind) {
        if (c >= '0' && c <= '9')
            c = 'N';
    }
    while (!kind.empty() && (kind.back() == ' ' || kind.back() == ','))
        kind.pop_back();
    return kind;
}

// The message a failure names: the first one shown ("error(3): TEXT",
// "warning: TEXT") or the answer check's ("(code N: TEXT)"), its text up to
// the next detail; empty when it names none.
std::string FailureMessage(const std::string& what)
{
    std::size_t start = std::string::npos;
    std::string prefix;
    std::size_t error = what.find("error(");
    while (error != std::string::npos && !(error + 6 < what.size() && what[error + 6] >= '0' && what[error + 6] <= '9'))
        error = what.find("error(", error + 1);
    if (error != std::string::npos) {
        start = what.find("): ", error);
        start = start == std::string::npos ? start : start + 3;
    } else if (const std::size_t warning = what.find("warning: "); warning != std::string::npos) {
        start = warning + 9;
        prefix = "warning: ";
    } else if (const std::size_t code = what.find("(code "); code != std::string::npos) {
        start = code + 1;
    }
    if (start == std::string::npos)
        return {};
    const std::size_t end = what.find_first_of("\";)\n", start);
    std::string message = prefix + what.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (const std::size_t detail = message.find(": ", prefix.size()); detail != std::string::npos
        && message.rfind("code ", 0) != 0)
        message.erase(detail);
    std::replace(message.begin(), message.end(), '\t', ' ');
    return message;
}

// One task in every mode of the options.
class TTaskSweep {
public:
    TTaskSweep(const TOptions& options, const TItem& item, int32_t type, std::string text, std::ostream& out)
        : options_(options), item_(item), type_(type), text_(std::move(text)), out_(out)
    {
        judgedAs_ = item_.JudgedAs.empty() ? text_ : item_.JudgedAs;
        expression_ = text_.substr(0, text_.find(';'));
        const std::size_t semicolon = text_.find(';');
        parameters_ = semicolon == std::string::npos ? std::string() : text_.substr(semicolon + 1);
    }

    TCounts Run()
    {
        const auto start = std::chrono::steady_clock::now();
        // The task is counted, and its refusal told, with its first mode.
        const bool first = options_.OnlyMode < 0 || options_.OnlyMode == options_.Modes.front();
        counts_.Tasks = first ? 1 : 0;
        TTaskVerdict check = CheckTask(type_, expression_, parameters_);
        if (!check.Accepted && item_.MayBeRefused && RefusalSaysWhy(type_, check.Reason)) {
            if (first)
                out_ << "refused: type " << type_ << ", task " << Quoted(text_) << ": " << check.Reason << "\n";
        } else if (!check.Accepted) {
            if (first)
                Failure(-1, {}, "the check refuses the task: " + check.Reason);
        } else {
            checkAnswer_ = RemoveBoxMarks(check.Problem->CheckedAnswerText());
            for (const int32_t mode : options_.Modes) {
                if (options_.OnlyMode >= 0 && mode != options_.OnlyMode)
                    continue;
                if (options_.PathGiven)
                    Solve(mode, options_.Path, true);
                else
                    SweepMode(mode);
            }
        }
        counts_.Milliseconds = MillisecondsSince(start);
        return counts_;
    }

private:
    // The step of the choice in the input mode (a TRightParamWindowScope
    // is open; TakeChosenStep). True when it was made; otherwise the
    // session is back where it was and `refusal` says where the step
    // stopped. A typed step sets `writings` to the number of the learner's
    // other writings of its stages' results (of those it reached), typed_
    // to the writing it typed and writing_ to what that is (its class
    // first).
    bool TakeStep(TSessionRig& rig, const TChoice& choice, int32_t mode, std::string& refusal,
                  std::size_t* writings = nullptr, const std::function<void()>& onRefused = nullptr)
    {
        typed_ = {};
        std::size_t offered = 0;
        const bool made =
            test::TakeChosenStep(rig, choice, mode, refusal, std::size_t(-1), &offered, &typed_, onRefused);
        writing_ = typed_.Class.empty() ? typed_.What : typed_.Class + ": " + typed_.What;
        if (writings != nullptr)
            *writings = offered;
        return made;
    }

    // A session on the checked task, its learner's steps made along the
    // path; null when a step was not made (`why` says which). `texts` gets
    // the steps' texts, and pathWritings_ what each step's writing was.
    std::unique_ptr<TSessionRig> Replay(int32_t mode, const std::vector<TChoice>& path, std::string& why,
                                        std::vector<std::string>* texts = nullptr)
    {
        pathWritings_.clear();
        pathClasses_.clear();
        TTaskVerdict check = CheckTask(type_, expression_, parameters_);
        if (!check.Accepted) {
            why = "the check refuses the task: " + check.Reason;
            return nullptr;
        }
        auto rig = std::make_unique<TSessionRig>(std::move(check.Problem), expression_, type_, parameters_);
        for (std::size_t i = 0; i < path.size(); ++i) {
            std::string refusal;
            if (!TakeStep(*rig, path[i], mode, refusal)) {
                why = "step " + std::to_string(i + 1) + " (rule " + ChoiceText(path[i])
                      + (writing_.empty() ? std::string() : ", typed " + writing_) + "): " + refusal;
                return nullptr;
            }
            if (texts != nullptr)
                texts->push_back(rig->S().CurrentStep().ExpressionText);
            pathWritings_.push_back(writing_);
            pathClasses_.push_back(typed_.Class);
        }
        return rig;
    }

    // The step of the choice from the state the rig is at, taken back once
    // made: the path to it added to `next` when it reaches a text not in
    // `seen`. `helpedMade`: the input help's result was made at the
    // choice's place (so a typed one refused there fails), and is set so for
    // the next choice; `writings` gets the number of the learner's other
    // writings of a typed result.
    void StepFrom(TSessionRig& rig, int32_t mode, const std::vector<TChoice>& path, const TChoice& choice, int32_t top,
                  bool& helpedMade, std::size_t& writings, std::set<std::string>& seen,
                  std::vector<std::vector<TChoice>>& next)
    {
        TTaskSession& s = rig.S();
        std::string refusal;
        if (!TakeStep(rig, choice, mode, refusal, &writings)) {
            if (choice.Typed && helpedMade) {
                std::vector<TChoice> longer = path;
                longer.push_back(choice);
                Failure(mode, longer, "a right result typed by the learner was refused: " + refusal);
                return;
            }
            ++counts_.Refused;
            // The mark help's places refused by the marking, or the input
            // help's result by the input's check: the helps and the checks
            // disagree.
            if (test::HelpsOwnStepRefused(choice.Place == 0, choice.Typed, refusal)) {
                ++counts_.HelpRefused;
                ++counts_.Failures;
                ++counts_.Tally["failures | the helps' own step was refused | - | type " + std::to_string(type_)];
                std::vector<TChoice> longer = path;
                longer.push_back(choice);
                out_ << "HELP type " << type_ << ", task " << Quoted(text_) << ", mode " << mode << ", after ["
                     << PathText(path) << "], rule " << choice.Code << ": " << refusal
                     << "\n  repeat: " << RepeatCommand(mode, longer) << "\n";
            } else if (options_.Verbose)
                out_ << "  refused: type " << type_ << ", task " << Quoted(text_) << ", mode " << mode << ", after ["
                     << PathText(path) << "], rule " << ChoiceText(choice) << ": " << refusal << "\n";
            return;
        }
        helpedMade = !choice.Typed;
        ++counts_.Steps;
        const std::string reached = s.CurrentStep().ExpressionText;
        while (s.TopStep() > top)
            s.StepBack(true);
        if (!seen.insert(reached).second)
            return;
        std::vector<TChoice> longer = path;
        longer.push_back(choice);
        next.push_back(std::move(longer));
    }

    // The right steps from the state the path reaches, each to a text not
    // met before in this mode: the paths to them.
    std::vector<std::vector<TChoice>> StepsFrom(int32_t mode, const std::vector<TChoice>& path,
                                                std::set<std::string>& seen)
    {
        std::vector<std::vector<TChoice>> next;
        std::string why;
        std::unique_ptr<TSessionRig> rig = Replay(mode, path, why);
        if (!rig) {
            Failure(mode, path, "the steps cannot be made again: " + why);
            return next;
        }
        ++counts_.States;
        TTaskSession& s = rig->S();
        const int32_t top = s.TopStep();
        const std::string text = s.CurrentStep().ExpressionText;
        // Whether the input help's result was made at the choice's place
        // (a typed result follows it there).
        bool helpedMade = false;
        for (const TChoice& choice : test::ChoicesAt(*s.Problem(), text, options_.Places, options_.Typed)) {
            helpedMade = choice.Typed && helpedMade;
            std::size_t writings = 0;
            // A typed step counts the writings made from its values.
            TChoice typed = choice;
            typed.Wide = choice.Typed && options_.Writings;
            StepFrom(*rig, mode, path, typed, top, helpedMade, writings, seen, next);
            if (options_.Writings && choice.Typed) {
                furtherRefused_.clear();
                for (std::size_t k = 1; k <= writings; ++k) {
                    StepInWriting(*rig, mode, path, {choice.Code, choice.Place, true, static_cast<int>(k), true}, top,
                                  seen, next);
                }
            }
        }
        return next;
    }

    // The typed step of the choice in one of the learner's other writings:
    // refused at once with a message, or taken with a text that reads back
    // (RightStepVerdict.h); a state so reached is stepped and solved on
    // from as any other.
    void StepInWriting(TSessionRig& rig, int32_t mode, const std::vector<TChoice>& path, const TChoice& choice,
                       int32_t top, std::set<std::string>& seen, std::vector<std::vector<TChoice>>& next)
    {
        TTaskSession& s = rig.S();
        std::vector<TChoice> longer = path;
        longer.push_back(choice);
        const std::size_t toldBefore = rig.Messages.Shown.size();
        const std::size_t errorsBefore = rig.Records.Errors().size();
        std::string refusal;
        test::TWritingOutcome outcome;
        std::string shownRefused;
        outcome.Taken = TakeStep(rig, choice, mode, refusal, nullptr, [&] { shownRefused = TypeAsShown(rig); });
        if (!shownRefused.empty())
            Failure(mode, longer, shownRefused + ": " + writing_, nullptr, typed_.Class);
        if (!outcome.Taken && refusal.rfind("the typed result was refused", 0) != 0) {
            // Not a refusal of the writing: a later stage the sweep cannot type.
            ++counts_.Refused;
            if (options_.Verbose)
                out_ << "  not typed: type " << type_ << ", task " << Quoted(text_) << ", mode " << mode << ", ["
                     << PathText(longer) << "], " << writing_ << ": " << refusal << "\n";
            return;
        }
        ++counts_.Writings;
        if (rig.Messages.Shown.size() > toldBefore)
            outcome.Told = rig.Messages.Shown.back();
        outcome.BoxValuesKept = typed_.BoxValuesKept;
        outcome.Errors = static_cast<int>(rig.Records.Errors().size() - errorsBefore);
        // A value computed further than the rule writes it: its plain
        // writing, or another whose plain writing was refused as an error
        // (typed before it).
        const std::vector<std::string>& further = typed_.Further;
        const bool plain = std::find(further.begin(), further.end(), typed_.Text) != further.end();
        outcome.Computed = plain || std::any_of(further.begin(), further.end(), [&](const std::string& text) {
                               return furtherRefused_.count(text) > 0;
                           });
        const bool asError = !outcome.Taken && (outcome.Errors > 0 || test::NamesRuleError(outcome.Told));
        if (plain && asError)
            furtherRefused_.insert(typed_.Text);
        // The source typed back (the sweep's own reading) matters only to a
        // right value refused as an error, and only where the rule's point
        // is a writing: where it computes on whole numbers, the source typed
        // back is a right value as any other.
        outcome.SourceForm = asError && outcome.BoxValuesKept && !outcome.Computed && !typed_.Sources.empty()
                             && test::RulesOwnSourceTypedBack(typed_.Text, typed_.Right, typed_.Sources.back());
        std::string reached;
        if (outcome.Taken) {
            reached = s.CurrentStep().ExpressionText;
            outcome.Reads = ReadsBack(s.CurrentStep());
            while (s.TopStep() > top)
                s.StepBack(true);
        }
        const test::TWritingJudgement judged = test::JudgeWriting(outcome, choice.Wide);
        if (choice.Wide) {
            ++counts_.Tally["writings | " + typed_.Class + " | typed"];
            const bool refused = judged.Verdict == test::EWritingVerdict::Refused;
            const bool excused = refused && asError && outcome.BoxValuesKept;
            ++counts_.Tally["writings | " + typed_.Class + " | "
                            + (excused && outcome.SourceForm ? "refused as an error, the source typed back"
                               : excused && outcome.Computed ? "refused as an error, computed further"
                               : refused                     ? "refused"
                               : judged.Verdict == test::EWritingVerdict::Taken   ? "taken"
                                                                                  : "failed")];
        }
        if (judged.Verdict == test::EWritingVerdict::Failure) {
            Failure(mode, longer,
                    judged.Reason + ": " + writing_
                        + (outcome.Taken ? ", the step " + Quoted(reached) : ", the refusal: " + refusal),
                    nullptr, typed_.Class);
        } else if (judged.Verdict == test::EWritingVerdict::Refused) {
            ++counts_.Refused;
            ++counts_.WritingsRefused;
            if (options_.Verbose)
                out_ << "  refused: type " << type_ << ", task " << Quoted(text_) << ", mode " << mode << ", ["
                     << PathText(longer) << "], " << writing_ << ": " << outcome.Told << "\n";
        } else {
            ++counts_.Steps;
            if (seen.insert(reached).second)
                next.push_back(std::move(longer));
        }
    }

    // A refusal that shows the rule's writing of a box's value, or of
    // several (the writings in a text of MSG_ADDED's, a list as JoinedList
    // writes it): each writing typed as shown, into the box it is shown for
    // with the boxes of its value after it left empty, must be taken. What
    // the confirmation adds to the messages and records is taken away again.
    // Empty where it is taken or nothing is shown; else what failed.
    std::string TypeAsShown(TSessionRig& rig)
    {
        if (rig.Messages.Shown.empty() || typed_.Right.empty())
            return {};
        const std::string told = rig.Messages.Shown.back();
        std::vector<std::string> shownList;
        for (const TAddedMsg kind : {TAddedMsg::ComputedFurther, TAddedMsg::SourceTypedBack,
                                     TAddedMsg::WritingLeadsNowhereShown, TAddedMsg::ComputedFurtherBoxes}) {
            const std::string marked = "error(3): " + AddedMsg(kind, "\x01");
            const std::size_t at = marked.find('\x01');
            const std::string before = marked.substr(0, at);
            const std::string after = marked.substr(at + 1);
            if (told.size() > before.size() + after.size() && told.starts_with(before) && told.ends_with(after)) {
                const std::string shown = told.substr(before.size(), told.size() - before.size() - after.size());
                shownList = kind == TAddedMsg::ComputedFurtherBoxes ? ListedItems(shown) : std::vector{shown};
            }
        }
        if (shownList.empty())
            return {};
        ++counts_.Tally["writings | shown writings typed as shown"];
        TTaskSession& s = rig.S();
        const int32_t top = s.TopStep();
        const std::string typed = s.CurrentStep().ExpressionText;
        const TResultWritings result(typed, typed_.Right, s.Problem());
        TBoxedText boxes = SplitBoxes(typed);
        const TBoxedText right = SplitBoxes(typed_.Right);
        std::vector<bool> used(result.Units().size());
        for (const std::string& shown : shownList) {
            bool found = false;
            for (std::size_t k = 0; k < result.Units().size(); ++k) {
                const TResultWritings::TUnit& unit = result.Units()[k];
                if (found || used[k] || result.RulesWriting(unit) != shown)
                    continue;
                found = true;
                used[k] = true;
                const std::size_t box = result.ShownBox(unit);
                boxes.Outside[unit.Boxes.front()] = right.Outside[unit.Boxes.front()];
                for (const std::size_t inUnit : unit.Boxes) {
                    if (inUnit > box)
                        boxes.Contents[inUnit].clear();
                }
                boxes.Contents[box] = shown;
            }
            if (!found)
                return "a refusal shows a writing of no box's value (" + shown + ")";
        }
        const std::string shownText = JoinedList(shownList);
        const std::size_t messages = rig.Messages.Shown.size();
        const std::size_t records = rig.Records.Kinds.size();
        s.SetStepText(top, boxes.With(boxes.Contents));
        rig.Messages.WarningAnswer = true;
        const bool taken = s.ConfirmInput();
        const std::string refused = rig.Messages.Shown.size() > messages ? rig.Messages.Shown.back() : "";
        rig.Messages.Shown.resize(messages);
        rig.Records.Kinds.resize(records);
        if (taken)
            return {};
        return "the writing a refusal shows (" + shownText + "), typed as shown, was refused: " + refused;
    }

    // The steps of the automatic solution as the learner takes them with
    // the helps (TakeAutomaticSteps).
    std::vector<TChoice> AutomaticPath(int32_t mode)
    {
        std::string why;
        std::unique_ptr<TSessionRig> rig = Replay(mode, {}, why);
        return rig ? test::TakeAutomaticSteps(*rig, mode) : std::vector<TChoice>();
    }

    void SweepMode(int32_t mode)
    {
        std::set<std::string> seen = {expression_};
        std::vector<std::vector<TChoice>> frontier = {{}};
        std::vector<std::vector<TChoice>> reached = {{}};
        if (options_.Along) {
            // The automatic solution's states are taken as met; each is
            // left by one right step.
            const std::vector<TChoice> automatic = AutomaticPath(mode);
            std::vector<std::string> texts;
            std::string why;
            Replay(mode, automatic, why, &texts);
            seen.insert(texts.begin(), texts.end());
            for (std::size_t k = 1; k <= automatic.size(); ++k) {
                const std::vector<TChoice> prefix(automatic.begin(), automatic.begin() + static_cast<std::ptrdiff_t>(k));
                for (std::vector<TChoice>& path : StepsFrom(mode, prefix, seen))
                    reached.push_back(std::move(path));
            }
        }
        for (int depth = 0; depth < options_.Depth; ++depth) {
            std::vector<std::vector<TChoice>> next;
            for (const std::vector<TChoice>& path : frontier) {
                // The type's last step gives the answer itself, and a step
                // in a writing made from the values is one the learner wrote
                // otherwise: each is solved on from, not stepped on from.
                if (!path.empty() && (path.back().Code == 17 || (path.back().Wide && path.back().Writing > 0)))
                    continue;
                for (std::vector<TChoice>& longer : StepsFrom(mode, path, seen))
                    next.push_back(std::move(longer));
            }
            reached.insert(reached.end(), next.begin(), next.end());
            frontier = std::move(next);
        }
        for (const std::vector<TChoice>& path : reached)
            Solve(mode, path, false);
    }

    // Solving to the end after the path's steps: it must end with the answer.
    void Solve(int32_t mode, const std::vector<TChoice>& path, bool show)
    {
        std::string why;
        std::vector<std::string> texts;
        std::unique_ptr<TSessionRig> rig = Replay(mode, path, why, &texts);
        if (!rig) {
            Failure(mode, path, "the steps cannot be made again: " + why);
            return;
        }
        TTaskSession& s = rig->S();
        const int32_t start = s.TopStep();
        // The state's text reads again, and its helps and its answer check
        // agree (rule 17's numbered operations are the answer as they stand).
        const std::string& at = s.CurrentStep().ExpressionText;
        if (!ReadsBack(s.CurrentStep())) {
            Failure(mode, path, "the step's text does not read back: " + Quoted(at), &texts);
            return;
        }
        if (const test::TStateOutcome state = StateOf(*s.Problem(), type_, at); state.Reads) {
            if (const std::string fault = test::StateFault(type_, judgedAs_, checkAnswer_, state); !fault.empty())
                Failure(mode, path, fault + " at " + Quoted(at), &texts);
        }
        const std::size_t toldBefore = rig->Messages.Shown.size();
        ++counts_.Solvings;
        const auto began = std::chrono::steady_clock::now();
        test::TSolvingOutcome outcome;
        try {
            s.SolveToEnd(mode);
        } catch (const std::exception& e) {
            outcome.Raised = std::string(typeid(e).name()) + " " + e.what();
        }
        const long ms = MillisecondsSince(began);
        counts_.SlowestSolving = std::max(counts_.SlowestSolving, ms);
        const TSolutionStep& last = s.CurrentStep();
        if (rig->Messages.Shown.size() > toldBefore)
            outcome.Told = rig->Messages.Shown.back();
        outcome.Solved = s.Solved();
        outcome.AnswerStep = last.CaptionIndex == AnswerCaptionIndex;
        // The answer as the learner reads it (the boxes' marks are not shown).
        outcome.Answer = RemoveBoxMarks(last.ExpressionText);
        const test::TRightStepJudgement judged = test::JudgeSolving(type_, judgedAs_, checkAnswer_, outcome);
        if (show) {
            for (std::size_t i = 0; i < path.size() && i < pathWritings_.size(); ++i) {
                if (path[i].Writing > 0)
                    out_ << "rule " << ChoiceText(path[i]) << " typed " << pathWritings_[i] << "\n";
            }
            out_ << "mode " << mode << ": solved " << s.Solved() << " in " << ms << " ms, steps:\n";
            for (int32_t i = 0; i <= s.TopStep(); ++i)
                out_ << "  " << i << (i == start ? " (solving starts)" : "") << " rule " << s.Step(i).RuleCode << ": "
                     << Quoted(s.Step(i).ExpressionText) << "\n";
        }
        if (judged.Verdict == test::ERightStepVerdict::Failure) {
            std::ostringstream ended;
            ended << judged.Reason << "; after " << s.TopStep() - start << " steps (" << ms << " ms) at step "
                  << s.TopStep() << ", rule " << last.RuleCode << ": " << Quoted(outcome.Answer)
                  << "; the check's answer " << Quoted(checkAnswer_);
            if (!outcome.AnswerStep) {
                if (const std::string disagreement = SolvedWithoutAnswer(*s.Problem(), type_, last.ExpressionText);
                    !disagreement.empty())
                    ended << "; there " << disagreement;
            }
            if (!outcome.Told.empty() && !rig->LogBlocks.empty())
                ended << "; the log: " << Quoted(rig->LogBlocks.back());
            Failure(mode, path, ended.str(), &texts);
        } else if (judged.Verdict == test::ERightStepVerdict::OtherText
                   || judged.Verdict == test::ERightStepVerdict::Notation) {
            ++(judged.Verdict == test::ERightStepVerdict::OtherText ? counts_.OtherText : counts_.Notation);
            if (options_.Verbose)
                out_ << (judged.Verdict == test::ERightStepVerdict::OtherText ? "  other text" : "  notation")
                     << ": mode " << mode << ", [" << PathText(path) << "]: " << Quoted(outcome.Answer)
                     << ", " << judged.Reason << "\n";
        }
    }

    // A failure, counted in the census by its kind, the class of the path's
    // writing made from the values (`writingClass` for one just typed, not
    // replayed) and the type.
    void Failure(int32_t mode, const std::vector<TChoice>& path, const std::string& what,
                 const std::vector<std::string>* texts = nullptr, std::string writingClass = {})
    {
        ++counts_.Failures;
        for (std::size_t i = path.size(); i-- > 0 && writingClass.empty();) {
            if (path[i].Wide && path[i].Writing > 0 && i < pathClasses_.size())
                writingClass = pathClasses_[i];
        }
        const std::string kind = FailureKind(what);
        ++counts_.Tally["failures | " + kind + " | " + (writingClass.empty() ? "-" : writingClass) + " | type "
                        + std::to_string(type_)];
        if (const std::string message = FailureMessage(what); !message.empty())
            ++counts_.Tally["messages | " + kind + " | " + message];
        out_ << "FAIL type " << type_;
        if (item_.Level >= 0)
            out_ << ", level index " << item_.Level << ", seed " << item_.Seed << " (state "
                 << SweepSeedState(type_, item_.Level, item_.Seed) << ")";
        out_ << ", task " << Quoted(text_);
        if (mode >= 0)
            out_ << ", mode " << mode;
        out_ << "\n  steps:";
        if (path.empty())
            out_ << " none (from the task)";
        for (std::size_t i = 0; i < path.size(); ++i) {
            out_ << " rule " << ChoiceText(path[i]);
            if (texts != nullptr && path[i].Writing > 0 && i < pathWritings_.size())
                out_ << " [" << pathWritings_[i] << "]";
            if (texts != nullptr && i < texts->size())
                out_ << " -> " << Quoted((*texts)[i]);
            out_ << (i + 1 < path.size() ? "," : "");
        }
        out_ << "\n  " << what << "\n  repeat: " << RepeatCommand(mode, path) << "\n";
    }

    // The command that makes the path's steps again and solves on.
    std::string RepeatCommand(int32_t mode, const std::vector<TChoice>& path) const
    {
        std::ostringstream out;
        out << "kolvik_right_step_sweep ";
        if (item_.Level >= 0)
            out << "--types " << type_ << " --levels " << item_.Level << " --seed-from " << item_.Seed << " --seeds 1";
        else
            out << "--task " << type_ << " '" << text_ << "'"
                << (item_.JudgedAs.empty() ? std::string() : " --judged-as '" + item_.JudgedAs + "'");
        out << (mode >= 0 ? " --modes " + std::to_string(mode) : std::string()) << " --path '" << PathText(path)
            << "'";
        return out.str();
    }

    const TOptions& options_;
    TItem item_;
    int32_t type_;
    std::string text_;
    std::string judgedAs_;  // the task the answers are judged against
    std::string expression_;
    std::string parameters_;
    std::string checkAnswer_;
    std::ostream& out_;
    TCounts counts_;
    test::TTypedWriting typed_;  // the writing of the last typed step
    // The plain writings of values computed further that the typed step
    // being written otherwise refused as an error.
    std::set<std::string> furtherRefused_;
    std::string writing_;  // what it was, its class first
    std::vector<std::string> pathWritings_;  // of each step of the last path replayed
    std::vector<std::string> pathClasses_;   // the class of each one's writing made from the values
};

// The sweep of one item: its output and its counts.
TCounts SweepItem(const TOptions& options, const TItem& item, std::ostream& out)
{
    test::TRightParamWindowScope windows;
    if (item.Level < 0)
        return TTaskSweep(options, item, item.Type, item.Text, out).Run();
    test::TGeneratedTask generated =
        test::GenerateFromState(item.Type, item.Level, SweepSeedState(item.Type, item.Level, item.Seed));
    if (generated.Text.empty() || !generated.Problem)
        return {};  // a seed that gives no task: the generator sweep says why
    return TTaskSweep(options, item, item.Type, generated.Text, out).Run();
}

std::vector<int32_t> ParseList(const std::string& text)
{
    std::vector<int32_t> values;
    std::istringstream in(text);
    std::string part;
    while (std::getline(in, part, ',')) {
        const std::size_t dash = part.find('-');
        const int32_t first = std::atoi(part.substr(0, dash).c_str());
        const int32_t last = dash == std::string::npos ? first : std::atoi(part.substr(dash + 1).c_str());
        for (int32_t v = first; v <= last; ++v)
            values.push_back(v);
    }
    return values;
}

bool ParseOptions(int argc, char** argv, TOptions& options)
{
    options.Types = test::GeneratedTypes();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--types" && hasValue)
            options.Types = ParseList(argv[++i]);
        else if (arg == "--levels" && hasValue)
            options.Levels = ParseList(argv[++i]);
        else if (arg == "--seeds" && hasValue)
            options.Seeds = std::atoi(argv[++i]);
        else if (arg == "--seed-from" && hasValue)
            options.SeedFrom = std::atoi(argv[++i]);
        else if (arg == "--depth" && hasValue)
            options.Depth = std::atoi(argv[++i]);
        else if (arg == "--modes" && hasValue) {
            options.Modes.clear();
            for (const char c : std::string(argv[++i]))
                options.Modes.push_back(c - '0');
        } else if (arg == "--places" && hasValue)
            options.Places = std::max(0, std::atoi(argv[++i]));
        else if (arg == "--typed")
            options.Typed = true;
        else if (arg == "--writings")
            options.Typed = options.Writings = true;
        else if (arg == "--along")
            options.Along = true;
        else if (arg == "--brackets")
            options.Brackets = true;
        else if (arg == "--jobs" && hasValue)
            options.Jobs = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--verbose")
            options.Verbose = true;
        else if (arg == "--task" && i + 2 < argc) {
            options.TaskType = std::atoi(argv[++i]);
            options.TaskText = argv[++i];
        } else if (arg == "--judged-as" && hasValue) {
            options.JudgedAs = argv[++i];
        } else if (arg == "--path" && hasValue) {
            options.PathGiven = true;
            options.Path = test::ParsePath(argv[++i]);
        } else
            return false;
    }
    return std::all_of(options.Modes.begin(), options.Modes.end(), [](int32_t m) { return m >= 0 && m <= 2; });
}

// The variants of the generated task with brackets nothing needs, each
// entered as a task of its type (a task the check may refuse); the same
// text once.
void AddBracketVariants(const TItem& generated, std::set<std::string>& seen, std::vector<TItem>& items)
{
    test::TRightParamWindowScope windows;
    const test::TGeneratedTask task = test::GenerateFromState(
        generated.Type, generated.Level, SweepSeedState(generated.Type, generated.Level, generated.Seed));
    if (task.Text.empty() || !task.Problem)
        return;
    for (std::string& variant : test::RedundantBracketVariants(task.Text)) {
        if (seen.insert(std::to_string(generated.Type) + " " + variant).second)
            items.push_back({generated.Type, -1, -1, std::move(variant), true, task.Text});
    }
}

std::vector<TItem> Items(const TOptions& options)
{
    if (options.TaskType > 0)
        return {TItem{options.TaskType, -1, -1, options.TaskText, options.Brackets, options.JudgedAs}};
    std::vector<TItem> items;
    std::set<std::string> variants;
    for (const int32_t type : options.Types) {
        if (type < 1 || type > 60 || FindProblemDescriptor(type) == nullptr)
            continue;
        const int32_t maxLevel = GenMaxLevel[static_cast<std::size_t>(type)];
        for (int32_t level = 0; level <= maxLevel; ++level) {
            if (!options.Levels.empty()
                && std::find(options.Levels.begin(), options.Levels.end(), level) == options.Levels.end())
                continue;
            for (int seed = options.SeedFrom; seed < options.SeedFrom + options.Seeds; ++seed) {
                if (options.Brackets)
                    AddBracketVariants({type, level, seed, {}}, variants, items);
                else
                    items.push_back({type, level, seed, {}});
            }
        }
    }
    // The entered tasks of the types, unless levels are chosen (and their
    // variants with --brackets).
    for (const TEnteredTask& entered : EnteredTasks) {
        if (!options.Levels.empty()
            || std::find(options.Types.begin(), options.Types.end(), entered.Type) == options.Types.end())
            continue;
        if (!options.Brackets) {
            items.push_back({entered.Type, -1, -1, entered.Text});
            continue;
        }
        for (std::string& variant : test::RedundantBracketVariants(entered.Text)) {
            if (variants.insert(std::to_string(entered.Type) + " " + variant).second)
                items.push_back({entered.Type, -1, -1, std::move(variant), true, entered.Text});
        }
    }
    return items;
}

// Runs the items in `jobs` processes, each taking the next item's next
// mode when it is free (a task whose solvings are slow in every mode keeps
// one process the longer); each item's output and counts are printed in
// the items' order, its modes in order.
TCounts RunInProcesses(const TOptions& options, const std::vector<TItem>& items)
{
    const std::size_t modes = options.Modes.size();
    const int units = static_cast<int>(items.size() * modes);
    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) {
        std::perror("mmap");
        std::exit(2);
    }
    auto* next = new (shared) std::atomic<int>(0);
    std::vector<std::FILE*> files;
    std::vector<pid_t> children;
    for (int job = 0; job < options.Jobs; ++job) {
        std::FILE* file = std::tmpfile();
        if (file == nullptr) {
            std::perror("tmpfile");
            std::exit(2);
        }
        files.push_back(file);
        std::fflush(nullptr);
        const pid_t pid = fork();
        if (pid < 0) {
            std::perror("fork");
            std::exit(2);
        }
        if (pid == 0) {
            // Each item's mode: "index length counts" and its output.
            for (int i = next->fetch_add(1); i < units; i = next->fetch_add(1)) {
                std::ostringstream out;
                TOptions share = options;
                share.OnlyMode = options.Modes[static_cast<std::size_t>(i) % modes];
                const TItem& item = items[static_cast<std::size_t>(i) / modes];
                const TCounts counts = SweepItem(share, item, out);
                const std::string text = out.str();
                std::fprintf(file, "%d %zu %s\n", i, text.size(), counts.ToLine().c_str());
                std::fwrite(text.data(), 1, text.size(), file);
                std::fflush(file);
                if (options.Verbose)
                    std::fprintf(stderr, "type %d level %d seed %d mode %d: %d solvings, %d failures, %ld ms\n",
                                 item.Type, item.Level, item.Seed, share.OnlyMode, counts.Solvings, counts.Failures,
                                 counts.Milliseconds);
            }
            std::fflush(nullptr);
            _exit(0);
        }
        children.push_back(pid);
    }
    bool crashed = false;
    for (const pid_t pid : children) {
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            crashed = true;
    }
    std::map<int, std::pair<TCounts, std::string>> done;
    for (std::FILE* file : files) {
        std::rewind(file);
        int index = 0;
        std::size_t length = 0;
        char* countsLine = nullptr;
        std::size_t capacity = 0;
        while (std::fscanf(file, "%d %zu", &index, &length) == 2 && getline(&countsLine, &capacity, file) > 0) {
            std::string text(length, '\0');
            if (std::fread(text.data(), 1, length, file) != length)
                break;
            done[index] = {TCounts::FromLine(countsLine), std::move(text)};
        }
        std::free(countsLine);
        std::fclose(file);
    }
    TCounts total;
    for (int i = 0; i < units; ++i) {
        const auto found = done.find(i);
        if (found == done.end()) {
            const TItem& item = items[static_cast<std::size_t>(i) / modes];
            std::cout << "FAIL type " << item.Type << ", level index " << item.Level << ", seed " << item.Seed
                      << ", mode " << options.Modes[static_cast<std::size_t>(i) % modes]
                      << ": its process ended without its result (a crash?)\n";
            ++total.Failures;
            continue;
        }
        std::cout << found->second.second;
        total.Add(found->second.first);
    }
    if (crashed && total.Failures == 0)
        ++total.Failures;
    return total;
}

}  // namespace
}  // namespace kolvik

int main(int argc, char** argv)
{
    using namespace kolvik;
    TOptions options;
    if (!ParseOptions(argc, argv, options)) {
        std::cerr << "usage: kolvik_right_step_sweep [--types 1-60] [--levels 0-9] [--seeds 3] [--seed-from 0]\n"
                     "    [--depth 2] [--modes 012] [--places 0] [--typed] [--writings] [--along] [--brackets]\n"
                     "    [--jobs 1]\n"
                     "    [--task TYPE TEXT [--judged-as TEXT]]\n"
                     "    [--path STEPS] [--verbose]\n";
        return 2;
    }
    SetDefaultTexts();
    const auto start = std::chrono::steady_clock::now();
    const std::vector<TItem> items = Items(options);
    TCounts total;
    if (options.Jobs > 1 && items.size() > 1) {
        total = RunInProcesses(options, items);
    } else {
        for (const TItem& item : items)
            total.Add(SweepItem(options, item, std::cout));
    }
    if (options.Writings)
        std::cout << "writings: " << total.Writings << " typed steps in the learner's other writings, "
                  << total.WritingsRefused << " of them refused with a message\n";
    for (const auto& [name, count] : total.Tally)
        std::cout << "census: " << name << ": " << count << "\n";
    std::cout << "sweep: " << total.Tasks << " tasks, " << total.States << " states, " << total.Steps
              << " right steps, " << total.Refused << " steps not made (" << total.HelpRefused
              << " of them the helps' own, refused by the session's checks), " << total.Solvings
              << " solvings to the end (" << total.OtherText
              << " right answers in the type's form written otherwise than the check's, " << total.Notation
              <<  " the check's answers with numbers in another notation), " << total.Failures
              << " failures (the HELP lines among them); slowest solving " << total.SlowestSolving << " ms; "
              << MillisecondsSince(start) / 1000.0 << " s\n";
    return total.Failures == 0 ? 0 : 1;
}

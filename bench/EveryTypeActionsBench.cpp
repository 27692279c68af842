// Every learner action on a long task of every type with a generator,
// through the task session without windows. For type T (arg T, 0-60) the
// generated task of its first level (the generators' state fixed) is
// joined to itself, each side of a relation apart, by "+" (or "+(...)"
// where the type refuses that), doubling the writings while the check
// takes the task and it stays within 100,000 characters: the longest so
// taken is measured, in the input mode of arg 1 (0 "Vaba", 1
// "Struktuurne", 2 "Osaline"). Along the automatic solution's first two
// steps: the rule-choice help, the rule chosen, the mark help, the
// marking's ✔, the structure help where the learner builds the template,
// the input help, the result's ✔, the step taken back (and made again).
// Then "Lahenda lõpuni" (each press), and the same actions at the first
// step of every other rule of the solution (the steps taken back to the
// one before it); last the answer after the first two steps. Arg 61: type
// 11 with `-6v+3` written 5,000 times on the left and `6-6v` 5,000 times on
// the right, rule 1 first (like terms spread apart among the others). A
// step the walk could not make is named on the standard error (WALK).
//
// Counters: the slowest check tried (taken or refused: its time, length and
// units), and the slowest action's time and units. Each check's and each
// action's line (time, units) goes to the standard error. Goal: every action
// and check within 3 s, and no kind of work much dearer a unit than the
// rest (the bound would let it run long).
//
// First measured (load 1 to 5 on 8 cores, three runs side by side): no
// action and no check past 3 s. The slowest checks, all refusing: type 34
// at 8,192 characters 2.18 s, type 55 at 13,311 2.11 s, type 52 at 12,287
// 2.05 s; type 34 at 9,992 (BM_Type34JoinedCheck) 1.34 s, 92.2 million
// units, best of three. The slowest actions: type 36 at 98,303 characters,
// the rule chosen, 0.80 s (first step, 7.0 million units) to 1.17 s (second
// step, 5.6 million); type 29 at 86,016, the second step's rule-choice
// help, 0.85-1.07 s (7.7 million); the spread like terms (arg 61) at most
// 0.32-0.37 s (the result's ✔ or rule 1 chosen, 3.8 to 4.7 million). Types
// 1, 2, 10, 18-21, 37-39 and 43-45 take no joined writing; 6, 9, 12, 13, 15,
// 16, 34, 50-55 and 58 stop between 3,600 and 10,000 characters, the rest
// reach 11,000 to 98,000.
//
// Since the final check's rules share one facts pass, terms leave a side in
// one pass and at most 8,192 freed node blocks of a size are kept (one
// process, one core, an idle machine): type 36's rule chosen 0.05-0.11 s
// (2.5 and 3.0 million units); the slowest action 0.33 s (type 29 at 86,016
// characters, the first result's ✔, 7.7 million); the slowest checks, all
// refusing, type 12 at 8,191 characters 1.41 s and type 34 at 8,192 1.36 s,
// and type 34 at 9,992 1.18 s best of three.
//
// The cost of a unit: the checks 10 to 80 ns, parsing, copying and printing
// alone 7 to 22 ns (BM_WorkKindCost). An action's time over its units was read
// as 100 to 230 ns at 70,000 to 98,000 characters, but that is mostly what
// every action costs anyway on such a text (its steps read, copied, written
// and freed; not charged): the cost of a further unit is the slope of a task's
// actions' times over their units (unit_ns; the actions of 100,000 units or
// more), and at_bound_s what an action would take that spent its whole bound
// at that cost. Measured (load 4 to 7 on 8 cores): 13 to 67 ns at 10,000 to
// 98,000 characters, at_bound_s at most 2.1 s (type 46 at 20,479 characters,
// type 8 at 33,792); at 6,000 to 9,300 characters, where the bound is about
// 100 million units, 17 to 33 ns and 1.6 to 3.3 s: type 52 at 9,215 (3.1-3.3
// s), whose result's ✔ cost 19 to 29 ns a unit where the other actions cost 9
// to 10 (it compared the whole typed value with the rule's before asking
// whether the source was typed back). Asked in the other order: type 52 2.1 s,
// the most 2.9 s (types 9 and 12, from actions of 0.2 to 0.3 million units;
// the slopes at those lengths vary by a third from run to run). Along the
// first two steps no action spends more than 7.7 million units. Charging the
// freeing of trees and the arithmetic walk as well raised the checks' units
// by a median of 14 % (the walk alone 6 %) and refused tasks the check takes
// now (type 12 at 6,143 characters, 34 at 6,144, 13 at 9,984, 50 at 8,447),
// so they are not charged; an action's bound below the check's refuses
// actions on tasks the check takes (the rule chosen on type 3's sides joined
// 256 times, 4,859 characters, spends 43.8 million units).
//
// Over every rule and every input mode (about 4,100 actions): no action
// ended as too long. The slowest, the presses of "Lahenda lõpuni" in modes 1
// and 2 on types 12, 34 and 50 at 6,000 to 8,500 characters, took up to 4.3
// s (type 34: 77 million units, 1.2 to 4.3 s from run to run); since such a
// press stops at half the check's bound, at most 1.9 s. Rule 33's result ✔
// on type 8 in modes 1 and 2, 0.16-0.18 s, half of it matching the typed
// terms with a list erased at its front, takes 0.10 s since the list keeps
// its taken terms in place.

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "SilentSessionPorts.h"
#include "ThreadSeconds.h"
#include "generators/GenerateTask.h"
#include "generators/RandomSource.h"
#include "model/Avaldis.h"
#include "model/AvaldisParser.h"
#include "model/AvaldisStrings.h"
#include "model/WorkBound.h"
#include "problems/ProblemMessages.h"
#include "problems/TaskCheck.h"
#include "rules/ParamWindowPort.h"
#include "rules/Rule.h"
#include "session/TaskSession.h"
#include "texts/keeled.h"

namespace {

using namespace kolvik;
using kolvik::bench::ThreadSeconds;
using kolvik::bench::TLastMessage;
using kolvik::bench::TSilentSession;

// A parameter window whose learner takes the help's parameter and confirms;
// shown more than MaxShows times (a step made and made again, for a few
// rules), it is cancelled, so that a parameter refused cannot be asked for
// without end.
class THelpedParamWindow : public TParamWindowPort {
public:
    void SetLabelText(const std::string&) override {}
    void SetEditorText(const std::string& text) override { editor_ = text; }
    void SetConstraintCodes(const TConstraintCodes& codes) override { codes_ = codes; }
    void SetAbiEnabledInput(bool) override {}
    std::string GetEditorText() const override { return editor_; }
    TConstraintCodes GetConstraintCodes() const override { return codes_; }
    bool ShowModal() override
    {
        if (shown_++ >= MaxShows)
            return false;
        ParamWindowHelp(*this);
        return true;
    }
    void ShowNonModal() override {}
    bool IsVisible() const override { return false; }
    void Hide() override {}
    void Close() override {}
    void RakendaKeel() override {}

private:
    static constexpr int MaxShows = 16;
    std::string editor_;
    TConstraintCodes codes_;
    int shown_ = 0;
};

// The text written `times` times: each side of a relation apart (each
// relation of a system apart), a later writing after "+" (in brackets with
// `bracketed`) unless it begins with its own sign; "" when it cannot be.
std::string WrittenTimes(const std::string& text, int times, bool bracketed)
{
    const std::size_t and_ = text.find('&');
    if (and_ != std::string::npos) {
        const std::string first = WrittenTimes(text.substr(0, and_), times, bracketed);
        const std::string rest = WrittenTimes(text.substr(and_ + 1), times, bracketed);
        return first.empty() || rest.empty() ? std::string() : first + "&" + rest;
    }
    const auto joined = [&](const std::string& part) {
        std::string out = part;
        for (int i = 1; i < times; ++i)
            out += bracketed ? "+(" + part + ")" : (part.front() == '-' ? "" : "+") + part;
        return out;
    };
    const std::size_t sign = text.find_first_of("=<>");
    if (sign == std::string::npos)
        return text.empty() ? text : joined(text);
    const std::size_t right = text.find_first_not_of("=<>", sign);
    if (sign == 0 || right == std::string::npos || text.find_first_of("=<>", right) != std::string::npos)
        return {};
    return joined(text.substr(0, sign)) + text.substr(sign, right - sign) + joined(text.substr(right));
}

struct TMeasuredTask {
    std::string Text;
    std::string Parameters;
    double CheckSeconds = 0;  // the slowest check tried
    std::size_t CheckLength = 0;
    uint64_t CheckUnits = 0;
    std::unique_ptr<TProblem> Problem;
};

TMeasuredTask LongTask(int32_t type, const std::string& generated)
{
    const TGeneratedTask split = SplitGeneratedTask(generated);
    std::fprintf(stderr, "TASK type=%d %s\n", type, generated.c_str());
    TMeasuredTask best;
    best.Parameters = split.ParameterText;
    const auto check = [&](const std::string& text) {
        const uint64_t spent = TWorkBound::SpentOnThread();
        const double begin = ThreadSeconds();
        TTaskVerdict verdict = CheckTask(type, text, split.ParameterText);
        const double seconds = ThreadSeconds() - begin;
        std::fprintf(stderr, "CHECK type=%d len=%zu s=%.4f units=%llu accepted=%d\n", type, text.size(), seconds,
                     static_cast<unsigned long long>(TWorkBound::SpentOnThread() - spent), verdict.Accepted ? 1 : 0);
        if (seconds > best.CheckSeconds) {
            best.CheckSeconds = seconds;
            best.CheckLength = text.size();
            best.CheckUnits = TWorkBound::SpentOnThread() - spent;
        }
        if (verdict.Accepted && text.size() >= best.Text.size()) {
            best.Text = text;
            best.Problem = std::move(verdict.Problem);
        }
        return verdict.Accepted;
    };
    if (!check(split.Expression))
        return best;
    for (const bool bracketed : {false, true}) {
        const std::string twice = WrittenTimes(split.Expression, 2, bracketed);
        if (twice.empty() || !check(twice))
            continue;
        int times = 2;
        while (WrittenTimes(split.Expression, times * 2, bracketed).size() <= 100000
               && check(WrittenTimes(split.Expression, times * 2, bracketed)))
            times *= 2;
        const int more = times * 3 / 2;
        if (WrittenTimes(split.Expression, more, bracketed).size() <= 100000)
            check(WrittenTimes(split.Expression, more, bracketed));
        break;
    }
    return best;
}

// The presses of "Lahenda lõpuni" that take the rest of a solution (each
// ends within its bound, the next going on).
constexpr int MaxSolvingPresses = 20;

struct TActionFigure {
    std::string Name;
    double Seconds = 0;
    uint64_t Units = 0;
};

void BM_EveryTypeLongActions(benchmark::State& state)
{
    static const bool texts = [] {
        SetDefaultTexts();
        return true;
    }();
    (void)texts;
    SetParamWindowCreator([] { return std::make_unique<THelpedParamWindow>(); });
    const int arg = static_cast<int>(state.range(0));
    const int32_t mode = static_cast<int32_t>(state.range(1));
    const bool spread = arg == 61;
    const int32_t type = spread ? 11 : arg;
    std::string generated = "-6v+3=6-6v";
    if (!spread) {
        SetRandomState(20261217);
        generated = GenerateTask(type, 0);
        if (generated.empty()) {
            state.SkipWithError("no generator");
            return;
        }
    }
    // The longest task is found once for the three input modes; it is
    // checked again for each, for the problem its session takes.
    static std::map<int, TMeasuredTask> found;
    TMeasuredTask task;
    if (const auto known = found.find(arg); known != found.end()) {
        task.Text = known->second.Text;
        task.Parameters = known->second.Parameters;
        task.CheckSeconds = known->second.CheckSeconds;
        task.CheckLength = known->second.CheckLength;
        task.CheckUnits = known->second.CheckUnits;
        if (!task.Text.empty()) {
            TTaskVerdict verdict = CheckTask(type, task.Text, task.Parameters);
            if (verdict.Accepted)
                task.Problem = std::move(verdict.Problem);
        }
    } else if (spread) {
        task.Text = WrittenTimes(generated, 5000, false);
        const uint64_t spent = TWorkBound::SpentOnThread();
        const double begin = ThreadSeconds();
        TTaskVerdict verdict = CheckTask(type, task.Text, "");
        task.CheckSeconds = ThreadSeconds() - begin;
        task.CheckLength = task.Text.size();
        task.CheckUnits = TWorkBound::SpentOnThread() - spent;
        if (verdict.Accepted)
            task.Problem = std::move(verdict.Problem);
    } else {
        task = LongTask(type, generated);
    }
    if (found.count(arg) == 0) {
        TMeasuredTask& kept = found[arg];
        kept.Text = task.Text;
        kept.Parameters = task.Parameters;
        kept.CheckSeconds = task.CheckSeconds;
        kept.CheckLength = task.CheckLength;
        kept.CheckUnits = task.CheckUnits;
    }
    if (!task.Problem) {
        state.SkipWithError(("the check refuses even " + generated).c_str());
        return;
    }
    TSilentSession silent(type, task.Text, task.Parameters, std::move(task.Problem));
    TTaskSession& session = *silent.Session;
    TLastMessage& messages = silent.Messages;

    std::vector<TActionFigure> figures;
    int tooLong = 0;
    const auto timed = [&](const std::string& name, const auto& action) {
        messages.Last.clear();
        const uint64_t spent = TWorkBound::SpentOnThread();
        const double begin = ThreadSeconds();
        action();
        figures.push_back({name, ThreadSeconds() - begin, TWorkBound::SpentOnThread() - spent});
        if (messages.Last == TaskTooLongText())
            ++tooLong;
    };
    const auto nextRule = [&]() -> int32_t {
        try {
            // A step's text holds its boxes' marks where the learner typed
            // into boxes.
            return session.Problem()->NextRule(*ParseAvaldis(RemoveBoxMarks(session.CurrentStep().ExpressionText)));
        } catch (const std::exception&) {
            return -1;
        }
    };
    // One step of `rule`, every action timed when `measured`; true when made.
    const auto step = [&](int32_t rule, bool measured, const std::string& tag) {
        const auto run = [&](const std::string& name, const auto& action) {
            if (measured)
                timed(tag + name, action);
            else
                action();
        };
        const int32_t top = session.TopStep();
        run("choose rule", [&] { session.ChooseRule(rule, mode); });
        if (session.TopStep() == top)
            return false;
        if (session.CurrentStep().StepState == StepStateMarking) {
            run("mark help", [&] { session.MarkHelp(); });
            run("marking ok", [&] { session.ConfirmMark(); });
        }
        for (int stage = 0; stage < 3; ++stage) {
            const int32_t now = session.CurrentStep().StepState;
            if (now != StepStateFirstInput && now != StepStateSecondInput)
                break;
            // A template the learner builds (a sum's term boxes) is built
            // by its help first.
            if (session.CurrentStep().EditMode == EditModeConstruct)
                run("structure help", [&] { session.ResultStructureHelp(true); });
            run("input help", [&] { session.InputHelp(); });
            bool taken = false;
            run("result ok", [&] { taken = session.ConfirmInput(); });
            if (!taken)
                break;
        }
        return session.TopStep() > top && session.CurrentStep().StepState == StepStateFinished;
    };
    for (auto _ : state) {
        // The first two steps of the solution, each measured, then taken.
        std::set<int32_t> rulesMeasured;
        const auto measuredStep = [&](int32_t rule, const std::string& tag) {
            timed(tag + "rule help", [&] { session.RuleSelectHelp(); });
            const int32_t start = session.TopStep();
            const bool made = step(rule, true, tag);
            if (session.TopStep() > start)
                timed(tag + "step back", [&] {
                    while (session.TopStep() > start)
                        session.StepBack(true);
                });
            rulesMeasured.insert(rule);
            return made;
        };
        bool onTheWay = true;
        for (int k = 0; k < 2 && onTheWay; ++k) {
            const int32_t rule = spread && k == 0 ? 1 : nextRule();
            const std::string tag = "step " + std::to_string(k + 1) + " rule " + std::to_string(rule) + " ";
            onTheWay = rule > 0 && measuredStep(rule, tag) && step(rule, false, "");
            if (!onTheWay && rule > 0)
                std::fprintf(stderr, "WALK type=%d mode=%d: the step of rule %d not made (row %d, state %d): %s\n",
                             type, mode, rule, session.TopStep(), session.CurrentStep().StepState,
                             messages.Last.c_str());
        }
        // Then the first step of every other rule of the solution: the rest
        // solved to the end (its presses measured), and the steps taken back
        // from the last to the one before each such step, where it is
        // measured.
        if (onTheWay) {
            const int32_t from = session.TopStep();
            for (int press = 0; press < MaxSolvingPresses && !session.Solved(); ++press) {
                const int32_t before = session.TopStep();
                timed("solving to the end, press " + std::to_string(press + 1),
                      [&] { session.SolveToEnd(mode); });
                if (session.TopStep() == before)
                    break;
            }
            std::vector<std::pair<int32_t, int32_t>> firsts;  // the row before the step, its rule
            for (int32_t row = from + 1; row <= session.TopStep(); ++row) {
                const int32_t rule = session.Step(row).RuleCode;
                if (rule > 0 && session.Step(row - 1).RuleCode != rule
                    && std::none_of(firsts.begin(), firsts.end(), [&](const auto& f) { return f.second == rule; })
                    && rulesMeasured.count(rule) == 0)
                    firsts.emplace_back(row - 1, rule);
            }
            for (auto first = firsts.rbegin(); first != firsts.rend(); ++first) {
                while (session.TopStep() > first->first)
                    session.StepBack(true);
                if (session.TopStep() != first->first || nextRule() != first->second)
                    continue;
                measuredStep(first->second,
                             "row " + std::to_string(first->first) + " rule " + std::to_string(first->second) + " ");
            }
            while (session.TopStep() > from)
                session.StepBack(true);
        }
        timed("answer", [&] { session.GiveAnswer(); });
    }
    const auto slowest = std::max_element(figures.begin(), figures.end(),
                                          [](const auto& a, const auto& b) { return a.Seconds < b.Seconds; });
    for (const TActionFigure& f : figures)
        std::fprintf(stderr, "ACTION type=%d mode=%d len=%zu action=\"%s\" s=%.4f units=%llu ns_per_unit=%.1f\n",
                     type, mode, task.Text.size(), f.Name.c_str(), f.Seconds, static_cast<unsigned long long>(f.Units),
                     f.Units > 0 ? f.Seconds * 1e9 / static_cast<double>(f.Units) : 0.0);
    state.counters["check_s"] = task.CheckSeconds;
    state.counters["check_units"] = static_cast<double>(task.CheckUnits);
    state.counters["check_len"] = static_cast<double>(task.CheckLength);
    state.counters["length"] = static_cast<double>(task.Text.size());
    state.counters["slowest_s"] = slowest != figures.end() ? slowest->Seconds : 0.0;
    state.counters["slowest_units"] = slowest != figures.end() ? static_cast<double>(slowest->Units) : 0.0;
    state.counters["too_long"] = tooLong;
    // What a unit of this task's actions costs beyond what an action costs
    // anyway (its steps read, copied and freed): the slope of their times
    // over their units, least squares, among the actions that spent 100,000
    // units or more (at least three; below that the clock's grain is the
    // slope); and what an action would take that spent the whole of its
    // bound at that cost.
    std::vector<const TActionFigure*> large;
    for (const TActionFigure& f : figures) {
        if (f.Units >= 100000)
            large.push_back(&f);
    }
    double slope = 0;
    double fixed = 0;
    if (large.size() >= 3) {
        double units = 0;
        double seconds = 0;
        for (const TActionFigure* f : large) {
            units += static_cast<double>(f->Units);
            seconds += f->Seconds;
        }
        const double n = static_cast<double>(large.size());
        const double meanUnits = units / n;
        const double meanSeconds = seconds / n;
        double spread = 0;
        double together = 0;
        for (const TActionFigure* f : large) {
            const double du = static_cast<double>(f->Units) - meanUnits;
            spread += du * du;
            together += du * (f->Seconds - meanSeconds);
        }
        if (spread > 0) {
            slope = std::max(0.0, together / spread);
            fixed = std::max(0.0, meanSeconds - slope * meanUnits);
        }
    }
    state.counters["unit_ns"] = slope * 1e9;
    state.counters["at_bound_s"] = fixed + slope * static_cast<double>(TWorkBound::LimitForLength(task.Text.size()));
    state.SetLabel("type " + std::to_string(type) + ", input mode " + std::to_string(mode) + ", "
                   + (slowest != figures.end() ? "slowest: " + slowest->Name : std::string("no action")));
}
BENCHMARK(BM_EveryTypeLongActions)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 61, 1), {InputModeVaba, InputModeStruktuurne, InputModeOsaline}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The check of the generated type 34 task (the same state of the
// generators) written the most times within 9,996 characters: processor
// time, best of three, and the units it spent.
void BM_Type34JoinedCheck(benchmark::State& state)
{
    SetDefaultTexts();
    SetRandomState(20261217);
    const TGeneratedTask split = SplitGeneratedTask(GenerateTask(34, 0));
    int times = 1;
    while (WrittenTimes(split.Expression, times + 1, false).size() <= 9996)
        ++times;
    const std::string text = WrittenTimes(split.Expression, times, false);
    double best = 1e300;
    uint64_t units = 0;
    bool accepted = false;
    for (auto _ : state) {
        for (int round = 0; round < 3; ++round) {
            const uint64_t spent = TWorkBound::SpentOnThread();
            const double begin = ThreadSeconds();
            accepted = CheckTask(34, text, split.ParameterText).Accepted;
            best = std::min(best, ThreadSeconds() - begin);
            units = TWorkBound::SpentOnThread() - spent;
        }
    }
    state.counters["best_s"] = best;
    state.counters["units"] = static_cast<double>(units);
    state.counters["accepted"] = accepted ? 1 : 0;
    state.SetLabel(split.Expression + " written " + std::to_string(times) + " times, "
                   + std::to_string(text.size()) + " characters");
}
BENCHMARK(BM_Type34JoinedCheck)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

namespace {

// Kinds of work on one long text, apart: parsing it, copying its tree (and
// freeing the copy), printing it. Processor time a unit charged, best of
// three (arg: the writings of `5-8x+3x>-7x+2` on each side; 512 make
// 6,656 characters, 6,144 make 79,872).
void BM_WorkKindCost(benchmark::State& state)
{
    const std::string text = WrittenTimes("5-8x+3x>-7x+2", static_cast<int>(state.range(0)), false);
    const std::unique_ptr<TAvaldis> tree = ParseAvaldis(text);
    const auto measure = [&](const char* name, const auto& work) {
        double best = 1e300;
        uint64_t units = 0;
        for (int round = 0; round < 3; ++round) {
            const TWorkBound bound(UINT64_MAX / 2);
            const double begin = ThreadSeconds();
            work();
            best = std::min(best, ThreadSeconds() - begin);
            units = bound.Spent();
        }
        const double ns = best * 1e9 / static_cast<double>(std::max<uint64_t>(units, 1));
        state.counters[std::string(name) + "_ns_per_unit"] = ns;
        state.counters[std::string(name) + "_units"] = static_cast<double>(units);
    };
    for (auto _ : state) {
        measure("parse", [&] { benchmark::DoNotOptimize(ParseAvaldis(text)); });
        measure("copy_free", [&] { benchmark::DoNotOptimize(tree->Clone()); });
        measure("print", [&] { benchmark::DoNotOptimize(tree->GetText()); });
    }
    state.SetLabel(std::to_string(text.size()) + " characters");
}
BENCHMARK(BM_WorkKindCost)->Arg(512)->Arg(6144)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

// Long tasks, as a careless or hostile task file may bring them: the task
// check (building a problem checks the task and solves it once) and the
// automatic solver on the common long shapes, from 1,000 to 100,000
// characters (the longest task text the readers accept), with the slope of
// log(time) over log(length).
//
// Goals (Release): each common shape (0 to 3 and 9) at 100,000 characters
// accepted or refused in under 1 s, and the slope of its series at most 1.2
// (BM_LongTaskSlope); the shapes that need more work than the bound allows
// (4 and 7) refused when the bound is spent.
//
// Shape 9 (type 29 x+x+...+x<1): its final check paired each of the
// answer's terms with the task's by comparing it with every task term in
// turn, a walk without work charged, so the work bound did not see it.
// Before (processor time, load about 7 on 8 cores): 32 ms at 10,000
// characters, 242 ms at 31,623, 1.90 s at 100,000 (reported past 5 s on a
// slower machine), slope from 10,000 characters 1.74. After (the terms
// counted by how they are written): 16 ms, 80 ms and 210 ms, slope from
// 10,000 characters 1.13 (the solver alone 1.18 to 1.22, as shape 3's).
//
// Figures before the work bound and the linear searches (processor time):
// type 5 x+x+...+x 4,000 characters 0.37 s, 16,000 characters 5.3 s; type 58
// 1+1+...+1 16,000 characters 0.71 s; type 36 a+a+...+a 16,000 characters
// 5.0 s; type 12 x+x+...+x=n 16,000 characters 1.8 s; each of them past 30 s
// at 100,000 characters; type 52 x*x*...*x and type 49 (x+1)(x+1)... 3.1 s
// and 3.7 s at 100,000 characters (pairwise factor scans).
// After (best of three, loaded machine): at 100,000 characters type 5
// 0.08 s, type 58 0.06 s, type 36 0.24 s, type 12 0.21 s, all accepted,
// slopes 1.08 to 1.16; types 52 and 49 refused in 0.01 to 0.04 s; shapes 4
// and 7 refused in 0.7 to 2 s, as the machine's load varies.
// The work a check of the accepted shapes needs, in units of the work
// bound: 32 (type 58) to 106 (type 36) a character at every length, so the
// bound's 150 a character keeps them accepted while its room beyond them
// shrinks for longer tasks; shape 4 needs 11 million units at 10,000
// characters (accepted) and 108 million at 31,623 (refused, as before the
// smaller room). With the smaller room shape 7 is refused at 10,000
// characters in 1.2 s instead of 2.7-4.3 s (loaded machine).
//
// The linear equation (shape 8) needs 2,715 units a character at 2,000
// characters, 6,665 at 5,000 and 13,240 at 10,000: its solution opens one
// bracket a step (about 950 steps at 10,000 characters), and each step
// searches, prints and parses the whole equation in linear work: the texts
// of the steps alone grow with the square of the length, so the check
// cannot be made linear while the steps stay the same. The room shrinking from 5,000
// characters refused it from about 6,700 characters on, though the bound
// of 100 million units and 100 a character had accepted it up to 8,716;
// with the room full up to 9,000 characters it is accepted up to 8,737 and
// refused from 8,758. Before (knee at 5,000, one run, load about 18 on 8
// cores): 7,498 characters refused in 1.21 s, 8,716 in 0.76 s, 9,997 in
// 0.94 s, 31,606 in 0.61 s, 99,982 in 1.53 s. After (knee at 9,000, load
// 16 to 24, real time): 7,498 characters accepted in 0.84-1.62 s, 8,716 in
// 1.34-2.70 s (once 3.49 s real time of 2.57 s processor time), 8,737 in
// 1.37-2.51 s; 9,997 refused in 0.95-2.60 s (once 4.10 s in a peak of the
// load, when the same check alone took 1.39 s right after), 31,606 in
// 0.71-1.07 s (once 2.77 s), 99,982 in 1.41-1.82 s; shape 7 at 10,000
// characters refused in 0.83-2.05 s; every other shape and length of the
// series accepted or refused as before.
//
// The teacher's task page on the linear equation (BM_LongTaskPageWork,
// the work without windows; goal: the answer and the steps within 3 s of
// processor time). Before, "Näita vastust" checked the task on the opening
// thread, then built it again (a second check) and solved it a third time
// on the window's thread; "Näita lahenduskäiku" checked it, built it again
// and solved it to the end in the session (no memos shared between the
// strategy, the final check and the marking). Measured with the library of
// that version (processor time, load 18 to 35 on 8 cores): at 7,498
// characters a check 0.8-1.3 s, the answer's solution 1.1-1.7 s, the
// session's solution to the end 1.7-3.5 s, so the answer about 2.9-4.1 s
// and the steps 3.5-6 s before the page laid out every step; at 8,716
// characters a check 0.9-1.6 s, the answer's solution 1.3-2.4 s, the
// solution to the end 2.2 s. After (one check; the answer where the
// check's solution ended; the solution to the end sharing the solver's
// memos and writing a one-stage step's text once; load 17 to 24, each
// alone in a fresh process): check and answer 0.8-1.4 s at 7,498
// characters and 1.0-1.9 s at 8,716; check and steps 2.2-3.1 s at 7,498
// and 3.0-4.0 s at 8,716 (the solution to the end alone 1.3-2.0 s and
// 2.3-3.0 s: its steps are 724 and 840 texts of the whole equation, each
// written, parsed and searched once). Run after the other benchmarks in one
// process the same works took up to twice as long on that machine.
// With each step's walks made cheaper (census, children lists' buffers, one
// text writer, the parser; the same units, 74,592,919 at 7,498 characters
// and 100,676,440 at 8,716), before and after in turn at load 1: check and
// steps 1.27-2.07 s and 0.70-1.13 s at 7,498, 2.34-3.58 s and 1.41-2.06 s
// at 8,716 (the mean of three runs in one process).

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ThreadSeconds.h"
#include "LogLogSlope.h"
#include "common/RepeatedTasks.h"
#include "model/AvaldisParser.h"
#include "model/AvaldisStrings.h"
#include "generators/GenerateTask.h"
#include "generators/RandomSource.h"
#include "model/WorkBound.h"
#include "problems/ProblemException.h"
#include "problems/ProblemFactory.h"
#include "problems/ProblemWorkBound.h"
#include "problems/TaskCheck.h"
#include "session/SolutionPreview.h"
#include "texts/keeled.h"

namespace {

using namespace kolvik;
using kolvik::bench::ThreadSeconds;

void SetUp()
{
    static const bool done = [] {
        SetDefaultTexts();
        return true;
    }();
    (void)done;
}

// A long task: its type, text and parameters.
struct TLongTask {
    int32_t Type;
    std::string Text;
    TTStrings Parameters;
};

// `first` and then `more` as often as fits in about `length` characters.
std::string Repeated(const std::string& first, const std::string& more, std::size_t length)
{
    std::string text = first;
    text.reserve(length);
    while (text.size() + more.size() <= length)
        text += more;
    return text;
}

// The shapes: 0 type 5 x+x+...+x (like terms), 1 type 58 1+1+...+1 (a
// numeric sum), 2 type 36 a+a+...+a with a = 2 (a polynomial's value),
// 3 type 12 x+x+...+x = n with the solution 1 (an equation's solution
// checked), and 4 type 36 a+1a^{2}-2a^{2}+3a^{2}-... with a = 1, whose
// solution takes a step for every ninth term (refused by the work bound
// when long); then shapes a hostile file may bring to rules that compare
// factors or terms pairwise: 5 type 52 x*x*...*x, 6 type 49
// (x+1)(x+1)...(x+1), 7 type 6 (x+1)+(x+1)+...+(x+1); and 8 the linear
// equation 3(x+2)-5(2x-1)+{x/4}+...=7 (type 11), whose solution opens its
// brackets one step each, every step on the whole equation: work that grows
// with the square of its length; 9 type 29 x+x+...+x<1, the inequality's
// sides to be exchanged, whose final check pairs the answer's terms with
// the task's.
constexpr int ShapeCount = 10;
constexpr int LinearEquationShape = 8;
constexpr int ExchangedSidesShape = 9;

const char* ShapeName(int shape)
{
    static const char* const names[ShapeCount] = {"type 5 x+x+...", "type 58 1+1+...", "type 36 a+a+...",
                                                  "type 12 x+x+...=n", "type 36 many steps",
                                                  "type 52 x*x*...",   "type 49 (x+1)(x+1)...",
                                                  "type 6 (x+1)+(x+1)+...", "type 11 3(x+2)-5(2x-1)+{x/4}+...=7",
                                                  "type 29 x+x+...<1"};
    return names[shape];
}

TLongTask LongTask(int shape, std::size_t length)
{
    switch (shape) {
    case 0:
        return {5, Repeated("x", "+x", length), {}};
    case 1:
        return {58, Repeated("1", "+1", length), {}};
    case 2:
        return {36, Repeated("a", "+a", length), {"a=?2?"}};
    case 3: {
        std::string text = Repeated("x", "+x", length - 8);
        const std::size_t terms = (text.size() + 1) / 2;
        return {12, text + "=" + std::to_string(terms), {"1"}};
    }
    case 5:
        return {52, Repeated("x", "*x", length), {}};
    case 6:
        return {49, Repeated("(x+1)", "(x+1)", length), {}};
    case 7:
        return {6, Repeated("(x+1)", "+(x+1)", length), {}};
    case LinearEquationShape:
        return {11, Repeated("3(x+2)-5(2x-1)+{x/4}", "+3(x+2)-5(2x-1)+{x/4}", length - 2) + "=7", {}};
    case ExchangedSidesShape:
        return {29, Repeated("x", "+x", length - 2) + "<1", {}};
    default: {
        std::string text = "a";
        for (int i = 0; text.size() + 8 <= length; ++i)
            text += (i % 2 == 0 ? "+" : "-") + std::to_string(i % 9 + 1) + "a^{2}";
        return {36, text, {"a=?1?"}};
    }
    }
}

TTStrings Parameters(const TLongTask& task)
{
    TTStrings parameters;
    for (const std::string& text : task.Parameters) {
        const TTStrings boxes = BoxContentsOrWhole(text);
        parameters.insert(parameters.end(), boxes.begin(), boxes.end());
    }
    return parameters;
}

// The problem of the task; nullptr when the task is refused.
std::unique_ptr<TProblem> Build(const TLongTask& task)
{
    try {
        return CreateProblemByType(task.Type, ParseAvaldis(task.Text), Parameters(task));
    } catch (const std::exception&) {
        return nullptr;
    }
}

const std::vector<std::size_t>& Lengths()
{
    static const std::vector<std::size_t> lengths = {1000, 3162, 10000, 31623, 100000};
    return lengths;
}

// The task check of one shape and length: accepted (1) or refused (0).
void BM_LongTaskCheck(benchmark::State& state)
{
    SetUp();
    const int shape = static_cast<int>(state.range(0));
    const TLongTask task = LongTask(shape, static_cast<std::size_t>(state.range(1)));
    bool accepted = false;
    for (auto _ : state) {
        const std::unique_ptr<TProblem> problem = Build(task);
        accepted = problem != nullptr;
        benchmark::DoNotOptimize(problem.get());
    }
    state.counters["accepted"] = accepted ? 1 : 0;
    state.SetLabel(std::string(ShapeName(shape)) + ", " + std::to_string(task.Text.size()) + " characters");
}

// The solver alone on a task the check accepted.
void BM_LongTaskSolve(benchmark::State& state)
{
    SetUp();
    const int shape = static_cast<int>(state.range(0));
    const TLongTask task = LongTask(shape, static_cast<std::size_t>(state.range(1)));
    const std::unique_ptr<TProblem> problem = Build(task);
    if (!problem) {
        state.SkipWithError("the task is refused");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(problem->SolveAutomatically(*problem->Avaldis));
    state.SetLabel(std::string(ShapeName(shape)) + ", " + std::to_string(task.Text.size()) + " characters");
}

// Every shape at every length of the series; the linear equation also at
// 7,500 characters, at 8,716 (the longest of its tasks the bound of 100
// million units and 100 a character accepted) and at 8,737 (the shortest it
// refused).
void LongTaskArguments(benchmark::internal::Benchmark* bench)
{
    for (int shape = 0; shape < ShapeCount; ++shape) {
        std::vector<std::size_t> lengths = Lengths();
        if (shape == LinearEquationShape)
            lengths.insert(lengths.begin() + 2, {7500, 8716, 8737});
        for (std::size_t length : lengths)
            bench->Args({shape, static_cast<int64_t>(length)});
    }
}
BENCHMARK(BM_LongTaskCheck)->Apply(LongTaskArguments)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongTaskSolve)->Apply(LongTaskArguments)->Unit(benchmark::kMillisecond);

// What the teacher's task page does on a long task, the part without
// windows, in processor time: the check and then the answer ("Näita
// vastust", arg 1 = 0) or the check and then the solution to the end that
// the steps page shows ("Näita lahenduskäiku", arg 1 = 1), as one work on
// the opening thread. Counter units: the work units spent under bounds.
void BM_LongTaskPageWork(benchmark::State& state)
{
    SetUp();
    const TLongTask task = LongTask(LinearEquationShape, static_cast<std::size_t>(state.range(0)));
    const bool steps = state.range(1) == 1;
    std::size_t shown = 0;
    uint64_t units = 0;
    for (auto _ : state) {
        const uint64_t spentBefore = TWorkBound::SpentOnThread();
        TTaskVerdict verdict = CheckTask(task.Type, task.Text, "");
        if (!verdict.Accepted) {
            state.SkipWithError("the task is refused");
            return;
        }
        if (steps) {
            TTaskRecord record;
            record.ProblemType = task.Type;
            record.InitialExpression = task.Text;
            const TSolutionPreview preview(record, std::move(verdict.Problem), 0);
            shown = static_cast<std::size_t>(preview.Session().TopStep() + 1);
        } else {
            shown = verdict.Problem->CheckedAnswerText().size();
        }
        units = TWorkBound::SpentOnThread() - spentBefore;
    }
    state.counters[steps ? "steps" : "answer_chars"] = static_cast<double>(shown);
    state.counters["units"] = static_cast<double>(units);
    state.SetLabel(std::string(steps ? "check and steps, " : "check and answer, ") + std::to_string(task.Text.size())
                   + " characters");
}
BENCHMARK(BM_LongTaskPageWork)
    ->ArgsProduct({{7500, 8716}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// A task of 2,000 like terms: the check and the solver.
void BM_TwoThousandLikeTerms(benchmark::State& state)
{
    SetUp();
    const TLongTask task = LongTask(0, 2 * 2000 - 1);
    for (auto _ : state) {
        const std::unique_ptr<TProblem> problem = Build(task);
        if (!problem) {
            state.SkipWithError("the task is refused");
            return;
        }
        benchmark::DoNotOptimize(problem->SolveAutomatically(*problem->Avaldis));
    }
}
BENCHMARK(BM_TwoThousandLikeTerms)->Unit(benchmark::kMillisecond);

// Generated tasks joined to itself as the bars' sweep joins them
// (tests/tools/BarSweep.cpp), at the first length whose check is refused:
// type 8 `{-3-8s/6}-{-5s+4/5}+6s=1{1/2}` (level 4, seed 4), each side
// joined by "+" 128 times (3,839 characters, refused as too long); type 51
// `a^{-1}*b^{-1}*b^{1}*a^{2}*b^{-4}` joined by "+" in brackets 256 times
// (8,957 characters, refused as not of its type after 84.9 million units);
// type 52 `a^{-3}:a*a^{-3}` so 512 times (9,213 characters, refused as too
// long). Processor time of the check, best of three; units: the work spent.
// Goal: each within 3 s of processor time.
std::string JoinedTask(const std::string& part, int times)
{
    std::string text = part;
    for (int i = 1; i < times; ++i)
        text += "+(" + part + ")";
    return text;
}

TLongTask JoinedGeneratedTask(int type)
{
    switch (type) {
    case 8: {
        std::string left = "{-3-8s/6}-{-5s+4/5}+6s";
        std::string right = "1{1/2}";
        std::string l = left;
        std::string r = right;
        for (int i = 1; i < 128; ++i) {
            l += "+" + left;
            r += "+" + right;
        }
        return {8, l + "=" + r, {}};
    }
    case 51:
        return {51, JoinedTask("a^{-1}*b^{-1}*b^{1}*a^{2}*b^{-4}", 256), {}};
    default:
        return {52, JoinedTask("a^{-3}:a*a^{-3}", 512), {}};
    }
}

// The check of a task, best of three in processor time, with the work it
// spent and its verdict as the bench's counters.
void MeasureCheck(benchmark::State& state, int32_t type, const std::string& text, const std::string& parameters = "")
{
    double best = 1e300;
    uint64_t units = 0;
    bool accepted = false;
    for (auto _ : state) {
        for (int round = 0; round < 3; ++round) {
            const uint64_t spentBefore = TWorkBound::SpentOnThread();
            const double start = ThreadSeconds();
            const TTaskVerdict verdict = CheckTask(type, text, parameters);
            best = std::min(best, ThreadSeconds() - start);
            units = TWorkBound::SpentOnThread() - spentBefore;
            accepted = verdict.Accepted;
        }
    }
    state.counters["best_s"] = best;
    state.counters["units"] = static_cast<double>(units);
    state.counters["ns_per_unit"] = best * 1e9 / static_cast<double>(std::max<uint64_t>(units, 1));
    state.counters["accepted"] = accepted ? 1 : 0;
}

void BM_JoinedGeneratedTaskCheck(benchmark::State& state)
{
    SetUp();
    const TLongTask task = JoinedGeneratedTask(static_cast<int>(state.range(0)));
    MeasureCheck(state, task.Type, task.Text);
    state.SetLabel("type " + std::to_string(task.Type) + ", " + std::to_string(task.Text.size()) + " characters");
}
BENCHMARK(BM_JoinedGeneratedTaskCheck)->Arg(8)->Arg(51)->Arg(52)->Unit(benchmark::kMillisecond)->Iterations(1);

// A generated task of level index 1 (random state 1) joined to itself to about
// 40,000 characters (each side of a relation by itself, a sum's terms by
// "+"): types whose long steps rewrite every term, so that the check
// measures them in every input mode. Processor time, best of three, and the
// units spent. Goal: within 3 s, and no slower than before the steps were
// measured in every mode. Before that (best of three, load 1 to 5 on 8
// cores): type 4 0.05-0.06 s, type 8 0.05-0.06 s, type 11 0.04 s, type 27
// 0.09-0.10 s, type 32 0.04 s. Each mode's step made anew from the text:
// 0.11, 0.18-0.20, 0.07-0.09, 0.20-0.22 and 0.09-0.10 s. Mode 0's step the
// solver's own, the text read once and the places searched once: 0.06-0.08,
// 0.12-0.14, 0.05, 0.13-0.15 and 0.05 s; what is left above the first is
// the building of the two other modes' steps (type 8's rule 33 writes every
// term of both sides anew, in two stages).
std::string JoinedToLength(const std::string& task, std::size_t length)
{
    const auto joinedTo = [](const std::string& part) { return (part.front() == '-' ? "" : "+") + part; };
    const std::size_t relation = task.find_first_of("=<>");
    if (relation == std::string::npos) {
        std::string text = task;
        while (text.size() + task.size() + 1 <= length)
            text += joinedTo(task);
        return text;
    }
    std::size_t relationEnd = relation + 1;
    if (relationEnd < task.size() && task[relationEnd] == '=')
        ++relationEnd;
    const std::string left = task.substr(0, relation);
    const std::string right = task.substr(relationEnd);
    std::string l = left;
    std::string r = right;
    while (l.size() + r.size() + task.size() + 2 <= length) {
        l += joinedTo(left);
        r += joinedTo(right);
    }
    return l + task.substr(relation, relationEnd - relation) + r;
}

void BM_MeasuredStepsCheck(benchmark::State& state)
{
    SetUp();
    const int32_t type = static_cast<int32_t>(state.range(0));
    SetRandomState(1);
    const TGeneratedTask generated = SplitGeneratedTask(GenerateTask(type, 1));
    const std::string text = JoinedToLength(generated.Expression, 40000);
    MeasureCheck(state, type, text, generated.ParameterText);
    state.SetLabel("type " + std::to_string(type) + ", " + std::to_string(text.size()) + " characters");
}
BENCHMARK(BM_MeasuredStepsCheck)
    ->Arg(4)
    ->Arg(8)
    ->Arg(11)
    ->Arg(27)
    ->Arg(32)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Type 54's quotient raised `((a^{2}):(b))^{3}` followed by 2,000 factors
// `*(c^{2})` in brackets nothing needs (arg 1 = 1; 16,017 characters), or
// without the brackets (arg 1 = 0; 12,017 characters), all of one writing
// (arg 0 = 0) or each its own, `*(c^{1})` to `*(c^{2000})` (arg 0 = 1;
// 20,910 and 16,910 characters): the check, whose reading asks the type
// which pairs it needs. Processor time, best of three; units: the work
// spent. Goal: with the brackets about as fast as without them, however
// many pairs. Before (a question a pair, load about 5 on 8 cores): both
// refused as too long, after 0.73 s (58.6 million units) and 0.93 s (46.2
// million). After (questions of groups, halved; the same load): accepted,
// one writing in 24 ms against 18 ms without the brackets (5.3 against 4.2
// million units), each its own in 41 ms against 21 ms (6.6 against 4.4).
void BM_NeedlessPairsCheck(benchmark::State& state)
{
    SetUp();
    const bool distinct = state.range(0) == 1;
    const bool brackets = state.range(1) == 1;
    std::string text = "((a^{2}):(b))^{3}";
    for (int k = 1; k <= 2000; ++k) {
        const std::string power = "c^{" + std::to_string(distinct ? k : 2) + "}";
        text += brackets ? "*(" + power + ")" : "*" + power;
    }
    MeasureCheck(state, 54, text);
    state.SetLabel(std::string(distinct ? "each its own writing, " : "one writing, ")
                   + (brackets ? "with the brackets, " : "without them, ") + std::to_string(text.size())
                   + " characters");
}
BENCHMARK(BM_NeedlessPairsCheck)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond)->Iterations(1);

// The task the bars' sweep grows type 8 to: `{-7+2a/4}+{6-8a/3}+2={2/6}`,
// each side joined by "+" 2,048 times (55,295 characters, its check 5.9
// million units), or, where the check refuses that (a step of its solution
// too long for an input mode), by "+" the most times of 2,048, 1,024, ...
// that it takes. The mark help's places of a rule on it under the task's
// work bound (arg: the rule), as the sweep's steps ask them: processor
// time, best of three, and the units spent; refused: past the bound.
// Goal: within 3 s. Before (load 5 to 20 on 8 cores): rule 6 refused in
// 1.4-2.0 s, rule 23 in 2.4-4.1 s, at 24.6 million units (each marking of a
// place's part walked the whole copy for a pending operation, uncounted).
// After (the expression asked once): both refused in 0.16 s.
void BM_JoinedType8MarkHelp(benchmark::State& state)
{
    SetUp();
    const auto joined = [](int times) {
        const std::string left = "{-7+2a/4}+{6-8a/3}+2";
        std::string l = left;
        std::string r = "{2/6}";
        for (int i = 1; i < times; ++i) {
            l += "+" + left;
            r += "+{2/6}";
        }
        return l + "=" + r;
    };
    std::string text;
    TTaskVerdict verdict;
    for (int times = 2048; times >= 1 && !verdict.Accepted; times /= 2) {
        text = joined(times);
        verdict = CheckTask(8, text, "");
    }
    if (!verdict.Accepted) {
        state.SkipWithError("the task is refused");
        return;
    }
    const TProblem& problem = *verdict.Problem;
    const std::unique_ptr<TAvaldis> tree = ParseAvaldis(text);
    const int32_t rule = static_cast<int32_t>(state.range(0));
    double best = 1e300;
    uint64_t units = 0;
    bool refused = false;
    for (auto _ : state) {
        for (int round = 0; round < 3; ++round) {
            const uint64_t spentBefore = TWorkBound::SpentOnThread();
            const double start = ThreadSeconds();
            try {
                WithinWorkBound(problem, *tree, [&] { benchmark::DoNotOptimize(problem.HelpPlaces(rule, *tree)); });
                refused = false;
            } catch (const ETaskTooLongException&) {
                refused = true;
            }
            best = std::min(best, ThreadSeconds() - start);
            units = TWorkBound::SpentOnThread() - spentBefore;
        }
    }
    state.counters["best_s"] = best;
    state.counters["units"] = static_cast<double>(units);
    state.counters["refused"] = refused ? 1 : 0;
    state.SetLabel("type 8, " + std::to_string(text.size()) + " characters, rule " + std::to_string(rule));
}
BENCHMARK(BM_JoinedType8MarkHelp)->Arg(6)->Arg(23)->Unit(benchmark::kMillisecond)->Iterations(1);

// One shape's series at once: the best of three checks (and solutions) per
// length in processor seconds, the slope of log(time) over log(length)
// fitted by least squares from 1,000 to 100,000 characters and from 10,000
// to 100,000, and the time at 100,000 characters.
void BM_LongTaskSlope(benchmark::State& state)
{
    SetUp();
    const int shape = static_cast<int>(state.range(0));
    const bool solveOnly = state.range(1) == 1;
    std::vector<double> best(Lengths().size(), 1e300);
    bool acceptedAtEnd = false;
    for (auto _ : state) {
        for (std::size_t i = 0; i < Lengths().size(); ++i) {
            const TLongTask task = LongTask(shape, Lengths()[i]);
            const std::unique_ptr<TProblem> built = solveOnly ? Build(task) : nullptr;
            for (int round = 0; round < 3; ++round) {
                const double start = ThreadSeconds();
                if (solveOnly) {
                    if (built)
                        benchmark::DoNotOptimize(built->SolveAutomatically(*built->Avaldis));
                } else {
                    const std::unique_ptr<TProblem> problem = Build(task);
                    acceptedAtEnd = problem != nullptr;
                }
                best[i] = std::min(best[i], ThreadSeconds() - start);
            }
        }
    }
    const std::vector<double> lengths(Lengths().begin(), Lengths().end());
    state.counters["slope"] = LogLogSlope(lengths, best);
    // From 10,000 characters on, where a square term shows past the work
    // every length shares.
    const std::size_t from = static_cast<std::size_t>(
        std::find(Lengths().begin(), Lengths().end(), std::size_t{10000}) - Lengths().begin());
    state.counters["slope_from_10000"] = LogLogSlope({lengths.begin() + static_cast<std::ptrdiff_t>(from), lengths.end()},
                                                     {best.begin() + static_cast<std::ptrdiff_t>(from), best.end()});
    state.counters["at1000_ms"] = best.front() * 1000;
    state.counters["at100000_ms"] = best.back() * 1000;
    if (!solveOnly)
        state.counters["accepted_at_100000"] = acceptedAtEnd ? 1 : 0;
    state.SetLabel(std::string(ShapeName(shape)) + (solveOnly ? ", solver" : ", task check"));
}
// Arg 1: 0 the task check, 1 the solver alone (the shapes the check accepts).
BENCHMARK(BM_LongTaskSlope)
    ->ArgsProduct({{0, 1, 2, 3, ExchangedSidesShape}, {0, 1}})
    ->Args({4, 0})
    ->Args({5, 0})
    ->Args({6, 0})
    ->Args({7, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// A type 29 task whose terms the learner moved across in another order
// before exchanging the sides, as the rule-choice help and the steps meet
// it: x+y+x+y+...<1 at 1-x-x-...-y-y-...>0 (arg 0 = 0, two writings), or
// x+2x+...+Nx<1 at 1-Nx-...-2x-x>0 (arg 0 = 1, each term its own writing).
// Per length, the best of three in processor seconds of: the help's search
// (the strategy and the final check under the task's work bound), the mark
// help's places for rule 23 and the solution from the state; a search past
// the bound counts as refused (the refused_* counters: the longest length
// at which it was). Goal: each within 3 s at 10,000 characters, answered or
// refused, and a slope near 1 where answered.
//
// Before (processor time, load about 28 on 8 cores): the help's strategy
// paired each moved term with every task term, comparing them by
// simplification without a bound on the work: at 8,001 characters of arg 0
// rule 30's step took 50 s (its check compared every term of one sum with
// every term of the other), the help 24-29 s and the mark help's step of
// rule 23 148 s; arg 1's strategy 19.4 s at N = 2,000 (10,893 characters),
// its solution refused after 15.8 s. After: arg 0 at 10,001 characters rule
// 30's step 0.06 s, the help 0.05 s, the step of rule 23 0.18 s; arg 1's
// strategy 0.01 s and its solution 0.02 s at 10,893 characters.
struct TMovedState {
    std::string Task;
    std::string State;
};

// The longest task of the shapes the check takes: from 99,995 characters
// on, the sides' exchange that input mode "Struktuurne" holds, its boxes'
// marks included, is longer than the session can hold, and the task is
// refused as too long (the 100,000 of the other long tasks' lengths).
constexpr std::size_t LongestExchanged = 99990;

TMovedState MovedState(int shape, std::size_t length)
{
    if (shape == 0) {
        std::string task = "x";
        std::string xs = "1";
        std::string ys;
        for (int i = 0; task.size() + 6 <= length; ++i) {
            task += i == 0 ? "+y" : "+x+y";
            xs += "-x";
            ys += "-y";
        }
        return {task + "<1", xs + ys + ">0"};
    }
    std::string task = "x";
    int terms = 1;
    while (task.size() + 8 <= length)
        task += "+" + std::to_string(++terms) + "x";
    std::string state = "1";
    for (int k = terms; k >= 2; --k)
        state += "-" + std::to_string(k) + "x";
    return {task + "<1", state + "-x>0"};
}

void BM_LongMovedExchangeState(benchmark::State& state)
{
    SetUp();
    const int shape = static_cast<int>(state.range(0));
    std::vector<double> best[3];
    for (auto& times : best)
        times.assign(Lengths().size(), 1e300);
    std::size_t refused[3] = {0, 0, 0};
    for (auto _ : state) {
        for (std::size_t i = 0; i < Lengths().size(); ++i) {
            const TMovedState moved = MovedState(shape, std::min(Lengths()[i], LongestExchanged));
            TTaskVerdict verdict = CheckTask(29, moved.Task, "");
            if (!verdict.Accepted) {
                state.SkipWithError("the task is refused");
                return;
            }
            const TProblem& problem = *verdict.Problem;
            const std::unique_ptr<TAvaldis> tree = ParseAvaldis(moved.State);
            const std::function<void()> works[3] = {
                [&] { WithinWorkBound(problem, *tree, [&] { benchmark::DoNotOptimize(problem.NextRule(*tree)); }); },
                [&] { WithinWorkBound(problem, *tree, [&] { benchmark::DoNotOptimize(problem.HelpPlaces(23, *tree)); }); },
                [&] { benchmark::DoNotOptimize(problem.SolveAutomatically(*tree)); }};
            for (int work = 0; work < 3; ++work) {
                for (int round = 0; round < 3; ++round) {
                    const double start = ThreadSeconds();
                    try {
                        works[work]();
                    } catch (const ETaskTooLongException&) {
                        refused[work] = std::max(refused[work], moved.State.size());
                    }
                    best[work][i] = std::min(best[work][i], ThreadSeconds() - start);
                }
            }
        }
    }
    const std::vector<double> lengths(Lengths().begin(), Lengths().end());
    const char* const names[3] = {"help", "mark_help", "solution"};
    const std::size_t at10000 = static_cast<std::size_t>(
        std::find(Lengths().begin(), Lengths().end(), std::size_t{10000}) - Lengths().begin());
    for (int work = 0; work < 3; ++work) {
        state.counters[std::string(names[work]) + "_slope"] = LogLogSlope(lengths, best[work]);
        state.counters[std::string(names[work]) + "_at10000_ms"] = best[work][at10000] * 1000;
        state.counters[std::string(names[work]) + "_at100000_ms"] = best[work].back() * 1000;
        state.counters[std::string("refused_") + names[work]] = static_cast<double>(refused[work]);
    }
    state.SetLabel(shape == 0 ? "x+y+... at 1-x-...-y-...>0" : "x+2x+... at 1-Nx-...-x>0");
}
BENCHMARK(BM_LongMovedExchangeState)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

// Type 15's product of two sums of `terms` letter terms each, the letters
// a to z and then their squares and cubes, the second sum's from n on:
// `(a+b+...+z+a^{2}+...)(n+o+...+m+n^{2}+...)`. At 73 terms (about 700
// characters) the expansion's like-term collecting steps each change most of
// a text of some 46,000 characters, and each is measured in every input mode
// until the task is refused as too long. Processor time, best of three.
// Goal: within 3 s however it ends. Before (the measuring's bound that of
// the 722-character task, 100 million units; load about 5 on 8 cores): 73
// terms refused after 2.9-3.4 s (1.0 s of it the check's own work, 99
// steps), 60 terms after 1.8-3.0 s, 40 terms taken in 0.8-1.3 s. After (the
// bound that of the longest text measured, 26.5 million at 46,000
// characters): 73 terms refused after 1.3 s, 60 terms after 1.2 s, 40
// terms taken as before. Since the measuring copies less (the marked
// expression copied only where a stage needs it), its own bound lasts
// longer while the check's own, 100 million units at these lengths, goes
// on: 73 terms refused after 98.6 million units (was 72.3), 60 after 127.9
// (was 101.5), in 1.7 to 5.0 s where the same runs of the earlier code took
// 1.2 to 1.9 s (a unit on those texts costs 17 to 50 ns, and this
// machine's speed swings by half from run to run); 40 terms taken with
// 86.3 million in 0.8 to 1.5 s. The check's bound is that of the task's
// length, not of the texts its solution writes: that one, 81.4 million at
// the 40-term product's longest text of 11,295 characters, would refuse a
// task every earlier check took. Now the solution pays for the texts it
// writes past twice the knee, at the ratio of the bounds (TLongTextCost,
// src/problems/ProblemSolver.cpp): 73 terms refused after 66.7 million units
// (1.0-1.1 s best of three), 60 terms (texts of 29,903 characters) after
// 84.7 million (1.3-1.5 s); single checks run in turn with the earlier
// code's took 1.3 s against 2.0-2.2 s and 1.6-1.9 s against 2.9-3.1 s. 40
// terms are taken with 86.3 million units, as before.
void BM_LetterProductCheck(benchmark::State& state)
{
    SetUp();
    const int terms = static_cast<int>(state.range(0));
    const std::string text = test::LetterTerms(0, terms) + test::LetterTerms(13, terms);
    MeasureCheck(state, 15, text);
    state.SetLabel(std::to_string(terms) + " terms each, " + std::to_string(text.size()) + " characters");
}
BENCHMARK(BM_LetterProductCheck)->Arg(40)->Arg(60)->Arg(73)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

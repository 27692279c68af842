#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "model/AvaldisParser.h"
#include "model/TextFingerprint.h"
#include "model/TreeFactsPass.h"
#include "model/WorkBound.h"
#include "problems/Problem.h"
#include "problems/ProblemChecks.h"
#include "problems/ProblemException.h"
#include "problems/ProblemMessages.h"
#include "problems/ProblemWorkBound.h"
#include "problems/RuleSearchMemo.h"
#include "problems/SolverStepsHeard.h"
#include "rules/Equality.h"
#include "rules/HeldStepLength.h"
#include "rules/RuleAuto.h"
#include "rules/RuleFactory.h"
#include "rules/SharedRules.h"

namespace kolvik {

namespace {


// One automatic step up to the result's text.
std::string StepText(const TProblem& problem, int32_t ruleCode, const TAvaldis& expression)
{
    std::unique_ptr<TRule> rule = CreateRuleByCode(ruleCode, &problem);
    if (!rule)
        throw EInternalError("the strategy named no rule: " + std::to_string(ruleCode));
    return ApplyRuleAutomaticallyText(*rule, expression);
}

// The next expression of the solver; nullptr when the text does not parse.
std::unique_ptr<TAvaldis> ParseStep(const std::string& text)
{
    try {
        return ParseAvaldis(text);
    } catch (const EParseException&) {
        return nullptr;
    }
}

void CountStep(const TProblem& problem, int32_t& steps)
{
    if (++steps > MaxSolverSteps)
        RaiseUnsolvableTask(problem.ProblemType());
}

// NextRule; when it gives -1, the final check as well (which raises when the
// expression is not final), sharing NextRule's rule searches. `found`: the
// units spent on the thread when NextRule had ended.
int32_t NextRuleOrFinal(const TProblem& problem, TAvaldis& expression, uint64_t& found)
{
    const TRuleSearchMemo memo(&problem, expression);
    const int32_t code = problem.NextRule(expression);
    found = TWorkBound::SpentOnThread();
    if (code == -1)
        problem.CheckFinal(expression);
    return code;
}

// One solver step on the solver's own expression, which the step takes
// over: the strategy's rule (-1 when the expression is final, and then the
// expression is kept) and the result's text. The strategy, the final check
// and the chosen rule's own search share one facts pass, so the arithmetic
// check of the expression is made once, and one step memo, so the places
// the strategy's search found for the chosen rule are marked without
// searching again; they are marked in the expression itself, which then
// becomes the marked expression of the step.
struct TSolverStep {
    int32_t Code = -1;
    std::string Text;
    std::optional<TSelections> Places;  // as the strategy's search found them
    // The units spent on the thread (TWorkBound::SpentOnThread) when the
    // step began, when its facts pass had been made and when the strategy's
    // search (and the final check) had ended.
    uint64_t Started = 0;
    uint64_t Facts = 0;
    uint64_t Found = 0;  // when the strategy's search had ended, before the final check
    uint64_t Searched = 0;
    // The step's length as the session holds it, the longest of every
    // input mode (rules/HeldStepLength.h), where it was measured; 0 where
    // not.
    std::size_t HeldLength = 0;
    // The units of measuring it in the modes the step's own result was not
    // written in: no solution to the end spends them.
    uint64_t Measuring = 0;
};

// Whether the step could be longer in some input mode than the session can
// hold (HeldStepFits), by HeldLengthBound. Only a step that could be too
// long so is measured in every mode.
bool MayNotFitSomeMode(std::string_view source, std::string_view result)
{
    return !HeldStepFits(HeldLengthBound(result.size(), ChangedLength(source, result)));
}

// The step's length as the session holds it in the input mode (rules/
// HeldStepLength.h), of the rule from `source`. places: the rule's places
// in `source`, where a search found them; where none has and the mode's
// marks are searched here, they are kept for the next mode.
std::size_t HeldLengthInMode(TRule& rule, std::unique_ptr<TAvaldis> source, int32_t mode,
                             std::optional<TSelections>& places)
{
    if (!source)
        return 0;
    const bool searched = !places && rule.NeedsMarks(mode, *source);
    TSelections marked = MarkRulePlaces(rule, *source, mode, places ? &*places : nullptr);
    if (searched)
        places = std::move(marked);
    return HeldLength(ApplyRuleStages(rule, std::move(source), mode));
}

// The units the measuring of a solution's steps in every input mode may
// spend: the check's bound for the longest of the task and the texts
// measured. A unit of the measuring costs what one of the check costs on a
// tree of that length, so that the measuring of an expansion's long steps
// ends within the time the check's bound gives a task of their length, and
// not within that of the short task they came from (type 15's product of
// 73 letter terms by 73, 722 characters, writes 99 steps of 46,000 in
// every mode: past 26.5 million units, not 100 million). Type 7's equation
// of 45,000 characters whose every step rewrites both sides is measured at
// each step and spends 14.5 of its 26.8 million; type 29's sides of 99,993
// characters exchanged 3.1 of 24 million.
class TMeasuringBudget {
public:
    explicit TMeasuringBudget(std::size_t taskLength) : longest_(taskLength) {}

    // What is left for a step whose longer text, source or result, has
    // this length.
    uint64_t LeftFor(std::size_t textLength)
    {
        longest_ = std::max(longest_, textLength);
        const uint64_t bound = TWorkBound::LimitForLength(longest_);
        return bound - std::min(bound, spent_);
    }
    void Spend(uint64_t units) { spent_ += units; }

private:
    std::size_t longest_;
    uint64_t spent_ = 0;
};

// `sessionWriting`: measure a step that could be too long in some input mode
// in every mode as the session holds it (HeldLength): the step must be one the
// learner can make in whichever mode the task is set to, and the modes' boxes
// differ (an expansion's templates, a mode's sign and operation boxes). Input
// mode 0's stages are the step's own (the solver writes its steps in that
// mode); each other mode writes the step again from the text it is made from,
// `sourceText`, read again once (or from `first`, the expression the solution
// began with, at its first step), at the places the step's search or its own
// marking found. The measuring spends a bound of its own, what is left of the
// solution's `measuringBudget`: the check's bound is paused meanwhile, so that
// it bounds the check's own work as it did before any step was measured, and
// the measuring of all the steps is bounded as well; past its bound the task
// is too long.
TSolverStep SolverStep(const TProblem& problem, std::unique_ptr<TAvaldis>& current, int32_t& steps,
                       bool sessionWriting, const std::string& sourceText, const TAvaldis* first,
                       TMeasuringBudget& measuringBudget)
{
    TSolverStep step;
    step.Started = TWorkBound::SpentOnThread();
    std::optional<TSelections> found;
    std::unique_ptr<TRule> owned;
    TRule* rule = nullptr;
    {
        const TTreeFactsPass facts(*current);
        step.Facts = TWorkBound::SpentOnThread();
        const TRuleSearchMemo memo(&problem, *current);
        step.Code = NextRuleOrFinal(problem, *current, step.Found);
        step.Searched = TWorkBound::SpentOnThread();
        if (step.Code == -1)
            return step;
        CountStep(problem, steps);
        rule = TSharedRules::For(step.Code, &problem, owned);
        if (rule == nullptr)
            throw EInternalError("the strategy named no rule: " + std::to_string(step.Code));
        const TSelections* places = TRuleSearchMemo::FindPlaces(&problem, *current, step.Code);
        if (places != nullptr)
            step.Places = *places;
        const bool searched = places == nullptr && sessionWriting && rule->NeedsMarks(InputModeVaba, *current);
        TSelections marked = MarkRulePlaces(*rule, *current, InputModeVaba, places);
        // The places the step's own marking searched for, for its measuring
        // in the other modes.
        if (searched)
            found = std::move(marked);
    }
    // The step's own stages are those of input mode 0, kept for its
    // measuring.
    TAutomaticStages stages;
    step.Text = AppliedRuleText(*rule, std::move(current), sessionWriting ? &stages : nullptr);
    // A step that fits however much of it changed is not measured at all.
    if (!sessionWriting || HeldStepFits(HeldLengthBound(step.Text.size(), step.Text.size())))
        return step;
    const uint64_t before = TWorkBound::SpentOnThread();
    std::optional<TSelections> known = step.Places ? step.Places : std::move(found);
    {
        const TWorkPause checkPaused;
        const TWorkBound measuring(measuringBudget.LeftFor(std::max(sourceText.size(), step.Text.size())));
        try {
            if (MayNotFitSomeMode(sourceText, step.Text)) {
                // Input mode 0 is the step's own; the others are made anew,
                // each from a copy of the text read once. Too long to hold in
                // a mode, the step is none of a solution, whatever the other
                // modes hold.
                step.HeldLength = HeldLength(stages);
                if (HeldStepFits(step.HeldLength)) {
                    std::unique_ptr<TAvaldis> from = first != nullptr ? first->Clone() : ParseStep(sourceText);
                    std::unique_ptr<TAvaldis> copy = from ? from->Clone() : nullptr;
                    const std::size_t structured =
                        HeldLengthInMode(*rule, std::move(copy), InputModeStruktuurne, known);
                    step.HeldLength = std::max(step.HeldLength, structured);
                    if (HeldStepFits(step.HeldLength)) {
                        const std::size_t partial = HeldLengthInMode(*rule, std::move(from), InputModeOsaline, known);
                        step.HeldLength = std::max(step.HeldLength, partial);
                    }
                }
            }
        } catch (...) {
            if (measuring.Exceeded())
                RaiseTaskTooLong(problem.ProblemType());
            throw;
        }
        if (measuring.Exceeded())
            RaiseTaskTooLong(problem.ProblemType());
        measuringBudget.Spend(measuring.Spent());
    }
    step.Measuring += TWorkBound::SpentOnThread() - before;
    return step;
}

// A unit of work costs more time on a longer tree (its nodes no longer fit
// the processor's caches), and the bound a length gives is sized so: past
// 9,000 characters a longer text's bound is smaller (TWorkBound::
// LimitForLength). The bound of a task's length covers the texts its
// solution writes up to twice that length, or twice that knee: at those
// lengths a unit costs what it costs at the task's (an expansion's joined
// products, whose texts grow to 1.7 times the task, take 99 million units in
// about 1 s). A solution whose steps write texts longer than that (a
// product of two long sums, 722 characters expanded to 46,000) pays for
// them: each such step gives up from the bound what its units cost beyond
// those of the covered length, at the ratio of the two lengths' bounds (a
// step of u units on texts whose bound is half the covered length's
// withholds u more). So the solution ends within about the time the task's
// bound gives, whatever length its texts grow to.
class TLongTextCost {
public:
    explicit TLongTextCost(std::size_t taskLength)
        : covered_(2 * std::max<std::size_t>(taskLength, TWorkBound::RoomKneeLength)),
          coveredBound_(TWorkBound::LimitForLength(covered_))
    {
    }

    // A step spent `units` on texts of up to `length` characters.
    void Count(uint64_t units, std::size_t length) const
    {
        if (length <= covered_)
            return;
        const uint64_t bound = TWorkBound::LimitForLength(length);
        if (bound >= coveredBound_)
            return;
        const double more = static_cast<double>(units) * static_cast<double>(coveredBound_ - bound)
                            / static_cast<double>(bound);
        TWorkBound::Withhold(static_cast<uint64_t>(more));
    }

private:
    std::size_t covered_;
    uint64_t coveredBound_;
};

// How the solver's loop ended: on a final expression (Final, after Steps
// steps), or early at the step of rule LastCode, because its result does not
// parse or because the caller ended the solution there (Final null).
struct TSolutionEnd {
    int32_t Steps = 0;
    int32_t LastCode = -1;
    std::unique_ptr<TAvaldis> Final;
    // With Final: the units spent on the thread when the search that found
    // no further rule began and ended (TSolverStep::Started, Searched).
    uint64_t FinalStarted = 0;
    uint64_t FinalFound = 0;
    uint64_t FinalSearched = 0;
};

// The solver's loop on a copy of expression, within the solution's scope:
// one step after another until the strategy gives -1. Each step is shown to
// endsHere before its result is parsed (it may take the step's places);
// when endsHere gives true, the solution ends at that step.
template <class F>
TSolutionEnd SolveCopy(const TProblem& problem, const TAvaldis& expression, bool sessionWriting, F&& endsHere)
{
    TSolutionEnd end;
    std::unique_ptr<TAvaldis> current = expression.Clone();
    // The texts the solution has written. The strategy names its rule by
    // the expression alone, so a step that writes one of them again has
    // come round and would go round until the step limit: the task cannot
    // be solved, and is refused at once.
    std::unordered_set<TTextFingerprint, TTextFingerprintHash> written;
    // The text the next step is made from, where steps are measured; the
    // tree of the first is the expression itself.
    std::string source = sessionWriting ? expression.GetText() : std::string();
    const TAvaldis* first = &expression;
    const std::size_t taskLength = sessionWriting ? problem.WorkBoundLength(expression) : 0;
    TMeasuringBudget measuringBudget(taskLength);
    // The check's solution (the one that measures its steps) pays for the
    // long texts it writes.
    const TLongTextCost longTexts(taskLength);
    TSolverStep step = SolverStep(problem, current, end.Steps, sessionWriting, source, first, measuringBudget);
    for (; step.Code != -1;
         step = SolverStep(problem, current, end.Steps, sessionWriting, source, first, measuringBudget)) {
        end.LastCode = step.Code;
        if (endsHere(step))
            return end;
        if (!written.insert(TTextFingerprint::Of(step.Text)).second)
            RaiseUnsolvableTask(problem.ProblemType());
        current = ParseStep(step.Text);
        if (sessionWriting) {
            longTexts.Count(TWorkBound::SpentOnThread() - step.Started - step.Measuring,
                            std::max(source.size(), step.Text.size()));
            source = step.Text;
            first = nullptr;
        }
        // The step's work besides its search: its facts pass, marking, rule
        // and parse, what a solving that takes this step without searching
        // for it spends as well.
        TSolverStepsHeard::Tell(step.Facts - step.Started + TWorkBound::SpentOnThread() - step.Searched
                                - step.Measuring);
        if (!current)
            return end;
    }
    end.Final = std::move(current);
    end.FinalStarted = step.Started;
    end.FinalFound = step.Found;
    end.FinalSearched = step.Searched;
    return end;
}

// Runs solve, a whole automatic solution of the problem from the
// expression, in the solution's one scope: the problem's work bound scaled
// with the expression, one equality memo and one object of each rule for
// the whole solution (every step asks the same rules again). Returns what
// solve returns.
template <class F>
decltype(auto) InSolutionScope(const TProblem& problem, const TAvaldis& expression, F&& solve)
{
    return WithinWorkBound(problem, expression, [&]() -> decltype(auto) {
        const TEqualityMemo equalities(&problem);
        const TSharedRules rules(&problem);
        return std::forward<F>(solve)();
    });
}

// What a step of the validation's solution spent, for the work a solution
// to the end spends from each kept step on (TSolvedStep::WorkToEnd): the
// step's entry of StepsAfter (null when its text was not kept there), its
// rule, the units of its facts pass and of the strategy's search, the units
// spent on the thread when that search ended, and the units of the rest of
// the step: the marking, the rule and the parse of its result.
struct TStepWork {
    TProblem::TSolvedStep* Kept = nullptr;
    int32_t Code = -1;
    uint64_t Facts = 0;
    uint64_t Search = 0;
    uint64_t Searched = 0;
    uint64_t Applied = 0;
    std::size_t Length = 0;  // of the step's result's text
    TTextFingerprint Text;   // of the step's result's text
    uint64_t Measuring = 0;  // TSolverStep::Measuring, not among Applied
};

// Fills WorkToEnd of the kept steps and the solution's path (each step's
// rule, work to the end and search, then the final check), from the last
// step back, and returns the work from the task's expression: a solution to
// the end makes each kept step's facts pass, marking, rule and parse, takes
// the rule without the search, and stops after a step of rule 17, else at
// the final check (finalSearch, the facts pass, the search that found no
// further rule and the final check, which it makes too; finalFound of it up
// to the end of that search, the final entry's Search); from the task's
// expression it searches for the first step as well.
uint64_t KeepWorkToEnd(const std::vector<TStepWork>& work, uint64_t finalSearch, uint64_t finalFound,
                       std::vector<TProblem::TSolvedPathStep>& path)
{
    path.assign(work.size() + 1, {});
    uint64_t toEnd = finalSearch;
    path.back().WorkToEnd = toEnd;
    path.back().Search = finalFound;
    for (std::size_t i = work.size(); i-- > 0;) {
        if (work[i].Code == OrderOfOperationsRule)
            toEnd = 0;
        toEnd += work[i].Facts + work[i].Applied;
        if (work[i].Kept != nullptr)
            work[i].Kept->WorkToEnd = toEnd;
        path[i] = {work[i].Code, toEnd, work[i].Search, work[i].Length, work[i].Text, work[i].Facts};
    }
    return (work.empty() ? 0 : path.front().Search) + toEnd;
}

}  // namespace

int32_t TProblem::SolveAutomatically(const TAvaldis& expression) const { return Solve(expression, nullptr); }

int32_t TProblem::Solve(const TAvaldis& expression, TReachedAnswer* reached) const
{
    return InSolutionScope(*this, expression, [&]() -> int32_t {
        // The fingerprint of the text the step's expression was parsed from;
        // none for the first.
        std::optional<TTextFingerprint> previousText;
        std::vector<TStepWork> work;
        TSolutionEnd end = SolveCopy(*this, expression, reached != nullptr, [&](TSolverStep& step) {
            if (reached == nullptr)
                return false;
            // A step the session cannot write (StepTooLong) is no step of
            // a solution: the task is too long for its steps.
            if (step.Text.size() > MaxAvaldisTextLength || !HeldStepFits(step.HeldLength))
                RaiseTaskTooLong(ProblemType());
            if (step.Code == OrderOfOperationsRule && !reached->OrderOfOperationsText)
                reached->OrderOfOperationsText = step.Text;
            if (!work.empty())
                work.back().Applied = step.Started - work.back().Searched - work.back().Measuring;
            TSolvedStep* kept = nullptr;
            if (previousText) {
                const auto [at, added] = reached->StepsAfter.try_emplace(
                    *previousText,
                    TSolvedStep{step.Code, static_cast<int32_t>(work.size()), std::move(step.Places), 0});
                kept = added ? &at->second : nullptr;
            }
            previousText = TTextFingerprint::Of(step.Text);
            reached->LastStepText = step.Text;
            work.push_back({kept, step.Code, step.Facts - step.Started, step.Searched - step.Facts, step.Searched, 0,
                            step.Text.size(), *previousText, step.Measuring});
            return false;
        });
        if (reached != nullptr) {
            if (!work.empty())
                work.back().Applied =
                    (end.Final ? end.FinalStarted : TWorkBound::SpentOnThread()) - work.back().Searched
                    - work.back().Measuring;
            reached->WorkFromTask =
                KeepWorkToEnd(work, end.Final ? end.FinalSearched - end.FinalStarted : 0,
                              end.Final ? end.FinalFound - end.FinalStarted : 0, reached->Path);
        }
        if (!end.Final)
            return end.LastCode == OrderOfOperationsRule ? 1 : -1;
        if (reached != nullptr)
            reached->Final = std::move(end.Final);
        return end.Steps;
    });
}

void TProblem::SolveKeepingAnswer()
{
    reached_.reset();
    auto reached = std::make_unique<TReachedAnswer>();
    reached->From = Avaldis->TreeStamp();
    int32_t steps = -1;
    try {
        steps = Solve(*Avaldis, reached.get());
    } catch (const EProblemException& e) {
        // The solution ends where the type's own check takes the answer,
        // but its writing is out of the answer form and no rule mends it:
        // the task cannot be solved to the end, and the refusal names that
        // answer and what its writing should be (a "*" the task writes
        // between 2 and x that no rule of the type takes away).
        if (!IsAnswerFormCode(e.Code))
            throw;
        const std::string& answer = reached->LastStepText.empty() ? Avaldis->GetText() : reached->LastStepText;
        throw EUnsolvableTaskException(ProblemType(), UnsolvableMessageCode(ProblemType()),
                                       AnswerOutOfFormTaskText(ProblemType(), e.Code, answer));
    }
    reached->LastStepText = std::string();
    if (steps < 0)
        RaiseUnsolvableTask(ProblemType());
    // The solution ended on a final expression (or after rule 17) and
    // changed nothing of the task's expression.
    if ((reached->OrderOfOperationsText || reached->Final) && Avaldis->TreeStamp() == reached->From)
        reached_ = std::move(reached);
}

void TProblem::ApplyRuleAutomatically(std::unique_ptr<TAvaldis>& expression, int32_t ruleCode) const
{
    if (!expression)
        throw EInternalError("no expression to apply a rule to");
    expression = ParseStep(StepText(*this, ruleCode, *expression));
}

std::string TProblem::ComputeAnswerText() const
{
    if (!Avaldis)
        return {};
    return InSolutionScope(*this, *Avaldis, [&]() -> std::string {
        std::optional<std::string> orderOfOperations;
        TSolutionEnd end = SolveCopy(*this, *Avaldis, false, [&](const TSolverStep& step) {
            if (step.Code == OrderOfOperationsRule)
                orderOfOperations = step.Text;
            return orderOfOperations.has_value();
        });
        if (orderOfOperations)
            return *std::move(orderOfOperations);
        return end.Final ? AnswerText(*end.Final) : std::string();
    });
}

const TProblem::TSolvedStep* TProblem::SolvedStepAfter(std::string_view text) const
{
    if (!Avaldis || !reached_ || Avaldis->TreeStamp() != reached_->From)
        return nullptr;
    const auto found = reached_->StepsAfter.find(TTextFingerprint::Of(text));
    return found != reached_->StepsAfter.end() ? &found->second : nullptr;
}

std::optional<uint64_t> TProblem::SolvedWorkFromTask() const
{
    if (!Avaldis || !reached_ || Avaldis->TreeStamp() != reached_->From)
        return std::nullopt;
    return reached_->WorkFromTask;
}

const std::vector<TProblem::TSolvedPathStep>* TProblem::SolvedPath() const
{
    if (!Avaldis || !reached_ || Avaldis->TreeStamp() != reached_->From)
        return nullptr;
    return &reached_->Path;
}

std::string TProblem::CheckedAnswerText() const
{
    if (!Avaldis)
        return {};
    if (!reached_ || Avaldis->TreeStamp() != reached_->From)
        return ComputeAnswerText();
    // The validation's solution went the way ComputeAnswerText goes: its
    // first step of rule 17 or its final expression is the answer.
    if (reached_->OrderOfOperationsText)
        return *reached_->OrderOfOperationsText;
    return InSolutionScope(*this, *Avaldis, [&] { return AnswerText(*reached_->Final); });
}

}  // namespace kolvik

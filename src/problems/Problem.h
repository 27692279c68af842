#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/Avaldis.h"
#include "model/CommonTypes.h"
#include "model/TextFingerprint.h"
#include "problems/AnswerWindowPort.h"
#include "problems/ProblemDescriptor.h"
#include "problems/ProblemException.h"
#include "rules/ProblemContext.h"

namespace kolvik {

class TAvaldis;
class TRule;

// The automatic solver and the constructor's substitution pass stop after
// this many steps and refuse the task (EUnsolvableTaskException): far above
// any real solution, it only catches a strategy that makes no progress.
inline constexpr int32_t MaxSolverSteps = 1000;

// One task of a problem type (0 to 60): owns the task expression and its
// parameters (the context the rules read), offers the type's rule buttons,
// names the next rule of the automatic strategy, judges the final form and
// the answer, and solves the task automatically.
//
// Objects are made only by CreateProblemByType / CreateProblem, which build
// the object and then validate the task; a refused task leaves no object, and
// the expression handed in is freed with it.
//
// The type's behaviour comes from its descriptor row; a type that needs more
// (an answer window) derives its own class and overrides the virtual
// operations.
class TProblem : public TProblemContext {
public:
    TProblem(const TProblemDescriptor& descriptor, std::unique_ptr<TAvaldis> avaldis, TTStrings parameters);
    ~TProblem() override;

    const TProblemDescriptor& Descriptor() const { return descriptor_; }

    // ---- Object operations ----
    // Reads Parameters into the context fields; raises EProblemException.
    virtual void ParseParameters();
    // Checks that Avaldis is a task of the type; raises EProblemException.
    virtual void ValidateTask();
    // Returns when expression is a finished answer, else raises
    // EProblemException with what is still to do: the type's own check,
    // then FormCode's code.
    virtual void CheckFinal(TAvaldis& expression) const;
    // Past the type's own check, what every answer is refused for: for
    // every type MixedNumberFormCode for a mixed number out of its form
    // (model/MixedNumberForm.h), then the code of an answer out of the
    // type's form (AnswerForm.h); -1 when none. Charges no work.
    int32_t FormCode(const TAvaldis& expression) const;
    // The rule the automatic strategy applies next, -1 when the expression is
    // final: -1 when the whole final check passes (the type's own, FinalCode
    // or CheckFinal, and FormCode); else the type's strategy. Where only
    // FormCode refuses, the strategy's step counts where it mends the
    // writing (a rule that rewrites a part in place, no equation rule,
    // whose result has the form or fewer writings out of it); else -1: no
    // rule goes on from an answer whose writing is left to mend.
    virtual int32_t NextRule(TAvaldis& expression) const;
    // The connector shown in front of a step made by the rule.
    virtual std::string StepSign(int32_t ruleCode) const;

    // The answer-window protocol. The base has no window: CreateAnswerWindow
    // leaves AnswerWindow empty, ShowAnswerWindow is true at once and
    // CheckAnswer accepts.
    virtual void CreateAnswerWindow(const TAvaldis& expression);
    virtual void FreeAnswerWindow();
    virtual bool ShowAnswerWindow(bool modal);
    virtual void CloseAnswerWindow();
    virtual bool CheckAnswer(const TAvaldis& expression);
    // The final answer as text: the expression's linear text.
    virtual std::string AnswerText(const TAvaldis& expression) const;

    // The places the mark help offers for the rule of the code: the first
    // place, in the order of the rule's own search, that the type lets the
    // help offer (TProblemDescriptor::HelpOffers); for most types the
    // rule's own search (FindRuleSelections). The place is painted as the
    // box of the rule's result in input mode 0 replaces it: with the sign
    // before it where the box takes that too (MarksTheBoxReplaces). Empty
    // when there is none. The search's exceptions pass on.
    TSelections HelpPlaces(int32_t ruleCode, TAvaldis& expression) const;
    // The type's rules lead on from what the rule writes at the place
    // (TProblemDescriptor::HelpOffers; for most types every place): the
    // mark help offers no other place, and the session refuses another
    // place the learner marks by hand as the marking is confirmed.
    bool LeadsOnFrom(int32_t ruleCode, const TAvaldis& expression, const TSelections& place) const;

    // The class-level operations for this problem's own type.
    TIntegers AllowedRules() const { return AllowedRules(ProblemType()); }
    TIntegers ExtraRules() const { return ExtraRules(ProblemType()); }
    bool UsesSubstitution() const { return UsesSubstitution(ProblemType()); }

    // ---- The automatic solver ----
    // Solves a copy of expression: applies NextRule's rule, one automatic
    // step after another, until NextRule gives -1, then CheckFinal. Returns
    // the number of steps; -1 when a step's result does not parse (1 when
    // that step's rule is 17). Exceptions of rules, of the strategy and of
    // CheckFinal pass on; past MaxSolverSteps it raises
    // EUnsolvableTaskException, past the work bound scaled with
    // WorkBoundLength (TWorkBound; inside the task check the check's own
    // bound) ETaskTooLongException.
    int32_t SolveAutomatically(const TAvaldis& expression) const;
    // One automatic step with the rule, in place; expression becomes null
    // when the result does not parse. An unknown rule code raises
    // EInternalError.
    void ApplyRuleAutomatically(std::unique_ptr<TAvaldis>& expression, int32_t ruleCode) const;
    // The answer the solver reaches on a copy of the task: AnswerText of the
    // final expression; after a step of rule 17 that step's text itself;
    // empty when a step's result does not parse. Past MaxSolverSteps it
    // raises EUnsolvableTaskException, past the work bound
    // ETaskTooLongException.
    std::string ComputeAnswerText() const;
    // ComputeAnswerText without solving again while the task's expression is
    // the one the validation solved, unchanged (its tree stamp): the answer
    // is taken from where that solution ended (the same steps).
    std::string CheckedAnswerText() const;
    // A step of the validation's solution: its rule and, when its search
    // found them, the places it marked; and the units that solution spent
    // from the step on to where a solution to the end stops (its first
    // step of rule 17, else the final check), less the searches of the
    // strategy on the steps' results, which a solution to the end takes
    // from here: about the work such a solution spends from the expression
    // before the step. It errs low rather than high: the learner's input
    // modes write the result's boxes as well, which the validation's
    // solution does not.
    struct TSolvedStep {
        int32_t Code = -1;
        // Which step of that solution it is (its index in SolvedPath()).
        int32_t Index = -1;
        std::optional<TSelections> Places;
        uint64_t WorkToEnd = 0;
    };
    // The step the validation's solution took on the expression written as
    // text, when that solution reached it as one of its steps' results and
    // the task's expression is still the one it solved; null otherwise. The
    // strategy names the same rule and places on the same text whoever asks,
    // so a solution to the end takes them instead of searching the
    // expression again.
    const TSolvedStep* SolvedStepAfter(std::string_view text) const;
    // The units of the validation's solution from the task's expression on,
    // counted as TSolvedStep::WorkToEnd counts them (the strategy's search
    // on the task's own expression among them), while the task's expression
    // is still the one it solved; nothing otherwise.
    std::optional<uint64_t> SolvedWorkFromTask() const;
    // The validation's solution step by step, in its order: each step's
    // rule and the units from the expression before it to the end, counted
    // as TSolvedStep::WorkToEnd counts them (known for every step, kept or
    // not), and the units of the strategy's search that found the step's
    // rule, which a solution to the end spends as well where it does not
    // take the step from SolvedStepAfter (on the task's own expression, off
    // the validation's way); last the final check, which names no rule
    // (Code -1), with what it spends (its search among it, and that search
    // alone as its Search). After a step of
    // rule 17 the units are those of the steps a solution to the end does
    // not take. A solution to the end can tell from it how far along it is
    // and what is left: by its text, where it is one of the validation's
    // (each step's result's fingerprint), else by its text's length. Null
    // when SolvedWorkFromTask is.
    struct TSolvedPathStep {
        int32_t Code = -1;
        uint64_t WorkToEnd = 0;
        uint64_t Search = 0;
        std::size_t Length = 0;  // of the step's result's text (0 for the final check)
        TTextFingerprint Text;   // of the step's result's text (none for the final check)
        uint64_t Facts = 0;      // of WorkToEnd, the step's facts pass, made before its search
    };
    const std::vector<TSolvedPathStep>* SolvedPath() const;
    // The length that scales the work bound of the task check and of a
    // solution: the expression's text and the task's parameters.
    std::size_t WorkBoundLength(const TAvaldis& expression) const;

    // ---- Class level: answered from the problem type alone ----
    // A type whose row is not in this build gives empty lists and the empty
    // template.
    static TIntegers AllowedRules(int32_t problemType);
    static TIntegers ExtraRules(int32_t problemType);
    // Rule 36 (substitute a variable) is among AllowedRules or ExtraRules.
    static bool UsesSubstitution(int32_t problemType);
    static TParamTemplate ParamTemplate(int32_t problemType, const TAvaldis* expression);

    // The shared strategies: the first rule of their list that applies to
    // the expression (a rule made for problem, which may be null), else -1.
    // Rules 3, 6, 10, 11, 9, 1, 7, 4; rule 9 only when a relation of two
    // numbers has sides whose product is above 0; rule 7 only when such a
    // relation has two side fractions with different denominators.
    static int32_t NextFractionRule(TAvaldis& expression, const TProblemContext* problem);
    // NextPowerIdentityRule and NextFractionRule for this problem, as the
    // rules reach them.
    int32_t StrategyPowerIdentityRule(TAvaldis& expression) const override;
    int32_t StrategyFractionRule(TAvaldis& expression) const override;
    bool OffersRule(int32_t code) const override;
    // Rules 3, 6, 10, 11, 9, 7, 4 without conditions.
    static int32_t NextFractionRulePlain(TAvaldis& expression, const TProblemContext* problem);
    // Rules 40, 42, 44, 43, 45, 41, 21.
    static int32_t NextIdentityRule(TAvaldis& expression, const TProblemContext* problem);
    // NextIdentityRule, then rules 46, 47, 48, 49.
    static int32_t NextPowerIdentityRule(TAvaldis& expression, const TProblemContext* problem);
    // Whether the rule of code finds a place in the expression; the rule's
    // exceptions (the arithmetic check among them) pass on.
    static bool RuleApplies(int32_t ruleCode, TAvaldis& expression, const TProblemContext* problem);
    // The common fraction a term carries (itself, behind a sign, the fraction
    // part of a mixed number, the first factor of a product); nullptr if none.
    static const TAvaldis* TermFraction(const TAvaldis* term);

    // ---- Class level: predicates and pre-checks ----
    // No letter "a".."z" in the expression's text.
    static bool NoLetters(const TAvaldis& expression);
    // A relation whose side values satisfy its relation sign ("=" never).
    // The sides are evaluated (TAvaldis::Evaluate), whose EArithmException
    // passes on.
    static bool InequalityHolds(const TAvaldis& expression);
    // A relation whose sides have equal values; evaluation as above.
    static bool SidesEqual(const TAvaldis& expression);
    // A relation none of whose terms is a fraction (or a signed fraction)
    // with a denominator that is not an integer.
    static bool IntegerDenominators(const TAvaldis& expression);
    // Some fraction has an integer numerator and denominator, at least one
    // of them behind a sign ({-3/4}).
    static bool HasSignedFraction(const TAvaldis& expression);
    static void CheckArithmetic(const TAvaldis& expression);
    static void ReplaceUndefinedPowers(TAvaldis& expression);
    static std::string RemoveEmptyBoxes(const std::string& text, const TConstraintCodes* codes,
                                        TConstraintCodes* newCodes);

    // ---- Class level: shape tests of final forms ----
    static bool IsMonomialSum(const TAvaldis& expression);
    static bool IsMonomialOrSum(const TAvaldis& expression);
    static bool IsNumberResult(const TAvaldis& expression);
    static bool AcceptAnyForm(const TAvaldis& expression);
    static bool IsPowerResult(const TAvaldis& expression);
    static bool IsSignedPower(const TAvaldis& expression);
    static bool HasFractionWithCommonLetter(const TAvaldis& expression);
    static bool IsNumericPowerMonomialOrSum(const TAvaldis& expression);
    static bool IsNumericPowerMonomialSum(const TAvaldis& expression);

    // The answer window between CreateAnswerWindow and FreeAnswerWindow.
    std::unique_ptr<TAnswerWindowPort> AnswerWindow;

private:
    // The mixed numbers out of their form, the writings the type's form
    // judges and the operations of numbers it leaves to compute
    // (AnswerForm.h) in the expression, all counted together.
    int32_t OutOfFormWritings(const TAvaldis& expression) const;

    friend std::unique_ptr<TProblem> CreateProblem(const TProblemDescriptor& descriptor,
                                                   std::unique_ptr<TAvaldis> expression, TTStrings parameters);
    friend bool TypeTakesTask(const TProblemDescriptor& descriptor, const std::string& expression,
                              TTStrings parameters);
    // The constructor's validation, in order: parameters, signed fractions,
    // the substitution pass on a copy, the arithmetic check, the type's task
    // check (CheckTaskOfType), the automatic solution.
    void Validate();
    void ValidateWithinBound();
    // The validation up to the automatic solution.
    void CheckTaskOfType();
    // The validation's automatic solution of the task's expression, which
    // keeps where it ended for ComputeAnswerText; a solution whose step
    // does not parse refuses the task (EUnsolvableTaskException), one whose
    // step is longer than MaxAvaldisTextLength, or than that as the session
    // writes it in any input mode (its boxes' marks and an expansion's
    // templates included), as too long (ETaskTooLongException): a task file
    // set to that mode would hold a step the learner cannot make.
    void SolveKeepingAnswer();
    // What the validation's solution of the task reached, kept for the
    // answer: the text of its first step of rule 17, else its final
    // expression; with the stamp of the task's expression it solved.
    struct TReachedAnswer {
        TAvaldis::TTreeStamp From;
        std::optional<std::string> OrderOfOperationsText;
        std::unique_ptr<TAvaldis> Final;
        // The step taken after each step's result, by the fingerprint of
        // the result's text: a fingerprint instead of the text, as every
        // step of a long task's solution writes the whole expression again
        // (7.8 MB of texts for a linear equation of 8,700 characters). A
        // lookup finds a step only for the text the solution wrote (see
        // TTextFingerprint), and a text it misses is searched as before.
        std::unordered_map<TTextFingerprint, TSolvedStep, TTextFingerprintHash> StepsAfter;
        // SolvedWorkFromTask.
        uint64_t WorkFromTask = 0;
        // SolvedPath.
        std::vector<TSolvedPathStep> Path;
        // The text of the solution's last step, while it is solved (what a
        // final check that refuses names); emptied once the answer is kept.
        std::string LastStepText;
    };
    // SolveAutomatically, noting in reached (when not null) the text of the
    // first step of rule 17 and the final expression.
    int32_t Solve(const TAvaldis& expression, TReachedAnswer* reached) const;
    void SubstitutionPass() const;
    // Before a step of the substitution pass: refuses a value taken from the
    // task's parameter that holds a letter of the expression
    // (EProblemException).
    void RefuseValueWithItsLetter(TRule& rule, TAvaldis& copy) const;

    const TProblemDescriptor& descriptor_;
    // What the validation's solution reached; null before it ended.
    std::unique_ptr<TReachedAnswer> reached_;
};

// The rule's marking check on the place taken as the learner's confirmed
// marks (merged as the mark help puts them in the step, marked in a copy of
// the expression): the code of its refusal, -1 where the place cannot be
// marked at all, MarkingBeyondArithmetic where the check finds that the
// rule's result there would hold numbers beyond the exact arithmetic
// (EArithmException); none where it accepts (a warning lets the learner go
// on).
constexpr int32_t MarkingBeyondArithmetic = -2;
std::optional<int32_t> MarkingRefusal(TRule& rule, const TAvaldis& expression, const TSelections& place);

}  // namespace kolvik

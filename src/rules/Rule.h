#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "model/Avaldis.h"
#include "model/CommonTypes.h"
#include "model/TreeFactsPass.h"
#include "model/TreeMemo.h"
#include "rules/ParamWindowPort.h"
#include "rules/ProblemContext.h"
#include "rules/RuleExceptions.h"
#include "rules/RuleObject.h"

namespace kolvik {


// Input modes of a step.
inline constexpr int32_t InputModeVaba = 0;         // the learner types the whole result
inline constexpr int32_t InputModeStruktuurne = 1;  // the result's structure is given as boxes
inline constexpr int32_t InputModeOsaline = 2;      // partial

// States of a solution step.
inline constexpr int32_t StepStateMarking = 0;      // the rule is chosen, the learner marks parts
inline constexpr int32_t StepStateFirstInput = 1;   // the learner types the first (or only) result
inline constexpr int32_t StepStateFinished = 2;
inline constexpr int32_t StepStateSecondInput = 3;  // the second-stage result of a two-stage rule

// A marking refused by a rule that applies nowhere in the expression has its
// code lowered by this much, so every code 0..999 becomes negative and selects
// the general message that the rule does not apply.
inline constexpr int32_t RuleNotApplicableOffset = 1000;

// A transformation rule (rule codes 1 to 53). What a rule object may keep
// depends on how it is used:
// - Searches and automatic steps (FindRuleSelections, the automatic apply,
//   MakeDefaultParam, CheckMarks and CheckTypedResult of a step made by the
//   solver) keep nothing in the object between calls or across a call: one
//   object serves a whole solution (TSharedRules) and may be asked again
//   from inside its own search (a nested search on another tree). What a
//   search works out once per tree is kept in the tree's memo of the facts
//   pass (TTreeFactsPass::Memo), which is tied to the tree's stamp, never
//   in the rule.
// - The apply dialogue of a learner's step uses an object of its own for
//   the step: Prepare sets ParamWindow, Avaldis and InputMode, and they hold
//   until the dialogue ends (FreeParamWindow). That is the only state of a
//   rule object. What a later action of the step needs (marks, parameter
//   object, typed texts, stage) lives in the solution step and is handed
//   back to the rule.
//
// Adapted to C++: an "out" argument becomes the result when it is the only
// result; "var" expression arguments are std::unique_ptr references (a rule may
// replace the root); a parameter object that may be absent is a pointer.
class TRule {
public:
    explicit TRule(const TProblemContext* problem) : Problem(problem) {}
    virtual ~TRule();
    TRule(const TRule&) = delete;
    TRule& operator=(const TRule&) = delete;

    // The task's problem, not owned, read only; nullptr when the rule works
    // without a task.
    const TProblemContext* Problem;
    // The rule's parameter window during the apply dialogue, else nullptr.
    std::unique_ptr<TParamWindowPort> ParamWindow;
    // The marked expression the apply dialogue works on, not owned.
    TAvaldis* Avaldis = nullptr;
    int32_t InputMode = 0;

    // Returns when the marking suits the rule, else raises ERuleMarkException
    // or ERuleException with the rule's error code.
    virtual void CheckMarks(TAvaldis& expression) = 0;
    // ParamWindow := none, Avaldis := expression, InputMode := mode. A rule with
    // a parameter creates its window here (only when it needs one) and passes
    // inputHelpEnabled to the window's editor.
    virtual void Prepare(TAvaldis& expression, int32_t inputMode, bool inputHelpEnabled);
    virtual void FreeParamWindow();
    // No window: true. Else the window re-applies the language; modal: a
    // visible window is hidden first, then shown modally, and the result is
    // true exactly when it closed with OK; non-modal: shown, true.
    virtual bool ShowParamWindow(bool modal);
    // Closes the window when it exists and is visible.
    virtual void CloseParamWindow();
    // MakeDefaultParam(Avaldis, InputMode, object); used by the window's help.
    virtual bool DefaultParam(std::unique_ptr<TRuleObject>& object);
    // False (no parameter). A rule with a parameter computes the right one for
    // the marked expression into object and returns true.
    virtual bool MakeDefaultParam(TAvaldis& expression, int32_t inputMode, std::unique_ptr<TRuleObject>& object);
    // True. A rule with a window validates the window's input and builds the
    // parameter object from it (raises ERuleException on bad input; false shows
    // the window again).
    virtual bool CheckParamInput(TAvaldis& expression, int32_t inputMode, std::unique_ptr<TRuleObject>& object);
    // Replaces the marked part(s) by the rule's result template: every node the
    // learner has to type carries a constraint code other than 4 and already
    // holds its right content.
    virtual void Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* object) = 0;
    // Returns when the typed box contents are right, else raises the rule's
    // error (Value = the box in error, or -1).
    virtual void CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                                  int32_t inputMode) = 0;
    // False. True: the returned expression replaces the accepted step's text.
    virtual bool CompleteResult(std::unique_ptr<TAvaldis>& expression, const TStrings& typed,
                                const TRuleObject* object, int32_t inputMode);
    // Whether CompleteResult can give the result in the mode: false (the
    // base). A rule that overrides CompleteResult says in which modes it
    // may; the automatic step asks CompleteResult (and copies the
    // expression for it) only then.
    virtual bool MayCompleteResult(int32_t inputMode) const;
    // Nothing. A two-stage rule builds its second-stage template.
    virtual void ApplyStage2(std::unique_ptr<TAvaldis>& expression, const TStrings& firstStage,
                             const TRuleObject* object, int32_t inputMode);
    // Nothing (no second-stage check).
    virtual void CheckStage2Result(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                                   int32_t inputMode, const TStrings& firstStage);
    virtual int32_t StageCount(int32_t inputMode, const TRuleObject* object);
    virtual bool NeedsMarks(int32_t inputMode, TAvaldis& expression);
    // The instruction group (0..3) shown for a step; the base gives the state.
    virtual int32_t JuhisState(int32_t stepState, const std::string& templateText);

    // ---- Shape tests (never raise, except where said) ----
    // Sign mode: 0 a sign is required, 1 no sign, 2 optional. Bracket mode:
    // 0 brackets required, 1 none, 2 optional. The forms without modes use 1, 1.
    static bool IsTaisarv(const TAvaldis* node);
    static bool IsTaisarvWithModes(const TAvaldis* node, int32_t signMode, int32_t bracketMode);
    static bool IsKymnend(const TAvaldis* node);
    static bool IsKymnendWithModes(const TAvaldis* node, int32_t signMode, int32_t bracketMode);
    static bool IsMurd(const TAvaldis* node);
    static bool IsMurdWithModes(const TAvaldis* node, int32_t signMode, int32_t bracketMode);
    static bool IsLiigmurd(const TAvaldis* node);
    static bool IsLiigmurdWithModes(const TAvaldis* node, int32_t signMode, int32_t bracketMode);
    static bool IsSega(const TAvaldis* node);
    static bool IsSegaWithModes(const TAvaldis* node, int32_t signMode, int32_t bracketMode);
    static bool IsLiigsega(const TAvaldis* node);
    static bool IsLiigsegaWithModes(const TAvaldis* node, int32_t signMode, int32_t bracketMode);
    static bool IsErikujulSega(const TAvaldis* node);
    static bool IsErikujulSegaWithModes(const TAvaldis* node, int32_t signMode, int32_t bracketMode);
    static bool IsMuutuja(const TAvaldis* node);
    static bool IsMuutujaWithModes(const TAvaldis* node, int32_t signMode, int32_t bracketMode);
    // A variable to an integer power (the exponent may carry a sign).
    static bool IsAste(const TAvaldis* node);

    // An integer, decimal, fraction or mixed number under the modes, or a
    // product of an optional sign and one such number (modes 1, 1).
    static bool IsNumberWithModes(const TAvaldis* node, int32_t signMode, int32_t bracketMode);
    static bool IsNumber(const TAvaldis* node);  // modes 2, 1
    // A number (modes 2, 1), or a power whose base is a number or a bracket
    // around one and whose exponent is a number.
    static bool IsNumericPower(const TAvaldis* node);

    // The extra test of IsMonomialWithTest; its context is whatever the
    // function object captures.
    using TMonomialTest = std::function<bool(const TAvaldis& node)>;
    // An optional sign, an optional numeric coefficient and variables or
    // powers of variables with integer exponents, joined by juxtaposition
    // (and "*" when allowTimes), never ":". unwrap: a signed bracket is judged
    // by its content. An empty test means none.
    static bool IsMonomialWithTest(const TAvaldis* node, bool unwrap, const TMonomialTest& test, bool allowTimes);
    static bool IsMonomialWithOptions(const TAvaldis* node, bool unwrap, bool allowTimes);
    static bool IsMonomial(const TAvaldis* node, bool unwrap);
    // As a monomial, with a power of a number by a number allowed as
    // coefficient or factor.
    static bool IsMonomialWithNumericPowers(const TAvaldis* node);
    // 0^0 or 0 to a negative power: a power (or a sign and a power) whose base
    // simplifies to zero and whose exponent's value is at most 0. The
    // evaluation of the exponent may raise EArithmException.
    static bool IsZeroToNonPositive(const TAvaldis* node, const TProblemContext* problem);
    // Which term of sum a has no equal (ExpressionsEqual) among the terms of
    // sum b: its index; -1 when one is a sum and the other is not, or the
    // sums have different numbers of terms; -10 when no difference is found.
    static int32_t FindUnmatchedTerm(const TAvaldis* a, const TAvaldis* b, const TProblemContext* problem);

    // Over the operands of the marked parts: a marked sum gives its terms (a
    // product term its children except signs), a marked product its children
    // except signs, a marked sign nothing, anything else itself.
    using TOperandPredicate = std::function<bool(TRule* rule, const TAvaldis& operand)>;
    static bool AllMarkedOperands(const TAvaldisRefs& parts, const TOperandPredicate& predicate, TRule* rule);
    static int32_t CountMarkedOperands(const TAvaldisRefs& parts);
    // The index of the first marked sign not followed by its marked operand;
    // -1 when there is none.
    static int32_t FindLoneMarkedSign(const TAvaldisRefs& parts);

protected:
    // One place where the rule can be applied, as the spans of the parts to
    // mark (positions in the expression text without box marks); empty =
    // nowhere. Reached only through FindRuleSelections (and
    // FindCheckedRuleSelections).
    //
    // A rule class whose every place needs a node of some kind or value (a
    // number 1, a fraction, a "+" mark) says so beside its search, in a
    // public static bool MayHavePlaceIn(const TTreeCensus&): false when a
    // tree of the census has no such node, so that the search is skipped
    // there (RuleMayHavePlace asks it by code, without a rule object). It
    // never answers false where the search would find a place. A search
    // that spends units of work (TWorkBound) beyond ChargeRuleSearch in a
    // tree where it finds nothing gives them beside it, in a public static
    // uint64_t SkippedSearchUnits(const TTreeCensus&), charged in its stead.
    virtual TSelections FindSelections(TAvaldis& expression) = 0;

    friend TSelections FindRuleSelections(TRule& rule, TAvaldis& expression);
    friend TSelections FindCheckedRuleSelections(TRule& rule, TAvaldis& expression);
};

// Where the rule applies in the expression. First refuses an expression with
// an undefined operation (CheckArithmetic raises EArithmException
// for 0 to a power below 1 or a division by a numeric zero; for the power
// task types the check runs on a copy whose undefined numeric powers got the
// base 1); then the rule's own search on the expression passed in.
TSelections FindRuleSelections(TRule& rule, TAvaldis& expression);
// The arithmetic check of the memo's tree, made and remembered under the
// variant (CheckRuleArithmetic).
void CheckRuleArithmeticOnce(const TProblemContext* problem, TTreeMemo& memo, int variant);
// The arithmetic check of a tree no facts pass covers (made within a pass of
// its own) or of a part of a covered tree (CheckRuleArithmetic).
void CheckRuleArithmeticOfPart(const TProblemContext* problem, const TAvaldis& expression);
// The arithmetic check of the memo's whole tree, made once while the tree
// keeps its stamp (the memo remembers its outcome).
inline void CheckRuleArithmetic(const TProblemContext* problem, TTreeMemo& memo)
{
    // Every search of a step asks: a known outcome is given here.
    const int variant = problem != nullptr && problem->IsPowerType() ? 1 : 0;
    if (const std::exception_ptr* outcome = memo.CheckOutcome(variant)) {
        if (*outcome)
            std::rethrow_exception(*outcome);
        return;
    }
    CheckRuleArithmeticOnce(problem, memo, variant);
}
// The arithmetic check FindRuleSelections makes first (raises
// EArithmException) with the rule's problem. The whole tree of a facts pass
// is checked once while it keeps its stamp, through the pass's memo.
inline void CheckRuleArithmetic(const TProblemContext* problem, const TAvaldis& expression)
{
    if (TTreeFactsPass* pass = TTreeFactsPass::Covering(expression); pass != nullptr && &pass->Root() == &expression)
        CheckRuleArithmetic(problem, pass->Memo());
    else
        CheckRuleArithmeticOfPart(problem, expression);
}
// FindRuleSelections without its arithmetic check, for a caller that made
// the check on this expression already (the normal form tries many rules on
// one tree).
TSelections FindCheckedRuleSelections(TRule& rule, TAvaldis& expression);
// The work one search for a rule's places is charged (TWorkBound): a unit
// per two nodes of the tree searched (the node count of the facts pass over
// it, else the length of its text). A search skipped because it cannot
// find anything is charged alike.
void ChargeRuleSearch(const TAvaldis& expression);

}  // namespace kolvik

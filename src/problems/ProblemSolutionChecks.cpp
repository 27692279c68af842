/*
 * Defines three yes/no task types: whether a given number solves an equation (12) or an inequality
 * (34), and whether an inequality between numbers is true (35). The descriptors at the end tie
 * together the rules, task check, strategy, final check and answer window of each type. All three
 * compute through ComputeStrategy and ComputedFinalCode; types 12 and 34 also substitute the value
 * by rule 36. The answer is then judged by whether the relation reached holds, which RightYesNo
 * can tell only when both sides are numbers.
 */
#include "problems/ProblemSolutionChecks.h"

#include <memory>
#include <string>

#include "problems/ProblemChecks.h"
#include "problems/ProblemRelationChecks.h"
#include "rules/EquationTerms.h"
#include "rules/Rule.h"
#include "texts/keeled.h"

namespace kolvik {

namespace {


// The codes of the computing checks in the tables of types 12/34 and 35.
struct TComputeCodes {
    // The tables below fill these fields by position, so a field added or moved here must be added
    // or moved in both. IdentityBase is the base handed to IdentityGroupCode; each other field is
    // the code for one kind of work still open.
    int32_t IdentityBase, NotSubstituted, Powers, MultiplyNumbers, MinusFront, Borrow, AddNumbers, Collect, Reduce,
        Expand, Improper, Brackets, Unsolvable;
};
constexpr TComputeCodes SubstitutedCodes = {15, 7, 10, 6, 13, 14, 3, 2, 4, 28, 5, 1, 27};
// The -1 for NotSubstituted switches that check off, since type 35 has no value to put in.
constexpr TComputeCodes NumericCodes = {12, -1, 7, 6, 10, 11, 3, 2, 4, 24, 5, 1, 23};

// The code of the final check of the computing types, -1 when final.
int32_t ComputedFinalCode(const TProblem& problem, TAvaldis& expression, const TComputeCodes& codes)
{
    // Comes first so that a relation ready for comparison is final even if some rule could still
    // be applied: 3/7 < 5/7 needs no more work.
    if (IsNumericFinalForm(expression))
        return -1;
    if (const int32_t code = IdentityGroupCode(codes.IdentityBase, expression, &problem); code != -1)
        return code;
    if (codes.NotSubstituted >= 0 && TProblem::RuleApplies(36, expression, &problem))
        return codes.NotSubstituted;
    if (const int32_t code = FirstApplyingCode(
                                           {{52, codes.Powers},
                                            {5, codes.MultiplyNumbers},
                                            {22, codes.MinusFront},
                                            {3, codes.Borrow},
                                            {6, codes.AddNumbers},
                                            {1, codes.Collect}}, expression, &problem);
        code != -1)
        return code;
    if (ReduceOpen(problem, expression))
        return codes.Reduce;
    // Numbers of opposite sign need no common denominator, as the signs alone settle the
    // comparison: -3/2 < 4/3 never gets the Expand code.
    if (ExpandOpen(problem, expression))
        return codes.Expand;
    if (TProblem::RuleApplies(4, expression, &problem))
        return codes.Improper;
    if (TProblem::RuleApplies(37, expression, &problem) || TProblem::RuleApplies(16, expression, &problem))
        return codes.Brackets;
    // None of the checks above found work, yet a side is still no number. Returning -1 here would
    // let the answer through unjudged, because RightYesNo has no right option for such an
    // expression and CheckYesNo then takes either choice.
    if (!IsNumberRelation(expression))
        return codes.Unsolvable;
    return -1;
}

// The order of the steps is the order in which work is proposed; a step that gives -1 passes on to
// the next. With substitute false the rule 36 step is always passed over. The lambdas refer to
// locals, so they must not outlive this call.
int32_t ComputeStrategy(const TProblem& problem, TAvaldis& expression, bool substitute)
{
    TStrategySteps s(problem, expression);
    return FirstStep({[&] { return s.PowerIdentity(); }, [&] { return substitute ? s.First({36}) : -1; },
                      [&] { return s.First({52, 5, 22}); }, [&] { return s.Fractions(); },
                      [&] { return s.First({37, 16}); },
                      [&] {
                          // Rule 20 is the last resort, proposed only for a relation in which
                          // neither side is a number yet. One number side, or an expression that
                          // is no relation, holds it back.
                          const bool noNumberSide = expression.Is<TVorrand>()
                                                    && !TRule::IsNumber(expression.GetLeftSide())
                                                    && !TRule::IsNumber(expression.GetRightSide());
                          return noNumberSide ? s.First({20}) : -1;
                      }});
}

// Binds the code table to the signature the descriptors expect; NumericFinalCode does the same
// with the other table.
int32_t SubstitutedFinalCode(const TProblem& problem, TAvaldis& expression)
{
    return ComputedFinalCode(problem, expression, SubstitutedCodes);
}

int32_t SubstitutedStrategy(const TProblem& problem, TAvaldis& expression)
{
    return ComputeStrategy(problem, expression, true);
}

int32_t NumericFinalCode(const TProblem& problem, TAvaldis& expression)
{
    return ComputedFinalCode(problem, expression, NumericCodes);
}

int32_t NumericStrategy(const TProblem& problem, TAvaldis& expression)
{
    return ComputeStrategy(problem, expression, false);
}

// The same list as NumericRules with rule 36 in front. The rules that ComputeStrategy names
// itself, such as 52, 37 and 20, must stay in it, or the strategy would propose a rule the task
// does not allow.
TIntegers SubstitutedRules()
{
    return WithIdentityButtons({36, 6, 5, 52, 16, 37, 1, -1, 9, 7, 3, 4, 20, 10, 11, 22});
}

TIntegers NumericRules()
{
    return WithIdentityButtons({6, 5, 52, 16, 37, 1, -1, 9, 7, 3, 4, 20, 10, 11, 22});
}

// The value to check (types 12 and 34): a number.
void ParseValue(TProblem& problem)
{
    // A missing or empty value raises 26; text that does not parse or is no number raises 9. The
    // lines after each check rely on RaiseProblem not returning, since front() needs a non-empty
    // list.
    if (problem.Parameters.empty() || problem.Parameters.front().empty())
        RaiseProblem(26);
    const std::unique_ptr<TAvaldis> value = ParseParameterText(problem.Parameters.front());
    if (!value || !TRule::IsNumber(value.get()))
        RaiseProblem(9);
    // Only the text is kept, for YesNoSpec to show beside the question; the parsed tree served the
    // check and is freed on return.
    problem.ValueText = problem.Parameters.front();
}

TParamTemplate ValueTemplate(const TAvaldis* expression, int32_t captionIndex)
{
    TParamTemplate t;
    t.CaptionIndex = captionIndex;
    t.Codes = {NumberBoxCode};
    // Nothing is marked in the task being edited: the variable to substitute
    // is its first variable.
    const TAvaldis* variable = expression != nullptr ? FindFirstVariable(expression) : nullptr;
    t.Text = variable != nullptr ? variable->GetVariableName() + "=??" : std::string("??");
    return t;
}

TParamTemplate EquationValueTemplate(const TAvaldis* expression)
{
    return ValueTemplate(expression, 0);
}

TParamTemplate InequalityValueTemplate(const TAvaldis* expression)
{
    return ValueTemplate(expression, 6);
}

void ValidateEquationCheck(const TProblem& problem)
{
    TAvaldis& task = *problem.Avaldis;
    // Rule 36 must apply to the task itself, so an equation with nothing to substitute into is
    // refused with code 0.
    if (!task.Is<TVorrand>() || RelationSign(task) != "=" || !TProblem::RuleApplies(36, task, &problem))
        RaiseProblem(0);
}

void ValidateInequalityCheck(const TProblem& problem)
{
    TAvaldis& task = *problem.Avaldis;
    // The relation test cannot be dropped: RelationSign is empty for anything else, and an empty
    // sign would pass as "not an equation".
    if (!task.Is<TVorrand>() || RelationSign(task) == "=" || !TProblem::RuleApplies(36, task, &problem))
        RaiseProblem(0);
}

void ValidateTruthCheck(const TProblem& problem)
{
    const TAvaldis& task = *problem.Avaldis;
    // Letters are refused because this type has no step that replaces them by a value, so the
    // sides could not become numbers.
    if (!task.Is<TVorrand>() || RelationSign(task) == "=" || !TProblem::NoLetters(task))
        RaiseProblem(0);
}

// ---- The answers ----

// MSG entries and codes of one yes/no window.
struct TYesNoTexts {
    // The first six fields index message entries, and Number may be -1 for a window that shows no
    // value. NoChoiceCode is raised when neither option was chosen, WrongCode when the other one
    // is right.
    int32_t Question, Number, Yes, YesHint, No, NoHint;
    int32_t NoChoiceCode, WrongCode;
};
constexpr TYesNoTexts EquationCheckTexts = {85, 86, 81, 82, 83, 84, 12, 11};
constexpr TYesNoTexts InequalityCheckTexts = {293, 294, 289, 290, 291, 292, 12, 11};
constexpr TYesNoTexts TruthTexts = {299, -1, 295, 296, 297, 298, 9, 8};

TAnswerSpec YesNoSpec(const TYesNoTexts& texts, const TProblem& problem)
{
    TAnswerSpec spec;
    spec.QuestionIndex = texts.Question;
    // The guard keeps -1 from being looked up as a message; the formula text then keeps its
    // default.
    if (texts.Number >= 0)
        spec.FormulaText = Msg(texts.Number) + " " + problem.ValueText;
    spec.Options = {{texts.Yes, texts.YesHint}, {texts.No, texts.NoHint}};
    return spec;
}

// The right option: whether the relation of two numbers holds; none for
// another shape.
std::optional<int32_t> RightYesNo(const TAvaldis& expression)
{
    // This test must come before RelationHolds, which is asked only about two numbers.
    if (!IsNumberRelation(expression))
        return std::nullopt;
    return RelationHolds(expression) ? AnswerYes : AnswerNo;
}

bool CheckYesNo(const TYesNoTexts& texts, const TAvaldis& expression, int32_t chosen)
{
    if (chosen != AnswerYes && chosen != AnswerNo)
        RaiseProblem(texts.NoChoiceCode);
    const std::optional<int32_t> right = RightYesNo(expression);
    // Without a right option there is nothing to compare with, so either choice is accepted.
    if (right && chosen != *right)
        RaiseProblem(texts.WrongCode);
    return true;
}

std::string YesNoText(const TYesNoTexts& texts, const TAvaldis& expression)
{
    const std::optional<int32_t> right = RightYesNo(expression);
    // Empty text tells that no answer can be named for this expression; otherwise the text is the
    // one shown for that option.
    if (!right)
        return {};
    return Msg(*right == AnswerYes ? texts.Yes : texts.No);
}

// The three functions of each kind bind one text table to the plain signatures a TAnswerKind
// points to. The expression is unused, as the question depends only on the table and the stored
// value.
TAnswerSpec EquationCheckSpec(const TProblem& problem, const TAvaldis& /*expression*/)
{
    return YesNoSpec(EquationCheckTexts, problem);
}
bool CheckEquationCheck(const TAvaldis& expression, int32_t chosen)
{
    return CheckYesNo(EquationCheckTexts, expression, chosen);
}
std::string EquationCheckText(const TAvaldis& expression)
{
    return YesNoText(EquationCheckTexts, expression);
}

TAnswerSpec InequalityCheckSpec(const TProblem& problem, const TAvaldis& /*expression*/)
{
    return YesNoSpec(InequalityCheckTexts, problem);
}
bool CheckInequalityCheck(const TAvaldis& expression, int32_t chosen)
{
    return CheckYesNo(InequalityCheckTexts, expression, chosen);
}
std::string InequalityCheckText(const TAvaldis& expression)
{
    return YesNoText(InequalityCheckTexts, expression);
}

TAnswerSpec TruthSpec(const TProblem& problem, const TAvaldis& /*expression*/)
{
    return YesNoSpec(TruthTexts, problem);
}
bool CheckTruth(const TAvaldis& expression, int32_t chosen)
{
    return CheckYesNo(TruthTexts, expression, chosen);
}
std::string TruthText(const TAvaldis& expression)
{
    return YesNoText(TruthTexts, expression);
}

}  // namespace

// These objects serve as template arguments of MakeAnswerWindowProblem below, so they must be
// named objects with static storage, not temporaries.
const TAnswerKind SolutionAnswerKind = {&EquationCheckSpec, &CheckEquationCheck, &EquationCheckText};
const TAnswerKind InequalitySolutionAnswerKind = {&InequalityCheckSpec, &CheckInequalityCheck,
                                                  &InequalityCheckText};
const TAnswerKind InequalityTruthAnswerKind = {&TruthSpec, &CheckTruth, &TruthText};

// Designated initialisers must follow the order in which the descriptor declares its fields; a
// field left out takes its default.
const TProblemDescriptor ProblemKontrolliLahendDescriptor = {
    .Type = 12,
    .ClassName = "TProblemKontrolliLahend",
    .AllowedRules = &SubstitutedRules,
    .ParamTemplate = &EquationValueTemplate,
    .ParseParameters = &ParseValue,
    .ValidateTask = &ValidateEquationCheck,
    .FinalCode = &SubstitutedFinalCode,
    .AnswerForm = answer_forms::WritingOnly,
    .Strategy = &SubstitutedStrategy,
    .StepSign = &NoStepSign,
    .Create = &MakeAnswerWindowProblem<SolutionAnswerKind>,
};

// Differs from type 12 in the task check, the caption of the value box and the answer texts; the
// computing is shared, so a change to it affects both.
const TProblemDescriptor ProblemVorratusKontrolliLahendDescriptor = {
    .Type = 34,
    .ClassName = "TProblemVorratusKontrolliLahend",
    .AllowedRules = &SubstitutedRules,
    .ParamTemplate = &InequalityValueTemplate,
    .ParseParameters = &ParseValue,
    .ValidateTask = &ValidateInequalityCheck,
    .FinalCode = &SubstitutedFinalCode,
    .AnswerForm = answer_forms::WritingOnly,
    .Strategy = &SubstitutedStrategy,
    .StepSign = &NoStepSign,
    .Create = &MakeAnswerWindowProblem<InequalitySolutionAnswerKind>,
};

// ParamTemplate and ParseParameters are left out because the task is complete without a value from
// the user.
const TProblemDescriptor ProblemVorratusKontrolliKehtimiseDescriptor = {
    .Type = 35,
    .ClassName = "TProblemVorratusKontrolliKehtimise",
    .AllowedRules = &NumericRules,
    .ValidateTask = &ValidateTruthCheck,
    .FinalCode = &NumericFinalCode,
    .AnswerForm = answer_forms::WritingOnly,
    .Strategy = &NumericStrategy,
    .StepSign = &NoStepSign,
    .Create = &MakeAnswerWindowProblem<InequalityTruthAnswerKind>,
};

}  // namespace kolvik

/*
 * Covers linear equations (type 11) and linear inequalities (type 32). Both share the rule list,
 * LinearStrategy for the next step and LinearFinalCode for deciding whether the work is finished;
 * they differ in the relation sign a task must have, in the texts and in how a relation between
 * numbers is judged. A finished expression can be a letter against a number or a relation that no
 * longer depends on the letter, so the answer window asks which case holds. RightLinearOption
 * supplies the correct choice both for checking the answer and for wording it.
 */
#include "problems/ProblemLinear.h"

#include <optional>
#include <string>

#include "problems/ProblemRelationChecks.h"
#include "model/Arithmetic.h"
#include "rules/Equality.h"
#include "rules/Rule.h"
#include "texts/keeled.h"

namespace kolvik {

namespace {

// Codes shared by types 11 and 32 (their tables agree), under a name of their
// own: the other problem types name their codes alike.
namespace LinearCode {
enum : int32_t {
    ErrNotTask = 0,
    ErrBrackets = 1,
    ErrCollect = 2,
    ErrAddNumbers = 3,
    ErrReduce = 4,
    ErrImproper = 5,
    ErrMultiplyNumbers = 6,
    ErrDivide = 7,
    ErrFractions = 8,
    ErrWrongSide = 9,
    ErrWrongAnswer = 10,
    ErrChooseAnswer = 11,
    ErrVariableRight = 12,
    // Handed to IdentityGroupCode as the start of its codes. The next code named here is 24, which
    // leaves 13 to 23 for the identities.
    IdentityBase = 13,
    ErrMinusFront = 24,
    ErrUnsolvable = 25,
    ErrBorrow = 26,
    ErrMixedBlocks = 27,
    ErrExpand = 28,
    ErrDenominators = 29,
};
}  // namespace LinearCode

// MSG entries of the two windows.
struct TLinearTexts {
    // Filled by position below, so the order of the fields matters. The formula option has a hint
    // but no text entry, since its text is the expression itself.
    int32_t Question, EveryNumber, EveryNumberHint, NoSolution, NoSolutionHint, FormulaHint;
};
constexpr TLinearTexts EquationTexts = {80, 75, 76, 77, 78, 79};
constexpr TLinearTexts InequalityTexts = {277, 272, 273, 274, 275, 276};

TIntegers LinearRules()
{
    return WithIdentityButtons({30, 23, 27, 33, 16, 37, 1, 6, 5, -1, 9, 7, 3, 4, 20, 10, 11, 22});
}

// A relation "number = variable", turned round first.
bool NumberLeftVariableRight(const TProblem& problem, TAvaldis& expression)
{
    // Holds for 5 = x but not for 5 = 2x, whose right side is a product. The TVorrand test has to
    // come before the sides are read.
    return TProblem::RuleApplies(30, expression, &problem) && expression.Is<TVorrand>()
           && expression.GetRightSide()->Is<TMuutuja>() && TRule::IsNumber(expression.GetLeftSide());
}

// A product that simplifies to zero (zero times the variable). Its value
// with every variable 1 is then 0 too, which rules most products out cheaply.
bool IsZeroProduct(const TProblem& problem, const TAvaldis& side)
{
    if (!side.Is<TKorJag>())
        return false;
    try {
        // 3x gives 3 at x = 1 and is rejected at once. A zero here is no proof: x(x - 1) is also 0
        // at 1, so SimplifiesToZero has the last word.
        if (side.Evaluate().CompareInt64(0) != 0)
            return false;
    } catch (const EArithmException&) {
        // not evaluable at 1: let the simplification decide
    }
    return SimplifiesToZero(side, &problem);
}

// The code the final check raises, -1 when the expression is final.
int32_t LinearFinalCode(const TProblem& problem, TAvaldis& expression)
{
    if (expression.Is<TVorrand>()) {
        // Accepted before the rules are tried: 0x = 5 already shows that there is no solution,
        // even if a rule could still simplify it.
        if (TRule::IsNumber(expression.GetRightSide()) && IsZeroProduct(problem, *expression.GetLeftSide()))
            return -1;
        if (IsNumericFinalForm(expression))
            return -1;
    }
    // From here on the first match decides the code, so the order of the tests is the order in
    // which errors are reported.
    if (const int32_t code = IdentityGroupCode(LinearCode::IdentityBase, expression, &problem); code != -1)
        return code;
    if (NumberLeftVariableRight(problem, expression))
        return LinearCode::ErrVariableRight;
    if (TProblem::RuleApplies(37, expression, &problem) || TProblem::RuleApplies(16, expression, &problem))
        return LinearCode::ErrBrackets;
    if (TProblem::RuleApplies(22, expression, &problem))
        return LinearCode::ErrMinusFront;
    if (TProblem::RuleApplies(5, expression, &problem))
        return LinearCode::ErrMultiplyNumbers;
    // Computed once and used at two points: right away when there are fractions, otherwise only
    // after the tests for adding, collecting and moving terms. An expression without fractions
    // that still needs rule 23 thus gets code 9 before the division code 7.
    const std::optional<std::string> sign = BothSidesDefaultSign(problem, expression);
    const bool fractions = FractionTermCount(expression) >= 1;
    if (sign && fractions)
        return *sign == ":" ? LinearCode::ErrDivide : LinearCode::ErrFractions;
    if (MixedBlocksBothSides(problem, expression))
        return LinearCode::ErrMixedBlocks;
    if (TProblem::RuleApplies(3, expression, &problem))
        return LinearCode::ErrBorrow;
    if (TProblem::RuleApplies(6, expression, &problem))
        return LinearCode::ErrAddNumbers;
    if (TProblem::RuleApplies(1, expression, &problem))
        return LinearCode::ErrCollect;
    if (TProblem::RuleApplies(23, expression, &problem))
        return LinearCode::ErrWrongSide;
    if (sign)
        return LinearCode::ErrDivide;
    if (ReduceOpen(problem, expression))
        return LinearCode::ErrReduce;
    if (ExpandOpen(problem, expression))
        return LinearCode::ErrExpand;
    if (TProblem::RuleApplies(4, expression, &problem))
        return LinearCode::ErrImproper;
    // Reached when none of the tests above matched. x = 5 and 3 = 5 are finished; a form that is
    // neither kind gets its own code, as no answer can be read from it.
    if (!IsVariableEqualsNumber(expression) && !IsNumberRelation(expression))
        return LinearCode::ErrUnsolvable;
    return -1;
}

int32_t LinearStrategy(const TProblem& problem, TAvaldis& expression)
{
    TStrategySteps s(problem, expression);
    // Rule 30 is suggested just for a number against a lone variable, the case LinearFinalCode
    // reports as code 12. Fractions come before rule 23 moves terms, and the operation on both
    // sides is left for last.
    return FirstStep({[&] { return s.PowerIdentity(); },
                      [&] { return NumberLeftVariableRight(problem, expression) ? 30 : -1; },
                      [&] { return s.First({37, 16, 5, 22}); }, [&] { return s.ClearFractions(); },
                      [&] { return s.MixedNumbers(); }, [&] { return s.Fractions(); }, [&] { return s.First({23}); },
                      [&] { return s.BothSides(); }});
}

void ValidateEquation(const TProblem& problem)
{
    const TAvaldis& task = *problem.Avaldis;
    if (!task.Is<TVorrand>() || RelationSign(task) != "=")
        RaiseProblem(LinearCode::ErrNotTask);
    if (!TProblem::IntegerDenominators(task))
        RaiseProblem(LinearCode::ErrDenominators);
}

void ValidateInequality(const TProblem& problem)
{
    const TAvaldis& task = *problem.Avaldis;
    // The mirror of ValidateEquation: a relation with a sign other than "=" passes this test.
    if (!task.Is<TVorrand>() || RelationSign(task) == "=")
        RaiseProblem(LinearCode::ErrNotTask);
    if (!TProblem::IntegerDenominators(task))
        RaiseProblem(LinearCode::ErrDenominators);
}

TAnswerSpec LinearSpec(const TLinearTexts& texts, const TAvaldis& expression)
{
    TAnswerSpec spec;
    spec.QuestionIndex = texts.Question;
    spec.FormulaText = expression.GetText();
    // The formula option carries -1 where the others have an MSG entry, because its wording
    // changes with the expression.
    spec.Options = {{-1, texts.FormulaHint},
                    {texts.EveryNumber, texts.EveryNumberHint},
                    {texts.NoSolution, texts.NoSolutionHint}};
    return spec;
}

// The right option of a final expression, or nothing for a shape that has
// none (any choice passes there).
std::optional<int32_t> RightLinearOption(const TAvaldis& expression, bool inequality)
{
    if (!expression.Is<TVorrand>())
        return std::nullopt;
    // 3 = 3 is true for every number, 3 = 5 and 0x = 5 for none. The flag picks the test, so for
    // inequalities 2 < 3 also means every number.
    if (IsNumberRelation(expression) || IsZeroProductRelation(expression)) {
        const bool holds = inequality ? TProblem::InequalityHolds(expression) : TProblem::SidesEqual(expression);
        return holds ? LinearAnswerEveryNumber : LinearAnswerNoSolution;
    }
    if (IsVariableEqualsNumber(expression))
        return LinearAnswerFormula;
    return std::nullopt;
}

bool CheckLinearAnswer(const TAvaldis& expression, int32_t chosen, bool inequality)
{
    // Tested first, so that a missing choice is reported as code 11 and not as a wrong answer,
    // code 10.
    if (chosen == NoAnswerChosen)
        RaiseProblem(LinearCode::ErrChooseAnswer);
    const std::optional<int32_t> right = RightLinearOption(expression, inequality);
    if (right && chosen != *right)
        RaiseProblem(LinearCode::ErrWrongAnswer);
    return true;
}

std::string LinearAnswerText(const TLinearTexts& texts, const TAvaldis& expression, bool inequality)
{
    const std::optional<int32_t> right = RightLinearOption(expression, inequality);
    if (!right)
        return {};
    switch (*right) {
    case LinearAnswerEveryNumber:
        return Msg(texts.EveryNumber);
    case LinearAnswerNoSolution:
        return Msg(texts.NoSolution);
    // LinearAnswerFormula, the one remaining value RightLinearOption can give.
    default:
        return expression.GetText();
    }
}

TAnswerSpec EquationSpec(const TProblem& /*problem*/, const TAvaldis& expression)
{
    return LinearSpec(EquationTexts, expression);
}
bool CheckEquationAnswer(const TAvaldis& expression, int32_t chosen)
{
    // False selects TProblem::SidesEqual for number relations; the inequality versions pass true
    // to get InequalityHolds.
    return CheckLinearAnswer(expression, chosen, false);
}
std::string EquationText(const TAvaldis& expression)
{
    return LinearAnswerText(EquationTexts, expression, false);
}

TAnswerSpec InequalitySpec(const TProblem& /*problem*/, const TAvaldis& expression)
{
    return LinearSpec(InequalityTexts, expression);
}
bool CheckInequalityAnswer(const TAvaldis& expression, int32_t chosen)
{
    return CheckLinearAnswer(expression, chosen, true);
}
std::string InequalityText(const TAvaldis& expression)
{
    return LinearAnswerText(InequalityTexts, expression, true);
}

}  // namespace

// Members go by position: question, check, wording. Each object is also a template argument of
// MakeAnswerWindowProblem, which ties a problem type to its answer functions.
const TAnswerKind EquationAnswerKind = {&EquationSpec, &CheckEquationAnswer, &EquationText};
const TAnswerKind InequalityAnswerKind = {&InequalitySpec, &CheckInequalityAnswer, &InequalityText};

const TProblemDescriptor ProblemLahendaVorrandDescriptor = {
    .Type = 11,
    .ClassName = "TProblemLahendaVorrand",
    .AllowedRules = &LinearRules,
    .ValidateTask = &ValidateEquation,
    .FinalCode = &LinearFinalCode,
    .AnswerForm = answer_forms::LetterAgainstNumber,
    .Strategy = &LinearStrategy,
    .StepSign = &NoStepSign,
    .Create = &MakeAnswerWindowProblem<EquationAnswerKind>,
};

// Differs from type 11 in validation, answer form and answer window; a change to the shared rules,
// strategy or final check affects both types.
const TProblemDescriptor ProblemVorratusLahendaDescriptor = {
    .Type = 32,
    .ClassName = "TProblemVorratusLahenda",
    .AllowedRules = &LinearRules,
    .ValidateTask = &ValidateInequality,
    .FinalCode = &LinearFinalCode,
    .AnswerForm = answer_forms::LetterAgainstNumberInequality,
    .Strategy = &LinearStrategy,
    .StepSign = &NoStepSign,
    .Create = &MakeAnswerWindowProblem<InequalityAnswerKind>,
};

}  // namespace kolvik

#include "problems/ProblemInequalities.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/Arithmetic.h"
#include "model/WorkBound.h"
#include "problems/ProblemChecks.h"
#include "problems/ProblemMessages.h"
#include "problems/ProblemRelationChecks.h"
#include "problems/RuleSearchMemo.h"
#include "rules/Equality.h"
#include "rules/EquationTerms.h"
#include "rules/Rule.h"

namespace kolvik {

namespace {


bool IsInequality(const TAvaldis& expression)
{
    return expression.Is<TVorrand>() && RelationSign(expression) != "=";
}

// The codes of the number parameter's checks; -1: the check is not made.
struct TNumberParamCodes {
    int32_t Empty, NotNumber, Zero, One;
};

// Reads the number parameter into NumberText.
void ParseNumberParameter(TProblem& problem, const TNumberParamCodes& codes)
{
    if (problem.Parameters.empty() || problem.Parameters.front().empty())
        RaiseProblem(codes.Empty);
    const std::string& text = problem.Parameters.front();
    const std::unique_ptr<TAvaldis> number = ParseParameterText(text);
    if (!number || !TRule::IsNumber(number.get()))
        RaiseProblem(codes.NotNumber);
    const TSmartArv value = number->Evaluate();
    if (value.CompareInt64(0) == 0)
        RaiseProblem(codes.Zero);
    if (codes.One >= 0 && value.CompareInt64(1) == 0)
        RaiseProblem(codes.One);
    problem.NumberText = text;
}

TParamTemplate NumberTemplate(int32_t captionIndex)
{
    return {"??", captionIndex, {NumberBoxCode}};
}

// ---- Types 27 and 28: add or subtract a number ----

// Rule 2 writes a term the task gives as a product of monomials (2*x+1<3)
// as one monomial, as the answer is written.
TIntegers AddRules()
{
    return WithIdentityButtons({27, 6, 1, 2, 16, -1, 9, 7, 3, 4, 20, 10, 11, 22});
}

void ParseAddParameter(TProblem& problem)
{
    ParseNumberParameter(problem, {19, 1, 22, -1});
}

TParamTemplate AddTemplate(const TAvaldis* /*expression*/)
{
    return NumberTemplate(2);
}

TParamTemplate SubtractTemplate(const TAvaldis* /*expression*/)
{
    return NumberTemplate(3);
}

void ValidateAdd(const TProblem& problem)
{
    if (!IsInequality(*problem.Avaldis))
        RaiseProblem(0);
    if (IsFalseNumericTask(*problem.Avaldis))
        RaiseProblem(18);
}

constexpr int32_t MinusFrontRule = 22;

// A minus left inside a fraction ({z/2}>{-1/6}) is no final form: the task
// check refuses such a fraction in a task, so the answer may not keep one
// either; rule 22 brings the minus in front (code 23).
int32_t AddFinalCode(const TProblem& problem, TAvaldis& expression)
{
    if (SidesUnchanged(problem, expression))
        return 17;
    if (const int32_t code = IdentityGroupCode(2, expression, &problem); code != -1)
        return code;
    return FirstApplyingCode({{MinusFrontRule, 23}, {3, 21}, {6, 16}, {1, 15}, {7, 13}, {4, 14}, {16, 20}},
                             expression, &problem);
}

int32_t AddStrategy(const TProblem& problem, TAvaldis& expression)
{
    if (SidesUnchanged(problem, expression))
        return 27;
    const int32_t identity = TProblem::NextPowerIdentityRule(expression, &problem);
    if (identity != -1)
        return identity;
    if (TProblem::RuleApplies(MinusFrontRule, expression, &problem))
        return MinusFrontRule;
    const int32_t fraction = TProblem::NextFractionRule(expression, &problem);
    if (fraction != -1)
        return fraction;
    if (TProblem::RuleApplies(16, expression, &problem))
        return 16;
    // Last, where nothing else is left: a product of monomials the task
    // writes ends as one monomial.
    return TProblem::RuleApplies(2, expression, &problem) ? 2 : -1;
}

// ---- Type 29: exchange the sides ----

TIntegers ExchangeRules()
{
    return WithIdentityButtons({30, 23, 33});
}

void ValidateExchange(const TProblem& problem)
{
    if (!IsInequality(*problem.Avaldis))
        RaiseProblem(0);
    if (IsFalseNumericTask(*problem.Avaldis))
        RaiseProblem(14);
    // Equal sides (2x+1<1+2x): the task would count as exchanged as it
    // stands, nothing to swap.
    if (SidesSwapped(problem, *problem.Avaldis))
        RaiseProblem(EqualSidesCode);
}

// In a relation whose sides are turned against the task's (its sign
// reversed): the terms to take back across, each a task term on its own
// side written with its sign turned, as the final check finds them. Every
// term written as one of the task's terms of the other side is set aside
// first, so that of two terms of one value ({3/7} and -{3/7} of
// {3/7}<=-{3/7}+{w/3}) the one the learner moved goes back, not the one
// already in its place (rule 23's search takes the first that is either).
// The terms' spans, in the text's order; none for another expression.
TSelections TermsToTakeBack(const TProblem& problem, const TAvaldis& expression)
{
    const std::vector<const TAvaldis*> turned = TaskTermsTurnedOnTheirSide(problem, expression);
    // The pairing walks both relations' terms once: the step's search
    // counts that work.
    const auto length = [](const TAvaldis& tree) { return static_cast<uint64_t>(std::max(tree.EndPos(), 0)); };
    TWorkBound::Charge(1 + length(*problem.Avaldis) + length(expression));
    TSelections back;
    for (const TAvaldis* term : turned)
        back.push_back({term->StartPos(), term->EndPos()});
    return back;
}

// While the relation keeps the task's sign, its sides still face the task's
// way, whatever terms the learner has moved. Where every term was moved
// across (2x+1<5 written -5<-2x-1), multiplying the sides by -1 turns them
// back, if that step writes every term as it stands (whole numbers,
// decimals, letters with such coefficients). Else rule 30 turns the sides;
// after that every term stands as in the answer, or on the side the task
// had it with its sign changed (a term the learner moved), and rule 23
// takes those back across (at the places chosen here where a memo of the
// step keeps them, else at its search's): multiplying by -1 would write a
// fraction as a decimal, and it cannot take a term with a letter in a
// bracket.
int32_t ExchangeInequalityStrategy(const TProblem& problem, TAvaldis& expression)
{
    const int32_t identity = TProblem::NextPowerIdentityRule(expression, &problem);
    if (identity != -1)
        return identity;
    if (SidesUnchanged(problem, expression))
        return 30;
    if (RelationSign(expression) == RelationSign(*problem.Avaldis))
        return EveryTermTurnedBackAsWritten(problem, expression) ? 33 : 30;
    TSelections back = TermsToTakeBack(problem, expression);
    if (back.empty())
        return TProblem::RuleApplies(23, expression, &problem) ? 23 : -1;
    TRuleSearchMemo::Store(&problem, expression, 23, true);
    TRuleSearchMemo::StorePlaces(&problem, expression, 23, std::move(back));
    return 23;
}

// The task's sides exchanged in value and in the count of their terms are
// not yet the answer while a term of the task stands on its own side,
// written as the task wrote it with its sign turned: {v/2}-{8/10}>={4/5}
// for {8/10}<=-{4/5}+{v/2}, where 4/5 is 8/10. The strategy takes such
// terms back. Terms the learner wrote anew (rule 33 writes a fraction as a
// decimal) are not compared, nor is the order of the terms within a side.
int32_t ExchangedInequalityFinalCode(const TProblem& problem, TAvaldis& expression)
{
    const int32_t code = ExchangedFinalCode(problem, expression);
    if (code == -1 && TaskTermLeftOnItsSide(problem, expression))
        return 1;
    return code;
}

// ---- Type 30: multiply by a number ----

TIntegers MultiplyRules()
{
    return WithIdentityButtons({33, 5, 20});
}

void ParseMultiplyParameter(TProblem& problem)
{
    ParseNumberParameter(problem, {17, 13, 21, 23});
}

TParamTemplate MultiplyTemplate(const TAvaldis* /*expression*/)
{
    return NumberTemplate(4);
}

void ValidateMultiply(const TProblem& problem)
{
    TAvaldis& task = *problem.Avaldis;
    if (!IsInequality(task) || !TProblem::RuleApplies(33, task, &problem))
        RaiseProblem(0);
    if (!TProblem::IntegerDenominators(task))
        RaiseProblem(22);
    if (IsFalseNumericTask(task))
        RaiseProblem(14);
    const TAvaldisRefs terms = RelationTerms(task);
    if (CountFractionTerms(terms) < 1)
        return;
    const std::unique_ptr<TAvaldis> number = ParseParameterText(problem.NumberText);
    if (!number)
        RaiseProblem(19);
    const TSmartArv v = number->Evaluate();
    if (!v.IsInteger())
        RaiseProblem(19);
    if (v.CompareInt64(0) <= 0)
        RaiseProblem(16);
    const int64_t denominator = TermsCommonDenominator(terms);
    if (denominator == 0 || v.NumeratorInt64() % denominator != 0)
        RaiseProblem(15);
}

int32_t MultiplyFinalCode(const TProblem& problem, TAvaldis& expression)
{
    if (SidesUnchanged(problem, expression))
        return 1;
    if (const int32_t code = IdentityGroupCode(2, expression, &problem); code != -1)
        return code;
    if (TProblem::RuleApplies(5, expression, &problem))
        return 18;
    return -1;
}

// ---- Type 31: divide by a number ----

TIntegers DivideRules()
{
    return WithIdentityButtons({33, 20, 7, 5, 4});
}

void ParseDivideParameter(TProblem& problem)
{
    ParseNumberParameter(problem, {17, 13, 21, 22});
}

TParamTemplate DivideTemplate(const TAvaldis* /*expression*/)
{
    return NumberTemplate(5);
}

void ValidateDivide(const TProblem& problem)
{
    TAvaldis& task = *problem.Avaldis;
    if (!IsInequality(task) || !TProblem::RuleApplies(33, task, &problem))
        RaiseProblem(0);
    if (IsFalseNumericTask(task))
        RaiseProblem(16);
    if (task.GetText().find_first_of("/,.") != std::string::npos)
        RaiseProblem(18);
}

int32_t DivideFinalCode(const TProblem& problem, TAvaldis& expression)
{
    if (SidesUnchanged(problem, expression))
        return 1;
    if (const int32_t code = IdentityGroupCode(2, expression, &problem); code != -1)
        return code;
    return FirstApplyingCode({{5, 19}, {7, 14}, {4, 15}}, expression, &problem);
}

// ---- Type 33: clear the fractions ----

TIntegers ClearRules()
{
    return WithIdentityButtons({33, 5, 20});
}

void ValidateClear(const TProblem& problem)
{
    ValidateClearFractionsTask(problem, true);
}

}  // namespace

const TProblemDescriptor ProblemVorratusLiidaDescriptor = {
    .Type = 27,
    .ClassName = "TProblemVorratusLiida",
    .AllowedRules = &AddRules,
    .ParamTemplate = &AddTemplate,
    .ParseParameters = &ParseAddParameter,
    .ValidateTask = &ValidateAdd,
    .FinalCode = &AddFinalCode,
    .AnswerForm = answer_forms::WritingOnly,
    .Strategy = &AddStrategy,
    .StepSign = &NoStepSign,
};

const TProblemDescriptor ProblemVorratusLahutaDescriptor = {
    .Type = 28,
    .ClassName = "TProblemVorratusLahuta",
    .AllowedRules = &AddRules,
    .ParamTemplate = &SubtractTemplate,
    .ParseParameters = &ParseAddParameter,
    .ValidateTask = &ValidateAdd,
    .FinalCode = &AddFinalCode,
    .AnswerForm = answer_forms::WritingOnly,
    .Strategy = &AddStrategy,
    .StepSign = &NoStepSign,
};

const TProblemDescriptor ProblemVorratusVahetaDescriptor = {
    .Type = 29,
    .ClassName = "TProblemVorratusVaheta",
    .AllowedRules = &ExchangeRules,
    .ValidateTask = &ValidateExchange,
    .FinalCode = &ExchangedInequalityFinalCode,
    .AnswerForm = answer_forms::TaskTermsMoved,
    .Strategy = &ExchangeInequalityStrategy,
    .StepSign = &NoStepSign,
};

const TProblemDescriptor ProblemVorratusKorrutaDescriptor = {
    .Type = 30,
    .ClassName = "TProblemVorratusKorruta",
    .AllowedRules = &MultiplyRules,
    .ParamTemplate = &MultiplyTemplate,
    .ParseParameters = &ParseMultiplyParameter,
    .ValidateTask = &ValidateMultiply,
    .FinalCode = &MultiplyFinalCode,
    .AnswerForm = answer_forms::WritingOnly,
    .Strategy = &ClearFractionsStrategy,
    .StepSign = &NoStepSign,
};

const TProblemDescriptor ProblemVorratusJagaDescriptor = {
    .Type = 31,
    .ClassName = "TProblemVorratusJaga",
    .AllowedRules = &DivideRules,
    .ParamTemplate = &DivideTemplate,
    .ParseParameters = &ParseDivideParameter,
    .ValidateTask = &ValidateDivide,
    .FinalCode = &DivideFinalCode,
    .AnswerForm = answer_forms::WritingOnly,
    .Strategy = &DivideStrategy,
    .StepSign = &NoStepSign,
};

const TProblemDescriptor ProblemVorratusKorrutaNimetajagaDescriptor = {
    .Type = 33,
    .ClassName = "TProblemVorratusKorrutaNimetajaga",
    .AllowedRules = &ClearRules,
    .ValidateTask = &ValidateClear,
    .FinalCode = &ClearedFinalCode,
    .AnswerForm = answer_forms::WritingOnly,
    .Strategy = &ClearFractionsStrategy,
    .StepSign = &NoStepSign,
};

}  // namespace kolvik

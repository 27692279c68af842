#include "problems/ProblemNumericExpressions.h"

#include <charconv>
#include <memory>
#include <string>
#include <utility>

#include "model/Arithmetic.h"
#include "problems/Problem.h"
#include "problems/ProblemChecks.h"
#include "problems/ProblemRelationChecks.h"
#include "rules/EquationTerms.h"
#include "rules/Rule.h"
#include "rules/RuleFactory.h"

namespace kolvik {

namespace {

// ---- Type 39: the decimal approximation to a precision ----

TIntegers KymnendlahendRules()
{
    return {18, 19};
}

// The precision is a whole number of decimal places, at least 1; 0 or less
// would ask for an approximation no answer can have.
void ParseKymnendlahendParameters(TProblem& problem)
{
    const std::string text = problem.FirstParameter();
    Require(!text.empty(), 3);
    int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    Require(error == std::errc() && last == end && value >= 1, 4);
    problem.Precision = value;
}

TParamTemplate KymnendlahendTemplate(const TAvaldis* /*expression*/)
{
    return {"??", 8, {7}};
}

void ValidateKymnendlahend(const TProblem& problem)
{
    const TAvaldis* task = problem.Avaldis.get();
    Require(TRule::IsMurd(task) || TRule::IsSega(task), 0);
    (void)task->Evaluate();  // a value that cannot be computed refuses the task
}

int32_t KymnendlahendCode(const TProblem& problem, TAvaldis& expression)
{
    return FirstApplyingCode({{18, 1}, {19, 2}}, expression, &problem);
}

int32_t NextKymnendlahend(const TProblem& problem, TAvaldis& expression)
{
    return FirstApplyingRule({18, 19}, expression, &problem);
}

// ---- Type 46: the order of operations ----

TIntegers MaaraTJRules()
{
    return {OrderOfOperationsRule};
}

// The task must be one the order-of-operations rule accepts as a whole, with
// at least two operations: its marking check on the whole expression decides.
void ValidateMaaraTJ(const TProblem& problem)
{
    std::unique_ptr<TAvaldis> marked = problem.Avaldis->Clone();
    try {
        SelectChild(*marked, {marked->StartPos(), marked->EndPos()});
        std::unique_ptr<TRule> rule = CreateRuleByCode(OrderOfOperationsRule, &problem);
        rule->CheckMarks(*marked);
    } catch (const std::exception&) {
        throw EProblemException(0);
    }
}

int32_t MaaraTJCode(const TProblem& problem, TAvaldis& expression)
{
    return FirstApplyingCode({{OrderOfOperationsRule, 1}}, expression, &problem);
}

int32_t NextMaaraTJ(const TProblem& /*problem*/, TAvaldis& /*expression*/)
{
    return OrderOfOperationsRule;
}

// An unfinished answer is shown as the order-of-operations template of the
// expression (its operation signs numbered).
class TProblemMaaraTJ : public TProblem {
public:
    using TProblem::TProblem;

    std::string AnswerText(const TAvaldis& expression) const override
    {
        std::unique_ptr<TAvaldis> copy = expression.Clone();
        try {
            CheckFinal(*copy);
            return expression.GetText();
        } catch (const std::exception&) {
            // not finished: number the operations
        }
        try {
            std::unique_ptr<TRule> rule = CreateRuleByCode(OrderOfOperationsRule, this);
            rule->Apply(copy, InputModeVaba, nullptr);
        } catch (const ERuleException&) {
            return expression.GetText();  // the rule cannot number it
        }
        return copy ? copy->GetText() : expression.GetText();
    }
};

std::unique_ptr<TProblem> MakeMaaraTJ(const TProblemDescriptor& descriptor, std::unique_ptr<TAvaldis> expression,
                                     TTStrings parameters)
{
    return std::make_unique<TProblemMaaraTJ>(descriptor, std::move(expression), std::move(parameters));
}

// ---- Types 47 and 48: the value of an integer or decimal expression ----

constexpr int32_t MultiplyNumbersRule = 5;
constexpr int32_t FractionToDecimalRule = 10;
constexpr int32_t DecimalToFractionRule = 11;

// Rules 10 and 11 finish a fraction or mixed number that rule 5 leaves
// (NextValue).
TIntegers ValueRules()
{
    return {6, MultiplyNumbersRule, 16, FractionToDecimalRule, DecimalToFractionRule};
}

void CheckValuedExpression(const TAvaldis& node, bool (*valueOk)(const TSmartArv&), int depth)
{
    CheckTreeDepth(depth);
    Require(valueOk(node.Evaluate()), 4);
    if (node.Is<TKorJag>() || node.Is<TSumVah>() || node.Is<TSulgavaldis>()) {
        for (const TAvaldis* child : node.GetChildren()) {
            if (child != nullptr && !child->Is<TMark>())
                CheckValuedExpression(*child, valueOk, depth + 1);
        }
        return;
    }
    Require(node.Is<TArv>(), 0);
}

bool IsIntegerValue(const TSmartArv& value)
{
    return value.IsInteger();
}

bool IsFiniteDecimalValue(const TSmartArv& value)
{
    return value.IsFiniteDecimal();
}

void ValidateTaisAvaldis(const TProblem& problem)
{
    CheckIntegerExpression(*problem.Avaldis);
}

void ValidateKymAvaldis(const TProblem& problem)
{
    CheckDecimalExpression(*problem.Avaldis);
}

// The answer of types 47 and 48 is one number: an integer (47), an integer
// or a decimal (48), with a leading minus at most. Something else left when
// no rule applies any more (a fraction a quotient left, a mixed number, a
// superfluous plus) is still work: a product or quotient (code 1), a sum
// (code 2) or a bracket (code 3).
void RequireValueNumber(const TAvaldis& expression, bool decimals)
{
    const bool plus = expression.Is<TKorJag>() && expression.ChildCount() > 0 && expression.GetChild(0)->Is<TMark>()
                      && expression.GetChild(0)->GetSign() == "+";
    const bool number = TRule::IsTaisarvWithModes(&expression, 2, 1)
                        || (decimals && TRule::IsKymnendWithModes(&expression, 2, 1));
    if (number && !plus)
        return;
    const TAvaldis* inner = &expression;
    if (inner->Is<TKorJag>() && inner->ChildCount() == 2 && inner->GetChild(0)->Is<TMark>())
        inner = inner->GetChild(1);
    if (inner->Is<TSulgavaldis>())
        throw EProblemException(3);
    if (plus || inner->Is<TSumVah>() || inner->Is<TSegaarv>())
        throw EProblemException(2);
    throw EProblemException(1);
}

void CheckValueFinal(const TProblem& problem, TAvaldis& expression, bool decimals)
{
    if (const int32_t code = FirstApplyingCode({{MultiplyNumbersRule, 1}, {6, 2}, {16, 3}}, expression, &problem);
        code != -1)
        throw EProblemException(code);
    RequireValueNumber(expression, decimals);
}

void CheckTaisAvaldisFinal(const TProblem& problem, TAvaldis& expression)
{
    CheckValueFinal(problem, expression, false);
}

void CheckKymAvaldisFinal(const TProblem& problem, TAvaldis& expression)
{
    CheckValueFinal(problem, expression, true);
}

// Rule 5 finds the numbers of one product and computes them together. When
// the product holds a factor that is no number yet (a bracket still to
// compute), the numbers around it would be combined across the order of
// operations: (51-8):17*61 would become (51-8)*3{10/17}, a fraction in an
// integer task.
bool ProductWaitsForAFactor(const TProblem& problem, TAvaldis& expression)
{
    std::unique_ptr<TRule> rule = CreateRuleByCode(MultiplyNumbersRule, &problem);
    const TSelections places = FindRuleSelections(*rule, expression);
    if (places.empty())
        return false;
    std::unique_ptr<TAvaldis> marked = expression.Clone();
    try {
        for (const TSelection& place : places)
            SelectChild(*marked, place);
    } catch (const Exception&) {
        return false;  // a place that cannot be marked: rule 5 as it finds it
    }
    const TAvaldisRefs parts = marked->GetSelected();
    // Every factor marked (the marks went up to the product): all are numbers.
    if (parts.empty() || parts.front()->Is<TKorJag>())
        return false;
    const TAvaldis* product = parts.front()->Parent();
    if (product == nullptr)
        return false;
    for (const TAvaldis* child : product->GetChildren()) {
        if (child != nullptr && !child->Is<TMark>() && !TRule::IsNumberWithModes(child, 2, 2))
            return true;
    }
    return false;
}

bool HoldsFractionOrMixedNumber(const TAvaldis& expression)
{
    return AnyNode(expression, [](const TAvaldis& node) { return node.Is<TMurd>() || node.Is<TSegaarv>(); });
}

// Rules 5, 6, 16 in this order; but a product whose numbers rule 5 would
// combine around a factor still to compute waits while rule 6 or 16 has
// work (inside that factor, or elsewhere). Rule 5 across a factor still to
// compute, or before the numbers in front of its own, leaves a fraction or
// a mixed number ((180-63-36):3*149 becomes (180-63-36)*49{2/3}, then
// 12069/3; 1,83:3:2 becomes 1,83*{1/6}). Where rule 5 has nothing to
// multiply, rule 10 writes one of a finite decimal value as that number
// (12069/3 as 4023), before rule 6 adds it to a number; and where nothing
// else applies, rule 11 writes a decimal in a product with a fraction as a
// fraction for rule 5 to multiply them (1,83*{1/6}). What rule 11 writes
// stands beside a fraction, which rule 5 multiplies it with before rule 10
// could write it back.
int32_t NextValue(const TProblem& problem, TAvaldis& expression)
{
    if (TProblem::RuleApplies(MultiplyNumbersRule, expression, &problem)) {
        if (!ProductWaitsForAFactor(problem, expression))
            return MultiplyNumbersRule;
        const int32_t first = FirstApplyingRule({6, 16}, expression, &problem);
        return first != -1 ? first : MultiplyNumbersRule;
    }
    const bool fractions = HoldsFractionOrMixedNumber(expression);
    if (fractions && TProblem::RuleApplies(FractionToDecimalRule, expression, &problem))
        return FractionToDecimalRule;
    const int32_t next = FirstApplyingRule({6, 16}, expression, &problem);
    if (next != -1 || !fractions)
        return next;
    return FirstApplyingRule({DecimalToFractionRule}, expression, &problem);
}

// ---- Type 58: decimals and common fractions ----

TIntegers ArvutaRules()
{
    return {6, 5, 3, 22, 21, 7, 45, 41, 4, 20, 16, 11, 10, 40, 42, 43, 44};
}

bool IsNumberExpressionAt(const TAvaldis& node, int depth)
{
    CheckTreeDepth(depth);
    if (TRule::IsMurdWithModes(&node, 2, 1) || TRule::IsSegaWithModes(&node, 2, 1)
        || TRule::IsTaisarvWithModes(&node, 2, 1) || TRule::IsKymnendWithModes(&node, 2, 1))
        return true;
    if (node.Is<TSulgavaldis>())
        return node.GetInner() != nullptr && IsNumberExpressionAt(*node.GetInner(), depth + 1);
    if (!node.Is<TKorJag>() && !node.Is<TSumVah>())
        return false;
    for (const TAvaldis* child : node.GetChildren()) {
        if (child == nullptr || (!child->Is<TMark>() && !IsNumberExpressionAt(*child, depth + 1)))
            return false;
    }
    return true;
}

void ValidateArvuta(const TProblem& problem)
{
    Require(IsNumberExpression(*problem.Avaldis), 0);
}

int32_t ArvutaCode(const TProblem& problem, TAvaldis& expression)
{
    return FirstApplyingCode(
        {{16, 1}, {21, 2}, {3, 3}, {11, 11}, {7, 5}, {5, 10}, {6, 4}, {22, 6}, {4, 7}, {45, 8}, {41, 9}}, expression,
        &problem);
}

int32_t NextArvuta(const TProblem& problem, TAvaldis& expression)
{
    return FirstApplyingRule({16, 21, 3, 11, 7, 5, 6, 22, 4, 45, 41}, expression, &problem);
}

}  // namespace

void CheckIntegerExpression(const TAvaldis& expression)
{
    CheckValuedExpression(expression, &IsIntegerValue, 0);
}

void CheckDecimalExpression(const TAvaldis& expression)
{
    CheckValuedExpression(expression, &IsFiniteDecimalValue, 0);
}

bool IsNumberExpression(const TAvaldis& expression)
{
    return IsNumberExpressionAt(expression, 0);
}

const TProblemDescriptor ProblemKymnendlahendDescriptor = {
    .Type = 39,
    .ClassName = "TProblemKymnendlahend",
    .AllowedRules = &KymnendlahendRules,
    .ParamTemplate = &KymnendlahendTemplate,
    .ParseParameters = &ParseKymnendlahendParameters,
    .ValidateTask = &ValidateKymnendlahend,
    .FinalCode = &KymnendlahendCode,
    .AnswerForm = answer_forms::DecimalPlaces,
    .Strategy = &NextKymnendlahend,
    .StepSign = &NoStepSign,
};

const TProblemDescriptor ProblemMaaraTJDescriptor = {
    .Type = 46,
    .ClassName = "TProblemMaaraTJ",
    .AllowedRules = &MaaraTJRules,
    .ValidateTask = &ValidateMaaraTJ,
    .FinalCode = &MaaraTJCode,
    .AnswerForm = answer_forms::WritingOnly,
    .Strategy = &NextMaaraTJ,
    .StepSign = &NoStepSign,
    .Create = &MakeMaaraTJ,
};

const TProblemDescriptor ProblemTaisAvaldisDescriptor = {
    .Type = 47,
    .ClassName = "TProblemTaisAvaldis",
    .AllowedRules = &ValueRules,
    .ValidateTask = &ValidateTaisAvaldis,
    .CheckFinal = &CheckTaisAvaldisFinal,
    .AnswerForm = answer_forms::WritingOnly,
    .Strategy = &NextValue,
};

const TProblemDescriptor ProblemKymAvaldisDescriptor = {
    .Type = 48,
    .ClassName = "TProblemKymAvaldis",
    .AllowedRules = &ValueRules,
    .ValidateTask = &ValidateKymAvaldis,
    .CheckFinal = &CheckKymAvaldisFinal,
    .AnswerForm = answer_forms::WritingOnly,
    .Strategy = &NextValue,
};

const TProblemDescriptor ProblemArvutaDescriptor = {
    .Type = 58,
    .ClassName = "TProblemArvuta",
    .AllowedRules = &ArvutaRules,
    .ValidateTask = &ValidateArvuta,
    .FinalCode = &ArvutaCode,
    .AnswerForm = answer_forms::WritingOnly,
    .Strategy = &NextArvuta,
};

}  // namespace kolvik

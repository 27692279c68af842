/*
 * Defines the types that change the form of a number or compare two numbers: expanding, reducing,
 * mixed and improper, common denominator, comparison, decimals and the reciprocal. Each is a
 * descriptor row whose functions check the task, choose the solver's next rule and judge the last
 * line. Some rows judge it with FinalCode, which returns the message of a rule that still applies;
 * others use CheckFinal, which raises the message itself because the goal is a certain form. Type
 * 1 also keeps state: its parameter is parsed into ExpandTarget, which the later checks read.
 */
#include "problems/ProblemFractionForms.h"

#include <charconv>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/Arithmetic.h"
#include "model/AvaldisParser.h"
#include "problems/Problem.h"
#include "problems/ProblemChecks.h"
#include "problems/ProblemRelationChecks.h"
#include "rules/Rule.h"

namespace kolvik {

namespace {

// The strategies of types 1, 20 and 21 return rules 9 and 15 directly, without testing whether
// they apply.
constexpr int32_t ExpandRule = 9;
constexpr int32_t CompareRule = 15;
constexpr int32_t ReciprocalRule = 12;

// The fraction a common fraction or mixed number carries; nullptr otherwise.
const TAvaldis* CarriedFraction(const TAvaldis& expression)
{
    // The node returned belongs to the expression and must not outlive it.
    if (TRule::IsMurd(&expression))
        return &expression;
    if (TRule::IsSega(&expression))
        return expression.GetFractionPart();
    return nullptr;
}

// The integer value of an integer leaf.
int64_t IntegerValue(const TAvaldis* node)
{
    // Takes just the numerator of the value, which is the whole value for an integer leaf but
    // would drop the denominator of anything else. A missing node gives 0, which the caller cannot
    // tell from a written 0.
    return node != nullptr ? node->Evaluate().Numerator : 0;
}

bool IsFractionOrMixed(const TAvaldis* node)
{
    return TRule::IsMurd(node) || TRule::IsSega(node);
}

// The value of a fraction node's denominator, when it has a numeric one.
bool NumericDenominator(const TAvaldis* node, TSmartArv& value)
{
    // Accepts a bare fraction and no mixed number. The denominator need not be a single integer,
    // because its value is taken, not its text.
    if (node == nullptr || !node->Is<TMurd>() || node->ChildCount() != 2 || node->GetDenominator() == nullptr
        || !node->GetDenominator()->IsNumeric())
        return false;
    try {
        value = node->GetDenominator()->Evaluate();
    } catch (const EArithmException&) {
        // A denominator that cannot be computed makes the line unfinished; the arithmetic error
        // does not reach the caller.
        return false;
    }
    return true;
}

// The numbers written side by side (a TAritms), or the expression alone.
std::vector<const TAvaldis*> SideBySide(const TAvaldis& expression)
{
    // The pointers refer to nodes of the expression, so the list is valid only as long as the
    // tree.
    if (!expression.Is<TAritms>())
        return {&expression};
    std::vector<const TAvaldis*> numbers;
    for (const TAvaldis* child : expression.GetChildren())
        numbers.push_back(child);
    return numbers;
}

// ---- Type 1: expand a fraction to a given denominator ----

TIntegers LaiendaRules()
{
    return {9};
}

// Runs before ValidateLaienda, which relies on ExpandTarget. An empty parameter and an unreadable
// one have separate messages, 8 and 1.
void ParseLaiendaParameters(TProblem& problem)
{
    const std::string text = problem.FirstParameter();
    if (text.empty())
        throw EProblemException(8);
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    // The whole text has to be the number. "12a" stops before the end, " 12" and "+12" fail at the
    // first character, and a value beyond 64 bits gives an error. "-5" is read here and refused
    // later by message 4.
    if (error != std::errc() || last != end)
        throw EProblemException(1);
    problem.ExpandTarget = value;
}

TParamTemplate LaiendaTemplate(const TAvaldis* /*expression*/)
{
    return {"??", 1, {7}};
}

// The order of the checks is part of the result, since the first failure names the message. For
// 2/3 a target of 12 passes, 3 gives message 5 because it must be larger than the denominator, and
// 10 gives message 6 because 10 % 3 is 1.
void ValidateLaienda(const TProblem& problem)
{
    const TAvaldis& task = *problem.Avaldis;
    Require(TRule::IsMurd(&task), 2);
    const int64_t denominator = IntegerValue(task.GetDenominator());
    // Must stay ahead of the remainder below, which would divide by zero.
    Require(denominator != 0, 3);
    Require(problem.ExpandTarget > 0, 4);
    Require(denominator < problem.ExpandTarget, 5);
    Require(problem.ExpandTarget % denominator == 0, 6);
}

// Any expression that is not a fraction with the wanted denominator is not
// finished, whatever its kind.
void CheckLaienda(const TProblem& problem, TAvaldis& expression)
{
    TSmartArv denominator;
    Require(NumericDenominator(&expression, denominator) && denominator.CompareInt64(problem.ExpandTarget) == 0, 7);
}

// Has no -1 answer, so the end of the solution has to come from CheckLaienda and not from the
// strategy.
int32_t NextLaienda(const TProblem& /*problem*/, TAvaldis& /*expression*/)
{
    return ExpandRule;
}

// ---- Type 2: reduce a fraction ----

TIntegers TaandaRules()
{
    return {7, 5, 21, 41};
}

// An integer, or integers joined only by "*" marks.
bool IsIntegerProduct(const TAvaldis* node)
{
    if (TRule::IsTaisarv(node))
        return true;
    // Numbers and marks alternate, with a number at both ends, so a proper product has an odd
    // child count: 2*3*5 has five children, numbers at 0, 2 and 4. A leading sign makes the count
    // even and is refused.
    if (node == nullptr || !node->Is<TKorJag>() || node->ChildCount() % 2 == 0)
        return false;
    for (int i = 0; i < node->ChildCount(); ++i) {
        const TAvaldis* child = node->GetChild(i);
        const bool ok = i % 2 == 0 ? TRule::IsTaisarv(child)
                                   : child != nullptr && child->Is<TMark>() && child->GetSign() == "*";
        if (!ok)
            return false;
    }
    return true;
}

// The task has to be reducible. 6/8 has the common divisor 2 and passes, while 3/4 has 1 and is
// refused. Products are multiplied out first, so (2*3)/(4*5) is judged as 6 and 20, which share 2.
void ValidateTaanda(const TProblem& problem)
{
    const TAvaldis& task = *problem.Avaldis;
    Require(task.Is<TMurd>() && task.ChildCount() == 2 && IsIntegerProduct(task.GetNumerator())
                && IsIntegerProduct(task.GetDenominator()),
            0);
    // Safe to read as integers only after the shape check above; the numerator of each value is
    // then the full product.
    const TSmartArv numerator = task.GetNumerator()->Evaluate();
    const TSmartArv denominator = task.GetDenominator()->Evaluate();
    Require(TSmartArv::Gcd(numerator.Numerator, denominator.Numerator) > 1, 0);
}

int32_t TaandaCode(const TProblem& problem, TAvaldis& expression)
{
    return FirstApplyingCode({{7, 1}, {5, 2}, {21, 3}, {41, 4}}, expression, &problem);
}

// Keeps the rule order of TaandaCode, so the solver works off what the finish check would name
// first.
int32_t NextTaanda(const TProblem& problem, TAvaldis& expression)
{
    return FirstApplyingRule({7, 5, 21, 41}, expression, &problem);
}

// ---- Types 18 and 19: mixed number and improper fraction ----

TIntegers LiigmurruksRules()
{
    return {20, 7};
}

void ValidateLiigmurruks(const TProblem& problem)
{
    Require(TRule::IsSega(problem.Avaldis.get()), 0);
}

// Rule 20 comes first: while the number is still mixed, message 1 is given even if rule 7 applies
// too.
int32_t LiigmurruksCode(const TProblem& problem, TAvaldis& expression)
{
    return FirstApplyingCode({{20, 1}, {7, 2}}, expression, &problem);
}

int32_t NextLiigmurruks(const TProblem& problem, TAvaldis& expression)
{
    return FirstApplyingRule({20, 7}, expression, &problem);
}

// Has rule 4 where type 18 has rule 20. Allowing both in one of these types would let a step be
// undone by the next.
TIntegers SegaarvuksRules()
{
    return {4, 7};
}

void ValidateSegaarvuks(const TProblem& problem)
{
    Require(TRule::IsMurd(problem.Avaldis.get()), 0);
}

int32_t SegaarvuksCode(const TProblem& problem, TAvaldis& expression)
{
    return FirstApplyingCode({{4, 1}, {7, 2}}, expression, &problem);
}

int32_t NextSegaarvuks(const TProblem& problem, TAvaldis& expression)
{
    return FirstApplyingRule({4, 7}, expression, &problem);
}

// ---- Type 20: a common denominator ----

TIntegers YhenimelisteksRules()
{
    return {7, 9};
}

// Mixed numbers and integers are refused; each entry has to be a common fraction, and there must
// be at least two entries.
void ValidateYhenimelisteks(const TProblem& problem)
{
    const TAvaldis& task = *problem.Avaldis;
    Require(task.Is<TAritms>() && task.ChildCount() >= 2, 0);
    for (const TAvaldis* child : task.GetChildren())
        Require(TRule::IsMurd(child), 0);
}

// Every number must be a fraction with the first one's denominator; a number
// of any other kind is not finished either.
void CheckYhenimelisteks(const TProblem& /*problem*/, TAvaldis& expression)
{
    // Any shared denominator will do, not just the least one: for 1/2 and 1/3 both 3/6, 2/6 and
    // 6/12, 4/12 pass, while 3/6, 1/3 fails at the second number.
    TSmartArv first;
    bool haveFirst = false;
    for (const TAvaldis* number : SideBySide(expression)) {
        TSmartArv denominator;
        Require(NumericDenominator(number, denominator), 1);
        if (!haveFirst) {
            first = denominator;
            haveFirst = true;
        }
        Require(denominator.Compare(first) == 0, 1);
    }
}

// As in type 1, the strategy has no end of its own; CheckYhenimelisteks decides when the numbers
// are finished.
int32_t NextYhenimelisteks(const TProblem& /*problem*/, TAvaldis& /*expression*/)
{
    return ExpandRule;
}

// ---- Type 21: compare two fractions ----

TIntegers VordleRules()
{
    return {7, 9, 15};
}

void ValidateVordle(const TProblem& problem)
{
    const TAvaldis& task = *problem.Avaldis;
    // The count is tested first, so both children exist when they are read.
    Require(task.Is<TAritms>() && task.ChildCount() == 2 && IsFractionOrMixed(task.GetChild(0))
                && IsFractionOrMixed(task.GetChild(1)),
            0);
}

// Looks only at the kind of the last line. The relation itself is worked out from the task in
// AnswerText.
void CheckVordle(const TProblem& /*problem*/, TAvaldis& expression)
{
    Require(expression.Is<TVorrand>(), 1);
}

// Two numbers with equal whole parts but different numerators and different
// denominators are first brought to a common denominator; any others are
// compared at once.
int32_t NextVordle(const TProblem& /*problem*/, TAvaldis& expression)
{
    // For 1/2 and 2/3 the whole parts are both 0 and numerators and denominators differ, so rule 9
    // comes first. At 3/6 and 4/6 the denominators agree and rule 15 follows. 3/4 and 3/5 share a
    // numerator, and 1 1/2 and 2 1/3 differ in the whole part, so both pairs go straight to rule
    // 15.
    if (expression.Is<TAritms>() && expression.ChildCount() == 2) {
        const TAvaldis& left = *expression.GetChild(0);
        const TAvaldis& right = *expression.GetChild(1);
        if (WholePartValue(left) == WholePartValue(right)
            && FractionNumeratorValue(left) != FractionNumeratorValue(right)
            && FractionDenominatorValue(left) != FractionDenominatorValue(right))
            return ExpandRule;
    }
    return CompareRule;
}

// The answer is the relation of the task's two numbers, whatever the last
// line holds.
class TProblemVordle : public TProblem {
public:
    using TProblem::TProblem;

    std::string AnswerText(const TAvaldis& expression) const override
    {
        // Any task that is not a pair of numbers falls back to the general answer.
        if (!Avaldis || !Avaldis->Is<TAritms>() || Avaldis->ChildCount() != 2)
            return TProblem::AnswerText(expression);
        const TAvaldis& left = *Avaldis->GetChild(0);
        const TAvaldis& right = *Avaldis->GetChild(1);
        const int order = left.Evaluate().Compare(right.Evaluate());
        const char* relation = order == 0 ? "=" : order < 0 ? "<" : ">";
        // The joined text is parsed and written out again, so the answer has the notation of a
        // parsed expression. For 2/3 and 3/4 the order is negative and the sign is "<".
        return ParseAvaldis(left.GetText() + relation + right.GetText())->GetText();
    }
};

// The factory calls this through the row's Create field; without it a plain TProblem would be
// built and the AnswerText above would not be used.
std::unique_ptr<TProblem> MakeVordle(const TProblemDescriptor& descriptor, std::unique_ptr<TAvaldis> expression,
                                     TTStrings parameters)
{
    return std::make_unique<TProblemVordle>(descriptor, std::move(expression), std::move(parameters));
}

// ---- Types 37 and 38: decimals and common fractions ----

TIntegers KymToHarRules()
{
    return {11, 7};
}

// A positive decimal, as the check's message says: a zero written with
// decimals (0,000) is no integer to the number's notation, but there is no
// fraction to write it as.
void ValidateKymToHar(const TProblem& problem)
{
    const TAvaldis* task = problem.Avaldis.get();
    Require(TRule::IsKymnend(task) && task->Evaluate().CompareInt64(0) > 0, 0);
}

int32_t KymToHarCode(const TProblem& problem, TAvaldis& expression)
{
    return FirstApplyingCode({{11, 1}, {7, 2}}, expression, &problem);
}

int32_t NextKymToHar(const TProblem& problem, TAvaldis& expression)
{
    return FirstApplyingRule({11, 7}, expression, &problem);
}

TIntegers HarToKymRules()
{
    return {10};
}

// The kind is checked before the value, with a message for each. 3/8 is 0.375 and passes; 1/3 has
// no finite decimal and gives message 1.
void ValidateHarToKym(const TProblem& problem)
{
    Require(IsFractionOrMixed(problem.Avaldis.get()), 0);
    Require(problem.Avaldis->Evaluate().IsFiniteDecimal(), 1);
}

// The code is 2 because 0 and 1 are the refusals of ValidateHarToKym in the same message table.
int32_t HarToKymCode(const TProblem& problem, TAvaldis& expression)
{
    return FirstApplyingCode({{10, 2}}, expression, &problem);
}

int32_t NextHarToKym(const TProblem& problem, TAvaldis& expression)
{
    return FirstApplyingRule({10}, expression, &problem);
}

// ---- Type 44: the reciprocal ----

TIntegers LeiaPoordarvRules()
{
    return {11, 20, 12, 4, 7};
}

// Four kinds of number are taken, each without a sign mode. Decimals and mixed numbers are the
// reason rules 11 and 20 are allowed: they have to become a fraction before the reciprocal.
void ValidateLeiaPoordarv(const TProblem& problem)
{
    const TAvaldis* task = problem.Avaldis.get();
    Require(TRule::IsTaisarv(task) || TRule::IsMurd(task) || TRule::IsSega(task) || TRule::IsKymnend(task), 0);
}

// The reciprocal is taken when the task's value is 1 or the expression's
// value differs from it (an expression without a value counts as changed).
bool ReciprocalTaken(const TProblem& problem, const TAvaldis& expression)
{
    const TSmartArv task = problem.Avaldis->Evaluate();
    // 1 is its own reciprocal, so comparing values could never show that the step was made. Such a
    // task counts as done from the start, and rule 12 is not asked for.
    if (task.CompareInt64(1) == 0)
        return true;
    if (!expression.IsNumeric())
        return true;
    try {
        return expression.Evaluate().Compare(task) != 0;
    } catch (const EArithmException&) {
        return true;
    }
}

// Two phases, told apart by value. For 1 1/2, rule 20 gives message 2; 3/2 has the same value, so
// message 3 asks for the reciprocal; 2/3 differs, and just rules 7 and 4 remain. Without the
// split, rule 12 would still apply to 2/3 and turn it back.
int32_t LeiaPoordarvCode(const TProblem& problem, TAvaldis& expression)
{
    if (ReciprocalTaken(problem, expression))
        return FirstApplyingCode({{7, 5}, {4, 4}}, expression, &problem);
    return FirstApplyingCode({{11, 1}, {20, 2}, {ReciprocalRule, 3}}, expression, &problem);
}

// Uses the same split as LeiaPoordarvCode. It also keeps rules 20 and 4 apart, which would
// otherwise undo each other on a result such as 3/2.
int32_t NextLeiaPoordarv(const TProblem& problem, TAvaldis& expression)
{
    if (ReciprocalTaken(problem, expression))
        return FirstApplyingRule({7, 4}, expression, &problem);
    return FirstApplyingRule({11, 20, ReciprocalRule}, expression, &problem);
}

// The reciprocal's own step has no connector.
std::string LeiaPoordarvSign(int32_t ruleCode)
{
    // The step changes the value, so an "=" would claim that 2/3 equals 3/2.
    return ruleCode == ReciprocalRule ? std::string() : std::string("=");
}

}  // namespace

// The 0 for a number without a fraction cannot clash with a usable denominator.
int64_t FractionDenominatorValue(const TAvaldis& expression)
{
    const TAvaldis* fraction = CarriedFraction(expression);
    return fraction != nullptr ? IntegerValue(fraction->GetDenominator()) : 0;
}

int64_t FractionNumeratorValue(const TAvaldis& expression)
{
    const TAvaldis* fraction = CarriedFraction(expression);
    return fraction != nullptr ? IntegerValue(fraction->GetNumerator()) : 0;
}

// Reads the written whole part and computes nothing: 5/3 gives 0, not 1, and so does an integer.
int64_t WholePartValue(const TAvaldis& expression)
{
    return TRule::IsSega(&expression) ? IntegerValue(expression.GetWholePart()) : 0;
}

// The only row here with a parameter. It needs both ParseParameters, which fills ExpandTarget, and
// CheckFinal, which compares the last line with it.
const TProblemDescriptor ProblemLaiendaDescriptor = {
    .Type = 1,
    .ClassName = "TProblemLaienda",
    .AllowedRules = &LaiendaRules,
    .ParamTemplate = &LaiendaTemplate,
    .ParseParameters = &ParseLaiendaParameters,
    .ValidateTask = &ValidateLaienda,
    .CheckFinal = &CheckLaienda,
    .AnswerForm = answer_forms::WritingOnly,
    .Strategy = &NextLaienda,
};

const TProblemDescriptor ProblemTaandaDescriptor = {
    .Type = 2,
    .ClassName = "TProblemTaanda",
    .AllowedRules = &TaandaRules,
    .ValidateTask = &ValidateTaanda,
    .FinalCode = &TaandaCode,
    .AnswerForm = answer_forms::WritingOnly,
    .Strategy = &NextTaanda,
};

const TProblemDescriptor ProblemLiigmurruksDescriptor = {
    .Type = 18,
    .ClassName = "TProblemLiigmurruks",
    .AllowedRules = &LiigmurruksRules,
    .ValidateTask = &ValidateLiigmurruks,
    .FinalCode = &LiigmurruksCode,
    .AnswerForm = answer_forms::WritingOnly,
    .Strategy = &NextLiigmurruks,
};

const TProblemDescriptor ProblemSegaarvuksDescriptor = {
    .Type = 19,
    .ClassName = "TProblemSegaarvuks",
    .AllowedRules = &SegaarvuksRules,
    .ValidateTask = &ValidateSegaarvuks,
    .FinalCode = &SegaarvuksCode,
    .AnswerForm = answer_forms::WritingOnly,
    .Strategy = &NextSegaarvuks,
};

// A line here is a list of numbers with no single value, so steps are not joined by an equals
// sign.
const TProblemDescriptor ProblemYhenimelisteksDescriptor = {
    .Type = 20,
    .ClassName = "TProblemYhenimelisteks",
    .AllowedRules = &YhenimelisteksRules,
    .ValidateTask = &ValidateYhenimelisteks,
    .CheckFinal = &CheckYhenimelisteks,
    .AnswerForm = answer_forms::WritingOnly,
    .Strategy = &NextYhenimelisteks,
    .StepSign = &NoStepSign,
};

// The one row in this group with its own class, made through Create, because its answer comes from
// the task and not from the last line.
const TProblemDescriptor ProblemVordleDescriptor = {
    .Type = 21,
    .ClassName = "TProblemVordle",
    .AllowedRules = &VordleRules,
    .ValidateTask = &ValidateVordle,
    .CheckFinal = &CheckVordle,
    .AnswerForm = answer_forms::WritingOnly,
    .Strategy = &NextVordle,
    .StepSign = &NoStepSign,
    .Create = &MakeVordle,
};

const TProblemDescriptor ProblemKymToHarDescriptor = {
    .Type = 37,
    .ClassName = "TProblemKymToHar",
    .AllowedRules = &KymToHarRules,
    .ValidateTask = &ValidateKymToHar,
    .FinalCode = &KymToHarCode,
    .AnswerForm = answer_forms::WritingOnly,
    .Strategy = &NextKymToHar,
};

const TProblemDescriptor ProblemHarToKymDescriptor = {
    .Type = 38,
    .ClassName = "TProblemHarToKym",
    .AllowedRules = &HarToKymRules,
    .ValidateTask = &ValidateHarToKym,
    .FinalCode = &HarToKymCode,
    .AnswerForm = answer_forms::WritingOnly,
    .Strategy = &NextHarToKym,
};

// StepSign is set because one step of this type, rule 12, does not keep the value; the others are
// joined by "=".
const TProblemDescriptor ProblemLeiaPoordarvDescriptor = {
    .Type = 44,
    .ClassName = "TProblemLeiaPoordarv",
    .AllowedRules = &LeiaPoordarvRules,
    .ValidateTask = &ValidateLeiaPoordarv,
    .FinalCode = &LeiaPoordarvCode,
    .AnswerForm = answer_forms::WritingOnly,
    .Strategy = &NextLeiaPoordarv,
    .StepSign = &LeiaPoordarvSign,
};

}  // namespace kolvik

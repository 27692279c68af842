/*
 * Works out an expression's value for given letter values, for types 36, 49 and 50.
 * ParseLetterValues pairs the parameters with the letters of the task and fills LetterValues; rule
 * 36 reads its numbers there, so this has to happen before the task is validated, checked or given
 * a next step. ValueFinalCode then walks one table with a column for each type, while the
 * strategies name the next rule to apply. Types 36 and 49 put substitution at the end, type 50
 * puts it at the start.
 */
#include "problems/ProblemLetterValues.h"

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "problems/ProblemChecks.h"
#include "problems/ProblemRelationChecks.h"
#include "rules/Rule.h"

namespace kolvik {

namespace {

// A rule number. Problem type 36 and error code 36 below are unrelated to it.
constexpr int32_t SubstituteRule = 36;
constexpr int32_t NotDone = -1;

// One step of a final check: the rule whose applying raises the code of
// each type (36, 49, 50), NotDone where the type skips it.
struct TValueCheck {
    int32_t Rule;
    int32_t Codes[3];
};

// In check order; type 50 checks rule 36 first, types 36 and 49 last.
constexpr TValueCheck ValueChecks[] = {
    {36, {NotDone, NotDone, 20}},
    {40, {7, 7, 7}},
    {42, {8, 8, 8}},
    {44, {9, 9, 9}},
    {43, {10, 10, 10}},
    {45, {11, 11, 11}},
    {41, {12, 12, 12}},
    {21, {13, 13, 13}},
    {46, {14, 14, NotDone}},
    {47, {15, 15, NotDone}},
    {48, {16, 16, NotDone}},
    {49, {17, 17, NotDone}},
    {22, {18, 18, 14}},
    {28, {19, NotDone, NotDone}},
    {29, {20, NotDone, NotDone}},
    {31, {21, NotDone, NotDone}},
    {32, {22, NotDone, NotDone}},
    {26, {23, NotDone, NotDone}},
    {24, {24, NotDone, NotDone}},
    {5, {25, 19, 15}},
    {2, {26, 20, NotDone}},
    {52, {37, 31, NotDone}},
    {8, {27, 21, NotDone}},
    {39, {28, 22, NotDone}},
    {16, {29, 23, 16}},
    {3, {35, 29, 21}},
    {6, {30, 24, 17}},
    {1, {31, 25, NotDone}},
    {7, {32, 26, 18}},
    {4, {33, 27, 19}},
    {36, {34, 28, NotDone}},
};
constexpr int32_t ErrNotFinished = 6;

// The column of a type in ValueChecks.
std::size_t Column(const TProblem& problem)
{
    // A type other than these two lands in column 2, so a new type sharing the table would get the
    // codes of type 50.
    if (problem.IsA(TProblemClass::HulkliikmeVaartus))
        return 0;
    return problem.IsA(TProblemClass::AsteVaartus) ? 1 : 2;
}

void ParseLetterValues(TProblem& problem)
{
    const std::string letters = ExpressionLetters(*problem.Avaldis);
    // An empty parameter list would also satisfy the next test, so it is told apart here as code
    // 1. A task without letters passes both tests and ends with no letter values.
    if (problem.Parameters.empty() && !letters.empty())
        RaiseProblem(1);
    // The loop indexes Parameters by letter, so a list that is too short has to be stopped here.
    // Surplus parameters are ignored.
    if (problem.Parameters.size() < letters.size())
        RaiseProblem(2);
    problem.LetterValues.clear();
    // With the letters a and c and the parameters 2 and -3, a becomes 2 and c becomes -3.
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const std::string& text = problem.Parameters[i];
        if (text.empty())
            RaiseProblem(3);
        TLetterValue entry;
        entry.Letter = letters[i];
        entry.Value = ParseParameterText(text);
        if (!entry.Value)
            RaiseProblem(4);
        // Taken before the move: the entry gives up its pointer below, but the value itself stays
        // where it is.
        const TAvaldis* value = entry.Value.get();
        problem.LetterValues.push_back(std::move(entry));
        if (!TRule::IsTaisarvWithModes(value, 2, 1) && !TRule::IsSegaWithModes(value, 2, 1)
            && !TRule::IsKymnendWithModes(value, 2, 1) && !TRule::IsMurdWithModes(value, 2, 1)
            && !TRule::IsLiigmurdWithModes(value, 2, 1))
            RaiseProblem(5);
    }
}

void ValidateValueTask(const TProblem& problem, int32_t relationCode)
{
    TAvaldis& task = *problem.Avaldis;
    if (task.Is<TVorrand>() || task.Is<TSysteem>() || task.Is<TAritms>())
        RaiseProblem(relationCode);
    // Rule 36 must have something to act on, which depends on LetterValues being filled already.
    if (!TProblem::RuleApplies(SubstituteRule, task, &problem))
        RaiseProblem(0);
}

// The first row whose rule applies decides, so row order settles which error is reported. If rules
// 5 and 16 both apply and no earlier row does, type 36 returns 25, type 49 returns 19 and type 50
// returns 15.
int32_t ValueFinalCode(const TProblem& problem, TAvaldis& expression)
{
    const std::size_t column = Column(problem);
    for (const TValueCheck& check : ValueChecks) {
        const int32_t code = check.Codes[column];
        if (code != NotDone && TProblem::RuleApplies(check.Rule, expression, &problem))
            return code;
    }
    return TProblem::IsNumberResult(expression) ? -1 : ErrNotFinished;
}

// Types 36 and 49: simplify with the rules listed, then the fractions, and
// substitute only when nothing else is left.
int32_t SimplifyFirstStrategy(const TProblem& problem, TAvaldis& expression, std::initializer_list<int32_t> rules)
{
    TStrategySteps s(problem, expression);
    return FirstStep({[&] { return s.PowerIdentity(); }, [&] { return s.First(rules); },
                      [&] { return s.Fractions(); }, [&] { return s.First({SubstituteRule}); }});
}

int32_t PolynomialValueStrategy(const TProblem& problem, TAvaldis& expression)
{
    // The same order as the rows of ValueChecks, so the suggested step and the reported error
    // agree on what comes first; change both together.
    return SimplifyFirstStrategy(problem, expression, {22, 28, 29, 31, 32, 26, 24, 5, 2, 52, 8, 39, 16});
}

int32_t PowerValueStrategy(const TProblem& problem, TAvaldis& expression)
{
    // Leaves out 28, 29, 31, 32, 26 and 24, which have no code in the column of type 49.
    return SimplifyFirstStrategy(problem, expression, {22, 5, 2, 52, 8, 39, 16});
}

int32_t SubstituteFirstStrategy(const TProblem& problem, TAvaldis& expression)
{
    TStrategySteps s(problem, expression);
    return FirstStep({[&] { return s.First({SubstituteRule}); },
                      [&] { return TProblem::NextIdentityRule(expression, &problem); },
                      [&] { return s.First({22, 5, 16}); },
                      [&] { return TProblem::NextFractionRulePlain(expression, &problem); }});
}

std::string ValueStepSign(int32_t ruleCode)
{
    // An equals sign links steps that keep the expression's value; putting numbers in place of
    // letters is not such a step.
    return ruleCode == SubstituteRule ? std::string() : std::string("=");
}

TParamTemplate LetterTemplate(const TAvaldis* expression, int32_t captionIndex)
{
    TParamTemplate t;
    t.CaptionIndex = captionIndex;
    if (expression == nullptr)
        return t;
    for (const char letter : ExpressionLetters(*expression)) {
        if (!t.Text.empty())
            t.Text += " ";
        t.Text += std::string(1, letter) + "=??";
        t.Codes.push_back(NumberBoxCode);
    }
    return t;
}

TIntegers PolynomialValueRules()
{
    return WithIdentityButtons(
        {36, -1, 1, 2, 16, 52, 8, 38, 39, 24, 26, 28, 29, 31, 32, 6, 5, -1, 3, 9, 7, 4, 20, 10, 11, 22});
}

TIntegers PowerValueRules()
{
    return WithIdentityButtons({36, -1, 1, 2, 16, 52, 8, 38, 39, 6, 5, -1, 3, 9, 7, 4, 20, 10, 11, 22});
}

TIntegers ExpressionValueRules()
{
    return WithIdentityButtons({36, -1, 16, 6, 5, -1, 3, 9, 7, 4, 20, 10, 11, 22}, 7);
}

void ValidatePolynomialValue(const TProblem& problem)
{
    // An error code for a relation, the number left free in this type's column of ValueChecks.
    ValidateValueTask(problem, 36);
}
void ValidatePowerValue(const TProblem& problem)
{
    ValidateValueTask(problem, 30);
}
void ValidateExpressionValue(const TProblem& problem)
{
    ValidateValueTask(problem, 22);
}

TParamTemplate PolynomialValueTemplate(const TAvaldis* expression)
{
    return LetterTemplate(expression, 7);
}
TParamTemplate PowerValueTemplate(const TAvaldis* expression)
{
    return LetterTemplate(expression, 10);
}
TParamTemplate ExpressionValueTemplate(const TAvaldis* expression)
{
    return LetterTemplate(expression, 11);
}

}  // namespace

std::string ExpressionLetters(const TAvaldis& expression)
{
    const std::string text = expression.GetText();
    std::string letters;
    // Going through the alphabet rather than the text gives sorted letters without repeats:
    // "b+a*b" yields "ab". Capital letters are not found.
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        if (text.find(letter) != std::string::npos)
            letters.push_back(letter);
    }
    return letters;
}

// ValueFinalCode finds its column through IsA, not through Type, so the two have to name the same
// kind of task.
const TProblemDescriptor ProblemHulkliikmeVaartusDescriptor = {
    .Type = 36,
    .ClassName = "TProblemHulkliikmeVaartus",
    .AllowedRules = &PolynomialValueRules,
    .ParamTemplate = &PolynomialValueTemplate,
    .ParseParameters = &ParseLetterValues,
    .ValidateTask = &ValidatePolynomialValue,
    .FinalCode = &ValueFinalCode,
    .AnswerForm = answer_forms::WritingOnly,
    .Strategy = &PolynomialValueStrategy,
    .StepSign = &ValueStepSign,
};

const TProblemDescriptor ProblemAsteVaartusDescriptor = {
    .Type = 49,
    .ClassName = "TProblemAsteVaartus",
    .AllowedRules = &PowerValueRules,
    .ParamTemplate = &PowerValueTemplate,
    .ParseParameters = &ParseLetterValues,
    .ValidateTask = &ValidatePowerValue,
    .FinalCode = &ValueFinalCode,
    .AnswerForm = answer_forms::WritingOnly,
    .Strategy = &PowerValueStrategy,
    .StepSign = &ValueStepSign,
};

const TProblemDescriptor ProblemMuutujaVaartusDescriptor = {
    .Type = 50,
    .ClassName = "TProblemMuutujaVaartus",
    .AllowedRules = &ExpressionValueRules,
    .ParamTemplate = &ExpressionValueTemplate,
    .ParseParameters = &ParseLetterValues,
    .ValidateTask = &ValidateExpressionValue,
    .FinalCode = &ValueFinalCode,
    .AnswerForm = answer_forms::WritingOnly,
    .Strategy = &SubstituteFirstStrategy,
    .StepSign = &ValueStepSign,
};

}  // namespace kolvik

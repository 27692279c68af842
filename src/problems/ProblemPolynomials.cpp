/*
 * Describes eight kinds of polynomial exercise, each as a constant descriptor that points to plain
 * functions. A validator reads the task in problem.Avaldis and throws a numbered EProblemException
 * when the task does not suit the type. A final check takes an expression and returns the code of
 * the first thing still open, or -1 when it finds nothing; a strategy returns the next rule to
 * apply. Both go through their rules in order of precedence, so moving an entry changes which
 * message or step comes out. The functions keep no state of their own, and related types share
 * them.
 */
#include "problems/ProblemPolynomials.h"

#include <memory>
#include <utility>

#include "problems/Problem.h"
#include "problems/ProblemChecks.h"
#include "rules/algebra/RuleKorrutYkslHulk.h"

namespace kolvik {

namespace {

// ---- Rule buttons ----

TIntegers AvaSuludKoondaRules()
{
    // The -1 entries are no rules: they part the groups of buttons, as in WithIdentityButtons. The
    // order is that of the list, not of the numbers.
    return {16, 37, 1, 6, 5, -1, 9, 7, 3, 4, 20, 10, 11, 22, -1, 40, 42, 44, 43, 45, 41, 21, 46, 47, 48, 49};
}

TIntegers HulkliigeLLRules()
{
    return {1, 16, 6, -1, 3, 9, 7, 4, 20, 10, 11, -1, 40, 42, 44, 43, 45, 41, 21, 46, 47, 48, 49};
}

TIntegers HulkYkslRules()
{
    return {1, 2, 52, 8, 16, 24, 6, 5, -1, 3, 9, 7, 4, 20, 10, 11, -1, 40, 42, 44, 43, 45, 41, 21, 46, 47, 48, 49};
}

TIntegers HulkHulkKorrutRules()
{
    return {1, 2, 52, 8, 16, 24, 26, 6, 5, -1, 3, 9, 7, 4, 20, 10, 11, -1, 40, 42, 44, 43, 45, 41, 21, 46, 47, 48, 49};
}

TIntegers HulkHulkReeglidRules()
{
    // Rule 26, the general product, stays in the list beside 28, 29, 31 and 32, because the final
    // check and the strategy of type 16 fall back on it.
    return {1,  2, 52, 8, 16, 24, 26, 28, 29, 31, 32, 6,  5,  -1, 3,  9,  7,
            4, 20, 10, 11, -1, 40, 42, 44, 43, 45, 41, 21, 46, 47, 48, 49};
}

TIntegers TooSulgudeEtteRules()
{
    // The final check and the strategy of type 59 ask about exactly these four rules, so a change
    // here has to be matched in both.
    return {53, 2, 5, 16};
}


// ---- Type 6: open brackets and collect ----

void ValidateAvaSuludKoonda(const TProblem& problem)
{
    // The task is dereferenced unchecked, so it must be set before validation. One of the two
    // rules is enough: the task is refused only when neither applies.
    TAvaldis& task = *problem.Avaldis;
    if (!TProblem::RuleApplies(37, task, &problem) && !TProblem::RuleApplies(16, task, &problem))
        throw EProblemException(0);
}

int32_t AvaSuludKoondaCode(const TProblem& problem, TAvaldis& expression)
{
    // The identity group numbers its codes from 7 and is asked first, so an open identity hides
    // whatever the list below would report.
    if (const int32_t code = IdentityGroupCode(7, expression, &problem); code != -1)
        return code;
    // The first number of a pair is the rule, the second the code reported while that rule still
    // applies. Rules 37 and 16 share code 1: either one left open gives the same message.
    if (const int32_t code = FirstApplyingCode(
            {{37, 1}, {16, 1}, {5, 6}, {3, 18}, {6, 3}, {1, 2}, {7, 4}, {4, 5}},
            expression, &problem);
        code != -1)
        return code;
    return -1;
}

int32_t NextAvaSuludKoonda(const TProblem& problem, TAvaldis& expression)
{
    // The order follows the final check: identities, then 37 before 16. If both apply, 37 is the
    // step taken.
    return FirstStrategyStep({PowerIdentityStep, 37, 16, 5, FractionStep}, expression, &problem);
}

// A task given as an equation or inequality shows its steps without "=".
class TProblemAvaSuludKoonda : public TProblem {
public:
    using TProblem::TProblem;

    // The sign depends on the task alone, not on the rule or the current step, so it is the same
    // for every step of a problem. With no task set the answer is "=".
    std::string StepSign(int32_t /*ruleCode*/) const override
    {
        return Avaldis && Avaldis->Is<TVorrand>() ? std::string() : std::string("=");
    }
};

std::unique_ptr<TProblem> MakeAvaSuludKoonda(const TProblemDescriptor& descriptor,
                                             std::unique_ptr<TAvaldis> expression, TTStrings parameters)
{
    // The override of StepSign needs an object of its own class, which is why this type sets
    // Create in its descriptor. The new problem takes over the expression and the parameters.
    return std::make_unique<TProblemAvaSuludKoonda>(descriptor, std::move(expression), std::move(parameters));
}

// ---- Type 9: add and subtract polynomials ----

void ValidateHulkliigeLL(const TProblem& problem)
{
    // Both conditions must hold, and both failures give code 0: rule 16 has to apply, and the task
    // itself must be a sum, not merely contain one.
    if (!TProblem::RuleApplies(16, *problem.Avaldis, &problem) || !problem.Avaldis->Is<TSumVah>())
        throw EProblemException(0);
}

int32_t HulkliigeLLCode(const TProblem& problem, TAvaldis& expression)
{
    if (const int32_t code = IdentityGroupCode(6, expression, &problem); code != -1)
        return code;
    if (const int32_t code = FirstApplyingCode(
            {{16, 1}, {3, 18}, {6, 2}, {1, 3}, {7, 4}, {4, 5}},
            expression, &problem);
        code != -1)
        return code;
    // The form is looked at last, so code 17 means that no rule above applies and the expression
    // is still neither a monomial nor a sum of them.
    if (!TProblem::IsMonomialOrSum(expression))
        return 17;
    return -1;
}

int32_t NextHulkliigeLL(const TProblem& problem, TAvaldis& expression)
{
    return FirstStrategyStep({PowerIdentityStep, 16, FractionStep}, expression, &problem);
}

// ---- Types 13 to 16: products of polynomials ----

// The checks after the product rules, shared by types 13 to 16 with the codes
// of types 13 to 15 (number rules 5, 52, 8 and 3 number apart in type 16).
int32_t ProductTailCode(const TProblem& problem, TAvaldis& expression, bool formulas)
{
    // Type 16 gives codes 21 to 24 to its formula rules, so four entries move up by 4 when
    // formulas is true. Rule 3, for example, reports 21 in types 13 to 15 and 25 in type 16. The
    // other codes, 2 to 8, are the same in both numberings.
    const int32_t code = FirstApplyingCode({{24, 2},
                                            {16, 3},
                                            {5, formulas ? 28 : 24},
                                            {2, 8},
                                            {52, formulas ? 27 : 23},
                                            {8, formulas ? 26 : 22},
                                            {3, formulas ? 25 : 21},
                                            {6, 4},
                                            {1, 5},
                                            {7, 6},
                                            {4, 7}},
                                           expression, &problem);
    if (code != -1)
        return code;
    if (!TProblem::IsMonomialOrSum(expression))
        return 20;
    return -1;
}

void ValidateHulkYkslKorrut(const TProblem& problem)
{
    // The division sign is tested before rule 24 because that rule can apply to divisions too:
    // type 14 requires both at once. In the other order a division that rule 24 does not fit would
    // get code 1 instead of 0.
    if (HasDivisionSign(*problem.Avaldis))
        throw EProblemException(0);
    if (!TProblem::RuleApplies(24, *problem.Avaldis, &problem))
        throw EProblemException(1);
}

void ValidateHulkYkslJag(const TProblem& problem)
{
    TAvaldis& task = *problem.Avaldis;
    if (!TProblem::RuleApplies(24, task, &problem))
        throw EProblemException(1);
    if (!HasDivisionSign(task))
        throw EProblemException(0);
    // The two checks above are independent of each other: rule 24 may apply in one place while the
    // division sign stands in another. This search asks for a place with a monomial and a bracket,
    // and shares code 1 with the failure of rule 24.
    if (TRuleKorrutYkslHulk::FindMonomialBracketSelections(task).empty())
        throw EProblemException(1);
}

int32_t HulkYkslCode(const TProblem& problem, TAvaldis& expression)
{
    // Types 13 and 14 share this check and differ only in how they accept a task. It never returns
    // 1, the code that their validators raise when rule 24 does not fit.
    if (const int32_t code = IdentityGroupCode(9, expression, &problem); code != -1)
        return code;
    if (const int32_t code = ProductTailCode(problem, expression, false); code != -1)
        return code;
    return -1;
}

int32_t NextHulkYksl(const TProblem& problem, TAvaldis& expression)
{
    return FirstStrategyStep({PowerIdentityStep, 24, 5, 2, 52, 8, 16, FractionStep}, expression, &problem);
}

void ValidateHulkHulkKorrut(const TProblem& problem)
{
    if (!TProblem::RuleApplies(26, *problem.Avaldis, &problem))
        throw EProblemException(0);
}

int32_t HulkHulkKorrutCode(const TProblem& problem, TAvaldis& expression)
{
    if (const int32_t code = IdentityGroupCode(9, expression, &problem); code != -1)
        return code;
    // Rule 26 comes before the shared tail, so a product of two brackets still open is reported as
    // 1 even when rule 24 (code 2) applies as well.
    if (const int32_t code = FirstApplyingCode({{26, 1}}, expression, &problem); code != -1)
        return code;
    if (const int32_t code = ProductTailCode(problem, expression, false); code != -1)
        return code;
    return -1;
}

int32_t NextHulkHulkKorrut(const TProblem& problem, TAvaldis& expression)
{
    return FirstStrategyStep({PowerIdentityStep, 26, 24, 5, 2, 52, 8, 16, FractionStep}, expression, &problem);
}

void ValidateHulkHulkReeglid(const TProblem& problem)
{
    // One of the four formula rules is enough. A task that only the general product rule 26 can
    // open is refused here and belongs to type 15.
    if (FirstApplyingRule({28, 29, 31, 32}, *problem.Avaldis, &problem) == -1)
        throw EProblemException(0);
}

int32_t HulkHulkReeglidCode(const TProblem& problem, TAvaldis& expression)
{
    if (const int32_t code = IdentityGroupCode(9, expression, &problem); code != -1)
        return code;
    // The formulas stand before rule 26, so a product that fits both is reported with its formula
    // code, say 21 for rule 28, and not with 1. Codes 21 to 24 are free for this because the tail
    // is called with formulas set to true.
    if (const int32_t code = FirstApplyingCode(
            {{28, 21}, {29, 22}, {31, 23}, {32, 24}, {26, 1}},
            expression, &problem);
        code != -1)
        return code;
    if (const int32_t code = ProductTailCode(problem, expression, true); code != -1)
        return code;
    return -1;
}

int32_t NextHulkHulkReeglid(const TProblem& problem, TAvaldis& expression)
{
    // The formula rules must stay ahead of 26: with 26 first, a product that both can open would
    // be multiplied out term by term and the formula never used.
    return FirstStrategyStep({PowerIdentityStep, 28, 29, 31, 32, 26, 24, 5, 2, 52, 8, 16, FractionStep}, expression,
                             &problem);
}

// ---- Type 59: a common factor in front of brackets ----

void ValidateTooSulgudeEtte(const TProblem& problem)
{
    if (!TProblem::RuleApplies(53, *problem.Avaldis, &problem))
        throw EProblemException(0);
}

int32_t TooSulgudeEtteCode(const TProblem& problem, TAvaldis& expression)
{
    if (const int32_t code = FirstApplyingCode({{53, 1}, {5, 5}, {2, 2}, {16, 4}}, expression, &problem); code != -1)
        return code;
    // With no rule left to apply, the result must still be a product or quotient at its top. A sum
    // that rule 53 cannot treat ends here with code 3.
    if (!expression.Is<TKorJag>())
        return 3;
    return -1;
}

int32_t NextTooSulgudeEtte(const TProblem& problem, TAvaldis& expression)
{
    // The list holds plain rule numbers without identity or fraction steps, so FirstApplyingRule
    // is enough; it gives -1 when none applies.
    return FirstApplyingRule({53, 5, 2, 16}, expression, &problem);
}

}  // namespace

// ---- Type 5 (and 60): collect like terms ----

TIntegers CollectTermsRules()
{
    // Type 60 uses this list and the three functions below as well, so a change made for type 5
    // changes both types.
    return {1, 6, 16, -1, 9, 7, 3, 4, 20, 10, 11, 22, -1, 40, 42, 44, 43, 45, 41, 21, 46, 47, 48, 49};
}

void ValidateCollectTerms(const TProblem& problem)
{
    TAvaldis& task = *problem.Avaldis;
    if (!TProblem::IsMonomialSum(task) || !TProblem::RuleApplies(1, task, &problem))
        throw EProblemException(0);
}

int32_t CollectedTermsCode(const TProblem& problem, TAvaldis& expression)
{
    if (const int32_t code = IdentityGroupCode(5, expression, &problem); code != -1)
        return code;
    if (const int32_t code = FirstApplyingCode(
            {{3, 17}, {6, 4}, {1, 1}, {16, 18}, {7, 2}, {4, 3}},
            expression, &problem);
        code != -1)
        return code;
    if (!TProblem::IsMonomialOrSum(expression))
        return 16;
    return -1;
}

int32_t NextCollectTermsRule(const TProblem& problem, TAvaldis& expression)
{
    // Fractions come before rule 16 here, while types 6 and 9 try 16 first.
    return FirstStrategyStep({PowerIdentityStep, FractionStep, 16}, expression, &problem);
}

// A const object at namespace scope is local to its source unless declared extern before, so the
// include of the header is what makes these descriptors visible elsewhere. The named fields must
// keep the order in which TProblemDescriptor declares them.
const TProblemDescriptor ProblemKoondaDescriptor = {
    .Type = 5,
    .ClassName = "TProblemKoonda",
    .AllowedRules = &CollectTermsRules,
    .ValidateTask = &ValidateCollectTerms,
    .FinalCode = &CollectedTermsCode,
    .AnswerForm = answer_forms::WritingOnly,
    .Strategy = &NextCollectTermsRule,
};

const TProblemDescriptor ProblemAvaSuludKoondaDescriptor = {
    .Type = 6,
    .ClassName = "TProblemAvaSuludKoonda",
    .AllowedRules = &AvaSuludKoondaRules,
    .TaskBrackets = TTaskBrackets::All,
    .ValidateTask = &ValidateAvaSuludKoonda,
    .FinalCode = &AvaSuludKoondaCode,
    .AnswerForm = answer_forms::WritingOnly,
    .Strategy = &NextAvaSuludKoonda,
    .Create = &MakeAvaSuludKoonda,
};

const TProblemDescriptor ProblemHulkliigeLLDescriptor = {
    .Type = 9,
    .ClassName = "TProblemHulkliigeLL",
    .AllowedRules = &HulkliigeLLRules,
    .TaskBrackets = TTaskBrackets::All,
    .ValidateTask = &ValidateHulkliigeLL,
    .FinalCode = &HulkliigeLLCode,
    .AnswerForm = answer_forms::WritingOnly,
    .Strategy = &NextHulkliigeLL,
};

// Types 13 and 14 differ in number, class name and validator only; a change to the shared
// functions reaches both.
const TProblemDescriptor ProblemHulkYkslKorrutDescriptor = {
    .Type = 13,
    .ClassName = "TProblemHulkYkslKorrut",
    .AllowedRules = &HulkYkslRules,
    .ValidateTask = &ValidateHulkYkslKorrut,
    .FinalCode = &HulkYkslCode,
    .AnswerForm = answer_forms::WritingOnly,
    .Strategy = &NextHulkYksl,
};

const TProblemDescriptor ProblemHulkYkslJagDescriptor = {
    .Type = 14,
    .ClassName = "TProblemHulkYkslJag",
    .AllowedRules = &HulkYkslRules,
    .ValidateTask = &ValidateHulkYkslJag,
    .FinalCode = &HulkYkslCode,
    .AnswerForm = answer_forms::WritingOnly,
    .Strategy = &NextHulkYksl,
};

const TProblemDescriptor ProblemHulkHulkKorrutDescriptor = {
    .Type = 15,
    .ClassName = "TProblemHulkHulkKorrut",
    .AllowedRules = &HulkHulkKorrutRules,
    .ValidateTask = &ValidateHulkHulkKorrut,
    .FinalCode = &HulkHulkKorrutCode,
    .AnswerForm = answer_forms::WritingOnly,
    .Strategy = &NextHulkHulkKorrut,
};

const TProblemDescriptor ProblemHulkHulkReeglidDescriptor = {
    .Type = 16,
    .ClassName = "TProblemHulkHulkReeglid",
    .AllowedRules = &HulkHulkReeglidRules,
    .ValidateTask = &ValidateHulkHulkReeglid,
    .FinalCode = &HulkHulkReeglidCode,
    .AnswerForm = answer_forms::WritingOnly,
    .Strategy = &NextHulkHulkReeglid,
};

const TProblemDescriptor ProblemTooSulgudeEtteDescriptor = {
    .Type = 59,
    .ClassName = "TProblemTooSulgudeEtte",
    .AllowedRules = &TooSulgudeEtteRules,
    .ValidateTask = &ValidateTooSulgudeEtte,
    .FinalCode = &TooSulgudeEtteCode,
    .AnswerForm = answer_forms::WritingOnly,
    .Strategy = &NextTooSulgudeEtte,
};

}  // namespace kolvik

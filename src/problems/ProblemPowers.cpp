/*
 * Describes five exercise types on powers, in two families: types 51 and 52 work with powers of
 * one base, types 53 to 55 raise an expression to a power. Validators search the task for the
 * places special to a type and refuse tasks that belong to a sibling. Final checks return the
 * first open code, or -1, and the members of a family pass their own code numbers to one shared
 * function. Each family has a single strategy, which tries the rules in the same precedence as far
 * as its main rules go.
 */
#include "problems/ProblemPowers.h"

#include <memory>

#include "model/AvaldisParser.h"
#include "problems/Problem.h"
#include "problems/ProblemChecks.h"
#include "problems/ProblemException.h"
#include "texts/keeled.h"
#include "rules/algebra/RuleAsteKorJag.h"
#include "rules/RuleFactory.h"
#include "rules/algebra/RuleKorJagAste.h"

namespace kolvik {

namespace {

constexpr int32_t SameBaseRule = 38;
constexpr int32_t RaisePowerRule = 39;

TIntegers SameBaseRules()
{
    return {38, 1, 2, 52, 16, 6, -1, 3, 9, 7, 4, 20, 10, 11, -1, 40, 42, 44, 43, 45, 41, 21, 46, 47, 48, 49};
}

TIntegers RaisePowerRules()
{
    return {38, 39, 1, 2, 16, 6, -1, 3, 9, 7, 4, 20, 10, 11, 22, -1, 40, 42, 44, 43, 45, 41, 21, 46, 47, 48, 49};
}

// The special searches of rules 38 and 39, on a rule made for the problem,
// without the arithmetic check of the ordinary place search.
using TSpecialSearch = TSelections (*)(TRule& rule, TAvaldis& expression);

// The rule object lives only for this call, and the search runs on the task, never on a later
// step. If no rule can be made the answer is false, so a check that demands a find fails while a
// check that forbids one passes.
bool SpecialSearchFinds(const TProblem& problem, int32_t ruleCode, TSpecialSearch search)
{
    std::unique_ptr<TRule> rule = CreateRuleByCode(ruleCode, &problem);
    return rule && !search(*rule, *problem.Avaldis).empty();
}

bool FindsSameBaseDivision(const TProblem& problem)
{
    return SpecialSearchFinds(problem, SameBaseRule, &TRuleAsteKorJag::FindSameBaseSelections);
}

bool FindsQuotientPower(const TProblem& problem)
{
    return SpecialSearchFinds(problem, RaisePowerRule, &TRuleKorJagAste::FindQuotientPowerSelections);
}

bool FindsPowerPower(const TProblem& problem)
{
    return SpecialSearchFinds(problem, RaisePowerRule, &TRuleKorJagAste::FindPowerPowerSelections);
}

// ---- Types 51 and 52: powers with the same base ----

void ValidateAsteKorrut(const TProblem& problem)
{
    Require(TProblem::RuleApplies(SameBaseRule, *problem.Avaldis, &problem), 0);
    // Rule 38 covers products and quotients alike, so its applying does not tell the types apart.
    // A task with a same-base division anywhere the search looks is refused with code 1, even if
    // it holds a product too.
    Require(!FindsSameBaseDivision(problem), 1);
}

void ValidateAsteJag(const TProblem& problem)
{
    Require(FindsSameBaseDivision(problem), 0);
}

// The same-base rule comes first of all, then the identity group from
// identityBase; the rest of the codes lie one above those of type 52 in
// type 51. The code of the final check, -1 when final.
int32_t SameBaseCode(const TProblem& problem, TAvaldis& expression, int32_t sameBaseCode, int32_t identityBase,
                     int32_t shift)
{
    // Rule 38 is asked before the identities, and NextSameBase keeps the same order. Were the
    // identities first, an expression open to both would be reported with an identity code.
    if (const int32_t code = FirstApplyingCode({{SameBaseRule, sameBaseCode}}, expression, &problem); code != -1)
        return code;
    if (const int32_t code = IdentityGroupCode(identityBase, expression, &problem); code != -1)
        return code;
    // Type 51 already uses code 1 for its second task check, so its codes start one higher. Rule
    // 16, for example, gives 1 in type 52 (shift 0) and 2 in type 51 (shift 1).
    const int32_t code = FirstApplyingCode({{16, 1 + shift},
                                            {2, 6 + shift},
                                            {3, 20 + shift},
                                            {6, 2 + shift},
                                            {1, 3 + shift},
                                            {7, 4 + shift},
                                            {4, 5 + shift}},
                                           expression, &problem);
    if (code != -1)
        return code;
    // The form is judged only when no rule applies any more: a result that is no power result
    // gives 18 in type 52 and 19 in type 51.
    return TProblem::IsPowerResult(expression) ? -1 : 18 + shift;
}

int32_t AsteKorrutCode(const TProblem& problem, TAvaldis& expression)
{
    return SameBaseCode(problem, expression, 22, 8, 1);
}

int32_t AsteJagCode(const TProblem& problem, TAvaldis& expression)
{
    return SameBaseCode(problem, expression, 21, 7, 0);
}

int32_t NextSameBase(const TProblem& problem, TAvaldis& expression)
{
    return FirstStrategyStep({SameBaseRule, PowerIdentityStep, 2, 16, FractionStep}, expression, &problem);
}

// ---- Types 53 to 55: raising to a power ----

void ValidateKorrutAste(const TProblem& problem)
{
    // Rule 39 raises products, quotients and powers, so the first check only shows that something
    // can be raised. The next two turn away the tasks of types 54 and 55. Code 25 is skipped
    // because the final check uses it for rule 22.
    Require(TProblem::RuleApplies(RaisePowerRule, *problem.Avaldis, &problem), 22);
    Require(!FindsQuotientPower(problem), 23);
    Require(!FindsPowerPower(problem), 24);
    Require(!TProblem::HasFractionWithCommonLetter(*problem.Avaldis), 26);
}

// A bracket raised whose content holds ":" (the quotient-power search may
// still find none there: a power in its dividend or divisor has no bracket
// of its own).
bool HasQuotientRaised(const TAvaldis& node, int depth)
{
    // The limit ends the recursion on very deep trees. A quotient below it counts as not found,
    // and ValidateJagAste then raises plain code 22 without the added text.
    if (depth > TAvaldisParser::MaxNestingDepth * 4)
        return false;
    if (node.Is<TAste>()) {
        const TAvaldis* base = node.GetBase();
        const TAvaldis* inner = base != nullptr && base->Is<TSulgavaldis>() ? base->GetInner() : nullptr;
        // Only a ":" directly among the factors in the bracket counts. (a:b)^2 is found, but in
        // (a+b:c)^2 the bracket holds a sum and the division lies one level deeper, so that power
        // does not match.
        if (inner != nullptr && inner->Is<TKorJag>()) {
            for (const auto& child : inner->AsContainer()->Children()) {
                if (child != nullptr && IsMarkOf(child.get(), ":"))
                    return true;
            }
        }
    }
    // A power that did not match is still walked through, since a raised quotient may sit inside
    // its base.
    const TAvaldisContainer* container = node.AsContainer();
    if (container == nullptr)
        return false;
    for (const auto& child : container->Children()) {
        if (child != nullptr && HasQuotientRaised(*child, depth + 1))
            return true;
    }
    return false;
}

void ValidateJagAste(const TProblem& problem)
{
    // A quotient raised that the rule cannot raise for want of brackets:
    // say which brackets (the type's code, the added text).
    if (!FindsQuotientPower(problem) && HasQuotientRaised(*problem.Avaldis, 0))
        throw EUnsolvableTaskException(problem.ProblemType(), 22, AddedMsg(TAddedMsg::QuotientPartBracket));
    // Reached when the search found a quotient power or when the task raises no quotient at all;
    // the second case fails here with the same code 22, but without the hint about brackets.
    Require(FindsQuotientPower(problem), 22);
    Require(!FindsPowerPower(problem), 23);
    Require(!TProblem::HasFractionWithCommonLetter(*problem.Avaldis), 25);
}

void ValidateAsteAste(const TProblem& problem)
{
    // Here the power of a power is what the type wants, so the test that types 53 and 54 use to
    // refuse a task is turned round. Code 23 is left for rule 22 in the final check.
    Require(FindsPowerPower(problem), 22);
    Require(!TProblem::HasFractionWithCommonLetter(*problem.Avaldis), 24);
}

// The three share their codes but that of rule 22; no final-form check.
// The code of the final check, -1 when final.
int32_t RaisedPowerCode(const TProblem& problem, TAvaldis& expression, int32_t minusCode)
{
    if (const int32_t code = IdentityGroupCode(6, expression, &problem); code != -1)
        return code;
    // Code 0 is a real finding here (rule 16 still applies), so callers must compare with -1 and
    // not test for zero. This is also why the task checks of these types number from 22 upwards.
    // Rule 22 comes last and is reported only when nothing else is open.
    return FirstApplyingCode({{RaisePowerRule, 20},
                              {SameBaseRule, 19},
                              {16, 0},
                              {2, 5},
                              {3, 18},
                              {6, 1},
                              {1, 2},
                              {7, 3},
                              {4, 4},
                              {22, minusCode}},
                             expression, &problem);
}

int32_t KorrutAsteCode(const TProblem& problem, TAvaldis& expression)
{
    // The code of rule 22 fills the gap that each validator leaves: 25 in type 53, 24 in type 54
    // and 23 in type 55.
    return RaisedPowerCode(problem, expression, 25);
}

int32_t JagAsteCode(const TProblem& problem, TAvaldis& expression)
{
    return RaisedPowerCode(problem, expression, 24);
}

int32_t AsteAsteCode(const TProblem& problem, TAvaldis& expression)
{
    return RaisedPowerCode(problem, expression, 23);
}

int32_t NextRaisedPower(const TProblem& problem, TAvaldis& expression)
{
    // Raising goes before joining powers of the same base: where rules 39 and 38 both apply, 39 is
    // the step taken. Rule 22 is tried when all the others have nothing to do.
    return FirstStrategyStep({PowerIdentityStep, RaisePowerRule, SameBaseRule, 2, 16, FractionStep, 22}, expression,
                             &problem);
}

}  // namespace

const TProblemDescriptor ProblemAsteKorrutDescriptor = {
    .Type = 51,
    .ClassName = "TProblemAsteKorrut",
    .AllowedRules = &SameBaseRules,
    .ValidateTask = &ValidateAsteKorrut,
    .FinalCode = &AsteKorrutCode,
    .AnswerForm = answer_forms::Powers,
    .Strategy = &NextSameBase,
};

// Differs from type 51 in its validator and in the codes passed to SameBaseCode; the buttons and
// the strategy are shared.
const TProblemDescriptor ProblemAsteJagDescriptor = {
    .Type = 52,
    .ClassName = "TProblemAsteJag",
    .AllowedRules = &SameBaseRules,
    .ValidateTask = &ValidateAsteJag,
    .FinalCode = &AsteJagCode,
    .AnswerForm = answer_forms::Powers,
    .Strategy = &NextSameBase,
};

// Types 53 to 55 set TaskBrackets to PowerBases, unlike types 51 and 52. HasQuotientRaised
// recognises a raised quotient only when the base of the power is a bracket node.
const TProblemDescriptor ProblemKorrutAsteDescriptor = {
    .Type = 53,
    .ClassName = "TProblemKorrutAste",
    .AllowedRules = &RaisePowerRules,
    .TaskBrackets = TTaskBrackets::PowerBases,
    .ValidateTask = &ValidateKorrutAste,
    .FinalCode = &KorrutAsteCode,
    .AnswerForm = answer_forms::Powers,
    .Strategy = &NextRaisedPower,
};

const TProblemDescriptor ProblemJagAsteDescriptor = {
    .Type = 54,
    .ClassName = "TProblemJagAste",
    .AllowedRules = &RaisePowerRules,
    .TaskBrackets = TTaskBrackets::PowerBases,
    .ValidateTask = &ValidateJagAste,
    .FinalCode = &JagAsteCode,
    .AnswerForm = answer_forms::Powers,
    .Strategy = &NextRaisedPower,
};

const TProblemDescriptor ProblemAsteAsteDescriptor = {
    .Type = 55,
    .ClassName = "TProblemAsteAste",
    .AllowedRules = &RaisePowerRules,
    .TaskBrackets = TTaskBrackets::PowerBases,
    .ValidateTask = &ValidateAsteAste,
    .FinalCode = &AsteAsteCode,
    .AnswerForm = answer_forms::Powers,
    .Strategy = &NextRaisedPower,
};

}  // namespace kolvik

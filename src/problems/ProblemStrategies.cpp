/*
 * Picks the next rule code for an expression by trying codes in a fixed order, where the first
 * that applies wins and -1 means none does. RuleApplies answers from the active search memo if it
 * can; otherwise it rules the code out from the tree's census or runs the real search, and stores
 * the outcome for the next asker. The fraction order also looks at both sides of a number
 * relation, using TermFraction to find the fraction in each side. The Strategy methods hand the
 * same static orders the problem itself as context.
 */
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>

#include "model/Arithmetic.h"
#include "model/Avaldis.h"
#include "model/TreeFactsPass.h"
#include "model/WorkBound.h"
#include "problems/Problem.h"
#include "problems/ProblemChecks.h"
#include "problems/ProblemRelationChecks.h"
#include "problems/RuleSearchMemo.h"
#include "rules/Rule.h"
#include "rules/RuleFactory.h"
#include "rules/SharedRules.h"

namespace kolvik {

namespace {

// Both sides must have a value, so callers test IsNumberRelation first. Sides -1/2 and -1/3 give
// true, -1/2 and 1/3 give false, and so does a side equal to 0.
bool SideProductPositive(const TAvaldis& relation)
{
    // The sign of the product, without forming it.
    return relation.GetLeftSide()->Evaluate().CompareInt64(0) * relation.GetRightSide()->Evaluate().CompareInt64(0) > 0;
}

// Compares denominators by value: 1/2 against 3/4 gives true (2 and 4), 1/4 against 3/4 gives
// false. A side in which TermFraction finds no fraction also gives false.
bool SideFractionsDiffer(const TAvaldis& relation)
{
    const TAvaldis* left = TProblem::TermFraction(relation.GetLeftSide());
    const TAvaldis* right = TProblem::TermFraction(relation.GetRightSide());
    if (left == nullptr || right == nullptr)
        return false;
    return left->GetDenominator()->Evaluate().Compare(right->GetDenominator()->Evaluate()) != 0;
}

// The fraction part of a mixed number (or a sign and one) under the modes.
const TAvaldis* FractionPartOf(const TAvaldis* mixed)
{
    return mixed->GetFractionPart();
}

}  // namespace

bool TProblem::RuleApplies(int32_t ruleCode, TAvaldis& expression, const TProblemContext* problem)
{
    if (const std::optional<bool> known = TRuleSearchMemo::Find(problem, expression, ruleCode))
        return *known;
    // The arithmetic check every search makes first, made once per tree
    // while a facts pass covers it (the pass's memo keeps its outcome): it
    // refuses an undefined operation whatever the rule.
    TTreeFactsPass* pass = TTreeFactsPass::Covering(expression);
    // The pass's memo describes its root, so it serves only when the expression is that root; a
    // subtree the pass merely covers is checked directly.
    const auto checkArithmetic = [&] {
        if (pass != nullptr && &pass->Root() == &expression)
            CheckRuleArithmetic(problem, pass->Memo());
        else
            CheckRuleArithmetic(problem, expression);
    };
    const TTreeCensus* census = pass != nullptr ? &pass->Census(expression) : nullptr;
    if (census != nullptr && !RuleMayHavePlace(ruleCode, *census)) {
        // No node the rule could act on: the search would find nothing, and
        // spend the units charged here.
        checkArithmetic();
        // Charged although no search runs, so that reaching the work bound does not depend on
        // whether a facts pass happens to cover the expression.
        ChargeRuleSearch(expression);
        if (const uint64_t units = RuleSkippedSearchUnits(ruleCode, *census); units > 0)
            TWorkBound::Charge(units);
        TRuleSearchMemo::Store(problem, expression, ruleCode, false);
        return false;
    }
    std::unique_ptr<TRule> owned;
    TRule* rule = TSharedRules::For(ruleCode, problem, owned);
    TSelections places;
    if (rule != nullptr) {
        checkArithmetic();
        places = FindCheckedRuleSelections(*rule, expression);
    }
    // Read before the places are moved into the memo, because the move may leave them empty.
    const bool applies = !places.empty();
    // Not reached when the arithmetic check or the search throws: no answer is then stored, and
    // asking again repeats the check.
    TRuleSearchMemo::Store(problem, expression, ruleCode, applies);
    if (applies)
        TRuleSearchMemo::StorePlaces(problem, expression, ruleCode, std::move(places));
    return applies;
}

// Rules 3, 6, 10 and 11 go first. In a number relation, 9 is tried only when the sides have the
// same nonzero sign, and 7 only when their denominators differ: with sides 1/4 and 3/4, rule 7 is
// passed over and 4 is the last candidate. Other expressions skip both tests, whose operands need
// not have values.
int32_t TProblem::NextFractionRule(TAvaldis& expression, const TProblemContext* problem)
{
    const int32_t conversion = FirstApplyingRule({3, 6, 10, 11}, expression, problem);
    if (conversion != -1)
        return conversion;
    const bool numberRelation = IsNumberRelation(expression);
    if ((!numberRelation || SideProductPositive(expression)) && RuleApplies(9, expression, problem))
        return 9;
    if (RuleApplies(1, expression, problem))
        return 1;
    if ((!numberRelation || SideFractionsDiffer(expression)) && RuleApplies(7, expression, problem))
        return 7;
    return RuleApplies(4, expression, problem) ? 4 : -1;
}

// Differs from NextFractionRule in leaving out rule 1 and in trying 9 and 7 without looking at the
// sides of a relation.
int32_t TProblem::NextFractionRulePlain(TAvaldis& expression, const TProblemContext* problem)
{
    return FirstApplyingRule({3, 6, 10, 11, 9, 7, 4}, expression, problem);
}

int32_t TProblem::NextIdentityRule(TAvaldis& expression, const TProblemContext* problem)
{
    return FirstApplyingRule({40, 42, 44, 43, 45, 41, 21}, expression, problem);
}

int32_t TProblem::NextPowerIdentityRule(TAvaldis& expression, const TProblemContext* problem)
{
    const int32_t code = NextIdentityRule(expression, problem);
    if (code != -1)
        return code;
    return FirstApplyingRule({46, 47, 48, 49}, expression, problem);
}

int32_t TProblem::StrategyPowerIdentityRule(TAvaldis& expression) const
{
    return NextPowerIdentityRule(expression, this);
}

int32_t TProblem::StrategyFractionRule(TAvaldis& expression) const
{
    return NextFractionRule(expression, this);
}

// Returns a node inside the term, not a copy, so it lives no longer than the term. In a product
// only the first factor after an optional leading mark counts: children -, 2/3, x give 2/3, while
// x, 2/3 give nullptr.
const TAvaldis* TProblem::TermFraction(const TAvaldis* term)
{
    if (term == nullptr)
        return nullptr;
    if (TRule::IsMurdWithModes(term, 1, 1))
        return term;
    if (TRule::IsMurdWithModes(term, 0, 1))
        return term->GetChild(1);
    if (TRule::IsSegaWithModes(term, 1, 1))
        return FractionPartOf(term);
    if (TRule::IsSegaWithModes(term, 0, 1))
        return FractionPartOf(term->GetChild(1));
    if (term->Is<TKorJag>() && term->ChildCount() > 0) {
        const TAvaldis* first = term->GetChild(0);
        if (first != nullptr && first->Is<TMark>() && term->ChildCount() > 1)
            first = term->GetChild(1);
        if (TRule::IsMurd(first))
            return first;
        if (TRule::IsSega(first))
            return FractionPartOf(first);
    }
    return nullptr;
}

}  // namespace kolvik

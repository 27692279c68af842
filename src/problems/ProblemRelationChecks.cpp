#include "problems/ProblemRelationChecks.h"

#include <cstddef>
#include <exception>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/Arithmetic.h"
#include "model/AvaldisParser.h"
#include "model/Exception.h"
#include "model/WorkBound.h"
#include "problems/RuleSearchMemo.h"
#include "rules/Equality.h"
#include "rules/EquationTerms.h"
#include "rules/Rule.h"
#include "rules/RuleFactory.h"
#include "rules/SharedRules.h"
#include "rules/RuleParamObjects.h"
#include "rules/equations/RuleJagaPooled.h"

namespace kolvik {

namespace {

constexpr int32_t BothSidesRule = 33;

bool IsIntegerOrDecimal(const TAvaldis* side)
{
    return TRule::IsTaisarvWithModes(side, 2, 1) || TRule::IsKymnendWithModes(side, 2, 1);
}

// The fraction of a side that is a fraction, with or without a sign.
const TAvaldis* SideFraction(const TAvaldis* side)
{
    if (!TRule::IsMurdWithModes(side, 2, 1))
        return nullptr;
    return side->Is<TMurd>() ? side : side->GetChild(side->ChildCount() - 1);
}

// The mixed number of a side that is one, with or without a sign.
const TAvaldis* SideMixed(const TAvaldis* side)
{
    if (!TRule::IsSegaWithModes(side, 2, 1))
        return nullptr;
    return side->Is<TSegaarv>() ? side : side->GetChild(side->ChildCount() - 1);
}

bool IsProperFraction(const TAvaldis* side)
{
    return SideFraction(side) != nullptr && !TRule::IsLiigmurdWithModes(side, 2, 1);
}

bool IsProperMixed(const TAvaldis* side)
{
    return SideMixed(side) != nullptr && !TRule::IsLiigsegaWithModes(side, 2, 1);
}

// The fractions of number sides have number denominators: equal means
// equal in value.
bool EqualDenominators(const TAvaldis* a, const TAvaldis* b)
{
    return a != nullptr && b != nullptr
           && a->GetDenominator()->Evaluate().Compare(b->GetDenominator()->Evaluate()) == 0;
}

// Equal sides: the same text, or equal after simplification.
bool SameSide(const TAvaldis& a, const TAvaldis& b, const TProblem& problem)
{
    return a.GetText() == b.GetText() || ExpressionsEqual(a, b, &problem);
}

int SideValueSign(const TAvaldis* side)
{
    return side->Evaluate().CompareInt64(0);
}

}  // namespace

TIntegers WithIdentityButtons(TIntegers head, int count)
{
    head.push_back(-1);
    for (int i = 0; i < count && i < IdentityGroupSize; ++i)
        head.push_back(IdentityGroupRules[i]);
    return head;
}

std::optional<std::string> BothSidesParamSign(const TProblem& problem, TAvaldis& expression)
{
    // The final check and the strategy of a step both ask: the rule works
    // its default out once per tree (the facts pass's memo keeps it).
    std::unique_ptr<TRule> owned;
    auto* rule = dynamic_cast<TRuleJagaPooled*>(TSharedRules::For(BothSidesRule, &problem, owned));
    if (rule == nullptr)
        return std::nullopt;
    const std::optional<std::string> value = rule->DefaultValueText(expression);
    if (!value)
        return std::nullopt;
    // The operation sign of the parameter object the value makes.
    return TRuleJagaPooledObject(*value).OperationSign();
}

std::optional<std::string> BothSidesDefaultSign(const TProblem& problem, TAvaldis& expression)
{
    if (!TProblem::RuleApplies(BothSidesRule, expression, &problem))
        return std::nullopt;
    return BothSidesParamSign(problem, expression);
}

bool MixedBlocksBothSides(const TProblem& problem, TAvaldis& expression)
{
    return TProblem::RuleApplies(20, expression, &problem) && SolvableByBothSidesRule(expression, &problem);
}

int32_t FractionTermCount(const TAvaldis& expression)
{
    return expression.Is<TVorrand>() ? CountFractionTerms(RelationTerms(expression)) : 0;
}

bool IsNumberRelation(const TAvaldis& expression)
{
    return expression.Is<TVorrand>() && TRule::IsNumber(expression.GetLeftSide())
           && TRule::IsNumber(expression.GetRightSide());
}

bool IsEquation(const TAvaldis& expression)
{
    return expression.Is<TVorrand>() && RelationSign(expression) == "=";
}

bool IsNumericFinalForm(const TAvaldis& expression)
{
    if (!IsNumberRelation(expression))
        return false;
    const TAvaldis* left = expression.GetLeftSide();
    const TAvaldis* right = expression.GetRightSide();
    const bool leftPlain = IsIntegerOrDecimal(left);
    const bool rightPlain = IsIntegerOrDecimal(right);
    if (leftPlain && rightPlain)
        return true;
    if (!leftPlain && !rightPlain) {
        if (left->Is<TMurd>() && right->Is<TMurd>() && EqualDenominators(left, right))
            return true;
        if ((IsProperFraction(left) && IsProperMixed(right)) || (IsProperMixed(left) && IsProperFraction(right)))
            return true;
        if (IsProperMixed(left) && IsProperMixed(right)) {
            const TAvaldis* a = SideMixed(left)->GetFractionPart();
            const TAvaldis* b = SideMixed(right)->GetFractionPart();
            if (EqualDenominators(a, b))
                return true;
        }
        return false;
    }
    return IsProperFraction(left) || IsProperMixed(left) || IsProperFraction(right) || IsProperMixed(right);
}

bool ReduceOpen(const TProblem& problem, TAvaldis& expression)
{
    if (!TProblem::RuleApplies(7, expression, &problem))
        return false;
    if (!expression.Is<TVorrand>() || !IsNumberRelation(expression))
        return true;
    const TAvaldis* left = TProblem::TermFraction(expression.GetLeftSide());
    const TAvaldis* right = TProblem::TermFraction(expression.GetRightSide());
    return left != nullptr && right != nullptr
           && left->GetDenominator()->Evaluate().Compare(right->GetDenominator()->Evaluate()) != 0;
}

bool ExpandOpen(const TProblem& problem, TAvaldis& expression)
{
    if (!TProblem::RuleApplies(9, expression, &problem))
        return false;
    if (!IsNumberRelation(expression))
        return true;
    return SideValueSign(expression.GetLeftSide()) * SideValueSign(expression.GetRightSide()) > 0;
}

bool RelationHolds(const TAvaldis& relation)
{
    const int c = relation.GetLeftSide()->Evaluate().Compare(relation.GetRightSide()->Evaluate());
    const std::string sign = RelationSign(relation);
    if (sign == "=")
        return c == 0;
    return TProblem::InequalityHolds(relation);
}

bool IsVariableEqualsNumber(const TAvaldis& expression)
{
    return expression.Is<TVorrand>() && expression.GetLeftSide()->Is<TMuutuja>()
           && TRule::IsNumber(expression.GetRightSide());
}

bool IsZeroProductRelation(const TAvaldis& expression)
{
    return expression.Is<TVorrand>() && TRule::IsNumber(expression.GetRightSide())
           && expression.GetLeftSide()->Is<TKorJag>() && expression.GetLeftSide()->Evaluate().CompareInt64(0) == 0;
}

std::string RelationSign(const TAvaldis& expression)
{
    if (!expression.Is<TVorrand>() || expression.GetRelation() == nullptr)
        return {};
    return expression.GetRelation()->GetSign();
}

int32_t ClearFractionsStrategy(const TProblem& problem, TAvaldis& expression)
{
    const int32_t identity = TProblem::NextPowerIdentityRule(expression, &problem);
    if (identity != -1)
        return identity;
    if (TProblem::RuleApplies(5, expression, &problem))
        return 5;
    if (MixedBlocksBothSides(problem, expression))
        return 20;
    return 33;
}

namespace {

// The answer of the step's memo, else the question's answer, which the memo
// then keeps.
template <class F>
bool RememberedFact(const TProblem& problem, const TAvaldis& expression, TRuleSearchMemo::TFact fact, F&& answer)
{
    if (const std::optional<bool> known = TRuleSearchMemo::FindFact(&problem, expression, fact))
        return *known;
    const bool holds = answer();
    TRuleSearchMemo::StoreFact(&problem, expression, fact, holds);
    return holds;
}

}  // namespace

bool SidesUnchanged(const TProblem& problem, const TAvaldis& expression)
{
    return RememberedFact(problem, expression, TRuleSearchMemo::TFact::SidesUnchanged, [&] {
        const TAvaldis& task = *problem.Avaldis;
        return expression.Is<TVorrand>() && task.Is<TVorrand>()
               && SameSide(*expression.GetLeftSide(), *task.GetLeftSide(), problem)
               && SameSide(*expression.GetRightSide(), *task.GetRightSide(), problem);
    });
}

bool SidesSwapped(const TProblem& problem, const TAvaldis& expression)
{
    return RememberedFact(problem, expression, TRuleSearchMemo::TFact::SidesSwapped, [&] {
        const TAvaldis& task = *problem.Avaldis;
        return expression.Is<TVorrand>() && task.Is<TVorrand>()
               && SameSide(*expression.GetLeftSide(), *task.GetRightSide(), problem)
               && SameSide(*expression.GetRightSide(), *task.GetLeftSide(), problem);
    });
}

bool SidesSwappedOpposite(const TProblem& problem, const TAvaldis& expression)
{
    return RememberedFact(problem, expression, TRuleSearchMemo::TFact::SidesSwappedOpposite, [&] {
        const TAvaldis& task = *problem.Avaldis;
        return expression.Is<TVorrand>() && task.Is<TVorrand>()
               && ExpressionsOpposite(*expression.GetLeftSide(), *task.GetRightSide(), &problem)
               && ExpressionsOpposite(*expression.GetRightSide(), *task.GetLeftSide(), &problem);
    });
}

namespace {

// The terms of a side, counted without work: a side that is no sum is one.
int TermCount(const TAvaldis& side)
{
    return side.Is<TSumVah>() ? side.ChildCount() : 1;
}

// Each side holds no more terms than the task's other side: sides equal to
// the task's sides in value can still hold terms moved across that make
// nothing together (-11=-10-10t-10t+10t-10t for -10-10t-10t=-11-10t+10t),
// and those sides are not the task's sides exchanged.
bool NoTermsMovedAcross(const TProblem& problem, const TAvaldis& expression)
{
    const TAvaldis& task = *problem.Avaldis;
    return TermCount(*expression.GetLeftSide()) <= TermCount(*task.GetRightSide())
           && TermCount(*expression.GetRightSide()) <= TermCount(*task.GetLeftSide());
}

}  // namespace

namespace {

// A term's factors without its leading signs, and whether those signs make
// it negative: -{4/5} gives {4/5}, -2x gives 2 and x as 2x does, 5 itself.
struct TUnsignedFactors {
    bool Negative = false;
    std::vector<const TAvaldis*> Factors;
};

bool IsPlusOrMinus(const TAvaldis* node)
{
    return node != nullptr && node->Is<TMark>() && (node->GetSign() == "+" || node->GetSign() == "-");
}

TUnsignedFactors UnsignedFactors(const TAvaldis& term)
{
    TUnsignedFactors result;
    const TAvaldis* current = &term;
    for (int depth = 0; depth < MaxTreeDepth && current->Is<TKorJag>(); ++depth) {
        const TAvaldised& children = current->AsContainer()->Children();
        if (children.size() < 2 || !IsPlusOrMinus(children[0].get()) || children[1] == nullptr)
            break;
        result.Negative = result.Negative != (children[0]->GetSign() == "-");
        if (children.size() > 2) {
            for (std::size_t i = 1; i < children.size(); ++i)
                result.Factors.push_back(children[i].get());
            return result;
        }
        current = children[1].get();
    }
    if (current->Is<TKorJag>()) {
        for (const auto& child : current->AsContainer()->Children())
            result.Factors.push_back(child.get());
    } else {
        result.Factors.push_back(current);
    }
    return result;
}

// Appends the key of a tree as it is written: two trees are written alike
// (the same kinds of nodes, numbers, letters, signs and brackets, in the
// same places) exactly when their keys are equal. False, the key then
// unfinished, for a tree deeper than the recursive operations accept, which
// is written alike with none. Walks the tree without work charged (the
// final check runs on every automatic solution, whose work must not change
// by it).
bool AppendWrittenKey(const TAvaldis& node, int depth, std::string& key)
{
    if (depth > MaxTreeDepth)
        return false;
    const auto appendText = [&key](const std::string& text) {
        key += std::to_string(text.size());
        key += ':';
        key += text;
    };
    key += static_cast<char>('A' + static_cast<int>(node.Kind()));
    switch (node.Kind()) {
    case TNodeKind::Arv:
        appendText(node.GetNumberText());
        return true;
    case TNodeKind::Muutuja:
        appendText(node.GetVariableName());
        return true;
    case TNodeKind::Mark:
        appendText(node.GetSign());
        return true;
    case TNodeKind::Sulgavaldis:
        appendText(node.GetBracket());
        break;
    case TNodeKind::Taand:
        key += node.GetInNumerator() ? '1' : '0';
        break;
    case TNodeKind::VorrandAction:
        appendText(node.GetActionSign());
        break;
    default:
        break;
    }
    const TAvaldisContainer* container = node.AsContainer();
    if (container == nullptr) {
        key += '.';
        return true;
    }
    const TAvaldised& children = container->Children();
    key += '(';
    key += std::to_string(children.size());
    for (const auto& child : children) {
        if (child == nullptr)
            key += '_';
        else if (!AppendWrittenKey(*child, depth + 1, key))
            return false;
    }
    key += ')';
    return true;
}

// A term's key: the sign its leading signs make ('+' or '-'), then its
// unsigned factors' keys. Two terms are written alike exactly when their
// keys are equal, and one is written as the other with its sign turned
// (-2x and 2x, -(-{4/5}) and -{4/5}) exactly when their keys differ in the
// first character alone. Empty for a term written alike with none.
std::string TermWrittenKey(const TAvaldis& term)
{
    const TUnsignedFactors factors = UnsignedFactors(term);
    std::string key(1, factors.Negative ? '-' : '+');
    for (const TAvaldis* factor : factors.Factors) {
        if (factor == nullptr)
            key += '_';
        else if (!AppendWrittenKey(*factor, 0, key))
            return {};
    }
    return key;
}

// The key of a term written as the term of `key` with its sign turned.
std::string TurnedWrittenKey(std::string key)
{
    if (!key.empty())
        key[0] = key[0] == '-' ? '+' : '-';
    return key;
}

bool TermsWrittenOpposite(const TAvaldis& a, const TAvaldis& b)
{
    const std::string key = TermWrittenKey(a);
    return !key.empty() && TurnedWrittenKey(key) == TermWrittenKey(b);
}

// The terms of a relation's sides counted by side and key. A matcher takes
// a term of a key from a side by counting it down: which of the terms
// written alike it takes makes no difference, and pairing the terms of two
// long sides (a sum of like terms is one key) costs their length, not its
// square.
class TWrittenTermCounts {
public:
    explicit TWrittenTermCounts(const std::vector<TSideTerm>& terms)
    {
        for (const TSideTerm& term : terms) {
            std::string key = TermWrittenKey(*term.Node);
            if (!key.empty())
                ++counts_[SideKey(term.Left, key)];
        }
    }

    bool Has(bool left, const std::string& key) const
    {
        if (key.empty())
            return false;
        const auto found = counts_.find(SideKey(left, key));
        return found != counts_.end() && found->second > 0;
    }

    // Takes a term of the key from the side; false when none is left.
    bool Take(bool left, const std::string& key)
    {
        if (key.empty())
            return false;
        const auto found = counts_.find(SideKey(left, key));
        if (found == counts_.end() || found->second == 0)
            return false;
        --found->second;
        return true;
    }

private:
    static std::string SideKey(bool left, const std::string& key) { return (left ? "L" : "R") + key; }

    std::unordered_map<std::string, std::size_t> counts_;
};

// The terms of a side, listed without work charged.
std::vector<const TAvaldis*> UnchargedSideTerms(const TAvaldis* side)
{
    std::vector<const TAvaldis*> terms;
    if (side == nullptr)
        return terms;
    if (!side->Is<TSumVah>()) {
        terms.push_back(side);
        return terms;
    }
    for (const auto& term : side->AsContainer()->Children()) {
        if (term != nullptr)
            terms.push_back(term.get());
    }
    return terms;
}

}  // namespace

std::vector<TSideTerm> RelationSideTerms(const TAvaldis& relation)
{
    std::vector<TSideTerm> terms;
    for (const bool left : {true, false}) {
        for (const TAvaldis* term : UnchargedSideTerms(left ? relation.GetLeftSide() : relation.GetRightSide()))
            terms.push_back({term, left});
    }
    return terms;
}

std::vector<const TAvaldis*> TaskTermsTurnedOnTheirSide(const TProblem& problem, const TAvaldis& expression)
{
    std::vector<const TAvaldis*> turned;
    const TAvaldis& task = *problem.Avaldis;
    if (!expression.Is<TVorrand>() || !task.Is<TVorrand>())
        return turned;
    TWrittenTermCounts taskTerms(RelationSideTerms(task));
    // The terms written as in the answer, in their answer places, first.
    std::vector<std::pair<TSideTerm, std::string>> others;
    for (const TSideTerm& term : RelationSideTerms(expression)) {
        std::string key = TermWrittenKey(*term.Node);
        if (!taskTerms.Take(!term.Left, key))
            others.emplace_back(term, std::move(key));
    }
    for (const auto& [term, key] : others) {
        if (taskTerms.Take(term.Left, TurnedWrittenKey(key)))
            turned.push_back(term.Node);
    }
    return turned;
}

bool TaskTermLeftOnItsSide(const TProblem& problem, const TAvaldis& expression)
{
    return !TaskTermsTurnedOnTheirSide(problem, expression).empty();
}

bool EveryTermTurnedBackAsWritten(const TProblem& problem, const TAvaldis& expression)
{
    const TAvaldis& task = *problem.Avaldis;
    if (!expression.Is<TVorrand>() || !task.Is<TVorrand>())
        return false;
    const std::vector<TSideTerm> taskTermList = RelationSideTerms(task);
    const std::vector<TSideTerm> terms = RelationSideTerms(expression);
    if (terms.size() != taskTermList.size())
        return false;
    TWrittenTermCounts taskTerms(taskTermList);
    for (const TSideTerm& term : terms) {
        if (!taskTerms.Take(!term.Left, TurnedWrittenKey(TermWrittenKey(*term.Node))))
            return false;
    }
    // Only now the step itself, on a copy: no automatic solution from a
    // task's text passes the walk above, so their work stays as it was.
    std::unique_ptr<TAvaldis> turned = expression.Clone();
    try {
        problem.ApplyRuleAutomatically(turned, BothSidesRule);
    } catch (const EWorkBoundExceeded&) {
        throw;
    } catch (const Exception&) {
        // The rule refuses a term it cannot write (a letter in a bracket),
        // or its step fails otherwise: the sides are turned instead.
        return false;
    }
    if (!turned || !turned->Is<TVorrand>())
        return false;
    const std::vector<TSideTerm> written = RelationSideTerms(*turned);
    if (written.size() != terms.size())
        return false;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        if (written[i].Left != terms[i].Left || !TermsWrittenOpposite(*written[i].Node, *terms[i].Node))
            return false;
    }
    return true;
}

int32_t ExchangedFinalCode(const TProblem& problem, TAvaldis& expression)
{
    if (const int32_t code = IdentityGroupCode(3, expression, &problem); code != -1)
        return code;
    if (SidesSwappedOpposite(problem, expression))
        return 2;
    if (!SidesSwapped(problem, expression) || !NoTermsMovedAcross(problem, expression))
        return 1;
    return -1;
}

int32_t ExchangeStrategy(const TProblem& problem, TAvaldis& expression)
{
    const int32_t identity = TProblem::NextPowerIdentityRule(expression, &problem);
    if (identity != -1)
        return identity;
    if (SidesUnchanged(problem, expression))
        return 30;
    // Sides turned with their signs changed are turned back by multiplying
    // by -1, where rule 33 can write the result (not across a bracket with a
    // letter: then the sides are exchanged as they stand).
    if (SidesSwappedOpposite(problem, expression))
        return TProblem::RuleApplies(33, expression, &problem) ? 33 : 30;
    return TProblem::RuleApplies(23, expression, &problem) ? 23 : -1;
}

int32_t DivideStrategy(const TProblem& problem, TAvaldis& expression)
{
    const int32_t identity = TProblem::NextPowerIdentityRule(expression, &problem);
    if (identity != -1)
        return identity;
    return FirstApplyingRule({20, 33, 5, 7, 4}, expression, &problem);
}

bool IsFalseNumericTask(const TAvaldis& task)
{
    return TProblem::NoLetters(task) && !TProblem::InequalityHolds(task);
}

void ValidateClearFractionsTask(const TProblem& problem, bool inequality)
{
    TAvaldis& task = *problem.Avaldis;
    if (!task.Is<TVorrand>() || (RelationSign(task) == "=") == inequality)
        RaiseProblem(0);
    if (!TProblem::IntegerDenominators(task))
        RaiseProblem(16);
    if (!TProblem::RuleApplies(33, task, &problem) && !SolvableByBothSidesRule(task, &problem))
        RaiseProblem(0);
    if (!BothSidesParamSign(problem, task))
        RaiseProblem(0);
    const bool falseTask =
        inequality ? IsFalseNumericTask(task) : TProblem::NoLetters(task) && !TProblem::SidesEqual(task);
    if (falseTask)
        RaiseProblem(13);
}

int32_t ClearedFinalCode(const TProblem& problem, TAvaldis& expression)
{
    if (const int32_t code = IdentityGroupCode(2, expression, &problem); code != -1)
        return code;
    if (TProblem::RuleApplies(5, expression, &problem))
        return 14;
    if (BothSidesDefaultSign(problem, expression))
        return 1;
    if (MixedBlocksBothSides(problem, expression))
        return 15;
    return -1;
}

std::unique_ptr<TAvaldis> ParseParameterText(const std::string& text)
{
    try {
        return ParseAvaldis(text);
    } catch (const std::exception&) {
        return nullptr;
    }
}

int32_t TStrategySteps::PowerIdentity() const
{
    return TProblem::NextPowerIdentityRule(expression_, &problem_);
}

int32_t TStrategySteps::First(std::initializer_list<int32_t> rules) const
{
    return FirstApplyingRule(rules, expression_, &problem_);
}

std::optional<std::string> TStrategySteps::BothSidesSign() const
{
    return BothSidesDefaultSign(problem_, expression_);
}

int32_t TStrategySteps::ClearFractions() const
{
    return BothSidesSign() && FractionTermCount(expression_) >= 1 ? 33 : -1;
}

int32_t TStrategySteps::BothSides() const
{
    return BothSidesSign() ? 33 : -1;
}

int32_t TStrategySteps::MixedNumbers() const
{
    return MixedBlocksBothSides(problem_, expression_) ? 20 : -1;
}

int32_t TStrategySteps::Fractions() const
{
    return TProblem::NextFractionRule(expression_, &problem_);
}

int32_t FirstStep(std::initializer_list<std::function<int32_t()>> steps)
{
    for (const auto& step : steps) {
        const int32_t code = step();
        if (code != -1)
            return code;
    }
    return -1;
}

std::string NoStepSign(int32_t /*ruleCode*/)
{
    return {};
}

}  // namespace kolvik

/*
 * Tests the shape of expression trees (number, numeric power, monomial, zero to a non-positive
 * power), compares sums term by term, walks the operands of marked parts and runs a rule's search
 * for its places. The shape tests answer false for a null node, and settle what they can by node
 * type before turning to TTypeChecker. The monomial tests are built from the number and variable
 * tests above them. A search charges the work bound before the rule is called; FindRuleSelections
 * also checks the arithmetic first, which FindCheckedRuleSelections leaves to its caller.
 */
#include <algorithm>
#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "model/Arithmetic.h"
#include "model/Avaldis.h"
#include "model/TreeFactsPass.h"
#include "model/TypeChecker.h"
#include "model/WorkBound.h"
#include "rules/ArithmeticCheck.h"
#include "rules/Equality.h"
#include "rules/Rule.h"
#include "rules/RuleGuard.h"

namespace kolvik {

namespace {

bool IsSignNode(const TAvaldis* node)
{
    return node != nullptr && node->Is<TMark>();
}

bool HasSign(const TAvaldis* node, const char* sign)
{
    return IsSignNode(node) && node->GetSign() == sign;
}

// The children of a product, or nothing for another node.
const TAvaldised* ProductChildren(const TAvaldis* node)
{
    if (node == nullptr || !node->Is<TKorJag>())
        return nullptr;
    return &node->AsContainer()->Children();
}

// A signed form: a product of exactly two children, a sign and the operand.
const TAvaldis* SignedOperand(const TAvaldis* node)
{
    // A minus before a bracket or a single number gives that operand; a product of "-", 3 and a
    // has three children and gives nullptr, as its sign belongs to more than one factor.
    const TAvaldised* children = ProductChildren(node);
    if (children == nullptr || children->size() != 2 || !IsSignNode((*children)[0].get()))
        return nullptr;
    return (*children)[1].get();
}

const TAvaldis* BracketInner(const TAvaldis* node)
{
    if (node == nullptr || !node->Is<TSulgavaldis>())
        return nullptr;
    // Only the first child is looked at. An empty bracket gives nullptr, which the shape tests
    // then treat as no node at all.
    const TAvaldised& children = node->AsContainer()->Children();
    return children.empty() ? nullptr : children[0].get();
}

// An integer, decimal, fraction or mixed number under the modes.
bool IsPlainNumber(const TAvaldis* node, int32_t signMode, int32_t bracketMode)
{
    // Of the leaves only a number node can be a number, and no node with
    // more than two children is one; these tests (cheap beside building the
    // checkers) settle most nodes.
    if (node == nullptr)
        return false;
    const TAvaldisContainer* container = node->AsContainer();
    if (container == nullptr ? !node->Is<TArv>() : container->Children().size() > 2)
        return false;
    return TRule::IsTaisarvWithModes(node, signMode, bracketMode) || TRule::IsKymnendWithModes(node, signMode, bracketMode)
        || TRule::IsMurdWithModes(node, signMode, bracketMode) || TRule::IsSegaWithModes(node, signMode, bracketMode);
}

bool IsVariableOrPower(const TAvaldis* node)
{
    return TRule::IsMuutuja(node) || TRule::IsAste(node);
}

// Visits the operands of the marked parts in order; stops when visit answers false.
template <class F>
bool VisitMarkedOperands(const TAvaldisRefs& parts, F&& visit)
{
    // Factors are handed over whole: a bracket or a power inside the product is one operand and is
    // not opened.
    auto visitProductChildren = [&](const TAvaldis& product) {
        for (const auto& child : product.AsContainer()->Children()) {
            if (child != nullptr && !child->Is<TMark>() && !visit(*child))
                return false;
        }
        return true;
    };
    // Opens a sum into its terms and a product, marked itself or as a term, into its factors;
    // signs are skipped. A marked sum of the terms 2a and b, with 2a a product, gives the operands
    // 2, a and b.
    for (const TAvaldis* part : parts) {
        if (part == nullptr || part->Is<TMark>())
            continue;
        if (part->Is<TSumVah>()) {
            for (const auto& term : part->AsContainer()->Children()) {
                if (term == nullptr || term->Is<TMark>())
                    continue;
                if (term->Is<TKorJag>()) {
                    if (!visitProductChildren(*term))
                        return false;
                } else if (!visit(*term)) {
                    return false;
                }
            }
        } else if (part->Is<TKorJag>()) {
            if (!visitProductChildren(*part))
                return false;
        } else if (!visit(*part)) {
            return false;
        }
    }
    // Reached also when there was nothing to visit, so an empty list or one of signs alone counts
    // as true.
    return true;
}

}  // namespace

// ---- Forwarders to the answer-form checkers ----

bool TRule::IsTaisarv(const TAvaldis* node) { return node != nullptr && TTypeChecker::IsTaisarv(node); }
bool TRule::IsTaisarvWithModes(const TAvaldis* node, int32_t s, int32_t b)
{
    if (node == nullptr)
        return false;
    // A number node where neither a sign nor brackets are required: the
    // checker's own test, without building it.
    if (s != 0 && b != 0 && node->AsContainer() == nullptr && node->Is<TArv>()) {
        // A number node may hold no value; it is then not an integer.
        const std::optional<TSmartArv>& value = node->As<TArv>().OptionalValue();
        return value.has_value() && value->IsInteger();
    }
    return TTypeChecker::IsTaisarvWithModes(node, s, b);
}
bool TRule::IsKymnend(const TAvaldis* node) { return node != nullptr && TTypeChecker::IsKymnend(node); }
bool TRule::IsKymnendWithModes(const TAvaldis* node, int32_t s, int32_t b)
{
    return node != nullptr && TTypeChecker::IsKymnendWithModes(node, s, b);
}
bool TRule::IsMurd(const TAvaldis* node) { return node != nullptr && TTypeChecker::IsMurd(node); }
bool TRule::IsMurdWithModes(const TAvaldis* node, int32_t s, int32_t b)
{
    return node != nullptr && TTypeChecker::IsMurdWithModes(node, s, b);
}
bool TRule::IsLiigmurd(const TAvaldis* node) { return node != nullptr && TTypeChecker::IsLiigmurd(node); }
bool TRule::IsLiigmurdWithModes(const TAvaldis* node, int32_t s, int32_t b)
{
    return node != nullptr && TTypeChecker::IsLiigmurdWithModes(node, s, b);
}
bool TRule::IsSega(const TAvaldis* node) { return node != nullptr && TTypeChecker::IsSega(node); }
bool TRule::IsSegaWithModes(const TAvaldis* node, int32_t s, int32_t b)
{
    return node != nullptr && TTypeChecker::IsSegaWithModes(node, s, b);
}
bool TRule::IsLiigsega(const TAvaldis* node) { return node != nullptr && TTypeChecker::IsLiigsega(node); }
bool TRule::IsLiigsegaWithModes(const TAvaldis* node, int32_t s, int32_t b)
{
    return node != nullptr && TTypeChecker::IsLiigsegaWithModes(node, s, b);
}
bool TRule::IsErikujulSega(const TAvaldis* node) { return node != nullptr && TTypeChecker::IsErikujulSega(node); }
bool TRule::IsErikujulSegaWithModes(const TAvaldis* node, int32_t s, int32_t b)
{
    return node != nullptr && TTypeChecker::IsErikujulSegaWithModes(node, s, b);
}
bool TRule::IsMuutuja(const TAvaldis* node)
{
    return node != nullptr && node->Is<TMuutuja>() && TTypeChecker::IsMuutuja(node);
}
bool TRule::IsMuutujaWithModes(const TAvaldis* node, int32_t s, int32_t b)
{
    if (node == nullptr)
        return false;
    // No leaf but a variable node, and no node of more than two children
    // (a sign and a variable at most), is one in any mode.
    const TAvaldisContainer* container = node->AsContainer();
    if (container == nullptr ? !node->Is<TMuutuja>() : container->Children().size() > 2)
        return false;
    return TTypeChecker::IsMuutujaWithModes(node, s, b);
}
bool TRule::IsAste(const TAvaldis* node)
{
    // The test of TTypeChecker::IsAste (a power node, its base a variable
    // node, its exponent an integer with an optional sign), made here without
    // building checkers: it runs for every factor of every term the normal
    // form looks at.
    if (node == nullptr || !node->Is<TAste>() || node->ChildCount() != 2)
        return false;
    // The base has to be the variable node itself: a variable in brackets or with a sign is
    // refused.
    const TAvaldis* base = node->GetChild(0);
    const TAvaldis* exponent = node->GetChild(1);
    if (base == nullptr || !base->Is<TMuutuja>() || exponent == nullptr)
        return false;
    if (exponent->Is<TArv>()) {
        const std::optional<TSmartArv>& value = exponent->As<TArv>().OptionalValue();
        return value.has_value() && value->IsInteger();
    }
    // An exponent that is not a bare number node, such as one with a sign, still needs the
    // checker.
    return IsTaisarvWithModes(exponent, 2, 1);
}

// ---- Shape tests ----

bool TRule::IsNumberWithModes(const TAvaldis* node, int32_t signMode, int32_t bracketMode)
{
    if (IsPlainNumber(node, signMode, bracketMode))
        return true;
    // The second form is a product holding one plain number, with or without a sign before it. The
    // number inside is tested with modes 1 and 1, so the caller's modes do not reach this branch.
    const TAvaldised* children = ProductChildren(node);
    if (children == nullptr)
        return false;
    // k is the index of the number: 1 after a sign, else 0. Requiring k + 1 to equal the size
    // refuses further factors, a sign alone (1 + 1 against 1) and an empty product (0 + 1 against
    // 0).
    const std::size_t k = !children->empty() && IsSignNode((*children)[0].get()) ? 1 : 0;
    return k + 1 == children->size() && IsPlainNumber((*children)[k].get(), 1, 1);
}

bool TRule::IsNumber(const TAvaldis* node)
{
    return IsNumberWithModes(node, 2, 1);
}

// Also true for a plain number without an exponent, so callers need no separate test for one.
bool TRule::IsNumericPower(const TAvaldis* node)
{
    if (IsPlainNumber(node, 2, 1))
        return true;
    if (node == nullptr || !node->Is<TAste>())
        return false;
    const TAvaldised& children = node->AsContainer()->Children();
    if (children.size() != 2)
        return false;
    const TAvaldis* base = children[0].get();
    const TAvaldis* exponent = children[1].get();
    // One pair of brackets round the base is looked through, so (-2)^3 passes; the exponent below
    // must be a number without this unwrapping.
    const bool numericBase = IsNumber(base) || (BracketInner(base) != nullptr && IsNumber(BracketInner(base)));
    return numericBase && IsNumber(exponent);
}

bool TRule::IsMonomialWithTest(const TAvaldis* node, bool unwrap, const TMonomialTest& test, bool allowTimes)
{
    if (node == nullptr)
        return false;
    // Drops the sign of a signed bracket so that the bracket is judged by its content. Brackets
    // without a sign are opened just below whatever unwrap says, to any depth.
    if (unwrap) {
        const TAvaldis* operand = SignedOperand(node);
        if (operand != nullptr && operand->Is<TSulgavaldis>())
            node = operand;
    }
    if (node->Is<TSulgavaldis>())
        return IsMonomialWithTest(BracketInner(node), unwrap, test, allowTimes);
    // The test may be an empty function, so it is checked before each call.
    if (IsPlainNumber(node, 2, 1) || IsMuutujaWithModes(node, 2, 1) || IsAste(node) || (test && test(*node)))
        return true;
    const TAvaldised* children = ProductChildren(node);
    if (children == nullptr)
        return false;
    std::size_t k = !children->empty() && IsSignNode((*children)[0].get()) ? 1 : 0;
    if (k >= children->size())
        return false;  // a sign without an operand
    const TAvaldis* coefficient = (*children)[k].get();
    // At most one coefficient is taken, directly after the leading sign, and this is the last
    // place where the test is asked. From here on the factors must be variables or their powers:
    // 3*a*a^2 passes, while a*3 and 2*3*a do not.
    if (IsPlainNumber(coefficient, 1, 1) || (coefficient != nullptr && test && test(*coefficient)))
        ++k;
    for (std::size_t i = k; i < children->size(); ++i) {
        const TAvaldis* factor = (*children)[i].get();
        // Division is refused even when allowTimes is set; that flag decides only about a written
        // "*".
        if (HasSign(factor, ":"))
            return false;
        if (HasSign(factor, "*")) {
            if (!allowTimes)
                return false;
        } else if (!IsSignNode(factor) && !IsVariableOrPower(factor)) {
            return false;
        }
    }
    return true;
}

bool TRule::IsMonomialWithOptions(const TAvaldis* node, bool unwrap, bool allowTimes)
{
    return IsMonomialWithTest(node, unwrap, TMonomialTest(), allowTimes);
}

bool TRule::IsMonomial(const TAvaldis* node, bool unwrap)
{
    return IsMonomialWithOptions(node, unwrap, true);
}

// Unlike IsMonomial, this lets numbers and numeric powers stand anywhere among the factors:
// 2^3*a*5 passes here, but IsMonomial refuses it.
bool TRule::IsMonomialWithNumericPowers(const TAvaldis* node)
{
    if (node == nullptr)
        return false;
    if (node->Is<TSulgavaldis>())
        return IsMonomialWithNumericPowers(BracketInner(node));
    if (IsPlainNumber(node, 2, 1) || IsMuutujaWithModes(node, 2, 1) || IsAste(node) || IsNumericPower(node))
        return true;
    const TAvaldised* children = ProductChildren(node);
    if (children == nullptr)
        return false;
    std::size_t k = !children->empty() && IsSignNode((*children)[0].get()) ? 1 : 0;
    if (k >= children->size())
        return false;  // a sign without an operand
    const TAvaldis* coefficient = (*children)[k].get();
    if (IsPlainNumber(coefficient, 1, 1) || IsNumericPower(coefficient))
        ++k;
    for (std::size_t i = k; i < children->size(); ++i) {
        const TAvaldis* factor = (*children)[i].get();
        if (HasSign(factor, "*"))
            continue;
        if (IsSignNode(factor))
            return false;  // ":" and any other sign
        if (!IsVariableOrPower(factor) && !IsNumericPower(factor))
            return false;
    }
    return true;
}

bool TRule::IsZeroToNonPositive(const TAvaldis* node, const TProblemContext* problem)
{
    // A sign before the power does not change whether the power is defined, so -0^0 is judged as
    // 0^0.
    if (const TAvaldis* operand = SignedOperand(node); operand != nullptr && operand->Is<TAste>())
        node = operand;
    if (node == nullptr || !node->Is<TAste>() || node->ChildCount() != 2)
        return false;
    const TAvaldis* base = node->GetChild(0);
    const TAvaldis* exponent = node->GetChild(1);
    if (base == nullptr || exponent == nullptr)
        return false;
    // A positive numeric exponent answers at once, without simplifying the
    // base; any other exponent is evaluated only for a zero base, as always.
    try {
        if (exponent->IsNumeric() && exponent->Evaluate().CompareInt64(0) > 0)
            return false;
    } catch (const EArithmException&) {
        // left to the base test below
    }
    // The base need not be written as 0: a-a counts when it simplifies to zero. So (a-a)^0 answers
    // true, while 0^2 has already left at the positive exponent above.
    if (!(IsNumericZero(*base) || SimplifiesToZero(*base, problem)))
        return false;
    // An exponent whose evaluation failed above is evaluated again here, now outside the try, so
    // for a zero base the exception reaches the caller.
    return exponent->Evaluate().CompareInt64(0) <= 0;
}

// Returns the index in a of the first term with no equal in b, -1 when the term counts differ, or
// -10 when there is nothing to report. Two nodes that are not sums also give -10, so that value
// does not prove them equal.
int32_t TRule::FindUnmatchedTerm(const TAvaldis* a, const TAvaldis* b, const TProblemContext* problem)
{
    constexpr int32_t noDifference = -10;
    constexpr int32_t otherTermCount = -1;
    const bool aIsSum = a != nullptr && a->Is<TSumVah>();
    const bool bIsSum = b != nullptr && b->Is<TSumVah>();
    if (!aIsSum && bIsSum && b->ChildCount() >= 2)
        return otherTermCount;
    if (aIsSum && a->ChildCount() >= 2 && !bIsSum)
        return otherTermCount;
    if (!aIsSum || !bIsSum)
        return noDifference;
    if (a->ChildCount() != b->ChildCount())
        return otherTermCount;
    const TAvaldised& termsOfB = b->AsContainer()->Children();
    // A term of b written as the term is tried first: the terms of two long
    // sums written alike are then paired in work that grows with their
    // length, not its square. Only a term none is written as is compared
    // with every term of b.
    std::unordered_map<std::string, const TAvaldis*> writtenInB;
    const auto textOf = [](const TAvaldis& node) -> std::optional<std::string> {
        try {
            return node.GetText();
        } catch (const EWorkBoundExceeded&) {
            // Rethrown so that the handler below cannot pass off a used-up work bound as a term
            // that has no text.
            throw;
        } catch (const Exception&) {
            return std::nullopt;  // a tree too deep to print
        }
    };
    for (const auto& other : termsOfB) {
        if (other == nullptr)
            continue;
        if (std::optional<std::string> text = textOf(*other))
            writtenInB.emplace(std::move(*text), other.get());
    }
    for (int i = 0; i < a->ChildCount(); ++i) {
        const TAvaldis* term = a->GetChild(i);
        const auto alike = [&]() -> const TAvaldis* {
            const std::optional<std::string> text = term != nullptr ? textOf(*term) : std::nullopt;
            const auto found = text ? writtenInB.find(*text) : writtenInB.end();
            return found != writtenInB.end() ? found->second : nullptr;
        };
        const TAvaldis* sameText = alike();
        // Equal text only picks the candidate; ExpressionsEqual decides. The full pass skips that
        // candidate, which has already failed. Terms x, y, z against x, z, w give 1, the index of
        // y; a null term is unmatched.
        const bool matched =
            term != nullptr
            && ((sameText != nullptr && ExpressionsEqual(*term, *sameText, problem))
                || std::any_of(termsOfB.begin(), termsOfB.end(), [&](const auto& other) {
                       return other != nullptr && other.get() != sameText && ExpressionsEqual(*term, *other, problem);
                   }));
        if (!matched)
            return i;
    }
    return noDifference;
}

bool TRule::AllMarkedOperands(const TAvaldisRefs& parts, const TOperandPredicate& predicate, TRule* rule)
{
    return VisitMarkedOperands(parts, [&](const TAvaldis& operand) { return predicate(rule, operand); });
}

int32_t TRule::CountMarkedOperands(const TAvaldisRefs& parts)
{
    int32_t count = 0;
    // The visitor answers true each time, so the walk does not stop early and the count is
    // complete.
    VisitMarkedOperands(parts, [&](const TAvaldis&) {
        ++count;
        return true;
    });
    return count;
}

// Returns the index in parts of the first sign marked without what follows it in the tree, or -1.
// A sign that is the last marked part is alone by definition.
int32_t TRule::FindLoneMarkedSign(const TAvaldisRefs& parts)
{
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const TAvaldis* sign = parts[i];
        if (!IsSignNode(sign))
            continue;
        const auto index = static_cast<int32_t>(i);
        if (i + 1 == parts.size())
            return index;
        const TAvaldis* following = parts[i + 1];
        const TAvaldis* parent = sign->Parent();
        const TAvaldis* next = nullptr;
        if (parent != nullptr) {
            const int at = parent->IndexOfChild(sign);
            // The neighbour comes from the tree, not from the list: two parts can follow each
            // other in parts and still be apart in the expression.
            if (at >= 0 && at + 1 < parent->ChildCount())
                next = parent->GetChild(at + 1);
        }
        if (next != nullptr && next == following)
            continue;
        const TAvaldisContainer* container = next != nullptr ? next->AsContainer() : nullptr;
        // Marking may start inside the next term: with "+" and the 2 of the product 2a marked, the
        // sibling is 2a and its first child is the marked 2. Only this one level is looked into.
        if (container != nullptr && !container->Children().empty() && container->Children()[0].get() == following)
            continue;
        return index;
    }
    return -1;
}

// ---- Where a rule applies ----

TSelections FindRuleSelections(TRule& rule, TAvaldis& expression)
{
    CheckRuleArithmetic(rule.Problem, expression);
    return FindCheckedRuleSelections(rule, expression);
}

void ChargeRuleSearch(const TAvaldis& expression)
{
    const TTreeFactsPass* pass = TTreeFactsPass::Covering(expression);
    // A pass covering a larger tree is not used, since its node count would charge a small part
    // for the whole. With 9 nodes the charge is 1 + 9 / 2 = 5.
    if (pass != nullptr && &pass->Root() == &expression) {
        TWorkBound::Charge(1 + pass->NodeCount() / 2);
        return;
    }
    // Without such a count the length in the text stands in for the size. An empty or negative
    // span is taken as 0 and costs 1, so no search is free.
    const int64_t span = static_cast<int64_t>(expression.EndPos()) - expression.StartPos();
    TWorkBound::Charge(1 + static_cast<uint64_t>(span > 0 ? span : 0) / 2);
}

TSelections FindCheckedRuleSelections(TRule& rule, TAvaldis& expression)
{
    ChargeRuleSearch(expression);
    return GuardRuleCall([&] { return rule.FindSelections(expression); });
}

void CheckRuleArithmeticOfPart(const TProblemContext* problem, const TAvaldis& expression)
{
    if (TTreeFactsPass::Covering(expression) == nullptr) {
        // A named local, so that the pass lives until the check below has finished.
        const TTreeFactsPass facts(expression);
        CheckArithmeticOfType(problem, expression);
        return;
    }
    CheckArithmeticOfType(problem, expression);  // a part of the tree the pass covers
}

void CheckRuleArithmeticOnce(const TProblemContext* problem, TTreeMemo& memo, int variant)
{
    try {
        CheckArithmeticOfType(problem, memo.Root());
    } catch (...) {
        // Both outcomes are stored under the variant, a failure as its exception and a success as
        // nullptr; the rethrow lets this first caller see the failure too.
        memo.RememberCheck(variant, std::current_exception());
        throw;
    }
    memo.RememberCheck(variant, nullptr);
}

}  // namespace kolvik

/*
 * Tests expression trees for a shape or a numeric property: letters in the text, an inequality
 * that holds, integer denominators, sums of monomials, signed powers. The public predicates build
 * on the small helpers of the unnamed namespace and leave the question of a single monomial or
 * number to TRule. They keep no state, so they can be called in any order. Those that look at the
 * two sides first make sure that the expression is a relation, because the helpers read its sides
 * on that assumption.
 */
#include <string>
#include <vector>

#include "model/Arithmetic.h"
#include "model/Avaldis.h"
#include "problems/Problem.h"
#include "problems/ProblemChecks.h"
#include "rules/EquationTerms.h"
#include "rules/Rule.h"

namespace kolvik {

namespace {

// Accepts null, so callers can pass a child straight from GetChild.
bool IsLeadingSignMark(const TAvaldis* node)
{
    return node != nullptr && node->Is<TMark>();
}

// A two-child product [sign mark, integer].
bool IsSignedInteger(const TAvaldis* node)
{
    return node != nullptr && node->Is<TKorJag>() && node->ChildCount() == 2 && IsLeadingSignMark(node->GetChild(0))
           && TRule::IsTaisarv(node->GetChild(1));
}

bool HasSignedFractionNode(const TAvaldis& node, int depth)
{
    // The depth grows by one with each level of recursion, so the check sees how deep the walk has
    // gone before it goes deeper.
    CheckTreeDepth(depth);
    if (node.Is<TMurd>() && node.ChildCount() == 2) {
        const TAvaldis* numerator = node.GetNumerator();
        const TAvaldis* denominator = node.GetDenominator();
        const bool numeratorSigned = IsSignedInteger(numerator);
        const bool denominatorSigned = IsSignedInteger(denominator);
        // A fraction of two integers, signed or not, is decided here without a look at its
        // children: (-3)/4 gives true, 3/4 gives false. Any other fraction falls through to the
        // search below, which finds a signed fraction nested in its numerator or denominator.
        if ((numeratorSigned || TRule::IsTaisarv(numerator)) && (denominatorSigned || TRule::IsTaisarv(denominator)))
            return numeratorSigned || denominatorSigned;
    }
    const TAvaldisContainer* container = node.AsContainer();
    if (container == nullptr)
        return false;
    for (const auto& child : container->Children()) {
        if (child != nullptr && HasSignedFractionNode(*child, depth + 1))
            return true;
    }
    return false;
}

bool HasLetter(const std::string& text, char letter)
{
    return text.find(letter) != std::string::npos;
}

// The terms of a relation: each side's terms when it is a sum, else itself.
std::vector<const TAvaldis*> TermsOfBothSides(const TAvaldis& relation)
{
    // The pointers belong to the relation's tree and are valid only as long as it is. Only the top
    // sum of a side is opened; a sum deeper inside a term stays part of that term.
    std::vector<const TAvaldis*> terms;
    for (const TAvaldis* side : {relation.GetLeftSide(), relation.GetRightSide()}) {
        if (side == nullptr)
            continue;
        if (side->Is<TSumVah>()) {
            for (TAvaldis* term : side->GetChildren())
                terms.push_back(term);
        } else {
            terms.push_back(side);
        }
    }
    return terms;
}

// Null and anything that is no fraction give false, so only a real fraction can count against the
// relation.
bool FractionWithNonIntegerDenominator(const TAvaldis* node)
{
    return node != nullptr && node->Is<TMurd>() && !TRule::IsTaisarv(node->GetDenominator());
}

// The caller must have checked that this is a relation, since both sides are used without a null
// test. A negative result means the left side is smaller, zero that they are equal.
int CompareSides(const TAvaldis& relation)
{
    return relation.GetLeftSide()->Evaluate().Compare(relation.GetRightSide()->Evaluate());
}

// A null term fails the test, and a sum without terms passes. The test is a plain function
// pointer, so a lambda given here cannot capture anything.
bool AllTerms(const TAvaldis& sum, bool (*test)(const TAvaldis&))
{
    for (const TAvaldis* term : sum.GetChildren()) {
        if (term == nullptr || !test(*term))
            return false;
    }
    return true;
}

}  // namespace

// Searches the written text, not the tree, and knows only the lower-case letters a to z.
bool TProblem::NoLetters(const TAvaldis& expression)
{
    const std::string text = expression.GetText();
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        if (HasLetter(text, letter))
            return false;
    }
    return true;
}

// Strictness matters only for equal sides: 2 <= 2 holds, 2 < 2 does not. The sign "=" matches no
// branch, so an equation gives false even when its sides are equal.
bool TProblem::InequalityHolds(const TAvaldis& expression)
{
    if (!expression.Is<TVorrand>())
        return false;
    const int c = CompareSides(expression);
    const std::string& relation = expression.GetRelation()->GetSign();
    if (c == 0)
        return relation == "<=" || relation == ">=";
    if (c < 0)
        return relation == "<=" || relation == "<";
    return relation == ">" || relation == ">=";
}

// Compares values only and ignores the relation sign, so 3 < 3 gives true as well.
bool TProblem::SidesEqual(const TAvaldis& expression)
{
    return expression.Is<TVorrand>() && CompareSides(expression) == 0;
}

bool TProblem::IntegerDenominators(const TAvaldis& expression)
{
    if (!expression.Is<TVorrand>())
        return false;
    for (const TAvaldis* term : TermsOfBothSides(expression)) {
        if (FractionWithNonIntegerDenominator(term))
            return false;
        // A signed term is a product whose first child is the sign, so its fraction is the second
        // child and the plain test above misses it.
        if (term != nullptr && term->Is<TKorJag>() && term->ChildCount() >= 2 && IsLeadingSignMark(term->GetChild(0))
            && (term->GetChild(0)->GetSign() == "+" || term->GetChild(0)->GetSign() == "-")
            && FractionWithNonIntegerDenominator(term->GetChild(1)))
            return false;
    }
    return true;
}

bool TProblem::HasSignedFraction(const TAvaldis& expression)
{
    return HasSignedFractionNode(expression, 0);
}

bool TProblem::IsMonomialSum(const TAvaldis& expression)
{
    return expression.Is<TSumVah>()
           && AllTerms(expression, [](const TAvaldis& term) { return TRule::IsMonomial(&term, true); });
}

bool TProblem::IsMonomialOrSum(const TAvaldis& expression)
{
    return TRule::IsMonomial(&expression, true) || IsMonomialSum(expression);
}

bool TProblem::IsNumberResult(const TAvaldis& expression)
{
    return TRule::IsSegaWithModes(&expression, 2, 1) || TRule::IsTaisarvWithModes(&expression, 2, 1)
           || TRule::IsKymnendWithModes(&expression, 2, 1) || TRule::IsMurdWithModes(&expression, 2, 1);
}

// Has the signature of the shape predicates around it, so it can stand where one of them is
// expected and refuse nothing.
bool TProblem::AcceptAnyForm(const TAvaldis& /*expression*/)
{
    return true;
}

bool TProblem::IsNumericPowerMonomialSum(const TAvaldis& expression)
{
    return expression.Is<TSumVah>()
           && AllTerms(expression, [](const TAvaldis& term) { return TRule::IsMonomialWithNumericPowers(&term); });
}

bool TProblem::IsNumericPowerMonomialOrSum(const TAvaldis& expression)
{
    return TRule::IsMonomialWithNumericPowers(&expression) || IsNumericPowerMonomialSum(expression);
}

// The sign stands outside the power as the first of exactly two children; a product with a further
// factor is not accepted.
bool TProblem::IsSignedPower(const TAvaldis& expression)
{
    if (expression.Is<TAste>())
        return true;
    return expression.Is<TKorJag>() && expression.ChildCount() == 2 && IsLeadingSignMark(expression.GetChild(0))
           && expression.GetChild(1) != nullptr && expression.GetChild(1)->Is<TAste>();
}

bool TProblem::IsPowerResult(const TAvaldis& expression)
{
    return IsNumericPowerMonomialOrSum(expression) || IsSignedPower(expression);
}

// Looks for a shared letter in the two texts, not for a shared factor, so (a+1)/a gives true just
// as (ab)/(bc) does.
bool TProblem::HasFractionWithCommonLetter(const TAvaldis& expression)
{
    return AnyNode(expression, [](const TAvaldis& node) {
        if (!node.Is<TMurd>() || node.ChildCount() != 2 || node.GetNumerator() == nullptr
            || node.GetDenominator() == nullptr)
            return false;
        const std::string numerator = node.GetNumerator()->GetText();
        const std::string denominator = node.GetDenominator()->GetText();
        for (char letter = 'a'; letter <= 'z'; ++letter) {
            if (HasLetter(numerator, letter) && HasLetter(denominator, letter))
                return true;
        }
        return false;
    });
}

}  // namespace kolvik

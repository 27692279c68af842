// Rule 53: the common factor of monomials, the quotients and the shapes of a
// factorable marking.

#include <cstddef>
#include <string>

#include "model/Avaldis.h"
#include "rules/MonomialRoutines.h"
#include "rules/algebra/RuleTooSulgudeEtte.h"

namespace kolvik {

namespace {

bool IsSign(const TAvaldis* node)
{
    return node != nullptr && node->Is<TMark>();
}

// The sum inside a bracket, or nullptr.
TAvaldis* BracketedSum(const TAvaldis* node)
{
    // A bracket without children also gives nullptr, so callers need not look at the child count
    // first.
    if (node == nullptr || !node->Is<TSulgavaldis>() || node->ChildCount() == 0)
        return nullptr;
    TAvaldis* inner = node->GetChild(0);
    return inner != nullptr && inner->Is<TSumVah>() ? inner : nullptr;
}

// A product of exactly a sign and a bracket around a sum: the sign, else nullptr.
const TAvaldis* SignBeforeBracketedSum(const TAvaldis* node)
{
    if (node == nullptr || !node->Is<TKorJag>() || node->ChildCount() != 2)
        return nullptr;
    const TAvaldis* sign = node->GetChild(0);
    return IsSign(sign) && BracketedSum(node->GetChild(1)) != nullptr ? sign : nullptr;
}

// Two parts: a sign and the node right after it in the same parent.
bool IsSignThenNext(const TAvaldisRefs& parts)
{
    if (parts.size() != 2 || !IsSign(parts[0]) || parts[0]->Parent() == nullptr)
        return false;
    const TAvaldis* parent = parts[0]->Parent();
    return parts[1]->Parent() == parent && parent->IndexOfChild(parts[1]) == parent->IndexOfChild(parts[0]) + 1;
}

void FlipSign(std::string& sign)
{
    sign = sign == "-" ? "+" : "-";
}

// The numeric part and the variable part of the greatest common factor.
struct TFactorParts {
    TSmartArv Coefficient;
    TVarPows Pows;
};

// The terms are folded in one by one, with a greatest common divisor for the values and the
// smallest exponents for the variables: 6x^3 and 4x^2 give 2 and x^2. Only the list and its first
// entry are checked here; the other entries must not be null.
TFactorParts CommonFactorParts(const TAvaldisRefs& terms)
{
    if (terms.empty() || terms[0] == nullptr)
        throw EInternalError("no terms to take a common factor of");
    TFactorParts parts;
    const TSmartArv first = terms[0]->Evaluate();
    parts.Coefficient = first;
    for (std::size_t i = 1; i < terms.size(); ++i)
        parts.Coefficient.GcdWithAndFree(terms[i]->Evaluate());
    parts.Pows = TRuleTooSulgudeEtte::MonomialVarPows(*terms[0]);
    for (std::size_t i = 1; i < terms.size(); ++i)
        parts.Pows.MinWithAndFree(TRuleTooSulgudeEtte::MonomialVarPows(*terms[i]));
    // The factor takes the sign of the first term, so that the first quotient is positive: -6x +
    // 9y has the factor -3 and the quotients 2x and -3y. A coefficient that is already negative,
    // as with a single term, is not turned again.
    if (first.IsNegative() && parts.Coefficient.CompareInt64(0) > 0)
        parts.Coefficient.Negate();
    return parts;
}

// The factor is worth taking out: neither 1 nor -1 (without a variable), nor
// 0, which would leave every quotient a division by zero.
bool IsProperFactor(const TFactorParts& factor)
{
    TSmartArv size = factor.Coefficient;
    size.Abs();
    if (size.CompareInt64(0) == 0)
        return false;
    // A coefficient of 1 passes only together with a variable: x^2 + x has the factor x, while 3x
    // + 2y has nothing to take out.
    return size.CompareInt64(1) != 0 || factor.Pows.NonZeroCount() > 0;
}

// Appends |value| and the variables with a non-zero exponent to the product;
// the number 1 is written empty in front of a variable.
void AddMonomialChildren(TAvaldis& product, TSmartArv value, const TVarPows& pows)
{
    // Only the absolute value is written here; CommonFactor and QuotientTerm each put the sign
    // into a mark of its own.
    value.Abs();
    std::unique_ptr<TAvaldis> number = CoefficientNode(value);
    // Without a variable the 1 keeps its text, or the product would show nothing.
    if (number->Is<TArv>() && value.CompareInt64(1) == 0 && pows.NonZeroCount() > 0)
        number->SetNumberText("");
    product.AddChild(std::move(number));
    for (int i = 0; i < pows.Count(); ++i) {
        const int64_t e = pows.GetExponent(i);
        if (e == 0)
            continue;
        auto variable = TMuutuja::CreateFromName(pows.GetName(i));
        if (e == 1)
            product.AddChild(std::move(variable));
        else
            product.AddChild(TAste::CreateFromParts(std::move(variable), ExponentNode(e)));
    }
}

// Walks the tree and adds up exponents, so x*x^2 gives x the exponent 3. Only products and
// brackets are entered; a sum, a number or a mark adds nothing, hence the node should be a
// monomial.
void AddVarPows(const TAvaldis& node, TVarPows& pows, int depth)
{
    if (depth > MaxTreeDepth)
        throw EInternalError("expression too deep");
    if (node.Is<TMuutuja>()) {
        pows.AddExponent(node.GetVariableName(), 1);
    } else if (TRule::IsAste(&node)) {
        pows.AddExponent(node.GetBase()->GetVariableName(), node.GetExponent()->Evaluate().Numerator);
    } else if (node.Is<TKorJag>() || node.Is<TSulgavaldis>()) {
        for (const auto& child : node.AsContainer()->Children()) {
            if (child != nullptr)
                AddVarPows(*child, pows, depth + 1);
        }
    }
}

}  // namespace

TVarPows TRuleTooSulgudeEtte::MonomialVarPows(const TAvaldis& node)
{
    TVarPows pows;
    AddVarPows(node, pows, 0);
    return pows;
}

// Does not ask whether the factor is worth taking out: for 3x + 2y it builds a plain 1. That
// question belongs to HasCommonFactor.
std::unique_ptr<TAvaldis> TRuleTooSulgudeEtte::CommonFactor(const TAvaldisRefs& terms)
{
    const TFactorParts parts = CommonFactorParts(terms);
    auto factor = std::make_unique<TKorJag>();
    if (parts.Coefficient.IsNegative())
        factor->AddChild(TMark::CreateFromSign("-"));
    AddMonomialChildren(*factor, parts.Coefficient, parts.Pows);
    return factor;
}

// Accepts two shapes of marking: a sign with the factorable sum right after it, or at least two
// monomial terms of the same sum. A single marked node gives false.
bool TRuleTooSulgudeEtte::HasCommonFactor(const TAvaldisRefs& parts)
{
    if (parts.empty())
        return false;
    if (IsSignThenNext(parts) && IsFactorableSum(parts[1]))
        return true;
    if (parts.size() < 2)
        return false;
    const TAvaldis* sum = parts[0]->Parent();
    if (sum == nullptr || !sum->Is<TSumVah>())
        return false;
    for (const TAvaldis* part : parts) {
        if (part->Parent() != sum || !IsMonomialWithOptions(part, true, true))
            return false;
    }
    return IsProperFactor(CommonFactorParts(parts));
}

// The flags go by child position, and a position past their end counts as not chosen. One chosen
// term that is no monomial refuses the whole subset.
bool TRuleTooSulgudeEtte::TermSubsetHasCommonFactor(const TAvaldis& sum, const std::vector<bool>& chosen)
{
    TAvaldisRefs terms;
    // Running from the last child to the first can change the sign of the factor but not the
    // answer, since IsProperFactor looks at the absolute value and the variables.
    for (int i = sum.ChildCount() - 1; i >= 0; --i) {
        if (static_cast<std::size_t>(i) >= chosen.size() || !chosen[static_cast<std::size_t>(i)])
            continue;
        TAvaldis* term = sum.GetChild(i);
        if (!IsMonomial(term, true))
            return false;
        terms.push_back(term);
    }
    // The terms are monomials of one sum: what HasCommonFactor asks besides.
    return sum.Is<TSumVah>() && terms.size() >= 2 && IsProperFactor(CommonFactorParts(terms));
}

// Calls itself to peel off brackets and a leading sign until it reaches the sum, whose terms must
// then all share a factor: -(2x + 4) leads from the product to the bracket to 2x + 4, with the
// factor 2.
bool TRuleTooSulgudeEtte::IsFactorableSum(const TAvaldis* node)
{
    if (node == nullptr)
        return false;
    if (node->Is<TSumVah>())
        return TermSubsetHasCommonFactor(*node, std::vector<bool>(static_cast<std::size_t>(node->ChildCount()), true));
    if (node->Is<TSulgavaldis>()) {
        const TAvaldis* parent = node->Parent();
        // In (2x + 4)^2 the 2 cannot move out in front unchanged, so a bracket directly under a
        // power is refused. A bracket without a sum passes on nullptr, which gives false.
        return (parent == nullptr || !parent->Is<TAste>()) && IsFactorableSum(BracketedSum(node));
    }
    if (node->Is<TKorJag>()) {
        if (node->ChildCount() == 1 && BracketedSum(node->GetChild(0)) != nullptr)
            return IsFactorableSum(node->GetChild(0));
        if (SignBeforeBracketedSum(node) != nullptr)
            return IsFactorableSum(node->GetChild(1));
    }
    return false;
}

// Replaces the parts by the terms of the marked sum and flips the sign for each "-" taken off a
// bracket. Both may already be changed when the answer is false, so use them only after true.
bool TRuleTooSulgudeEtte::NormalizeMarkedTerms(TAvaldisRefs& parts, std::string& sign)
{
    if (parts.empty() || (parts.size() == 1 && parts[0]->Is<TSysteem>()))
        return false;
    for (const TAvaldis* part : parts) {
        if (part->Is<TVorrand>())
            return false;
    }
    if (parts.size() >= 2 && IsFactorableSum(parts[0]))
        return false;
    // For -(-(2x + 4)) marked as sign and bracket, a sign "+" becomes "-" here and "+" again at
    // the inner bracket below, and the parts end as 2x and 4.
    if (IsSignThenNext(parts) && parts[0]->Parent()->Is<TKorJag>() && parts[1]->Is<TSulgavaldis>()) {
        if (parts[0]->GetSign() == "-")
            FlipSign(sign);
        TAvaldis* content = parts[1]->ChildCount() > 0 ? parts[1]->GetChild(0) : nullptr;
        if (content == nullptr)
            return false;
        parts = {content};
        // The content is taken on as a marked sum would be.
    }
    if (parts.size() != 1)
        return true;
    TAvaldis* part = parts[0];
    if (part->Is<TSumVah>()) {
        parts = part->GetChildren();
    } else if (TAvaldis* sum = BracketedSum(part)) {
        parts = sum->GetChildren();
    } else if (const TAvaldis* outer = SignBeforeBracketedSum(part)) {
        if (outer->GetSign() == "-")
            FlipSign(sign);
        parts = BracketedSum(part->GetChild(1))->GetChildren();
    } else {
        return false;
    }
    return true;
}

// Divides the values and subtracts the exponents: -6x^2 by -3x gives 2 and x. The value of the
// factor must not be 0.
std::unique_ptr<TAvaldis> TRuleTooSulgudeEtte::QuotientTerm(const TAvaldis& term, const TAvaldis& factor,
                                                             bool notFirst, bool boxes)
{
    TSmartArv v = term.Evaluate();
    v.DivideAndFree(factor.Evaluate());
    TVarPows pows = MonomialVarPows(term);
    pows.SubtractPowsAndFree(MonomialVarPows(factor));

    const bool negative = v.IsNegative();
    // A positive first term still gets a mark, with empty text, so the quotient has the same two
    // children in each case, sign and body.
    auto sign = TMark::CreateFromSign(negative ? "-" : notFirst ? "+" : "");
    auto body = std::make_unique<TKorJag>();
    AddMonomialChildren(*body, v, pows);
    if (boxes) {
        sign->ConstraintCode = BoxSignOfTerm;
        body->ConstraintCode = BoxMonomial;
    }
    auto quotient = std::make_unique<TKorJag>();
    quotient->AddChild(std::move(sign));
    quotient->AddChild(std::move(body));
    return quotient;
}

}  // namespace kolvik

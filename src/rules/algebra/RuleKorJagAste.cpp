/*
 * Raises the content of a bracket to a power by raising each part of it, as in (2*x^3)^2 = 4*x^6.
 * IsDistributablePower decides which powers qualify, and both the search and CheckMarks rest on
 * it. Apply lets DistributePower rewrite the content in place, then empties the outer exponent and
 * drops the bracket where it is not needed. CheckTypedResult compares the typed boxes with an
 * applied copy. Two static searches offer the same test, narrowed to quotients or to powers of
 * powers, to a rule passed in by the caller.
 */
#include "rules/algebra/RuleKorJagAste.h"

#include <string>

#include "rules/Equality.h"
#include "rules/MonomialRoutines.h"
#include "rules/PowerRoutines.h"
#include "rules/RuleHelpers.h"

namespace kolvik {

namespace {

// Codes of KORJAG_ASTE_ERRORS.
enum : int32_t {
    ErrNothingMarked = 0,
    ErrWithoutPower = 1,
    ErrWithoutBrackets = 2,
    ErrNotDistributable = 3,
    ErrLoneSign = 4,
    ErrManyParts = 5,
    ErrUndefined = 6,
    ErrUnreadable = 7,
    ErrNothingTyped = 8,
    ErrWrongResult = 9,
    ErrBadSign = 10,
    ErrWrongPart = 11,
    ErrUnreadablePart = 12,
    ErrPartMissing = 13,
    ErrWrongNumber = 14,
    ErrWrongSign = 15,
    ErrPartSigned = 16,
    ErrSumInProduct = 17,
};

// Wider than its name: variables pass as well, so IsDistributable treats x like a number such as
// 5.
bool IsSignedInteger(const TAvaldis* node)
{
    return TRule::IsTaisarvWithModes(node, 2, 1) || TRule::IsKymnendWithModes(node, 2, 1)
        || TRule::IsMuutujaWithModes(node, 2, 1);
}

bool IsSignedFractionNumber(const TAvaldis* node)
{
    return TRule::IsMurdWithModes(node, 2, 1) || TRule::IsSegaWithModes(node, 2, 1);
}

bool IsPlainUnsignedNumber(const TAvaldis* node)
{
    return TRule::IsTaisarvWithModes(node, 1, 1) || TRule::IsKymnendWithModes(node, 1, 1)
        || TRule::IsMurdWithModes(node, 1, 1) || TRule::IsSegaWithModes(node, 1, 1);
}

// The number node of a value in the result; an exponent 1 is not written.
std::unique_ptr<TAvaldis> MakeNumberNode(const TSmartArv& value, int32_t mode, bool isExponent)
{
    // Only the text of an exponent 1 is emptied; RightBoxContent can write the 1 again from the
    // node.
    std::unique_ptr<TAvaldis> node = SignedNumberNode(value);
    if (isExponent && node->Is<TArv>() && value.CompareInt64(1) == 0)
        node->SetNumberText("");
    if (mode != InputModeVaba)
        node->ConstraintCode = BoxSignedNumber;
    return node;
}

// The replaced node is destroyed when this returns, so a caller must copy what it needs beforehand
// and not touch the node afterwards.
void Replace(TAvaldis& node, std::unique_ptr<TAvaldis> by)
{
    TAvaldis* parent = node.Parent();
    if (parent == nullptr)
        throw EInternalError("a part to raise stands nowhere");
    std::unique_ptr<TAvaldis> old = parent->SetChild(parent->IndexOfChild(&node), std::move(by));
}

// Raises node to the power e, going down through fractions and products. The node itself may be
// replaced on the way, so callers have to fetch it again from its parent.
void DistributePower(TAvaldis& node, int32_t mode, const TSmartArv& e)
{
    if (node.Is<TSulgavaldis>() || node.Is<TMuutuja>()) {
        // The part becomes the base of a new power. It is cloned because the original leaves the
        // tree, and the marks are cleared so that the result carries no selection.
        std::unique_ptr<TAvaldis> base = node.Clone();
        ClearMarks(*base);
        base->ConstraintCode = mode == InputModeStruktuurne ? BoxExpression : NoConstraintCode;
        Replace(node, TAste::CreateFromParts(std::move(base), MakeNumberNode(e, mode, true)));
        return;
    }
    // Both parts are raised separately, so (2/3)^2 becomes 4/9 with a number node of its own above
    // and below.
    if (node.Is<TMurd>()) {
        DistributePower(*node.GetNumerator(), mode, e);
        DistributePower(*node.GetDenominator(), mode, e);
        return;
    }
    if (node.Is<TAste>()) {
        // A power of a power multiplies the exponents: x^3 raised to 2 gives x^6, and an exponent
        // that comes out as 1 is not written.
        TSmartArv exponent = node.GetExponent()->Evaluate();
        exponent.Mul(e);
        node.SetExponent(MakeNumberNode(exponent, mode, true));
        if (mode == InputModeStruktuurne)
            node.GetBase()->ConstraintCode = BoxExpression;
        return;
    }
    // Numbers are worked out at once, 3 raised to 2 being stored as 9. Signs do not get here; the
    // product branch below deals with them.
    if (IsPlainUnsignedNumber(&node)) {
        TSmartArv value = node.Evaluate();
        value.Power(e);
        Replace(node, MakeNumberNode(value, mode, false));
        return;
    }
    if (node.Is<TKorJag>()) {
        // The test holds for 0 and for negative even exponents too, as -4 % 2 is 0.
        const bool even = e.IsInteger() && e.Numerator % 2 == 0;
        // Replacing a child keeps the number of children, so the index stays right, but the
        // pointer must be fetched anew for each step.
        for (int i = 0; i < node.ChildCount(); ++i) {
            TAvaldis* child = node.GetChild(i);
            if (child == nullptr)
                continue;
            if (!child->Is<TMark>()) {
                DistributePower(*child, mode, e);
                continue;
            }
            // Each sign of the product gets a box, whether or not the power changes it.
            if (mode == InputModeStruktuurne)
                child->ConstraintCode = BoxSign;
            // An even power turns "-" into "+". At the start of a product that is no later term of
            // a sum even the "+" goes, so (-x)^2 gives x^2; an odd power leaves the sign alone.
            if (child->GetSign() == "-" && even) {
                child->SetSign("+");
                if (i == 0 && !IsLaterTermOfSum(node))
                    child->SetSign("");
            }
        }
    }
}

bool IsUndefined(const TAvaldis& node, const TProblemContext* problem)
{
    return TRule::IsZeroToNonPositive(&node, problem);
}

// Undefined powers are passed over, so the search does not offer a place that CheckMarks would
// refuse with ErrUndefined. The problem context comes from the rule passed in.
TSelections FindDistributablePower(TRule& rule, TAvaldis& expression, bool quotientOnly, bool powerOnly)
{
    return FindFirstSpan(expression, [&](const TAvaldis& node) {
        return TRuleKorJagAste::IsDistributablePower(&node, quotientOnly, powerOnly)
            && !IsUndefined(node, rule.Problem);
    });
}

// The right content of a box as the learner would type it: an exponent 1
// written as 1.
std::unique_ptr<TAvaldis> RightBoxContent(const TAvaldis& box)
{
    std::unique_ptr<TAvaldis> right = box.Clone();
    right->ConstraintCode = NoConstraintCode;
    // This lets a learner type 1 where the result leaves the exponent empty; the comparison then
    // has a number on both sides.
    if (right->Is<TArv>() && right->GetNumberText().empty())
        right->UpdateNumberText();
    return right;
}

}  // namespace

// Tells whether a power can be spread over the parts of node. With quotientOnly there must be a
// quotient in it, with powerOnly a power; insideProduct means that a surrounding node already
// answers for that, so a lone x passes only then. A bare sum has no branch and is refused, while a
// bracket is taken whole.
bool TRuleKorJagAste::IsDistributable(const TAvaldis* node, bool quotientOnly, bool insideProduct, bool powerOnly)
{
    if (node == nullptr)
        return false;
    const bool plain = !quotientOnly && !powerOnly;
    // The tests below run one after another, and one that applies overwrites an earlier result, so
    // their order matters.
    bool result = false;
    if (node->Is<TSulgavaldis>())
        result = plain || insideProduct;
    if (node->Is<TMurd>() && !powerOnly) {
        // The fraction is itself the wanted quotient, so its parts need not contain another one.
        const bool inside = insideProduct || quotientOnly;
        result = IsDistributable(node->GetDenominator(), quotientOnly, inside, false)
            && IsDistributable(node->GetNumerator(), quotientOnly, inside, false);
    }
    if (node->Is<TMurd>() && powerOnly) {
        const TAvaldis* numerator = node->GetNumerator();
        const TAvaldis* denominator = node->GetDenominator();
        // Both parts must be distributable in some way, but a power in one of them is enough:
        // x^2/y qualifies, x/y does not.
        result = IsDistributable(numerator, false, insideProduct, false)
            && IsDistributable(denominator, false, insideProduct, false)
            && (IsDistributable(numerator, false, insideProduct, true)
                || IsDistributable(denominator, false, insideProduct, true));
    }
    // With powerOnly this power is the one looked for, so its base is judged as if inside a
    // product. With quotientOnly powers do not count.
    if (node->Is<TAste>() && !quotientOnly && node->ChildCount() == 2)
        result = IsDistributable(node->GetBase(), false, insideProduct || powerOnly, powerOnly)
            && ContainsOnlyNumbers(node->GetExponent());
    if (IsSignedInteger(node))
        result = plain || insideProduct;
    if (IsSignedFractionNumber(node))
        result = plain || insideProduct || quotientOnly;
    if (IsAste(node) && !quotientOnly)
        result = true;
    if (node->Is<TKorJag>()) {
        // The first pass looks for one factor, or a ":" for quotients, that meets the narrowed
        // condition; the second requires each factor to be distributable. With powerOnly, x^2*y
        // passes thanks to x^2, but x*y finds nothing and fails.
        bool found = false;
        for (const auto& child : node->AsContainer()->Children()) {
            if (child == nullptr)
                continue;
            if (child->Is<TMark>()) {
                if (quotientOnly && child->GetSign() == ":")
                    found = true;
            } else if (IsDistributable(child.get(), quotientOnly, insideProduct, powerOnly)) {
                found = true;
                break;
            }
        }
        if (plain || found) {
            result = true;
            for (const auto& child : node->AsContainer()->Children()) {
                if (child != nullptr && !child->Is<TMark>() && !IsDistributable(child.get(), quotientOnly, true, powerOnly))
                    result = false;
            }
        }
    }
    return result;
}

// The node must be a bracket raised to a whole number made of numbers only; zero and negative
// exponents qualify too.
bool TRuleKorJagAste::IsDistributablePower(const TAvaldis* node, bool quotientOnly, bool powerOnly)
{
    if (node == nullptr || !node->Is<TAste>() || node->ChildCount() != 2)
        return false;
    const TAvaldis* base = node->GetBase();
    const TAvaldis* exponent = node->GetExponent();
    if (base == nullptr || !base->Is<TSulgavaldis>() || base->ChildCount() == 0 || !ContainsOnlyNumbers(exponent))
        return false;
    // An exponent whose value cannot be worked out makes the power unsuitable instead of breaking
    // off the search.
    try {
        if (!exponent->Evaluate().IsInteger())
            return false;
    } catch (const EArithmException&) {
        return false;
    }
    return IsDistributable(base->GetInner(), quotientOnly, false, powerOnly);
}

TSelections TRuleKorJagAste::FindSelections(TAvaldis& expression)
{
    return FindDistributablePower(*this, expression, false, false);
}

TSelections TRuleKorJagAste::FindQuotientPowerSelections(TRule& rule, TAvaldis& expression)
{
    return FindDistributablePower(rule, expression, true, false);
}

TSelections TRuleKorJagAste::FindPowerPowerSelections(TRule& rule, TAvaldis& expression)
{
    return FindDistributablePower(rule, expression, false, true);
}

// Accepts one marked power, or a sign together with the power right after it. Other marks are
// refused, with hints for the near misses.
void TRuleKorJagAste::CheckMarks(TAvaldis& expression)
{
    TAvaldisRefs parts = expression.GetSelected();
    if (parts.empty())
        throw ERuleMarkException(ErrNothingMarked);
    if (parts.size() == 1) {
        TAvaldis* p = parts[0];
        const TAvaldis* parent = p->Parent();
        const bool distributable = IsDistributable(p, false, false, false);
        const bool powerItself = IsDistributablePower(p, false, false);
        // The bracket was marked without its exponent.
        if (distributable && IsDistributablePower(parent, false, false))
            RefuseMarkAt(ErrWithoutPower, *p);
        // The content was marked without its bracket. A content that is a suitable power itself,
        // as in ((x*y)^2)^3, is excepted, because it can be raised on its own.
        if (distributable && !powerItself && parent != nullptr && parent->Is<TSulgavaldis>()
            && IsDistributablePower(parent->Parent(), false, false))
            RefuseMarkAt(ErrWithoutBrackets, *p);
        if (powerItself) {
            if (IsUndefined(*p, Problem))
                RefuseMarkAt(ErrUndefined, *p);
            return;
        }
        // A marked product is judged by its children, so marking -(x*y)^2 as a whole is the same
        // as marking its sign and its power.
        if (p->Is<TKorJag>())
            parts = p->GetChildren();
    }
    if (parts.size() == 2 && parts[0]->Is<TMark>()) {
        if (NextSibling(*parts[0]) != parts[1])
            RefuseMarkAt(ErrLoneSign, *parts[0]);
        if (!IsDistributablePower(parts[1], false, false))
            RefuseMarkAt(ErrNotDistributable, *parts[1]);
        if (IsUndefined(*parts[1], Problem))
            RefuseMarkAt(ErrUndefined, *parts[1]);
        return;
    }
    if (parts.size() > 1)
        RefuseMarkAt(ErrManyParts, *parts[1]);
    if (!IsDistributablePower(parts[0], false, false))
        RefuseMarkAt(ErrNotDistributable, *parts[0]);
}

void TRuleKorJagAste::Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* /*object*/)
{
    if (!expression)
        throw EInternalError("no expression to apply the rule to");
    TAvaldis* power = MarkedPower(expression->GetSelected());
    if (power == nullptr || !power->Is<TAste>() || power->ChildCount() != 2 || power->GetBase() == nullptr
        || !power->GetBase()->Is<TSulgavaldis>() || power->GetBase()->GetInner() == nullptr)
        throw EInternalError("no power of a bracket is marked");
    TAvaldis* bracket = power->GetBase();
    const TSmartArv e = power->GetExponent()->Evaluate();
    DistributePower(*bracket->GetInner(), inputMode, e);
    // Fetched again, because DistributePower may have replaced and destroyed the former content.
    TAvaldis* content = bracket->GetInner();
    if (inputMode == InputModeVaba)
        content->ConstraintCode = BoxExpression;
    // The power has been carried inward, so the outer exponent must become 1 or it would count
    // twice; its empty text keeps it from being written.
    auto one = TArv::CreateFromInt64(1);
    one->SetNumberText("");
    power->SetExponent(std::move(one));

    const TAvaldis* parent = power->Parent();
    // The bracket can go when the power is neither a factor nor a later term of a sum; the two
    // cases after this add the first term and a product of just a sign and the power.
    bool drop = parent == nullptr || (!parent->Is<TKorJag>() && !parent->Is<TSumVah>());
    if (parent != nullptr && parent->Is<TSumVah>() && parent->IndexOfChild(power) == 0)
        drop = true;
    if (parent != nullptr && parent->Is<TKorJag>() && parent->ChildCount() == 2 && parent->GetChild(0)->Is<TMark>()
        && parent->GetChild(1) == power) {
        // Two signs must not meet: -(2*x)^2 can become -4*x^2, but -(-x)^3 has to stay -(-x^3).
        const std::string text = content->GetText();
        drop = drop || text.empty() || (text[0] != '+' && text[0] != '-');
    }
    if (drop)
        bracket->SetBracket("");
    if (inputMode == InputModeVaba) {
        // The one box stands for the whole raised power: the bracket takes
        // the power's place, so no empty exponent is left behind the box.
        std::unique_ptr<TAvaldis> base = power->SetBase(nullptr);
        // The base has been taken out of the power by now, so it survives when SetChild or the new
        // root releases the power.
        if (TAvaldis* holder = power->Parent())
            holder->SetChild(holder->IndexOfChild(power), std::move(base));
        else
            expression = std::move(base);
    }
}

// Works on an applied copy, so the learner's expression stays as it is. One box is compared as a
// whole; with several, the first wrong box is the one reported.
void TRuleKorJagAste::CheckTypedResult(TAvaldis& expression, const TStrings& typedBoxes, const TRuleObject* object,
                                       int32_t inputMode)
{
    const TStrings typed = WithoutEmptyTemplates(typedBoxes);
    const std::unique_ptr<TAvaldis> clone = AppliedCopy(*this, expression, inputMode, object);
    const TAvaldisRefs boxes = clone->GetConstrained();

    if (inputMode == InputModeVaba) {
        const std::string& text = TypedBox(typed, 0);
        if (text.empty())
            RefuseTyped(ErrNothingTyped, 0);
        std::unique_ptr<TAvaldis> node = ParseTyped(text);
        if (!node)
            RefuseTyped(ErrUnreadable, 0);
        // The right result is read back from its own text, so both sides of the comparison come
        // from the same parser.
        std::unique_ptr<TAvaldis> right = ParseTyped(boxes[0]->GetText());
        if (!right || !ExpressionsEqualByParts(*right, *node, Problem))
            RefuseTyped(ErrWrongResult, 0);
        return;
    }

    for (std::size_t k = 0; k < boxes.size(); ++k) {
        const TAvaldis& box = *boxes[k];
        const auto index = static_cast<int32_t>(k);
        const std::string& text = TypedBox(typed, k);
        const std::string rightText = box.GetText();
        // Equal texts need no parsing, and this also settles a box that is rightly left empty,
        // such as an exponent 1.
        if (text == rightText)
            continue;
        // The texts differ already, so the sign is wrong in either case; the test only tells a
        // text that is no sign from a sign that does not fit.
        if (box.Is<TMark>()) {
            if (!text.empty() && text != "-" && text != "+" && text != ":" && text != "*")
                RefuseTyped(ErrBadSign, index);
            RefuseTyped(ErrWrongSign, index);
        }
        // After this the typed text is not empty, since two empty texts were settled above;
        // reading text[0] below depends on it.
        if (!rightText.empty() && text.empty())
            RefuseTyped(ErrPartMissing, index);
        std::unique_ptr<TAvaldis> node = ParseTyped(text);
        if (!node)
            RefuseTyped(ErrUnreadablePart, index);
        if (!ExpressionsEqualByParts(*RightBoxContent(box), *node, Problem))
            RefuseTyped(box.ConstraintCode == BoxSignedNumber ? ErrWrongNumber : ErrWrongPart, index);
        // The value is right by now, but a sign was added that the result does not have, such as
        // +9 for 9.
        if ((text[0] == '-' || text[0] == '+') && !rightText.empty() && rightText[0] != '-' && rightText[0] != '+')
            RefuseTyped(ErrPartSigned, index);
        // A sum of the right value is still refused as a factor, because without brackets only its
        // nearest term would belong to the product.
        if (node->Is<TSumVah>() && box.Parent() != nullptr && box.Parent()->Is<TKorJag>())
            RefuseTyped(ErrSumInProduct, index);
    }
}

}  // namespace kolvik

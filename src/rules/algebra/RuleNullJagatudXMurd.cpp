/*
 * Simplifies a fraction with numerator 0 to 0, and a mixed number with such a fraction part to its
 * whole part. CheckMarks, Apply and CheckTypedResult find the marked node in the same way, through
 * UnfoldMarked and MarkedFraction, so they work on the same one. CheckTypedResult runs Apply on a
 * copy to learn which sign the answer box should begin with, then compares sign and number
 * separately. A change to how Apply handles signs therefore also changes which answers are
 * accepted.
 */
#include "rules/algebra/RuleNullJagatudXMurd.h"

#include <string>

#include "rules/algebra/IdentityRuleSupport.h"
#include "rules/RuleHelpers.h"

namespace kolvik {

namespace {

// Codes of NULLJAGATUDXMURD_ERRORS.
enum : int32_t {
    ErrNotZeroFraction = 0,
    ErrLoneSign = 1,
    ErrUnreadable = 2,
    ErrNothingTyped = 3,
    ErrSignMissing = 4,
    ErrTimesMissing = 5,
    ErrWrongNumber = 6,
    ErrFractionPartOnly = 7,
};

// The 0/5 inside 2{0/5} is not a place of its own; the whole mixed number is.
bool IsFractionPart(const TAvaldis& node)
{
    return node.Is<TMurd>() && node.Parent() != nullptr && node.Parent()->Is<TSegaarv>();
}

bool HasZeroNumerator(const TAvaldis* fraction)
{
    return fraction != nullptr && fraction->Is<TMurd>() && fraction->ChildCount() == 2
        && IsNumberOfValue(fraction->GetNumerator(), 0);
}

bool IsZeroFraction(const TAvaldis& node)
{
    if (node.Is<TMurd>())
        return !IsFractionPart(node) && HasZeroNumerator(&node);
    return node.Is<TSegaarv>() && node.ChildCount() == 2 && HasZeroNumerator(node.GetFractionPart());
}

// The marked fraction or mixed number: the one marked node, or the second of
// a mark and it; nullptr for any other marking.
TAvaldis* MarkedFraction(const TAvaldisRefs& parts)
{
    auto fits = [](const TAvaldis* node) { return node->Is<TMurd>() || node->Is<TSegaarv>(); };
    if (parts.size() == 1 && fits(parts[0]))
        return parts[0];
    if (parts.size() == 2 && parts[0]->Is<TMark>() && fits(parts[1]))
        return parts[1];
    return nullptr;
}

}  // namespace

TSelections TRuleNullJagatudXMurd::FindSelections(TAvaldis& expression)
{
    return FirstPlace(expression, IsZeroFraction);
}

void TRuleNullJagatudXMurd::CheckMarks(TAvaldis& expression)
{
    if (expression.GetSelected().empty())
        throw ERuleException(ErrNotZeroFraction);
    const TAvaldisRefs parts = UnfoldMarked(expression, false);
    // A result of 0 or more points out a sign marked by itself, and the value is passed on with
    // the error.
    if (const int32_t lone = FindLoneMarkedSign(parts); lone >= 0)
        throw ERuleException::CreateWithValue(ErrLoneSign, lone);
    const TAvaldis* fraction = MarkedFraction(parts);
    if (fraction == nullptr)
        throw ERuleException(ErrNotZeroFraction);
    // Asked before IsZeroFraction, which also rejects a fraction part but would lead to the
    // general ErrNotZeroFraction.
    if (IsFractionPart(*fraction))
        throw ERuleException(ErrFractionPartOnly);
    if (!IsZeroFraction(*fraction))
        throw ERuleException(ErrNotZeroFraction);
}

void TRuleNullJagatudXMurd::Apply(std::unique_ptr<TAvaldis>& expression, int32_t /*inputMode*/,
                                  const TRuleObject* /*object*/)
{
    if (!expression)
        throw EInternalError("no expression to apply the rule to");
    const TAvaldisRefs parts = UnfoldMarked(*expression, false);
    const TAvaldis* fraction = MarkedFraction(parts);
    if (fraction == nullptr)
        throw EInternalError("no marked fraction");
    const bool mixed = fraction->Is<TSegaarv>();
    // The box is a product node even for a bare number, so that a sign can be inserted in front of
    // it below.
    auto box = std::make_unique<TKorJag>();
    box->AddChild(mixed ? fraction->GetWholePart()->Clone() : TArv::CreateFromInt64(0));
    box->ConstraintCode = BoxExpression;

    TAvaldis* first = parts.front();
    TAvaldis* holder = first->Parent();
    if (holder == nullptr) {
        expression = std::move(box);
        return;
    }
    // The position must be read before the marked nodes are removed, as the box goes in at the
    // same index.
    const int at = holder->IndexOfChild(first);
    if (parts.size() == 2) {
        const std::string& sign = parts[0]->GetSign();
        // A sign stays where it changes the value: before a later term of a
        // sum, and before a mixed number (-3{0/5} is -3, not 3).
        const bool keepSign =
            (sign == "+" || sign == "-") && (IsLaterTerm(*holder) || (mixed && sign == "-"));
        // "*" and ":" move into the box, so 3*0/5 becomes 3 with a box reading *0. A dropped sign
        // disappears along with the marked nodes: a leading -0/5 becomes plain 0.
        if (sign == "*" || sign == ":" || keepSign)
            box->InsertChild(0, TMark::CreateFromSign(sign));
    }
    for (const TAvaldis* part : parts)
        holder->RemoveChild(part);
    holder->InsertChild(at, std::move(box));
}

void TRuleNullJagatudXMurd::CheckTypedResult(TAvaldis& expression, const TStrings& typedBoxes,
                                             const TRuleObject* object, int32_t inputMode)
{
    const TAvaldisRefs parts = UnfoldMarked(expression, false);
    const TAvaldis* fraction = MarkedFraction(parts);
    if (fraction == nullptr)
        throw EInternalError("no marked fraction");
    const bool mixed = fraction->Is<TSegaarv>();
    const std::string& text = TypedBox(typedBoxes, 0);
    std::unique_ptr<TAvaldis> typed;
    if (!text.empty()) {
        // A leading "*" or ":" is cut off before parsing, so "*5" is parsed as 5. If "+" or "-"
        // follows it, as in "*-5", the text goes to the parser whole.
        const bool strip = text.size() >= 2 && (text[0] == '*' || text[0] == ':') && text[1] != '+' && text[1] != '-';
        typed = ParseTypedOrRefuse(strip ? text.substr(1) : text, ErrUnreadable);
    }
    if (text.empty())
        RefuseTyped(ErrNothingTyped, 0);

    // Working on a clone leaves the original tree intact, and fraction and parts, which point into
    // it, are still needed below.
    std::unique_ptr<TAvaldis> copy = expression.Clone();
    Apply(copy, inputMode, object);
    const TAvaldis* box = FirstBox(*copy);
    if (box == nullptr)
        throw EInternalError("the result has no box");
    const std::string boxText = box->GetText();
    const char e = boxText.empty() ? '\0' : boxText[0];
    const char t = text[0];
    // For a plain fraction either sign will do, because +0 and -0 are equal. For a mixed number
    // the sign must match: -3{0/5} needs "-3", and "+3" is refused as a wrong number.
    if (e == '+' || e == '-') {
        if (t != '+' && t != '-')
            RefuseTyped(ErrSignMissing, 0);
        if (mixed && t != e)
            RefuseTyped(ErrWrongNumber, 0);
    } else if (e == '*') {
        if (t != '*')
            RefuseTyped(ErrTimesMissing, 0);
    } else if (e != ':') {
        if (t == '*' || t == ':')
            RefuseTyped(ErrUnreadable, 0);
        // Inside a product, after its first position, a typed "+" or "-" would land directly
        // behind another factor or sign.
        const TAvaldis* first = parts.front();
        if ((t == '+' || t == '-') && first->Parent() != nullptr && first->Parent()->Is<TKorJag>()
            && IndexInParent(*first) > 0)
            RefuseTyped(ErrUnreadable, 0);
        if (mixed && t == '-')
            RefuseTyped(ErrWrongNumber, 0);  // the whole part of a positive mixed number
    }

    const TAvaldis* number = typed.get();
    // A signed number may parse as a product of a mark and a number; the number itself is then the
    // second child.
    if (number->Is<TKorJag>() && number->ChildCount() == 2 && number->GetChild(0)->Is<TMark>())
        number = number->GetChild(1);
    if (!number->Is<TArv>())
        RefuseTyped(ErrWrongNumber, 0);
    TSmartArv value = number->Evaluate();
    TSmartArv right = mixed ? fraction->GetWholePart()->Evaluate() : TSmartArv();
    // Signs were dealt with above, so only sizes are compared. For -3{0/5} a typed "-3" passes the
    // sign test and then compares 3 with 3.
    value.Abs();
    right.Abs();
    if (value.Compare(right) != 0)
        RefuseTyped(ErrWrongNumber, 0);
}

}  // namespace kolvik

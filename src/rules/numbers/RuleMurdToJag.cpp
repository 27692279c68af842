/*
 * Rewrites a marked fraction as a division, keeping the value when the fraction stands among other
 * factors. CheckMarks accepts one fraction that is not part of a mixed number. Apply builds the
 * quotient from clones of the numerator and denominator, adds brackets where the order of
 * operations needs them and puts it in the fraction's place. The signs made by OperationBox are
 * the ones the learner types, and CheckTypedResult compares them with the result of Apply on a
 * copy.
 */
#include "rules/numbers/RuleMurdToJag.h"

#include <string>

#include "model/AvaldisParser.h"
#include "rules/PowerRoutines.h"
#include "rules/RuleHelpers.h"

namespace kolvik {

namespace {

// Codes of MURDTOJAG_ERRORS.
enum : int32_t {
    ErrNothingMarked = 0,
    ErrNotFraction = 1,
    ErrInMixedNumber = 2,
    ErrManyFractions = 3,
    ErrSignMissing = 4,
    ErrNotOperation = 5,
    ErrWrongSign = 6,
};

// Box code of an operation sign, "*" or ":".
constexpr int32_t BoxOperation = 11;

// The fraction the marking names: the second part when two are marked, else
// the marked part or the operand of a marked signed product.
TAvaldis* MarkedFraction(const TAvaldisRefs& parts)
{
    if (parts.empty())
        return nullptr;
    TAvaldis* part = parts.size() >= 2 ? parts[1] : parts[0];
    if (part != nullptr && part->Is<TKorJag>()) {
        // For a signed product such as -a/b this skips the sign and returns the first child that
        // is not a mark.
        for (TAvaldis* child : part->GetChildren()) {
            if (child != nullptr && !child->Is<TMark>())
                return child;
        }
        return nullptr;
    }
    return part;
}

std::unique_ptr<TAvaldis> InBrackets(std::unique_ptr<TAvaldis> node)
{
    auto bracket = std::make_unique<TSulgavaldis>();
    bracket->SetBracket("(");
    bracket->AddChild(std::move(node));
    return bracket;
}

// The code on the mark is what makes it a box. A sign made directly with CreateFromSign gets no
// code here and is not asked of the learner.
std::unique_ptr<TAvaldis> OperationBox(const char* sign)
{
    std::unique_ptr<TMark> mark = TMark::CreateFromSign(sign);
    mark->ConstraintCode = BoxOperation;
    return mark;
}

}  // namespace

TSelections TRuleMurdToJag::FindSelections(TAvaldis& expression)
{
    // Fractions that are plain numbers are not offered by the search, although CheckMarks accepts
    // them when the learner marks one.
    return FindFirstSpan(expression, [](const TAvaldis& node) { return node.Is<TMurd>() && !IsNumber(&node); });
}

void TRuleMurdToJag::CheckMarks(TAvaldis& expression)
{
    const TAvaldisRefs parts = expression.GetSelected();
    if (parts.empty())
        throw ERuleException(ErrNothingMarked);
    const int32_t lone = FindLoneMarkedSign(parts);
    if (lone >= 0)
        throw ERuleException(ErrNotFraction, lone);
    if (!AllMarkedOperands(parts, [](TRule*, const TAvaldis& operand) { return operand.Is<TMurd>(); }, this))
        throw ERuleException(ErrNotFraction);
    if (CountMarkedOperands(parts) > 1)
        throw ERuleException(ErrManyFractions);
    const TAvaldis* fraction = MarkedFraction(parts);
    if (fraction == nullptr)
        throw ERuleException(ErrNotFraction);
    if (fraction->Parent() != nullptr && fraction->Parent()->Is<TSegaarv>())
        throw ERuleException(ErrInMixedNumber);
}

void TRuleMurdToJag::Apply(std::unique_ptr<TAvaldis>& expression, int32_t /*inputMode*/,
                           const TRuleObject* /*object*/)
{
    if (!expression)
        throw EInternalError("no expression to apply the rule to");
    TAvaldis* fraction = MarkedFraction(expression->GetSelected());
    // Checked again because Apply can be reached without CheckMarks, as the mixed number case
    // below shows.
    if (fraction == nullptr || !fraction->Is<TMurd>() || fraction->ChildCount() != 2)
        throw EInternalError("no fraction is marked");
    TAvaldis* parent = fraction->Parent();
    if (parent != nullptr && parent->Is<TSegaarv>() && parent->ChildCount() == 2) {
        // A mixed number's fraction that is no number (`{-2/9}`, `{-5+3/9}`;
        // the learner's marking refuses it, the automatic search finds it):
        // the quotient alone in the fraction's place would read with the
        // mixed number's sign as another value (`-1{-2/9}` as `-1-2:9`,
        // -11/9 for -7/9). The mixed number is written as the sum it is,
        // in brackets, its fraction as the quotient: `(1+(-2):(9))`.
        std::unique_ptr<TAvaldis> sum = ParseAvaldis("(" + parent->GetChild(0)->GetText() + "+("
                                                     + fraction->GetChild(0)->GetText() + "):("
                                                     + fraction->GetChild(1)->GetText() + "))");
        // The mixed number may itself be the root. In both branches the old node, with the
        // fraction inside it, is destroyed, so nothing may use fraction or parent afterwards.
        if (TAvaldis* outer = parent->Parent())
            std::unique_ptr<TAvaldis> old = outer->SetChild(outer->IndexOfChild(parent), std::move(sum));
        else
            expression = std::move(sum);
        return;
    }
    const bool inProduct = parent != nullptr && parent->Is<TKorJag>();
    int at = inProduct ? parent->IndexOfChild(fraction) : -1;

    const TAvaldis* numerator = fraction->GetChild(0);
    const TAvaldis* denominator = fraction->GetChild(1);
    // A sum needs brackets, and so does a product of three or more children. A signed numerator
    // needs them only when something stands before the fraction in its product: 2*(-a):b, but -a:b
    // on its own.
    const bool numeratorBracketed = numerator->Is<TSumVah>()
        || (numerator->Is<TKorJag>()
            && (numerator->ChildCount() >= 3
                || (numerator->ChildCount() > 0 && numerator->GetChild(0)->Is<TMark>() && inProduct && at > 0)));
    // Any product in the denominator is bracketed, since a division takes only the next factor:
    // 12:(2*3) is 2, while 12:2*3 is 18.
    const bool denominatorBracketed = denominator->Is<TSumVah>() || denominator->Is<TKorJag>();

    auto quotient = std::make_unique<TKorJag>();
    std::unique_ptr<TAvaldis> a = numerator->Clone();
    std::unique_ptr<TAvaldis> b = denominator->Clone();
    quotient->AddChild(numeratorBracketed ? InBrackets(std::move(a)) : std::move(a));
    // Kept because the sign may still change to "*" when the whole fraction was a divisor.
    TAvaldis* middle = quotient->AddChild(OperationBox(":"));
    quotient->AddChild(denominatorBracketed ? InBrackets(std::move(b)) : std::move(b));

    if (inProduct) {
        const TAvaldis* first = parent->GetChild(0);
        const bool leadingSign = IsSignText(first, "+") || IsSignText(first, "-");
        const int firstFactor = leadingSign ? 1 : 0;
        // Another factor comes before the fraction, so the sign joining them becomes a box too.
        // Dividing by a fraction divides by its numerator and multiplies by its denominator:
        // 12:(2/3) becomes 12:2*3, which is 18 both ways.
        if (at > firstFactor) {
            std::string before = "*";
            const TAvaldis* previous = parent->GetChild(at - 1);
            // The old sign is removed because the quotient now starts with its own. The fraction
            // moves one place to the left, so at must follow. Without a sign the factors were
            // multiplied, which is why before starts as "*".
            if (previous->Is<TMark>()) {
                before = previous->GetSign();
                parent->DeleteChild(at - 1);
                --at;
            }
            const bool divided = before == ":";
            quotient->InsertChild(0, OperationBox(divided ? ":" : "*"));
            if (divided)
                middle->SetSign("*");
        }
        const TAvaldis* next = at + 1 < parent->ChildCount() ? parent->GetChild(at + 1) : nullptr;
        // A following factor without a sign gets a written "*", to keep it apart from the divisor.
        // This sign carries no box code.
        if (next != nullptr && !next->Is<TMark>())
            parent->InsertChild(at + 1, TMark::CreateFromSign("*"));
        std::unique_ptr<TAvaldis> old = parent->SetChild(at, std::move(quotient));
        return;
    }
    if (parent == nullptr) {
        // Destroys the old fraction along with its numerator and denominator, which is why the
        // quotient was built from clones.
        expression = std::move(quotient);
        return;
    }
    std::unique_ptr<TAvaldis> old = parent->SetChild(parent->IndexOfChild(fraction), std::move(quotient));
}

void TRuleMurdToJag::CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                                      int32_t inputMode)
{
    const std::unique_ptr<TAvaldis> expected = AppliedCopy(*this, expression, inputMode, object);
    const TAvaldisRefs boxes = expected->GetConstrained();
    // Every box is first checked for a usable sign, and only then are the signs compared. If ":"
    // and "*" are expected and the learner types "*" and leaves the second box empty, the missing
    // sign in box 1 is reported, not the wrong one in box 0.
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const std::string& text = TypedBox(typed, i);
        if (text.empty())
            RefuseTyped(ErrSignMissing, static_cast<int32_t>(i));
        if (text != "*" && text != ":")
            RefuseTyped(ErrNotOperation, static_cast<int32_t>(i));
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (TypedBox(typed, i) != boxes[i]->GetSign())
            RefuseTyped(ErrWrongSign, static_cast<int32_t>(i));
    }
}

}  // namespace kolvik

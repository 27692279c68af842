#include "rules/algebra/RuleXJagatudYksMurd.h"

#include <string>

#include "rules/Equality.h"
#include "rules/algebra/IdentityRuleSupport.h"
#include "rules/RuleHelpers.h"

namespace kolvik {

namespace {

// Codes of XJAGATUDYKSMURD_ERRORS.
enum : int32_t {
    ErrNotFractionOverOne = 0,
    ErrLoneSign = 2,
    ErrOperatorMissing = 3,
    ErrNothingTyped = 4,
    ErrUnreadable = 5,
    ErrOtherForm = 6,
    ErrWrongValue = 7,
    ErrFractionPart = 8,
};

bool IsFractionPart(const TAvaldis& node)
{
    return node.Parent() != nullptr && node.Parent()->Is<TSegaarv>();
}

bool IsOverOne(const TAvaldis* node)
{
    return node != nullptr && node->Is<TMurd>() && node->ChildCount() == 2 && IsOne(node->GetDenominator());
}

TAvaldis* MarkedFraction(const TAvaldisRefs& parts)
{
    if (parts.size() == 1 && IsOverOne(parts[0]))
        return parts[0];
    if (parts.size() == 2 && parts[0]->Is<TMark>() && IsOverOne(parts[1]))
        return parts[1];
    return nullptr;
}

// A sum, or a product that begins with "+" or "-".
bool IsSigned(const TAvaldis& node)
{
    return node.Is<TSumVah>() || (node.Is<TKorJag>() && node.ChildCount() > 0 && IsSignMark(node.GetChild(0)));
}

bool HasMark(const TAvaldis& node)
{
    if (!node.Is<TKorJag>())
        return false;
    for (const auto& child : node.AsContainer()->Children()) {
        if (child != nullptr && child->Is<TMark>())
            return true;
    }
    return false;
}

}  // namespace

// The census of the facts pass (TTreeCensus::Count, model/TreeFactsPass.cpp)
// stands in for this search: it notes OneDenominator, a fraction of two
// children whose denominator is a number 1; a change of this search changes
// it there too.
TSelections TRuleXJagatudYksMurd::FindSelections(TAvaldis& expression)
{
    return FirstPlace(expression, [](const TAvaldis& node) { return IsOverOne(&node) && !IsFractionPart(node); });
}

void TRuleXJagatudYksMurd::CheckMarks(TAvaldis& expression)
{
    if (expression.GetSelected().empty())
        throw ERuleException(ErrNotFractionOverOne);
    const TAvaldisRefs parts = UnfoldMarked(expression, false);
    if (const int32_t lone = FindLoneMarkedSign(parts); lone >= 0)
        throw ERuleException::CreateWithValue(ErrLoneSign, lone);
    const TAvaldis* fraction = MarkedFraction(parts);
    if (fraction == nullptr)
        throw ERuleException(ErrNotFractionOverOne);
    if (IsFractionPart(*fraction))
        throw ERuleException(ErrFractionPart);
}

void TRuleXJagatudYksMurd::Apply(std::unique_ptr<TAvaldis>& expression, int32_t /*inputMode*/,
                                 const TRuleObject* /*object*/)
{
    if (!expression)
        throw EInternalError("no expression to apply the rule to");
    TAvaldis* fraction = MarkedFraction(UnfoldMarked(*expression, false));
    if (fraction == nullptr)
        throw EInternalError("no marked fraction");
    const TAvaldis& numerator = *fraction->GetNumerator();
    TAvaldis* parent = fraction->Parent();
    if (parent == nullptr || !parent->Is<TKorJag>()) {
        std::unique_ptr<TAvaldis> box = numerator.Clone();
        box->ConstraintCode = BoxExpression;
        ReplaceNode(expression, fraction, std::move(box));
        return;
    }

    const int a = parent->IndexOfChild(fraction);
    const bool divided = IsDividedFactor(*fraction, *parent);
    const bool isSigned = IsSigned(numerator);
    const bool marked = HasMark(numerator);
    const TAvaldis* before = a > 0 ? parent->GetChild(a - 1) : nullptr;
    // A factor written side by side before the fraction gets an operator of
    // its own: without it the numerator would run into that factor.
    const bool sideBySide = before != nullptr && !before->Is<TMark>();
    const std::string beforeSign = sideBySide ? (divided ? ":" : "*") : before != nullptr ? before->GetSign() : "";
    const bool bracket = (isSigned && (a == 0 || beforeSign == "+" || beforeSign == "-" || beforeSign == "*"))
        || (beforeSign == ":" && (isSigned || marked));
    std::unique_ptr<TAvaldis> written = bracket ? InBrackets(numerator.Clone()) : numerator.Clone();
    // A factor that followed the fraction side by side keeps its place
    // after an operator, unless the numerator reads with it side by side as
    // the fraction did ({12/1}y gives 12y); a divided one keeps its ":".
    const TAvaldis* after = a + 1 < parent->ChildCount() ? parent->GetChild(a + 1) : nullptr;
    if (after != nullptr && !after->Is<TMark>() && (divided || !ReadsSideBySide(*written, *after)))
        parent->InsertChild(a + 1, TMark::CreateFromSign(divided ? ":" : "*"));

    auto box = std::make_unique<TKorJag>();
    if (!beforeSign.empty())
        box->AddChild(TMark::CreateFromSign(beforeSign));
    box->AddChild(std::move(written));
    box->ConstraintCode = BoxExpression;
    parent->DeleteChild(a);
    parent->InsertChild(a, std::move(box));
    if (a > 0 && !sideBySide)
        parent->DeleteChild(a - 1);
}

void TRuleXJagatudYksMurd::CheckTypedResult(TAvaldis& expression, const TStrings& typedBoxes,
                                            const TRuleObject* object, int32_t inputMode)
{
    std::unique_ptr<TAvaldis> copy = expression.Clone();
    Apply(copy, inputMode, object);
    const TAvaldis* expected = FirstBox(*copy);
    if (expected == nullptr)
        throw EInternalError("the result has no box");
    const std::string expectedText = expected->GetText();
    const bool expectedOperator = !expectedText.empty() && (expectedText[0] == '*' || expectedText[0] == ':');

    const std::string& text = TypedBox(typedBoxes, 0);
    std::unique_ptr<TAvaldis> typed;
    if (!text.empty()) {
        if (text.size() > 1 && (text[0] == '*' || text[0] == ':') && text[1] != '+' && text[1] != '-') {
            if (!expectedOperator)
                throw ERuleException(ErrUnreadable);
            typed = ParseWithLeadingOperator(text, ErrUnreadable);
        } else {
            typed = ParseTypedOrRefuse(text, ErrUnreadable);
        }
    }
    if (text.empty())
        RefuseTyped(ErrNothingTyped, 0);
    const TAvaldis* holder = expected->Parent();
    if (holder != nullptr && holder->Is<TKorJag>() && IndexInParent(*expected) >= 2 && text[0] != '*'
        && text[0] != ':')
        RefuseTyped(ErrOperatorMissing, 0);
    // The box's own text is right by itself; the equality test is asked
    // about any other text.
    if (expectedText == typed->GetText())
        return;
    if (holder != nullptr && holder->Is<TKorJag>()) {
        std::unique_ptr<TAvaldis> replaced = holder->Clone();
        replaced->SetChild(IndexInParent(*expected), typed->Clone());
        if (!ExpressionsEqual(*replaced, *holder, Problem))
            RefuseTyped(ErrWrongValue, 0);
    } else if (!ExpressionsEqual(*expected, *typed, Problem)) {
        RefuseTyped(ErrWrongValue, 0);
    }
    RefuseTyped(ErrOtherForm, 0);
}

}  // namespace kolvik

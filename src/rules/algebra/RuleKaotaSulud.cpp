#include "rules/algebra/RuleKaotaSulud.h"

#include <string>

#include "rules/Equality.h"
#include "rules/algebra/IdentityRuleSupport.h"
#include "rules/RuleHelpers.h"

namespace kolvik {

namespace {

// Codes of KAOTASULUD_ERRORS.
enum : int32_t {
    ErrNothingMarked = 0,
    ErrTooMuchMarked = 1,
    ErrNotBracket = 2,
    ErrSumInProduct = 3,
    ErrWrongSign = 4,
    ErrPowerPart = 5,
    ErrNotSign = 6,
    ErrSignWithoutPart = 7,
    ErrSignMissing = 8,
    ErrInsideMarked = 9,
};

// Constraint code of a sign box: only "+" or "-" may be typed into it.
constexpr int32_t BoxSignOnly = 10;

bool IsPower(const TAvaldis* node)
{
    return node != nullptr && node->Is<TAste>();
}

bool IsBracket(const TAvaldis* node)
{
    return node != nullptr && node->Is<TSulgavaldis>() && node->ChildCount() == 1 && node->GetChild(0) != nullptr;
}

std::string Flipped(const std::string& sign)
{
    return sign == "-" ? "+" : "-";
}

void MakeSignBox(TAvaldis& mark)
{
    mark.ConstraintCode = BoxSignOnly;
}

std::unique_ptr<TAvaldis> SignBox(const std::string& sign)
{
    std::unique_ptr<TAvaldis> mark = TMark::CreateFromSign(sign);
    MakeSignBox(*mark);
    return mark;
}

// Gives every term of the sum a leading sign box, the term's own sign
// (flipped under an outer "-") or the outer sign.
void SignEveryTerm(TAvaldis& sum, const std::string& outer)
{
    for (int i = 0; i < sum.ChildCount(); ++i) {
        TAvaldis* term = sum.GetChild(i);
        if (term->Is<TKorJag>() && term->ChildCount() > 0 && IsSignMark(term->GetChild(0))) {
            TAvaldis& sign = *term->GetChild(0);
            MakeSignBox(sign);
            if (outer == "-")
                sign.SetSign(Flipped(sign.GetSign()));
            if (sign.GetSign().empty())
                sign.SetSign("+");
        } else if (term->Is<TKorJag>()) {
            term->InsertChild(0, SignBox(outer));
        } else {
            sum.SetChild(i, MarkedNode(outer, term->Clone()));
            MakeSignBox(*sum.GetChild(i)->GetChild(0));
        }
    }
}

void ClearLeadingPlus(TAvaldis& sum)
{
    if (sum.ChildCount() == 0)
        return;
    TAvaldis* first = sum.GetChild(0);
    if (first->Is<TKorJag>() && first->ChildCount() > 0 && IsMarkWithSign(first->GetChild(0), "+"))
        first->GetChild(0)->SetSign("");
}

// A leading sign of the inner product moves out: a "-" flips the sign box,
// which is then cleared when it reads "+" outside a later term of a sum.
void MergeInnerSign(TAvaldis& inner, TAvaldis& signBox, const TAvaldis& term)
{
    if (!inner.Is<TKorJag>() || inner.ChildCount() == 0 || !IsSignMark(inner.GetChild(0)))
        return;
    if (inner.GetChild(0)->GetSign() == "-")
        signBox.SetSign(Flipped(signBox.GetSign()));
    if (signBox.GetSign() == "+" && !IsLaterTerm(term))
        signBox.SetSign("");
    inner.DeleteChild(0);
}

// Path of a signed bracket marked whole: the product [sign, bracket].
void RemoveSignedBracket(std::unique_ptr<TAvaldis>& root, TAvaldis& term)
{
    TAvaldis& sign = *term.GetChild(0);
    MakeSignBox(sign);
    std::unique_ptr<TAvaldis> inner = term.GetChild(1)->GetChild(0)->Clone();
    if (inner->Is<TSumVah>()) {
        SignEveryTerm(*inner, sign.GetSign().empty() ? "+" : sign.GetSign());
        const TAvaldis* holder = term.Parent();
        if (holder == nullptr || holder->IndexOfChild(&term) == 0 || !holder->Is<TSumVah>())
            ClearLeadingPlus(*inner);
        ReplaceNode(root, &term, std::move(inner));
        return;
    }
    MergeInnerSign(*inner, sign, term);
    term.SetChild(1, std::move(inner));
}

// Path of a bracket that is a factor of a product.
void RemoveFactorBracket(TAvaldis& product, TAvaldis& bracket)
{
    if (IsSignMark(product.GetChild(0)) || IsMarkWithSign(product.GetChild(0), ""))
        MakeSignBox(*product.GetChild(0));
    else
        product.InsertChild(0, SignBox(""));
    TAvaldis& signBox = *product.GetChild(0);
    int at = product.IndexOfChild(&bracket);
    std::string op = "*";
    for (int i = 1; i < at; ++i) {
        if (IsOperatorMark(product.GetChild(i)))
            op = product.GetChild(i)->GetSign();
    }
    std::unique_ptr<TAvaldis> inner = bracket.GetChild(0)->Clone();
    MergeInnerSign(*inner, signBox, product);
    if (inner->Is<TKorJag>() && op == ":") {
        for (int i = 0; i < inner->ChildCount(); ++i) {
            TAvaldis* child = inner->GetChild(i);
            if (child->Is<TMark>())
                child->SetSign(child->GetSign() == ":" ? "*" : ":");
        }
    }
    // A factor side by side with the bracket gets the operator between it
    // and what the bracket held, unless the two read side by side as a
    // product as they stand (2(x) gives 2x, (3)(2y) gives 3(2y)).
    if (at > 1 && !product.GetChild(at - 1)->Is<TMark>()
        && WritesOperatorBetween(op, *product.GetChild(at - 1), *inner)) {
        product.InsertChild(at, TMark::CreateFromSign(op));
        ++at;
    }
    if (at + 1 < product.ChildCount() && !product.GetChild(at + 1)->Is<TMark>()
        && WritesOperatorBetween(op, *inner, *product.GetChild(at + 1)))
        product.InsertChild(at + 1, TMark::CreateFromSign(op));
    product.SetChild(at, std::move(inner));
}

// Path of a bracket standing alone: the whole expression, a first term, a
// fraction part, a side of a relation or the base of a power.
void RemoveLoneBracket(std::unique_ptr<TAvaldis>& root, TAvaldis& bracket)
{
    std::unique_ptr<TAvaldis> inner = bracket.GetChild(0)->Clone();
    const TAvaldis* holder = bracket.Parent();
    if (inner->Is<TKorJag>()) {
        if (inner->ChildCount() > 0 && IsSignMark(inner->GetChild(0)))
            MakeSignBox(*inner->GetChild(0));
        else
            inner->InsertChild(0, SignBox(""));
    } else if (inner->Is<TSumVah>()) {
        SignEveryTerm(*inner, "+");
        if (holder == nullptr || holder->IndexOfChild(&bracket) == 0 || !holder->Is<TSumVah>())
            ClearLeadingPlus(*inner);
    } else {
        inner = MarkedNode("", std::move(inner));
        MakeSignBox(*inner->GetChild(0));
    }
    ReplaceNode(root, &bracket, std::move(inner));
}

// A later term of a sum as printed: a sum nested as a term prints its
// terms where it stands.
bool IsPrintedLaterTerm(const TAvaldis& term)
{
    const TAvaldis* node = &term;
    while (node->Parent() != nullptr && node->Parent()->Is<TSumVah>() && node->Parent()->IndexOfChild(node) == 0
           && node->Parent()->Parent() != nullptr && node->Parent()->Parent()->Is<TSumVah>())
        node = node->Parent();
    return IsLaterTerm(*node);
}

// The whole product [sign, bracket].
bool IsSignedBracket(const TAvaldis* node)
{
    return node != nullptr && node->Is<TKorJag>() && node->ChildCount() == 2 && node->GetChild(0)->Is<TMark>()
        && IsBracket(node->GetChild(1));
}

// A sign and a fraction: -{z/5}.
bool IsSignedFraction(const TAvaldis* node)
{
    return node->Is<TKorJag>() && node->ChildCount() == 2 && IsSignMark(node->GetChild(0))
           && node->GetChild(1)->Is<TMurd>();
}

// A bracket of a power's base or exponent that nothing needs: around
// another bracket, or around a lone letter ((x)^{2} is x^{2}). A number's
// bracket stays: 2(3)^{2} would run together, and the power rules raise a
// bracket ((3)^{2}) where they leave a number's power (3^{2}) to its own
// rule, which not every type has.
bool IsNeedlessPowerBracket(const TAvaldis& bracket)
{
    const TAvaldis* inner = bracket.GetChild(0);
    return inner->Is<TSulgavaldis>() || inner->Is<TMuutuja>();
}

bool Qualifies(const TAvaldis& node)
{
    if (!IsBracket(&node))
        return false;
    const TAvaldis* inner = node.GetChild(0);
    const TAvaldis* holder = node.Parent();
    if (IsPower(holder))
        return IsNeedlessPowerBracket(node);
    if (TRule::IsMonomial(inner, false) || inner->Is<TMurd>())
        return true;
    // A sum, or a fraction with a sign in front (a letter's fraction put in
    // for the letter after a sign: -c with c=-{z/5} gives -(-{z/5})), whose
    // bracket is not a factor beside others: a number before it is
    // multiplied in by its own rule.
    if (inner->Is<TSumVah>() || IsSignedFraction(inner))
        return holder == nullptr || !holder->Is<TKorJag>() || IsSignedBracket(holder);
    return false;
}

}  // namespace

TSelections TRuleKaotaSulud::FindSelections(TAvaldis& expression)
{
    return FirstPlace(expression, Qualifies);
}

void TRuleKaotaSulud::CheckMarks(TAvaldis& expression)
{
    TAvaldisRefs parts = expression.GetSelected();
    if (parts.empty())
        throw ERuleMarkException(ErrNothingMarked);
    if (parts.size() > 2)
        RefuseMarkAt(ErrTooMuchMarked, *parts[2]);
    if (parts.size() == 2 && parts[0]->Is<TMark>() && NextSibling(*parts[0]) != parts[1])
        RefuseMarkAt(ErrSignWithoutPart, *parts[0]);

    const TAvaldis* first = parts[0];
    const bool oneBracket =
        parts.size() == 1 && IsBracket(first) && (!IsPower(first->Parent()) || IsNeedlessPowerBracket(*first));
    const bool oneProduct = parts.size() == 1 && first->Is<TKorJag>();
    const bool signAndBracket = parts.size() == 2 && first->Is<TMark>() && IsBracket(parts[1]);
    if (!oneBracket && !oneProduct && !signAndBracket) {
        if (first->Is<TSulgavaldis>() && IsPower(first->Parent()))
            RefuseMarkAt(ErrPowerPart, *first);
        if (parts.size() == 1 && first->Parent() != nullptr && first->Parent()->Is<TSulgavaldis>())
            RefuseMarkAt(ErrInsideMarked, *first);
        if (parts.size() == 1)
            RefuseMarkAt(ErrNotBracket, *first);
        if (first->Is<TSulgavaldis>() || first->Is<TKorJag>())
            RefuseMarkAt(ErrTooMuchMarked, *parts[1]);
        if (!first->Is<TMark>())
            RefuseMarkAt(ErrNotBracket, *first);
        RefuseMarkAt(ErrNotBracket, *parts[1]);
    }

    const TAvaldis* holder = nullptr;
    if (oneProduct) {
        const TAvaldis& product = *first;
        holder = product.Parent();
        const bool insideBracket = holder != nullptr && holder->Is<TSulgavaldis>();
        const int count = product.ChildCount();
        if (count > 2 && insideBracket)
            RefuseMarkAt(ErrInsideMarked, product);
        if (count > 2)
            RefuseMarkAt(ErrTooMuchMarked, *product.GetChild(2));
        if (count == 1 && !IsBracket(product.GetChild(0)))
            RefuseMarkAt(insideBracket ? ErrInsideMarked : ErrNotBracket,
                         insideBracket ? product : *product.GetChild(0));
        if (count == 2 && !IsSignedBracket(&product))
            RefuseMarkAt(insideBracket ? ErrInsideMarked : ErrNotBracket,
                         insideBracket ? product : *product.GetChild(1));
        parts = product.GetChildren();
    }
    const TAvaldis& bracket = *parts.back();
    if (!oneProduct)
        holder = bracket.Parent();
    const TAvaldis* inner = bracket.GetChild(0);
    if (IsMonomial(inner, false))
        return;
    if (inner->Is<TSumVah>() && holder != nullptr && holder->Is<TKorJag>())
        RefuseMarkAt(ErrSumInProduct, oneProduct ? *parts.front() : bracket);
}

void TRuleKaotaSulud::Apply(std::unique_ptr<TAvaldis>& expression, int32_t /*inputMode*/,
                            const TRuleObject* /*object*/)
{
    if (!expression)
        throw EInternalError("no expression to apply the rule to");
    const TAvaldisRefs parts = expression->GetSelected();
    if (parts.empty())
        throw EInternalError("nothing is marked");
    if (parts.size() == 1 && IsSignedBracket(parts[0])) {
        RemoveSignedBracket(expression, *parts[0]);
        return;
    }
    TAvaldis* bracket = parts.back();
    if (parts.size() == 1 && bracket->Is<TKorJag>() && bracket->ChildCount() == 1)
        bracket = bracket->GetChild(0);
    if (!IsBracket(bracket))
        throw EInternalError("no marked bracket");
    TAvaldis* holder = bracket->Parent();
    if (holder != nullptr && holder->Is<TKorJag>())
        RemoveFactorBracket(*holder, *bracket);
    else
        RemoveLoneBracket(expression, *bracket);
}

void TRuleKaotaSulud::CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                                       int32_t inputMode)
{
    std::unique_ptr<TAvaldis> copy = expression.Clone();
    Apply(copy, inputMode, object);
    const TAvaldisRefs boxes = copy->GetConstrained();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const auto index = static_cast<int32_t>(i);
        const std::string& s = TypedBox(typed, i);
        const std::string& e = boxes[i]->GetSign();
        const TAvaldis* term = boxes[i]->Parent();
        if (!s.empty() && s != "+" && s != "-")
            RefuseTyped(ErrNotSign, index);
        if (!e.empty() && term != nullptr && IsPrintedLaterTerm(*term) && s.empty())
            RefuseTyped(ErrSignMissing, index);
        if (s == e || (e.empty() && (s == "+" || s.empty())))
            continue;
        if (term == nullptr || !SimplifiesToZero(*term, Problem))
            RefuseTyped(ErrWrongSign, index);
    }
}

}  // namespace kolvik

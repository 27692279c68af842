/*
 * Finds a sum with a zero term, checks that the marked terms belong to one sum, and replaces them
 * with a nested sum of those that are not zero. CheckMarks reports unfit marks as rule errors,
 * while Apply throws internal errors for marks it cannot work on, so the check belongs before it.
 * CheckTypedResult runs Apply on a clone to get the built box, then compares the typed terms with
 * the marked ones by value, by count and finally by text.
 */
#include "rules/algebra/RuleXPlussMiinusNull.h"

#include <string>

#include "rules/Equality.h"
#include "rules/algebra/IdentityRuleSupport.h"
#include "rules/RuleHelpers.h"
#include "rules/TakeList.h"

namespace kolvik {

namespace {

// Codes of XPLUSSMIINUSNULL_ERRORS.
enum : int32_t {
    ErrNoZeroWithTerm = 0,
    ErrNotOneSum = 1,
    ErrLoneSign = 2,
    ErrUnreadable = 3,
    ErrSignMissing = 4,
    ErrNothingTyped = 5,
    ErrWrongValue = 6,
    ErrZeroLeft = 7,
    ErrOtherTerms = 8,
};

// A node that is not a sum counts as one term, or as none when it is zero, so a typed "x" and a
// marked x+0 both give 1.
int CountNonZeroTerms(const TAvaldis& node)
{
    if (!node.Is<TSumVah>())
        return IsZeroTerm(&node) ? 0 : 1;
    int count = 0;
    for (const auto& term : node.AsContainer()->Children()) {
        if (!IsZeroTerm(term.get()))
            ++count;
    }
    return count;
}

// The printed text with a "+" in front when it begins with neither sign.
std::string SignedText(const TAvaldis& node)
{
    std::string text = node.GetText();
    if (text.empty() || (text[0] != '+' && text[0] != '-'))
        text.insert(0, "+");
    return text;
}

}  // namespace

TSelections TRuleXPlussMiinusNull::FindSelections(TAvaldis& expression)
{
    return FirstPlace(expression, [](const TAvaldis& node) {
        if (!node.Is<TSumVah>())
            return false;
        for (const auto& term : node.AsContainer()->Children()) {
            if (IsZeroTerm(term.get()))
                return true;
        }
        return false;
    });
}

// Accepts at least two marked terms of one sum, one of them zero. UnfoldMarked runs first, so the
// tests below see single terms.
void TRuleXPlussMiinusNull::CheckMarks(TAvaldis& expression)
{
    if (expression.GetSelected().empty())
        throw ERuleException(ErrNoZeroWithTerm);
    const TAvaldisRefs parts = UnfoldMarked(expression, true);
    if (const int32_t lone = FindLoneMarkedSign(parts); lone >= 0)
        throw ERuleException::CreateWithValue(ErrLoneSign, lone);
    const TAvaldis* sum = parts.front()->Parent();
    if (sum == nullptr || !sum->Is<TSumVah>())
        throw ERuleException(ErrNotOneSum);
    bool zeroFound = false;
    bool otherFound = false;
    for (const TAvaldis* part : parts) {
        if (part->Parent() != sum)
            throw ERuleException(ErrNotOneSum);
        // Just the first zero sets zeroFound; a second one falls through to otherFound. That way
        // 0+0 is accepted, although it has no nonzero term.
        if (!zeroFound && IsZeroTerm(part))
            zeroFound = true;
        else
            otherFound = true;
    }
    if (!zeroFound || !otherFound)
        throw ERuleException(ErrNoZeroWithTerm);
}

// Moves the marked terms out of the sum, drops the zeros and puts the rest back as one nested sum
// at the place of the first marked term.
void TRuleXPlussMiinusNull::Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode,
                                  const TRuleObject* /*object*/)
{
    if (!expression)
        throw EInternalError("no expression to apply the rule to");
    const TAvaldisRefs parts = UnfoldMarked(*expression, true);
    if (parts.empty() || parts.front()->Parent() == nullptr)
        throw EInternalError("no marked terms of a sum");
    TAvaldis* sum = parts.front()->Parent();
    // Taken before the loop, because each extraction shifts the indices of the terms behind it;
    // for the same reason the loop looks up each part anew.
    const int p = sum->IndexOfChild(parts.front());
    auto kept = std::make_unique<TSumVah>();
    for (const TAvaldis* part : parts) {
        const int at = sum->IndexOfChild(part);
        if (at < 0)
            throw EInternalError("the marked parts are not terms of one sum");
        std::unique_ptr<TAvaldis> term = sum->ExtractChild(at);
        if (IsZeroTerm(term.get()))
            continue;
        // A kept term that now opens the whole sum loses its "+": with 0+x marked, the zero is
        // dropped and +x becomes x. With p above 0 the sign stays, as it joins the box to the term
        // before it.
        if (kept->ChildCount() == 0 && p == 0 && term->Is<TKorJag>() && term->ChildCount() > 0
            && IsMarkWithSign(term->GetChild(0), "+"))
            term->DeleteChild(0);
        kept->AddChild(std::move(term));
    }
    // With zeros alone marked, one 0 must remain, or the box would be empty: 0+0 gives 0, and +0+0
    // marked in x+0+0 gives +0.
    if (kept->ChildCount() == 0) {
        if (p > 0)
            kept->AddChild(MarkedNode("+", TArv::CreateFromInt64(0)));
        else
            kept->AddChild(TArv::CreateFromInt64(0));
    }
    if (inputMode == InputModeVaba)
        kept->ConstraintCode = BoxExpression;
    sum->InsertChild(p, std::move(kept));
}

// The tests run from general to particular: readable text, leading sign, equal value, no zero
// left, same number of terms, same terms. The order decides which error the user sees.
void TRuleXPlussMiinusNull::CheckTypedResult(TAvaldis& expression, const TStrings& typedBoxes,
                                             const TRuleObject* /*object*/, int32_t inputMode)
{
    if (inputMode != InputModeVaba)
        return;
    const TAvaldisRefs parts = UnfoldMarked(expression, true);
    if (parts.empty())
        throw EInternalError("nothing is marked");
    const std::string& text = TypedBox(typedBoxes, 0);
    if (text.empty())
        RefuseTyped(ErrNothingTyped, 0);
    std::unique_ptr<TAvaldis> typed = ParseTypedOrRefuse(text, ErrUnreadable);
    // A box that does not open the sum needs its own sign, since the text stands directly after
    // another term.
    if (IndexInParent(*parts.front()) != 0 && text[0] != '+' && text[0] != '-')
        RefuseTyped(ErrSignMissing, 0);

    auto marked = std::make_unique<TSumVah>();
    for (const TAvaldis* part : parts)
        marked->AddChild(part->Clone());
    // The box's own text needs no equality proof (the equality test cannot
    // yet prove every expression equal to itself).
    std::unique_ptr<TAvaldis> result = expression.Clone();
    // Apply takes terms out of the tree it is given, so it works on the clone; parts still points
    // into the untouched expression.
    Apply(result, inputMode, nullptr);
    const TAvaldis* box = FirstBox(*result);
    const bool ownText = box != nullptr && box->GetText() == typed->GetText();
    if (!ownText && !ExpressionsEqual(*marked, *typed, Problem))
        RefuseTyped(ErrWrongValue, 0);
    // Zeros are refused in a typed sum only. A lone 0 passes here, as it is the right answer for
    // 0+0.
    if (typed->Is<TSumVah>()) {
        for (const auto& term : typed->AsContainer()->Children()) {
            if (IsZeroTerm(term.get()))
                RefuseTyped(ErrZeroLeft, 0);
        }
    }
    if (CountNonZeroTerms(*typed) != CountNonZeroTerms(*marked))
        RefuseTyped(ErrOtherTerms, 0);

    // Terms are matched by signed text in any order, and each typed term uses up one entry, so
    // x+x+0 needs two x terms. SignedText makes a leading x equal to a later +x.
    TTakeList<std::string> remaining;
    for (const auto& term : marked->AsContainer()->Children()) {
        if (!IsZeroTerm(term.get()))
            remaining.push_back(SignedText(*term));
    }
    TAvaldisRefs typedTerms;
    if (typed->Is<TSumVah>())
        typedTerms = typed->GetChildren();
    else
        typedTerms.push_back(typed.get());
    for (const TAvaldis* term : typedTerms) {
        if (IsZeroTerm(term))
            continue;
        const std::string termText = SignedText(*term);
        if (!remaining.TakeFirst([&](const std::string& text) { return text == termText; }))
            RefuseTyped(ErrOtherTerms, 0);
    }
    if (!remaining.empty())
        RefuseTyped(ErrOtherTerms, 0);
}

}  // namespace kolvik

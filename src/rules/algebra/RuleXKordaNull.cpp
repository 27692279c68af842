/*
 * Turns a product with a factor 0 into 0 and judges the typed result. FindSelections and
 * CheckMarks ask for the same things: a 0 that is multiplied, at least one more factor and no
 * divisor 0. Apply empties the marked product and puts a single boxed 0 into it. CheckTypedResult
 * does not use that box: it works on the marked product before the change, because the product's
 * place in a sum decides whether a sign is needed and whether the answer may be left empty.
 */
#include "rules/algebra/RuleXKordaNull.h"

#include <string>

#include "rules/Equality.h"
#include "rules/algebra/IdentityRuleSupport.h"
#include "rules/RuleHelpers.h"

namespace kolvik {

namespace {

// Codes of XKORDANULL_ERRORS.
enum : int32_t {
    ErrNotZeroProduct = 0,
    ErrLoneSign = 1,
    ErrDifferentProducts = 2,
    ErrUnreadable = 3,
    ErrNotZero = 4,
    ErrSignMissing = 5,
    ErrNothingTyped = 6,
};

// A multiplied factor 0. A divisor 0 is no zero factor: 0 as a divisor is
// undefined and must stay in sight.
bool IsZeroFactor(const TAvaldis& node, const TAvaldis& product)
{
    return IsPlainZero(&node) && !IsDividedFactor(node, product);
}

// One divisor 0 rules out the whole product: 0*x:0 is undefined, not 0.
bool HasZeroDivisor(const TAvaldis& product)
{
    for (const auto& child : product.AsContainer()->Children()) {
        if (IsPlainZero(child.get()) && IsDividedFactor(*child, product))
            return true;
    }
    return false;
}

}  // namespace

TSelections TRuleXKordaNull::FindSelections(TAvaldis& expression)
{
    return FirstPlace(expression, [](const TAvaldis& node) {
        if (!node.Is<TKorJag>() || HasZeroDivisor(node))
            return false;
        bool zero = false;
        int factors = 0;
        for (const auto& child : node.AsContainer()->Children()) {
            if (child == nullptr || child->Is<TMark>())
                continue;
            // Marks are not counted, so -0 has one factor and is no place, while 0*x has two.
            ++factors;
            zero = zero || IsZeroFactor(*child, node);
        }
        return zero && factors >= 2;
    });
}

void TRuleXKordaNull::CheckMarks(TAvaldis& expression)
{
    const TAvaldisRefs read = expression.GetSelected();
    if (read.empty())
        throw ERuleException(ErrNotZeroProduct);
    if (const int32_t lone = FindLoneMarkedSign(read); lone >= 0)
        throw ERuleException::CreateWithValue(ErrLoneSign, lone);
    const TAvaldisRefs parts = UnfoldParts(read, false);
    const TAvaldis* product = parts.front()->Parent();
    if (product == nullptr || !product->Is<TKorJag>())
        throw ERuleException(ErrNotZeroProduct);
    for (const TAvaldis* part : parts) {
        if (part->Parent() != product)
            throw ERuleException(ErrDifferentProducts);
    }
    bool zero = false;
    bool other = false;
    for (const TAvaldis* part : parts) {
        if (part->Is<TMark>())
            continue;
        // Only the first zero sets the flag; a second one counts as the other factor, so 0*0 is
        // accepted.
        if (!zero && IsZeroFactor(*part, *product))
            zero = true;
        else
            other = true;
    }
    // The marking must be the product node itself. A 0 and one neighbour picked out of 0*x*y are
    // refused, although both flags are set.
    const bool wholeProduct = read.size() == 1 && read.front() == product;
    if (!zero || !other || !wholeProduct || HasZeroDivisor(*product))
        throw ERuleException(ErrNotZeroProduct);
}

void TRuleXKordaNull::Apply(std::unique_ptr<TAvaldis>& expression, int32_t /*inputMode*/,
                            const TRuleObject* /*object*/)
{
    if (!expression)
        throw EInternalError("no expression to apply the rule to");
    const TAvaldisRefs parts = UnfoldMarked(*expression, false);
    if (parts.empty() || parts.front()->Parent() == nullptr)
        throw EInternalError("no marked product");
    // The parent is fetched before the loop, because afterwards the parts no longer stand in it.
    TAvaldis* product = parts.front()->Parent();
    for (const TAvaldis* part : parts)
        product->RemoveChild(part);
    // A later term of a sum needs a sign before its 0, and it is "+" whatever stood there: a - 0*x
    // becomes a + 0.
    std::unique_ptr<TAvaldis> box =
        IsLaterTerm(*product) ? MarkedNode("+", TArv::CreateFromInt64(0)) : TArv::CreateFromInt64(0);
    box->ConstraintCode = BoxExpression;
    product->InsertChild(0, std::move(box));
}

void TRuleXKordaNull::CheckTypedResult(TAvaldis& expression, const TStrings& typedBoxes,
                                       const TRuleObject* /*object*/, int32_t /*inputMode*/)
{
    const TAvaldisRefs parts = UnfoldMarked(expression, false);
    if (parts.empty() || parts.front()->Parent() == nullptr)
        throw EInternalError("no marked product");
    const TAvaldis& product = *parts.front()->Parent();
    const std::string& text = TypedBox(typedBoxes, 0);
    const bool leadingOperator = !text.empty() && (text[0] == '*' || text[0] == ':');
    std::unique_ptr<TAvaldis> typed;
    // A leading operator is cut off for parsing only and refused further down. Thus "*0" is read
    // as 0 and then fails with ErrSignMissing in a later term, or with ErrUnreadable elsewhere.
    if (!text.empty())
        typed = ParseTypedOrRefuse(leadingOperator && text.size() >= 2 ? text.substr(1) : text, ErrUnreadable);
    // An empty answer is accepted only for a term of a sum, as when x + 0*y becomes x; anywhere
    // else something must be written in place of the product.
    if (text.empty()) {
        const TAvaldis* sum = product.Parent();
        if (sum != nullptr && sum->Is<TSumVah>())
            return;  // the zero term disappears
        RefuseTyped(ErrNothingTyped, 0);
    }
    if (IsLaterTerm(product) && text[0] != '+' && text[0] != '-')
        RefuseTyped(ErrSignMissing, 0);
    if (leadingOperator)
        RefuseTyped(ErrUnreadable, 0);
    // The answer need not be written as 0; an expression that simplifies to zero passes too.
    if (!SimplifiesToZero(*typed, Problem))
        throw ERuleException(ErrNotZero);
}

}  // namespace kolvik

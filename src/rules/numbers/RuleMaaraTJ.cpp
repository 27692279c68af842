/*
 * Numbers the operation signs of an arithmetic expression in an order in which they can be
 * computed, and checks a numbering typed by the learner. Apply collects the signs through the
 * mutually recursive OrderOf functions and gives each one a number box. CheckTypedResult does not
 * compare with that one solution, because several orders can be right. It reads one number per
 * counted operation, in text order, and lets TOrderCheck test them against the structure of the
 * expression.
 */
#include "rules/numbers/RuleMaaraTJ.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "rules/RuleHelpers.h"

namespace kolvik {

namespace {

// Codes of MAARATJ_ERRORS.
enum : int32_t {
    ErrUnsupported = 0,
    ErrNumberMissing = 1,
    ErrUnreadable = 2,
    ErrZero = 3,
    ErrTooLarge = 4,
    ErrRepeated = 5,
    ErrWrongOrder = 6,
    ErrNotWhole = 7,
};

// Box code of an order number.
constexpr int32_t BoxOrder = 7;

// These are the leaves of the count: a fraction or mixed number is one number, so its bar is not
// an operation.
bool IsSupportedNumber(const TAvaldis& node)
{
    return TRule::IsTaisarv(&node) || TRule::IsKymnend(&node) || TRule::IsMurd(&node) || TRule::IsSega(&node);
}

bool IsOperationSign(const TAvaldis* node)
{
    return node != nullptr && node->Is<TMark>() && (node->GetSign() == "*" || node->GetSign() == ":");
}

// The leading sign of a later term of a sum; nullptr when there is none.
TAvaldis* TermSign(const TAvaldis& term)
{
    if (term.Is<TKorJag>() && term.ChildCount() > 0 && term.GetChild(0)->Is<TMark>())
        return term.GetChild(0);
    return nullptr;
}

// The first child of a product after its leading sign.
int FirstFactorIndex(const TAvaldis& product)
{
    // In -2*3 the children are "-", 2, "*", 3 and the result is 1; in 2*3 it is 0. A leading "+"
    // or "-" is thus not taken for an operation of the product.
    return product.ChildCount() > 0 && product.GetChild(0)->Is<TMark>()
            && !IsOperationSign(product.GetChild(0))
        ? 1
        : 0;
}

// The product's brackets, recursively, then its "*" and ":" signs.
void OrderOfProduct(const TAvaldis& product, std::vector<TAvaldis*>& order);

// Declared ahead because brackets, products and sums call each other recursively.
void OrderOfNode(const TAvaldis& node, std::vector<TAvaldis*>& order);

void OrderOfBracket(const TAvaldis& bracket, std::vector<TAvaldis*>& order)
{
    if (bracket.ChildCount() > 0)
        OrderOfNode(*bracket.GetChild(0), order);
}

// Two passes are needed, since every bracket must be finished before the product's own signs. In
// 2*(3+4):(5-1) the order is "+", "-", "*", ":", so the boxes read 3, 1, 4, 2 from left to right.
void OrderOfProduct(const TAvaldis& product, std::vector<TAvaldis*>& order)
{
    for (int i = FirstFactorIndex(product); i < product.ChildCount(); ++i) {
        if (product.GetChild(i)->Is<TSulgavaldis>())
            OrderOfBracket(*product.GetChild(i), order);
    }
    for (int i = FirstFactorIndex(product); i < product.ChildCount(); ++i) {
        if (IsOperationSign(product.GetChild(i)))
            order.push_back(product.GetChild(i));
    }
}

// Three passes over the terms: the insides of brackets, then the "*" and ":" signs of the terms,
// then the signs between terms. For 2+3*(4-1) this gives "-" 1, "*" 2, "+" 3.
void OrderOfSum(const TAvaldis& sum, std::vector<TAvaldis*>& order)
{
    const TAvaldisRefs terms = sum.GetChildren();
    for (const TAvaldis* term : terms) {
        if (term->Is<TSulgavaldis>()) {
            OrderOfBracket(*term, order);
        } else if (term->Is<TKorJag>()) {
            for (int i = FirstFactorIndex(*term); i < term->ChildCount(); ++i) {
                if (term->GetChild(i)->Is<TSulgavaldis>())
                    OrderOfBracket(*term->GetChild(i), order);
            }
        }
    }
    for (const TAvaldis* term : terms) {
        if (!term->Is<TKorJag>())
            continue;
        for (int i = FirstFactorIndex(*term); i < term->ChildCount(); ++i) {
            if (IsOperationSign(term->GetChild(i)))
                order.push_back(term->GetChild(i));
        }
    }
    // Starts at the second term: a sign leading the first term belongs to its number or product
    // and joins no two terms.
    for (std::size_t i = 1; i < terms.size(); ++i) {
        if (TAvaldis* sign = TermSign(*terms[i]))
            order.push_back(sign);
    }
}

// The operation signs in the order they can be computed.
void OrderOfNode(const TAvaldis& node, std::vector<TAvaldis*>& order)
{
    if (node.Is<TSumVah>())
        OrderOfSum(node, order);
    else if (node.Is<TKorJag>())
        OrderOfProduct(node, order);
    else if (node.Is<TSulgavaldis>())
        OrderOfBracket(node, order);
}

// Walks the expression in text order and checks that every operation comes
// after the operations inside its operands.
class TOrderCheck {
public:
    // The vector is kept by reference, so it must outlive the checker. It needs one number for
    // each operation CountOperations finds, in text order.
    TOrderCheck(const std::vector<int64_t>& numbers, bool leftToRight) : numbers_(numbers), leftToRight_(leftToRight) {}

    // The largest number inside the node; none without operations.
    std::optional<int64_t> Check(const TAvaldis& node)
    {
        if (node.Is<TSumVah>())
            return CheckSum(node);
        if (node.Is<TKorJag>())
            return CheckProduct(node);
        if (node.Is<TSulgavaldis>() && node.ChildCount() > 0)
            return Check(*node.GetChild(0));
        return std::nullopt;
    }

private:
    // Has no range check, so the walk must take one box for exactly the signs CountOperations
    // counts. HasBox guards the places that look ahead to a sign not yet reached.
    int64_t Number(std::size_t box) const { return numbers_[box]; }
    bool HasBox(std::size_t box) const { return box < numbers_.size(); }

    [[noreturn]] static void Fail(std::size_t box) { RefuseTyped(ErrWrongOrder, static_cast<int32_t>(box)); }

    static void Merge(std::optional<int64_t>& into, std::optional<int64_t> value)
    {
        if (value && (!into || *value > *into))
            into = value;
    }

    // Tests each term against the signs on both sides of it. With 1, 2 typed for 2+3*4, the second
    // term returns 2, which is larger than the 1 on its "+", so box 0 is refused.
    std::optional<int64_t> CheckSum(const TAvaldis& sum)
    {
        std::optional<int64_t> largest;
        const int k = sum.ChildCount() - 1;
        for (int i = 0; i <= k; ++i) {
            std::optional<std::size_t> s;
            if (i > 0) {
                // Takes the box of the sign before this term. It must be taken before the
                // recursion, which uses up the boxes inside the term.
                s = p_++;
                Merge(largest, Number(*s));
            }
            const std::optional<int64_t> m = Check(*sum.GetChild(i));
            Merge(largest, m);
            if (m) {
                if (s && Number(*s) < *m)
                    Fail(*s);
                // After the recursion p_ is at the sign that follows the term. The last term has
                // no such sign in this sum, hence the test i < k.
                if (i < k && HasBox(p_) && Number(p_) < *m)
                    Fail(p_);
            }
            // Neighbouring signs of the same sum must rise from left to right. In 5-2+1 the
            // numbers 2, 1 are refused at box 0 when leftToRight_ is set and accepted otherwise.
            if (leftToRight_ && s && i < k && HasBox(p_) && Number(*s) > Number(p_))
                Fail(*s);
        }
        return largest;
    }

    // Works like CheckSum, but has no test for the last factor. There p_ is at the next sign after
    // the product, which belongs to an enclosing sum or product and acts on the operand holding
    // this one, so it must have a larger number in any case.
    std::optional<int64_t> CheckProduct(const TAvaldis& product)
    {
        std::optional<int64_t> largest;
        std::optional<std::size_t> s;
        for (int i = FirstFactorIndex(product); i < product.ChildCount(); ++i) {
            const TAvaldis* child = product.GetChild(i);
            if (child->Is<TMark>()) {
                s = p_++;
                Merge(largest, Number(*s));
                continue;
            }
            const std::optional<int64_t> m = Check(*child);
            Merge(largest, m);
            if (m) {
                if (s && Number(*s) < *m)
                    Fail(*s);
                if (HasBox(p_) && Number(p_) < *m)
                    Fail(p_);
            }
            if (leftToRight_ && s && HasBox(p_) && Number(*s) > Number(p_))
                Fail(*s);
            // A sign is compared only with the factor directly after it; the next sign sets s
            // again.
            s.reset();
        }
        return largest;
    }

    const std::vector<int64_t>& numbers_;
    bool leftToRight_;
    // Index of the next unread box. It moves on by one at each operation sign, in text order,
    // throughout the whole recursion.
    std::size_t p_ = 0;
};

}  // namespace

int32_t TRuleMaaraTJ::CountOperations(const TAvaldis& node)
{
    if (IsSupportedNumber(node))
        return 0;
    if (node.Is<TSumVah>()) {
        // n terms are joined by n - 1 signs; the operations inside the terms are added to that.
        int32_t count = node.ChildCount() - 1;
        for (const TAvaldis* term : node.GetChildren())
            count += CountOperations(*term);
        return count;
    }
    if (node.Is<TKorJag>()) {
        int32_t count = 0;
        bool afterFactor = false;
        for (int i = FirstFactorIndex(node); i < node.ChildCount(); ++i) {
            const TAvaldis* child = node.GetChild(i);
            if (child->Is<TMark>()) {
                ++count;
                afterFactor = false;
                continue;
            }
            // Two factors side by side without a sign, as in 2(3+4), are refused: there is no sign
            // that could carry a number box.
            if (afterFactor)
                throw ERuleException(ErrUnsupported);
            count += CountOperations(*child);
            afterFactor = true;
        }
        return count;
    }
    if (node.Is<TSulgavaldis>() && node.ChildCount() == 1)
        return CountOperations(*node.GetChild(0));
    throw ERuleException(ErrUnsupported);
}

int32_t TRuleMaaraTJ::RequireSeveralOperations(const TAvaldis& expression)
{
    const int32_t count = CountOperations(expression);
    // A single operation leaves nothing to order: 2+3 is refused, 2+3*4 with its two operations is
    // accepted.
    if (count <= 1)
        throw ERuleException(ErrUnsupported);
    return count;
}

TSelections TRuleMaaraTJ::FindSelections(TAvaldis& expression)
{
    if (Problem == nullptr || !Problem->IsA(TProblemClass::MaaraTJ))
        return {};
    try {
        // The count is dropped; what matters is whether it throws, which here means that the rule
        // has no place in the expression.
        CountOperations(expression);
    } catch (const ERuleException&) {
        return {};
    }
    return {TSelection{expression.StartPos(), expression.EndPos()}};
}

void TRuleMaaraTJ::CheckMarks(TAvaldis& expression)
{
    const TAvaldisRefs parts = expression.GetSelected();
    // Compares addresses, so the one marked part must be the root node itself.
    if (parts.size() != 1 || parts[0] != &expression)
        throw ERuleException(ErrNotWhole);
    RequireSeveralOperations(expression);
}

void TRuleMaaraTJ::Apply(std::unique_ptr<TAvaldis>& expression, int32_t /*inputMode*/,
                         const TRuleObject* /*object*/)
{
    if (!expression)
        throw EInternalError("no expression to apply the rule to");
    std::vector<TAvaldis*> order;
    // All signs are collected before the tree is changed, because the wrappers added below would
    // alter the structure the OrderOf functions walk.
    OrderOfNode(*expression, order);
    int64_t counter = 1;
    for (TAvaldis* sign : order) {
        TAvaldis* parent = sign->Parent();
        const int at = parent->IndexOfChild(sign);
        auto numbered = std::make_unique<TLaiendamine>();
        TAvaldis* holder = numbered.get();
        // The wrapper takes the sign's position and the sign comes back detached, to become the
        // wrapper's first child with the number box after it. The raw pointer in holder is needed
        // because numbered has been moved away.
        std::unique_ptr<TAvaldis> detached = parent->SetChild(at, std::move(numbered));
        holder->AddChild(std::move(detached));
        std::unique_ptr<TArv> box = TArv::CreateFromInt64(counter++);
        box->ConstraintCode = BoxOrder;
        holder->AddChild(std::move(box));
    }
}

void TRuleMaaraTJ::CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* /*object*/,
                                    int32_t inputMode)
{
    // The number of operations is both the number of boxes to read and the largest number allowed.
    // With three operations a 4 is too large, and a second 2 is refused as repeated at the later
    // box.
    const auto n = static_cast<std::size_t>(CountOperations(expression));
    std::vector<int64_t> numbers;
    for (std::size_t i = 0; i < n; ++i) {
        const auto box = static_cast<int32_t>(i);
        const std::string& text = TypedBox(typed, i);
        if (text.empty())
            RefuseTyped(ErrNumberMissing, box);
        const std::unique_ptr<TAvaldis> number = ParseTyped(text);
        if (!number || !IsTaisarv(number.get()))
            RefuseTyped(ErrUnreadable, box);
        const TSmartArv value = number->Evaluate();
        if (value.CompareInt64(0) == 0)
            RefuseTyped(ErrZero, box);
        if (value.CompareInt64(static_cast<int64_t>(n)) > 0)
            RefuseTyped(ErrTooLarge, box);
        if (std::find(numbers.begin(), numbers.end(), value.Numerator) != numbers.end())
            RefuseTyped(ErrRepeated, box);
        numbers.push_back(value.Numerator);
    }
    // Runs after every box has been read, since it looks ahead to later numbers. In every mode but
    // InputModeVaba it also demands left-to-right order.
    TOrderCheck(numbers, inputMode != InputModeVaba).Check(expression);
}

}  // namespace kolvik

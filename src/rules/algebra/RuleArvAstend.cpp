/*
 * Works out a power of a number, with or without a sign in front, and puts the resulting number in
 * its place. One shape test serves both the search and the mark check. Apply splits the value into
 * a sign mark and an absolute value and gives them box codes; CheckTypedResult applies the rule to
 * a copy and reads those boxes back to judge what was typed. The two must agree on the codes and
 * on the sign box standing before the number box.
 */
#include "rules/algebra/RuleArvAstend.h"

#include <optional>
#include <string>

#include "rules/Equality.h"
#include "rules/MonomialRoutines.h"
#include "rules/PowerRoutines.h"
#include "rules/RuleHelpers.h"

namespace kolvik {

namespace {

// Codes of ARV_ASTEND_ERRORS.
enum : int32_t {
    ErrNothingMarked = 0,
    ErrLoneSign = 1,
    ErrUndefined = 2,
    ErrBaseNotNumber = 3,
    ErrNotNumberPower = 4,
    ErrManyParts = 5,
    ErrNotNumber = 6,
    ErrUnreadable = 7,
    ErrBadSign = 8,
    ErrWrongSign = 9,
    ErrSignWithoutNumber = 10,
    ErrWrongValue = 11,
    ErrSignMissing = 12,
    ErrSignMissingInBox = 13,
    ErrNothingTyped = 14,
};

// Box codes of the template.
constexpr int32_t BoxWhole = 0;
constexpr int32_t BoxSignOnly = 10;
constexpr int32_t BoxNumber = 6;

}  // namespace

// A product of a mark and one more node is judged by calling itself on that node. allowUndefined
// matters solely for a zero base with an exponent of zero or below, so asking with false and then
// with true tells an undefined power from a node of the wrong shape.
bool TRuleArvAstend::IsNumberPower(const TAvaldis* node, bool allowUndefined)
{
    if (node == nullptr)
        return false;
    if (node->Is<TKorJag>()) {
        if (node->ChildCount() != 2 || !node->GetChild(0)->Is<TMark>())
            return false;
        return IsNumberPower(node->GetChild(1), allowUndefined);
    }
    if (!node->Is<TAste>() || node->ChildCount() != 2)
        return false;
    const TAvaldis* base = node->GetChild(0);
    const TAvaldis* exponent = node->GetChild(1);
    if (!IsTaisarvWithModes(exponent, 2, 1) || !IsNumberWithModes(base, 2, 2))
        return false;
    // 0^3 goes on to be accepted, while 0^0 and 0^(-2) have no value and get allowUndefined as the
    // answer.
    if (IsNumericZero(*base) && exponent->Evaluate().CompareInt64(0) <= 0)
        return allowUndefined;
    return true;
}

TSelections TRuleArvAstend::FindSelections(TAvaldis& expression)
{
    return FindFirstSpan(expression, [](const TAvaldis& node) { return IsNumberPower(&node, false); });
}

void TRuleArvAstend::CheckMarks(TAvaldis& expression)
{
    const TAvaldisRefs parts = expression.GetSelected();
    if (parts.empty())
        throw ERuleMarkException(ErrNothingMarked);
    const TAvaldis* part = parts[0];
    const bool afterSign = parts.size() == 2 && parts[0]->Is<TMark>();
    if (afterSign) {
        if (NextSibling(*parts[0]) != parts[1])
            RefuseMarkAt(ErrLoneSign, *parts[0]);
        part = parts[1];
    } else if (parts.size() > 1) {
        RefuseMarkAt(ErrManyParts, *parts[0]);
    }
    if (IsNumberPower(part, false))
        return;
    // The strict test has just failed, so passing this one can only mean an undefined power.
    if (IsNumberPower(part, true))
        RefuseMarkAt(ErrUndefined, *part);
    // After a marked sign a power of something else is named as such.
    if (afterSign && part->Is<TAste>())
        RefuseMarkAt(ErrBaseNotNumber, *part);
    RefuseMarkAt(ErrNotNumberPower, *part);
}

void TRuleArvAstend::Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* /*object*/)
{
    if (!expression)
        throw EInternalError("no expression to apply the rule to");
    TAvaldis* power = MarkedPower(expression->GetSelected());
    if (power == nullptr || !power->Is<TAste>() || power->ChildCount() != 2)
        throw EInternalError("no power of a number is marked");
    TSmartArv v = power->GetChild(0)->Evaluate();
    v.Power(power->GetChild(1)->Evaluate());

    // The product the power stands in; a power outside a product gets one.
    TAvaldis* product = power->Parent();
    if (product == nullptr || !product->Is<TKorJag>()) {
        auto wrapper = std::make_unique<TKorJag>();
        TAvaldis* parent = power->Parent();
        if (parent == nullptr) {
            wrapper->AddChild(std::move(expression));
            product = wrapper.get();
            expression = std::move(wrapper);
        } else {
            const int at = parent->IndexOfChild(power);
            product = wrapper.get();
            // SetChild hands back the node it replaces, so the power moves into the wrapper and
            // the pointer to it stays good.
            std::unique_ptr<TAvaldis> detached = parent->SetChild(at, std::move(wrapper));
            product->AddChild(std::move(detached));
        }
    }
    // From here child 0 is a mark, which the sign handling relies on. The insertion shifts the
    // power, so its index is looked up only afterwards.
    if (!product->GetChild(0)->Is<TMark>())
        product->InsertChild(0, TMark::CreateFromSign(""));
    TAvaldis& sign = *product->GetChild(0);
    // In 5-(-2)^3 the value -8 turns the "-" into "+" and the number becomes 8, giving 5+8. A zero
    // takes "+" whatever sign stood there.
    if (v.IsNegative())
        FlipSign(sign);
    else if (v.CompareInt64(0) == 0)
        sign.SetSign("+");
    if (sign.GetSign() == "+" && !IsLaterTermOfSum(*product))
        sign.SetSign("");

    // The mark now carries the sign; a number that kept its own minus would count it twice.
    v.Abs();
    const int at = product->IndexOfChild(power);
    std::unique_ptr<TAvaldis> number = CoefficientNode(v);
    TAvaldis* n = number.get();
    std::unique_ptr<TAvaldis> old = product->SetChild(at, std::move(number));
    old.reset();
    // The number is joined to its neighbours as it is written (9a, 2*9).
    SeparateFromNeighbours(*product, *n);

    const TAvaldis* parent = product->Parent();
    // A zero that makes up a whole term of a sum is left blank, as in 5+0^3. The empty text is
    // what lets CheckTypedResult accept an empty box.
    if (v.CompareInt64(0) == 0 && n->Is<TArv>() && parent != nullptr && parent->Is<TSumVah>()
        && product->ChildCount() == 2) {
        n->SetNumberText("");
        sign.SetSign("");
    }
    // A single box must cover nothing but the sign and the number; beside other factors the two
    // get separate boxes, sign first.
    if (inputMode == InputModeVaba && product->ChildCount() == 2) {
        product->ConstraintCode = BoxWhole;
    } else {
        sign.ConstraintCode = BoxSignOnly;
        n->ConstraintCode = BoxNumber;
    }
}

void TRuleArvAstend::CheckTypedResult(TAvaldis& expression, const TStrings& typedBoxes, const TRuleObject* object,
                                      int32_t inputMode)
{
    const TStrings typed = WithoutEmptyTemplates(typedBoxes);
    const std::unique_ptr<TAvaldis> clone = AppliedCopy(*this, expression, inputMode, object);
    const TAvaldisRefs boxes = clone->GetConstrained();
    const TConstraintCodes codes = clone->GetConstraintCodes();

    std::string t;
    std::string es;
    std::size_t k = 0;
    const bool separateSign = codes[0] == BoxSignOnly;
    if (separateSign) {
        const std::string& s = TypedBox(typed, 0);
        if (!s.empty() && s != "+" && s != "-")
            RefuseTyped(ErrBadSign, 0);
        t = s;
        es = boxes[0]->GetSign();
        k = 1;
        if (boxes.size() < 2)
            throw EInternalError("the result has no number box");
    }
    const std::string& text = TypedBox(typed, k);
    const auto box = static_cast<int32_t>(k);
    if (!separateSign) {
        // In a single box the sign is the first character, but the text is still parsed whole, so
        // the minus is taken out of the value further down.
        if (!text.empty() && (text[0] == '+' || text[0] == '-'))
            t = text.substr(0, 1);
        const TAvaldis* first = boxes[k]->ChildCount() > 0 ? boxes[k]->GetChild(0) : nullptr;
        if (first != nullptr && first->Is<TMark>())
            es = first->GetSign();
    }

    std::optional<TSmartArv> y;
    if (!text.empty()) {
        std::unique_ptr<TAvaldis> node = ParseTyped(text);
        if (!node)
            RefuseTyped(ErrUnreadable, box);
        if (!IsNumberWithModes(node.get(), 2, 2))
            RefuseTyped(ErrNotNumber, box);
        y = node->Evaluate();
        // The comparison is between absolute values: -8 typed in a single box gives y = 8, with t
        // keeping the minus. A minus typed into a separate number box stays in y and does not
        // match.
        if (!separateSign && t == "-")
            y->Negate();
    }
    TSmartArv x = boxes[k]->Evaluate();
    x.Abs();
    const bool rightTextEmpty = boxes[k]->GetText().empty();

    if (!y && !t.empty())
        RefuseTyped(ErrSignWithoutNumber, 0);
    // Only minus against no minus is a wrong sign, so a needless "+" passes, and a zero passes
    // with either. A missing "-" before a nonzero number is refused here too, which leaves the
    // next test mainly the missing "+" of a later term.
    if ((t == "-") != (es == "-") && x.CompareInt64(0) != 0)
        RefuseTyped(ErrWrongSign, 0);
    if (t.empty() && !es.empty())
        RefuseTyped(separateSign ? ErrSignMissing : ErrSignMissingInBox, 0);
    if (!rightTextEmpty && !y)
        RefuseTyped(ErrNothingTyped, box);
    // No number gets this far only when the expected text is empty as well; a default value then
    // stands in for it.
    if (!y)
        y = TSmartArv();
    if (x.Compare(*y) != 0)
        RefuseTyped(ErrWrongValue, box);
}

}  // namespace kolvik

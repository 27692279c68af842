/*
 * Removes one division from a numerator or denominator by moving its divisor across the fraction
 * bar, then judges what the learner typed into the resulting boxes. CheckMarks admits two shapes,
 * one marked fraction or a ":" with its divisor, and Apply tells them apart by the number of
 * marked parts. Apply works on magnitudes, puts coded boxes into the tree and settles the sign
 * last. CheckTypedResult applies the rule to a copy, sorts the boxes by their codes and compares
 * the factor they put on the fraction, so both methods must agree on the codes.
 */
#include "rules/numbers/RuleKaotaJagamised.h"

#include <cstddef>
#include <optional>
#include <string>

#include "rules/PowerRoutines.h"
#include "rules/RuleHelpers.h"

namespace kolvik {

namespace {

// Codes of KAOTAJAGAMISED_ERRORS.
enum : int32_t {
    ErrBadMarking = 0,
    ErrSignMissing = 1,
    ErrWrongValue = 2,
    ErrNothingTyped = 3,
    ErrUnreadable = 4,
    ErrExpanded = 5,
    ErrBadSign = 6,
    ErrDivisionByZero = 7,
    ErrZeroDenominator = 8,
    ErrDecimalMoved = 9,
};

// Box codes of the template.
constexpr int32_t BoxFractionSign = 10;
constexpr int32_t BoxOperation = 11;
constexpr int32_t BoxInteger = 7;
constexpr int32_t BoxDecimal = 8;

bool IsDivisorNumber(const TAvaldis* node)
{
    return TRule::IsTaisarvWithModes(node, 2, 2) || TRule::IsKymnendWithModes(node, 2, 2)
        || TRule::IsMurdWithModes(node, 2, 2);
}

// The fraction inside signs and brackets.
const TAvaldis* InnerFraction(const TAvaldis* node)
{
    // Peels one layer per pass, so {2/3} is reached inside -({2/3}). Null is a normal answer:
    // Apply uses it to tell a plain number from a fraction. Signs passed on the way are dropped,
    // which is why Apply takes the sign from the whole operand.
    while (node != nullptr && !node->Is<TMurd>()) {
        if (node->Is<TSulgavaldis>() && node->ChildCount() == 1)
            node = node->GetChild(0);
        else if (node->Is<TKorJag>() && node->ChildCount() == 2 && node->GetChild(0)->Is<TMark>())
            node = node->GetChild(1);
        else
            return nullptr;
    }
    return node;
}

// Keeps signs out of the number boxes. For {-2/3} Apply gets 2 and 3 here and learns of the minus
// by evaluating the whole operand; for {-2/-3} the signs cancel there and no minus is added.
TSmartArv Magnitude(const TAvaldis& node)
{
    TSmartArv value = node.Evaluate();
    value.Abs();
    return value;
}

std::unique_ptr<TAvaldis> NumberBox(const TSmartArv& value, int32_t code)
{
    std::unique_ptr<TArv> number = TArv::CreateFromValue(value);
    number->ConstraintCode = code;
    return number;
}

std::unique_ptr<TAvaldis> OperationBox(const char* sign)
{
    std::unique_ptr<TMark> mark = TMark::CreateFromSign(sign);
    mark->ConstraintCode = BoxOperation;
    return mark;
}

// Side `side` of the fraction becomes [side, "*", x], the side bracketed
// when it is a sum.
void JoinToSide(TAvaldis& fraction, int side, std::unique_ptr<TAvaldis> x)
{
    auto joined = std::make_unique<TKorJag>();
    TAvaldis* holder = joined.get();
    // The new product takes the place first, and SetChild hands back the old side to be moved into
    // it. The holder pointer stays valid because the fraction now owns the product.
    std::unique_ptr<TAvaldis> old = fraction.SetChild(side, std::move(joined));
    // Without the bracket, x+1 joined with 3 would read x+1*3 instead of (x+1)*3. A side that is
    // already a product goes in as one nested factor.
    if (old->Is<TSumVah>()) {
        auto bracket = std::make_unique<TSulgavaldis>();
        bracket->SetBracket("(");
        bracket->AddChild(std::move(old));
        old = std::move(bracket);
    }
    holder->AddChild(std::move(old));
    holder->AddChild(OperationBox("*"));
    holder->AddChild(std::move(x));
}

// A minus in front of the fraction, as the sign box.
void PutMinusInFront(std::unique_ptr<TAvaldis>& expression, TAvaldis& fraction)
{
    TAvaldis* parent = fraction.Parent();
    TAvaldis* sign = nullptr;
    // A fraction outside a product has no place for a sign, so a new product is wrapped around it.
    // For the root, the expression pointer itself must be moved and refilled, since no parent
    // holds the fraction.
    if (parent == nullptr || !parent->Is<TKorJag>()) {
        auto signedFraction = std::make_unique<TKorJag>();
        sign = signedFraction->AddChild(TMark::CreateFromSign("-"));
        TAvaldis* holder = signedFraction.get();
        if (parent == nullptr) {
            holder->AddChild(std::move(expression));
            expression = std::move(signedFraction);
        } else {
            const int at = parent->IndexOfChild(&fraction);
            std::unique_ptr<TAvaldis> detached = parent->SetChild(at, std::move(signedFraction));
            holder->AddChild(std::move(detached));
        }
    } else if (IsSignText(parent->GetChild(0), "+") || IsSignText(parent->GetChild(0), "-")) {
        // A sign already in front is turned instead of adding a second one. A resulting "+" is
        // kept only where the product is a later term of a sum; elsewhere the expected text is
        // empty.
        sign = parent->GetChild(0);
        FlipSign(*sign);
        if (sign->GetSign() == "+" && !IsLaterTermOfSum(*parent))
            sign->SetSign("");
    } else {
        sign = parent->InsertChild(0, TMark::CreateFromSign("-"));
    }
    sign->ConstraintCode = BoxFractionSign;
}

// The side (0 numerator, 1 denominator) of the outer fraction a box lies in.
int SideOf(const TAvaldis* box)
{
    // Climbs to the nearest enclosing fraction, because JoinToSide may have nested the box in a
    // product. Not meant for the sign box, which stands in front of the fraction and would give -1
    // or a side of some larger fraction.
    for (const TAvaldis* node = box; node->Parent() != nullptr; node = node->Parent()) {
        if (node->Parent()->Is<TMurd>())
            return node->Parent()->IndexOfChild(node);
    }
    return -1;
}

// Positions of one side's boxes in the box list, and so also in the typed texts. An empty member
// means that the side has no such box: after {x:2/y} outside InputModeVaba the numerator has
// neither.
struct TSideBoxes {
    std::optional<std::size_t> Operation;
    std::optional<std::size_t> Number;
};

}  // namespace

TSelections TRuleKaotaJagamised::FindSelections(TAvaldis& /*expression*/)
{
    return {};
}

void TRuleKaotaJagamised::CheckMarks(TAvaldis& expression)
{
    const TAvaldisRefs parts = expression.GetSelected();
    if (parts.empty() || parts.size() > 2)
        throw ERuleException(ErrBadMarking);
    const int32_t lone = FindLoneMarkedSign(parts);
    if (lone >= 0)
        throw ERuleException(ErrBadMarking, lone);
    if (parts.size() == 1) {
        const TAvaldis* part = parts[0];
        if (!IsMurdWithModes(part, 2, 2) || part->Parent() == nullptr || !part->Parent()->Is<TMurd>())
            throw ERuleException(ErrBadMarking);
        return;
    }
    const TAvaldis* product = parts[0]->Parent();
    // The product must itself be a side of the fraction, because Apply takes its parent as the
    // outer fraction. In {(x:2)/y} the parent is the bracket, so the marks are refused.
    if (!IsSignText(parts[0], ":") || !IsDivisorNumber(parts[1]) || product == nullptr || !product->Is<TKorJag>()
        || product->Parent() == nullptr || !product->Parent()->Is<TMurd>())
        throw ERuleException(ErrBadMarking);
}

void TRuleKaotaJagamised::Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode,
                                const TRuleObject* /*object*/)
{
    if (!expression)
        throw EInternalError("no expression to apply the rule to");
    const TAvaldisRefs parts = expression->GetSelected();
    if (parts.empty())
        throw EInternalError("nothing is marked");
    bool negative = false;
    TAvaldis* outer = nullptr;
    if (parts.size() == 1) {
        // A fraction standing as one side of the outer fraction.
        TAvaldis* side = parts[0];
        outer = side->Parent();
        const TAvaldis* fraction = InnerFraction(side);
        if (outer == nullptr || !outer->Is<TMurd>() || fraction == nullptr)
            throw EInternalError("no fraction of a fraction is marked");
        // The sign and both parts are read before the side is detached. The inner numerator stays
        // on its side and the inner denominator crosses: {{2/3}/y} becomes {2/y*3}.
        negative = side->Evaluate().IsNegative();
        const TSmartArv n = Magnitude(*fraction->GetChild(0));
        const TSmartArv d = Magnitude(*fraction->GetChild(1));
        const int at = outer->IndexOfChild(side);
        std::unique_ptr<TAvaldis> old = outer->SetChild(at, NumberBox(n, BoxInteger));
        JoinToSide(*outer, 1 - at, NumberBox(d, BoxInteger));
    } else {
        // A divisor of the product that is one side of the outer fraction.
        const TAvaldis* divideSign = parts[0];
        const TAvaldis* divisor = parts[1];
        TAvaldis* product = divideSign->Parent();
        outer = product != nullptr ? product->Parent() : nullptr;
        if (outer == nullptr || !outer->Is<TMurd>())
            throw EInternalError("no divisor in a fraction is marked");
        negative = divisor->Evaluate().IsNegative();
        const int side = outer->IndexOfChild(product);
        const int at = product->IndexOfChild(divideSign);
        const TAvaldis* fraction = InnerFraction(divisor);
        if (fraction != nullptr) {
            // Read before the divisor is deleted, as the fraction goes with it. Here the
            // denominator stays and the numerator crosses: {x:{2/3}/y} becomes {x*3/y*2}.
            const TSmartArv n = Magnitude(*fraction->GetChild(0));
            const TSmartArv d = Magnitude(*fraction->GetChild(1));
            // The divisor goes before its sign, so that the index still points at the sign.
            product->DeleteChild(at + 1);
            product->DeleteChild(at);
            product->InsertChild(at, OperationBox("*"));
            product->InsertChild(at + 1, NumberBox(d, BoxInteger));
            JoinToSide(*outer, 1 - side, NumberBox(n, BoxInteger));
        } else {
            const TSmartArv d = Magnitude(*divisor);
            const int32_t code = d.IsInteger() && IsTaisarvWithModes(divisor, 2, 2) ? BoxInteger : BoxDecimal;
            product->DeleteChild(at + 1);
            product->DeleteChild(at);
            if (inputMode == InputModeVaba) {
                // In this mode the divisor's old place stays open as two empty boxes.
                // CheckTypedResult takes the empty number as nothing expected on that side.
                product->InsertChild(at, OperationBox(""));
                std::unique_ptr<TAvaldis> empty = NumberBox(d, code);
                empty->SetNumberText("");
                product->InsertChild(at + 1, std::move(empty));
            }
            JoinToSide(*outer, 1 - side, NumberBox(d, code));
        }
    }
    // Done last, since it may wrap the fraction and replace the expression; the steps above change
    // only the sides and leave the outer fraction in place.
    if (negative)
        PutMinusInFront(expression, *outer);
}

void TRuleKaotaJagamised::CheckTypedResult(TAvaldis& expression, const TStrings& typedBoxes,
                                           const TRuleObject* object, int32_t inputMode)
{
    const TStrings typed = WithoutEmptyTemplates(typedBoxes);
    // The input mode decides how many boxes there are, and box i is matched with typed text i, so
    // it must be the mode the learner's template was made with.
    const std::unique_ptr<TAvaldis> expected = AppliedCopy(*this, expression, inputMode, object);
    const TAvaldisRefs boxes = expected->GetConstrained();

    std::optional<std::size_t> signBox;
    TSideBoxes sides[2];
    std::optional<TSmartArv> typedNumbers[2];
    std::string typedOperations[2];
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const auto box = static_cast<int32_t>(i);
        const std::string& text = TypedBox(typed, i);
        const int32_t code = boxes[i]->ConstraintCode;
        if (code == BoxFractionSign) {
            if (!text.empty() && text != "+" && text != "-")
                RefuseTyped(ErrBadSign, box);
            signBox = i;
            continue;
        }
        const int side = SideOf(boxes[i]);
        if (side < 0 || side > 1)
            throw EInternalError("a box outside the fraction");
        if (code == BoxOperation) {
            if (!text.empty() && text != "*" && text != ":")
                RefuseTyped(ErrBadSign, box);
            sides[side].Operation = i;
            typedOperations[side] = text;
            continue;
        }
        sides[side].Number = i;
        // Whether an empty number is allowed depends on the side's operation box, so this is
        // decided after the loop.
        if (text.empty())
            continue;
        const std::unique_ptr<TAvaldis> number = ParseTyped(text);
        // This relies on RefuseTyped not returning, as the number is used right below.
        if (!number || !number->IsNumeric())
            RefuseTyped(ErrUnreadable, box);
        try {
            typedNumbers[side] = number->Evaluate();
        } catch (const EArithmException&) {
            RefuseTyped(ErrUnreadable, box);
        }
    }

    const std::string typedSign = signBox ? TypedBox(typed, *signBox) : std::string();
    if (signBox && typedSign.empty()) {
        const TAvaldis* product = boxes[*signBox]->Parent();
        const TAvaldis* parent = product != nullptr ? product->Parent() : nullptr;
        // An empty sign passes when the signed product is the root or its parent's first child.
        // Further on, something stands before it and the sign has to be written.
        if (parent != nullptr && parent->IndexOfChild(product) > 0)
            RefuseTyped(ErrSignMissing, static_cast<int32_t>(*signBox));
    }
    // The expected number of a side: none for a box with an empty text.
    auto expectedNumber = [&](int side) -> std::optional<TSmartArv> {
        if (!sides[side].Number || boxes[*sides[side].Number]->GetText().empty())
            return std::nullopt;
        return boxes[*sides[side].Number]->Evaluate();
    };
    for (int side = 0; side < 2; ++side) {
        if (!sides[side].Number)
            continue;
        const auto numberBox = static_cast<int32_t>(*sides[side].Number);
        // With an operation box, sign and number may both stay empty: a factor 1 can be left out,
        // and the value comparison catches any other omission. A side without an operation box is
        // nothing but the number, so that must be typed.
        if (sides[side].Operation) {
            const bool operationExpected = !boxes[*sides[side].Operation]->GetSign().empty();
            if (operationExpected && typedOperations[side].empty() && typedNumbers[side])
                RefuseTyped(ErrSignMissing, static_cast<int32_t>(*sides[side].Operation));
            if (!typedOperations[side].empty() && !typedNumbers[side])
                RefuseTyped(ErrNothingTyped, numberBox);
        } else if (!typedNumbers[side]) {
            RefuseTyped(ErrNothingTyped, numberBox);
        }
    }
    for (int side = 0; side < 2; ++side) {
        // Must come before the factor is computed, which divides by the numerator's number after
        // ":" and by the denominator's number otherwise. A zero multiplied into the numerator goes
        // on to the value comparison.
        if (!typedNumbers[side] || typedNumbers[side]->CompareInt64(0) != 0)
            continue;
        const auto numberBox = static_cast<int32_t>(*sides[side].Number);
        if (typedOperations[side] == ":")
            RefuseTyped(ErrDivisionByZero, numberBox);
        if (side == 1)
            RefuseTyped(ErrZeroDenominator, numberBox);
    }
    const std::string expectedSign = signBox ? boxes[*signBox]->GetSign() : std::string();
    // Only a minus counts; "+" and an empty box are equal here.
    if ((typedSign == "-") != (expectedSign == "-"))
        RefuseTyped(ErrWrongValue, signBox ? static_cast<int32_t>(*signBox) : -1);

    // The factor the boxes put on the fraction: numerator numbers multiply
    // (divide after ":"), denominator numbers divide (multiply after ":").
    auto factor = [](const std::optional<TSmartArv> numbers[2], const std::string operations[2]) {
        // Starting from 1 makes a missing number neutral. Both {x*3/y*2} and {x:2/y:3} give 3/2,
        // so either way of writing matches.
        TSmartArv value = TSmartArv::CreateFromInt64(1);
        if (numbers[0]) {
            if (operations[0] == ":")
                value.Divide(*numbers[0]);
            else
                value.Mul(*numbers[0]);
        }
        if (numbers[1]) {
            if (operations[1] == ":")
                value.Mul(*numbers[1]);
            else
                value.Divide(*numbers[1]);
        }
        return value;
    };
    const std::optional<TSmartArv> expectedNumbers[2] = {expectedNumber(0), expectedNumber(1)};
    std::string expectedOperations[2];
    for (int side = 0; side < 2; ++side) {
        if (sides[side].Operation)
            expectedOperations[side] = boxes[*sides[side].Operation]->GetSign();
    }
    if (factor(expectedNumbers, expectedOperations).Compare(factor(typedNumbers, typedOperations)) != 0)
        RefuseTyped(ErrWrongValue, -1);
    if (expectedNumbers[0] && expectedNumbers[1] && typedNumbers[0] && typedNumbers[1]) {
        // Equal factors can still hide an expansion: for {x:{2/3}/y}, typing 6 and 4 also gives
        // 3/2, but after "*" the numerator's number must be 3. After ":" it must be 2, as in
        // {x:2/y:3}.
        const TSmartArv& right = typedOperations[0] == ":" ? *expectedNumbers[1] : *expectedNumbers[0];
        if (typedNumbers[0]->Compare(right) != 0)
            RefuseTyped(ErrExpanded, static_cast<int32_t>(*sides[0].Number));
    }
    for (int side = 0; side < 2; ++side) {
        if (!expectedNumbers[side] || expectedNumbers[side]->IsInteger())
            continue;
        // A number that is not whole must reappear unchanged on either side. For {x:0.5/y} the
        // answer {x*2/y} has the right factor 2, yet is refused because 0.5 was not typed.
        const bool typedSomewhere = (typedNumbers[0] && typedNumbers[0]->Compare(*expectedNumbers[side]) == 0)
            || (typedNumbers[1] && typedNumbers[1]->Compare(*expectedNumbers[side]) == 0);
        if (!typedSomewhere)
            RefuseTyped(ErrDecimalMoved, -1);
    }
}

}  // namespace kolvik

/*
 * Multiplies and divides the marked numbers of one product into a single result. Integers and
 * decimals give one number; as soon as a fraction is among them, the result is a fraction whose
 * sides list the uncomputed factors. Apply builds that result with boxes in a fixed order: the
 * sign, an operation when the result does not open the product, then the number or the factors.
 * CheckTypedResult reads the typed texts by the same indexes against an applied copy, and
 * CompleteResult removes the factor boxes left blank. These methods rely on CheckMarks having
 * settled that the operands are numbers of one product and no divisor is zero.
 */
#include "rules/numbers/RuleKJMurd.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/WorkBound.h"
#include "rules/PowerRoutines.h"
#include "rules/RuleHelpers.h"

namespace kolvik {

namespace {

// Codes of KJMURD_ERRORS.
enum : int32_t {
    ErrNothingMarked = 0,
    ErrNotNumber = 1,
    ErrNotFactor = 2,
    ErrTooFew = 3,
    ErrOtherProduct = 4,
    ErrDivisionByZero = 5,
    ErrBadSign = 6,
    ErrBadNumber = 7,
    ErrSignMissing = 8,
    ErrNothingTyped = 9,
    ErrWrongValue = 10,
    ErrBadResult = 11,
    ErrWrongForm = 12,
    ErrZeroDenominator = 13,
    ErrZeroWholePart = 14,
    ErrFactorMissing = 15,
    ErrNotNatural = 16,
    ErrFactorSign = 17,
    ErrWrongFactor = 18,
    ErrDecimalsAndFractions = 19,
    ErrExpanded = 20,
    ErrCompoundFraction = 21,
};

// Box codes of the template.
constexpr int32_t BoxProductSign = 10;
// This box is present just when the first marked entry is not the product's first child, so later
// boxes shift by one with it.
constexpr int32_t BoxOperation = 11;
constexpr int32_t BoxNumberResult = 6;
constexpr int32_t BoxFractionResult = 20;
constexpr int32_t BoxFactor = 7;

bool IsIntegerOperand(const TAvaldis* node)
{
    return TRule::IsTaisarvWithModes(node, 2, 2);
}

bool IsDecimalOperand(const TAvaldis* node)
{
    return TRule::IsKymnendWithModes(node, 2, 2);
}

bool IsFractionOperand(const TAvaldis* node)
{
    return TRule::IsMurdWithModes(node, 2, 2) || TRule::IsSegaWithModes(node, 2, 2);
}

bool IsNumberOperand(const TAvaldis* node)
{
    return IsIntegerOperand(node) || IsDecimalOperand(node) || IsFractionOperand(node);
}

// The parts the rule works on: the marked nodes in text order, or the
// children of the one marked product.
TAvaldisRefs Entries(const TAvaldis& expression)
{
    TAvaldisRefs parts = expression.GetSelected();
    if (parts.size() == 1 && parts[0] != nullptr && parts[0]->Is<TKorJag>())
        return parts[0]->GetChildren();
    return parts;
}

// The product the operands stand in.
TAvaldis* ProductOf(const TAvaldisRefs& entries)
{
    // The first operand decides; CheckMarks has made sure that the others have the same parent.
    for (TAvaldis* entry : entries) {
        if (entry != nullptr && !entry->Is<TMark>())
            return entry->Parent();
    }
    return nullptr;
}

// The value of the marked part, with the product's leading minus.
TSmartArv MarkedValue(const TAvaldisRefs& entries, const TAvaldis& product)
{
    TSmartArv value = TSmartArv::CreateFromInt64(1);
    bool divide = false;
    for (const TAvaldis* entry : entries) {
        if (entry->Is<TMark>()) {
            // A sign stays in force until the next marked sign, so 12:2*3 gives 6 and then 18,
            // while factors side by side after ":" all divide.
            divide = entry->GetSign() == ":";
            continue;
        }
        if (divide)
            value.Divide(entry->Evaluate());
        else
            value.Mul(entry->Evaluate());
    }
    // The minus counts even if it is not marked, because Apply removes the product's leading sign
    // and writes a new one from this value.
    if (IsSignText(product.GetChild(0), "-"))
        value.Negate();
    return value;
}

// The number without its signs and brackets.
const TAvaldis* Unwrapped(const TAvaldis* node)
{
    while (node != nullptr) {
        // Brackets and a leading sign can be nested in either order, so the loop peels one layer
        // at a time. The dropped sign is not lost: MarkedValue takes it from the operand's own
        // value.
        if (node->Is<TSulgavaldis>() && node->ChildCount() == 1)
            node = node->GetChild(0);
        else if (node->Is<TKorJag>() && node->ChildCount() == 2 && node->GetChild(0)->Is<TMark>())
            node = node->GetChild(1);
        else
            return node;
    }
    return node;
}

int64_t Magnitude(const TAvaldis* node)
{
    TSmartArv value = node->Evaluate();
    value.Abs();
    // The numerator alone is the whole value just for an integer. Decimals do not get here, since
    // CheckMarks refuses them beside fractions and without fractions the factors are not built.
    return value.Numerator;
}

// The operand as numerator and denominator factors (p, q).
std::pair<int64_t, int64_t> OperandPair(const TAvaldis* operand)
{
    const TAvaldis* number = Unwrapped(operand);
    if (number->Is<TMurd>())
        return {Magnitude(number->GetChild(0)), Magnitude(number->GetChild(1))};
    if (number->Is<TSegaarv>()) {
        const TAvaldis* fraction = number->GetChild(1);
        const int64_t a = Magnitude(fraction->GetChild(0));
        const int64_t b = Magnitude(fraction->GetChild(1));
        const int64_t w = Magnitude(number->GetChild(0));
        // A mixed number becomes an improper fraction: 2 1/3 has w = 2, a = 1, b = 3 and gives
        // 3*2+1 = 7 over 3. The checked operations raise an overflow instead of wrapping around.
        return {TSmartArv::CheckedAdd(TSmartArv::CheckedMul(b, w), a), b};
    }
    return {Magnitude(number), 1};
}

std::unique_ptr<TAvaldis> Mark(const char* sign, int32_t code)
{
    std::unique_ptr<TMark> mark = TMark::CreateFromSign(sign);
    mark->ConstraintCode = code;
    return mark;
}

// |value| as one number box: a decimal when it has a finite decimal form,
// else a proper fraction or a mixed number.
std::unique_ptr<TAvaldis> NumberResult(TSmartArv value)
{
    // The sign has a box of its own, so the number is written without it. Even integers can need a
    // fraction here: 1:3 gives 1/3 and 7:3 gives 2 1/3, while 7:4 gives 1.75.
    value.Abs();
    std::unique_ptr<TAvaldis> node;
    if (value.IsFiniteDecimal())
        node = TArv::CreateFromValue(value);
    else if (value.IsProperFraction())
        node = TMurd::CreateFromValue(value);
    else
        node = TSegaarv::CreateFromValue(value);
    node->ConstraintCode = BoxNumberResult;
    return node;
}

// One side of the fraction result: the factors joined by "*"; in modes 1 and
// 2 each factor is a box, a factor 1 with an empty text unless every factor
// of the side is 1.
std::unique_ptr<TAvaldis> FactorSide(const std::vector<int64_t>& factors, bool boxes)
{
    auto side = std::make_unique<TKorJag>();
    // Tells whether the side would otherwise be blank from end to end.
    bool allOnes = true;
    for (const int64_t f : factors)
        allOnes = allOnes && f == 1;
    for (std::size_t i = 0; i < factors.size(); ++i) {
        if (i > 0)
            side->AddChild(TMark::CreateFromSign("*"));
        std::unique_ptr<TArv> number = TArv::CreateFromInt64(factors[i]);
        if (boxes) {
            number->ConstraintCode = BoxFactor;
            // Factors 1 and 3 show as an empty box and 3; factors 1 and 1 show as 1 and an empty
            // box, so that each side keeps a visible number. The box itself stays, which keeps the
            // box indexes equal for numerator and denominator.
            if (factors[i] == 1 && !(allOnes && i == 0))
                number->SetNumberText("");
        }
        side->AddChild(std::move(number));
    }
    return side;
}

// The factors of the fraction result's numerator and denominator: each
// operand's numerator and denominator, exchanged behind ":".
std::pair<std::vector<int64_t>, std::vector<int64_t>> ResultFactors(const TAvaldisRefs& entries)
{
    std::vector<int64_t> numerator;
    std::vector<int64_t> denominator;
    bool divide = false;
    for (const TAvaldis* entry : entries) {
        if (entry->Is<TMark>()) {
            divide = entry->GetSign() == ":";
            continue;
        }
        const auto [p, q] = OperandPair(entry);
        // For 2/3:4/5 the numerator collects 2 and 5 and the denominator 3 and 4. Both lists grow
        // together, so index k belongs to the same operand on either side; the typed check pairs
        // its boxes by this.
        numerator.push_back(divide ? q : p);
        denominator.push_back(divide ? p : q);
    }
    return {std::move(numerator), std::move(denominator)};
}

std::unique_ptr<TAvaldis> FractionResult(const TAvaldisRefs& entries, int32_t inputMode)
{
    const auto [numerator, denominator] = ResultFactors(entries);
    const bool boxes = inputMode != InputModeVaba;
    auto fraction = std::make_unique<TMurd>();
    fraction->AddChild(FactorSide(numerator, boxes));
    fraction->AddChild(FactorSide(denominator, boxes));
    // In this mode the fraction as a whole is the box; otherwise its factors already are, and a
    // code here would add a box too many.
    if (!boxes)
        fraction->ConstraintCode = BoxFractionResult;
    return fraction;
}

// The marked sign at index i of the entries is followed in the product, up
// to the next sign or the end, only by the next entries in order.
bool SignLeadsMarkedFactors(const TAvaldisRefs& entries, std::size_t i, const TAvaldis& product)
{
    int at = product.IndexOfChild(entries[i]);
    std::size_t next = i + 1;
    // In 28*2y with 28, the sign and 2 marked, the 2 matches the next entry but y does not, so the
    // sign still has a factor to serve and must stay. In 28*2 it goes away with the numbers.
    for (++at; at < product.ChildCount() && !product.GetChild(at)->Is<TMark>(); ++at, ++next) {
        if (next >= entries.size() || entries[next] != product.GetChild(at))
            return false;
    }
    return true;
}

// The box lies in the denominator of the fraction result.
bool InDenominator(const TAvaldis* box)
{
    // Climbs to the nearest fraction above the box and asks on which side the path came up. A box
    // outside a fraction, like the sign, counts as not in the denominator.
    for (const TAvaldis* node = box; node != nullptr && node->Parent() != nullptr; node = node->Parent()) {
        if (node->Parent()->Is<TMurd>())
            return node->Parent()->IndexOfChild(node) == 1;
    }
    return false;
}

// A fraction at any depth inside the numerator or denominator.
bool HoldsFraction(const TAvaldis& node)
{
    if (node.AsContainer() == nullptr)
        return false;
    for (const TAvaldis* child : node.GetChildren()) {
        // The node itself is not tested: 6/8 gives false, while a fraction with 1/2 as its
        // numerator gives true.
        if (child != nullptr && (child->Is<TMurd>() || HoldsFraction(*child)))
            return true;
    }
    return false;
}

// A fraction, or a mixed number's fraction, with denominator 0.
bool HasZeroDenominator(const TAvaldis& number)
{
    const TAvaldis* fraction = number.Is<TSegaarv>() ? number.GetChild(1) : &number;
    return fraction->Is<TMurd>() && fraction->GetChild(1)->Evaluate().CompareInt64(0) == 0;
}

// The numbers the rule writes from the marked entries, computed with the
// arithmetic's checks (it raises its overflow where it cannot hold them):
// with a fraction among the entries the products of their numerators and of
// their denominators, else the one number their product makes.
void ComputeResultNumbers(const TAvaldisRefs& entries, bool fractions)
{
    if (!fractions) {
        const TAvaldis* product = ProductOf(entries);
        // The value is dropped on purpose; the call is made for the overflow it raises.
        if (product != nullptr)
            MarkedValue(entries, *product);
        return;
    }
    const auto [numerator, denominator] = ResultFactors(entries);
    // Here too nothing is kept. The two sides are multiplied apart and unreduced, so a product
    // that would shrink after cancelling still counts at its full size.
    for (const std::vector<int64_t>* side : {&numerator, &denominator}) {
        int64_t product = 1;
        for (const int64_t factor : *side)
            product = TSmartArv::CheckedMul(product, factor);
    }
}

TSmartArv TypedValue(const TAvaldis& node, int32_t box)
{
    // An arithmetic exception from the learner's text turns into an ordinary refusal at the box
    // instead of leaving the check.
    try {
        return node.Evaluate();
    } catch (const EArithmException&) {
        RefuseTyped(ErrDivisionByZero, box);
    }
}

TSelections FindNumbers(const TAvaldis& node)
{
    const TAvaldisContainer* container = node.AsContainer();
    if (container == nullptr)
        return {};
    // The walk visits every node once: it reads the children in place.
    const TAvaldised& children = container->Children();
    TWorkBound::Charge(1 + children.size());
    // A product is tried before anything inside it, so the outermost place in a branch wins.
    if (node.Is<TKorJag>()) {
        // Each factor's kind is told once; integers go with the fractions
        // first, else with the decimals.
        enum class TOperandKind : uint8_t { None, Integer, Fraction, Decimal };
        std::vector<TOperandKind> kinds;
        kinds.reserve(children.size());
        std::size_t integers = 0;
        std::size_t fractions = 0;
        std::size_t decimals = 0;
        for (const auto& child : children) {
            TOperandKind kind = TOperandKind::None;
            if (IsIntegerOperand(child.get())) {
                kind = TOperandKind::Integer;
                ++integers;
            } else if (IsFractionOperand(child.get())) {
                kind = TOperandKind::Fraction;
                ++fractions;
            } else if (IsDecimalOperand(child.get())) {
                kind = TOperandKind::Decimal;
                ++decimals;
            }
            kinds.push_back(kind);
        }
        const auto pick = [&](TOperandKind other) {
            TSelections spans;
            for (std::size_t i = 0; i < children.size(); ++i) {
                if (kinds[i] == TOperandKind::Integer || kinds[i] == other)
                    spans.push_back({children[i]->StartPos(), children[i]->EndPos()});
            }
            return spans;
        };
        // Two integers are enough here, so 2*3*0.5 yields the spans of 2 and 3 and leaves 0.5 out.
        // CheckMarks refuses fractions with decimals, so the two kinds are not offered together.
        if (integers + fractions > 1)
            return pick(TOperandKind::Fraction);
        // Reached with at most one integer or fraction. A lone fraction beside a lone decimal
        // satisfies neither test, and the search goes on into the children.
        if (integers + decimals > 1)
            return pick(TOperandKind::Decimal);
    }
    // Depth first in text order; the first product that offers a place ends the search.
    for (const auto& child : children) {
        if (child == nullptr)
            continue;
        TSelections spans = FindNumbers(*child);
        if (!spans.empty())
            return spans;
    }
    return {};
}

}  // namespace

TSelections TRuleKJMurd::FindSelections(TAvaldis& expression)
{
    return FindNumbers(expression);
}

// The checks run from the general to the particular, and the later ones build on the earlier ones:
// kind and parent of each operand, their number, the common product, the mix of kinds, zero
// divisors and at last the size of the result.
void TRuleKJMurd::CheckMarks(TAvaldis& expression)
{
    const TAvaldisRefs parts = expression.GetSelected();
    if (parts.empty())
        throw ERuleException(ErrNothingMarked);
    const int32_t lone = FindLoneMarkedSign(parts);
    if (lone >= 0)
        throw ERuleException(ErrNotNumber, lone);
    const TAvaldisRefs entries = Entries(expression);
    int32_t operands = 0;
    int32_t fractions = 0;
    int32_t decimals = 0;
    for (const TAvaldis* entry : entries) {
        if (entry->Is<TMark>())
            continue;
        // A product marked as a whole is tested child by child, so a letter among its factors is
        // refused here.
        if (!IsNumberOperand(entry))
            throw ERuleException(ErrNotNumber);
        if (entry->Parent() == nullptr || !entry->Parent()->Is<TKorJag>())
            throw ERuleException(ErrNotFactor);
        ++operands;
        // Integers raise neither count, which lets them stand with fractions as well as with
        // decimals.
        if (IsFractionOperand(entry))
            ++fractions;
        else if (IsDecimalOperand(entry))
            ++decimals;
    }
    // Also guarantees that entries is not empty, which front() and back() below need.
    if (operands < 2)
        throw ERuleException(ErrTooFew);
    const TAvaldis* common = CommonAncestor(entries.front(), entries.back());
    for (const TAvaldis* entry : entries) {
        // Two operands can each stand in a product and still be factors of different ones, as 2
        // and 5 in 2x+5y.
        if (common == nullptr || entry->Parent() != common)
            throw ERuleException(ErrOtherProduct);
    }
    if (decimals > 0 && fractions > 0)
        throw ERuleException(ErrDecimalsAndFractions);
    // Zero is refused as a divisor, not as a factor or dividend: 0:5 passes and 5:0 does not. This
    // has to come before ComputeResultNumbers, which divides by the same values.
    bool divide = false;
    for (const TAvaldis* entry : entries) {
        if (entry->Is<TMark>()) {
            divide = entry->GetSign() == ":";
            continue;
        }
        if (divide && entry->Evaluate().CompareInt64(0) == 0)
            throw ERuleException(ErrDivisionByZero);
    }
    // A result whose numbers the arithmetic cannot hold is one no check of
    // the learner's result and no rule after it could take: the marking is
    // refused with the arithmetic's overflow (a place the helps pass over).
    ComputeResultNumbers(entries, fractions > 0);
}

// Reads everything it needs from the marked entries first, then takes them out of the product, and
// puts the result where the first of them stood. The sign box goes in last.
void TRuleKJMurd::Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* /*object*/)
{
    if (!expression)
        throw EInternalError("no expression to apply the rule to");
    const TAvaldisRefs entries = Entries(*expression);
    TAvaldis* product = ProductOf(entries);
    if (product == nullptr || !product->Is<TKorJag>() || entries.empty())
        throw EInternalError("no numbers of a product are marked");

    // True for integers as well; a single fraction is enough to switch the result to the form with
    // factors.
    bool onlyDecimals = true;
    for (const TAvaldis* entry : entries) {
        if (!entry->Is<TMark>() && IsFractionOperand(entry))
            onlyDecimals = false;
    }
    // Taken while the entries are still in the tree and the leading sign is still in place, as
    // both are removed below.
    const TSmartArv value = MarkedValue(entries, *product);
    std::string sign;
    // A plus is written just for a later term of a sum, where leaving it out would join the term
    // to the one before; elsewhere a positive result gets an empty sign.
    if (value.IsNegative())
        sign = "-";
    else if (IsLaterTermOfSum(*product))
        sign = "+";
    std::unique_ptr<TAvaldis> result = onlyDecimals ? NumberResult(value) : FractionResult(entries, inputMode);

    int p = product->IndexOfChild(entries.front());
    // The operation and the result go in as one small product, so that a single insertion places
    // both. The box holds "*", but the typed check takes ":" with the reciprocal as well.
    if (p > 0) {
        auto joined = std::make_unique<TKorJag>();
        joined->AddChild(Mark("*", BoxOperation));
        joined->AddChild(std::move(result));
        result = std::move(joined);
    }

    // Removal waits until each entry has been judged, because SignLeadsMarkedFactors looks at
    // neighbours in the product that would otherwise be gone.
    std::vector<const TAvaldis*> removed;
    TAvaldisRefs kept;  // marked signs before factors that stay
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i]->Is<TMark>() || SignLeadsMarkedFactors(entries, i, *product))
            removed.push_back(entries[i]);
        else
            kept.push_back(entries[i]);
    }
    for (const TAvaldis* node : removed)
        product->RemoveChild(node);
    // The old leading sign is already counted in the value, and leaving it would apply a minus
    // twice. Its removal moves the insertion point one place to the left.
    if (product->ChildCount() > 0
        && (IsSignText(product->GetChild(0), "+") || IsSignText(product->GetChild(0), "-"))) {
        product->DeleteChild(0);
        p = p > 0 ? p - 1 : 0;
    }
    if (p > product->ChildCount())
        p = product->ChildCount();
    // The plain pointer is taken before the move; the node stays alive, now owned by the product.
    const TAvaldis* number = result->Is<TKorJag>() ? result->GetChild(result->ChildCount() - 1) : result.get();
    product->InsertChild(p, std::move(result));
    // A marked "*" kept before the factors that followed the last marked
    // number side by side goes where the result reads with them side by
    // side as that number did (28*2y gives 56y).
    if (p + 2 < product->ChildCount() && Contains(kept, product->GetChild(p + 1))
        && IsSignText(product->GetChild(p + 1), "*") && ReadsSideBySide(*number, *product->GetChild(p + 2)))
        product->DeleteChild(p + 1);
    // So does one kept between other factors that now read side by side,
    // the numbers between them gone (v^{2}*{7/4}c gives v^{2}c).
    for (const TAvaldis* mark : kept) {
        if (IsSignText(mark, "*"))
            DropNeedlessTimesAt(*product, product->IndexOfChild(mark));
    }
    // Inserted even with an empty text, so that box 0 is the sign in each result. Coming last, it
    // does not disturb the positions used above.
    product->InsertChild(0, Mark(sign.c_str(), BoxProductSign));
}

void TRuleKJMurd::CheckTypedResult(TAvaldis& expression, const TStrings& typedBoxes, const TRuleObject* object,
                                   int32_t inputMode)
{
    const TStrings typed = WithoutEmptyTemplates(typedBoxes);
    const std::unique_ptr<TAvaldis> expected = AppliedCopy(*this, expression, inputMode, object);
    // Box i of this list answers to typed text i: the sign, perhaps the operation, then the
    // results from index first on.
    const TAvaldisRefs boxes = expected->GetConstrained();
    const std::size_t count = boxes.size();

    const std::string& sign = TypedBox(typed, 0);
    if (!sign.empty() && sign != "+" && sign != "-")
        RefuseTyped(ErrBadSign, -1);
    const bool operatorBox = count > 1 && boxes[1]->ConstraintCode == BoxOperation;
    bool divided = false;
    if (operatorBox) {
        const std::string& operation = TypedBox(typed, 1);
        if (operation.empty())
            RefuseTyped(ErrSignMissing, 1);
        if (operation != "*" && operation != ":")
            RefuseTyped(ErrBadSign, 1);
        divided = operation == ":";
    }
    const std::size_t first = operatorBox ? 2 : 1;
    // An empty text leaves its slot null. Further down null means a box left blank, which for a
    // factor reads as 1.
    std::vector<std::unique_ptr<TAvaldis>> parsed(count);
    for (std::size_t i = first; i < count; ++i) {
        const std::string& text = TypedBox(typed, i);
        if (text.empty())
            continue;
        parsed[i] = ParseTyped(text);
        // With two boxes the unreadable one holds the complete result, with more it is one number
        // among others, hence the two messages.
        if (!parsed[i])
            RefuseTyped(count == 2 ? ErrBadResult : ErrBadNumber, static_cast<int32_t>(i));
    }
    const TAvaldis* product = boxes[0]->Parent();
    const bool laterTerm = product != nullptr && IsLaterTermOfSum(*product);
    const std::string expectedSign = boxes[0]->GetSign();

    // At least two operands make at least four factor boxes, so a single box after the sign and
    // operation is either the one number or the freely typed fraction.
    if (count == first + 1) {
        // One result box.
        const std::size_t r = first;
        const auto box = static_cast<int32_t>(r);
        // A result 0 may be left out altogether, with sign and number both blank. This has to come
        // before the tests for a missing sign and a missing number, which would refuse it.
        if (count == 2 && boxes[r]->GetText() == "0" && sign.empty() && !parsed[r])
            return;
        if (laterTerm && sign.empty())
            RefuseTyped(ErrSignMissing, 0);
        if (!parsed[r])
            RefuseTyped(ErrNothingTyped, box);
        TSmartArv e = boxes[r]->Evaluate();
        if (expectedSign == "-")
            e.Negate();
        const TAvaldis& result = *parsed[r];
        // Just the number box is held to the form of an unsigned number; the free fraction box may
        // hold other expressions of the right value.
        if (boxes[r]->ConstraintCode == BoxNumberResult) {
            if (!IsUnsignedNumber(&result))
                RefuseTyped(ErrWrongForm, box);
            // Has to come before the value is computed, where a zero denominator would end in the
            // more general division error.
            if (HasZeroDenominator(result))
                RefuseTyped(ErrZeroDenominator, box);
            // Refuses a form such as 0 1/2 although its value would be right.
            if (result.Is<TSegaarv>() && result.GetChild(0)->Evaluate().CompareInt64(0) == 0)
                RefuseTyped(ErrZeroWholePart, box);
        }
        TSmartArv t = TypedValue(result, box);
        if (sign == "-")
            t.Negate();
        // After ":" the learner must have typed the reciprocal: where *{2/3} is expected, :{3/2}
        // is right, since 1 divided by 2/3 is 3/2. Zero has no reciprocal, so it is refused on
        // both sides before the division.
        if (divided) {
            if (t.CompareInt64(0) == 0)
                RefuseTyped(ErrDivisionByZero, box);
            if (e.CompareInt64(0) == 0)
                RefuseTyped(ErrWrongValue, box);
            // 1 divided by E: the denominator stays positive.
            TSmartArv one = TSmartArv::CreateFromInt64(1);
            one.Divide(e);
            e = one;
        }
        if (e.Compare(t) != 0) {
            TSmartArv opposite = e;
            opposite.Negate();
            // If 6 is typed where -6 is expected, the number box is right and the error points to
            // the sign box. In the free box a sign can be part of the text, so there the error
            // stays with that box.
            const bool onlySign = boxes[r]->ConstraintCode == BoxNumberResult && opposite.Compare(t) == 0;
            RefuseTyped(ErrWrongValue, onlySign ? 0 : box);
        }
        // The value is already known to be right here; what is refused is a fraction within the
        // fraction, such as 1/2 over 3.
        if (boxes[r]->ConstraintCode == BoxFractionResult && result.Is<TMurd>() && HoldsFraction(result))
            RefuseTyped(ErrCompoundFraction, box);
        return;
    }

    // The factors of the fraction result.
    if (laterTerm && sign.empty())
        RefuseTyped(ErrSignMissing, 0);
    // Blank boxes are passed over, since they stand for a factor 1.
    for (std::size_t i = first; i < count; ++i) {
        if (parsed[i] && !IsTaisarv(parsed[i].get()))
            RefuseTyped(ErrNotNatural, static_cast<int32_t>(i));
    }
    // The factors below are compared without signs, so the sign has to be settled by itself. An
    // empty sign and "+" count as the same.
    if ((expectedSign == "-") != (sign == "-"))
        RefuseTyped(ErrFactorSign, 1);
    // Finds the first denominator box. The numerator's boxes come before it in the list, so first
    // to d-1 is one side and d to count-1 the other.
    std::size_t d = first;
    while (d < count && !InDenominator(boxes[d]))
        ++d;
    auto typedValue = [&](std::size_t i) {
        return parsed[i] ? parsed[i]->Evaluate() : TSmartArv::CreateFromInt64(1);
    };
    // Compares operand by operand: for 2/3*4/5 without an operation box the boxes 1 to 4 hold 2,
    // 4, 3, 5, d is 3, and the pairs are 2 with 3 and 4 with 5. An error can so be tied to one
    // box.
    for (std::size_t k = 0; first + k < d && d + k < count; ++k) {
        const std::size_t n = first + k;
        const std::size_t m = d + k;
        const TSmartArv tn = typedValue(n);
        const TSmartArv tm = typedValue(m);
        const TSmartArv en = boxes[n]->Evaluate();
        const TSmartArv em = boxes[m]->Evaluate();
        // A blank box counts as 1, so just a typed zero can make the division below impossible.
        if (parsed[m] && tm.CompareInt64(0) == 0)
            RefuseTyped(ErrDivisionByZero, static_cast<int32_t>(m));
        TSmartArv typedRatio = tn;
        typedRatio.Divide(tm);
        // After a typed ":" each pair is expected upside down: 2 over 3 must be typed as 3 over 2.
        TSmartArv expectedRatio = divided ? em : en;
        expectedRatio.Divide(divided ? en : em);
        const bool enIsOne = en.CompareInt64(1) == 0;
        const bool emIsOne = em.CompareInt64(1) == 0;
        const auto boxN = static_cast<int32_t>(n);
        const auto boxM = static_cast<int32_t>(m);
        if (!divided) {
            if (typedRatio.Compare(expectedRatio) != 0) {
                // The ratio is wrong, and the numerator is looked at first: blank though its
                // factor is not 1, then typed but different. If it holds up, the fault must lie in
                // the denominator.
                if (!parsed[n] && !enIsOne)
                    RefuseTyped(ErrFactorMissing, boxN);
                if (parsed[n] && tn.Compare(en) != 0)
                    RefuseTyped(ErrWrongFactor, boxN);
                if (!parsed[m] && !emIsOne)
                    RefuseTyped(ErrFactorMissing, boxM);
                RefuseTyped(ErrWrongFactor, boxM);
            }
            // The ratio is right but the numbers are not the operand's own, as with 4 over 6 for 2
            // over 3. Cancelling or expanding is no part of this step, so it is refused.
            if ((!parsed[n] && !enIsOne) || (parsed[n] && tn.Compare(en) != 0))
                RefuseTyped(ErrExpanded, boxN);
        } else if (typedRatio.Compare(expectedRatio) != 0) {
            // The same search for the faulty box, with the numerator measured against the expected
            // denominator because the pair is turned over.
            if (!parsed[n] && !emIsOne)
                RefuseTyped(ErrWrongFactor, boxN);
            if (parsed[n] && tn.Compare(em) != 0)
                RefuseTyped(ErrWrongFactor, boxN);
            RefuseTyped(ErrWrongFactor, boxM);
        }
    }
    // Single blanks are accepted as 1, but a side with nothing in it is not, even if all its
    // factors are 1. Asked after the pairs, so that a wrong factor is reported first.
    bool numeratorEmpty = true;
    for (std::size_t i = first; i < d; ++i)
        numeratorEmpty = numeratorEmpty && !parsed[i];
    if (numeratorEmpty)
        RefuseTyped(ErrFactorMissing, static_cast<int32_t>(first));
    bool denominatorEmpty = true;
    for (std::size_t i = d; i < count; ++i)
        denominatorEmpty = denominatorEmpty && !parsed[i];
    if (denominatorEmpty)
        RefuseTyped(ErrFactorMissing, static_cast<int32_t>(d));
}

bool TRuleKJMurd::MayCompleteResult(int32_t inputMode) const
{
    // Blank boxes can be dropped just where the factors have boxes of their own; in the free mode
    // there is one box for the entire fraction.
    return inputMode != InputModeVaba;
}

bool TRuleKJMurd::CompleteResult(std::unique_ptr<TAvaldis>& expression, const TStrings& typed,
                                 const TRuleObject* object, int32_t inputMode)
{
    // Runs before the mode is tested, so the expression is changed even when false is returned.
    Apply(expression, inputMode, object);
    if (inputMode == InputModeVaba)
        return false;
    // Read after Apply, so the indexes match the typed texts. The pointers stay usable during the
    // loop, because it deletes just the box at hand and "*" signs, which FactorSide gives no box
    // code.
    const TAvaldisRefs boxes = expression->GetConstrained();
    bool deleted = false;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        TAvaldis* box = boxes[i];
        if (box->ConstraintCode != BoxFactor || !TypedBox(typed, i).empty())
            continue;
        TAvaldis* side = box->Parent();
        if (side == nullptr || !side->Is<TKorJag>())
            continue;
        const int at = side->IndexOfChild(box);
        side->DeleteChild(at);
        // The sign before the blank factor goes with it: 2*_*5 becomes 2*5. After the deletion
        // that sign is still at at-1.
        if (at > 0 && IsSignText(side->GetChild(at - 1), "*"))
            side->DeleteChild(at - 1);
        // A blank first factor leaves its sign in front, as in _*3, and this removes it. A side
        // does not run empty after a passed check, which refuses one with all its boxes blank.
        if (side->ChildCount() > 0 && side->GetChild(0)->Is<TMark>())
            side->DeleteChild(0);
        deleted = true;
    }
    return deleted;
}

}  // namespace kolvik

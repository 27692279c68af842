/*
 * Splits a power into its base times the base to an exponent one smaller, and checks the learner's
 * version of that product. CheckParamInput prepares the slot counts that Apply and
 * CheckTypedResult read in mode 1. Apply builds the result from factors of one fixed shape, puts
 * box codes on them and swaps the result in for the marked nodes. CheckTypedResult takes a filled
 * template of the right result and compares it with the typed text: as a whole in mode 0, by
 * exponents in mode 2, and slot by slot in mode 1.
 */
#include "rules/algebra/RuleAsteKorrutiseks.h"

#include <algorithm>
#include <string>

#include "model/Arithmetic.h"
#include "model/AvaldisParser.h"
#include "rules/Equality.h"
#include "rules/algebra/FormulaResultCheck.h"
#include "rules/algebra/FormulaTemplate.h"
#include "rules/algebra/PolynomialTimesMonomial.h"
#include "rules/RuleHelpers.h"
#include "rules/RuleObject.h"

namespace kolvik {

namespace {

// Codes of ASTE_KORRUTISEKS_ERRORS.
enum : int32_t {
    ErrNothingMarked = 0,
    ErrUnsuitable = 1,
    ErrMoreThanOne = 2,
    ErrDivisor = 3,
    ErrLoneSign = 4,
    ErrUnreadable = 5,
    ErrTimesFirst = 6,
    ErrNotEqual = 7,
    ErrSumAsFactor = 8,
};

// Constraint codes of the template's boxes.
constexpr int32_t BoxFactorOperator = 11;
constexpr int32_t BoxFirstFactorBase = 21;
// The same value serves for a later factor's base in mode 1 and for the whole result in mode 0;
// the two are not set in the same mode.
constexpr int32_t BoxFactorBase = 17;
constexpr int32_t BoxPowerExponent = 13;
constexpr int32_t BoxWholeProduct = 17;

// Boxes per factor slot in mode 1: operator, base, exponent.
constexpr std::size_t SlotBoxes = 3;

bool IsSign(const TAvaldis* node, const char* sign)
{
    return node != nullptr && node->Is<TMark>() && node->GetSign() == sign;
}

bool IsNumberNode(const TAvaldis* node)
{
    return node != nullptr && node->Is<TArv>();
}

// A number node of the value whose text is emptied (an exponent 1 left unwritten).
std::unique_ptr<TAvaldis> UnwrittenOne()
{
    // The node must exist even though nothing is written, because it can carry the exponent box.
    // ExponentValue reads the emptied text back as 1.
    auto one = TArv::CreateFromInt64(1);
    one->SetNumberText("");
    return one;
}

// One factor [operator mark, base^{exponent}].
std::unique_ptr<TAvaldis> Factor(const std::string& sign, std::unique_ptr<TAvaldis> base,
                                 std::unique_ptr<TAvaldis> exponent)
{
    // Child 0 is the mark and child 1 the power, and SetFactorBoxes and CheckTypedResult rely on
    // these places. The mark is added even for an empty sign, so that the operator box has a node.
    auto factor = std::make_unique<TKorJag>();
    factor->AddChild(TMark::CreateFromSign(sign));
    factor->AddChild(TAste::CreateFromParts(std::move(base), std::move(exponent)));
    return factor;
}

void SetFactorBoxes(TAvaldis& factor, int32_t baseCode)
{
    factor.GetChild(0)->ConstraintCode = BoxFactorOperator;
    factor.GetChild(1)->GetBase()->ConstraintCode = baseCode;
    factor.GetChild(1)->GetExponent()->ConstraintCode = BoxPowerExponent;
}

// Whether the first factor is written with "*": where the base, a number,
// would otherwise run into a number in front of it, and where the marked
// "*" removed with the power was what ended a divisor (a:b*x^{3} reads
// a:b*xx^{2}). A power that is itself in a divisor (a:bx^{3}) gets no sign,
// so its factors stay in the divisor.
bool FirstFactorNeedsTimes(const TAvaldis& power, const TAvaldis* parent, const TAvaldisRefs& list)
{
    if (parent == nullptr || !parent->Is<TKorJag>())
        return false;
    const int at = parent->IndexOfChild(&power);
    // Covers a power at the very front as well as one that is no direct child of parent, for which
    // the index is negative.
    if (at <= 0)
        return false;
    const TAvaldis* before = parent->GetChild(at - 1);
    // A number base must not touch a number before it. In 5*3^{2} with the "*" marked, the sign
    // goes away with the power, so the neighbour that counts is the 5 two places back, and the
    // result has to bring its own "*".
    if (IsNumberNode(power.GetBase())) {
        if (IsNumberNode(before))
            return true;
        // A marked "*" between two numbers goes with the power.
        if (at >= 2 && IsSign(before, "*") && Contains(list, before) && IsNumberNode(parent->GetChild(at - 2)))
            return true;
    }
    if (DividedAt(*parent, at))
        return false;
    // Looks left for the nearest sign that will remain, passing over marked ones. In a:b*x^{3}
    // with "*" and x^{3} marked it skips the "*", passes b and meets ":", so the answer is true.
    for (int i = at - 1; i >= 0; --i) {
        const TAvaldis* child = parent->GetChild(i);
        if (Contains(list, child))
            continue;
        if (IsSign(child, ":"))
            return true;
        if (IsSign(child, "*"))
            return false;
    }
    return false;
}

// The exponent a box stands for: an empty text is 1.
TSmartArv ExponentValue(const TAvaldis& exponent)
{
    if (exponent.Is<TArv>() && exponent.GetNumberText().empty())
        return TSmartArv::CreateFromInt64(1);
    return exponent.Evaluate();
}

std::unique_ptr<TAvaldis> ParseOrRefuse(const std::string& text, int32_t box)
{
    std::unique_ptr<TAvaldis> tree = ParseTyped(text);
    if (!tree)
        RefuseTyped(ErrUnreadable, box);
    return tree;
}

// The right result stands where a "*" in front of a factor reads the same
// as none: inside a product, not in divide position.
bool TimesIsHarmless(const TAvaldis& result, bool firstSlot)
{
    const TAvaldis* parent = result.Parent();
    if (parent == nullptr || !parent->Is<TKorJag>())
        return !firstSlot;
    const int at = parent->IndexOfChild(&result);
    // The nearest sign to the left decides. In a:x^{3} the result xx^{2} is the divisor; a typed
    // x*x^{2} would read as a:x*x^{2}, which takes x^{2} out of the divisor, so the "*" is not
    // harmless there.
    for (int i = at - 1; i >= 0; --i) {
        const TAvaldis* child = parent->GetChild(i);
        if (IsSign(child, ":"))
            return false;
        if (IsSign(child, "*"))
            break;
    }
    return !firstSlot || (at > 0 && !parent->GetChild(at - 1)->Is<TMark>());
}

// The two read the same (printed and read back alike), or are equal under
// the task's equality test.
bool SameOrEqual(const TAvaldis& right, const TAvaldis& typed, const TProblemContext* problem)
{
    // The right tree is built by hand, with empty signs and unwritten exponents, so its text is
    // parsed once more before it is compared with the text of a parsed answer.
    const std::unique_ptr<TAvaldis> read = ParseTyped(right.GetText());
    if (read && read->GetText() == typed.GetText())
        return true;
    return ExpressionsEqual(right, typed, problem);
}

// A typed exponent box against the right one (an empty box is 1).
void CheckExponentBox(const std::string& text, const TAvaldis& right, int32_t box)
{
    TSmartArv value = TSmartArv::CreateFromInt64(1);
    if (!text.empty()) {
        const std::unique_ptr<TAvaldis> typed = ParseOrRefuse(text, box);
        if (!TRule::IsTaisarvWithModes(typed.get(), 2, 2))
            RefuseTyped(ErrNotEqual, box);
        value = typed->Evaluate();
    }
    if (value.Compare(ExponentValue(right)) != 0)
        RefuseTyped(ErrNotEqual, box);
}

}  // namespace

bool TRuleAsteKorrutiseks::IsExpandablePower(const TAvaldis* node)
{
    if (node == nullptr)
        return false;
    if (node->Is<TAste>()) {
        const TAvaldis* exponent = node->ChildCount() == 2 ? node->GetExponent() : nullptr;
        // A negative exponent is written with its sign: x^{-2}.
        if (!IsTaisarvWithModes(exponent, 2, 1))
            return false;
        // Exponents 0, 1 and -1 are refused by absolute value. The smallest accepted positive
        // exponent is 2, which leaves 1 for the second factor; -2 is accepted too and leaves -3.
        TSmartArv v = exponent->Evaluate();
        v.Abs();
        return v.CompareInt64(0) != 0 && v.CompareInt64(1) != 0;
    }
    return node->Is<TKorJag>() && node->ChildCount() == 2 && IsSign(node->GetChild(0), ":")
        && IsExpandablePower(node->GetChild(1));
}

// Goes with IsExpandablePower and expects a node that passed it: in any other product the second
// child need not be a power.
const TAvaldis* TRuleAsteKorrutiseks::PowerOf(const TAvaldis* node)
{
    if (node == nullptr)
        return nullptr;
    if (node->Is<TAste>())
        return node;
    if (node->Is<TKorJag>() && node->ChildCount() >= 2)
        return node->GetChild(1);
    return nullptr;
}

TSelections TRuleAsteKorrutiseks::FindPowerSelection(const TAvaldis& node, bool bracketedBaseOnly, bool inDivisor)
{
    auto fits = [&](const TAvaldis& candidate) {
        if (!IsExpandablePower(&candidate))
            return false;
        const TAvaldis* power = PowerOf(&candidate);
        return !bracketedBaseOnly
            || (power != nullptr && power->GetBase() != nullptr && power->GetBase()->Is<TSulgavaldis>());
    };
    if (!inDivisor && fits(node))
        return {TSelection{node.StartPos(), node.EndPos()}};
    const TAvaldisContainer* container = node.AsContainer();
    if (container == nullptr)
        return {};
    // The flag holds from a ":" up to the next sign, so factors written side by side after it
    // count as divisors too. In a:x^{3}*y^{2} the x^{3} is passed over and y^{2} is found.
    bool divisor = false;
    for (const auto& child : container->Children()) {
        if (child == nullptr)
            continue;
        if (node.Is<TKorJag>() && child->Is<TMark>())
            divisor = child->GetSign() == ":";
        if (!divisor && fits(*child))
            return {TSelection{child->StartPos(), child->EndPos()}};
        // The flag bars just the child itself. The inner call starts with its own flag cleared, so
        // in a:(b+x^{2}) the power inside the bracket is still found.
        TSelections found = FindPowerSelection(*child, bracketedBaseOnly, divisor);
        if (!found.empty())
            return found;
    }
    return {};
}

TSelections TRuleAsteKorrutiseks::FindSelections(TAvaldis& expression)
{
    // Two passes over the whole tree: in x^{2}+(a+b)^{2} the power of the bracket is chosen
    // although x^{2} comes first.
    TSelections found = FindPowerSelection(expression, true, false);
    if (found.empty())
        found = FindPowerSelection(expression, false, false);
    return found;
}

void TRuleAsteKorrutiseks::CheckMarks(TAvaldis& expression)
{
    TAvaldisRefs m = expression.GetSelected();
    // A marked product is replaced by its children, so -x^{3} marked as one node is checked like a
    // marked sign and power. Apply unwraps the marking in the same way, and the two have to stay
    // in step.
    if (m.size() == 1 && m[0]->Is<TKorJag>())
        m = m[0]->GetChildren();
    if (m.empty())
        throw ERuleMarkException(ErrNothingMarked);
    if (m.size() > 2)
        RefuseMarkAt(ErrMoreThanOne, *m[2]);
    if (m.size() == 2) {
        if (!m[0]->Is<TMark>())
            RefuseMarkAt(ErrMoreThanOne, *m[1]);
        if (NextSibling(*m[0]) != m[1])
            RefuseMarkAt(ErrLoneSign, *m[0]);
        if (IsSign(m[0], ":"))
            RefuseMarkAt(ErrDivisor, *m[1]);
        if (!IsExpandablePower(m[1]))
            RefuseMarkAt(ErrUnsuitable, *m[1]);
        return;
    }
    if (!IsExpandablePower(m[0]))
        RefuseMarkAt(ErrUnsuitable, *m[0]);
}

bool TRuleAsteKorrutiseks::CheckParamInput(TAvaldis&, int32_t inputMode, std::unique_ptr<TRuleObject>& object)
{
    // The counts are used in mode 1 alone, by Apply and by CheckTypedResult; a negative one there
    // means that no count is given.
    if (inputMode == InputModeVaba || inputMode == InputModeOsaline)
        object = std::make_unique<TRuleAsteKorrutiseksObject>(-1, -1);
    else if (inputMode == InputModeStruktuurne)
        object = std::make_unique<TRuleAsteKorrutiseksObject>(1, 2);
    return true;
}

void TRuleAsteKorrutiseks::Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* object)
{
    if (!expression)
        throw EInternalError("no expression to apply the rule to");
    TAvaldisRefs list = expression->GetSelected();
    if (list.size() == 1 && list[0] != nullptr && list[0]->Is<TKorJag>())
        list = list[0]->GetChildren();
    // Done before parent and the insertion index are taken from list[0], so the result lands
    // behind the sign and the sign is not among the nodes removed.
    if (!list.empty() && (IsSign(list[0], "+") || IsSign(list[0], "-")))
        list.erase(list.begin());  // the sign stays in front of the result
    if (list.empty() || list[0] == nullptr)
        throw EInternalError("no power is marked");
    TAvaldis* parent = list[0]->Parent();

    const TAvaldis* power = nullptr;
    for (const TAvaldis* x : list) {
        if (IsExpandablePower(x)) {
            power = PowerOf(x);
            break;
        }
    }
    if (power == nullptr || power->ChildCount() != 2)
        throw EInternalError("no power to write as a product is marked");
    const TAvaldis& base = *power->GetBase();
    // The exponent goes down by one whatever its sign: x^{5} leaves 4, and x^{-2} leaves -3, since
    // x*x^{-3} is x^{-2}.
    TSmartArv rest = power->GetExponent()->Evaluate();
    rest.SubInt64(1);
    const bool numberBase = IsNumberNode(&base);

    auto result = std::make_unique<TKorJag>();
    {
        auto first = Factor(FirstFactorNeedsTimes(*power, parent, list) ? "*" : "", base.Clone(), UnwrittenOne());
        if (inputMode == InputModeStruktuurne)
            SetFactorBoxes(*first, BoxFirstFactorBase);
        else if (inputMode == InputModeOsaline)
            first->GetChild(1)->GetExponent()->ConstraintCode = BoxPowerExponent;
        result->AddChild(std::move(first));
    }
    {
        std::unique_ptr<TAvaldis> exponent = TArv::CreateFromValue(rest);
        if (rest.CompareInt64(1) == 0)
            exponent->SetNumberText("");
        // Two number bases side by side would read as one number, so 3^{4} becomes 3*3^{3}, while
        // x^{4} becomes xx^{3} without a sign.
        auto second = Factor(numberBase ? "*" : "", base.Clone(), std::move(exponent));
        if (inputMode == InputModeStruktuurne)
            SetFactorBoxes(*second, BoxFactorBase);
        else if (inputMode == InputModeOsaline)
            second->GetChild(1)->GetExponent()->ConstraintCode = BoxPowerExponent;
        result->AddChild(std::move(second));
    }
    if (inputMode == InputModeStruktuurne) {
        const int32_t slots = FormulaCounts(object).A;
        if (slots >= 1) {
            while (result->ChildCount() > slots)
                result->DeleteChild(result->ChildCount() - 1);
            // Surplus slots get an empty product as their base. That is what isEmptySlot in
            // CheckTypedResult looks for, and such a slot has to be left blank.
            while (result->ChildCount() < slots) {
                auto slot = Factor("", std::make_unique<TKorJag>(), UnwrittenOne());
                SetFactorBoxes(*slot, BoxFactorBase);
                result->AddChild(std::move(slot));
            }
        }
    }
    if (inputMode == InputModeVaba)
        result->ConstraintCode = BoxWholeProduct;

    if (parent == nullptr) {
        expression = std::move(result);
        return;
    }
    const int at = parent->IndexOfChild(list[0]);
    if (at < 0)
        throw EInternalError("the marked parts are not children of their parent");
    // The result goes in before the marked nodes come out, so that list[0] still gives the place.
    // The pointer placed finds it again once the removals have shifted the indexes.
    const TAvaldis* placed = parent->InsertChild(at, std::move(result));
    if (!parent->Is<TKorJag>()) {
        for (const TAvaldis* node : list)
            parent->RemoveChild(node);
        return;
    }
    // A factor left behind the result keeps its operation: a:bx^{3}c reads
    // a:bxx^{2}:c.
    const std::string after = OperatorBehindMarked(*parent, list);
    // The operator for a factor left behind was read just above, while the marked nodes still
    // stood in the product; after this call it could not be told from them.
    RemoveMarkedFactors(*parent, list);
    const int where = parent->IndexOfChild(placed);
    if (where + 1 < parent->ChildCount() && !parent->GetChild(where + 1)->Is<TMark>())
        parent->InsertChild(where + 1, TMark::CreateFromSign(after));
}

void TRuleAsteKorrutiseks::CheckTypedResult(TAvaldis& expression, const TStrings& typedBoxes,
                                            const TRuleObject* object, int32_t inputMode)
{
    const TStrings typed = WithoutEmptyTemplates(typedBoxes);
    const TFormulaCounts counts = FormulaCounts(object);
    const std::unique_ptr<TAvaldis> right = RightFormulaTemplate(*this, expression, object, inputMode);
    const TAvaldisRefs boxes = right->GetConstrained();
    if (boxes.empty())
        throw EInternalError("the result template has no boxes");

    if (inputMode == InputModeVaba) {
        const TAvaldis& box = *boxes[0];
        std::string text = TypedBox(typed, 0);
        const std::string rightText = box.GetText();
        const bool rightTimes = !rightText.empty() && rightText[0] == '*';
        if (rightTimes && (text.empty() || text[0] != '*'))
            RefuseTyped(ErrTimesFirst, 0);
        if (!text.empty() && text[0] == '*') {
            // A "*" the right result does not begin with must not change
            // how the step reads.
            if (!rightTimes && !TimesIsHarmless(box, true))
                RefuseTyped(ErrNotEqual, 0);
            text.erase(0, 1);
        }
        std::unique_ptr<TAvaldis> t = ParseOrRefuse(text, 0);
        const TAvaldis* parent = box.Parent();
        const bool inProduct = parent != nullptr && parent->Is<TKorJag>();
        const bool signedResult =
            inProduct && parent->ChildCount() == 2 && parent->GetChild(0) != nullptr && parent->GetChild(0)->Is<TMark>();
        // A sum typed without brackets in the place of a factor would bind just its first term to
        // the product: 3(x+1)^{2} answered with x^{2}+2x+1 would read 3x^{2}+2x+1.
        if (inProduct && !signedResult && parent->ChildCount() >= 2 && t->Is<TSumVah>())
            RefuseTyped(ErrSumAsFactor, 0);
        std::unique_ptr<TAvaldis> r = rightTimes ? ParseOrRefuse(rightText.substr(1), 0) : box.Clone();
        if (t->Is<TSumVah>() && signedResult) {
            // The typed sum is read as it will stand, behind the sign.
            const std::string& sign = parent->GetChild(0)->GetSign();
            // Behind a minus, the typed x^{2}+2x+1 stands as -x^{2}+2x+1, so that is what gets
            // compared with -(x+1)(x+1), and the answer fails for want of brackets. A plus leaves
            // the typed sum as it is.
            if (sign == "-")
                t = ParseOrRefuse("-" + text, 0);
            r = ParseOrRefuse(sign + r->GetText(), 0);
        }
        if (!SameOrEqual(*r, *t, Problem))
            RefuseTyped(ErrNotEqual, 0);
        return;
    }

    if (inputMode == InputModeOsaline) {
        for (std::size_t k = 0; k < boxes.size(); ++k)
            CheckExponentBox(TypedBox(typed, k), *boxes[k], static_cast<int32_t>(k));
        return;
    }

    // Mode 1: the learner's slots against the right factors, slot by slot.
    if (boxes.size() % SlotBoxes != 0)
        throw EInternalError("the factor slots are incomplete");
    // The first box of a slot is its operator mark, so two steps up lead through the factor to the
    // result.
    const TAvaldis* result = boxes[0]->Parent() != nullptr ? boxes[0]->Parent()->Parent() : nullptr;
    if (result == nullptr)
        throw EInternalError("a factor slot outside the result");
    auto isEmptySlot = [&](std::size_t k) {
        const TAvaldis* base = boxes[k + 1];
        return base->Is<TKorJag>() && base->ChildCount() == 0;
    };
    if (counts.A >= 0) {
        int32_t expected = 0;
        for (std::size_t k = 0; k < boxes.size() && (counts.B < 0 || expected < counts.B); k += SlotBoxes) {
            if (!isEmptySlot(k) && boxes[k]->Parent()->Evaluate().CompareInt64(0) != 0)
                ++expected;
        }
        // The number of slots is at fault and not the content of one of them, hence -1 in place of
        // a box number.
        if (counts.A < expected)
            RefuseTyped(ErrNotEqual, -1);
    }
    const std::size_t slots = counts.A >= 0 ? static_cast<std::size_t>(counts.A) : boxes.size() / SlotBoxes;
    for (std::size_t i = 0; i < slots && i * SlotBoxes < boxes.size(); ++i) {
        const std::size_t k = i * SlotBoxes;
        const auto box = static_cast<int32_t>(k);
        const std::string& op = TypedBox(typed, k);
        const std::string& baseText = TypedBox(typed, k + 1);
        const std::string& exponentText = TypedBox(typed, k + 2);
        if (isEmptySlot(k)) {
            // A factor the right result does not have.
            for (std::size_t j = 0; j < SlotBoxes; ++j) {
                if (!TypedBox(typed, k + j).empty())
                    RefuseTyped(ErrNotEqual, static_cast<int32_t>(k + j));
            }
            continue;
        }
        const std::string& rightOp = boxes[k]->GetSign();
        if (!op.empty() && op != "*" && op != ":")
            RefuseTyped(ErrUnreadable, box);
        if (rightOp == "*" && op != "*")
            RefuseTyped(ErrTimesFirst, box);
        // An extra "*" is accepted where it reads the same as none, as in x*x^{2} for xx^{2}; a
        // typed ":" has no such exception.
        if (op != rightOp && !(op == "*" && TimesIsHarmless(*result, i == 0)))
            RefuseTyped(ErrNotEqual, box);

        if (baseText.empty())
            RefuseTyped(ErrNotEqual, box + 1);
        const std::unique_ptr<TAvaldis> base = ParseOrRefuse(baseText, box + 1);
        // A base such as x+1 has to be typed with its brackets, since the exponent of the slot
        // would otherwise apply to its last term alone.
        if (base->Is<TSumVah>())
            RefuseTyped(ErrSumAsFactor, box + 1);
        const TAvaldis& rightBase = *boxes[k + 1];
        if (!SameOrEqual(rightBase, *base, Problem))
            RefuseTyped(ErrNotEqual, box + 1);

        // Slots are compared in their order. For x^{5} the right exponents are 1 and 4, so 4 typed
        // in the first slot and 1 in the second are refused, although the product has the same
        // value.
        CheckExponentBox(exponentText, *boxes[k + 2], box + 2);
    }
}

}  // namespace kolvik

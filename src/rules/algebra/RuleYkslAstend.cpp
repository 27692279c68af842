/*
 * Raises a monomial to an integer power: the coefficient is raised and each variable's exponent is
 * multiplied, so (2y^2)^3 becomes 8y^6. The search and the mark check share IsMonomialPower, which
 * decides what counts as a place. Apply then puts a product of sign, coefficient and variable
 * powers where the power stood and gives box codes to its parts according to the input mode.
 * CheckTypedResult applies the rule to a copy, reads the expected coefficient and exponents back
 * from its boxes, and compares them with the typed ones. Parts that Apply leaves blank, such as an
 * exponent 1, must therefore be read back with the same meaning.
 */
#include "rules/algebra/RuleYkslAstend.h"

#include <optional>
#include <string>

#include "rules/Equality.h"
#include "rules/MonomialRoutines.h"
#include "rules/PowerRoutines.h"
#include "rules/RuleHelpers.h"

namespace kolvik {

namespace {

// Codes of YKSL_ASTEND_ERRORS.
enum : int32_t {
    ErrNothingMarked = 0,
    ErrNotMonomialPower = 1,
    ErrManyParts = 2,
    ErrWrongSign = 3,
    ErrNotMonomial = 4,
    ErrWrongCoefficient = 5,
    ErrUnreadable = 6,
    ErrBadVariable = 7,
    ErrBadExponent = 8,
    ErrSignWithoutResult = 9,
    ErrWrongVariables = 10,
    ErrSignMissing = 11,
    ErrNothingTyped = 12,
    ErrBadSign = 13,
    ErrLoneSign = 14,
    ErrZeroBase = 15,
    ErrSignInResultBox = 16,
};

// Box codes of the template beside the sign, coefficient and variable boxes
// of a monomial result.
constexpr int32_t BoxWhole = 0;
constexpr int32_t BoxPowerExponent = 24;  // a signed integer

bool IsSignedNumberText(const std::string& text)
{
    return !text.empty() && (text[0] == '+' || text[0] == '-');
}

// The value of a box's right content; an exponent whose text is empty is 1.
TSmartArv RightExponent(const TAvaldis& node)
{
    if (node.GetText().empty())
        return TSmartArv::CreateFromInt64(1);
    return node.Evaluate();
}

// Empty text means exponent 1, matching the blank that Apply leaves for it. Other text must be an
// integer, or the error is reported at the given box.
int64_t ReadExponent(const std::string& text, int32_t box)
{
    if (text.empty())
        return 1;
    std::unique_ptr<TAvaldis> number = ParseTyped(text);
    if (!number || !TRule::IsTaisarvWithModes(number.get(), 2, 1))
        RefuseTyped(ErrBadExponent, box);
    return number->Evaluate().NumeratorInt64();
}

// The product whose sign box 0 is, or box 0 itself when it is the result.
const TAvaldis* ResultProduct(const TAvaldis& box0)
{
    return box0.Is<TMark>() ? box0.Parent() : &box0;
}

}  // namespace

// Accepts a power, or a product of just a sign and such a power, which the recursion unwraps. With
// allowZeroBase false it also refuses a zero base under an exponent of 0 or less, where the power
// has no value.
bool TRuleYkslAstend::IsMonomialPower(const TAvaldis* node, bool allowZeroBase)
{
    if (node == nullptr)
        return false;
    if (node->Is<TKorJag>()) {
        if (node->ChildCount() != 2 || !node->GetChild(0)->Is<TMark>())
            return false;
        return IsMonomialPower(node->GetChild(1), allowZeroBase);
    }
    if (!node->Is<TAste>() || node->ChildCount() != 2)
        return false;
    const TAvaldis* base = node->GetChild(0);
    const TAvaldis* exponent = node->GetChild(1);
    if (!IsTaisarvWithModes(exponent, 2, 1))
        return false;
    const bool nonPositive = exponent->Evaluate().CompareInt64(0) <= 0;
    const TAvaldis* monomial = nullptr;
    // A bare variable is no place by itself, so x^3 is passed over, while 2^3 and a monomial in
    // brackets qualify.
    if (IsMonomialWithOptions(base, false, false) && !IsMuutuja(base))
        monomial = base;
    else if (base != nullptr && base->Is<TSulgavaldis>() && base->ChildCount() > 0
             && IsMonomialWithOptions(base->GetChild(0), false, false))
        monomial = base->GetChild(0);
    if (monomial == nullptr)
        return false;
    // The zero tests on the base are reached only when the exponent is 0 or negative and zero
    // bases are not allowed; 0^2 passes.
    return allowZeroBase || !nonPositive || !(IsNumericZero(*monomial) || SimplifiesToZero(*monomial, Problem));
}

// Adds one variable factor to pows, a bare variable with exponent 1. Factors with an empty name
// are skipped: Apply blanks the names of variables that vanish, and those must not count when its
// result is read back. A power with a numeric base adds nothing if that base has no variable name.
void TRuleYkslAstend::AddVariablePower(const TAvaldis& node, TVarPows& pows)
{
    if (IsMuutuja(&node)) {
        if (!node.GetVariableName().empty())
            pows.AddExponent(node.GetVariableName(), 1);
        return;
    }
    const TAvaldis* base = node.GetBase();
    const TAvaldis* exponent = node.GetExponent();
    if (base == nullptr || exponent == nullptr)
        throw EInvalidCast("a power without base or exponent");
    if (!base->GetVariableName().empty())
        pows.AddExponent(base->GetVariableName(), exponent->Evaluate().NumeratorInt64());
}

// Collects the variables of a monomial and ignores its signs and numbers; a plain number gives an
// empty list. It serves the base in Apply as well as the built and typed results in
// CheckTypedResult.
TVarPows TRuleYkslAstend::BaseVarPows(const TAvaldis& node)
{
    TVarPows pows;
    if (IsMuutuja(&node) || IsAste(&node)) {
        AddVariablePower(node, pows);
    } else if (node.Is<TKorJag>()) {
        for (const auto& child : node.AsContainer()->Children()) {
            if (child != nullptr && (IsMuutuja(child.get()) || IsAste(child.get())))
                AddVariablePower(*child, pows);
        }
    }
    return pows;
}

TSelections TRuleYkslAstend::FindSelections(TAvaldis& expression)
{
    return FindFirstSpan(expression, [this](const TAvaldis& node) { return IsMonomialPower(&node, false); });
}

// Allows one marked part, or two when the first is a sign and the second is its next sibling.
void TRuleYkslAstend::CheckMarks(TAvaldis& expression)
{
    const TAvaldisRefs parts = expression.GetSelected();
    if (parts.empty())
        throw ERuleMarkException(ErrNothingMarked);
    const TAvaldis* part = parts[0];
    if (parts.size() == 2 && parts[0]->Is<TMark>()) {
        if (NextSibling(*parts[0]) != parts[1])
            RefuseMarkAt(ErrLoneSign, *parts[0]);
        part = parts[1];
    } else if (parts.size() > 1) {
        RefuseMarkAt(ErrManyParts, *parts[0]);
    }
    // The strict test comes first. A part that passes only the lenient second one fails just
    // because of its zero base, which gets an error of its own.
    if (IsMonomialPower(part, false))
        return;
    if (IsMonomialPower(part, true))
        RefuseMarkAt(ErrZeroBase, *part);
    RefuseMarkAt(ErrNotMonomialPower, *part);
}

// Computes the result first and then swaps it into the tree. In x-(-2y)^3 the coefficient becomes
// -8 and the exponent 3; the "-" before the power is flipped by the negative value, which leaves
// x+8y^3.
void TRuleYkslAstend::Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* /*object*/)
{
    if (!expression)
        throw EInternalError("no expression to apply the rule to");
    const TAvaldisRefs parts = expression->GetSelected();
    TAvaldis* node = MarkedPower(parts);
    if (node == nullptr || !node->Is<TAste>() || node->ChildCount() != 2)
        throw EInternalError("no power of a monomial is marked");
    const TAvaldis* exponent = node->GetChild(1);
    const TAvaldis* base = node->GetChild(0);
    // The monomial inside however many brackets: ((2y))^{2} is (2y)^{2}.
    if (base->Is<TSulgavaldis>())
        base = StripBrackets(base);
    if (base == nullptr)
        throw EInternalError("a power of an empty bracket is marked");

    TVarPows pows = BaseVarPows(*base);
    TSmartArv value = base->Evaluate();
    const TSmartArv n = exponent->Evaluate();
    value.Power(n);
    // CheckedMul guards the product of the two exponents against overflow of the 64-bit integer.
    for (int i = 0; i < pows.Count(); ++i)
        pows.SetExponent(i, TSmartArv::CheckedMul(pows.GetExponent(i), n.NumeratorInt64()));
    pows.SortByName();
    // With zero exponents last, a look at entry 0 tells whether a variable remains at all; the
    // coefficient step below relies on this.
    pows.MoveZerosToEnd();

    auto result = std::make_unique<TKorJag>();
    // Ownership of the result moves into the tree below, while r keeps pointing at the same node.
    TAvaldis* r = result.get();
    if (inputMode == InputModeVaba)
        r->ConstraintCode = BoxWhole;

    // Put the result where the power stood.
    TAvaldis* p = parts[0]->Is<TKorJag>() ? parts[0] : parts[0]->Parent();
    std::unique_ptr<TAvaldis> old;
    if (p != nullptr) {
        old = p->SetChild(p->IndexOfChild(node), std::move(result));
    } else {
        old = std::move(expression);
        expression = std::move(result);
    }
    const bool inProduct = p != nullptr && p->Is<TKorJag>();

    // There is one sign for the result. Within a product it is the product's own leading mark,
    // added if absent, so that a minus already standing there is kept; elsewhere it is the first
    // child of the result.
    TAvaldis* sign = nullptr;
    if (!inProduct)
        sign = r->InsertChild(0, TMark::CreateFromSign("+"));
    else if (p->GetChild(0)->Is<TMark>())
        sign = p->GetChild(0);
    else
        sign = p->InsertChild(0, TMark::CreateFromSign("+"));
    // Inside the one box of the whole result the sign is typed with it.
    if (sign->Parent() != r || inputMode != InputModeVaba)
        sign->ConstraintCode = BoxSign;
    // The sign carries the negativity, so the coefficient below is built from the absolute value.
    if (value.IsNegative())
        FlipSign(*sign);
    const TAvaldis* rParent = r->Parent();
    // A plus is blanked where nothing stands before it to be joined to; a later term of a sum
    // keeps its "+".
    if (sign->GetSign() == "+"
        && (rParent == nullptr || rParent->Parent() == nullptr
            || rParent->Parent()->IndexOfChild(rParent) == 0))
        sign->SetSign("");

    TSmartArv v = value;
    v.Abs();
    const bool zero = v.CompareInt64(0) == 0;
    std::unique_ptr<TAvaldis> coefficient = CoefficientNode(v);
    // A coefficient 1 is left unwritten if a variable with a nonzero exponent follows. For (3y)^0
    // the exponent is 0, so the 1 stays, being the whole result.
    if (coefficient->Is<TArv>() && v.CompareInt64(1) == 0 && pows.Count() > 0 && pows.GetExponent(0) != 0)
        coefficient->SetNumberText("");
    if (inputMode != InputModeVaba)
        coefficient->ConstraintCode = BoxCoefficient;
    r->InsertChild(sign->Parent() == r ? 1 : 0, std::move(coefficient));

    // In this mode the variables are shown and only their exponents are typed, so names stay and
    // an exponent 0 is written out. In the other modes a variable with exponent 0, or with a zero
    // coefficient, is blanked along with its exponent.
    const bool partial = inputMode == InputModeOsaline;
    for (int i = 0; i < pows.Count(); ++i) {
        const int64_t e = pows.GetExponent(i);
        auto variable = TMuutuja::CreateFromName(pows.GetName(i));
        if (!partial && (zero || e == 0))
            variable->SetVariableName("");
        std::unique_ptr<TAvaldis> x = ExponentNode(e);
        if (e < 0) {
            // A negative exponent node holds a sign and a number, so both have to be blanked.
            if (!partial && zero) {
                x->GetChild(0)->SetSign("");
                x->GetChild(1)->SetNumberText("");
            }
        } else if (e == 1 || (!partial && (e == 0 || zero))) {
            x->SetNumberText("");
        }
        if (inputMode != InputModeVaba)
            x->ConstraintCode = BoxPowerExponent;
        if (inputMode == InputModeStruktuurne)
            variable->ConstraintCode = BoxVariable;
        r->AddChild(TAste::CreateFromParts(std::move(variable), std::move(x)));
    }
    // Joined to its neighbours as it is written (b^{2}b^{10}, not b^{2}*b^{10}).
    if (inProduct)
        SeparateFromNeighbours(*p, *r);
}

// Gathers the expected and typed coefficient and variables box by box, then judges sign, presence,
// coefficient and variables in that order. Errors found while reading a box are reported at once.
void TRuleYkslAstend::CheckTypedResult(TAvaldis& expression, const TStrings& typedBoxes, const TRuleObject* object,
                                       int32_t inputMode)
{
    const TStrings typed = WithoutEmptyTemplates(typedBoxes);
    const std::unique_ptr<TAvaldis> clone = AppliedCopy(*this, expression, inputMode, object);
    const TAvaldisRefs items = clone->GetConstrained();
    const TConstraintCodes codes = clone->GetConstraintCodes();
    // A separate sign box comes first and shifts the others by one. It is missing when the sign
    // belongs to the one box of the whole result.
    const bool signBox = codes[0] == BoxSign;
    std::size_t k = signBox ? 1 : 0;
    if (k >= items.size())
        throw EInternalError("the result has no coefficient box");
    // The box a wrong coefficient is reported at: the coefficient or result box.
    const auto coefficientBox = static_cast<int32_t>(k);

    std::optional<TSmartArv> typedCoef;
    TSmartArv expectedCoef;
    TVarPows expected;
    TVarPows entered;
    // An empty coefficient box leaves typedCoef unset; whether that means 1 or 0 is settled below,
    // when it is known if variables were typed.
    if (inputMode != InputModeVaba) {
        const std::string& text = TypedBox(typed, k);
        if (!text.empty()) {
            std::unique_ptr<TAvaldis> t = ParseTyped(text);
            if (!t)
                RefuseTyped(ErrUnreadable, coefficientBox);
            if (!IsTaisarv(t.get()) && !IsKymnend(t.get()) && !IsMurd(t.get()) && !IsSega(t.get()))
                RefuseTyped(ErrWrongCoefficient, coefficientBox);
            typedCoef = t->Evaluate();
        }
        expectedCoef = items[k]->Evaluate();
        ++k;
        while (k < items.size()) {
            const auto box = static_cast<int32_t>(k);
            if (inputMode == InputModeStruktuurne) {
                if (k + 1 >= items.size())
                    throw EInternalError("a variable box without its exponent box");
                if (!items[k]->GetVariableName().empty())
                    expected.AddExponent(items[k]->GetVariableName(), RightExponent(*items[k + 1]).NumeratorInt64());
                const std::string& variableText = TypedBox(typed, k);
                const std::string& exponentText = TypedBox(typed, k + 1);
                // A pair left wholly empty adds nothing to entered, so an expected variable left
                // out shows up in the final comparison. An exponent without a variable is refused
                // as a bad variable.
                if (variableText.empty() && exponentText.empty()) {
                    k += 2;
                    continue;
                }
                std::unique_ptr<TAvaldis> variable = ParseTyped(variableText);
                if (!IsMuutuja(variable.get()))
                    RefuseTyped(ErrBadVariable, box);
                entered.AddExponent(variable->GetVariableName(), ReadExponent(exponentText, box + 1));
                k += 2;
            } else {
                // The variable is printed, not typed, so its name comes from the base of the power
                // around the box and is used for both lists.
                const TAvaldis* power = items[k]->Parent();
                if (power == nullptr || power->GetBase() == nullptr)
                    throw EInternalError("an exponent box outside a power");
                const std::string& name = power->GetBase()->GetVariableName();
                expected.AddExponent(name, RightExponent(*items[k]).NumeratorInt64());
                entered.AddExponent(name, ReadExponent(TypedBox(typed, k), box));
                ++k;
            }
        }
    } else {
        expectedCoef = items[k]->Evaluate();
        expected = BaseVarPows(*items[k]);
        const std::string& text = TypedBox(typed, k);
        if (!text.empty()) {
            std::unique_ptr<TAvaldis> t = ParseTyped(text);
            if (!t)
                RefuseTyped(ErrUnreadable, coefficientBox);
            if (!IsMonomialWithOptions(t.get(), false, false))
                RefuseTyped(ErrNotMonomial, coefficientBox);
            typedCoef = t->Evaluate();
            entered = BaseVarPows(*t);
            // With a sign box of its own, the result must not begin with a second sign.
            if (k > 0 && IsSignedNumberText(text))
                RefuseTyped(ErrSignInResultBox, coefficientBox);
            if (typedCoef->Compare(expectedCoef) != 0)
                RefuseTyped(ErrWrongCoefficient, coefficientBox);
        }
    }

    std::string typedSign;
    if (signBox) {
        const std::string& s = TypedBox(typed, 0);
        if (!s.empty() && s != "+" && s != "-")
            RefuseTyped(ErrBadSign, 0);
        const bool rightMinus = items[0]->GetSign() == "-";
        // An empty sign counts as plus. For a zero result the sign has no meaning and is not
        // compared.
        if (expectedCoef.CompareInt64(0) != 0 && (s == "-") != rightMinus)
            RefuseTyped(ErrWrongSign, 0);
        typedSign = s;
    }
    if (typedCoef && typedCoef->IsNegative())
        typedSign = "-";
    // Variables without a number have coefficient 1, so y^3 is read as 1y^3.
    if (entered.Count() > 0 && !typedCoef)
        typedCoef = TSmartArv::CreateFromInt64(1);
    const bool nothing = entered.Count() == 0 && !typedCoef;

    const TAvaldis* product = ResultProduct(*items[0]);
    // An empty answer is refused here if the result is the whole expression. Elsewhere it goes on
    // and is read as 0 further down.
    if (nothing && product != nullptr && product->Is<TKorJag>() && product->Parent() == nullptr)
        RefuseTyped(ErrNothingTyped, 0);
    // In a later term of a sum an empty sign would leave the term unjoined to the one before it.
    if (!nothing && typedSign.empty() && product != nullptr && IsLaterTermOfSum(*product))
        RefuseTyped(ErrSignMissing, 0);
    const TAvaldis* boxParent = items[0]->Parent();
    if (items[0]->Is<TKorJag>() && boxParent != nullptr && boxParent->Is<TSulgavaldis>() && nothing
        && typedSign.empty())
        RefuseTyped(ErrUnreadable, 0);
    if (nothing && !typedSign.empty())
        RefuseTyped(ErrSignWithoutResult, 0);
    // An unset coefficient here means that nothing was typed, since variables alone were given a 1
    // above. It counts as 0, so empty boxes pass the next test just where the result is 0.
    if (!typedCoef)
        typedCoef = TSmartArv::CreateFromInt64(entered.Count() == 0 ? 0 : 1);
    if (typedCoef->Compare(expectedCoef) != 0)
        RefuseTyped(ErrWrongCoefficient, coefficientBox);
    // With a coefficient 0 the variables do not matter, as 0y^3 is 0. The mismatch concerns the
    // variables as a group, so it is reported with -1 instead of a box index.
    if (expectedCoef.CompareInt64(0) != 0 && !expected.SameAs(entered))
        RefuseTyped(ErrWrongVariables, -1);
}

}  // namespace kolvik

/*
 * Joins marked factors of equal base into one power and judges a learner's version of that power.
 * CheckMarks has to accept the marking first, because Apply takes its base from the first marked
 * factor and sums the exponents without comparing the bases again. Apply rewrites the tree and
 * leaves box codes on the nodes to be typed. CheckTypedResult runs it on a copy, climbs from the
 * first box to the result and compares the sign, base and exponent there with what ReadTyped made
 * of the typed text.
 */
#include "rules/algebra/RuleAsteKorJag.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/AvaldisParser.h"
#include "rules/Equality.h"
#include "rules/MonomialRoutines.h"
#include "rules/PowerRoutines.h"
#include "rules/RuleHelpers.h"
#include "rules/algebra/IdentityRuleSupport.h"
#include "texts/RuleErrorTexts.h"

namespace kolvik {

namespace {

// Codes of ASTE_KORJAG_ERRORS.
enum : int32_t {
    ErrTooFewFactors = 0,
    ErrOnePart = 1,
    ErrLoneSign = 2,
    ErrOtherBase = 3,
    ErrNotOneProduct = 4,
    ErrExponentNotNumeric = 5,
    ErrUndefined = 6,
    ErrUnreadable = 7,
    ErrNoBase = 8,
    ErrNotPower = 9,
    ErrTypedExponentNotNumeric = 10,
    ErrWrongSign = 11,
    ErrSignMissing = 12,
    ErrWrongBase = 13,
    ErrWrongExponent = 14,
    ErrBaseNeedsBrackets = 15,
};

const TAvaldis& BaseOf(const TAvaldis& factor)
{
    if (factor.Is<TAste>() && factor.ChildCount() == 2 && factor.GetChild(0) != nullptr)
        return *factor.GetChild(0);
    return factor;
}

// The exponent has to be a number, since it is evaluated here; CheckMarks refuses other exponents
// before Apply gets this far. In x^{3}*x the second factor counts as x^{1}, which makes the sum 4.
TSmartArv ExponentOf(const TAvaldis& factor)
{
    if (factor.Is<TAste>() && factor.ChildCount() == 2 && factor.GetChild(1) != nullptr)
        return factor.GetChild(1)->Evaluate();
    return TSmartArv::CreateFromInt64(1);
}

// Two different letters, or a letter and a number, are never equal bases:
// their difference holds nothing to cancel. Such pairs need no equality test.
bool PlainlyDifferent(const TAvaldis& a, const TAvaldis& b)
{
    const bool letterA = a.Is<TMuutuja>();
    const bool letterB = b.Is<TMuutuja>();
    if (letterA && letterB)
        return a.GetVariableName() != b.GetVariableName();
    return (letterA && IsUnsignedNumber(&b)) || (letterB && IsUnsignedNumber(&a));
}

bool SameBase(const TAvaldis& a, const TAvaldis& b, const TProblemContext* problem)
{
    return !PlainlyDifferent(a, b) && ExpressionsEqual(a, b, problem);
}

// The spans of the defined factors of the product that share a base with
// another defined factor (the first such base in child order); with
// divisionOnly the pair needs a divided factor.
TSelections SameBaseFactors(const TAvaldis& product, const TProblemContext* problem, bool divisionOnly)
{
    struct TFactor {
        const TAvaldis* node;
        bool divided;
    };
    std::vector<TFactor> factors;
    const std::vector<bool> divided = DividedChildren(product);
    for (int i = 0; i < product.ChildCount(); ++i) {
        const TAvaldis* child = product.GetChild(i);
        // An undefined factor such as 0^{0} is left out of the search, in step with CheckMarks,
        // which refuses it; otherwise the search could propose a marking that the rule rejects.
        if (child == nullptr || child->Is<TMark>() || TRule::IsZeroToNonPositive(child, problem))
            continue;
        factors.push_back({child, divided[static_cast<std::size_t>(i)]});
    }
    // With divisionOnly a factor that is not divided pairs only with the
    // divided ones.
    std::vector<std::size_t> dividedOnes;
    for (std::size_t j = 0; j < factors.size(); ++j) {
        if (factors[j].divided)
            dividedOnes.push_back(j);
    }
    for (std::size_t i = 0; i < factors.size(); ++i) {
        const TAvaldis& base = BaseOf(*factors[i].node);
        // A divided factor may pair with any other, an undivided one just with the positions
        // listed in dividedOnes. In a*b:a the first a looks at position 2 alone and matches, while
        // in a*a:b neither a finds a partner.
        const bool onlyDivided = divisionOnly && !factors[i].divided;
        const std::size_t partners = onlyDivided ? dividedOnes.size() : factors.size();
        for (std::size_t k = 0; k < partners; ++k) {
            const std::size_t j = onlyDivided ? dividedOnes[k] : k;
            if (j == i)
                continue;
            if (!SameBase(base, BaseOf(*factors[j].node), problem))
                continue;
            TSelections spans;
            // Once a pair is found the restriction no longer counts: the spans take in each factor
            // of that base, so a*a:a gives three spans even with divisionOnly.
            for (const TFactor& factor : factors) {
                if (SameBase(base, BaseOf(*factor.node), problem))
                    spans.push_back({factor.node->StartPos(), factor.node->EndPos()});
            }
            return spans;
        }
    }
    return {};
}

TSelections FindSameBase(TRule& rule, TAvaldis& expression, bool divisionOnly)
{
    if (expression.Is<TKorJag>()) {
        TSelections found = SameBaseFactors(expression, rule.Problem, divisionOnly);
        if (!found.empty())
            return found;
    }
    if (const TAvaldisContainer* container = expression.AsContainer()) {
        for (const auto& child : container->Children()) {
            if (child == nullptr)
                continue;
            // The restricted search calls itself, so that the demand for a divided factor reaches
            // down to each level; FindRuleSelections gets just the rule and the child and is not
            // told of divisionOnly.
            TSelections found = divisionOnly ? FindSameBase(rule, *child, true) : FindRuleSelections(rule, *child);
            if (!found.empty())
                return found;
        }
    }
    return {};
}

bool IsOne(const TAvaldis& node)
{
    try {
        return node.IsNumeric() && node.Evaluate().CompareInt64(1) == 0;
    } catch (const EArithmException&) {
        return false;
    }
}

bool IsPowerOperand(const TAvaldis* node)
{
    return node != nullptr
        && (node->Is<TAste>() || node->Is<TSulgavaldis>() || IsUnsignedNumber(node) || TRule::IsMuutuja(node));
}

// A node a power reads back with as its base: a letter, a whole or decimal
// number, or a bracket. A fraction or a mixed number needs brackets round it.
bool ReadsAsBase(const TAvaldis& node)
{
    return node.Is<TMuutuja>() || node.Is<TArv>() || node.Is<TSulgavaldis>();
}

bool IsBaseForm(const TAvaldis& node)
{
    return TRule::IsMuutuja(&node) || (!node.Is<TMuutuja>() && ReadsAsBase(node));
}

// The letter a factor is a power of (a letter alone is its first power);
// none for any other factor.
const TAvaldis* LetterBase(const TAvaldis& factor)
{
    const TAvaldis& base = BaseOf(factor);
    return base.Is<TMuutuja>() ? &base : nullptr;
}

// Where a power written side by side after the factors before index `at`
// of product stands so that the letters keep a monomial's order: before the
// powers of a monomial right before it whose letters come later (v^{2} after
// w^{2} is written v^{2}w^{2}, as rule 2 orders a monomial's letters).
int LetterOrderPlace(const TAvaldis& product, int at, const TAvaldis& power)
{
    // With w^{2} before it and at = 1, v^{2} moves to 0, because v sorts before w. The comparison
    // is strict and a mark ends the loop, so the power passes neither an equal letter nor an
    // operation sign. A power whose base is no letter keeps its place.
    const TAvaldis* letter = LetterBase(power);
    while (letter != nullptr && at > 0) {
        const TAvaldis* before = product.GetChild(at - 1);
        const TAvaldis* earlier = before != nullptr && !before->Is<TMark>() ? LetterBase(*before) : nullptr;
        if (earlier == nullptr || !(letter->GetVariableName() < earlier->GetVariableName())
            || !TRule::IsMonomial(before, false) || !TRule::IsMonomial(&power, false))
            break;
        --at;
    }
    return at;
}

// What the learner typed: the operation sign, the base and the exponent.
struct TTypedPower {
    std::string Sign;
    std::unique_ptr<TAvaldis> Base;
    TSmartArv Exponent = TSmartArv::CreateFromInt64(1);
    bool ExponentWritten = false;  // an exponent typed, not 1 for a base alone
};

TSmartArv ReadExponentBox(const std::string& text, int32_t box)
{
    if (text.empty())
        return TSmartArv::CreateFromInt64(1);
    std::unique_ptr<TAvaldis> node = ParseTyped(text);
    if (!node)
        RefuseTyped(ErrUnreadable, box);
    return node->Evaluate();
}

TTypedPower ReadTyped(const TStrings& typed, int32_t mode, const std::string& rightSign, const TAvaldis& rightBase)
{
    TTypedPower power;
    if (mode == InputModeStruktuurne) {
        const std::string& sign = TypedBox(typed, 0);
        if (!sign.empty() && sign != "*" && sign != ":" && sign != "+" && sign != "-")
            RefuseTyped(ErrUnreadable, 0);
        power.Sign = sign;
        const std::string& base = TypedBox(typed, 1);
        if (base.empty())
            RefuseTyped(ErrNoBase, 1);
        power.Base = ParseTyped(base);
        if (!power.Base)
            RefuseTyped(ErrUnreadable, 1);
        power.Exponent = ReadExponentBox(TypedBox(typed, 2), 2);
        // An empty box and a typed 1 both give exponent 1; this flag keeps them apart for the test
        // on a needless exponent 1 in CheckTypedResult.
        power.ExponentWritten = !TypedBox(typed, 2).empty();
        return power;
    }
    if (mode == InputModeOsaline) {
        // Just the exponent is typed in this mode, so the sign and base come from the right result
        // and the later checks compare them with themselves.
        power.Sign = rightSign;
        power.Base = rightBase.Clone();
        power.Exponent = ReadExponentBox(TypedBox(typed, 0), 0);
        return power;
    }
    std::string text = TypedBox(typed, 0);
    std::string leading;
    // A leading operation sign is cut off and kept apart, because the rest has to parse as an
    // expression by itself. A + or - stays in the text and comes back as the first child of a
    // two-part product: :x^{2} sets leading, while -x^{2} sets signedForm.
    if (!text.empty() && (text[0] == '*' || text[0] == ':')) {
        leading = text.substr(0, 1);
        text.erase(0, 1);
    }
    std::unique_ptr<TAvaldis> node = ParseTyped(text);
    if (!node)
        RefuseTyped(ErrUnreadable, 0);
    const TAvaldis* x = node.get();
    const bool signedForm = node->Is<TKorJag>() && node->ChildCount() == 2 && node->GetChild(0)->Is<TMark>()
        && IsPowerOperand(node->GetChild(1));
    if (signedForm)
        x = node->GetChild(1);
    else if (!IsPowerOperand(x))
        RefuseTyped(ErrNotPower, 0);
    if (!leading.empty() && signedForm)
        RefuseTyped(ErrUnreadable, 0);
    power.Sign = !leading.empty() ? leading : signedForm ? node->GetChild(0)->GetSign() : std::string();
    if (x->Is<TAste>()) {
        if (!ContainsOnlyNumbers(x->GetChild(1)))
            RefuseTyped(ErrTypedExponentNotNumeric, 0);
        power.Exponent = x->GetChild(1)->Evaluate();
        power.ExponentWritten = true;
        power.Base = x->GetChild(0)->Clone();
    } else {
        power.Base = x->Clone();
    }
    return power;
}

}  // namespace

TSelections TRuleAsteKorJag::FindSelections(TAvaldis& expression)
{
    return FindSameBase(*this, expression, false);
}

TSelections TRuleAsteKorJag::FindSameBaseSelections(TRule& rule, TAvaldis& expression)
{
    return FindSameBase(rule, expression, true);
}

void TRuleAsteKorJag::CheckMarks(TAvaldis& expression)
{
    TAvaldisRefs parts = expression.GetSelected();
    if (parts.empty())
        throw ERuleMarkException(ErrTooFewFactors);
    // A single marked node has to be the whole product, and its children then stand for the marked
    // parts, so that both ways of marking go through the same checks below.
    if (parts.size() == 1) {
        if (!parts[0]->Is<TKorJag>())
            RefuseMarkAt(ErrOnePart, *parts[0]);
        parts = parts[0]->GetChildren();
    }
    const TAvaldis* firstBase = nullptr;
    int counted = 0;
    for (const TAvaldis* part : parts) {
        if (part->Is<TMark>()) {
            if (!Contains(parts, NextSibling(*part)))
                RefuseMarkAt(ErrLoneSign, *part);
            continue;
        }
        if (part->Is<TAste>() && !ContainsOnlyNumbers(part->GetChild(1)))
            RefuseMarkAt(ErrExponentNotNumeric, *part);
        if (IsZeroToNonPositive(part, Problem))
            RefuseMarkAt(ErrUndefined, *part);
        ++counted;
        const TAvaldis& base = BaseOf(*part);
        if (firstBase == nullptr)
            firstBase = &base;
        else if (!ExpressionsEqual(*firstBase, base, Problem))
            RefuseMarkAt(ErrOtherBase, base);
    }
    // Signs were skipped in the count, so a sign marked together with one power gives counted = 1
    // and is refused here.
    if (counted < 2)
        throw ERuleMarkException(ErrTooFewFactors);
    RequireOneProduct(parts, ErrNotOneProduct);
}

// Works in four steps: sum the exponents, build the new sign and power, take out the old factors,
// insert the new part at index c. The power is built before anything is deleted, because base
// points into the tree. Marking both powers of x in x^{5}*y:x^{2} gives the exponent 5-2 = 3.
void TRuleAsteKorJag::Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* /*object*/)
{
    if (!expression)
        throw EInternalError("no expression to apply the rule to");
    TAvaldisRefs parts = expression->GetSelected();
    if (parts.empty())
        throw EInternalError("nothing is marked");
    const bool wholeProduct = parts.size() == 1;
    TAvaldis* container = nullptr;
    if (wholeProduct) {
        container = parts[0];
        parts = container->GetChildren();
    } else {
        container = CommonAncestor(parts.front(), parts.back());
    }
    if (container == nullptr || !container->Is<TKorJag>() || parts.empty())
        throw EInternalError("the marked parts are not factors of one product");

    const TAvaldis* base = nullptr;
    for (const TAvaldis* part : parts) {
        if (!part->Is<TMark>()) {
            base = &BaseOf(*part);
            break;
        }
    }
    if (base == nullptr)
        throw EInternalError("no factor is marked");

    TSmartArv e;
    bool multiply = true;
    std::size_t next = 0;
    // The walk covers unmarked children too, since an unmarked sign also decides whether a marked
    // factor multiplies or divides. A factor with no sign before it keeps the last operation:
    // x^{5}:x^{2}x gives 5-2-1 = 2.
    for (const auto& child : container->AsContainer()->Children()) {
        if (IsSignText(child.get(), "*"))
            multiply = true;
        else if (IsSignText(child.get(), ":"))
            multiply = false;
        // The parts have to be in child order: next moves on just when the current child is the
        // awaited part, so a part out of order would stall it and later exponents would be lost.
        if (next >= parts.size() || child.get() != parts[next])
            continue;
        ++next;
        if (child->Is<TMark>())
            continue;
        if (multiply)
            e.Add(ExponentOf(*child));
        else
            e.Sub(ExponentOf(*child));
    }

    // With exponent 0 the power is 1, so x^{3}:x^{3} becomes 1. This does not hold for a base of
    // value zero, where the base stays and the exponent 0 is written out.
    const bool keepBase = e.CompareInt64(0) != 0 || IsNumericZero(*base) || SimplifiesToZero(*base, Problem);
    std::unique_ptr<TAvaldis> exponent = SignedNumberNode(e);
    // Exponent 1 is left unwritten, as in x^{3}:x^{2} = x, and so is the 0 once the base has
    // become 1. Just the text is emptied: the node stays, because it carries the exponent box in
    // modes 1 and 2.
    if (exponent->Is<TArv>() && (e.CompareInt64(1) == 0 || (e.CompareInt64(0) == 0 && !keepBase)))
        exponent->SetNumberText("");
    std::unique_ptr<TAvaldis> baseNode = keepBase ? base->Clone() : TArv::CreateFromInt64(1);
    ClearMarks(*baseNode);
    // Any other base (a fraction, say) is written in brackets: only so does
    // the power read back.
    if (!ReadsAsBase(*baseNode))
        baseNode = InBrackets(std::move(baseNode));
    if (inputMode == InputModeStruktuurne)
        baseNode->ConstraintCode = BoxExpression;
    if (inputMode != InputModeVaba)
        exponent->ConstraintCode = BoxSignedNumber;
    auto result = std::make_unique<TKorJag>();
    const TAvaldis* leading = container->ChildCount() > 0 ? container->GetChild(0) : nullptr;
    // A wholly marked product hands on its own leading sign, so -x^{2}x^{3} keeps its minus.
    // Otherwise "*" is a starting value, emptied below where no sign may stand or none is needed.
    TAvaldis* s = result->AddChild(wholeProduct && leading != nullptr && leading->Is<TMark>()
                                       ? leading->Clone()
                                       : TMark::CreateFromSign("*"));
    s->SetSelected(false);
    result->AddChild(TAste::CreateFromParts(std::move(baseNode), std::move(exponent)));

    TAvaldis* target = nullptr;
    int c = -1;
    std::unique_ptr<TAvaldis> removed;
    std::vector<const TAvaldis*> joined;  // the marks written where a marked factor was taken out
    if (wholeProduct) {
        target = container->Parent();
        if (target != nullptr) {
            c = target->IndexOfChild(container);
            removed = target->ExtractChild(c);
        } else {
            removed = std::move(expression);
        }
        if (s->GetSign() == "+" && target != nullptr && target->Is<TSumVah>() && c == 0)
            s->SetSign("");
        if (s->GetSign() == "*")
            s->SetSign("");
    } else {
        target = container;
        std::size_t i = 0;
        int j = 0;
        bool operationMultiply = true;
        // Here i runs over the marked parts and j over the children. A deletion leaves j where it
        // is, since the next child has moved into that place. The operation is noted before the
        // deletion, so it is still known once its sign is gone.
        while (j < container->ChildCount()) {
            const TAvaldis* child = container->GetChild(j);
            if (IsSignText(child, "*"))
                operationMultiply = true;
            else if (IsSignText(child, ":"))
                operationMultiply = false;
            if (i >= parts.size() || child != parts[i]) {
                ++j;
                continue;
            }
            if (j == 0 && c < 0 && child->Is<TMark>() && (IsSignText(child, "+") || IsSignText(child, "-"))) {
                ++i;
                ++j;
                continue;
            }
            container->DeleteChild(j);
            ++i;
            if (c < 0)
                c = j;
            // A factor left without a sign gets the operation that held at the gap. In a:x^{2}b*x
            // with the signs and both x factors marked, removing :x^{2} leaves b bare, and the new
            // ":" keeps it a divisor.
            if (j < container->ChildCount()) {
                const TAvaldis* following = container->GetChild(j);
                const bool followingMarked = i < parts.size() && following == parts[i];
                if (!following->Is<TMark>() && !followingMarked)
                    joined.push_back(
                        container->InsertChild(j, TMark::CreateFromSign(operationMultiply ? "*" : ":")));
            }
        }
        if (c < 0)
            throw EInternalError("no marked factor was removed");
        // At the front, or right behind a leading sign, a "*" would have nothing to multiply: the
        // two powers marked in -x^{2}x^{3}y give -x^{5}y with c = 1.
        const bool afterLeadingSign = c == 1 && container->ChildCount() > 0 && container->GetChild(0)->Is<TMark>();
        if (s->GetSign() == "*" && (c == 0 || afterLeadingSign))
            s->SetSign("");
    }
    // The power is written side by side with the factor before it where
    // they read so ({3/2}c^{6}, not {3/2}*c^{6}).
    if (!wholeProduct && s->GetSign() == "*" && c > 0 && c <= container->ChildCount()) {
        const TAvaldis* before = container->GetChild(c - 1);
        if (!before->Is<TMark>() && !WritesOperatorIn(*container, c, "*", *before, *result->GetChild(1))) {
            s->SetSign("");
            c = LetterOrderPlace(*container, c, *result->GetChild(1));
        }
    }
    // CheckTypedResult depends on where these codes sit. Its first box is the result itself in
    // mode 0, the sign one level below it in mode 1 and the exponent two levels below it in mode
    // 2, and it climbs by that many parents.
    if (inputMode == InputModeVaba)
        result->ConstraintCode = BoxExpression;
    else if (inputMode == InputModeStruktuurne)
        s->ConstraintCode = BoxSign;
    // Inserting shifts the indexes from c on, and dropping a mark can shift them again, so the
    // joined marks are kept as pointers and looked up afresh afterwards.
    if (target != nullptr)
        target->InsertChild(c, std::move(result));
    else
        expression = std::move(result);
    // A "*" written where a factor was taken out stays only where the factors
    // beside it do not read side by side (c^{2}v^{2}*c gives c^{3}v^{2}).
    for (const TAvaldis* mark : joined)
        DropNeedlessTimesAt(*container, container->IndexOfChild(mark));
}

// The checks run in the order sign, base, form of the base, exponent, and the first failure
// decides the message. Inside a product "*" and ":" may be exchanged if the exponent changes its
// sign as well, so :x^{-5} is accepted for *x^{5}.
void TRuleAsteKorJag::CheckTypedResult(TAvaldis& expression, const TStrings& typedBoxes, const TRuleObject* object,
                                       int32_t inputMode)
{
    const TStrings typed = WithoutEmptyTemplates(typedBoxes);
    const std::unique_ptr<TAvaldis> clone = AppliedCopy(*this, expression, inputMode, object);
    const TAvaldisRefs boxes = clone->GetConstrained();
    const TAvaldis* r = boxes[0];
    if (inputMode == InputModeStruktuurne)
        r = r->Parent();
    else if (inputMode == InputModeOsaline)
        r = r->Parent() != nullptr ? r->Parent()->Parent() : nullptr;
    if (r == nullptr || !r->Is<TKorJag>() || r->ChildCount() != 2)
        throw EInternalError("the result is not where it should be");
    const TAvaldis* container = r->Parent();
    const std::string rightSign = r->GetChild(0)->GetSign();
    const TAvaldis& rightBase = *r->GetChild(1)->GetChild(0);
    TSmartArv x = r->GetChild(1)->GetChild(1)->Evaluate();

    TTypedPower power = ReadTyped(typed, inputMode, rightSign, rightBase);
    const std::string& t = power.Sign;
    const std::string& s = rightSign;
    const bool inProduct = container != nullptr && container->Is<TKorJag>();
    const int at = container != nullptr ? container->IndexOfChild(r) : -1;

    if (t.empty()) {
        if (s == "-")
            RefuseTyped(ErrSignMissing, 0);
        // A plus may be left out before the first term, but a later term needs it, whether the
        // result stands in the sum itself or opens a product that is such a term.
        if (s == "+" && container != nullptr && container->Is<TSumVah>() && at > 0)
            RefuseTyped(ErrSignMissing, 0);
        if (s == "+" && inProduct && at == 0 && IsLaterTermOfSum(*container))
            RefuseTyped(ErrSignMissing, 0);
        if ((s == "*" || s == ":") && inProduct && at > 0 && IsUnsignedNumber(power.Base.get())) {
            const TAvaldis* before = container->GetChild(at - 1);
            const bool bracketPower = before->Is<TAste>() && before->GetChild(0)->Is<TSulgavaldis>();
            if (!before->Is<TMark>() && !before->Is<TSulgavaldis>() && !bracketPower)
                RefuseTyped(ErrSignMissing, 0);
        }
    }
    if ((t == "+" && s == "-") || (t == "-" && (s == "+" || s.empty())))
        RefuseTyped(ErrWrongSign, 0);
    const bool tOperation = t == "*" || t == ":";
    const bool sOperation = s == "*" || s == ":";
    // Inside a product, "*" typed for ":" or the reverse gets through here, and the exponent
    // comparison at the end settles it. Outside a product, or where the right sign is + or -, an
    // operation sign is wrong.
    if (t != s && tOperation && (!inProduct || s == "+" || s == "-"))
        RefuseTyped(ErrWrongSign, 0);
    if (t != s && (t == "+" || t == "-") && sOperation)
        RefuseTyped(ErrWrongSign, 0);

    const int32_t baseBox = inputMode == InputModeStruktuurne ? 1 : 0;
    const bool typedOne = IsOne(*power.Base);
    const bool rightOne = IsOne(rightBase);
    // When the powers cancelled, the right base is 1. A typed x^{0} has another base but the same
    // value, so an exponent 0 excuses the difference.
    if (!ExpressionsEqual(*power.Base, rightBase, Problem) && !(rightOne && power.Exponent.CompareInt64(0) == 0)) {
        // The rule's power raised to the first, (w^{8})^{1} for w^{8}, or
        // after the other operation sign its reciprocal so, :(a^{3})^{1} for
        // *a^{-3}: the exponent 1 is what differs, not the base.
        if (power.ExponentWritten && power.Exponent.CompareInt64(1) == 0) {
            if ((t == ":") == (s == ":") && ExpressionsEqual(*power.Base, *r->GetChild(1), Problem))
                RefuseTyped(ExponentOneError, inputMode == InputModeStruktuurne ? 2 : 0);
            // The lower bound keeps the negation from overflowing, since -INT64_MIN does not fit
            // in 64 bits. For the right result *a^{-3} the numerator is -3 and the text built is
            // (a)^{3}.
            if ((t == ":") != (s == ":") && x.IsInteger() && x.NumeratorInt64() > INT64_MIN) {
                const std::unique_ptr<TAvaldis> reciprocal = ParseAvaldis(
                    "(" + rightBase.GetText() + ")^{" + std::to_string(-x.NumeratorInt64()) + "}");
                if (reciprocal && ExpressionsEqual(*power.Base, *reciprocal, Problem))
                    RefuseTyped(ExponentOneError, inputMode == InputModeStruktuurne ? 2 : 0);
            }
        }
        RefuseTyped(ErrWrongBase, baseBox);
    }
    // Asked after the equality test, so that a wrong base is reported as wrong and just a right
    // one in an unsuitable form, such as a bare fraction, is sent back for brackets.
    if (!IsBaseForm(*power.Base))
        RefuseTyped(ErrBaseNeedsBrackets, baseBox);
    TSmartArv y = power.Exponent;
    // Both exponents are turned into those of a multiplied power before the comparison: typed
    // :x^{-5} and right *x^{5} both come to 5.
    if (t == ":")
        y.Negate();
    if (s == ":")
        x.Negate();
    // With base 1 on both sides the exponent does not change the value, so it is not compared.
    if (!(typedOne && rightOne) && y.Compare(x) != 0)
        RefuseTyped(ErrWrongExponent, inputMode == InputModeStruktuurne ? 2 : 0);
}

}  // namespace kolvik

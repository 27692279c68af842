/*
 * Finds, checks and carries out the merging of several monomial factors of one product into a
 * single monomial, and judges a learner's typed version of it. The search walks the tree for the
 * first product where merging would change something, and the mark check applies the same test to
 * what the learner marked. Applying reads the value and letter powers off the marked factors,
 * deletes them from the product, then writes a separate sign and the new monomial with box codes
 * on them. The typed check applies the rule to a clone and compares the typed boxes with the
 * clone's boxes by position, so the order in which the result's nodes are built must match the
 * order in which typed boxes are read.
 */
#include "rules/algebra/RuleKorjag.h"

#include <bitset>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "rules/MonomialRoutines.h"
#include "rules/RuleHelpers.h"

namespace kolvik {

namespace {

// Codes of KORJAG_ERRORS.
enum : int32_t {
    // These values are positions in the error table, so they are written out and must not be
    // renumbered when one is added or removed; 2 has no name here.
    ErrTooFewFactors = 0,
    ErrNotMonomial = 1,
    ErrNotOneProduct = 3,
    ErrBadSign = 4,
    ErrBadNumber = 5,
    ErrBadVariable = 6,
    ErrBadExponent = 7,
    ErrNothingTyped = 8,
    ErrSignMissing = 9,
    ErrWrongValue = 10,
    ErrTypedNotMonomial = 11,
    ErrSignInMonomialBox = 12,
    ErrTypedUnreadable = 13,
    ErrLoneSign = 14,
    ErrOnePart = 15,
    ErrWrongSign = 16,
    ErrWrongVariables = 17,
};


// Built once, on first use, and shared by the methods that read coefficients and letter powers, so
// that both follow the same reading of a factor.
const TMonomialVariant& Variant()
{
    static const TMonomialVariant variant = KorjagMonomialVariant();
    return variant;
}

// Accepts null and nodes that are not marks, answering false, so callers can pass a child straight
// from the product.
bool IsSign(const TAvaldis* node, const char* sign)
{
    return node != nullptr && node->Is<TMark>() && node->GetSign() == sign;
}

// The product is a term of a sum, but not its first.
bool IsLaterTerm(const TAvaldis& product)
{
    const TAvaldis* sum = product.Parent();
    return sum != nullptr && sum->Is<TSumVah>() && sum->IndexOfChild(&product) > 0;
}

// The factors (children that are not signs) of a product.
TAvaldisRefs FactorsOf(const TAvaldis& product)
{
    TAvaldisRefs factors;
    for (const auto& child : product.AsContainer()->Children()) {
        if (child != nullptr && !child->Is<TMark>())
            factors.push_back(child.get());
    }
    return factors;
}

// Works on the written text and skips whatever is not a lowercase a to z, so digits and signs in
// 3x^2 do not matter and the set holds x alone.
std::bitset<26> LettersOf(const std::string& text)
{
    std::bitset<26> letters;
    for (const char c : text) {
        if (c >= 'a' && c <= 'z')
            letters.set(static_cast<std::size_t>(c - 'a'));
    }
    return letters;
}

// Combining the monomials among the factors would change something: after a
// first monomial, another one that is a bracket or a number, has a
// coefficient other than 1, does not follow the previous monomial directly,
// or shares a letter with an earlier monomial. So 3xy is not combinable, while
// 3x*2y, xx, 6a:3 and 2(3x) are.
bool FactorsCombinable(const TAvaldisRefs& factors)
{
    // In 3xy, 3 is the first monomial, x and y have coefficient 1, touch their predecessor and
    // bring new letters, so nothing sets the change flag. In xx the second x shares a letter with
    // the first, and in 3x*2y the 2 is a number, so both count as combinable.
    bool seen = false;
    bool change = false;
    int32_t lastEnd = 0;
    std::bitset<26> earlierLetters;
    for (const TAvaldis* factor : factors) {
        const bool monomial = TRule::IsMonomial(factor, true);
        const std::bitset<26> letters = LettersOf(factor->GetText());
        const bool shares = (letters & earlierLetters).any();
        if (monomial && seen) {
            const bool numberLike = factor->Is<TSulgavaldis>() || factor->Is<TMurd>() || factor->Is<TSegaarv>()
                || factor->Is<TArv>();
            // A start beyond the last monomial's end means that something stands between them, a
            // sign or a factor that is not a monomial. Since lastEnd moves only at monomials,
            // a(b+c)d has a gap before d and is combinable.
            if (numberLike || factor->Evaluate().CompareInt64(1) != 0 || lastEnd < factor->StartPos() || shares)
                change = true;
        }
        if (monomial) {
            seen = true;
            lastEnd = factor->EndPos();
            earlierLetters |= letters;
        }
    }
    return seen && change;
}

// Some monomial factor of the product is divided.
bool HasDividedMonomial(const TAvaldis& product)
{
    // The flag lasts until the next "*" or ":", not just for one factor: with the children 6, ":",
    // a and b, both a and b count as divided.
    bool dividing = false;
    for (const auto& child : product.AsContainer()->Children()) {
        if (IsSign(child.get(), "*"))
            dividing = false;
        else if (IsSign(child.get(), ":"))
            dividing = true;
        else if (child != nullptr && !child->Is<TMark>() && dividing && TRule::IsMonomial(child.get(), true))
            return true;
    }
    return false;
}

// Depth-first with the node itself tested before its children, so an outer product wins over one
// nested in it. A product that fails the test is still searched inside. An empty result means that
// nothing was found in this subtree, which lets the caller go on to the next child.
TSelections FindCombinable(const TAvaldis& node, bool divisionOnly)
{
    const TAvaldisContainer* container = node.AsContainer();
    if (container == nullptr)
        return {};
    if (node.Is<TKorJag>()) {
        const TAvaldisRefs factors = FactorsOf(node);
        if (FactorsCombinable(factors) && (!divisionOnly || HasDividedMonomial(node))) {
            TSelections found;
            for (const TAvaldis* factor : factors) {
                // The spans cover the monomial factors that caused no change too, since the merge
                // takes them together; factors such as (b+c) are left out.
                if (TRule::IsMonomial(factor, true))
                    found.push_back({factor->StartPos(), factor->EndPos()});
            }
            return found;
        }
    }
    for (const auto& child : container->Children()) {
        if (child == nullptr)
            continue;
        TSelections found = FindCombinable(*child, divisionOnly);
        if (!found.empty())
            return found;
    }
    return {};
}

// The marked parts with every marked product replaced by its children.
TAvaldisRefs ExpandProducts(const TAvaldisRefs& marked)
{
    // Opens one level only: a product inside a marked product stays a single part. Signs are kept,
    // because the mark check looks at them as well as at the factors.
    TAvaldisRefs parts;
    for (TAvaldis* part : marked) {
        if (part->Is<TKorJag>()) {
            for (const auto& child : part->AsContainer()->Children()) {
                if (child != nullptr)
                    parts.push_back(child.get());
            }
        } else {
            parts.push_back(part);
        }
    }
    return parts;
}

// Deletes the marked parts from the product; a factor left behind a deleted
// one gets the operation it had ("*" or ":") written before it (each such
// "*" added to `joined`). Returns the index of the first deleted child.
int RemoveMarkedParts(TAvaldis& product, const TAvaldisRefs& parts, std::vector<const TAvaldis*>& joined)
{
    // Trace for 6a:3b with 6, a, ":" and 3 marked: the ":" turns multiply off before it is
    // deleted, and when 3 goes, b is left without a sign, so ":" is written before it. What
    // remains is ":b", and the returned index 0 lets the caller put 2a in front, giving 2a:b.
    int insertAt = -1;
    std::size_t next = 0;
    bool multiply = true;
    int i = 0;
    while (i < product.ChildCount()) {
        const TAvaldis* child = product.GetChild(i);
        // The sign is noted before the deletion below, so a marked ":" that disappears still
        // decides how the factors behind it are joined.
        if (IsSign(child, "*"))
            multiply = true;
        else if (IsSign(child, ":"))
            multiply = false;
        // Parts are matched one after another, so they must come in child order. Only the next
        // part is compared, and the pointers already passed belong to deleted nodes and must not
        // be followed.
        if (next < parts.size() && child == parts[next]) {
            product.DeleteChild(i);
            ++next;
            if (insertAt < 0)
                insertAt = i;
            if (i < product.ChildCount()) {
                const TAvaldis* following = product.GetChild(i);
                const bool followingMarked = next < parts.size() && following == parts[next];
                if (following != nullptr && !followingMarked && !following->Is<TMark>()) {
                    const TAvaldis* mark = product.InsertChild(i, TMark::CreateFromSign(multiply ? "*" : ":"));
                    if (multiply)
                        joined.push_back(mark);
                }
            }
            // The index stays put, because the next child, or the sign just inserted, has moved
            // into this position.
            continue;
        }
        ++i;
    }
    // Parts left over mean that the list was out of order or held a node from elsewhere, and the
    // product is then only partly emptied, so this stops the rule instead of building on it.
    if (next < parts.size())
        throw EInternalError("a marked part is not a child of the product");
    return insertAt;
}

// The letters a node holds, read off its tree.
std::bitset<26> LettersIn(const TAvaldis& node)
{
    // Walks with its own stack instead of recursion. Only one-letter names from a to z are
    // recorded, which is what the duplicate test in WrittenCoefficient works with.
    std::bitset<26> letters;
    std::vector<const TAvaldis*> open = {&node};
    while (!open.empty()) {
        const TAvaldis* at = open.back();
        open.pop_back();
        if (at->Is<TMuutuja>()) {
            const std::string& name = at->GetVariableName();
            if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z')
                letters.set(static_cast<std::size_t>(name[0] - 'a'));
            continue;
        }
        if (at->AsContainer() == nullptr)
            continue;
        for (int i = 0; i < at->ChildCount(); ++i) {
            if (const TAvaldis* child = at->GetChild(i))
                open.push_back(child);
        }
    }
    return letters;
}

// A fraction or a mixed number of digits alone: no sign in it.
bool IsUnsignedFractionWriting(const TAvaldis& node)
{
    // A plain whole number gives false, so 3*x takes its coefficient from the computed value. For
    // a mixed number the second child must itself be a fraction, which rules out a mixed number
    // inside another.
    if (node.Is<TMurd>())
        return node.ChildCount() == 2 && node.GetChild(0) != nullptr && node.GetChild(0)->Is<TArv>()
               && node.GetChild(1) != nullptr && node.GetChild(1)->Is<TArv>();
    return node.Is<TSegaarv>() && node.ChildCount() == 2 && node.GetChild(0) != nullptr
           && node.GetChild(0)->Is<TArv>() && node.GetChild(1) != nullptr
           && IsUnsignedFractionWriting(*node.GetChild(1)) && node.GetChild(1)->Is<TMurd>();
}

// A letter or a letter's power.
bool IsLetterOrItsPower(const TAvaldis& node)
{
    return node.Is<TMuutuja>() || (node.Is<TAste>() && node.GetBase() != nullptr && node.GetBase()->Is<TMuutuja>());
}

// Where the marked factors are one fraction or mixed number, multiplied,
// and letters or their powers, each letter once ({1/2}*x, x*1{1/2}), that
// number: the coefficient is its value, and the result keeps its writing,
// only the "*" goes ({1/2}x, not 0,5x), as the task without the "*" has
// it. Null otherwise: the coefficient is written by its value.
const TAvaldis* WrittenCoefficient(const TAvaldisRefs& parts)
{
    // With {1/2}*x the fraction is kept and x is a new letter, so the fraction is returned.
    // {1/2}*x*x gives null because x repeats, and x:{1/2} gives null because the coefficient is 2
    // and not the number written. A ":" before a letter does no harm, as it changes an exponent
    // and not the coefficient.
    const TAvaldis* number = nullptr;
    std::bitset<26> letters;
    bool divided = false;
    for (const TAvaldis* part : parts) {
        if (part == nullptr)
            return nullptr;
        if (part->Is<TMark>()) {
            divided = part->GetSign() == ":";
            continue;
        }
        if (IsUnsignedFractionWriting(*part)) {
            if (number != nullptr || divided)
                return nullptr;
            number = part;
        } else if (IsLetterOrItsPower(*part)) {
            const std::bitset<26> own = LettersIn(*part);
            if ((own & letters).any())
                return nullptr;
            letters |= own;
        } else {
            return nullptr;
        }
        divided = false;
    }
    return number;
}

// A copy of a node of the expression, unmarked, as a part of a result.
std::unique_ptr<TAvaldis> UnmarkedCopy(const TAvaldis& node)
{
    // The source node is deleted later together with the marked factors, so the result needs its
    // own copy. Selection and box codes are cleared throughout, since a code left inside would
    // show up among the result's boxes and shift the positions the typed check relies on.
    std::unique_ptr<TAvaldis> copy = node.Clone();
    std::vector<TAvaldis*> open = {copy.get()};
    while (!open.empty()) {
        TAvaldis* at = open.back();
        open.pop_back();
        at->SetSelected(false);
        at->ConstraintCode = NoConstraintCode;
        if (at->AsContainer() == nullptr)
            continue;
        for (int i = 0; i < at->ChildCount(); ++i) {
            if (TAvaldis* child = at->GetChild(i))
                open.push_back(child);
        }
    }
    return copy;
}

// Whether two numbers are written alike: the same nodes with the same
// digits.
bool SameWriting(const TAvaldis& a, const TAvaldis& b)
{
    // Compares writing and not value: {2/4} and {1/2} have the same shape but different digits, so
    // they differ. A missing child matches only another missing child.
    std::vector<std::pair<const TAvaldis*, const TAvaldis*>> open = {{&a, &b}};
    while (!open.empty()) {
        const auto [x, y] = open.back();
        open.pop_back();
        if (x == nullptr || y == nullptr) {
            if (x != y)
                return false;
            continue;
        }
        if (x->Kind() != y->Kind() || (x->AsContainer() == nullptr) != (y->AsContainer() == nullptr))
            return false;
        if (x->Is<TArv>() && x->GetNumberText() != y->GetNumberText())
            return false;
        if (x->AsContainer() == nullptr)
            continue;
        if (x->ChildCount() != y->ChildCount())
            return false;
        for (int i = 0; i < x->ChildCount(); ++i)
            open.emplace_back(x->GetChild(i), y->GetChild(i));
    }
    return true;
}

// The result's coefficient, of the value `size` (unsigned): as the value
// writes it, or as WrittenCoefficient of the marked parts writes it.
std::unique_ptr<TAvaldis> ResultCoefficient(const TAvaldisRefs& parts, const TSmartArv& size)
{
    // Has to run while the marked parts still exist, since it reads their nodes. The size comes
    // without a sign because the sign is a node of its own in the product.
    std::unique_ptr<TAvaldis> coefficient = CoefficientNode(size);
    const TAvaldis* written = WrittenCoefficient(parts);
    return written == nullptr || SameWriting(*written, *coefficient) ? std::move(coefficient) : UnmarkedCopy(*written);
}

// The result monomial: the coefficient of the value `coefficientValue`
// written as `coefficient`, and the letters' powers.
std::unique_ptr<TAvaldis> ResultMonomial(const TSmartArv& coefficientValue, std::unique_ptr<TAvaldis> coefficient,
                                         const TVarPows& pows, int32_t mode)
{
    // Children are added as coefficient, then letter and exponent in turn, which fixes the order
    // of the boxes. With the sign as box 0 and the coefficient as box 1, the boxes from 2 on
    // belong to the letters.
    auto result = std::make_unique<TKorJag>();
    if (mode == InputModeVaba)
        result->ConstraintCode = BoxWholeMonomial;
    // A 1 is blanked when some letter remains, so x*x reads as x^2 and not 1x^2. If all exponents
    // cancel, as in x:x, the 1 stays. The node is emptied and not dropped, because it may have to
    // carry the coefficient's box.
    if (coefficient->Is<TArv>() && coefficientValue.CompareInt64(1) == 0 && pows.NonZeroCount() > 0)
        coefficient->SetNumberText("");
    if (mode != InputModeVaba)
        coefficient->ConstraintCode = BoxCoefficient;
    result->AddChild(std::move(coefficient));
    for (int i = 0; i < pows.Count(); ++i) {
        const int64_t e = pows.GetExponent(i);
        auto variable = TMuutuja::CreateFromName(pows.GetName(i));
        std::unique_ptr<TAvaldis> exponent = ExponentNode(e);
        // An exponent of 1 is left blank but keeps its node, so the box is there and an empty
        // entry can stand for 1.
        if (e == 1)
            exponent->SetNumberText("");
        if (mode != InputModeVaba)
            exponent->ConstraintCode = BoxExponent;
        if (mode == InputModeStruktuurne)
            variable->ConstraintCode = BoxVariable;
        result->AddChild(TAste::CreateFromParts(std::move(variable), std::move(exponent)));
    }
    return result;
}

// What the learner typed: coefficient (none when not typed) and variable part.
struct TTypedMonomial {
    // No value means that nothing was typed, which is different from a typed 0 or 1; the typed
    // check decides later whether a missing coefficient may count as 1.
    std::optional<TSmartArv> Coefficient;
    TVarPows Pows;
};

// Reads the boxes from 1 on; the sign in box 0 is left to the caller. What cannot be read is
// refused with the number of its box, while an empty box is not an error at this stage.
TTypedMonomial ReadTypedMonomial(const TStrings& typed, int32_t mode, const TAvaldisRefs& boxes)
{
    TTypedMonomial monomial;
    const std::string& box1 = TypedBox(typed, 1);
    if (mode == InputModeVaba) {
        if (box1.empty())
            return monomial;
        std::unique_ptr<TAvaldis> node = ParseTyped(box1);
        if (!node)
            RefuseTyped(ErrTypedUnreadable, 1);
        if (!TRule::IsMonomial(node.get(), false))
            RefuseTyped(ErrTypedNotMonomial, 1);
        // The sign has its own box, so -6x typed here is refused even though it is a monomial;
        // otherwise the sign could be given twice.
        if (node->Is<TKorJag>() && node->ChildCount() > 0 && node->GetChild(0) != nullptr
            && node->GetChild(0)->Is<TMark>())
            RefuseTyped(ErrSignInMonomialBox, 1);
        monomial.Coefficient = node->Evaluate();
        TRuleKorjag::AddFactorVarPowsKorjag(*node, monomial.Pows, true);
        return monomial;
    }

    if (!box1.empty()) {
        std::unique_ptr<TAvaldis> number = ParseTyped(box1);
        if (!IsUnsignedNumber(number.get()))
            RefuseTyped(ErrBadNumber, 1);
        monomial.Coefficient = number->Evaluate();
    }
    // The size is unsigned, so taking 1 from an empty list would wrap to a huge index; 0 keeps the
    // loops from running.
    const std::size_t last = typed.empty() ? 0 : typed.size() - 1;
    if (mode == InputModeStruktuurne) {
        ReadTypedVariablePowers(typed, 2, last, ErrBadVariable, ErrBadExponent, monomial.Pows);
        return monomial;
    }
    // Mode 2: each exponent box belongs to a given variable.
    for (std::size_t k = 2; k <= last && k < boxes.size(); ++k) {
        // The letter is not typed in this mode, so its name is taken from the power that holds the
        // box in the applied clone. This is why typed boxes and result boxes must run in step.
        const TAvaldis* power = boxes[k]->Parent();
        if (power == nullptr)
            throw EInternalError("an exponent box outside a power");
        const std::string& name = power->GetBase()->GetVariableName();
        // An empty box leaves the exponent at 1, matching the blank that the result shows for x.
        int64_t exponent = 1;
        if (!typed[k].empty()) {
            std::unique_ptr<TAvaldis> number = ParseTyped(typed[k]);
            if (!TRule::IsTaisarvWithModes(number.get(), 2, 1))
                RefuseTyped(ErrBadExponent, static_cast<int32_t>(k));
            exponent = number->Evaluate().Numerator;
        }
        monomial.Pows.AddExponent(name, exponent);
    }
    return monomial;
}

}  // namespace

TSelections TRuleKorjag::FindSelections(TAvaldis& expression)
{
    return FindCombinable(expression, false);
}

TSelections TRuleKorjag::FindMonomialProductSelections(TAvaldis& expression)
{
    return FindCombinable(expression, true);
}

TSmartArv TRuleKorjag::MarkedFactorsCoefficient(const TAvaldisRefs& parts)
{
    return MarkedCoefficient(parts, Variant());
}

TVarPows TRuleKorjag::MarkedFactorsVarPows(const TAvaldisRefs& parts)
{
    return MarkedVarPows(parts, Variant());
}

void TRuleKorjag::AddFactorVarPowsKorjag(const TAvaldis& node, TVarPows& pows, bool multiply)
{
    // A variable, a power of a variable or a product; a bracket adds nothing
    // here, so a result typed in brackets, (6xy), has the wrong variable
    // part. (Brackets among the marked factors, 2((x)), are opened where the
    // marked factors are read.)
    AddFactorPowers(node, pows, multiply, Variant());
}

void TRuleKorjag::AddVariableVarPowsKorjag(const TAvaldis& node, TVarPows& pows, bool multiply)
{
    AddLeafPowers(node, pows, multiply);
}

// Used to decide whether a term worth 0 may be left empty. A factor that was not merged has no box
// code and makes this false, and so does a power whose letter is given and only its exponent
// boxed.
bool TRuleKorjag::OnlyBoxes(const TAvaldis& product)
{
    if (!product.Is<TKorJag>())
        return true;
    for (const auto& child : product.AsContainer()->Children()) {
        if (child == nullptr || child->ConstraintCode != NoConstraintCode)
            continue;
        if (child->Is<TAste>()) {
            const TAvaldis* base = child->ChildCount() > 0 ? child->GetChild(0) : nullptr;
            const TAvaldis* exponent = child->ChildCount() > 1 ? child->GetChild(1) : nullptr;
            if (base == nullptr || exponent == nullptr || base->ConstraintCode == NoConstraintCode
                || exponent->ConstraintCode == NoConstraintCode)
                return false;
        } else if (!child->Is<TKorJag>() || !OnlyBoxes(*child)) {
            return false;
        }
    }
    return true;
}

// The tests go from the single marked part to the whole set, so the learner gets the most specific
// message first, at the offending part where there is one. The list must hold real factors before
// they are checked for lying in one product.
void TRuleKorjag::CheckMarks(TAvaldis& expression)
{
    const TAvaldisRefs marked = expression.GetSelected();
    if (marked.empty())
        throw ERuleMarkException(ErrTooFewFactors);
    if (marked.size() == 1 && !marked[0]->Is<TKorJag>())
        RefuseMarkAt(ErrOnePart, *marked[0]);
    const TAvaldisRefs parts = ExpandProducts(marked);
    TAvaldisRefs factors;
    for (TAvaldis* part : parts) {
        if (part->Is<TMark>()) {
            // A marked sign is accepted only if the part right after it is marked too; marking
            // "3x*" without the 2y behind it leaves the "*" with nothing to act on.
            if (!Contains(parts, NextSibling(*part)))
                RefuseMarkAt(ErrLoneSign, *part);
            continue;
        }
        if (!IsMonomial(part, false))
            RefuseMarkAt(ErrNotMonomial, *part);
        factors.push_back(part);
    }
    if (factors.size() < 2)
        throw ERuleMarkException(ErrTooFewFactors);
    RequireOneProduct(parts, ErrNotOneProduct);
    // Marking 3 and x in 3xy passes all the tests above but would give 3x again, so it is refused
    // with the same code as too few factors.
    if (!FactorsCombinable(factors))
        throw ERuleMarkException(ErrTooFewFactors);
}

void TRuleKorjag::Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* /*object*/)
{
    if (!expression)
        throw EInternalError("no expression to apply the rule to");
    TAvaldisRefs parts = expression->GetSelected();
    if (parts.empty())
        throw EInternalError("nothing is marked to multiply");
    TAvaldis* product = nullptr;
    // A single marked product stands for all its children, its leading sign included. Several
    // marked parts must instead be direct children of their common ancestor, which the loop below
    // confirms before anything is changed.
    if (parts.size() == 1) {
        product = parts[0];
        if (!product->Is<TKorJag>())
            throw EInternalError("the one marked part is not a product");
        parts = product->GetChildren();
    } else {
        product = CommonAncestor(parts.front(), parts.back());
    }
    if (product == nullptr || !product->Is<TKorJag>() || parts.empty())
        throw EInternalError("the marked parts are not factors of one product");
    for (const TAvaldis* part : parts) {
        if (part == nullptr || part->Parent() != product)
            throw EInternalError("the marked parts are not factors of one product");
    }

    // Value, powers and written coefficient are all taken before the tree is touched, because the
    // parts are deleted further down.
    TSmartArv c = MarkedFactorsCoefficient(parts);
    TVarPows pows = MarkedFactorsVarPows(parts);
    // (Written before the marked parts go.)
    TSmartArv size = c;
    size.Abs();
    std::unique_ptr<TAvaldis> coefficient = ResultCoefficient(parts, size);
    // Letters are put in name order and those with exponent 0 moved behind the rest; this must
    // come before the result is built, as it writes them in the order held here.
    pows.SortByName();
    pows.MoveZerosToEnd();

    // A leading sign that was not marked is not yet in the coefficient, so its "-" is worked in
    // here and the node removed to make room for the new sign. With 2, 3 and x marked in -2*3x, c
    // goes from 6 to -6. A marked leading sign is already counted and goes with the other parts.
    const TAvaldis* first = product->GetChild(0);
    if (first != nullptr && first->Is<TMark>() && first != parts.front()) {
        if (first->GetSign() == "-")
            c.Negate();
        product->DeleteChild(0);
    }
    // Must be asked after the old sign is gone and before the removal, since afterwards the first
    // marked part no longer exists.
    const bool atFront = product->ChildCount() > 0 && product->GetChild(0) == parts.front();
    std::vector<const TAvaldis*> joined;
    int insertAt = RemoveMarkedParts(*product, parts, joined);

    // The sign node is added even when its text is empty, because it carries the first box. A
    // positive later term gets "+" so that it stays joined to the term before it.
    auto sign = TMark::CreateFromSign(c.IsNegative() ? "-" : IsLaterTerm(*product) ? "+" : "");
    sign->ConstraintCode = BoxSign;
    product->InsertChild(0, std::move(sign));
    // The sign at position 0 moved the children along by one, and the monomial's place moves with
    // them.
    ++insertAt;
    c.Abs();
    product->InsertChild(insertAt, ResultMonomial(c, std::move(coefficient), pows, inputMode));
    // The result and the factors left beside it are written side by side
    // where they read so ({3/4}ab, 4w(-2)^{2}).
    if (!atFront && !JoinFactorsAt(*product, insertAt, "*") && product->GetChild(insertAt - 1)->Is<TMark>())
        product->InsertChild(insertAt, TMark::CreateFromSign("*"));
    // These signs are looked up by node, since the insertions above have changed their positions;
    // those that are not needed for reading are then dropped.
    for (const TAvaldis* mark : joined)
        DropNeedlessTimesAt(*product, product->IndexOfChild(mark));
}

void TRuleKorjag::CheckTypedResult(TAvaldis& expression, const TStrings& typedBoxes, const TRuleObject* object,
                                   int32_t inputMode)
{
    const TStrings typed = WithoutEmptyTemplates(typedBoxes);
    // The rule runs on a copy, so the learner's expression stays as it was whatever the outcome.
    std::unique_ptr<TAvaldis> clone = expression.Clone();
    Apply(clone, inputMode, object);
    const TAvaldisRefs boxes = clone->GetConstrained();
    if (boxes.size() < 2)
        throw EInternalError("the result has too few boxes");
    const TAvaldis* product = boxes[0]->Parent();
    // With one box for the whole monomial, box 1 is the result itself; otherwise box 1 is the
    // coefficient and the result is its parent.
    const TAvaldis* result = inputMode == InputModeVaba ? boxes[1] : boxes[1]->Parent();
    if (product == nullptr || result == nullptr)
        throw EInternalError("the result stands nowhere");

    const std::string& s = TypedBox(typed, 0);
    if (!s.empty() && s != "+" && s != "-")
        RefuseTyped(ErrBadSign, 0);
    const TSmartArv right = result->Evaluate();
    TVarPows rightPows;
    AddFactorVarPowsKorjag(*result, rightPows, true);

    TTypedMonomial monomial = ReadTypedMonomial(typed, inputMode, boxes);
    std::optional<TSmartArv>& c = monomial.Coefficient;
    const TVarPows& t = monomial.Pows;

    if (IsLaterTerm(*product) && s.empty())
        RefuseTyped(ErrSignMissing, 0);
    // Typing only the letters, as in x^2 for x*x, means a coefficient of 1. The single-box mode is
    // left out because there the value comes from the whole typed monomial.
    if (inputMode != InputModeVaba && !c && t.Count() > 0)
        c = TSmartArv::CreateFromInt64(1);
    const bool rightIsZero = right.CompareInt64(0) == 0;
    if (t.Count() == 0 && !c) {
        const TAvaldis* sum = product->Parent();
        // Nothing typed is accepted only where a result of 0 may drop out of a sum: the product
        // holds nothing but boxes and other terms remain. In 0*x*(a+b) the bracket is left, so the
        // empty answer is refused.
        const bool termVanishes = rightIsZero && OnlyBoxes(*product) && sum != nullptr && sum->Is<TSumVah>()
            && sum->ChildCount() > 1;
        if (!termVanishes)
            RefuseTyped(ErrNothingTyped, 1);
    }
    if (!c && !rightIsZero && right.CompareInt64(1) != 0)
        RefuseTyped(ErrWrongValue, 1);
    // The comparison is by value, so the learner need not write the number the way the result
    // does.
    if (c && c->Compare(right) != 0)
        RefuseTyped(ErrWrongValue, 1);
    // A result of 0 is the same with either sign and any letters, so these are compared only
    // otherwise. An empty sign and "+" count alike here, as only "-" is told apart.
    if (!rightIsZero) {
        if ((s == "-") != (boxes[0]->GetSign() == "-"))
            RefuseTyped(ErrWrongSign, 0);
        // The powers are judged together over all boxes, so -1 is passed in place of the index of
        // one box.
        if (!t.SameAs(rightPows))
            RefuseTyped(ErrWrongVariables, -1);
    }
}

}  // namespace kolvik

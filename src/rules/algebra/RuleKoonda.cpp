/*
 * Turns like terms of one sum into a single term and judges what the learner typed for it. The
 * search and the check of the marks compare terms by their variable part, which TermVarPowsKoonda
 * reads as names with added-up exponents. Apply passes the marked terms to CollectTerms, which
 * puts one product of sign, coefficient and variables in their place and sets boxes by input mode.
 * CheckTypedResult runs Apply on a clone, so the right answer comes from the code that builds the
 * boxes. CheckMarks must accept the marks first: CollectTerms does not test whether the terms are
 * alike.
 */
#include "rules/algebra/RuleKoonda.h"

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "rules/MonomialRoutines.h"
#include "rules/RuleHelpers.h"

namespace kolvik {

namespace {

// Codes of KOONDA_ERRORS.
enum : int32_t {
    ErrTooFewParts = 0,
    ErrDifferentSums = 1,
    ErrNotSumTerm = 2,
    ErrNotMonomial = 3,
    ErrNotAlike = 4,
    ErrTypedUnreadable = 5,
    ErrTypedNotMonomial = 6,
    ErrWrongValue = 7,
    ErrBadSign = 8,
    ErrSignMissing = 9,
    ErrBadNumber = 10,
    ErrBadVariable = 12,
    ErrBadExponent = 13,
    ErrSignWithoutTerm = 14,
    ErrNothingTyped = 15,
    ErrLoneSign = 16,
    ErrInsideBrackets = 17,
    ErrWrongSign = 18,
    WarnNewVariable = 19,
    ErrWholeEquation = 20,
    ErrWholeSystem = 21,
    ErrWrongVariables = 22,
};

// The parts Apply collects: the terms of a marked sum, else the marked parts.
TAvaldisRefs CollectedParts(const TAvaldis& expression)
{
    // Only the first marked part is looked at: if it is a sum, its terms replace the whole
    // selection.
    TAvaldisRefs parts = expression.GetSelected();
    if (!parts.empty() && parts.front()->Is<TSumVah>())
        parts = parts.front()->GetChildren();
    return parts;
}

// Adds the exponents of one factor to pows. It and TermVarPowsKoonda call each other for brackets,
// so 3*(x^2)*x gives x with exponent 2 + 1 = 3.
void AddFactorKoonda(const TAvaldis& node, TVarPows& pows)
{
    if (node.Is<TMuutuja>()) {
        if (!node.GetVariableName().empty())
            pows.AddExponent(node.GetVariableName(), 1);
    } else if (TRule::IsAste(&node)) {
        const std::string& name = node.GetBase()->GetVariableName();
        if (!name.empty())
            pows.AddExponent(name, node.GetExponent()->Evaluate().Numerator);
    } else if (node.Is<TSulgavaldis>() && node.ChildCount() > 0 && node.GetChild(0) != nullptr) {
        const TVarPows inner = TRuleKoonda::TermVarPowsKoonda(*node.GetChild(0));
        for (int i = 0; i < inner.Count(); ++i)
            pows.AddExponent(inner.GetName(i), inner.GetExponent(i));
    }
}

}  // namespace

// The entries with a non-zero exponent, sorted by name.
std::string TRuleKoonda::LikenessKey(const TAvaldis& term)
{
    // Zeros are dropped and names sorted so that the order of factors and cancelled variables
    // leave no trace: 3*y*x^2 gives "x^2 y^1 ". A plain number gives an empty key, which makes
    // numbers like terms of each other.
    TVarPows pows = TRuleKoonda::TermVarPowsKoonda(term);
    pows.DeleteZeros();
    pows.SortByName();
    std::string key;
    for (int i = 0; i < pows.Count(); ++i) {
        key += pows.GetName(i);
        key += '^';
        key += std::to_string(pows.GetExponent(i));
        key += ' ';
    }
    return key;
}

std::vector<TAvaldisRefs> TRuleKoonda::FindLikeTermGroups(const TAvaldis& expression)
{
    // An own stack replaces recursion, so the depth of the expression does not use up the call
    // stack.
    std::vector<const TAvaldis*> pending{&expression};
    while (!pending.empty()) {
        const TAvaldis* node = pending.back();
        pending.pop_back();
        const TAvaldisContainer* container = node->AsContainer();
        if (container == nullptr)
            continue;
        const TAvaldised& children = container->Children();
        // The sum is tested before its children are pushed, so like terms of an outer sum win over
        // those of a sum nested in it.
        if (node->Is<TSumVah>() && children.size() >= 2) {
            std::vector<TAvaldisRefs> groups = LikeTermGroups(*node);
            if (!groups.empty())
                return groups;
        }
        // Pushing the children from last to first makes the first child the next one popped, which
        // keeps the walk in text order.
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if (*it != nullptr)
                pending.push_back(it->get());
        }
    }
    return {};
}

namespace {

// What the learner typed: sign, coefficient (none when not typed) and variable part.
struct TTypedTerm {
    std::string Sign;
    // Held without its sign, which stands in Sign; no value means the learner left it out, which
    // is not the same as a typed 0.
    std::optional<TSmartArv> Coefficient;
    TVarPows Pows;
};

// Brings the three input modes to one form, so that the checks in CheckTypedResult need not know
// how the boxes were laid out. Unreadable or misplaced input is refused here, with the index of
// its box.
TTypedTerm ReadTypedTerm(const TStrings& typed, int32_t mode, const TVarPows& rightPows)
{
    TTypedTerm term;
    if (mode == InputModeVaba) {
        const std::string& text = TypedBox(typed, 0);
        if (text.empty())
            return term;
        std::unique_ptr<TAvaldis> monomial = ParseTyped(text);
        if (!monomial)
            RefuseTyped(ErrTypedUnreadable, 0);
        if (!TRule::IsMonomial(monomial.get(), true))
            RefuseTyped(ErrTypedNotMonomial, 0);
        // Variables count as 1 in the value, so it is the signed coefficient: "-3*x" gives -3,
        // stored as sign "-" and coefficient 3. A sign typed before a value that is not negative
        // is stored as "+", which the check for a missing sign needs.
        TSmartArv value = monomial->Evaluate();
        term.Pows = TRuleKoonda::TermVarPowsKoonda(*monomial);
        if (value.IsNegative())
            term.Sign = "-";
        else if (monomial->Is<TKorJag>() && monomial->ChildCount() > 0 && monomial->GetChild(0) != nullptr
                 && monomial->GetChild(0)->Is<TMark>())
            term.Sign = "+";
        value.Abs();
        term.Coefficient = value;
        return term;
    }

    // With separate boxes, box 0 is the sign, box 1 the coefficient, and variables with their
    // exponents start at box 2.
    term.Sign = TypedBox(typed, 0);
    if (!term.Sign.empty() && term.Sign != "+" && term.Sign != "-")
        RefuseTyped(ErrBadSign, 0);
    if (!TypedBox(typed, 1).empty()) {
        std::unique_ptr<TAvaldis> number = ParseTyped(TypedBox(typed, 1));
        if (!IsUnsignedNumber(number.get()))
            RefuseTyped(ErrBadNumber, 1);
        term.Coefficient = number->Evaluate();
    }
    // The variables are given in this mode, not typed, so the right ones are copied and the later
    // comparison of variables holds.
    if (mode != InputModeStruktuurne) {
        term.Pows = rightPows;
        return term;
    }
    // The size is unsigned, so an empty list has to be caught before 1 is subtracted.
    const std::size_t last = typed.empty() ? 0 : typed.size() - 1;
    ReadTypedVariablePowers(typed, 2, last, ErrBadVariable, ErrBadExponent, term.Pows);
    return term;
}

}  // namespace

bool TRuleKoonda::AreTermsAlike(const TAvaldis& termA, const TAvaldis& termB)
{
    return TermVarPowsKoonda(termA).SameAs(TermVarPowsKoonda(termB));
}

// A product is read factor by factor, while a term of another kind is treated as its own single
// factor.
TVarPows TRuleKoonda::TermVarPowsKoonda(const TAvaldis& term)
{
    TVarPows pows;
    if (term.Is<TKorJag>()) {
        for (const auto& child : term.AsContainer()->Children()) {
            if (child != nullptr)
                AddFactorKoonda(*child, pows);
        }
    } else {
        AddFactorKoonda(term, pows);  // numbers and signs add nothing
    }
    return pows;
}

// Groups the terms by LikenessKey, skipping those that are not monomials. In 2x + 3y + 4x + 5 the
// groups are {2x, 4x}, {3y} and {5}, and only the first is returned.
std::vector<TAvaldisRefs> TRuleKoonda::LikeTermGroups(const TAvaldis& sum)
{
    // Each term's variable part is read once, so a long sum of unlike terms
    // costs no more than its length.
    const TAvaldisRefs terms = sum.GetChildren();
    // Maps a key to an index into groups; an index stays valid when the vector grows, which a
    // reference would not.
    std::unordered_map<std::string, std::size_t> groupOfKey;
    std::vector<TAvaldisRefs> groups;
    for (TAvaldis* term : terms) {
        if (!IsMonomial(term, true))
            continue;
        // For a new key the stored index is the current number of groups, which is the slot that
        // emplace_back fills next.
        const auto [it, added] = groupOfKey.try_emplace(LikenessKey(*term), groups.size());
        if (added)
            groups.emplace_back();
        groups[it->second].push_back(term);
    }
    std::vector<TAvaldisRefs> like;
    for (TAvaldisRefs& group : groups) {
        if (group.size() >= 2)
            like.push_back(std::move(group));
    }
    return like;
}

// Signs belong to the terms, so 5x - 3x is added up as 5 + (-3) = 2.
TSmartArv TRuleKoonda::SumOfValues(const TAvaldisRefs& terms)
{
    TSmartArv sum;
    for (const TAvaldis* term : terms) {
        if (term == nullptr)
            throw EInternalError("a missing term");
        sum.Add(term->Evaluate());
    }
    return sum;
}

// Offers the first group only, with one span for each of its terms; an empty result means that no
// sum holds like monomials.
TSelections TRuleKoonda::FindSelections(TAvaldis& expression)
{
    const std::vector<TAvaldisRefs> groups = FindLikeTermGroups(expression);
    TSelections found;
    if (!groups.empty()) {
        for (const TAvaldis* term : groups.front())
            found.push_back({term->StartPos(), term->EndPos()});
    }
    return found;
}

// The checks run from special to general, so that the learner gets the most telling message; a
// later check relies on the earlier ones having passed.
void TRuleKoonda::CheckMarks(TAvaldis& expression)
{
    TAvaldisRefs parts = expression.GetSelected();
    if (parts.size() == 1 && parts[0]->Is<TSumVah>())
        parts = parts[0]->GetChildren();
    if (parts.size() == 1 && parts[0]->Is<TSysteem>())
        RefuseMarkAt(ErrWholeSystem, *parts[0]);
    for (const TAvaldis* part : parts) {
        if (part->Is<TVorrand>())
            RefuseMarkAt(ErrWholeEquation, *part);
    }
    // The checks read each part once, so that a marking of thousands of
    // terms costs no more than its length.
    const std::unordered_set<const TAvaldis*> marked(parts.begin(), parts.end());
    for (const TAvaldis* part : parts) {
        // A marked sign passes here only if the part right after it is marked too. It must still
        // meet the check for a common parent below.
        if (part->Is<TMark>()) {
            if (marked.count(NextSibling(*part)) == 0)
                RefuseMarkAt(ErrLoneSign, *part);
            continue;
        }
        // The bracket case is tested before the general one, because a monomial directly inside
        // brackets is no term of a sum either and would get the less exact message.
        const bool monomial = IsMonomial(part, true);
        if (monomial && part->Parent() != nullptr && part->Parent()->Is<TSulgavaldis>())
            RefuseMarkAt(ErrInsideBrackets, *part);
        if (!monomial)
            RefuseMarkAt(ErrNotMonomial, *part);
        if (part->Parent() == nullptr || !part->Parent()->Is<TSumVah>())
            RefuseMarkAt(ErrNotSumTerm, *part);
    }
    // Counted only after the loop, so a single unsuitable part is refused for what it is and not
    // for being alone.
    if (parts.size() < 2)
        throw ERuleMarkException(ErrTooFewParts);
    // If the parts lie in different sums, their common ancestor is higher up and at least one part
    // is not its direct child.
    const TAvaldis* common = CommonAncestor(parts.front(), parts.back());
    for (const TAvaldis* part : parts) {
        if (part->Parent() != common)
            RefuseMarkAt(ErrDifferentSums, *part);
    }
    // Being alike is an equivalence: the first part that is not like the
    // first marked one is the first of any pair that differs.
    const TVarPows first = TermVarPowsKoonda(*parts.front());
    for (std::size_t j = 1; j < parts.size(); ++j) {
        if (!first.SameAs(TermVarPowsKoonda(*parts[j])))
            RefuseMarkAt(ErrNotAlike, *parts[j]);
    }
}

void TRuleKoonda::Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* /*object*/)
{
    if (!expression)
        throw EInternalError("no expression to apply the rule to");
    CollectTerms(CollectedParts(*expression), inputMode);
}

// The parts must be direct children of one parent and no signs. With x still to the left, x^2 + 3y
// + 2y becomes x^2 + 5y: the new term takes the place of 3y and both parts are removed.
void TRuleKoonda::CollectTerms(const TAvaldisRefs& parts, int32_t inputMode)
{
    if (parts.empty())
        throw EInternalError("nothing is marked to collect");
    TAvaldis* parent = CommonAncestor(parts.front(), parts.back());
    for (const TAvaldis* part : parts) {
        if (parent == nullptr || part->Parent() != parent || part->Is<TMark>())
            throw EInternalError("the marked parts are not terms of one sum");
    }
    const bool vaba = inputMode == InputModeVaba;
    const bool osaline = inputMode == InputModeOsaline;

    // Value and variables have to be read while the parts still stand in the tree, before
    // RemoveChildren below.
    TSmartArv sum = SumOfValues(parts);
    TVarPows pows = TermVarPowsKoonda(*parts.front());
    // Variables come in name order, with those of exponent 0, as from x*x^-1, at the end. With
    // given variables they are dropped, since nothing would be written for them.
    pows.SortByName();
    pows.MoveZerosToEnd();
    if (osaline)
        pows.DeleteZeros();

    auto newTerm = std::make_unique<TKorJag>();
    if (vaba)
        newTerm->ConstraintCode = BoxWholeMonomial;
    // Inserted before the old terms go, because the first of them marks the place.
    TAvaldis* term = parent->InsertChild(parent->IndexOfChild(parts.front()), std::move(newTerm));
    parent->RemoveChildren({parts.begin(), parts.end()});

    // Read after the removal, as only then does index 0 tell that the new term opens the sum.
    const int index = parent->IndexOfChild(term);
    const bool isZero = sum.CompareInt64(0) == 0;
    const bool negative = sum.IsNegative();
    const bool noPows = pows.Count() == 0;
    // No sign is written before an opening term that is not negative, nor before a later term that
    // vanishes. With given variables a zero term stays visible: y + 2x - 2x leads to y + 0x, so
    // its "+" is needed.
    const bool noSign = (index == 0 && !negative) || (index > 0 && isZero && (!osaline || noPows));
    auto sign = TMark::CreateFromSign(noSign ? "" : negative ? "-" : "+");
    if (!vaba)
        sign->ConstraintCode = BoxSign;
    term->AddChild(std::move(sign));

    sum.Abs();
    std::unique_ptr<TAvaldis> coefficient = CoefficientNode(sum);
    if (coefficient->Is<TArv>()) {
        // A zero is left unwritten only if other terms remain. In y + 2x - 2x it goes, but 2x - 2x
        // alone must still show 0.
        const bool vanishes = isZero && parent->ChildCount() > 1 && (!osaline || noPows);
        // A coefficient 1 is left unwritten only when a variable is written
        // after it: in modes 0 and 1 a variable with exponent 0 is not.
        const bool impliedOne = sum.CompareInt64(1) == 0 && pows.NonZeroCount() > 0;
        if (vanishes || impliedOne)
            coefficient->SetNumberText("");
    }
    if (!vaba)
        coefficient->ConstraintCode = BoxCoefficient;
    term->AddChild(std::move(coefficient));

    for (int i = 0; i < pows.Count(); ++i) {
        const int64_t e = pows.GetExponent(i);
        auto variable = TMuutuja::CreateFromName(pows.GetName(i));
        // The emptied variable stays in the tree, so its boxes still exist in the mode that has
        // them; TermVarPowsKoonda skips it for having no name.
        if (!osaline && (e == 0 || isZero))
            variable->SetVariableName("");
        std::unique_ptr<TAvaldis> exponent = ExponentNode(e);
        if (e < 0) {
            // A negative exponent consists of a sign and a number, and both have to be emptied.
            if (isZero && !osaline) {
                exponent->GetChild(0)->SetSign("");
                exponent->GetChild(1)->SetNumberText("");
            }
        } else if (e == 0 || e == 1 || variable->GetVariableName().empty()) {
            exponent->SetNumberText("");
        }
        if (inputMode == InputModeStruktuurne) {
            exponent->ConstraintCode = BoxExponent;
            variable->ConstraintCode = BoxVariable;
        }
        // With given variables an exponent 1 needs no power node; the other modes keep the power
        // with an empty exponent.
        if (osaline && e == 1)
            term->AddChild(std::move(variable));
        else
            term->AddChild(TAste::CreateFromParts(std::move(variable), std::move(exponent)));
    }
}

// Builds the right term on a clone and compares value first, then variables. Each refusal throws,
// so a later check can count on the earlier ones.
void TRuleKoonda::CheckTypedResult(TAvaldis& expression, const TStrings& typedBoxes, const TRuleObject* object,
                                   int32_t inputMode)
{
    const TStrings typed = WithoutEmptyTemplates(typedBoxes);
    std::unique_ptr<TAvaldis> clone = expression.Clone();
    const TAvaldisRefs parts = CollectedParts(*clone);
    if (parts.empty())
        throw EInternalError("nothing is marked to collect");
    // Must be read before Apply, which takes the collected parts out of the clone. It is needed
    // when the sum is 0 and the result no longer names the variables.
    const TVarPows firstPows = TermVarPowsKoonda(*parts.front());

    Apply(clone, inputMode, object);
    const TAvaldisRefs boxes = clone->GetConstrained();
    if (boxes.empty())
        throw EInternalError("the collected term has no box");
    // In mode 0 the box is the term itself; otherwise the first box is its sign, whose parent is
    // the term.
    const TAvaldis* term = inputMode == InputModeVaba ? boxes[0] : boxes[0]->Parent();
    const TAvaldis* holder = term != nullptr ? term->Parent() : nullptr;
    if (holder == nullptr)
        throw EInternalError("the collected term stands nowhere");
    const TSmartArv right = term->Evaluate();
    const TVarPows rightPows = TermVarPowsKoonda(*term);

    TTypedTerm typedTerm = ReadTypedTerm(typed, inputMode, rightPows);
    TVarPows& t = typedTerm.Pows;
    const bool hasPows = t.Count() > 0;
    const bool hasCoefficient = typedTerm.Coefficient.has_value();
    const bool signEmpty = typedTerm.Sign.empty();

    // Leaving everything empty is refused here only if no other term remains; next to other terms
    // it is read as 0 below.
    if (holder->ChildCount() == 1 && !hasPows && !hasCoefficient && signEmpty)
        RefuseTyped(ErrNothingTyped, 0);
    if (holder->IndexOfChild(term) > 0 && (hasPows || hasCoefficient) && signEmpty)
        RefuseTyped(ErrSignMissing, 0);
    if (!hasPows && !hasCoefficient && !signEmpty)
        RefuseTyped(ErrSignWithoutTerm, 1);

    // Variables without a coefficient count as 1 and nothing at all as 0, so "-" with x gives -1.
    TSmartArv c = hasCoefficient ? *typedTerm.Coefficient : TSmartArv::CreateFromInt64(hasPows ? 1 : 0);
    if (typedTerm.Sign == "-")
        c.Negate();
    if (c.Compare(right) != 0) {
        // Equal sizes mean that only the sign is wrong: 2 typed for -2 is reported at the sign, 3
        // typed for -2 at the value.
        TSmartArv absC = c;
        TSmartArv absRight = right;
        absC.Abs();
        absRight.Abs();
        if (absC.Compare(absRight) == 0)
            RefuseTyped(ErrWrongSign, 0);
        RefuseTyped(ErrWrongValue, inputMode == InputModeVaba ? 0 : 1);
    }

    if (right.CompareInt64(0) != 0) {
        if (!t.SameAs(rightPows))
            RefuseTyped(ErrWrongVariables, -1);
    } else {
        // For a zero sum the variables may be left out or be those of the collected terms: 2x - 2x
        // accepts 0 and 0x but not 0y.
        t.DeleteZeros();
        if (t.NonZeroCount() > 0 && !t.SameAs(firstPows))
            RefuseTyped(ErrWrongVariables, -1);
    }

    // Reached only when value and variables are right. Typing 5*x*y^0 for 5x warns about y, which
    // the right term does not have.
    for (int i = 0; i < t.Count(); ++i) {
        if (t.GetExponent(i) == 0 && rightPows.IndexOf(t.GetName(i)) < 0)
            throw ERuleInputWarningException(WarnNewVariable, -1);
    }
}

}  // namespace kolvik

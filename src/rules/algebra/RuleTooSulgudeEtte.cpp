/*
 * Takes a common monomial factor out of marked terms of a sum and checks what the learner marks
 * and types on the way. NormalizeMarkedTerms reduces each way of marking to a list of terms and an
 * outer sign, which the parameter step and Apply both build on. Apply computes the factor and the
 * quotients, removes the marked part and puts the product in its place, with boxes that depend on
 * the input mode. CheckTypedResult runs Apply on a clone and compares the typed boxes with that
 * template, so a change to the boxes in Apply must be matched in the three typed checks.
 */
#include "rules/algebra/RuleTooSulgudeEtte.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "model/AvaldisParser.h"
#include "model/AvaldisStrings.h"
#include "rules/Equality.h"
#include "rules/RuleHelpers.h"
#include "rules/RuleTooSulgudeEtteObject.h"
#include "rules/TakeList.h"
#include "texts/keeled.h"

namespace kolvik {

namespace {

// Codes of TOO_SULGUDE_ETTE_ERRORS.
enum : int32_t {
    ErrSumWithOthers = 0,
    ErrNotFactorable = 1,
    ErrNothingMarked = 2,
    ErrNoCommonFactor = 3,
    ErrWholeSystem = 4,
    ErrWholeEquation = 5,
    ErrNotMonomial = 6,
    ErrNotInSum = 7,
    ErrOtherSum = 8,
    ErrFactorMissing = 9,
    ErrFactorUnreadable = 10,
    ErrFactorNotMonomial = 11,
    ErrFactorZero = 12,
    ErrFactorCoefficient = 13,
    ErrFactorVariables = 14,
    ErrBadSign = 15,
    ErrSignMissing = 16,
    ErrTypedUnreadable = 17,
    ErrResultSignMissing = 18,
    ErrResultMissing = 19,
    ErrSignInTermBox = 20,
    ErrNotProduct = 21,
    ErrNotEqual = 22,
    ErrOppositeSign = 23,
    ErrTermNotMonomial = 24,
    ErrTooFewTerms = 25,
    ErrTermSign = 26,
    ErrTermCoefficient = 27,
    ErrTermVariables = 28,
    ErrStrayTerm = 29,
    ErrQuotientMissing = 30,
    ErrTermsMissing = 31,
    ErrLoneSign = 32,
    ErrNotWholeSum = 33,
};

constexpr std::size_t FactorPromptMsg = 396;

// Operation marks such as "*" and ":" are TMark nodes too, so a true result does not mean a plus
// or minus.
bool IsSignNode(const TAvaldis* node)
{
    return node != nullptr && node->Is<TMark>();
}

// An empty sign counts as plus and becomes "-". The reverse gives "+", not an empty sign, so
// callers drop a plus that should not be shown.
void FlipSign(std::string& sign)
{
    sign = sign == "-" ? "+" : "-";
}

// The node is a term of a sum, but not its first.
bool IsLaterTerm(const TAvaldis& node)
{
    const TAvaldis* sum = node.Parent();
    return sum != nullptr && sum->Is<TSumVah>() && sum->IndexOfChild(&node) > 0;
}

bool IsBracketedSum(const TAvaldis* node)
{
    return node != nullptr && node->Is<TSulgavaldis>() && node->ChildCount() > 0 && node->GetChild(0) != nullptr
        && node->GetChild(0)->Is<TSumVah>();
}

// Exactly two children are required: a product with further factors must not match, because
// RemoveMarked deletes the matched node whole.
bool IsSignedBracketedSum(const TAvaldis* node)
{
    return node != nullptr && node->Is<TKorJag>() && node->ChildCount() == 2 && IsSignNode(node->GetChild(0))
        && IsBracketedSum(node->GetChild(1));
}

// Two parts: a sign and a bracket right after it in one product.
bool IsSignAndBracket(const TAvaldisRefs& parts)
{
    if (parts.size() != 2 || !IsSignNode(parts[0]) || !parts[1]->Is<TSulgavaldis>())
        return false;
    // The two parts must be neighbours. In a product [-, 2, bracket] the sign is child 0 and the
    // bracket child 2, so the sign belongs to the 2 and the test fails.
    const TAvaldis* product = parts[0]->Parent();
    return product != nullptr && product->Is<TKorJag>() && parts[1]->Parent() == product
        && product->IndexOfChild(parts[1]) == product->IndexOfChild(parts[0]) + 1;
}

// The learner's factor of the step, when the object brings one that can be
// used: a monomial whose value is not 0. A damaged saved line gives none.
std::unique_ptr<TAvaldis> ChosenFactor(const TRuleObject* object)
{
    // The cast gives nullptr both for no object and for an object of another type; Apply then
    // falls back on the greatest common factor.
    const auto* chosen = dynamic_cast<const TRuleTooSulgudeEtteObject*>(object);
    if (chosen == nullptr)
        return nullptr;
    try {
        std::unique_ptr<TAvaldis> factor = ParseAvaldis(chosen->Factor);
        // The monomial test comes first, so only a monomial is evaluated. A zero factor is turned
        // away because the terms are going to be divided by it.
        if (!TRule::IsMonomialWithOptions(factor.get(), false, true) || factor->Evaluate().CompareInt64(0) == 0)
            return nullptr;
        return factor;
    } catch (const EParseException&) {
        return nullptr;
    } catch (const EArithmException&) {
        return nullptr;
    }
}

// The typed text as a tree; a text that does not parse refuses the result
// with code 17 for the box (a number too large stays an arithmetic failure).
std::unique_ptr<TAvaldis> ParseBox(const std::string& text, int32_t box)
{
    std::unique_ptr<TAvaldis> tree = ParseTyped(text);
    if (!tree)
        RefuseTyped(ErrTypedUnreadable, box);
    return tree;
}

// The first node in pre-order at which place(node) finds something.
template <class F>
TSelections FirstInPreOrder(const TAvaldis& node, F& place, int depth)
{
    // Bounds the recursion: a tree nested deeper than the limit ends in an internal error instead
    // of using up the stack.
    if (depth > MaxTreeDepth)
        throw EInternalError("expression too deep");
    TSelections found = place(node);
    if (!found.empty())
        return found;
    if (const TAvaldisContainer* container = node.AsContainer()) {
        for (const auto& child : container->Children()) {
            if (child != nullptr)
                found = FirstInPreOrder(*child, place, depth + 1);
            if (!found.empty())
                return found;
        }
    }
    return {};
}

// A factorable sum, alone or wrapped: its span.
TSelections FactorableSumAt(const TAvaldis& node)
{
    if (TRuleTooSulgudeEtte::IsFactorableSum(&node))
        return {{node.StartPos(), node.EndPos()}};
    return {};
}

// The first factorable set of terms of a sum: their spans, last term first.
TSelections FactorableTermsAt(const TAvaldis& node)
{
    TSelections found;
    if (!node.Is<TSumVah>() || node.ChildCount() < 2)
        return found;
    // For 2+6a+9ab the pair of terms 0 and 1 already shares the factor 2, so the indices are 0, 1
    // and the spans come out as 6a, then 2.
    const std::vector<int> terms = TRuleTooSulgudeEtte::FirstFactorableTermSubset(node);
    for (auto it = terms.rbegin(); it != terms.rend(); ++it) {
        const TAvaldis* term = node.GetChild(*it);
        found.push_back({term->StartPos(), term->EndPos()});
    }
    return found;
}

// Takes the marked part out of the expression: the container it stood in
// (nullptr when it was the whole expression) and the place it left.
struct TPlace {
    TAvaldis* Container = nullptr;
    // Where the factorization is to be inserted, counted after the removals. It stays -1 when the
    // part had no parent.
    int Index = -1;
};

// Distinguishes the same shapes of marking as CheckMarks: one node holding a whole sum, a sign
// with its bracket, or separate terms of one sum.
TPlace RemoveMarked(TAvaldis& expression)
{
    const TAvaldisRefs parts = expression.GetSelected();
    if (parts.empty())
        throw EInternalError("nothing is marked to factor");
    TPlace place;
    auto takeOut = [&](TAvaldis* part) {
        place.Container = part->Parent();
        // A part without a parent is the whole expression. Nothing is deleted then, and the null
        // container tells Apply to replace the root.
        if (place.Container != nullptr) {
            place.Index = place.Container->IndexOfChild(part);
            place.Container->DeleteChild(place.Index);
        }
    };
    if (parts.size() == 1 && (parts[0]->Is<TSumVah>() || IsBracketedSum(parts[0]) || IsSignedBracketedSum(parts[0]))) {
        takeOut(parts[0]);
    } else if (IsSignAndBracket(parts)) {
        place.Container = parts[0]->Parent();
        const std::string& sign = parts[0]->GetSign();
        // A plus or minus goes away with the bracket because the outer sign carries it on. A "*"
        // or ":" stays, as it joins the bracket to the factor before it.
        if (sign == "-" || sign == "+")
            place.Container->DeleteChild(place.Container->IndexOfChild(parts[0]));
        // Read after the sign is deleted, since that moves the bracket: in [-, bracket] it goes
        // from index 1 to 0.
        place.Index = place.Container->IndexOfChild(parts[1]);
        place.Container->DeleteChild(place.Index);
    } else {
        place.Container = parts[0]->Parent();
        if (place.Container == nullptr)
            throw EInternalError("the marked terms stand in no sum");
        // The place of the first marked term, taken before any deletion; it stays valid as long as
        // the other marked terms stand to its right. With terms 1 and 3 of four marked, the result
        // goes in at 1, between the two that remain.
        place.Index = place.Container->IndexOfChild(parts[0]);
        for (const TAvaldis* part : parts) {
            // Looked up again for each part, because every deletion shifts the later children:
            // after term 1 is gone, term 3 is found at index 2.
            const int at = place.Container->IndexOfChild(part);
            if (at < 0)
                throw EInternalError("the marked terms stand in different places");
            place.Container->DeleteChild(at);
        }
    }
    return place;
}

// Puts the factorization into a product in place of the marked part; the
// product's leading sign takes the outer sign.
void InsertIntoProduct(TAvaldis& product, int at, std::unique_ptr<TAvaldis> result, const std::string& outerSign,
                       int32_t inputMode)
{
    result->DeleteChild(0);  // its sign: the product's leading sign carries it
    TAvaldis* placed = product.InsertChild(at, std::move(result));
    // The code below relies on child 0 being a sign. Inserting one shifts the factorization by one
    // place, which is why its index is looked up afresh further down.
    if (!IsSignNode(product.GetChild(0)))
        product.InsertChild(0, TMark::CreateFromSign(""));
    TAvaldis* leading = product.GetChild(0);
    // In mode 0 this gives the product's sign a box of its own, ahead of the factorization's box.
    // CheckTypedFactorization recognises this case by finding two boxes.
    if (inputMode == InputModeVaba)
        leading->ConstraintCode = TRuleTooSulgudeEtte::BoxSignOfTerm;
    // The outer minus is multiplied into the sign already there: a product that starts with "-"
    // loses it, any other gains one.
    if (outerSign == "-")
        leading->SetSign(leading->GetSign() == "-" ? "+" : "-");
    // A plus is kept only where the product follows another term of a sum and needs it as a
    // separator.
    if (leading->GetSign() == "+" && !IsLaterTerm(product))
        leading->SetSign("");

    int index = product.IndexOfChild(placed);
    std::string operation = "*";
    // The last "*" or ":" before the factorization is reused for the marks inserted below; with
    // none there, "*" is used.
    for (int i = 0; i < index; ++i) {
        const TAvaldis* child = product.GetChild(i);
        if (IsSignNode(child) && (child->GetSign() == "*" || child->GetSign() == ":"))
            operation = child->GetSign();
    }
    // Puts an operation mark on each side that has a bare neighbour. [sign, x, factorization, y]
    // becomes [sign, x, *, factorization, *, y]; the index advances after the first insertion so
    // that the second test looks at the right neighbour.
    if (index > 0 && !IsSignNode(product.GetChild(index - 1))) {
        product.InsertChild(index, TMark::CreateFromSign(operation));
        ++index;
    }
    if (index + 1 < product.ChildCount() && !IsSignNode(product.GetChild(index + 1)))
        product.InsertChild(index + 1, TMark::CreateFromSign(operation));
}

// A quotient term the learner typed: its value, variable part and body box.
struct TTypedTerm {
    TSmartArv Value;
    TVarPows Pows;
    // The index of the box with the term's body; its sign box is the one just before, Box - 1.
    int32_t Box = 0;
};

// The expected quotient terms whose value is not 0.
struct TExpectedTerm {
    std::unique_ptr<TAvaldis> Term;
    TSmartArv Value;
    TVarPows Pows;
};

// Takes its argument by value because Abs changes the number in place.
TSmartArv AbsoluteValue(TSmartArv value)
{
    value.Abs();
    return value;
}

}  // namespace

// ---- Where the rule applies ----

TSelections TRuleTooSulgudeEtte::FindSelections(TAvaldis& expression)
{
    TSelections found = FirstInPreOrder(expression, FactorableSumAt, 0);
    // The search for separate terms runs only after the whole tree has yielded no factorable sum.
    // A null Problem counts as a task that allows it.
    if (found.empty() && (Problem == nullptr || !Problem->IsA(TProblemClass::TooSulgudeEtte)))
        found = FirstInPreOrder(expression, FactorableTermsAt, 0);
    return found;
}

// ---- Marking ----

void TRuleTooSulgudeEtte::CheckMarks(TAvaldis& expression)
{
    TAvaldisRefs parts = expression.GetSelected();
    if (parts.empty())
        throw ERuleMarkException(ErrNothingMarked);
    if (parts.size() == 1 && parts[0]->Is<TSysteem>())
        RefuseMarkAt(ErrWholeSystem, *parts[0]);
    for (const TAvaldis* part : parts) {
        if (part->Is<TVorrand>())
            RefuseMarkAt(ErrWholeEquation, *part);
    }
    // The first part would be acceptable alone, so the refusal points at the second one, which is
    // too many.
    if (parts.size() > 1 && IsFactorableSum(parts[0]))
        RefuseMarkAt(ErrSumWithOthers, *parts[1]);
    // From here a sign with its bracket is treated like the bracket's content marked alone; the
    // sign has no influence on whether a common factor exists.
    if (IsSignAndBracket(parts))
        parts = {parts[1]->GetChild(0)};
    if (parts.size() == 1) {
        if (IsFactorableSum(parts[0]))
            return;
        TAvaldis* part = parts[0];
        // The sum is not factorable as a whole, so it is opened up into its terms and the checks
        // below can point at the term that spoils it.
        if (part->Is<TSumVah>())
            parts = part->GetChildren();
        else if (IsBracketedSum(part))
            parts = part->GetChild(0)->GetChildren();
        else if (IsSignedBracketedSum(part))
            parts = part->GetChild(1)->GetChild(0)->GetChildren();
        // One part left means that there was no sum to open or that it has a single term.
        // Factoring needs at least two.
        if (parts.size() == 1)
            RefuseMarkAt(ErrNotFactorable, *parts[0]);
    }

    // HasCommonFactor only says no, so the loop looks for the reason part by part, from faults of
    // marking to faults of the term itself. If no part is at fault, the terms simply share no
    // factor.
    if (!HasCommonFactor(parts)) {
        const TAvaldis* sum = parts[0]->Parent();
        for (const TAvaldis* part : parts) {
            // A marked sign is acceptable only together with the node that follows it.
            if (IsSignNode(part) && !Contains(parts, NextSibling(*part)))
                RefuseMarkAt(ErrLoneSign, *part);
            if (part->Parent() == nullptr || !part->Parent()->Is<TSumVah>())
                RefuseMarkAt(ErrNotInSum, *part);
            if (part->Parent() != sum)
                RefuseMarkAt(ErrOtherSum, *part);
            if (!IsMonomial(part, true))
                RefuseMarkAt(ErrNotMonomial, *part);
        }
        RefuseMarkAt(ErrNoCommonFactor, *parts[0]);
    }

    // In this task type a partial marking is refused when the whole sum could be factored. Marking
    // two terms of 6a+9ab+3a fails, as 3a divides all three; marking 2 and 6a in 2+6a+3b passes,
    // as the whole sum has no common factor.
    const TAvaldis* sum = parts[0]->Parent();
    if (Problem != nullptr && Problem->IsA(TProblemClass::TooSulgudeEtte) && sum != nullptr && sum->Is<TSumVah>()
        && HasCommonFactor(sum->GetChildren()) && static_cast<int>(parts.size()) < sum->ChildCount())
        RefuseMarkAt(ErrNotWholeSum, *sum);
}

// ---- The parameter ----

void TRuleTooSulgudeEtte::Prepare(TAvaldis& expression, int32_t inputMode, bool inputHelpEnabled)
{
    TRule::Prepare(expression, inputMode, inputHelpEnabled);
    // Mode 0 uses the computed factor, so no window is made; CheckParamInput takes the missing
    // window as nothing to check.
    if (inputMode == InputModeVaba)
        return;
    ParamWindow = CreateParamWindow();
    ParamWindow->SetLabelText(Msg(static_cast<std::ptrdiff_t>(FactorPromptMsg)));
    ParamWindow->SetEditorText("??");
    ParamWindow->SetConstraintCodes({BoxMonomial});
    ParamWindow->SetAbiEnabledInput(inputHelpEnabled);
    ParamWindow->ObjectText = [](const TRuleObject* object, const std::string&) {
        const auto* chosen = dynamic_cast<const TRuleTooSulgudeEtteObject*>(object);
        return chosen != nullptr ? "?" + chosen->Factor + "?" : std::string("??");
    };
}

bool TRuleTooSulgudeEtte::MakeDefaultParam(TAvaldis& expression, int32_t inputMode,
                                           std::unique_ptr<TRuleObject>& object)
{
    // Cleared first, so that a false return leaves no parameter from an earlier step behind.
    object.reset();
    if (inputMode == InputModeVaba)
        return false;
    TAvaldisRefs parts = expression.GetSelected();
    std::string sign;
    NormalizeMarkedTerms(parts, sign);
    if (parts.empty())
        return false;
    // The factor is kept as text and parsed again in ChosenFactor. For 6a+9ab the text stands for
    // 3a.
    object = std::make_unique<TRuleTooSulgudeEtteObject>(CommonFactor(parts)->GetText());
    return true;
}

bool TRuleTooSulgudeEtte::CheckParamInput(TAvaldis& expression, int32_t inputMode,
                                          std::unique_ptr<TRuleObject>& object)
{
    if (inputMode == InputModeVaba || !ParamWindow)
        return true;
    TAvaldisRefs parts = expression.GetSelected();
    std::string sign;
    NormalizeMarkedTerms(parts, sign);
    if (parts.empty())
        throw EInternalError("nothing is marked to factor");
    const std::unique_ptr<TAvaldis> greatest = CommonFactor(parts);
    // Only sizes are compared, so the learner is free to choose the sign: -3a is as good as 3a for
    // 6a+9ab, and Apply moves the minus to the front.
    const TSmartArv c = AbsoluteValue(greatest->Evaluate());

    const std::string text = DeleteBoxMarks(ParamWindow->GetEditorText());
    if (text.empty())
        throw ERuleException(ErrFactorMissing);
    std::unique_ptr<TAvaldis> typed;
    try {
        typed = ParseAvaldis(text);
    } catch (const EParseException&) {
        throw ERuleException(ErrFactorUnreadable);
    } catch (const EArithmException&) {
        throw ERuleException(ErrFactorUnreadable);  // a number too large to hold
    }
    if (!IsMonomialWithOptions(typed.get(), false, true))
        throw ERuleException(ErrFactorNotMonomial);
    // A factor whose value or exponents cannot be taken (a zero denominator,
    // an exponent beyond the range) is as faulty as one that does not parse.
    TSmartArv x;
    TVarPows wanted;
    try {
        x = AbsoluteValue(typed->Evaluate());
        wanted = MonomialVarPows(*typed);
    } catch (const EArithmException&) {
        throw ERuleException(ErrFactorUnreadable);
    }
    // Zero has to be ruled out before the divisor test below and before any term is divided by the
    // factor.
    if (x.CompareInt64(0) == 0)
        throw ERuleException(ErrFactorZero);
    // The typed number must divide the greatest one, which holds when it equals their common
    // divisor. Against 6, a typed 3 passes (divisor 3) and a typed 4 is refused (divisor 2). The
    // test is skipped when either number is a fraction or 1.
    if (c.IsInteger() && x.IsInteger() && c.CompareInt64(1) != 0 && x.CompareInt64(1) != 0
        && x.CompareInt64(x.GetGcd(c)) != 0)
        throw ERuleException(ErrFactorCoefficient);

    const TVarPows available = MonomialVarPows(*greatest);
    for (int i = 0; i < wanted.Count(); ++i) {
        const int at = available.IndexOf(wanted.GetName(i));
        const int64_t e = wanted.GetExponent(i);
        // A letter that the greatest factor lacks is refused unless its exponent is 0, and a
        // positive exponent may not be exceeded. Against a^{2}b, typed ab passes, while a^{3} and
        // c are refused.
        if (at < 0 ? e != 0 : available.GetExponent(at) > 0 && available.GetExponent(at) < e)
            throw ERuleException(ErrFactorVariables);
    }
    object = std::make_unique<TRuleTooSulgudeEtteObject>(typed->GetText());
    return true;
}

// ---- The result ----

void TRuleTooSulgudeEtte::Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* object)
{
    if (!expression)
        throw EInternalError("no expression to apply the rule to");
    TAvaldisRefs parts = expression->GetSelected();
    std::string outerSign;
    NormalizeMarkedTerms(parts, outerSign);
    if (parts.empty())
        throw EInternalError("nothing is marked to factor");

    std::unique_ptr<TAvaldis> factor;
    // In mode 0 the object is not looked at, so the greatest common factor is used there even if a
    // parameter is passed in.
    if (inputMode != InputModeVaba)
        factor = ChosenFactor(object);
    if (!factor)
        factor = CommonFactor(parts);

    // The clone is for display and loses its sign, while the original keeps it for the divisions.
    // For -6a-9ab the factor -3a gives the quotients 2 and 3b, the minus flips the outer sign, and
    // the result is -3a(2+3b).
    std::unique_ptr<TAvaldis> shown = factor->Clone();
    if (shown->AsContainer() != nullptr && shown->ChildCount() > 0 && IsSignNode(shown->GetChild(0))) {
        if (shown->GetChild(0)->GetSign() == "-")
            FlipSign(outerSign);
        shown->DeleteChild(0);
    }
    auto quotients = std::make_unique<TSumVah>();
    for (std::size_t i = 0; i < parts.size(); ++i)
        quotients->AddChild(QuotientTerm(*parts[i], *factor, i > 0, inputMode == InputModeOsaline));
    // Each mode sets its boxes at a different level: the bracket's content here, the single
    // quotient terms through QuotientTerm, the whole product further down.
    if (inputMode == InputModeStruktuurne)
        quotients->ConstraintCode = BoxBracketSum;
    auto bracket = std::make_unique<TSulgavaldis>();
    bracket->SetBracket("(");
    bracket->AddChild(std::move(quotients));

    auto result = std::make_unique<TKorJag>();
    // The sign node is added even when it is empty, because the insertion code below expects to
    // find it as child 0.
    result->AddChild(TMark::CreateFromSign(outerSign));
    result->AddChild(std::move(shown));
    result->AddChild(std::move(bracket));
    if (inputMode == InputModeVaba)
        result->ConstraintCode = BoxFactorization;

    // The marked terms leave the tree here, so the quotients and the outer sign must be complete
    // before this call.
    const TPlace place = RemoveMarked(*expression);
    if (place.Container == nullptr || place.Index < 0) {
        expression = std::move(result);
    } else if (place.Container->Is<TKorJag>()) {
        // The product's own leading sign absorbs the outer sign, so that a sign does not end up in
        // the middle of the product.
        InsertIntoProduct(*place.Container, place.Index, std::move(result), outerSign, inputMode);
    } else if (place.Container->Is<TSumVah>()) {
        // In a sum the sign depends on the place: the first term drops a plus, and a later one
        // must show it.
        TAvaldis* sign = result->GetChild(0);
        if (place.Index == 0 && sign->GetSign() == "+")
            sign->SetSign("");
        else if (place.Index > 0 && sign->GetSign().empty())
            sign->SetSign("+");
        place.Container->InsertChild(place.Index, std::move(result));
    } else {
        place.Container->InsertChild(place.Index, std::move(result));
    }
}

// ---- The typed result ----

void TRuleTooSulgudeEtte::CheckTypedResult(TAvaldis& expression, const TStrings& typedBoxes,
                                           const TRuleObject* object, int32_t inputMode)
{
    const TStrings typed = WithoutEmptyTemplates(typedBoxes);
    // Apply changes the tree it is given, so the template is built on a clone and the learner's
    // expression stays as it was.
    std::unique_ptr<TAvaldis> clone = expression.Clone();
    Apply(clone, inputMode, object);
    if (inputMode == InputModeVaba)
        CheckTypedFactorization(*clone, typed);
    else if (inputMode == InputModeStruktuurne)
        CheckTypedBracket(*clone, typed);
    else
        CheckTypedQuotients(*clone, typed);
}

void TRuleTooSulgudeEtte::CheckTypedFactorization(TAvaldis& result, const TStrings& typed)
{
    // Two boxes when the factorization stands in a product: the product's
    // sign, then the factorization; else the factorization alone.
    const TAvaldisRefs boxes = result.GetConstrained();
    if (boxes.empty())
        throw EInternalError("the factorization has no box");
    const bool twoBoxes = boxes.size() >= 2;
    // The index of the factorization's box, also used to report faults in it: 1 after a sign box,
    // otherwise 0.
    const int32_t k = twoBoxes ? 1 : 0;
    const TAvaldis& expected = *boxes[static_cast<std::size_t>(k)];
    std::string t;
    std::string es;
    if (twoBoxes) {
        es = boxes[0]->GetSign();
        t = TypedBox(typed, 0);
        if (!t.empty() && t != "+" && t != "-")
            RefuseTyped(ErrBadSign, 0);
        // A blank sign is refused only where the product follows another term and the template
        // shows a sign; elsewhere blank is read as plus below.
        const TAvaldis* product = boxes[0]->Parent();
        if (product != nullptr && IsLaterTerm(*product) && t.empty() && !es.empty())
            RefuseTyped(ErrSignMissing, 0);
    }
    const std::string& text = TypedBox(typed, static_cast<std::size_t>(k));
    if (text.empty())
        RefuseTyped(ErrResultMissing, k);
    const std::unique_ptr<TAvaldis> x = ParseBox(text, k);
    // Without a sign box the sign has to open the typed text. The text is known not to be empty
    // here, so its first character can be read.
    if (!twoBoxes && IsLaterTerm(expected) && text[0] != '+' && text[0] != '-')
        RefuseTyped(ErrResultSignMissing, 0);
    if (t.empty())
        t = "+";
    if (es.empty())
        es = "+";
    // A sign typed against the expected one asks for the opposite product.
    // A product worth zero is its own opposite: its sign cannot be wrong.
    const bool sameSign = t == es;
    const bool equal = ExpressionsEqual(*x, expected, Problem);
    const bool opposite = ExpressionsOpposite(*x, expected, Problem);
    // If "-" is expected before 3a(2+3b), then "+" with -3a(2+3b) is accepted, since both
    // differences cancel. "+" with 3a(2+3b) is refused here, because only the sign is wrong.
    if (sameSign ? opposite && !equal : equal && !opposite)
        RefuseTyped(ErrOppositeSign, 0);
    if (sameSign ? !equal : !opposite)
        RefuseTyped(ErrNotEqual, k);
    // Equality alone would also accept the unfactored sum 6a+9ab, so the typed tree must be a
    // product at its top level.
    if (!x->Is<TKorJag>())
        RefuseTyped(ErrNotProduct, k);
}

void TRuleTooSulgudeEtte::CheckTypedBracket(TAvaldis& result, const TStrings& typed)
{
    const TAvaldisRefs boxes = result.GetConstrained();
    if (boxes.empty())
        throw EInternalError("the factorization has no box");
    const std::unique_ptr<TAvaldis> x = ParseBox(TypedBox(typed, 0), 0);
    // The content is compared as a whole, not term by term. Equality is tested before the
    // opposite, so a content that is both, being zero, is not refused for its sign.
    const bool equal = ExpressionsEqual(*x, *boxes[0], Problem);
    if (!equal && ExpressionsOpposite(*x, *boxes[0], Problem))
        RefuseTyped(ErrOppositeSign, 0);
    if (!equal)
        RefuseTyped(ErrNotEqual, 0);
}

void TRuleTooSulgudeEtte::CheckTypedQuotients(TAvaldis& result, const TStrings& typed)
{
    const TAvaldisRefs boxes = result.GetConstrained();
    TTakeList<TExpectedTerm> expected;
    // Each quotient term is reached through its sign box, whose parent is the product of sign and
    // body. Skipping the body boxes keeps a term from being counted twice.
    for (const TAvaldis* box : boxes) {
        if (box->ConstraintCode != BoxSignOfTerm || box->Parent() == nullptr)
            continue;
        TExpectedTerm term;
        term.Value = box->Parent()->Evaluate();
        // Terms worth zero are left out here and among the typed ones, so leaving one blank and
        // typing 0 both count as correct.
        if (term.Value.CompareInt64(0) == 0)
            continue;
        term.Term = box->Parent()->Clone();
        term.Pows = MonomialVarPows(*term.Term);
        expected.push_back(std::move(term));
    }

    std::vector<TTypedTerm> recorded;
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        const auto box = static_cast<int32_t>(k);
        const std::string& text = TypedBox(typed, k);
        if (boxes[k]->ConstraintCode == BoxSignOfTerm) {
            if (!text.empty() && text != "+" && text != "-")
                RefuseTyped(ErrBadSign, box);
            // Only the very first sign may be left blank when a body follows it; later terms need
            // one to be told apart.
            if (text.empty() && k > 0 && k + 1 < boxes.size() && !TypedBox(typed, k + 1).empty())
                RefuseTyped(ErrSignMissing, box);
            continue;
        }
        // A named empty string lets the reference below bind to an existing object in both cases.
        static const std::string noSign;
        const std::string& sign = k > 0 ? TypedBox(typed, k - 1) : noSign;
        // A pair with both boxes blank is passed over here; the count test after the loop notices
        // if a term is missing.
        if (text.empty() && sign.empty())
            continue;
        std::unique_ptr<TAvaldis> x = ParseBox(text, box);
        if (!IsMonomial(x.get(), true))
            RefuseTyped(ErrTermNotMonomial, box);
        // The sign belongs in the box before this one; accepting it here as well would let the two
        // signs combine.
        if (x->Is<TKorJag>() && x->ChildCount() > 0 && IsSignNode(x->GetChild(0)))
            RefuseTyped(ErrSignInTermBox, box);
        // The minus is built into the tree, so that Evaluate returns the signed coefficient. A
        // product takes it as its first child; any other node is wrapped in a new product first.
        if (sign == "-") {
            if (x->Is<TKorJag>()) {
                x->InsertChild(0, TMark::CreateFromSign("-"));
            } else {
                auto negated = std::make_unique<TKorJag>();
                negated->AddChild(TMark::CreateFromSign("-"));
                negated->AddChild(std::move(x));
                x = std::move(negated);
            }
        }
        TTypedTerm term;
        term.Value = x->Evaluate();
        if (term.Value.CompareInt64(0) == 0)
            continue;
        term.Pows = MonomialVarPows(*x);
        term.Box = box;
        recorded.push_back(std::move(term));
    }

    // With fewer terms than expected no single box is at fault, so -1 is passed instead of a box
    // index.
    if (recorded.size() < expected.size())
        RefuseTyped(ErrTooFewTerms, -1);
    for (const TTypedTerm& term : recorded) {
        // A match is taken off the list, so the order of the terms is free but each expected term
        // counts once. With 2 and 3b expected, a second typed 2 finds only 3b left and is refused
        // as a stray term.
        if (expected.TakeFirst([&](const TExpectedTerm& e) {
                return e.Value.Compare(term.Value) == 0 && e.Pows.SameAs(term.Pows);
            }))
            continue;
        // The unmatched term is compared with what is left, closest fault first. Against an
        // expected 3b, typed -3b is a wrong sign, 5b a wrong coefficient, 3c wrong variables, -5b
        // again a wrong coefficient, and 5c a stray term.
        const TSmartArv size = AbsoluteValue(term.Value);
        auto sameVariables = [&](const TExpectedTerm& e) { return e.Pows.SameAs(term.Pows); };
        if (expected.Any(
                [&](const TExpectedTerm& e) { return AbsoluteValue(e.Value).Compare(size) == 0 && sameVariables(e); }))
            RefuseTyped(ErrTermSign, term.Box - 1);
        if (expected.Any([&](const TExpectedTerm& e) {
                const int a = e.Value.CompareInt64(0);
                const int b = term.Value.CompareInt64(0);
                return sameVariables(e) && (a == b || a == 0 || b == 0);
            }))
            RefuseTyped(ErrTermCoefficient, term.Box);
        // Tested before the looser comparison of variables below, so an equal value with other
        // letters is reported as a fault of the variables.
        if (expected.Any([&](const TExpectedTerm& e) { return e.Value.Compare(term.Value) == 0; }))
            RefuseTyped(ErrTermVariables, term.Box);
        if (expected.Any(sameVariables))
            RefuseTyped(ErrTermCoefficient, term.Box);
        RefuseTyped(ErrStrayTerm, term.Box);
    }
    // When no term is expected, blank boxes pass the count test above, so an entirely empty answer
    // is caught here.
    if (recorded.empty())
        RefuseTyped(ErrQuotientMissing, 0);
    if (!expected.empty()) {
        TSumVah rest;
        expected.ForEachLeft([&](TExpectedTerm& term) { rest.AddChild(std::move(term.Term)); });
        if (!SimplifiesToZero(rest, Problem))
            RefuseTyped(ErrTermsMissing, -1);
    }
}

}  // namespace kolvik

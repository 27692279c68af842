/*
 * Checks a learner's typed boxes against the result that the rule itself builds on a copy of the
 * expression. CheckFormulaTypedResult takes the boxes of that result in order, so index k names
 * the same box in the template and in the typed strings. In mode 0 one box is compared as a whole
 * expression. In the other modes the boxes are read into TValuedTerm records, which MatchTerms
 * strikes off the list made by ExpectedTerms, and what is left over must add up to zero. A failed
 * check leaves through RefuseTyped, so the order of the checks decides which fault the learner is
 * told.
 */
#include "rules/algebra/FormulaResultCheck.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "model/Arithmetic.h"
#include "model/VarPows.h"
#include "rules/Equality.h"
#include "rules/algebra/FormulaTemplate.h"
#include "rules/Rule.h"
#include "rules/RuleHelpers.h"

namespace kolvik {

namespace {

// A term with its value and variable part; for a typed term the box it
// began at.
struct TValuedTerm {
    // Carries the sign of the term: 3x and -3x differ here and have the same Vars.
    TSmartArv Value;
    TVarPows Vars;
    // Stays -1 for expected terms. MatchTerms reads it from typed terms to say which box is at
    // fault.
    int32_t Box = -1;
};

// The range test lets a caller ask about k + 1 when k is the last box.
bool IsSignBox(const TAvaldisRefs& boxes, std::size_t k)
{
    return k < boxes.size() && boxes[k]->ConstraintCode == BoxTermSign;
}

// The variable or power of a variable of a right term's body.
bool IsVariableFactor(const TAvaldis* child)
{
    return child != nullptr
           && (child->Is<TMuutuja>()
               || (child->Is<TAste>() && child->GetBase() != nullptr && child->GetBase()->Is<TMuutuja>()));
}

// Mode 2: the right term of coefficient box k is a number alone, so that the
// learner may leave it out (a term with variables is there even with its
// sign and coefficient boxes empty: an empty coefficient reads as 1). With
// exponent boxes a term has variables exactly when exponent boxes follow its
// coefficient box; without them the term's body tells.
bool IsNumberTerm(const TAvaldisRefs& boxes, std::size_t k, std::size_t boxCount, const TFormulaCheck& check)
{
    // For the boxes sign, coefficient, exponent, sign, coefficient, box 1 has an exponent behind
    // it and so has variables, while box 4 is the last one and so is a number alone.
    if (check.ExponentBoxes)
        return k + 1 == boxCount || IsSignBox(boxes, k + 1);
    const TAvaldis* body = boxes[k]->Parent();
    if (body == nullptr)
        return true;
    const TAvaldisRefs children = body->GetChildren();
    return std::none_of(children.begin(), children.end(), IsVariableFactor);
}

bool IsInvisibleBracket(const TAvaldis* node)
{
    // Empty bracket text prints nothing, so a result in such a bracket reads straight on from the
    // sum around it. BuildFormulaResult makes this kind for a whole product.
    return node != nullptr && node->Is<TSulgavaldis>() && node->GetBracket().empty();
}

bool IsVisibleBracket(const TAvaldis* node)
{
    return node != nullptr && node->Is<TSulgavaldis>() && !node->GetBracket().empty();
}

bool SameSign(const TSmartArv& a, const TSmartArv& b)
{
    const int sa = a.CompareInt64(0);
    const int sb = b.CompareInt64(0);
    // Zero goes with either sign, so that a term of value 0 facing one of the same variables
    // counts as a wrong coefficient.
    return sa == 0 || sb == 0 || (sa > 0) == (sb > 0);
}

bool StartsWithSign(const std::string& text)
{
    return !text.empty() && (text[0] == '+' || text[0] == '-');
}

// Mode 0: the one box holds the whole result.
void CheckWholeResult(TRule& rule, const TAvaldis& box, const std::string& text, const TFormulaCheckCodes& codes)
{
    std::unique_ptr<TAvaldis> typed = ParseTyped(text);
    if (!typed)
        RefuseTyped(codes.Unreadable, 0);
    // The box counts as bracketed in two shapes: the bracket itself, or a product of two children
    // whose second is the bracket, as with a sign in front of it.
    const bool bracketed = box.Is<TSulgavaldis>()
        || (box.Is<TKorJag>() && box.ChildCount() == 2 && box.GetChild(1) != nullptr
            && box.GetChild(1)->Is<TSulgavaldis>());
    // A typed sum is refused before its value is compared: 2x+2 equals (2x+2) by itself, but not
    // beside the factors around the box. A typed single term may do without brackets.
    if (bracketed) {
        if (typed->Is<TSumVah>())
            RefuseTyped(codes.BracketsNeeded, 0);
    } else if (const TAvaldis* bracket = box.Parent();
               IsInvisibleBracket(bracket) && ContinuesSum(bracket)) {
        // The bracket around this box is invisible and follows an earlier term, so a result that
        // begins with a sign must be typed with one, or it would run into the term before it.
        if (StartsWithSign(box.GetText()) && !StartsWithSign(typed->GetText()))
            RefuseTyped(codes.SignMissing, 0);
    }
    // The value comes last, so a fault of form is reported even when the value is wrong too.
    if (!ExpressionsEqual(box, *typed, rule.Problem))
        RefuseTyped(codes.NotEqual, 0);
}

// The terms of the right result the learner's terms are matched against.
struct TExpected {
    std::vector<TValuedTerm> Terms;
    bool Bracketed = false;  // the result stands in visible brackets
};

// Finds the terms by their sign boxes. The parent of a sign box is the [sign, body] product, and
// evaluating that product rather than the body puts the sign into the value.
TExpected ExpectedTerms(const TAvaldisRefs& boxes, int32_t mode, int32_t b, const TFormulaCheck& check)
{
    TExpected expected;
    // The last box is not looked at: in modes 1 and 2 a sign box has its term or coefficient box
    // behind it.
    for (std::size_t k = 0; k + 1 < boxes.size(); ++k) {
        if (!boxes[k]->Is<TMark>() || boxes[k]->ConstraintCode != BoxTermSign)
            continue;
        const TAvaldis* term = boxes[k]->Parent();
        if (term == nullptr)
            continue;
        const TAvaldis* sum = term->Parent();
        // One term standing in a visible bracket is enough to mark the whole result as bracketed.
        if (sum != nullptr && sum->Is<TSumVah>() && IsVisibleBracket(sum->Parent()))
            expected.Bracketed = true;
        // An empty slot added for the learner holds no term.
        const TAvaldis* body = term->ChildCount() > 1 ? term->GetChild(1) : nullptr;
        if (body == nullptr || body->ChildCount() == 0)
            continue;
        TValuedTerm t{term->Evaluate(), TermVarPows(*term, *check.Variant), -1};
        if (check.CountsTerms) {
            // CheckFormulaTypedResult drops typed zero terms in mode 1 as well, so that the two
            // counts can be compared. Mode 2 keeps them, since their boxes are there to be filled.
            if (t.Value.CompareInt64(0) == 0 && mode != InputModeOsaline)
                continue;
            // The template may have more slots than the right result has terms. With A = 5 and B =
            // 3 the first three terms that are not zero are taken; B = -1 sets no limit.
            if (mode == InputModeStruktuurne && b >= 0 && static_cast<int32_t>(expected.Terms.size()) >= b)
                continue;
        }
        expected.Terms.push_back(std::move(t));
    }
    return expected;
}

// Mode 1: the term box k; false when the slot was left empty (or the term
// is 0 and the rule drops such terms).
bool ReadWholeTerm(const std::string& text, const std::string& sign, int32_t k, const TFormulaCheck& check,
                   TValuedTerm& term)
{
    const TFormulaCheckCodes& codes = check.Codes;
    std::unique_ptr<TAvaldis> t = ParseTyped(text);
    if (!t)
        RefuseTyped(codes.Unreadable, k);
    if (!IsVariantMonomial(t.get(), *check.Variant))
        RefuseTyped(codes.NotMonomial, k);
    // The sign box in front decides the sign alone. A "-" accepted here too would be applied twice
    // and cancel itself out.
    if (t->Is<TKorJag>() && t->ChildCount() > 0 && t->GetChild(0) != nullptr && t->GetChild(0)->Is<TMark>())
        RefuseTyped(codes.SignInTermBox, k);
    term.Value = t->Evaluate();
    // An empty sign counts as plus here; whether it may be empty is settled by CheckSignBox, which
    // has seen box k - 1 already.
    if (sign == "-")
        term.Value.Negate();
    term.Vars = TermVarPows(*t, *check.Variant);
    term.Box = k;
    return true;
}

// Mode 2: the coefficient box k with the exponent boxes behind it.
void ReadPartialTerm(const TStrings& typed, const TAvaldisRefs& boxes, std::size_t k, const TFormulaCheck& check,
                     TValuedTerm& term)
{
    // The learner types the numbers and the template supplies the variable names. Both are put
    // together into one monomial, which is then evaluated like a term typed whole.
    const TFormulaCheckCodes& codes = check.Codes;
    const auto box = static_cast<int32_t>(k);
    const TAvaldis* body = boxes[k]->Parent();
    if (body == nullptr)
        throw EInternalError("a coefficient box outside a term");

    // The variables of the right term, in order, with their template exponents.
    struct TVariable {
        std::string Name;
        const TAvaldis* Exponent;
    };
    // The order matters: with exponent boxes, variable i takes its exponent from box k + 1 + i.
    std::vector<TVariable> variables;
    for (const TAvaldis* child : body->GetChildren()) {
        if (child == nullptr)
            continue;
        if (child->Is<TMuutuja>())
            variables.push_back({child->GetVariableName(), nullptr});
        else if (child->Is<TAste>() && child->GetBase() != nullptr && child->GetBase()->Is<TMuutuja>())
            variables.push_back({child->GetBase()->GetVariableName(), child->GetExponent()});
    }

    auto t = std::make_unique<TKorJag>();
    const std::string& text = typed[k];
    // Mirrors BuildFormulaTerm, which blanks a coefficient of 1 beside variables. For a term in x,
    // an empty coefficient with exponent 2 reads as x^2.
    if (text.empty() && !IsNumberTerm(boxes, k, typed.size(), check)) {
        t->AddChild(TArv::CreateFromInt64(1));
    } else {
        std::unique_ptr<TAvaldis> c = ParseTyped(text);
        if (!c)
            RefuseTyped(codes.Unreadable, box);
        // Passing one of the four tests is enough.
        if (!TRule::IsTaisarvWithModes(c.get(), 2, 2) && !TRule::IsKymnendWithModes(c.get(), 2, 2)
            && !TRule::IsMurdWithModes(c.get(), 2, 2) && !TRule::IsSegaWithModes(c.get(), 2, 2))
            RefuseTyped(codes.NotNumber, box);
        t->AddChild(std::move(c));
    }

    for (std::size_t i = 0; i < variables.size(); ++i) {
        // An empty exponent box leaves this at 1, just as the template shows an exponent of 1 as
        // an empty box.
        int64_t e = 1;
        if (check.ExponentBoxes) {
            const std::size_t at = k + 1 + i;
            const std::string& exponentText = TypedBox(typed, at);
            if (!exponentText.empty()) {
                std::unique_ptr<TAvaldis> number = ParseTyped(exponentText);
                if (!number)
                    RefuseTyped(codes.Unreadable, static_cast<int32_t>(at));
                // Has to come before the value is read: the numerator alone stands for the
                // exponent, which holds for an integer and not for a fraction.
                if (!TRule::IsTaisarvWithModes(number.get(), 2, 2))
                    RefuseTyped(codes.BadExponent, static_cast<int32_t>(at));
                e = number->Evaluate().Numerator;
            }
        } else if (variables[i].Exponent != nullptr && TRule::IsTaisarv(variables[i].Exponent)) {
            e = variables[i].Exponent->Evaluate().Numerator;
        }
        t->AddChild(TAste::CreateFromParts(TMuutuja::CreateFromName(variables[i].Name), ExponentNode(e)));
    }
    // The parts can each be fine and still not form a monomial of this variant, so the assembled
    // term is tested once more and the fault put on the coefficient box.
    if (!IsVariantMonomial(t.get(), *check.Variant))
        RefuseTyped(codes.NotMonomial, box);
    term.Value = t->Evaluate();
    if (k > 0 && typed[k - 1] == "-")
        term.Value.Negate();
    term.Vars = TermVarPows(*t, *check.Variant);
    term.Box = box;
}

// A filled sign box must hold "+" or "-". The rest decides when an empty one may stand.
void CheckSignBox(const TStrings& typed, const TAvaldisRefs& boxes, std::size_t k, const TFormulaCheckCodes& codes)
{
    const std::string& s = typed[k];
    const auto box = static_cast<int32_t>(k);
    const std::size_t high = typed.size() - 1;
    if (!s.empty() && s != "+" && s != "-")
        RefuseTyped(codes.BadSign, box);
    if (!s.empty())
        return;
    const TAvaldis* term = boxes[k]->Parent();
    // Between terms a sign may be missing only if the box behind it is empty as well and the right
    // term's body has a single child. A right term 3x has two, coefficient and variable, so its
    // sign is demanded; the term 3 may be left out.
    if (k > 0 && k < high) {
        if (!typed[k + 1].empty())
            RefuseTyped(codes.EmptySign, box);
        if (term != nullptr && term->Is<TKorJag>() && term->ChildCount() > 1 && term->GetChild(1) != nullptr
            && term->GetChild(1)->ChildCount() > 1)
            RefuseTyped(codes.EmptySign, box);
    }
    // The first term needs no sign of its own, except where the result continues a sum without
    // visible brackets.
    if (k == 0 && boxes.size() > 1 && boxes[0]->Is<TMark>()
        && (boxes[0]->GetSign() == "+" || boxes[0]->GetSign() == "-") && term != nullptr) {
        const TAvaldis* sum = term->Parent();
        const TAvaldis* bracket = sum != nullptr ? sum->Parent() : nullptr;
        if (IsInvisibleBracket(bracket) && ContinuesSum(bracket))
            RefuseTyped(codes.EmptySign, 0);
    }
}

// Matches the typed terms against the expected ones; the first that has no
// match is refused with the nearest fault.
void MatchTerms(std::vector<TValuedTerm>& expected, const std::vector<TValuedTerm>& typedTerms, int32_t mode,
                const TFormulaCheckCodes& codes)
{
    // A matched term is erased, so a repeated term needs a partner of its own. With 3x and 2
    // expected and 3x typed twice, the second 3x finds no match and is refused as a stray term.
    for (const TValuedTerm& t : typedTerms) {
        auto match = expected.end();
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            if (it->Value.Compare(t.Value) == 0 && it->Vars.SameAs(t.Vars))
                match = it;
        }
        if (match != expected.end()) {
            expected.erase(match);
            continue;
        }
        // No exact match is left, so the tests go from the nearest fault to the farthest. With -6x
        // and 4 expected, 6x has the wrong sign, -5x the wrong coefficient, 4x the value of
        // another term and so the wrong variables, and 5y is a stray term.
        TSmartArv magnitude = t.Value;
        magnitude.Abs();
        auto any = [&](auto&& test) { return std::any_of(expected.begin(), expected.end(), test); };
        if (any([&](const TValuedTerm& e) {
                TSmartArv m = e.Value;
                m.Abs();
                return m.Compare(magnitude) == 0 && e.Vars.SameAs(t.Vars);
            }))
            RefuseTyped(codes.WrongSign, t.Box - 1);
        if (any([&](const TValuedTerm& e) { return e.Vars.SameAs(t.Vars) && SameSign(e.Value, t.Value); }))
            RefuseTyped(codes.WrongCoefficient, t.Box);
        if (any([&](const TValuedTerm& e) { return e.Value.Compare(t.Value) == 0; }))
            RefuseTyped(codes.WrongVariables, mode == InputModeOsaline && t.Vars.Count() > 0 ? t.Box + 1 : t.Box);
        // What reaches this test differs in both sign and size, as 5x does from -6x.
        if (any([&](const TValuedTerm& e) { return e.Vars.SameAs(t.Vars); }))
            RefuseTyped(codes.WrongCoefficient, t.Box);
        RefuseTyped(codes.StrayTerm, t.Box);
    }
}

// The expected terms left over add up to zero.
bool LeftOverIsZero(const std::vector<TValuedTerm>& left, const TProblemContext* problem)
{
    // The terms are built as in mode 0, without boxes; the index gives later terms their "+", so
    // that they join into a readable sum.
    auto sum = std::make_unique<TSumVah>();
    for (std::size_t i = 0; i < left.size(); ++i)
        sum->AddChild(BuildFormulaTerm({left[i].Value, left[i].Vars}, i, false, InputModeVaba, false));
    return SimplifiesToZero(*sum, problem);
}

}  // namespace

std::unique_ptr<TAvaldis> RightFormulaTemplate(TRule& rule, const TAvaldis& expression, const TRuleObject* object,
                                               int32_t mode)
{
    std::unique_ptr<TAvaldis> clone = expression.Clone();
    std::unique_ptr<TRuleObject> raised;
    if (object != nullptr) {
        // A is raised on a copy, so the caller's parameter keeps its value. With A = 2 and B = 4
        // the rebuilt template has four slots and loses none of the four terms.
        raised = object->Clone();
        if (auto* ext = dynamic_cast<TRuleExtObject*>(raised.get()))
            ext->A = std::max(ext->A, ext->B);
    }
    rule.Apply(clone, mode, raised ? raised.get() : object);
    return clone;
}

void CheckFormulaTypedResult(TRule& rule, TAvaldis& expression, const TStrings& typedBoxes,
                             const TRuleObject* object, int32_t inputMode, const TFormulaCheck& check)
{
    if (check.Variant == nullptr)
        throw EInternalError("a formula check without its monomial variant");
    const TFormulaCheckCodes& codes = check.Codes;
    const TStrings typed = WithoutEmptyTemplates(typedBoxes);
    std::unique_ptr<TAvaldis> right;
    if (check.CountsTerms) {
        right = RightFormulaTemplate(rule, expression, object, inputMode);
    } else {
        // Without a slot count there is nothing to raise, and the rule gets its parameter as it
        // is.
        right = expression.Clone();
        rule.Apply(right, inputMode, object);
    }
    const TAvaldisRefs boxes = right->GetConstrained();
    if (boxes.empty())
        throw EInternalError("the result template has no boxes");

    if (inputMode == InputModeVaba) {
        CheckWholeResult(rule, *boxes[0], TypedBox(typed, 0), codes);
        return;
    }

    TExpected expected = ExpectedTerms(boxes, inputMode, FormulaCounts(object).B, check);
    std::vector<TValuedTerm> typedTerms;
    bool allEmpty = true;
    // The two lists can differ in length. With A = 2 and B = 4 in mode 1 the learner has four
    // boxes and the template eight; the two terms without a typed box stay in the expected list
    // and show up in the count below.
    const std::size_t count = std::min(typed.size(), boxes.size());
    for (std::size_t k = 0; k < count; ++k) {
        const int32_t code = boxes[k]->ConstraintCode;
        // For k = 0 this is a mere filler: the branches that use it ask for k > 0.
        const std::string& previous = k > 0 ? typed[k - 1] : typed[k];
        if (code == BoxTermSign) {
            CheckSignBox(typed, boxes, k, codes);
        } else if (inputMode == InputModeStruktuurne && code == BoxWholeTerm && k > 0) {
            // A slot is skipped when both its boxes are empty. A sign typed alone still goes on to
            // be read as a term.
            if (typed[k].empty() && previous.empty())
                continue;
            TValuedTerm term;
            ReadWholeTerm(typed[k], previous, static_cast<int32_t>(k), check, term);
            allEmpty = false;
            // A typed 0 has no partner, because ExpectedTerms drops zero terms under the same
            // flag, but it still counts as something typed.
            if (check.CountsTerms && term.Value.CompareInt64(0) == 0)
                continue;
            typedTerms.push_back(std::move(term));
        } else if (inputMode == InputModeOsaline && code == BoxTermCoefficient && k > 0) {
            // A term with variables is read even when its boxes are empty, since a blank
            // coefficient there means 1.
            if (typed[k].empty() && previous.empty() && IsNumberTerm(boxes, k, typed.size(), check))
                continue;
            allEmpty = false;
            TValuedTerm term;
            ReadPartialTerm(typed, boxes, k, check, term);
            typedTerms.push_back(std::move(term));
        }
    }

    // Comes before the matching, so that a missing or surplus term is reported as such and not as
    // a fault in one of the typed terms. No single box is to blame, hence -1.
    if (inputMode == InputModeStruktuurne && check.CountsTerms) {
        if (expected.Terms.size() > typedTerms.size())
            RefuseTyped(codes.MoreTerms, -1);
        if (expected.Terms.size() < typedTerms.size())
            RefuseTyped(codes.FewerTerms, -1);
    }
    MatchTerms(expected.Terms, typedTerms, inputMode, codes);
    // Asked before the test for zero: terms that cancel out would otherwise let an empty bracket
    // pass.
    if (expected.Bracketed && allEmpty)
        RefuseTyped(codes.NothingTyped, 0);
    // Terms may be left out if they cancel: with +5 and -5 left over the sum is 0 and the input
    // stands.
    if (!expected.Terms.empty() && !LeftOverIsZero(expected.Terms, rule.Problem))
        RefuseTyped(codes.MoreTerms, -1);
}

}  // namespace kolvik

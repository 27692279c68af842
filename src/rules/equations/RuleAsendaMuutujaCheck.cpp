// The typed-result check of rule 36: the sign and brackets of each
// replacement (modes 1 and 2), or each replacement typed whole (mode 0).

#include "rules/Equality.h"
#include "rules/EquationTerms.h"
#include "rules/equations/RuleAsendaMuutuja.h"
#include "rules/RuleHelpers.h"
#include "rules/RuleParamObjects.h"

namespace kolvik {

namespace {

// Codes of ASENDA_MUUTUJA_ERRORS raised by the typed-result check.
enum : int32_t {
    ErrNoVariable = 9,
    ErrBracketMissing = 12,
    ErrSignMissing = 13,
    ErrBracketsDiffer = 14,
    ErrEmpty = 15,
    ErrNoParse = 16,
    ErrWrongValue = 17,
    ErrNotExpressedValue = 18,
    ErrSignFirst = 19,
    ErrTwoSigns = 20,
    ErrWrongSign = 23,
};

// One replacement of the expected result.
struct TExpected {
    std::string Sign;
    std::string Bracket;
    const TAvaldis* Value = nullptr;
    bool First = false;      // it stands first in its container
    bool AfterSign = false;  // the child before it is a sign
};

// The replacement must have its sign as child 0 and its bracket as child 1, with the value as the
// bracket's own child 0. Value points into the tree that was read, so a TExpected is of use only
// while that tree lives.
TExpected ReadReplacement(const TAvaldis& replacement)
{
    TExpected expected;
    expected.Sign = replacement.GetChild(0)->GetSign();
    const TAvaldis* bracket = replacement.GetChild(1);
    expected.Bracket = bracket->GetBracket();
    expected.Value = bracket->GetChild(0);
    const TAvaldis* place = &replacement;
    const TAvaldis* container = replacement.Parent();
    // A replacement that is child 0 of a TAste has its preceding sign outside the TAste, so the
    // neighbour is looked for one level higher.
    if (container != nullptr && container->Is<TAste>() && container->IndexOfChild(place) == 0) {
        place = container;
        container = container->Parent();
    }
    // With no container the index is 0 and the replacement counts as first. In a container holding
    // 3, a sign and the replacement, the index is 2 and child 1 is a TMark, so AfterSign is set.
    const int at = container != nullptr ? container->IndexOfChild(place) : 0;
    expected.First = at <= 0;
    expected.AfterSign = at > 0 && container->GetChild(at - 1)->Is<TMark>();
    return expected;
}

// A sign typed where the replacement has none.
void CheckUnexpectedSign(const TExpected& expected, const std::string& sign, int32_t box)
{
    if (expected.First)
        RefuseTyped(ErrSignFirst, box);
    if (expected.AfterSign)
        RefuseTyped(ErrTwoSigns, box);
    if (sign != "*")
        RefuseTyped(ErrWrongSign, box);
}

// A half-typed or mixed pair such as "(" with "]" fails; so does a pair of empty strings, which
// the caller must let through itself.
bool IsBracketPair(const std::string& open, const std::string& close)
{
    return (open == "(" && close == ")") || (open == "[" && close == "]");
}

}  // namespace

// Boxes come in threes, the sign, the opening and the closing bracket, and the same index
// addresses the typed texts. The replacement is reached through the parent of the sign box, hence
// the refusal to go on without one.
void TRuleAsendaMuutuja::CheckBoxesWithWindow(const TAvaldisRefs& boxes, const TStrings& typed) const
{
    for (std::size_t i = 0; i < boxes.size(); i += 3) {
        const TAvaldis* signBox = boxes[i];
        if (!signBox->Is<TMark>() || signBox->Parent() == nullptr)
            throw EInternalError("a replacement without its sign box");
        const TExpected expected = ReadReplacement(*signBox->Parent());
        const auto box = static_cast<int32_t>(i);
        const std::string& sign = TypedBox(typed, i);
        const std::string& open = TypedBox(typed, i + 1);
        const std::string& close = TypedBox(typed, i + 2);

        if (sign.empty() && !expected.Sign.empty()) {
            const bool last = i + 1 >= boxes.size();
            // A left-out sign is forgiven for "*" when both brackets are typed, since 2(3) still
            // reads as a product; a missing ":" would change the value.
            const bool mayOmit = expected.Sign == "*" && !last && !open.empty() && !close.empty();
            if (!mayOmit)
                RefuseTyped(ErrSignMissing, box);
        }
        if (!sign.empty() && expected.Sign.empty())
            CheckUnexpectedSign(expected, sign, box);
        if (!sign.empty() && !expected.Sign.empty() && sign != expected.Sign)
            RefuseTyped(ErrWrongSign, box);
        // Only a missing bracket is an error here. A pair typed where none is needed passes,
        // provided the next test finds that it matches.
        if (open.empty() && !expected.Bracket.empty())
            RefuseTyped(ErrBracketMissing, box + 1);
        if ((!open.empty() || !close.empty()) && !IsBracketPair(open, close))
            RefuseTyped(ErrBracketsDiffer, box + 2);
    }
}

void TRuleAsendaMuutuja::CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                                          int32_t inputMode)
{
    TAvaldis* variable = FindSubstitutionVariable(&expression);
    if (variable == nullptr || !variable->Is<TMuutuja>())
        throw ERuleException(ErrNoVariable);
    const std::string letter = variable->GetVariableName();
    const TAvaldis* relation = RelationOrRoot(variable);
    // The rule is applied to a clone, so the learner's expression stays as it was. The boxes are
    // pointers into that clone.
    std::unique_ptr<TAvaldis> applied = expression.Clone();
    Apply(applied, inputMode, object);
    TAvaldisRefs boxes = applied->GetConstrained();

    if (inputMode != InputModeVaba) {
        CheckBoxesWithWindow(boxes, typed);
        return;
    }

    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const auto box = static_cast<int32_t>(i);
        std::string text = TypedBox(typed, i);
        if (text.empty())
            RefuseTyped(ErrEmpty, box);
        std::string sign;
        // Only "*" and ":" are split off. A leading minus belongs to the value, so "*(-3)" gives
        // the sign "*" and the text "(-3)", while "-3" is kept whole.
        if (text[0] == '*' || text[0] == ':') {
            sign = text.substr(0, 1);
            text.erase(0, 1);
        }
        const std::unique_ptr<TAvaldis> parsed = ParseOrNull(text);
        if (!parsed)
            RefuseTyped(ErrNoParse, box);
        // One outer pair of brackets is taken off before comparing, so "(-3)" is compared as -3;
        // whether the pair was needed is judged further down.
        const bool typedBracket = parsed->Is<TSulgavaldis>() && parsed->ChildCount() > 0;
        const TAvaldis& typedValue = typedBracket ? *parsed->GetChild(0) : *parsed;

        TExpected expected = ReadReplacement(*boxes[i]);
        if (!ExpressionsEqual(typedValue, *expected.Value, Problem)) {
            if (!expression.Is<TSysteem>() || IsValueTask(Problem))
                RefuseTyped(ErrWrongValue, box);
            // In a system the value of another equation that expresses the
            // letter is as good.
            const TAvaldis* match = nullptr;
            // A candidate must have the letter alone on its left side and a text other than that
            // of the relation being substituted. With y=3-x substituted and y=2x+1 also in the
            // system, a typed 2x+1 finds the second equation.
            for (const TAvaldis* equation : expression.GetChildren()) {
                if (equation == nullptr || !equation->Is<TVorrand>() || equation->ChildCount() < 3
                    || !equation->GetLeftSide()->Is<TMuutuja>()
                    || equation->GetLeftSide()->GetVariableName() != letter
                    || equation->GetText() == relation->GetText())
                    continue;
                if (ExpressionsEqual(*equation->GetRightSide(), typedValue, Problem)) {
                    match = equation;
                    break;
                }
            }
            if (match == nullptr)
                RefuseTyped(ErrNotExpressedValue, box);
            const TRuleAsendaMuutujaObject other(match->GetRightSide()->GetText());
            // The other value may need a different sign or bracket, so the result is built again
            // with it. Replacing the clone ends the old tree, so the boxes and the expected
            // replacement must be read anew; later boxes are then compared with the new value
            // first.
            applied = expression.Clone();
            Apply(applied, InputModeVaba, &other);
            boxes = applied->GetConstrained();
            if (i >= boxes.size())
                RefuseTyped(ErrNotExpressedValue, box);
            expected = ReadReplacement(*boxes[i]);
        }
        // Only round brackets are demanded; another expected bracket may be left out here.
        if (!typedBracket && expected.Bracket == "(")
            RefuseTyped(ErrBracketMissing, box);
        // Typed brackets can stand in for "*" but not for ":", so "(3)" passes where "*(3)" is
        // expected and is refused where ":(3)" is.
        if (sign.empty() && !expected.Sign.empty() && (!typedBracket || expected.Sign == ":"))
            RefuseTyped(ErrSignMissing, box);
        if (!sign.empty() && expected.Sign.empty())
            CheckUnexpectedSign(expected, sign, box);
        if (!sign.empty() && !expected.Sign.empty() && sign != expected.Sign)
            RefuseTyped(ErrWrongSign, box);
    }
}

}  // namespace kolvik

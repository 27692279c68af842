// The typed-result check of rule 23: the groups of arriving terms (input
// mode 0), or the sign and body of each moved term (modes 1 and 2).

#include <vector>

#include "rules/Equality.h"
#include "rules/EquationTerms.h"
#include "rules/RuleHelpers.h"
#include "rules/equations/RuleLiikmedTeiselePoolele.h"

namespace kolvik {

namespace {

// Codes of LIIKMED_TEISELE_P_ERRORS raised by the typed-result check.
enum : int32_t {
    ErrBadSign = 3,
    ErrSignMissing = 4,
    ErrSignKept = 5,
    ErrNotZero = 6,
    ErrNoParse = 7,
    ErrPlusMinusMissing = 8,
    ErrWrongGroup = 9,
    ErrBodyMissing = 10,
    ErrNotMonomial = 11,
    ErrWrongTerm = 12,
    ErrLeftMissing = 13,
    ErrRightMissing = 14,
    ErrLeftEmpty = 16,
    ErrRightEmpty = 17,
    ErrTermsMissing = 20,
    ErrStartsWithOperation = 21,
    ErrRelationMissing = 22,
    ErrNoRelationSign = 23,
    ErrRelationReversed = 24,
    ErrNoRelation = 18,
    ErrWrongRelation = 25,
    ErrTermCount = 26,
    ErrTermsChanged = 27,
};

// Sign boxes of moved terms and the box of the relation sign are both TMark nodes. The constraint
// code alone tells them apart, so it must be tested before a mark is taken for a term's sign.
constexpr int32_t BoxRelation = 5;
constexpr int32_t BoxZero = 7;

// Goes from the coarsest mistake to the finest: nothing typed, no relation sign at all, the mirror
// image of the right sign, some other sign. With "<" expected, ">" is refused as reversed and "="
// as wrong.
void CheckRelationBox(const std::string& typed, const std::string& expected, int32_t box)
{
    if (typed.empty())
        RefuseTyped(ErrRelationMissing, box);
    if (!IsRelationSign(typed))
        RefuseTyped(ErrNoRelationSign, box);
    if (typed != expected)
        RefuseTyped(ReversedRelation(typed) == expected && typed != "=" ? ErrRelationReversed : ErrWrongRelation,
                    box);
}

bool StartsWithSign(const std::string& text)
{
    return !text.empty() && (text[0] == '+' || text[0] == '-');
}

}  // namespace

// Applies the rule to a clone and holds the typed boxes against the boxes that Apply leaves there,
// so the caller's expression is not rewritten. The first mistake found ends the check: code after
// a refusal, such as the use of a parsed input, relies on RefuseTyped not returning.
void TRuleLiikmedTeiselePoolele::CheckTypedResult(TAvaldis& expression, const TStrings& typed,
                                                  const TRuleObject* object, int32_t inputMode)
{
    std::unique_ptr<TAvaldis> expected = expression.Clone();
    // The marked parts have to be read before Apply moves them. The relation pointer found through
    // them is used again afterwards, so Apply must change that relation in place and not replace
    // its node.
    const TAvaldisRefs parts = MovedParts(*expected);
    const TAvaldis* relation = parts.empty() ? nullptr : EquationOf(parts[0]);
    if (relation == nullptr || relation->ChildCount() < 3)
        throw ERuleException(ErrNoRelation);
    Apply(expected, inputMode, object);
    const TAvaldisRefs boxes = expected->GetConstrained();
    // Read after Apply, so that the sides already contain the arriving groups. In sideOf, whatever
    // does not lie under the left side counts as right; ask it only about nodes that belong to one
    // of the sides.
    const TAvaldis* sides[2] = {relation->GetLeftSide(), relation->GetRightSide()};
    const bool equation = relation->GetRelation()->GetSign() == "=";
    const auto sideOf = [&](const TAvaldis* node) { return IsAncestor(sides[0], node) ? 0 : 1; };

    if (inputMode == InputModeVaba) {
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const TAvaldis& group = *boxes[i];
            const auto at = static_cast<int32_t>(i);
            const std::string& text = TypedBox(typed, i);
            if (group.Is<TMark>()) {
                CheckRelationBox(text, group.GetSign(), at);
                continue;
            }
            const TAvaldis* side = sides[sideOf(&group)];
            // A group at index 0 has no staying terms before it, so its leading sign may be left
            // out. Behind other terms the sign is what joins the group to them.
            const bool groupFirst = side->IndexOfChild(&group) == 0;
            const std::string groupText = group.GetText();
            if (text.empty()) {
                if (groupText.empty())
                    continue;
                // An untyped group worth zero is accepted only behind staying terms. When it opens
                // the side, leaving it out would leave nothing there, so it is refused as missing.
                if (SimplifiesToZero(group, Problem) && !groupFirst)
                    continue;
                RefuseTyped(ErrTermsMissing, at);
            }
            if (text[0] == '*' || text[0] == ':')
                RefuseTyped(ErrStartsWithOperation, at);
            const std::unique_ptr<TAvaldis> input = ParseOrNull(text);
            if (!input)
                RefuseTyped(ErrNoParse, at);
            const bool inputSigned = StartsWithSign(input->GetText());
            // In an equation a missing sign is reported only if the typed value is the group or
            // its opposite; otherwise the value checks below give the more fitting error. For a
            // group -3 behind x, a typed 3 lacks its sign, while 5 goes on to ErrWrongGroup. In an
            // inequality the missing sign is refused at once.
            if (StartsWithSign(groupText) && !groupFirst && !inputSigned
                && (!equation || ExpressionsEqual(*input, group, Problem)
                    || ExpressionsOpposite(*input, group, Problem)))
                RefuseTyped(ErrPlusMinusMissing, at);
            if (groupText.empty() && !inputSigned)
                RefuseTyped(ErrPlusMinusMissing, at);
            // Zero is its own opposite, so without the first test a correct zero would be refused
            // as a kept sign. This has to stand before the equality test, which would report the
            // same input as merely wrong.
            if (!SimplifiesToZero(*input, Problem) && ExpressionsOpposite(*input, group, Problem))
                RefuseTyped(ErrSignKept, at);
            if (!ExpressionsEqual(*input, group, Problem))
                RefuseTyped(ErrWrongGroup, at);
            // Equal value is not enough, as the terms must arrive unmerged: -5 for the group -3-2
            // has the right value but not its terms. A result of -1 means differing term counts, 0
            // or more a term without a partner, and other negative values pass.
            const int32_t unmatched = FindUnmatchedTerm(&group, input.get(), Problem);
            if (unmatched == -1)
                RefuseTyped(ErrTermCount, at);
            if (unmatched >= 0)
                RefuseTyped(ErrTermsChanged, at);
        }
        return;
    }

    // The arriving terms per side, with whether the first prints its sign.
    TExpectedTerms arrivals[2];
    bool firstSigned[2] = {false, false};
    // The parent of a sign box is the moved term itself. Its value and variable powers go into the
    // list of its side, from which the typed terms are taken off later.
    for (const TAvaldis* box : boxes) {
        if (!box->Is<TMark>() || box->ConstraintCode == BoxRelation)
            continue;
        const TAvaldis* term = box->Parent();
        const int side = sideOf(term);
        if (arrivals[side].empty())
            firstSigned[side] = StartsWithSign(term->GetText());
        arrivals[side].push_back({TermValue(*term), MonomialVarPows(*term)});
    }
    // Kept because matching shortens the lists. A list still at its first length at the end shows
    // that no term of that side was typed.
    const std::size_t counts[2] = {arrivals[0].size(), arrivals[1].size()};
    bool entered[2] = {false, false};
    bool signBoxSeen[2] = {false, false};

    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const TAvaldis& box = *boxes[i];
        const auto at = static_cast<int32_t>(i);
        const std::string& s = TypedBox(typed, i);
        if (box.Is<TMark>() && box.ConstraintCode == BoxRelation) {
            CheckRelationBox(s, box.GetSign(), at);
            continue;
        }
        if (box.ConstraintCode == BoxZero) {
            if (s.empty())
                RefuseTyped(ErrTermsMissing, at);
            if (s != "0")
                RefuseTyped(ErrNotZero, at);
            continue;
        }
        // Body boxes are not judged on their own turn: the sign box before them has already read
        // them through index i + 1.
        if (!box.Is<TMark>())
            continue;
        const TAvaldis* term = box.Parent();
        const int side = sideOf(term);
        // With typed bodies, the first term is the first one actually filled in, so an empty pair
        // of boxes before it does not cost the next term its right to omit a plus. With sign boxes
        // only, it is simply the first sign box of the side.
        const bool first = inputMode == InputModeStruktuurne ? !entered[side] : !signBoxSeen[side];
        signBoxSeen[side] = true;
        const std::string& body = inputMode == InputModeStruktuurne ? TypedBox(typed, i + 1) : std::string();
        const bool bodyTyped = inputMode != InputModeStruktuurne || !body.empty();
        const TAvaldis* group = term->Parent();
        const bool groupFirst = sides[side]->IndexOfChild(group) == 0;
        if (!s.empty() && s != "+" && s != "-")
            RefuseTyped(ErrBadSign, at);
        if (s.empty() && bodyTyped && !first)
            RefuseTyped(ErrSignMissing, at);
        // Even the first arriving term needs its sign when staying terms precede the group and the
        // expected text begins with one.
        if (s.empty() && bodyTyped && first && firstSigned[side] && !groupFirst)
            RefuseTyped(ErrSignMissing, at);
        std::string text;
        if (inputMode == InputModeStruktuurne) {
            if (!s.empty() && body.empty())
                RefuseTyped(ErrBodyMissing, at + 1);
            // A pair left wholly empty is no mistake yet. Its term stays in the list and is judged
            // after the loop.
            if (s.empty() && body.empty())
                continue;
            entered[side] = true;
            text = s + body;
        } else {
            // Only the sign was typed here, so the body comes from the expected term, whose child
            // 1 stands behind the sign mark.
            text = s + term->GetChild(1)->GetText();
        }
        const std::unique_ptr<TAvaldis> input = ParseOrNull(text);
        if (!input)
            RefuseTyped(ErrNoParse, at + 1);
        // A term the rule moves is a monomial, or one in brackets, which
        // arrives as its bracket behind the new sign (-(-3b)): the typed
        // term is judged so, its signed bracket by its content.
        if (!IsMonomial(input.get(), true))
            RefuseTyped(ErrNotMonomial, at + 1);
        TTermMatch match = TTermMatch::None;
        // Arithmetic on a typed term can fail, and such a failure is turned into a refusal of the
        // typed text instead of leaving the check as an error of the rule.
        try {
            match = TakeExpectedTerm(arrivals[side], *input);
        } catch (const EArithmException&) {
            RefuseTyped(ErrNoParse, at + 1);
        }
        // A taken term leaves the list, so terms may be typed in any order within a side, but
        // typing one term twice cannot stand for two expected ones.
        if (match == TTermMatch::Taken)
            continue;
        if (match == TTermMatch::SignDiffers)
            RefuseTyped(ErrSignKept, at);
        RefuseTyped(ErrWrongTerm, at + 1);
    }
    // Nothing was typed on a side that consists of the arriving group alone. This must run before
    // zero terms are dropped, since it compares list lengths, and so it also refuses an empty side
    // whose terms are worth zero.
    if (counts[0] > 0 && arrivals[0].size() == counts[0] && sides[0]->ChildCount() == 1)
        RefuseTyped(ErrLeftEmpty, 0);
    // The box index passes over a sign and a body box for each left term and one relation box: two
    // left terms give 2 * 2 + 1 = 5.
    if (counts[1] > 0 && arrivals[1].size() == counts[1] && sides[1]->ChildCount() == 1)
        RefuseTyped(ErrRightEmpty, static_cast<int32_t>(2 * counts[0] + 1));
    // Untyped terms worth zero are forgiven once some other content stands on the side. What
    // remains is really missing, and box -1 is passed because no single box is at fault.
    for (auto& list : arrivals)
        DropZeroTerms(list);
    if (!arrivals[0].empty())
        RefuseTyped(ErrLeftMissing, -1);
    if (!arrivals[1].empty())
        RefuseTyped(ErrRightMissing, -1);
}

}  // namespace kolvik

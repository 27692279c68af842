/*
 * Exchanges the sides of a relation, reversing its sign, and checks a learner's typed version of
 * the result. FindSelections proposes the relation to mark, and Apply swaps the sides in place and
 * sets constraint codes on the nodes to be typed. CheckTypedResult runs Apply on a clone of the
 * relation and reads the boxes in the order Apply lays them out for the same input mode, so the
 * two must be changed together. Its tests go from specific mistakes to general ones, which lets
 * the learner get the most telling error.
 */
#include "rules/equations/RuleVahetaPooled.h"

#include "rules/Equality.h"
#include "rules/EquationTerms.h"
#include "rules/RuleHelpers.h"

namespace kolvik {

namespace {

// Codes of VAHETA_POOLED_ERRORS.
enum : int32_t {
    ErrSeveralMarked = 0,
    ErrNotRelation = 1,
    ErrNoRelation = 2,
    ErrNothingMarked = 3,
    ErrEmpty = 4,
    ErrNoParse = 5,
    ErrTypedNoRelation = 6,
    ErrWrongRelation = 7,
    ErrSignsReversed = 8,
    ErrWrongSide = 9,
    ErrSideNoParse = 10,
    ErrSideMissing = 11,
    ErrRelationMissing = 12,
    ErrSignMissing = 13,
    ErrWrongSign = 14,
    ErrSignKept = 15,
    ErrTermCount = 16,
    ErrTermsChanged = 17,
};

constexpr int32_t BoxRelationWhole = 12;
constexpr int32_t BoxSide = 17;
constexpr int32_t BoxRelation = 5;

// Both typed sides are the opposites of the expected ones, and that makes a
// difference: a side worth zero is its own opposite, so sides that are both
// worth zero are not reversed.
bool SignsReversed(const TAvaldis& left, const TAvaldis& expectedLeft, const TAvaldis& right,
                   const TAvaldis& expectedRight, const TProblemContext* problem)
{
    // With x = 2 expected, -x = -2 is reversed. With 0 = x expected, 0 = -x is reversed too,
    // because the right sides still differ, but 0 = 0 typed for 0 = 0 is not.
    return ExpressionsOpposite(left, expectedLeft, problem) && ExpressionsOpposite(right, expectedRight, problem)
           && !(ExpressionsEqual(left, expectedLeft, problem) && ExpressionsEqual(right, expectedRight, problem));
}

// The expected side x against the typed side y, term by term.
void CheckTerms(const TAvaldis& expected, const TAvaldis& typed, const TProblemContext* problem, int32_t box)
{
    // Called once the values are known to agree, to catch a side that was also recalculated, such
    // as 3 typed for 1+2. A result of -1 stands for differing term counts, 0 or more for a term
    // without a partner; other negative values mean that all is matched.
    const int32_t unmatched = TRule::FindUnmatchedTerm(&expected, &typed, problem);
    if (unmatched == -1)
        RefuseTyped(ErrTermCount, box);
    if (unmatched >= 0)
        RefuseTyped(ErrTermsChanged, box);
}

}  // namespace

TSelections TRuleVahetaPooled::FindSelections(TAvaldis& expression)
{
    if (expression.Is<TSysteem>()) {
        for (TAvaldis* equation : expression.GetChildren()) {
            if (equation == nullptr || !equation->Is<TVorrand>() || equation->ChildCount() < 3)
                continue;
            // In a system only an equation like 5 = x is proposed. Once exchanged to x = 5 it no
            // longer fits the test, so the rule does not propose turning it back. A relation
            // standing alone is proposed whatever its sides are.
            if (equation->GetRightSide()->Is<TMuutuja>() && IsNumber(equation->GetLeftSide()))
                return FindSelections(*equation);
        }
        return {};
    }
    if (expression.Is<TVorrand>())
        return {{expression.StartPos(), expression.EndPos()}};
    return {};
}

void TRuleVahetaPooled::CheckMarks(TAvaldis& expression)
{
    CheckRelationMarked(expression, {ErrNoRelation, ErrNothingMarked, ErrSeveralMarked, ErrNotRelation, true});
}

void TRuleVahetaPooled::Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode,
                              const TRuleObject* /*object*/)
{
    if (!expression)
        throw EInternalError("no expression to apply the rule to");
    // In a system the relation acted on is one equation, and the exchange happens inside it, so
    // the root pointer of the expression is not replaced.
    TAvaldis& relation = ActedRelationOrRefuse(*expression, ErrNoRelation);
    // Both sides are taken out before either is put back. Setting one side directly would push out
    // the node still needed for the other.
    std::unique_ptr<TAvaldis> left = relation.SetLeftSide(nullptr);
    std::unique_ptr<TAvaldis> right = relation.SetRightSide(nullptr);
    // Raw pointers are noted now because the moves below empty both unique_ptrs, while mode 1
    // still has to set codes on the nodes in their new places.
    TAvaldis* newLeft = right.get();
    TAvaldis* newRight = left.get();
    relation.SetLeftSide(std::move(right));
    relation.SetRightSide(std::move(left));
    TAvaldis* sign = relation.GetRelation();
    // Exchanging the sides of x > 3 gives 3 < x, so the sign has to turn with them to keep the
    // same solutions.
    sign->SetSign(ReversedRelation(sign->GetSign()));

    if (inputMode == InputModeVaba) {
        relation.ConstraintCode = BoxRelationWhole;
    } else if (inputMode == InputModeStruktuurne) {
        newLeft->ConstraintCode = BoxSide;
        sign->ConstraintCode = BoxRelation;
        newRight->ConstraintCode = BoxSide;
    } else if (sign->GetSign() != "=") {
        sign->ConstraintCode = BoxRelation;
    }
}

void TRuleVahetaPooled::CheckTypedResult(TAvaldis& expression, const TStrings& typed,
                                         const TRuleObject* object, int32_t inputMode)
{
    const TAvaldis& relation = ActedRelationOrRefuse(expression, ErrNoRelation);
    // Only the relation is cloned, not the system around it, so the expected sides come from this
    // equation alone and the given expression keeps its order.
    std::unique_ptr<TAvaldis> expected = relation.Clone();
    Apply(expected, inputMode, object);
    const std::string original = relation.GetRelation()->GetSign();
    const std::string& expectedSign = expected->GetRelation()->GetSign();
    const TAvaldis& expectedLeft = *expected->GetLeftSide();
    const TAvaldis& expectedRight = *expected->GetRightSide();

    if (inputMode == InputModeVaba) {
        const std::string& text = TypedBox(typed, 0);
        if (text.empty())
            RefuseTyped(ErrEmpty, 0);
        const std::unique_ptr<TAvaldis> typedRelation = ParseOrNull(text);
        if (!typedRelation)
            RefuseTyped(ErrNoParse, 0);
        if (!typedRelation->Is<TVorrand>() || typedRelation->ChildCount() < 3)
            RefuseTyped(ErrTypedNoRelation, 0);
        const std::string& typedSign = typedRelation->GetRelation()->GetSign();
        // An unturned inequality sign gets its own error before the general comparison. For 2 < x,
        // a typed x < 2 has kept the sign, while x = 2 has a wrong one. For an equation the kept
        // sign is the right one, hence the exception.
        if (original != "=" && typedSign == original)
            RefuseTyped(ErrSignKept, 0);
        if (typedSign != expectedSign)
            RefuseTyped(ErrWrongRelation, 0);
        const TAvaldis& left = *typedRelation->GetLeftSide();
        const TAvaldis& right = *typedRelation->GetRightSide();
        // Must precede the side comparison, which would also refuse reversed signs but only as a
        // wrong side.
        if (SignsReversed(left, expectedLeft, right, expectedRight, Problem))
            RefuseTyped(ErrSignsReversed, 0);
        if (!ExpressionsEqual(left, expectedLeft, Problem) || !ExpressionsEqual(right, expectedRight, Problem))
            RefuseTyped(ErrWrongSide, 0);
        CheckTerms(expectedLeft, left, Problem, 0);
        CheckTerms(expectedRight, right, Problem, 0);
        return;
    }

    if (inputMode == InputModeStruktuurne) {
        // Three empty boxes give one error for the whole input; after this, an empty box is
        // reported by itself.
        if (TypedBox(typed, 0).empty() && TypedBox(typed, 1).empty() && TypedBox(typed, 2).empty())
            RefuseTyped(ErrEmpty, 0);
        std::unique_ptr<TAvaldis> sides[2];
        // Boxes 0 and 2 hold the sides and box 1 the relation, so p / 2 maps them to sides[0] and
        // sides[1]. The relation is only tested for presence here and judged after both sides have
        // parsed, so a side that does not parse is reported before a wrong sign.
        for (int32_t p = 0; p < 3; ++p) {
            const std::string& text = TypedBox(typed, static_cast<std::size_t>(p));
            if (p == 1) {
                if (text.empty())
                    RefuseTyped(ErrRelationMissing, p);
                continue;
            }
            if (text.empty())
                RefuseTyped(ErrSideMissing, p);
            sides[p / 2] = ParseOrNull(text);
            if (!sides[p / 2])
                RefuseTyped(ErrSideNoParse, p);
        }
        const std::string& typedSign = TypedBox(typed, 1);
        if (original != "=" && typedSign == original)
            RefuseTyped(ErrSignKept, 1);
        if (typedSign != expectedSign)
            RefuseTyped(ErrWrongRelation, 1);
        if (SignsReversed(*sides[0], expectedLeft, *sides[1], expectedRight, Problem))
            RefuseTyped(ErrSignsReversed, 0);
        // The sides are compared separately, so that the error points at the box concerned, 0 or
        // 2.
        if (!ExpressionsEqual(*sides[0], expectedLeft, Problem))
            RefuseTyped(ErrWrongSide, 0);
        if (!ExpressionsEqual(*sides[1], expectedRight, Problem))
            RefuseTyped(ErrWrongSide, 2);
        CheckTerms(expectedLeft, *sides[0], Problem, 0);
        CheckTerms(expectedRight, *sides[1], Problem, 2);
        return;
    }

    // Apply made no box for an equation in this mode, so there is nothing to read.
    if (expectedSign == "=")
        return;
    const std::string& typedSign = TypedBox(typed, 0);
    if (typedSign.empty())
        RefuseTyped(ErrSignMissing, 0);
    if (!IsRelationSign(typedSign))
        RefuseTyped(ErrSideNoParse, 0);
    // Equations have returned above, so a sign equal to the original is a kept one here and needs
    // no further condition.
    if (typedSign == original)
        RefuseTyped(ErrSignKept, 0);
    if (typedSign != expectedSign)
        RefuseTyped(ErrWrongSign, 0);
}

bool TRuleVahetaPooled::NeedsMarks(int32_t /*inputMode*/, TAvaldis& /*expression*/)
{
    // The same answer for each mode and expression, so a relation standing alone must be marked as
    // well.
    return true;
}

}  // namespace kolvik

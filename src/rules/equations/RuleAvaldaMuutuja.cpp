/*
 * Expresses one variable factor of a product on the left side by putting the right side over the
 * remaining factors. CheckMarks refuses equations of another form and those where a different rule
 * should go first, and Apply then rewrites the equation in place and gives its boxes their codes.
 * CheckTypedResult runs Apply on a clone and compares the typed boxes with it in order. CheckMarks
 * and Apply both choose the variable through ExpressedFactor, so they agree on which factor moves.
 * Apply repeats only the basic form checks and leaves the rest, such as division on the left or
 * the letter on the right, to CheckMarks.
 */
#include "rules/equations/RuleAvaldaMuutuja.h"

#include "model/AvaldisParser.h"
#include "rules/Equality.h"
#include "rules/EquationTerms.h"
#include "rules/RuleHelpers.h"

namespace kolvik {

namespace {

// Codes of AVALDA_MUUTUJA_ERRORS.
enum : int32_t {
    ErrSeveralMarked = 0,
    ErrNotEquation = 1,
    ErrNoRelation = 2,
    ErrNothingMarked = 3,
    ErrInequality = 4,
    ErrNotProduct = 5,
    ErrNoVariableFactor = 6,
    ErrDivision = 7,
    ErrPartMissing = 8,
    ErrNoParse = 9,
    ErrNotFraction = 10,
    ErrWrongValue = 11,
    ErrNotTaskLetter = 12,
    ErrNotInteger = 13,
    ErrLetterOnRight = 14,
    ErrIdentityFirst = 15,
    ErrBracketsFirst = 16,
    ErrCollectFirst = 17,
    ErrNotVariable = 18,
    ErrWrongVariable = 19,
};

constexpr int32_t BoxPart = 17;
constexpr int32_t RuleOpenBrackets = 37;
constexpr int32_t RuleRemoveBrackets = 16;

// Callers read Problem->ParameterLetter without a null test once this is true, so it must stay
// false for a null problem.
bool IsExpressTask(const TProblemContext* problem)
{
    return IsProblem(problem, TProblemClass::Avalda) || IsProblem(problem, TProblemClass::VorrandParameeter);
}

// The child count is tested before the relation sign is read, so an incomplete relation counts as
// no equality.
bool IsEquality(const TAvaldis& relation)
{
    return relation.ChildCount() >= 3 && relation.GetRelation()->GetSign() == "=";
}

// Searches depth first, left to right, and so returns the leftmost occurrence, which is where the
// error is shown.
const TAvaldis* FirstVariableNamed(const TAvaldis& node, const std::string& letter)
{
    if (node.Is<TMuutuja>())
        return node.GetVariableName() == letter ? &node : nullptr;
    if (node.AsContainer() == nullptr)
        return nullptr;
    for (const TAvaldis* child : node.GetChildren()) {
        if (child == nullptr)
            continue;
        if (const TAvaldis* found = FirstVariableNamed(*child, letter))
            return found;
    }
    return nullptr;
}

bool Parses(const TAvaldis& node)
{
    return ParseOrNull(node.GetText()) != nullptr;
}

}  // namespace

// Looks at the direct children alone and returns a pointer into the tree it was given. Apply
// therefore has to call it on its own clone for the index lookup to work.
const TAvaldis* TRuleAvaldaMuutuja::ExpressedFactor(const TAvaldis& left) const
{
    const bool byLetter = IsExpressTask(Problem);
    for (const TAvaldis* child : left.GetChildren()) {
        if (child != nullptr && child->Is<TMuutuja>()
            && (!byLetter || child->GetVariableName() == Problem->ParameterLetter))
            return child;
    }
    return nullptr;
}

TSelections TRuleAvaldaMuutuja::FindSelections(TAvaldis& expression)
{
    if (expression.Is<TSysteem>()) {
        for (TAvaldis* equation : expression.GetChildren()) {
            if (equation == nullptr)
                continue;
            TSelections found = FindSelections(*equation);
            if (!found.empty())
                return found;
        }
        return {};
    }
    if (!expression.Is<TVorrand>())
        return {};
    if (!MarksPassUnmarked(*this, expression))
        return {};
    return {{expression.StartPos(), expression.EndPos()}};
}

void TRuleAvaldaMuutuja::CheckMarks(TAvaldis& expression)
{
    // A lone inequality is refused before its marking is looked at, so the learner hears of the
    // wrong relation rather than of a wrong mark. For an equation within a system the same test
    // follows once the marked one is known.
    if (expression.Is<TVorrand>() && !IsEquality(expression))
        throw ERuleMarkException(ErrInequality);
    TAvaldis& equation =
        CheckRelationMarked(expression, {ErrNoRelation, ErrNothingMarked, ErrSeveralMarked, ErrNotEquation});
    if (!IsEquality(equation))
        RefuseMarkAt(ErrInequality, equation);

    const TAvaldis& left = *equation.GetLeftSide();
    const TAvaldis& right = *equation.GetRightSide();
    if (!left.Is<TKorJag>())
        RefuseMarkAt(ErrNotProduct, left);
    // A sign and one factor, as in -x=5, leaves nothing to divide by except the sign. A product
    // such as 3x also has two children but does not start with a sign.
    if (left.ChildCount() == 2 && left.GetChild(0)->Is<TMark>())
        RefuseMarkAt(ErrNotProduct, left);
    bool variableFactor = false;
    for (const TAvaldis* child : left.GetChildren()) {
        if (child == nullptr)
            continue;
        if (child->Is<TMark>() && child->GetSign() == ":")
            RefuseMarkAt(ErrDivision, left);
        if (IsNumber(child) && !IsTaisarvWithModes(child, 1, 1))
            RefuseMarkAt(ErrNotInteger, left);
        variableFactor = variableFactor || child->Is<TMuutuja>();
    }
    if (!variableFactor)
        RefuseMarkAt(ErrNoVariableFactor, left);

    // The letter expressed: the task's letter, else that of the factor the
    // rule moves (a letter inside a power or bracket stays where it is).
    const TAvaldis* factor = ExpressedFactor(left);
    // Outside the express-a-letter tasks the letter is that of the first variable factor; it is
    // empty when there is no such factor, and the search of the right side is then skipped.
    const std::string letter = IsExpressTask(Problem) ? Problem->ParameterLetter
                                                      : (factor != nullptr ? factor->GetVariableName() : "");
    // For ax=a+1 and the letter a, dividing by x would leave a on both sides, so the equation
    // would not express it.
    if (const TAvaldis* onRight = letter.empty() ? nullptr : FirstVariableNamed(right, letter))
        RefuseMarkAt(ErrLetterOnRight, *onRight);
    if (IsExpressTask(Problem) && !ContainsLetter(left, letter))
        RefuseMarkAt(ErrNotTaskLetter, left);
    // The task's letter only inside a bracket or a power: no factor to move.
    if (factor == nullptr)
        RefuseMarkAt(ErrNoVariableFactor, left);

    // From here on the equation has the right form, but another rule should be used first. These
    // refusals concern the step as a whole and so point at no node; -1 means that no such rule was
    // found.
    if (Problem != nullptr && Problem->StrategyPowerIdentityRule(expression) != -1)
        throw ERuleMarkException(ErrIdentityFirst);
    if (RuleFindsPlace(RuleOpenBrackets, *equation.GetRightSide(), Problem)
        || RuleFindsPlace(RuleRemoveBrackets, *equation.GetRightSide(), Problem))
        throw ERuleMarkException(ErrBracketsFirst);
    if (Problem != nullptr && Problem->StrategyFractionRule(expression) != -1)
        throw ERuleMarkException(ErrCollectFirst);
}

void TRuleAvaldaMuutuja::Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode,
                               const TRuleObject* /*object*/)
{
    if (!expression)
        throw EInternalError("no expression to apply the rule to");
    TAvaldis& equation = ActedRelationOrRefuse(*expression, ErrNoRelation);
    if (equation.ChildCount() < 3 || !equation.GetLeftSide()->Is<TKorJag>())
        throw ERuleException(ErrNotProduct);
    // Both sides are cloned before either is replaced, because the new right side is built from
    // the old left and right sides together.
    std::unique_ptr<TAvaldis> factors = equation.GetLeftSide()->Clone();
    std::unique_ptr<TAvaldis> numerator = equation.GetRightSide()->Clone();
    const TAvaldis* factor = ExpressedFactor(*factors);
    if (factor == nullptr)
        throw ERuleException(ErrNoVariableFactor);

    // The factor still belongs to the cloned product and is deleted with DeleteChild below, so the
    // new left side needs its own copy and the index must be taken before the deletion.
    equation.SetLeftSide(factor->Clone());
    TAvaldis* newLeft = equation.GetLeftSide();
    const int at = factors->IndexOfChild(factor);
    const bool last = at == factors->ChildCount() - 1;
    factors->DeleteChild(at);
    // Removing the factor can leave a loose multiplication sign, which shows as text that no
    // longer parses. From 3*x the rest is "3*" and the sign before goes; from x*3 it is "*3" and
    // the sign now at the factor's old index goes. From 3x the rest is 3 and nothing more is
    // deleted.
    if (last && at > 0 && !Parses(*factors))
        factors->DeleteChild(at - 1);
    else if (!last && !Parses(*factors))
        factors->DeleteChild(at);
    std::unique_ptr<TAvaldis> denominator;
    // A single bracket is unwrapped because the fraction bar already groups its content: (a+1)x=b
    // gives the denominator a+1.
    if (factors->ChildCount() == 1 && factors->GetChild(0)->Is<TSulgavaldis>())
        denominator = factors->GetChild(0)->ExtractChild(0);
    else
        denominator = std::move(factors);

    auto fraction = std::make_unique<TMurd>();
    TAvaldis* top = fraction->AddChild(std::move(numerator));
    TAvaldis* bottom = fraction->AddChild(std::move(denominator));
    equation.SetRightSide(std::move(fraction));
    TAvaldis* whole = equation.GetRightSide();

    if (inputMode == InputModeVaba) {
        newLeft->ConstraintCode = BoxPart;
        whole->ConstraintCode = BoxPart;
        return;
    }
    if (inputMode == InputModeStruktuurne)
        newLeft->ConstraintCode = BoxPart;
    top->ConstraintCode = BoxPart;
    bottom->ConstraintCode = BoxPart;
}

void TRuleAvaldaMuutuja::CheckTypedResult(TAvaldis& expression, const TStrings& typed,
                                          const TRuleObject* object, int32_t inputMode)
{
    // Only the equation acted on is cloned, so the other equations of a system add no boxes and
    // the box numbers match the typed texts.
    std::unique_ptr<TAvaldis> expected = ActedRelationOrRefuse(expression, ErrNoRelation).Clone();
    Apply(expected, inputMode, object);
    const TAvaldis* left = expected->GetLeftSide();
    const TAvaldisRefs boxes = expected->GetConstrained();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const auto box = static_cast<int32_t>(i);
        const TAvaldis& want = *boxes[i];
        const std::string& text = TypedBox(typed, i);
        // An empty box passes only if the expected part has no text either.
        if (text.empty()) {
            if (want.GetText().empty())
                continue;
            RefuseTyped(ErrPartMissing, box);
        }
        const std::unique_ptr<TAvaldis> input = ParseOrNull(text);
        if (!input)
            RefuseTyped(ErrNoParse, box);
        // The form is checked before the value: for 6x=12 a typed 2 is refused although it equals
        // {12/6}. The fraction comparison below also relies on this when it takes the input's
        // numerator and denominator.
        if (want.Is<TMurd>() && !input->Is<TMurd>())
            RefuseTyped(ErrNotFraction, box);
        // The left side is recognised by its address. In the mode that gives it no box, no box
        // matches and the variable tests are skipped.
        if (&want == left) {
            if (!input->Is<TMuutuja>())
                RefuseTyped(ErrNotVariable, box);
            if (input->GetVariableName() != want.GetVariableName())
                RefuseTyped(ErrWrongVariable, box);
        }
        // The two parts are compared separately, so {2/1} is refused for {12/6} though the values
        // agree; the learner has to write the division, not its simplified result.
        if (want.Is<TMurd>()) {
            if (!ExpressionsEqual(*input->GetDenominator(), *want.GetDenominator(), Problem)
                || !ExpressionsEqual(*input->GetNumerator(), *want.GetNumerator(), Problem))
                RefuseTyped(ErrWrongValue, box);
        } else if (!ExpressionsEqual(*input, want, Problem)) {
            RefuseTyped(ErrWrongValue, box);
        }
    }
}

}  // namespace kolvik

/*
 * Turns the two children of a TAritms into a relation between them. CheckMarks refuses other
 * expressions with learner errors, Apply builds the relation with its sign as the input box, and
 * CheckTypedResult judges the typed sign. That check needs the expression as it was before Apply,
 * because it evaluates both numbers again through the same Relation helper.
 */
#include "rules/numbers/RuleVordleMurde.h"

#include <string>

#include "rules/RuleHelpers.h"

namespace kolvik {

namespace {

// Codes of VORDLEMURDE_ERRORS.
enum : int32_t {
    ErrNotTwoNumbers = 0,
    ErrNotNumber = 1,
    ErrNotRelation = 2,
    ErrWrongRelation = 3,
    ErrNotWhole = 4,
};

// Box code of the relation.
constexpr int32_t BoxRelation = 9;

bool IsComparable(const TAvaldis* node)
{
    return TRule::IsSegaWithModes(node, 2, 1) || TRule::IsMurdWithModes(node, 2, 1)
        || TRule::IsTaisarvWithModes(node, 2, 1) || TRule::IsKymnendWithModes(node, 2, 1);
}

// The relation between the two numbers of the expression.
std::string Relation(const TAvaldis& expression)
{
    // Numbers worth 3 and 5 give a negative order and so "<".
    const int order = expression.GetChild(0)->Evaluate().Compare(expression.GetChild(1)->Evaluate());
    return order > 0 ? ">" : order < 0 ? "<" : "=";
}

}  // namespace

TSelections TRuleVordleMurde::FindSelections(TAvaldis& expression)
{
    return {TSelection{expression.StartPos(), expression.EndPos()}};
}

void TRuleVordleMurde::CheckMarks(TAvaldis& expression)
{
    if (!expression.Is<TAritms>() || expression.ChildCount() != 2)
        throw ERuleException(ErrNotTwoNumbers);
    if (!IsComparable(expression.GetChild(0)) || !IsComparable(expression.GetChild(1)))
        throw ERuleException(ErrNotNumber);
    // No marks at all count as marking the whole expression; a mark on just one of the numbers is
    // refused.
    const TAvaldisRefs parts = expression.GetSelected();
    if (!parts.empty() && (parts.size() != 1 || parts[0] != &expression))
        throw ERuleException(ErrNotWhole);
}

void TRuleVordleMurde::Apply(std::unique_ptr<TAvaldis>& expression, int32_t /*inputMode*/,
                             const TRuleObject* /*object*/)
{
    if (!expression || !expression->Is<TAritms>() || expression->ChildCount() != 2)
        throw EInternalError("no two numbers to compare");
    auto relation = std::make_unique<TVorrand>();
    // The numbers are cloned because the old expression still owns them and Relation evaluates
    // both below; the old tree goes only with the final assignment.
    relation->AddChild(expression->GetChild(0)->Clone());
    std::unique_ptr<TMark> sign = TMark::CreateFromSign(Relation(*expression));
    sign->ConstraintCode = BoxRelation;
    relation->AddChild(std::move(sign));
    relation->AddChild(expression->GetChild(1)->Clone());
    expression = std::move(relation);
}

void TRuleVordleMurde::CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* /*object*/,
                                        int32_t /*inputMode*/)
{
    const std::string& text = TypedBox(typed, 0);
    // Form comes before value: "5" is no relation, while a wrong "<" is a wrong relation.
    if (text != "<" && text != "=" && text != ">")
        RefuseTyped(ErrNotRelation, 0);
    if (!expression.Is<TAritms>() || expression.ChildCount() != 2)
        throw EInternalError("no two numbers to compare");
    if (text != Relation(expression))
        RefuseTyped(ErrWrongRelation, 0);
}

}  // namespace kolvik

/*
 * Builds one signed addition and hangs it on both sides of a relation, then judges what the
 * learner typed for each side. Apply takes the addition from the task's number in the two number
 * tasks and otherwise works it out from the relation, and it puts constraint codes on the nodes
 * that become input boxes. CheckTypedResult runs Apply on a clone to get those boxes, so its typed
 * indexes depend on which nodes Apply marks and in what order. FindSelections and CheckMarks
 * accept a number task's relation only while its sides still equal the task's.
 */
#include "rules/equations/RuleLiidaPooltele.h"

#include <vector>

#include "model/AvaldisParser.h"
#include "rules/Equality.h"
#include "rules/EquationTerms.h"
#include "rules/MonomialRoutines.h"
#include "rules/RuleHelpers.h"

namespace kolvik {

namespace {

// Codes of LIIDA_POOLTELE_ERRORS.
enum : int32_t {
    ErrSeveralMarked = 0,
    ErrNotRelation = 1,
    ErrNoRelation = 2,
    ErrBadInput = 3,
    ErrOneSide = 4,
    ErrSignMissing = 5,
    ErrDifferentParts = 6,
    ErrNothingTyped = 7,
    ErrSignBoxEmpty = 8,
    ErrBodyEmpty = 9,
    ErrNothingMarked = 10,
    ErrRelationMissing = 11,
    ErrRelationReversed = 12,
    ErrWrongRelation = 13,
    ErrNoRelationSign = 14,
    ErrSignAgainstTask = 15,
    ErrNumberAgainstTask = 16,
    ErrAddedAlready = 17,
    ErrSubtractedAlready = 18,
};

// The side and body codes share a value, but Apply uses the first only in mode 0 and the second
// only in the other modes.
constexpr int32_t BoxSide = 17;
constexpr int32_t BoxTermSign = 10;
constexpr int32_t BoxBody = 17;
constexpr int32_t BoxRelation = 5;

bool IsNumberTask(const TProblemContext* problem)
{
    return IsProblem(problem, TProblemClass::VorratusLiida) || IsProblem(problem, TProblemClass::VorratusLahuta);
}

// The relation still stands as the task gave it.
bool IsTaskRelation(const TAvaldis& relation, const TProblemContext* problem)
{
    // Only the two sides are compared, not the relation sign. Without a task relation the answer
    // is false, so a number task then offers no place.
    const TAvaldis* task = problem->TaskExpression();
    if (task == nullptr || !task->Is<TVorrand>() || task->ChildCount() < 3)
        return false;
    return ExpressionsEqual(*relation.GetLeftSide(), *task->GetLeftSide(), problem)
        && ExpressionsEqual(*relation.GetRightSide(), *task->GetRightSide(), problem);
}

bool IsLetterTerm(const TAvaldis* node)
{
    // Numbers are ruled out first, so a plain number never counts as a letter term even if it
    // passes as a monomial.
    return !TRule::IsNumber(node) && TRule::IsMonomial(node, false);
}

// What the rule adds: [sign, body].
struct TAdded {
    // "+" or "-", or empty when there is nothing to move.
    std::string Sign;
    // Holds no leading sign of its own, because Sign stands in front of it.
    std::unique_ptr<TAvaldis> Body;
};

// Any class other than VorratusLiida gets a minus, so call this only after IsNumberTask has held.
TAdded TaskAddition(const TProblemContext* problem)
{
    TAdded added;
    added.Sign = IsProblem(problem, TProblemClass::VorratusLiida) ? "+" : "-";
    std::unique_ptr<TAvaldis> number = ParseOrNull(problem->NumberText);
    if (!number)
        throw ERuleException(ErrNoRelation);
    // The bracket keeps two signs from meeting: adding -3 gives the sign "+" and the body (-3),
    // not +-3.
    if (number->Evaluate().IsNegative()) {
        auto bracket = std::make_unique<TSulgavaldis>();
        bracket->SetBracket("(");
        bracket->AddChild(std::move(number));
        number = std::move(bracket);
    }
    auto body = std::make_unique<TKorJag>();
    body->AddChild(std::move(number));
    added.Body = std::move(body);
    return added;
}

// The numbers of the left side and the letter terms of the right side, each
// with its sign changed.
TAdded ProposedAddition(const TAvaldis& relation)
{
    // Each entry pairs the negated value, which supplies the sign, with a body built without it.
    // For 2x+3 = 5x+7 the entries are -3 with body 3 and -5 with body 5x, so -3-5x is added to
    // both sides.
    std::vector<std::pair<TSmartArv, std::unique_ptr<TAvaldis>>> parts;
    for (const TAvaldis* term : SideTerms(relation.GetLeftSide())) {
        if (!TRule::IsNumber(term))
            continue;
        TSmartArv w = TermValue(*term);
        w.Negate();
        TSmartArv magnitude = w;
        magnitude.Abs();
        parts.emplace_back(w, CoefficientNode(magnitude));
    }
    for (const TAvaldis* term : SideTerms(relation.GetRightSide())) {
        if (!IsLetterTerm(term))
            continue;
        TSmartArv w = TermValue(*term);
        w.Negate();
        const TVarPows pows = MonomialVarPows(*term);
        TSignedTerm made = MakeSignedTerm(w, pows);
        // Only the body is taken from the made term; its sign is rebuilt later from w, since the
        // first part's sign goes to a different place from the others.
        parts.emplace_back(w, made.Term->ExtractChild(1));
    }
    TAdded added;
    // Reached for a relation such as x = 5. The sign stays empty and the body has no child, so
    // Apply can still build its groups.
    if (parts.empty()) {
        added.Body = std::make_unique<TKorJag>();
        return added;
    }
    added.Sign = parts[0].first.IsNegative() ? "-" : "+";
    if (parts.size() == 1) {
        auto body = std::make_unique<TKorJag>();
        body->AddChild(std::move(parts[0].second));
        added.Body = std::move(body);
        return added;
    }
    // The first part goes in bare because its sign is already in added.Sign; each later part
    // carries its own.
    auto body = std::make_unique<TSumVah>();
    body->AddChild(std::move(parts[0].second));
    for (std::size_t i = 1; i < parts.size(); ++i) {
        auto signedPart = std::make_unique<TKorJag>();
        signedPart->AddChild(TMark::CreateFromSign(parts[i].first.IsNegative() ? "-" : "+"));
        signedPart->AddChild(std::move(parts[i].second));
        body->AddChild(std::move(signedPart));
    }
    added.Body = std::move(body);
    return added;
}

// Adding the same thing to both sides never turns a relation, so the typed sign must equal the
// original exactly. A sign whose reversal gives the original has its own error.
void CheckRelation(const std::string& typed, const std::string& original, int32_t box)
{
    if (!IsRelationSign(typed))
        RefuseTyped(ErrNoRelationSign, box);
    if (typed != original)
        RefuseTyped(ReversedRelation(typed) == original ? ErrRelationReversed : ErrWrongRelation, box);
}

// Tests the raw text, so "+3" passes and "3" does not: the learner has to say whether the part is
// added or subtracted.
bool StartsWithSign(const std::string& text)
{
    return !text.empty() && (text[0] == '+' || text[0] == '-');
}

}  // namespace

TSelections TRuleLiidaPooltele::FindSelections(TAvaldis& expression)
{
    // The first equation with a place wins, which keeps the result to one selection at most.
    if (expression.Is<TSysteem>()) {
        for (TAvaldis* equation : expression.GetChildren()) {
            TSelections found = equation != nullptr ? FindSelections(*equation) : TSelections{};
            if (!found.empty())
                return found;
        }
        return {};
    }
    if (!expression.Is<TVorrand>() || expression.ChildCount() < 3)
        return {};
    const TSelections whole = {{expression.StartPos(), expression.EndPos()}};
    // After the number has been added the sides no longer match the task, so the rule is not
    // offered a second time.
    if (IsNumberTask(Problem))
        return IsTaskRelation(expression, Problem) ? whole : TSelections{};
    const TAvaldis* left = expression.GetLeftSide();
    const TAvaldis* right = expression.GetRightSide();
    // A lone zero is no reason to move anything, so 0 = 5 offers nothing, while 3 = x is offered.
    if (!left->Is<TSumVah>() && IsNonZeroNumber(left))
        return whole;
    if (!right->Is<TSumVah>() && IsLetterTerm(right))
        return whole;
    if (left->Is<TSumVah>()) {
        for (const TAvaldis* term : SideTerms(left)) {
            if (IsNumber(term))
                return whole;
        }
    }
    if (right->Is<TSumVah>()) {
        for (const TAvaldis* term : SideTerms(right)) {
            if (IsLetterTerm(term))
                return whole;
        }
    }
    return {};
}

void TRuleLiidaPooltele::CheckMarks(TAvaldis& expression)
{
    CheckRelationMarked(expression, {ErrNoRelation, ErrNothingMarked, ErrSeveralMarked, ErrNotRelation});
    // The marks are fine here but the sides have changed since the task was set, so the refusal
    // says the number was already added or subtracted.
    if (expression.Is<TVorrand>() && IsNumberTask(Problem) && !IsTaskRelation(expression, Problem))
        throw ERuleMarkException(IsProblem(Problem, TProblemClass::VorratusLiida) ? ErrAddedAlready : ErrSubtractedAlready);
}

void TRuleLiidaPooltele::Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode,
                               const TRuleObject* /*object*/)
{
    if (!expression)
        throw EInternalError("no expression to apply the rule to");
    // Points into the tree of expression, so everything below edits that tree in place.
    TAvaldis* relation = &ActedRelationOrRefuse(*expression, ErrNoRelation);
    TAdded added = IsNumberTask(Problem) ? TaskAddition(Problem) : ProposedAddition(*relation);

    TAvaldis* groups[2];
    // Child 0 is the left side and child 2 the right, with the relation sign between them. The new
    // group is a separate sum inside the side, so it can be one box as a whole.
    for (int s = 0; s < 2; ++s)
        groups[s] = SideAsSum(*relation, s == 0 ? 0 : 2).AddChild(std::make_unique<TSumVah>());
    auto term = std::make_unique<TKorJag>();
    TAvaldis* sign = term->AddChild(TMark::CreateFromSign(added.Sign));
    TAvaldis* body = term->AddChild(std::move(added.Body));
    // The codes must be set before the term is cloned for the left side, as the clone is what
    // gives that side its boxes.
    if (inputMode != InputModeVaba) {
        sign->ConstraintCode = BoxTermSign;
        body->ConstraintCode = BoxBody;
    }
    groups[0]->AddChild(term->Clone());
    groups[1]->AddChild(std::move(term));
    if (inputMode == InputModeVaba) {
        groups[0]->ConstraintCode = BoxSide;
        groups[1]->ConstraintCode = BoxSide;
    }
    // An equation gets no relation box, so it has 2 boxes in mode 0 and 4 otherwise, against 3 and
    // 5 for an inequality.
    if (relation->GetRelation()->GetSign() != "=")
        relation->GetRelation()->ConstraintCode = BoxRelation;
}

void TRuleLiidaPooltele::CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                                          int32_t inputMode)
{
    TAvaldis* relation = &ActedRelationOrRefuse(expression, ErrNoRelation);
    // Apply changes its argument, so it gets a copy. The refs in boxes point into this copy, which
    // must live as long as they are used.
    std::unique_ptr<TAvaldis> expected = relation->Clone();
    Apply(expected, inputMode, object);
    const bool fixed = IsNumberTask(Problem);
    const TAvaldisRefs boxes = expected->GetConstrained();
    const std::string original = relation->GetRelation()->GetSign();
    const bool equation = original == "=";
    const auto box = [&](std::size_t i) -> const std::string& { return TypedBox(typed, i); };
    const auto parsed = [&](const std::string& text, int32_t at) {
        std::unique_ptr<TAvaldis> tree = ParseOrNull(text);
        if (!tree)
            RefuseTyped(ErrBadInput, at);
        return tree;
    };

    if (inputMode == InputModeVaba) {
        // Box 1 is the relation in an inequality, which moves the right side to box 2. There i / 2
        // turns box 0 or 2 into part 0 or 1.
        const std::size_t rightAt = equation ? 1 : 2;
        const std::string& leftText = box(0);
        const std::string& rightText = box(rightAt);
        std::unique_ptr<TAvaldis> parts[2];
        if (equation) {
            if (leftText.empty() && !rightText.empty())
                RefuseTyped(ErrOneSide, 0);
            if (rightText.empty() && !leftText.empty())
                RefuseTyped(ErrOneSide, 1);
            // The two tests above have ruled out one empty side, so an empty left text means both
            // are empty.
            if (leftText.empty())
                RefuseTyped(ErrNothingTyped, 0);
            for (std::size_t i = 0; i < 2; ++i) {
                parts[i] = parsed(box(i), static_cast<int32_t>(i));
                if (!StartsWithSign(box(i)))
                    RefuseTyped(ErrSignMissing, static_cast<int32_t>(i));
            }
        } else {
            if (leftText.empty() && box(1).empty() && rightText.empty())
                RefuseTyped(ErrNothingTyped, 0);
            for (std::size_t i = 0; i < 3; ++i) {
                const auto at = static_cast<int32_t>(i);
                if (box(i).empty())
                    RefuseTyped(i == 1 ? ErrRelationMissing : ErrOneSide, at);
                if (i != 1)
                    parts[i / 2] = parsed(box(i), at);
            }
            for (std::size_t i : {std::size_t{0}, rightAt}) {
                if (!StartsWithSign(box(i)))
                    RefuseTyped(ErrSignMissing, static_cast<int32_t>(i));
            }
            if (fixed) {
                for (std::size_t i : {std::size_t{0}, rightAt}) {
                    if (box(i)[0] != boxes[i]->GetText()[0])
                        RefuseTyped(ErrSignAgainstTask, static_cast<int32_t>(i));
                }
                for (std::size_t i : {std::size_t{0}, rightAt}) {
                    if (!ExpressionsEqual(*parts[i / 2], *boxes[i], Problem))
                        RefuseTyped(ErrNumberAgainstTask, static_cast<int32_t>(i));
                }
            }
            CheckRelation(box(1), original, 1);
        }
        // Outside the number tasks the rule's own proposal is not required: any expression will do
        // if both sides get an equal one.
        if (!ExpressionsEqual(*parts[0], *parts[1], Problem))
            RefuseTyped(ErrDifferentParts, 0);
        return;
    }

    // Modes 1 and 2: sign and body per side, the relation between them.
    const std::size_t rightSign = equation ? 2 : 3;
    const std::size_t positions[2] = {0, rightSign};
    // A missing side is reported here only when the other is complete. With just "+" typed on the
    // right, no test here fires and the loop below reports the empty body at box 3.
    if (equation) {
        const bool leftEmpty = box(0).empty() && box(1).empty();
        const bool rightEmpty = box(2).empty() && box(3).empty();
        if (leftEmpty && !box(2).empty() && !box(3).empty())
            RefuseTyped(ErrOneSide, 0);
        if (rightEmpty && !box(0).empty() && !box(1).empty())
            RefuseTyped(ErrOneSide, 2);
        if (leftEmpty && rightEmpty)
            RefuseTyped(ErrNothingTyped, 0);
    } else {
        bool allEmpty = true;
        for (std::size_t i = 0; i < 5; ++i)
            allEmpty = allEmpty && box(i).empty();
        if (allEmpty)
            RefuseTyped(ErrNothingTyped, 0);
    }
    for (const std::size_t at : positions) {
        const std::string& s = box(at);
        const std::string& b = box(at + 1);
        const auto signAt = static_cast<int32_t>(at);
        const auto bodyAt = signAt + 1;
        if (!equation && s.empty() && b.empty())
            RefuseTyped(ErrOneSide, signAt);
        // Tested on reaching the right side, so faults in the left side's boxes are reported
        // before a missing relation.
        if (!equation && at == rightSign && box(2).empty())
            RefuseTyped(ErrRelationMissing, 2);
        if (s.empty() && !b.empty())
            RefuseTyped(ErrSignBoxEmpty, signAt);
        if (b.empty() && !s.empty())
            RefuseTyped(ErrBodyEmpty, bodyAt);
        if (!s.empty() && s != "+" && s != "-")
            RefuseTyped(ErrBadInput, signAt);
        if (fixed && !s.empty() && s != boxes[at]->GetSign())
            RefuseTyped(ErrSignAgainstTask, signAt);
        // Only an equation with this whole side empty gets here. The other side is then half
        // filled and is refused on its own turn, so every box is filled once the loop ends.
        if (b.empty())
            continue;
        const std::unique_ptr<TAvaldis> body = parsed(b, bodyAt);
        if (fixed && !ExpressionsEqual(*body, *boxes[at + 1], Problem))
            RefuseTyped(ErrNumberAgainstTask, bodyAt);
    }
    // Sign and body are joined as text, so the sign belongs to the first term only: "-" with
    // "3-5x" reads as -3-5x, the way ProposedAddition splits it.
    const std::unique_ptr<TAvaldis> left = parsed(box(0) + box(1), 1);
    const std::unique_ptr<TAvaldis> right = parsed(box(rightSign) + box(rightSign + 1), equation ? 3 : 4);
    if (!equation)
        CheckRelation(box(2), original, 2);
    if (!ExpressionsEqual(*left, *right, Problem))
        RefuseTyped(ErrDifferentParts, -1);
}

bool TRuleLiidaPooltele::NeedsMarks(int32_t /*inputMode*/, TAvaldis& /*expression*/)
{
    // The relation has to be marked in each input mode, even when it is the whole expression.
    return true;
}

}  // namespace kolvik

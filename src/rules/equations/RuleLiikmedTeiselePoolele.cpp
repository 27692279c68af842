/*
 * Proposes which terms of an equation or other relation to carry to the opposite side, and carries
 * over the marked ones with their signs changed. FindSelections picks a search by the class of the
 * problem; for a system it tries the equations in several passes and returns the first non-empty
 * result, as text spans. CheckMarks and Apply both start from MovedParts, so they work on the same
 * list of terms. Apply copies each term into a group at the end of the other side, removes the
 * originals together, and only then mends leading signs and emptied sides.
 */
#include "rules/equations/RuleLiikmedTeiselePoolele.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/Arithmetic.h"
#include "model/Exception.h"
#include "model/WorkBound.h"
#include "rules/Equality.h"
#include "rules/EquationTerms.h"
#include "rules/RuleFactory.h"
#include "rules/RuleHelpers.h"

namespace kolvik {

namespace {

// Codes of LIIKMED_TEISELE_P_ERRORS raised by the marking check.
enum : int32_t {
    ErrNotMonomial = 0,
    ErrOtherRelation = 1,
    ErrNotSideTerm = 2,
    ErrLoneSign = 15,
    ErrNoRelation = 18,
    ErrNothingMarked = 19,
};

// Codes that Apply puts on the nodes to be typed. In mode Vaba each side's group is one box; in
// the other modes the sign of each moved term and a 0 left on an emptied side get boxes, and in
// mode Struktuurne the term's body too. BoxRelation does not depend on the mode.
constexpr int32_t BoxTermSign = 10;
constexpr int32_t BoxBody = 22;
constexpr int32_t BoxGroup = 18;
constexpr int32_t BoxZero = 7;
constexpr int32_t BoxRelation = 5;

bool IsMonomialTerm(const TAvaldis* node)
{
    return TRule::IsMonomial(node, false);
}

// A number in more brackets than a number term may have, as a task's text
// may leave around it, with or without a sign: ((4)), -((4)).
bool IsBracketedNumber(const TAvaldis* node)
{
    // Steps past a leading sign, so -((4)) is judged by ((4)). What follows must be a bracket: a
    // bare number gives false here and is recognised by IsNumber in IsNumberTerm.
    if (node != nullptr && node->Is<TKorJag>() && node->ChildCount() == 2 && node->GetChild(0)->Is<TMark>())
        node = node->GetChild(1);
    if (node == nullptr || !node->Is<TSulgavaldis>())
        return false;
    // Peels one bracket at a time, ((4)) to (4) to 4. A bracket without exactly one child ends the
    // loop and is left for IsNumber to judge.
    while (node->Is<TSulgavaldis>() && node->ChildCount() == 1)
        node = node->GetChild(0);
    return TRule::IsNumber(node);
}

// A term without a letter: a number, in brackets or not (((4)) moves as 4
// does).
bool IsNumberTerm(const TAvaldis* node)
{
    return TRule::IsNumber(node) || IsBracketedNumber(node);
}

// A monomial with a letter.
bool IsLetterTerm(const TAvaldis* node)
{
    return !TRule::IsNumber(node) && IsMonomialTerm(node) && !IsBracketedNumber(node);
}

// Used for a side that is a single number. A lone 0 is not proposed, since moving it would only
// leave another 0 behind; a number whose value cannot be computed is not proposed either. Numbers
// within a sum are tested with IsNumberTerm and so are proposed even when they are 0.
bool IsNonZeroNumberTerm(const TAvaldis* node)
{
    if (!IsNumberTerm(node))
        return false;
    try {
        return node->Evaluate().CompareInt64(0) != 0;
    } catch (const EArithmException&) {
        return false;
    }
}

bool IsZeroNumberNode(const TAvaldis* node)
{
    if (node == nullptr || !node->Is<TArv>())
        return false;
    const std::optional<TSmartArv>& value = node->As<TArv>().OptionalValue();
    return value && value->CompareInt64(0) == 0;
}

// A term worth 0 as written: the number 0 (or 0,0), or a monomial whose
// number is 0 (0c, which collecting 5c-5c leaves), signed or not. Read off
// the nodes so that the check costs nothing.
bool IsZeroTerm(const TAvaldis& term)
{
    // Two steps down are enough for the shape [sign, [number, letter]]: -0c goes to [0, c] and
    // then to 0. 0c needs one step, a bare 0 none. For -5c the walk ends at 5 and the answer is
    // no. A sign without an operand is not a zero.
    const TAvaldis* factor = &term;
    for (int level = 0; level < 2 && factor->Is<TKorJag>() && factor->ChildCount() > 0; ++level) {
        const TAvaldis* first = factor->GetChild(0);
        if (first->Is<TMark>()) {
            if (factor->ChildCount() < 2)
                return false;
            first = factor->GetChild(1);
        }
        factor = first;
    }
    return IsZeroNumberNode(factor);
}

// Every variable of the term is the letter (which is not empty).
bool HasOnlyLetter(const TAvaldis& term, const std::string& letter)
{
    // HasOnlyVariable writes to its second argument, hence the copy. An empty name would let it
    // adopt the first letter it meets, so an empty letter is ruled out beforehand. A term without
    // letters passes as well; callers test IsLetterTerm too.
    std::string name = letter;
    return !letter.empty() && TRuleLiikmedTeiselePoolele::HasOnlyVariable(term, name);
}

void Append(TSelections& found, const TAvaldis& node)
{
    found.push_back({node.StartPos(), node.EndPos()});
}

// The numbers of the left side and the letter-x terms of the right side, and
// left terms without x.
TSelections MovesFor(const TAvaldis& relation, const std::string& x)
{
    // Gathers x on the left and everything else on the right. For 2x+y+3=5x+7 and the letter x it
    // finds y, 3 and 5x, while 7 already stands where it belongs. Callers make sure that both
    // sides exist.
    TSelections found;
    const TAvaldis* left = relation.GetLeftSide();
    const TAvaldis* right = relation.GetRightSide();
    const bool leftSum = left->Is<TSumVah>();
    const bool rightSum = right->Is<TSumVah>();
    if (!leftSum && IsNonZeroNumberTerm(left))
        Append(found, *left);
    if (!rightSum && IsLetterTerm(right) && ContainsLetter(*right, x))
        Append(found, *right);
    // Cannot add the left side a second time: the first test accepts number terms only, this one
    // letter terms only.
    if (!leftSum && IsLetterTerm(left) && !ContainsLetter(*left, x))
        Append(found, *left);
    if (leftSum) {
        for (const TAvaldis* term : SideTerms(left)) {
            if (IsNumberTerm(term) || (IsMonomialTerm(term) && !ContainsLetter(*term, x)))
                Append(found, *term);
        }
    }
    if (rightSum) {
        for (const TAvaldis* term : SideTerms(right)) {
            if (IsLetterTerm(term) && ContainsLetter(*term, x))
                Append(found, *term);
        }
    }
    return found;
}

// The simplified difference of the sides, read back from its text so that a
// sum in a sum reads as one sum.
std::unique_ptr<TAvaldis> DifferenceOfSides(const TAvaldis& relation, const TProblemContext* problem)
{
    // The result is null if there is no difference, so callers test it. When the text cannot be
    // read back, the difference is returned as it was built.
    std::unique_ptr<TAvaldis> d = SimplifiedDifference(*relation.GetLeftSide(), *relation.GetRightSide(), problem);
    std::unique_ptr<TAvaldis> reread = d ? ParseOrNull(d->GetText()) : nullptr;
    return reread ? std::move(reread) : std::move(d);
}

std::string FirstLetter(const TAvaldis* node)
{
    const TAvaldis* variable = FindFirstVariable(node);
    return variable != nullptr ? variable->GetVariableName() : std::string();
}

// The terms of both sides that still stand where they stood in the task:
// each term of a side, in the text's order, takes the first task term of
// that side not yet taken that is equal to it or its opposite. Whether two
// terms are equal hangs on their texts alone, so the task terms of a side
// are grouped by their texts: a term asks a group once (the answer kept for
// its text) and takes the group whose first term not yet taken comes first,
// the same term a walk of every task term would take. Only the groups of
// its value with every letter 1 (TermValue), or of the opposite value, are
// asked, and those whose value cannot be computed: terms equal or opposite
// in the simplification's sense are so at that point as well. The work then
// grows with the terms, whether they are written alike (x+y+x+y+...) or
// each its own way (x+2x+...+Nx).
TSelections ExchangeMoves(const TAvaldis& relation, const TAvaldis* task, const TProblemContext* problem)
{
    // Say the task is x+2=3-y and the relation now reads x=3-y-2. Then x, 3 and -y are found, but
    // -2 is not, as no right-hand term of the task matches it. In this way a term already moved is
    // not proposed for moving back.
    TSelections found;
    if (task == nullptr || !task->Is<TVorrand>() || task->ChildCount() < 3)
        return found;
    // The value with every letter 1; none where it cannot be computed (a
    // division by 0 there, numbers beyond the arithmetic).
    const auto valueOf = [](const TAvaldis& term) -> std::optional<TSmartArv> {
        // The work bound must get through to the caller. The general handler below would turn it
        // into "no value" and let the search go on, so it is caught first and thrown again.
        try {
            return TermValue(term);
        } catch (const EWorkBoundExceeded&) {
            throw;
        } catch (const Exception&) {
            return std::nullopt;
        }
    };
    struct TValueOrder {
        bool operator()(const TSmartArv& a, const TSmartArv& b) const { return a.Compare(b) < 0; }
    };
    // The task terms of one side written alike, by their places in the
    // side's order; Next is the first not yet taken.
    struct TTaskGroup {
        // Places grows in rising order, as the side is walked once from left to right. Next is an
        // index into Places, and the group is used up when Next reaches its size.
        const TAvaldis* Term;
        std::vector<std::size_t> Places;
        std::size_t Next = 0;
    };
    // Each side is compared only with the same side of the task, with groups and answers of its
    // own.
    for (const bool left : {true, false}) {
        std::vector<TTaskGroup> groups;
        std::unordered_map<std::string, std::size_t> groupOfText;
        std::map<TSmartArv, std::vector<std::size_t>, TValueOrder> groupsOfValue;
        std::vector<std::size_t> groupsWithoutValue;
        std::size_t place = 0;
        for (const TAvaldis* term : SideTerms(left ? task->GetLeftSide() : task->GetRightSide())) {
            if (std::optional<std::string> text = PrintedText(*term)) {
                // Until the push_back below, groups.size() is the index of the group being made.
                // The text map and the value map must therefore be filled before the group is
                // added.
                const auto [at, added] = groupOfText.emplace(std::move(*text), groups.size());
                if (added) {
                    if (std::optional<TSmartArv> value = valueOf(*term))
                        groupsOfValue[std::move(*value)].push_back(groups.size());
                    else
                        groupsWithoutValue.push_back(groups.size());
                    groups.push_back({term, {}});
                }
                groups[at->second].Places.push_back(place);
            }
            // Terms without a printed text count too, so that a place remains the term's true
            // position in the side.
            ++place;
        }
        // Of each term's text: the groups it may pair with, and whether it
        // is equal or opposite to each (-1 not asked yet).
        struct TAsked {
            std::vector<std::size_t> Groups;
            std::vector<signed char> Answers;
        };
        std::unordered_map<std::string, TAsked> asked;
        for (const TAvaldis* term : SideTerms(left ? relation.GetLeftSide() : relation.GetRightSide())) {
            const std::optional<std::string> text = PrintedText(*term);
            if (!text)
                continue;
            const auto [entry, added] = asked.try_emplace(*text);
            TAsked& known = entry->second;
            if (added) {
                // The value narrows down which groups to ask: 2x has the value 2, so the groups of
                // 2 and of -2 are taken, along with those that have no value. The opposite of 0 is
                // 0 again, and stopping there keeps its groups from being listed twice. A term
                // without a value of its own has to ask every group.
                if (std::optional<TSmartArv> value = valueOf(*term)) {
                    known.Groups = groupsWithoutValue;
                    for (int sign = 0; sign < 2; ++sign) {
                        if (sign == 1) {
                            value->Negate();
                            if (value->CompareInt64(0) == 0)
                                break;
                        }
                        const auto of = groupsOfValue.find(*value);
                        if (of != groupsOfValue.end())
                            known.Groups.insert(known.Groups.end(), of->second.begin(), of->second.end());
                    }
                } else {
                    for (std::size_t g = 0; g < groups.size(); ++g)
                        known.Groups.push_back(g);
                }
                known.Answers.assign(known.Groups.size(), -1);
            }
            // Looks for the matching group with the earliest free place. Groups that are used up,
            // or whose next place is later than the best so far, are passed over before the costly
            // comparison. The pointer stays valid because no group is added in this loop.
            TTaskGroup* first = nullptr;
            for (std::size_t i = 0; i < known.Groups.size(); ++i) {
                TTaskGroup& group = groups[known.Groups[i]];
                if (group.Next == group.Places.size()
                    || (first != nullptr && first->Places[first->Next] < group.Places[group.Next]))
                    continue;
                // The answer is kept for this text and group, so in x+y+x+y the second x compares
                // nothing again.
                if (known.Answers[i] < 0) {
                    known.Answers[i] = ExpressionsEqual(*group.Term, *term, problem)
                                               || ExpressionsOpposite(*group.Term, *term, problem)
                                           ? 1
                                           : 0;
                }
                if (known.Answers[i] == 1)
                    first = &group;
            }
            if (first != nullptr) {
                // Each match uses up one place in the task: if the task side has x+x and the
                // present side x+x+x, only two terms are found.
                ++first->Next;
                Append(found, *term);
            }
        }
    }
    return found;
}

// One equation of a system solved by substitution.
TSelections SubstitutionMoves(const TAvaldis& relation)
{
    // Numbers always go from left to right; what happens to letters depends on whether a letter of
    // the left side is also on the right. If so, or if the relation has just one letter, all
    // letter terms of the right go left. Otherwise the two letters are parted, the first one to
    // the left and the second one to the right.
    TSelections found;
    const TAvaldis* left = relation.GetLeftSide();
    const TAvaldis* right = relation.GetRightSide();
    const bool leftSum = left->Is<TSumVah>();
    const bool rightSum = right->Is<TSumVah>();
    if (!leftSum && IsNonZeroNumberTerm(left))
        Append(found, *left);
    if (leftSum) {
        for (const TAvaldis* term : SideTerms(left)) {
            if (IsNumberTerm(term))
                Append(found, *term);
        }
    }
    std::string first;
    std::string second;
    FindTwoVariables(left, first, second);
    // Starts from the left side's first letter and asks whether the whole relation has no other.
    // If the left side has no letter, as in 5=2x, the name is empty and the first letter found
    // takes its place.
    std::string only = first;
    bool moveRight = TRuleLiikmedTeiselePoolele::HasOnlyVariable(relation, only);
    if (!moveRight) {
        // With x=y+2x the letter x is on both sides, so y and 2x are both proposed, not only the
        // term with x.
        const std::string leftLetter = FirstLetter(left);
        moveRight = ContainsLetter(*right, leftLetter) || ContainsLetter(*right, second);
    }
    if (!moveRight) {
        // No letter of the left side returns on the right. In 2x+y=4 the first letter is x and the
        // second y, so y is proposed, which leads to 2x=4-y.
        const std::string x1 = FirstLetter(&relation);
        std::string f;
        std::string x2;
        FindTwoVariables(&relation, f, x2);
        // The term must consist of this one letter: a product of both letters belongs to neither
        // side and stays where it is.
        const auto movable = [](const TAvaldis* t, const std::string& letter) {
            return IsLetterTerm(t) && HasOnlyLetter(*t, letter);
        };
        if (!leftSum && movable(left, x2))
            Append(found, *left);
        if (!rightSum && movable(right, x1))
            Append(found, *right);
        if (leftSum) {
            for (const TAvaldis* term : SideTerms(left)) {
                if (movable(term, x2))
                    Append(found, *term);
            }
        }
        if (rightSum) {
            for (const TAvaldis* term : SideTerms(right)) {
                if (movable(term, x1))
                    Append(found, *term);
            }
        }
        return found;
    }
    if (!rightSum && IsLetterTerm(right))
        Append(found, *right);
    if (rightSum) {
        for (const TAvaldis* term : SideTerms(right)) {
            if (IsLetterTerm(term))
                Append(found, *term);
        }
    }
    return found;
}

TSelections OrdinaryMoves(const TAvaldis& relation)
{
    // Letters go left and numbers go right: in 3x+2=x+8 the terms 2 and x are found, which leads
    // to 3x-x=8-2.
    TSelections found;
    const TAvaldis* left = relation.GetLeftSide();
    const TAvaldis* right = relation.GetRightSide();
    if (!left->Is<TSumVah>() && IsNonZeroNumberTerm(left))
        Append(found, *left);
    if (!right->Is<TSumVah>() && IsLetterTerm(right))
        Append(found, *right);
    if (left->Is<TSumVah>()) {
        for (const TAvaldis* term : SideTerms(left)) {
            if (IsNumberTerm(term))
                Append(found, *term);
        }
    }
    if (right->Is<TSumVah>()) {
        for (const TAvaldis* term : SideTerms(right)) {
            if (IsLetterTerm(term))
                Append(found, *term);
        }
    }
    return found;
}

bool IsSideOrSideTerm(const TAvaldis& part)
{
    // In a relation, child 1 is the relation sign and children 0 and 2 are the sides. Apart from a
    // whole side, only a direct child of a side's sum passes; a term deeper down, say in a
    // bracket, cannot be moved by itself.
    const TAvaldis* parent = part.Parent();
    if (parent != nullptr && parent->Is<TVorrand>())
        return parent->IndexOfChild(&part) == 0 || parent->IndexOfChild(&part) == 2;
    if (parent == nullptr || !parent->Is<TSumVah>())
        return false;
    const TAvaldis* relation = parent->Parent();
    return relation != nullptr && relation->Is<TVorrand>()
        && (relation->IndexOfChild(parent) == 0 || relation->IndexOfChild(parent) == 2);
}

}  // namespace

TAvaldisRefs TRuleLiikmedTeiselePoolele::MovedParts(TAvaldis& expression)
{
    // A relation marked as a whole stands for both of its sides, but only when it is the sole
    // mark. A marked sum is then split into its terms. The result points into the given expression
    // and may contain bare sign nodes, which CheckMarks and Apply handle specially.
    TAvaldisRefs marked = expression.GetSelected();
    if (marked.size() == 1 && marked[0]->Is<TVorrand>() && marked[0]->ChildCount() >= 3)
        marked = {marked[0]->GetLeftSide(), marked[0]->GetRightSide()};
    TAvaldisRefs parts;
    for (TAvaldis* part : marked) {
        if (part->Is<TSumVah>()) {
            for (TAvaldis* term : SideTerms(part))
                parts.push_back(term);
        } else {
            parts.push_back(part);
        }
    }
    return parts;
}

bool TRuleLiikmedTeiselePoolele::HasOnlyVariable(const TAvaldis& expression, std::string& name)
{
    // An empty name is filled with the first letter met, and the caller gets it back, even when
    // the answer is false. Without any letter the answer is true and the name is unchanged. The
    // explicit stack avoids recursion on deep trees.
    std::vector<const TAvaldis*> stack = {&expression};
    while (!stack.empty()) {
        const TAvaldis* node = stack.back();
        stack.pop_back();
        if (node == nullptr)
            continue;
        if (node->Is<TMuutuja>()) {
            if (name.empty())
                name = node->GetVariableName();
            else if (name != node->GetVariableName())
                return false;
            continue;
        }
        if (const TAvaldisContainer* container = node->AsContainer()) {
            // Pushed in reverse so that nodes are taken from left to right; the letter adopted for
            // an empty name is then the first one in the tree's order.
            const auto& children = container->Children();
            for (auto it = children.rbegin(); it != children.rend(); ++it)
                stack.push_back(it->get());
        }
    }
    return true;
}

TSelections TRuleLiikmedTeiselePoolele::FindSingleVariableMoves(TAvaldis& equation)
{
    if (!equation.Is<TVorrand>() || equation.ChildCount() < 3)
        return {};
    // Looks for a letter that drops out. In 2x+y=y+6 the difference is 2x-6, so x is the only one
    // left and the y on the left is proposed.
    const std::unique_ptr<TAvaldis> d = DifferenceOfSides(equation, Problem);
    std::string name;
    // HasOnlyVariable is also true for a difference without letters, so the presence of a letter
    // is tested separately.
    if (!d || !HasOnlyVariable(*d, name) || FindFirstVariable(d.get()) == nullptr)
        return {};
    const std::string x = FirstLetter(d.get());
    return x.empty() ? TSelections{} : MovesFor(equation, x);
}

TSelections TRuleLiikmedTeiselePoolele::FindUnitCoefficientMoves(TAvaldis& equation)
{
    if (!equation.Is<TVorrand>() || equation.ChildCount() < 3)
        return {};
    // Looks for a letter that can be isolated without dividing. For 3x+y=5 the difference has the
    // terms 3x, y and -5; y has the coefficient 1, so 3x is proposed and y=5-3x can follow.
    const std::unique_ptr<TAvaldis> d = DifferenceOfSides(equation, Problem);
    std::string x;
    if (d && d->AsContainer() != nullptr) {
        for (const TAvaldis* child : d->GetChildren()) {
            // Plain numbers must be left out: a constant 1 also has the value 1 and would replace
            // a letter already found by an empty name.
            if (child == nullptr || !IsMonomialTerm(child) || IsNumber(child))
                continue;
            try {
                const TSmartArv value = child->Evaluate();
                // A later match overwrites an earlier one, so the last term with coefficient 1 or
                // -1 decides.
                if (value.CompareInt64(1) == 0 || value.CompareInt64(-1) == 0)
                    x = FirstLetter(child);
            } catch (const EArithmException&) {
            }
        }
    }
    // A relation such as x=5-y already gives x alone. If the chosen letter were y, the search
    // would propose x and undo that form, so nothing is proposed.
    const TAvaldis* left = equation.GetLeftSide();
    if (left != nullptr && left->Is<TMuutuja>() && x != left->GetVariableName()
        && !ContainsLetter(*equation.GetRightSide(), left->GetVariableName()))
        return {};
    return x.empty() ? TSelections{} : MovesFor(equation, x);
}

TSelections TRuleLiikmedTeiselePoolele::FindSelections(TAvaldis& expression)
{
    if (expression.Is<TSysteem>()) {
        // The name is shared by all equations of this pass: the first letter met is kept, even
        // from an equation that has other letters as well. An equation passes if it has no other
        // letter than that one.
        std::string running;
        const TAvaldisRefs equations = expression.GetChildren();
        for (TAvaldis* equation : equations) {
            if (equation != nullptr && HasOnlyVariable(*equation, running)) {
                TSelections found = FindSelections(*equation);
                if (!found.empty())
                    return found;
            }
        }
        // For substitution, an equation in which only one letter survives comes before one with a
        // letter of coefficient 1 or -1. If neither pass finds anything, each equation is searched
        // as if it stood alone.
        if (IsProblem(Problem, TProblemClass::SusteemAsendus)) {
            for (TAvaldis* equation : equations) {
                TSelections found = equation != nullptr ? FindSingleVariableMoves(*equation) : TSelections{};
                if (!found.empty())
                    return found;
            }
            for (TAvaldis* equation : equations) {
                TSelections found = equation != nullptr ? FindUnitCoefficientMoves(*equation) : TSelections{};
                if (!found.empty())
                    return found;
            }
        }
        for (TAvaldis* equation : equations) {
            TSelections found = equation != nullptr ? FindSelections(*equation) : TSelections{};
            if (!found.empty())
                return found;
        }
        return {};
    }
    if (!expression.Is<TVorrand>() || expression.ChildCount() < 3)
        return {};
    // The dereferences of Problem here and below depend on IsProblem being false when there is no
    // problem.
    if (IsProblem(Problem, TProblemClass::Vaheta) || IsProblem(Problem, TProblemClass::VorratusVaheta))
        return ExchangeMoves(expression, Problem->TaskExpression(), Problem);
    if (IsProblem(Problem, TProblemClass::Avalda) || IsProblem(Problem, TProblemClass::VorrandParameeter))
        return MovesFor(expression, Problem->ParameterLetter);
    if (IsProblem(Problem, TProblemClass::SusteemAsendus))
        return SubstitutionMoves(expression);
    return OrdinaryMoves(expression);
}

TSelections FindSystemMoveSelections(TRuleLiikmedTeiselePoolele& rule, TAvaldis& expression)
{
    if (!expression.Is<TSysteem>())
        return {};
    // Nothing is proposed unless the rule with code 36 finds a place in the system.
    const std::unique_ptr<TRule> substitute = CreateRuleByCode(36, rule.Problem);
    if (!substitute || FindRuleSelections(*substitute, expression).empty())
        return {};
    for (TAvaldis* equation : expression.GetChildren()) {
        if (equation == nullptr || !equation->Is<TVorrand>() || equation->ChildCount() < 3)
            continue;
        const TAvaldis* left = equation->GetLeftSide();
        const TAvaldis& right = *equation->GetRightSide();
        std::string first;
        std::string second;
        FindTwoVariables(left, first, second);
        // Only an equation whose left-hand letter occurs on the right too is searched, such as
        // x=3-2x+y, where x is not yet isolated.
        if (ContainsLetter(right, FirstLetter(left)) || ContainsLetter(right, second)) {
            TSelections found = FindRuleSelections(rule, *equation);
            if (!found.empty())
                return found;
        }
    }
    return {};
}

void TRuleLiikmedTeiselePoolele::CheckMarks(TAvaldis& expression)
{
    if (!expression.Is<TVorrand>() && !expression.Is<TSysteem>())
        throw ERuleMarkException(ErrNoRelation);
    const TAvaldisRefs parts = MovedParts(expression);
    if (parts.empty())
        throw ERuleMarkException(ErrNothingMarked);
    // The relation of the first part is the reference, and each other part has to lie in the same
    // one, because Apply takes a single relation from parts[0].
    const TAvaldis* relation = EquationOf(parts[0]);
    for (const TAvaldis* part : parts) {
        // A marked sign is accepted only if the operand after it is among the parts too. Apply
        // skips sign nodes, so a sign alone would move nothing.
        if (part->Is<TMark>()) {
            const TAvaldis* operand = NextSibling(*part);
            if (operand == nullptr || !Contains(parts, operand))
                RefuseMarkAt(ErrLoneSign, *part);
            continue;
        }
        if (!IsMonomialTerm(part))
            RefuseMarkAt(ErrNotMonomial, *part);
        if (EquationOf(const_cast<TAvaldis*>(part)) != relation)
            RefuseMarkAt(ErrOtherRelation, *part);
        if (!IsSideOrSideTerm(*part))
            RefuseMarkAt(ErrNotSideTerm, *part);
    }
}

void TRuleLiikmedTeiselePoolele::Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode,
                                       const TRuleObject* /*object*/)
{
    if (!expression)
        throw EInternalError("no expression to apply the rule to");
    // For 3x+2=x+8 with 2 and x marked: the group on the left receives -x, the one on the right
    // -2, the originals are removed, and 3x-x=8-2 remains. The order of the steps matters, since
    // the parts are looked up by their place in the tree until they are removed.
    const TAvaldisRefs parts = MovedParts(*expression);
    TAvaldis* relation = parts.empty() ? nullptr : EquationOf(parts[0]);
    if (relation == nullptr || relation->ChildCount() < 3)
        throw ERuleException(ErrNoRelation);

    TAvaldis* sides[2];
    TAvaldis* groups[2];
    for (int s = 0; s < 2; ++s) {
        // A side of one term is treated as a sum too, so that the steps below need no separate
        // case for it. The group is added at once and stays the last child; a child count of 1
        // later means that the side has lost all its own terms.
        sides[s] = &SideAsSum(*relation, s == 0 ? 0 : 2);
        groups[s] = sides[s]->AddChild(std::make_unique<TSumVah>());
    }

    std::vector<TAvaldis*> moved;
    for (TAvaldis* part : parts) {
        if (part->Is<TMark>() || part->Parent() == nullptr)
            continue;
        const bool fromLeft = IsAncestor(sides[0], part);
        std::unique_ptr<TAvaldis> copy = part->Clone();
        auto term = std::make_unique<TKorJag>();
        // Brings each copy to the form [sign, body]. A leading sign is taken out and the rest
        // becomes the body; a product without a sign gets an empty one; any other node is first
        // wrapped in a TKorJag, so that the body is of the same kind in all three cases.
        if (copy->Is<TKorJag>() && copy->ChildCount() > 0 && copy->GetChild(0)->Is<TMark>()) {
            term->AddChild(copy->ExtractChild(0));
            term->AddChild(std::move(copy));
        } else if (copy->Is<TKorJag>()) {
            term->AddChild(TMark::CreateFromSign(""));
            term->AddChild(std::move(copy));
        } else {
            auto body = std::make_unique<TKorJag>();
            body->AddChild(std::move(copy));
            term->AddChild(TMark::CreateFromSign(""));
            term->AddChild(std::move(body));
        }
        // A minus becomes a plus, an empty sign or a plus becomes a minus. A plus that ends up at
        // the start of a side is dropped further below.
        TAvaldis* sign = term->GetChild(0);
        // A zero arrives as it stands: it has no opposite to write (0=4c
        // gives -4c=0, not -4c=-0).
        sign->SetSign(sign->GetSign() == "-" || IsZeroTerm(*part) ? "+" : "-");
        if (inputMode != InputModeVaba)
            sign->ConstraintCode = BoxTermSign;
        if (inputMode == InputModeStruktuurne)
            term->GetChild(1)->ConstraintCode = BoxBody;
        // Terms from the left go to the right group and the other way round. The original stays in
        // its sum for now, because its parent is still needed.
        groups[fromLeft ? 1 : 0]->AddChild(std::move(term));
        moved.push_back(part);
    }
    // The moved parts leave their sums together, each sum's in one pass (a
    // part at a time would shift the rest of a long side once for each).
    std::unordered_map<TAvaldis*, std::vector<const TAvaldis*>> byParent;
    for (TAvaldis* part : moved)
        byParent[part->Parent()].push_back(part);
    for (auto& [parent, ofParent] : byParent)
        parent->RemoveChildren(ofParent);

    for (int s = 0; s < 2; ++s) {
        TAvaldis* side = sides[s];
        TAvaldis* group = groups[s];
        // Nothing stands before the group any more, so its first term opens the side: if -5=x has
        // both terms moved, the right side reads 5 and not +5.
        if (side->ChildCount() == 1 && group->ChildCount() > 0) {
            TAvaldis* first = group->GetChild(0)->GetChild(0);
            if (first->GetSign() == "+")
                first->SetSign("");
        }
        // If the first term was moved away, the next one opens the side: 2+3x=5 without its 2
        // begins with 3x, not with +3x.
        if (side->ChildCount() > 1) {
            TAvaldis* first = side->GetChild(0);
            if (first->Is<TKorJag>() && first->ChildCount() > 0 && first->GetChild(0)->Is<TMark>()
                && first->GetChild(0)->GetSign() == "+")
                first->GetChild(0)->SetSign("");
        }
        // A side that lost all its terms and received none must still show a value, so it becomes
        // 0.
        if (side->ChildCount() == 1 && group->ChildCount() == 0) {
            group->AddChild(TArv::CreateFromInt64(0));
            if (inputMode != InputModeVaba)
                group->ConstraintCode = BoxZero;
        }
        // Both sides get this box, even one whose group received no term.
        if (inputMode == InputModeVaba)
            group->ConstraintCode = BoxGroup;
    }
    // For a relation other than an equation the sign between the sides gets a box as well, in
    // every mode.
    if (relation->GetRelation()->GetSign() != "=")
        relation->GetRelation()->ConstraintCode = BoxRelation;
}

}  // namespace kolvik

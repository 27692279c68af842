/*
 * Builds the result of a formula rule as a bracketed sum of monomials with input boxes, and puts
 * it in the place of the marked parts. FormulaPlacement, KeepLeadingSignOutside and
 * TakeLeadingSign settle where the result goes and which sign stands outside its bracket.
 * PlaceFormulaResult then has BuildFormulaResult make the sum, one BuildFormulaTerm call per term,
 * and repairs the operators between the result and the factors left beside it. In modes 1 and 2 a
 * term gives its sign box first and the boxes of its body after it, and the check of typed results
 * relies on that order.
 */
#include "rules/algebra/FormulaTemplate.h"

#include <algorithm>
#include <string>
#include <utility>

#include "rules/MonomialRoutines.h"
#include "rules/Rule.h"
#include "rules/RuleHelpers.h"

namespace kolvik {

namespace {

bool IsFactor(const TAvaldis* node)
{
    return node != nullptr && !node->Is<TMark>();
}

bool IsOperator(const TAvaldis* node)
{
    return node != nullptr && node->Is<TMark>() && (node->GetSign() == "*" || node->GetSign() == ":");
}

// Has the shape and the box codes of a mode 1 term, but its body has no children; that is how
// ExpectedTerms tells a slot from a term.
std::unique_ptr<TAvaldis> EmptySlot()
{
    auto slot = std::make_unique<TKorJag>();
    auto sign = TMark::CreateFromSign("");
    sign->ConstraintCode = BoxTermSign;
    slot->AddChild(std::move(sign));
    auto body = std::make_unique<TKorJag>();
    body->ConstraintCode = BoxWholeTerm;
    slot->AddChild(std::move(body));
    return slot;
}

// The last "*" or ":" in front of child `at`, "*" when there is none.
std::string OperatorBefore(const TAvaldis& product, int at)
{
    // The nearest operator wins, and it holds across factors written side by side: in a:bc both b
    // and c stand under ":".
    for (int i = at - 1; i >= 0; --i) {
        if (IsOperator(product.GetChild(i)))
            return product.GetChild(i)->GetSign();
    }
    return "*";
}

}  // namespace

std::string OperatorBehindMarked(const TAvaldis& product, const TAvaldisRefs& marked)
{
    int last = -1;
    for (const TAvaldis* node : marked)
        last = std::max(last, product.IndexOfChild(node));
    // Starting one past the last marked child lets that child count too when it is itself an
    // operator.
    return last < 0 ? "*" : OperatorBefore(product, last + 1);
}

void RemoveMarkedFactors(TAvaldis& product, const TAvaldisRefs& marked)
{
    // Follows the operation in force as the loop goes along, so that it is still known after the
    // operator itself has been deleted.
    std::string op = "*";
    std::size_t next = 0;
    int i = 0;
    while (i < product.ChildCount()) {
        const TAvaldis* child = product.GetChild(i);
        if (IsOperator(child))
            op = child->GetSign();
        // Only the next marked node is compared, so the list must be in the order of the product's
        // children. After a deletion i stays put, because the following child has moved into its
        // place.
        if (next < marked.size() && child == marked[next]) {
            product.DeleteChild(i);
            ++next;
            if (i < product.ChildCount() - 1) {
                const TAvaldis* following = product.GetChild(i);
                // A factor that is marked too goes in the next round and needs no operator.
                const bool followingMarked = next < marked.size() && following == marked[next];
                if (IsFactor(following) && !followingMarked)
                    JoinFactorsAt(product, i, op);
            }
            continue;
        }
        ++i;
    }
}

TFormulaCounts FormulaCounts(const TRuleObject* object)
{
    const auto* ext = dynamic_cast<const TRuleExtObject*>(object);
    if (ext == nullptr)
        return {};
    return {ext->A, ext->B};
}

bool IsWholeProduct(const TAvaldisRefs& marked)
{
    return marked.size() == 1 && marked[0] != nullptr && marked[0]->Is<TKorJag>();
}

bool ContinuesSum(const TAvaldis* node)
{
    const TAvaldis* parent = node != nullptr ? node->Parent() : nullptr;
    return parent != nullptr && parent->Is<TSumVah>() && parent->IndexOfChild(node) > 0;
}

TFormulaPlacement FormulaPlacement(const TAvaldisRefs& marked, bool whole, int32_t mode, int32_t slots)
{
    TFormulaPlacement placement;
    placement.Whole = whole;
    placement.Marked = marked;
    placement.Parent = marked.empty() || marked[0] == nullptr ? nullptr : marked[0]->Parent();
    placement.FirstPlus = whole && !marked.empty() && ContinuesSum(marked[0]);
    placement.Mode = mode;
    placement.Slots = slots;
    return placement;
}

void KeepLeadingSignOutside(int32_t mode, bool& whole, TAvaldisRefs& list, TAvaldisRefs& marked)
{
    if (mode == InputModeVaba || !whole || list.empty() || !list[0]->Is<TMark>())
        return;
    // From here the result gets a visible bracket, because the sign left in the product applies to
    // the whole sum and not to its first term alone.
    whole = false;
    const std::string& sign = list[0]->GetSign();
    if (sign == "+" || sign == "-")
        list.erase(list.begin());
    if (list.empty())
        throw EInternalError("a sign alone is marked");
    marked = list;
}

void TakeLeadingSign(const TAvaldisRefs& list, TSmartArv& c, TFormulaPlacement& placement)
{
    const TAvaldis* first = list.empty() ? nullptr : list[0];
    // A sign further inside the product is left alone, as it does not stand in front of the whole.
    if (placement.Whole || first == nullptr || !first->Is<TMark>() || first->Parent() == nullptr
        || first->Parent()->IndexOfChild(first) != 0)
        return;
    // The two steps belong together: a coefficient of -6 becomes 6 and the "-" is printed before
    // the bracket. Either one alone would change the value of the result.
    if (first->GetSign() == "-") {
        c.Negate();
        placement.Minus = true;
    } else if (first->GetSign() == "+") {
        placement.Plus = true;
    }
}

std::unique_ptr<TAvaldis> BuildFormulaTerm(const TFormulaTerm& term, std::size_t index, bool firstPlus,
                                           int32_t mode, bool exponentBoxes)
{
    // Works on a sorted copy. Variables of exponent 0 are kept at the end in mode 2, where they
    // remain part of the term to be filled in, and are dropped in the other modes.
    TVarPows vars = term.Vars;
    vars.SortByName();
    vars.MoveZerosToEnd();
    if (mode != InputModeOsaline)
        vars.DeleteZeros();

    auto signedTerm = std::make_unique<TKorJag>();
    // A value of 3 gets no sign as the first term and "+" as a later one or with firstPlus; -3
    // gets "-" in both places.
    const char* sign = term.Value.IsNegative() ? "-" : (index > 0 || firstPlus) ? "+" : "";
    auto mark = TMark::CreateFromSign(sign);
    if (mode != InputModeVaba)
        mark->ConstraintCode = BoxTermSign;
    signedTerm->AddChild(std::move(mark));

    auto body = std::make_unique<TKorJag>();
    if (mode == InputModeStruktuurne)
        body->ConstraintCode = BoxWholeTerm;
    TSmartArv magnitude = term.Value;
    // The mark already shows the sign, so the body must hold the value without it.
    magnitude.Abs();
    std::unique_ptr<TAvaldis> coefficient = CoefficientNode(magnitude);
    // In mode 2 a variable of exponent 0 is still printed, so it counts here too.
    const bool hasVariables = mode == InputModeOsaline ? vars.Count() > 0 : vars.NonZeroCount() > 0;
    // The node stays and just its text is blanked, which leaves mode 2 a node to carry the box
    // code. A 1 without variables keeps its text, or the term would show nothing.
    if (magnitude.CompareInt64(1) == 0 && hasVariables)
        coefficient->SetNumberText("");
    if (mode == InputModeOsaline)
        coefficient->ConstraintCode = BoxTermCoefficient;
    body->AddChild(std::move(coefficient));

    for (int i = 0; i < vars.Count(); ++i) {
        const int64_t e = vars.GetExponent(i);
        const bool boxed = mode == InputModeOsaline && exponentBoxes;
        // An exponent of 1 needs no power node unless it is a box; then the node is kept with its
        // text blank, so that the box exists without giving the 1 away.
        if (e == 1 && !boxed) {
            body->AddChild(TMuutuja::CreateFromName(vars.GetName(i)));
            continue;
        }
        std::unique_ptr<TAvaldis> exponent = ExponentNode(e);
        if (boxed) {
            exponent->ConstraintCode = BoxTermExponent;
            if (e == 1)
                exponent->SetNumberText("");
        }
        body->AddChild(TAste::CreateFromParts(TMuutuja::CreateFromName(vars.GetName(i)), std::move(exponent)));
    }
    signedTerm->AddChild(std::move(body));
    return signedTerm;
}

std::unique_ptr<TAvaldis> BuildFormulaResult(const TFormulaTerms& terms, const TFormulaPlacement& placement)
{
    auto sum = std::make_unique<TSumVah>();
    for (std::size_t i = 0; i < terms.size(); ++i)
        sum->AddChild(BuildFormulaTerm(terms[i], i, placement.FirstPlus, placement.Mode, placement.ExponentBoxes));
    // Makes the number of slots exact: with Slots = 2 a sum of four terms keeps its first two, and
    // with Slots = 5 a sum of three gets two empty slots.
    if (placement.Mode == InputModeStruktuurne && placement.Slots >= 1) {
        while (sum->ChildCount() > placement.Slots)
            sum->DeleteChild(sum->ChildCount() - 1);
        while (sum->ChildCount() < placement.Slots)
            sum->AddChild(EmptySlot());
    }
    if (placement.Mode == InputModeVaba)
        sum->ConstraintCode = BoxWholeResult;

    auto bracket = std::make_unique<TSulgavaldis>();
    // A whole product has no factors left beside it, so its sum can do without visible brackets.
    bracket->SetBracket(placement.Whole ? "" : "(");
    if (placement.Mode == InputModeVaba && !placement.Whole)
        bracket->ConstraintCode = BoxWholeResult;
    bracket->AddChild(std::move(sum));
    if (!placement.Plus && !placement.Minus)
        return bracket;
    auto product = std::make_unique<TKorJag>();
    if (placement.Plus)
        product->AddChild(TMark::CreateFromSign("+"));
    if (placement.Minus)
        product->AddChild(TMark::CreateFromSign("-"));
    product->AddChild(std::move(bracket));
    return product;
}

void PlaceFormulaResult(std::unique_ptr<TAvaldis>& expression, const TFormulaTerms& terms,
                        const TFormulaPlacement& placement)
{
    std::unique_ptr<TAvaldis> result = BuildFormulaResult(terms, placement);
    TAvaldis* parent = placement.Parent;
    if (parent == nullptr) {
        // The assignment frees the old tree, so the marked nodes must not be used after it.
        expression = std::move(result);
        return;
    }
    const int at = placement.Marked.empty() ? -1 : parent->IndexOfChild(placement.Marked[0]);
    if (at < 0)
        throw EInternalError("the marked parts are not children of their parent");
    // The result goes in before the marks are removed, while the first of them still shows the
    // position.
    const TAvaldis* placed = parent->InsertChild(at, std::move(result));
    // Outside a product there are no operators to repair, so taking out the marked nodes is
    // enough.
    if (!parent->Is<TKorJag>()) {
        for (const TAvaldis* node : placement.Marked) {
            if (node != nullptr && node->Parent() == parent)
                parent->RemoveChild(node);
        }
        return;
    }
    // Both operators are read while the marked parts are still there, as removing them can take
    // operators along. In a:bc with b marked both are ":", so c goes on being divided after b is
    // gone.
    const std::string before = OperatorBefore(*parent, at);
    const std::string after = OperatorBehindMarked(*parent, placement.Marked);
    RemoveMarkedFactors(*parent, placement.Marked);
    // The factors left beside the result are joined to it by their
    // operators, a "*" only where they do not read side by side
    // ((2x+2)(x-1), not (2x+2)*(x-1)).
    int where = parent->IndexOfChild(placed);
    // An operator put in front moves the result one place on, and the join behind it has to
    // follow.
    if (JoinFactorsAt(*parent, where, before))
        ++where;
    JoinFactorsAt(*parent, where + 1, after);
}

}  // namespace kolvik

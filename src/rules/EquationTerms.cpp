/*
 * Splits equations, inequalities and their systems into terms, and reads, matches and builds those
 * terms for the rules. The lists made here hold plain pointers into the expression's tree, so they
 * own nothing and last only as long as the nodes do. Matching a typed term joins two readings of
 * it: its value, with letters counted as 1, and its variable powers. Building goes the other way,
 * from a coefficient and powers to a new tree that the caller owns. Refusals of a marking or a
 * missing relation are raised as rule exceptions, while plain searches answer with nullptr or
 * false.
 */
#include "rules/EquationTerms.h"

#include "model/AvaldisParser.h"
#include "model/WorkBound.h"
#include "rules/MonomialRoutines.h"
#include "rules/Rule.h"
#include "rules/RuleExceptions.h"
#include "rules/RuleHelpers.h"

namespace kolvik {

namespace {

bool IsFractionNode(const TAvaldis* node)
{
    return node != nullptr && (node->Is<TMurd>() || node->Is<TSegaarv>());
}

// Depth-first search that returns at the first hit, so in 3y + x it finds y. A branch deeper than
// MaxTreeDepth is given up as holding no variable, which bounds the recursion.
const TAvaldis* FirstVariableBelow(const TAvaldis* node, int depth)
{
    if (node == nullptr || depth > MaxTreeDepth)
        return nullptr;
    if (node->Is<TMuutuja>())
        return node;
    if (const TAvaldisContainer* container = node->AsContainer()) {
        for (const auto& child : container->Children()) {
            if (const TAvaldis* found = FirstVariableBelow(child.get(), depth + 1))
                return found;
        }
    }
    return nullptr;
}

// False once the second letter is found.
bool WalkTwoVariables(const TAvaldis* node, std::string& first, std::string& second, int depth)
{
    if (node == nullptr || depth > MaxTreeDepth)
        return true;
    if (node->Is<TMuutuja>()) {
        const std::string& name = node->GetVariableName();
        if (first.empty() || first == name) {
            first = name;
        } else {
            second = name;
            return false;
        }
        return true;
    }
    if (const TAvaldisContainer* container = node->AsContainer()) {
        for (const auto& child : container->Children()) {
            if (!WalkTwoVariables(child.get(), first, second, depth + 1))
                return false;
        }
    }
    return true;
}

}  // namespace

TAvaldisRefs SideTerms(const TAvaldis* side)
{
    if (side == nullptr)
        return {};
    if (side->Is<TSumVah>()) {
        const TAvaldised& children = side->AsContainer()->Children();
        // The work is charged before the list is built, in proportion to the number of children,
        // so a very long sum counts against the thread's work bound.
        TWorkBound::Charge(1 + children.size());
        TAvaldisRefs terms;
        terms.reserve(children.size());
        for (const auto& term : children) {
            if (term != nullptr)
                terms.push_back(term.get());
        }
        return terms;
    }
    // The list type holds non-const pointers, hence the cast; this function itself changes nothing
    // in the side.
    return {const_cast<TAvaldis*>(side)};
}

TAvaldisRefs RelationTerms(const TAvaldis& relation)
{
    if (!relation.Is<TVorrand>() || relation.ChildCount() < 3)
        return {};
    TAvaldisRefs terms = SideTerms(relation.GetLeftSide());
    // The right side's terms keep their own signs and the relation sign is left out: 2x + 1 = 5
    // gives 2x, 1, 5. The list alone does not show where the right side begins.
    const TAvaldisRefs right = SideTerms(relation.GetRightSide());
    terms.insert(terms.end(), right.begin(), right.end());
    return terms;
}

TSmartArv TermValue(const TAvaldis& term)
{
    return term.Evaluate();
}

TAvaldis* ActedRelation(TAvaldis& expression)
{
    TAvaldis* relation = &expression;
    if (expression.Is<TSysteem>()) {
        // Only the first marked node counts here; further marks are not refused, which is the work
        // of CheckRelationMarked.
        const TAvaldisRefs marked = expression.GetSelected();
        relation = marked.empty() ? nullptr : marked.front();
    }
    if (relation == nullptr || !relation->Is<TVorrand>() || relation->ChildCount() < 3)
        return nullptr;
    return relation;
}

TAvaldis& ActedRelationOrRefuse(TAvaldis& expression, int32_t errorCode)
{
    TAvaldis* relation = ActedRelation(expression);
    if (relation == nullptr)
        throw ERuleException(errorCode);
    return *relation;
}

TAvaldis& SideAsSum(TAvaldis& relation, int index)
{
    if (!relation.GetChild(index)->Is<TSumVah>()) {
        auto sum = std::make_unique<TSumVah>();
        // The old side is taken out of its slot before the sum is put there, so the node has one
        // owner throughout and is moved, not copied. The slot is empty between these two
        // statements.
        sum->AddChild(relation.SetChild(index, nullptr));
        relation.SetChild(index, std::move(sum));
    }
    return *relation.GetChild(index);
}

TAvaldis& CheckRelationMarked(TAvaldis& expression, const TRelationMarkCodes& codes)
{
    if (!expression.Is<TVorrand>() && !expression.Is<TSysteem>())
        throw ERuleMarkException(codes.NoRelation);
    const TAvaldisRefs marked = expression.GetSelected();
    if (expression.Is<TSysteem>()) {
        if (marked.empty())
            throw ERuleMarkException(codes.NothingMarked);
        // With two parts marked, the first of them no relation, this flag decides the refusal:
        // set, the first part is reported as no relation; unset, the second is reported as one too
        // many.
        if (codes.NotRelationFirst && !marked[0]->Is<TVorrand>())
            RefuseMarkAt(codes.NotRelation, *marked[0]);
        if (marked.size() > 1)
            RefuseMarkAt(codes.SeveralMarked, *marked[1]);
        if (!marked[0]->Is<TVorrand>())
            RefuseMarkAt(codes.NotRelation, *marked[0]);
        return *marked[0];
    }
    // Outside a system an empty marking is accepted and stands for the whole relation.
    if (!marked.empty() && !marked[0]->Is<TVorrand>())
        RefuseMarkAt(codes.NotRelation, *marked[0]);
    if (expression.ChildCount() < 3)
        throw ERuleMarkException(codes.NoRelation);
    return expression;
}

// An exact match removes the term from the list, so two equal expected terms need two typed ones.
// The sign test only looks and removes nothing: with -3x expected, a typed 3x gives SignDiffers
// and -3x stays in the list, while 4x gives None.
TTermMatch TakeExpectedTerm(TExpectedTerms& terms, const TAvaldis& typed)
{
    const TSmartArv value = TermValue(typed);
    const TVarPows pows = MonomialVarPows(typed);
    const auto same = [&](const TExpectedTerm& term) {
        return term.Value.Compare(value) == 0 && term.Pows.SameAs(pows);
    };
    if (terms.TakeFirst(same))
        return TTermMatch::Taken;
    TSmartArv magnitude = value;
    magnitude.Abs();
    const bool signDiffers = terms.Any([&](const TExpectedTerm& term) {
        TSmartArv expected = term.Value;
        expected.Abs();
        return expected.Compare(magnitude) == 0 && term.Pows.SameAs(pows);
    });
    return signDiffers ? TTermMatch::SignDiffers : TTermMatch::None;
}

void DropZeroTerms(TExpectedTerms& terms)
{
    terms.TakeAll([](const TExpectedTerm& term) { return term.Value.CompareInt64(0) == 0; });
}

bool IsProblem(const TProblemContext* problem, TProblemClass problemClass)
{
    return problem != nullptr && problem->IsA(problemClass);
}

bool IsNonZeroNumber(const TAvaldis* node)
{
    if (!TRule::IsNumber(node))
        return false;
    try {
        return node->Evaluate().CompareInt64(0) != 0;
    } catch (const EArithmException&) {
        // A number whose evaluation fails is not reported as non-zero, so a caller about to divide
        // by it gets false rather than an exception.
        return false;
    }
}

TAvaldis* EquationOf(TAvaldis* node)
{
    while (node != nullptr && !node->Is<TVorrand>())
        node = node->Parent();
    return node;
}

std::string ReversedRelation(const std::string& sign)
{
    if (sign == "<")
        return ">";
    if (sign == ">")
        return "<";
    if (sign == "<=")
        return ">=";
    if (sign == ">=")
        return "<=";
    // "=" ends up here and stays as it is, as does any text that is no relation sign.
    return sign;
}

bool IsRelationSign(const std::string& text)
{
    return text == "=" || text == "<" || text == ">" || text == "<=" || text == ">=";
}

bool IsFractionTerm(const TAvaldis* term)
{
    if (IsFractionNode(term))
        return true;
    if (term == nullptr || !term->Is<TKorJag>() || term->ChildCount() == 0)
        return false;
    if (IsFractionNode(term->GetChild(0)))
        return true;
    // The second child is tried because a signed term keeps its sign as first child: -2/3 may
    // stand as the product of "-" and 2/3.
    return term->ChildCount() > 1 && IsFractionNode(term->GetChild(1));
}

int32_t CountFractionTerms(const TAvaldisRefs& terms)
{
    int32_t count = 0;
    for (const TAvaldis* term : terms) {
        if (IsFractionTerm(term))
            ++count;
    }
    return count;
}

TAvaldis* FractionOfTerm(TAvaldis* term)
{
    const auto openProduct = [](TAvaldis* t) -> TAvaldis* {
        if (t == nullptr || !t->Is<TKorJag>() || t->ChildCount() == 0)
            return t;
        TAvaldis* first = t->GetChild(0);
        if (IsFractionNode(first))
            return first;
        return t->ChildCount() > 1 ? t->GetChild(1) : nullptr;
    };
    TAvaldis* t = openProduct(term);
    // One bracket is opened, and a product inside it is searched the same way, so the 3/4 of
    // -(3/4) is found.
    if (t != nullptr && t->Is<TSulgavaldis>() && t->ChildCount() > 0)
        t = openProduct(t->GetChild(0));
    if (t == nullptr)
        return nullptr;
    if (t->Is<TMurd>())
        return t;
    // A mixed number keeps its fraction part as second child, so 2 1/4 yields the node 1/4.
    if (t->Is<TSegaarv>() && t->ChildCount() > 1 && t->GetChild(1) != nullptr && t->GetChild(1)->Is<TMurd>())
        return t->GetChild(1);
    return nullptr;
}

int64_t TermsCommonDenominator(const TAvaldisRefs& terms)
{
    // Starting from 1 makes terms without a fraction neutral: for 1/4, x and 5/6 the value goes 1,
    // 4, 4, 12. An evaluation that fails raises to the caller.
    TSmartArv d = TSmartArv::CreateFromInt64(1);
    for (TAvaldis* term : terms) {
        const TAvaldis* fraction = FractionOfTerm(term);
        if (fraction != nullptr && fraction->GetDenominator() != nullptr)
            d.LcmWith(fraction->GetDenominator()->Evaluate());
    }
    return d.Numerator;
}

const TAvaldis* FindFirstVariable(const TAvaldis* expression)
{
    return FirstVariableBelow(expression, 0);
}

void FindTwoVariables(const TAvaldis* expression, std::string& first, std::string& second)
{
    // Only second is cleared. With first passed in as "x", the expression y + x gives second = "y"
    // at its first variable; with first empty, it gives first = "y" and second = "x".
    second.clear();
    WalkTwoVariables(expression, first, second, 0);
}

bool ContainsLetter(const TAvaldis& expression, const std::string& name)
{
    // An empty name must be ruled out first, since find reports an empty string as present in
    // every text.
    return !name.empty() && expression.GetText().find(name) != std::string::npos;
}

bool IsWrittenDecimal(const TAvaldis& node)
{
    // The written text decides, not the value: 4,0 counts as a decimal although its value is
    // whole.
    return node.Is<TArv>() && node.GetNumberText().find_first_of(",.") != std::string::npos;
}

TVarPows MonomialVarPows(const TAvaldis& term)
{
    if (term.Is<TKorJag>())
        return FactorListVarPows(term.GetChildren());
    if (term.Parent() != nullptr)
        return FactorListVarPows({const_cast<TAvaldis*>(&term)});
    // The factor walk expects children of a product, so a term without a parent is cloned into a
    // temporary one. The term itself stays where it is, and the copy goes away with the wrapper on
    // return.
    TKorJag wrapper;
    TAvaldis* copy = wrapper.AddChild(term.Clone());
    return FactorListVarPows({copy});
}

TAvaldis* FindSubstitutionVariable(TAvaldis* expression)
{
    if (expression == nullptr)
        return nullptr;
    const TAvaldisRefs marked = expression->GetSelected();
    if (!marked.empty()) {
        TAvaldis* first = marked[0];
        if (first->Is<TMuutuja>())
            return first;
        // A signed variable such as -x is a product with the sign first, so the variable is looked
        // for in the second child.
        if (first->Is<TKorJag>() && first->ChildCount() >= 2 && first->GetChild(1)->Is<TMuutuja>())
            return first->GetChild(1);
        if (marked.size() >= 2 && marked[1]->Is<TMuutuja>())
            return marked[1];
    }
    // In a system the marking alone decides and the equations are not searched, so the result may
    // be a node that is no variable and the caller has to check it.
    if (expression->Is<TSysteem>()) {
        if (marked.size() == 2)
            return marked[1];
        return marked.size() == 1 ? marked[0] : nullptr;
    }
    if (expression->Is<TMuutuja>())
        return expression;
    if (expression->AsContainer() == nullptr)
        return nullptr;
    for (TAvaldis* child : expression->GetChildren()) {
        if (TAvaldis* found = FindSubstitutionVariable(child))
            return found;
    }
    return nullptr;
}

TVarPows FactorListVarPows(const TAvaldisRefs& factors)
{
    return MarkedVarPows(factors, KorjagMonomialVariant());
}

void AddFactorVarPows(const TAvaldis& node, TVarPows& pows, bool add)
{
    AddFactorPowers(node, pows, add, KorjagMonomialVariant());
}

void AddLeafVarPows(const TAvaldis& node, TVarPows& pows, bool add)
{
    const bool variable = node.Is<TMuutuja>();
    // Only a power standing directly on a variable counts; a power of a bracket or of a number
    // adds nothing.
    const bool power = node.Is<TAste>() && node.GetBase() != nullptr && node.GetBase()->Is<TMuutuja>()
        && node.GetExponent() != nullptr;
    if (variable || power)
        AddLeafPowers(node, pows, add);
}

void AppendVariablePart(TAvaldis& product, const TVarPows& pows)
{
    for (int i = 0; i < pows.Count(); ++i) {
        const int64_t exponent = pows.GetExponent(i);
        auto variable = TMuutuja::CreateFromName(pows.GetName(i));
        // Every exponent other than 1 gets a power node: x with 1 and y with -2 append x and then
        // y to the power -2, in the order of pows.
        if (exponent == 1)
            product.AddChild(std::move(variable));
        else
            product.AddChild(TAste::CreateFromParts(std::move(variable), ExponentNode(exponent)));
    }
}

// For w = -3 and x the result is [-, [3, x]]; w = 0 takes "+". The sign is held apart, so the
// number is built from |w|. Sign, Body and Number point into Term, which owns them, and are valid
// only while it lives.
TSignedTerm MakeSignedTerm(const TSmartArv& w, const TVarPows& pows)
{
    TSmartArv magnitude = w;
    magnitude.Abs();
    TSignedTerm made;
    auto term = std::make_unique<TKorJag>();
    made.Sign = term->AddChild(TMark::CreateFromSign(w.IsNegative() ? "-" : "+"));
    auto body = std::make_unique<TKorJag>();
    made.Number = body->AddChild(CoefficientNode(magnitude));
    AppendVariablePart(*body, pows);
    // For w = -1 and x the number node stays in place with empty text, so the term reads -x and
    // made.Number can still be used. Without variables the 1 must remain, or the term would show
    // no number at all.
    if (pows.Count() > 0 && magnitude.CompareInt64(1) == 0 && made.Number->Is<TArv>())
        made.Number->SetNumberText("");
    made.Body = term->AddChild(std::move(body));
    made.Term = std::move(term);
    return made;
}

std::unique_ptr<TAvaldis> ParseOrNull(const std::string& text)
{
    try {
        return ParseTyped(text);
    } catch (const EArithmException&) {
        return nullptr;
    }
}

}  // namespace kolvik

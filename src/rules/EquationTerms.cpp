#include "rules/EquationTerms.h"

#include "model/AvaldisParser.h"
#include "rules/MonomialRoutines.h"
#include "rules/Rule.h"
#include "rules/RuleHelpers.h"

namespace kolvik {

namespace {

bool IsFractionNode(const TAvaldis* node)
{
    return node != nullptr && (node->Is<TMurd>() || node->Is<TSegaarv>());
}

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
        TAvaldisRefs terms;
        for (TAvaldis* term : side->GetChildren()) {
            if (term != nullptr)
                terms.push_back(term);
        }
        return terms;
    }
    return {const_cast<TAvaldis*>(side)};
}

TAvaldisRefs RelationTerms(const TAvaldis& relation)
{
    if (!relation.Is<TVorrand>() || relation.ChildCount() < 3)
        return {};
    TAvaldisRefs terms = SideTerms(relation.GetLeftSide());
    for (TAvaldis* term : SideTerms(relation.GetRightSide()))
        terms.push_back(term);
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
        const TAvaldisRefs marked = expression.GetSelected();
        relation = marked.empty() ? nullptr : marked.front();
    }
    if (relation == nullptr || !relation->Is<TVorrand>() || relation->ChildCount() < 3)
        return nullptr;
    return relation;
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
    if (t != nullptr && t->Is<TSulgavaldis>() && t->ChildCount() > 0)
        t = openProduct(t->GetChild(0));
    if (t == nullptr)
        return nullptr;
    if (t->Is<TMurd>())
        return t;
    if (t->Is<TSegaarv>() && t->ChildCount() > 1 && t->GetChild(1) != nullptr && t->GetChild(1)->Is<TMurd>())
        return t->GetChild(1);
    return nullptr;
}

int64_t TermsCommonDenominator(const TAvaldisRefs& terms)
{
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
    second.clear();
    WalkTwoVariables(expression, first, second, 0);
}

bool ContainsLetter(const TAvaldis& expression, const std::string& name)
{
    return !name.empty() && expression.GetText().find(name) != std::string::npos;
}

TVarPows MonomialVarPows(const TAvaldis& term)
{
    if (term.Is<TKorJag>())
        return FactorListVarPows(term.GetChildren());
    if (term.Parent() != nullptr)
        return FactorListVarPows({const_cast<TAvaldis*>(&term)});
    TKorJag wrapper;
    TAvaldis* copy = wrapper.AddChild(term.Clone());
    return FactorListVarPows({copy});
}

TVarPows FactorListVarPows(const TAvaldisRefs& factors)
{
    TVarPows pows;
    std::size_t skip = 0;
    if (!factors.empty() && factors[0] != nullptr && factors[0]->Is<TMark>()
        && (factors[0]->GetSign() == "+" || factors[0]->GetSign() == "-"))
        skip = 1;
    if (skip >= factors.size() || factors[skip] == nullptr || factors[skip]->Parent() == nullptr)
        return pows;
    const TAvaldis* product = factors[skip]->Parent();
    bool add = true;
    std::size_t k = skip;
    for (const TAvaldis* child : product->GetChildren()) {
        if (k >= factors.size())
            break;
        if (child == nullptr)
            continue;
        if (child->Is<TMark>()) {
            if (child->GetSign() == "*")
                add = true;
            else if (child->GetSign() == ":")
                add = false;
        }
        if (child != factors[k])
            continue;
        if (child->Is<TMuutuja>() || TRule::IsAste(child) || child->Is<TKorJag>()) {
            AddFactorVarPows(*child, pows, add);
        } else if (child->Is<TSulgavaldis>() && child->ChildCount() > 0
                   && TRule::IsMonomial(child->GetChild(0), false)) {
            AddFactorVarPows(*child->GetChild(0), pows, add);
        }
        ++k;
    }
    return pows;
}

void AddFactorVarPows(const TAvaldis& node, TVarPows& pows, bool add)
{
    if (node.Is<TMuutuja>() || TRule::IsAste(&node)) {
        AddLeafVarPows(node, pows, add);
        return;
    }
    if (!node.Is<TKorJag>())
        return;
    try {
        const TVarPows inner = FactorListVarPows(node.GetChildren());
        for (int i = 0; i < inner.Count(); ++i) {
            if (add)
                pows.AddExponent(inner.GetName(i), inner.GetExponent(i));
            else
                pows.SubtractExponent(inner.GetName(i), inner.GetExponent(i));
        }
    } catch (const Exception&) {
        // what was added before the failure stays
    }
}

void AddLeafVarPows(const TAvaldis& node, TVarPows& pows, bool add)
{
    std::string name;
    int64_t exponent = 1;
    if (node.Is<TMuutuja>()) {
        name = node.GetVariableName();
    } else if (node.Is<TAste>() && node.GetBase() != nullptr && node.GetBase()->Is<TMuutuja>()
               && node.GetExponent() != nullptr) {
        name = node.GetBase()->GetVariableName();
        exponent = node.GetExponent()->Evaluate().Numerator;
    }
    if (name.empty())
        return;
    if (add)
        pows.AddExponent(name, exponent);
    else
        pows.SubtractExponent(name, exponent);
}

void AppendVariablePart(TAvaldis& product, const TVarPows& pows)
{
    for (int i = 0; i < pows.Count(); ++i) {
        const int64_t exponent = pows.GetExponent(i);
        auto variable = TMuutuja::CreateFromName(pows.GetName(i));
        if (exponent == 1)
            product.AddChild(std::move(variable));
        else
            product.AddChild(TAste::CreateFromParts(std::move(variable), ExponentNode(exponent)));
    }
}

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

#include "rules/RuleHelpers.h"

#include "model/AvaldisParser.h"
#include "rules/Rule.h"
#include "rules/Equality.h"
#include "rules/RuleExceptions.h"
#include "rules/RuleFactory.h"

namespace kolvik {

std::unique_ptr<TAvaldis> AppliedCopy(TRule& rule, const TAvaldis& expression, int32_t inputMode,
                                      const TRuleObject* object)
{
    std::unique_ptr<TAvaldis> copy = expression.Clone();
    rule.Apply(copy, inputMode, object);
    if (!copy || copy->GetConstrained().empty())
        throw EInternalError("the result has no box");
    return copy;
}

void RefuseMarkAt(int32_t code, const TAvaldis& part)
{
    throw ERuleMarkException::CreateAt(code, part.StartPos(), part.EndPos());
}

void RefuseTyped(int32_t code, int32_t box)
{
    throw ERuleException::CreateWithValue(code, box);
}

bool MarksPassUnmarked(TRule& rule, const TAvaldis& expression)
{
    std::unique_ptr<TAvaldis> unmarked = expression.Clone();
    ClearMarks(*unmarked);
    try {
        rule.CheckMarks(*unmarked);
    } catch (const ERuleException&) {
        return false;
    }
    return true;
}

bool RuleFindsPlace(int32_t code, TAvaldis& expression, const TProblemContext* problem)
{
    std::unique_ptr<TRule> rule = CreateRuleByCode(code, problem);
    return rule && !FindRuleSelections(*rule, expression).empty();
}

const std::string& TypedBox(const TStrings& typed, std::size_t k)
{
    static const std::string empty;
    return k < typed.size() ? typed[k] : empty;
}

TStrings WithoutEmptyTemplates(const TStrings& typed)
{
    TStrings cleaned = typed;
    for (std::string& text : cleaned)
        TAvaldisParser::RemoveEmptyTemplates(text);
    return cleaned;
}

std::unique_ptr<TAvaldis> ParseTyped(const std::string& text)
{
    try {
        return ParseAvaldis(text);
    } catch (const EParseException&) {
        return nullptr;
    }
}

void ReadTypedVariablePowers(const TStrings& typed, std::size_t first, std::size_t last, int32_t errVariable,
                             int32_t errExponent, TVarPows& pows)
{
    for (std::size_t k = first; k < last; k += 2) {
        const std::string& variableText = TypedBox(typed, k);
        const std::string& exponentText = TypedBox(typed, k + 1);
        if (variableText.empty() && exponentText.empty())
            continue;
        std::unique_ptr<TAvaldis> variable = ParseTyped(variableText);
        if (!TRule::IsMuutuja(variable.get()))
            RefuseTyped(errVariable, static_cast<int32_t>(k));
        int64_t exponent = 1;
        if (!exponentText.empty()) {
            std::unique_ptr<TAvaldis> number = ParseTyped(exponentText);
            if (!TRule::IsTaisarvWithModes(number.get(), 2, 1))
                RefuseTyped(errExponent, static_cast<int32_t>(k + 1));
            exponent = number->Evaluate().Numerator;
        }
        pows.AddExponent(variable->GetVariableName(), exponent);
    }
}

bool IsUnsignedNumber(const TAvaldis* node)
{
    return TRule::IsTaisarvWithModes(node, 1, 1) || TRule::IsKymnendWithModes(node, 1, 1)
        || TRule::IsMurdWithModes(node, 1, 1) || TRule::IsSegaWithModes(node, 1, 1);
}

namespace {

// The factor's text begins with a letter or a bracket.
bool BeginsWithLetterOrBracket(const TAvaldis& factor)
{
    const TAvaldis* node = &factor;
    while (node != nullptr) {
        if (node->Is<TMuutuja>() || node->Is<TSulgavaldis>())
            return true;
        if (!node->Is<TAste>() && !node->Is<TKorJag>())
            return false;
        node = node->ChildCount() > 0 ? node->GetChild(0) : nullptr;
        if (node != nullptr && node->Is<TMark>())
            return false;
    }
    return false;
}

}  // namespace

bool ReadsSideBySide(const TAvaldis& first, const TAvaldis& second)
{
    if (!BeginsWithLetterOrBracket(second) || first.Is<TSegaarv>() || first.Is<TSumVah>())
        return false;
    if (first.Is<TKorJag>()) {
        for (const TAvaldis* child : first.GetChildren()) {
            if (child == nullptr || child->Is<TMark>() || child->Is<TSegaarv>())
                return false;
        }
    }
    return true;
}

bool WritesOperatorBetween(const std::string& op, const TAvaldis& first, const TAvaldis& second)
{
    return op != "*" || !ReadsSideBySide(first, second);
}

namespace {

// Whether op goes between the factors first and second, which stand in
// product after its children before index `before`: where
// WritesOperatorBetween asks it, and where they follow a ":" (a:b c is
// a:(b*c)), so that a "*" keeps the second factor multiplied.
// A rule's result written as an empty sign and one factor (the sign box of
// a result that has no sign) is written as that factor.
const TAvaldis& AsWritten(const TAvaldis& node)
{
    if (node.Is<TKorJag>() && node.ChildCount() == 2 && node.GetChild(0) != nullptr && node.GetChild(0)->Is<TMark>()
        && node.GetChild(0)->GetSign().empty() && node.GetChild(1) != nullptr && !node.GetChild(1)->Is<TMark>())
        return *node.GetChild(1);
    return node;
}

bool OperatorNeededIn(const TAvaldis& product, int before, const std::string& op, const TAvaldis& first,
                      const TAvaldis& second)
{
    for (int i = before - 1; i >= 0; --i) {
        const TAvaldis* child = product.GetChild(i);
        if (child != nullptr && child->Is<TMark>() && (child->GetSign() == "*" || child->GetSign() == ":")) {
            if (child->GetSign() == ":")
                return true;
            break;
        }
    }
    return WritesOperatorBetween(op, AsWritten(first), AsWritten(second));
}

bool IsFactorNode(const TAvaldis* node) { return node != nullptr && !node->Is<TMark>(); }

}  // namespace

bool JoinFactorsAt(TAvaldis& product, int at, const std::string& op)
{
    if (at <= 0 || at >= product.ChildCount())
        return false;
    const TAvaldis* first = product.GetChild(at - 1);
    const TAvaldis* second = product.GetChild(at);
    if (!IsFactorNode(first) || !IsFactorNode(second) || !OperatorNeededIn(product, at, op, *first, *second))
        return false;
    product.InsertChild(at, TMark::CreateFromSign(op));
    return true;
}

bool DropNeedlessTimesAt(TAvaldis& product, int at)
{
    if (at <= 0 || at + 1 >= product.ChildCount())
        return false;
    const TAvaldis* mark = product.GetChild(at);
    const TAvaldis* first = product.GetChild(at - 1);
    const TAvaldis* second = product.GetChild(at + 1);
    if (mark == nullptr || !mark->Is<TMark>() || mark->GetSign() != "*" || mark->ConstraintCode != NoConstraintCode
        || !IsFactorNode(first) || !IsFactorNode(second) || OperatorNeededIn(product, at - 1, "*", *first, *second))
        return false;
    product.DeleteChild(at);
    return true;
}

void RequireOneProduct(const TAvaldisRefs& parts, int32_t code)
{
    if (parts.empty())
        return;
    const TAvaldis* common = CommonAncestor(parts.front(), parts.back());
    if (common == nullptr || !common->Is<TKorJag>())
        throw ERuleMarkException(code);
    for (const TAvaldis* part : parts) {
        if (part->Parent() != common)
            RefuseMarkAt(code, *part);
    }
}

bool Contains(const TAvaldisRefs& list, const TAvaldis* node)
{
    for (const TAvaldis* item : list) {
        if (item == node)
            return true;
    }
    return false;
}

const TAvaldis* NextSibling(const TAvaldis& node)
{
    const TAvaldis* parent = node.Parent();
    if (parent == nullptr)
        return nullptr;
    const int at = parent->IndexOfChild(&node);
    return at >= 0 && at + 1 < parent->ChildCount() ? parent->GetChild(at + 1) : nullptr;
}

void ReplaceNode(std::unique_ptr<TAvaldis>& root, TAvaldis* node, std::unique_ptr<TAvaldis> replacement)
{
    TAvaldis* parent = node->Parent();
    if (parent == nullptr) {
        root = std::move(replacement);
        return;
    }
    parent->SetChild(parent->IndexOfChild(node), std::move(replacement));  // the old node is freed here
}

}  // namespace kolvik

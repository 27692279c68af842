/*
 * Shared steps for rules that check a marking, read typed results or rebuild a product.
 * AppliedCopy and MarksPassUnmarked work on clones, so the expression they are given keeps its
 * form and its marks. Whether a "*" has to be written is decided in WritesOperatorIn alone:
 * JoinFactorsAt inserts by its answer, while DropNeedlessTimesAt and ReplaceNode remove by it, so
 * inserting and removing agree. The Refuse functions raise rule exceptions with the calling rule's
 * own error code.
 */
#include "rules/RuleHelpers.h"

#include "model/AvaldisParser.h"
#include "model/Exception.h"
#include "model/WorkBound.h"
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
    // Apply gets the pointer by reference and may replace the root or leave it null, so both the
    // tree and its boxes are tested here.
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
    // The marks are cleared on a clone because the learner's marking in expression must survive
    // the trial.
    std::unique_ptr<TAvaldis> unmarked = expression.Clone();
    ClearMarks(*unmarked);
    try {
        rule.CheckMarks(*unmarked);
    } catch (const ERuleException&) {
        // A refusal by the rule is the answer "no"; exceptions of unrelated classes still reach
        // the caller.
        return false;
    }
    return true;
}

bool RuleFindsPlace(int32_t code, TAvaldis& expression, const TProblemContext* problem)
{
    std::unique_ptr<TRule> rule = CreateRuleByCode(code, problem);
    // A code outside the table gives a null rule, which is tested first and answers false.
    return rule && !FindRuleSelections(*rule, expression).empty();
}

const std::string& TypedBox(const TStrings& typed, std::size_t k)
{
    // Static, because the function returns a reference and a box beyond the end has no string of
    // its own to refer to.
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
    // With first = 1 and last = 5 this reads the pairs (1, 2) and (3, 4). A refusal at a later
    // pair leaves the exponents of the earlier pairs in pows.
    for (std::size_t k = first; k < last; k += 2) {
        const std::string& variableText = TypedBox(typed, k);
        const std::string& exponentText = TypedBox(typed, k + 1);
        // Only a pair with both boxes empty is skipped; an exponent typed without a variable goes
        // on to the variable check.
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
            // Only an integer gets this far, so the numerator is its whole value.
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

// A bracket that is not written (a rule's box around a value that stands
// without brackets).
bool IsUnwrittenBracket(const TAvaldis& node)
{
    return node.Is<TSulgavaldis>() && node.GetBracket().empty() && node.ChildCount() == 1;
}

// A sign or a "*" that a rule's result begins with, before its factors.
bool IsLeadingSign(const TAvaldis* node)
{
    if (node == nullptr || !node->Is<TMark>())
        return false;
    const std::string& sign = node->GetSign();
    return sign.empty() || sign == "+" || sign == "-" || sign == "*";
}

// The factor's text begins with a letter or a bracket.
bool BeginsWithLetterOrBracket(const TAvaldis& factor)
{
    // Walks down the leftmost branch until a node decides. For x^{2}y it goes from the product to
    // the power to x and answers true; for 2x it stops at the number 2 and answers false.
    const TAvaldis* node = &factor;
    while (node != nullptr) {
        if (IsUnwrittenBracket(*node)) {
            node = node->GetChild(0);
            continue;
        }
        if (node->Is<TMuutuja>() || node->Is<TSulgavaldis>())
            return true;
        if (!node->Is<TAste>() && !node->Is<TKorJag>())
            return false;
        const bool product = node->Is<TKorJag>();
        node = node->ChildCount() > 0 ? node->GetChild(0) : nullptr;
        // A product that begins with a mark shows that mark first, not a letter or a bracket.
        if (node != nullptr && node->Is<TMark>())
            return false;
        // A coefficient 1 left unwritten (1y is written y).
        if (product && node != nullptr && node->Is<TArv>() && node->GetNumberText().empty())
            node = NextSibling(*node);
    }
    return false;
}

}  // namespace

bool ReadsSideBySide(const TAvaldis& first, const TAvaldis& second)
{
    // Only first needs unwrapping here, since BeginsWithLetterOrBracket looks through unwritten
    // brackets of second itself.
    if (IsUnwrittenBracket(first))
        return ReadsSideBySide(*first.GetChild(0), second);
    if (!BeginsWithLetterOrBracket(second) || first.Is<TSegaarv>() || first.Is<TSumVah>())
        return false;
    if (first.Is<TKorJag>()) {
        // A sign before the factors stays before them: -(2x+2) and (x+3)
        // are written -(2x+2)(x+3).
        for (int i = 0; i < first.ChildCount(); ++i) {
            const TAvaldis* child = first.GetChild(i);
            // Only the mark at index 0 is excused. In 2*3 the "*" stands at index 1 and makes the
            // answer false, as does a ":" at any index.
            if (i == 0 && IsLeadingSign(child))
                continue;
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

// A rule's result written as an empty sign and one factor (the sign box of
// a result that has no sign) is written as that factor.
const TAvaldis& AsWritten(const TAvaldis& node)
{
    // An empty sign followed by x becomes x. With a written sign, or with more than one factor
    // after the empty one, the product is kept whole.
    if (node.Is<TKorJag>() && node.ChildCount() == 2 && node.GetChild(0) != nullptr && node.GetChild(0)->Is<TMark>()
        && node.GetChild(0)->GetSign().empty() && node.GetChild(1) != nullptr && !node.GetChild(1)->Is<TMark>())
        return *node.GetChild(1);
    return node;
}

}  // namespace

bool WritesOperatorIn(const TAvaldis& product, int before, const std::string& op, const TAvaldis& first,
                      const TAvaldis& second)
{
    // A result that begins with its own operation is joined to what stands
    // before it by that operation.
    const TAvaldis* lead = first.Is<TKorJag>() && first.ChildCount() > 0 ? first.GetChild(0) : nullptr;
    // The test is made on first as it was passed, before AsWritten, and holds whatever the marks
    // further left are.
    if (lead != nullptr && lead->Is<TMark>() && lead->GetSign() == ":")
        return true;
    // Setting before to 0 switches the scan below off: first is already multiplied by its own "*",
    // so an earlier ":" in product no longer matters.
    if (lead != nullptr && lead->Is<TMark>() && lead->GetSign() == "*")
        before = 0;
    // Looks left for the nearest "*" or ":" and passes over factors and other signs. For c after
    // a:b the nearest is ":", so the operator is written; for d after a:b*c it is "*", and the two
    // factors decide by how they read.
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

namespace {

bool IsFactorNode(const TAvaldis* node) { return node != nullptr && !node->Is<TMark>(); }

// The child at index at of product is a "*" with a factor on either side.
bool IsTimesBetweenFactors(const TAvaldis& product, int at)
{
    // A mark at either end has no factor on one side. The test also lets ReplaceNode ask about at
    // - 1 and at + 1 without checking the range first.
    if (at <= 0 || at + 1 >= product.ChildCount())
        return false;
    const TAvaldis* mark = product.GetChild(at);
    return mark != nullptr && mark->Is<TMark>() && mark->GetSign() == "*" && IsFactorNode(product.GetChild(at - 1))
           && IsFactorNode(product.GetChild(at + 1));
}

// The child at index at of product is a "*" between two factors that
// JoinFactorsAt writes it between.
bool TimesNeededAt(const TAvaldis& product, int at)
{
    // Passing at - 1 starts the scan for an earlier mark to the left of the first factor.
    return IsTimesBetweenFactors(product, at)
           && WritesOperatorIn(product, at - 1, "*", *product.GetChild(at - 1), *product.GetChild(at + 1));
}

}  // namespace

bool JoinFactorsAt(TAvaldis& product, int at, const std::string& op)
{
    if (at <= 0 || at >= product.ChildCount())
        return false;
    const TAvaldis* first = product.GetChild(at - 1);
    const TAvaldis* second = product.GetChild(at);
    if (!IsFactorNode(first) || !IsFactorNode(second) || !WritesOperatorIn(product, at, op, *first, *second))
        return false;
    // The second factor moves to at + 1, so a caller that walks the product by index has to allow
    // for the new mark.
    product.InsertChild(at, TMark::CreateFromSign(op));
    return true;
}

bool DropNeedlessTimesAt(TAvaldis& product, int at)
{
    // A "*" that carries a constraint code is itself a box of the result and stays even where the
    // factors read side by side.
    if (!IsTimesBetweenFactors(product, at) || product.GetChild(at)->ConstraintCode != NoConstraintCode
        || TimesNeededAt(product, at))
        return false;
    product.DeleteChild(at);
    return true;
}

void RequireOneProduct(const TAvaldisRefs& parts, int32_t code)
{
    if (parts.empty())
        return;
    // The common product alone is not enough, since a part may lie deeper inside it. With 2 and x
    // marked in 2x^{3} the product is common to both, but the parent of x is the power, so x is
    // refused below.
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
    // Compares addresses: another node with the same text does not count.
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
        // This frees the old tree, so node must not be used afterwards.
        root = std::move(replacement);
        return;
    }
    const int at = parent->IndexOfChild(node);
    const bool product = parent->Is<TKorJag>();
    // Both answers depend on the old node and must be taken before SetChild frees it. They also
    // keep a "*" that was already needless: only one that was needed before may be dropped.
    const bool neededAfter = product && TimesNeededAt(*parent, at + 1);
    const bool neededBefore = product && TimesNeededAt(*parent, at - 1);
    parent->SetChild(at, std::move(replacement));  // the old node is freed here
    // A "*" the node needed beside it goes where the replacement reads side
    // by side with the factor there (1{1/2}*x gives {3/2}x).
    if (neededAfter)
        DropNeedlessTimesAt(*parent, at + 1);
    // The right side is handled first because a deletion at at + 1 leaves at - 1 in place, while a
    // deletion on the left would shift the right mark to index at.
    if (neededBefore)
        DropNeedlessTimesAt(*parent, at - 1);
}

std::optional<std::string> PrintedText(const TAvaldis& node)
{
    try {
        return node.GetText();
    } catch (const EWorkBoundExceeded&) {
        // Handled ahead of the general case so that a spent work bound is not taken for a node
        // that cannot be printed.
        throw;
    } catch (const Exception&) {
        return std::nullopt;
    }
}

}  // namespace kolvik

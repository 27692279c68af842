#include "model/AnswerWriting.h"

#include <cctype>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/Avaldis.h"

namespace kolvik {

namespace {

const TAvaldis* WritingChild(const TAvaldis& node, std::size_t index)
{
    const TAvaldisContainer* container = node.AsContainer();
    if (container == nullptr || index >= container->Children().size())
        return nullptr;
    return container->Children()[index].get();
}

std::size_t WritingChildCount(const TAvaldis& node)
{
    const TAvaldisContainer* container = node.AsContainer();
    return container != nullptr ? container->Children().size() : 0;
}

bool IsLeadingSignMark(const TAvaldis* node)
{
    return node != nullptr && node->Is<TMark>() && (node->GetSign() == "-" || node->GetSign() == "+");
}

// A number written without a sign: digits, a fraction of two such or a
// mixed number of them.
bool IsUnsignedWrittenNumber(const TAvaldis* node)
{
    if (node == nullptr)
        return false;
    if (node->Is<TArv>())
        return true;
    if (!node->Is<TMurd>() && !node->Is<TSegaarv>())
        return false;
    const TAvaldis* first = WritingChild(*node, 0);
    const TAvaldis* second = WritingChild(*node, 1);
    return first != nullptr && second != nullptr && IsUnsignedWrittenNumber(first) && IsUnsignedWrittenNumber(second);
}

// A letter or a power of a letter.
bool IsLetterOrLetterPower(const TAvaldis* node)
{
    if (node == nullptr)
        return false;
    if (node->Is<TMuutuja>())
        return true;
    const TAvaldis* base = node->Is<TAste>() ? WritingChild(*node, 0) : nullptr;
    return base != nullptr && base->Is<TMuutuja>();
}

// The "*" marks of a product between a number and a letter factor, either
// way round, or between two letter factors.
int32_t ProductSignsIn(const TAvaldis& product)
{
    int32_t count = 0;
    const std::size_t size = WritingChildCount(product);
    for (std::size_t i = 1; i + 1 < size; ++i) {
        const TAvaldis* mark = WritingChild(product, i);
        if (mark == nullptr || !mark->Is<TMark>() || mark->GetSign() != "*")
            continue;
        const TAvaldis* before = WritingChild(product, i - 1);
        const TAvaldis* after = WritingChild(product, i + 1);
        const bool letterBefore = IsLetterOrLetterPower(before);
        const bool letterAfter = IsLetterOrLetterPower(after);
        if ((letterBefore && (letterAfter || IsUnsignedWrittenNumber(after))) || (IsUnsignedWrittenNumber(before) && letterAfter))
            ++count;
    }
    return count;
}

bool EndsInDecimalZero(const std::string& digits)
{
    return digits.find_first_of(",.") != std::string::npos && !digits.empty() && digits.back() == '0';
}

// A bracket that holds nothing that needs it: around a lone letter or
// number (a fraction or mixed number as a power's base needs it), around
// another bracket, or as a whole side, item or expression.
bool IsNeedlessBracketNode(const TAvaldis& bracket)
{
    const TAvaldis* inner = WritingChild(bracket, 0);
    if (inner == nullptr)
        return false;
    const TAvaldis* parent = bracket.Parent();
    if (parent == nullptr || parent->Is<TVorrand>() || parent->Is<TAritms>() || parent->Is<TSysteem>())
        return true;
    if (inner->Is<TSulgavaldis>() || inner->Is<TMuutuja>() || inner->Is<TArv>())
        return true;
    const bool powerBase = parent->Is<TAste>() && WritingChild(*parent, 0) == &bracket;
    return IsUnsignedWrittenNumber(inner) && !powerBase;
}

// A sign directly before a fraction whose numerator or denominator is
// itself written behind a sign.
bool IsSignBeforeSignedFraction(const TAvaldis& product)
{
    const TAvaldis* sign = WritingChild(product, 0);
    const TAvaldis* fraction = WritingChild(product, 1);
    if (!IsLeadingSignMark(sign) || fraction == nullptr || !fraction->Is<TMurd>())
        return false;
    for (std::size_t part = 0; part < 2; ++part) {
        const TAvaldis* inside = WritingChild(*fraction, part);
        if (inside != nullptr && inside->Is<TKorJag>() && IsLeadingSignMark(WritingChild(*inside, 0)))
            return true;
    }
    return false;
}

// Calls visit on every node of the tree, without recursion.
template <class TVisit>
void EachWrittenNode(const TAvaldis& root, TVisit visit)
{
    std::vector<const TAvaldis*> pending{&root};
    while (!pending.empty()) {
        const TAvaldis* node = pending.back();
        pending.pop_back();
        if (node == nullptr)
            continue;
        visit(*node);
        if (const TAvaldisContainer* container = node->AsContainer()) {
            for (const auto& child : container->Children())
                pending.push_back(child.get());
        }
    }
}

}  // namespace

TAnswerWritingFaults AnswerWritingFaults(const TAvaldis& answer, const TAvaldis* task, const TTStrings& parameters,
                                         bool decimalPlacesKept)
{
    // The task's decimals written with their zeros, each as often as it
    // writes it: the numbers of its expression and the runs of digits of
    // its parameters.
    std::unordered_map<std::string, int32_t> taskDecimals;
    if (task != nullptr && !decimalPlacesKept) {
        EachWrittenNode(*task, [&](const TAvaldis& node) {
            if (node.Is<TArv>() && EndsInDecimalZero(node.GetNumberText()))
                ++taskDecimals[node.GetNumberText()];
        });
    }
    for (const std::string& parameter : parameters) {
        for (std::size_t at = 0; at < parameter.size();) {
            std::size_t end = at;
            while (end < parameter.size() && (std::isdigit(static_cast<unsigned char>(parameter[end])) != 0
                                              || ((parameter[end] == ',' || parameter[end] == '.') && end > at)))
                ++end;
            if (end == at) {
                ++at;
                continue;
            }
            if (const std::string digits = parameter.substr(at, end - at); EndsInDecimalZero(digits))
                ++taskDecimals[digits];
            at = end;
        }
    }
    TAnswerWritingFaults faults;
    EachWrittenNode(answer, [&](const TAvaldis& node) {
        if (node.Is<TKorJag>()) {
            faults.ProductSigns += ProductSignsIn(node);
            if (IsSignBeforeSignedFraction(node))
                ++faults.DoubleSigns;
        } else if (node.Is<TSulgavaldis>()) {
            if (IsNeedlessBracketNode(node))
                ++faults.NeedlessBrackets;
        } else if (node.Is<TArv>() && !decimalPlacesKept && EndsInDecimalZero(node.GetNumberText())) {
            const auto kept = taskDecimals.find(node.GetNumberText());
            if (kept != taskDecimals.end() && kept->second > 0)
                --kept->second;
            else
                ++faults.DecimalZeros;
        }
    });
    return faults;
}

}  // namespace kolvik

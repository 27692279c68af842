#pragma once

// Tasks as a teacher may type them with brackets nothing needs: from a
// task's expression, the variants with one number, letter, power's base,
// factor, term or side of a relation wrapped in one and in two extra pairs
// of brackets, one place at a time. A term after its sign is wrapped without the sign
// (x-(3), as x(-3) would be a product); a mixed number is wrapped whole,
// not its parts ((2){1/3} is a product), and so are the parts of an
// expansion or a reduction. The variants have the value of the task.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/Avaldis.h"
#include "model/AvaldisParser.h"

namespace kolvik::test {

namespace redundant_brackets {

using TSpan = std::pair<int32_t, int32_t>;

inline bool IsSignMark(const TAvaldis* node)
{
    return node != nullptr && node->Is<TMark>() && (node->GetSign() == "+" || node->GetSign() == "-");
}

// The spans of the text that may be wrapped, below and at the node.
inline void CollectSpans(const TAvaldis& node, std::set<TSpan>& spans)
{
    const TAvaldisContainer* container = node.AsContainer();
    if (node.Is<TArv>() || node.Is<TMuutuja>() || node.Is<TSegaarv>())
        spans.insert({node.StartPos(), node.EndPos()});
    if (container == nullptr || node.Is<TSegaarv>() || node.Is<TLaiendamine>() || node.Is<TTaand>())
        return;
    for (int i = 0; i < node.ChildCount(); ++i) {
        const TAvaldis* child = node.GetChild(i);
        if (child == nullptr)
            continue;
        if ((node.Is<TAste>() && i == 0) || (node.Is<TKorJag>() && !child->Is<TMark>())
            || (node.Is<TVorrand>() && !child->Is<TMark>()))
            spans.insert({child->StartPos(), child->EndPos()});
        if (node.Is<TSumVah>()) {
            // A later term after its sign; the first term whole.
            const bool signedLater = i > 0 && child->Is<TKorJag>() && child->ChildCount() > 1
                                     && IsSignMark(child->GetChild(0));
            spans.insert({signedLater ? child->GetChild(1)->StartPos() : child->StartPos(), child->EndPos()});
        }
        CollectSpans(*child, spans);
    }
}

}  // namespace redundant_brackets

// The variants of the task's text ("expression" or "expression;parameters",
// the parameters kept as they are), in the order of the places in the text,
// each level of brackets after the one before; none when the expression does
// not parse.
inline std::vector<std::string> RedundantBracketVariants(const std::string& task)
{
    const std::size_t semicolon = task.find(';');
    const std::string expression = task.substr(0, semicolon);
    const std::string rest = semicolon == std::string::npos ? std::string() : task.substr(semicolon);
    std::unique_ptr<TAvaldis> tree;
    try {
        tree = ParseAvaldis(expression);
    } catch (const std::exception&) {
        return {};
    }
    if (!tree)
        return {};
    std::set<redundant_brackets::TSpan> spans;
    redundant_brackets::CollectSpans(*tree, spans);
    std::vector<std::string> variants;
    std::set<std::string> seen = {task};
    for (const auto& [start, end] : spans) {
        if (start < 0 || end <= start || static_cast<std::size_t>(end) > expression.size())
            continue;
        const auto at = static_cast<std::size_t>(start);
        const auto length = static_cast<std::size_t>(end - start);
        for (const int levels : {1, 2}) {
            const std::string open(static_cast<std::size_t>(levels), '(');
            const std::string close(static_cast<std::size_t>(levels), ')');
            std::string variant =
                expression.substr(0, at) + open + expression.substr(at, length) + close + expression.substr(at + length) + rest;
            if (seen.insert(variant).second)
                variants.push_back(std::move(variant));
        }
    }
    return variants;
}

}  // namespace kolvik::test

#pragma once

// The places of a rule a learner may mark by hand beyond the mark help's:
// the right-step sweep and the bar sweep take steps off the help's way at
// them.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "model/Avaldis.h"
#include "model/AvaldisParser.h"
#include "model/RecordLines.h"
#include "problems/Problem.h"
#include "rules/Rule.h"
#include "rules/RuleFactory.h"

namespace kolvik::test {

// The nodes of the tree in preorder.
inline void CollectNodes(TAvaldis& node, std::vector<TAvaldis*>& nodes)
{
    nodes.push_back(&node);
    if (TAvaldisContainer* container = node.AsContainer()) {
        for (const auto& child : container->Children()) {
            if (child != nullptr)
                CollectNodes(*child, nodes);
        }
    }
}

// The places of the rule in the text other than the mark help's, at most
// `most` (in the order: each part of the help's places alone, then the
// rule's search over the whole text and in each node of it, at most
// `nodes` of them in preorder, each place found with its parts together and
// then each part alone). Positions in the text without the boxes' marks.
// The search in a node takes a copy of the text: on a long text, searching
// in each node takes long.
inline std::vector<TSelections> PlacesBeyondHelp(const TProblem& problem, const std::string& text, int32_t code,
                                                 int most, std::size_t nodes = std::size_t(-1))
{
    std::vector<TSelections> places;
    if (most <= 0)
        return places;
    std::unique_ptr<TAvaldis> tree;
    try {
        tree = ParseAvaldis(text);
    } catch (const std::exception&) {
        return places;
    }
    std::vector<TSelections> seen;
    const auto add = [&](const TSelections& place) {
        if (place.empty() || static_cast<int>(places.size()) >= most
            || std::find(seen.begin(), seen.end(), place) != seen.end())
            return;
        seen.push_back(place);
        places.push_back(place);
    };
    const auto addWithParts = [&](const TSelections& found) {
        TSelections merged;
        MergeSelections(found, merged);
        add(merged);
        if (merged.size() > 1) {
            for (const TSelection& part : merged)
                add({part});
        }
    };
    // The help's own places are place 0; their parts alone follow.
    try {
        std::unique_ptr<TAvaldis> copy = tree->Clone();
        TSelections help;
        MergeSelections(problem.HelpPlaces(code, *copy), help);
        seen.push_back(help);
        if (help.size() > 1) {
            for (const TSelection& part : help)
                add({part});
        }
    } catch (const std::exception&) {
    }
    std::vector<TAvaldis*> all;
    CollectNodes(*tree, all);
    const std::size_t searched = std::min(all.size(), nodes);
    for (std::size_t i = 0; i < searched && static_cast<int>(places.size()) < most; ++i) {
        try {
            std::unique_ptr<TRule> rule = CreateRuleByCode(code, &problem);
            std::unique_ptr<TAvaldis> copy = tree->Clone();
            std::vector<TAvaldis*> copied;
            CollectNodes(*copy, copied);
            if (rule && i < copied.size())
                addWithParts(FindRuleSelections(*rule, *copied[i]));
        } catch (const std::exception&) {
        }
    }
    return places;
}

}  // namespace kolvik::test

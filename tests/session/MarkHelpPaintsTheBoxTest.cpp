// The mark help paints what the box replaces: every generated task type,
// every level, a seed each. At each expression of the automatic solution,
// every rule of the type whose mark help offers a place there: the help's
// place is the marking as the marking reads it (marked again, it selects
// exactly the painted parts), and where the rule's result in input mode 0
// is the expression with one box in place of one stretch, that stretch is
// the one painted. A learner who types the value of the green part types
// the value of what the box replaces.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/Avaldis.h"
#include "model/AvaldisParser.h"
#include "model/RecordLines.h"
#include "problems/Problem.h"
#include "rules/RuleAuto.h"
#include "rules/RuleFactory.h"
#include "session/GeneratedWalkTask.h"
#include "session/HelpedStep.h"
#include "texts/GenLevels.h"

namespace kolvik {
namespace {

constexpr int MaxPaintWalkSteps = 120;

uint32_t PaintWalkSeed(int32_t type, int32_t levelIndex)
{
    return static_cast<uint32_t>(type) * 1000039u + static_cast<uint32_t>(levelIndex) * 10037u + 17u;
}

std::string Spans(const TSelections& marking)
{
    std::string all;
    for (const TSelection& part : marking)
        all += (all.empty() ? "" : ",") + std::to_string(part.Start) + "-" + std::to_string(part.End);
    return "[" + all + "]";
}

// The stretch of `text` the one box of the template takes the place of: the
// template is the text with "??" in place of that stretch. Nothing for a
// template of several boxes (a sign box beside the value's, the terms moved
// or substituted elsewhere), or where the rule writes more than its box.
std::optional<TSelection> StretchTheBoxReplaces(const std::string& text, const std::string& pattern)
{
    const std::size_t first = pattern.find("??");
    if (first == std::string::npos || pattern.rfind("??") != first)
        return std::nullopt;
    const std::size_t behind = first + 2;
    const std::size_t after = pattern.size() - behind;
    if (first + after > text.size() || text.compare(0, first, pattern, 0, first) != 0
        || text.compare(text.size() - after, after, pattern, behind, after) != 0)
        return std::nullopt;
    return TSelection{static_cast<int32_t>(first), static_cast<int32_t>(text.size() - after)};
}

// The faults at one expression of the walk: the box of the rule's result
// in input mode 0 at the help's place takes no text the help leaves
// unpainted before or after it.
void CheckHelpPlaces(const TProblem& problem, const std::string& text, const std::vector<int32_t>& rules,
                     const std::string& where, std::vector<std::string>& faults, int& offered)
{
    const std::unique_ptr<TAvaldis> tree = ParseAvaldis(text);
    for (const int32_t code : rules) {
        std::unique_ptr<TRule> rule = CreateRuleByCode(code, &problem);
        TSelections place;
        try {
            std::unique_ptr<TAvaldis> searched = tree->Clone();
            MergeSelections(problem.HelpPlaces(code, *searched), place);
            if (place.empty() || !rule->NeedsMarks(InputModeVaba, *tree))
                continue;
        } catch (const std::exception&) {
            continue;  // the help says what its search raised
        }
        ++offered;
        std::string pattern;
        try {
            std::unique_ptr<TAvaldis> marked = tree->Clone();
            for (const TSelection& part : place)
                SelectChild(*marked, part);
            const TAutomaticStages stages = ApplyRuleStages(*rule, std::move(marked), InputModeVaba);
            if (!stages.First)
                continue;
            pattern = stages.First->TextWithEmptyBoxes();
        } catch (const std::exception&) {
            continue;  // the learner is told what the rule says of the place
        }
        const std::optional<TSelection> replaced = StretchTheBoxReplaces(text, pattern);
        if (replaced && (replaced->Start < place.front().Start || replaced->End > place.back().End))
            faults.push_back(where + ": \"" + text + "\": rule " + std::to_string(code) + ": the help paints "
                             + Spans(place) + ", the box of \"" + pattern + "\" replaces " + Spans({*replaced}));
    }
}

class MarkHelpPaintsTheBox : public testing::TestWithParam<int32_t> {};

TEST_P(MarkHelpPaintsTheBox, WhatTheHelpPaintsIsWhatTheBoxReplaces)
{
    const int32_t type = GetParam();
    std::vector<std::string> faults;
    int offered = 0;
    for (int32_t level = 0; level <= GenMaxLevel[static_cast<std::size_t>(type)]; ++level) {
        const uint32_t state = PaintWalkSeed(type, level);
        test::TGeneratedTask generated = test::GenerateFromState(type, level, state);
        if (generated.Text.empty() || !generated.Problem)
            continue;  // the generator sweep says why
        const TProblem& problem = *generated.Problem;
        const std::vector<int32_t> rules = test::LearnerRules(problem);
        const std::string where = "type " + std::to_string(type) + ", level index " + std::to_string(level)
                                  + ", seed state " + std::to_string(state);
        std::unique_ptr<TAvaldis> current = problem.Avaldis->Clone();
        for (int step = 0; step < MaxPaintWalkSteps && current; ++step) {
            CheckHelpPlaces(problem, current->GetText(), rules, where, faults, offered);
            const int32_t code = problem.NextRule(*current);
            if (code < 0)
                break;
            problem.ApplyRuleAutomatically(current, code);
        }
    }
    for (const std::string& fault : faults)
        ADD_FAILURE() << fault;
    EXPECT_GT(offered, 0) << "type " << type << ": the help offered no place";
}

INSTANTIATE_TEST_SUITE_P(GeneratedTypes, MarkHelpPaintsTheBox, testing::ValuesIn(test::GeneratedTypes()),
                         [](const testing::TestParamInfo<int32_t>& info) {
                             return "Type" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace kolvik

/*
 * Runs tables of short expressions through a rule class given as the template argument and
 * compares what comes back as text. Every helper builds the rule with a null problem context and
 * names the row in its failure message. Places and automatic steps start from plain text, while
 * the checks of marks and typed results start from text with the marked parts written in it.
 */
#pragma once

// Table checks shared by the tests of the identity rules: where a rule
// applies, how it judges markings and typed results, and what it makes of
// an expression by itself.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>

#include "model/AvaldisParser.h"
#include "rules/RuleAuto.h"
#include "rules/RuleStepSupport.h"

namespace kolvik::test::identity {

template <class Rule>
void ExpectPlaces(std::initializer_list<std::pair<const char*, const char*>> cases)
{
    Rule rule(nullptr);
    for (const auto& [text, spans] : cases)
        EXPECT_EQ(test::SpansText(FindRuleSelections(rule, *ParseAvaldis(text))), spans) << text;
}

template <class Rule>
void ExpectMarkOutcomes(std::initializer_list<std::pair<const char*, const char*>> cases)
{
    for (const auto& [marked, outcome] : cases) {
        Rule rule(nullptr);
        EXPECT_EQ(Outcome([&] { rule.CheckMarks(*Marked(marked)); }), outcome) << marked;
    }
}

struct TTypedCase {
    const char* marked;
    int32_t mode;
    const char* typed;
    const char* outcome;
};

template <class Rule>
void ExpectTypedOutcomes(std::initializer_list<TTypedCase> cases)
{
    for (const TTypedCase& c : cases) {
        Rule rule(nullptr);
        // The typed text is passed as a list of one, so a row can describe only a template with a
        // single box, and no parameter object is given.
        EXPECT_EQ(Outcome([&] { rule.CheckTypedResult(*Marked(c.marked), {c.typed}, nullptr, c.mode); }), c.outcome)
            << c.marked << " typed " << c.typed;
    }
}

template <class Rule>
void ExpectAutomatic(std::initializer_list<std::pair<const char*, const char*>> cases)
{
    for (const auto& [text, next] : cases) {
        Rule rule(nullptr);
        std::unique_ptr<TAvaldis> result = ApplyRuleAutomatically(rule, *ParseAvaldis(text));
        // A null result ends the whole table, since the next line would dereference it; a wrong
        // text only fails its own row.
        ASSERT_NE(result, nullptr) << text;
        EXPECT_EQ(result->GetText(), next) << text;
    }
}

}  // namespace kolvik::test::identity

// The rules whose every place needs a node of some kind or value answer from
// a tree's census that their search cannot find one (their MayHavePlaceIn,
// asked by code through RuleMayHavePlace); every other rule may always have
// a place. (That an answer never hides a place is checked over the
// generated solutions by the dead-end walk.)

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "model/TreeFactsPass.h"
#include "rules/RuleFactory.h"

namespace kolvik {
namespace {

TEST(RuleCensus, TheRulesThatNeedANodeSaySo)
{
    const std::set<int32_t> needing = {3, 4, 7, 10, 11, 20, 21, 22, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49};
    const TTreeCensus nothing;
    TTreeCensus everything;
    everything.Kinds = ~0u;
    everything.Zero = everything.One = everything.Fractional = everything.Plus = true;
    everything.OneFactor = everything.OneDivisor = everything.OneDenominator = everything.LoosePlus = true;
    for (int32_t code = MinRuleCode; code <= MaxRuleCode; ++code) {
        EXPECT_EQ(RuleMayHavePlace(code, nothing), needing.count(code) == 0) << code;
        EXPECT_TRUE(RuleMayHavePlace(code, everything)) << code;
    }
    for (const int32_t code : {0, MaxRuleCode + 1})
        EXPECT_TRUE(RuleMayHavePlace(code, nothing)) << code;

    // The power rules need a power and a number 0 (47, 49) or 1 (46, 48).
    TTreeCensus powers = everything;
    powers.Zero = false;
    for (const int32_t code : {46, 47, 48, 49})
        EXPECT_EQ(RuleMayHavePlace(code, powers), code == 46 || code == 48) << code;
    powers = everything;
    powers.Kinds &= ~(1u << static_cast<unsigned>(TNodeKind::Aste));
    for (const int32_t code : {46, 47, 48, 49})
        EXPECT_FALSE(RuleMayHavePlace(code, powers)) << code;
}

}  // namespace
}  // namespace kolvik

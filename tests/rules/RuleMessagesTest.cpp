/*
 * Checks how a rule number and an error code become a message. The codes -1 and -1000 give general
 * texts whatever the rule, codes from 0 up index the rule's own table, and an unknown rule gives
 * one fixed text.
 */
#include "rules/RuleMessages.h"

#include <gtest/gtest.h>

#include "texts/RuleErrorTexts.h"
#include "texts/keeled.h"

namespace kolvik {
namespace {

class RuleMessages : public ::testing::Test {
protected:
    // Expected values are read from the text tables themselves, so the default texts are set
    // before each test.
    void SetUp() override { SetDefaultTexts(); }
};

TEST_F(RuleMessages, LoweredCodesSayTheRuleDoesNotApply)
{
    for (int32_t rule : {1, 33, 53, 0, 99}) {
        EXPECT_EQ(RuleErrorMessage(rule, -1000), "Valitud reegel ei ole rakendatav antud avaldisele") << rule;
        EXPECT_EQ(RuleErrorMessage(rule, -1), MSG[403]) << rule;
    }
}

TEST_F(RuleMessages, RuleCodesReadTheirOwnTable)
{
    // Three tables are tried at their last index and, further down, one past it: 22 and 23 for
    // rule 1, 2 and 3 for rule 21, 55 and 56 for rule 33.
    EXPECT_EQ(RuleErrorMessage(1, 0), KOONDA_ERRORS[0]);
    EXPECT_EQ(RuleErrorMessage(1, 22), KOONDA_ERRORS[22]);
    EXPECT_EQ(RuleErrorMessage(33, 55), JAGA_POOLED_ERRORS[55]);
    EXPECT_EQ(RuleErrorMessage(21, 2), KAOTA_UP_ERRORS[2]);
    EXPECT_FALSE(RuleErrorMessage(53, 9).empty());
    // Beyond the table's last element: an empty text.
    EXPECT_EQ(RuleErrorMessage(1, 23), "");
    EXPECT_EQ(RuleErrorMessage(21, 3), "");
    EXPECT_EQ(RuleErrorMessage(33, 56), "");
}

TEST_F(RuleMessages, UnknownRulesGiveTheUnknownError)
{
    // The code must be 0 here, since -1 gives the general text even for rule 0.
    for (int32_t rule : {0, 54, -1}) {
        EXPECT_EQ(RuleErrorMessage(rule, 0), "Tundmatu viga!") << rule;
        EXPECT_EQ(RuleErrorMessage(rule, 0), MSG[51]) << rule;
    }
}

}  // namespace
}  // namespace kolvik

/*
 * Checks the numbering of the rules, codes 1 to 53, from three sides. Each code must create the
 * class at its place in a hand-written list, the tried codes outside the range must give neither a
 * rule nor a code entry, and each code entry must name the same error table as the message lookup.
 * A change in numbering therefore has to be made in the list here as well.
 */
#include "rules/RuleFactory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <typeindex>
#include <vector>

#include "rules/RuleClasses.h"
#include "texts/RuleErrorTexts.h"

namespace kolvik {
namespace {

// The class of every rule code, in code order.
const std::vector<std::type_index>& ExpectedClasses()
{
    // Position carries the meaning: code n stands at index n - 1, so an entry inserted or dropped
    // in the middle shifts all later codes.
    static const std::vector<std::type_index> classes = {
        typeid(TRuleKoonda), typeid(TRuleKorjag), typeid(TRuleLaena), typeid(TRuleSegaarvuks),
        typeid(TRuleKJMurd), typeid(TRuleLLMurd), typeid(TRuleTaanda), typeid(TRuleYkslAstend),
        typeid(TRuleLaienda), typeid(TRuleHarToKym), typeid(TRuleKymToHar), typeid(TRulePoordarv),
        typeid(TRuleMurdToJag), typeid(TRuleSegaToSum), typeid(TRuleVordleMurde), typeid(TRuleKaotaSulud),
        typeid(TRuleMaaraTJ), typeid(TRuleFixJaga), typeid(TRuleYmarda), typeid(TRuleLiigmurruks),
        typeid(TRuleKaotaUP), typeid(TRuleMiinusEtte), typeid(TRuleLiikmedTeiselePoolele),
        typeid(TRuleKorrutYkslHulk), typeid(TRuleKaotaJagamised), typeid(TRuleKorrutHulkHulk),
        typeid(TRuleLiidaPooltele), typeid(TRuleSummaRuut), typeid(TRuleSummaKuup), typeid(TRuleVahetaPooled),
        typeid(TRuleSummaVaheKorrut), typeid(TRuleKorrutKuupSumma), typeid(TRuleJagaPooled),
        typeid(TRuleAvaldaMuutuja), typeid(TRuleAsteKorrutiseks), typeid(TRuleAsendaMuutuja),
        typeid(TRuleAvaSulud), typeid(TRuleAsteKorJag), typeid(TRuleKorJagAste), typeid(TRuleXPlussMiinusNull),
        typeid(TRuleXJagatudYksMurd), typeid(TRuleXKordaNull), typeid(TRuleXJagatudYks), typeid(TRuleXKordaYks),
        typeid(TRuleNullJagatudXMurd), typeid(TRuleXAstmesYks), typeid(TRuleXAstmesNull), typeid(TRuleYksAstmesX),
        typeid(TRuleNullAstmesX), typeid(TRuleArvKordaMurd), typeid(TRuleLiidaVorrandid), typeid(TRuleArvAstend),
        typeid(TRuleTooSulgudeEtte),
    };
    return classes;
}

TEST(RuleFactory, EveryCodeGivesItsClass)
{
    // Asserted first because the loop indexes the list without a bounds check; a shorter list
    // would be read past its end.
    ASSERT_EQ(ExpectedClasses().size(), 53u);
    for (int32_t code = 1; code <= 53; ++code) {
        SCOPED_TRACE(code);
        auto rule = CreateRuleByCode(code, nullptr);
        ASSERT_NE(rule, nullptr);
        // With a reference to a polymorphic object, typeid gives the class actually created, not
        // the declared TRule.
        const auto& created = *rule;
        EXPECT_EQ(std::type_index(typeid(created)), ExpectedClasses()[static_cast<size_t>(code - 1)]);
        EXPECT_EQ(rule->Problem, nullptr);
        // A rule created without a problem still answers its instruction state.
        EXPECT_EQ(rule->JuhisState(StepStateMarking, "??"), StepStateMarking);
    }
}

TEST(RuleFactory, OtherCodesGiveNoRule)
{
    // 0 and 54 lie directly outside the valid range and show an off-by-one in its bounds; the
    // others lie further out.
    for (int32_t code : {0, 54, -1, 1000, -1000}) {
        EXPECT_EQ(CreateRuleByCode(code, nullptr), nullptr) << code;
        EXPECT_EQ(RuleCodeInfo(code), nullptr) << code;
    }
}

// The code table names each rule's error table; it must be the table the
// message lookup reads, with the same number of entries.
TEST(RuleFactory, CodeTableAgreesWithTheErrorTables)
{
    for (int32_t code = 1; code <= 53; ++code) {
        SCOPED_TRACE(code);
        const TRuleCodeInfo* info = RuleCodeInfo(code);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->Code, code);
        const TextTableRef* table = RuleErrorTable(code);
        ASSERT_NE(table, nullptr);
        // The keys are compared as text, not as pointers, so equal names held in separate literals
        // agree.
        EXPECT_STREQ(table->key, info->ErrorTable);
        EXPECT_EQ(table->size, static_cast<size_t>(info->ErrorCount));
    }
    // Class names are compared only at the two ends of the table.
    EXPECT_STREQ(RuleCodeInfo(1)->ClassName, "TRuleKoonda");
    EXPECT_STREQ(RuleCodeInfo(53)->ClassName, "TRuleTooSulgudeEtte");
}

}  // namespace
}  // namespace kolvik

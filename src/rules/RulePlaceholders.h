#pragma once

#include <cstdint>
#include <memory>

#include "rules/Rule.h"

namespace kolvik {

// The rules whose real classes are not built yet. Each keeps its class name and
// rule code but finds no place, refuses every marking (ERuleMarkException 0,
// which the apply dialogue shows as "the rule does not apply") and every
// result. When a rule is built, its line here goes and RuleClasses.h includes
// the rule's own header instead.
template <int32_t Code>
class TRulePlaceholder : public TRule {
public:
    using TRule::TRule;
    static constexpr int32_t PlaceholderCode = Code;

    void CheckMarks(TAvaldis&) override { throw ERuleMarkException(0); }
    void Apply(std::unique_ptr<TAvaldis>&, int32_t, const TRuleObject*) override { throw ERuleException(0); }
    void CheckTypedResult(TAvaldis&, const TStrings&, const TRuleObject*, int32_t) override
    {
        throw ERuleInputException(0);
    }

protected:
    TSelections FindSelections(TAvaldis&) override { return {}; }
};

#define KOLVIK_RULE_PLACEHOLDER(Name, Code)                \
    class Name : public TRulePlaceholder<Code> {           \
    public:                                                \
        using TRulePlaceholder<Code>::TRulePlaceholder;    \
    };

KOLVIK_RULE_PLACEHOLDER(TRuleLaena, 3)
KOLVIK_RULE_PLACEHOLDER(TRuleSegaarvuks, 4)
KOLVIK_RULE_PLACEHOLDER(TRuleLLMurd, 6)
KOLVIK_RULE_PLACEHOLDER(TRuleTaanda, 7)
KOLVIK_RULE_PLACEHOLDER(TRuleLaienda, 9)
KOLVIK_RULE_PLACEHOLDER(TRuleSegaToSum, 14)
KOLVIK_RULE_PLACEHOLDER(TRuleKaotaSulud, 16)
KOLVIK_RULE_PLACEHOLDER(TRuleLiigmurruks, 20)
KOLVIK_RULE_PLACEHOLDER(TRuleLiikmedTeiselePoolele, 23)
KOLVIK_RULE_PLACEHOLDER(TRuleLiidaPooltele, 27)
KOLVIK_RULE_PLACEHOLDER(TRuleSummaRuut, 28)
KOLVIK_RULE_PLACEHOLDER(TRuleSummaKuup, 29)
KOLVIK_RULE_PLACEHOLDER(TRuleVahetaPooled, 30)
KOLVIK_RULE_PLACEHOLDER(TRuleSummaVaheKorrut, 31)
KOLVIK_RULE_PLACEHOLDER(TRuleKorrutKuupSumma, 32)
KOLVIK_RULE_PLACEHOLDER(TRuleJagaPooled, 33)
KOLVIK_RULE_PLACEHOLDER(TRuleAvaldaMuutuja, 34)
KOLVIK_RULE_PLACEHOLDER(TRuleAsteKorrutiseks, 35)
KOLVIK_RULE_PLACEHOLDER(TRuleAsendaMuutuja, 36)
KOLVIK_RULE_PLACEHOLDER(TRuleXPlussMiinusNull, 40)
KOLVIK_RULE_PLACEHOLDER(TRuleXJagatudYksMurd, 41)
KOLVIK_RULE_PLACEHOLDER(TRuleXKordaNull, 42)
KOLVIK_RULE_PLACEHOLDER(TRuleXJagatudYks, 43)
KOLVIK_RULE_PLACEHOLDER(TRuleXKordaYks, 44)
KOLVIK_RULE_PLACEHOLDER(TRuleNullJagatudXMurd, 45)
KOLVIK_RULE_PLACEHOLDER(TRuleXAstmesYks, 46)
KOLVIK_RULE_PLACEHOLDER(TRuleXAstmesNull, 47)
KOLVIK_RULE_PLACEHOLDER(TRuleYksAstmesX, 48)
KOLVIK_RULE_PLACEHOLDER(TRuleNullAstmesX, 49)
KOLVIK_RULE_PLACEHOLDER(TRuleLiidaVorrandid, 51)
KOLVIK_RULE_PLACEHOLDER(TRuleTooSulgudeEtte, 53)

#undef KOLVIK_RULE_PLACEHOLDER

}  // namespace kolvik

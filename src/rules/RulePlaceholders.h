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

KOLVIK_RULE_PLACEHOLDER(TRuleKJMurd, 5)
KOLVIK_RULE_PLACEHOLDER(TRuleHarToKym, 10)
KOLVIK_RULE_PLACEHOLDER(TRuleKymToHar, 11)
KOLVIK_RULE_PLACEHOLDER(TRulePoordarv, 12)
KOLVIK_RULE_PLACEHOLDER(TRuleMurdToJag, 13)
KOLVIK_RULE_PLACEHOLDER(TRuleVordleMurde, 15)
KOLVIK_RULE_PLACEHOLDER(TRuleKaotaSulud, 16)
KOLVIK_RULE_PLACEHOLDER(TRuleMaaraTJ, 17)
KOLVIK_RULE_PLACEHOLDER(TRuleFixJaga, 18)
KOLVIK_RULE_PLACEHOLDER(TRuleYmarda, 19)
KOLVIK_RULE_PLACEHOLDER(TRuleMiinusEtte, 22)
KOLVIK_RULE_PLACEHOLDER(TRuleKaotaJagamised, 25)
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
KOLVIK_RULE_PLACEHOLDER(TRuleArvKordaMurd, 50)

#undef KOLVIK_RULE_PLACEHOLDER

}  // namespace kolvik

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


#undef KOLVIK_RULE_PLACEHOLDER

}  // namespace kolvik

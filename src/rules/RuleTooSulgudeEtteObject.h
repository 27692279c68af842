#pragma once

#include <memory>
#include <string>
#include <utility>

#include "rules/RuleObject.h"

namespace kolvik {

// The common factor the learner chose for rule 53, in the linear notation as
// the parser prints it ("3a", "-3a", "{1/2}x^{2}"). Text form: Factor byte
// for byte, so a saved step reads back with the learner's factor.
class TRuleTooSulgudeEtteObject : public TRuleObject {
public:
    TRuleTooSulgudeEtteObject() = default;
    explicit TRuleTooSulgudeEtteObject(std::string factor) : Factor(std::move(factor)) {}

    std::string ToText() const override { return Factor; }
    void FromText(const std::string& text) override { Factor = text; }
    std::unique_ptr<TRuleObject> Clone() const override
    {
        return std::make_unique<TRuleTooSulgudeEtteObject>(*this);
    }

    std::string Factor;
};

}  // namespace kolvik

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "model/AmbientScope.h"
#include "rules/Rule.h"
#include "rules/RuleFactory.h"

namespace kolvik {

class TProblemContext;

// While it lives, one rule object of each code, made for one problem when
// first asked for, serves every search and automatic step made for that
// problem on this thread (a whole automatic solution asks the same rules
// again and again). A search or automatic step keeps nothing in the rule
// object (TRule), so one object serves them all, a search nested in
// another on the same object too. The objects are never used for a
// learner's apply dialogue, whose object holds the dialogue's state. Scopes
// nest by the rule of TAmbientScope, the problem being the subject.
class TSharedRules : public TAmbientScope<TSharedRules> {
public:
    explicit TSharedRules(const TProblemContext* problem);

    // The rule of the code for the problem: the active scope's object when
    // the scope is for this problem, else a new one kept in owned; nullptr
    // for a code without a rule.
    static TRule* For(int32_t code, const TProblemContext* problem, std::unique_ptr<TRule>& owned)
    {
        TSharedRules* shared = Active();
        if (shared == nullptr || shared->problem_ != problem || code < MinRuleCode || code > MaxRuleCode)
            return Owned(code, problem, owned);
        std::unique_ptr<TRule>& rule = shared->rules_[static_cast<std::size_t>(code - MinRuleCode)];
        if (!rule)
            return shared->Made(code, rule);
        ++shared->hits_;
        return rule.get();
    }
    // How many times an object was served again (tests see that they are).
    std::size_t Hits() const { return hits_; }

private:
    static TRule* Owned(int32_t code, const TProblemContext* problem, std::unique_ptr<TRule>& owned);
    TRule* Made(int32_t code, std::unique_ptr<TRule>& rule) const;

    const TProblemContext* problem_;
    std::array<std::unique_ptr<TRule>, MaxRuleCode> rules_;
    std::size_t hits_ = 0;
};

}  // namespace kolvik

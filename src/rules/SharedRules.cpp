#include "rules/SharedRules.h"

namespace kolvik {

TSharedRules::TSharedRules(const TProblemContext* problem) : problem_(problem)
{
    Open([problem](const TSharedRules& active) { return active.problem_ == problem; });
}

TRule* TSharedRules::For(int32_t code, const TProblemContext* problem, std::unique_ptr<TRule>& owned)
{
    TSharedRules* shared = Active();
    if (shared == nullptr || shared->problem_ != problem || code < MinRuleCode || code > MaxRuleCode) {
        owned = CreateRuleByCode(code, problem);
        return owned.get();
    }
    std::unique_ptr<TRule>& rule = shared->rules_[static_cast<std::size_t>(code - MinRuleCode)];
    if (rule)
        ++shared->hits_;
    else
        rule = CreateRuleByCode(code, problem);
    return rule.get();
}

}  // namespace kolvik

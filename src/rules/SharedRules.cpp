/*
 * Opens the scope that reuses rule objects and creates them through CreateRuleByCode: Made fills
 * the scope's own slot, Owned the caller's pointer, which keeps the object alive.
 */
#include "rules/SharedRules.h"

namespace kolvik {

TSharedRules::TSharedRules(const TProblemContext* problem) : problem_(problem)
{
    Open([problem](const TSharedRules& active) { return active.problem_ == problem; });
}

TRule* TSharedRules::Owned(int32_t code, const TProblemContext* problem, std::unique_ptr<TRule>& owned)
{
    owned = CreateRuleByCode(code, problem);
    return owned.get();
}

TRule* TSharedRules::Made(int32_t code, std::unique_ptr<TRule>& rule) const
{
    rule = CreateRuleByCode(code, problem_);
    return rule.get();
}

}  // namespace kolvik

/*
 * Keeps the outcomes of rule searches and of whole-expression questions for one problem and one
 * expression node, so that later askers need not repeat the work. Every lookup and store here goes
 * through Matching, which yields the active memo only if it belongs to the same problem and node.
 * Lookups also demand an unchanged tree stamp; stores do not.
 */
#include "problems/RuleSearchMemo.h"

#include <cstddef>
#include <utility>

namespace kolvik {

TRuleSearchMemo::TRuleSearchMemo(const TProblemContext* problem, const TAvaldis& expression)
    : problem_(problem), expression_(&expression), stamp_(expression.TreeStamp()), facts_(expression)
{
    // Tells the ambient scope when an outer memo already has this subject and should go on
    // serving.
    Open([&](const TRuleSearchMemo& active) {
        return active.problem_ == problem && active.expression_ == &expression;
    });
}

TRuleSearchMemo* TRuleSearchMemo::Matching(const TProblemContext* problem, const TAvaldis& expression,
                                           int32_t ruleCode, bool answering)
{
    TRuleSearchMemo* memo = Active();
    if (memo == nullptr || memo->problem_ != problem || memo->expression_ != &expression || ruleCode < 0
        || ruleCode >= static_cast<int32_t>(RuleSlots))
        return nullptr;
    // An answer is given only while the expression keeps the stamp the memo
    // began with. One stored after a change is never given (a stamp never
    // comes back), so storing needs no look at the stamp.
    if (answering && memo->stamp_ != expression.TreeStamp())
        return nullptr;
    return memo;
}

void TRuleSearchMemo::Store(const TProblemContext* problem, const TAvaldis& expression, int32_t ruleCode,
                            bool applies)
{
    if (TRuleSearchMemo* memo = Matching(problem, expression, ruleCode, false))
        memo->known_[static_cast<std::size_t>(ruleCode)] = applies ? 2 : 1;
}

const TSelections* TRuleSearchMemo::FindPlaces(const TProblemContext* problem, const TAvaldis& expression,
                                               int32_t ruleCode)
{
    const TRuleSearchMemo* memo = Matching(problem, expression, ruleCode, true);
    if (memo == nullptr)
        return nullptr;
    // The first entry for a code wins. The pointer given out leads into this vector, so a later
    // StorePlaces may invalidate it by reallocation.
    for (const auto& [code, places] : memo->places_) {
        if (code == ruleCode) {
            ++PlacesHits;
            return &places;
        }
    }
    return nullptr;
}

void TRuleSearchMemo::StorePlaces(const TProblemContext* problem, const TAvaldis& expression, int32_t ruleCode,
                                  TSelections places)
{
    if (TRuleSearchMemo* memo = Matching(problem, expression, ruleCode, false))
        memo->places_.emplace_back(ruleCode, std::move(places));
}

std::optional<bool> TRuleSearchMemo::FindFact(const TProblemContext* problem, const TAvaldis& expression, TFact fact)
{
    // Code 0 only satisfies Matching's range test. The fact's own slot lies behind the 64 rule
    // slots: SidesSwapped, with value 1, is read from index 65.
    const TRuleSearchMemo* memo = Matching(problem, expression, 0, true);
    if (memo == nullptr)
        return std::nullopt;
    const int8_t known = memo->known_[RuleSlots + static_cast<std::size_t>(fact)];
    if (known == 0)
        return std::nullopt;
    return known == 2;
}

void TRuleSearchMemo::StoreFact(const TProblemContext* problem, const TAvaldis& expression, TFact fact, bool holds)
{
    if (TRuleSearchMemo* memo = Matching(problem, expression, 0, false))
        memo->known_[RuleSlots + static_cast<std::size_t>(fact)] = holds ? 2 : 1;
}

}  // namespace kolvik

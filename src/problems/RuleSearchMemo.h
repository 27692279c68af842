#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/AmbientScope.h"
#include "model/Avaldis.h"
#include "model/CommonTypes.h"
#include "model/TreeFactsPass.h"

namespace kolvik {

class TProblemContext;

// Remembers, while it lives, whether each rule finds a place in one
// expression for one problem, so that a final check and the strategy that
// follows it search each rule once. TProblem::RuleApplies consults the
// active memo of the thread. Memos nest by the rule of TAmbientScope, the
// problem and the expression (the node, not its text) being the subject:
// one opened while the active memo is for the same problem and expression
// defers to it (shares its answers); one for another hides it until it
// ends. The memo records the expression's tree stamp (TAvaldis::TreeStamp)
// and answers only while the expression keeps it: once the expression has
// changed, nothing is found and nothing is stored. The answers read marks
// (a rule's search refuses a relation with a marked part, and the final
// check and the strategy follow it) and spans (the places are spans), and
// the stamp covers both: a mark set or taken away, or a new span of any
// node, the root's too, is a change. While it lives, the
// expression's facts (which parts are numeric, their values) and the
// tree's memo (the arithmetic check of the rule searches, rule 33's default
// parameter) are kept by its facts pass (TTreeFactsPass), not here.
class TRuleSearchMemo : public TAmbientScope<TRuleSearchMemo> {
public:
    TRuleSearchMemo(const TProblemContext* problem, const TAvaldis& expression);

    // The remembered answer for the rule, when the active memo is for this
    // problem and expression.
    static std::optional<bool> Find(const TProblemContext* problem, const TAvaldis& expression, int32_t ruleCode)
    {
        // Most questions find nothing stored: the stamp is read only for an answer.
        const TRuleSearchMemo* memo = Active();
        if (memo == nullptr || memo->problem_ != problem || memo->expression_ != &expression || ruleCode < 0
            || ruleCode >= static_cast<int32_t>(RuleSlots))
            return std::nullopt;
        const int8_t known = memo->known_[static_cast<std::size_t>(ruleCode)];
        if (known == 0 || memo->stamp_ != expression.TreeStamp())
            return std::nullopt;
        return known == 2;
    }
    static void Store(const TProblemContext* problem, const TAvaldis& expression, int32_t ruleCode, bool applies);
    // The places a search found for a rule that applies, kept alike, so that
    // the solver's step marks the chosen rule's places without searching
    // again; nullptr when not kept.
    static const TSelections* FindPlaces(const TProblemContext* problem, const TAvaldis& expression,
                                         int32_t ruleCode);
    static void StorePlaces(const TProblemContext* problem, const TAvaldis& expression, int32_t ruleCode,
                            TSelections places);
    // How many times FindPlaces gave places (tests see that they are used).
    static constinit inline thread_local std::size_t PlacesHits = 0;

    // Other yes-or-no questions about the whole expression that the final
    // check and the strategy of the problem both ask, remembered alike.
    enum class TFact { SidesUnchanged, SidesSwapped, SidesSwappedOpposite, Count };
    static std::optional<bool> FindFact(const TProblemContext* problem, const TAvaldis& expression, TFact fact);
    static void StoreFact(const TProblemContext* problem, const TAvaldis& expression, TFact fact, bool holds);

private:
    // The active memo when it is for the problem and expression (and, when
    // answering, the expression has not changed since it began).
    static TRuleSearchMemo* Matching(const TProblemContext* problem, const TAvaldis& expression, int32_t ruleCode,
                                     bool answering);

    const TProblemContext* problem_;
    const TAvaldis* expression_;
    TAvaldis::TTreeStamp stamp_;  // of the expression when the memo began
    static constexpr std::size_t RuleSlots = 64;
    // 0 unknown, 1 no, 2 yes: the rules by code, then the facts.
    std::array<int8_t, RuleSlots + static_cast<std::size_t>(TFact::Count)> known_{};
    std::vector<std::pair<int32_t, TSelections>> places_;
    TTreeFactsPass facts_;
};

}  // namespace kolvik

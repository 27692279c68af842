#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "model/TreeFactsPass.h"

namespace kolvik {

class TAvaldis;
class TProblemContext;

// Remembers, while it lives, whether each rule finds a place in one
// expression for one problem, so that a final check and the strategy that
// follows it search each rule once. TProblem::RuleApplies consults the
// innermost memo of the thread; the expression must not change while the
// memo lives. A memo made inside one for the same problem and expression
// shares its answers. While it lives, the expression's facts (which parts are
// numeric, their values, the arithmetic check of the rule searches) are
// remembered too (TTreeFactsPass).
class TRuleSearchMemo {
public:
    TRuleSearchMemo(const TProblemContext* problem, const TAvaldis& expression);
    ~TRuleSearchMemo();
    TRuleSearchMemo(const TRuleSearchMemo&) = delete;
    TRuleSearchMemo& operator=(const TRuleSearchMemo&) = delete;

    // The remembered answer for the rule, when the active memo is for this
    // problem and expression.
    static std::optional<bool> Find(const TProblemContext* problem, const TAvaldis& expression, int32_t ruleCode);
    static void Store(const TProblemContext* problem, const TAvaldis& expression, int32_t ruleCode, bool applies);

    // Other yes-or-no questions about the whole expression that the final
    // check and the strategy both ask, remembered alike.
    enum class TFact { SidesUnchanged, SidesSwapped, SidesSwappedOpposite, Count };
    static std::optional<bool> FindFact(const TProblemContext* problem, const TAvaldis& expression, TFact fact);
    static void StoreFact(const TProblemContext* problem, const TAvaldis& expression, TFact fact, bool holds);
    // Texts computed from the whole expression, alike: the operation sign of
    // rule 33's default parameter (none when it has none).
    enum class TTextFact { BothSidesSign, Count };
    static std::optional<std::optional<std::string>> FindText(const TProblemContext* problem,
                                                              const TAvaldis& expression, TTextFact fact);
    static void StoreText(const TProblemContext* problem, const TAvaldis& expression, TTextFact fact,
                          std::optional<std::string> text);

private:
    static TRuleSearchMemo* Matching(const TProblemContext* problem, const TAvaldis& expression, int32_t ruleCode);

    TRuleSearchMemo* previous_;
    TRuleSearchMemo* outer_ = nullptr;  // the memo of the same search this one defers to
    const TProblemContext* problem_;
    const TAvaldis* expression_;
    static constexpr std::size_t RuleSlots = 64;
    // 0 unknown, 1 no, 2 yes: the rules by code, then the facts.
    std::array<int8_t, RuleSlots + static_cast<std::size_t>(TFact::Count)> known_{};
    std::array<std::optional<std::optional<std::string>>, static_cast<std::size_t>(TTextFact::Count)> texts_;
    TTreeFactsPass facts_;
};

}  // namespace kolvik

#pragma once

#include <cstdint>
#include <memory>

#include "rules/Rule.h"

namespace kolvik {

class TProblemContext;

inline constexpr int32_t MinRuleCode = 1;
inline constexpr int32_t MaxRuleCode = 53;

// One row of the table of rule codes.
struct TRuleCodeInfo {
    int32_t Code;
    const char* ClassName;
    const char* ErrorTable;   // section key of the rule's error text table
    int32_t ErrorCount;       // the table's number of entries
    int32_t Subsystem;        // 3 polynomial, power and identity rules; 4 number and fraction rules; 5 equation rules
};

// The row of a rule code 1..53; nullptr for any other code.
const TRuleCodeInfo* RuleCodeInfo(int32_t code);

// A new rule of the class of a code 1..53, created with the problem (which
// may be null); nullptr for any other code. Never raises.
std::unique_ptr<TRule> CreateRuleByCode(int32_t code, const TProblemContext* problem);
// Whether the search of the rule of the code can find a place in a tree of
// the census at all: the rule class's own MayHavePlaceIn, true for a class
// without one and for any other code.
bool RuleMayHavePlace(int32_t code, const TTreeCensus& census);
// The units of work the search of the rule of the code spends beyond
// ChargeRuleSearch in a tree of the census where RuleMayHavePlace is false:
// the rule class's own SkippedSearchUnits, 0 for a class without one.
uint64_t RuleSkippedSearchUnits(int32_t code, const TTreeCensus& census);

}  // namespace kolvik

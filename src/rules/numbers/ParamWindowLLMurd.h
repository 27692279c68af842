#pragma once

#include <cstdint>
#include <string>

#include "rules/Rule.h"

namespace kolvik {

// The common-denominator window of rules 6 and 9: the prompt "Sisesta ühine
// nimetaja:" over one digit box. The display side is the installed parameter
// window; this part fills it and reads it.

// Creates the window into rule.ParamWindow (prompt MSG[89], text "??", box
// code 7, the input help switch as given).
void OpenCommonDenominatorWindow(TRule& rule, bool inputHelpEnabled);

// The editor text that shows a parameter object: "?" value "?" for the
// common denominator of rule 6 or 9, "??" for anything else.
std::string CommonDenominatorWindowText(const TRuleObject* object);

// The error codes a rule gives for the typed common denominator.
struct TCommonDenominatorErrors {
    int32_t Empty;        // nothing typed
    int32_t Unreadable;   // does not parse
    int32_t NotPositive;  // not a plain integer other than 0
    int32_t NotMultiple;  // not a multiple of the least common denominator
};

// The common denominator typed into the rule's window: a plain positive
// integer that is a multiple of leastCommon. Raises ERuleException (value -1)
// with the rule's codes; no window counts as nothing typed.
int64_t TypedCommonDenominator(const TRule& rule, int64_t leastCommon, const TCommonDenominatorErrors& errors);

}  // namespace kolvik

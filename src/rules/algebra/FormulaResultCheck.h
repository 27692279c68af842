#pragma once

#include <cstdint>
#include <memory>

#include "model/Avaldis.h"
#include "model/CommonTypes.h"
#include "rules/MonomialRoutines.h"
#include "rules/RuleObject.h"

namespace kolvik {

class TRule;

// The typed-result check shared by the formula rules whose result is a sum of
// monomials. The rule's own Apply rebuilds the template on a copy of the
// marked expression, so every box is paired with its right content; the
// learner's input is then compared with it as one expression (mode 0) or
// term by term (modes 1 and 2). Each rule raises the same checks with codes
// of its own error table.

// The rule's error code of each check (-1: the rule has no such check).
struct TFormulaCheckCodes {
    int32_t Unreadable;        // typed text that does not parse
    int32_t BracketsNeeded;    // mode 0: the result needs its brackets
    int32_t SignMissing;       // mode 0: the result continuing a sum lacks its sign
    int32_t NotEqual;          // mode 0: not equal to the right result
    int32_t BadSign;           // a sign box holds something else than "+" or "-"
    int32_t EmptySign;         // a sign box left empty
    int32_t NotMonomial;       // a typed term is not a monomial
    int32_t SignInTermBox;     // mode 1: a sign typed into the term box
    int32_t NotNumber;         // mode 2: the coefficient is not a number
    int32_t BadExponent;       // mode 2: an exponent is not an integer
    int32_t MoreTerms;         // the right result has more terms
    int32_t FewerTerms;        // mode 1: the right result has fewer terms
    int32_t WrongSign;         // a term with the wrong sign
    int32_t WrongCoefficient;  // a term with the wrong coefficient
    int32_t WrongVariables;    // a term with the right value but other variables
    int32_t StrayTerm;         // a term the result does not have
    int32_t NothingTyped;      // nothing typed into a bracketed result
};

struct TFormulaCheck {
    TFormulaCheckCodes Codes;
    // Whose monomials (the typed terms' test and variable parts).
    const TMonomialVariant* Variant = nullptr;
    // The rule has a slot-count parameter (TRuleExtObject): the template is
    // rebuilt with at least B slots, terms of value 0 are left out on both
    // sides in mode 1, and mode 1 compares the numbers of terms.
    bool CountsTerms = true;
    // Mode 2 has exponent boxes; false: the exponents are the template's.
    bool ExponentBoxes = true;
};

// The rule's own template rebuilt on a copy of the marked expression, with
// at least B term slots in mode 1 (A raised to max(A, B) for the rebuild):
// box k holds the right content of the learner's box k.
std::unique_ptr<TAvaldis> RightFormulaTemplate(TRule& rule, const TAvaldis& expression, const TRuleObject* object,
                                               int32_t mode);

// Returns when the typed boxes hold the right result, else raises
// ERuleException (code of check, box index or -1) at the first failed
// check. EArithmException and other failures pass through.
void CheckFormulaTypedResult(TRule& rule, TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                             int32_t inputMode, const TFormulaCheck& check);

}  // namespace kolvik

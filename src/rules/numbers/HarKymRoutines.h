#pragma once

#include <cstdint>
#include <memory>

#include "model/Arithmetic.h"
#include "model/Avaldis.h"
#include "model/CommonTypes.h"

namespace kolvik {

// What rules 10 and 11 (a fraction to a decimal and back) share: the one
// number a marking names, and the search for a number whose form differs
// from that of an alike term beside it.

// A plain form test: a fraction or mixed number, a decimal, ...
using TNumberForm = bool (*)(const TAvaldis* node);

bool IsFractionOrMixed(const TAvaldis* node);
bool IsPlainDecimal(const TAvaldis* node);

// The marked number: the second part when a sign and its number are marked,
// the one marked part otherwise; nullptr for any other marking.
TAvaldis* MarkedNumberOperand(const TAvaldisRefs& parts);
// The number a result replaces: the operand of a signed number [sign,
// number], else the node itself.
TAvaldis* UnsignedNumber(TAvaldis* node);

// The term's number in the form: the term itself (or its operand when it is
// signed) or, for a product, its first factor after a leading sign; nullptr
// when that is not of the form.
const TAvaldis* NumberPartOfTerm(const TAvaldis& term, TNumberForm form);

// The first number of form `from` that an alike term written with a number
// of form `to` asks to convert, depth first: in a sum, a monomial term with a
// `from` part beside an alike monomial term with a `to` part; in an equation
// of two alike monomials, the `from` part of one side when the other has a
// `to` part; with inProducts also a `from` factor of a product that has a
// `to` child. With finiteOnly a `from` part counts only when its value is a
// finite decimal, and in a sum only when every alike term's `from` part is.
TSelections FindNumberToConvert(const TAvaldis& node, TNumberForm from, TNumberForm to, bool finiteOnly,
                                bool inProducts);

// The error codes a rule gives a typed mixed number of three boxes (whole
// part, numerator, denominator).
struct TTypedMixedNumberCodes {
    int32_t Unreadable;          // a box does not parse (that box)
    int32_t NotNatural;          // a box is no integer without sign (that box)
    int32_t NothingTyped;        // all three empty (box 0)
    int32_t NumeratorMissing;    // a denominator without numerator
    int32_t DenominatorMissing;  // a numerator without denominator
    int32_t ZeroDenominator;
    int32_t ZeroWholePart;       // a whole part 0 typed with a fraction
    // The last four name their box (1, 2, 2, 0); else they name none.
    bool NameBoxes;
};

// The value of the three boxes (numerator/denominator when both are typed,
// plus the whole part when typed), or the rule's error.
TSmartArv TypedMixedNumberValue(const TStrings& typed, const TTypedMixedNumberCodes& codes);

// A number box of a mixed-number template (digits only), its text emptied
// when asked.
std::unique_ptr<TAvaldis> DigitsBox(std::unique_ptr<TAvaldis> number, bool emptyText);

}  // namespace kolvik

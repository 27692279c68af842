#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "model/Arithmetic.h"
#include "model/Avaldis.h"
#include "model/CommonTypes.h"
#include "rules/RuleHelpers.h"

namespace kolvik {

// Routines shared by the power rules (8, 38, 39 and 52).

// Box codes of the power rules' templates beside those of RuleHelpers.h.
inline constexpr int32_t BoxSignedNumber = 16;  // a number with an optional sign

// The node is a sign (TMark) with this text.
bool IsSignText(const TAvaldis* node, const char* sign);

// The power a marking names: the first marked part; a marked signed product
// gives its second child, a marked sign the second marked part. nullptr when
// nothing suitable is marked.
TAvaldis* MarkedPower(const TAvaldisRefs& parts);

// The first node in pre-order (the node itself first, then each child before
// its own descendants) that passes the test, as its span; empty when none.
TSelections FindFirstSpan(TAvaldis& node, const std::function<bool(const TAvaldis&)>& test);

// When the child of the product touches a factor on either side (the
// neighbour is no sign), writes the operation that held there: the last "*"
// or ":" before the child in the product ("*" when there is none) goes
// between them, so 2(3x)^{2} becomes 2*9x^{2} and 2:(3x)^{2}y 2:9x^{2}:y;
// a "*" only where the two do not read side by side as the product
// (WritesOperatorBetween: 3^{2}a becomes 9a).
void SeparateFromNeighbours(TAvaldis& product, const TAvaldis& child);

// "-" becomes "+", anything else "-".
void FlipSign(TAvaldis& sign);

// The node that writes a value in a result: for a value >= 0 the coefficient
// node of MonomialRoutines, for a negative one a sign "-" and that node of
// the magnitude, as the parser reads a negative number.
std::unique_ptr<TAvaldis> SignedNumberNode(const TSmartArv& value);

// The node and everything in it are numbers and signs.
bool ContainsOnlyNumbers(const TAvaldis* node);

// The product is a term of a sum other than its first.
bool IsLaterTermOfSum(const TAvaldis& product);

}  // namespace kolvik

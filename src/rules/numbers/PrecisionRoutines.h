#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "model/Arithmetic.h"
#include "model/Avaldis.h"

namespace kolvik {

class TProblemContext;

// What rules 18 and 19 (divide to a precision, round) share.

// The number of decimal places the task asks for: the precision of a
// decimal-approximation task (type 39). Any other task, no task, or a
// precision outside 0 .. 2^31 - 2 gives none: the rules then apply nowhere.
std::optional<int32_t> TaskPrecision(const TProblemContext* problem);

// The number of digits after the decimal separator of a number text; 0
// without a separator.
int32_t DecimalsOfText(const std::string& text);

// A number node of the value (>= 0, a finite decimal) whose text carries at
// least `decimals` places, zeros appended: 1/2 with 3 places reads 0,500.
// With 0 places an integer keeps its text without a separator.
std::unique_ptr<TArv> ZeroFilledNumber(const TSmartArv& value, int32_t decimals);

// A typed result of rules 18 and 19: an integer or decimal without sign or
// brackets; nullptr for anything else.
std::unique_ptr<TAvaldis> ParseTypedDecimal(const std::string& text);

// The node a result replaces in place of a signed number [sign, number]:
// the number; and the result put there, the sign staying in front.
void ReplaceNumber(std::unique_ptr<TAvaldis>& expression, TAvaldis& number, std::unique_ptr<TAvaldis> result);

}  // namespace kolvik

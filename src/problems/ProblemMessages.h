#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace kolvik {

// The text of code in the message table of a problem type, in the current
// language (the five texts of type 39 are fixed). A type outside 0..60 gives
// MSG[52] "Tundmatu viga!" whatever the code; EqualSidesCode gives
// EqualSidesText, MixedNumberFormCode MSG_ADDED's mixed number form, the
// answer form's codes (1002 to 1010, below) their added texts; any other
// code outside the type's table raises ERangeError.
std::string GetProblemMessage(int32_t problemType, int32_t code);

// The refusal of an exchange-the-sides task (types 3 and 29) whose two sides
// are one expression: there is nothing to exchange. The type's own table
// has no text for it (its code lies past every type's table): the added
// general texts hold it.
inline constexpr int32_t EqualSidesCode = 1000;
// Its text: the inequality's (TAddedMsg::EqualSidesInequality) for type 29,
// the equation's (TAddedMsg::EqualSidesEquation) for every other type.
std::string EqualSidesText(int32_t problemType);

// The refusal of an answer of any type that writes a mixed number out of its
// form (model/MixedNumberForm.h): the final check's code past every type's
// table, whose text the added general texts hold
// (TAddedMsg::MixedNumberForm), the one the typed results get.
inline constexpr int32_t MixedNumberFormCode = 1001;

// The refusals of an answer out of its type's form (AnswerForm.h), codes
// past every type's table whose texts the added general texts hold: a "*"
// where the factors are written side by side (TAddedMsg::ProductSign), a
// decimal ending in a zero (DecimalZeros), a bracket that holds nothing
// that needs it (NeedlessBracket), a fraction's sign written inside it or
// twice (FractionSign), and, where the type answers "letter = number", the
// letter not alone on its side (LetterAloneText) or kept from it by a "+"
// before a side (NeedlessPlus).
inline constexpr int32_t ProductSignCode = 1002;
inline constexpr int32_t DecimalZerosCode = 1003;
inline constexpr int32_t NeedlessBracketCode = 1004;
inline constexpr int32_t FractionSignCode = 1005;
inline constexpr int32_t LetterAloneCode = 1006;
inline constexpr int32_t NeedlessPlusCode = 1007;
// The refusals of an answer that holds an operation of numbers alone its
// form leaves to compute (AnswerForm.h: OperationsLeft), by kind: a
// product or quotient (TAddedMsg::ProductLeft), a sum or difference
// (SumLeft), a power (PowerLeft).
inline constexpr int32_t ProductLeftCode = 1008;
inline constexpr int32_t SumLeftCode = 1009;
inline constexpr int32_t PowerLeftCode = 1010;
// One of the codes above or MixedNumberFormCode: a refusal of the answer's
// form, which the type's own check takes.
bool IsAnswerFormCode(int32_t code);
// The refusal of a task whose solution ends on an answer its type's own
// check takes but out of the form (formCode, one of IsAnswerFormCode's),
// which no rule of the type mends: the answer the rules reach, then the
// form code's own text.
std::string AnswerOutOfFormTaskText(int32_t problemType, int32_t formCode, const std::string& answer);

// The code of the type's "cannot be solved to the end" message; -1 when the
// type's table has none (and for a type outside 0..60).
int32_t UnsolvableMessageCode(int32_t problemType);

// What a task the solver cannot finish is refused with: the type's own
// message where it has one, else the general text (TAddedMsg::UnsolvableTask).
std::string UnsolvableTaskText(int32_t problemType);

// Raises EUnsolvableTaskException for the type.
[[noreturn]] void RaiseUnsolvableTask(int32_t problemType);

// Raises ETaskTooLongException for the type.
[[noreturn]] void RaiseTaskTooLong(int32_t problemType);

// The text of a task the check or the solution refused for spending the work
// bound (TAddedMsg::TaskTooLong) in the current language.
std::string TaskTooLongText();

}  // namespace kolvik

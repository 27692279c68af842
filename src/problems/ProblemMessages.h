#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace kolvik {

// The text of code in the message table of a problem type, in the current
// language (the five texts of type 39 are fixed). A type outside 0..60 gives
// MSG[52] "Tundmatu viga!" whatever the code; EqualSidesCode gives
// EqualSidesText; any other code outside the type's table raises ERangeError.
std::string GetProblemMessage(int32_t problemType, int32_t code);

// The refusal of an exchange-the-sides task (types 3 and 29) whose two sides
// are one expression: there is nothing to exchange. The type's own table
// has no text for it (its code lies past every type's table): the general
// texts hold it.
inline constexpr int32_t EqualSidesCode = 1000;
// Its text: the inequality's (MSG[406]) for type 29, the equation's
// (MSG[405]) for every other type.
std::string EqualSidesText(int32_t problemType);

// The code of the type's "cannot be solved to the end" message; -1 when the
// type's table has none (and for a type outside 0..60).
int32_t UnsolvableMessageCode(int32_t problemType);

// What a task the solver cannot finish is refused with: the type's own
// message where it has one, else the general text (MSG[407]).
std::string UnsolvableTaskText(int32_t problemType);

// Raises EUnsolvableTaskException for the type.
[[noreturn]] void RaiseUnsolvableTask(int32_t problemType);

// Raises ETaskTooLongException for the type.
[[noreturn]] void RaiseTaskTooLong(int32_t problemType);

// The general texts of a task's refusal, MSG entries a language file can
// fill (an older language file without them keeps the built-in texts):
// the check or the solution spent the work bound;
inline constexpr std::size_t TaskTooLongMessage = 404;
// the sides of an exchange-the-sides equation or inequality are equal
// (EqualSidesCode);
inline constexpr std::size_t EqualSidesEquationMessage = 405;
inline constexpr std::size_t EqualSidesInequalityMessage = 406;
// the solver cannot finish a task of a type without a message of its own.
inline constexpr std::size_t UnsolvableTaskGeneralMessage = 407;

// The text of TaskTooLongMessage in the current language.
std::string TaskTooLongText();

}  // namespace kolvik

#pragma once

#include <cstdint>
#include <string>

namespace kolvik {

// The text of code in the message table of a problem type, in the current
// language (the five texts of type 39 are fixed). A type outside 0..60 gives
// MSG[52] "Tundmatu viga!" whatever the code; a code outside the type's table
// raises ERangeError.
std::string GetProblemMessage(int32_t problemType, int32_t code);

// The code of the type's "cannot be solved to the end" message; -1 when the
// type's table has none (and for a type outside 0..60).
int32_t UnsolvableMessageCode(int32_t problemType);

// What a task the solver cannot finish is refused with: the type's own
// message where it has one, else the general text.
std::string UnsolvableTaskText(int32_t problemType);

// Raises EUnsolvableTaskException for the type.
[[noreturn]] void RaiseUnsolvableTask(int32_t problemType);

// Raises ETaskTooLongException for the type.
[[noreturn]] void RaiseTaskTooLong(int32_t problemType);

// What a task is refused with when its check or solution spends the work
// bound: no message table has a text for it.
inline constexpr const char* TaskTooLongText = "Ülesanne on kontrollimiseks liiga pikk";

// The general text of a task the solver cannot finish.
inline constexpr const char* UnsolvableTaskGeneralText =
    "Ülesanne ei ole lõpuni lahenduv valitud ülesande tüübi reeglite abil";

}  // namespace kolvik

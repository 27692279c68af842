#pragma once

#include <cstdint>
#include <exception>
#include <string>

namespace kolvik {

// The message of a task file or list that cannot be read, followed on a line
// of its own by the place its reader named: "Ülesanne 2, rida 26" (the task's
// number, MSG[139], and the file's line), "Ülesanne 3: Lahenda võrrand" (the
// number and the task's first line, its first 60 characters), or "Rida 4" (a
// line of the file-wide block), then on the next line what is wrong with that
// line where the reader said it. The bare message when the fault is no read
// fault or names no place.
std::string ReadFaultText(const std::string& message, const std::exception& fault);

// The message of a task file whose task the check refuses: the read-fault
// message, on a line of its own the task's place ("Ülesanne 3: Lahenda
// võrrand", its first 60 characters), then on the next line the check's own
// reason (when not empty).
std::string RefusedTaskText(const std::string& message, int32_t taskNumber, const std::string& taskFirstLine,
                            const std::string& reason);

}  // namespace kolvik

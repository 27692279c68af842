#pragma once

#include <exception>
#include <string>

namespace kolvik {

// The message of a task file or list that cannot be read, followed on a line
// of its own by the place its reader named: "Ülesanne 2, rida 26" (the task's
// number, MSG[139], and the file's line), "Ülesanne 3: Lahenda võrrand" (the
// number and the task's first line, its first 60 characters), or "Rida 4" (a
// line of the file-wide block). The bare message when the fault is no read
// fault or names no place.
std::string ReadFaultText(const std::string& message, const std::exception& fault);

}  // namespace kolvik

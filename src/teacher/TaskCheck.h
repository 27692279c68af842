#pragma once

#include <cstdint>
#include <string>

#include "files/TaskFile.h"
#include "files/TaskRefusal.h"
#include "model/Avaldis.h"
#include "model/Exception.h"

namespace kolvik {

// A power of the task expression has an exponent that is not an integer.
// Start and End: the exponent's span in the expression's text.
class EAsteException : public Exception {
public:
    EAsteException(int32_t code, int32_t start, int32_t end) : Code(code), Start(start), End(end) {}
    int32_t Code;
    int32_t Start;
    int32_t End;
};

// The expression text as the editor checks and keeps it: the empty
// templates "^{}", "{}" and "{/}" deleted, every run of spaces shortened to one.
std::string CleanTaskExpression(std::string text);

// The outcome of checking a task: accepted, or the one message to show.
struct TTaskCheckResult {
    bool Accepted = false;
    std::string Message;
    // A non-integer exponent: its span, to be marked in the editor; -1 none.
    int32_t BadPowerStart = -1;
    int32_t BadPowerEnd = -1;
};

// Builds the task exactly as the student program will (parse, exponents,
// the problem of the type with the parameters) and frees it again. For the
// value problems (36, 49, 50) a letter that the parameters give a value and
// the expression does not contain refuses the task too. Every refusal gives
// its own message (CurrentBuildRefusal for the building); nothing is thrown
// for a fault of the task.
TTaskCheckResult CheckProblemCorrect(int32_t problemType, const std::string& expression,
                                     const std::string& parameterText, const TTaskOpening& opening);

// Told after opening a file whose tasks cannot all be built; a line per task
// ("3. text: message") follows it.
inline constexpr const char* UnbuildableTasksText =
    "Neid ülesandeid ei saa koostada. Õpilase programm ei ava faili enne, kui need on parandatud:";
// Asked before saving such a file; the tasks' numbers follow it.
inline constexpr const char* SaveUnbuildableQuestion =
    "Õpilase programm ei ava seda faili, sest neid ülesandeid ei saa koostada. Kas salvestada siiski? Ülesanded:";

// The task text as the editor shows it again: when the parameters fill the
// text's "..." (FillTaskTextPlaceholder), their value is put back as "...".
std::string TaskTextWithPlaceholder(int32_t problemType, const std::string& taskText,
                                    const std::string& parameterText);

}  // namespace kolvik

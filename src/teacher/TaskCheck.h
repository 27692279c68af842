#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "files/TaskFile.h"

namespace kolvik {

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

// The task page's check of a task: the one check of every task
// (CheckProblemTask, problems/TaskRefusal.h) with the page's builder, the
// built problem freed again, or handed to `keep` when it is not null.
// Nothing is thrown for a fault of the task.
TTaskCheckResult CheckProblemCorrect(int32_t problemType, const std::string& expression,
                                     const std::string& parameterText, const TTaskOpening& opening,
                                     std::unique_ptr<TProblem>* keep = nullptr);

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

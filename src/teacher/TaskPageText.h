#pragma once

#include <cstdint>
#include <string>


namespace kolvik {

// The expression text as the editor checks and keeps it: the empty
// templates "^{}", "{}" and "{/}" deleted, every run of spaces shortened to one.
std::string CleanTaskExpression(std::string text);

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

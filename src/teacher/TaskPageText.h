#pragma once

#include <cstdint>
#include <string>

namespace kolvik {

// The expression text as the editor checks and keeps it: the empty
// templates "^{}", "{}" and "{/}" deleted, every run of spaces shortened to one.
std::string CleanTaskExpression(std::string text);

// The task text as the editor shows it again: when the parameters fill the
// text's "..." (FillTaskTextPlaceholder), their value is put back as "...".
std::string TaskTextWithPlaceholder(int32_t problemType, const std::string& taskText,
                                    const std::string& parameterText);

}  // namespace kolvik

#pragma once

#include <cstdint>
#include <string_view>

namespace kolvik {

// Bounds of every integer the exact arithmetic holds. The range is symmetric:
// -2^63 itself counts as overflow, so a value can always be negated.
inline constexpr int64_t ArvUpperBound = 9223372036854775807;   // 2^63 - 1
inline constexpr int64_t ArvLowerBound = -9223372036854775807;  // -(2^63 - 1)

// The letters a variable may have, in alphabetical order.
inline constexpr std::string_view VariableLetters = "abcdefghijklmnopqrstuvwxyz";

// The decimal separator of the regional settings: one process-wide setting,
// "," (Estonian) by default. Numbers are read and written with it; the GUI
// sets it once at start, tests may change it.
char DecimalSeparator();
void SetDecimalSeparator(char separator);

// A decimal digit 0-9 (ASCII only, whatever the locale).
inline bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A letter a variable may have (VariableLetters).
inline bool IsVariableLetter(char c)
{
    static_assert(VariableLetters == "abcdefghijklmnopqrstuvwxyz");
    return c >= 'a' && c <= 'z';
}

}  // namespace kolvik

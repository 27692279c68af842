#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kolvik {

// Line-by-line reading and writing of the record formats: a line is the text
// before the next CR LF; the readers consume lines from the front of a view.

// Takes the next line (without its CR LF) from the front of `text`; false,
// with `text` unchanged, when no CR LF is left.
bool TakeLine(std::string_view& text, std::string_view& line);

// A decimal integer within 32 bits: an optional "-" and at least one digit,
// nothing else.
std::optional<int32_t> ParseDecimalInt(std::string_view line);

// Appends the line and its CR LF. A line that holds a CR or an LF would
// shift every later line of the file, so it raises EInternalError.
void AppendLine(std::string& text, std::string_view line);
void AppendLine(std::string& text, int32_t value);

}  // namespace kolvik

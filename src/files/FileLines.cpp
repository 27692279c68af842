/*
 * Splits text into CR LF lines from the front, checks number lines, and appends lines so that what
 * is written can be split the same way.
 */
#include "files/FileLines.h"

#include <charconv>

#include "model/Exception.h"

namespace kolvik {

bool TakeLine(std::string_view& text, std::string_view& line)
{
    const std::size_t end = text.find("\r\n");
    if (end == std::string_view::npos)
        return false;
    line = text.substr(0, end);
    // The 2 skips the CR LF: with "12", CR LF, "7" the line is "12" and "7" stays in text.
    text.remove_prefix(end + 2);
    return true;
}

std::optional<int32_t> ParseDecimalInt(std::string_view line)
{
    const std::size_t digits = line.starts_with('-') ? 1 : 0;
    if (line.size() == digits)
        return std::nullopt;
    int32_t value = 0;
    const char* end = line.data() + line.size();
    const auto [ptr, error] = std::from_chars(line.data(), end, value);
    // from_chars stops at the first non-digit, so "12a" yields 12 but leaves ptr before end and is
    // refused.
    if (error != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

void AppendLine(std::string& text, std::string_view line)
{
    if (line.find_first_of("\r\n") != std::string_view::npos)
        throw EInternalError("a line break inside a one-line field of a file");
    text.append(line).append("\r\n");
}

void AppendLine(std::string& text, int32_t value)
{
    text.append(std::to_string(value)).append("\r\n");
}

}  // namespace kolvik

#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace kolvik {

// A calendar date and time of day, local time, to the second.
struct TDateTime {
    int Year = 1899;
    int Month = 12;
    int Day = 30;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;

    bool operator==(const TDateTime&) const = default;
};

// Both programs write dates and times one way everywhere (records, the log,
// the views): day, month and four-digit year separated by ".", a blank, and
// hours 00..23, minutes and seconds separated by ":", as in
// "05.03.2007 14:07:09".
inline constexpr char DateSeparator = '.';
inline constexpr char TimeSeparator = ':';

std::string FormatDate(const TDateTime& value);      // "05.03.2007"
std::string FormatTime(const TDateTime& value);      // "14:07:09"
std::string FormatDateTime(const TDateTime& value);  // "05.03.2007 14:07:09"

// Reads what FormatDateTime writes, and also one-digit day, month, hour,
// minute or second, a time without seconds, or a date alone (midnight).
// Nothing for a text that is not such a date or names no real day or time.
std::optional<TDateTime> ParseDateTime(std::string_view text);

// The local date and time of `when`.
TDateTime LocalDateTime(std::chrono::system_clock::time_point when);
TDateTime NowLocal();

}  // namespace kolvik

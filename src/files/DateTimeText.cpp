/*
 * Turns dates and times into text and back, and reads the local clock. The formatters and
 * ParseDateTime share the same separators, so the text of a valid date with a year up to 9999
 * reads back as the same value. The parser moves a single position through the text with Number
 * and Expect, and checks the ranges only after the whole text has been read.
 */
#include "files/DateTimeText.h"

#include <cstdio>
#include <ctime>

namespace kolvik {

namespace {

// The width is a minimum: 7 becomes "07", but 123 stays "123".
std::string TwoDigits(int value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", value);
    return buffer;
}

// 2000 is a leap year because 400 divides it; 1900 is not, and 2004 is.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must be 1..12, since it indexes the table unchecked.
int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Reads 1..maxDigits decimal digits at `pos`.
std::optional<int> Number(std::string_view text, std::size_t& pos, std::size_t maxDigits) {
    // Reading stops at the limit even if more digits follow: from "123" with a limit of 2 it takes
    // 12 and leaves the "3", on which the caller's next check fails. The limits used here, at most
    // 4, also keep the value from overflowing. Without a digit `pos` does not move.
    std::size_t digits = 0;
    int value = 0;
    while (pos < text.size() && digits < maxDigits && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++digits;
    }
    if (digits == 0) {
        return std::nullopt;
    }
    return value;
}

bool Expect(std::string_view text, std::size_t& pos, char c) {
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

}  // namespace

std::string FormatDate(const TDateTime& value) {
    char year[16];
    // The year is padded to four digits, 987 to "0987", because ParseDateTime accepts no shorter
    // year.
    std::snprintf(year, sizeof year, "%04d", value.Year);
    return TwoDigits(value.Day) + DateSeparator + TwoDigits(value.Month) + DateSeparator + year;
}

std::string FormatTime(const TDateTime& value) {
    return TwoDigits(value.Hour) + TimeSeparator + TwoDigits(value.Minute) + TimeSeparator +
           TwoDigits(value.Second);
}

std::string FormatDateTime(const TDateTime& value) {
    return FormatDate(value) + " " + FormatTime(value);
}

std::optional<TDateTime> ParseDateTime(std::string_view text) {
    TDateTime result;
    std::size_t pos = 0;
    const auto day = Number(text, pos, 2);
    if (!day || !Expect(text, pos, DateSeparator)) return std::nullopt;
    const auto month = Number(text, pos, 2);
    if (!month || !Expect(text, pos, DateSeparator)) return std::nullopt;
    const std::size_t yearStart = pos;
    const auto year = Number(text, pos, 4);
    // Day and month may have one digit, but the year needs exactly four, so "5.3.2004" passes and
    // "5.3.04" does not.
    if (!year || pos - yearStart != 4) return std::nullopt;
    result.Day = *day;
    result.Month = *month;
    result.Year = *year;
    // A text with only a date means midnight.
    result.Hour = result.Minute = result.Second = 0;
    if (pos < text.size()) {
        if (!Expect(text, pos, ' ')) return std::nullopt;
        const auto hour = Number(text, pos, 2);
        if (!hour || !Expect(text, pos, TimeSeparator)) return std::nullopt;
        const auto minute = Number(text, pos, 2);
        if (!minute) return std::nullopt;
        result.Hour = *hour;
        result.Minute = *minute;
        // Seconds may be left out: "14:07" gives second 0. Once the separator is there, digits
        // must follow, so "14:07:" is refused.
        if (Expect(text, pos, TimeSeparator)) {
            const auto second = Number(text, pos, 2);
            if (!second) return std::nullopt;
            result.Second = *second;
        }
        // Anything left over, even a trailing blank, makes the text invalid.
        if (pos != text.size()) return std::nullopt;
    }
    // The month is tested before DaysInMonth is called, and || stops at the first true part, so
    // the table is never read outside its range. "29.02" passes for 2004 but not for 2003.
    if (result.Year < 1 || result.Month < 1 || result.Month > 12 || result.Day < 1 ||
        result.Day > DaysInMonth(result.Year, result.Month) || result.Hour > 23 ||
        result.Minute > 59 || result.Second > 59) {
        return std::nullopt;
    }
    return result;
}

// std::tm counts years from 1900 and months from 0, hence the two corrections. The values follow
// the process's time zone, and fractions of a second are not kept.
TDateTime LocalDateTime(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local {};
    localtime_r(&seconds, &local);
    return TDateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                     local.tm_hour,        local.tm_min,     local.tm_sec};
}

TDateTime NowLocal() { return LocalDateTime(std::chrono::system_clock::now()); }

}  // namespace kolvik

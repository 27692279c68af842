/*
 * Converts between calendar times and day numbers, the floating-point form in which a task's clock
 * is stored: whole days from 30.12.1899 with the time of day as the fraction. Both directions go
 * through a count of days from 01.01.1970, shifted by EpochDays. Below zero the fraction still
 * counts forward from midnight, so DayNumberOf subtracts it and DateTimeOfDayNumber takes its
 * absolute value; the two must keep the same convention.
 */
#include "files/StoredTimes.h"

#include <cmath>
#include <cstdint>

#include "model/AvaldisStrings.h"

namespace kolvik {

namespace {

constexpr int64_t SecondsPerDay = 24 * 60 * 60;

// Days from 01.01.1970 of a civil date (proleptic Gregorian calendar).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d)
{
    // Years are counted from 1 March, so the leap day comes last: 01.01.1970 becomes year 1969 and
    // day of year 306, and the result is 0.
    y -= m <= 2 ? 1 : 0;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, TDateTime& out)
{
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing: the last day of an era, 146096, becomes 145999 and
    // gives year 399, where a plain division by 365 would give 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp + (mp < 10 ? 3 : -9);
    out.Year = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
    out.Month = static_cast<int>(m);
    out.Day = static_cast<int>(d);
}

// This is -25569; it stands before the two limits because they are computed from it.
const int64_t EpochDays = DaysFromCivil(1899, 12, 30);
const int64_t FirstDay = DaysFromCivil(1, 1, 1) - EpochDays;
const int64_t LastDay = DaysFromCivil(9999, 12, 31) - EpochDays;

}  // namespace

std::string RecordTimeText(const TDateTime& value)
{
    if (value.Hour == 0 && value.Minute == 0 && value.Second == 0)
        return FormatDate(value);
    return FormatDateTime(value);
}

double DayNumberOf(const TDateTime& value)
{
    const int64_t days = DaysFromCivil(value.Year, value.Month, value.Day) - EpochDays;
    const double fraction = static_cast<double>(value.Hour * 3600 + value.Minute * 60 + value.Second) /
                            static_cast<double>(SecondsPerDay);
    // 29.12.1899 06:00 is day -1 with fraction 0.25 and gives -1.25, not -0.75.
    return days >= 0 ? static_cast<double>(days) + fraction : static_cast<double>(days) - fraction;
}

std::optional<TDateTime> DateTimeOfDayNumber(double dayNumber)
{
    // Checked before the cast, since converting NaN or a huge double to int64_t is undefined. The
    // margin of one day lets times within the first and last day pass; the exact limits are
    // checked after rounding.
    if (!std::isfinite(dayNumber) || dayNumber < static_cast<double>(FirstDay) - 1 ||
        dayNumber > static_cast<double>(LastDay) + 1)
        return std::nullopt;
    const double whole = std::trunc(dayNumber);
    int64_t days = static_cast<int64_t>(whole);
    int64_t seconds = std::llround(std::fabs(dayNumber - whole) * static_cast<double>(SecondsPerDay));
    if (seconds >= SecondsPerDay) {
        seconds = 0;
        days += dayNumber >= 0 ? 1 : -1;
    }
    if (days < FirstDay || days > LastDay)
        return std::nullopt;
    TDateTime result;
    CivilFromDays(days + EpochDays, result);
    result.Hour = static_cast<int>(seconds / 3600);
    result.Minute = static_cast<int>(seconds / 60 % 60);
    result.Second = static_cast<int>(seconds % 60);
    return result;
}

double NowDayNumber()
{
    return DayNumberOf(NowLocal());
}

std::string DayNumberText(double dayNumber)
{
    return FloatToStrComma(dayNumber);
}

std::optional<double> ParseDayNumber(std::string_view text)
{
    try {
        const double value = StrToFloatAnySeparator(text);
        if (!std::isfinite(value))
            return std::nullopt;
        return value;
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

}  // namespace kolvik

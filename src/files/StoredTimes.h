#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "files/DateTimeText.h"

namespace kolvik {

// The two forms in which solution files store moments.

// Records: the date and time text of FormatDateTime, except that a moment of
// exactly midnight is written as the date alone ("05.03.2007").
std::string RecordTimeText(const TDateTime& value);

// Task blocks: a day number, the days since 30.12.1899 00:00 with the time of
// day as its fraction (0 = not set); before that day the whole part counts
// back and the fraction still counts forward within the day.
double DayNumberOf(const TDateTime& value);
// The moment of a day number, to the nearest second; nothing for a number
// that is not finite or lies outside the years 1..9999.
std::optional<TDateTime> DateTimeOfDayNumber(double dayNumber);
double NowDayNumber();

// The stored text of a day number: general form, "," as decimal point.
std::string DayNumberText(double dayNumber);
// Reads a day number written with "," or "."; nothing for any other text and
// for a value that is not finite.
std::optional<double> ParseDayNumber(std::string_view text);

}  // namespace kolvik

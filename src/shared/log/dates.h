// Dates as the logs keep them (YYMMDD), day numbers, and the UTC clock.
#pragma once

#include <string>
#include <string_view>

#include "platform/clock.h"

namespace kotra {

// Consecutive days have consecutive numbers from March 1900 to February 2100. Any month and day may be given:
// day 0 is the last of the month before.
int DayNumber(int year, int month, int day);
std::string LogDateOfDayNumber(int dayNumber);

struct UtcDateTime {
  std::string UtcDate;  // YYMMDD
  std::string UtcTime;  // HHMM
};

// `utcOffset` is the hours to add to the local time, as typed; it may have a fraction.
UtcDateTime UpdateUtcDateTime(const LocalTime& now, std::string_view utcOffset);

// "930815" gives "15-Aug-93". A month that is none shows as three blanks.
std::string FormatLogDate(std::string_view date);

// "01" to "12" for "Jan" to "Dec" in any case, else two blanks.
std::string MonthDigits(std::string_view monthName);

// mm-dd-yyyy
std::string DosDate(const LocalTime& now);

}  // namespace kotra

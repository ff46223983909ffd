/*
 * Converts calendar dates to running day numbers and back, so that a shift to UTC can cross a
 * month's or year's end by plain addition. UpdateUtcDateTime works in minutes, carries whole days
 * into the day number and lets LogDateOfDayNumber write the result. The remaining functions
 * translate between date notations. Nothing here keeps state.
 */
#include "shared/log/dates.h"

#include <array>
#include <cmath>

#include "shared/text/number.h"
#include "shared/text/text.h"

namespace kotra {
namespace {

constexpr std::array<std::string_view, 12> MonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

int Floor(double value) { return static_cast<int>(std::floor(value)); }

}  // namespace

int DayNumber(int year, int month, int day) {
  // January and February count as months 13 and 14 of the year before, which puts the leap day last.
  const bool early = month < 3;
  // The division comes after the product and drops the fraction, which yields the uneven month
  // lengths: March gives 306 * 4 / 10 = 122, April 153, May 183.
  return Floor(365.25 * (early ? year - 1 : year)) + 306 * (month + (early ? 13 : 1)) / 10 + day - 621049;
}

std::string LogDateOfDayNumber(int dayNumber) {
  constexpr int YearBeforeDayZero = 1699;
  // Dividing by 366 gives a year that is too early at worst, so the loop only needs to count up.
  int year = YearBeforeDayZero + dayNumber / 366;
  while (DayNumber(year + 1, 1, 0) < dayNumber) ++year;
  // DayNumber gives month 13 the same value as January of the next year, so this loop stops at
  // December.
  int month = 1;
  while (DayNumber(year, month + 1, 0) < dayNumber) ++month;
  return TwoDigits(year) + TwoDigits(month) + TwoDigits(dayNumber - DayNumber(year, month, 0));
}

UtcDateTime UpdateUtcDateTime(const LocalTime& now, std::string_view utcOffset) {
  constexpr int MinutesPerDay = 24 * 60;
  constexpr double FractionSlack = 0.059;  // so that 0.1 hours are six minutes, not a hair less
  const int minutes = now.Hour * 60 + now.Minute + Floor(NumberValue(utcOffset) * 60 + FractionSlack);
  // Rounds down, also below zero: 00:30 with offset -1 gives -30 minutes, hence day shift -1 and
  // 23:30. Integer division would give shift 0 and a negative time.
  const int dayShift = Floor(static_cast<double>(minutes) / MinutesPerDay);
  const int minuteOfDay = minutes - dayShift * MinutesPerDay;
  return {LogDateOfDayNumber(DayNumber(now.Year, now.Month, now.Day) + dayShift),
          TwoDigits(minuteOfDay / 60) + TwoDigits(minuteOfDay % 60)};
}

std::string FormatLogDate(std::string_view date) {
  std::string_view monthName = "   ";
  for (int month = 1; month <= 12; ++month) {
    if (Columns(date, 3, 4) == TwoDigits(month)) monthName = MonthNames[month - 1];
  }
  return Concat(Columns(date, 5, 6), '-', monthName, '-', Columns(date, 1, 2));
}

std::string MonthDigits(std::string_view monthName) {
  // The whole name must match, so "January" gives blanks.
  const std::string wanted = UpperCase(monthName);
  for (int month = 1; month <= 12; ++month) {
    if (UpperCase(MonthNames[month - 1]) == wanted) return TwoDigits(month);
  }
  return "  ";
}

std::string DosDate(const LocalTime& now) {
  return Concat(TwoDigits(now.Month), '-', TwoDigits(now.Day), '-', std::to_string(now.Year));
}

}  // namespace kotra

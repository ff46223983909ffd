/*
 * Checks the conversions from stored or typed values to log texts and numbers: local time to UTC,
 * a date to its printed form, a band list to an indexed table, and two locators to a distance and
 * a bearing. Each test feeds its own literals straight to the functions, so no test depends on
 * another.
 */
#include <gmock/gmock.h>

#include "shared/log/bands.h"
#include "shared/log/dates.h"
#include "shared/log/locator.h"

namespace kotra {
namespace {

TEST(UtcClock, RollsOverDaysMonthsAndYears) {
  // The offset is in hours and is added to local time, so 18:30 with 5.5 gives 0000 on the next
  // day. Part minutes are cut: .33 hours are 19.8 minutes and count as 19. Text without a number
  // counts as 0.
  const struct {
    LocalTime Now;
    std::string_view Offset;
    std::string_view Utc;
  } cases[] = {
      {{1999, 12, 31, 23, 30}, "2", "000101 0130"}, {{2000, 3, 1, 0, 10}, "-1", "000229 2310"},
      {{1996, 1, 1, 1, 0}, "-3 ", "951231 2200"},   {{2026, 6, 30, 13, 7}, "", "260630 1307"},
      {{2026, 6, 30, 23, 59}, "x", "260630 2359"},  {{2026, 2, 28, 18, 30}, "5.5", "260301 0000"},
      {{2026, 6, 30, 12, 0}, ".33", "260630 1219"}, {{2026, 6, 30, 0, 0}, "-.1", "260629 2354"},
      {{2026, 6, 30, 12, 0}, "-99", "260626 0900"},
  };
  for (const auto& [now, offset, expected] : cases) {
    const UtcDateTime utc = UpdateUtcDateTime(now, offset);
    EXPECT_EQ(utc.UtcDate + ' ' + utc.UtcTime, expected);
  }
}

TEST(Dates, ArePrintedWithTheMonthsName) {
  const std::pair<std::string_view, std::string_view> dates[] = {
      {"260115", "15-Jan-26"}, {"260215", "15-Feb-26"}, {"260315", "15-Mar-26"}, {"260415", "15-Apr-26"},
      {"260515", "15-May-26"}, {"260615", "15-Jun-26"}, {"260715", "15-Jul-26"}, {"930815", "15-Aug-93"},
      {"260915", "15-Sep-26"}, {"261015", "15-Oct-26"}, {"261115", "15-Nov-26"}, {"991231", "31-Dec-99"},
      {"931315", "15-   -93"},
  };
  for (const auto& [date, printed] : dates) EXPECT_EQ(FormatLogDate(date), printed) << date;
}

TEST(Bands, AreMatchedWholeAndAnUnknownOneCountsAsTheFirst) {
  const BandTable bands = ParseBandTable("1.8 MHz\r\n20m    \r\n20m    \r\n");
  EXPECT_EQ(FindBandIndex(bands, "20m    "), 1);
  EXPECT_EQ(FindBandIndex(bands, "20m"), 0);
  // Twenty empty lines still give 15 as the last index, so the table stops at 16 bands.
  EXPECT_EQ(LastBandIndex(ParseBandTable(std::string(20, '\n'))), 15);
  EXPECT_THAT(ParseBandTable("").BandNames, testing::ElementsAre(""));
}

TEST(Locator, GivesDistanceAndDirection) {
  const struct {
    std::string_view Home;
    std::string_view Target;
    int Kilometres;
    int Direction;
  } cases[] = {
      {"KP20LE", "KP20LF", 5, 0},     {"KP20LE", "KO20LE", 1111, 180}, {"KP20LE", "KP20LE", 0, 0},
      {"RJ50AA", "AJ50AA", 2222, 90}, {"AJ50AA", "RJ50AA", 2222, 270},
  };
  // RJ50AA and AJ50AA lie 20 degrees apart across the date line, so the short way from the first
  // is east.
  for (const auto& [home, target, kilometres, direction] : cases) {
    const Bearing bearing = BearingFrom(CoordinatesOf(home), CoordinatesOf(target));
    EXPECT_EQ(bearing.Kilometres, kilometres) << target;
    EXPECT_EQ(bearing.Direction, direction) << target;
    // Miles are derived from the rounded kilometres, hence the whole number expected here.
    EXPECT_DOUBLE_EQ(bearing.Miles * 1.609344, kilometres);
  }
  EXPECT_NEAR(BearingFrom(CoordinatesOf("JJ00AA"), CoordinatesOf("AI09AX")).Kilometres, 20002, 2);
  // The point is the middle of the smallest square: 60 degrees, 10 minutes for the E and half of
  // 2.5 minutes.
  EXPECT_NEAR(CoordinatesOf("KP20LE").Latitude, 60.1875, 1e-9);
}

}  // namespace
}  // namespace kotra

/*
 * Checks how a log of fixed-size records is counted, extended, shifted and sorted into a second
 * file. The tests write a log into a station of their own, work on it through the log object and
 * compare the bytes of the file, so a write to the wrong place shows as well as a missing one.
 */
#include "shared/log/log_file.h"

#include <gmock/gmock.h>

#include "rig/errors.h"
#include "rig/qsos.h"
#include "rig/station.h"
#include "shared/log/abc_file.h"
#include "shared/log/companion_names.h"

namespace kotra {
namespace {

using namespace rig;

const std::string BlankRecord(78, ' ');
const QsoRecord NewQso = DecodeQso(Record({"NEW"}));

TEST(LogFile, CountsUpToTheLastCallAndAppendsOverWhatFollows) {
  Station station;
  // The empty call between A and C counts, the two at the end do not. Appending therefore starts
  // at record 4, and the short rest stays until a whole record is written over it.
  station.Write("MY.LOG", LogOfCalls({"A", "", "C", "", ""}) + "cut off");
  LogFile log(station.Files, "MY.LOG");
  EXPECT_EQ(log.QsoCount(), 3);
  log.Append(NewQso);
  EXPECT_EQ(station.Read("MY.LOG"), LogOfCalls({"A", "", "C", "NEW", ""}) + "cut off");
  log.AppendAll(std::vector{NewQso, NewQso});
  EXPECT_EQ(station.Read("MY.LOG"), LogOfCalls({"A", "", "C", "NEW", "NEW", "NEW"}));
  EXPECT_EQ(log.QsoCount(), 6);
}

TEST(LogFile, InsertAndDeleteLeaveRecordsBeyondTheLimitAlone) {
  Station station;
  station.Write("MY.LOG", LogOfCalls({"A", "B", "C", "BEYOND"}));
  LogFile log(station.Files, "MY.LOG", {.Limit = 3});
  log.Delete(1);
  // B and C move up and record 3 is blanked, so the file keeps its length and the fourth record
  // its place.
  EXPECT_EQ(station.Read("MY.LOG"), LogOfCalls({"B", "C"}) + BlankRecord + LogOfCalls({"BEYOND"}));
  EXPECT_EQ(log.QsoCount(), 2);
  log.Insert(2, NewQso);
  EXPECT_EQ(station.Read("MY.LOG"), LogOfCalls({"B", "NEW", "C", "BEYOND"}));
  EXPECT_EQ(log.QsoCount(), 3);
}

TEST(LogFile, ALogOfManyBlocksIsReadAndRewrittenWhole) {
  Station station;
  const std::string content = NumberedLog(4096);
  station.Write("MY.LOG", content);
  LogFile log(station.Files, "MY.LOG");
  // Comparing inside EXPECT_TRUE keeps a failure from printing both long texts.
  EXPECT_TRUE(EncodeLog(log.ReadAll()) == content);
  log.Delete(1);
  EXPECT_TRUE(station.Read("MY.LOG") == content.substr(78) + BlankRecord);
}

TEST(Companions, TakeTheNameUpToItsDotAndAreNeverTheFileItself) {
  EXPECT_EQ(CompanionName("TEST.A.B", ".IND"), "TEST.IND");
  EXPECT_EQ(CompanionName("TEST", ".ABC"), "TEST.ABC");
  EXPECT_EQ(CompanionName(R"(..\OLD.D\MY.LOG)", ".IND"), R"(..\OLD.D\MY.IND)");
  const Station station;
  EXPECT_EQ(ErrorOf([&] { DistinctCompanionName(station.Files, "my.ind", ".IND"); }),
            ErrorNumber::BadFileName);
}

TEST(AbcFile, IsInTheOrderOfWholeCallsAndThenOfTime) {
  Station station;
  const Qso y2000{.Date = "000101"};
  const Qso y1999{.Date = "991231"};
  station.Write("MY.LOG", Log({{"QD1ABC/P"}, y2000, {"QD1ABC/A"}, y1999, {"QD1AB"}}));
  WriteAbcFile(station.Files, LogFile(station.Files, "MY.LOG"));
  // 99 sorts before 00, so the two-digit years are taken as 1999 and 2000.
  EXPECT_EQ(station.Read("MY.ABC"), Log({{"QD1AB"}, y1999, y2000, {"QD1ABC/A"}, {"QD1ABC/P"}}));
  EXPECT_FALSE(CanHaveAbcFile(station.Files, LogFile(station.Files, "MY.ABC")));
}

}  // namespace
}  // namespace kotra

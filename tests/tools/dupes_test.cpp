/*
 * Checks the two tools that deal with repeated QSOs: one adds another log to the open one, with a
 * check for known QSOs if wanted, and one flags repeats within the open log. A repeat has the same
 * whole call, band and mode, and gets the code 4 in place of its own. The tests read the codes
 * back in log order and also cover the prompts and the size limits.
 */
#include "fixture.h"

namespace kotra::tools {
namespace {

class DupesTest : public ToolsTest {
 protected:
  Session& Add(std::string_view name) { return RunTool('a').Type(name).Press(Key::Enter); }
};

TEST_F(DupesTest, ACheckMarksWhatTheLogHeldBeforeAndCountsOn) {
  OpenPages(LogOfCalls({"QD1ABC/P", "QD1ABC/M", "QD1ABC", "QD1ABC/A", ""}));
  station.Write("MORE.LOG", Log({{"QD1ABC", '1'},
                                 {"QD1ABC/P", '3'},
                                 {"QD1ABC/A", '0'},
                                 {""},
                                 {"QD2NEW", ' '},
                                 {"QD2NEW", '2'},
                                 {.Call = "QD1ABC", .Code = '1', .Mode = "CW"},
                                 {.Call = "QD1ABC", .Code = '3', .Band = " 21 MHz"},
                                 {""}}));

  Session& run = Add("more").Press({Key::Down, Key::Enter});
  // Four old codes, then seven new ones. The first three new QSOs repeat old ones and become 4.
  // The QD2NEW pair is new to the log, so its second keeps 2 and the blank code of the first
  // becomes 0. The last two differ in mode or band and keep 1 and 3.
  EXPECT_EQ(CodesOf(MainLog()), "00004440213");
  // A blank record at the end is not counted: five records give 4 and nine give 8.
  EXPECT_THAT(Lines(15, 1, 39, 4),
              ElementsAre("Qsos in more.LOG            8", "Qsos in KOTMAIN.LOG         4",
                          "Qsos known before:          3", "Call known before: QD1ABC"));
  EXPECT_EQ(run.TextAt(24, 50, 9), " Press...");
  EXPECT_EQ(run.TakeBeeps(), 1);
  EXPECT_THAT(run.Type(" ").Row(13), HasSubstr("11 930815"));

  station.Write("LAST.LOG", LogOfCalls({"QD2NEW", "QD1AB"}));
  Add("last").Press({Key::Down, Key::Enter});
  // The total goes on from 3 to 4 with QD2NEW alone. QD1AB is only the beginning of a known call
  // and does not count.
  EXPECT_THAT(Lines(17, 1, 39, 2), ElementsAre("Qsos known before:          4", "Call known before:"));
}

TEST_F(DupesTest, WithoutACheckTheCodesStayAsTheyAre) {
  // QA00001 is already in the numbered log, so its code 1 would become 4 if a check ran after all.
  const std::string more = Log({{"QA00001", '1'}, {"QD2NEW", ' '}});
  station.Write("MORE.LOG", more);

  // The call index holds 30,000 QSOs, so a log of as many is still offered the check.
  OpenPages(NumberedLog(30000));
  Session& run = Add("more");
  EXPECT_TRUE(run.Shows("Dupe Checking"));
  run.Press(Key::Enter);
  EXPECT_TRUE(MainLog() == NumberedLog(30000) + more);

  // These two are not asked.
  for (const int count : {0, 30001}) {
    OpenPages(NumberedLog(count));
    EXPECT_FALSE(Add("more").Shows("Dupe Checking")) << count;
    EXPECT_TRUE(MainLog() == NumberedLog(count) + more) << count;
    EXPECT_TRUE(IsInPages());
  }
}

TEST_F(DupesTest, NothingIsAddedAfterEscOrFromTheLogItselfOrAMissingFile) {
  station.Write("MORE.LOG", NumberedLog(1));
  OpenPages(NumberedLog(2));

  for (const std::string_view keys :
       {"more\x1b", "more\r\x1b", "kotmain\r", "KotMain.log\r", "\r ", "none\r\r"}) {
    SCOPED_TRACE(keys);
    RunTool('a').Type(keys);
    EXPECT_TRUE(IsInPages());
    EXPECT_EQ(MainLog(), NumberedLog(2));
  }
  // The last key sequence names a missing log, and the tool leaves a file of that name behind.
  EXPECT_TRUE(station.Has("NONE.LOG"));
}

TEST_F(DupesTest, AFolderWithoutLogsIsReportedBeforeThePrompt) {
  OpenPages("", "TEST.DAT");
  Session& run = RunTool('a');
  EXPECT_TRUE(run.Shows("Some Files Missing!"));
  EXPECT_EQ(run.Wait(3s).TextAt(11, 45, 12), "KOTRA format");
}

TEST_F(DupesTest, FlagsEveryLaterQsoAmongCallsThatBeginAlike) {
  OpenPages(Log({{"QD1ABC/P", '3'},
                 {"QD1ABC", '1'},
                 {"QD1ABC/P", '1'},
                 {.Call = "QD1ABC", .Code = '2', .Mode = "CW"},
                 {.Call = "QD1ABC/P", .Band = "  7 MHz"},
                 {"QD1ABC", '3'},
                 {"QD1ABC/P", '0'}}));
  RunTool('p');

  // The first QSO of a kind in log order keeps its code, here 3 and 1; the third, sixth and
  // seventh repeat them. CW and 7 MHz make the fourth and fifth different.
  EXPECT_EQ(CodesOf(MainLog()), "3142044");
  EXPECT_TRUE(IsInPages());

  // The first two in the order of calls.
  OpenPages(LogOfCalls({"QD1ABC/P", "QD1ABC", "QD1ABC"}));
  RunTool('p');
  EXPECT_EQ(CodesOf(MainLog()), "004");
}

TEST_F(DupesTest, FlaggingAndSortingGoBeyond16BitRecordNumbers) {
  OpenPages(NumberedLog(33000) + LogOfCalls({"QA00002"}));
  RunTool('p');
  // The repeat is record 33001, beyond the 32767 of a signed 16-bit number, and its partner lies
  // near the start.
  EXPECT_TRUE(CodesOf(MainLog()) == std::string(33000, '0') + '4');
  RunTool('h');
  EXPECT_TRUE(station.Read("KOTMAIN.ABC") == SortedByCall(MainLog()));
}

}  // namespace
}  // namespace kotra::tools

/*
 * Runs the two service window tools that change QSL codes, N for every QSO and O for one code into
 * another, on a shared log of six records. Each test drives the screen by keys, then reads the
 * codes back from the file with CodesOf, one character per record.
 */
#include "fixture.h"

namespace kotra::tools {
namespace {

class FlagToolsTest : public ToolsTest {
 protected:
  // The last record has no call, so it shows whether a tool passes over empty records. The base
  // class is built first, so the station already has its data here.
  Session& run = OpenPages(Log({{"QA", '0'}, {"QB", '1'}, {"QC", '1'}, {"QD", '2'}, {"QE", ' '}, {"", ' '}}));
};

TEST_F(FlagToolsTest, AllQsosGetTheChosenCodeAfterF1) {
  RunTool('n');
  EXPECT_FALSE(run.Shows("SERVICE WINDOW"));
  EXPECT_THAT(Lines(10, 44, 23, 4),
              ElementsAre("  QSL Code Choice", "  to Readable QSOs", "", "  Negative           0"));
  // Up from the first code, 0, wraps round to the last, 6.
  run.Press({Key::Up, Key::Enter});
  EXPECT_EQ(run.TextAt(21, 6, 32), " Change All QslFlags -> 6 [ F1 ]");

  EXPECT_TRUE(run.Press(Key::F1).HasShown("│  Changing, Qrx...     │"));
  // The blank code of QE becomes 6 too; only the record without a call keeps its blank.
  EXPECT_EQ(CodesOf(MainLog()), "66666 ");
  EXPECT_EQ(run.TextAt(3, 64, 1), "6");
}

TEST_F(FlagToolsTest, OneCodeIsReplacedByAnother) {
  RunTool('o').Press({Key::Down, Key::Enter});
  EXPECT_EQ(run.TextAt(9, 18, 15), "to Source Flags");
  EXPECT_EQ(run.TextAt(12, 45, 15), "to Target Flags");
  run.Press(Key::Down, 3).Press(Key::Enter);
  EXPECT_EQ(run.TextAt(21, 6, 32), " Change QslFlags 1 -> 3   [ F1 ]");

  run.Press(Key::F1);
  EXPECT_EQ(CodesOf(MainLog()), "0332  ");
}

TEST_F(FlagToolsTest, AnyOtherWayOutChangesNothing) {
  const std::string pages = run.Text();
  // In the last entry source and target are both 0, which returns to the pages without asking for
  // F1.
  for (const std::string_view keys : {"n\x1b", "n\ry", "o\x1b", "o\r\x1b", "o\r\r"}) {
    EXPECT_EQ(run.Press(Key::F1).Type(keys).Text(), pages) << keys;
  }
  EXPECT_EQ(RunTool('o').Press({Key::Enter, Key::Down, Key::Enter, Key::Enter}).Text(), pages);
  EXPECT_EQ(CodesOf(MainLog()), "0112  ");
}

TEST_F(FlagToolsTest, AFailedChangeLeavesEveryCode) {
  const std::string pages = run.Text();
  station.Files.SetFaultHook(
      [](FileOperation operation, const auto&) { return operation == FileOperation::Write ? EIO : 0; });

  EXPECT_TRUE(RunTool('n').Press({Key::Enter, Key::F1}).Shows("Device I/O Error !"));
  EXPECT_EQ(run.Wait(3s).Text(), pages);
  EXPECT_EQ(CodesOf(MainLog()), "0112  ");
}

}  // namespace
}  // namespace kotra::tools

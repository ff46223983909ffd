/*
 * Checks the log pages and the service window that F1 opens over them: rows and QSO detail, the
 * place kept when leaving, the country list and the list of unknown calls, and the files that the
 * window creates. Each test puts its files on the station first and then calls OpenPages, which
 * starts the program on them.
 */
#include "fixture.h"

namespace kotra::tools {
namespace {

using LogPagesTest = ToolsTest;

TEST_F(LogPagesTest, ShowsRowsAndTheDetailOfAQso) {
  // The third record has no call and must leave its row blank. The N at the end of a row marks a
  // QSO with a note.
  Session& run = OpenPages(Log({{"QD1ABC"}, {.Call = "QD2XYZ", .Code = '5', .Note = "via bureau"}, {""}}));

  EXPECT_THAT(Lines(3, 5, 63, 3),
              ElementsAre("     1 930815  1200  QD1ABC         59   59   14 MHz  SSB  0",
                          "     2 930815  1200  QD2XYZ         59   59   14 MHz  SSB  5 N", ""));
  run.Press({Key::Down, Key::Down, Key::Enter});
  EXPECT_THAT(Lines(16, 13, 38, 3), ElementsAre("Note ;", "via bureau", "QSL  :  Sent + Received, No DXCC"));
  EXPECT_EQ(run.ColoursAt(9, 13), MakeAttribute(8, 7));
  EXPECT_FALSE(run.Press(Key::Del).Shows("via bureau"));

  // The first Del closed the detail; with none open, Del beeps.
  EXPECT_EQ(run.Type("x").TakeBeeps(), 0);
  EXPECT_EQ(run.Press(Key::Del).TakeBeeps(), 1);
  EXPECT_FALSE(OpenPages("").Press(Key::Enter).Shows("Date :"));
}

TEST_F(LogPagesTest, EndKeepsTheRowAndThePlaceOutlastsEsc) {
  Session& run = OpenPages(NumberedLog(100));

  // End puts QSO 80 on screen row 3, so QSO 100 is on row 23. The cursor stays on row 8, at QSO
  // 85, and both survive the way through the menu.
  run.Press({Key::Right, Key::End, Key::Esc});
  EXPECT_FALSE(run.Shows("QA00080"));
  run.Press(Key::Enter);
  EXPECT_EQ(run.TextAt(3, 6, 5), "   80");
  EXPECT_EQ(run.ColoursAt(8, 5), MakeAttribute(0, 7));
}

TEST_F(LogPagesTest, ReachesTheCountryListAndTheUnknownCalls) {
  station.AddCountries(CountryLine("Alpha", "QA"));
  station.Write("KOTDXCC.DAT", "C" + std::string(29, '\0'));
  // QA1ABC falls under the prefix QA of Alpha, while QZ9ZZ matches no country and so appears among
  // the unknown calls.
  Session& run = OpenPages(LogOfCalls({"QA1ABC", "QZ9ZZ"}));

  EXPECT_THAT(run.Press({Key::AltC, Key::Enter}).Row(15), HasSubstr("Alpha                      QA     C"));
  EXPECT_THAT(run.Type(" ").Press(Key::AltU).Row(6), HasSubstr("QZ9ZZ"));
  run.Press(Key::Esc);
  EXPECT_TRUE(IsInPages());
}

TEST_F(LogPagesTest, TheServiceWindowNamesItsToolsAndTakesOneKey) {
  // The name matters: tool H names its output after the open log, here MY.ABC.
  Session& run = OpenPages("", "MY.LOG");
  const std::string pages = run.Text();

  run.Press(Key::F1);
  EXPECT_EQ(run.TextAt(3, 6, 57), "SERVICE WINDOW                  [ K ]  Create COUNTRY.LOG");
  EXPECT_EQ(run.TextAt(17, 6, 60), "[ G ]  Add OH VHF/UHF Testlog   [ R ]  Create DXCC Statistic");
  EXPECT_EQ(run.TextAt(19, 6, 58), "[ H ]  Create MY.ABC            [ S ]  DXCC DATA Statistic");
  EXPECT_EQ(run.TextAt(23, 6, 60), "[ J ]  Create MODE.LOG          [ U ]  Delete DXCC Statistic");
  EXPECT_TRUE(station.Has("KOTDXCC.DAT"));
  // V belongs to no tool, so it just closes the window.
  EXPECT_EQ(run.Type("v").Text(), pages);
}

TEST_F(LogPagesTest, TheServiceWindowCreatesOnlyTheFilesThatItCounts) {
  // They are removed first so that finding one afterwards proves that the program made it.
  for (const char* name : {"KOTCOUNT.INX", "KOTCOUNT.HDR", "KOTCOUNT.ABX", "KOTDXCC.DAT"})
    station.Remove(name);
  OpenPages("").Press(Key::F1);
  EXPECT_TRUE(station.Has("KOTCOUNT.INX") && station.Has("KOTDXCC.DAT"));
  EXPECT_FALSE(station.Has("KOTCOUNT.HDR"));
  EXPECT_FALSE(station.Has("KOTCOUNT.ABX"));
}

TEST_F(LogPagesTest, NoToolWritesOverTheOpenLog) {
  // Written beforehand, so that a missing one cannot turn up between the two looks at the
  // station's files.
  station.Write("KOTDXCC.DAT", "");
  // Each log bears the name of a file that the tool would write. Q and R write two files, so both
  // names are tried.
  const std::pair<char, std::string> cases[] = {
      {'h', "X.ABC"},        {'i', "BAND.LOG"},     {'j', "MODE.LOG"},   {'k', "COUNTRY.LOG"},
      {'l', "TIMESORT.LOG"}, {'m', "KOTASCII.ASC"}, {'q', "SPLIT1.LOG"}, {'q', "SPLIT2.LOG"},
      {'r', "DXCCMIX.LOG"},  {'r', "DXCCALL.LOG"}};
  for (const auto& [letter, name] : cases) {
    SCOPED_TRACE(name);
    // The calls are out of order, so a sorted copy written over the log would differ from it.
    const std::string pages = OpenPages(LogOfCalls({"QD2B", "QD1A"}), name).Text();
    const auto before = station.Contents();
    EXPECT_EQ(RunTool(letter).Text(), pages);
    EXPECT_TRUE(station.Contents() == before);
  }
}

}  // namespace
}  // namespace kotra::tools

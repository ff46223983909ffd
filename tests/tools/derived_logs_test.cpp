/*
 * Checks the log tools that write a new file from the open log: the copy sorted by call, the
 * selections, the time order, the text export and the split. A test opens a log with OpenPages,
 * starts a tool by its menu letter with RunTool and compares the resulting file byte for byte or
 * by its calls. Other cases check that refusal, Esc or a failed write leaves earlier files as they
 * were.
 */
#include "fixture.h"

namespace kotra::tools {
namespace {

using DerivedLogsTest = ToolsTest;

// Whole calls are compared, suffix included: QD1ABC comes before QD1ABC/M and QD1ABC/P, and QD2A
// after them all. The capital H also shows that the menu takes a letter in either case.
TEST_F(DerivedLogsTest, TheSortedCopyIsInTheOrderOfWholeCalls) {
  OpenPages(LogOfCalls({"QD1ABC/P", "QD2A", "QD1ABC", "QD1ABC/M", "QD1AB"}));
  RunTool('H');

  EXPECT_EQ(station.Read("KOTMAIN.ABC"), LogOfCalls({"QD1AB", "QD1ABC", "QD1ABC/M", "QD1ABC/P", "QD2A"}));
  EXPECT_TRUE(IsInPages());
}

TEST_F(DerivedLogsTest, SelectsByBandModeOrCountry) {
  station.AddCountries(CountryLine("Alpha", "QA") + CountryLine("Beta", "QB"));
  const Qso first = {.Call = "QA1A", .Band = "1.2 GHz", .Mode = "CW"};
  const Qso second = {.Call = "QB1B", .Band = "1.2 GHz", .Mode = "PACK"};
  const Qso third = {.Call = "QA1C/QB", .Mode = "CW"};
  OpenPages(Log({first, second, third}));

  Session& run = RunTool('i').Press(Key::Enter);  // both lists open on their last entry
  EXPECT_EQ(station.Read("BAND.LOG"), Log({first, second}));
  EXPECT_THAT(Lines(12, 40, 19, 7), ElementsAre("You Have Now", "", "BAND.LOG", "", "Please, rename",
                                                "BAND.LOG before", "using this again"));
  run.Type(" ");
  RunTool('j').Press({Key::Down, Key::Down, Key::Enter, Key::Space});
  EXPECT_EQ(station.Read("MODE.LOG"), Log({first, third}));
  // Down moves from Alpha to Beta. QA1C/QB is selected with QB1B because the part behind the slash
  // decides its country.
  RunTool('k').Press({Key::Down, Key::Enter});
  EXPECT_EQ(station.Read("COUNTRY.LOG"), Log({second, third}));
  EXPECT_EQ(run.TextAt(17, 40, 18), "COUNTRY.LOG before");
}

// The three files exist beforehand, so a tool that opened its output before the choice was made
// would be caught.
TEST_F(DerivedLogsTest, EscOrAnEmptyLogLeavesTheEarlierSelection) {
  for (const std::string name : {"BAND.LOG", "MODE.LOG", "COUNTRY.LOG"}) station.Write(name, "earlier");
  OpenPages(NumberedLog(2));
  for (const char letter : "ijk"sv) RunTool(letter).Press(Key::Esc);
  EXPECT_EQ(station.Read("BAND.LOG") + station.Read("MODE.LOG") + station.Read("COUNTRY.LOG"),
            "earlierearlierearlier");

  OpenPages("");
  for (const char letter : "ij"sv) EXPECT_FALSE(RunTool(letter).Shows("Choice"));
}

// Two-digit years from 50 belong to the 1900s and those up to 49 to the 2000s, so 500101 comes
// first and 491231 last. Within 991231 the time decides: 0959 before 2359.
TEST_F(DerivedLogsTest, TimeOrderRunsOverTheTurnOfTheCenturyAndDropsBlankCalls) {
  const std::string log = Log({{"Q2049", '0', "491231", "0000"},
                               {"Q2000", '0', "000101", "0000"},
                               {"", '0', "930101", "0000"},
                               {"QLATE", '0', "991231", "2359"},
                               {"QEARLY", '0', "991231", "0959"},
                               {"Q1950", '0', "500101", "1200"}});
  OpenPages(log);
  RunTool('l');

  EXPECT_THAT(CallsOf(station.Read("TIMESORT.LOG")),
              ElementsAre("Q1950", "QEARLY", "QLATE", "Q2000", "Q2049"));
  EXPECT_THAT(Lines(11, 40, 19, 4), ElementsAre("TIMESORT.LOG", "is created", "", "NOTE:"));
  EXPECT_EQ(MainLog(), log);
}

// One QSO above the limit gives a beep and a message that goes away by itself, and no file. At the
// limit all 13000 records of 78 bytes are written.
TEST_F(DerivedLogsTest, TimeOrderIsFor13000QsosAtMost) {
  OpenPages(NumberedLog(13001));
  Session& run = RunTool('l');
  EXPECT_EQ(run.TextAt(16, 41, 15), "Max 13,000 Qsos");
  EXPECT_EQ(run.TakeBeeps(), 1);
  run.Wait(5s);
  EXPECT_TRUE(IsInPages());
  EXPECT_FALSE(station.Has("TIMESORT.LOG"));

  OpenPages(NumberedLog(13000));
  RunTool('l');
  EXPECT_EQ(station.Read("TIMESORT.LOG").size(), 13000 * 78);
}

// The note loses its outer blanks but keeps both blanks between its words. Without a note the line
// ends right behind CW. The columns before keep their width, so 59 is padded to line up with 599.
TEST_F(DerivedLogsTest, TheTextExportTrimsOnlyTheNoteAndTheEndOfTheLine) {
  OpenPages(
      Log({{.Call = "QD1ABC", .Mode = "CW"}, {.Call = "QD2X", .Sent = "599", .Note = "  two  words "}}));
  RunTool('m');

  EXPECT_EQ(station.Read("KOTASCII.ASC"),
            "930815 1200 QD1ABC       59  59   14 MHz CW\r\n"
            "930815 1200 QD2X         599 59   14 MHz SSB  two  words\r\n");
  EXPECT_THAT(Lines(16, 40, 19, 3), ElementsAre("KOTASCII.ASC", "before You use", "this sub again"));
}

// The QSO under the cursor goes into the first part: on the second of three, the split is two and
// one. On the last QSO the second part would be empty, and no file is made.
TEST_F(DerivedLogsTest, SplitsBehindTheCursorButNotAtTheLastQso) {
  Session& run = OpenPages(LogOfCalls({"QA", "QB", "QC"})).Press(Key::Down, 2);
  RunTool('q');
  EXPECT_FALSE(station.Has("SPLIT1.LOG"));

  run.Press(Key::Up);
  RunTool('q');
  EXPECT_EQ(station.Read("SPLIT1.LOG"), LogOfCalls({"QA", "QB"}));
  EXPECT_EQ(station.Read("SPLIT2.LOG"), LogOfCalls({"QC"}));
  EXPECT_THAT(Lines(12, 40, 19, 4), ElementsAre("Split1.Log", "    &", "Split2.Log", ""));
}

TEST_F(DerivedLogsTest, AFullDiskLeavesTheEarlierOutput) {
  for (const std::string name : {"KOTMAIN.ABC", "TIMESORT.LOG", "KOTASCII.ASC", "SPLIT1.LOG", "SPLIT2.LOG",
                                 "BAND.LOG", "KOTDXCC.DAT"}) {
    station.Write(name, "earlier");
  }
  Session& run = OpenPages(NumberedLog(3));
  // The whole folder is compared, so a half-written file left behind fails the test as well as a
  // changed one.
  const auto before = station.Contents();
  // SPLIT1.LOG is spared so that the split fails only at its second file. The earlier SPLIT1.LOG
  // must survive even then: both parts are replaced or neither.
  station.Files.SetFaultHook([](FileOperation operation, const std::filesystem::path& path) {
    return operation == FileOperation::Write && path.filename() != "SPLIT1.LOG" ? ENOSPC : 0;
  });

  for (const std::string_view keys : {"h", "l", "m", "q", "i\r"}) {
    SCOPED_TRACE(keys);
    EXPECT_TRUE(run.Press(Key::F1).Type(keys).Shows("Device I/O Error !"));
    run.Wait(3s);
    EXPECT_TRUE(IsInPages());
    EXPECT_TRUE(station.Contents() == before);
  }
}

}  // namespace
}  // namespace kotra::tools

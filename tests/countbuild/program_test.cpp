/*
 * Checks the builder that turns the country list KOTCOUNT.ASC into KOTCOUNT.INX, KOTCOUNT.HDR and
 * KOTCOUNT.ABX. Two tests run BuilderMain in a Session over a Station's files; the others start
 * the program kotcount and judge it by its exit code, its error output and the files left behind.
 * The tests of faults copy the station's contents between setup and run, since a failed build must
 * leave each file as it was.
 */
#include "countbuild/program.h"

#include <gmock/gmock.h>

#include "rig/session.h"
#include "rig/terminal_session.h"

namespace kotra::countbuild {
namespace {

using namespace rig;
using namespace std::literals;
using testing::HasSubstr;

TEST(Builder, WritesTheThreeFilesAndShowsItsProgress) {
  Station station;
  station.Write("KOTCOUNT.ASC",
                "zeta                      EU 18 15 QZ     QZ, QB,,QZ1234567890123;\r\n"
                "  Omega                   AS  7  4  QO    ;\n"
                "Alpha                     NA xx 05QA      QA,.\r\n");
  // It takes no keys, so its pauses are no waits that the test could end: it runs straight through.
  Session run(station, BuilderMain);
  EXPECT_TRUE(run.Ended());
  for (const char* shown : {"Country     3", "Prefix      8", "KOTCOUNT.ABX", "KOTCOUNT.INX", "KOTCOUNT.HDR"})
    EXPECT_TRUE(run.HasShown(shown)) << shown;

  // Records stand in the order of the list. The two zones are 16-bit numbers, low byte first: 18
  // becomes \x12\0 and 15 \x0f\0, while xx, which is no number, becomes 0.
  EXPECT_EQ(station.Read("KOTCOUNT.INX"),
            "QZ    zeta                    EU\x12\0\x0f\0"
            "QO    Omega                   AS\x07\0\x04\0"
            "QA    Alpha                   NA\0\0\x05\0"s);
  // Prefixes are sorted and cut to 12 characters, so QZ1234567890123 loses its 123; the number
  // behind each is its country's place in the list. Empty items yield no record, and QO is absent
  // because it stands only in the column before Omega's empty list.
  EXPECT_EQ(station.Read("KOTCOUNT.HDR"),
            "QA          \3\0"
            "QB          \1\0"
            "QZ          \1\0"
            "QZ1234567890\1\0"s);
  // Country numbers in the order of the raw names: the two blanks before Omega put 2 ahead of
  // Alpha, 3, and zeta, 1.
  EXPECT_EQ(station.Read("KOTCOUNT.ABX"), "\2\0\3\0\1\0"s);
  EXPECT_EQ(station.Contents().size(), 4);
}

TEST(Builder, AFaultyListIsReportedWithItsLineAndLeavesTheOldFiles) {
  std::string tooManyCountries;
  for (int i = 0; i < 501; ++i) tooManyCountries += CountryLine("Land", "Q");
  const std::string good = CountryLine("Alpha", "QA");
  const struct {
    std::optional<std::string> List;
    std::string Reason;
  } cases[] = {
      {good + good.substr(0, 42), "error 5: KOTCOUNT.ASC: line 2: shorter"},
      {good + "\r\n" + good, "line 2: shorter"},
      {CountryLine("", "QA"), "line 1: the country has no name"},
      {tooManyCountries, "error 9: KOTCOUNT.ASC: line 501: more than 500 countries"},
      {good + CountryLine("Beta", std::string(4999, ',')), "line 2: more than 5000 prefixes"},
      {std::nullopt, "error 53: KOTCOUNT.ASC"},
  };
  for (const auto& [list, reason] : cases) {
    SCOPED_TRACE(reason);
    Station station;
    station.AddCountries(CountryLine("Old", "QO"));
    list ? station.Write("KOTCOUNT.ASC", *list) : station.Remove("KOTCOUNT.ASC");
    const auto before = station.Contents();
    Session run(station, BuilderMain);
    EXPECT_EQ(run.TextAt(13, 29, 19), " Error Detected !!!");
    EXPECT_EQ(run.TakeBeeps(), 2);
    EXPECT_THAT(run.Wait(5s).Failure(), HasSubstr(reason));
    EXPECT_EQ(station.Contents(), before);
  }
}

TEST(BuilderProgram, RunsWithoutATerminalAndGivesTheSameBytesAgain) {
  Station station;
  station.AddShippedData();
  // The shipped files are themselves the expected result; the stale index and the KOTCTEMP.HDR
  // written below must not survive the run.
  const auto before = station.Contents();
  station.Write("KOTCOUNT.INX", "stale");
  station.Write("KOTCTEMP.HDR", std::string(100000, 'x'));
  TerminalSession run(station, {.Program = "kotcount", .OnTerminal = false});
  EXPECT_EQ(run.WaitForExit(), 0);
  EXPECT_EQ(run.ErrorOutput(), "");
  EXPECT_TRUE(station.Contents() == before);
}

TEST(BuilderProgram, AFileOfAnotherKindUnderItsJournalsNameIsNamedAndKept) {
  Station station;
  station.AddShippedData();
  station.Write("~KOTCOUNT.ABX.CHANGE", "the operator's notes");
  const auto before = station.Contents();
  TerminalSession run(station, {.Program = "kotcount", .OnTerminal = false});
  EXPECT_EQ(run.WaitForExit(), 1);
  EXPECT_EQ(run.ErrorOutput(),
            "kotcount: error 57: ~KOTCOUNT.ABX.CHANGE: a file of another kind stands in the way\n");
  EXPECT_TRUE(station.Contents() == before);
}

TEST(BuilderProgram, AFullDiskLeavesAllOldFilesAndTheTerminalAsItWas) {
  Station station;
  station.AddShippedData();
  const std::string shippedList = station.Read("KOTCOUNT.ASC");
  station.AddCountries(CountryLine("Old", "QO"));
  // The old files now differ from what the shipped list yields; otherwise a build that replaced
  // some of them before the fault would go unnoticed.
  station.Write("KOTCOUNT.ASC", shippedList);
  const auto before = station.Contents();

  TerminalSession run(station,
                      {.Program = "kotcount", .FileSizeLimit = 15000});  // only the last file is larger
  ASSERT_TRUE(run.WaitFor("KOTCOUNT.ABX"));
  ASSERT_TRUE(run.WaitFor(" Error Detected !!!"));  // after the pauses, which no key shortens
  EXPECT_EQ(run.Type(" ").WaitForExit(), 1);
  EXPECT_EQ(run.ErrorOutput(), "kotcount: error 57: KOTCOUNT.HDR: File too large\n");
  EXPECT_TRUE(run.TerminalIsRestored());
  EXPECT_TRUE(station.Contents() == before);
}

}  // namespace
}  // namespace kotra::countbuild

/*
 * Tests the program that lists a log's domestic QSOs of one year, each station once for each mode,
 * in the lists MIXED, CW and SSB. The fixture's Open writes MY.LOG and starts the program; Enter
 * at the year prompt then accepts 1993 and classifies the log, and ShownRecords and PlaceOf read
 * the browser off the screen. Printouts are fetched with TakePrinted, which also empties the
 * printer's file. Tests that need a file size limit or a real terminal run the program domstat
 * through TerminalSession.
 */
#include "domstat/program.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "rig/qsos.h"
#include "rig/session.h"
#include "rig/terminal_session.h"

namespace kotra::domstat {
namespace {

using namespace rig;
using namespace std::literals;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

const std::string Heading = "OH Qsot  1993    MIXED       Kutsu:   \r\n\r\n\r\n";

// The stations OH10001, OH10002 and so on, in SSB; the first `inCw` of them in CW.
std::string DomesticLog(int count, int inCw = 0) {
  // The calls have the same length at the counts used here, so they sort in the order of the
  // records, and record n is also entry n of the MIXED list.
  std::string log;
  for (int n = 1; n <= count; ++n)
    log += Record({.Call = "OH" + std::to_string(10000 + n), .Mode = n <= inCw ? "CW" : "SSB"});
  return log;
}

// Ctrl-C empties the field first, so that even an empty year can be entered instead of the offered
// one.
void EnterYear(Session& run, std::string_view year) { run.Press(Key::CtrlC).Type(year).Press(Key::Enter); }

// Rows 3 to 21 hold one page of at most 19 entries, with the record number in columns 7 to 11; a
// blank number ends a shorter list. Entries on other pages are not seen.
std::vector<int> ShownRecords(const Session& run) {
  std::vector<int> records;
  for (int row = 3; row <= 21 && run.TextAt(row, 7, 5) != "     "; ++row)
    records.push_back(std::stoi(run.TextAt(row, 7, 5)));
  return records;
}

// The first record of the page, and the one under the cursor.
std::pair<int, int> PlaceOf(const Session& run) {
  // The cursor is known by its colours alone, black on light grey. If no row has them, row ends at
  // 22 and at(19) throws, which fails the test instead of returning a wrong record.
  int row = 3;
  while (row <= 21 && run.ColoursAt(row, 6) != Attribute{0, 7}) ++row;
  return {ShownRecords(run).at(0), ShownRecords(run).at(row - 3)};
}

class DomStat : public testing::Test {
 protected:
  DomStat() {
    // The year prompt offers this year, and the records' default date, 930815, lies in it.
    station.StartTime.Year = 1993;
    station.AddCountries(CountryLine("Finland", "OH,OG,QF") + CountryLine("Aland", "OH0") +
                         CountryLine("Denmark", "OZ"));
  }

  // The program at its year prompt.
  Session Open(std::string_view log, std::string_view options = {}) {
    station.Write("MY.LOG", log);
    return {station, DomStatMain, "my.log "s.append(options)};
  }

  Station station;
};

TEST_F(DomStat, AsksForTheLogAndTheYearInFinnish) {
  station.Write("MY.LOG", DomesticLog(1));
  Session run(station, DomStatMain);
  EXPECT_EQ(run.TextAt(1, 1, 6), "MY.LOG");
  EXPECT_EQ(run.TextAt(18, 30, 20), "KOTRA Lokiohjelmisto");
  EXPECT_EQ(run.TextAt(19, 30, 25), "Anna lokitiedoston nimi ?");

  run.Type("my").Press(Key::Enter);
  EXPECT_TRUE(run.HasShown("Lokiluku..."));
  EXPECT_TRUE(run.Shows("Version #  1.01"));
  EXPECT_EQ(run.TextAt(11, 51, 13), "Odota hetki !");
  EXPECT_EQ(run.TextAt(17, 51, 11), "           ");
  EXPECT_EQ(run.TextAt(16, 9, 26), "│  Vuosiluku ?    1993   │");
  EXPECT_EQ(run.Cursor().At, (Position{16, 27}));

  run.Press(Key::Enter);
  EXPECT_TRUE(run.HasShown("Luokittelu..."));
  EXPECT_EQ(run.TextAt(1, 3, 14), " MY.LOG       ");
  EXPECT_EQ(run.TextAt(3, 3, 75),
            "│       1 930815  1200  OH10001        59   59   14 MHz  SSB  0   [Esc ]  │");
  EXPECT_EQ(run.TextAt(23, 10, 53), "MIXED    1             CW    0               SSB    1");
  EXPECT_TRUE(run.Press(Key::Esc).Ended());
  EXPECT_EQ(run.Failure(), "");
}

TEST_F(DomStat, EndsWhenCancelledOrWhenThereIsNothingToList) {
  EXPECT_TRUE(Session(station, DomStatMain).Press(Key::Esc).Ended());
  EXPECT_TRUE(Open(DomesticLog(1)).Press(Key::CtrlQ).Ended());

  // Enter on the empty field opens KOTMAIN.LOG, which is created with its index. The empty log
  // ends the program at once, without the five seconds of the notice below.
  EXPECT_TRUE(Session(station, DomStatMain).Press(Key::Enter).Ended());
  EXPECT_TRUE(station.Has("KOTMAIN.LOG") && station.Has("KOTMAIN.IND"));

  // None of these has a domestic call among its first 30000 records: in the third, OH10001 is
  // record 30001 and is not reached. The notice comes before a year is entered.
  for (const std::string& log :
       {LogOfCalls({"NA1A", "PA1A"}), LogOfCalls({""}), NumberedLog(30000) + DomesticLog(1)}) {
    Session run = Open(log);
    EXPECT_EQ(run.Wait(4s).TextAt(17, 51, 14), "Ei OH Qsoja ?!");
    EXPECT_FALSE(run.Ended());
    EXPECT_TRUE(run.Wait(1s).Ended());
    EXPECT_EQ(run.Failure(), "");
  }
}

TEST_F(DomStat, UsesAnIndexFileThatFitsAndDeletesAnyOther) {
  const std::string log = LogOfCalls({"OH2BB", "OH1AA", "OH1AA"});
  // An index entry is a 16-bit record number, low byte first, and the call in six characters,
  // sorted by call. The second case lacks an entry, the third names record 7 of three, and the
  // fourth puts OH1AA on record 1, which holds OH2BB.
  const struct {
    std::string Index;
    bool Fits;
  } cases[] = {
      {"\3\0OH1AA \2\0OH1AA \1\0OH2BB "s, true},
      {"\3\0OH1AA \1\0OH2BB "s, false},
      {"\3\0OH1AA \2\0OH1AA \7\0OH2BB "s, false},
      {"\1\0OH1AA \2\0OH1AA \3\0OH2BB "s, false},
  };
  for (const auto& [index, fits] : cases) {
    station.Write("MY.IND", index);
    // The index order decides which QSO of OH1AA is listed: 3 shows that the given index was used,
    // 2 that the program sorted the log itself.
    EXPECT_THAT(ShownRecords(Open(log).Press(Key::Enter)), ElementsAre(fits ? 3 : 2, 1));
    EXPECT_EQ(station.Has("MY.IND"), fits);
    EXPECT_EQ(station.Read("MY.LOG"), log);
  }
}

TEST_F(DomStat, ABadLogNameIsAskedForAgain) {
  station.Write("MY.IND", DomesticLog(2));
  const auto before = station.Contents();
  Session run(station, DomStatMain);
  for (const std::string_view name : {"my.ind", "a*b"}) {
    EXPECT_TRUE(run.Type(name).Press(Key::Enter).Shows("   Bad Filename !!!"));
    EXPECT_TRUE(run.Wait(3s).Shows("Anna lokitiedoston nimi ?"));
  }
  EXPECT_EQ(station.Contents(), before);
}

TEST_F(DomStat, AFailedReadOfTheCountriesAsksForTheYearAgain) {
  Session run = Open(DomesticLog(1));
  // Armed once the log is open, because the countries are read only after the year is accepted.
  station.FailOperation(1);
  EXPECT_TRUE(run.Press(Key::Enter).Shows("   Device I/O Error !"));
  EXPECT_FALSE(run.Wait(3s).Shows("..."));
  EXPECT_THAT(ShownRecords(run.Press(Key::Enter)), ElementsAre(1));
}

TEST_F(DomStat, ListsEachDomesticStationOnceForEachMode) {
  // Records 5 to 9 are OH1AA again under portable endings, so they add nothing to MIXED, while 9
  // is its first in CW. RTTY counts in MIXED alone, 12 is of another year, and OX1XX has no
  // country.
  Session run = Open(Log({
      {.Call = "OG5X", .Mode = "RTTY"},
      {.Call = "OH0AA", .Mode = "CW"},
      {.Call = "OH1AA"},
      {.Call = "OH1AA/2"},  // a station of its own, and it parts the entries before and behind it
      {.Call = "OH1AA/A"},
      {.Call = "OH1AA/AM"},
      {.Call = "OH1AA/M"},
      {.Call = "OH1AA/MM"},
      {.Call = "OH1AA/P", .Mode = "CW"},
      {.Call = "OH2BB"},
      {.Call = "OH2BB/"},
      {.Call = "OH3CC", .Date = "940101"},
      {.Call = "OX1XX"},
      {.Call = "OZ1DD"},
      {.Call = "QF1EE"},  // in Finland, but only calls with an O count
  }));
  EXPECT_THAT(ShownRecords(run.Press(Key::Enter)), ElementsAre(1, 2, 3, 4, 10, 11));
  EXPECT_THAT(ShownRecords(run.Press(Key::Tab)), ElementsAre(2, 9));
  EXPECT_THAT(ShownRecords(run.Press(Key::Tab)), ElementsAre(3, 4, 10, 11));
  EXPECT_EQ(ShownRecords(run.Press(Key::Tab)).size(), 6);
}

TEST_F(DomStat, ACallWithoutACountryIsNeverDomestic) {
  const std::string log = LogOfCalls({"OH1AA", "OX1XX"});
  station.AddCountries(CountryLine("Finland", "OH"));
  EXPECT_THAT(ShownRecords(Open(log).Press(Key::Enter)), ElementsAre(1));

  for (const char* name : {"KOTCOUNT.INX", "KOTCOUNT.HDR", "KOTCOUNT.ABX"}) station.Remove(name);
  Session run = Open(log);
  EXPECT_THAT(ShownRecords(run.Press(Key::Enter)), IsEmpty());
  EXPECT_EQ(run.TextAt(23, 10, 53), "MIXED    0             CW    0               SSB    0");
  run.Press(Key::F1);
  // With nothing to list, the heading is the whole printout: no totals and no form feed.
  EXPECT_EQ(station.TakePrinted(), Heading);
}

TEST_F(DomStat, CreatesOnlyTheCountryFilesThatItReads) {
  for (const char* name : {"KOTCOUNT.INX", "KOTCOUNT.HDR", "KOTCOUNT.ABX"}) station.Remove(name);
  Session run = Open(DomesticLog(1));
  EXPECT_FALSE(station.Has("KOTCOUNT.INX") || station.Has("KOTCOUNT.HDR"));
  run.Press(Key::Enter);
  EXPECT_TRUE(station.Has("KOTCOUNT.INX") && station.Has("KOTCOUNT.HDR"));
  EXPECT_FALSE(station.Has("KOTCOUNT.ABX"));
}

TEST_F(DomStat, AStationIsListedByItsFirstDomesticQso) {
  // Behind the "/" stands the shorter part, so with a country "P" a portable call is from there.
  station.AddCountries(CountryLine("Finland", "OH") + CountryLine("Pitcairn", "P"));
  // Record 1 counts as Pitcairn by its P, but that must not settle the matter for OH1ABC: record 2
  // is domestic and gets listed.
  EXPECT_THAT(ShownRecords(Open(LogOfCalls({"OH1ABC/P", "OH1ABC", "OH1ABC/P"})).Press(Key::Enter)),
              ElementsAre(2));
}

TEST_F(DomStat, TheTypedYearChoosesTheQsosAndHeadsThePrintout) {
  const std::string log = Log({{.Call = "OH1A", .Date = "930101"},
                               {.Call = "OH2A", .Date = "050101"},
                               {.Call = "OH3A", .Date = "000101"},
                               {.Call = "OH4A", .Date = ""}});
  // Years are matched by their last two digits, so 2005 finds 050101. The undated record counts as
  // year 0, together with 000101. The heading shows the year as typed, except that 0 leaves it
  // blank.
  const struct {
    std::string Typed;
    std::vector<int> Records;
    std::string Printed;
  } cases[] = {{"93", {1}, "93  "},
               {"2005", {2}, "2005"},
               {"2000", {3, 4}, "2000"},
               {"0", {3, 4}, "    "},
               {"", {3, 4}, "    "}};
  for (const auto& [typed, records, printed] : cases) {
    SCOPED_TRACE(typed);
    Session run = Open(log);
    EnterYear(run, typed);
    EXPECT_THAT(ShownRecords(run.Press(Key::F1)), ElementsAreArray(records));
    EXPECT_THAT(station.TakePrinted(), StartsWith("OH Qsot  " + printed + "    MIXED"));
  }
}

TEST_F(DomStat, TheKeysPageThroughTheListsWithOneCursor) {
  // MIXED has 100 entries, CW records 1 to 5 and SSB 6 to 100. Right moves five entries and PgDn
  // 18, so 6 becomes 24. End shows the last 19, 82 to 100, and keeps the cursor in the sixth row,
  // at 87. CW has no sixth row, so the cursor goes to the fifth and stays there in SSB, at 10.
  Session run = Open(DomesticLog(100, 5));
  run.Press(Key::Enter);
  const struct {
    Key Pressed;
    std::pair<int, int> Place;
  } steps[] = {
      {Key::Right, {1, 6}}, {Key::PgDn, {19, 24}}, {Key::End, {82, 87}},      {Key::Tab, {1, 5}},
      {Key::Down, {1, 5}},  {Key::Tab, {6, 10}},   {Key::CtrlPgDn, {82, 86}}, {Key::Home, {6, 6}},
  };
  for (const auto& [key, place] : steps) EXPECT_EQ(PlaceOf(run.Press(key)), place);
  EXPECT_EQ(run.Type("o").TakeBeeps(), 0);
  EXPECT_EQ(run.Press({Key::Enter, Key::F2}).TakeBeeps(), 2);
}

TEST_F(DomStat, TheTabsKeepTheirColoursInTheInverseSet) {
  Session run = Open(DomesticLog(1), "wb");
  run.Press({Key::Enter, Key::Tab});
  // In this set a row away from the cursor has the very colours by which PlaceOf finds the cursor,
  // so PlaceOf cannot be used here.
  EXPECT_EQ(run.ColoursAt(4, 6), (Attribute{0, 7}));
  EXPECT_EQ(run.ColoursAt(23, 10), (Attribute{15, 1}));
  EXPECT_EQ(run.ColoursAt(23, 33), (Attribute{14, 1}));
}

TEST_F(DomStat, AltUSearchesTheWholeLogForUnknownCalls) {
  Session run = Open(LogOfCalls({"OH1AA", "XX9XX"}));
  const std::string browser = run.Press(Key::Enter).Text();
  EXPECT_TRUE(run.Press(Key::AltU).Shows("XX9XX"));
  EXPECT_EQ(run.Press(Key::Esc).Text(), browser);
}

TEST_F(DomStat, PrintsInGroupsOf25AndEscSkipsToTheTotals) {
  const std::string closing = "\r\n   WORKITUT OH-Unikit   Mixed    60     CW     2     SSB    58\r\n\f\r\n";
  Session run = Open(DomesticLog(60, 2));
  run.Press({Key::Enter, Key::F1});
  std::string lines;
  for (int n = 1; n <= 60; ++n) {
    lines += (n < 10 ? "    " : "   ") + std::to_string(n) + " 930815 1200 OH" + std::to_string(10000 + n) +
             "     59  59   14 MHz " + (n <= 2 ? "CW  " : "SSB ") + (n % 25 == 0 ? "\r\n\r\n" : "\r\n");
  }
  EXPECT_EQ(station.TakePrinted(), Heading + lines + closing);

  EXPECT_FALSE(run.TypeAhead({Key::F1, Key::Space, Key::Esc}).Ended());
  // The waiting keys are met after the first line: the list breaks off with \x18, yet the totals
  // still cover all 60 stations and the program goes on.
  EXPECT_EQ(station.TakePrinted(), Heading + lines.substr(0, lines.find('\n') + 1) + "\x18\r\n" + closing);
}

TEST_F(DomStat, APrinterOutOfPaperIsReportedOnceAndTheNextPrintoutWorks) {
  Session run = Open(DomesticLog(3));
  const std::string browser = run.Press(Key::Enter).Text();
  // Each write to /dev/full fails, so the closing lines fail as well, but the printout may give
  // only one notice.
  const std::filesystem::path printer = std::exchange(station.Devices.Printer, "/dev/full");
  EXPECT_EQ(run.Press(Key::F1).TextAt(13, 29, 21), " Check Your Printer !");
  EXPECT_EQ(run.Wait(3s).Text(), browser);
  station.Devices.Printer = printer;
  run.Press(Key::F1);
  EXPECT_THAT(station.TakePrinted(), EndsWith("SSB     3\r\n\f\r\n"));
}

TEST_F(DomStat, AFaultInTheListSkipsToTheTotals) {
  station.Write("MY.LOG", DomesticLog(60));
  // The printer is a file here, and at 200 bytes it is full in the middle of the list. The limit
  // applies to the file's size, so taking the text makes the closing lines fit.
  TerminalSession run(station, {.Program = "domstat", .Words = {"MY.LOG"}, .FileSizeLimit = 200});
  ASSERT_TRUE(run.WaitFor("Vuosiluku ?"));
  ASSERT_TRUE(run.Type("1993").Press({Key::Enter, Key::F1}).WaitFor(" Check Your Printer !"));
  EXPECT_THAT(station.TakePrinted(), StartsWith(Heading));  // which makes room for more
  // Read, not taken: what the program prints between a take's reading and its emptying would be lost.
  ASSERT_TRUE(
      run.Press(Key::Space).WaitUntil([&] { return station.Read("PRINTER.PRN").ends_with("\f\r\n"); }));
  EXPECT_EQ(run.Press(Key::Esc).WaitForExit(), 0);
  EXPECT_EQ(station.TakePrinted(),
            "\r\n   WORKITUT OH-Unikit   Mixed    60     CW     0     SSB    60\r\n\f\r\n");
}

TEST_F(DomStat, EachClosingLineIsTriedAfterTheOneBeforeFailed) {
  std::string lines;
  for (int n = 1; n <= 3; ++n)
    lines += "    " + std::to_string(n) + " 930815 1200 OH1000" + std::to_string(n) +
             "     59  59   14 MHz SSB \r\n";
  const std::string totals = "   WORKITUT OH-Unikit   Mixed     3     CW     0     SSB     3\r\n";
  const struct {
    std::string BeforeFault;
    std::string AfterFault;
  } cases[] = {{Heading + lines, totals + "\f\r\n"}, {Heading + lines + "\r\n", "\f\r\n"}};
  station.Write("MY.LOG", DomesticLog(3));
  for (const auto& [beforeFault, afterFault] : cases) {
    // With the limit at the exact length of beforeFault, the next line fails: in the first case
    // the blank one, after which totals and form feed still follow, in the second the totals,
    // after which only the form feed does.
    TerminalSession run(
        station, {.Program = "domstat", .Words = {"MY.LOG"}, .FileSizeLimit = std::ssize(beforeFault)});
    ASSERT_TRUE(run.WaitFor("Vuosiluku ?"));
    ASSERT_TRUE(run.Type("1993").Press({Key::Enter, Key::F1}).WaitFor(" Check Your Printer !"));
    EXPECT_EQ(station.TakePrinted(), beforeFault);  // which makes room for the rest
    EXPECT_EQ(run.Press({Key::Space, Key::Esc}).WaitForExit(), 0);
    EXPECT_EQ(station.TakePrinted(), afterFault);
  }
}

TEST(DomStatProgram, PrintsTheCwStationsOfAYear) {
  Station station;
  station.AddShippedData();
  station.Write("KOTMAIN.LOG", Log({{.Call = "OH2ABCDEFGHI", .Sent = "599", .Rcvd = "579", .Mode = "CW"},
                                    {.Call = "DL1AA", .Mode = "CW"},
                                    {.Call = "OH3BB"},
                                    {.Call = "OH0XX", .Band = "3.5 MHz", .Mode = "CW"}}));
  TerminalSession run(station, {.Program = "domstat"});
  ASSERT_TRUE(run.WaitFor("Anna lokitiedoston nimi ?"));
  ASSERT_TRUE(run.Press(Key::Enter).WaitFor("Vuosiluku ?"));
  ASSERT_TRUE(run.Type("1993").Press(Key::Enter).WaitFor("MIXED    3"));
  // Esc during the printout would skip to the totals, so the closing form feed is awaited first.
  ASSERT_TRUE(run.Press({Key::Tab, Key::F1}).WaitUntil([&] {
    return station.Read("PRINTER.PRN").ends_with("\f\r\n");
  }));
  EXPECT_EQ(run.Press(Key::Esc).WaitForExit(), 0);
  EXPECT_TRUE(run.TerminalIsRestored());
  // The list is sorted by call, so record 4 precedes 1, and OH2ABCDEFGHI is cut to 11 characters.
  // The totals cover all three lists, whichever is printed.
  EXPECT_EQ(station.TakePrinted(),
            "OH Qsot  1993    CW          Kutsu:   \r\n\r\n\r\n"
            "    4 930815 1200 OH0XX       59  59  3.5 MHz CW  \r\n"
            "    1 930815 1200 OH2ABCDEFGH 599 579  14 MHz CW  \r\n"
            "\r\n"
            "   WORKITUT OH-Unikit   Mixed     3     CW     2     SSB     1\r\n"
            "\f\r\n");
}

}  // namespace
}  // namespace kotra::domstat

/*
 * Drives the logger by its keys over a small log and compares what reaches the printer byte for
 * byte, control codes included. Taking the printout also empties it, so each comparison sees just
 * what was sent since the one before. The expected texts rest on the constants here, which must
 * agree with the records of the sample log. Tests of labels may also read the log back, since
 * printing changes a QSO's code.
 */
#include <numeric>

#include "fixture.h"
#include "rig/fake_printer.h"

namespace kotra::logger {
namespace {

using Printing = LoggerTest;

const std::string Noted = Fit("tnx", 38);
// Record order is 1, 2, 3 but call order is 2, 3, 1, so a listing in the wrong order shows. The
// codes are 5, 2 and, where none is given, 0.
const std::string ThreeQsos =
    Log({{.Call = "QD1ABC/QRP/P", .Code = '5', .Note = "tnx"}, {"QA1A", '2'}, {"QB1B"}});
// The call column holds 11 characters, so the last P is cut off.
const std::string Line1 = "    1 930815 1200 QD1ABC/QRP/ 59  59   14 MHz SSB  5 \x0f" + Noted + "\r\n\x12";
const std::string Line2 = "    2 930815 1200 QA1A        59  59   14 MHz SSB  2 \r\n";
const std::string Line3 = "    3 930815 1200 QB1B        59  59   14 MHz SSB  0 \r\n";

// A start of -5 means the first record, and one beyond the log prints nothing, not even a heading.
// A call need not be in the log: qb2 falls between QB1B and QD1ABC/QRP/P, so the listing starts at
// the latter.
TEST_F(Printing, BothListingsStartWhereTheOperatorSays) {
  const struct {
    bool CallOrder;
    std::string_view Start;
    std::string_view Count;
    std::string Lines;
  } cases[] = {{false, "", "", Line1 + Line2 + Line3},
               {false, "-5", "2", Line1 + Line2},
               {false, "3", "0", Line3},
               {false, "99999999999", "", ""},
               {true, "", "", Line2 + Line3 + Line1},
               {true, "qb1b", "1", Line3},
               {true, "qb2", "", Line1},
               {true, "z", "", ""}};
  for (const auto& [callOrder, start, count, lines] : cases) {
    Session& run = AtPages(ThreeQsos).Press(Key::F1, callOrder ? 1 : 0);
    const auto print = [&, start = start, count = count](std::string_view item) {
      run.Press(Key::F3).Type(item).Type(start).Press(Key::Enter).Type(count).Press(Key::Enter);
      return station.TakePrinted();
    };
    const std::string heading = "\r\n    KOTMAIN.LOG" + Blanks(32) + "Page   1 /   1   \r\n\r\n";
    EXPECT_EQ(print("a"), lines.empty() ? "" : heading + lines + "\f") << start;
    EXPECT_EQ(print("b"), lines.empty() ? "" : "         KOTMAIN.LOG\r\n\r\n\r\n" + lines) << start;
  }
}

TEST_F(Printing, ACancelledQuestionPrintsNothing) {
  Session& run = AtPages(ThreeQsos).Press(Key::F3).Type("a");
  EXPECT_EQ(run.TextAt(11, 18, 16), "Start from Qso #");
  EXPECT_EQ(run.Press({Key::Esc, Key::F3}).Type("b").Press(Key::Enter).Cursor().At, (Position{19, 28}));
  run.Press(Key::Esc);
  EXPECT_EQ(station.TakePrinted(), "");
}

TEST_F(Printing, TheAbcCopyIsInFullCallOrderAndNeverTheLogItself) {
  const std::string log = LogOfCalls({"QD1ABC/P", "QD1ABC"});
  AtForm(log).Press(Key::F5);
  Store("QA1A").Press({Key::F6, Key::F3}).Type("c");
  // QD1ABC comes before QD1ABC/P although it was logged later, so the copy is sorted by the whole
  // call, which the index shortens.
  const std::string copy = Log({Now({"QA1A"}), {"QD1ABC"}, {"QD1ABC/P"}});
  EXPECT_EQ(station.Read("KOTMAIN.ABC"), copy);

  // The log now has the name its own copy would take, and its order differs from a sorted copy's.
  station.Write("X.ABC", log);
  Start("").Type("x.abc").Press({Key::Enter, Key::Enter, Key::F6, Key::F3}).Type("c");
  EXPECT_EQ(station.Read("X.ABC"), log);
}

TEST_F(Printing, TheFineSortOrdersEachRunAndWritesTheIndex) {
  AtForm(Log({{"QD1ABC/P"}, {"QD1ABC", '0', "300101"}})).Press(Key::F5);
  Store("QD1ABC").Press({Key::F6, Key::F3}).Type("dy");
  // The whole call counts first, then the date: record 3, dated by the station's clock, goes
  // before record 2 of 300101, and record 1 goes last for its /P.
  EXPECT_EQ(station.Read("KOTMAIN.IND"), IndexFile({{3, "QD1ABC"}, {2, "QD1ABC"}, {1, "QD1ABC"}}));
}

TEST_F(Printing, TheQslReportsListTheirCodesInCallOrder) {
  const std::string reports = "59  59   14 MHz SSB  \x0f";
  const std::string a = "930815 1200 QA1A         " + reports + Blanks(38) + "\r\n\x12";
  const std::string b = "930815 1200 QB1B         " + reports + Blanks(38) + "\r\n\x12";
  const std::string d = "930815 1200 QD1ABC/QRP/P " + reports + Noted + "\r\n\x12";
  Session& run = AtQslService(ThreeQsos);
  // With codes 5, 2 and 0 for records 1, 2 and 3, item c takes 2 and 0, item d 2 and 5, and item e
  // 0 alone.
  for (const auto& [item, report] : {std::pair{"c", " Opening Qsl data\r\n\r\n\r\n" + a + b},
                                     {"d", " Received Qsl Cards\r\n\r\n\r\n" + a + d},
                                     {"e", " Waiting Qsl Cards\r\n\r\n\r\n" + b}}) {
    run.Press(Key::F3).Type(item);
    EXPECT_EQ(station.TakePrinted(), "KOTMAIN.LOG" + report + "\f");
  }
  EXPECT_TRUE(run.Press(Key::F3).Type("f").Shows("Qsl rcvd        2 pcs      67 %"));
  EXPECT_FALSE(run.Shows("[ F ]"));
}

const std::string LabelDate = "15-Aug-93   UTC 1200        ";
const std::string LabelBand = "Band  14 MHz Rst 59  2x SSB ";
const std::string LabelLine4 = Fit("TNX QSO", 28);

TEST_F(Printing, LabelsFollowTheLayoutOfTheLabelCode) {
  station.Write("KOTLABEL.DAT", "header\r\n777,1,2,2\r\n####\r\n");
  WriteSettings({.LabelCode = "777"});
  // The suffix sv keeps the zero byte, at which a plain literal would end.
  const auto call = [](std::string_view text) { return Concat("\x1bx\x01", text, "\x1bx\0"sv); };
  Session& run = AtQslService(ThreeQsos).Press(Key::F3).Type("b");
  EXPECT_EQ(station.TakePrinted(), "To ARS:      " + call("QA1A           ") +
                                       "  To ARS:      " + call("QB1B           ") + "\r\n" + LabelDate +
                                       "  " + LabelDate + "\r\n" + LabelBand + "  " + LabelBand + "\r\n" +
                                       LabelLine4 + "  " + LabelLine4 + "\r\n\r\n");
  EXPECT_TRUE(run.Shows("Well Pointed ?"));
  run.Type("y");
  EXPECT_EQ(station.TakePrinted(), call("") + "  " + call("") + "\r\n  \r\n  \r\n  \r\n\r\n");
  // The labels printed turn 2 into 3 and 0 into 1; record 1 got none and keeps its 5.
  EXPECT_EQ(CodesOf(StoredLog()), "531");
}

TEST_F(Printing, ALaserCodeSendsTheDriverLines) {
  station.Write("KOTLASER.DRV", "'comment\r\nOPEN\r\n\r\nROW\r\n");
  WriteSettings({.LabelCode = "L77"});
  AtQslService(LogOfCalls({"QA1A"})).Press(Key::F3).Type("a");
  // Each driver line goes out behind an ESC, and the one that starts with a quote is left out.
  EXPECT_EQ(station.TakePrinted(), "\x1bOPEN\r\nTo ARS:      QA1A           \r\n" + LabelDate + "\r\n" +
                                       LabelBand + "\r\n" + LabelLine4 +
                                       "\r\n\x1bROW\r\n\r\n\r\n\r\n\x1bROW\f");
}

TEST_F(Printing, APrinterFaultShowsOnceMarksNothingAndLeavesTheNextPrintoutWorking) {
  station.Devices.Printer = "/dev/full";
  Session& history = AtForm(ThreeQsos).Type("QA1A").Press({Key::F2, Key::F1, Key::Enter});
  EXPECT_EQ(history.TextAt(13, 29, 21), " Check Your Printer !");
  EXPECT_FALSE(history.Wait(3s).Shows("Check Your Printer"));

  Session& run = AtQslService(ThreeQsos);
  EXPECT_TRUE(run.Press(Key::F3).Type("b").Shows("Check Your Printer"));
  EXPECT_TRUE(run.Wait(3s).Press(Key::Enter).Type("h").Shows("Check Your Printer"));
  EXPECT_EQ(StoredLog(), ThreeQsos);
  // The program keeps running, so the fault must not stick to the next printout.
  station.Devices.Printer = "PRINTER.PRN";
  run.Wait(3s).Press(Key::Enter).Type("h");
  EXPECT_THAT(station.TakePrinted(), testing::HasSubstr("QD1ABC/QRP/P"));
  EXPECT_EQ(CodesOf(StoredLog()), "320");
}

// Prints twice: once whole, and once on a printer that refuses the fourth and fifth lines and then comes
// back.
void ExpectOnlyTheRefusedLinesLost(FakePrinter& printer, const std::function<Session&()>& print) {
  print();
  std::vector<std::string> lines = PrintedLines(printer.TakePrinted());
  ASSERT_GE(lines.size(), 6U);
  // The stop falls between two lines, so that no line is half printed.
  printer.StopAfter(Leading(lines, 3).size());
  Session& run = print();
  // Each refused line costs one message and one beep, so the fifth line brings a second of both
  // three seconds later.
  EXPECT_TRUE(run.Shows("Device Timeout"));
  EXPECT_EQ(run.TakeBeeps(), 1);
  EXPECT_TRUE(run.Wait(3s).Shows("Device Timeout"));
  EXPECT_EQ(run.TakeBeeps(), 1);
  printer.ComeBack();
  EXPECT_FALSE(run.Wait(3s).Shows("Device Timeout"));
  EXPECT_EQ(run.TakeBeeps(), 0);
  lines.erase(lines.begin() + 3, lines.begin() + 5);
  EXPECT_EQ(printer.TakePrinted(), std::accumulate(lines.begin(), lines.end(), std::string()));
}

TEST_F(Printing, SearchHitsAndTheQsosOfACallGoOnPastAStalledPrinter) {
  FakePrinter printer(station);
  ExpectOnlyTheRefusedLinesLost(printer, [&]() -> Session& {
    return AtPages(NumberedLog(5)).Press(Key::F2).Type("qa").Press({Key::Enter, Key::F1, Key::Enter});
  });
  ExpectOnlyTheRefusedLinesLost(printer, [&]() -> Session& {
    Session& run = AtForm(LogOfCalls({"QA1A", "QA1A", "QA1A"})).Type("QA1A");
    run.TakeBeeps();  // the panel stops on the call
    return run.Press({Key::F2, Key::F1, Key::Enter});
  });
}

}  // namespace
}  // namespace kotra::logger

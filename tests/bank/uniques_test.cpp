/*
 * Checks the search for rare contacts in a result file: which are listed, how the list moves,
 * sorts and prints, and which similar calls are offered for one of them. A contact is listed when
 * the bank's count for its call on its band is at most the sensitivity, which is 1 for a new
 * configuration. The bank of the shared fixture has QA1A with 1 and QB1B with 2 on 20 m, one on
 * either side of that limit. Screen tests go through Check; the one on progress uses SlowMachine,
 * and IsSimilarCall is also called directly.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <deque>

#include "bank/similar_calls.h"
#include "fixture.h"
#include "rig/fake_printer.h"

namespace kotra::bank {
namespace {

using namespace rig;
using namespace std::literals;
using testing::EndsWith;
using testing::HasSubstr;

// Expects the main screen, so a list still open has to be left with Esc first. Space picks drive
// A.
Session& Check(Session& run) { return run.Press({Key::F3, Key::Space}); }

// Runs a program on scripted keys, on a machine where every look at the clock finds a second gone, so that
// every step that long work shows reaches the screen.
class SlowMachine final : Console, Clock, Launcher {
 public:
  // The machine passes itself as console, clock and launcher. Files and devices are the station's,
  // which must outlive it.
  explicit SlowMachine(Station& station) : platform_{*this, *this, station.Files, *this, station.Devices} {}

  // Every screen shown until the program waits after the last key.
  std::vector<Screen> Run(ProgramMain program, std::initializer_list<Key> keys) {
    keys_.assign(keys.begin(), keys.end());
    // Running out of keys throws FatalError from Await, which ends the program here. The screens
    // gathered so far are returned, and the store is left empty for another run.
    try {
      program(platform_, {});
    } catch (const FatalError&) {
    }
    return std::exchange(shown_, {});
  }

 private:
  void Show(const Screen& screen) override { shown_.push_back(screen); }
  // The timeout is ignored, so a timed wait gets the next key at once.
  Event Await(std::optional<Duration> /*timeout*/, const SerialPort* /*link*/) override {
    if (keys_.empty()) throw FatalError("no more keys");
    const Key key = keys_.front();
    keys_.pop_front();
    return key;
  }
  void RingBell() override {}
  void EnableMouse() override {}
  LocalTime Now() const override { return {.Year = 1993, .Month = 10, .Day = 30, .Hour = 12}; }
  // The clock moves by being read, hence the mutable total; Sleep adds to it without waiting.
  Duration Elapsed() const override { return elapsed_ += std::chrono::seconds(1); }
  void Sleep(Duration duration) override { elapsed_ += duration; }
  void RunEditor(const std::filesystem::path& /*file*/) override {}
  void Run(std::string_view /*program*/) override {}
  void SwitchTo(std::string_view /*program*/, std::string_view /*commandLine*/) override {}

  Platform platform_;
  std::deque<Key> keys_;
  std::vector<Screen> shown_;
  mutable Duration elapsed_{};
};

// Finds the selection by its colours, as the text alone does not show it, and gives for example
// "QA0003 on 7".
std::string Selected(const Session& run) {
  for (int row = 5; row <= 22; ++row) {
    if (run.ColoursAt(row, 5) == MakeAttribute(0, 7))
      return run.TextAt(row, 6, 6) + " on " + std::to_string(row);
  }
  return "none";
}

class Uniques : public testing::Test {
 protected:
  Uniques() { station.Write("BANK.BNK", Held("QA1A", {0, 0, 0, 1}) + Held("QB1B", {0, 0, 0, 2, 0, 1234})); }

  Station station;
};

TEST_F(Uniques, AreTheQsosThatTheBankHoldsRarelyOnTheirBand) {
  // Seven contacts count, since 50 is no band. At sensitivity 1 the list takes QC1C, QB1B on 40 m,
  // QA1A and QB1A, with bank counts of 0, 0, 1 and 0; 4 of 7 is 57.14 %.
  station.Write("A/MY.RES", QsoLine("QC1C", "160") + QsoLine("QB1B") + QsoLine("QB1B", " 40") +
                                QsoLine("QX1X", " 50") + QsoLine("QA1A") + QsoLine("QB1B", " 10") +
                                QsoLine("QB1B", " 10") + QsoLine("QB1A", " 10"));
  Session run(station, BankMain);
  run.Press(Key::Enter);
  const auto before = station.Contents();
  Check(run);
  EXPECT_EQ(run.TextAt(1, 3, 75),
            "  MY.RES           Total     7 Qsos /     4 Propably Uniques    57.14 %    ");
  EXPECT_EQ(run.TextAt(3, 4, 57), "  Callsign     Wkd   Bank 160   80   40   20   15   10   ");
  EXPECT_EQ(run.TextAt(5, 4, 57), "│ QC1C         160 │[↑]│    0    0    0    0    0    0  │");
  EXPECT_EQ(run.TextAt(6, 4, 57), "│ QB1B          40 │   │    0    0    0    2    0 1234  │");
  EXPECT_EQ(run.TextAt(7, 4, 57), "│ QA1A          20 │   │    0    0    0    1    0    0  │");
  // Not in the bank, though the call after it is.
  EXPECT_EQ(run.TextAt(8, 4, 57), "│ QB1A          10 │   │    0    0    0    0    0    0  │");
  EXPECT_EQ(run.TextAt(9, 4, 57), "│                  │   │                                │");

  // At sensitivity 2, QB1B on 20 m joins them with its count of 2, and 5 of 7 is 71.43 %.
  EXPECT_THAT(Check(run.Press(Key::Esc).Type("+")).Row(1), HasSubstr("5 Propably Uniques    71.43 %"));
  EXPECT_TRUE(run.Press(Key::Esc).Shows("Logs        0"));
  EXPECT_EQ(station.Contents(), before);
}

TEST(UniquesList, KeepsABlankBeforeEachCountAndTheRowInsideTheFrame) {
  // The results are on 20 m, so the fourth count of each case must stay at 1 or below for the call
  // to be listed.
  const CountRow cases[] = {
      {"QA1A", {9, 99, 999, 1, -999, 9999}, "│ QA1A          20 │[↑]│    9   99  999    1 -999 9999  │"},
      {"QB1B", {5, 12345, 0, 0, 10000, 1}, "│ QB1B          20 │   │    5  12k    0    0  10k    1  │"},
      {"QC1C",
       {32767, 32767, 32767, 1, 32767, 32767},
       "│ QC1C          20 │   │  32k  32k  32k    1  32k  32k  │"},
      {"QD1D",
       {-32768, -32768, -32768, -32768, -32768, -32768},
       "│ QD1D          20 │   │ -32k -32k -32k -32k -32k -32k  │"},
  };
  Station station;
  std::string results;
  for (const CountRow& row : cases) results += QsoLine(row.Call);
  station.Write("BANK.BNK", BankOf(cases));
  station.Write("A/MY.RES", results);
  Session run(station, BankMain);
  Check(run.Press(Key::Enter));
  EXPECT_EQ(run.TextAt(3, 4, 57), "  Callsign     Wkd   Bank 160   80   40   20   15   10   ");
  for (int i = 0; i < std::ssize(cases); ++i)
    EXPECT_EQ(run.TextAt(5 + i, 4, 57), cases[i].Row) << cases[i].Call;
}

TEST_F(Uniques, EachCallIsShownWhileItIsChecked) {
  station.Write("A/MY.RES", QsoLine("QA1A/1234567") + QsoLine("QB1B") + QsoLine("QA1A", " 40"));
  SlowMachine machine(station);
  const std::vector<Screen> shown = machine.Run(BankMain, {Key::Enter, Key::F3, Key::Space});
  const auto fieldOf = [](const Screen& screen) { return screen.TextAt({15, 45}, 13); };
  // Through a template of 11 characters, which cuts the twelfth.
  const std::string calls[] = {"QA1A/123456  ", "QB1B         ", "QA1A         "};
  const auto analyzing = std::ranges::find(shown, std::string("Analyzing..  "), fieldOf);
  // This also catches a label that was not found, where the difference is 0; the loop reads up to
  // three screens past the label.
  ASSERT_GT(shown.end() - analyzing, std::ssize(calls));
  for (int i = 0; i < std::ssize(calls); ++i) {
    const Screen& screen = analyzing[i + 1];
    EXPECT_EQ(fieldOf(screen), calls[i]);
    for (int column = 45; column < 56; ++column)
      EXPECT_EQ(screen.CellAt({15, column}).Colours, MakeAttribute(14, 1));
  }
}

TEST_F(Uniques, ALogWithoutAnyIsClean) {
  station.Write("A/MY.RES", QsoLine("QB1B"));
  Session run(station, BankMain);
  const std::string mainScreen = run.Press(Key::Enter).Text();
  // Unlike the messages that go after a few seconds, this one is still there after a minute and is
  // closed by a click.
  EXPECT_EQ(Check(run).Wait(1min).TextAt(13, 29, 17), "  Clean Logfile !");
  EXPECT_FALSE(run.Shows("Founded"));
  EXPECT_EQ(run.TakeBeeps(), 1);
  EXPECT_EQ(run.ClickAt(1, 1).Text(), mainScreen);
}

TEST_F(Uniques, TheListMovesByKeysAndClicksAndKeepsItsRow) {
  station.Write("A/MY.RES", NumberedResults(60));
  Session run(station, BankMain);
  Check(run.Press(Key::Enter));
  // The list has rows 5 to 22, and row 22 with QA0019 puts QA0002 at the top. Up goes to row 21,
  // which End and Home keep: 43 + 16 is 59 and 1 + 16 is 17.
  EXPECT_EQ(Selected(run.Press(Key::Right, 4)), "QA0019 on 22");
  EXPECT_EQ(Selected(run.Press({Key::Up, Key::End})), "QA0059 on 21");
  EXPECT_EQ(Selected(run.Press({Key::Home, Key::Tab})), "QA0017 on 21");
  // The clicks build on each other. Column 22 still belongs to the calls, 23 is the frame and does
  // nothing. The arrows in rows 22 and 5 scroll by one, rows 6 and 4 at the right by 17, with row
  // 7 selected throughout. Row 23, below the list, scrolls by one and selects row 22.
  const struct {
    int Row, Column;
    std::string Selection;
  } clicks[] = {{7, 22, "QA0003 on 7"},  {9, 23, "QA0003 on 7"}, {22, 26, "QA0004 on 7"},
                {6, 64, "QA0021 on 7"},  {5, 24, "QA0020 on 7"}, {4, 69, "QA0003 on 7"},
                {23, 5, "QA0019 on 22"}, {8, 5, "QA0005 on 8"}};
  for (const auto& [row, column, selection] : clicks)
    EXPECT_EQ(Selected(run.ClickAt(row, column)), selection);
  EXPECT_EQ(run.TakeBeeps(), 0);

  EXPECT_TRUE(run.ClickAt(8, 64).Shows("View BankFile"));
  // A new check starts at the top of the list but keeps the row, so row 8 holds QA0004. With two
  // calls the selection falls back to the last one, on row 6.
  EXPECT_EQ(Selected(Check(run)), "QA0004 on 8");
  station.Write("A/MY.RES", NumberedResults(2));
  EXPECT_EQ(Selected(Check(run.Press(Key::Esc))), "QA0002 on 6");
}

TEST_F(Uniques, SortingSwitchesPrintingOffUntilTheListIsLeft) {
  station.Write("A/MY.RES", QsoLine("QZ1Z", " 80") + QsoLine("QA1A", " 15"));
  Session run(station, BankMain);
  run.Press(Key::Enter);
  // With either key F1 prints nothing on the sorted list; Esc and a new check bring printing back.
  for (const Key sort : {Key::CtrlS, Key::AltS}) {
    Check(run).Press({sort, Key::F1});
    EXPECT_EQ(run.TextAt(5, 6, 42), "QA1A          15 │[↑]│    0    0    0    1");
    EXPECT_EQ(run.TextAt(18, 65, 8), "No Use  ");
    EXPECT_EQ(station.TakePrinted(), "");
    run.Press(Key::Esc);
  }
  Check(run).ClickAt(19, 76);
  EXPECT_THAT(station.TakePrinted(), HasSubstr("QZ1Z"));
}

TEST(SuperCheck, KnowsWhichCallsAreSimilar) {
  // The relation is not symmetric: Q1ABC is similar to Q1BBB but not the other way round, so the
  // arguments must not be swapped. One changed character, a missing last one or the same letters
  // in another order pass here; an equal call does not.
  const struct {
    std::string Call, Other;
    bool Similar;
  } cases[] = {{"QD1ABC", "QD1ABC", false},    {"QD1ABC", "QD2ABC", true},   {"QD1ABC", "QD1AB", true},
               {"QD1ABC", "QD1CAB", true},     {"QD1ABC", "QD2ABD", false},  {"QD1ABC", "QD2ABB", false},
               {"QD1ABC", "D1ABC", false},     {"Q1BBB", "Q1ABC", true},     {"Q1ABC", "Q1BBB", false},
               {"  QD1ABC", "X/QD1ABC", true}, {"QD1ABC", "X/QD1ABC", false}};
  for (const auto& [call, other, similar] : cases) {
    EXPECT_EQ(IsSimilarCall(CallText(call), CallText(other)), similar) << call << " and " << other;
  }
}

TEST(SuperCheck, ListsAtMostThirteenCallsForTheSelectedOne) {
  Station station;
  std::string bank;
  for (char letter = 'A'; letter <= 'Z'; ++letter) bank += Held("QD1"s + letter, {1});
  station.Write("BANK.BNK", bank);
  station.Write("A/MY.RES", QsoLine("XX9XX") + QsoLine("QD1B"));
  Session run(station, BankMain);
  Check(run.Press(Key::Enter));
  const std::string list = run.Text();
  // XX9XX is selected first and has no similar call, so the window stays empty and a beep sounds.
  EXPECT_EQ(run.ClickAt(10, 63).TextAt(7, 43, 12), "            ");
  EXPECT_EQ(run.TakeBeeps(), 1);
  EXPECT_EQ(run.Press(Key::Esc).Text(), list);

  // The first click selects row 6, the second opens the window for it.
  run.ClickAt(6, 10).ClickAt(6, 10);
  // QD1B leaves itself out, so A, C and on to M fill rows 7 to 18. The thirteenth, QD1N, is on row
  // 19, where [Ready] covers all but its Q, and the frame follows.
  EXPECT_EQ(run.TextAt(7, 43, 4) + run.TextAt(8, 43, 4) + run.TextAt(18, 43, 4), "QD1AQD1CQD1M");
  EXPECT_EQ(run.TextAt(19, 43, 8), "Q[Ready]");
  EXPECT_EQ(run.TextAt(20, 43, 4), "────");
}

TEST_F(Uniques, EachPrintsItsOwnLine) {
  // 41 characters and 30 stars make 71, of which the printout takes 60. The line is number 3
  // because the empty one before it is counted too, though it is no QSO.
  const std::string longLine = QsoText("QB1B", " 40") + std::string(30, '*');
  station.Write("A/MY.RES", QsoLine("QB1B") + "\r\n" + longLine + "\r\n");
  Session run(station, BankMain);
  Check(run.Press(Key::Enter)).Press(Key::F1);
  EXPECT_EQ(station.TakePrinted(),
            "MY.RES        Total     2 Qsos /     1 Propably Uniques    50.00 %  \r\n\r\n"
            "Qso    3   " +
                longLine.substr(0, 60) + "\r\n\f");
}

TEST_F(Uniques, TheFirstPageHoldsFiftyLinesAndLaterOnesFortyNine) {
  // The number of QSOs, then the last one on each page: 101 gives 50, then 49 up to 99, then 2.
  // Exactly 50 must not bring an empty second page.
  const std::pair<int, std::vector<int>> cases[] = {{50, {50}}, {51, {50, 51}}, {101, {50, 99, 101}}};
  for (const auto& [count, lastOnPages] : cases) {
    station.Write("A/MY.RES", NumberedResults(count));
    Session run(station, BankMain);
    Check(run.Press(Key::Enter)).Press(Key::F1);
    const std::string printed = station.TakePrinted();
    EXPECT_EQ(std::ranges::count(printed, '\f'), std::ssize(lastOnPages));
    for (const int last : lastOnPages) EXPECT_THAT(printed, HasSubstr(QsoLine(NumberedCall(last)) + '\f'));
  }
}

TEST_F(Uniques, EscOrAFaultStopsThePrintout) {
  station.Write("A/MY.RES", NumberedResults(5));
  Session run(station, BankMain);
  const std::string list = Check(run.Press(Key::Enter)).Text();
  // Esc right after F1 stops the printout behind the heading; a Space before it lets one line out.
  // \x18 is the ASCII cancel character, and here a form feed follows it once a QSO is on the page.
  run.TypeAhead({Key::F1, Key::Esc});
  EXPECT_THAT(station.TakePrinted(), EndsWith("%  \r\n\r\n\x18\r\n"));
  run.TypeAhead({Key::F1, Key::Space, Key::Esc});
  EXPECT_THAT(station.TakePrinted(), EndsWith(QsoLine("QA0001") + "\x18\r\n\f"));

  // On Linux a write to this device fails with ENOSPC.
  station.Devices.Printer = "/dev/full";
  EXPECT_EQ(run.Press(Key::F1).TextAt(13, 29, 22), "  Check Your Printer !");
  EXPECT_EQ(run.Wait(3s).Text(), list);
}

TEST_F(Uniques, APrinterThatStopsAnsweringCostsOnlyTheLinesItRefused) {
  FakePrinter printer(station);
  station.Write("A/MY.RES", NumberedResults(5));
  Session run(station, BankMain);
  Check(run.Press(Key::Enter)).Press(Key::F1);
  const std::vector<std::string> lines = PrintedLines(printer.TakePrinted());
  ASSERT_EQ(lines.size(), 8U);  // heading, empty line, five QSOs, form feed

  // Heading, empty line and first QSO get through. The second and third are refused, each with a
  // message and a beep of its own, and are not sent again, so indexes 3 and 4 are missing at the
  // end.
  printer.StopAfter(Leading(lines, 3).size());
  EXPECT_EQ(run.Press(Key::F1).TextAt(13, 29, 19), "  Device Timeout !!");
  EXPECT_EQ(run.TakeBeeps(), 1);
  EXPECT_EQ(run.Wait(3s).TextAt(13, 29, 19), "  Device Timeout !!");
  EXPECT_EQ(run.TakeBeeps(), 1);
  printer.ComeBack();
  EXPECT_FALSE(run.Wait(3s).Shows("Device Timeout"));
  EXPECT_EQ(printer.TakePrinted(), Joined(lines, {0, 1, 2, 5, 6, 7}));
}

}  // namespace
}  // namespace kotra::bank
